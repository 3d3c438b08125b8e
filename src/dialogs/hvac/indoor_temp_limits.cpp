/*
 * Copies twelve temperatures between the program's input tables and the texts of one window.
 * Loading and storing find a value through the same mapping from box number to table cell, so the
 * two directions agree. Storing reads every text before it writes the first cell, then marks the
 * project if a value differs and runs the calculation. The input tables are shared and written
 * directly.
 */
#include "dialogs/hvac/indoor_temp_limits.h"

#include <cmath>
#include <limits>
#include <optional>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/typed_number.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace indoor_temp_limits_cells {

// The value that stands for no highest temperature and no cooling set point.
constexpr Single kIndoorNoUpperLimit = 999.0f;
constexpr int kLimitBoxesPerRow = 4;

using LimitTable = FixedArray2<Single, 1, 2, 1, 2>;

LimitTable& LimitRow(int row) {
  LvInput& lv = Lv();
  if (row == 0) return lv.Lv_MinTillatenTemp;
  if (row == 1) return lv.Lv_MaxTillatenTemp;
  return lv.Lv_BörTemp;
}

// Column 0..3 of a row: (user day, day part) (1, 1), (1, 2), (2, 1), (2, 2).
Single& LimitCell(int box) {
  // Box 6, for example, is row 1 and column 2, which gives Lv_MaxTillatenTemp.at(2, 1): the
  // highest temperature of user day 2 by day.
  const int column = box % kLimitBoxesPerRow;
  return LimitRow(box / kLimitBoxesPerRow).at(1 + column / 2, 1 + column % 2);
}

bool HolidayColumn(int box) { return box % kLimitBoxesPerRow >= 2; }

void LimitsMessage(Integer text) { MsgBox(popt().Language().Strings(text), vbOKOnly | vbExclamation); }

// The temperature of a box; none (after a message) when it cannot be stored.
std::optional<Single> TypedTemperature(const std::string& text) {
  if (Trim(text).empty()) return 0.0f;
  if (!HoldsTypedNumber(text)) {
    LimitsMessage(kTypedNoNumberText);
    return std::nullopt;
  }
  double value = 0;
  try {
    // Only the check of the range; the value is read as every typed number is.
    (void)TextToDouble(text);
    value = CDbl(NumValue(text));
  } catch (const RuntimeError&) {
    // An overflow becomes infinity, so that it fails the range test below and gets the same
    // message as 1e39, which a Double holds but a Single does not.
    value = std::numeric_limits<double>::infinity();
  }
  // Written as a negation so that a NaN would be refused too.
  if (!(std::fabs(value) <= std::numeric_limits<Single>::max())) {
    LimitsMessage(kIndoorTempLimitsRangeText);
    return std::nullopt;
  }
  return static_cast<Single>(value);
}

}  // namespace indoor_temp_limits_cells

IndoorTempLimitsShown KlomatTemperaturer_Load() {
  using namespace indoor_temp_limits_cells;
  IndoorTempLimitsShown shown;
  for (int box = 0; box < kIndoorTempLimitBoxes; ++box) {
    const Single value = LimitCell(box);
    // Boxes that stay hidden get their text as well, because OK reads all twelve back.
    shown.Value[box] = CStr(value);
    shown.valueVisible[box] = box < kLimitBoxesPerRow || value != kIndoorNoUpperLimit;
  }
  // Decided before the holiday columns are hidden, so a holiday value other than 999 keeps its
  // row's caption visible.
  for (int box = kLimitBoxesPerRow; box < kIndoorTempLimitBoxes; ++box) {
    if (!shown.valueVisible[box]) continue;
    (box < 2 * kLimitBoxesPerRow ? shown.highestRowVisible : shown.coolingRowVisible) = true;
  }
  shown.holidayColumnsVisible = Bl().HVACDAY == 1;
  if (!shown.holidayColumnsVisible)
    for (int box = 0; box < kIndoorTempLimitBoxes; ++box)
      if (HolidayColumn(box)) shown.valueVisible[box] = false;
  return shown;
}

bool KlomatTemperaturer_ok(const IndoorTempLimitTexts& Value) {
  using namespace indoor_temp_limits_cells;
  // All texts are read into a buffer first, so a refused box leaves the cells untouched.
  std::array<Single, kIndoorTempLimitBoxes> typed{};
  for (int box = 0; box < kIndoorTempLimitBoxes; ++box) {
    const std::optional<Single> value = TypedTemperature(Value[box]);
    if (!value) return false;
    typed[box] = *value;
  }
  BusyPointer busy;
  bool changed = false;
  for (int box = 0; box < kIndoorTempLimitBoxes; ++box) {
    Single& cell = LimitCell(box);
    if (cell == typed[box]) continue;
    cell = typed[box];
    changed = true;
  }
  // Only the mark depends on a change; the runs below follow an OK with unchanged values too.
  if (changed) MarkProjectChanged();
  appState().CurrentOperation = kIndoorTempLimitsOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

}  // namespace qn7
