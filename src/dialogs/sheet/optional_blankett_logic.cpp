#include "dialogs/sheet/optional_blankett_logic.h"

#include <cmath>

#include "results/data_container.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

// A rejected value looks the same as a true 0, so StoreTo has to look at the stored value again to
// tell them apart.
Integer SheetInRange(Integer v, Integer lo, Integer hi) { return v >= lo && v <= hi ? v : 0; }

}  // namespace

SheetHeaderCopy SheetHeaderCopy::Of(const ProgramSettings& s) {
  SheetHeaderCopy c;
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    c.header[u] = s.BlanketHeader(i);
    c.visible[u] = SheetInRange(s.BlanketHeaderVisible(i), 0, 1);
    // The second argument of BlanketHeaderIndex selects what is read: 0 the kind, 1 the variable,
    // 2 the direction. StoreTo must use the same numbers.
    c.kind[u] = SheetInRange(s.BlanketHeaderIndex(i, 0), 0, kSheetKindInputValue);
    c.variable[u] = SheetInRange(s.BlanketHeaderIndex(i, 1), 0, kSheetLastChosenVariable);
    c.direction[u] = SheetInRange(s.BlanketHeaderIndex(i, 2), 0, 3);
    c.multiLine[u] = SheetInRange(s.BlanketHeaderMLine(i), 0, 1);
  }
  return c;
}

void SheetHeaderCopy::StoreTo(ProgramSettings& s) const {
  // A value shown as 0 only because the stored one lay out of range stays as stored.
  const auto put = [](Integer& stored, Integer shown, Integer lo, Integer hi) {
    // A stored direction 7 is shown as 0 and survives an OK, but choosing 2 replaces it. A stored
    // 1 set to 0 does become 0, since 1 lies in range.
    if (shown != 0 || (stored >= lo && stored <= hi)) stored = shown;
  };
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    s.BlanketHeader(i) = header[u];
    put(s.BlanketHeaderVisible(i), visible[u], 0, 1);
    put(s.BlanketHeaderIndex(i, 0), kind[u], 0, kSheetKindInputValue);
    put(s.BlanketHeaderIndex(i, 1), variable[u], 0, kSheetLastChosenVariable);
    put(s.BlanketHeaderIndex(i, 2), direction[u], 0, 3);
    put(s.BlanketHeaderMLine(i), multiLine[u], 0, 1);
  }
}

bool SheetKindLocked(int field) {
  return field == 0 || field == 1 || field == 2 || field == 12 || field == 22;
}

bool SheetVisibilityLocked(int field) { return field % 10 <= 2; }

bool SheetHasMultiline(int field) { return field % 10 != 9; }

int SheetPreviewWidth(int field, const std::function<bool(int)>& shown) {
  // Neighbours in the same row lie 10 and 20 further on: field 4 asks for 14 first, then 24. A
  // shown middle field decides the width whatever the right one is.
  switch (field / 10) {
    case 0:
      if (shown(field + 10)) return 3150;
      return shown(field + 20) ? 6300 : 9570;
    case 1:
      return shown(field + 10) ? 3150 : 6300;
    default:
      return 3150;
  }
}

std::array<std::string, 16> SheetKindTexts(const ProgramSettings& settings) {
  std::array<std::string, 16> t;
  // The position in the array is the kind code itself, so the order is fixed; INDATA has to stay
  // at kSheetKindInputValue, 15.
  for (Integer k = 0; k <= 10; ++k) t[static_cast<std::size_t>(k)] = settings.Standard_Header(k);
  t[11] = "ID1";
  t[12] = "ID2";
  t[13] = "ID3";
  t[14] = "ID4";
  t[15] = "INDATA";
  return t;
}

std::optional<SheetVariableShown> SheetVariableValue(DataContainer& catalogue, std::string_view typed,
                                                     Integer direction) {
  double n = -1;
  try {
    // Rounds halves to the even number by default, so "12.5" looks up variable 12.
    n = std::nearbyint(LeadingNumber(typed));
  } catch (...) {
    return std::nullopt;  // beyond the range of a number: no catalogue number either
  }
  // Written as a negated range test so that a value that is not a number is refused too. The cast
  // below relies on this check.
  if (!(n >= 0 && n <= DataContainer::kLastVariable)) return std::nullopt;
  const auto nr = static_cast<Integer>(n);
  SheetVariableShown shown;
  // The value kind says which variables are per facade; the relation fields hold no type.
  shown.perFacade = catalogue.ActValue(nr) == 4;
  // The caller's direction counts only for a per-facade variable; for others it is replaced by 1.
  shown.value = catalogue.FormatedValue(nr, shown.perFacade ? direction : 1, 1, 1, 0, 1, 1);
  return shown;
}

}  // namespace qn7
