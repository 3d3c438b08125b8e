// The whole two-column climate-control dialog on a shipped type building: opened, edited through
// the events its window sends, confirmed or cancelled; what reaches the project, and what the
// next opening shows of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "dialogs/hvac/v_val_ii_dialog.h"
#include "dialogs/hvac/v_val_ii_load_form_fixture.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {

// A type building after one run (its dimensioning powers and climate are known); the runs an OK
// asks for are then counted, not made.
class VValIIWholeDialog : public test::RunDriverFixture {
 protected:
  void Open(const char* building) {
    runDriverHook() = nullptr;
    ASSERT_TRUE(LoadTypeBuilding(building));
    // The building's working day on every day of the week: the dialog opens without the split.
    test::WorkingDayAllWeek();
    Run();
    CountRunsInstead();
    boxes_.Clear();
    appState().Pl_InputChanged = false;
    appState().CurrentOperation.clear();
    Pv().Pv_ChangeTime = 100.0;
  }
  // The school: CAV in both user days, lowest 20 °C by day and night, no cooling. It stores a
  // cooling set point of 21 with its highest temperature 999; the dialog's OK writes 999 into
  // both for a day without cooling, as here, so that the columns open uncooled.
  void OpenSchoolWithoutCooling() {
    Open("Skola.QN7");
    for (int u = 1; u <= 2; ++u)
      for (int p = 1; p <= 2; ++p) {
        Lv().Lv_BörTemp.at(u, p) = 999.0f;
        Lv().Lv_MinTillatenTemp.at(u, p) = 20.0f;
      }
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }

  // The user's click on a check box: its new state (the window's Click), then the release.
  static void UserTicks(test::VValIIOnMaps& d, const ControlId& box, double state) {
    d.form.SetValue(box, state);
    d.dialog.OnEvent(std::string(box.name), box.index, "MouseUp");
  }
  // A press on an option of a column's system choice, which the window then selects.
  static void UserChoosesSystem(test::VValIIOnMaps& d, int column, int system) {
    const std::string options = "SYSTEMVAL_" + std::to_string(column);
    d.dialog.OnEvent(options, system, "MouseDown");
    for (int s = 0; s <= 5; ++s) d.form.SetValue(ControlId(options, s), s == system ? -1 : 0);
  }
  static bool Changed(const test::VValIIOnMaps& d) {
    return d.form.Visible("ChangedValues") && d.form.Value("ChangedValues") == 1;
  }
  bool Stamped() const { return Pv().Pv_ChangeTime != 100.0; }

};

TEST_F(VValIIWholeDialog, EditsThroughTheWindowReachTheProjectAtOkAndTheNextOpeningShowsThem) {
  OpenSchoolWithoutCooling();
  {
    test::VValIIOnMaps d;
    d.dialog.Form_Load();
    ASSERT_FALSE(Changed(d));
    ASSERT_EQ(d.form.Value("CoolDemand_Day_1"), 0);
    ASSERT_EQ(d.form.Text("Temp_Lowest_Day_1"), "20");

    UserTicks(d, "SplitWorkdayAndHoloday", 1);
    EXPECT_TRUE(d.form.Visible("TempFrame_2"));
    d.form.SetText("Temp_Lowest_Day_1", "22");
    EXPECT_TRUE(Changed(d));

    // Cooling by day proposes the memories of the opening, lowest + 1 = 21 in both boxes, which
    // lie below the lowest 22 just typed: red until the user's own set points are in order.
    UserTicks(d, "CoolDemand_Day_1", 1);
    EXPECT_EQ(d.form.Text("Temp_CoolSet_Day_1"), "21");
    EXPECT_FALSE(d.form.Enabled("ok"));
    d.form.SetText("Temp_Highest_Day_1", "26");
    d.form.SetText("Temp_CoolSet_Day_1", "24");
    EXPECT_TRUE(d.form.Enabled("ok"));
    // By night too: the night boxes propose lowest night + 1 = 21.
    UserTicks(d, "CoolDemand_Night_1", 1);
    EXPECT_EQ(d.form.Text("Temp_Highest_Night_1"), "21");
    EXPECT_EQ(d.form.Text("Temp_CoolSet_Night_1"), "21");

    UserChoosesSystem(d, 2, system_choice::kExhaustAir);
    EXPECT_FALSE(d.form.Enabled("CoolDemand_Day_2"));

    // The cooling coil's limit of user day 1.
    UserTicks(d, ControlId("PowerLimit", 0), 1);
    EXPECT_TRUE(d.form.Visible("PowerLimit_1"));
    UserTicks(d, ControlId("PowerLimit_On_1", 1), 1);
    d.dialog.OnEvent("PowerLimit_Value_1", 1, "GotFocus");
    d.form.SetText(ControlId("PowerLimit_Value_1", 1), "45,5");

    d.dialog.OnEvent("ok", kNoIndex, "Click");
    EXPECT_EQ(d.host.calls, std::vector<std::string>{"Unload"});
  }
  EXPECT_TRUE(boxes_.Prompts().empty());
  const LvInput& lv = Lv();
  EXPECT_EQ(lv.Lv_MinTillatenTemp.at(1, 1), 22.0f);
  EXPECT_EQ(lv.Lv_MinTillatenTemp.at(1, 2), 20.0f);
  EXPECT_EQ(lv.Lv_MaxTillatenTemp.at(1, 1), 26.0f);
  EXPECT_EQ(lv.Lv_BörTemp.at(1, 1), 24.0f);
  EXPECT_EQ(lv.Lv_MaxTillatenTemp.at(1, 2), 21.0f);
  EXPECT_EQ(lv.Lv_BörTemp.at(1, 2), 21.0f);
  EXPECT_EQ(Bl().Bl_AC.at(1), 1);
  EXPECT_EQ(Bl().Bl_ACnight.at(1), 1);
  EXPECT_EQ(Bl().HVACDAY, 1);
  // User day 2: exhaust air without cooling, its highest temperatures and set points "none".
  EXPECT_EQ(Bv().Bv_Systemval.at(1), system_choice::kCav);
  EXPECT_EQ(Bv().Bv_Systemval.at(2), system_choice::kExhaustAir);
  EXPECT_EQ(Bl().Bl_AC.at(2), 0);
  EXPECT_EQ(lv.Lv_MaxTillatenTemp.at(2, 1), 999.0f);
  EXPECT_EQ(lv.Lv_BörTemp.at(2, 2), 999.0f);
  EXPECT_EQ(lv.Lv_MinTillatenTemp.at(2, 1), 20.0f);
  // The panel of user day 1 and its cooling-coil row with the typed 45.5 kW.
  EXPECT_EQ(Bv().Bv_PowerLimitOn.at(1, 0), 1);
  EXPECT_EQ(Bv().Bv_PowerLimitOn.at(1, 1), 0);
  EXPECT_EQ(Bv().Bv_PowerLimitOn.at(1, 2), 1);
  EXPECT_EQ(Bv().Bv_PowerLimitValue.at(1, 2), 45.5f);
  EXPECT_EQ(Bv().Bv_PowerLimitOn.at(2, 0), 0);
  // Marked changed, recalculated twice under the dialog's name.
  EXPECT_TRUE(Stamped());
  EXPECT_EQ(countedRuns_, 2);
  EXPECT_EQ(countedOperations_, (std::vector<std::string>{"Klimathållningssystem", "Klimathållningssystem"}));
  EXPECT_EQ(runTables().USERDAY_I, 1);

  // The next opening shows what was stored and is no edit: an OK then only closes.
  test::VValIIOnMaps again;
  again.dialog.Form_Load();
  EXPECT_EQ(again.form.Value("SplitWorkdayAndHoloday"), 1);
  EXPECT_EQ(again.form.Value("CoolDemand_Day_1"), 1);
  EXPECT_EQ(again.form.Value("CoolDemand_Night_1"), 1);
  const char* const shown[][2] = {{"Temp_Lowest_Day_1", "22"},   {"Temp_CoolSet_Day_1", "24"},
                                  {"Temp_Highest_Day_1", "26"},  {"Temp_Lowest_Night_1", "20"},
                                  {"Temp_CoolSet_Night_1", "21"}, {"Temp_Highest_Night_1", "21"}};
  for (const auto& [box, text] : shown) EXPECT_EQ(again.form.Text(box), text) << box;
  EXPECT_EQ(again.form.Value(ControlId("SYSTEMVAL_2", system_choice::kExhaustAir)), -1);
  EXPECT_EQ(again.form.Value("CoolDemand_Day_2"), 0);
  EXPECT_EQ(again.form.Value(ControlId("PowerLimit_On_1", 1)), 1);
  EXPECT_EQ(again.form.Text(ControlId("PowerLimit_Value_1", 1)), "45.5");
  EXPECT_TRUE(again.form.Enabled("ok"));
  EXPECT_FALSE(Changed(again));
  Pv().Pv_ChangeTime = 100.0;
  again.dialog.OnEvent("ok", kNoIndex, "Click");
  EXPECT_EQ(boxes_.Beeps().size(), 1u);
  EXPECT_EQ(countedRuns_, 2);
  EXPECT_FALSE(Stamped());
}

TEST_F(VValIIWholeDialog, EveryEditTicksTheChangeBoxAndTheOpeningNone) {
  OpenSchoolWithoutCooling();
  using Edit = std::function<void(test::VValIIOnMaps&)>;
  const struct {
    const char* name;
    Edit edit;
  } cases[] = {
      {"typing a lowest temperature", [](test::VValIIOnMaps& d) { d.form.SetText("Temp_Lowest_Night_2", "18"); }},
      {"ticking cooling by day", [](test::VValIIOnMaps& d) { UserTicks(d, "CoolDemand_Day_1", 1); }},
      {"a system type", [](test::VValIIOnMaps& d) { UserChoosesSystem(d, 1, system_choice::kWaterCooled); }},
      {"the split", [](test::VValIIOnMaps& d) { UserTicks(d, "SplitWorkdayAndHoloday", 1); }},
      {"a power-limit panel", [](test::VValIIOnMaps& d) { UserTicks(d, ControlId("PowerLimit", 1), 1); }},
      {"a power-limit row", [](test::VValIIOnMaps& d) { UserTicks(d, ControlId("PowerLimit_On_2", 2), 1); }},
      {"a power-limit value", [](test::VValIIOnMaps& d) { d.dialog.OnEvent("PowerLimit_Value_1", 0, "GotFocus"); }},
      {"window airing", [](test::VValIIOnMaps& d) { d.dialog.OnEvent("SettingWindows_1", kNoIndex, "Click"); }},
  };
  for (const auto& c : cases) {
    test::VValIIOnMaps d;
    d.dialog.Form_Load();
    ASSERT_FALSE(Changed(d)) << c.name;
    c.edit(d);
    EXPECT_TRUE(Changed(d)) << c.name;
  }
  // Typing the stored value again, or choosing a system with the keyboard, is no edit.
  test::VValIIOnMaps d;
  d.dialog.Form_Load();
  d.form.SetText("Temp_Lowest_Day_1", "20,0");
  d.dialog.OnEvent("SYSTEMVAL_1", system_choice::kVav, "Click");
  EXPECT_FALSE(Changed(d));
}

TEST_F(VValIIWholeDialog, CancelLeavesTheProjectAsItWas) {
  OpenSchoolWithoutCooling();
  const LvInput before = Lv();
  const Integer systemBefore = Bv().Bv_Systemval.at(2);
  {
    test::VValIIOnMaps d;
    d.dialog.Form_Load();
    d.form.SetText("Temp_Lowest_Night_1", "17");
    UserTicks(d, "CoolDemand_Day_2", 1);
    d.form.SetText("Temp_Highest_Day_2", "27");
    UserChoosesSystem(d, 2, system_choice::kVav);
    UserTicks(d, ControlId("PowerLimit", 1), 1);
    UserTicks(d, ControlId("PowerLimit_On_2", 0), 1);
    d.form.SetText(ControlId("PowerLimit_Value_2", 0), "12");
    ASSERT_TRUE(Changed(d));
    d.dialog.OnEvent("Cancel", kNoIndex, "Click");
    EXPECT_EQ(d.host.calls, std::vector<std::string>{"Unload"});
  }
  for (int u = 1; u <= 2; ++u)
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(u, p), before.Lv_MinTillatenTemp.at(u, p)) << u << p;
      EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(u, p), before.Lv_MaxTillatenTemp.at(u, p)) << u << p;
      EXPECT_EQ(Lv().Lv_BörTemp.at(u, p), before.Lv_BörTemp.at(u, p)) << u << p;
    }
  EXPECT_EQ(Bv().Bv_Systemval.at(2), systemBefore);
  EXPECT_EQ(Bl().Bl_AC.at(1), 0);
  EXPECT_EQ(Bl().Bl_AC.at(2), 0);
  EXPECT_EQ(Bv().Bv_PowerLimitOn.at(2, 0), 0);
  EXPECT_EQ(Bv().Bv_PowerLimitOn.at(2, 1), 0);
  EXPECT_FALSE(Stamped());
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(countedRuns_, 0);
}

TEST_F(VValIIWholeDialog, AWaterCooledOfficeOpensWithItsStoredSetPointsAndKeepsItsCoolingFlag) {
  // The office: water-borne cooling (Bl_AC -1) in both user days, lowest 21, set point 23 and
  // highest 25 by day and night, no split.
  Open("Kontor.QN7");
  test::VValIIOnMaps d;
  d.dialog.Form_Load();
  // Both columns show the stored set points, not the memories the cooling boxes propose (column
  // 1's lowest + 1 = 22, column 2's 0 of a first opening).
  for (const char* column : {"1", "2"}) {
    SCOPED_TRACE(column);
    const std::string n = column;
    EXPECT_EQ(d.form.Value("CoolDemand_Day_" + n), 1);
    EXPECT_EQ(d.form.Value("CoolDemand_Night_" + n), 1);
    for (const char* part : {"_Day_", "_Night_"}) {
      EXPECT_EQ(d.form.Text("Temp_Lowest" + std::string(part) + n), "21");
      EXPECT_EQ(d.form.Text("Temp_CoolSet" + std::string(part) + n), "23");
      EXPECT_EQ(d.form.Text("Temp_Highest" + std::string(part) + n), "25");
    }
    EXPECT_EQ(d.form.BackColor("Temp_CoolSet_Day_" + n), 0xFFFFFF);
  }
  EXPECT_TRUE(d.form.Enabled("ok"));
  EXPECT_FALSE(Changed(d));

  UserTicks(d, "SplitWorkdayAndHoloday", 1);
  d.form.SetText("Temp_Highest_Night_2", "26");
  d.dialog.OnEvent("ok", kNoIndex, "Click");
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(2, 2), 26.0f);
  EXPECT_EQ(Lv().Lv_BörTemp.at(2, 2), 23.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 2), 25.0f);
  // The -1 of water-borne cooling, shown ticked, is stored as it was.
  for (int u = 1; u <= 2; ++u) EXPECT_EQ(Bl().Bl_AC.at(u), -1) << u;
  EXPECT_EQ(Bl().HVACDAY, 1);
  EXPECT_TRUE(Stamped());
  EXPECT_EQ(countedRuns_, 2);
}

TEST_F(VValIIWholeDialog, StoredPowerLimitsOpenAsStoredAndAnOkKeepsThem) {
  // The heating coil (row 0) and the cooling baffles (row 2) of user day 1 limited to 30 and 7,5
  // kW; the cooling coil's row unticked.
  OpenSchoolWithoutCooling();
  BvInput& bv = Bv();
  bv.Bv_PowerLimitOn.at(1, 0) = 1;
  bv.Bv_PowerLimitOn.at(1, 1) = 1;
  bv.Bv_PowerLimitValue.at(1, 1) = 30.0f;
  bv.Bv_PowerLimitOn.at(1, 3) = 1;
  bv.Bv_PowerLimitValue.at(1, 3) = 7.5f;
  test::VValIIOnMaps d;
  d.dialog.Form_Load();
  EXPECT_TRUE(d.form.Visible("PowerLimit_1"));
  EXPECT_EQ(d.form.Value(ControlId("PowerLimit_On_1", 0)), 1);
  EXPECT_EQ(d.form.Text(ControlId("PowerLimit_Value_1", 0)), "30");
  EXPECT_EQ(d.form.Text(ControlId("PowerLimit_Value_1", 2)), "7.5");
  EXPECT_FALSE(Changed(d));

  d.form.SetText("Temp_Lowest_Day_1", "21");
  d.dialog.OnEvent("ok", kNoIndex, "Click");
  ASSERT_EQ(countedRuns_, 2);
  EXPECT_EQ(bv.Bv_PowerLimitOn.at(1, 1), 1);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(1, 1), 30.0f);
  EXPECT_EQ(bv.Bv_PowerLimitValue.at(1, 3), 7.5f);
}

TEST_F(VValIIWholeDialog, ASystemFetchedFromTheLibraryIsShownAndOnlyOkStoresIt) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogsScope{dialogs};
  const std::filesystem::path library = folder_.path() / "Klimatsystem";
  std::filesystem::create_directories(library);
  popt().Adress().ClimateControl().Dir = library.string();
  const std::filesystem::path file = library / "Kontor.qns";

  // The office's water-borne cooling, 21 / 23 / 25 by day and night, into the library.
  Open("Kontor.QN7");
  {
    test::VValIIOnMaps d;
    d.dialog.Form_Load();
    dialogs.QueueSave(file);
    d.dialog.OnEvent("Adm", 0, "Click");
    EXPECT_FALSE(Changed(d));
    d.dialog.OnEvent("Cancel", kNoIndex, "Click");
  }
  ASSERT_TRUE(std::filesystem::exists(file));

  // Fetched into the uncooled school: shown at once, the project untouched until OK.
  OpenSchoolWithoutCooling();
  test::VValIIOnMaps d;
  d.dialog.Form_Load();
  dialogs.QueueOpen(file);
  d.dialog.OnEvent("Adm", 1, "Click");
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_EQ(d.form.Value("CoolDemand_Day_1"), 1);
  EXPECT_EQ(d.form.Value(ControlId("SYSTEMVAL_1", system_choice::kWaterCooled)), -1);
  EXPECT_EQ(d.form.Text("Temp_Lowest_Day_1"), "21");
  EXPECT_EQ(d.form.Text("Temp_CoolSet_Day_1"), "23");
  EXPECT_EQ(d.form.Text("Temp_Highest_Night_1"), "25");
  EXPECT_TRUE(Changed(d));
  EXPECT_EQ(Bv().Bv_Systemval.at(1), system_choice::kCav);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 20.0f);
  EXPECT_EQ(countedRuns_, 0);

  d.dialog.OnEvent("ok", kNoIndex, "Click");
  EXPECT_EQ(Bv().Bv_Systemval.at(1), system_choice::kWaterCooled);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 21.0f);
  EXPECT_EQ(Lv().Lv_BörTemp.at(1, 1), 23.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 2), 25.0f);
  EXPECT_TRUE(Stamped());
  EXPECT_EQ(countedRuns_, 2);
}

}  // namespace
}  // namespace qn7
