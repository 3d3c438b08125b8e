/*
 * Drives the dialog through a map of controls and checks what it leaves in the controls, its
 * memories for each user day, the working set and the project. Setting a control in a test raises
 * its event, which the handler below passes to the dialog; focus events and button clicks are sent
 * by hand. The fixture fills project and working set with equal numbers but does not open the
 * dialog, so a test changes the state first and then calls Form_Load. The host, the scripted
 * windows and the pointer hook log what the dialog asks of its surroundings. The library tests
 * save one system, reset the state to another and load the file back, so that each value shown
 * tells where it came from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_val_i_form_fixture.h"
#include "dialogs/hvac/v_val_i_dialog.h"
#include "dialogs/hvac/v_val_i_load_units.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "storage/system_file_io.h"
#include "dialogs/hvac/climate_system_library.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Sends the form's events to the dialog; an option button chosen clears the others of its array,
// as the toolkit does (and clicks them).
void VValILoadConnect(MapFormAccess& f, VValIDialog& dialog) {
  // Form and dialog are captured by reference, so both must be alive whenever a control raises an
  // event.
  f.SetEventHandler([&f, &dialog](const std::string& name, int index, const std::string& event) {
    const ControlId id(name, index);
    // The test for a value other than 0 ends the recursion. Choosing sort(0) sets sort(1) to 0;
    // the click of sort(1) comes back here with value 0, clears nothing and goes to the dialog.
    // The dialog thus hears of the cleared button before the chosen one, and at the second call
    // the array already has a single choice.
    if (event == "Click" && f.Kind(id) == "OptionButton" && f.Value(id) != 0.0)
      for (int other : f.Indices(name))
        if (other != index && f.Value(ControlId(name, other)) != 0.0) f.SetValue(ControlId(name, other), 0.0);
    dialog.OnEvent(name, index, event);
  });
}

// Logs the dialog's requests as strings in the order they come, so that a test can compare a whole
// sequence at once. Choose and SetEnabled leave no entry.
class VValILoadHost : public VValIHost {
 public:
  // Logged before the closing is passed on, so whatever Form_Unload asks of the host stands after
  // "Unload" in the list.
  void Unload() override {
    calls.push_back("Unload");
    if (dialog) dialog->Form_Unload();
  }
  void ShowVCav(const SystemSettingsOpening&) override { calls.push_back("ShowVCav"); }
  void ShowWindowOpening() override { calls.push_back("ShowWindowOpening"); }
  // The version is read at the moment of the call, so the entry also proves that the dialog had
  // stored it before asking for the window.
  void OpenVentDialog() override {
    calls.push_back("OpenVentDialog " + std::to_string(appState().VentDialogVersion));
  }
  void StartWarningTimer() override { calls.push_back("StartWarningTimer"); }
  int Choose(const std::string&, const std::array<std::string, 5>&) override { return -1; }
  void SetEnabled(bool) override {}
  void LockMainWindow(bool lock) override { calls.push_back(lock ? "Lock" : "Unlock"); }
  void CenterInMainWindow(int w, int h) override {
    calls.push_back("Center " + std::to_string(w) + "x" + std::to_string(h));
  }
  std::vector<std::string> calls;
  // Not owned. The dialog needs the host for its construction, so this stays null until SetUp has
  // made the dialog.
  VValIDialog* dialog = nullptr;
};

// The temperatures of one user day: lowest, set point and highest, with suffix 1 for the day and 2
// for the night. {20, 18, 24, 23, 26, 27} means at least 20 by day and 18 at night, set points 24
// and 23, at most 26 and 27. A requirement is switched off with -999 for the lowest and the set
// point, and 999 for the highest.
struct VValIDayTemps {
  Single min1, min2, set1, set2, max1, max2;
};

// Wires form, host and dialog together and gives every test the same starting project. Opening is
// left to the test, because Form_Load reads the state as it is at that moment.
class VValILoad : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::AddVValIForm(form_);
    dialog_ = std::make_unique<VValIDialog>(form_, host_);
    host_.dialog = dialog_.get();
    VValILoadConnect(form_, *dialog_);
    // The library folder is the test's own scratch folder, so the file list of the dialog holds
    // just what the test has written there.
    popt().Adress().ClimateControl().Dir = folder_.path().string();
    // Each text is "T" and its number, so an expected caption names the text it stands for. Number
    // 0 is included because two of the help buttons show it.
    for (Integer n : {0, 3127, 3134, 3135, 3141, 3145, 3146, 3253, 3264, 3350, 3373, 3374, 3375, 3376, 3377, 3378,
                      3379, 3380})
      popt().Language().SetStrings(n, "T" + std::to_string(n));
    // The hook holds a pointer to this fixture, which is why TearDown has to take it away again.
    mainWindowServices().SetMousePointer = [this](Integer p) { pointers_.push_back(p); };
    SetSystem(1, 1);
    SetSystem(2, 1);
    // User day 1 has both heating and cooling requirements, user day 2 heating alone. The
    // difference lets a test see which day a value was taken from.
    SetTemps(1, {20, 18, 24, 23, 26, 27});
    SetTemps(2, {19, 17, -999, -999, 999, 999});
  }
  void TearDown() override {
    // The services are reached through a global accessor and may be called after this fixture is
    // gone, so the hook is emptied before the base class tears down the state.
    mainWindowServices().SetMousePointer = nullptr;
    StateTest::TearDown();
  }
  // The project's values and the working copies the opening takes of them.
  static void SetTemps(int u, const VValIDayTemps& t) {
    ClimateControlWorkSet& w = ClimateWork();
    // One pass for the day (second index 1) and one for the night (second index 2), each with its
    // own three temperatures.
    for (auto [dp, min, set, max] : {std::tuple{1, t.min1, t.set1, t.max1}, std::tuple{2, t.min2, t.set2, t.max2}}) {
      // Project and working set get the same number, so a later difference between them comes from
      // the dialog.
      Lv().Lv_MinTillatenTemp.at(u, dp) = w.Lvt_MinTillatenTemp.at(u, dp) = min;
      Lv().Lv_BörTemp.at(u, dp) = w.Lvt_BörTemp.at(u, dp) = set;
      Lv().Lv_MaxTillatenTemp.at(u, dp) = w.Lvt_MaxTillatenTemp.at(u, dp) = max;
    }
  }
  static void SetSystem(int u, Integer system) { Bv().Bv_Systemval[u] = ClimateWork().Bvt_Systemval[u] = system; }

  std::string Text(const ControlId& id) { return form_.Text(id); }
  bool Shown(const ControlId& id) { return form_.Visible(id); }
  // Box 0 is the lowest temperature, 1 the highest and 2 the set point of the day; 10 more gives
  // the same box for the night. Tv(11) is the highest at night.
  static ControlId Tv(int i) { return ControlId("tvarde", i); }

  test::ScratchFolder folder_;
  MapFormAccess form_{kVValIFormName};
  VValILoadHost host_;
  // Declared after the form and the host it refers to: members are destroyed in reverse order, so
  // the dialog goes first.
  std::unique_ptr<VValIDialog> dialog_;
  ScopedMessageWindows windows_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs fileDialogs_;
  // Refers to the scripted dialogs above and therefore has to be declared after them.
  ScopedCommonDialogs fileDialogsScope_{fileDialogs_};
  std::vector<Integer> pointers_;
};

// ---- Opening and closing -------------------------------------------------------------------------

TEST_F(VValILoad, OpeningShowsUserDayOneAndRemembersBothUserDays) {
  // The value 1 makes the opening tick the box for a separate holiday and name the day types; with
  // 0 the names stay empty, as the edge cases below show.
  Bl().HVACDAY = 1;
  Bv().Bv_KomcoolMax[1] = 35.0f;
  // An empty file is enough here: listing goes by the file being in the folder, not by what can be
  // read from it.
  test::WriteFile(folder_ / "Kontor.qns", "");
  // Starts on the holiday, so that the 1 expected after the opening must have been set by it.
  runTables().USERDAY_I = 2;
  dialog_->Form_Load();

  EXPECT_EQ(runTables().USERDAY_I, 1);
  // UseMenu is -1 once the opening has run to its end. At 0 the cooling handler does nothing, and
  // a load through the file dialog leaves 1.
  EXPECT_EQ(dialog_->UseMenu, -1);
  EXPECT_EQ(dialog_->Activated, 0);
  EXPECT_EQ(dialog_->WeekType, 1);
  EXPECT_EQ(form_.Value("workholi"), 1.0);
  EXPECT_EQ(Text(Tv(0)), "20");
  EXPECT_EQ(Text(Tv(10)), "18");
  EXPECT_EQ(Text(Tv(2)), "24");
  EXPECT_EQ(Text(Tv(12)), "23");
  EXPECT_EQ(Text(Tv(1)), "26");
  EXPECT_EQ(Text(Tv(11)), "27");
  EXPECT_EQ(form_.Value("heaton"), 1.0);
  EXPECT_EQ(form_.Value("coolon"), 1.0);
  // A chosen option button holds -1, while a ticked check box holds 1.
  EXPECT_EQ(form_.Value(ControlId("Setpoint_on", 0)), -1.0);
  EXPECT_EQ(form_.Value(ControlId("SYSTEMVAL", 1)), -1.0);
  EXPECT_EQ(Text(ControlId("komcool", 0)), "35");
  for (int k : {1, 2, 11, 12}) EXPECT_TRUE(Shown(Tv(k))) << k;
  // User day 2 has no cooling requirement: its memories hold the switched-off text.
  EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 0), "19");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 10), "17");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 2), "-999");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 1), "999");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 11), "999");
  EXPECT_EQ(dialog_->iMemory_CoolOn[1], 1);
  EXPECT_EQ(dialog_->iMemory_CoolOn[2], 0);
  EXPECT_EQ(dialog_->iMemory_HeatOn[2], 1);
  EXPECT_EQ(dialog_->DayTypeText[1], "Vardag");
  EXPECT_EQ(dialog_->DayTypeText[2], "Helgdag");
  EXPECT_EQ(dialog_->iMemoryFiles, std::vector<std::string>{"Kontor.qns"});
  EXPECT_EQ(form_.List(ControlId("SystemFromFile", 0), 0), "Kontor.qns");
  EXPECT_EQ(host_.calls, std::vector<std::string>{"Lock"});
  ASSERT_FALSE(pointers_.empty());
  EXPECT_EQ(pointers_.back(), kPointerDefault);
}

TEST_F(VValILoad, OpeningEdgeCasesOfTheRequirements) {
  struct Case {
    const char* what;
    Integer system;
    VValIDayTemps day1;
    bool split;
  };
  // The numbers sit on either side of the limits. A lowest of -100 means no heating and -99.9
  // still means heating; a highest of 99.9 still means cooling and 100 means none. Each row lists
  // lowest, set point and highest as day and night pairs.
  const Case cases[] = {
      {"no system", 0, {20, 20, 24, 24, 26, 26}, true},
      {"system 6", 6, {-100, -100, 24, 24, 99.9f, 99.9f}, true},
      {"system -1", -1, {-99.9f, 20, 24, -900, 26, 26}, false},
      {"night 100", 1, {20, 20, 24, 24, 26, 100}, true},
      {"day 1000", 1, {20, 20, 24, 24, 1000, 1000}, true},
      {"day 999", 1, {20, 20, 24, 24, 999, 999}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetAllState();
    // The reset also empties the settings, so the library folder has to be given again before the
    // opening lists it.
    popt().Adress().ClimateControl().Dir = folder_.path().string();
    // The form is not part of the state that is reset. Without this line the buttons disabled in
    // the 1000 case could still be disabled in the 999 case after it.
    form_.At(ControlId("hlp", 2)).enabled = form_.At(ControlId("hlp", 3)).enabled = true;
    SetSystem(1, c.system);
    SetTemps(1, c.day1);
    Bl().HVACDAY = c.split ? 1 : 0;
    dialog_->Form_Load();

    // Systems 1 to 5 have an option button of their own. System 0 and numbers outside the range,
    // such as 6 or -1, all end at button 0.
    const bool noOption = c.system < 1 || c.system > 5;
    EXPECT_EQ(form_.Value(ControlId("SYSTEMVAL", 0)), noOption ? -1.0 : 0.0);
    if (c.system == 0) {
      EXPECT_EQ(popt().ShowNoClimateSystem, 1);
      EXPECT_TRUE(Shown(ControlId("SYSTEMVAL", 0)));
    }
    EXPECT_EQ(form_.Value("heaton"), c.day1.min1 > -100 ? 1.0 : 0.0);
    // One of the two periods without a highest temperature is enough to switch cooling off. With
    // 26 by day and 100 at night, both boxes show 999.
    const bool cooling = c.day1.max1 < 100 && c.day1.max2 < 100;
    EXPECT_EQ(form_.Value("coolon"), cooling ? 1.0 : 0.0);
    if (!cooling) {
      EXPECT_EQ(Text(Tv(1)), "999");
      EXPECT_EQ(Text(Tv(11)), "999");
      EXPECT_EQ(dialog_->iMemory_TVarde.at(1, 11), "999");
      EXPECT_FALSE(Shown(Tv(2)));
      EXPECT_FALSE(Shown(ControlId("Setpoint_on", 0)));
    }
    // A night set point of exactly -900 does not count as one. The option for set points is then
    // not chosen, yet the day's box stays in view with its 24.
    if (c.day1.set2 == -900) {
      EXPECT_EQ(form_.Value(ControlId("Setpoint_on", 0)), 0.0);
      EXPECT_TRUE(Shown(Tv(2)));  // the day's set point is above -900
      EXPECT_FALSE(Shown(Tv(12)));
    }
    // Exactly 1000 as the day's highest disables the two help buttons; 999 switches cooling off
    // just the same but leaves them enabled.
    EXPECT_EQ(form_.Enabled(ControlId("hlp", 2)), c.day1.max1 != 1000);
    EXPECT_EQ(form_.Enabled(ControlId("hlp", 3)), c.day1.max1 != 1000);
    EXPECT_EQ(dialog_->DayTypeText[1], c.split ? "Vardag" : "");
    if (c.system == 0) {
      // Forced into view once, the option without a system stays offered.
      SetSystem(1, 1);
      dialog_->Form_Load();
      EXPECT_EQ(popt().ShowNoClimateSystem, 1);
      EXPECT_TRUE(Shown(ControlId("SYSTEMVAL", 0)));
    }
  }
}

TEST_F(VValILoad, DesignPowersShowRoundedUpToATenthAndAnOverflowShowsADash) {
  EXPECT_EQ(DesignPowerText(2.34f), "2.4");  // Int(23.4 + 1) / 10
  EXPECT_EQ(DesignPowerText(2.3f), "2.4");   // Int(23 + 1) / 10: a whole tenth gains 0.1
  EXPECT_EQ(DesignPowerText(-1.25f), "-1.2");  // Int(-12.5 + 1) = Int(-11.5) = -12
  EXPECT_EQ(DesignPowerText(HUGE_VAL), "-");
  EXPECT_EQ(DesignPowerText(std::nan("")), "-");
  // The number itself fits a single, whose largest value is about 3.4e38, but the multiplication
  // by ten gives 3.0e39.
  EXPECT_EQ(DesignPowerText(3.0e38), "-");  // 10 x leaves the single range

  // 1000 m²: a record's W/m² are as many kW. The cooling total 2.34, of which the supply air's
  // coil 0.6078; a radiator power that leaves the single range.
  Bv().Bv_Totalyta = 1000.0f;
  YearResult().CoolTotal().SetMaxEff(0, 2.34);
  YearResult().CoolBatt().SetMaxEff(0, 0.6078);
  YearResult().HeatRad().SetMaxEff(0, 3.0e38);
  dialog_->Form_Load();
  EXPECT_EQ(form_.Caption("dimcool"), "2.4");
  EXPECT_EQ(form_.Caption("dimheat"), "-");
  EXPECT_EQ(form_.Caption("ventcool"), "0.7");  // Int(6.078 + 1) / 10
  EXPECT_EQ(dialog_->UseMenu, -1);  // the opening went on to its end
}

// The window shows user day 1 first and the holiday on its own tab; Cancel after the holiday's tab
// leaves the user day in use as the window found it (the holiday the result diagrams show).
TEST_F(VValILoad, CancelPutsBackTheUserDayInUse) {
  Bl().HVACDAY = 1;
  runTables().USERDAY_I = 2;
  dialog_->Form_Load();
  EXPECT_EQ(runTables().USERDAY_I, 1);
  // The user day is global state that other windows read too, so cancelling has to undo the change
  // to 1 made by the opening.
  dialog_->OnEvent("Cancel", kNoIndex, "Click");
  EXPECT_EQ(runTables().USERDAY_I, 2);
}

TEST_F(VValILoad, ActivationUnloadCancelAndVersionButtons) {
  // A tag holding a text number is turned into that text by the time the window is active: "3350"
  // gives "T3350".
  form_.SetTag("Frame1", "3350");
  // One opening value other than 0 is enough for the airing button to show T3264 after activation.
  Bv().Fönsteröppningar.Öppningsgr.at(1, 0) = -0.2f;
  dialog_->Form_Load();
  // Hidden by hand, so that finding it in view below proves activation showed it.
  form_.SetVisible(ControlId("Command_2018", 1), false);
  dialog_->Form_Activate();
  EXPECT_EQ(CavCopies().Ps_VentDialogName, "V_VAL");
  EXPECT_EQ(form_.Caption("Frame1"), "T3350");
  EXPECT_EQ(dialog_->Activated, -1);
  EXPECT_EQ(form_.Caption("extrem_knapp"), "T3264");
  EXPECT_EQ(form_.Caption("FrameOfWarning_Label"),
            "Parametrar för systemet är ändrade!\rOm du vill återgå till tidigare system måste du gå ur denna meny "
            "med avbryt!");
  EXPECT_TRUE(Shown(ControlId("Command_2018", 1)));
  EXPECT_TRUE(Shown(ControlId("Command_2018", 2)));
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"Lock", "Center 11010x6195"}));

  pointers_.clear();
  dialog_->OnEvent("Cancel", kNoIndex, "Click");
  EXPECT_EQ(CavCopies().Ps_VentDialogName, "");
  EXPECT_EQ(host_.calls.back(), "Unlock");
  EXPECT_EQ(pointers_, std::vector<Integer>{kPointerDefault});

  // "2017", "2018", "2018 II": the version first, then the closing, then the menu command.
  const std::pair<int, Integer> versions[] = {{0, 2016}, {1, 2017}, {2, 2018}};
  // The version is 2016 plus the index. Button 0 is not among the controls of the fixture, so its
  // click goes straight to the dialog and not by way of the form.
  for (auto [index, version] : versions) {
    host_.calls.clear();
    dialog_->OnEvent("Command_2018", index, "Click");
    EXPECT_EQ(appState().VentDialogVersion, version);
    EXPECT_EQ(host_.calls,
              (std::vector<std::string>{"Unload", "Unlock", "OpenVentDialog " + std::to_string(version)}));
  }
}

// ---- Requirement switches, options and help -------------------------------------------------------

TEST_F(VValILoad, CoolingOnWithoutASystemAsksOnceAndSetsTheLimitInTheWorkingSetOnly) {
  SetSystem(1, 0);
  SetTemps(1, {20, 20, -999, -999, 999, 999});
  Bv().Bv_KomcoolMax[1] = 0.0f;
  dialog_->Form_Load();
  ASSERT_EQ(form_.Value("coolon"), 0.0);
  // Drops whatever the opening may have shown, so the count below belongs to the tick alone.
  windows_.Clear();
  form_.SetValue("coolon", 1.0);
  ASSERT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), 1u);
  EXPECT_EQ(windows_.Records()[0].question.Info, "T3134");
  EXPECT_EQ(windows_.Records()[0].question.Rtext, "T3135");
  // The missing limit becomes 100 in the working set while the project keeps its 0, so a cancel
  // has nothing to undo there.
  EXPECT_EQ(ClimateWork().Bvt_Komcool[1], 100.0f);
  EXPECT_EQ(Bv().Bv_KomcoolMax[1], 0.0f);
  EXPECT_EQ(ClimateWork().Blt_AC[1], 1);
  EXPECT_EQ(ClimateWork().Blt_ACnight[1], 1);
  EXPECT_EQ(dialog_->iMemory_CoolOn[1], 1);

  // With a limit of 0.5 there is nothing to ask.
  form_.SetValue("coolon", 0.0);
  // The limit is changed while cooling is off; the tick that follows is a new event that reads
  // 0.5, finds a limit and leaves it alone.
  ClimateWork().Bvt_Komcool[1] = 0.5f;
  windows_.Clear();
  form_.SetValue("coolon", 1.0);
  EXPECT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), 0u);
  EXPECT_EQ(ClimateWork().Bvt_Komcool[1], 0.5f);
}

TEST_F(VValILoad, CoolingOffAndOnAgainShowsTwentyTwoAndOffControlsByLowestAndHighest) {
  dialog_->Form_Load();
  // Switching off writes 999 over the 26 and 27 in the boxes. Switching on again does not bring
  // those back but puts 22 in both.
  form_.SetValue("coolon", 0.0);
  EXPECT_EQ(Text(Tv(1)), "999");
  EXPECT_EQ(Text(Tv(11)), "999");
  EXPECT_EQ(form_.Value(ControlId("Setpoint_on", 1)), -1.0);
  EXPECT_EQ(form_.Value(ControlId("Setpoint_on", 0)), 0.0);
  for (const ControlId& id : {Tv(1), Tv(11), Tv(2), Tv(12), ControlId("so", 0), ControlId("hlp", 10),
                              ControlId("SetLabel"), ControlId("MaxLabel")})
    EXPECT_FALSE(Shown(id)) << DescribeControl(id);
  EXPECT_EQ(ClimateWork().Blt_AC[1], 0);
  EXPECT_EQ(ClimateWork().Blt_ACnight[1], 0);

  form_.SetValue("coolon", 1.0);
  EXPECT_EQ(Text(Tv(1)), "22");
  EXPECT_EQ(Text(Tv(11)), "22");
  for (const ControlId& id : {Tv(1), Tv(11), Tv(2), Tv(12), ControlId("so", 0), ControlId("hlp", 10)})
    EXPECT_TRUE(Shown(id)) << DescribeControl(id);

  // While the opening keeps the handlers still, nothing happens.
  dialog_->UseMenu = 0;
  form_.SetValue("coolon", 0.0);
  EXPECT_EQ(Text(Tv(1)), "22");
}

TEST_F(VValILoad, HeatingFocusLimitedHeatingAndWindowAiring) {
  dialog_->Form_Load();
  form_.SetValue("heaton", 0.0);
  // Setting the box raises a click, but not the focus event, so that one is sent by hand before
  // the boxes are read.
  dialog_->OnEvent("heaton", kNoIndex, "GotFocus");
  EXPECT_EQ(Text(Tv(0)), "-999");
  EXPECT_EQ(Text(Tv(10)), "-999");
  EXPECT_FALSE(Shown(Tv(0)));
  EXPECT_FALSE(Shown(ControlId("text", 6)));
  form_.SetValue("heaton", 1.0);
  dialog_->OnEvent("heaton", kNoIndex, "GotFocus");
  EXPECT_EQ(Text(Tv(0)), "22");
  EXPECT_EQ(Text(Tv(10)), "22");
  EXPECT_EQ(form_.Caption(ControlId("text", 6)), "T3127");  // with a cooling requirement
  form_.SetValue("coolon", 0.0);
  dialog_->OnEvent("heaton", kNoIndex, "GotFocus");
  EXPECT_EQ(form_.Caption(ControlId("text", 6)), "T3141");

  windows_.Clear();
  form_.SetValue("HeatLimit", 1.0);
  // The box clears itself again: the dialog answers the tick with a message and does not keep it.
  EXPECT_EQ(form_.Value("HeatLimit"), 0.0);
  ASSERT_EQ(windows_.Count(ScriptedMessageWindows::Box::Infobox), 1u);
  EXPECT_EQ(windows_.Records()[0].text, "T3373");

  // Window airing: the button tells whether any of the four opening values is in use.
  struct Case {
    Single values[4];
    const char* caption;
    std::int32_t colour;
  };
  // The rows show that the test is for a value other than 0, not for a positive one: -0.2 counts
  // as in use. The first colour has its top bit set and needs the cast to fit a signed 32-bit
  // number.
  const Case cases[] = {{{0, 0, 0, 0}, "T3253", static_cast<std::int32_t>(0x8000000F)},
                        {{0, 0, -0.2f, 0}, "T3264", 0x0080C0FF},
                        {{0, 0, 0, 1}, "T3264", 0x0080C0FF}};
  for (const Case& c : cases) {
    auto& opening = Bv().Fönsteröppningar.Öppningsgr;
    opening.at(0, 0) = c.values[0];
    opening.at(0, 1) = c.values[1];
    opening.at(1, 0) = c.values[2];
    opening.at(1, 1) = c.values[3];
    dialog_->CollaVadring();
    EXPECT_EQ(form_.Caption("extrem_knapp"), c.caption);
    EXPECT_EQ(form_.BackColor("extrem_knapp"), c.colour);
  }
  host_.calls.clear();
  dialog_->OnEvent("extrem_knapp", kNoIndex, "Click");
  EXPECT_EQ(host_.calls, std::vector<std::string>{"ShowWindowOpening"});
}

TEST_F(VValILoad, EachHelpButtonShowsItsText) {
  // Entry 1 is null because that button adds a longer explanation to its text and is compared
  // separately.
  const char* expected[11] = {"T3374", nullptr, "T3376", "T3377", "T3378", "T3379",
                              "T3145", "T3146", "T0",    "T0",    "T3380"};
  for (int i = 0; i <= 10; ++i) {
    windows_.Clear();
    dialog_->OnEvent("hlp", i, "Click");
    ASSERT_EQ(windows_.Count(ScriptedMessageWindows::Box::Infobox), 1u) << i;
    if (i == 1)
      EXPECT_EQ(windows_.Records()[0].text,
                "T3375\n Väljs Behovstyrd temperatur kommer inblåsningstemperaturen varieras så aktuellt flöde ger "
                "rätt kylbehovet, dock lägst enligt indata.");
    else
      EXPECT_EQ(windows_.Records()[0].text, expected[i]) << i;
  }
}

// ---- Power units, set point, temperature boxes, solar load ------------------------------------------

TEST_F(VValILoad, TheUnitSwitchConvertsExactlyAndComesBackToTheTypedValue) {
  // With 200 m², 1 W/m² is 0.2 kW and 1 kW is 5 W/m²; every expected number below follows from
  // these two factors.
  Bv().Bv_Totalyta = 200.0f;
  Bv().Bv_KomcoolMax[1] = 10.0f;
  // The records per m²: 11.7 W/m² x 200 m² = 2.34 kW of cooling, 35 W/m² = 7 kW of radiator heat,
  // 5 W/m² = 1 kW of the cooling by the supply air.
  YearResult().CoolTotal().SetMaxEff(0, 11.7);
  YearResult().HeatRad().SetMaxEff(0, 35.0);
  YearResult().CoolBatt().SetMaxEff(0, 5.0);
  dialog_->Form_Load();
  ASSERT_EQ(Text(ControlId("komcool", 0)), "10");
  ASSERT_EQ(form_.Caption("dimheat"), "7.1");  // Int(70 + 1) / 10
  ASSERT_EQ(form_.Caption("ventcool"), "1.1");  // Int(10 + 1) / 10

  form_.SetValue(ControlId("sort", 0), -1.0);
  // 10 kW x 1000 / 200 m² = 50 W/m² (the old rule showed 50.1); 2.34 kW -> 11.7; 7 kW -> 35.
  EXPECT_EQ(Text(ControlId("komcool", 0)), "50");
  // In W/m² the power is shown as it is, in kW rounded up to a tenth. The same 2.34 kW therefore
  // reads 11.7 here and 2.4 after switching back, and the rounded 2.4 must not be what gets
  // converted.
  EXPECT_EQ(form_.Caption("dimcool"), "11.7");
  EXPECT_EQ(form_.Caption("dimheat"), "35");
  EXPECT_EQ(form_.Caption("ventcool"), "5");
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(form_.Caption(ControlId("sorttext", i)), "W/m²");
  // A click on the option already chosen changes nothing.
  dialog_->OnEvent("sort", 0, "Click");
  EXPECT_EQ(Text(ControlId("komcool", 0)), "50");

  form_.SetValue(ControlId("sort", 1), -1.0);
  EXPECT_EQ(Text(ControlId("komcool", 0)), "10");
  EXPECT_EQ(form_.Caption("dimcool"), "2.4");
  EXPECT_EQ(form_.Caption("dimheat"), "7.1");
  EXPECT_EQ(form_.Caption(ControlId("sorttext", 0)), "kW");

  // A typed value is the exact one from then on: 12.34 kW -> 61.7 W/m² and back to what was typed.
  form_.SetText(ControlId("komcool", 0), "12.34");
  form_.SetValue(ControlId("sort", 0), -1.0);
  EXPECT_EQ(Text(ControlId("komcool", 0)), "61.7");
  form_.SetValue(ControlId("sort", 1), -1.0);
  EXPECT_EQ(Text(ControlId("komcool", 0)), "12.34");
  // Typed in W/m²: 33 W/m² x 200 / 1000 = 6.6 kW.
  form_.SetValue(ControlId("sort", 0), -1.0);
  // Typing replaces the exact value behind the box in whichever unit is shown, so the 12.34 kW
  // from before no longer counts.
  form_.SetText(ControlId("komcool", 0), "33");
  form_.SetValue(ControlId("sort", 1), -1.0);
  EXPECT_EQ(Text(ControlId("komcool", 0)), "6.6");
}

TEST_F(VValILoad, WithoutAFloorAreaTheUnitStaysKilowatt) {
  Bv().Bv_Totalyta = 0.0f;
  Bv().Bv_KomcoolMax[1] = 10.0f;
  dialog_->Form_Load();
  // W/m² would need a division by the floor area, which is 0 here. The dialog therefore moves the
  // choice back to kW and leaves the limit as it was.
  form_.SetValue(ControlId("sort", 0), -1.0);
  EXPECT_EQ(form_.Value(ControlId("sort", 1)), -1.0);
  EXPECT_EQ(form_.Value(ControlId("sort", 0)), 0.0);
  EXPECT_EQ(Text(ControlId("komcool", 0)), "10");
  // The label has no caption as designed, so the empty text shows that no unit was written to it.
  EXPECT_EQ(form_.Caption(ControlId("sorttext", 0)), "");
}

TEST_F(VValILoad, SetPointModeAndTheTemperatureBoxes) {
  dialog_->Form_Load();
  form_.SetValue(ControlId("Setpoint_on", 1), -1.0);
  for (const ControlId& id : {Tv(2), Tv(12), ControlId("so", 0)}) EXPECT_FALSE(Shown(id)) << DescribeControl(id);
  // Hidden by hand, so that choosing the set point option has to bring it back itself.
  form_.SetVisible(ControlId("hlp", 10), false);
  form_.SetValue(ControlId("Setpoint_on", 0), -1.0);
  for (const ControlId& id : {Tv(2), Tv(12), ControlId("so", 0), ControlId("hlp", 10)})
    EXPECT_TRUE(Shown(id)) << DescribeControl(id);

  // A type without cooling keeps "999" in its hidden boxes whatever is typed beside them.
  form_.SetValue("coolon", 0.0);
  form_.SetText(Tv(1), "25");
  form_.SetText(Tv(2), "23");
  // Cleared after the earlier typing, so that only the next change can account for the flag being
  // set.
  appState().Ps_InputTouched = false;
  form_.SetText(Tv(0), "21");
  EXPECT_EQ(Text(Tv(1)), "999");
  EXPECT_EQ(Text(Tv(11)), "999");
  EXPECT_EQ(Text(Tv(2)), "999");
  EXPECT_EQ(Text(Tv(12)), "999");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(1, 0), "21");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(1, 1), "999");
  EXPECT_TRUE(appState().Ps_InputTouched);
  // The memory of the page shown.
  dialog_->WeekType = 2;
  form_.SetText(Tv(10), "16");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 10), "16");
  EXPECT_EQ(dialog_->iMemory_TVarde.at(1, 10), "18");
}

TEST_F(VValILoad, UntickingTheSolarLoadClearsOnlyTheUserDayShown) {
  dialog_->Form_Load();
  GainsByClass& gains = balanceTables().Lv_PowerSet;
  for (int u = 1; u <= 2; ++u)
    for (int dp = 1; dp <= 2; ++dp)
      for (int c : {kClassMin, 0, kClassMax}) {
        // Filled for both user days, both periods and the two ends and the middle of the class
        // range. Kind 4 is what unticking clears; kind 3 lies beside it and shows that nothing
        // else is touched.
        gains.at(u, 4, dp, c) = 5.0f;
        gains.at(u, 3, dp, c) = 7.0f;
      }
  pointers_.clear();
  form_.SetValue("Sollast", 1.0);
  EXPECT_EQ(Bl().SOLBELASTNING, -1);
  EXPECT_TRUE(climateTables().SOLBELASTNING);  // what the solar gains read
  ASSERT_FALSE(pointers_.empty());
  // The hourglass comes first and the default pointer last, so the wait is visibly over when the
  // handler returns.
  EXPECT_EQ(pointers_.front(), kPointerHourglass);
  EXPECT_EQ(pointers_.back(), kPointerDefault);
  for (int u = 1; u <= 2; ++u)
    for (int dp = 1; dp <= 2; ++dp)
      for (int c : {kClassMin, 0, kClassMax}) gains.at(u, 4, dp, c) = 5.0f;
  // The gains are filled again before this, so the tick's own effect on them cannot hide what
  // unticking does. Unticking goes by the user day in use, here 2, and day 1 keeps its 5.
  runTables().USERDAY_I = 2;
  form_.SetValue("Sollast", 0.0);
  EXPECT_EQ(Bl().SOLBELASTNING, 0);
  EXPECT_FALSE(climateTables().SOLBELASTNING);
  for (int dp = 1; dp <= 2; ++dp)
    for (int c : {kClassMin, 0, kClassMax}) {
      EXPECT_EQ(gains.at(2, 4, dp, c), 0.0f);
      EXPECT_EQ(gains.at(1, 4, dp, c), 5.0f);
      EXPECT_EQ(gains.at(2, 3, dp, c), 7.0f);
    }
}

// ---- The library ------------------------------------------------------------------------------------

class VValILibrary : public VValILoad {
 protected:
  // A library file of a system other than the project's: user day 1 with 21/19, set point
  // 25/24, highest 27/28, system 2 and a 40 kW limit; user day 2 with 18/16 and no cooling.
  void SaveOtherSystem(const std::string& name) {
    // A failed ASSERT in this helper ends the helper but not the test that called it.
    SetSystem(1, 2);
    SetTemps(1, {21, 19, 25, 24, 27, 28});
    SetTemps(2, {18, 16, -999, -999, 999, 999});
    Bv().Bv_KomcoolMax[1] = 40.0f;
    // The holiday's own temperatures are written when it has its own schedule.
    popt().GS().LShema(1, 0, 1, 1);
    popt().GS().LShema(2, 0, 1, 1);
    dialog_->Form_Load();
    // Set after the opening, while the boxes still show a cooling requirement. The file then holds
    // a 0 that the cooling handler would turn into 1, so a load that let the handler run would be
    // noticed.
    ClimateWork().Blt_AC[1] = 0;
    form_.SetValue("workholi", 1.0);
    // The answer has to be queued before the click, because the dialog asks for the file while
    // handling it.
    fileDialogs_.QueueSave(folder_ / name);
    dialog_->OnEvent("Adm", 0, "Click");
    ASSERT_EQ(dialog_->iMemoryFiles, std::vector<std::string>{name});
    ASSERT_EQ(form_.List(ControlId("SystemFromFile", 0), 0), name);
    // The project's own system again.
    ResetAllState();
    popt().Adress().ClimateControl().Dir = folder_.path().string();
    // The controls survive the reset of the state, so the tick is taken away by hand.
    form_.SetValue("workholi", 0.0);
    SetSystem(1, 1);
    SetSystem(2, 1);
    SetTemps(1, {20, 18, 24, 23, 26, 27});
    // Here the project's holiday has a cooling requirement, unlike the one in the file. Memories
    // showing 999 for that day can thus come only from the file.
    SetTemps(2, {19, 17, 22, 22, 25, 25});
    Bv().Bv_KomcoolMax[1] = ClimateWork().Bvt_Komcool[1] = 10.0f;
    ClimateWork().Blt_AC[1] = Bl().Bl_AC[1] = 1;
  }
  void ExpectOtherSystemShown() {
    const ClimateControlWorkSet& w = ClimateWork();
    EXPECT_EQ(w.Bvt_Systemval[1], 2);
    EXPECT_EQ(w.Bvt_Komcool[1], 40.0f);
    EXPECT_EQ(w.Blt_AC[1], 0);  // as read, not rewritten by the cooling handler
    EXPECT_EQ(form_.Value("workholi"), 1.0);
    EXPECT_EQ(Text(Tv(0)), "21");
    EXPECT_EQ(Text(Tv(10)), "19");
    EXPECT_EQ(Text(Tv(2)), "25");
    EXPECT_EQ(Text(Tv(12)), "24");
    EXPECT_EQ(Text(Tv(1)), "27");
    EXPECT_EQ(Text(Tv(11)), "28");
    EXPECT_EQ(Text(ControlId("komcool", 0)), "40");
    // After a load the dialog stands on the page of user day 1, whatever the file holds for the
    // holiday.
    EXPECT_EQ(dialog_->WeekType, 1);
    EXPECT_EQ(dialog_->DayTypeText[1], "Vardag");
    EXPECT_EQ(form_.Caption("HelgVarL"), "Vardag");
    // The memories of both user days are those of the file, not of the project.
    EXPECT_EQ(dialog_->iMemory_TVarde.at(1, 11), "28");
    EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 0), "18");
    EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 10), "16");
    EXPECT_EQ(dialog_->iMemory_TVarde.at(2, 1), "999");
    EXPECT_EQ(dialog_->iMemory_CoolOn[2], 0);
  }
  // The project as SaveOtherSystem left it.
  void ExpectProjectUnchanged(double changeTime) {
    // Compares with the numbers set at the end of SaveOtherSystem, each of which differs from its
    // counterpart in the file except the temperature of the set point test below, where the file
    // has -999 or nothing like 22.
    EXPECT_EQ(Bv().Bv_Systemval[1], 1);
    EXPECT_EQ(Bv().Bv_KomcoolMax[1], 10.0f);
    EXPECT_EQ(Bl().Bl_AC[1], 1);
    EXPECT_EQ(Bl().HVACDAY, 0);
    EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 20.0f);
    EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 2), 18.0f);
    EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 2), 27.0f);
    EXPECT_EQ(Lv().Lv_BörTemp.at(2, 1), 22.0f);
    // Compared exactly: marking the project as changed would move the time, even if every value
    // had been put back.
    EXPECT_EQ(Pv().Pv_ChangeTime, changeTime);
    EXPECT_FALSE(appState().Pl_InputChanged);
  }
};

TEST_F(VValILibrary, LoadingFillsTheDialogFromTheFileAndCancelLeavesTheProject) {
  SaveOtherSystem("Annat.qns");
  dialog_->Form_Load();
  ASSERT_EQ(Text(Tv(10)), "18");
  // Taken after the opening, so the comparison covers the load and the cancel and nothing earlier.
  const double changeTime = Pv().Pv_ChangeTime;
  fileDialogs_.QueueOpen(folder_ / "Annat.qns");
  dialog_->OnEvent("Adm", 1, "Click");
  // Choosing a file through the file dialog is taken as the decision itself; picking from the
  // list, tested next, asks first.
  EXPECT_TRUE(boxes_.Prompts().empty());
  ExpectOtherSystemShown();
  EXPECT_EQ(dialog_->UseMenu, 1);
  EXPECT_EQ(dialog_->iMemoryFiles, std::vector<std::string>{"Annat.qns"});

  dialog_->OnEvent("Cancel", kNoIndex, "Click");
  ExpectProjectUnchanged(changeTime);
}

TEST_F(VValILibrary, TakingAListedSystemAsksFirst) {
  SaveOtherSystem("Annat.qns");
  dialog_->Form_Load();
  const double changeTime = Pv().Pv_ChangeTime;
  const ControlId list("SystemFromFile", 0);

  // Nothing chosen: nothing asked.
  dialog_->SystemFromFile_Click(0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  // Picking an entry clicks the list.
  boxes_.QueueAnswer(vbNo);
  form_.SetListIndex(list, 0);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Vill du byta till system på filen Annat.qns");
  EXPECT_EQ(boxes_.Records()[0].title, "System från fil");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbYesNo);
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], 1);
  EXPECT_EQ(Text(Tv(0)), "20");

  // Back to no choice, so that picking entry 0 again is a change and raises a new click. The step
  // itself asks nothing, and the count stays at 1.
  form_.SetListIndex(list, -1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  boxes_.QueueAnswer(vbYes);
  form_.SetListIndex(list, 0);
  ExpectOtherSystemShown();
  EXPECT_EQ(dialog_->UseMenu, -1);
  dialog_->OnEvent("Cancel", kNoIndex, "Click");
  ExpectProjectUnchanged(changeTime);
}

TEST_F(VValILibrary, SavingWritesTheRecordWithTheSplitBox) {
  SetTemps(1, {21, 19, 25, 24, 27, 28});
  dialog_->Form_Load();
  form_.SetValue("workholi", 1.0);
  fileDialogs_.QueueSave(folder_ / "Egen.qns");
  dialog_->OnEvent("Adm", 0, "Click");
  // Working set and tick box are both emptied, so the values found after the load can come only
  // from the file.
  resetClimateWork();
  form_.SetValue("workholi", 0.0);
  ASSERT_TRUE(LoadClimateLibraryEntry("Egen.qns", &form_));
  EXPECT_EQ(form_.Value("workholi"), 1.0);
  EXPECT_EQ(ClimateWork().Lvt_MinTillatenTemp.at(1, 2), 19.0f);
  EXPECT_EQ(ClimateWork().Lvt_MaxTillatenTemp.at(1, 2), 28.0f);
  EXPECT_EQ(ClimateWork().Lvt_BörTemp.at(1, 1), 25.0f);
}

TEST_F(VValILibrary, ACancelledOrFailedLoadChangesNothing) {
  SaveOtherSystem("Annat.qns");
  dialog_->Form_Load();
  // Two bytes, too short for a system. It is written after the opening, so the list does not hold
  // it until the folder is read again.
  test::WriteFile(folder_ / "Trasig.qns", "QN");
  fileDialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  dialog_->OnEvent("Adm", 1, "Click");
  EXPECT_EQ(dialog_->UseMenu, -1);
  // Still the list of the opening: a cancel does not relist.
  EXPECT_EQ(dialog_->iMemoryFiles, std::vector<std::string>{"Annat.qns"});

  fileDialogs_.QueueOpen(folder_ / "Trasig.qns");
  dialog_->OnEvent("Adm", 1, "Click");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Misslyckade att hämta klimathållningssystem"});
  // Still -1 and not the 1 of a successful load: the dialog carries on with the system it had.
  EXPECT_EQ(dialog_->UseMenu, -1);
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], 1);
  EXPECT_EQ(Text(Tv(10)), "18");
  // Unlike the cancel above, the failed load has read the folder again, and the broken file is
  // listed with the other one.
  EXPECT_EQ(dialog_->iMemoryFiles, (std::vector<std::string>{"Annat.qns", "Trasig.qns"}));
}

}  // namespace
}  // namespace qn7
