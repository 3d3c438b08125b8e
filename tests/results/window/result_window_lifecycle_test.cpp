// The result window's load and translation, its regulation frame and the supply panel's tariff
// box, on a map-backed window built from the window's design.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "model/economy/district_heating_tariff.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "results/output/result_output_links.h"
#include "results/window/bar_choice.h"
#include "calc/run_driver.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "results/window/result_window_refresh.h"
#include "platform/chart_control.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_handlers.h"
#include "results/window/result_window_events.h"
#include "results/window/result_window_lifecycle.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_regulation.h"
#include "results/window/result_window_state.h"
#include "results/window/result_window_vars.h"
#include "results/window/result_window_supply_panel.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7::res {
namespace {

// A fixture that gives a test a window with its controls, a registered main window and a known
// floor area. The members depend on their order: installedLinks takes its copy during
// construction, before a test body can replace a refresh link, and scope refers to forms, so it is
// declared after it and destroyed before it.
class ResultWindowLifecycleTest : public test::StateTest {
 protected:
  // The base class sets up the program state first, because the lines after it already work on
  // that state. The main window's menu item is added because BBR_Calc writes its heading there as
  // well as on the result window.
  void SetUp() override {
    StateTest::SetUp();
    popt().Language();
    AddResultWindowControls(form);
    forms.Open("Grunden").Add("MNUSpecEnergy", "Menu");
    // A floor area a building has: the frame judges nothing on an area of 0.
    Bv().Bv_Totalyta = 1000.0f;
  }
  // Several tests store lambdas that capture their own local variables by reference. Those locals
  // are gone by the time this runs, so the links have to be replaced before anything can call them
  // again. The window links go back to empty and the refresh links to the saved copy.
  void TearDown() override {
    resultWindowLinks() = {};
    resultRefreshLinks() = installedLinks;
    StateTest::TearDown();
  }

  // The program's own links, put back after each test.
  ResultRefreshLinks installedLinks = resultRefreshLinks();
  MapFormLayout form{"Res"};
  MapForms forms;
  ScopedForms scope{forms};
};

// Form_Load lays HIDECALC over the window and starts two timers. CalcTimer's handler later takes
// the cover away, and TimerToViewBBR's handler shows the regulation frame. The test runs the
// second handler by sending the timer event itself, so no time has to pass.
TEST_F(ResultWindowLifecycleTest, LoadCoversTheWindowAndPlacesTheTables) {
  // The flag and the timer start opposite to what is expected after the load, so the checks pass
  // because Form_Load changed them and not because of the values they began with.
  ResVars().ShowBBRFrame = true;
  form.SetEnabled("TimerToViewBBR", false);
  Form_Load(form);
  EXPECT_DOUBLE_EQ(form.Width("HIDECALC"), 15000);
  EXPECT_DOUBLE_EQ(form.Height("HIDECALC"), 10000);
  EXPECT_TRUE(form.Visible("HIDECALC"));
  EXPECT_GT(form.LookOf("HIDECALC").frontCount, 0);
  EXPECT_DOUBLE_EQ(form.Width("CAVWP"), 0);
  // The height is checked against CAVW rather than as a number, so the design may change its size
  // as long as the difference of 4 stays.
  EXPECT_DOUBLE_EQ(form.Height("CAVWP"), form.Height("CAVW") - 4);
  EXPECT_DOUBLE_EQ(form.Top("EnergiInSiff"), 1440);
  EXPECT_DOUBLE_EQ(form.Top("EnergySupplyInSiff"), 480);
  EXPECT_FALSE(ResVars().ShowBBRFrame);
  EXPECT_TRUE(form.Enabled("TimerToViewBBR"));
  EXPECT_TRUE(form.Enabled("CalcTimer"));
  // The frame shows 2 s later.
  DispatchResEvent(form, {"TimerToViewBBR", kNoIndex, ResEventKind::Timer});
  EXPECT_TRUE(ResVars().ShowBBRFrame);
  EXPECT_FALSE(form.Enabled("TimerToViewBBR"));
  EXPECT_TRUE(form.Visible("BBR_Frame"));
}

// Two settings decide the outcome. With one bar there is nothing to choose: storing becomes
// automatic, the bar number is set to "1" and the controls are switched off. With three bars the
// controls stay on, and Witch_do becomes 1 in the case where automatic storing is off.
TEST_F(ResultWindowLifecycleTest, LoadAsksForTheBarOnlyWithSeveralBarsAndNoAutomaticStoring) {
  struct Case {
    Integer bars, autoStore, witchDo;
    Integer optionValue;  // AutoSetData_Value afterwards; one bar forces automatic storing
    bool controlsOn;
  } const cases[] = {{1, 0, 0, 1, false}, {1, 1, 0, 1, false}, {3, 1, 0, 0, true}, {3, 0, 1, 0, true}};
  // The same form is loaded for all the cases, so the settings that Form_Load writes are put back
  // before each load. Otherwise the "1" forced by the one-bar cases would still stand when the
  // three-bar cases expect "3".
  for (const Case& c : cases) {
    popt().StaplesPropNrOfCol = c.bars;
    popt().StaplesPropAutoStore = c.autoStore;
    popt().AutoSetData_Value = 0;
    popt().AutotNrC_Text = "3";
    Form_Load(form);
    EXPECT_EQ(BarChoice().Witch_do, c.witchDo) << c.bars << "/" << c.autoStore;
    EXPECT_EQ(popt().AutoSetData_Value, c.optionValue) << c.bars;
    EXPECT_EQ(popt().AutotNrC_Text, c.controlsOn ? "3" : "1") << c.bars;
    EXPECT_EQ(popt().AutotNrC_Enabled, c.controlsOn) << c.bars;
    EXPECT_EQ(popt().Locks_Visible, c.controlsOn) << c.bars;
  }
}

// A text that is just its own number in angle brackets counts as lacking and gets the built-in
// default, so "<4339>" becomes "Stapeldiagram". A real text, as under 4368, must survive the load.
// Both are set before Form_Load, since that is where the defaults are filled in.
TEST_F(ResultWindowLifecycleTest, DefaultTextsFillOnlyNumbersTheLanguageFileLacks) {
  popt().Language().SetStrings(4339, "<4339>");
  popt().Language().SetStrings(4368, "Från filen");
  Form_Load(form);
  EXPECT_EQ(popt().Language().Strings(4339), "Stapeldiagram");
  EXPECT_EQ(popt().Language().Strings(4368), "Från filen");
}

// EnglishIt writes captions in both directions. The passes share one form and the English one
// comes first, so the second pass finds English captions and has to overwrite them with Swedish.
// Merely leaving the captions alone for other languages would fail here.
TEST_F(ResultWindowLifecycleTest, CaptionsAreEnglishOnlyForTheEnglishLanguage) {
  struct Case {
    const char* control;
    int index;
    const char* swedish;
    const char* english;
  } const cases[] = {
      {"Desc_E", 11, "Totalt", "Total"},       {"PartLab", 7, "Radiatorer", "Radiatores"},
      {"PartLab", 11, "Radiatorer", "Radiators"}, {"BBR_ZON_Head", kNoIndex, "Klimatzon:", "Climate zone:"},
      {"fork", 10, "Natt", "Night"},            {"Label1", 1, "V Ä R M E", "H E A T"},
      {"Underprod", 1, "OBS Underskott i värmeproduktion!", "OBS Deficit in heat production!"},
  };
  // "Enlish" differs from "English" by one letter and must give Swedish, which shows that the
  // whole name has to match.
  for (const char* language : {"English", "Enlish", "Svenska"}) {
    popt().Language().LanguageName = language;
    EnglishIt(form);
    const bool english = std::string(language) == "English";
    for (const Case& c : cases)
      EXPECT_EQ(form.Caption(ControlId(c.control, c.index)), english ? c.english : c.swedish) << language << " " << c.control;
  }
}

// Control indexes do not follow the screen from left to right. In the second group, indexes 4 to
// 7, the leftmost heading is index 7, and in the third group it is index 11. The test therefore
// orders the headings by position before comparing them.
TEST_F(ResultWindowLifecycleTest, SupplyPanelHeadingsReadRadiatorsToTotalInEveryGroup) {
  popt().Language().LanguageName = "English";
  EnglishIt(form);
  const char* const english[][4] = {{"Radiators", "Ventilation", "Hot water", "Total"},
                                    {"Radiatores", "Ventilation", "Hot water", "Total"},
                                    {"Radiators", "Ventilation", "Hot water", "Total"}};
  // Group g owns the four indexes from 4g to 4g + 3, so g = 2 covers 8 to 11.
  for (int g = 0; g < 3; ++g) {
    // The headings of a group from left to right.
    std::vector<std::pair<double, std::string>> row;
    for (int i = 4 * g; i < 4 * g + 4; ++i)
      row.emplace_back(form.Left(ControlId("PartLab", i)), form.Caption(ControlId("PartLab", i)));
    // Pairs compare by their first member, so this sorts by the left edge. The caption would
    // decide only between two headings with the same left edge.
    std::sort(row.begin(), row.end());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(row[k].second, english[g][k]) << "group " << g << " column " << k;
  }
}

// A command whose routine is not linked in is disabled at load and explains itself in its tooltip.
// The first half loads with the links empty, the second with two of them set. Text 9780 has to be
// in place before the load that copies it to the tooltips.
TEST_F(ResultWindowLifecycleTest, UnbuiltCommandsAreDisabledWithTheNotYetAvailableText) {
  popt().Language().SetStrings(9780, "Finns inte ännu");
  // The program's start installs the printing; without it the print commands wait too.
  const ResultOutputLinks installed = resultOutputLinks();
  resultOutputLinks() = {};
  Form_Load(form);
  for (const char* name : {"Export", "BBR_Options_Button", "EditTaxa", "Print_heatusage_Command",
                           "Print", "printmu2"}) {
    EXPECT_FALSE(form.Enabled(name)) << name;
    EXPECT_EQ(form.ToolTipText(name), "Finns inte ännu") << name;
  }
  // The fixture does not restore the output links, so the test does it itself. The checks before
  // this line are EXPECT and not ASSERT, so a failing one still lets the restore run.
  resultOutputLinks() = installed;
  // The tariff's account needs no window of its own.
  EXPECT_TRUE(form.Enabled("COPY"));
  // With the options and the tariff windows in the program their buttons stay.
  resultWindowLinks().ShowBBR_Options = [] { return true; };
  resultWindowLinks().ShowTariffWindow = [](Taxesystem_Class&) {};
  // The first window's buttons are already disabled, so a new window is loaded to see what
  // Form_Load does when the links are present.
  MapFormLayout again("Res");
  AddResultWindowControls(again);
  Form_Load(again);
  EXPECT_TRUE(again.Enabled("BBR_Options_Button"));
  EXPECT_TRUE(again.Enabled("EditTaxa"));
  resultWindowLinks().ShowTariffWindow = nullptr;
}

// Without the axis and curve routines the duration view would show two empty panes: its button is
// greyed with the not-yet-available text, and neither its click nor the pointer passing over it
// opens the choice of diagrams. Once the routines are in the program the button works.
TEST_F(ResultWindowLifecycleTest, DurationViewIsGreyedWhileItsDiagramsCannotBeDrawn) {
  popt().Language().SetStrings(9780, "Finns inte ännu");
  Form_Load(form);
  EXPECT_FALSE(form.Enabled("ViewDurationSelect"));
  EXPECT_EQ(form.ToolTipText("ViewDurationSelect"), "Finns inte ännu");
  // Hidden by hand, so that if the box is visible after the two events a handler must have shown
  // it.
  form.SetVisible("TypeOfDuration", false);
  DispatchResEvent(form, {"ViewDurationSelect", kNoIndex, ResEventKind::MouseMove});
  DispatchResEvent(form, {"ViewDurationSelect", kNoIndex, ResEventKind::Click});
  EXPECT_FALSE(form.Visible("TypeOfDuration"));

  // The link is set before the second window loads, because the load decides whether the button is
  // enabled.
  resultWindowLinks().DurationDiagramsDrawable = [] { return true; };
  MapFormLayout again("Res");
  AddResultWindowControls(again);
  Form_Load(again);
  EXPECT_TRUE(again.Enabled("ViewDurationSelect"));
  again.SetVisible("TypeOfDuration", false);
  DispatchResEvent(again, {"ViewDurationSelect", kNoIndex, ResEventKind::MouseMove});
  EXPECT_TRUE(again.Visible("TypeOfDuration"));
}

// With no link the click can open nothing and beeps once. With a link that returns true the count
// must stay at 1, so a successful opening adds no beep.
TEST_F(ResultWindowLifecycleTest, OptionsWindowThatFailsToOpenBeeps) {
  ScriptedMessageBoxes boxes;
  BBR_Options_Button_Click(form);
  EXPECT_EQ(boxes.Beeps().size(), 1u);
  resultWindowLinks().ShowBBR_Options = [] { return true; };
  BBR_Options_Button_Click(form);
  EXPECT_EQ(boxes.Beeps().size(), 1u);
}

// Version 22 gives the older heading, while 24, 26 and 29 give the primary energy one, in the
// language set at that moment. BBR_Calc reads both settings anew on each call, so no reload is
// needed between the cases.
TEST_F(ResultWindowLifecycleTest, RegulationHeadingFollowsTheVersion) {
  struct Case {
    Integer version;
    const char* language;
    const char* heading;
  } const cases[] = {
      {22, "Svenska", "Specifik energianvändning"},
      {24, "Svenska", "Primärenergital"},
      {29, "Svenska", "Primärenergital"},
      {22, "English", "Specific energy use"},
      {26, "English", "Primary energy number"},
  };
  for (const Case& c : cases) {
    popt().Language().LanguageName = c.language;
    RegulationCheck().Version = c.version;
    BBR_Calc(form);
    EXPECT_EQ(form.Caption("BBR_Head"), c.heading) << c.version << " " << c.language;
    EXPECT_EQ(Forms().Find("Grunden")->Caption("MNUSpecEnergy"), c.heading);
    // BBR_Calc leaves this flag true. While it is false, clicks on the frame's options are
    // ignored, as OptionLabelsWaitForTheFirstUpdate shows.
    EXPECT_TRUE(appState().Bl_BBRIdle);
  }
  // The chosen version's object filled the frame.
  for (int i = 0; i <= 2; ++i) EXPECT_NE(form.Caption(ControlId("BBR_Simulated", i)), "-") << i;
}

// A click on an option recalculates the frame, but not while Bl_BBRIdle is false. The test clears
// the flag once and never sets it again, so it is SETBBR that makes the later click work.
TEST_F(ResultWindowLifecycleTest, OptionLabelsWaitForTheFirstUpdate) {
  RegulationCheck().Version = 29;
  form.SetCaption("BBR_Head", "unchanged");
  appState().Bl_BBRIdle = false;
  DispatchResEvent(form, {"BBR_ZON", kNoIndex, ResEventKind::Click});
  EXPECT_EQ(form.Caption("BBR_Head"), "unchanged");
  SETBBR(form);
  EXPECT_EQ(form.Caption("BBR_Head"), "Primärenergital");
  // The heading is spoiled again, so the right text afterwards can come only from the click and
  // not from SETBBR.
  form.SetCaption("BBR_Head", "again");
  DispatchResEvent(form, {"BBR_ElCheck", kNoIndex, ResEventKind::Click});
  EXPECT_EQ(form.Caption("BBR_Head"), "Primärenergital");
}

// Without a factory no version object can be made, and a pointer move over either row of values
// must report that instead of using a missing object. The two moves give two messages, one for
// each row of labels.
TEST_F(ResultWindowLifecycleTest, PointerOverTheValuesWithoutAVersionSaysSo) {
  const RegulationVersionLinks saved = regulationVersionLinks();
  regulationVersionLinks().Create = nullptr;
  ScriptedMessageBoxes boxes;
  DispatchResEvent(form, {"BBR_Simulated", 1, ResEventKind::MouseMove});
  DispatchResEvent(form, {"BBR_Demand", 2, ResEventKind::MouseMove});
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"BBR version ej satt!", "BBR version ej satt!"}));
  // The help box is made visible first, so that the move over the frame's background has something
  // to hide.
  form.SetVisible("BBRShowHelp", true);
  DispatchResEvent(form, {"BBR_Frame", kNoIndex, ResEventKind::MouseMove});
  EXPECT_FALSE(form.Visible("BBRShowHelp"));
  // TearDown in this fixture does not touch these links, so a test that replaces them has to put
  // them back itself.
  regulationVersionLinks() = saved;
}

// The pointer handler takes a row index counted from 0, while supply units count from 1, so row 1
// stands for unit 2. It remembers the unit, and shows the box only if that unit has a tariff.
TEST_F(ResultWindowLifecycleTest, TariffBoxExplainsATariffPricedUnitOnly) {
  Primärenergi*& supply = MyPrimEnergy();
  ASSERT_NE(supply, nullptr);
  // The count is cleared so that the nine units added next take the numbers 1 to 9. Unit 9 is
  // needed for the last row.
  supply->UnitNr = 0;
  for (int u = 1; u <= 9; ++u) test::AddSupplyUnit(*supply);
  // TaxeSystem chooses how the unit is priced: 0 is a plain price, 1 uses Taxa and 2 uses
  // Taxa_man.
  supply->Unit(2).Price.TaxeSystem = 1;
  Taxesystem_Class& tariff = supply->Unit(2).Price.Taxa;
  // The results carry more digits than the box shows. The power keeps one decimal, so 12.34
  // becomes 12.3, and the fees are shown in whole kronor, so 3000.4 becomes 3000.
  tariff.MaxEffekt_Resultat = 12.34f;
  tariff.FastAvgift_Resultat = 1000;
  tariff.Effektavgift_Resultat = 2000;
  tariff.Energiavgift_Resultat = 3000.4f;
  form.SetEnabled("TimerhideTaxa", false);
  ValueSum3_MouseMove(form, 1);
  EXPECT_EQ(ResWindow().TaxaUnitNr, 2);
  EXPECT_TRUE(form.Visible("DescribeTaxa"));
  EXPECT_EQ(form.Caption("DescribeTaxa_Label"),
            "Installerad effekt = 12.3 kW\n Fast avgift = 1000 kr \n Effektavgift = 2000 kr \n Energiavgift = 3000 kr ");
  // By the row below: its cost total's top + 1500, its hot-water column's left.
  EXPECT_DOUBLE_EQ(form.Top("DescribeTaxa"), form.Top(ControlId("ValueSum3", 2)) + 1500);
  // The pointer is on row 1, but both coordinates are taken from the controls of row 2.
  EXPECT_DOUBLE_EQ(form.Left("DescribeTaxa"), form.Left(ControlId("ValueT3", 2)));
  EXPECT_TRUE(form.Enabled("TimerhideTaxa"));
  // The timer event hides the box and also switches the timer off, so it does not keep firing over
  // a hidden box.
  DispatchResEvent(form, {"TimerhideTaxa", kNoIndex, ResEventKind::Timer});
  EXPECT_FALSE(form.Visible("DescribeTaxa"));
  EXPECT_FALSE(form.Enabled("TimerhideTaxa"));

  // A plainly priced unit shows nothing, but is remembered.
  supply->Unit(1).Price.TaxeSystem = 0;
  // TaxaUnitNr changes even though no box appears, so it follows the pointer and not the visible
  // box.
  ValueSum3_MouseMove(form, 0);
  EXPECT_EQ(ResWindow().TaxaUnitNr, 1);
  EXPECT_FALSE(form.Visible("DescribeTaxa"));

  // The last row stands by itself.
  supply->Unit(9).Price.TaxeSystem = 1;
  // Row 8 has no row 9 to take a position from, so the box is placed by the top of row 8 itself.
  // Unit 9's figures are left unset because just the position is checked.
  ValueSum3_MouseMove(form, 8);
  EXPECT_DOUBLE_EQ(form.Top("DescribeTaxa"), form.Top(ControlId("ValueSum3", 8)) + 1500);
}

// A unit on the manual tariff: the box shows that tariff's figures and the copy command puts that
// tariff's account on the clipboard, not the seasonal tariff's the price also holds.
TEST_F(ResultWindowLifecycleTest, TheBoxAndTheCopyTakeTheTariffTheUnitNames) {
  Primärenergi*& supply = MyPrimEnergy();
  ASSERT_NE(supply, nullptr);
  supply->UnitNr = 0;
  for (int u = 1; u <= 3; ++u) test::AddSupplyUnit(*supply);
  PriceAdvanced& price = supply->Unit(3).Price;
  price.TaxeSystem = 2;
  // The unused seasonal tariff gets a different figure, so reading the wrong one would show 99.0
  // instead of 45.6.
  price.Taxa.MaxEffekt_Resultat = 99.0f;
  Taxesystem_man_Class& tariff = price.Taxa_man;
  tariff.MaxEffekt_Resultat = 45.6f;
  tariff.FastAvgift_Resultat = 2500;
  tariff.Effektavgift_Resultat = 37620;
  tariff.Energiavgift_Resultat = 41000.2f;
  ValueSum3_MouseMove(form, 2);
  EXPECT_TRUE(form.Visible("DescribeTaxa"));
  EXPECT_EQ(form.Caption("DescribeTaxa_Label"),
            "Installerad effekt = 45.6 kW\n Fast avgift = 2500 kr \n Effektavgift = 37620 kr \n Energiavgift = 41000 kr ");
  MemoryClipboard board;
  // The board is a local variable, so the previous clipboard must be set again before the test
  // returns. Otherwise the program would keep a pointer to a destroyed object.
  Clipboard* previous = setClipboard(&board);
  board.SetText("old");
  // COPY_Click is given no unit. It works on the one that the pointer move above has remembered,
  // so the move has to come first.
  COPY_Click(form);
  // The first 22 characters hold the whole first line, with tabs between its fields and a carriage
  // return at its end, and three letters of the next line. That is enough to show which tariff was
  // copied and that "old" was replaced.
  EXPECT_EQ(board.GetText().substr(0, 22), "Max effekt\t45.6\tkW\rEff");
  setClipboard(previous);
}

// Disp_E takes a row's caption from the name stored in that row's result part, here the light part
// for row 7. Row 16 must come through with the caption it had before the call.
TEST_F(ResultWindowLifecycleTest, TableNamesComeFromTheResultRecord) {
  YearResult().Part(ResultPart::LightPart).SetsNamn("Min belysning");
  form.SetCaption(ControlId("Desc_E", 16), "Radiatorvärme");
  Disp_E(form);
  EXPECT_EQ(form.Caption(ControlId("Desc_E", 7)), "Min belysning");
  EXPECT_EQ(form.Caption(ControlId("Desc_E", 16)), "Radiatorvärme");
}

// Translating the form puts the design text 2892 on the radiator row, while the table needs the
// part's name from 1531. Form_Activate must therefore write the part names after the translation.
// The second activation catches a version that does so just the first time.
TEST_F(ResultWindowLifecycleTest, ActivationLeavesThePartNamesOnTheTableRows) {
  // The radiator row's design text and the radiator part's short name, told apart.
  popt().Language().SetStrings(2892, "Radiator");
  popt().Language().SetStrings(1531, "Radiatorvärme");
  resultWindowLinks().TranslateForm = [](FormAccess& window) { TranslateForm(window); };
  Form_Load(form);
  Form_Activate(form);
  EXPECT_EQ(form.Caption(ControlId("Desc_E", 0)), "Radiatorvärme");
  // Activated again, the row keeps the part's name.
  Form_Activate(form);
  EXPECT_EQ(form.Caption(ControlId("Desc_E", 0)), "Radiatorvärme");
}

// Index 0 is the wide shape and index 1 the square one, which brings the width down to the height
// of 4500. The last click must restore 9000 although the chart's own width no longer holds that
// value.
TEST_F(ResultWindowLifecycleTest, CopyChartIsWideOrSquare) {
  ChartControl& chart = ChartOf(form, "MyCopyChart");
  chart.Move(60, 60, 9000, 4500);
  Wop_Click(form, 0);
  EXPECT_DOUBLE_EQ(chart.Width(), 9000);
  EXPECT_DOUBLE_EQ(chart.Height(), 4500);
  Wop_Click(form, 1);
  EXPECT_DOUBLE_EQ(chart.Width(), 4500);
  Wop_Click(form, 0);
  EXPECT_DOUBLE_EQ(chart.Width(), 9000);
}

// StoredataAreaCancel_Click has the window rebuilt through the Reload link and writes the caption
// on the form the link returns, so the checks read fresh and not form. Pv_ChangeTime decides
// between the words for a new project and the project's file name.
TEST_F(ResultWindowLifecycleTest, RebuiltWindowOfANewProjectIsCalledNewProject) {
  MapFormLayout fresh("Res");
  AddResultWindowControls(fresh);
  ScriptedMessageBoxes boxes;
  resultWindowLinks().Reload = [&fresh]() -> FormAccess* { return &fresh; };
  // Named in the language shown.
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  const std::pair<const char*, const char*> languages[] = {{"english.cod", "New project"}, {"svenska.cod", "Nytt projekt"}};
  for (const auto& [file, name] : languages) {
    std::string language = file;
    // ASSERT stops the test if the language file cannot be loaded, since the caption checks after
    // it would then fail for another reason.
    ASSERT_EQ(popt().Language().SetLanguage(language), 2);
    Pv().Pv_ChangeTime = 999999999999.0;
    StoredataAreaCancel_Click();
    EXPECT_EQ(fresh.Caption(""), name);
  }
  appState().Ps_ProjectFileName = "Kontor.QN7";
  Pv().Pv_ChangeTime = 261218040000.0;
  StoredataAreaCancel_Click();
  EXPECT_EQ(fresh.Caption(""), "Kontor.QN7");
}

// During scenario runs the timer skips the layout and the regulation heading, but it must still
// finish the start-up: remove the cover, stop itself, enable the main window and clear the
// first-calculation flag and the run count. Without that the window would stay covered.
TEST_F(ResultWindowLifecycleTest, ScenarioRunsUncoverTheWindowWithoutNewResults) {
  appState().ScenarioRunning = true;
  appState().Ps_FirstCalculation = 1;
  runTables().Ps_RunCount = 4;
  bool enabled = false;
  resultWindowLinks().EnableMainWindow = [&enabled](bool on) { enabled = on; };
  int layouts = 0;
  // Form_Resize is replaced by a counter, so a layout that should not happen shows up as a number
  // above 0.
  resultRefreshLinks().Form_Resize = [&layouts](FormAccess&) { ++layouts; };
  form.SetCaption("BBR_Head", "unchanged");
  form.SetVisible("HIDECALC", true);
  CalcTimer_Timer(form);
  EXPECT_EQ(layouts, 0);
  EXPECT_EQ(form.Caption("BBR_Head"), "unchanged");
  EXPECT_FALSE(form.Visible("HIDECALC"));
  EXPECT_FALSE(form.Enabled("CalcTimer"));
  EXPECT_TRUE(enabled);
  EXPECT_EQ(appState().Ps_FirstCalculation, 0);
  EXPECT_EQ(runTables().Ps_RunCount, 0);
}

// The timer runs the calculation twice, then stops itself. Three texts that are easily mixed up
// get different values here: the file name is restored from the start name, the window caption
// comes from the title, and the path used for saving stays as it was.
TEST_F(ResultWindowLifecycleTest, StartUpTimerCalculatesTwiceAndRestoresOnlyTheShownName) {
  int runs = 0;
  // The hook stands in for the real calculation and counts its calls. It captures runs by
  // reference, so the test clears it again as soon as the handler has returned.
  runDriverHook() = [&runs](const Variant&, const Variant&, bool show, Primärenergi*&, Integer, Integer last) {
    EXPECT_TRUE(show);
    EXPECT_EQ(last, 0);
    ++runs;
  };
  AppState& app = appState();
  app.Ps_AktuelProjectFile = "/home/user/Kontor.QN7";
  app.Ps_ProjectFileName = "changed by the runs";
  app.Ps_StartProjectFileName = "Nytt kontor";
  app.Ps_ProjectFileTitle = "Kontor.QN7";
  TimerLoadFile_Timer(form);
  runDriverHook() = nullptr;
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(form.Enabled("TimerLoadFile"));
  EXPECT_EQ(app.Ps_ProjectFileName, "Nytt kontor");
  // The name text never becomes the path the project is saved to.
  EXPECT_EQ(app.Ps_AktuelProjectFile, "/home/user/Kontor.QN7");
  EXPECT_EQ(form.Caption(""), "Kontor.QN7");
}

// The index of the clicked control is itself the stored setting. Both PerM2 buttons are clicked,
// so the check does not rest on the value the setting started with.
TEST_F(ResultWindowLifecycleTest, UnitBasisAndSupplyQuantityAreStored) {
  ScriptedMessageBoxes boxes;
  DispatchResEvent(form, {"PerM2", 0, ResEventKind::Click});
  EXPECT_EQ(appState().Ps_PerM2Index, 0);
  DispatchResEvent(form, {"PerM2", 1, ResEventKind::Click});
  EXPECT_EQ(appState().Ps_PerM2Index, 1);
  DispatchResEvent(form, {"Graf", 4, ResEventKind::Click});
  EXPECT_EQ(popt().Precentation_Mode_PE, 4);
}

}  // namespace
}  // namespace qn7::res
