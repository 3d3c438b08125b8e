#include "calc/week_combination.h"

#include <gtest/gtest.h>

#include "calc/result_summing.h"
#include "model/input/lv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A figure's own number, so that a figure read from or written to the wrong month, period,
// part or class shows: entry k -2..24 (-2 air leakage, -1 ventilation, 1..24 transmission part),
// month 0..12 (0 the year), period 0..2.
Single FigureBase(int m, int p, int k) { return static_cast<Single>(k + 3 + 30 * m + 400 * p); }
Single CellBase(int p, int r, int t) { return static_cast<Single>(r + 20 * (t + 100) + 5000 * p); }

FysikalClass& Figure(ResultatClass& set, int sub, int k) {
  if (k == -2) return set.OfriVent(sub);
  if (k == -1) return set.Vent(sub);
  return set.Transmission(sub, k);
}
ResultatClass& SetOf(int u, int m) { return m == 0 ? YearResult() : MonthResults(u, m); }

// What user day u's calculation leaves: every figure (both sub-parts) and every class-balance
// cell its base times `scale`; transmission part 0, which the combination leaves, too.
void Fill(int u, Single scale) {
  for (int m = 0; m <= 12; ++m)
    for (int p = 0; p <= 2; ++p)
      for (int k = -2; k <= 24; ++k)
        for (int sub = 0; sub <= 2; ++sub) {
          Figure(SetOf(u, m), sub, k).SetEne(p, scale * FigureBase(m, p, k));
          if (m == 0) Figure(MonthResults(u, 0), sub, k).SetEne(p, scale * FigureBase(m, p, k));
        }
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  for (int p = 0; p <= 2; ++p)
    for (int r = 0; r < ClassBalanceTable::kRows; ++r)
      for (int t = -100; t <= 101; ++t) balance.at(p, r, t) = scale * CellBase(p, r, t);
}

// Both user days through the run's seam: user day 1 then user day 2.
void RunWeek(Single day1Scale, Single day2Scale) {
  runTables().USERDAY_I = 1;
  Fill(1, day1Scale);
  SaveVentTransmissionSnapshot();
  runTables().USERDAY_I = 2;
  Fill(2, day2Scale);
  MergeVentTransmissionSnapshot();
}

class WeekCombination : public test::StateTest {};

// Each figure: user day 1 gives 7a, user day 2 gives 14a; the week (5 x 7a + 2 x 14a) / 7 = 9a.
TEST_F(WeekCombination, EveryCombinedFigureOfTheYearAndTheClassesIsTheWeeksMean) {
  RunWeek(7.0f, 14.0f);
  for (int p = 0; p <= 2; ++p) {
    for (int k = -2; k <= 24; ++k) {
      if (k == 0) continue;
      SCOPED_TRACE(testing::Message() << "period " << p << " entry " << k);
      EXPECT_EQ(Figure(YearResult(), 1, k).Ene(p), 9.0f * FigureBase(0, p, k));
    }
  }
  const ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  for (int p = 0; p <= 2; ++p)
    for (int r = 1; r <= 19; ++r)
      for (int t = -100; t <= 100; ++t) ASSERT_EQ(balance.at(p, r, t), 9.0f * CellBase(p, r, t)) << p << " " << r << " " << t;
}

// The figures outside the combination keep what the user days left: the year's other sub-parts
// and elements and its transmission part 0, every month set of both user days, the class
// balance's rows 0 and 20..25 and its total column.
TEST_F(WeekCombination, FiguresOutsideTheCombinationKeepTheirUserDaysValues) {
  RunWeek(7.0f, 14.0f);
  for (int p = 0; p <= 2; ++p) {
    for (int k = -2; k <= 24; ++k) {
      for (const int sub : {0, 1, 2}) {
        if (sub == 1 && k != 0) continue;
        SCOPED_TRACE(testing::Message() << "period " << p << " entry " << k << " sub " << sub);
        EXPECT_EQ(Figure(YearResult(), sub, k).Ene(p), 14.0f * FigureBase(0, p, k));
      }
      for (int m = 0; m <= 12; ++m) {
        for (const int sub : {0, 1, 2}) {
          SCOPED_TRACE(testing::Message() << "month " << m << " period " << p << " entry " << k << " sub " << sub);
          EXPECT_EQ(Figure(MonthResults(1, m), sub, k).Ene(p), 7.0f * FigureBase(m, p, k));
          EXPECT_EQ(Figure(MonthResults(2, m), sub, k).Ene(p), 14.0f * FigureBase(m, p, k));
        }
      }
    }
  }
  const ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  for (int p = 0; p <= 2; ++p) {
    for (int t = -100; t <= 101; ++t) {
      EXPECT_EQ(balance.at(p, 0, t), 14.0f * CellBase(p, 0, t));
      for (int r = 20; r < ClassBalanceTable::kRows; ++r) EXPECT_EQ(balance.at(p, r, t), 14.0f * CellBase(p, r, t));
    }
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(balance.at(p, r, 101), 14.0f * CellBase(p, r, 101));
  }
}

// The weights are the days per week of each user day over a seven-day week; 5 and 2 by default.
TEST_F(WeekCombination, WeightsComeFromTheDaysPerWeek) {
  struct Case {
    Single days1, days2, day1, day2, week;
  } const cases[] = {
      {5, 2, 7, 14, 9},   // (5 x 7 + 2 x 14) / 7
      {5, 2, 7, 7, 7},    // equal days: the one day's figure
      {5, 2, 7, 0, 5},    // nothing on user day 2: 5/7 of user day 1
      {4, 3, 7, 14, 10},  // (4 x 7 + 3 x 14) / 7
      {6, 1, 7, 0, 6},    // (6 x 7 + 1 x 0) / 7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days1 << "+" << c.days2 << " days, " << c.day1 << " and " << c.day2);
    ResetAllState();
    Lv().Lv_DaysPerWeek.at(1) = c.days1;
    Lv().Lv_DaysPerWeek.at(2) = c.days2;
    RunWeek(c.day1, c.day2);
    EXPECT_EQ(YearResult().Transmission(1, 24).Ene(0), c.week * FigureBase(0, 0, 24));
    EXPECT_EQ(YearResult().OfriVent(1).Ene(2), c.week * FigureBase(0, 2, -2));
    EXPECT_EQ(balanceTables().Lv_ClassBalance.at(1, 19, -100), c.week * CellBase(1, 19, -100));
  }
}

// 0.1 on both days stays 0.1 up to the Single's last digit.
TEST_F(WeekCombination, AnEqualFigureOnBothDaysStaysWithinSingleRounding) {
  runTables().USERDAY_I = 1;
  YearResult().Vent(1).SetEne(0, 0.1);
  SaveVentTransmissionSnapshot();
  runTables().USERDAY_I = 2;
  MergeVentTransmissionSnapshot();
  EXPECT_FLOAT_EQ(YearResult().Vent(1).Ene(0), 0.1f);
}

TEST_F(WeekCombination, AHookInstalledForAStepRunsInItsPlace) {
  int calls = 0;
  resultSummingHooks().saveVentTransmissionSnapshot = [&] { ++calls; };
  resultSummingHooks().mergeVentTransmissionSnapshot = [&] { calls += 10; };
  RunWeek(7.0f, 14.0f);
  resultSummingHooks() = {};
  EXPECT_EQ(calls, 11);
  EXPECT_EQ(YearResult().Vent(1).Ene(0), 14.0f * FigureBase(0, 0, -1));
  EXPECT_EQ(runTables().VentTransmissionSnapshot.at(0, 0, -1), 0.0f);
}

}  // namespace
}  // namespace qn7
