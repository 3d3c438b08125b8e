#include "calc/balance_preparation.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BalancePreparation : public test::StateTest {
 protected:
  // A typed storage size, interpolated against these reference sizes.
  static void TypedSizeWithReferences(float l1, float l2, float l3) {
    Bv().Bv_HeavySelect = 3;
    RunTables& rt = runTables();
    rt.SizeReference[0] = l1;
    rt.SizeReference[1] = l2;
    rt.SizeReference[2] = l3;
  }
};

TEST_F(BalancePreparation, SizeFactorByStorageSizeWithTheLimitsOnTheirSides) {
  struct Case {
    float size;
    float factor;
  };
  // Below 300000 light, up to and with 1250000 medium, above heavy; no storage at all gives 1.
  const Case cases[] = {{0.0f, 1.0f},       {1.0f, 0.72f},      {299999.0f, 0.72f}, {300000.0f, 0.7f},
                        {1250000.0f, 0.7f}, {1250001.0f, 0.67f}};
  for (const Case& c : cases) {
    Lv().Lv_MaxStoreEffekt = c.size;
    EXPECT_FLOAT_EQ(SizeDependentFactor(0.72f, 0.7f, 0.67f), c.factor) << c.size;
  }
}

TEST_F(BalancePreparation, TypedStorageSizeInterpolatesBetweenTheReferenceSizes) {
  TypedSizeWithReferences(50000.0f, 0.0f, 250.0f);
  // 0.7 - (0.7 - 0.67) x 100 / 250 = 0.688
  Lv().Lv_MaxStoreEffekt = 100.0f;
  EXPECT_NEAR(SizeDependentFactor(0.72f, 0.7f, 0.67f), 0.688f, 1e-6f);
  // Above the top reference: 0.67 - 0.17 x 251 / 250 falls below 0.5 and is held there.
  Lv().Lv_MaxStoreEffekt = 251.0f;
  EXPECT_FLOAT_EQ(SizeDependentFactor(0.72f, 0.7f, 0.67f), 0.5f);
}

// Every span of the typed size against the program's reference sizes 50000, 300000, 1250000.
// The middle-light span divides by the top reference: 0.72 - 0.02 x 50000 / 1200000, not
// / 250000 (0.716).
TEST_F(BalancePreparation, TypedStorageSizeInEachSpanOfTheReferenceSizes) {
  TypedSizeWithReferences(50000.0f, 300000.0f, 1250000.0f);
  struct Case {
    float size;
    double factor;
  };
  const Case cases[] = {{25000.0f, 0.86},         // 1 - 0.28 x 25000 / 50000
                        {50000.0f, 0.72},         // the lightest span's end
                        {100000.0f, 0.71916667},  // 0.72 - 0.02 x 50000 / 1200000
                        {800000.0f, 0.68421053},  // 0.7 - 0.03 x 500000 / 950000
                        {2500000.0f, 0.5}};       // 0.67 - 0.17 x 2 held at 0.5
  for (const Case& c : cases) {
    Lv().Lv_MaxStoreEffekt = c.size;
    EXPECT_NEAR(SizeDependentFactor(0.72f, 0.7f, 0.67f), c.factor, 1e-6) << c.size;
  }
}

TEST_F(BalancePreparation, CoincidingReferenceSizesRaiseDivisionByZero) {
  TypedSizeWithReferences(0.0f, 0.0f, 0.0f);
  Lv().Lv_MaxStoreEffekt = 0.0f;  // the lightest span, measured against a reference of 0
  EXPECT_EQ(test::ErrorNumberOf([] { SizeDependentFactor(0.72f, 0.7f, 0.67f); }), 11);
}

TEST_F(BalancePreparation, OperatingWeightsOfClassesFollowTheBuildingsMonths) {
  MonthShareTable& share = climateTables().Kv_MonthShare;
  auto& months = MonthDistrub().MonthDistrub_Factors;
  // Class 0 has its hours in January (0.25) and July (0.75); class 5 none.
  share.at(0, 1, 0) = 0.25f;
  share.at(0, 7, 0) = 0.75f;
  for (int m = 1; m <= 12; ++m) {
    months.at(0, m) = 1.0f;
    months.at(6, m) = 1.0f;
    months.at(3, m) = m <= 6 ? 1.0f : 0.0f;
  }
  months.at(0, 7) = 0.0f;  // the building closed in July

  ClearRunAccumulators();
  const RunTables& rt = runTables();
  // (0.25 x 1 + 0.75 x 0) / (0.25 + 0.75) for both day parts and every group
  for (int g = 0; g <= 6; ++g) {
    EXPECT_FLOAT_EQ(rt.Pv_ClassMonthWeight.at(1, g, 0), 0.25f) << g;
    EXPECT_FLOAT_EQ(rt.Pv_ClassMonthWeight.at(2, g, 0), 0.25f) << g;
    EXPECT_FLOAT_EQ(rt.Pv_ClassMonthWeight.at(1, g, 5), 0.0f) << g;
  }
  // Month 0: the mean of the group's twelve months (11 of 12 for the building, 6 of 12 for group 3).
  EXPECT_FLOAT_EQ(months.at(0, 0), 11.0f / 12.0f);
  EXPECT_FLOAT_EQ(months.at(3, 0), 0.5f);
  // The extra electricity's hours: the class's shares times its monthly operation.
  EXPECT_FLOAT_EQ(rt.Pv_GroupMonthHours.at(6, 7), 0.75f);
  EXPECT_FLOAT_EQ(rt.Pv_GroupMonthHours.at(6, 0), 1.0f);

  // A second run gives the same weights: nothing accumulates between runs.
  ClearRunAccumulators();
  EXPECT_FLOAT_EQ(rt.Pv_ClassMonthWeight.at(1, 0, 0), 0.25f);
  EXPECT_FLOAT_EQ(months.at(0, 0), 11.0f / 12.0f);
}

class SplitBase : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    for (int c = kClassMin; c <= kClassMax; ++c) {
      rt.Kv_DayPartTemp.at(1, c) = c / 2.0f;
      rt.Kv_DayPartTemp.at(2, c) = c / 2.0f - 1.0f;
    }
    rt.Kv_HighestTemp.at(1) = 10.25f;  // class Int(20.5) = 20
    rt.Kv_HighestTemp.at(2) = 8.0f;
    BvInput& bv = Bv();
    bv.Bv_Base.at(0) = 100.0f;  // m2
    bv.Bv_Base.at(2) = 0.2f;    // W/m2K: 20 W/K
    bv.Bv_Base.at(3) = 8.0f;    // degC beyond the base
  }
};

TEST_F(SplitBase, OneBasePartKeepsTheBaseTemperatureAndAnOutdoorShareMixes) {
  Bv().Bv_BaseFloor_AirInfluence = 0.25f;
  SplitBaseArea();
  const RunTables& rt = runTables();
  EXPECT_FLOAT_EQ(rt.Bv_BaseUA, 20.0f);
  EXPECT_FLOAT_EQ(rt.Bv_BaseSplitShare, 0.0f);
  // class 10, day: outdoor 5 degC; mix 0 and 2 the base's 8, mix 1 0.75 x 8 + 0.25 x 5
  EXPECT_FLOAT_EQ(rt.Kv_BaseZoneTemp(0, 1, 10), 8.0f);
  EXPECT_FLOAT_EQ(rt.Kv_BaseZoneTemp(1, 1, 10), 7.25f);
  EXPECT_FLOAT_EQ(rt.Kv_BaseZoneTemp(2, 1, 10), 8.0f);
  // the warmest class in use of the night (class 16: 7 degC): 0.75 x 8 + 0.25 x 7
  EXPECT_FLOAT_EQ(rt.Kv_BaseZoneTempAtTop.at(1, 2), 7.75f);
  EXPECT_FLOAT_EQ(rt.Kv_BaseZoneTempAtTop.at(1, 1), rt.Kv_BaseZoneTemp(1, 1, 20));
}

TEST_F(SplitBase, SideConductancesSplitTheBaseHalfFromTheFirstRunOn) {
  RunTables& rt = runTables();
  rt.Bv_BaseSides.at(0) = 5.0f;
  rt.Bv_BaseSides.at(1) = 1.0f;  // S1 = 5 W/K, S2 = 0
  for (int run = 1; run <= 2; ++run) {
    SplitBaseArea();
    EXPECT_FLOAT_EQ(rt.Bv_BaseUA, 20.0f);
    EXPECT_FLOAT_EQ(rt.Bv_BaseSplitShare, 0.5f);
    // F = (5 + 10) / (15 + 10) = 0.6; class 10, day (5 degC): 0.6 x 5 + 0.4 x 8 = 6.2
    EXPECT_NEAR(rt.Kv_BaseZoneTemp(0, 1, 10), 6.2f, 1e-5f) << run;
    // mix 2: 0.5 x 8 + 0.5 x 5
    EXPECT_FLOAT_EQ(rt.Kv_BaseZoneTemp(2, 1, 10), 6.5f) << run;
  }
}

TEST_F(SplitBase, NoConductanceAtAllKeepsTheBaseTemperature) {
  Bv().Bv_Base.at(0) = 0.0f;
  SplitBaseArea();
  EXPECT_FLOAT_EQ(runTables().Bv_BaseUA, 0.0f);
  EXPECT_FLOAT_EQ(runTables().Kv_BaseZoneTemp(0, 2, -40), 8.0f);
}

TEST_F(SplitBase, IntakeTemperatureFollowsTheSpecialCurveWhenSwitchedOn) {
  struct Case {
    float a, b, c, d;  // outdoor points and their intake temperatures
    int curveOn;
    int outdoorClass;
    float intake;
  };
  const Case cases[] = {
      {-10, 10, 5, 15, 1, -40, 5.0f},   // -20 degC, below the curve
      {-10, 10, 5, 15, 1, 40, 15.0f},   // 20 degC, above it
      {-10, 10, 5, 15, 1, 0, 10.0f},    // 0 degC, half-way
      {0, 0, 8, 8, 1, -10, 8.0f},       // one point, one temperature: the curve holds
      {0, 0, 8, 8, 1, 10, 8.0f},
      {0, 0, 5, 15, 1, -10, -5.0f},     // one point, two temperatures: the outdoor air
      {-10, 10, 5, 15, 0, -40, -20.0f}, // switched off
  };
  BvInput& bv = Bv();
  runTables().USERDAY_I = 2;
  for (const Case& k : cases) {
    bv.Bv_SpecialInairV.at(2, 0) = k.a;
    bv.Bv_SpecialInairV.at(2, 1) = k.b;
    bv.Bv_SpecialInairV.at(2, 2) = k.c;
    bv.Bv_SpecialInairV.at(2, 3) = k.d;
    bv.Bv_SpecialInairI.at(2, 1) = k.curveOn;
    SplitBaseArea();
    EXPECT_FLOAT_EQ(runTables().Kv_IntakeTemp(2, 1, k.outdoorClass), k.intake) << k.outdoorClass;
  }
  EXPECT_FLOAT_EQ(runTables().Kv_IntakeTemp(1, 1, -40), 0.0f);  // user day 1 untouched
}

}  // namespace
}  // namespace qn7
