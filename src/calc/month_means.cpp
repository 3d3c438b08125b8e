#include "calc/month_means.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "calc/class_heat_supply.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/spreadsheet.h"

namespace qn7 {

namespace {

// Lv_FreeGainTotals entries.
constexpr int kPersonEnergyEntry = 4;
constexpr int kPersonPeakEntry = 5;
constexpr int kSolarPeakEntry = 9;

// Both day parts' energies, their sum, and the one peak in all six power slots: the result
// windows read the peak from whichever slot they show.
void StoreGainComponent(FysikalClass& part, Single energy1, Single energy2, Single peak) {
  part.SetEne(1, energy1);
  part.SetEne(2, energy2);
  part.SetEne(0, static_cast<double>(part.Ene(2)) + static_cast<double>(part.Ene(1)));
  part.SetEff(1, peak);
  part.SetEff(2, peak);
  part.SetEff(0, peak);
  part.SetMaxEff(0, peak);
  part.SetMaxEff(1, peak);
  part.SetMaxEff(2, peak);
}

// The first class row under the three heading rows of the export.
constexpr Long kFirstClassRow = 4;
// The classes -100..100, each a row of the export.
constexpr std::size_t kExportClasses = 201;

}  // namespace

void FinishMonthMeans() {
  auto& mm = runTables().Lv_MonthMeans;
  for (int m = 1; m <= 12; ++m) {
    // A day part without weight keeps its sums; the 24-hour means then take them as they are.
    for (int d = 1; d <= 2; ++d) {
      const double weight = mm(d, m);
      if (!(weight > 0.0)) continue;
      for (int column = 3 + d; column <= 11; column += 3)
        mm(column, m) = CSng(static_cast<double>(mm(column, m)) / weight);
    }
    // Day part 1 is the 10-hour day, day part 2 the 14-hour night.
    for (int column = 3; column <= 9; column += 3)
      mm(column, m) = CSng((14.0 * mm(column + 2, m) + 10.0 * mm(column + 1, m)) / 24.0);
  }
}

void StoreFreeGainsInRunResult() {
  const RunTables& rt = runTables();
  const int u = rt.USERDAY_I;
  const auto& totals = rt.Lv_FreeGainTotals;
  ResultatClass& result = YearResult();
  // The person limit is in degC, the highest class an index of half degrees: compared as they
  // stand, so a limit of 20 is below class 60 (30 degC) and 99 is above it.
  if (static_cast<double>(Bv().Bv_FreePersonalHeat) < static_cast<double>(balanceTables().Kv_HighestUsedClass.at(0)))
    StoreGainComponent(result.PersonPart(), totals.at(u, kPersonEnergyEntry, 1), totals.at(u, kPersonEnergyEntry, 2),
                       totals.at(u, kPersonPeakEntry, 1));
  // The solar heat's year is what its months hold, as the balance booked the rooms' gain: a year
  // from totals of their own leaves the months' day and night parts apart from the months'
  // totals once the closing fits those to the year.
  double solar[3] = {};
  for (int m = 1; m <= 12; ++m) {
    FysikalClass& month = MonthResults(u, m).SolarPart();
    month.SetEne(0, static_cast<double>(month.Ene(1)) + month.Ene(2));
    for (int k = 1; k <= 2; ++k) solar[k] += month.Ene(k);
  }
  StoreGainComponent(result.SolarPart(), CSng(solar[1]), CSng(solar[2]), totals.at(u, kSolarPeakEntry, 1));
}

void WriteClassExportRow(Integer ClassIndex, const EnvelopeComponentFlows& ComponentFlows,
                         const LeakageFlowTable& LeakageFlows, const FixedArray2<Single, 0, 5, 1, 2>& VentLossDP,
                         const EffectiveHoursTable& ClassHours) {
  RunTables& rt = runTables();
  Worksheet* sheet = rt.Pl_ExportSheet;
  if (sheet == nullptr) Raise(Err::ObjectNotSet);
  const int c = ClassIndex;
  const Long row = c - balanceTables().Kv_LowestUsedClass.at(0) + kFirstClassRow;
  // The class's hours are the year's; each user day takes its share of them, as the year's
  // balance weighs it. With two user days the second adds its share to the first's row (once
  // user day 2's rows overwrote user day 1's, and the workbook held the holidays' flows).
  const double share = SupplyWeekShare();
  const double hours[3] = {0.0, share * ClassHours.at(1, c), share * ClassHours.at(2, c)};
  constexpr Long kColumns = 50;
  std::vector<double>& first = rt.Pl_ExportFirstUserDay;
  const bool addsToFirst = rt.Bl_TwoUserDays && rt.USERDAY_I == 2;
  const std::size_t at = static_cast<std::size_t>(row - kFirstClassRow) * kColumns;
  constexpr double kNotKept = std::numeric_limits<double>::quiet_NaN();
  if (addsToFirst && first.empty()) first.assign(kExportClasses * kColumns, kNotKept);
  // User day 1 written anew (a run of its own) keeps nothing of an earlier user day 2.
  if (!addsToFirst && !first.empty()) std::fill_n(first.begin() + static_cast<std::ptrdiff_t>(at), kColumns, kNotKept);
  // Day part 1 in the even column, day part 2 in the odd one after it; Wh/m2 a year.
  const auto writePair = [&](Long evenColumn, auto&& powerOf) {
    for (int d = 1; d <= 2; ++d) {
      const Long column = evenColumn + d - 1;
      double value = static_cast<double>(powerOf(d)) * hours[d];
      if (addsToFirst) {
        double& kept = first[at + static_cast<std::size_t>(column)];
        if (std::isnan(kept)) kept = sheet->Formula(row, column).IsEmpty() ? 0.0 : sheet->Formula(row, column).GetDouble();
        value += kept;
      }
      sheet->SetFormula(row, column, Variant(CSng(value)));
    }
  };
  const auto component = [&](int k) { return [&, k](int d) { return ComponentFlows.at(1, d, k); }; };

  sheet->SetFormula(row, 1, Variant());
  // The wall directions as a whole (components 17..21) have no column; the base takes 32 and 33.
  for (int k = 2; k <= 16; ++k) writePair(2 * (k - 1), component(k));
  writePair(32, component(1));
  writePair(34, component(22));
  writePair(36, component(23));
  writePair(38, component(24));
  writePair(40, component(0));
  writePair(42, [&](int d) { return LeakageFlows.at(1, d); });
  writePair(44, [&](int d) { return VentLossDP.at(1, d); });
  const Single hotWater = rt.Lv_HotWaterPower(0, 0, c);
  writePair(46, [&](int) { return hotWater; });
  writePair(48, [](int) { return 1.0f; });
}

}  // namespace qn7
