// The menu commands that choose a dialog, switch a display option, run the calculation or dump
// the run's trace.
#include "app/menu_command_logic.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Swaps the calculation and the main window's services for recorders, so a test can see which runs
// were asked for, how the pointer changed and how often the window was activated, without
// calculating anything.
class MenuCommandTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // Each run is noted under the operation name in force at the moment of the call, with a suffix
    // when the show argument is false. A wrong name or argument therefore shows up in the list.
    runDriverHook() = [this](const Variant&, const Variant&, bool show, Primärenergi*&, Integer, Integer) {
      runs.push_back(appState().CurrentOperation + (show ? "" : " (no solar)"));
    };
    MainWindowServices& services = mainWindowServices();
    services.SetMousePointer = [this](Integer pointer) { pointers.push_back(pointer); };
    services.MDIForm_Activate = [this] { ++activations; };
  }
  void TearDown() override {
    // The hook, the services and the forms pointer are global and refer to this fixture's members.
    // They are cleared here because gtest destroys the fixture after each test, and a later call
    // would otherwise reach a dead object.
    runDriverHook() = nullptr;
    mainWindowServices() = MainWindowServices{};
    setForms(nullptr);
    test::StateTest::TearDown();
  }

  // A main window with the switch items of the menus.
  MapFormAccess& InstallMainWindow() {
    // Only the items that the display switches write to are added. Tests that do not call this run
    // with no main window loaded.
    for (const char* item : {"MNUShowHelpTable", "MNUShowHelpGraph", "MNU_ShowAllMenu", "MNUHelp_ShowResInSiff"})
      main.Add(item, "Menu");
    forms.Add(main);
    setForms(&forms);
    return main;
  }

  // A forms collection with room for one form, which it does not own. Find copes with an empty
  // collection, while Names needs a form to have been added; InstallMainWindow adds it before
  // handing the collection out.
  struct OneForm : FormsCollection {
    FormAccess* form = nullptr;
    void Add(FormAccess& f) { form = &f; }
    std::vector<std::string> Names() const override { return {form->Name()}; }
    FormAccess* Find(std::string_view name) override {
      return form != nullptr && name == form->Name() ? form : nullptr;
    }
  };

  // Must stay ahead of scratch: members are initialised in the order they are declared, and
  // scratch is bound to a folder inside this one.
  test::ScratchSystemFolders folders;
  const test::ScratchFolder& scratch = folders.scratch();
  ScriptedMessageBoxes boxes;
  MapFormAccess main{"Grunden"};
  OneForm forms;
  std::vector<std::string> runs;
  std::vector<Integer> pointers;
  int activations = 0;
};

// ---- Which dialog an item opens ------------------------------------------------------------

TEST(MenuDialogChoice, EachValueOpensItsDialog) {
  struct Case {
    std::string_view (*choose)(Integer);
    Integer value;
    std::string_view dialog;
  };
  // The cases stand on both sides of each limit. For SpecEnergyDialogName, 24 still gives
  // BBRText13, 25 to 28 give BBRText25, and 29 starts BBRText29. An empty name means that the
  // value has no dialog.
  const Case cases[] = {
      {LoadsDialogName, 2017, "user_2017"},     {LoadsDialogName, 0, "User"},
      {LoadsDialogName, 2016, "User"},          {VentDialogName, 2017, "V_VAL_II"},
      {VentDialogName, 2018, "VENT_2017"},      {VentDialogName, 0, ""},
      {VentDialogName, 2016, ""},               {HotWaterDialogName, 1, "HotWater_II_Form"},
      {HotWaterDialogName, 0, "HotWater"},      {HotWaterDialogName, 2, "HotWater"},
      {SpecEnergyDialogName, 24, "BBRText13"},  {SpecEnergyDialogName, 25, "BBRText25"},
      {SpecEnergyDialogName, 28, "BBRText25"},  {SpecEnergyDialogName, 29, "BBRText29"},
      {SpecEnergyDialogName, 31, "BBRText29"},  {ClimateSiteDialogName, 0, "sel_ort"},
      {ClimateSiteDialogName, 1, "sel_ort_int"}, {ClimateSiteDialogName, 2, ""},
      {ClimateSiteDialogName, -1, ""},          {ClimateInfoDialogName, 0, "ClimateData"},
      {ClimateInfoDialogName, 17, "ClimateData_Sveby"}, {HorizonDialogName, 1, "HorizontalShadingW1"},
      {HorizonDialogName, 0, "HorizontalShading"}, {HorizonDialogName, 2, "HorizontalShading"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.choose(c.value), c.dialog) << c.value << " wanted " << c.dialog;
}

// ---- Building construction -------------------------------------------------------------------

TEST_F(MenuCommandTest, GraphicInputOpensTheShapeEditorMakingTheDrawingWhenThereIsNone) {
  Ps().Ps_ArchSetMade = 0;
  // The argument picks the kind of input: 1 is graphic, 0 is numeric. The returned step only says
  // what the caller is to open, show or hide.
  const BuildingConstructionStep step = ChooseBuildingConstruction(1);
  EXPECT_TRUE(step.openShapeEditor);
  EXPECT_FALSE(step.openSummary);
  EXPECT_EQ(Ps().Ps_ArchSetMade, 1);  // the drawing was made from the typed input
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(MenuCommandTest, NumericInputOverADrawnBuildingAsksFirst) {
  popt().Language().SetStrings(7278, "Lämna ritningen?");
  Ps().Ps_ArchSetMade = 1;
  // The answer has to be queued before the call, which asks its question while it runs.
  boxes.QueueAnswer(vbNo);
  BuildingConstructionStep step = ChooseBuildingConstruction(0);
  // After No the step asks for nothing at all, and the drawing's flag below keeps its 1.
  EXPECT_FALSE(step.openSummary || step.openShapeEditor || step.showResults || step.hideShapeEditor);
  EXPECT_EQ(Ps().Ps_ArchSetMade, 1);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Lämna ritningen?");
  EXPECT_EQ(boxes.Records()[0].title, "?");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);

  // The flag is still 1 after the No, so the same call asks again. Yes gives up the drawing: the
  // flag goes to 0 and the shape editor is hidden.
  boxes.QueueAnswer(vbYes);
  step = ChooseBuildingConstruction(0);
  EXPECT_TRUE(step.openSummary && step.showResults && step.hideShapeEditor);
  EXPECT_FALSE(step.openShapeEditor);
  EXPECT_EQ(Ps().Ps_ArchSetMade, 0);

  // Numeric input without a drawing: the summary, no question.
  step = ChooseBuildingConstruction(0);
  EXPECT_TRUE(step.openSummary);
  EXPECT_FALSE(step.showResults || step.hideShapeEditor);
  // Still the two questions from the calls above; the third call found the flag at 0 and asked
  // none.
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
}

// ---- Runs ------------------------------------------------------------------------------------

TEST_F(MenuCommandTest, RefreshRunsTwiceUnderTheHourglass) {
  RefreshRuns();
  EXPECT_EQ(runs, (std::vector<std::string>{"Refresh", "Refresh"}));
  // One hourglass spans both runs: the pointer changes twice in all, not twice per run.
  EXPECT_EQ(pointers, (std::vector<Integer>{kPointerHourglass, kPointerDefault}));
}

TEST_F(MenuCommandTest, AFailedRunStillGivesThePointerBack) {
  // Replaces the recorder from SetUp with a run that fails at once. TearDown clears the hook
  // whichever one is installed.
  runDriverHook() = [](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
    throw RuntimeError(11, "RunTest");
  };
  EXPECT_THROW(RefreshRuns(), RuntimeError);
  // The exception reaches the caller, yet the default pointer was set on the way out; otherwise
  // the hourglass would stay after an error.
  EXPECT_EQ(pointers, (std::vector<Integer>{kPointerHourglass, kPointerDefault}));
}

TEST_F(MenuCommandTest, HorizonRemovalAnsweredNoChangesNothing) {
  ShadingFactor& horizon = BuildingHorizon();
  // Mode 2 and the time 123 are marks set by the test, so that a change to either can be seen
  // afterwards.
  horizon.WorkingMode = 2;
  Pv().Pv_ChangeTime = 123;
  boxes.QueueAnswer(vbNo);
  EXPECT_FALSE(RemoveAdvancedHorizon());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "De data som är inlagda i den avanserade horisonten kommer att försvinna. Vill du forsätta?");
  EXPECT_EQ(boxes.Records()[0].title, "Ta bort");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  EXPECT_EQ(horizon.WorkingMode, 2);
  EXPECT_EQ(Pv().Pv_ChangeTime, 123);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  EXPECT_TRUE(runs.empty());
}

TEST_F(MenuCommandTest, HorizonRemovalAnsweredYesResetsMarksAndRunsTwice) {
  ShadingFactor& horizon = BuildingHorizon();
  horizon.WorkingMode = 2;
  Pv().Pv_ChangeTime = 123;
  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(RemoveAdvancedHorizon());
  EXPECT_EQ(horizon.WorkingMode, 1);
  // The new time is not fixed by the test, so it is enough that it has moved away from 123.
  EXPECT_NE(Pv().Pv_ChangeTime, 123);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(runs, (std::vector<std::string>{"EditSunDelete", "EditSunDelete"}));
}

// ---- Display switches ------------------------------------------------------------------------

TEST_F(MenuCommandTest, HelpBoxSwitchesFollowTheirItems) {
  MapFormAccess& window = InstallMainWindow();
  // All on at start; the items' check marks are the window's and may already show either state.
  ToggleHelpBoxesInTables();
  // Switch 1 belongs to the tables. Switches 2 and 3 belong to the diagrams and change together,
  // so this toggle must leave 2 alone.
  EXPECT_FALSE(appState().HelpBoxSwitches[1]);
  EXPECT_TRUE(appState().HelpBoxSwitches[2]);
  // A menu item's check mark is 0 when off and -1 when on.
  EXPECT_EQ(window.Value("MNUShowHelpTable"), 0);
  ToggleHelpBoxesInDiagrams();
  EXPECT_FALSE(appState().HelpBoxSwitches[2]);
  EXPECT_FALSE(appState().HelpBoxSwitches[3]);
  EXPECT_EQ(window.Value("MNUShowHelpGraph"), 0);
  ToggleHelpBoxesInDiagrams();
  EXPECT_TRUE(appState().HelpBoxSwitches[2]);
  EXPECT_TRUE(appState().HelpBoxSwitches[3]);
  EXPECT_EQ(window.Value("MNUShowHelpGraph"), -1);
  // Each of the three toggles activates the main window once, which lets the menus be brought up
  // to date.
  EXPECT_EQ(activations, 3);
}

TEST_F(MenuCommandTest, ShowAllMenusTogglesWithOrWithoutTheWindow) {
  ToggleShowAllMenus();  // no main window loaded
  EXPECT_TRUE(appState().ShowAllMenus);
  MapFormAccess& window = InstallMainWindow();
  window.SetValue("MNU_ShowAllMenu", 0);  // a check mark out of step does not decide
  // The flag is true and the mark is 0. Toggling the flag gives false, as expected below; toggling
  // the mark would have given true.
  ToggleShowAllMenus();
  EXPECT_FALSE(appState().ShowAllMenus);
  EXPECT_EQ(window.Value("MNU_ShowAllMenu"), 0);
  ToggleShowAllMenus();
  EXPECT_TRUE(appState().ShowAllMenus);
  EXPECT_EQ(window.Value("MNU_ShowAllMenu"), -1);
  // The first toggle counts as well, although no window was loaded then.
  EXPECT_EQ(activations, 3);
}

TEST_F(MenuCommandTest, ResultsInFiguresTakesTheGraphicModeOnlyWhenItHasFigures) {
  MapFormAccess& window = InstallMainWindow();
  struct Case {
    Long numeric, graphic;
    Long numericAfter;
    bool checked;
  };
  // A numeric mode other than 0 is switched off: 3 with graphic 1 becomes 0, unchecked. From 0 the
  // graphic mode is copied, so 0 with 6 becomes 6. Graphic modes 4 and 5 have no figures, so the
  // numeric mode stays 0 although the item is checked.
  const Case cases[] = {
      {3, 1, 0, false}, {1, 6, 0, false}, {0, 1, 1, true}, {0, 2, 2, true},
      {0, 3, 3, true},  {0, 6, 6, true},  {0, 4, 0, true}, {0, 5, 0, true},
  };
  for (const Case& c : cases) {
    popt().Precentation_Mode_D = c.numeric;
    popt().Precentation_Mode_G = c.graphic;
    EXPECT_EQ(ToggleResultsInFigures(), c.checked) << c.numeric << "/" << c.graphic;
    EXPECT_EQ(popt().Precentation_Mode_D, c.numericAfter) << c.numeric << "/" << c.graphic;
    EXPECT_EQ(popt().Precentation_Mode_G, c.graphic);
    EXPECT_EQ(window.Value("MNUHelp_ShowResInSiff"), c.checked ? -1 : 0);
  }
}

// ---- Trace dump ------------------------------------------------------------------------------

TEST_F(MenuCommandTest, TraceDumpPrintsTheMarkedRowsOfTheRunsClassesAndOneBeyond) {
  popt().Language().SetStrings(184, "Tio");
  popt().Language().SetStrings(185, "Ett");
  RunTables& rt = runTables();
  // Classes -3 to 2 are in use, and the dump adds one on each side, giving -4 to 3. The marks
  // below are placed at the edges of that range and just outside it.
  rt.Kv_FirstClass.at(0) = -3;
  rt.Kv_LastClass.at(0) = 2;
  rt.CalcTrace(-4, 101) = 7;
  rt.CalcTrace(-3, 170) = 5;
  rt.CalcTrace(0, 223) = 12;  // the last digit only
  rt.CalcTrace(3, 229) = 9;
  rt.CalcTrace(4, 170) = 8;   // two beyond the range: not printed
  rt.CalcTrace(-3, 100) = 4;  // a row before the dumped ones
  MNU_ex_Click();
  // The user is told where the dump is.
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find((scratch / "temp" / "QN7" / "QN7_deb.TXT").string()), std::string::npos)
      << boxes.Prompts()[0];

  const std::string bytes = test::ReadFile(scratch / "temp" / "QN7" / "QN7_deb.TXT");
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits at each line end and leaves start just past the last one. The comparison with the
  // file's size below then proves that the file ends with a complete line.
  for (std::size_t pos; (pos = bytes.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(bytes.substr(start, pos - start));
  EXPECT_EQ(start, bytes.size());
  // Classes -4..3: eight lines under the two ruler lines.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0],
            "Tio\t    00         10         20         30         40         50         60         70         80"
            "         90        100         110       120        130");
  EXPECT_EQ(lines[1],
            "Ett\t1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 "
            "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890");
  // Rows 101..229: 129 digits, a blank after rows 110, 120, ..., 220: 12 blanks.
  const std::string zeros10 = "0000000000 ";
  // Builds the expected digits of a class from the table itself. Only the last digit of a value is
  // kept, so the 12 in row 223 becomes 2.
  auto row = [&](int k) {
    std::string digits;
    for (int r = 101; r <= 229; ++r) {
      digits += static_cast<char>('0' + rt.CalcTrace(k, r) % 10);
      if (r % 10 == 0) digits += ' ';
    }
    return digits;
  };
  EXPECT_EQ(lines[2].substr(0, 4), "-2 \t");  // class -4 is -2 degC
  EXPECT_EQ(lines[2].substr(4, 11), "7000000000 ");
  EXPECT_EQ(lines[2].size(), 4u + 129u + 12u);
  EXPECT_EQ(lines[3].substr(0, 6), "-1.5 \t");
  // Row 170 closes the seventh group of ten (161..170), after six groups and their blanks.
  EXPECT_EQ(lines[3].substr(6 + 66, 11), "0000000005 ");
  EXPECT_EQ(lines[6], " 0 \t" + row(0));
  // Row 223: group of 221..229 begins after twelve groups; 223 is its third digit.
  EXPECT_EQ(lines[6].substr(4 + 132, 9), "002000000");
  // Row 229 is the last one dumped, so the 9 ends the line with no blank after it.
  EXPECT_EQ(lines[9], " 1.5 \t" + zeros10 + zeros10 + zeros10 + zeros10 + zeros10 + zeros10 + zeros10 + zeros10 +
                          zeros10 + zeros10 + zeros10 + zeros10 + "000000009");
}

TEST_F(MenuCommandTest, TraceDumpStaysInsideTheClassTable) {
  RunTables& rt = runTables();
  // With the whole table in use, the extra class on each side would fall outside it and must be
  // left out.
  rt.Kv_FirstClass.at(0) = kClassMin;
  rt.Kv_LastClass.at(0) = kClassMax;
  const std::string text = TraceDumpText();
  std::size_t lines = 0;
  // Moving on by 2 steps over the line end just found; without it the search would find the same
  // one for ever.
  for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2) ++lines;
  EXPECT_EQ(lines, 2u + 201u);
  // The line end in front ties the label to the start of a line, so the same characters elsewhere
  // cannot match.
  EXPECT_NE(text.find("\r\n-50 \t"), std::string::npos);
  EXPECT_NE(text.find("\r\n 50 \t"), std::string::npos);
}

TEST_F(MenuCommandTest, TheBalanceStepDumpWritesStepsZeroTo69OfTheClassesInUseAndOneBeyond) {
  popt().Language().SetStrings(184, "Tio");
  popt().Language().SetStrings(185, "Ett");
  // The run's range is another; the balance's classes in use decide.
  runTables().Kv_FirstClass.at(0) = -50;
  runTables().Kv_LastClass.at(0) = 50;
  balanceTables().Kv_LowestUsedClass.at(0) = -10;
  balanceTables().Kv_HighestUsedClass.at(0) = 15;
  RunTables& rt = runTables();
  // Step s is kept in row s + 1, so step 0 is row 1 and step 69 is row 70. Values are written
  // whole here, not as a last digit, and the labels are class numbers, not degrees.
  rt.CalcTrace(-11, 1) = 3;    // step 0 of the class below the lowest
  rt.CalcTrace(0, 70) = 12;    // step 69: written whole
  rt.CalcTrace(16, 2) = 255;
  rt.CalcTrace(16, 71) = 9;    // step 70: not dumped
  WriteTraceDump(TraceDumpPath(), BalanceStepDump());

  const std::string bytes = test::ReadFile(scratch / "temp" / "QN7" / "QN7_deb.TXT");
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t pos; (pos = bytes.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(bytes.substr(start, pos - start));
  EXPECT_EQ(start, bytes.size());
  // -10..15 in use: 28 class lines, -11..16, under the two ruler lines.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[0], "Tio\t1       10       20       30       40       50       60       70");
  EXPECT_EQ(lines[1], "Ett\t1234567890123456789012345678901234567890123456789012345678901234567890");
  std::string zeros;
  for (int s = 0; s < 70; ++s) zeros += " 0";
  // One-digit marks: 140 characters after the TAB, a blank before each.
  EXPECT_EQ(lines[2], "-11 \t 3" + zeros.substr(2));
  EXPECT_EQ(lines[2].size(), 5u + 140u);
  EXPECT_EQ(lines[3], "-10 \t" + zeros);
  EXPECT_EQ(lines[13], " 0 \t" + zeros.substr(0, 138) + " 12");
  // Step 0 is 0 and step 1 is 255, so two pairs, 4 characters, are taken off the zeros. The 9 in
  // row 71 must not appear.
  EXPECT_EQ(lines[29], " 16 \t 0 255" + zeros.substr(4));
}

TEST_F(MenuCommandTest, TheBalanceStepDumpSkipsClassesOutsideTheTable) {
  balanceTables().Kv_LowestUsedClass.at(0) = kClassMin;
  balanceTables().Kv_HighestUsedClass.at(0) = kClassMax;
  const std::string text = TraceDumpText(BalanceStepDump());
  std::size_t lines = 0;
  for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2) ++lines;
  // -100..100 and nothing beyond.
  EXPECT_EQ(lines, 2u + 201u);
  EXPECT_NE(text.find("\r\n-100 \t"), std::string::npos);
  EXPECT_NE(text.find("\r\n 100 \t"), std::string::npos);
  // Class 101 needs no search of its own: an extra line would already have broken the count above.
  EXPECT_EQ(text.find("\r\n-101 \t"), std::string::npos);
}

TEST_F(MenuCommandTest, ADumpThatCannotReplaceItsTargetRaisesAndLeavesItAlone) {
  // A folder in the dump's place cannot be replaced by a file.
  const std::filesystem::path target = scratch / "QN7_deb.TXT";
  // Writing a file beneath the target turns the target itself into a folder that is not empty.
  test::WriteFileMakingFolders(target / "kept", "old");
  EXPECT_THROW(WriteTraceDump(target), RuntimeError);
  EXPECT_EQ(test::ReadFile(target / "kept"), "old");
}

// ---- Registration ----------------------------------------------------------------------------

TEST_F(MenuCommandTest, CommandsAreRegisteredUnderTheirItemNames) {
  RegisterRunMenuCommands();
  for (const char* item : {"MNUEdit_sunDelete", "MNUShowHelpTable", "MNUShowHelpGraph", "MNU_ShowAllMenu", "MNU_ex"})
    EXPECT_NE(FindMenuCommand(item), nullptr) << item;
  // Runs the command through the registry, which shows that the name leads to the right function
  // and not merely to some entry.
  ASSERT_TRUE(RunMenuCommand("MNU_ShowAllMenu"));
  EXPECT_TRUE(appState().ShowAllMenus);
}

TEST_F(MenuCommandTest, TheCalculatorItemHasACommandOnlyWhenACalculatorIsFound) {
  const char* oldPath = std::getenv("PATH");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string savedPath = oldPath != nullptr ? oldPath : "";
  const std::filesystem::path bin = scratch / "bin";
  // This empty folder becomes the whole search path, so a calculator installed on the machine
  // cannot be found.
  std::filesystem::create_directories(bin);
  ::setenv("PATH", bin.c_str(), 1);

  RegisterRunMenuCommands();
  EXPECT_EQ(FindMenuCommand("MNUCalc"), nullptr);

  test::WriteFileMakingFolders(bin / "kcalc", "#!/bin/sh\n");
  ::chmod((bin / "kcalc").c_str(), 0755);
  // The search is made when the commands are registered, so a program that appears later needs a
  // new registration.
  RegisterRunMenuCommands();
  RecordingShell shell;
  {
    // While this scope lasts, the start request goes to the recorder and no process is launched.
    ScopedShellService scope(shell);
    EXPECT_TRUE(RunMenuCommand("MNUCalc"));
  }
  ::setenv("PATH", savedPath.c_str(), 1);
  RegisterMenuCommand("MNUCalc", nullptr);
  // The path and the registry are put back before this line, because a failed ASSERT leaves the
  // test at once and would skip the clean-up.
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].target, (bin / "kcalc").string());
  // The menu must not block until the calculator is closed.
  EXPECT_FALSE(shell.Calls()[0].options.wait);
}

}  // namespace
}  // namespace qn7
