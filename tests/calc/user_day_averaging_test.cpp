#include "calc/user_day_averaging.h"

#include <gtest/gtest.h>

#include "calc/result_summing.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/loads/hot_water_class.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Two classes with hours: class 0 (all its hours in January) and class 10 (all in July), 100 day
// and 200 night hours each; the 20 % and 80 % classes are 0 and 10 in both parts of day. Indoor
// temperatures of user day 1: class 0 day 22, night 18; class 10 day 24, night 20; user day 2 is
// 7 K warmer.
class UserDayAveraging : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    for (int k : {0, 10}) {
      rt.Kv_EffectiveHours.at(1, k) = 100.0f;
      rt.Kv_EffectiveHours.at(2, k) = 200.0f;
      for (int p = 0; p <= 2; ++p) climateTables().Kv_MonthShare.at(p, k == 0 ? 1 : 7, k) = 1.0f;
    }
    for (int p = 0; p <= 2; ++p) {
      rt.Kv_Class20Percent.at(p) = 0;
      rt.Kv_Class80Percent.at(p) = 10;
    }
    for (int u = 1; u <= 2; ++u) {
      const float warmer = u == 2 ? 7.0f : 0.0f;
      rt.Lv_ClassIndoorTemp.at(u, 1, 0) = 22.0f + warmer;
      rt.Lv_ClassIndoorTemp.at(u, 2, 0) = 18.0f + warmer;
      rt.Lv_ClassIndoorTemp.at(u, 1, 10) = 24.0f + warmer;
      rt.Lv_ClassIndoorTemp.at(u, 2, 10) = 20.0f + warmer;
    }
    hotWater().HeatBalance = 40.0f;
    saved_ = merged_ = 0;
    // The result aggregation's monthly step: 70 and 140 Wh/m2 of hot water in every month.
    resultSummingHooks().sumComponentResultsForMonth = [](Integer u, Integer m) {
      FysikalClass& water = MonthResults(u, m).HotWater();
      water.SetEne(1, 70.0);
      water.SetEne(2, 140.0);
      water.SetEne(0, 210.0);
    };
    resultSummingHooks().saveVentTransmissionSnapshot = [this] { saved_ += 1; };
    resultSummingHooks().mergeVentTransmissionSnapshot = [this] { merged_ += 1; };
  }
  void TearDown() override {
    resultSummingHooks() = {};
    test::StateTest::TearDown();
  }

  // What the energy balance of user day u leaves in the mean-flow rows: flow x weight in row u,
  // the weights in row 0, for every kind.
  static void BalanceFlows(int u, float daySum, float nightSum) {
    auto& MF = runTables().Bv_MeanFlow;
    for (int kind = 0; kind <= 5; ++kind) {
      MF(u, 1, kind) += daySum;
      MF(u, 2, kind) += nightSum;
      MF(0, 1, kind) += 5.0f;
      MF(0, 2, kind) += 7.0f;
    }
  }
  static void Chillers(float el, float waterEl) {
    YearResult().CoolMachEl().SetEne(1, el);
    YearResult().CoolMachWaterEl().SetEne(2, waterEl);
  }
  static float T(int p, int l, int u) { return runTables().Lv_MeanIndoorTemp(p, l, u); }

  int saved_ = 0;
  int merged_ = 0;
};

TEST_F(UserDayAveraging, OneUserDayMeansPerPeriodInEveryUserDayColumn) {
  AverageUserDay();
  struct Case {
    int period;
    float day, night, whole;
  };
  const Case cases[] = {
      {0, 23.0f, 19.0f, 20.333334f},  // (2200 + 2400 + 3600 + 4000) / 600
      {1, 22.0f, 18.0f, 19.333334f},  // January: class 0 alone, (2200 + 3600) / 300
      {7, 24.0f, 20.0f, 21.333334f},
      {3, 0.0f, 0.0f, 0.0f},          // no hours in March
      {13, 24.0f, 20.0f, 21.333334f},  // summer: nothing at the 20 % class, all at the 80 % class
      {14, 22.0f, 18.0f, 19.333334f},
  };
  for (const Case& c : cases) {
    for (int u = 0; u <= 2; ++u) {
      EXPECT_NEAR(T(1, c.period, u), c.day, 1e-4) << c.period << " " << u;
      EXPECT_NEAR(T(2, c.period, u), c.night, 1e-4) << c.period << " " << u;
      EXPECT_NEAR(T(0, c.period, u), c.whole, 1e-4) << c.period << " " << u;
    }
  }
}

TEST_F(UserDayAveraging, APartOfDayWithoutWeightInAPeriodDoesNotStopTheRun) {
  // The day part's 20 % and 80 % classes coincide: no summer hours of the day, all winter.
  runTables().Kv_Class20Percent.at(1) = 5;
  runTables().Kv_Class80Percent.at(1) = 5;
  AverageUserDay();
  EXPECT_EQ(T(1, 13, 1), 0.0f);
  EXPECT_NEAR(T(2, 13, 1), 20.0f, 1e-4);
  EXPECT_NEAR(T(0, 13, 1), 20.0f, 1e-4);  // the night's hours alone
  EXPECT_NEAR(T(1, 14, 1), 23.0f, 1e-4);  // both classes with their full hours
}

TEST_F(UserDayAveraging, AClassWithoutHoursMovesNoMeanWhateverItsTemperature) {
  // Classes -20 and 40 have months and a 99 degC room but no hours: the summer and winter lines
  // run on past the 20 % and 80 % classes, and would give them weight if a class's hours did not
  // bound it. The means are those of classes 0 and 10 alone.
  RunTables& rt = runTables();
  for (int k : {-20, 40}) {
    for (int p = 0; p <= 2; ++p) climateTables().Kv_MonthShare.at(p, k < 0 ? 1 : 7, k) = 1.0f;
    for (int p = 1; p <= 2; ++p) rt.Lv_ClassIndoorTemp.at(1, p, k) = 99.0f;
  }
  AverageUserDay();
  EXPECT_NEAR(T(1, 0, 1), 23.0f, 1e-4);   // (22 x 100 + 24 x 100) / 200
  EXPECT_NEAR(T(2, 1, 1), 18.0f, 1e-4);   // January: class 0 alone
  EXPECT_NEAR(T(1, 7, 1), 24.0f, 1e-4);   // July: class 10 alone
  EXPECT_NEAR(T(1, 13, 1), 24.0f, 1e-4);  // summer: the 80 % class's hours
  EXPECT_NEAR(T(2, 14, 1), 18.0f, 1e-4);  // winter: the 20 % class's hours
}

TEST_F(UserDayAveraging, TwoUserDaysAreWeightedByTheirDaysPerWeek) {
  struct Case {
    float days1, days2;
    float dayWeek, wholeWeek;
  };
  const Case cases[] = {
      {5, 2, 25.0f, 22.333334f},  // 5/7 x 23 + 2/7 x 30; 5/7 x 20.3333 + 2/7 x 27.3333
      {6, 1, 24.0f, 21.333334f},  // 6/7 x 23 + 1/7 x 30
  };
  for (const Case& c : cases) {
    SetUp();
    runTables().Bl_TwoUserDays = true;
    Lv().Lv_DaysPerWeek.at(1) = c.days1;
    Lv().Lv_DaysPerWeek.at(2) = c.days2;
    runTables().USERDAY_I = 1;
    AverageUserDay();
    runTables().USERDAY_I = 2;
    AverageUserDay();
    EXPECT_NEAR(T(1, 0, 1), 23.0f, 1e-4) << c.days1;
    EXPECT_NEAR(T(1, 0, 2), 30.0f, 1e-4) << c.days1;
    EXPECT_NEAR(T(1, 0, 0), c.dayWeek, 1e-4) << c.days1;
    EXPECT_NEAR(T(0, 0, 1), 20.333334f, 1e-4) << c.days1;
    EXPECT_NEAR(T(0, 0, 2), 27.333334f, 1e-4) << c.days1;
    EXPECT_NEAR(T(0, 0, 0), c.wholeWeek, 1e-4) << c.days1;
    // March has no hours: its weights become 1 and its means 0.
    EXPECT_EQ(T(0, 3, 0), 0.0f);
    EXPECT_EQ(saved_, 1);
    EXPECT_EQ(merged_, 1);
  }
}

TEST_F(UserDayAveraging, MeanFlowsOfOneUserDay) {
  BalanceFlows(1, 10.0f, 21.0f);
  runTables().Bv_MeanFlow(1, 1, 4) = 9.0f;
  runTables().Bv_MeanFlow(0, 1, 4) = 0.0f;  // no weight: the sum stays
  AverageUserDay();
  const auto& MF = runTables().Bv_MeanFlow;
  for (int u = 0; u <= 2; ++u) {
    EXPECT_FLOAT_EQ(MF(u, 1, 1), 2.0f) << u;
    EXPECT_FLOAT_EQ(MF(u, 2, 1), 3.0f) << u;
    EXPECT_NEAR(MF(u, 0, 1), 62.0f / 24.0f, 1e-6) << u;  // 14 night hours and 10 day hours
    EXPECT_FLOAT_EQ(MF(u, 1, 4), 9.0f) << u;
  }
  // The regulation check gets its flows with one user day too.
  EXPECT_NEAR(runTables().BBRMeanFlows.at(0), 62.0f / 24.0f, 1e-6);
  EXPECT_NEAR(runTables().BBRMeanFlows.at(3), 62.0f / 24.0f, 1e-6);
  EXPECT_NEAR(runTables().BBRMeanFlows.at(6), 62.0f / 24.0f, 1e-6);
}

TEST_F(UserDayAveraging, MeanFlowsOfTwoUserDaysEachFromItsOwnSums) {
  runTables().Bl_TwoUserDays = true;
  BalanceFlows(1, 10.0f, 21.0f);
  runTables().Bv_MeanFlow(0, 1, 4) = 0.0f;  // no weight: 0 with two user days
  AverageUserDay();
  runTables().USERDAY_I = 2;
  // User day 2 adds to rows that hold nothing of user day 1.
  BalanceFlows(2, 20.0f, 28.0f);
  AverageUserDay();
  const auto& MF = runTables().Bv_MeanFlow;
  EXPECT_FLOAT_EQ(MF(1, 1, 0), 2.0f);
  EXPECT_FLOAT_EQ(MF(2, 1, 0), 4.0f);
  EXPECT_FLOAT_EQ(MF(2, 2, 0), 4.0f);
  EXPECT_FLOAT_EQ(MF(2, 0, 0), 4.0f);
  EXPECT_NEAR(MF(0, 1, 0), 18.0 / 7.0, 1e-5);  // 2/7 x 4 + 5/7 x 2
  EXPECT_NEAR(MF(0, 2, 0), 23.0 / 7.0, 1e-5);  // 2/7 x 4 + 5/7 x 3
  EXPECT_NEAR(MF(0, 0, 0), 2.0 / 7.0 * 4.0 + 5.0 / 7.0 * 62.0 / 24.0, 1e-5);
  EXPECT_EQ(MF(1, 1, 4), 0.0f);
  EXPECT_NEAR(runTables().BBRMeanFlows.at(6), MF(0, 0, 0), 1e-6);
  EXPECT_NEAR(runTables().BBRMeanFlows.at(0), MF(0, 0, 1), 1e-6);
}

// Each mean is a time mean over the hours its kind counts. What two user days' balances leave,
// l/(s m2) over hours h:
//   kind 0, both user days: day 1.2 over 1000 h, night 0.1 over 1400 h (the year's 10 : 14);
//   kind 1, day hours fewer than 10 : 14: user day 1 day 1.2 over 200 h, night 0.1 over 400 h;
//           user day 2 day 0.3 over 200 h, night 0.1 over 400 h;
//   kind 2, weekdays need no heat by day: user day 1 night 0.1 over 700 h only; user day 2 day
//           0.3 over 100 h, night 0.1 over 800 h;
//   kind 3, no hour at all.
TEST_F(UserDayAveraging, EachMeanFlowIsATimeMeanOverTheHoursItsKindCounts) {
  struct Part {
    int u, p, kind;
    float flow, hours;
  };
  const Part parts[] = {{1, 1, 0, 1.2f, 1000}, {1, 2, 0, 0.1f, 1400}, {2, 1, 0, 1.2f, 1000}, {2, 2, 0, 0.1f, 1400},
                        {1, 1, 1, 1.2f, 200},  {1, 2, 1, 0.1f, 400},  {2, 1, 1, 0.3f, 200},  {2, 2, 1, 0.1f, 400},
                        {1, 2, 2, 0.1f, 700},  {2, 1, 2, 0.3f, 100},  {2, 2, 2, 0.1f, 800}};
  RunTables& rt = runTables();
  rt.Bl_TwoUserDays = true;
  for (int u = 1; u <= 2; ++u) {
    rt.USERDAY_I = static_cast<Integer>(u);
    for (const Part& b : parts) {
      if (b.u != u) continue;
      rt.Bv_MeanFlow(u, b.p, b.kind) += b.flow * b.hours;
      rt.Bv_MeanFlow(0, b.p, b.kind) += b.hours;
    }
    AverageUserDay();
  }
  struct Case {
    int u, p, kind;
    double mean, hours;
  };
  const Case cases[] = {
      // The year: (1.2 x 1000 + 0.1 x 1400) / 2400 = 0.558333, the 10 : 14 blend of the day parts.
      {1, 0, 0, 1340.0 / 2400.0, 2400},
      {0, 0, 0, 1340.0 / 2400.0, 2400},  // 5/7 x 2400 + 2/7 x 2400 hours
      // (240 + 40) / 600 = 0.466667, not (10 x 1.2 + 14 x 0.1) / 24 = 0.558333.
      {1, 0, 1, 280.0 / 600.0, 600},
      {2, 0, 1, 100.0 / 600.0, 600},  // (60 + 40) / 600
      {0, 1, 1, 5.0 / 7.0 * 1.2 + 2.0 / 7.0 * 0.3, 200},
      // (5/7 x 280 + 2/7 x 100) / (5/7 x 600 + 2/7 x 600) = 228.571 / 600
      {0, 0, 1, (5.0 / 7.0 * 280.0 + 2.0 / 7.0 * 100.0) / 600.0, 600},
      // Weekdays: no hour by day, the night's 0.1 alone, not 14/24 x 0.1 = 0.058.
      {1, 1, 2, 0.0, 0},
      {1, 0, 2, 0.1, 700},
      {2, 0, 2, 110.0 / 900.0, 900},  // (30 + 80) / 900
      // The week by day: the holidays' 100 hours alone, 0.3, not 2/7 x 0.3 = 0.086.
      {0, 1, 2, 0.3, 2.0 / 7.0 * 100.0},
      {0, 2, 2, 0.1, 5.0 / 7.0 * 700.0 + 2.0 / 7.0 * 800.0},
      // (5/7 x 70 + 2/7 x 110) / (5/7 x 700 + 2/7 x 900) = 81.4286 / 757.143 = 0.107547
      {0, 0, 2, (5.0 / 7.0 * 70.0 + 2.0 / 7.0 * 110.0) / (5.0 / 7.0 * 700.0 + 2.0 / 7.0 * 900.0),
       5.0 / 7.0 * 700.0 + 2.0 / 7.0 * 900.0},
      {0, 0, 3, 0.0, 0},
      {0, 1, 3, 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "u " << c.u << " p " << c.p << " kind " << c.kind);
    EXPECT_NEAR(rt.Bv_MeanFlow(c.u, c.p, c.kind), c.mean, 1e-5 * c.mean + 1e-7);
    EXPECT_NEAR(rt.Bv_MeanFlowHours(c.u, c.p, c.kind), c.hours, 1e-5 * c.hours);
  }
  // The regulation check reads the week's whole-day means of kinds 1, 2 and 0.
  EXPECT_NEAR(rt.BBRMeanFlows.at(0), rt.Bv_MeanFlow(0, 0, 1), 1e-7);
  EXPECT_NEAR(rt.BBRMeanFlows.at(3), 0.107547, 1e-5);
  EXPECT_NEAR(rt.BBRMeanFlows.at(6), 1340.0 / 2400.0, 1e-5);

  // One user day: a day part without hours of a kind leaves the whole day to the night, 0.1.
  SetUp();
  runTables().Bv_MeanFlow(1, 2, 2) = 0.1f * 700.0f;
  runTables().Bv_MeanFlow(0, 2, 2) = 700.0f;
  AverageUserDay();
  for (int u = 0; u <= 2; ++u) {
    EXPECT_NEAR(runTables().Bv_MeanFlow(u, 0, 2), 0.1, 1e-6) << u;
    EXPECT_EQ(runTables().Bv_MeanFlowHours(u, 1, 2), 0.0f) << u;
    EXPECT_FLOAT_EQ(runTables().Bv_MeanFlowHours(u, 0, 2), 700.0f) << u;
  }
  EXPECT_NEAR(runTables().BBRMeanFlows.at(3), 0.1, 1e-6);
}

TEST_F(UserDayAveraging, ChillerElectricityIsSplitByTheDaysPerWeek) {
  struct Case {
    bool twoDays;
    float days1, days2;
    float e1, e2;
  };
  // 700 + 700 Wh/m2 of chiller electricity in each user day.
  const Case cases[] = {{false, 5, 2, 1000.0f, 400.0f}, {false, 6, 1, 1200.0f, 200.0f},
                        {true, 5, 2, 1000.0f, 400.0f}, {true, 6, 1, 1200.0f, 200.0f}};
  for (const Case& c : cases) {
    SetUp();
    runTables().Bl_TwoUserDays = c.twoDays;
    Lv().Lv_DaysPerWeek.at(1) = c.days1;
    Lv().Lv_DaysPerWeek.at(2) = c.days2;
    Chillers(700.0f, 700.0f);
    AverageUserDay();
    if (c.twoDays) {
      runTables().USERDAY_I = 2;
      AverageUserDay();
    }
    EXPECT_NEAR(runTables().Lv_ChillerElUserDay.at(1), c.e1, 1e-3) << c.twoDays << c.days1;
    EXPECT_NEAR(runTables().Lv_ChillerElUserDay.at(2), c.e2, 1e-3) << c.twoDays << c.days1;
  }
}

TEST_F(UserDayAveraging, MonthSetsAreWeightedAndSummedWithTheirWasteHotWater) {
  runTables().Bl_TwoUserDays = true;
  AverageUserDay();
  // User day 1's months at 5/7; 60 % of the hot water goes with the waste water.
  EXPECT_NEAR(MonthResults(1, 4).HotWater().Ene(1), 50.0f, 1e-3);
  EXPECT_NEAR(MonthResults(1, 4).HeatWaterWaist().Ene(1), 30.0f, 1e-3);
  EXPECT_NEAR(MonthResults(1, 4).HeatWaterWaist().Ene(2), 60.0f, 1e-3);
  EXPECT_NEAR(MonthResults(1, 4).HeatWaterWaist().Ene(0), 90.0f, 1e-3);
  EXPECT_NEAR(MonthResults(1, 0).HotWater().Ene(1), 600.0f, 1e-2);
  runTables().USERDAY_I = 2;
  AverageUserDay();
  EXPECT_NEAR(MonthResults(2, 4).HotWater().Ene(2), 40.0f, 1e-3);  // 2/7 x 140
  // The week's year: twelve months of the full figures, the waste included.
  EXPECT_NEAR(MonthResults(1, 0).HotWater().Ene(1), 840.0f, 1e-2);
  EXPECT_NEAR(MonthResults(1, 0).HeatWaterWaist().Ene(0), 12 * 126.0f, 1e-2);
}

TEST_F(UserDayAveraging, TheAccumulatedResultCarriesTheSeasonReduction) {
  MonthDistrub().MonthDistrub_Control.at(1) = 1;
  runTables().MonthFactors.at(1, 0) = 0.5f;   // lighting
  runTables().MonthFactors.at(3, 0) = 0.25f;  // auxiliary
  runTables().Bl_TwoUserDays = true;
  for (int u = 1; u <= 2; ++u) {
    // Each user day's energy balance leaves its own summed result.
    YearResult().LightPart().SetEne(0, 700.0);
    YearResult().AuxPart().SetEne(1, 700.0);
    runTables().USERDAY_I = static_cast<Integer>(u);
    AverageUserDay();
  }
  EXPECT_NEAR(YearResult().LightPart().Ene(0), 350.0f, 1e-3);
  EXPECT_NEAR(MultiResult().Res().LightPart().Ene(0), 350.0f, 1e-3);  // 5/7 and 2/7 of 350
  EXPECT_NEAR(MultiResult().Res().AuxPart().Ene(1), 175.0f, 1e-3);

  // Without operating periods nothing is cut.
  SetUp();
  YearResult().LightPart().SetEne(0, 700.0);
  runTables().MonthFactors.at(1, 0) = 0.5f;
  AverageUserDay();
  EXPECT_FLOAT_EQ(YearResult().LightPart().Ene(0), 700.0f);
}

}  // namespace
}  // namespace qn7
