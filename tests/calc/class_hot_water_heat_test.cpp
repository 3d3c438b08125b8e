#include "calc/class_hot_water_heat.h"

#include <gtest/gtest.h>

#include "model/input/month_distrub_input.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ClassHotWaterHeat : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The hot-water line 0.1 t + 1 over monthly means from -5 to 15 degC.
    RunTables& rt = runTables();
    rt.Lv_WaterTempSlope = 0.1f;
    rt.Lv_WaterTempIntercept = 1.0f;
    rt.Lv_MonthOutdoorTempMin = -5.0f;
    rt.Lv_MonthOutdoorTempMax = 15.0f;
    for (int m = 1; m <= 12; ++m) MonthDistrub().MonthDistrub_Factors.at(5, m) = 1.0f;
    climateTables().Kv_HasTempStatistics = 1;
  }
  static void MonthSharesInUse(bool on) { MonthDistrub().MonthDistrub_Control.at(1) = on ? 1 : 0; }
  static void RealDistributionOverTheYear(bool on) { projectInput().DistSTAR_Aktiv = on ? -1 : 0; }
  // Class c's hours fall a quarter each in months 1..4.
  static void HoursInFirstFourMonths(int c) {
    for (int p = 0; p <= 2; ++p)
      for (int m = 1; m <= 4; ++m) climateTables().Kv_MonthShare.at(p, m, c) = 0.25f;
  }
};

TEST_F(ClassHotWaterHeat, HoursOfTheDayPartTimesThePowerScaledByTheLineWhenChosen) {
  struct Case {
    bool realDistribution;
    Integer dayPart, c;
    float heat;
  };
  const Case cases[] = {
      {false, 1, 10, 20.0f},  // 10 h x 2 W/m2
      {false, 2, 10, 28.0f},  // 14 h
      {false, 0, 10, 28.0f},  // any other day part counts as the night
      {true, 1, 10, 30.0f},   // 5 degC: 0.1 x 5 + 1 = 1.5
      {true, 1, 40, 50.0f},   // 20 degC held at 15: 2.5
      {true, 2, -20, 14.0f},  // -10 degC held at -5: 0.5 x 28
  };
  MonthSharesInUse(false);
  for (const Case& x : cases) {
    RealDistributionOverTheYear(x.realDistribution);
    EXPECT_NEAR(HotWaterHeatForClass(x.dayPart, x.c, 2.0f), x.heat, 1e-5f) << x.dayPart << " " << x.c;
  }
}

TEST_F(ClassHotWaterHeat, NoLineWithoutTheClimatesMonthlyStatistics) {
  // The line left from before (1.5 at 5 degC) was not fitted for this climate: it must not count.
  MonthSharesInUse(false);
  RealDistributionOverTheYear(true);
  climateTables().Kv_HasTempStatistics = 0;
  EXPECT_NEAR(HotWaterHeatForClass(1, 10, 2.0f), 20.0f, 1e-5f);
}

TEST_F(ClassHotWaterHeat, MonthSharesWeighTheMonthsTheClassFallsIn) {
  MonthSharesInUse(true);
  HoursInFirstFourMonths(10);
  // Every month used in full: the shares of a class with hours sum to 1; no hours, no heat.
  EXPECT_NEAR(HotWaterHeatForClass(1, 10, 2.0f), 20.0f, 1e-5f);
  EXPECT_FLOAT_EQ(HotWaterHeatForClass(1, 12, 2.0f), 0.0f);
  // January half, February not at all: 0.125 + 0 + 0.25 + 0.25 = 0.625 of 14 x 2.
  MonthDistrub().MonthDistrub_Factors.at(5, 1) = 0.5f;
  MonthDistrub().MonthDistrub_Factors.at(5, 2) = 0.0f;
  EXPECT_NEAR(HotWaterHeatForClass(2, 10, 2.0f), 17.5f, 1e-5f);
  // Months 5..12 carry none of the class's hours: their shares do not count.
  MonthDistrub().MonthDistrub_Factors.at(5, 7) = 9.0f;
  EXPECT_NEAR(HotWaterHeatForClass(2, 10, 2.0f), 17.5f, 1e-5f);
  // And the line on top: 17.5 x 1.5.
  RealDistributionOverTheYear(true);
  EXPECT_NEAR(HotWaterHeatForClass(2, 10, 2.0f), 26.25f, 1e-5f);
}

}  // namespace
}  // namespace qn7
