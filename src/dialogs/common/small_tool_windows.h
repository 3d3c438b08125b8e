#pragma once
// The logic of the small tool windows the main window opens: the data-file identity (FileIDShow)
// and the special characters (Spcialesign).
#include <array>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// ---- FileIDShow ------------------------------------------------------------------------------
// The built-in texts of the window's numbers (3585, 3586, 3590, 3592, 3593, 3602, 3603), used
// while the language table has none of its own.
void RegisterFileIDShowTexts();
// Fills the translated window from the project in memory: SimuleringsidText, ProgVersionText,
// FilNameText and FilDatumText (hidden with FilDatumLabel when the project has no file on disk).
void FileIDShow_Fill(FormAccess& form);

// ---- Spcialesign -----------------------------------------------------------------------------
// The characters of the buttons specsignz(0..4), UTF-8: degree, superscript two and three,
// plus-minus, one half.
inline constexpr std::array<std::string_view, 5> kSpecialSigns = {"\xC2\xB0", "\xC2\xB2", "\xC2\xB3", "\xC2\xB1", "\xC2\xBD"};

}  // namespace qn7
