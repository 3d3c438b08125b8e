// The developer windows' logic: the command interpreter's switches and answers, and the debug
// window's flags and shading values.
#include "dialogs/common/developer_switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class DeveloperSwitches : public test::StateTest {};

TEST_F(DeveloperSwitches, EachCommandSetsItsSwitchAndAnswers) {
  struct Case {
    const char* command;
    const char* answer;
    bool debug;
    Integer primHeat;
    Integer numerical;
  };
  // Run in this order, each from the state the one before left.
  const Case cases[] = {
      {"DEBUG", "DebugFlag is set", true, 0, 0},
      {"SHOW PRIMHEAT DURATION", "ShowPrimHeatTemp is set to DURATION", true, 1, 0},
      {"SHOW PRIMHEAT OUTDOOR TEMP", "ShowPrimHeatTemp is set to OUTDOOR TEMP", true, 2, 0},
      {"NUMERICAL PRESENTATION", "popt.NumericalPresentation = 1", true, 2, 1},
      {"NO DEBUG", "DebugFlag is unset", false, 2, 1},
      {"DONT SHOW PRIMHEAT", "ShowPrimHeatTemp is unset", false, 0, 1},
      {"NORMAL PRESENTATION", "popt.NumericalPresentation = 0", false, 0, 0},
      // Exact and case-sensitive: anything else changes nothing.
      {"debug", "Do not understand", false, 0, 0},
      {"DEBUG ", "Do not understand", false, 0, 0},
      {"DEB", "Do not understand", false, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunDeveloperCommand(c.command), c.answer) << c.command;
    EXPECT_EQ(appState().DebugFlag, c.debug) << c.command;
    EXPECT_EQ(runTables().Pl_ShowPrimHeatTemp, c.primHeat) << c.command;
    EXPECT_EQ(popt().NumericalPresentation, c.numerical) << c.command;
  }
  EXPECT_EQ(DeveloperCommandHelp(), (std::vector<std::string>{"DEBUG", "NO DEBUG", "SHOW PRIMHEAT DURATION",
                                                               "SHOW PRIMHEAT OUTDOOR TEMP", "DONT SHOW PRIMHEAT"}));
}

MapFormAccess DebugSwitchesWindow() {
  MapFormAccess form("debugg");
  for (int i = 0; i < 5; ++i) form.Add("debug_flagg", "CheckBox", i);
  for (int i = 0; i < 2; ++i) form.Add("shon", "TextBox", i);
  for (int i = 0; i < 4; ++i) form.Add("sueff", "TextBox", i);
  return form;
}

TEST_F(DeveloperSwitches, TheDebugWindowShowsAndStoresFacadeZeroOfBothSeasons) {
  AppState& state = appState();
  state.DebugFlags.at(1) = 1;
  state.DebugFlags.at(4) = 1;
  state.DebugFlags.at(5) = 1;  // not the window's
  BvInput& bv = Bv();
  bv.Bv_ShadeOnTemp.at(0, 0) = 0.5f;
  bv.Bv_ShadeOnTemp.at(0, 1) = -2.25f;
  bv.Bv_ShadeOnTemp.at(1, 0) = 9;  // element 2: not shown
  bv.Bv_ShadeFaktorDir.at(0, 0) = 0.7f;
  bv.Bv_ShadeFaktorDir.at(0, 1) = 1;
  bv.Bv_ShadeFaktorDiff.at(0, 0) = 0.25f;
  bv.Bv_ShadeFaktorDiff.at(0, 1) = 0;
  MapFormAccess form = DebugSwitchesWindow();
  debugg_Form_Load(form);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form.Value(ControlId("debug_flagg", i)), i == 1 || i == 4 ? 1 : 0) << i;
  // The point as decimal sign, a blank before a value that is not negative, no zero before it.
  EXPECT_EQ(form.Text(ControlId("shon", 0)), " .5");
  EXPECT_EQ(form.Text(ControlId("shon", 1)), "-2.25");
  EXPECT_EQ(form.Text(ControlId("sueff", 0)), " .7");
  EXPECT_EQ(form.Text(ControlId("sueff", 1)), " 1");
  EXPECT_EQ(form.Text(ControlId("sueff", 2)), " .25");
  EXPECT_EQ(form.Text(ControlId("sueff", 3)), " 0");

  appState().Pl_InputChanged = false;
  const double stamp = Pv().Pv_ChangeTime;
  form.SetValue(ControlId("debug_flagg", 1), 0);
  form.SetValue(ControlId("debug_flagg", 2), 1);
  form.SetText(ControlId("shon", 1), "21.5x");     // read up to the first character that is no number
  form.SetText(ControlId("sueff", 3), "0,5");      // a decimal comma is the decimal sign: 0.5
  form.SetText(ControlId("sueff", 2), "0.75");
  debugg_ok_Click(form);
  EXPECT_EQ(state.DebugFlags.at(1), 0);
  EXPECT_EQ(state.DebugFlags.at(2), 1);
  EXPECT_EQ(state.DebugFlags.at(4), 1);
  EXPECT_EQ(state.DebugFlags.at(5), 1);
  EXPECT_FLOAT_EQ(bv.Bv_ShadeOnTemp.at(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(bv.Bv_ShadeOnTemp.at(0, 1), 21.5f);
  EXPECT_FLOAT_EQ(bv.Bv_ShadeOnTemp.at(1, 0), 9);
  EXPECT_FLOAT_EQ(bv.Bv_ShadeFaktorDiff.at(0, 0), 0.75f);
  EXPECT_FLOAT_EQ(bv.Bv_ShadeFaktorDiff.at(0, 1), 0.5f);
  // A shading value is project input: the project is marked changed.
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
}

TEST_F(DeveloperSwitches, AnOkThatChangesNoShadingValueLeavesTheProjectUnchanged) {
  Bv().Bv_ShadeFaktorDir.at(0, 0) = 0.5f;
  Pv().Pv_ChangeTime = 260101120000.0;
  MapFormAccess form = DebugSwitchesWindow();
  debugg_Form_Load(form);
  form.SetValue(ControlId("debug_flagg", 0), 1);
  debugg_ok_Click(form);
  EXPECT_EQ(appState().DebugFlags.at(0), 1);
  EXPECT_EQ(Pv().Pv_ChangeTime, 260101120000.0);
}

}  // namespace
}  // namespace qn7
