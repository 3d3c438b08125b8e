#include "calc/hot_water_results.h"

#include <algorithm>

#include "calc/climate_system_losses.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// The operating group whose monthly shares the hot water follows.
constexpr int kHotWaterGroup = 5;

// User day d's share of the week's days; a week without days leaves them all to user day 1.
double WeekDayShare(int d) {
  const double own = Lv().Lv_DaysPerWeek.at(d);
  const double week = static_cast<double>(Lv().Lv_DaysPerWeek.at(1)) + Lv().Lv_DaysPerWeek.at(2);
  if (week <= 0.0) return d == 1 ? 1.0 : 0.0;
  return own / week;
}

}  // namespace

void HotWaterToResults() {
  const int u = runTables().USERDAY_I;
  const QVV_Class& use = QVV();
  FysikalClass& year = MonthResults(u, 0).HotWater();

  // With the climate system's typed losses of the hot water, of each user day and of the week.
  const double dayShare = use.ford / 100.0, nightShare = (100.0 - use.ford) / 100.0;
  year.SetEff(1, HotWaterWithWeekLosses(use.Eff(1), DayPartWattsPerKWh(10.0), dayShare, 1));
  year.SetEff(2, HotWaterWithWeekLosses(use.Eff(2), DayPartWattsPerKWh(14.0), nightShare, 2));
  year.SetEff(0, std::max(year.Eff(1), year.Eff(2)));
  // kWh/m2 a year into Wh/m2; the day share is in per cent.
  const double energy = use.Ene(0);
  const double day = energy * use.ford * 10.0, night = (100.0 - use.ford) * energy * 10.0;
  const auto withLosses = [&](int userDay, int part) {
    const double heat = part == 1 ? day : night;
    const double share = part == 1 ? dayShare : nightShare;
    return userDay == 0 ? HotWaterWithWeekLosses(heat, 1000.0, share, part)
                        : HotWaterWithLosses(heat, 1000.0, share, userDay, part);
  };
  year.SetEne(1, withLosses(0, 1));
  year.SetEne(2, withLosses(0, 2));
  year.SetEne(0, Bv().Bv_LossisSet == 0 ? energy * 1000.0 : static_cast<double>(year.Ene(1)) + year.Ene(2));

  const MonthDistrubInput& months = MonthDistrub();
  const bool profileOn = projectInput().DistSTAR_Aktiv != 0;
  double shareDays = 0.0;
  for (int j = 1; j <= 12; ++j)
    shareDays += static_cast<double>(months.MonthDistrub_Factors.at(kHotWaterGroup, j)) * months.DaysOnMonth.at(0, j);

  // With two user days the week's months are both user days' sets, each weighed by its share of
  // the week's days, so that the twelve months of the week add up to the year.
  const bool twoDays = runTables().Bl_TwoUserDays;
  const int first = twoDays ? 1 : u;
  const int last = twoDays ? 2 : u;
  // Each user day's months take its own losses.
  const bool ownLosses = twoDays && Bv().Bv_LossisSet != 0;
  for (int j = 1; j <= 12; ++j) {
    const double profile = profileOn ? Pv().Pv_HotWaterMonthProfile.at(j) : 1.0;
    const double days = months.DaysOnMonth.at(0, j);
    const double w = shareDays != 0.0
                         ? profile * days * months.MonthDistrub_Factors.at(kHotWaterGroup, j) / shareDays
                         : profile * days / 365.0;
    for (int d = first; d <= last; ++d) {
      const double share = twoDays ? WeekDayShare(d) : 1.0;
      FysikalClass& month = MonthResults(d, j).HotWater();
      month.SetEne(1, (ownLosses ? withLosses(d, 1) : year.Ene(1)) * w * share);
      month.SetEne(2, (ownLosses ? withLosses(d, 2) : year.Ene(2)) * w * share);
      month.SetEne(0, static_cast<double>(month.Ene(1)) + month.Ene(2));
    }
  }
}

}  // namespace qn7
