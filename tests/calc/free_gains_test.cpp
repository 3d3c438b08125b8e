#include "calc/free_gains.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "support/class_month_shares.h"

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
      test::ClassHoursInOneMonth(c, c == 2 ? 2 : 1, 20.0f);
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

// User day 2, classes 0..2 in use at year positions 20, 45 and 70 (winter, between, summer), 100
// hours each in each day part, all in January. Lighting, persons, appliances W/m2 in winter 4, 6,
// 10 and in summer 2, 2, 6 (both day parts); the hot water gives off 1 W/m2; solar heat 8 by day and
// 2 by night in every class; the user input's person power 9 in winter, 3 in summer.
class RunGains : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt();
    RunTables& rt = runTables();
    rt.USERDAY_I = 2;
    rt.Pl_ViewStoredHeat = 0;  // the solar heat moves into the day by the storage
    balanceTables().Kv_LowestUsedClass.at(0) = 0;
    balanceTables().Kv_HighestUsedClass.at(0) = 2;
    const Single position[] = {20.0f, 45.0f, 70.0f};
    for (int c = 0; c <= 2; ++c) {
      climateTables().Kv_MonthClassHours.at(0, c) = 300;
      test::ClassHoursInOneMonth(c, 1, 300.0f);
      for (int k = 1; k <= 2; ++k) {
        rt.Kv_UserDayHours.at(k, c) = 100.0f;
        rt.Kv_EffectiveHours.at(k, c) = 50.0f;
        rt.Kv_FikPartOfYear.at(k, c) = position[c];
        rt.Kv_DayPartTemp.at(k, c) = c / 2.0f;
        rt.Lv_HotWaterHeat(k, 0, c) = 1.0f;
        rt.Lv_HotWaterHeat(k, 1, c) = 1.0f;
        balanceTables().Lv_PowerSet.at(2, 4, k, c) = k == 1 ? 8.0f : 2.0f;
      }
    }
    const Single winter[] = {4.0f, 6.0f, 10.0f}, summer[] = {2.0f, 2.0f, 6.0f};
    for (int o = 1; o <= 3; ++o)
      for (int k = 1; k <= 2; ++k) {
        YearResult().Exch(o, 2)->SetEne(k, winter[o - 1]);
        YearResult().Exch(o, 1)->SetEne(k, summer[o - 1]);
        YearResult().User(2, 2)->SetEff(k, 9.0);
        YearResult().User(2, 1)->SetEff(k, 3.0);
      }
  }
  static Single Gain(int kind, int k, int c) { return balanceTables().Lv_PowerSet.at(2, kind, k, c); }
  static Single Total(int entry, int k) { return runTables().Lv_FreeGainTotals.at(2, entry, k); }
  static Single Group(int column, int month) { return runTables().Lv_GroupMonthEnergy.at(column, month); }
  static void OperatingShares(Integer mode, Single yearShare) {
    auto& f = MonthDistrub().MonthDistrub_Factors;
    for (int g = 0; g <= 10; ++g)
      for (int m = 1; m <= 12; ++m) f.at(g, m) = 1.0f;
    f.at(0, 0) = yearShare;
    f.at(1, 1) = 0.5f;  // lighting half of January
    f.at(4, 1) = 0.5f;  // solar heat half of January
    MonthDistrub().MonthDistrub_Control.at(1) = mode;
  }
};

TEST_F(RunGains, BlendsTheGroupsBySeasonAndMovesSolarHeatIntoTheDay) {
  for (int pass = 1; pass <= 2; ++pass) {
    DistributeFreeGains();
    const Single groups[3][3] = {{4, 6, 10}, {3, 4, 8}, {2, 2, 6}};  // class 0..2, group 1..3
    for (int c = 0; c <= 2; ++c)
      for (int k = 1; k <= 2; ++k) {
        for (int o = 1; o <= 3; ++o) EXPECT_FLOAT_EQ(Gain(o, k, c), groups[c][o - 1]) << c << k << o;
        const Single total = groups[c][0] + groups[c][1] + groups[c][2] + 1.0f + (k == 1 ? 8.0f : 2.0f);
        EXPECT_FLOAT_EQ(Gain(0, k, c), total) << c << k;
        EXPECT_FLOAT_EQ(runTables().ClassCurveTable.at(c, k + 4), total);
        EXPECT_FLOAT_EQ(runTables().ClassCurveTable.at(c, k), c / 2.0f);
      }
    // Solar: 8 + 0.3 x 6 by day, 2 - 0.3 x 6 / 1.4 by night, over 300 hours scaled to 3650 / 5110.
    EXPECT_FLOAT_EQ(Total(9, 1), 9.8f);
    EXPECT_FLOAT_EQ(Total(9, 2), 2.0f - 1.8f / 1.4f);
    EXPECT_NEAR(Total(8, 1), 9.8f * 3650, 0.05);
    EXPECT_NEAR(Total(8, 2), 3650.0f, 0.01);
    // Persons: the totals take the user input's power (9, 6, 3), the months the classes' (6, 4, 2).
    EXPECT_FLOAT_EQ(Total(5, 1), 9.0f);
    EXPECT_NEAR(Total(4, 2), 18.0f * 100 * 5110 / 300, 0.05);
    EXPECT_NEAR(MonthResults(2, 1).PersonPart().Ene(1), 12.0f * 100 * 3650 / 300, 0.05);
    EXPECT_NEAR(MonthResults(2, 1).SolarPart().Ene(0), 9.8f * 3650 + 3650.0f, 0.1);
    EXPECT_FLOAT_EQ(runTables().Lv_FreeGainHours.at(1), 300.0f);
  }
  // Both day parts' outdoor temperatures carry the one label.
  EXPECT_EQ(runTables().ClassCurveCaptions.at(1), popt().Language().Strings(1176));
  EXPECT_EQ(runTables().ClassCurveCaptions.at(2), popt().Language().Strings(1176));
  EXPECT_EQ(runTables().ClassCurveCaptions.at(5), popt().Language().Strings(1177));
  EXPECT_EQ(runTables().ClassCurveCaptions.at(6), popt().Language().Strings(1178));
}

TEST_F(RunGains, SolarLoadOffClearsTheSolarTableOfEveryClass) {
  runTables().Bv_SolarLoadOn = false;
  balanceTables().Lv_PowerSet.at(2, 4, 1, 50) = 3.0f;  // a class the interpolation might read
  DistributeFreeGains();
  for (int c : {-100, 0, 2, 50})
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(Gain(4, k, c), 0.0f) << c;
  EXPECT_FLOAT_EQ(Gain(0, 1, 0), 21.0f);
  EXPECT_FLOAT_EQ(Total(8, 1), 0.0f);
  EXPECT_FLOAT_EQ(Total(9, 2), 0.0f);
}

TEST_F(RunGains, StoredHeatBooksThePersonsAndTheSolarHeatOfEachClassAsTheyAre) {
  runTables().Pl_ViewStoredHeat = 1;
  appState().ParamStudyActive = 1;
  appState().ParamStudyInternalHeatFactor = 2.0f;
  DistributeFreeGains();
  EXPECT_NEAR(Total(8, 1), 8.0f * 3650, 0.05);
  EXPECT_NEAR(Total(8, 2), 2.0f * 5110, 0.05);
  EXPECT_NEAR(Total(4, 1), 12.0f * 3650 / 3, 0.05);
  EXPECT_FLOAT_EQ(Total(5, 1), 6.0f);
  // The study scales the class's total gain, not the exported one.
  EXPECT_FLOAT_EQ(Gain(0, 1, 0), 2 * 29.0f);
  EXPECT_FLOAT_EQ(runTables().ClassCurveTable.at(0, 5), 29.0f);
}

TEST_F(RunGains, MonthlyOperatingSharesWeighTheGroupsAndFillTheirMonthEnergies) {
  struct Case {
    const char* name;
    Integer mode;
    Single yearShare;
    Single dayTotalClass0;  // lighting 4 x 0.5 + persons 6 + appliances 10 + hot water 1 + solar
    Single lightingJanuary;  // the unweighted lighting of classes 0..2 (4 + 3 + 2) x the hours
    Single dayScale;
  };
  const Case cases[] = {
      {"in operation all year", 1, 1.0f, 2 + 6 + 10 + 1 + 8.0f, 9.0f * 100, 3650.0f / 300},
      {"solar weighted too", 2, 1.0f, 2 + 6 + 10 + 1 + 4.0f, 9.0f * 100, 3650.0f / 300},
      {"half the year: the months' hours, unscaled", 1, 0.5f, 2 + 6 + 10 + 1 + 8.0f, 9.0f * 50, 1.0f},
  };
  for (const Case& c : cases) {
    OperatingShares(c.mode, c.yearShare);
    runTables().Lv_GroupMonthEnergy.at(20, 3) = 7.0f;  // a column of another step
    DistributeFreeGains();
    EXPECT_FLOAT_EQ(Gain(1, 1, 0), 2.0f) << c.name;
    EXPECT_FLOAT_EQ(Gain(0, 1, 0), c.dayTotalClass0) << c.name;
    if (c.mode == 1) {
      EXPECT_FLOAT_EQ(Group(4, 1), c.lightingJanuary) << c.name;
      EXPECT_FLOAT_EQ(Group(4, 0), c.lightingJanuary) << c.name;
      EXPECT_FLOAT_EQ(Group(3, 0), 2 * c.lightingJanuary) << c.name;
      EXPECT_FLOAT_EQ(Group(34, 1), 3.0f) << c.name;
      EXPECT_FLOAT_EQ(Group(33, 0), 6.0f) << c.name;
    }
    EXPECT_FLOAT_EQ(Group(20, 3), 7.0f) << c.name;
    EXPECT_NEAR(Total(4, 1), 18.0f * 100 * c.dayScale, 0.05) << c.name;
  }
}

}  // namespace
}  // namespace qn7
