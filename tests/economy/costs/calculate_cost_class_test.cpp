// The cost evaluation's set-up from the last run's month results: the day-plus-night copies, the
// year sums of each user day and of both, the floor of 1E-10 on the year records, the month
// lengths, and month results made where the run made none.
#include <gtest/gtest.h>

#include "economy/costs/calculate_cost_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using CostSetUpTest = test::StateTest;

Single Day(const ResultatClass& r) { return const_cast<ResultatClass&>(r).Part(ResultPart::HeatRad).Ene(1); }
Single Night(const ResultatClass& r) { return const_cast<ResultatClass&>(r).Part(ResultPart::HeatRad).Ene(2); }
Single Total(const ResultatClass& r) { return const_cast<ResultatClass&>(r).Part(ResultPart::HeatRad).Ene(0); }

TEST_F(CostSetUpTest, WithoutARunTheYearRecordsHoldOnlyTheirFloor) {
  ASSERT_FALSE(MonthResultsTable().has(1, 5));
  Calculate_Cost_Class c;
  c.Form_Load();
  EXPECT_TRUE(MonthResultsTable().has(1, 5));
  EXPECT_TRUE(MonthResultsTable().has(0, 12));
  EXPECT_EQ(Day(c.MonthResult(3, 1)), 0.0f);
  EXPECT_FLOAT_EQ(Day(c.MonthResult(0, 1)), 1e-10f);
  EXPECT_FLOAT_EQ(Night(c.MonthResult(0, 2)), 1e-10f);
  EXPECT_FLOAT_EQ(Day(c.MonthResult(0, 0)), 2e-10f);
  const Integer days[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m <= 12; ++m) {
    EXPECT_EQ(c.DaysOfMonth[static_cast<std::size_t>(m)], days[m]) << m;
    EXPECT_EQ(c.MonthFactor[static_cast<std::size_t>(m)], 1.0f);
  }
  EXPECT_EQ(c.EnergyKind, 3);
}

// User day 1 heats 10 m by day and m by night in month m; user day 2 heats 2 in every night.
//   month 3 of user day 1: total 30 + 3 = 33
//   year of user day 1: day 10 x 78 = 780, night 78; year of user day 2: day floored, night 24
//   year of both: day 780 + 1E-10, night 78 + 24 = 102
TEST_F(CostSetUpTest, TheYearsAreTheSumsOfTheRunsMonthsAndOfBothUserDays) {
  for (int m = 1; m <= 12; ++m) {
    MonthResults(1, m).Part(ResultPart::HeatRad).SetEne(1, 10.0f * m);
    MonthResults(1, m).Part(ResultPart::HeatRad).SetEne(2, m);
    MonthResults(2, m).Part(ResultPart::HeatRad).SetEne(2, 2.0);
  }
  Calculate_Cost_Class c;
  c.Form_Load();
  EXPECT_FLOAT_EQ(Total(c.MonthResult(3, 1)), 33.0f);
  EXPECT_FLOAT_EQ(Day(c.MonthResult(3, 1)), 30.0f);
  EXPECT_FLOAT_EQ(Day(c.MonthResult(0, 1)), 780.0f);
  EXPECT_FLOAT_EQ(Night(c.MonthResult(0, 1)), 78.0f);
  EXPECT_FLOAT_EQ(Day(c.MonthResult(0, 2)), 1e-10f);
  EXPECT_FLOAT_EQ(Night(c.MonthResult(0, 2)), 24.0f);
  EXPECT_FLOAT_EQ(Day(c.MonthResult(0, 0)), 780.0f);
  EXPECT_FLOAT_EQ(Night(c.MonthResult(0, 0)), 102.0f);
  // The shared month results stay as the run left them.
  EXPECT_EQ(Total(MonthResults(1, 3)), 0.0f);
}

}  // namespace
}  // namespace qn7
