// The dimensioning flow of user day 1: maximum flow 3, hygiene flows 0.8 by day and 1.2 at night,
// low flow 30 % or 0.7 absolute, a high supply-air temperature given.
#include "calc/dimensioning_air_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class DimensioningAirFlowTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    BvInput& bv = Bv();
    bv.Bv_SupplyAirFlow_Dim.at(1) = 9.0f;
    bv.Bv_SupplyAirFlow_Max.at(1) = 3.0f;
    bv.Bv_SupplyAirTemp_high.at(1) = 18.0f;
    bv.Bv_HygienFlow.at(1, 1) = 0.8f;
    bv.Bv_HygienFlow.at(1, 2) = 1.2f;
    bv.Bv_MinFlow.at(1, 0) = 30.0f;
    bv.Bv_MinFlow.at(1, 1) = 0.7f;
    bv.Bv_FlowSort.at(4) = 0;
    for (int n : {1194, 1306}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  }
  static void Choose(Integer system, Integer selection) {
    Bv().Bv_Systemval.at(1) = system;
    Bl().Bl_UserFlowSel.at(1) = selection;
  }
  static Single Dim() { return Bv().Bv_SupplyAirFlow_Dim.at(1); }
  ScriptedMessageBoxes boxes;
};

TEST_F(DimensioningAirFlowTest, SystemAndSelectionFixTheFlow) {
  struct Case {
    Integer system, selection;
    double computed;
    Single dim, low;
  };
  const Case cases[] = {
      {0, -1, 2.0, 0.0f, 0.0f},    // no system: 0 whatever the hygiene flows
      {1, -1, 2.0, 2.0f, 30.0f},   // CAV: the low flow is Bv_MinFlow(u, 0) as it stands
      {1, 1, 2.0, 3.0f, 30.0f},
      {1, 0, 5.0, 3.0f, 30.0f},    // computed above the maximum
      {1, 0, 2.5, 2.5f, 30.0f},
      {1, -1, 0.5, 1.2f, 30.0f},   // raised to the night hygiene flow
      {2, -1, 2.0, 2.0f, 0.6f},    // 30 % of 2
      {2, 0, 0.5, 1.2f, 0.15f},    // the percentage before the hygiene raise
      {3, -1, 2.0, 9.0f, 0.0f},    // choices 3..5 only move up to the hygiene flows
      {5, 1, 0.1, 9.0f, 0.0f},
  };
  for (const Case& k : cases) {
    SetUp();
    Choose(k.system, k.selection);
    SetDimensioningAirFlow(k.computed);
    EXPECT_FLOAT_EQ(Dim(), k.dim) << k.system << " " << k.selection << " " << k.computed;
    EXPECT_FLOAT_EQ(runTables().LowSupplyAirFlow, k.low) << k.system << " " << k.selection << " " << k.computed;
  }
  SetUp();
  Choose(4, -1);
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 0.5f;
  SetDimensioningAirFlow(2.0);
  EXPECT_FLOAT_EQ(Dim(), 1.2f);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(DimensioningAirFlowTest, VavOnTheComputedFlowTakesItAsItsMaximum) {
  Choose(2, -1);
  SetDimensioningAirFlow(2.5);
  EXPECT_FLOAT_EQ(Bv().Bv_SupplyAirFlow_Max.at(1), 2.5f);
  EXPECT_FLOAT_EQ(Bv().Bv_CalcFlowMem.at(1), 2.5f);
  // CAV and the other selections leave the maximum alone.
  SetUp();
  Choose(1, -1);
  SetDimensioningAirFlow(2.5);
  Choose(2, 0);
  SetDimensioningAirFlow(2.5);
  EXPECT_FLOAT_EQ(Bv().Bv_SupplyAirFlow_Max.at(1), 3.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_CalcFlowMem.at(1), 0.0f);
}

TEST_F(DimensioningAirFlowTest, WithoutHighSupplyTemperatureTheMaximumHolds) {
  Bv().Bv_SupplyAirTemp_high.at(1) = -999.0f;
  for (Integer system : {1, 2}) {
    for (Integer selection : {-1, 0, 1, 7}) {
      Choose(system, selection);
      SetDimensioningAirFlow(2.0);
      EXPECT_FLOAT_EQ(Dim(), 3.0f) << system << " " << selection;
    }
  }
  EXPECT_FLOAT_EQ(Bv().Bv_SupplyAirFlow_Max.at(1), 3.0f);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(DimensioningAirFlowTest, UnknownSettingsAreReportedAndTheRunGoesOn) {
  // An unknown selection keeps the flow as it was (then the hygiene raise).
  Choose(1, 4);
  SetDimensioningAirFlow(2.0);
  EXPECT_FLOAT_EQ(Dim(), 9.0f);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<1194>");
  EXPECT_EQ(boxes.Records()[0].title, "Modul: Zadivi Dovavude");
  EXPECT_EQ(MsgBoxIcon(boxes.Records()[0].buttons), vbQuestion);
  // An unknown minimum-flow unit takes the absolute low flow.
  Choose(2, -1);
  Bv().Bv_FlowSort.at(4) = 3;
  SetDimensioningAirFlow(2.0);
  EXPECT_FLOAT_EQ(Dim(), 2.0f);
  EXPECT_FLOAT_EQ(runTables().LowSupplyAirFlow, 0.7f);
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].prompt, "<1306>");
  // The absolute unit, and the type buildings' unit not chosen yet: no message.
  for (Integer unit : {1, 9}) {
    Bv().Bv_FlowSort.at(4) = unit;
    SetDimensioningAirFlow(2.0);
    EXPECT_FLOAT_EQ(runTables().LowSupplyAirFlow, 0.7f);
    EXPECT_EQ(boxes.Records().size(), 2u);
  }
}

}  // namespace
}  // namespace qn7
