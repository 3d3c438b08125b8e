#include "calc/balance_closing.h"

#include <cmath>

#include "calc/balance_rows.h"
#include "common/numeric_helpers.h"
#include "model/input/lv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace balance_closing {

// The year closes to a thousandth; a month, whose rows are smaller, only to a hundredth.
constexpr Single kYearTolerance = 0.001f;
constexpr Single kMonthTolerance = 0.01f;
constexpr Single kMonthSumTolerance = 0.001f;

// Single division with the classic faults of a zero divisor.
Single Quotient(Single a, Single b) { return static_cast<Single>(Divide(a, b)); }

Single YearLossSum() {
  ResultatClass& year = YearResult();
  Single sum = 0;
  for (int i = 0; i < kLossRows; ++i) sum += LossRowRecord(year, i, 1).Ene(0);
  return sum;
}

// Rows 1..10 alone, then the heat-loss rows in sub-parts 1 and 2: ventilation, air leakage,
// walls, windows, doors, roof, ground slab.
struct MonthEntry {
  Integer row;
  Integer subParts;
};
constexpr MonthEntry kMonthEntries[] = {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},
                                        {7, 1},  {8, 1},  {9, 1},  {10, 1}, {16, 2}, {17, 2},
                                        {11, 2}, {12, 2}, {13, 2}, {14, 2}, {15, 2}};
constexpr Integer kMonthLossRows[kLossRows] = {16, 17, 11, 12, 13, 14, 15};
// Closing a month moves its heat-loss rows off their year and fitting them back moves the month
// off again, by less each round; a few rounds bring both within rounding.
constexpr int kMonthRounds = 20;

// A row's record in user day u's set of the month. The months of the week are those of every
// user day the run calculated: each was weighted by its share of the week, so one factor
// applied to all of them keeps their proportions.
FysikalClass& MonthRecord(Integer u, Integer month, Integer row, Integer subPart) {
  return BalanceRowRecord(MonthResults(u, month), row, subPart);
}

// The share of the week's months a user day carries, for a year spread evenly over them.
Single EvenShare(Integer u) {
  if (LastWeekUserDay() == 1) return 1.0f;
  const Single own = Lv().Lv_DaysPerWeek.at(u);
  const Single week = Lv().Lv_DaysPerWeek.at(1) + Lv().Lv_DaysPerWeek.at(2);
  return week > 0 ? own / week : 0.5f;
}

// A month record's energy times (1 + k), its day and night parts with it, so that they still add
// up to it.
void ScaleMonthEnergy(FysikalClass& record, Single k) {
  record.EneK(0, k);
  for (int p = 1; p <= 2; ++p) record.SetEne(p, static_cast<double>(record.Ene(p)) * (1.0 + k));
}

void FitMonthsToYear(Integer row, Integer subPart) {
  const Integer last = LastWeekUserDay();
  Single months = 0;
  for (int m = 1; m <= 12; ++m)
    for (Integer u = 1; u <= last; ++u) months += MonthRecord(u, m, row, subPart).Ene(0);
  const Single year = BalanceRowRecord(YearResult(), row, subPart).Ene(0);
  const Single d = months - year;
  if (!(std::abs(d) > kMonthSumTolerance)) return;
  if (months <= kMonthSumTolerance) {
    // Spread evenly, each month's day and night parts in the year's proportion.
    const FysikalClass& yearRecord = BalanceRowRecord(YearResult(), row, subPart);
    const double y1 = yearRecord.Ene(1), y2 = yearRecord.Ene(2);
    const double parts = y1 + y2;
    const double dayShare = parts != 0.0 ? y1 / parts : 10.0 / 24.0;
    for (Integer u = 1; u <= last; ++u)
      for (int m = 1; m <= 12; ++m) {
        FysikalClass& record = MonthRecord(u, m, row, subPart);
        const Single v = year / 12 * EvenShare(u);
        record.SetEne(0, v);
        record.SetEne(1, v * dayShare);
        record.SetEne(2, v * (1.0 - dayShare));
      }
  } else {
    const Single correction = -d / months;
    for (Integer u = 1; u <= last; ++u)
      for (int m = 1; m <= 12; ++m) ScaleMonthEnergy(MonthRecord(u, m, row, subPart), correction);
  }
}

// The months of a row keep their closed totals; their day and night parts, which the closing
// scaled with them, are moved between day and night so that they add up, over the months, to
// the year's day and night parts, the larger months taking the larger share of the move. The
// months' totals add up to the year's, so what the day parts gain the night parts give.
void MatchMonthPartsToYear(Integer row, Integer subPart) {
  const Integer last = LastWeekUserDay();
  double parts[3] = {};
  double size = 0.0;
  for (Integer u = 1; u <= last; ++u)
    for (int m = 1; m <= 12; ++m) {
      const FysikalClass& r = MonthRecord(u, m, row, subPart);
      parts[1] += r.Ene(1);
      parts[2] += r.Ene(2);
      size += std::abs(static_cast<double>(r.Ene(0)));
    }
  if (!(size > 0.0)) return;
  const FysikalClass& year = BalanceRowRecord(YearResult(), row, subPart);
  // A year whose own parts do not add up to it gives no split to follow.
  const double yearParts = static_cast<double>(year.Ene(1)) + year.Ene(2);
  if (std::abs(yearParts - year.Ene(0)) > kYearTolerance * (1.0 + std::abs(static_cast<double>(year.Ene(0))))) return;
  const double move[3] = {0.0, year.Ene(1) - parts[1], year.Ene(2) - parts[2]};
  // The part that gives, where no month holds a negative part of it, gives in proportion to what
  // each month holds of it, so that no month is left with less than nothing.
  const int giver = move[1] < 0.0 ? 1 : 2;
  bool noneNegative = parts[giver] > 0.0;
  for (Integer u = 1; u <= last && noneNegative; ++u)
    for (int m = 1; m <= 12; ++m)
      if (MonthRecord(u, m, row, subPart).Ene(giver) < 0.0f) noneNegative = false;
  for (Integer u = 1; u <= last; ++u)
    for (int m = 1; m <= 12; ++m) {
      FysikalClass& r = MonthRecord(u, m, row, subPart);
      const double share = noneNegative ? r.Ene(giver) / parts[giver] : std::abs(static_cast<double>(r.Ene(0))) / size;
      for (int d = 1; d <= 2; ++d) r.SetEne(d, r.Ene(d) + move[d] * share);
    }
}

// Whether the month was off by more than its tolerance (and so was closed).
bool CloseMonth(Integer month) {
  const Single b = BalanceGainsForMonth(0, month) + BalanceLossesForMonth(0, month);
  if (!(std::abs(b) > kMonthTolerance)) return false;
  const Integer last = LastWeekUserDay();
  // Only the heat lost (sub-part 1) is scaled, so the factor is taken over what is scaled. The
  // net of both sub-parts as divisor closes only a month without heat gained through the
  // envelope, and drives a month that gains more than it loses that way further off.
  Single lost = 0;
  for (Integer u = 1; u <= last; ++u)
    for (const Integer row : kMonthLossRows) lost += MonthRecord(u, month, row, 1).Ene(0);
  const Single k = lost != 0 ? b / lost : 0.0f;
  for (Integer u = 1; u <= last; ++u)
    for (const Integer row : kMonthLossRows) ScaleMonthEnergy(MonthRecord(u, month, row, 1), k);
  return true;
}

void RecordYearBeforeClosing() {
  RunTables::BalanceResidual& r = runTables().BalanceBeforeClosing.at(0);
  r.gains = BalanceGainsTotal(0);
  r.losses = BalanceLossesTotal(0);
}

void RecordMonthsBeforeClosing() {
  auto& records = runTables().BalanceBeforeClosing;
  for (Integer m = 1; m <= 12; ++m) {
    RunTables::BalanceResidual& r = records.at(m);
    r.gains = BalanceGainsForMonth(0, m);
    r.losses = BalanceLossesForMonth(0, m);
  }
}

}  // namespace balance_closing

void ShareYearBalanceDifference(FysikalClass& component, Single difference, Single lossTotal) {
  using balance_closing::Quotient;
  const Single before = component.Ene(0);
  if (!(std::abs(before) > balance_closing::kYearTolerance)) return;
  const Single s = Quotient(difference * before, lossTotal);
  component.SetEne(0, before + s);
  // The day and night shares follow the closed energy, not the one before.
  const Single after = component.Ene(0);
  component.SetEne(1, component.Ene(1) + Quotient(s * component.Ene(1), after));
  component.SetEne(2, component.Ene(2) + Quotient(s * component.Ene(2), after));
}

void ShareDayNightBalanceDifference(FysikalClass& component, Single difference, Single lossTotal) {
  const Single e0 = component.Ene(0);
  if (!(std::abs(e0) > balance_closing::kYearTolerance)) return;
  const Single h = balance_closing::Quotient(e0 * (difference / 2), lossTotal);
  component.SetEne(1, component.Ene(1) + h);
  component.SetEne(2, component.Ene(2) + h);
}

void CloseYearEnergyBalanceStep() {
  using namespace balance_closing;
  ResultatClass& year = YearResult();
  RecordYearBeforeClosing();
  const Single d = BalanceGainsTotal(0) + BalanceLossesTotal(0);
  if (std::abs(d) > kYearTolerance) {
    const Single lossTotal = YearLossSum();
    if (std::abs(lossTotal) > kYearTolerance)
      for (int i = 0; i < kLossRows; ++i) ShareYearBalanceDifference(LossRowRecord(year, i, 1), d, lossTotal);
  }

  const Single e1 = BalanceGainsTotal(1) + BalanceLossesTotal(1);
  const Single e2 = BalanceGainsTotal(2) + BalanceLossesTotal(2);
  const Single t = e1 + e2;
  if (!(std::abs(t) > kYearTolerance)) return;
  const Single lossTotal = YearLossSum();
  if (std::abs(lossTotal) > kYearTolerance)
    for (int i = 0; i < kLossRows; ++i) ShareDayNightBalanceDifference(LossRowRecord(year, i, 1), t, lossTotal);
}

void CloseMonthlyEnergyBalancesStep() {
  using namespace balance_closing;
  RecordMonthsBeforeClosing();
  for (const MonthEntry& e : kMonthEntries)
    for (Integer c = 1; c <= e.subParts; ++c) FitMonthsToYear(e.row, c);
  // The rounds end on the fit, so the heat-loss rows of the months add up to the year whatever
  // is left of the months' differences.
  for (int round = 0; round < kMonthRounds; ++round) {
    bool closed = false;
    for (Integer m = 1; m <= 12; ++m) closed = CloseMonth(m) || closed;
    if (!closed) break;
    for (const Integer row : kMonthLossRows) FitMonthsToYear(row, 1);
  }
  for (const MonthEntry& e : kMonthEntries)
    for (Integer c = 1; c <= e.subParts; ++c) MatchMonthPartsToYear(e.row, c);
}

}  // namespace qn7
