// The design-point air flow of a user day, on the one-class day of support/design_point_setup.h:
//   design flow with 16 degC supply air 24.267851 / (26 - 16) = 2.4267851 l/(s m2)
#include "calc/ventilation_air_flow.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/design_point_setup.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kDesignClass = test::kDesignPointClass;
constexpr double kPerKelvin = 24.267851;
constexpr double kDesignFlow = 2.4267851;

class VentilationAirFlowTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    test::SetUpDesignPointDay();
    popt().Language().SetStrings(1295, "<1295>");
    popt().Language().SetStrings(1296, "<1296>");
    popt().Language().SetStrings(1304, "<1304>");
    popt().Language().SetStrings(1305, "<1305>");
    popt().Language().SetStrings(450, "<450>");
  }
  static Single DesignFlow(Single supplyTemp = 16.0f) {
    return CalcVentilationAirFlow(0, supplyTemp, 25.0f, kDesignClass, 1);
  }
  // A fan schedule: hygienic flow until 08:00, full flow 08:00-18:00, half flow after 18:00.
  static Shema& FanSchedule(Single fullLevel) {
    Shema& s = *popt().GS().LShema(1, 0, 1, 1);
    s.Ntal = 2;
    const Single rows[4][2] = {{0, 0.0f}, {480, 1.0f}, {1080, 0.5f}, {1440, 0.5f}};
    for (int k = 0; k < 4; ++k) {
      s.Mat(k, 0) = rows[k][0];
      s.Mat(k, 1) = rows[k][1];
    }
    s.VagHel = fullLevel;
    s.Avg(1) = 1.0f;
    s.Avg(2) = 0.5f;
    s.MaxEVärdeAuto = 1;
    return s;
  }

  ScriptedMessageBoxes boxes;
};

TEST_F(VentilationAirFlowTest, DesignFlowCarriesTheSurplusAwayAndASupplyTempNotAbove0Becomes16) {
  struct Case {
    Single supplyTemp, writtenBack;
    double flow;
  };
  const Case cases[] = {
      {16.0f, 16.0f, kDesignFlow},
      {0.0f, 16.0f, kDesignFlow},
      {-3.0f, 16.0f, kDesignFlow},
      {21.0f, 21.0f, kPerKelvin / 5.0},  // 26 - 21
      {25.995f, 25.995f, kPerKelvin},    // less than 0.01 K below the limit: not divided
  };
  for (const Case& k : cases) {
    Single supply = k.supplyTemp;
    EXPECT_NEAR(CalcVentilationAirFlow(0, supply, 25.0f, kDesignClass, 1), k.flow, 1e-5) << k.supplyTemp;
    EXPECT_EQ(supply, k.writtenBack);
  }
  // The loss factors of the class were set at its highest indoor temperature; the supply air of
  // the class was recalculated: intake 25 + 1 K, capped at the colder classes' 22 degC.
  EXPECT_FLOAT_EQ(balanceTables().Lv_ClassLossFactor.at(0, kDesignClass), 0.5f);
  EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, 1, kDesignClass), 22.0f);
  EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, -1, kDesignClass), 26.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(VentilationAirFlowTest, NoUpperIndoorTempTakesTheMaximumFlowAndLeavesTheSupplyAirAlone) {
  RunTables& rt = runTables();
  rt.Lv_InDoorTemp_Max.at(1, kDesignClass, 1) = 100.5f;
  rt.Lv_SupplyAirTemp.at(1, 1, kDesignClass) = 17.5f;
  EXPECT_EQ(DesignFlow(), 3.0f);
  EXPECT_EQ(rt.Lv_SupplyAirTemp.at(1, 1, kDesignClass), 17.5f);
  // The cooling system's supply air is the warmest day class's, as the limit lies above it.
  EXPECT_EQ(rt.Bv_CoolSysSupplyTemp, 17.5f);

  Bv().Bv_SupplyAirFlow_Max.at(1) = -2.0f;
  EXPECT_EQ(DesignFlow(), 1.0f);
  // At exactly 100 the limit counts and the flow is designed: the envelope then takes
  // 50 x (100 - 25) / 100 = 37.5 W/m2, more than the 30 of gains, so no flow is needed.
  rt.Lv_InDoorTemp_Max.at(1, kDesignClass, 1) = 100.0f;
  EXPECT_EQ(DesignFlow(), 0.0f);
  // The cooling's fans still run the hygiene flows: the larger, 0.5 by day, not none.
  EXPECT_EQ(rt.Bv_CoolSysFlow, 0.5f);
}

TEST_F(VentilationAirFlowTest, WaterCoolingSupplyTempAndFlow) {
  RunTables& rt = runTables();
  // Supply air capped at 22 lies below the 26 degC limit: the cooling system takes it.
  DesignFlow();
  EXPECT_EQ(rt.Bv_CoolSysSupplyTemp, 22.0f);
  EXPECT_NEAR(rt.Bv_CoolSysFlow, kPerKelvin / 4.0, 1e-5);

  // Warm colder classes: no cap, the supply air (26) reaches the limit: 5 K below it instead.
  for (int c = kClassMin; c < kDesignClass; ++c) rt.Lv_ClassIndoorTemp.at(1, 1, c) = 30.0f;
  DesignFlow();
  EXPECT_EQ(rt.Bv_CoolSysSupplyTemp, 21.0f);
  EXPECT_NEAR(rt.Bv_CoolSysFlow, kPerKelvin / 5.0, 1e-5);

  // Night fan off and no power limit: a hundred times the flow.
  Bv().Bv_NightFan.at(1) = 0;
  DesignFlow();
  EXPECT_NEAR(rt.Bv_CoolSysFlow, 100.0 * kPerKelvin / 5.0, 1e-3);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(VentilationAirFlowTest, CoolingPowerLimitShowsItsMessageAndLimitsTheFlow) {
  BvInput& bv = Bv();
  bv.Bv_Systemval.at(1) = 3;
  bv.Bv_MaximeraCoolingPower.at(1) = 1;
  bv.Bv_CoolFactor.at(1) = 3.0f;
  bv.Bv_NightFan.at(1) = 0;  // not multiplied under a power limit
  bv.Bv_HygienFlow.at(1, 2) = 0.6f;
  balanceTables().Lv_ResultIndoorTemp.at(1, 1, kDesignClass) = 26.0f;
  // Hygiene power (26 - 22) x 100 x 1215.6 / 1000 / 3 x 0.5 = 81.04 W. Free power over the
  // cooling flow: ((limit - 81.04) / 100) / (26 - 22) / 1215.6 x 1000 x 3.
  struct Case {
    Single limitKw;
    const char* message;
    double flow;
  };
  const Case cases[] = {
      {0.05f, "<1295>81", kPerKelvin / 4.0},                     // 81.04 > 50 W: flow stays
      {0.5f, "<1296>6.1 newflow=2.6", 2.5848963},                // 419 W free
      {0.1f, "<1296>6.1 newflow=0.1", 0.6},                      // 0.117, raised to 0.5, then 0.6
  };
  for (const Case& k : cases) {
    boxes.Clear();
    bv.Bv_MaxCoolingPower.at(1) = k.limitKw;
    EXPECT_NEAR(DesignFlow(), kDesignFlow, 1e-5);
    EXPECT_NEAR(runTables().Bv_CoolSysFlow, k.flow, 1e-5) << k.limitKw;
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, k.message);
    EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  }
}

TEST_F(VentilationAirFlowTest, AnErrorShowsTheFlowRuleAndTheDimensioningFlowAndGivesWhatWasHeld) {
  runTables().Lv_FlowCase.at(kDesignClass) = 4;
  // A zero floor area fails before the design flow is fixed.
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(DesignFlow(), 0.0f);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<1304>4\nDivision by zero\n<1305>2.5");
  EXPECT_EQ(boxes.Records()[0].title, "<450>");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly + vbInformation);

  // So does a zero cooling factor under a power limit.
  Bv().Bv_Totalyta = 100.0f;
  Bv().Bv_Systemval.at(1) = 3;
  Bv().Bv_MaximeraCoolingPower.at(1) = 1;
  balanceTables().Lv_ResultIndoorTemp.at(1, 1, kDesignClass) = 26.0f;
  EXPECT_EQ(DesignFlow(), 0.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);

  // The other mode gives 0 after its box too.
  Single supply = 16.0f;
  EXPECT_EQ(CalcVentilationAirFlow(1, supply, 25.0f, kDesignClass, 3), 0.0f);
  ASSERT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(boxes.Records()[2].prompt, "<1304>4\nSubscript out of range\n<1305>2.5");
}

TEST_F(VentilationAirFlowTest, OtherModesGiveTheClassFractionAndKeepTheCallersSupplyTemp) {
  RunTables& rt = runTables();
  rt.Lv_SupplyAirTemp.at(1, -1, kDesignClass) = 10.0f;
  // Supply air below the room (22) but at the set point (21): all of the dimensioning flow.
  Single supply = 21.0f;
  EXPECT_EQ(CalcVentilationAirFlow(1, supply, 25.0f, kDesignClass, 1), 1.0f);
  EXPECT_EQ(rt.Lv_FlowCase.at(kDesignClass), 2);
  EXPECT_EQ(rt.Lv_ClassFlow.at(1, kDesignClass), 2.5f);
  // Supply air not above 0 is taken as 16, as warm as a room at 16: no flow (rule 3); the
  // caller's variable stays 0.
  rt.Lv_ClassIndoorTemp.at(1, 1, kDesignClass) = 16.0f;
  supply = 0.0f;
  EXPECT_EQ(CalcVentilationAirFlow(1, supply, 25.0f, kDesignClass, 1), 0.0f);
  EXPECT_EQ(rt.Lv_FlowCase.at(kDesignClass), 3);
  EXPECT_EQ(supply, 0.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(VentilationAirFlowTest, WithoutAFanScheduleTheFactorsAre1AndTheGroupStaysEmpty) {
  runTables().Lv_FanScheduleFactor.at(1) = 0.3f;
  runTables().Lv_FanScheduleFactor.at(2) = 0.3f;
  DesignFlow();
  EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(1), 1.0f);
  EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(2), 1.0f);
  EXPECT_EQ(popt().GS().ExistShema(1, 0, 1, 1), 0);
  EXPECT_EQ(popt().GS().L_Antal(1), 0);
}

TEST_F(VentilationAirFlowTest, AMissingFanScheduleIsReportedTwiceAtMostOnTheRunsCounter) {
  popt().GS().ExistShema(1, 0, 1, 1) = 5;  // a number without a schedule
  runTables().Ps_FanScheduleMsgCount = 1;  // one message of the run already due
  runTables().Lv_FanScheduleFactor.at(2) = 0.3f;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(DesignFlow(), kDesignFlow, 1e-5);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Kan ej hitta schema för fläkt, var god att åtgärda detta!"});
  EXPECT_EQ(runTables().Ps_FanScheduleMsgCount, 4);
  EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(2), 1.0f);
}

TEST_F(VentilationAirFlowTest, TheFanScheduleFollowsTheNewFullFlow) {
  Shema& fan = FanSchedule(2.0f);
  const Single flow = DesignFlow();
  EXPECT_EQ(fan.VagHel, flow);
  EXPECT_TRUE(fan.Vag);
  EXPECT_EQ(fan.VagHalv, 0.8f);
  EXPECT_EQ(fan.VagHygDag, 0.35f);  // both hygienic levels take the night hygiene flow
  EXPECT_EQ(fan.VagHygNatt, 0.35f);
  EXPECT_EQ(fan.MaxEVärdeAuto, 0);
  // Averages from the points: day all full flow; night 480 min hygienic and 360 min half flow,
  // (0.35 x 480 + 0.8 x 360) / 840 = 0.542857.
  EXPECT_NEAR(fan.Avg(1), kDesignFlow, 1e-5);
  EXPECT_NEAR(fan.Avg(2), 0.542857, 1e-5);
  const RunTables& rt = runTables();
  EXPECT_NEAR(rt.Lv_FanScheduleFactor.at(1), kDesignFlow / (kDesignFlow + 0.0001), 1e-6);
  EXPECT_NEAR(rt.Lv_FanScheduleFactor.at(2), 0.542857 / (kDesignFlow + 0.0001), 1e-6);
  EXPECT_EQ(rt.Lv_FanLevel.at(1, 1), 0.5f);
  EXPECT_EQ(rt.Lv_FanLevel.at(1, 2), 0.35f);
}

TEST_F(VentilationAirFlowTest, WaterCoolingKeepsTheScheduleLevelsAndTakesItsAveragesAsFanLevels) {
  Bv().Bv_Systemval.at(1) = 3;
  struct Case {
    Single fullLevel;
    double avgDay, avgNight;
  };
  // A full level of 0 gives both averages the new flow; otherwise they stay as they were.
  const Case cases[] = {
      {0.0f, kDesignFlow, kDesignFlow}, {0.0001f, kDesignFlow, kDesignFlow}, {0.00011f, 1.0, 0.5}, {2.0f, 1.0, 0.5}};
  for (const Case& k : cases) {
    Shema& fan = FanSchedule(k.fullLevel);
    DesignFlow();
    EXPECT_EQ(fan.VagHel, k.fullLevel);
    EXPECT_EQ(fan.VagHalv, 0.8f);
    EXPECT_NEAR(fan.Avg(1), k.avgDay, 1e-5) << k.fullLevel;
    EXPECT_NEAR(fan.Avg(2), k.avgNight, 1e-5) << k.fullLevel;
    const RunTables& rt = runTables();
    EXPECT_EQ(rt.Lv_FanScheduleFactor.at(1), 1.0f);
    EXPECT_EQ(rt.Lv_FanScheduleFactor.at(2), 1.0f);
    EXPECT_EQ(rt.Lv_FanLevel.at(1, 1), fan.Avg(1));
    EXPECT_EQ(rt.Lv_FanLevel.at(1, 2), fan.Avg(2));
  }
}

TEST(VentilationAirFlowTexts, BothLanguagesCarryTheMessages) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    for (int n : {450, 1295, 1296, 1304, 1305}) EXPECT_TRUE(numbers.count(n)) << file << " " << n;
  }
}

}  // namespace
}  // namespace qn7
