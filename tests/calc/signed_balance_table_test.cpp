#include "calc/signed_balance_table.h"

#include <gtest/gtest.h>

#include "calc/balance_closing.h"
#include "calc/balance_rows.h"
#include "calc/result_summing.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Day part: class -10 has 10 hours, class 0 20, class 5 none, class 6 a negative entry. Night:
// class -10 14 hours, class 3 6 hours. Period 0 thus has -10: 24, 0: 20, 3: 6.
class SignedBalanceTable : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    EffectiveHoursTable& h = runTables().Kv_UserDayHours;
    h.at(1, -10) = 10;
    h.at(1, 0) = 20;
    h.at(1, 6) = -3;
    h.at(2, -10) = 14;
    h.at(2, 3) = 6;
    h.at(0, 50) = 99;  // stale: element 0 is formed anew
  }
  static Single& Cell(int p, int row, int c) { return balanceTables().Lv_ClassBalance.at(p, row, c); }
  static Single Weighted(int p, int row) {
    Single sum = 0;
    for (int c = -100; c <= 100; ++c) {
      const Single h = runTables().Kv_UserDayHours.at(p, c);
      if (h > 0) sum += Cell(p, row, c) * h;
    }
    return sum;
  }
};

TEST_F(SignedBalanceTable, WholeDayHoursAreTheDayAndNightHours) {
  BuildSignedBalanceTablesStep();
  const EffectiveHoursTable& h = runTables().Kv_UserDayHours;
  EXPECT_EQ(h.at(0, -10), 24.0f);
  EXPECT_EQ(h.at(0, 0), 20.0f);
  EXPECT_EQ(h.at(0, 3), 6.0f);
  EXPECT_EQ(h.at(0, 6), -3.0f);
  EXPECT_EQ(h.at(0, 50), 0.0f);
}

TEST_F(SignedBalanceTable, RowsAreScaledToTheYearWithTheirSign) {
  // Radiators by day: 2 x 10 + 4 x 20 = 100 against 300. Classes without hours take the factor
  // too but add nothing.
  Cell(1, 1, -10) = 2;
  Cell(1, 1, 0) = 4;
  Cell(1, 1, 5) = 7;
  Cell(1, 1, 6) = 9;
  YearResult().HeatRad().SetEne(1, 300);
  // Walls (a loss, sign -1) by night: -1 x 14 + -1 x 6 = -20 against -(40).
  Cell(2, 11, -10) = -1;
  Cell(2, 11, 3) = -1;
  YearResult().Transmission(1, 6).SetEne(2, 40);
  // The roof by day loses in the cold class and gains in the mild one: -2 x 10 + 0.5 x 20 = -10.
  // The year lost 30 through it and gained 10 back, -(30 - 10) = -20: the factor 2, not the 3 of
  // the heat lost alone, which would leave the 10 gained to the storage.
  Cell(1, 14, -10) = -2;
  Cell(1, 14, 0) = 0.5f;
  YearResult().Transmission(1, 24).SetEne(1, 30);
  YearResult().Transmission(2, 24).SetEne(1, 10);
  // Ventilation over the whole day with the opposite sign: 0.5 x 44 = 22 against -(11).
  Cell(0, 16, -10) = 0.5f;
  Cell(0, 16, 0) = 0.5f;
  YearResult().Vent(1).SetEne(0, 11);
  // Persons: a year value of 0 clears the row.
  Cell(1, 4, -10) = 3;
  Cell(1, 4, 0) = 3;
  // Rows and the class outside the calibration.
  Cell(1, 0, 0) = 5;
  Cell(1, 18, 0) = 5;
  Cell(1, 25, 0) = 5;
  Cell(1, 1, 101) = 5;
  BuildSignedBalanceTablesStep();

  EXPECT_EQ(Cell(1, 1, -10), 6.0f);
  EXPECT_EQ(Cell(1, 1, 0), 12.0f);
  EXPECT_EQ(Cell(1, 1, 5), 21.0f);
  EXPECT_EQ(Cell(1, 1, 6), 27.0f);
  EXPECT_EQ(Cell(2, 11, -10), -2.0f);
  EXPECT_EQ(Cell(2, 11, 3), -2.0f);
  EXPECT_EQ(Cell(1, 14, -10), -4.0f);
  EXPECT_EQ(Cell(1, 14, 0), 1.0f);
  EXPECT_EQ(Cell(0, 16, -10), -0.25f);
  EXPECT_EQ(Cell(0, 16, 0), -0.25f);
  EXPECT_EQ(Cell(1, 4, -10), 0.0f);
  EXPECT_EQ(Cell(1, 4, 0), 0.0f);
  for (const int row : {0, 18, 25}) EXPECT_EQ(Cell(1, row, 0), 5.0f) << row;
  EXPECT_EQ(Cell(1, 1, 101), 5.0f);
  // Every row its year energy with its sign, a loss row net of the heat gained through it.
  for (int p = 0; p < 3; ++p)
    for (int row = 1; row <= 17; ++row) {
      const Single gained = row >= 11 ? BalanceRowRecord(YearResult(), static_cast<Integer>(row), 2).Ene(p) : 0.0f;
      EXPECT_NEAR(Weighted(p, row), BalanceRowSign(row) * (GetBalanceComponent(row).Ene(p) - gained), 1e-4)
          << p << " " << row;
    }
}

// The sun's record holds the sun as it came in by day and at night, the table what warmed the
// rooms after the storage moved some of the day's into the night: both parts take the factor of
// their sum, and the table keeps its split.
TEST_F(SignedBalanceTable, TheSunsRowKeepsItsDayAndNightSplitAndTakesTheRecordsSum) {
  // Table: by day 3 x 20 h = 60, at night 5 x 6 h = 30, 90 in all, two thirds by day. Record:
  // 110 by day and 70 at night, 180 in all: the factor 180 / 90 = 2 for both parts, 120 by day
  // and 60 at night, still two thirds by day.
  Cell(1, 3, 0) = 3;
  Cell(2, 3, 3) = 5;
  YearResult().SolarPart().SetEne(1, 110);
  YearResult().SolarPart().SetEne(2, 70);
  YearResult().SolarPart().SetEne(0, 180);
  BuildSignedBalanceTablesStep();
  EXPECT_FLOAT_EQ(Cell(1, 3, 0), 6.0f);
  EXPECT_FLOAT_EQ(Cell(2, 3, 3), 10.0f);
  EXPECT_FLOAT_EQ(Weighted(1, 3) + Weighted(2, 3), 180.0f);
  EXPECT_FLOAT_EQ(Weighted(0, 3), 180.0f);
}

TEST_F(SignedBalanceTable, ARowWithinATenThousandthOfTheYearIsLeft) {
  // 1/32 in class 0 by day, 20 hours: 0.625. A year of 0.625 + 2^-14 leaves it, 0.625 + 2^-13
  // scales it.
  struct Case {
    Single off;
    bool scaled;
  };
  for (const Case c : {Case{1.0f / 16384, false}, Case{1.0f / 8192, true}}) {
    SCOPED_TRACE(c.off);
    Cell(1, 2, 0) = 1.0f / 32;
    YearResult().HeatBatt().SetEne(1, 0.625f + c.off);
    BuildSignedBalanceTablesStep();
    if (c.scaled)
      EXPECT_FLOAT_EQ(Cell(1, 2, 0), (0.625f + c.off) / 20);
    else
      EXPECT_EQ(Cell(1, 2, 0), 1.0f / 32);
  }
}

TEST_F(SignedBalanceTable, ARowWithNoEnergyToScaleIsSpreadEvenlyOverTheClassesWithHours) {
  // Whole day: 50 hours in three classes; the year's 100 gives each of them 2. Class 5 has no
  // hours and keeps its value.
  YearResult().SolarPart().SetEne(0, 100);
  Cell(0, 3, 5) = 0.5f;
  // Table energies on either side of 0.01: 2^-7 is spread, 2^-6 scaled.
  YearResult().FanPart().SetEne(1, 60);
  Cell(1, 5, 0) = 1.0f / 128 / 20;
  YearResult().AuxPart().SetEne(1, 60);
  Cell(1, 6, 0) = 1.0f / 64 / 20;
  BuildSignedBalanceTablesStep();

  EXPECT_EQ(Cell(0, 3, -10), 2.0f);
  EXPECT_EQ(Cell(0, 3, 0), 2.0f);
  EXPECT_EQ(Cell(0, 3, 3), 2.0f);
  EXPECT_EQ(Cell(0, 3, 5), 0.5f);
  EXPECT_EQ(Cell(0, 3, 6), 0.0f);
  EXPECT_EQ(Weighted(0, 3), 100.0f);
  // Day part: 30 hours in two classes.
  EXPECT_EQ(Cell(1, 5, -10), 2.0f);
  EXPECT_EQ(Cell(1, 5, 0), 2.0f);
  EXPECT_EQ(Cell(1, 6, -10), 0.0f);
  EXPECT_FLOAT_EQ(Cell(1, 6, 0), 3.0f);
}

TEST_F(SignedBalanceTable, APeriodWithoutHoursHasNothingToSpreadOver) {
  runTables().Kv_UserDayHours = {};
  YearResult().LightPart().SetEne(2, 10);
  Cell(2, 7, 4) = 0.001f;
  BuildSignedBalanceTables();
  EXPECT_EQ(Cell(2, 7, 4), 0.001f);
}

// The closing of the balances and the class table after every run.
TEST_F(SignedBalanceTable, TheClosingStepsAllocateNothing) {
  for (int m = 0; m <= 12; ++m) MonthResults(1, m).HeatRad().SetEne(0, 3);
  for (int m = 1; m <= 12; ++m) MonthResults(1, m).Vent(1).SetEne(0, 1);
  YearResult().HeatRad().SetEne(0, 60);
  YearResult().Vent(1).SetEne(0, 50);
  runTables().Kv_UserDayHours.at(1, 0) = 10;
  balanceTables().Lv_ClassBalance.at(1, 1, 0) = 1;
  test::AllocationCount count;
  CloseYearEnergyBalanceStep();
  CloseMonthlyEnergyBalancesStep();
  BuildSignedBalanceTablesStep();
  EXPECT_EQ(count.Count(), 0u);
  EXPECT_EQ(YearResult().Vent(1).Ene(0), 60.0f);
}

TEST_F(SignedBalanceTable, AnInstalledHookRunsInsteadOfTheStep) {
  int calls = 0;
  resultSummingHooks().buildSignedBalanceTables = [&] { ++calls; };
  BuildSignedBalanceTables();
  resultSummingHooks() = {};
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(runTables().Kv_UserDayHours.at(0, -10), 0.0f);
}

}  // namespace
}  // namespace qn7
