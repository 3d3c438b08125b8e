// The supply-air flows of a class by climate-control system: the flows, shares, supply-air and
// secondary-heater temperatures of each system, the message of an unknown one, the CAV and VAV
// limits, and the class's rows of the export table.
#include "calc/class_system_flows.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/balance_error_report.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kPreludeClass = 10;  // 5 degC
constexpr Single kFlowSupply = 16.0f;
constexpr Single kFlowSetDay = 20.0f;
constexpr Single kFlowSetNight = 19.0f;

// User day 1, 100 m2, an envelope of 100 W/K. The room (21 degC) is above its set points (20 by
// day, 19 by night), so a secondary heater that runs leaves the supply air (16 degC) as it is:
// the heater temperature shows whether the class prelude put in the set point instead.
// Dimensioning flow 2 l/(s m2), fan-schedule factors 0.8 and 0.5, design flows 1.6 and 2;
// hygiene flows 0.4 and 0.35, kept ones 0.5 and 0.45. Outdoor air 4 degC by day, 2 by night;
// intake air 6 and 3.
class ClassSystemFlowsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    BvInput& bv = Bv();
    rt.USERDAY_I = 1;
    balanceTables().Kv_LowestUsedClass.at(0) = kPreludeClass;
    bv.Bv_Totalyta = 100.0f;
    rt.Lv_EnvelopeUA.at(6) = 100.0f;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    bv.Bv_NightFan.at(1) = 1;
    bv.Bv_HygienFlow.at(1, 1) = 0.4f;
    bv.Bv_HygienFlow.at(1, 2) = 0.35f;
    rt.Lv_FanLevel.at(1, 1) = 0.5f;
    rt.Lv_FanLevel.at(1, 2) = 0.45f;
    bv.Bv_InAirProtected.at(1) = -50.0f;
    bv.Bv_Verkningsgrad.at(1) = 75.0f;
    for (int row = 3; row <= 4; ++row)
      for (int col = 1; col <= 3; ++col) bv.Bv_Details(1, row, col) = 7.0f;
    rt.Lv_FanScheduleFactor.at(1) = 0.8f;
    rt.Lv_FanScheduleFactor.at(2) = 0.5f;
    const Single outdoor[3] = {0.0f, 4.0f, 2.0f};
    const Single intake[3] = {0.0f, 6.0f, 3.0f};
    for (Integer d = 1; d <= 2; ++d) {
      rt.Kv_DayPartTemp.at(d, kPreludeClass) = outdoor[d];
      rt.Kv_IntakeTemp(1, d, kPreludeClass) = intake[d];
      rt.Lv_SupplyAirTemp.at(1, d, kPreludeClass) = kFlowSupply;
      // Supply air at or above the room: the ventilation asks for no flow of its own.
      rt.Lv_SupplyAirTemp.at(1, -d, kPreludeClass) = 30.0f;
      rt.Lv_SecHeatTemp.at(1, d, kPreludeClass) = -99.0f;
      rt.Lv_ClassFlowFraction.at(d, kPreludeClass) = -1.0f;
      w.OutdoorTempDP.at(d) = outdoor[d];
      w.FanTempRise.at(d) = 1.0f;
    }
    for (Integer slot = -1; slot <= 2; ++slot) rt.Lv_ClassIndoorTemp.at(1, slot, kPreludeClass) = 21.0f;
    rt.Lv_InDoorTemp_Min.at(1, kPreludeClass, 1) = kFlowSetDay;
    rt.Lv_InDoorTemp_Min.at(1, kPreludeClass, 2) = kFlowSetNight;
    rt.Lv_InDoorTemp_Max.at(1, kPreludeClass, 1) = 25.0f;
    w.U = 1;
    w.FtempI = kPreludeClass;
    w.ClassOutdoorTemp = 5.0f;
    w.PartDesignFlow.at(1) = 1.6f;
    w.PartDesignFlow.at(2) = 2.0f;
    w.Nivo = kBalanceReset;
    auto& texts = popt().Language();
    for (int n = 1315; n <= 1320; ++n) texts.SetStrings(n, "<" + std::to_string(n) + ">");
  }
  static void System(Integer s) { Bv().Bv_Systemval.at(1) = s; }
  static Single Flow(Integer d) { return balanceTables().Lv_SupplyAirFlow.at(1, d, kPreludeClass); }
  static Single Share(Integer d) { return runTables().Lv_ClassFlowFraction.at(d, kPreludeClass); }
  static Single SecHeat(Integer d) { return runTables().Lv_SecHeatTemp.at(1, d, kPreludeClass); }
  static Single SupplyTemp(Integer slot) { return runTables().Lv_SupplyAirTemp.at(1, slot, kPreludeClass); }

  BalanceWork w;
};

TEST_F(ClassSystemFlowsTest, EachSystemGivesItsFlowsSharesTemperaturesAndLevel) {
  struct Case {
    const char* what;
    Integer system;
    Single flow1, flow2, share1, share2;
    Single secHeat1, secHeat2;
    Single supply1, supply2;
    Integer nivo;
  };
  const Case cases[] = {
      // No flow: the heater takes the set points.
      {"none", 0, 0.0f, 0.0f, 0.0f, 0.0f, kFlowSetDay, kFlowSetNight, kFlowSupply, kFlowSupply, kBalanceReset},
      // Full flow times the fan-schedule factor: 2 x 0.8 = 1.6, 2 x 0.5 = 1; shares 1.6 / 1.6 and
      // 1 / 2.
      {"CAV", 1, 1.6f, 1.0f, 1.0f, 0.5f, kFlowSupply, kFlowSupply, kFlowSupply, kFlowSupply, kBalanceCavDone},
      // The ventilation asks for none; the hygienic minimum 0.4 / 1.6 = 0.25 by day and
      // 0.35 / (0.5 x 2) = 0.35 by night; flows 0.25 x 1.6 and 0.35 x 2.
      {"VAV", 2, 0.4f, 0.7f, 0.25f, 0.35f, kFlowSupply, kFlowSupply, kFlowSupply, kFlowSupply, kBalanceReset},
      // Minimum flows: the hygiene flows without a fan schedule, full shares.
      {"water-cooled", 3, 0.4f, 0.35f, 1.0f, 1.0f, kFlowSupply, kFlowSupply, kFlowSupply, kFlowSupply, kBalanceReset},
      // Hygiene flows of outdoor air; the heater leaves the supply air, the outdoor air.
      {"exhaust air", 4, 0.4f, 0.35f, 1.0f, 1.0f, 4.0f, 2.0f, 4.0f, 2.0f, kBalanceExhaustDone},
      {"natural draught", 5, 0.4f, 0.35f, 1.0f, 1.0f, 4.0f, 2.0f, 4.0f, 2.0f, kBalanceNaturalDone},
  };
  for (const Case& k : cases) {
    SetUp();
    System(k.system);
    EXPECT_TRUE(ClassSystemFlows(w)) << k.what;
    EXPECT_FLOAT_EQ(Flow(1), k.flow1) << k.what;
    EXPECT_FLOAT_EQ(Flow(2), k.flow2) << k.what;
    EXPECT_FLOAT_EQ(Share(1), k.share1) << k.what;
    EXPECT_FLOAT_EQ(Share(2), k.share2) << k.what;
    EXPECT_FLOAT_EQ(SecHeat(1), k.secHeat1) << k.what;
    EXPECT_FLOAT_EQ(SecHeat(2), k.secHeat2) << k.what;
    EXPECT_FLOAT_EQ(SupplyTemp(1), k.supply1) << k.what;
    EXPECT_FLOAT_EQ(SupplyTemp(2), k.supply2) << k.what;
    EXPECT_EQ(w.Nivo, k.nivo) << k.what;
  }
}

TEST_F(ClassSystemFlowsTest, WithoutSystemTheOutdoorAirIsTheClasssOwn) {
  System(0);
  w.OutdoorTempDP.at(1) = w.OutdoorTempDP.at(2) = 99.0f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(w.OutdoorTempDP.at(1), 4.0f);
  EXPECT_FLOAT_EQ(w.OutdoorTempDP.at(2), 2.0f);
}

TEST_F(ClassSystemFlowsTest, SystemsWithoutAUnitBlowOutdoorAirWithoutRecovery) {
  struct Case {
    Integer system;
    Single exhaustFanCell;  // Bv_Details(1, 4, 1..3): only natural draught rewrites them
  };
  for (const Case& k : {Case{4, 7.0f}, Case{5, 100.0f}}) {
    SetUp();
    System(k.system);
    ASSERT_TRUE(ClassSystemFlows(w));
    const RunTables& rt = runTables();
    EXPECT_FLOAT_EQ(SupplyTemp(-1), 4.0f) << k.system;
    EXPECT_FLOAT_EQ(SupplyTemp(-2), 2.0f) << k.system;
    EXPECT_FLOAT_EQ(rt.InAirTemp_2.at(1, 1, kPreludeClass), 4.0f) << k.system;
    EXPECT_FLOAT_EQ(rt.InAirTemp_2.at(1, 2, kPreludeClass), 2.0f) << k.system;
    const BvInput& bv = Bv();
    EXPECT_FLOAT_EQ(bv.Bv_Verkningsgrad.at(1), 0.0f) << k.system;
    EXPECT_FLOAT_EQ(bv.Bv_Details(1, 3, 1), 100.0f) << k.system;
    EXPECT_FLOAT_EQ(bv.Bv_Details(1, 3, 2), 100.0f) << k.system;
    EXPECT_FLOAT_EQ(bv.Bv_Details(1, 3, 3), 1.0f) << k.system;
    EXPECT_FLOAT_EQ(bv.Bv_Details(1, 4, 1), k.exhaustFanCell) << k.system;
    EXPECT_FLOAT_EQ(bv.Bv_Details(1, 4, 2), k.exhaustFanCell) << k.system;
    EXPECT_FLOAT_EQ(bv.Bv_Details(1, 4, 3), k.system == 5 ? 1.0f : 7.0f) << k.system;
  }
}

// An unknown system ends the balance with one question box and writes nothing of the class.
TEST_F(ClassSystemFlowsTest, AnUnknownSystemShowsTheMessageAndStops) {
  for (Integer system : {6, -1}) {
    SetUp();
    ScriptedMessageBoxes boxes;
    System(system);
    balanceTables().Lv_SupplyAirFlow.at(1, 1, kPreludeClass) = 3.0f;
    runTables().ClassCurveTable.at(kPreludeClass, kExportRowDayFlow) = 5.0f;
    EXPECT_FALSE(ClassSystemFlows(w)) << system;
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << system;
    const auto& r = boxes.Records()[0];
    EXPECT_EQ(r.prompt, "<1315>\n<1316>");
    EXPECT_EQ(r.title, "<1317>");
    EXPECT_EQ(MsgBoxIcon(r.buttons), vbQuestion);
    EXPECT_EQ(MsgBoxButtonSet(r.buttons), vbOKOnly);
    EXPECT_FLOAT_EQ(Flow(1), 3.0f);
    EXPECT_FLOAT_EQ(SecHeat(1), -99.0f);
    EXPECT_FLOAT_EQ(runTables().ClassCurveTable.at(kPreludeClass, kExportRowDayFlow), 5.0f);
    EXPECT_EQ(w.Nivo, kBalanceReset);
  }
}

// The heater takes the set point when the day part has no design flow (0.001 or less, compared
// as stored), and in the common tail when the flow is 0.01 or less.
TEST_F(ClassSystemFlowsTest, NoDesignFlowOrNoFlowGivesTheHeaterTheSetPoint) {
  System(1);
  w.PartDesignFlow.at(1) = 0.001f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(Flow(1), 1.6f);  // the fan's own flow: only the heater sees no design flow
  EXPECT_FLOAT_EQ(SecHeat(1), kFlowSetDay);

  SetUp();
  System(1);
  w.PartDesignFlow.at(1) = 0.0011f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(SecHeat(1), kFlowSupply);

  struct Case {
    Single hygieneDay;
    Single expected;
  };
  for (const Case& k : {Case{0.01f, kFlowSetDay}, Case{0.011f, 4.0f}}) {
    SetUp();
    System(5);
    Bv().Bv_HygienFlow.at(1, 1) = k.hygieneDay;
    ASSERT_TRUE(ClassSystemFlows(w));
    EXPECT_FLOAT_EQ(SecHeat(1), k.expected) << k.hygieneDay;
  }
}

// A fan-schedule factor or a design flow of 0 leaves the CAV flow but no share of it.
TEST_F(ClassSystemFlowsTest, CavShareIsZeroWithoutFanScheduleFactorOrDesignFlow) {
  struct Case {
    const char* what;
    Single nightFactor, nightDesign;
    Integer nightFan;
    Single flow2;
  };
  const Case cases[] = {
      // Without a night fan the night runs at its hygiene flow, 0.35.
      {"night factor 0", 0.0f, 2.0f, 0, 0.35f},
      {"night design flow 0", 0.5f, 0.0f, 1, 1.0f},
      {"both set: 0.35 / 2", 0.5f, 2.0f, 0, 0.35f},
  };
  for (const Case& k : cases) {
    SetUp();
    System(1);
    runTables().Lv_FanScheduleFactor.at(2) = k.nightFactor;
    w.PartDesignFlow.at(2) = k.nightDesign;
    Bv().Bv_NightFan.at(1) = k.nightFan;
    ASSERT_TRUE(ClassSystemFlows(w)) << k.what;
    EXPECT_FLOAT_EQ(Flow(2), k.flow2) << k.what;
    const Single expected = k.nightFactor == 0.0f || k.nightDesign == 0.0f ? 0.0f : k.flow2 / k.nightDesign;
    EXPECT_FLOAT_EQ(Share(2), expected) << k.what;
  }
}

// A parametric study scales the fan's flows and the shares follow the scaled flows.
TEST_F(ClassSystemFlowsTest, CavParametricStudyScalesFlowsAndShares) {
  System(1);
  appState().ParamStudyActive = 1;
  appState().ParamStudyFlowFactor = 1.5f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(Flow(1), 2.4f);   // 1.6 x 1.5
  EXPECT_FLOAT_EQ(Flow(2), 1.5f);   // 1 x 1.5
  EXPECT_FLOAT_EQ(Share(1), 1.5f);  // 2.4 / 1.6
  EXPECT_FLOAT_EQ(Share(2), 0.75f);
  EXPECT_FLOAT_EQ(runTables().Lv_CavClassFlow.at(1, kPreludeClass), 2.4f);
  EXPECT_FLOAT_EQ(runTables().Lv_CavClassFlow.at(2, kPreludeClass), 1.5f);
}

// Forced night cooling that goes down to the hygiene flow holds the night's set point; the
// night flow found again after the supply-air step is not scaled by a parametric study.
TEST_F(ClassSystemFlowsTest, CavForcedNightCoolingHoldsTheNightSetPoint) {
  struct Case {
    const char* what;
    Integer lowTempAction;
    Single flow2, share2;
  };
  const Case cases[] = {
      // The room stays below the night set point all the cycle: the minimum flow, the hygiene
      // flow 0.35 without a night fan, 0.35 / 2 of the design flow 2. Scaled to 0.525 for the
      // share (0.2625), found again unscaled.
      {"down to the hygiene flow", 0, 0.35f, 0.2625f},
      // Heating with radiators: the full flow 2 x 1.5, the share 3 / 2 and again 1.5 x 2.
      {"heats", 1, 3.0f, 1.5f},
  };
  for (const Case& k : cases) {
    SetUp();
    System(1);
    RunTables& rt = runTables();
    BvInput& bv = Bv();
    Bl().Bl_ForcedNightCool.at(1) = 1.0f;
    bv.AktivNattKyla.MinTempUte = -10.0f;
    bv.AktivNattKyla.MaxTempUte = 30.0f;
    bv.AktivNattKyla.Lowtempaction = k.lowTempAction;
    bv.Bv_NightFan.at(1) = 0;
    rt.Lv_ClassIndoorTemp.at(1, 0, kPreludeClass) = rt.Lv_ClassIndoorTemp.at(1, -1, kPreludeClass) = 17.0f;
    appState().ParamStudyActive = 1;
    appState().ParamStudyFlowFactor = 1.5f;
    ASSERT_TRUE(ClassSystemFlows(w)) << k.what;
    EXPECT_FLOAT_EQ(Flow(2), k.flow2) << k.what;
    EXPECT_FLOAT_EQ(Share(2), k.share2) << k.what;
    EXPECT_FLOAT_EQ(Flow(1), 2.4f) << k.what;
  }
}

TEST_F(ClassSystemFlowsTest, VavDayFlowFollowsRoomScheduleAndFlowLevels) {
  struct Case {
    const char* what;
    Single room, dayFactor, hoursAtDesign, hoursLow, lowFlow;
    Single flow1, share1;
  };
  const Case cases[] = {
      {"hygienic minimum", 21.0f, 0.8f, 10.0f, 0.0f, 0.5f, 0.4f, 0.25f},
      {"room above its highest temperature: full share", 26.0f, 0.8f, 10.0f, 0.0f, 0.5f, 1.6f, 1.0f},
      {"room at its highest temperature", 25.0f, 0.8f, 10.0f, 0.0f, 0.5f, 0.4f, 0.25f},
      {"no fan-schedule factor: no share, no flow", 21.0f, 0.0f, 10.0f, 0.0f, 0.5f, 0.0f, 0.0f},
      // (4 h x 0.5 + 6 h x 1.6) x 0.8 / 10 h = 0.928
      {"two flow levels", 21.0f, 0.8f, 6.0f, 4.0f, 0.5f, 0.928f, 0.25f},
      {"two levels, no fan-schedule factor", 21.0f, 0.0f, 6.0f, 4.0f, 0.5f, 0.0f, 0.0f},
      {"lower level not below the design flow", 21.0f, 0.8f, 6.0f, 4.0f, 1.6f, 0.4f, 0.25f},
  };
  for (const Case& k : cases) {
    SetUp();
    System(2);
    RunTables& rt = runTables();
    rt.Lv_ClassIndoorTemp.at(1, 1, kPreludeClass) = k.room;
    rt.Lv_FanScheduleFactor.at(1) = k.dayFactor;
    rt.Lv_FlowLevelHours(1, kPreludeClass, 0) = k.hoursAtDesign;
    rt.Lv_FlowLevelHours(1, kPreludeClass, 1) = k.hoursLow;
    rt.LowSupplyAirFlow = k.lowFlow;
    ASSERT_TRUE(ClassSystemFlows(w)) << k.what;
    EXPECT_FLOAT_EQ(Flow(1), k.flow1) << k.what;
    EXPECT_FLOAT_EQ(Share(1), k.share1) << k.what;
    EXPECT_FLOAT_EQ(Flow(2), 0.7f) << k.what;
  }
  // Night: (7 h x 0.5 + 7 h x 2) x 0.5 / 14 h = 0.625
  SetUp();
  System(2);
  runTables().Lv_FlowLevelHours(2, kPreludeClass, 0) = 7.0f;
  runTables().Lv_FlowLevelHours(2, kPreludeClass, 1) = 7.0f;
  runTables().LowSupplyAirFlow = 0.5f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(Flow(2), 0.625f);
}

// The share the ventilation asks for stands when it is above the hygienic minimum.
TEST_F(ClassSystemFlowsTest, VavTakesTheVentilationsShare) {
  System(2);
  RunTables& rt = runTables();
  Bv().Bv_SupplyAirTemp_high.at(1) = -999.0f;
  // The supply air is below the room but at its set point: the full flow.
  rt.Lv_SupplyAirTemp.at(1, -1, kPreludeClass) = 10.0f;
  rt.Lv_InDoorTemp_Set.at(1, kPreludeClass, 1) = 15.0f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(Share(1), 1.0f);
  EXPECT_FLOAT_EQ(Flow(1), 1.6f);
}

TEST_F(ClassSystemFlowsTest, WaterCooledRunsAtTheMinimumFlowOfTheKeptOrHygieneLevels) {
  struct Case {
    const char* what;
    bool fanSchedule;
    Single lowestIntake;
    Single flow1, flow2, outdoor1, outdoor2;
  };
  const Case cases[] = {
      {"no fan schedule: hygiene flows", false, -50.0f, 0.4f, 0.35f, 6.0f, 3.0f},
      {"fan schedule: kept levels", true, -50.0f, 0.5f, 0.45f, 6.0f, 3.0f},
      {"intake air raised to its lowest", false, 5.0f, 0.4f, 0.35f, 6.0f, 5.0f},
  };
  for (const Case& k : cases) {
    SetUp();
    System(3);
    if (k.fanSchedule) popt().GS().ExistShema(1, 0, 1, 1) = 1;
    Bv().Bv_InAirProtected.at(1) = k.lowestIntake;
    ASSERT_TRUE(ClassSystemFlows(w)) << k.what;
    EXPECT_FLOAT_EQ(Flow(1), k.flow1) << k.what;
    EXPECT_FLOAT_EQ(Flow(2), k.flow2) << k.what;
    EXPECT_FLOAT_EQ(Share(1), 1.0f) << k.what;
    EXPECT_FLOAT_EQ(Share(2), 1.0f) << k.what;
    EXPECT_FLOAT_EQ(w.OutdoorTempDP.at(1), k.outdoor1) << k.what;
    EXPECT_FLOAT_EQ(w.OutdoorTempDP.at(2), k.outdoor2) << k.what;
  }
}

// Inside the window of forced night cooling the night fan runs fully before the hygienic
// minimum, and the heater is worked out at that flow. The room (18 degC by night) is below the
// night set point (30): the heater covers the envelope's 100 W/K x (18 - 5) K = 1300 W with the
// flow: 18 + 1300 / (2 x 1.2156 x 100) = 23.3471 at the full design flow 2; at 0.4 (the kept
// 0.4 over 2) it would need 44.7, cut at the set point 30.
TEST_F(ClassSystemFlowsTest, WaterCooledNightFanInsideTheNightCoolingWindowRunsFully) {
  struct Case {
    const char* what;
    Single on, off;
    Single secHeat2;
  };
  const Case cases[] = {
      {"t at the start limit, night air at the stop limit", 5.0f, 3.0f, 23.3471f},
      {"start limit above t", 5.5f, 3.0f, 30.0f},
      {"stop limit below the night air", 5.0f, 2.5f, 30.0f},
  };
  for (const Case& k : cases) {
    SetUp();
    System(3);
    RunTables& rt = runTables();
    BvInput& bv = Bv();
    rt.Lv_ClassIndoorTemp.at(1, 2, kPreludeClass) = 18.0f;
    rt.Lv_InDoorTemp_Min.at(1, kPreludeClass, 2) = 30.0f;
    rt.Lv_FanLevel.at(1, 2) = 0.4f;
    bv.Bv_ForcedNightCool_ON.at(1) = k.on;
    bv.Bv_ForcedNightCool_OFF.at(1) = k.off;
    ASSERT_TRUE(ClassSystemFlows(w)) << k.what;
    EXPECT_NEAR(SecHeat(2), k.secHeat2, 1e-3f) << k.what;
    EXPECT_FLOAT_EQ(Share(2), 1.0f) << k.what;
    EXPECT_FLOAT_EQ(Flow(2), 0.35f) << k.what;
  }
}

// The exhaust-air flow follows the outdoor temperature between the hygiene flow (at 10 degC and
// above) and the minimum flow 1 (at -10 and below), times the fan-schedule factor.
TEST_F(ClassSystemFlowsTest, ExhaustAirFlowFollowsTheOutdoorCurve) {
  struct Case {
    const char* what;
    Integer curveOn;
    Single day, night;
    Single flow1, flow2;
  };
  const Case cases[] = {
      {"beyond either end", 1, 15.0f, -20.0f, 0.32f, 0.5f},          // 0.4 x 0.8, 1 x 0.5
      {"midway and at the warm end", 1, 0.0f, 10.0f, 0.56f, 0.175f},  // 0.7 x 0.8, 0.35 x 0.5
      {"curve off", 0, 0.0f, 10.0f, 0.4f, 0.35f},
  };
  for (const Case& k : cases) {
    SetUp();
    System(4);
    RunTables& rt = runTables();
    BvInput& bv = Bv();
    bv.Bv_SpecialInairI.at(1, 1) = k.curveOn;
    // The outdoor-controlled flow of the CAV fan has a switch of its own; it does not count here.
    bv.Bv_SpecialInairI.at(1, 2) = 1;
    bv.Bv_SpecialInairV.at(1, 5) = 10.0f;
    bv.Bv_SpecialInairV.at(1, 4) = -10.0f;
    bv.Bv_MinFlow.at(1, 0) = 1.0f;
    rt.Kv_DayPartTemp.at(1, kPreludeClass) = k.day;
    rt.Kv_DayPartTemp.at(2, kPreludeClass) = k.night;
    ASSERT_TRUE(ClassSystemFlows(w)) << k.what;
    EXPECT_FLOAT_EQ(Flow(1), k.flow1) << k.what;
    EXPECT_FLOAT_EQ(Flow(2), k.flow2) << k.what;
  }
  SetUp();
  System(4);
  appState().ParamStudyActive = 1;
  appState().ParamStudyFlowFactor = 2.0f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(Flow(1), 0.8f);
  EXPECT_FLOAT_EQ(Flow(2), 0.7f);
}

// The export rows are rounded down to 0.001 as the stored value reads (0.35, not 0.349); the
// labels come with the first class of the balance.
TEST_F(ClassSystemFlowsTest, ExportRowsOfTheClass) {
  System(4);
  RunTables& rt = runTables();
  w.OutdoorTempDP.at(1) = -3.2345f;
  Bv().Bv_HygienFlow.at(1, 1) = 0.4567f;
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_FLOAT_EQ(rt.ClassCurveTable.at(kPreludeClass, kExportRowSupplyTemp), -3.235f);
  EXPECT_FLOAT_EQ(rt.ClassCurveTable.at(kPreludeClass, kExportRowDayFlow), 0.456f);
  EXPECT_FLOAT_EQ(rt.ClassCurveTable.at(kPreludeClass, kExportRowNightFlow), 0.35f);
  EXPECT_EQ(rt.ClassCurveCaptions.at(kExportRowSupplyTemp), "<1318>");
  EXPECT_EQ(rt.ClassCurveCaptions.at(kExportRowDayFlow), "<1319>");
  EXPECT_EQ(rt.ClassCurveCaptions.at(kExportRowNightFlow), "<1320>");

  SetUp();
  System(4);
  balanceTables().Kv_LowestUsedClass.at(0) = kPreludeClass - 1;
  runTables().ClassCurveCaptions.at(kExportRowDayFlow) = "kept";
  ASSERT_TRUE(ClassSystemFlows(w));
  EXPECT_EQ(runTables().ClassCurveCaptions.at(kExportRowDayFlow), "kept");
  EXPECT_FLOAT_EQ(runTables().ClassCurveTable.at(kPreludeClass, kExportRowDayFlow), 0.4f);
}

TEST_F(ClassSystemFlowsTest, TheTextsAreShipped) {
  for (const char* file : {"english.cod", "svenska.cod"}) {
    const auto numbers = test::ShippedTextNumbers(file);
    for (int n = 1315; n <= 1320; ++n) EXPECT_TRUE(numbers.count(n)) << file << " " << n;
  }
}

TEST_F(ClassSystemFlowsTest, AClassAllocatesNothing) {
  balanceTables().Kv_LowestUsedClass.at(0) = kPreludeClass - 1;
  for (Integer system = 0; system <= 5; ++system) {
    System(system);
    test::AllocationCount count;
    ASSERT_TRUE(ClassSystemFlows(w));
    EXPECT_EQ(count.Count(), 0u) << system;
  }
}

}  // namespace
}  // namespace qn7
