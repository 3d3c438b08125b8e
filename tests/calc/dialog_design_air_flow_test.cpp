// The flow a ventilation dialog offers as its automatic full flow, on the one-class day of
// support/design_point_setup.h with the upper indoor temperature typed in the dialog.
#include "calc/dialog_design_air_flow.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/design_point_setup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kDialogClass = test::kDesignPointClass;

class DialogDesignAirFlowTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    test::SetUpDesignPointDay();
    dialog.Add("tvarde", "TextBox", 1);
    runTables().Lv_SupplyAirTemp.at(1, 1, kDialogClass) = 17.5f;
    runTables().Lv_FanScheduleFactor.at(1) = 0.3f;
    runTables().Lv_FanScheduleFactor.at(2) = 0.3f;
  }
  Single Flow(const std::string& upperTemp) {
    dialog.At(ControlId("tvarde", 1)).text = upperTemp;
    return CalcDesignAirFlowForDialog(0, 16.0f, 25.0f, kDialogClass, 1, &dialog);
  }
  static Single SupplyAir() { return runTables().Lv_SupplyAirTemp.at(1, 1, kDialogClass); }
  static Single Factor(int dp) { return runTables().Lv_FanScheduleFactor.at(dp); }
  static Shema& FanSchedule() {
    Shema& s = *popt().GS().LShema(1, 0, 1, 1);
    s.Avg(1) = 1.0f;
    s.Avg(2) = 0.5f;
    return s;
  }

  MapFormAccess dialog{"HVAC_AirFlow"};
  ScriptedMessageBoxes boxes;
};

TEST_F(DialogDesignAirFlowTest, TheTypedUpperTemperatureSizesTheFlow) {
  struct Case {
    const char* text;
    double flow;
    bool supplyAirRecalculated;
  };
  const Case cases[] = {
      // (30 - 50 x (26 - 25) / 100) / 1215.6 x 1000 / (26 - 16)
      {"26", 2.4267851, true},
      // (30 - 50 x (24.5 - 25) / 100) / 1215.6 x 1000 / (24.5 - 16), read with a decimal comma
      {"24,5", 2.9276271, true},
      // The envelope takes 50 x 65 / 100 = 32.5 W/m2, more than the gains: a negative flow
      {"90", 1.0, true},
      {"100", 1.0, true},  // still a limit: 37.5 W/m2 of losses
      // Supply air not below the limit, or no number: the maximum flow
      {"16", 3.0, true},
      {"", 3.0, true},
      // No upper temperature: the maximum flow, the supply air untouched
      {"100,5", 3.0, false},
  };
  for (const Case& k : cases) {
    runTables().Lv_SupplyAirTemp.at(1, 1, kDialogClass) = 17.5f;
    EXPECT_NEAR(Flow(k.text), k.flow, 1e-5) << k.text;
    // Recalculated: intake 25 + 1 K, capped at the colder classes' 22 degC.
    EXPECT_EQ(SupplyAir(), k.supplyAirRecalculated ? 22.0f : 17.5f) << k.text;
  }
}

TEST_F(DialogDesignAirFlowTest, FanScheduleFactorsByClimateSystem) {
  // Without a schedule both factors are 1, whatever the system.
  Flow("26");
  EXPECT_EQ(Factor(1), 1.0f);
  EXPECT_EQ(Factor(2), 1.0f);

  FanSchedule();
  struct Case {
    Integer system;
    double factorDay, factorNight;
    Single hygieneDay, hygieneNight;
  };
  const Case cases[] = {
      {3, 1.0, 1.0, 0.5f, 0.35f},
      // The averages over the flow 2.4267851: 1 / 2.4267851, 0.5 / 2.4267851.
      {2, 0.4120678, 0.2060339, 0.5f, 0.35f},
      // CAV: the hygiene flows become the schedule's averages.
      {1, 0.4120678, 0.2060339, 1.0f, 0.5f},
  };
  for (const Case& k : cases) {
    Bv().Bv_Systemval.at(1) = k.system;
    EXPECT_NEAR(Flow("26"), 2.4267851, 1e-5);
    EXPECT_NEAR(Factor(1), k.factorDay, 1e-6) << k.system;
    EXPECT_NEAR(Factor(2), k.factorNight, 1e-6) << k.system;
    EXPECT_NEAR(Bv().Bv_HygienFlow.at(1, 1), k.hygieneDay, 1e-6) << k.system;
    EXPECT_NEAR(Bv().Bv_HygienFlow.at(1, 2), k.hygieneNight, 1e-6) << k.system;
  }
}

TEST_F(DialogDesignAirFlowTest, FailuresEndSilentlyWithWhatWasFound) {
  // No dialog open: nothing found yet.
  EXPECT_EQ(CalcDesignAirFlowForDialog(0, 16.0f, 25.0f, kDialogClass, 1), 0.0f);
  // The current form is read when no dialog is named.
  dialog.At(ControlId("tvarde", 1)).text = "26";
  appState().CurrentForm = &dialog;
  EXPECT_NEAR(CalcDesignAirFlowForDialog(0, 16.0f, 25.0f, kDialogClass, 1), 2.4267851, 1e-5);
  appState().CurrentForm = nullptr;
  // A zero floor area.
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(Flow("26"), 0.0f);
  Bv().Bv_Totalyta = 100.0f;
  // A zero maximum flow divides the schedule's averages by 0: the factors stay as they were.
  FanSchedule();
  Bv().Bv_SupplyAirFlow_Max.at(1) = 0.0f;
  runTables().Lv_FanScheduleFactor.at(1) = 0.3f;
  EXPECT_EQ(Flow("101"), 0.0f);
  EXPECT_EQ(Factor(1), 0.3f);
  EXPECT_EQ(Bv().Bv_HygienFlow.at(1, 1), 0.5f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
