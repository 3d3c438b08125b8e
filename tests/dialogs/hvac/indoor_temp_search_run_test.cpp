// The indoor-temperature search on the real run of shipped type buildings: the office's chiller
// power is governed by its cooling set point of 23 degC, so no highest temperature up to 50 degC
// brings it below 2 kW; the school has no upper limit (999).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/main_flow_calc.h"
#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "dialogs/hvac/indoor_temp_search.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

using SearchEnd = Indoortempcalc_Dialog::SearchEnd;

class IndoorTempSearchRun : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
  std::string StopText() const { return popt().Language().Strings(kIndoorTempSearchStopText); }
};

TEST_F(IndoorTempSearchRun, OfficeNeedsMoreThanTwoKilowattsAtAnyTemperatureAndCancelRestoresIt) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  Run();
  ASSERT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  const Single before = MaxKylaskin();
  ASSERT_GT(before, 2.0f);
  boxes_.Clear();
  Indoortempcalc_Dialog dialog;
  dialog.Form_Load();
  EXPECT_EQ(dialog.opt1_Click("2"), SearchEnd::Stopped);
  // No temperature up to 50 degC gets the chillers down to 2 kW: said in words, and the values
  // the window opened on are back (not 51 degC), with their chiller power.
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{StopText() + ".\n" + popt().Language().Strings(kNothingChangedText)});
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), 23.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 21.0f);
  EXPECT_FLOAT_EQ(MaxKylaskin(), before);
  // The search is over once the message is shown: Bestäm is offered again, OK has nothing to
  // store, and the boxes read as the window opened.
  EXPECT_FALSE(dialog.View().okEnabled);
  EXPECT_TRUE(dialog.View().opt1Enabled);
  EXPECT_EQ(dialog.View().indoortemp, "25.00");
  EXPECT_FALSE(runTables().Ps_RunErrorMet);

  EXPECT_TRUE(dialog.cancel_Click());
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), 23.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 21.0f);
  // The same input again gives the same chiller power.
  EXPECT_FLOAT_EQ(MaxKylaskin(), before);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

TEST_F(IndoorTempSearchRun, SchoolWithoutUpperLimitIsNotStepped) {
  ASSERT_TRUE(LoadTypeBuilding("Skola.QN7"));
  Run();
  ASSERT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 999.0f);
  const Integer flowSel = Bl().Bl_UserFlowSel.at(1);
  boxes_.Clear();
  // Every run names its cause here first.
  appState().CurrentOperation = "no run";
  Indoortempcalc_Dialog dialog;
  dialog.Form_Load();
  EXPECT_EQ(dialog.opt1_Click("5"), SearchEnd::Refused);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{StopText()});
  EXPECT_EQ(appState().CurrentOperation, "no run");
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 999.0f);
  EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), flowSel);
}

}  // namespace
}  // namespace qn7
