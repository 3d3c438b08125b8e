#include "calc/balance_closing.h"

#include <gtest/gtest.h>

#include "calc/balance_rows.h"
#include "calc/result_summing.h"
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
  year().Transmission(2, 6).SetEne(0, 77);  // heat gained: not part of the year balance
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
  EXPECT_EQ(year().Transmission(2, 6).Ene(0), 77.0f);
  EXPECT_NEAR(BalanceGainsTotal(0) + BalanceLossesTotal(0), 0, 1e-3);
  EXPECT_NEAR(BalanceGainsTotal(1) + BalanceLossesTotal(1) + BalanceGainsTotal(2) + BalanceLossesTotal(2), 0, 1e-3);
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
    // Energy and power times Y / M = 2; the day part untouched.
    EXPECT_EQ(Month(m, kRadiators).Ene(0), 100.0f);
    EXPECT_EQ(Month(m, kRadiators).Eff(0), 4.0f);
    EXPECT_EQ(Month(m, kRadiators).Ene(1), 7.0f);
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

TEST_F(MonthClosing, EachMonthIsClosedOverTheHeatItLoses) {
  // Heat 100 against walls 60 and ventilation 30 lost; in July and August heat is also gained
  // through the walls.
  const Single wallGain[13] = {0, 0, 0, 0, 0, 0, 0, 40, 120, 0, 0, 0, 0};
  for (int m = 1; m <= 12; ++m) {
    Month(m, kRadiators).SetEne(0, 100);
    Month(m, kWalls, 1).SetEne(0, 60);
    Month(m, kWalls, 1).SetEne(2, 5);
    Month(m, kVentilation, 1).SetEne(0, 30);
    Month(m, kWalls, 2).SetEne(0, wallGain[m]);
  }
  // Month 3: off by 2^-7 < 0.01, left; month 4: off by 2^-6, closed. Month 5 loses no heat at all.
  Month(3, kRadiators).SetEne(0, 90 + 1.0f / 128);
  Month(4, kRadiators).SetEne(0, 90 + 1.0f / 64);
  Month(5, kWalls, 1).SetEne(0, 0);
  Month(5, kVentilation, 1).SetEne(0, 0);
  for (const Integer row : {kRadiators, kWalls, kVentilation}) YearFromMonths(row);
  YearFromMonths(kWalls, 2);
  CloseMonthlyEnergyBalances();

  // Winter month: b = 10 over the 90 lost, k = 1/9.
  EXPECT_NEAR(Month(1, kWalls).Ene(0), 66.66667, 1e-4);
  EXPECT_NEAR(Month(1, kVentilation).Ene(0), 33.33333, 1e-4);
  EXPECT_EQ(Month(1, kWalls).Ene(2), 5.0f);  // only the whole day
  // July gains 40 through the walls: b = 50, k = 5/9 (the net -50 as divisor would give k = 1
  // and a balance of -40). August gains 120: b = 130, k = 13/9 (the net +30 would give a
  // negative factor and a balance further off).
  EXPECT_NEAR(Month(7, kWalls).Ene(0), 93.33333, 1e-4);
  EXPECT_NEAR(Month(8, kWalls).Ene(0), 146.6667, 1e-4);
  EXPECT_NEAR(Month(8, kVentilation).Ene(0), 73.33333, 1e-4);
  EXPECT_EQ(Month(8, kWalls, 2).Ene(0), 120.0f);
  for (const int m : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12}) EXPECT_NEAR(MonthBalance(m), 0, 1e-4) << m;
  EXPECT_EQ(Month(3, kWalls).Ene(0), 60.0f);
  EXPECT_FLOAT_EQ(Month(4, kWalls).Ene(0), 60.0f * (1 + (1.0f / 64) / 90));
  EXPECT_EQ(Month(5, kRadiators).Ene(0), 100.0f);
  EXPECT_EQ(MonthBalance(5), 100.0f);
}

TEST_F(MonthClosing, OnlyTheCurrentUserDaysMonthsAreClosed) {
  runTables().USERDAY_I = 2;
  for (int m = 1; m <= 12; ++m) {
    MonthResults(2, m).HeatRad().SetEne(0, 10);
    MonthResults(1, m).HeatRad().SetEne(0, 10);
  }
  YearResult().HeatRad().SetEne(0, 240);
  CloseMonthlyEnergyBalances();
  EXPECT_EQ(MonthResults(2, 6).HeatRad().Ene(0), 20.0f);
  EXPECT_EQ(MonthResults(1, 6).HeatRad().Ene(0), 10.0f);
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
