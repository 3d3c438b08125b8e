#pragma once
// The window-airing and switch-off limits dialog extrem: the day and night values of items 0..5
// of the current user day in the climate-control working set's table Lvt_extrem (airing at
// outdoor 10-15, 15-20 and above 20 degC; switch-off of machines, persons and lighting above
// 25 degC indoors; in per cent). The climate-control dialogs' OK stores the table; this dialog
// neither marks the project changed nor calculates.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kExtremItems = 6;
// The table's middle index.
inline constexpr Integer kExtremDay = 0;
inline constexpr Integer kExtremNight = 1;
// Below this a value is refused.
inline constexpr double kExtremLowest = -100.0;
inline constexpr Integer kExtremRefusedText = 1118;
inline constexpr Integer kExtremHelpText = 1117;

// The boxes' texts by item: vard the day values, varn the night values.
struct ExtremTexts {
  std::array<std::string, kExtremItems> vard, varn;
};

// The values of the current user day, as the system writes a single-precision number.
ExtremTexts LoadExtrem();

// OK: every text is read as a number (text without one is 0). When none is below -100 all twelve
// are stored and true comes back; otherwise, or when a value cannot be read, text 1118 is shown
// and nothing is stored.
bool extrem_OK_Click(const ExtremTexts& typed);

}  // namespace qn7
