#include "calc/balance_closing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "calc/balance_rows.h"
#include "calc/result_summing.h"
#include "model/input/lv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

void PutEnergies(FysikalClass& f, Single e0, Single e1, Single e2) {
  f.SetEne(0, e0);
  f.SetEne(1, e1);
  f.SetEne(2, e2);
}

class YearClosing : public test::StateTest {
 protected:
  static ResultatClass& year() { return YearResult(); }
  static FysikalClass& walls() { return YearResult().Transmission(1, 6); }
  static FysikalClass& windows() { return YearResult().Transmission(1, 11); }
  static FysikalClass& vent() { return YearResult().Vent(1); }
};

TEST_F(YearClosing, TheDifferenceGoesToTheLossRowsByTheirShareAndDayAndNightAreEvenedOut) {
  PutEnergies(year().HeatRad(), 1000, 400, 600);
  PutEnergies(walls(), 300, 100, 200);
  PutEnergies(windows(), 500, 200, 300);
  PutEnergies(vent(), 100, 40, 60);
  CloseYearEnergyBalance();

  // d = 1000 - 900 = 100 over S = 900: walls + 33.33, windows + 55.56, ventilation + 11.11; day
  // and night by the closed energy: walls 100 + 33.33 x 100 / 333.33 = 110, 200 + 20 = 220;
  // windows 220, 330; ventilation 44, 66. Then day 400 - 374 = 26, night 600 - 616 = -16, t = 10:
  // each row gets E0 x 5 / 1000 on both day and night.
  EXPECT_NEAR(walls().Ene(0), 333.3333, 1e-3);
  EXPECT_NEAR(windows().Ene(0), 555.5556, 1e-3);
  EXPECT_NEAR(vent().Ene(0), 111.1111, 1e-3);
  EXPECT_NEAR(walls().Ene(1), 110 + 1.666667, 1e-3);
  EXPECT_NEAR(walls().Ene(2), 220 + 1.666667, 1e-3);
  EXPECT_NEAR(windows().Ene(1), 220 + 2.777778, 1e-3);
  EXPECT_NEAR(windows().Ene(2), 330 + 2.777778, 1e-3);
  EXPECT_NEAR(vent().Ene(1), 44 + 0.5555556, 1e-3);
  EXPECT_NEAR(vent().Ene(2), 66 + 0.5555556, 1e-3);
  EXPECT_EQ(year().HeatRad().Ene(0), 1000.0f);
  // The year as it was before: gains 1000, losses 900.
  const RunTables::BalanceResidual& before = runTables().BalanceBeforeClosing.at(0);
  EXPECT_EQ(before.gains, 1000.0f);
  EXPECT_EQ(before.losses, -900.0f);
  EXPECT_EQ(before.difference(), 100.0f);
  EXPECT_NEAR(BalanceGainsTotal(0) + BalanceLossesTotal(0), 0, 1e-3);
  EXPECT_NEAR(BalanceGainsTotal(1) + BalanceLossesTotal(1) + BalanceGainsTotal(2) + BalanceLossesTotal(2), 0, 1e-3);
}

// Heat gained through the walls (sub-part 2: 100, 40 by day, 60 by night) is received like the
// radiators' heat: gains 1000 + 100 against 1000 lost leave d = 100 for the heat lost, walls
// 1000 -> 1100, day 300 + 100 x 300 / 1100 = 327.2727, night 700 + 100 x 700 / 1100 = 763.6364;
// then t = (440 - 327.2727) + (660 - 763.6364) = 9.0909, half of it to each day part: 331.8182
// and 768.1818. The heat gained itself is not moved.
TEST_F(YearClosing, HeatGainedThroughALossPathIsPartOfTheYear) {
  PutEnergies(year().HeatRad(), 1000, 400, 600);
  PutEnergies(walls(), 1000, 300, 700);
  PutEnergies(year().Transmission(2, 6), 100, 40, 60);
  CloseYearEnergyBalance();
  EXPECT_NEAR(walls().Ene(0), 1100, 1e-3);
  EXPECT_NEAR(walls().Ene(1), 331.8182, 1e-3);
  EXPECT_NEAR(walls().Ene(2), 768.1818, 1e-3);
  EXPECT_EQ(year().Transmission(2, 6).Ene(0), 100.0f);
  const RunTables::BalanceResidual& before = runTables().BalanceBeforeClosing.at(0);
  EXPECT_EQ(before.gains, 1000.0f);
  EXPECT_EQ(before.losses, -900.0f);
  EXPECT_NEAR(BalanceGainsTotal(0) + BalanceLossesTotal(0), 0, 1e-3);
}

TEST_F(YearClosing, AYearDifferenceOfAThousandthOrLessIsLeftButDayAndNightAreStillEvenedOut) {
  // Gains 1 + 2^-10 against losses 1: d = 0.00098 stays; 1 + 2^-9: d = 0.00195 is spread.
  struct Case {
    Single gains;
    bool spread;
  };
  for (const Case c : {Case{1.0f + 1.0f / 1024, false}, Case{1.0f + 1.0f / 512, true}}) {
    SCOPED_TRACE(c.gains);
    PutEnergies(year().HeatRad(), c.gains, 0, 0);
    PutEnergies(walls(), 1, 0, 0);
    CloseYearEnergyBalance();
    if (c.spread)
      EXPECT_EQ(walls().Ene(0), c.gains);
    else
      EXPECT_EQ(walls().Ene(0), 1.0f);
  }

  // No year difference, but day and night miss 100 between them: 50 more heat lost in each.
  PutEnergies(year().HeatRad(), 1000, 400, 600);
  PutEnergies(walls(), 1000, 300, 600);
  CloseYearEnergyBalance();
  EXPECT_EQ(walls().Ene(0), 1000.0f);
  EXPECT_EQ(walls().Ene(1), 350.0f);
  EXPECT_EQ(walls().Ene(2), 650.0f);
}

TEST_F(YearClosing, NothingIsSpreadOverLossRowsThatSumToAThousandthOrLess) {
  PutEnergies(year().HeatRad(), 100, 60, 40);
  PutEnergies(walls(), 0.0006f, 0.0002f, 0.0001f);
  PutEnergies(vent(), 0.0003f, 0.0001f, 0.0001f);
  CloseYearEnergyBalance();
  EXPECT_EQ(walls().Ene(0), 0.0006f);
  EXPECT_EQ(walls().Ene(1), 0.0002f);
  EXPECT_EQ(vent().Ene(0), 0.0003f);
  EXPECT_EQ(vent().Ene(2), 0.0001f);
}

TEST_F(YearClosing, ALossRowOfAThousandthOrLessKeepsItsValueAndItsShareIsNotPassedOn) {
  // Losses 0.0012 + 0.0008 against gains 10.002: d = 10 over S = 0.002. The walls take
  // 10 x 0.0012 / 0.002 = 6; the leakage's 4 stays unspread.
  PutEnergies(year().HeatRad(), 10.002f, 0, 0);
  PutEnergies(walls(), 0.0012f, 0, 0);
  PutEnergies(year().OfriVent(1), 0.0008f, 0, 0);
  CloseYearEnergyBalance();
  EXPECT_NEAR(walls().Ene(0), 6.0012, 1e-4);
  EXPECT_EQ(year().OfriVent(1).Ene(0), 0.0008f);
  EXPECT_NEAR(BalanceGainsTotal(0) + BalanceLossesTotal(0), 4.0, 1e-4);
}

TEST_F(YearClosing, ALossRowClosedToNothingCannotShareOutItsDayAndNight) {
  // No gains: the walls' 5 closes to 0, and the day share 5 x 2 / 0 divides by it (11); a day
  // part of 0 makes it 0 / 0 (6).
  struct Case {
    Single day;
    int error;
  };
  for (const Case c : {Case{2, 11}, Case{0, 6}}) {
    SCOPED_TRACE(c.day);
    PutEnergies(walls(), 5, c.day, 3);
    EXPECT_EQ(test::ErrorNumberOf([] { CloseYearEnergyBalance(); }), c.error);
  }
}

class MonthClosing : public test::StateTest {
 protected:
  // The first result set makes the project, whose defaults set the user day: made before a test
  // sets it.
  void SetUp() override {
    StateTest::SetUp();
    YearResult();
  }
  static FysikalClass& Month(int m, Integer row, Integer subPart = 1) {
    return BalanceRowRecord(MonthResults(runTables().USERDAY_I, m), row, subPart);
  }
  static FysikalClass& Year(Integer row, Integer subPart = 1) { return BalanceRowRecord(YearResult(), row, subPart); }
  // The year value as the twelve months sum, so that the months already follow the year.
  static void YearFromMonths(Integer row, Integer subPart = 1) {
    Single sum = 0;
    for (int m = 1; m <= 12; ++m) sum += Month(m, row, subPart).Ene(0);
    Year(row, subPart).SetEne(0, sum);
  }
  static Single MonthBalance(int m) { return BalanceGainsForMonth(0, m) + BalanceLossesForMonth(0, m); }
};

constexpr Integer kRadiators = 1, kSolar = 3, kWalls = 11, kWindows = 12, kVentilation = 16, kLeakage = 17;

TEST_F(MonthClosing, MonthsAreScaledToTheYearOrGivenATwelfthOfIt) {
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, 50);
    Month(m, kRadiators).SetEff(0, 2);
    Month(m, kRadiators).SetEne(1, 7);
    Month(m, kWalls).SetEne(0, 50);
    Month(m, kVentilation, 1).SetEne(0, 1);
    Month(m, kVentilation, 2).SetEne(0, 1);
    Month(m, kWindows, 1).SetEne(0, -1);  // a negative sum
    // Uneven months that already add up to the year; the sun's gain offsets the leakage's loss.
    Month(m, kSolar).SetEne(0, static_cast<Single>(m));
    Month(m, kLeakage).SetEne(0, static_cast<Single>(m));
  }
  Year(kRadiators).SetEne(0, 1200);
  Year(kWalls).SetEne(0, 1200);
  Year(kVentilation, 1).SetEne(0, 24);
  Year(kVentilation, 2).SetEne(0, 24);
  Year(kWindows, 1).SetEne(0, 120);
  Year(kWindows, 2).SetEne(0, 120);  // months all 0
  YearFromMonths(kSolar);
  YearFromMonths(kLeakage);
  CloseMonthlyEnergyBalances();

  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    // Energy and power times Y / M = 2, the day part's energy with it.
    EXPECT_EQ(Month(m, kRadiators).Ene(0), 100.0f);
    EXPECT_EQ(Month(m, kRadiators).Eff(0), 4.0f);
    EXPECT_EQ(Month(m, kRadiators).Ene(1), 14.0f);
    EXPECT_EQ(Month(m, kWalls).Ene(0), 100.0f);
    EXPECT_EQ(Month(m, kVentilation, 1).Ene(0), 2.0f);
    EXPECT_EQ(Month(m, kVentilation, 2).Ene(0), 2.0f);
    EXPECT_EQ(Month(m, kWindows, 1).Ene(0), 10.0f);
    EXPECT_EQ(Month(m, kWindows, 2).Ene(0), 10.0f);
    EXPECT_EQ(Month(m, kSolar).Ene(0), static_cast<Single>(m));
    EXPECT_EQ(Month(m, kLeakage).Ene(0), static_cast<Single>(m));
    EXPECT_EQ(MonthBalance(m), 0.0f);
  }
}

TEST_F(MonthClosing, EachMonthIsClosedAndItsHeatLossRowsStillAddUpToTheYear) {
  // A closed year: heat 1200 against walls 800 and ventilation 400. Each month loses walls 60
  // and ventilation 30 and gets heat 100, January 110 and February 90.
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, m == 1 ? 110 : m == 2 ? 90 : 100);
    Month(m, kWalls).SetEne(0, 60);
    Month(m, kWalls).SetEne(2, 5);
    Month(m, kVentilation).SetEne(0, 30);
  }
  Year(kRadiators).SetEne(0, 1200);
  Year(kWalls).SetEne(0, 800);
  Year(kVentilation).SetEne(0, 400);
  CloseMonthlyEnergyBalances();

  // The months as the run left them: January 110 - 90, February 90 - 90, March 100 - 90.
  const auto& before = runTables().BalanceBeforeClosing;
  EXPECT_EQ(before.at(1).gains, 110.0f);
  EXPECT_EQ(before.at(1).losses, -90.0f);
  EXPECT_EQ(before.at(1).difference(), 20.0f);
  EXPECT_EQ(before.at(2).difference(), 0.0f);
  EXPECT_EQ(before.at(3).difference(), 10.0f);

  // Fitted to the year: walls x 800 / 720 = 66.667, ventilation 33.333, 100 lost a month. Then
  // January is 10 short: its losses x 110 / 100; February 10 over: x 90 / 100. The walls' months
  // still add up to 10 x 66.667 + 73.333 + 60 = 800.
  EXPECT_NEAR(Month(1, kWalls).Ene(0), 73.33333, 1e-3);
  EXPECT_NEAR(Month(1, kVentilation).Ene(0), 36.66667, 1e-3);
  EXPECT_NEAR(Month(2, kWalls).Ene(0), 60.0, 1e-3);
  EXPECT_NEAR(Month(2, kVentilation).Ene(0), 30.0, 1e-3);
  EXPECT_NEAR(Month(7, kWalls).Ene(0), 66.66667, 1e-3);
  EXPECT_NEAR(Month(1, kWalls).Ene(2), 5.0 * 800.0 / 720.0 * 1.1, 1e-3);  // the night part with the whole day
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(MonthBalance(m), 0, 1e-3) << m;
  for (const Integer row : {kRadiators, kWalls, kVentilation}) {
    Single months = 0;
    for (int m = 1; m <= 12; ++m) months += Month(m, row).Ene(0);
    EXPECT_NEAR(months, Year(row).Ene(0), 1e-3) << row;
  }
}

// A month's day and night parts still add up to its whole day once the months are fitted to the
// year and each month is closed: walls lose 20 by day and 40 by night each month, ventilation
// gains 30 by day and loses 20 by night (a net loss of -10 taken as it is), against a year
// of 900 and 60.
TEST_F(MonthClosing, TheDayAndNightPartsOfEveryMonthStillAddUpToItsWhole) {
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, m == 1 ? 110 : 80);
    Month(m, kWalls).SetEne(1, 20);
    Month(m, kWalls).SetEne(2, 40);
    Month(m, kWalls).SetEne(0, 60);
    Month(m, kVentilation, 2).SetEne(1, 30);
    Month(m, kVentilation, 2).SetEne(2, -20);
    Month(m, kVentilation, 2).SetEne(0, 10);
  }
  Year(kRadiators).SetEne(0, 990);
  // The year's walls lose 350 by day and 550 by night: the months' parts follow that split.
  Year(kWalls).SetEne(0, 900);
  Year(kWalls).SetEne(1, 350);
  Year(kWalls).SetEne(2, 550);
  Year(kVentilation, 2).SetEne(0, 60);
  CloseMonthlyEnergyBalances();
  double wallParts[3] = {};
  for (int m = 1; m <= 12; ++m) {
    for (const auto& [row, sub] : {std::pair<Integer, Integer>{kWalls, 1}, {kVentilation, 2}}) {
      const FysikalClass& r = Month(m, row, sub);
      EXPECT_NEAR(static_cast<double>(r.Ene(1)) + r.Ene(2), r.Ene(0), 1e-3 * std::abs(r.Ene(0)) + 1e-4)
          << m << " row " << row;
    }
    for (int d = 1; d <= 2; ++d) wallParts[d] += Month(m, kWalls).Ene(d);
  }
  EXPECT_NEAR(wallParts[1], 350.0, 0.01);
  EXPECT_NEAR(wallParts[2], 550.0, 0.01);
}

// The night parts give what the year's night lacks in proportion to what each month holds of it,
// so a small one is not driven below nothing: walls lose 100 a month, 90 by day and 10 by night
// (May 99 and 1), against a year of 1200 of which 50 by night. The nights' 111 become 50, each
// times 50 / 111: May's night 0.4505, the others' 4.5045; the days take the 61 the nights give.
TEST_F(MonthClosing, ASmallNightPartGivesInProportionAndStaysAboveNothing) {
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, 100);
    Month(m, kWalls).SetEne(0, 100);
    Month(m, kWalls).SetEne(1, m == 5 ? 99 : 90);
    Month(m, kWalls).SetEne(2, m == 5 ? 1 : 10);
  }
  YearFromMonths(kRadiators);
  Year(kWalls).SetEne(0, 1200);
  Year(kWalls).SetEne(1, 1150);
  Year(kWalls).SetEne(2, 50);
  CloseMonthlyEnergyBalances();
  EXPECT_NEAR(Month(5, kWalls).Ene(2), 50.0 / 111.0, 1e-4);
  EXPECT_NEAR(Month(5, kWalls).Ene(1), 100.0 - 50.0 / 111.0, 1e-4);
  EXPECT_NEAR(Month(6, kWalls).Ene(2), 500.0 / 111.0, 1e-4);
  EXPECT_NEAR(Month(6, kWalls).Ene(1), 100.0 - 500.0 / 111.0, 1e-4);
  double nights = 0.0;
  for (int m = 1; m <= 12; ++m) nights += Month(m, kWalls).Ene(2);
  EXPECT_NEAR(nights, 50.0, 1e-3);
}

TEST_F(MonthClosing, AMonthOffByAHundredthOrLessIsLeft) {
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, 100);
    Month(m, kWalls).SetEne(0, 100);
  }
  Month(3, kRadiators).SetEne(0, 100 + 1.0f / 128);  // 0.0078
  YearFromMonths(kRadiators);
  YearFromMonths(kWalls);
  CloseMonthlyEnergyBalances();
  EXPECT_EQ(Month(3, kWalls).Ene(0), 100.0f);
  EXPECT_EQ(MonthBalance(3), 1.0f / 128);
}

TEST_F(MonthClosing, HeatGainedThroughALossPathLeavesTheMonthsAsCloseAsTheYearAllows) {
  // The year counts the heat lost through a path, a month nets what it gains through it: 40
  // gained through the walls in July cannot be closed in every month while the losses add up to
  // a year that balances without it. The losses still add up to the year, and the 40 is left
  // over the months, not piled on July.
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, 100);
    Month(m, kWalls).SetEne(0, 100);
  }
  Month(7, kWalls, 2).SetEne(0, 40);
  for (const Integer row : {kRadiators, kWalls}) YearFromMonths(row);
  YearFromMonths(kWalls, 2);
  CloseMonthlyEnergyBalances();

  Single walls = 0, left = 0;
  for (int m = 1; m <= 12; ++m) {
    walls += Month(m, kWalls).Ene(0);
    left += MonthBalance(m);
    EXPECT_LT(std::abs(MonthBalance(m)), 40.0f) << m;
  }
  EXPECT_NEAR(walls, 1200, 1e-3);
  EXPECT_NEAR(left, 40, 1e-2);
  EXPECT_EQ(Month(7, kWalls, 2).Ene(0), 40.0f);
}

TEST_F(MonthClosing, AMonthThatLosesNoHeatKeepsItsDifference) {
  // May loses nothing: its factor is 0 and it stays 100 over; the other months follow the year.
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, 100);
    Month(m, kWalls).SetEne(0, m == 5 ? 0 : 100);
  }
  YearFromMonths(kRadiators);
  Year(kWalls).SetEne(0, 1200);
  CloseMonthlyEnergyBalances();
  EXPECT_EQ(Month(5, kWalls).Ene(0), 0.0f);
  EXPECT_EQ(MonthBalance(5), 100.0f);
  Single walls = 0;
  for (int m = 1; m <= 12; ++m) walls += Month(m, kWalls).Ene(0);
  EXPECT_NEAR(walls, 1200, 1e-3);
}

// With two user days the months of the week are both user days' sets, each weighted by its days
// per week: one factor closes both, so they keep their proportions.
TEST_F(MonthClosing, TheWeeksMonthsAreClosedWithBothUserDaysByOneFactor) {
  Lv().Lv_DaysPerWeek.at(1) = 5;
  Lv().Lv_DaysPerWeek.at(2) = 2;
  runTables().USERDAY_I = 1;
  for (bool two : {false, true}) {
    SCOPED_TRACE(two);
    runTables().Bl_TwoUserDays = two;
    for (int m = 1; m <= 12; ++m) {
      for (int u = 1; u <= 2; ++u) {
        MonthResults(u, m).HeatRad().SetEne(0, u == 1 ? 5 : 2);
        BalanceRowRecord(MonthResults(u, m), kWalls, 1).SetEne(0, 0);
      }
    }
    // Heat 168 and walls 168 in the year; the week's months hold 7 x 12 = 84 of heat and no
    // walls at all.
    Year(kRadiators).SetEne(0, 168);
    Year(kWalls).SetEne(0, 168);
    CloseMonthlyEnergyBalances();
    if (two) {
      // Heat x 2: 10 and 4; the walls' 14 a month spread 5 : 2.
      EXPECT_EQ(MonthResults(1, 6).HeatRad().Ene(0), 10.0f);
      EXPECT_EQ(MonthResults(2, 6).HeatRad().Ene(0), 4.0f);
      EXPECT_EQ(BalanceRowRecord(MonthResults(1, 6), kWalls, 1).Ene(0), 10.0f);
      EXPECT_EQ(BalanceRowRecord(MonthResults(2, 6), kWalls, 1).Ene(0), 4.0f);
      EXPECT_EQ(MonthBalance(6), 0.0f);
    } else {
      // User day 1 alone is the week: heat x 168 / 60; user day 2's sets are not the run's.
      EXPECT_FLOAT_EQ(MonthResults(1, 6).HeatRad().Ene(0), 14.0f);
      EXPECT_EQ(MonthResults(2, 6).HeatRad().Ene(0), 2.0f);
      EXPECT_EQ(BalanceRowRecord(MonthResults(2, 6), kWalls, 1).Ene(0), 0.0f);
    }
  }
}

TEST_F(MonthClosing, AnInstalledHookRunsInsteadOfTheSteps) {
  int calls = 0;
  resultSummingHooks().closeYearEnergyBalance = [&] { ++calls; };
  resultSummingHooks().closeMonthlyEnergyBalances = [&] { ++calls; };
  YearResult().HeatRad().SetEne(0, 240);
  YearResult().Vent(1).SetEne(0, 100);
  CloseYearEnergyBalance();
  CloseMonthlyEnergyBalances();
  resultSummingHooks() = {};
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(YearResult().Vent(1).Ene(0), 100.0f);
  EXPECT_EQ(MonthResults(1, 1).HeatRad().Ene(0), 0.0f);
}

}  // namespace
}  // namespace qn7
