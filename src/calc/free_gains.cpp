#include "calc/free_gains.h"

#include <algorithm>
#include <cmath>

#include "calc/monthly_class_booking.h"
#include "calc/season_blend.h"
#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kSolarKind = 4;
constexpr int kPersonKind = 2;
// Entries of Lv_FreeGainTotals.
constexpr int kPersonEnergy = 4;
constexpr int kPersonPeak = 5;
constexpr int kSolarEnergy = 8;
constexpr int kSolarPeak = 9;
// Load groups of the internal gains (lighting, persons, appliances) and of the solar heat in the
// monthly operating shares.
constexpr int kFirstGroup = 1;
constexpr int kLastGroup = 3;
constexpr int kSolarGroup = 4;
// Columns of Lv_GroupMonthEnergy: 3 x group + day part, and the hot water's heat from 33.
constexpr int kHotWaterColumn = 33;
// Below this the building is not in operation all year, and the class hours of a month follow
// the building's monthly operation.
constexpr Single kFullYear = 0.9999f;
// The night part is 1.4 times as long as the day part: the heat the storage moves from the day
// lowers the night by that much less per hour.
constexpr double kNightOverDayLength = 1.4;
// Captions of the variable list's columns.
constexpr int kDayOutdoorTempText = 9682;
constexpr int kNightOutdoorTempText = 9688;
constexpr int kDayGainText = 1177;
constexpr int kNightGainText = 1178;

void ClearMonthEnergies(int u, ResultPart part) {
  for (int m = 1; m <= 12; ++m) {
    FysikalClass& f = ResultUnit::Of(part).In(MonthResults(u, m));
    f.SetEne(1, 0.0);
    f.SetEne(2, 0.0);
    f.SetEne(0, 0.0);
  }
}

void ScaleMonthEnergies(int u, ResultPart part, Single f1, Single f2) {
  for (int m = 1; m <= 12; ++m) {
    FysikalClass& f = ResultUnit::Of(part).In(MonthResults(u, m));
    f.SetEne(1, static_cast<double>(f.Ene(1)) * f1);
    f.SetEne(2, static_cast<double>(f.Ene(2)) * f2);
    f.SetEne(0, static_cast<double>(f.Ene(1)) + f.Ene(2));
  }
}

// Raises a stored peak to the power, and adds the power over the class's hours to the stored energy.
void AddToTotals(Single& peak, Single& energy, Single power, Single hours) {
  if (peak < power) peak = power;
  energy = CSng(static_cast<double>(energy) + static_cast<double>(power) * hours);
}

// Winter and summer figures of the load groups 1..3 (Exch) and, as group 0, of the user input's
// person power (User), per day part 1..2; read once, as a component costs a search.
struct SeasonFigures {
  Single winter[4][3]{};
  Single summer[4][3]{};

  explicit SeasonFigures(ResultatClass& run) {
    for (int k = 1; k <= 2; ++k) {
      winter[0][k] = run.User(kPersonKind, season_blend::kWinter)->Eff(k);
      summer[0][k] = run.User(kPersonKind, season_blend::kSummer)->Eff(k);
      for (int o = kFirstGroup; o <= kLastGroup; ++o) {
        winter[o][k] = run.Exch(o, season_blend::kWinter)->Ene(k);
        summer[o][k] = run.Exch(o, season_blend::kSummer)->Ene(k);
      }
    }
  }
  // The group's power in the day part at the class's position in the year.
  Single Blend(int group, int k, Single position) const {
    return CSng(InterpolateLinear(position, season_blend::kWinterPosition, season_blend::kSummerPosition, winter[group][k], summer[group][k]));
  }
};

// The class's hours weighted by the load group's monthly operating share, over the class's hours.
Single MonthWeight(int group, int c, bool partYear) {
  const MonthShareTable& share = climateTables().Kv_MonthShare;
  double w = 0.0;
  for (int m = 1; m <= 12; ++m) {
    const double operation = partYear ? static_cast<double>(MonthShares(group, m)) * MonthShares(0, m) : MonthShares(group, m);
    w += operation * share.at(0, m, c);
  }
  return CSng(w);
}

void FillGroupMonthEnergies(const SeasonFigures& season, int lo, int hi, bool partYear) {
  RunTables& rt = runTables();
  const MonthShareTable& share = climateTables().Kv_MonthShare;
  auto& energy = rt.Lv_GroupMonthEnergy;
  for (int o = kFirstGroup; o <= kLastGroup; ++o) {
    for (int k = 1; k <= 2; ++k) {
      const int j = 3 * o + k;
      energy.at(j, 0) = 0.0f;
      for (int m = 1; m <= 12; ++m) {
        double sum = 0.0;
        for (int c = lo; c <= hi; ++c) {
          const Single s = share.at(0, m, c);
          if (s <= 0.0f) continue;
          const double hours = partYear ? static_cast<double>(rt.Kv_EffectiveHours.at(k, c)) * MonthShares(0, m)
                                        : rt.Kv_UserDayHours.at(k, c);
          sum += static_cast<double>(season.Blend(o, k, rt.Kv_FikPartOfYear.at(k, c))) * s * hours;
        }
        energy.at(j, m) = CSng(sum);
        energy.at(j, 0) = CSng(static_cast<double>(energy.at(j, 0)) + energy.at(j, m));
      }
    }
    energy.at(3 * o, 0) = CSng(static_cast<double>(energy.at(3 * o + 2, 0)) + energy.at(3 * o + 1, 0));
  }
  for (int k = 1; k <= 2; ++k) {
    const int j = kHotWaterColumn + k;
    energy.at(j, 0) = 0.0f;
    for (int m = 1; m <= 12; ++m) {
      double sum = 0.0;
      for (int c = lo; c <= hi; ++c) sum += rt.Lv_HotWaterHeat(k, m, c);
      energy.at(j, m) = CSng(sum);
      energy.at(j, 0) = CSng(static_cast<double>(energy.at(j, 0)) + energy.at(j, m));
    }
  }
  energy.at(kHotWaterColumn, 0) = CSng(static_cast<double>(energy.at(kHotWaterColumn + 2, 0)) + energy.at(kHotWaterColumn + 1, 0));
}

// Books the class's solar heat of both day parts, the storage moving the share R of the day's
// surplus over the night into the day.
void BookStoredSolar(int u, int c, const ResultUnit& solar) {
  RunTables& rt = runTables();
  auto& totals = rt.Lv_FreeGainTotals;
  const double s1 = std::max(InterpolateAtClassTemp(1, c), 0.0f);
  const double s2 = std::max(InterpolateAtClassTemp(2, c), 0.0f);
  const double moved = static_cast<double>(rt.Lv_StorageFactorRest) * (s1 - s2);
  const Single part[3] = {0.0f, CSng(s1 + moved), CSng(s2 - moved / kNightOverDayLength)};
  for (int k = 1; k <= 2; ++k) {
    const Single hours = rt.Kv_UserDayHours.at(k, c);
    if (totals.at(u, kSolarPeak, k) < part[k]) totals.at(u, kSolarPeak, k) = part[k];
    AddMonthlyEnergyForTempClass(solar, part[k], hours, c, k);
    totals.at(u, kSolarEnergy, k) = CSng(static_cast<double>(totals.at(u, kSolarEnergy, k)) + static_cast<double>(part[k]) * hours);
  }
}

}  // namespace

Single InterpolateAtClassTemp(Integer dayPart, Integer outdoorClass) {
  const RunTables& rt = runTables();
  const GainsByClass& gains = balanceTables().Lv_PowerSet;
  const int u = rt.USERDAY_I;
  // A class levelled to its own hours' sun keeps that sun: interpolating the air classes would undo it.
  if (rt.Lv_ClassSolar.valid[u - 1]) return rt.Lv_ClassSolar.at(u, dayPart, ClassSolarTable::kSumSlot, outdoorClass);
  const Single d = CSng(2.0 * rt.Kv_DayPartTemp.at(dayPart, outdoorClass));
  const double e = std::floor(static_cast<double>(d));
  const int lower = static_cast<int>(e);
  const Single a = gains.at(u, kSolarKind, dayPart, lower);
  const Single b = gains.at(u, kSolarKind, dayPart, std::min(lower + 1, kClassMax));
  return CSng(static_cast<double>(a) * ((e + 1.0) - d) + static_cast<double>(b) * (d - e));
}

void AddFreeGainsForTempClass() {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  const int u = rt.USERDAY_I;
  const int lo = bt.Kv_LowestUsedClass.at(0);
  const int hi = bt.Kv_HighestUsedClass.at(0);
  auto& totals = rt.Lv_FreeGainTotals;
  const ResultUnit solar = ResultUnit::Of(ResultPart::SolarPart);
  const ResultUnit person = ResultUnit::Of(ResultPart::PersonPart);

  ClearMonthEnergies(u, ResultPart::SolarPart);
  ClearMonthEnergies(u, ResultPart::PersonPart);

  // The sun's months may book a part's heat into the other part, where the sun came in: each
  // booking then takes its own part's scale of the hours. The months of the operating shares
  // keep their hours, and take the scale by part afterwards.
  const bool scaleEach = MonthDistrub().MonthDistrub_Control.at(1) < 1;
  for (int k = 1; k <= 2; ++k) totals.at(u, kSolarEnergy, k) = totals.at(u, kSolarPeak, k) = 0.0f;
  for (int c = lo; c <= hi; ++c)
    for (int k = 1; k <= 2; ++k) {
      if (rt.Kv_DayPartTemp.at(k, c) > bv.Bv_FreeSolarHeat) continue;
      const Single p = std::max(InterpolateAtClassTemp(k, c), 0.0f);
      const Single hours = rt.Kv_UserDayHours.at(k, c);
      AddToTotals(totals.at(u, kSolarPeak, k), totals.at(u, kSolarEnergy, k), p, hours);
      const Single booked = scaleEach ? CSng(static_cast<double>(hours) * rt.Kv_EffectiveHoursScale.at(k)) : hours;
      if (!BookSolarMonths(p, booked, c, k)) AddMonthlyEnergyForTempClass(solar, p, booked, c, k);
    }
  for (int k = 1; k <= 2; ++k)
    totals.at(u, kSolarEnergy, k) = CSng(static_cast<double>(totals.at(u, kSolarEnergy, k)) * rt.Kv_EffectiveHoursScale.at(k));

  for (int k = 1; k <= 2; ++k) totals.at(u, kPersonEnergy, k) = totals.at(u, kPersonPeak, k) = 0.0f;
  for (int c = lo; c <= hi; ++c)
    for (int k = 1; k <= 2; ++k) {
      if (rt.Kv_DayPartTemp.at(k, c) > bv.Bv_FreePersonalHeat) continue;
      const Single p = bt.Lv_PowerSet.at(u, kPersonKind, k, c);
      const Single hours = rt.Kv_UserDayHours.at(k, c);
      AddToTotals(totals.at(u, kPersonPeak, k), totals.at(u, kPersonEnergy, k), p, hours);
      AddMonthlyEnergyForTempClass(person, p, hours, c, k);
    }
  for (int k = 1; k <= 2; ++k)
    totals.at(u, kPersonEnergy, k) = CSng(static_cast<double>(totals.at(u, kPersonEnergy, k)) * rt.Kv_EffectiveHoursScale.at(k));

  const Single f1 = rt.Kv_EffectiveHoursScale.at(1);
  const Single f2 = rt.Kv_EffectiveHoursScale.at(2);
  ScaleMonthEnergies(u, ResultPart::SolarPart, scaleEach ? 1.0f : f1, scaleEach ? 1.0f : f2);
  ScaleMonthEnergies(u, ResultPart::PersonPart, f1, f2);
}

void DistributeFreeGains() {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const AppState& app = appState();
  const int u = rt.USERDAY_I;
  const int lo = bt.Kv_LowestUsedClass.at(0);
  const int hi = bt.Kv_HighestUsedClass.at(0);
  const SeasonFigures season(YearResult());
  auto& gains = bt.Lv_PowerSet;
  auto& totals = rt.Lv_FreeGainTotals;
  const ResultUnit solar = ResultUnit::Of(ResultPart::SolarPart);
  const ResultUnit person = ResultUnit::Of(ResultPart::PersonPart);
  const Integer mode = PeriodMode();
  const bool partYear = MonthShares(0, 0) < kFullYear;

  ClearMonthEnergies(u, ResultPart::SolarPart);
  ClearMonthEnergies(u, ResultPart::PersonPart);
  for (int entry : {kPersonEnergy, kSolarEnergy, kPersonPeak, kSolarPeak})
    for (int k = 1; k <= 2; ++k) totals.at(u, entry, k) = 0.0f;
  rt.Lv_FreeGainHours.Fill(0.0f);

  if (mode == 1) FillGroupMonthEnergies(season, lo, hi, partYear);

  // Without solar load no class keeps solar heat, also none that the interpolation of a
  // neighbouring class reads.
  if (!rt.Bv_SolarLoadOn) {
    for (int k = 1; k <= 2; ++k)
      for (int c = kClassMin; c <= kClassMax; ++c) gains.at(u, kSolarKind, k, c) = 0.0f;
    rt.Lv_ClassSolar.valid[u - 1] = false;
  }

  for (int c = lo; c <= hi; ++c) {
    for (int k = 1; k <= 2; ++k) {
      const Single position = rt.Kv_FikPartOfYear.at(k, c);
      Single& total = gains.at(u, 0, k, c);
      total = 0.0f;
      for (int o = kFirstGroup; o <= kLastGroup; ++o) {
        const Single g = season.Blend(o, k, position);
        Single& group = gains.at(u, o, k, c);
        group = mode > 0 ? CSng(static_cast<double>(MonthWeight(o, c, partYear)) * g) : g;
        total = CSng(static_cast<double>(total) + group);
      }
      total = CSng(static_cast<double>(total) + rt.Lv_HotWaterHeat(k, 0, c));
      if (rt.Bv_SolarLoadOn) {
        double s = std::max(InterpolateAtClassTemp(k, c), 0.0f);
        if (mode > 1) s *= MonthWeight(kSolarGroup, c, partYear);
        total = CSng(total + s);
      }
      rt.ClassCurveTable.at(c, k) = rt.Kv_DayPartTemp.at(k, c);
      rt.ClassCurveTable.at(c, k + 4) = total;
      if (app.ParamStudyActive == 1) total = CSng(static_cast<double>(total) * app.ParamStudyInternalHeatFactor);

      const Single hours = rt.Kv_UserDayHours.at(k, c);
      // The persons' and the solar bookings of the class and day part fall into the same months.
      ClassMonthPlan months(hours, c, k);
      if (rt.Pl_ViewStoredHeat == 1) {
        const Single p = gains.at(u, kPersonKind, k, c);
        AddToTotals(totals.at(u, kPersonPeak, k), totals.at(u, kPersonEnergy, k), p, hours);
        months.BookMonths(person, p);
        const Single s = std::max(InterpolateAtClassTemp(k, c), 0.0f);
        AddToTotals(totals.at(u, kSolarPeak, k), totals.at(u, kSolarEnergy, k), s, hours);
        months.BookMonths(solar, s);
      } else {
        // The persons' totals follow the user input's power; the booking the class's own.
        const Single p = season.Blend(0, k, position);
        if (totals.at(u, kPersonPeak, k) < p) totals.at(u, kPersonPeak, k) = p;
        months.BookMonths(person, gains.at(u, kPersonKind, k, c));
        totals.at(u, kPersonEnergy, k) = CSng(static_cast<double>(totals.at(u, kPersonEnergy, k)) + static_cast<double>(p) * hours);
        if (k == 1) BookStoredSolar(u, c, solar);
      }
      rt.Lv_FreeGainHours.at(k - 1) = CSng(static_cast<double>(rt.Lv_FreeGainHours.at(k - 1)) + hours);
    }
  }

  Single factor[3] = {0.0f, 1.0f, 1.0f};
  if (!(partYear && mode > 0))
    for (int k = 1; k <= 2; ++k)
      if (rt.Lv_FreeGainHours.at(k - 1) > 0.0f) factor[k] = CSng(season_blend::kDayPartYearHours[k] / rt.Lv_FreeGainHours.at(k - 1));
  ScaleMonthEnergies(u, ResultPart::SolarPart, factor[1], factor[2]);
  ScaleMonthEnergies(u, ResultPart::PersonPart, factor[1], factor[2]);
  for (int k = 1; k <= 2; ++k)
    for (int entry : {kPersonEnergy, kSolarEnergy})
      totals.at(u, entry, k) = CSng(static_cast<double>(totals.at(u, entry, k)) * factor[k]);

  const auto text = [](int n) { return popt().Language().Strings(n); };
  // The day part's and the night part's temperatures, named apart: two columns of one name
  // left a reader of the variable list to guess which was which.
  rt.ClassCurveCaptions.at(1) = text(kDayOutdoorTempText);
  rt.ClassCurveCaptions.at(2) = text(kNightOutdoorTempText);
  rt.ClassCurveCaptions.at(5) = text(kDayGainText);
  rt.ClassCurveCaptions.at(6) = text(kNightGainText);
}

}  // namespace qn7
