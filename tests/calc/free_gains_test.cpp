#include "calc/free_gains.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

using FreeGainsInterpolation = test::StateTest;

TEST_F(FreeGainsInterpolation, ReadsTheSolarTableAtTheDayPartsOwnTemperature) {
  runTables().USERDAY_I = 2;
  for (int c = kClassMin; c <= kClassMax; ++c) balanceTables().Lv_PowerSet.at(2, 4, 1, c) = static_cast<Single>(c);
  const struct {
    Single temp;
    Single expected;
  } cases[] = {
      {0.5f, 1.0f},      // an exact half degree: the lower class alone
      {-0.3f, -0.6f},    // between classes -1 and 0
      {49.75f, 99.5f},   // between 99 and 100
      {50.0f, 100.0f},   // the top class, its upper neighbour held at 100 with weight 0
  };
  for (const auto& c : cases) {
    runTables().Kv_DayPartTemp.at(1, 7) = c.temp;
    EXPECT_NEAR(InterpolateAtClassTemp(1, 7), c.expected, 1e-5) << c.temp;
  }
  runTables().Kv_DayPartTemp.at(1, 7) = 50.5f;  // beyond the class table
  EXPECT_EQ(ErrorNumberOf([] { InterpolateAtClassTemp(1, 7); }), 9);
}

// User day 1, classes -2..2 in use with 10 hours in each day part, the hours scaled by 2 (day)
// and 3 (night). Class 2's hours fall in February, the others' in January. By day the part's
// temperature lies a quarter degree above the class (halfway to the next class's solar value),
// by night exactly on it. Solar W/m2 by day 10 + c, by night 5 + c but -20 in class -2; persons
// 2 W/m2, -1 in class -2.
class FreeGains : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt();
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    balanceTables().Kv_LowestUsedClass.at(0) = -2;
    balanceTables().Kv_HighestUsedClass.at(0) = 2;
    rt.Kv_EffectiveHoursScale.at(1) = 2.0f;
    rt.Kv_EffectiveHoursScale.at(2) = 3.0f;
    Bv().Bv_FreeSolarHeat = 99.0f;
    Bv().Bv_FreePersonalHeat = 99.0f;
    auto& gains = balanceTables().Lv_PowerSet;
    for (int c = -2; c <= 2; ++c) {
      climateTables().Kv_MonthClassHours.at(0, c) = 20;
      climateTables().Kv_MonthShare.at(0, c == 2 ? 2 : 1, c) = 1.0f;
      for (int k = 1; k <= 2; ++k) {
        rt.Kv_UserDayHours.at(k, c) = 10.0f;
        gains.at(1, 2, k, c) = c == -2 ? -1.0f : 2.0f;
      }
      rt.Kv_DayPartTemp.at(1, c) = c / 2.0f + 0.25f;
      rt.Kv_DayPartTemp.at(2, c) = c / 2.0f;
      gains.at(1, 4, 1, c) = 10.0f + c;
      gains.at(1, 4, 2, c) = c == -2 ? -20.0f : 5.0f + c;
    }
  }
  static Single Total(int entry, int k) { return runTables().Lv_FreeGainTotals.at(1, entry, k); }
  static const FysikalClass& Solar(int m) { return MonthResults(1, m).SolarPart(); }
  static const FysikalClass& Person(int m) { return MonthResults(1, m).PersonPart(); }
};

TEST_F(FreeGains, BooksEveryClassScaledToTheDayPartsAndKeepsTheUnscaledPeaks) {
  MonthResults(1, 5).SolarPart().SetEne(1, 99.0);  // left from an earlier pass
  for (int pass = 1; pass <= 2; ++pass) {
    AddFreeGainsForTempClass();
    // Solar by day 8.5, 9.5, 10.5, 11.5 and 6 (class 3 holds 0); by night 0 (not -20), 4, 5, 6, 7.
    EXPECT_FLOAT_EQ(Total(8, 1), 46.0f * 10 * 2) << pass;
    EXPECT_FLOAT_EQ(Total(9, 1), 11.5f);
    EXPECT_FLOAT_EQ(Total(8, 2), 22.0f * 10 * 3);
    EXPECT_FLOAT_EQ(Total(9, 2), 7.0f);
    // Persons, the negative class counted as it is.
    EXPECT_FLOAT_EQ(Total(4, 1), 7.0f * 10 * 2);
    EXPECT_FLOAT_EQ(Total(4, 2), 7.0f * 10 * 3);
    EXPECT_FLOAT_EQ(Total(5, 1), 2.0f);
    EXPECT_FLOAT_EQ(Solar(1).Ene(1), 40.0f * 10 * 2);
    EXPECT_FLOAT_EQ(Solar(2).Ene(1), 6.0f * 10 * 2);
    EXPECT_FLOAT_EQ(Solar(1).Ene(2), 15.0f * 10 * 3);
    EXPECT_FLOAT_EQ(Solar(2).Ene(2), 7.0f * 10 * 3);
    EXPECT_FLOAT_EQ(Solar(1).Ene(0), 800.0f + 450.0f);
    EXPECT_FLOAT_EQ(Person(1).Ene(1), 5.0f * 10 * 2);
    EXPECT_FLOAT_EQ(Person(2).Ene(2), 2.0f * 10 * 3);
    EXPECT_FLOAT_EQ(Person(2).Ene(0), 40.0f + 60.0f);
    EXPECT_FLOAT_EQ(Solar(5).Ene(1), 0.0f);
  }
}

TEST_F(FreeGains, ClassesAboveTheLimitTemperaturesAddNothing) {
  Bv().Bv_FreeSolarHeat = 0.5f;    // by day classes -2..0, by night -2..1
  Bv().Bv_FreePersonalHeat = -1.0f;  // class -2 alone, by night
  AddFreeGainsForTempClass();
  EXPECT_FLOAT_EQ(Total(8, 1), 28.5f * 10 * 2);
  EXPECT_FLOAT_EQ(Total(9, 1), 10.5f);
  EXPECT_FLOAT_EQ(Total(8, 2), 15.0f * 10 * 3);
  EXPECT_FLOAT_EQ(Total(9, 2), 6.0f);
  EXPECT_FLOAT_EQ(Solar(2).Ene(0), 0.0f);
  EXPECT_FLOAT_EQ(Total(4, 1), 0.0f);
  EXPECT_FLOAT_EQ(Total(4, 2), -1.0f * 10 * 3);
  EXPECT_FLOAT_EQ(Total(5, 2), 0.0f);  // a peak starts at 0 and no negative power raises it
}

}  // namespace
}  // namespace qn7
