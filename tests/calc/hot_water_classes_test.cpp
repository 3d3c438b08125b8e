#include "calc/hot_water_classes.h"

#include <gtest/gtest.h>

#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A climate of three classes: 0 degC (class 0) in January..April, 10 degC (class 20) in
// May..August, 20 degC (class 40) in September..December, 100 hours a month. Class 20 has day
// hours only. Cold water 4, 9 and 14 degC in the three groups of months.
class HotWaterClasses : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    // Made first: its creation writes its own cold-water profile into the project's.
    QVV().SeasongDistrub = 1;
    for (int c : {0, 20, 40}) {
      rt.Kv_EffectiveHours.at(1, c) = 400.0f;
      rt.Kv_EffectiveHours.at(2, c) = c == 20 ? 0.0f : 400.0f;
      rt.Kv_EffectiveHours.at(0, c) = rt.Kv_EffectiveHours.at(1, c) + rt.Kv_EffectiveHours.at(2, c);
    }
    // Cumulative shares: nothing below class 0, then rising; the night column has nothing at 20.
    for (int c = 0; c <= kClassMax; ++c)
      for (int k = 0; k <= 2; ++k) rt.Kv_FikPartOfYear.at(k, c) = 33.0f;
    for (int m = 1; m <= 12; ++m) {
      const int c = m <= 4 ? 0 : m <= 8 ? 20 : 40;
      climateTables().Kv_MonthClassHours.at(m, c) = 100;
      Pv().Pv_HotWaterMonthProfile.at(m) = m <= 4 ? 4.0f : m <= 8 ? 9.0f : 14.0f;
    }
    climateTables().Kv_HasTempStatistics = 1;
    projectInput().DistSTAR_Aktiv = 1;
    hotWater().HeatBalance = 40.0f;
    // 3650 kWh/m2 in the 3650 day hours and 5110 in the 5110 night hours: 1000 W/m2 each.
    QVV().SetEne(0, 8760.0f);
    QVV().SetEne(1, 3650.0f);
    QVV().SetEne(2, 5110.0f);
  }
};

TEST_F(HotWaterClasses, MonthlyCaseGivesEachPartItsEnergyOverItsHoursForClassesWithHours) {
  CalcHotWaterClassPowers();
  const RunTables& rt = runTables();
  struct Case {
    int c;
    float power[3];  // whole day, day, night
  };
  const Case cases[] = {
      {0, {1000.0f, 1000.0f, 1000.0f}},
      {20, {416.6667f, 1000.0f, 0.0f}},  // no night hours: 10 x 1000 / 24
      {40, {1000.0f, 1000.0f, 1000.0f}},
      {10, {0.0f, 0.0f, 0.0f}},  // no hours at all
  };
  for (const Case& x : cases) {
    for (int k = 0; k <= 2; ++k) {
      for (int m : {0, 1, 7, 12}) {
        EXPECT_NEAR(rt.Lv_HotWaterPower(k, m, x.c), x.power[k], 0.001) << x.c << " " << k << " " << m;
        // 40 % of the hot-water heat stays in the building.
        EXPECT_NEAR(rt.Lv_HotWaterHeat(k, m, x.c), 0.4 * x.power[k], 0.001) << x.c << " " << k << " " << m;
      }
    }
  }
}

TEST_F(HotWaterClasses, MonthlyMeansAndTheColdWaterLineHeldToTheirRange) {
  CalcHotWaterClassPowers();
  const RunTables& rt = runTables();
  EXPECT_FLOAT_EQ(rt.Lv_MonthOutdoorTemp.at(2), 0.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthOutdoorTemp.at(6), 10.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthOutdoorTemp.at(11), 20.0f);
  // Points (0, 4), (10, 9), (20, 14): slope 0.5, intercept 4.
  EXPECT_NEAR(rt.Lv_WaterTempSlope, 0.5f, 1e-6);
  EXPECT_NEAR(rt.Lv_WaterTempIntercept, 4.0f, 1e-5);
  EXPECT_FLOAT_EQ(rt.Lv_MonthOutdoorTempMin, 0.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthOutdoorTempMax, 20.0f);
  struct Case {
    Integer c;
    float water;
  };
  const Case cases[] = {
      {-20, 4.0f},  // -10 degC is colder than the coldest month: its value at 0 degC
      {0, 4.0f},    {10, 6.5f}, {40, 14.0f},
      {60, 14.0f},  // 30 degC: the warmest month's value
  };
  for (const Case& x : cases) EXPECT_NEAR(ClampedLinearOfOutdoorTemp(x.c), x.water, 1e-5) << x.c;
}

// A month's mean is the mean of its hours, whatever share of a class's year the month holds: in
// a January of 600 hours at -5 degC (a class of 1000 hours a year) and 144 at +5 degC (a class
// of 4000), the mean is (600 x -5 + 144 x 5) / 744. A heavy building's effective hours (here
// none in class -10) do not move the climate's months.
TEST_F(HotWaterClasses, AMonthsMeanIsTheMeanOfItsHours) {
  RunTables& rt = runTables();
  ClimateTables& ct = climateTables();
  ct.Kv_MonthClassHours.at(1, 0) = 0;
  ct.Kv_MonthClassHours.at(1, -10) = 600;
  ct.Kv_MonthClassHours.at(1, 10) = 144;
  rt.Kv_EffectiveHours.at(0, -10) = 0.0f;
  rt.Kv_EffectiveHours.at(0, 10) = 4000.0f;
  CalcMonthOutdoorTemps();
  EXPECT_NEAR(rt.Lv_MonthOutdoorTemp.at(1), (600.0 * -5 + 144.0 * 5) / 744.0, 1e-5);
  EXPECT_FLOAT_EQ(rt.Lv_MonthOutdoorTemp.at(2), 0.0f);
  // June: 300 h at 0 degC beside its 100 h at 10 degC; by shares of the classes' years (300 of
  // 800, 100 of 400) the mean would be 4 degC.
  ct.Kv_MonthClassHours.at(6, 0) = 300;
  EXPECT_NO_THROW(CalcMonthOutdoorTemps());
  EXPECT_NEAR(rt.Lv_MonthOutdoorTemp.at(6), (300.0 * 0 + 100.0 * 10) / 400.0, 1e-5);
}

TEST_F(HotWaterClasses, WithoutMonthStatisticsNoMeansAreTakenAndEveryMonthHasTheYearsFigures) {
  climateTables().Kv_HasTempStatistics = 0;
  for (int m = 1; m <= 12; ++m)
    for (int c : {0, 20, 40}) climateTables().Kv_MonthClassHours.at(m, c) = 0;
  RunTables& rt = runTables();
  rt.Lv_MonthOutdoorTemp.at(3) = 7.0f;
  // A previous call's heat must not survive, also with operating periods in use.
  MonthDistrub().MonthDistrub_Control.at(1) = 1;
  rt.Lv_HotWaterHeat(1, 5, 0) = 123.0f;

  CalcHotWaterClassPowers();
  EXPECT_FLOAT_EQ(rt.Lv_MonthOutdoorTemp.at(3), 7.0f);
  for (int m : {0, 5, 12}) {
    // The night power is the same as with month statistics: 5110 / 5.11.
    EXPECT_NEAR(rt.Lv_HotWaterPower(2, m, 0), 1000.0f, 0.001) << m;
    EXPECT_NEAR(rt.Lv_HotWaterPower(1, m, 0), 1000.0f, 0.001) << m;
    EXPECT_NEAR(rt.Lv_HotWaterHeat(1, m, 0), 400.0f, 0.001) << m;
    // Below the first class with a cumulative share: nothing.
    EXPECT_EQ(rt.Lv_HotWaterPower(0, m, -1), 0.0f) << m;
  }
}

// Each part keeps its own figure in every month 0..12 of every class: by day 3650 kWh/m2 over
// 3.65 thousand hours = 1000 W/m2, by night 2555 / 5.11 = 500, the whole day (14 x 500 + 10 x
// 1000) / 24 = 708.333; 40 % of each stays in the building. A class without a share has none.
TEST_F(HotWaterClasses, WithoutMonthStatisticsEveryPartAndMonthOfAClassHoldsItsOwnFigure) {
  climateTables().Kv_HasTempStatistics = 0;
  QVV().SetEne(2, 2555.0f);
  RunTables& rt = runTables();
  for (int m = 0; m <= 12; ++m)
    for (int k = 0; k <= 2; ++k) {
      rt.Lv_HotWaterPower(k, m, -1) = rt.Lv_HotWaterHeat(k, m, -1) = 7.0f;
      rt.Lv_HotWaterPower(k, m, 1) = rt.Lv_HotWaterHeat(k, m, 1) = 7.0f;
    }
  CalcHotWaterClassPowers();
  const double power[3] = {(14.0 * 500.0 + 10.0 * 1000.0) / 24.0, 1000.0, 500.0};
  for (int c : {0, 1, kClassMax})
    for (int m = 0; m <= 12; ++m)
      for (int k = 0; k <= 2; ++k) {
        SCOPED_TRACE(testing::Message() << "class " << c << " month " << m << " part " << k);
        EXPECT_NEAR(rt.Lv_HotWaterPower(k, m, c), power[k], 0.001);
        EXPECT_NEAR(rt.Lv_HotWaterHeat(k, m, c), 0.4 * power[k], 0.001);
        EXPECT_EQ(rt.Lv_HotWaterPower(k, m, -1), 0.0f);
        EXPECT_EQ(rt.Lv_HotWaterHeat(k, m, -1), 0.0f);
      }
}

TEST_F(HotWaterClasses, AWholeDayFigureGivesEveryPartTheSamePower) {
  QVV().SeasongDistrub = 0;
  for (int statistics : {1, 0}) {
    climateTables().Kv_HasTempStatistics = statistics;
    CalcHotWaterClassPowers();
    const RunTables& rt = runTables();
    for (int k = 0; k <= 2; ++k) {
      // 8760 kWh/m2 over 8760 hours, also for class 20 without night hours.
      EXPECT_NEAR(rt.Lv_HotWaterPower(k, 4, 20), 1000.0f, 0.001) << statistics << " " << k;
      EXPECT_NEAR(rt.Lv_HotWaterHeat(k, 0, 20), 400.0f, 0.001) << statistics << " " << k;
    }
  }
}

TEST_F(HotWaterClasses, NothingStaysInTheBuildingWhenTheHeatBalanceIsZero) {
  hotWater().HeatBalance = 0.0f;
  for (int statistics : {1, 0}) {
    climateTables().Kv_HasTempStatistics = statistics;
    runTables().Lv_HotWaterHeat(0, 3, 0) = 5.0f;
    CalcHotWaterClassPowers();
    for (int m = 0; m <= 12; ++m)
      for (int k = 0; k <= 2; ++k) EXPECT_EQ(runTables().Lv_HotWaterHeat(k, m, 0), 0.0f) << statistics;
    EXPECT_GT(runTables().Lv_HotWaterPower(0, 3, 0), 0.0f);
  }
}

TEST_F(HotWaterClasses, MonthStatisticsWithoutAMeanOrALineRaiseInsteadOfGivingNaN) {
  // A month with no hours in any class in use has no mean temperature.
  climateTables().Kv_MonthClassHours.at(7, 20) = 0;
  EXPECT_EQ(test::ErrorNumberOf([] { CalcHotWaterClassPowers(); }), 6);
  // Twelve equal monthly means give no line.
  for (int m = 1; m <= 12; ++m) runTables().Lv_MonthOutdoorTemp.at(m) = 5.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { FitWaterTempLine(); }), 11);
  for (int m = 1; m <= 12; ++m) runTables().Lv_MonthOutdoorTemp.at(m) = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { FitWaterTempLine(); }), 11);
}

}  // namespace
}  // namespace qn7
