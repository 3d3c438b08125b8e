/*
 * Works on a copy of the hot-water record that the dialog edits, and hands it to the program-wide
 * record at OK. Storing and running are separate steps: the store settles the weekend share,
 * prepares user day 2 and copies the record, and the run then calculates from the shared state.
 * The help lines use the same days per week as the share test, so the text and the decision agree.
 */
#include "dialogs/loads/hot_water_ii_store.h"

#include <cmath>

#include "calc/run_driver.h"
#include "calc/user_day_copy.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {
constexpr double kWeekDays = 7;
constexpr double kDayHours = 10.0 / 24, kNightHours = 14.0 / 24;
// A flow from here up is the flow table's answer for no flats.
constexpr double kNoFlatsFlow = 1000000000.0;
constexpr Single kEqualShareTolerance = 0.01f;
}  // namespace

Single WorkingDayShare() { return static_cast<Single>(Lv().Lv_DaysPerWeek[1] / kWeekDays); }
Single WeekendDayShare() { return static_cast<Single>(Lv().Lv_DaysPerWeek[2] / kWeekDays); }
Single EqualWeekendShare() { return static_cast<Single>(Lv().Lv_DaysPerWeek[2] * 100.0 / kWeekDays); }

// Both shares are fractions, because the percent format multiplies by 100: 10/24 and 14/24 show as
// 42% and 58%. A share already in percent, such as EqualWeekendShare gives, does not fit here.
std::string EqualUseLine(std::string_view lead, double first, double second) {
  return std::string(lead) + Format(first, "0%") + CaptionByLanguage(" resp. ", " and ") + Format(second, "0%");
}

std::string EqualDayLine() {
  return EqualUseLine(CaptionByLanguage("Lika uttag för dag och natt är ", "Equal use by day and night is "), kDayHours,
                      kNightHours);
}
std::string EqualWeekLine() {
  return EqualUseLine(CaptionByLanguage("Lika uttag för vardag och helg är ", "Equal use on workdays and weekends is "),
                      WorkingDayShare(), WeekendDayShare());
}
std::string EqualYearLine() {
  return EqualUseLine(CaptionByLanguage("Lika uttag för sommar och vinter är ", "Equal use in summer and winter is "),
                      0.5, 0.5);
}

std::string SizingTip(std::string_view typedFlats) {
  const auto flats = static_cast<Single>(TextToDouble(typedFlats));
  const double flow = HotWater_Class::Flow(flats);
  if (flow < kNoFlatsFlow)
    return CaptionByLanguage("För ", "For ") + Format(flats, "0") +
           CaptionByLanguage(" är dimensionerande flöde ", " flats the design flow is ") + Format(flow * 60, "0") +
           CaptionByLanguage(" l/minut", " l/minute");
  return CaptionByLanguage("Skriv in antal lägenheter! Minst 1", "Type the number of flats! At least 1");
}

// Both sides are in percent. With 2 weekend days the equal share is about 28.571, so 28.57 counts
// as equal and is replaced by the exact share, while 28.6 is kept and answers 1 unless the box is
// ticked.
Integer SettleWeekendShare(HotWater_Class& work, Integer likaValue) {
  const Single equal = EqualWeekendShare();
  if (std::abs(work.PartWeekendTime - equal) <= kEqualShareTolerance || likaValue != 0) {
    work.PartWeekendTimeAuto = 1;
    work.PartWeekendTime = equal;
    return 0;
  }
  return 1;
}

Integer StoreHotWaterII(HotWater_Class& work, Integer tab, Integer likaValue) {
  work.MenuTab = tab;
  work.Menu = 1;
  const Integer waterDay = SettleWeekendShare(work, likaValue);
  BlInput& bl = Bl();
  RunTables& rt = runTables();
  const bool twoDays = waterDay == 1 || bl.HVACDAY == 1 || bl.Bl_TwoZone == 1;
  // The old flag must be read before it is overwritten below. Copying only when two user days
  // begin gives day 2 a starting point; copying at every OK would replace values that day 2 has
  // since been given.
  if (twoDays && !rt.Bl_TwoUserDays) {
    CopyDay1VentToDay2();
    CopyDay1SchedulesToDay2();
    bl.Bl_HotWaterWeekSplit = waterDay;
  }
  rt.Bl_TwoUserDays = twoDays;
  // Comes after SettleWeekendShare, so that the shared record receives the settled share.
  hotWater().CopyOfCheck(work);
  MarkProjectChanged();
  return waterDay;
}

// Reads the shared records, so StoreHotWaterII has to come first. The busy pointer object lives
// until the function returns, which spans the whole calculation.
void RunAfterHotWaterII() {
  AppState& app = appState();
  app.Ps_StoreResultPending = 1;
  app.CurrentOperation = kHotWaterIIOperation;
  BusyPointer busy;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

// The weekend share is not settled and the user-day flags are left alone, unlike at OK.
void KeepHotWaterIIChanges(HotWater_Class& work) { hotWater().CopyOfCheck(work); }

}  // namespace qn7
