/*
 * Serves the climate system dialog and its air-flow window with text numbers, visible rows and a
 * proposed flow, and keeps the dialog's edits in a second copy until they are stored.
 * LoadHvacDialogCopy has to run before StoreHvacDialog, because the store changes one day of that
 * copy and then writes both days back. The system choice and the proposed flow take their day from
 * the run tables, while the store is told its day by the caller.
 */
#include "dialogs/hvac/hvac_system_dialog.h"

#include <cmath>

#include "calc/air_flow_units.h"
#include "calc/dialog_design_air_flow.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/number_input.h"

namespace qn7 {

Integer HvacSystemNameText(Integer system) {
  switch (system) {
    case 1: return 3385;
    case 2: return 3386;
    case 3: return 2460;
    case 4: return 2436;
    case 5: return 3991;
    default: return 0;
  }
}

// Any value but 2 counts as 1, which keeps the result within the two days the tables are indexed
// by.
Integer HvacUserDay() {
  const Integer u = runTables().USERDAY_I;
  return u == 2 ? 2 : 1;
}

Integer EditedSystemChoice() { return ClimateWork().Bvt_Systemval.at(HvacUserDay()); }

Integer LeadingWholeNumber(std::string_view text) {
  // Rounds down, not towards zero: "7.9" gives 7 and "-0.5" gives -1. The negated test below also
  // sends a NaN to the lower end.
  const double v = std::floor(Val(text));
  // A typed "99999" would not fit the stored 16-bit member; it is held at the range's end.
  if (!(v >= -32768.0)) return -32768;
  if (v > 32767.0) return 32767;
  return static_cast<Integer>(v);
}

void LoadHvacDialogCopy() {
  HvacViewInput& view = HvacView();
  for (Integer d = 1; d <= 2; ++d) view.HvacSettingsSubEdit.at(d).CopyOf(view.HvacSettingsEdit.at(d));
}

void StoreHvacDialog(const HvacDialogEntries& entries, Integer userDay) {
  HvacViewInput& view = HvacView();
  QN7_2012_HVAC& s = view.HvacSettingsSubEdit.at(userDay == 2 ? 2 : 1);
  s.DiffDayAndNight = entries.differentDayAndNight ? 1 : 0;
  // A value outside 0..2 leaves the fan type already in the copy.
  if (entries.checkedFantype >= 0 && entries.checkedFantype <= 2) s.Fantype = entries.checkedFantype;
  s.StartTimeHour1 = LeadingWholeNumber(entries.hour1);
  s.StartTimeMinute1 = LeadingWholeNumber(entries.minute1);
  s.StartTimeHour2 = LeadingWholeNumber(entries.hour2);
  s.StartTimeMinute2 = LeadingWholeNumber(entries.minute2);
  for (Integer d = 1; d <= 2; ++d) view.HvacSettingsEdit.at(d).CopyOf(view.HvacSettingsSubEdit.at(d));
}

std::string AirFlowPeriodCaption(Integer fromButton) {
  if (fromButton == 0) return "Hela dygnet";
  if (fromButton == 1) return "Dagtid";
  return "Nattid";
}

AirFlowRows AirFlowVisibleRows(Integer system, bool twoSpeed, bool outdoorTempChecked, bool night) {
  AirFlowRows rows;
  rows.outdoorTempFlow = system == 2;
  rows.fullFlow = system == 1 || system == 2;
  rows.lowSpeedFlow = twoSpeed;
  rows.hygienicFlow = system == 2 || system == 3 || system == 4;
  // The checked outdoor temperature opens the control points for the other systems too; system 2
  // shows them regardless.
  rows.controlPoints = system == 2 || outdoorTempChecked;
  rows.onlyNightLowFlow = night && twoSpeed;
  return rows;
}

Integer AirFlowHelpText(Integer index, Integer system) {
  switch (index) {
    case 6: return 3292;
    case 7: return 3293;
    case 8: return 3294;
    case 9: return system == 2 ? 3295 : 3296;
    default: return 0;
  }
}

std::string AutomaticFullFlowText(Integer sort, std::string_view factorText, FormAccess* climateDialog) {
  const Integer u = HvacUserDay();
  // Doubling turns half-degree steps into whole class numbers: 10.5 degrees becomes class 21.
  const Integer designClass = CInt(2.0 * static_cast<double>(runTables().Kv_HighestUsedTemp.at(0)));
  const Single flow = CalcDesignAirFlowForDialog(0, Bv().Bv_SupplyAirTemp_low.at(u), 0.0f, designClass, 1, climateDialog);
  Single area = Bv().Bv_Totalyta;
  Single volume = Bv().Bv_VOLYM;
  Single factor = CSng(TextToDouble(factorText));
  const std::string text = AirFlowText(sort, Variant(flow), area, volume, factor);
  // Shortens the value to two significant digits. When the conversion raises a RuntimeError, the
  // text is returned as AirFlowText gave it.
  try {
    return CStr(TruncateToSignificant(Variant(CDbl(Variant(text))), Variant(Integer{2})));
  } catch (const RuntimeError&) {
    return text;
  }
}

}  // namespace qn7
