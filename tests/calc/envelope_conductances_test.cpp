#include "calc/envelope_conductances.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A box of 400 m² floor: walls S 100, E 50, W 50, N 100 m² at U 0.2; windows S 20, E 5, W 5,
// N 10 m² at U 1.0; a door of 4 m² at U 1.5 on the north; roof 200 m² at U 0.1 with 10 m² of
// roof windows at U 1.2; slab 200 m² at U 0.15.
//   net walls: S 80 x 0.2 = 16, E 45 x 0.2 = 9, W 9, N 86 x 0.2 = 17.2
//   roof: 190 x 0.1 + 10 x 1.2 = 31          -> opaque 16 + 9 + 9 + 17.2 + 31 = 82.2 W/K
//   windows and doors: 20 + 5 + 5 + (10 + 4 x 1.5 = 16) = 46 W/K
//   sum of U x A towards outdoors: 128.2 W/K; slab 30 W/K apart
void SetBox(BvInput& bv) {
  const float wall[4] = {100, 50, 50, 100};
  const float window[4] = {20, 5, 5, 10};
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Wall.at(f, 0) = wall[f];
    bv.Bv_Wall.at(f, 2) = 0.2f;
    bv.Bv_Window.at(f, 0) = window[f];
    bv.Bv_Window.at(f, 2) = 1.0f;
  }
  bv.Bv_PortArea.at(3) = 4;
  bv.Bv_PortUVal.at(3) = 1.5f;
  bv.Bv_Roof.at(0) = 200;
  bv.Bv_Roof.at(2) = 0.1f;
  bv.Bv_Roof.at(3) = 10;
  bv.Bv_Roof.at(6) = 1.2f;
  bv.Bv_Base.at(0) = 200;
  bv.Bv_Base.at(2) = 0.15f;
  bv.Bv_Totalyta = 400;
  // 0.5 air changes of 1000 m³: 0.5 x 1000 / 3600 x 1215.6 = 168.8333 W/K at no temperature
  // difference, times 1 + 10 x sqrt(dT) / 100 beside it.
  bv.Bv_Leaking = 0.5f;
  bv.Bv_VOLYM = 1000;
  bv.Bv_Leakfakt = 10;
}

constexpr float kLeakBase = 168.83333f;

class EnvelopeConductances : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    SetBox(Bv());
  }
  FixedArray<Single, 0, 12>& ua() { return runTables().Lv_EnvelopeUA; }
};

TEST_F(EnvelopeConductances, OpaqueAndOpeningTotalsSumToTheEnvelopesUA) {
  LoadEnvelopeConductances();
  const float expected[13] = {16, 9, 9, 17.2f, 31, 30, 82.2f, 0, 46, 20, 5, 5, 16};
  for (int i = 0; i <= 12; ++i) EXPECT_NEAR(ua().at(i), expected[i], 1e-4) << i;
  EXPECT_NEAR(ua().at(6) + ua().at(8), 128.2f, 1e-4);
  EXPECT_NEAR(runTables().Lv_BaseUA, 30.0f, 1e-5);
}

TEST_F(EnvelopeConductances, ThermalBridgesEnterTheirWallsConductance) {
  UmClass& um = Um();
  um.Exist = 0;
  um.SetPoint_Bridge_Nr(1);
  um.SetPoint_Bridge_Uvalue(1, 0.5f);
  um.SetPoint_Bridge_Meas(1, kBridgeCountPerPart);
  for (Integer d = 0; d < 6; ++d) um.SetPoint_Bridge_NumberPerDirection(d, 1, 0);
  um.SetPoint_Bridge_NumberPerDirection(1, 1, 10);  // 10 x 0.5 = 5 W/K on the south wall
  ua().at(6) = -1.0f;  // the placeholders are not taken when bridges exist
  LoadEnvelopeConductances();
  EXPECT_NEAR(ua().at(0), 21.0f, 1e-4);
  EXPECT_NEAR(ua().at(6), 87.2f, 1e-4);
}

TEST_F(EnvelopeConductances, NoEnvelopeWorkedOutYetGivesPlaceholdersAndKeepsTheRest) {
  ua().at(6) = -1.0f;
  ua().at(5) = 7.0f;
  ua().at(9) = 3.0f;
  runTables().Lv_BaseUA = 2.0f;
  LoadEnvelopeConductances();
  EXPECT_EQ(ua().at(0), 0.0f);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ua().at(i), 0.002f);
  EXPECT_EQ(ua().at(6), 0.1f);
  EXPECT_EQ(ua().at(8), 0.0f);
  EXPECT_EQ(ua().at(5), 7.0f);
  EXPECT_EQ(ua().at(9), 3.0f);
  EXPECT_EQ(runTables().Lv_BaseUA, 2.0f);
}

TEST_F(EnvelopeConductances, StudyAndScenarioFactorsScaleTheOpaqueConductanceInTheirOrder) {
  struct Case {
    bool study, scenario, noOpaque, placeholders;
    float expected6;
  };
  const Case cases[] = {
      {true, false, false, false, 164.4f},   // 82.2 x 2
      {false, true, false, false, 41.1f},    // 82.2 x 0.5
      {true, true, false, false, 82.2f},     // x 2 x 0.5
      {false, false, true, false, 30.0f},    // under 0.1: the slab's 30
      {false, true, true, false, 15.0f},     // the slab's 30, then x 0.5
      {true, false, true, false, 30.0f},     // 0 x 2 is still under 0.1
      {false, true, false, true, 0.05f},     // placeholder 0.1 x 0.5
      {true, false, false, true, 0.1f},      // the study does not touch the placeholder
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.noOpaque) {
      for (int f = 0; f < 4; ++f) Bv().Bv_Wall.at(f, 2) = 0;
      Bv().Bv_Roof.at(0) = 0;
      Bv().Bv_Roof.at(3) = 0;
    }
    if (c.placeholders) ua().at(6) = -1.0f;
    appState().ParamStudyActive = c.study ? 1 : 0;
    appState().ParamStudyUFactor = 2.0f;
    appState().PrimTrimOn.at(6) = c.scenario ? 1 : 0;
    appState().PrimTrimFactor.at(6) = 0.5f;
    LoadEnvelopeConductances();
    EXPECT_NEAR(ua().at(6), c.expected6, 1e-4) << c.study << c.scenario << c.noOpaque << c.placeholders;
  }
}

TEST_F(EnvelopeConductances, AreaSumsCountWholeStoreysTwice) {
  // Element 0 is the floor area of one storey, element 3 the storeys above ground.
  Bv().Bv_Floor.at(0) = 100;
  struct Case {
    float storeys, storage;
  };
  // walls 300 m²; every whole storey adds both faces of its 100 m² floor: 2.7 storeys are two,
  // 300 + 2 · 2 · 100 = 700 (read the other way round, 100 storeys of 2.7 m² would give 840)
  const Case cases[] = {{0, 300}, {0.99f, 300}, {1, 500}, {2.7f, 700}, {-3, 300}};
  for (const Case& c : cases) {
    Bv().Bv_Floor.at(3) = c.storeys;
    SumEnvelopeArea();
    EXPECT_EQ(runTables().Bv_StorageArea, c.storage) << c.storeys;
    EXPECT_EQ(Bv().Bv_TotalOmgivningsyta, 500.0f);  // roof 200 + walls 300
  }
}

class ClassLossFactors : public EnvelopeConductances {
 protected:
  void SetUp() override {
    EnvelopeConductances::SetUp();
    LoadEnvelopeConductances();
    BalanceTables& b = balanceTables();
    b.Lv_ClassLossFactor.at(0, 2) = b.Lv_ClassLossFactor.at(1, 2) = -7.0f;
    runTables().Lv_ClassLeakConductance.at(2) = -7.0f;
  }
  float dayLeak() { return runTables().Lv_ClassLeakConductance.at(2); }
  float nightFactor() { return balanceTables().Lv_ClassLossFactor.at(1, 2); }
};

TEST_F(ClassLossFactors, LeakageAtTheDayAndNightIndoorTemperaturesJoinsTheEnvelope) {
  // class 2 is 1 degC: day 26 gives dT 25 and the leakage 168.8333 x 1.5 = 253.25 W/K,
  // night 17 gives dT 16 and 168.8333 x 1.4 = 236.3667 W/K
  SetClassLossFactors(26, 17, 2);
  const BalanceTables& b = balanceTables();
  EXPECT_NEAR(dayLeak(), kLeakBase * 1.5f, 1e-3);
  EXPECT_NEAR(b.Lv_ClassLossFactor.at(0, 2), (128.2f + 253.25f) / 400, 1e-5);
  EXPECT_NEAR(b.Lv_ClassLossRecip.at(0, 2), 400 / (128.2f + 253.25f), 1e-4);
  EXPECT_NEAR(nightFactor(), (128.2f + 236.36667f) / 400, 1e-5);
  EXPECT_NEAR(b.Lv_ClassLossRecip.at(1, 2), 400 / (128.2f + 236.36667f), 1e-4);
}

TEST_F(ClassLossFactors, NoEnvelopeGivesTheNoLossPairAndWritesNothingElse) {
  // exactly 0.1 W/K counts as none, just above it does not
  ua().at(6) = 0.1f;
  ua().at(8) = 0.0f;
  SetClassLossFactors(21, 21, 2);
  for (int d = 0; d <= 1; ++d) {
    EXPECT_EQ(balanceTables().Lv_ClassLossFactor.at(d, 2), 1e-15f);
    EXPECT_EQ(balanceTables().Lv_ClassLossRecip.at(d, 2), 1e15f);
  }
  EXPECT_EQ(dayLeak(), -7.0f);
  ua().at(6) = 0.11f;
  SetClassLossFactors(21, 21, 2);
  EXPECT_NE(dayLeak(), -7.0f);
}

TEST_F(ClassLossFactors, ANegativeFactorKeepsItsNegativeReciprocalAndNoFloorAreaIsAnError) {
  Bv().Bv_Leaking = 0;
  Bv().Bv_Totalyta = -400;
  ua().at(6) = 200.0f;
  ua().at(8) = 0.0f;  // 200 W/K over -400 m²: factor -0.5
  SetClassLossFactors(21, 21, 2);
  EXPECT_EQ(balanceTables().Lv_ClassLossFactor.at(0, 2), -0.5f);
  EXPECT_EQ(balanceTables().Lv_ClassLossRecip.at(0, 2), -2.0f);
  Bv().Bv_Totalyta = 0;
  EXPECT_EQ(test::ErrorNumberOf([] { SetClassLossFactors(21, 21, 2); }), 11);
}

TEST_F(ClassLossFactors, IndoorTemperaturesComeFromTheLimitsOrTheGuessCappedAndRaised) {
  RunTables& run = runTables();
  run.USERDAY_I = 2;
  run.Lv_InDoorTemp_Min.at(2, 2, 1) = 10;  // dT 9: 1.3
  run.Lv_InDoorTemp_Min.at(2, 2, 2) = 5;   // dT 4: 1.2
  struct Case {
    Integer mode;
    float maxDay, maxNight, guessDay, guessNight;
    float dayFactor, nightFactor;
  };
  const Case cases[] = {
      {0, 26, 17, 0, 0, 1.5f, 1.4f},    // the highest temperatures while below 100
      {0, 100, 17, 0, 0, 1.3f, 1.2f},   // 100 means none: the lowest
      {1, 100, 100, 55, 50, 1.7f, 1.7f},  // a guess over 50 is 50: dT 49
      {1, 100, 100, 2, 3, 1.3f, 1.2f},  // a guess below the lowest is raised to it
  };
  for (const Case& c : cases) {
    run.Lv_InDoorTemp_Max.at(2, 2, 1) = c.maxDay;
    run.Lv_InDoorTemp_Max.at(2, 2, 2) = c.maxNight;
    run.Lv_IndoorTempGuess.at(0) = c.guessDay;
    run.Lv_IndoorTempGuess.at(1) = c.guessNight;
    SetClassIndoorTemps(c.mode, 2);
    EXPECT_NEAR(dayLeak(), kLeakBase * c.dayFactor, 2e-3) << c.mode << " " << c.maxDay;
    EXPECT_NEAR(nightFactor(), (128.2f + kLeakBase * c.nightFactor) / 400, 1e-5) << c.mode << " " << c.maxDay;
  }
}

TEST_F(EnvelopeConductances, ResetClassTablesStartsColdClassesLowAndWarmClassesHigh) {
  // First, as making the result set starts the settings, which set user day 1.
  YearResult().CoolCh().SetEne(1, 9.0);
  YearResult().BuildingHeat().SetEne(2, 9.0);
  YearResult().BuildingHeat().SetEne(0, 9.0);
  RunTables& run = runTables();
  BalanceTables& b = balanceTables();
  run.USERDAY_I = 2;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    run.Lv_InDoorTemp_Min.at(2, c, 1) = 20;
    run.Lv_InDoorTemp_Min.at(2, c, 2) = 16;
    run.Lv_InDoorTemp_Max.at(2, c, 1) = 26;
    run.Lv_InDoorTemp_Max.at(2, c, 2) = 24;
    b.Lv_BalansTemp.at(2, 1, c) = b.Lv_BalansTemp.at(2, 2, c) = 5;
    b.Lv_BalansTemp.at(1, 1, c) = 5;
  }
  run.Kv_EffectiveHoursSum.at(1) = 3650;
  run.Kv_HighestUsedTemp.at(1) = 27.5f;
  run.Kv_HighestUsedTemp.at(2) = 21.0f;
  ResetClassTables();
  struct Case {
    int c;
    float day, night;
  };
  for (const Case& k : {Case{-100, 20, 16}, Case{-1, 20, 16}, Case{0, 26, 24}, Case{100, 26, 24}}) {
    EXPECT_EQ(run.Lv_ClassIndoorTemp.at(2, 1, k.c), k.day) << k.c;
    EXPECT_EQ(run.Lv_ClassIndoorTemp.at(2, 0, k.c), k.day) << k.c;
    EXPECT_EQ(run.Lv_ClassIndoorTemp.at(2, 2, k.c), k.night) << k.c;
    EXPECT_EQ(run.Lv_ClassIndoorTemp.at(2, -1, k.c), k.night) << k.c;
    EXPECT_EQ(b.Lv_BalansTemp.at(2, 1, k.c), 0.0f);
    EXPECT_EQ(b.Lv_BalansTemp.at(2, 2, k.c), 0.0f);
    EXPECT_EQ(b.Lv_BalansTemp.at(1, 1, k.c), 5.0f);  // the other user day is left alone
  }
  EXPECT_EQ(run.Lv_ClassIndoorTemp.at(1, 1, 0), 0.0f);
  EXPECT_EQ(run.Kv_EffectiveHoursSum.at(1), 0.0f);
  EXPECT_EQ(run.Lv_RegimeFirst.at(0), 27.5f);
  EXPECT_EQ(run.Lv_RegimeFirst.at(1), 21.0f);
  EXPECT_EQ(YearResult().CoolCh().Ene(1), 0.0f);
  EXPECT_EQ(YearResult().BuildingHeat().Ene(2), 0.0f);
  EXPECT_EQ(YearResult().BuildingHeat().Ene(0), 9.0f);  // the year is summed later
}

}  // namespace
}  // namespace qn7
