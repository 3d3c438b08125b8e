// The system side of the older climate-control dialog V_VAL_I: the type defaults and the type's
// controls, the warning, the weekday/holiday split and its pages, the parameter dialog's opening,
// the temperature check with its chooser and the OK that judges both user days first.
#include "dialogs/hvac/v_val_i_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_val_i_form_fixture.h"
#include "dialogs/hvac/v_val_i_system_commit.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/project_start_defaults.h"
#include "model/loads/shema_grupp.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Reads a program text by its number from the language loaded at that moment. Expectations built
// on it follow the language file, while the tests that compare with literal Swedish captions
// depend on "svenska" being loaded in SetUp.
std::string T(Integer n) { return popt().Language().Strings(n); }

// Takes the place of the dialog's window and writes down what the dialog asks of it. The calls no
// test here looks at have empty bodies, so nothing waits for a user and no real window opens.
class RecordingVValIHost : public VValIHost {
 public:
  void Unload() override { ++unloads; }
  void ShowVCav(const SystemSettingsOpening& opening) override {
    openings.push_back(opening);
    // Sampled inside the call because the dialog changes Ps_WorkMode just for the opening. Once
    // the click has returned, the old value is back and this one could no longer be seen.
    contextWhileOpen = appState().Ps_WorkMode;
  }
  void ShowWindowOpening() override {}
  void OpenVentDialog() override {}
  void StartWarningTimer() override { ++warnings; }
  int Choose(const std::string& question, const std::array<std::string, 5>& answers) override {
    questions.push_back(question);
    lastAnswers = answers;
    // The question and its answers are stored above this return, so a test that queues no answer
    // can still check what was asked. The return also keeps front() from being called on an empty
    // vector, which is undefined.
    if (choices.empty()) return -1;
    const int answer = choices.front();
    choices.erase(choices.begin());
    return answer;
  }
  void SetEnabled(bool enabled) override { enabledCalls.push_back(enabled); }
  void LockMainWindow(bool) override {}
  void CenterInMainWindow(int, int) override {}

  int unloads = 0;
  int warnings = 0;
  std::vector<SystemSettingsOpening> openings;
  std::string contextWhileOpen;
  std::vector<int> choices;  // the chooser's answers in turn; -1 (closed) when used up
  std::vector<std::string> questions;
  std::array<std::string, 5> lastAnswers;
  std::vector<bool> enabledCalls;
};

// Joins the dialog to a form held in memory, a recording host and a commit that only records.
// Tests drive it in two ways: by changing a control, which raises the control's event through the
// form, or by calling OnEvent or a handler directly. The difference matters, since a value set
// from code brings a Click but no MouseDown or MouseUp.
class VValISystem : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // A failed ASSERT in SetUp leaves SetUp at once, and the test framework then does not run the
    // test body. No test is therefore judged against texts that were not loaded.
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    test::AddVValIForm(form);
    // Sends the form's events back to the dialog. Without it, SetValue("coolon", 1.0) would change
    // the number and nothing else, and the tests that expect handlers to follow from a changed
    // value would fail.
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      dialog.OnEvent(name, index, event);
    });
    // The type's click enables or shows these two menus on the main window's form. It must be open
    // before a test calls Main(), which dereferences the result of Find without a check.
    MapFormAccess& main = mainForms.Open(kMainWindowFormName);
    main.Add("MNUDiagramtyp_Klimat_Temp", "Menu");
    main.Add("MNUHelp_ShowEnergy", "Menu");
    // A fresh, empty schedule group for each test. SetEqual looks in it for user day 1's fan
    // schedule, and the schedule test writes through this pointer.
    ClimateWork().GSt = std::make_unique<ShemaGrupp>();
    // The real commit is replaced by one that keeps its input and returns commitAnswer, so a test
    // can see what OK would store and can also let the store fail.
    previousCommit = SetVValICommit([this](const ClimateDialogOkInput& input) {
      committed.push_back(input);
      return commitAnswer;
    });
  }
  void TearDown() override {
    // The installed commit holds this fixture's address. It has to be taken out before the fixture
    // is destroyed, or a later call would go through a dangling pointer.
    SetVValICommit(previousCommit);
    StateTest::TearDown();
  }
  // A page on the form: lowest, highest and set point by day and night.
  void ShowPage(const std::string& l1, const std::string& l2, const std::string& h1, const std::string& h2,
                const std::string& s1, const std::string& s2) {
    // A night box has the index of its day box plus 10: 0 and 10 for the lowest, 1 and 11 for the
    // highest, 2 and 12 for the set point. The arguments come in the order day, night for each
    // pair.
    const std::array<std::pair<int, std::string>, 6> boxes = {{{0, l1}, {10, l2}, {1, h1}, {11, h2}, {2, s1}, {12, s2}}};
    for (const auto& [k, text] : boxes) form.SetText(ControlId("tvarde", k), text);
  }
  // Writes a page's texts straight into the dialog's memory for one user day, leaving the boxes
  // and their events alone. Use it for the page that is not shown: OK and a page switch save the
  // shown boxes over that page's own memory.
  void Memories(Integer day, const std::string& l1, const std::string& l2, const std::string& h1, const std::string& h2,
                const std::string& s1, const std::string& s2) {
    const std::array<std::pair<int, std::string>, 6> boxes = {{{0, l1}, {10, l2}, {1, h1}, {11, h2}, {2, s1}, {12, s2}}};
    for (const auto& [k, text] : boxes) dialog.iMemory_TVarde.at(day, k) = text;
  }
  std::string Box(int k) const { return form.Text(ControlId("tvarde", k)); }
  // Compares with zero rather than with one value, because a selected option may hold -1 as well
  // as 1; the tests themselves select it with -1.0.
  bool SetPointSelected() const { return form.Value(ControlId("Setpoint_on", 0)) != 0.0; }
  FormAccess& Main() { return *mainForms.Find(kMainWindowFormName); }

  // Holds the number signs at the program's defaults, under which texts such as "24,5" and "19,5"
  // are expected to read as 24.5 and 19.5.
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  ScopedMessageWindows windows;
  MapForms mainForms;
  ScopedForms scopedForms{mainForms};
  MapFormAccess form{kVValIFormName};
  RecordingVValIHost host;
  // Members are constructed in the order they are declared, and the dialog is given form and host.
  // Both must stay above it.
  VValIDialog dialog{form, host};
  VValICommit previousCommit;
  std::vector<ClimateDialogOkInput> committed;
  // What the replaced commit returns. It is read at the time of the call, so a test may change it
  // after SetUp.
  bool commitAnswer = true;
};

// ---- System type defaults --------------------------------------------------------------------

class VValITypeDefaults : public VValISystem {
 protected:
  void SetUp() override {
    VValISystem::SetUp();
    // The start defaults are shared state and the loop below overwrites the whole table, so the
    // old contents are kept here and put back in TearDown.
    saved = StartDefaults().Bv_DetailsDefault;
    // Each type's column of defaults told apart by its value: 100 t + 10 row + column.
    for (int t = 0; t <= 9; ++t)
      for (int row = 1; row <= 6; ++row)
        for (int column = 0; column <= 6; ++column)
          StartDefaults().Bv_DetailsDefault(t, row, column) = static_cast<Single>(100 * t + 10 * row + column);
    ClimateControlWorkSet& w = ClimateWork();
    for (Integer u = 1; u <= 2; ++u) {
      // -1 marks a cell that was not written. The table above holds values from 10 to 966 and
      // natural draught writes 0, 90 and 1, so none of these can be mistaken for it.
      for (int row = 1; row <= 6; ++row)
        for (int column = 0; column <= 6; ++column) w.Bvt_Details(u, row, column) = -1.0f;
      // Values that differ from what the types are expected to write: 7 and 8 show where the
      // heating parts are left alone, the hygienic flow shows that type 5 clears it, and 25 shows
      // that a cooling type sets 18.
      w.Bvt_HeatingPart_In[u] = 7.0f;
      w.Bvt_HeatingPart_Exhaust[u] = 8.0f;
      w.Bvt_HygExist[u] = 1;
      w.Bvt_HygienFlow.at(u, 1) = 3.0f;
      w.Bvt_SupplyAirTemp_high[u] = 25.0f;
    }
    // The defaults are loaded for this user day, not for the dialog's WeekType. Choosing 2 leaves
    // user day 1 free to show that nothing leaks into the other day.
    runTables().USERDAY_I = 2;
  }
  void TearDown() override {
    StartDefaults().Bv_DetailsDefault = saved;
    VValISystem::TearDown();
  }
  BoundedArray<Single> saved{0, 9, 1, 6, 0, 6};
};

TEST_F(VValITypeDefaults, EachTypeLoadsItsDefaultsIntoTheUserDayBeingEdited) {
  struct Row {
    int type;
    Single cell11, cell34, cell31, cell33;  // Bvt_Details(2, row, column)
    Single inAir, heatIn, heatExhaust;
    Integer coolRegen;
    Single efficiency;
    Integer ac, acNight, nightFan;
  };
  const ProjectStartDefaults& defaults = StartDefaults();
  // Read from the start defaults instead of written as numbers, so the rows below follow whatever
  // the project starts with.
  const Single airDefault = defaults.Bv_InAirProtectedDefault;
  const Single inDefault = defaults.Bv_HeatingPart_InDefault;
  const Single exhaustDefault = defaults.Bv_HeatingPart_ExhaustDefault;
  // Types 1, 2 and 3 share one set of defaults: cell (3,4) is 100 + 30 + 4 = 134 for all three,
  // where a table of its own would give type 2 the value 234. Type 5 must stay last, since the
  // checks after the loop read what it left.
  const Row rows[] = {
      // column 0: (1,1) = 11, (3,4) = 34, (3,1) = 31, (3,3) = 33
      {0, 11, 34, 31, 33, -999, 0, 0, 0, 0, 0, 0, 0},
      // column 1: 100 + ...
      {1, 111, 134, 131, 133, airDefault, inDefault, exhaustDefault, 1, 70, 1, 1, 1},
      {2, 111, 134, 131, 133, airDefault, inDefault, exhaustDefault, 1, 70, 1, 1, 1},
      {3, 111, 134, 131, 133, airDefault, inDefault, exhaustDefault, 1, 70, 1, 1, 1},
      // column 4: 400 + ...; the exhaust part 1 after its default
      {4, 411, 434, 431, 433, -999, inDefault, 1, 0, 0, 0, 1, 1},
      // natural draught: 0 but 90 and 1; the heating parts as they were
      {5, 0, 0, 90, 1, -99, 7, 8, 0, 0, 0, 0, 0},
  };
  const ClimateControlWorkSet& w = ClimateWork();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    dialog.SYSTEMVAL_MouseDown(r.type);
    EXPECT_EQ(w.Bvt_Details(2, 1, 1), r.cell11);
    EXPECT_EQ(w.Bvt_Details(2, 3, 4), r.cell34);
    EXPECT_EQ(w.Bvt_Details(2, 3, 1), r.cell31);
    EXPECT_EQ(w.Bvt_Details(2, 3, 3), r.cell33);
    EXPECT_EQ(w.Bvt_Details(2, 1, 0), -1.0f);  // column 0 is none of the 14 cells
    EXPECT_EQ(w.Bvt_Details(2, 5, 1), -1.0f);  // nor row 5
    EXPECT_EQ(w.Bvt_InAirProtected[2], r.inAir);
    EXPECT_EQ(w.Bvt_HeatingPart_In[2], r.heatIn);
    EXPECT_EQ(w.Bvt_HeatingPart_Exhaust[2], r.heatExhaust);
    EXPECT_EQ(w.Bvt_CoolRegen[2], r.coolRegen);
    EXPECT_EQ(w.Bvt_Verkningsgrad[2], r.efficiency);
    EXPECT_EQ(w.Blt_AC[2], r.ac);
    EXPECT_EQ(w.Blt_ACnight[2], r.acNight);
    EXPECT_EQ(w.Bvt_NightFan[2], r.nightFan);
    EXPECT_EQ(w.Bvt_Details(1, 1, 1), -1.0f);  // user day 1 untouched
    // the heating parts put back for the next row's "unchanged"
    ClimateWork().Bvt_HeatingPart_In[2] = 7.0f;
    ClimateWork().Bvt_HeatingPart_Exhaust[2] = 8.0f;
  }
  // The loop ended with type 5, so these lines judge its effect. User day 1 still holds the 1 from
  // SetUp.
  EXPECT_EQ(w.Bvt_HygExist[2], 0);  // natural draught: no hygienic flow
  EXPECT_EQ(w.Bvt_HygienFlow.at(2, 1), 0.0f);
  EXPECT_EQ(w.Bvt_HygExist[1], 1);
  dialog.SYSTEMVAL_MouseDown(6);  // no such type: nothing
  // The 90 is what type 5 wrote. Had type 6 loaded its own table, this cell would hold 600 + 30 +
  // 1 = 631.
  EXPECT_EQ(w.Bvt_Details(2, 3, 1), 90.0f);
}

TEST_F(VValITypeDefaults, CoolingTypesStartTheirLimitsAtTheLowestTemperaturesShown) {
  const ClimateControlWorkSet& w = ClimateWork();
  for (int type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    dialog.UseMenu = -1;
    // Unticked first, so that pressing the type really changes the box and runs its handler. That
    // handler writes "22" as the highest temperatures, and the dialog must write the lowest ones
    // after it for the boxes to end at 20 and 16.
    form.SetValue("coolon", 0.0);
    ShowPage("20", "16", "999", "999", "-999", "-999");
    dialog.SYSTEMVAL_MouseDown(type);
    EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 1), 20.0f);
    EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 2), 16.0f);
    EXPECT_EQ(w.Lvt_BörTemp.at(2, 1), 20.0f);
    // The day's lowest 20 serves as set point for both periods, although the night's lowest is 16.
    // The highest limits, by contrast, are taken period by period.
    EXPECT_EQ(w.Lvt_BörTemp.at(2, 2), 20.0f);  // the night set point from the day box
    EXPECT_EQ(w.Bvt_SupplyAirTemp_high[2], 18.0f);
    // The lowest temperatures stand in the boxes, not the cooling box's "22".
    EXPECT_EQ(Box(1), "20");
    EXPECT_EQ(Box(11), "16");
    EXPECT_EQ(Box(2), "20");
    EXPECT_EQ(Box(12), "20");
    EXPECT_EQ(form.Value("coolon"), 1.0);
    EXPECT_TRUE(SetPointSelected());
  }
  for (int type : {0, 4, 5}) {
    SCOPED_TRACE(type);
    // Ticked first so that both outcomes can be seen: types 4 and 5 untick the box, while type 0
    // leaves it as it was.
    form.SetValue("coolon", 1.0);
    dialog.SYSTEMVAL_MouseDown(type);
    for (int p = 1; p <= 2; ++p) {
      // 999 is the value for "no limit" and "no set point" here. The earlier loop left 20 and 16
      // in these places, so the value must have been written by this press.
      EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, p), 999.0f);
      EXPECT_EQ(w.Lvt_BörTemp.at(2, p), 999.0f);
    }
    EXPECT_EQ(form.Value("coolon"), type == 0 ? 1.0 : 0.0);
    EXPECT_EQ(w.Bvt_SupplyAirTemp_high[2], 18.0f);  // only the cooling types set it
  }
}

TEST_F(VValITypeDefaults, PressingTheSelectedOptionAgainReloadsItsDefaults) {
  dialog.UseMenu = -1;
  // The option is already selected, so pressing it changes no value. The reload must come from the
  // MouseDown event itself; the 55 and the 0 below are the edits it has to undo.
  form.SetValue(ControlId("SYSTEMVAL", 1), -1.0);
  ClimateWork().Bvt_Verkningsgrad[2] = 55.0f;
  ClimateWork().Bvt_NightFan[2] = 0;
  // The window: MouseDown on the press, Click for a user's click on the selected option too.
  dialog.OnEvent("SYSTEMVAL", 1, "MouseDown");
  dialog.OnEvent("SYSTEMVAL", 1, "Click");
  EXPECT_EQ(ClimateWork().Bvt_Verkningsgrad[2], 70.0f);
  EXPECT_EQ(ClimateWork().Bvt_NightFan[2], 1);
  // The press and the click write to different places: the defaults go to USERDAY_I, which is 2 in
  // this fixture, and the type goes to WeekType. In use the dialog keeps the two equal.
  EXPECT_EQ(ClimateWork().Bvt_Systemval[dialog.WeekType], 1);
}

// ---- The type's controls ---------------------------------------------------------------------

TEST_F(VValISystem, EachTypeShowsItsControlsAndSetsTheMainWindowsMenus) {
  struct Row {
    int type;
    bool workMode, climateTemp, energy, airing;
    double coolon;
    bool coolonEnabled;
  };
  const Row rows[] = {
      {1, true, true, true, false, 0, true},   // the cooling box as it was
      {2, true, true, true, false, 1, false},  // ticked and fixed
      {3, true, true, false, false, 1, false},
      {4, true, false, false, true, 0, false},
      {5, true, false, false, true, 0, false},
      {0, false, false, false, false, 0, true},
  };
  // The type's click records the type only while UseMenu is not 0; with 0 the dialog counts as
  // loading, and the checks on Bvt_Systemval below would fail.
  dialog.UseMenu = -1;
  dialog.WeekType = 2;
  runTables().USERDAY_I = 2;  // the dialog keeps the two equal
  ClimateControlWorkSet& w = ClimateWork();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    // Each row starts from the same form. Types 2 and 3 tick and lock the cooling box and types 4
    // and 5 hide the highest box, so without this reset a row would be judged on what the previous
    // one left.
    form.SetValue("coolon", 0.0);
    form.SetEnabled("coolon", true);
    form.SetVisible(ControlId("tvarde", 1), true);
    ShowPage("20", "16", "25", "27", "23", "23");
    w.Bvt_DiffrentInAirTemp.at(0, 2) = true;
    // A cooling power above zero keeps type 0 from raising its message about missing cooling
    // power, which has a test of its own.
    form.SetText(ControlId("komcool", 0), "5");
    dialog.SYSTEMVAL_Click(r.type);
    EXPECT_EQ(w.Bvt_Systemval[2], r.type);
    EXPECT_EQ(w.Bvt_Systemval[1], 0);
    EXPECT_EQ(form.Visible(ControlId("WorkMode", 0)), r.workMode);
    EXPECT_EQ(Main().Enabled("MNUDiagramtyp_Klimat_Temp"), r.climateTemp);
    EXPECT_EQ(Main().Visible("MNUHelp_ShowEnergy"), r.energy);
    EXPECT_EQ(form.Visible("extrem_knapp"), r.airing);
    EXPECT_EQ(form.Visible(ControlId("hlp", 5)), r.airing);
    EXPECT_EQ(form.Value("coolon"), r.coolon);
    EXPECT_EQ(form.Enabled("coolon"), r.coolonEnabled);
    // The first supply-air rule goes off for all but CAV and water-borne cooling.
    EXPECT_EQ(w.Bvt_DiffrentInAirTemp.at(0, 2), r.type == 1 || r.type == 3);
    const bool noCooling = r.type == 4 || r.type == 5;
    EXPECT_EQ(form.Visible(ControlId("tvarde", 1)), !noCooling);
    // VAV and water-borne cooling tick the cooling box, whose handler writes its "22".
    const bool ticked = r.type == 2 || r.type == 3;
    EXPECT_EQ(Box(1), noCooling ? "999" : ticked ? "22" : "25");
    EXPECT_EQ(Box(11), noCooling ? "999" : ticked ? "22" : "27");
  }
  // The highest temperatures: CAV and VAV from the boxes, the exhaust-air system none.
  dialog.SYSTEMVAL_Click(1);
  // Type 0 was the last row and left "25" and "27" in the boxes. The click on type 1 reads them
  // into the limits of user day 2, and the click on type 4 replaces both with 999.
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 1), 25.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 2), 27.0f);
  dialog.SYSTEMVAL_Click(4);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 1), 999.0f);
  EXPECT_EQ(w.Bvt_HygienFlow.at(2, 1), 0.5f);
  EXPECT_EQ(w.Bvt_HygienFlow.at(2, 2), 0.5f);
  EXPECT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), 0u);  // komcool 5: no message
}

TEST_F(VValISystem, NoSystemWithoutCoolingPowerSaysSo) {
  dialog.UseMenu = -1;
  form.SetText(ControlId("komcool", 0), "0");
  dialog.SYSTEMVAL_Click(0);
  ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::Ok_Form), 1u);
  EXPECT_EQ(windows.Records().back().text, T(3381));
  // Guards the comparison above: if the text were missing from the language file, an empty message
  // would equal an empty expectation and the test would pass without proving anything.
  EXPECT_FALSE(T(3381).empty());
}

// Loading selects an option from code, and that must not overwrite the stored type: 3 stays
// although type 1 is clicked. The controls still follow the click, so the form looks right once
// loading is done.
TEST_F(VValISystem, WhileLoadingTheTypeIsNotRecorded) {
  dialog.UseMenu = 0;
  ClimateWork().Bvt_Systemval[1] = 3;
  dialog.SYSTEMVAL_Click(1);
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], 3);
  EXPECT_TRUE(form.Visible(ControlId("WorkMode", 0)));
}

TEST_F(VValISystem, TheWarningShowsOnlyOnceTheActivationHasWrittenIt) {
  dialog.UseMenu = -1;
  dialog.SYSTEMVAL_Click(1);
  EXPECT_FALSE(form.Visible("FrameOfWarning"));  // the label still holds its design text
  EXPECT_EQ(host.warnings, 0);
  // Any text other than the label's design text tells the dialog that the warning has been
  // written. The test sets it by hand, and the next type click then shows the frame and starts the
  // timer once.
  form.SetCaption("FrameOfWarning_Label", "Parametrar för systemet är ändrade!\rOm du vill återgå ...");
  dialog.UseMenu = 0;  // shown whatever the loading state
  dialog.SYSTEMVAL_Click(2);
  EXPECT_TRUE(form.Visible("FrameOfWarning"));
  EXPECT_EQ(host.warnings, 1);
  dialog.OnEvent("Timer1", -1, "Click");
  EXPECT_FALSE(form.Visible("FrameOfWarning"));
}

TEST_F(VValISystem, SystemLabelsNameBothUserDaysTypesOnceActivatedWithTheSplit) {
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Systemval[1] = 1;
  w.Bvt_Systemval[2] = 4;
  // Written to the control's value directly, which raises no event, so workholi_Click is called by
  // hand. This lets the test run the handler once before and once after Activated is set, with the
  // box unchanged.
  form.At("workholi").value = 1;
  dialog.workholi_Click();  // not activated: the labels are left
  EXPECT_EQ(form.Caption(ControlId("SystemInfo", 0)), "");
  EXPECT_TRUE(form.Visible(ControlId("SystemInfo", 0)));
  dialog.Activated = -1;
  dialog.workholi_Click();
  EXPECT_EQ(form.Caption(ControlId("SystemInfo", 0)), "Systemtyp vardagar:CAV System");
  EXPECT_EQ(form.Caption(ControlId("SystemInfo", 1)), "Systemtyp helger:Frånluftssystem");
  dialog.UseMenu = -1;
  dialog.WeekType = 2;
  // A click on a type must renew the label of the page being edited: with WeekType 2 that is label
  // 1, which goes from the exhaust-air system to natural draught.
  dialog.SYSTEMVAL_Click(5);
  EXPECT_EQ(form.Caption(ControlId("SystemInfo", 1)), "Systemtyp helger:Självdrag");
  form.At("workholi").value = 0;
  dialog.workholi_Click();
  for (const ControlId& id : {ControlId("Week", 0), ControlId("Week", 1), ControlId("HelgVar"), ControlId("SystemInfo", 1)})
    EXPECT_FALSE(form.Visible(id)) << DescribeControl(id);
}

TEST_F(VValISystem, TheSplitsLabelsSpeakEnglishInTheEnglishProgram) {
  popt().Language().LanguageName = "english";
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Systemval[1] = 1;
  w.Bvt_Systemval[2] = 4;
  form.At("workholi").value = 1;
  dialog.Activated = -1;
  dialog.workholi_Click();
  // The label's lead in English; the type's caption is the option button's, as the window shows it.
  EXPECT_EQ(form.Caption(ControlId("SystemInfo", 0)).rfind("System type, workdays: ", 0), 0u);
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // caption starts with this text, whatever type name follows.
  EXPECT_EQ(form.Caption(ControlId("SystemInfo", 1)).rfind("System type, holidays: ", 0), 0u);
  // The user's toggle names the day types.
  form.SetValue("workholi", 0.0);
  dialog.OnEvent("workholi", -1, "MouseUp");
  form.SetValue("workholi", 1.0);
  dialog.OnEvent("workholi", -1, "MouseUp");
  EXPECT_EQ(dialog.DayTypeText[1], "Workday");
  EXPECT_EQ(dialog.DayTypeText[2], "Holiday");
  EXPECT_EQ(form.Caption("HelgVarL"), "Workday");
}

// ---- Weekday/holiday split ---------------------------------------------------------------------

TEST_F(VValISystem, AUserToggleMakesUserDayTwoEqualToDayOneAndACodeToggleDoesNot) {
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Systemval[1] = 1;
  w.Bvt_Systemval[2] = 4;
  ShowPage("20", "16", "25", "27", "23", "24");
  form.SetValue("coolon", 1.0);
  form.SetValue("heaton", 1.0);
  // User day 2's texts differ from the page shown in all six boxes, so that copying, or the
  // absence of it, can be read from any one of them.
  Memories(2, "18", "18", "999", "999", "999", "999");

  form.SetValue("workholi", 1.0);  // from code (a load): Click only
  EXPECT_TRUE(form.Visible(ControlId("Week", 1)));
  EXPECT_EQ(w.Bvt_Systemval[2], 4);
  EXPECT_EQ(dialog.iMemory_TVarde.at(2, 0), "18");

  form.SetValue("workholi", 0.0);
  // The stored set points 23 and 24 contradict the mode selected two lines down. If the toggle
  // merely copied stored values, user day 2 would get 23 and 24 instead of the -999 expected
  // below.
  w.Lvt_BörTemp.at(1, 1) = 23.0f;
  w.Lvt_BörTemp.at(1, 2) = 24.0f;
  form.SetValue(ControlId("Setpoint_on", 1), -1.0);
  // The user's toggle, by mouse or keyboard: Click, then MouseUp.
  form.SetValue("workholi", 1.0);
  dialog.OnEvent("workholi", -1, "MouseUp");
  EXPECT_EQ(w.Bvt_Systemval[2], 1);
  const std::array<std::pair<int, const char*>, 6> page = {{{0, "20"}, {10, "16"}, {1, "25"}, {11, "27"}, {2, "23"}, {12, "24"}}};
  for (const auto& [k, text] : page) EXPECT_EQ(dialog.iMemory_TVarde.at(2, k), text) << k;
  EXPECT_EQ(dialog.iMemory_CoolOn[2], 1);
  EXPECT_EQ(dialog.iMemory_HeatOn[2], 1);
  // Page 1 shows control by highest and lowest while its copies held set points: day 2 takes
  // the mode shown.
  EXPECT_EQ(w.Lvt_BörTemp.at(2, 1), -999.0f);
  EXPECT_EQ(w.Lvt_BörTemp.at(2, 2), -999.0f);
  EXPECT_FALSE(SetPointSelected());
  EXPECT_EQ(dialog.DayTypeText[1], "Vardag");
  EXPECT_EQ(dialog.DayTypeText[2], "Helgdag");
  EXPECT_EQ(form.Caption("HelgVarL"), "Vardag");

  form.SetValue("workholi", 0.0);
  dialog.OnEvent("workholi", -1, "MouseUp");
  EXPECT_EQ(dialog.DayTypeText[1], "");
  EXPECT_EQ(form.Caption("HelgVarL"), "");
  EXPECT_FALSE(form.Visible("HelgVar"));
}

TEST_F(VValISystem, SetEqualCopiesTheListedValuesOfUserDayOne) {
  ClimateControlWorkSet& w = ClimateWork();
  w.Lvt_MinTillatenTemp.at(1, 1) = 20.0f;
  // Day and night differ in each of the three pairs, because SetEqual fills both of user day 2's
  // periods from user day 1's day value: 20 and 15 become 20 and 20, and the night set point -999
  // becomes 24.
  w.Lvt_MinTillatenTemp.at(1, 2) = 15.0f;
  w.Lvt_MaxTillatenTemp.at(1, 1) = 26.0f;
  w.Lvt_MaxTillatenTemp.at(1, 2) = 28.0f;
  w.Lvt_BörTemp.at(1, 1) = 24.0f;
  w.Lvt_BörTemp.at(1, 2) = -999.0f;
  w.Bvt_Details(1, 6, 6) = 4.5f;
  w.Bvt_FlowExcData.at(1, 12) = "3,5";
  w.Blt_DetaljFan[1].text = "Fläkt";
  w.Lvt_extrem(1, 1, 5) = -0.2f;
  w.Bvt_SFP_Detail.at(1, 12) = 2.0f;
  w.Bvt_Systemval[1] = 3;
  w.Blt_UserFlowSel[1] = -1;
  dialog.iIngångsvärde_Blt_UserFlowSel[1] = -1;
  w.Bvt_NightOnlyLowFlow[1] = 1;
  // The two flags differ, so the 1 expected for user day 2 can only come from this copy. If the
  // project's flag were applied last, the result would be 0.
  w.Blt_AC[1] = 1;
  Bl().Bl_AC[1] = 0;
  climateTables().SOLBELASTNING = true;  // the switch the calculation reads
  // Not on the list: they stay.
  w.Bvt_SupplyAirFlow_Dim[1] = 1.0f;
  w.Bvt_SupplyAirFlow_Dim[2] = 2.0f;
  w.Bvt_SpecialInairV.at(1, 0) = 1.0f;
  // The efficiency does reach user day 2, where 80 is expected below. The dimensioning flow, the
  // special supply-air value and the efficiency's limit stay behind, each day keeping its own.
  w.Bvt_Verkningsgrad[1] = 80.0f;
  w.Bvt_VerkningsgradLimit[1] = 5.0f;
  form.SetValue("coolon", 1.0);

  dialog.SetEqual();
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, p), 20.0f);  // the night from day 1's day value
    EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, p), 26.0f);
    EXPECT_EQ(w.Lvt_BörTemp.at(2, p), 24.0f);
  }
  EXPECT_EQ(w.Bvt_Details(2, 6, 6), 4.5f);
  EXPECT_EQ(w.Bvt_FlowExcData.at(2, 12), "3,5");
  EXPECT_EQ(w.Blt_DetaljFan[2].text, "Fläkt");
  EXPECT_EQ(w.Lvt_extrem(2, 1, 5), -0.2f);
  EXPECT_EQ(w.Bvt_SFP_Detail.at(2, 12), 2.0f);
  EXPECT_EQ(w.Bvt_Systemval[2], 3);
  EXPECT_EQ(w.Blt_UserFlowSel[2], -1);
  EXPECT_EQ(dialog.iIngångsvärde_Blt_UserFlowSel[2], -1);
  EXPECT_EQ(w.Bvt_NightOnlyLowFlow[2], 1);
  EXPECT_EQ(w.Blt_AC[2], 1);  // the project's flag first, then the copy's
  EXPECT_EQ(w.Bvt_Verkningsgrad[2], 80.0f);
  EXPECT_EQ(form.Value("Sollast"), 1.0);
  EXPECT_EQ(w.Bvt_SupplyAirFlow_Dim[2], 2.0f);
  EXPECT_EQ(w.Bvt_SpecialInairV.at(2, 0), 0.0f);
  EXPECT_EQ(w.Bvt_VerkningsgradLimit[2], 0.0f);
  // Day 1's day set point 24 selects control by set point, with the cooling box ticked.
  EXPECT_TRUE(SetPointSelected());
  EXPECT_TRUE(form.Visible(ControlId("tvarde", 12)));
}

TEST_F(VValISystem, SetEqualCopiesOrRemovesUserDayTwosFanSchedule) {
  ShemaGrupp& group = *ClimateWork().GSt;
  group.LShema(1, 0, 1, 1)->Namn = "Kontor";
  group.LShema(1, 0, 1, 1)->Mat(1, 1) = 3.0f;
  // User day 2 starts with a schedule of another name, so the test shows that the copy replaces an
  // existing schedule and does not just fill an empty place.
  group.LShema(2, 0, 1, 1)->Namn = "Helg";
  dialog.SetEqual();
  // Asked with ExistShema before LShema is used. LShema gave a schedule to write to even in the
  // fresh group above, so it cannot tell whether one was there.
  ASSERT_NE(group.ExistShema(2, 0, 1, 1), 0);
  EXPECT_EQ(group.LShema(2, 0, 1, 1)->Namn, "Kontor");
  EXPECT_EQ(group.LShema(2, 0, 1, 1)->Mat(1, 1), 3.0f);
  EXPECT_NE(group.LShema(2, 0, 1, 1), group.LShema(1, 0, 1, 1));  // a copy, not the same schedule

  // With no schedule on user day 1, being equal means having none on user day 2 either. If
  // SetEqual only copied, "Kontor" would stay behind as a schedule that day 1 no longer has.
  group.RemoveShema(1, 0, 1, 1);
  ASSERT_EQ(group.ExistShema(1, 0, 1, 1), 0);
  dialog.SetEqual();
  EXPECT_EQ(group.ExistShema(2, 0, 1, 1), 0);
}

TEST_F(VValISystem, SwitchingPagesKeepsEachPagesTextsAndShowsTheOther) {
  dialog.UseMenu = -1;
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Systemval[1] = 1;
  w.Bvt_Systemval[2] = 1;
  dialog.DayTypeText[1] = "Vardag";
  dialog.DayTypeText[2] = "Helgdag";
  // Page 1 without cooling; page 2 with a highest temperature of 26 and 27.
  ShowPage("20", "16", "999", "999", "-999", "-999");
  form.SetValue("heaton", 1.0);
  Memories(2, "21", "17", "26", "27", "24", "25");
  dialog.iMemory_CoolOn[2] = 1;
  dialog.iMemory_HeatOn[2] = 1;
  w.Lvt_BörTemp.at(2, 1) = 24.0f;
  w.Lvt_BörTemp.at(2, 2) = 25.0f;
  // Put in the box alone, not in the memory. The page switch has to save the shown boxes before it
  // loads the other page, or the "19" would be lost.
  form.SetText(ControlId("tvarde", 0), "19");  // an edit on page 1

  dialog.OnEvent("Week", 1, "Click");
  EXPECT_EQ(dialog.WeekType, 2);
  EXPECT_EQ(runTables().USERDAY_I, 2);
  EXPECT_EQ(form.Caption("HelgVarL"), "Helgdag");
  // The memories are shown, not the cooling box's "22".
  EXPECT_EQ(Box(1), "26");
  EXPECT_EQ(Box(11), "27");
  EXPECT_EQ(Box(0), "21");
  EXPECT_EQ(form.Value("coolon"), 1.0);
  EXPECT_TRUE(SetPointSelected());  // page 2's own control mode
  EXPECT_EQ(dialog.iMemory_TVarde.at(1, 0), "19");

  form.SetText(ControlId("tvarde", 1), "28");
  // Page 2 left the cooling box ticked and the set point selected. Going back must undo both for
  // page 1, whose cooling was off, and must save the "28" just typed on page 2.
  dialog.OnEvent("Week", 0, "Click");
  EXPECT_EQ(Box(0), "19");
  EXPECT_EQ(Box(1), "999");
  EXPECT_EQ(form.Value("coolon"), 0.0);
  EXPECT_FALSE(SetPointSelected());
  EXPECT_NE(form.Value(ControlId("Setpoint_on", 1)), 0.0);  // control by highest and lowest
  EXPECT_FALSE(form.Visible(ControlId("tvarde", 2)));
  EXPECT_EQ(dialog.iMemory_TVarde.at(2, 1), "28");
  dialog.OnEvent("Week", 1, "Click");
  EXPECT_EQ(Box(1), "28");
}

TEST_F(VValISystem, SwitchingPagesSelectsThePagesSystemType) {
  dialog.UseMenu = -1;
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Systemval[1] = 1;
  w.Bvt_Systemval[2] = 4;
  form.SetValue(ControlId("SYSTEMVAL", 1), -1.0);
  dialog.Week_Click(1);
  EXPECT_NE(form.Value(ControlId("SYSTEMVAL", 4)), 0.0);
  EXPECT_EQ(form.Value(ControlId("SYSTEMVAL", 1)), 0.0);
  EXPECT_TRUE(form.Visible("extrem_knapp"));  // the type's click ran for the new page
  dialog.Week_Click(0);
  EXPECT_NE(form.Value(ControlId("SYSTEMVAL", 1)), 0.0);
  // Selecting the option runs the type's click, which records the type under WeekType. WeekType
  // must therefore change before the option does; in the other order type 4 would be written over
  // user day 1's type 1.
  EXPECT_EQ(w.Bvt_Systemval[1], 1);
  EXPECT_EQ(w.Bvt_Systemval[2], 4);
}

// ---- The parameter dialog ----------------------------------------------------------------------

TEST_F(VValISystem, TheParameterDialogOpensByTypeWithTheTemperaturesOfThePage) {
  struct Row {
    int type;
    Integer caption;
    int explain2;
    bool hideSchema;
  };
  const Row rows[] = {{1, 3385, -1, false}, {2, 3386, 1, false}, {3, 2460, 0, true}, {4, 2436, 0, false}, {5, 3991, 0, false}};
  ClimateControlWorkSet& w = ClimateWork();
  // USERDAY_I is not set here. Opening the parameter dialog has to bring it to the page's user
  // day, which is checked after the loop.
  dialog.WeekType = 2;
  form.SetValue("coolon", 1.0);
  form.SetValue(ControlId("Setpoint_on", 0), -1.0);
  ShowPage("20", "16", "26", "28", "23", "24,5");
  appState().Ps_WorkMode = "test";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    w.Bvt_Systemval[2] = r.type;
    // Reset for each row because the opening changes them by type: type 2 turns on TwoFlow, type 3
    // turns on AC, and types 4 and 5 clear the forced night cooling, which starts at 5 so that the
    // clearing shows.
    w.Blt_TwoFlow[2] = 0;
    w.Blt_AC[2] = 0;
    w.Blt_ForcedNightCool[2] = 5.0f;
    host.openings.clear();
    dialog.OnEvent("WorkMode", 0, "Click");
    ASSERT_EQ(host.openings.size(), 1u);
    const SystemSettingsOpening& o = host.openings.front();
    EXPECT_TRUE(o.open);
    EXPECT_EQ(o.captionText, r.caption);
    EXPECT_EQ(o.explain2, r.explain2);
    EXPECT_EQ(o.showHideSchema, r.hideSchema);
    EXPECT_FALSE(o.hideExplain0);
    EXPECT_EQ(w.Blt_TwoFlow[2], r.type == 2 ? 1 : 0);
    EXPECT_EQ(w.Blt_AC[2], r.type == 3 ? 1 : 0);
    EXPECT_EQ(w.Blt_ForcedNightCool[2], r.type >= 4 ? 0.0f : 5.0f);
    EXPECT_EQ(host.contextWhileOpen, T(3382));
    EXPECT_EQ(appState().Ps_WorkMode, "test");  // back while V_CAV is still open
  }
  EXPECT_EQ(runTables().USERDAY_I, 2);
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 1), 20.0f);
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 2), 16.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 1), 26.0f);
  EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(2, 2), 28.0f);
  EXPECT_EQ(w.Lvt_BörTemp.at(2, 1), 23.0f);
  EXPECT_EQ(w.Lvt_BörTemp.at(2, 2), 24.5f);  // the decimal comma read
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(1, 1), 0.0f);  // the other user day untouched

  form.SetValue(ControlId("Setpoint_on", 1), -1.0);  // control by highest and lowest
  dialog.WorkMode_Click(0);
  // The boxes still read "23" and "24,5", but under control by highest and lowest they are not
  // used: 999 goes to the work set for both periods.
  EXPECT_EQ(w.Lvt_BörTemp.at(2, 1), 999.0f);
  EXPECT_EQ(w.Lvt_BörTemp.at(2, 2), 999.0f);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(VValISystem, WithoutCoolingTheAirConditioningGoesOffAndTypeThreeTurnsItOnAgain) {
  ClimateControlWorkSet& w = ClimateWork();
  form.SetValue("coolon", 0.0);
  ShowPage("20", "16", "999", "999", "-999", "-999");
  for (int type : {1, 3}) {
    SCOPED_TRACE(type);
    w.Bvt_Systemval[1] = type;
    // Starts switched on, so type 1 shows the switching off. For type 3 the order counts: the
    // missing cooling clears the flag first and the type sets it afterwards; the other way round
    // it would end at 0.
    w.Blt_AC[1] = 1;
    host.openings.clear();
    dialog.WorkMode_Click(0);
    ASSERT_EQ(host.openings.size(), 1u);
    EXPECT_TRUE(host.openings.front().hideExplain0);
    EXPECT_EQ(w.Blt_AC[1], type == 3 ? 1 : 0);
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(w.Lvt_MaxTillatenTemp.at(1, p), 999.0f);
      EXPECT_EQ(w.Lvt_BörTemp.at(1, p), 999.0f);
    }
  }
}

TEST_F(VValISystem, WithNoSystemTheParameterButtonOnlyTellsSo) {
  ClimateWork().Bvt_Systemval[1] = 0;
  // Temperatures in order, so that the check has nothing to object to and the one message comes
  // from the missing system alone.
  ShowPage("20", "16", "26", "26", "23", "23");
  dialog.WorkMode_Click(0);
  EXPECT_TRUE(host.openings.empty());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, T(3383) + "\n" + T(587) + "0");
  EXPECT_EQ(boxes.Records()[0].title, T(3384));
}

TEST_F(VValISystem, AFailedCheckOpensNothingAndChangesNothing) {
  ClimateControlWorkSet& w = ClimateWork();
  w.Bvt_Systemval[2] = 1;
  w.Lvt_MinTillatenTemp.at(2, 1) = 5.0f;
  dialog.WeekType = 2;
  // Deliberately unlike WeekType 2. A successful opening moves USERDAY_I to the page's day, so a 1
  // afterwards proves that the click stopped before touching the run state.
  runTables().USERDAY_I = 1;
  form.SetValue("coolon", 1.0);
  ShowPage("27", "16", "26", "26", "23", "23");  // lowest 27 above highest 26 by day
  host.choices = {4};                             // "Tillbaka"
  dialog.WorkMode_Click(0);
  EXPECT_TRUE(host.openings.empty());
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 1), 5.0f);
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_TRUE(boxes.Records().empty());

  // Single ends near 3.4e38, so 1e40 cannot be converted. The dialog tells this in a message of
  // its own and does not ask the chooser, which offers no way to repair it.
  ShowPage("20", "16", "1e40", "26", "23", "23");  // no Single holds the highest
  dialog.WorkMode_Click(0);
  EXPECT_TRUE(host.openings.empty());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, T(9940));
  EXPECT_EQ(w.Lvt_MinTillatenTemp.at(2, 1), 5.0f);
}

// ---- The temperature check ---------------------------------------------------------------------

TEST_F(VValISystem, TheChoosersAnswersCorrectTheBoxesShown) {
  struct Row {
    int answer;
    bool result;
    const char* lowest;
    const char* highest;
    std::size_t messages;
  };
  const Row rows[] = {
      {1, true, "27", "27", 0},    // the highest from the lowest
      {2, true, "26", "27", 0},    // swapped
      {0, true, "26", "26", 0},    // the lowest from the highest
      {4, false, "27", "26", 0},   // back: as they were
      {-1, false, "27", "26", 1},  // closed, or no chooser: the conflict told in a message
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.answer);
    boxes.Clear();
    host.questions.clear();
    // Only the day pair is in conflict; the night's 16 and 26 are in order. That is why exactly
    // one question is expected for each answer.
    ShowPage("27", "16", "26", "26", "-999", "-999");
    host.choices = {r.answer};
    EXPECT_EQ(dialog.CheckTemperatures(), r.result);
    EXPECT_EQ(Box(0), r.lowest);
    EXPECT_EQ(Box(1), r.highest);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], T(3357));
    EXPECT_EQ(host.lastAnswers[0], T(3358));
    EXPECT_EQ(host.lastAnswers[2], T(3360));
    EXPECT_EQ(host.lastAnswers[3], "");  // Select(3) hidden
    EXPECT_EQ(host.lastAnswers[4], T(3361));
    ASSERT_EQ(boxes.MsgBoxCount(), r.messages);
    if (r.messages) {
      EXPECT_EQ(boxes.Records()[0].prompt, T(3357));
    }
  }
}

TEST_F(VValISystem, TheSetPointIsJudgedOnlyUnderControlBySetPoint) {
  ShowPage("20", "20", "26", "26", "28", "22");  // set point 28 above highest 26 by day
  EXPECT_TRUE(dialog.CheckTemperatures());
  EXPECT_TRUE(host.questions.empty());
  form.SetValue(ControlId("Setpoint_on", 0), -1.0);
  // Answer 0 puts the highest temperature, 26, in place of the set point 28. The night's 22 lies
  // between 20 and 26 and raises no second question.
  host.choices = {0};
  EXPECT_TRUE(dialog.CheckTemperatures());
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0], T(3362));
  EXPECT_EQ(Box(2), "26");
}

// ---- OK ----------------------------------------------------------------------------------------

class VValIOk : public VValISystem {
 protected:
  void SetUp() override {
    VValISystem::SetUp();
    form.SetValue("workholi", 1.0);
    form.SetValue("coolon", 1.0);
    form.SetValue("heaton", 1.0);
    form.SetValue(ControlId("Setpoint_on", 0), -1.0);
    ShowPage("20", "16", "26", "28", "23", "24");
    dialog.iMemory_CoolOn[2] = 1;
    dialog.iMemory_HeatOn[2] = 1;
    // The mode of the page not shown is not on the form; it is read from the stored set points.
    // With -999 in both periods user day 2 counts as controlled by highest and lowest.
    ClimateWork().Lvt_BörTemp.at(2, 1) = -999.0f;  // user day 2 controlled by highest and lowest
    ClimateWork().Lvt_BörTemp.at(2, 2) = -999.0f;
    dialog.DayTypeText[1] = "Vardag";
    dialog.DayTypeText[2] = "Helgdag";
  }
};

TEST_F(VValIOk, BothUserDaysInOrderReachTheStoreAndTheDialogCloses) {
  Memories(2, "18", "15", "27", "29", "-999", "-999");  // its set points not compared
  Bv().Bv_Totalyta = 200.0f;
  form.SetValue(ControlId("sort", 0), -1.0);  // W/m²
  form.SetText(ControlId("komcool", 0), "50");
  dialog.OnEvent("OK", 0, "Click");
  ASSERT_EQ(committed.size(), 1u);
  const ClimateDialogOkInput& in = committed[0];
  EXPECT_EQ(in.workholi, 1);
  EXPECT_EQ(in.shownUserDay, 1);
  EXPECT_EQ(in.TVarde.at(1, 0), "20");  // the page shown, saved first
  EXPECT_EQ(in.TVarde.at(1, 12), "24");
  EXPECT_EQ(in.TVarde.at(2, 11), "29");
  EXPECT_EQ(in.CoolOn[1], 1);
  EXPECT_EQ(in.CoolOn[2], 1);
  EXPECT_TRUE(in.setPointControl[1]);
  EXPECT_FALSE(in.setPointControl[2]);
  // 50 W/m² over 200 m² = 10 000 W = 10 kW, for both user days.
  EXPECT_EQ(in.komcoolText[1], "10");
  EXPECT_EQ(in.komcoolText[2], "10");
  EXPECT_EQ(host.unloads, 1);
  // Set, like the closing, only when the commit has returned true. The next test lets it fail and
  // expects 0 here and no unload.
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
}

TEST_F(VValIOk, AStoreThatFailsLeavesTheDialogOpen) {
  Memories(2, "18", "15", "27", "29", "-999", "-999");
  commitAnswer = false;
  dialog.Ok_Click(0);
  EXPECT_EQ(committed.size(), 1u);
  EXPECT_EQ(host.unloads, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
}

TEST_F(VValIOk, ACoolingPowerNoSingleHoldsIsRefused) {
  Memories(2, "18", "15", "27", "29", "-999", "-999");
  // Temperatures are in order on both days, so the refusal comes from the cooling power alone, and
  // it has to come before the commit is called.
  form.SetText(ControlId("komcool", 0), "1e40");
  dialog.Ok_Click(0);
  EXPECT_TRUE(committed.empty());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, T(9601));
  EXPECT_EQ(host.unloads, 0);
}

TEST_F(VValIOk, AConflictOnTheOtherUserDayStoresNothingAndShowsItsPage) {
  Memories(2, "27", "15", "26", "29", "-999", "-999");  // day 2: lowest 27 above highest 26
  dialog.Ok_Click(0);
  EXPECT_TRUE(committed.empty());
  EXPECT_EQ(host.unloads, 0);
  // The conflict on the hidden page is told in a message and its page is brought up, so that the
  // user sees the boxes that must be corrected.
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, T(3357));
  EXPECT_EQ(dialog.WeekType, 2);
  EXPECT_EQ(Box(0), "27");
  EXPECT_EQ(dialog.iMemory_TVarde.at(1, 0), "20");  // page 1 kept on the way

  Memories(1, "20", "16", "1e40", "28", "23", "24");  // day 1: no Single holds its highest
  boxes.Clear();
  // Page 2 is the one shown by now, so its boxes are put in order here; OK saves them and judges
  // them first. What remains is user day 1's "1e40", waiting in the memory, and the dialog must
  // turn back to page 1 for it.
  ShowPage("18", "15", "26", "29", "-999", "-999");
  dialog.Ok_Click(0);
  EXPECT_TRUE(committed.empty());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, T(9940));
  EXPECT_EQ(dialog.WeekType, 1);
}

TEST_F(VValIOk, AConflictOnThePageShownGoesToTheChooserFirst) {
  Memories(2, "18", "15", "27", "29", "-999", "-999");
  ShowPage("27", "16", "26", "28", "23", "24");
  // No answer is queued, so the host returns -1 and the boxes keep 27 over 26. The second OK below
  // therefore meets the same conflict again.
  dialog.Ok_Click(0);  // the chooser closed: nothing stored
  EXPECT_TRUE(committed.empty());
  ASSERT_EQ(host.questions.size(), 1u);
  host.choices = {1};  // the highest from the lowest: 27, with the set point 27 in order
  host.questions.clear();
  // The control mode is by set point, so raising the highest to 27 is not enough: the old set
  // point 23 would lie below the lowest 27 and be the next conflict. 27 fits both limits.
  form.SetText(ControlId("tvarde", 2), "27");
  dialog.Ok_Click(0);
  ASSERT_EQ(committed.size(), 1u);
  EXPECT_EQ(committed[0].TVarde.at(1, 1), "27");
  EXPECT_EQ(committed[0].TVarde.at(1, 0), "27");
}

// ---- What V_CAV asks -----------------------------------------------------------------------------

TEST_F(VValISystem, VCavReadsTheSplitTheCoolingAndTheLowestTemperatureOfTheForm) {
  // Seen through the interface that V_CAV is given, so the test covers just what that dialog can
  // ask of its opener.
  VCavHost& opener = dialog;
  EXPECT_FALSE(opener.DaySplitOn());
  EXPECT_FALSE(opener.CoolingRequirementOn());
  form.SetValue("workholi", 1.0);
  form.SetValue("coolon", 1.0);
  form.SetText(ControlId("tvarde", 0), "19,5");
  EXPECT_TRUE(opener.DaySplitOn());
  EXPECT_TRUE(opener.CoolingRequirementOn());
  EXPECT_EQ(opener.LowestDayTemperature(), 19.5f);
  EXPECT_EQ(opener.DesignFlowForm(), &form);
  // Cleared right before the call, so that the flag found afterwards can only come from
  // MarkEdited.
  appState().Pl_InputChanged = false;
  opener.MarkEdited();
  EXPECT_TRUE(appState().Pl_InputChanged);
  opener.SetOpenerEnabled(false);
  opener.SetOpenerEnabled(true);
  // The dialog passes both calls on to its host in the order they came: locked while V_CAV is
  // open, then released.
  EXPECT_EQ(host.enabledCalls, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace qn7
