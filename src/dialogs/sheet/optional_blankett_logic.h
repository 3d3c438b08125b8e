#pragma once
// The form-sheet header set-up the "Blankett" window edits: 30 fields (column i / 10, row i % 10),
// each with its header text, visibility, kind (0..15), input variable and facade direction for
// kind 15, and multi-line flag. The window works on a copy and hands it back on OK; the settings
// object keeps it in its settings file.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class DataContainer;
class ProgramSettings;

inline constexpr int kSheetFields = 30;
inline constexpr Integer kSheetKindInputValue = 15;   // "INDATA"
inline constexpr Integer kSheetLastChosenVariable = 91;

struct SheetHeaderCopy {
  std::array<std::string, kSheetFields> header{};
  std::array<Integer, kSheetFields> visible{};
  std::array<Integer, kSheetFields> kind{};
  std::array<Integer, kSheetFields> variable{};
  std::array<Integer, kSheetFields> direction{};
  std::array<Integer, kSheetFields> multiLine{};

  // Stored values outside what the window offers (kind 0..15, variable 0..91, direction 0..3,
  // flags 0 or 1) show as 0.
  static SheetHeaderCopy Of(const ProgramSettings& settings);
  // The stored values that lie in range are kept as stored (OK without changes changes nothing).
  void StoreTo(ProgramSettings& settings) const;
};

// Fields 0, 1, 2, 12 and 22 keep their kind; the top three rows keep their visibility; the bottom
// row has no multi-line box.
bool SheetKindLocked(int field);
bool SheetVisibilityLocked(int field);
bool SheetHasMultiline(int field);

// The previewed width in twips of a shown field by the layout rule: a left field 9570, 6300 with
// its right neighbour shown, 3150 with its middle one; a middle field 6300, 3150 with its right
// neighbour; a right field 3150.
int SheetPreviewWidth(int field, const std::function<bool(int)>& shown);

// The 16 kind texts of every field's list: the standard headers 0..10, "ID1".."ID4", "INDATA".
std::array<std::string, 16> SheetKindTexts(const ProgramSettings& settings);

// What the variable chooser shows for a typed number: nothing for a text whose number is no
// catalogue number (0..2000, ignored); else whether the variable is per facade (value kind 4) and
// its value, with direction d for a facade variable and 1 otherwise.
struct SheetVariableShown {
  bool perFacade = false;
  std::string value;
};
std::optional<SheetVariableShown> SheetVariableValue(DataContainer& catalogue, std::string_view typed,
                                                     Integer direction);

}  // namespace qn7
