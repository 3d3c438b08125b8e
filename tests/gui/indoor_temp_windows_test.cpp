// The indoor-temperature windows and the air-flow profile from the main window's menus on the
// office type building: the search for the temperature a limited cooling power gives (a fake run
// whose chiller power is a known function of the highest temperature, and once the real run),
// the profile view that every run redraws, and the temperature limits' grid; screenshots in
// Swedish and English.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "gui/platform/safe_application.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/main_flow_calc.h"
#include "calc/run_closing.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/hvac/hvac_show_air_flow.h"
#include "gui/dialogs/hvac/indoortempcalc.h"
#include "gui/dialogs/hvac/klomat_temperaturer.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/working_day_all_week.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
// Apart from the other window tests, which share one translation unit.
namespace indoor_temp_windows {

namespace fs = std::filesystem;

// Pen colours hold red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue. ColourCount
// compares whole values, so a shade off by one is not counted.
constexpr Long kRed = 0x0000FF;
constexpr Long kBlue = 0xFF0000;
constexpr Long kGreen = 0x00FF00;

// What FakeRun saw at one call: the operation's name, the temperature and flow selection in force,
// and the search window's controls. The control fields stay false and 0 when no search window is
// loaded. The limits' fixture fills it by position, so the order of the fields matters.
struct SearchRun {
  std::string operation;
  Single maxTemp;
  bool okEnabled, opt1Enabled, stepShown;
  int stepWidth;
  Integer flowSel;
};

// Opens the office project in a scratch folder and puts FakeRun behind the run driver's hook. A
// window under test changes the temperature, calls for a run and reads the power FakeRun has
// stored, while `runs` keeps a snapshot of each call. The hooks and menu commands are global, so
// TearDown has to take back what SetUp and the tests install.
class GuiIndoorTempWindows : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    const fs::path file = root / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    // A fatal failure here leaves SetUp, and GoogleTest then skips the test body but still calls
    // TearDown.
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    runTables().USERDAY_I = 1;
    // A search runs inside the click that starts it, so a queued click can reach the window before
    // the search returns only if events are pumped meanwhile.
    mainWindowServices().DoEvents = [] { PumpEvents(); };
    RegisterWindowMenuCommands();
    // The lambda holds this fixture's pointer, so TearDown must clear the hook before the fixture
    // is destroyed.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { FakeRun(); };
    // Drops what was recorded while the project opened, so that the checks for no messages concern
    // the test's own steps.
    boxes.Clear();
  }
  // Undoes the global links before the base fixture takes down the state. Tests that clear or
  // replace a hook themselves need no step of their own, as setting it to null again does no harm.
  void TearDown() override {
    for (const char* item : {"MNU_INdoortemp", "MNU_FlowProfil", "MNU_INdoortemp_2"}) RegisterMenuCommand(item, nullptr);
    runDriverHook() = nullptr;
    mainFlowCalcHook() = nullptr;
    runClosingLinks().ReloadAirFlowWindow = nullptr;
    mainWindowServices().DoEvents = nullptr;
    // The two windows without a modal wait may still be open when a test ends, and are found by
    // object name. The list is returned by value, so deleting a window does not disturb the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "HVAC_ShowAirFlow" || w->objectName() == "KlomatTemperaturer") delete w;
    StateTest::TearDown();
  }
  // Points both language settings at the same folder before the language file is read. The ASSERT
  // returns from this function alone: called from a test body, a failure is recorded but the test
  // goes on.
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // Reads the language loaded at the moment, so an expectation built with it follows the last
  // LoadLanguage.
  static std::string Text(int number) { return popt().Language().Strings(number); }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // Replaces the text key by key, as the user types it.
  static void Type(QLineEdit* box, const QString& text) {
    // With the whole text selected one Backspace empties the box, so an empty `text` just clears
    // it. sendEvent delivers at once, and the box holds the new text on return.
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
      // The key code is 0 and the character travels as the event's text, which is what the line
      // edit inserts; letters such as å and the decimal comma need no key of their own.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // Gives null both when no control has the name and when the control is not an action, so callers
  // check before they use it.
  static QAction* Item(Grunden& main, const char* name) {
    QtFormAccess form(&main);
    return qobject_cast<QAction*>(form.FindControl(name));
  }
  static QString Caption(QLabel* label) { return label->text(); }

  // 2 kW for every degree of the highest temperature below 30 degC, none above, whatever the
  // floor area; the supply air at the warmest class stays at 18 degC.
  static Single PowerAt(Single t) { return t < 30.0f ? 2.0f * (30.0f - t) : 0.0f; }
  // Stands in for a whole calculation: takes the temperature the window has just set, records the
  // call, and stores the power where the window reads its results. At 25 degC PowerAt gives 10 kW,
  // at 26 degC 8 kW and from 30 degC nothing.
  void FakeRun() {
    const Single t = Lv().Lv_MaxTillatenTemp.at(1, 1);
    SearchRun run{appState().CurrentOperation, t, false, false, false, 0, Bl().Bl_UserFlowSel.at(1)};
    // The fake run is also called with no search window open, when a test makes its starting
    // results.
    if (Indoortempcalc* window = Indoortempcalc::Loaded()) {
      run.okEnabled = window->ok->isEnabled();
      run.opt1Enabled = window->opt1->isEnabled();
      run.stepShown = !window->StepG->isHidden();
      run.stepWidth = window->Step->width();
    }
    // Recorded before onRun is called, so runs.size() there already counts the run in progress.
    runs.push_back(run);
    // Stored in watts per unit of floor area: 10 kW becomes 10000 divided by Bv_Totalyta. The
    // three other entries are set to zero so that no earlier result can add to the known power.
    YearResult().CoolBatt().SetEff(1, PowerAt(t) * 1000.0f / Bv().Bv_Totalyta);
    YearResult().CoolMachWater().SetEff(1, 0.0f);
    YearResult().CoolBatt().SetEff(2, 0.0f);
    YearResult().CoolMachWater().SetEff(2, 0.0f);
    // The supply air temperature is written at the highest class the tables hold at the moment,
    // for both parts of the day.
    const Integer warmest = runTables().Kv_HighestClass.at(0);
    runTables().Lv_SupplyAirTemp.at(1, 1, warmest) = 18.0f;
    runTables().Lv_SupplyAirTemp.at(1, 2, warmest) = 18.0f;
    if (onRun) onRun();
  }
  std::vector<std::string> Operations() const {
    std::vector<std::string> out;
    for (const SearchRun& r : runs) out.push_back(r.operation);
    return out;
  }
  // The search window from the results' indoor-temperature submenu; `act` works it while it waits.
  bool OpenSearch(Grunden& main, const std::function<void(Indoortempcalc*)>& act) {
    // Triggering the item blocks until the window closes, so the driver has to exist before the
    // trigger. The result is false if `act` was never called, and callers assert it, since the
    // checks inside `act` would otherwise be passed over in silence.
    QAction* item = Item(main, "MNU_INdoortemp");
    // EXPECT with a plain return, because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return false;
    EXPECT_TRUE(item->isEnabled());
    test::ModalDriver<Indoortempcalc> driver([&](Indoortempcalc* w) {
      EXPECT_TRUE(w->isModal());
      act(w);
    });
    item->trigger();
    EXPECT_FALSE(driver.TimedOut());
    // The window is gone with its modal wait.
    EXPECT_EQ(Indoortempcalc::Loaded(), nullptr);
    return driver.Acted();
  }
  // The counts come in the order of `colours`. Recorded operations that are not lines, such as
  // texts, are passed over, but the legend's line counts along with the curve's segments.
  static std::vector<int> ColourCount(const RecordingCanvas& canvas, const std::vector<Long>& colours) {
    std::vector<int> out(colours.size(), 0);
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* line = std::get_if<LineOp>(&op))
        for (std::size_t i = 0; i < colours.size(); ++i)
          if (line->pen.colour == colours[i]) ++out[i];
    return out;
  }

  test::ScratchFolder folder_;
  // Set when the fixture is constructed, before SetUp, and kept whatever language a test loads;
  // with these signs 25 degC is shown as "25,00".
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::vector<SearchRun> runs;
  // Called at the end of each fake run when set; lets a test act in the middle of a search.
  std::function<void()> onRun;
};

TEST_F(GuiIndoorTempWindows, TheResultsMenuOpensTheSearchWhichFindsTheTemperatureAndOkKeepsIt) {
  // Two different values make the exchange visible: the search runs with -1 in Bl_UserFlowSel, OK
  // leaves the two exchanged, and Cancel puts them back.
  Bl().Bl_UserFlowSel.at(1) = 1;
  ClimateWork().Blt_UserFlowSel.at(1) = -1;
  FakeRun();  // the results of 25 degC: 10 kW
  // The starting results are kept but their record is dropped, so that `runs` holds just what the
  // window asks for.
  runs.clear();
  Grunden main;
  QAction* item = Item(main, "MNU_INdoortemp");
  ASSERT_NE(item, nullptr);
  auto* submenu = qobject_cast<QMenu*>(QtFormAccess(&main).FindControl("MNU_Main_Indoortemp"));
  ASSERT_NE(submenu, nullptr);
  EXPECT_TRUE(submenu->actions().contains(item));
  EXPECT_EQ(item->text().toStdString(), Text(61));
  EXPECT_EQ(item->text(), QString::fromUtf8("Inomhustemperatur vid begränsad kyleffekt"));
  const double stamp = Pv().Pv_ChangeTime;

  ASSERT_TRUE(OpenSearch(main, [&](Indoortempcalc* w) {
    EXPECT_EQ(w->windowTitle(), "inomhustemperaturer");
    EXPECT_EQ(w->opt1->text(), QString::fromUtf8("bestäm"));
    EXPECT_EQ(Caption(w->Label3), QString::fromUtf8("tillgänglig kyleffekt"));
    EXPECT_EQ(Caption(w->Label4), "inomhustemp=");
    EXPECT_EQ(Caption(w->Beskr).toStdString(), Text(1794));
    EXPECT_EQ(Caption(w->Label7[0]).toStdString(), Text(4472));
    EXPECT_EQ(Caption(w->Label7[1]).toStdString(), Text(4473));
    EXPECT_EQ(w->ok->text(), "&Ok");
    EXPECT_EQ(w->cancel->text(), "&Avbryt");
    // The present power is the default target.
    EXPECT_EQ(Caption(w->indoortemp), "25,00");
    EXPECT_EQ(Caption(w->aktuell_coolm), "10,00");
    EXPECT_EQ(w->kylmask->text(), "10,00");
    EXPECT_FALSE(w->ok->isEnabled());
    EXPECT_TRUE(w->StepG->isHidden());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Indoortempcalc_svenska.png")));

    // 7,1 kW: 26 and 27 degC (8 and 6 kW), then down in tenths to 26.4 (7.2 kW).
    Type(w->kylmask, "7,1");
    w->opt1->click();
    EXPECT_EQ(Caption(w->indoortemp), "26.4");
    EXPECT_EQ(Caption(w->aktuell_coolm), "7,2");
    EXPECT_TRUE(w->ok->isEnabled());
    EXPECT_TRUE(w->opt1->isEnabled());
    EXPECT_TRUE(w->StepG->isHidden());
    EXPECT_TRUE(boxes.Records().empty());
    w->ok->click();
  }));

  // Two whole degrees up, 26 (8 kW) and 27 (6 kW), pass the 7.1 kW target. Six tenths down follow:
  // 26.9, 26.8, 26.7, 26.6, 26.5 (7.0 kW, still below) and 26.4 (7.2 kW), the first to reach it.
  // The ninth run is the one OK makes.
  const std::vector<std::string> expected = {"Inomhustempertur 10", "Inomhustempertur 10", "Inomhustempertur 8",
                                             "Inomhustempertur 8",  "Inomhustempertur 8",  "Inomhustempertur 8",
                                             "Inomhustempertur 8",  "Inomhustempertur 8",  "Inomhustemperatur 2"};
  EXPECT_EQ(Operations(), expected);
  // While searching: the bar shown, Bestäm and OK disabled, the program's own flow; the first
  // bar is 7.1 / 10 of its 300 pixels.
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    EXPECT_TRUE(runs[i].stepShown) << i;
    EXPECT_FALSE(runs[i].okEnabled) << i;
    EXPECT_FALSE(runs[i].opt1Enabled) << i;
    EXPECT_EQ(runs[i].flowSel, -1) << i;
  }
  EXPECT_EQ(runs[0].stepWidth, 213);
  EXPECT_NEAR(runs[1].maxTemp, 27.0f, 1e-5);
  // OK keeps the temperature found and the program's flow, and marks the project changed.
  EXPECT_NEAR(Lv().Lv_MaxTillatenTemp.at(1, 1), 26.4f, 1e-4);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), 23.0f);
  EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), -1);
  EXPECT_EQ(ClimateWork().Blt_UserFlowSel.at(1), 1);
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
}

TEST_F(GuiIndoorTempWindows, CancelPressedDuringTheSearchStopsAfterTheRunInProgressAndPutsEverythingBack) {
  Bl().Bl_UserFlowSel.at(1) = 1;
  ClimateWork().Blt_UserFlowSel.at(1) = -1;
  FakeRun();
  runs.clear();
  const double stamp = Pv().Pv_ChangeTime;
  Grunden main;
  bool stillOpenAfterCancel = false;
  ASSERT_TRUE(OpenSearch(main, [&](Indoortempcalc* w) {
    // The user's Cancel arrives while the second run is in progress.
    onRun = [&, w] {
      // Queued, the click waits for the next pumping of events, so the second run finishes first.
      // The test is for exactly 2 because the run that puts things back calls onRun again, and `w`
      // must not be used then.
      if (runs.size() == 2) QMetaObject::invokeMethod(w->cancel, "click", Qt::QueuedConnection);
    };
    // 2 kW is first reached at 29 degC, after 26, 27 and 28, so the search is still on its way up
    // when Cancel arrives after the second run.
    Type(w->kylmask, "2");
    w->opt1->click();
    // Read inside the callback, since the window no longer exists once OpenSearch returns.
    stillOpenAfterCancel = w->isVisible();
  }));
  EXPECT_FALSE(stillOpenAfterCancel);
  // The two search runs and then one with the saved values, so the results match the restored
  // input again.
  EXPECT_EQ(Operations(), (std::vector<std::string>{"Inomhustempertur 10", "Inomhustempertur 10", "Inomhustemperatur 1"}));
  // Put back before the last run: the temperatures and both flow selections.
  EXPECT_FLOAT_EQ(runs.back().maxTemp, 25.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), 1);
  EXPECT_EQ(ClimateWork().Blt_UserFlowSel.at(1), -1);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GuiIndoorTempWindows, SearchInEnglishAndItsCancelRunsWithTheSavedValues) {
  // Loaded before the main window and the search window are made, so that their captions are taken
  // from it.
  LoadLanguage("english");
  FakeRun();
  runs.clear();
  Grunden main;
  ASSERT_TRUE(OpenSearch(main, [&](Indoortempcalc* w) {
    EXPECT_EQ(w->opt1->text(), "Determine");
    EXPECT_EQ(Caption(w->Label3), "available cooling power");
    EXPECT_EQ(Caption(w->Label4), "indoor temp=");
    EXPECT_EQ(w->cancel->text(), "&Cancel");
    EXPECT_EQ(Caption(w->Label7[1]).toStdString(), Text(4473));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Indoortempcalc_english.png")));
    // Cancel makes its run even when no search was started. The operation's name stays Swedish
    // under the English texts.
    w->cancel->click();
  }));
  EXPECT_EQ(Operations(), std::vector<std::string>{"Inomhustemperatur 1"});
  EXPECT_FLOAT_EQ(runs.back().maxTemp, 25.0f);
}

// The real run: the search's first step, a Cancel among the events after it, and the run that
// puts the office back give the office's chiller power again; each run has redrawn the profile
// window, made hidden for it.
TEST_F(GuiIndoorTempWindows, OnTheRealRunCancelGivesTheOfficesPowerBackAndTheRunsDrawTheProfile) {
  test::WorkingDayAllWeek();
  runTables().USERDAY_I = 1;
  // With the hooks empty no fake stands between the window and the real calculation.
  runDriverHook() = nullptr;
  mainFlowCalcHook() = nullptr;
  // Must come before the run: the link it installs is what makes the hidden profile window looked
  // for afterwards.
  InstallAirFlowProfileLinks();
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const Single before = MaxKylaskin();
  // The search below asks for 2 kW, so the office has to need more than that for a first step
  // upwards.
  ASSERT_GT(before, 2.0f);
  // A QPointer turns null if the window is deleted, so the last check also shows that the later
  // runs kept this window and made no new one.
  QPointer<HVAC_ShowAirFlow> profile = HVAC_ShowAirFlow::Loaded();
  ASSERT_FALSE(profile.isNull());
  EXPECT_FALSE(profile->isVisible());
  // The office's flow by day and night, one user day.
  const std::vector<int> curves = ColourCount(profile->Graf->canvas(), {kRed, kBlue, kGreen});
  // One line of a colour could be the legend alone; more than one means that the curve itself was
  // drawn.
  EXPECT_GT(curves[0], 1);
  EXPECT_GT(curves[1], 1);
  EXPECT_EQ(curves[2], 0);

  Grunden main;
  std::string shownBefore;
  ASSERT_TRUE(OpenSearch(main, [&](Indoortempcalc* w) {
    shownBefore = Caption(w->aktuell_coolm).toStdString();
    Type(w->kylmask, "2");
    // Queued before the search starts, so it waits until the first pumping of events inside opt1's
    // click.
    QMetaObject::invokeMethod(w->cancel, "click", Qt::QueuedConnection);
    w->opt1->click();
  }));
  EXPECT_FALSE(shownBefore.empty());
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  // The same input has to give the same power, so the comparison allows no more than rounding in
  // the last digits.
  EXPECT_FLOAT_EQ(MaxKylaskin(), before);
  EXPECT_EQ(appState().CurrentOperation, "Inomhustemperatur 1");
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(HVAC_ShowAirFlow::Loaded(), profile.data());
}

TEST_F(GuiIndoorTempWindows, TheAirFlowMenuShowsTheProfileWhichFollowsEachRunAndTheWindowsSize) {
  RunTables& rt = runTables();
  rt.Kv_LowestClass.at(0) = -2;
  rt.Kv_HighestClass.at(0) = 2;
  // Five classes with temperatures from -1 to 1 in half degrees, and flows that are the same in
  // all of them. The flow of the second user day is filled in already, though it must not be drawn
  // until Bl_TwoUserDays is set.
  for (int c = -2; c <= 2; ++c) {
    rt.Kv_DayPartTemp.at(1, c) = c / 2.0f;
    rt.Kv_DayPartTemp.at(2, c) = c / 2.0f;
    balanceTables().Lv_SupplyAirFlow.at(1, 1, c) = 0.3f;
    balanceTables().Lv_SupplyAirFlow.at(1, 2, c) = 0.1f;
    balanceTables().Lv_SupplyAirFlow.at(2, 1, c) = 0.2f;
  }
  rt.Bl_TwoUserDays = false;
  Grunden main;
  QAction* item = Item(main, "MNU_FlowProfil");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(item->text(), QString::fromUtf8("Flödesprofil"));
  // Returns at once, as this window has no modal wait, and needs no driver.
  item->trigger();
  QPointer<HVAC_ShowAirFlow> window = HVAC_ShowAirFlow::Loaded();
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Visa luftflödesprofil"));
  // Classes -1..2 give four segments each, and a legend line.
  EXPECT_EQ(ColourCount(window->Graf->canvas(), {kRed, kBlue, kGreen}), (std::vector<int>{5, 5, 0}));
  // Equal margins around the picture.
  const QRect graf = window->Graf->geometry();
  // QRect::right() is the last column inside the rectangle, hence the 1: in a window 100 wide, a
  // picture 80 wide at left 10 ends at 89, and 100 - 89 - 1 gives the same 10.
  EXPECT_EQ(graf.left(), window->width() - graf.right() - 1);
  EXPECT_EQ(graf.top(), window->height() - graf.bottom() - 1);
  EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath("HVAC_ShowAirFlow_svenska.png")));

  // A larger window: the picture grows and is drawn once afresh.
  const double widthBefore = window->Graf->canvas().WidthTwips();
  window->resize(window->width() + 200, window->height() + 100);
  QApplication::sendPostedEvents();
  EXPECT_GT(window->Graf->canvas().WidthTwips(), widthBefore);
  // The same counts as before the resize: drawing on top of the old recording would give 10 lines
  // of each colour.
  EXPECT_EQ(ColourCount(window->Graf->canvas(), {kRed, kBlue, kGreen}), (std::vector<int>{5, 5, 0}));

  // After a run with two user days: the holiday curves too.
  InstallAirFlowProfileLinks();
  rt.Bl_TwoUserDays = true;
  runClosingLinks().ReloadAirFlowWindow();
  EXPECT_EQ(ColourCount(window->Graf->canvas(), {kRed, kBlue, kGreen}), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(HVAC_ShowAirFlow::Loaded(), window.data());

  // Closed, the next run makes it again without showing it; the menu shows that one.
  window->close();
  // Closing only posts the deletion. Naming the event type delivers it now, without a return to an
  // event loop.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(window.isNull());
  runClosingLinks().ReloadAirFlowWindow();
  window = HVAC_ShowAirFlow::Loaded();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  item->trigger();
  EXPECT_EQ(HVAC_ShowAirFlow::Loaded(), window.data());
  EXPECT_TRUE(window->isVisible());
  LoadLanguage("english");
  EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath("HVAC_ShowAirFlow_english.png")));
}

// The same office with a run that only records its operation, since the limits' grid needs no
// results. The tables get a different value for each permitted temperature, so a box stored in the
// wrong place shows up.
class GuiIndoorTempLimits : public GuiIndoorTempWindows {
 protected:
  void SetUp() override {
    GuiIndoorTempWindows::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      runs.push_back({appState().CurrentOperation, 0, false, false, false, 0, 0});
    };
    appState().ShowAllMenus = true;
    // Weekday day, weekday night, holiday day, holiday night.
    Set(Lv().Lv_MinTillatenTemp, {20.0f, 18.0f, 19.0f, 17.0f});
    Set(Lv().Lv_MaxTillatenTemp, {25.0f, 999.0f, 26.0f, 999.0f});
    Set(Lv().Lv_BörTemp, {23.0f, 999.0f, 999.0f, 24.5f});
    Bl().HVACDAY = 1;
  }
  // Fills the table day by day: index 2 goes to (2, 1), the holiday's day. `values` must hold at
  // least four numbers; Cells reads them back in the same order.
  static void Set(FixedArray2<Single, 1, 2, 1, 2>& table, const std::vector<Single>& values) {
    for (int i = 0; i < 4; ++i) table.at(1 + i / 2, 1 + i % 2) = values[i];
  }
  static std::vector<Single> Cells(const FixedArray2<Single, 1, 2, 1, 2>& table) {
    std::vector<Single> out;
    for (int i = 0; i < 4; ++i) out.push_back(table.at(1 + i / 2, 1 + i % 2));
    return out;
  }
  static KlomatTemperaturer* OpenLimits(Grunden& main) {
    QAction* item = Item(main, "MNU_INdoortemp_2");
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    return KlomatTemperaturer::Loaded();
  }
  // isHidden tells whether the box itself was hidden, whether or not its window is on the screen.
  static std::vector<bool> Shown(KlomatTemperaturer& w) {
    std::vector<bool> out;
    for (QLineEdit* box : w.Value) out.push_back(!box->isHidden());
    return out;
  }
};

TEST_F(GuiIndoorTempLimits, TheBuildingMenuOpensTheGridAndOkStoresItAndRunsTwice) {
  Grunden main;
  QAction* item = Item(main, "MNU_INdoortemp_2");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Inomhustemperaturer");
  const double stamp = Pv().Pv_ChangeTime;
  QPointer<KlomatTemperaturer> window = OpenLimits(main);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Temperaturer på inneklimat"));
  EXPECT_EQ(window->Label1[0]->text(), QString::fromUtf8("Lägsta tillåtna temperatur"));
  EXPECT_EQ(window->Cancel->text(), "Avbryt");
  // Value holds three rows of four: lowest, highest and set point, each in the order of Set. Box
  // 11 is row 2, column 3, the holiday night's set point.
  EXPECT_EQ(window->Value[11]->text(), "24,5");
  // The 999 boxes hidden, every caption shown.
  EXPECT_EQ(Shown(*window), (std::vector<bool>{true, true, true, true, true, false, true, false, true, false, false, true}));
  for (QLabel* caption : {window->Label1[1], window->Label1[2], window->Label6, window->Label7, window->Label3, window->Label5})
    EXPECT_FALSE(caption->isHidden()) << caption->text().toStdString();
  EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath("KlomatTemperaturer_svenska.png")));

  // A second choice of the item brings the same window.
  EXPECT_EQ(OpenLimits(main), window.data());

  // Comma and point are both read as the decimal sign, and an emptied box is stored as 0. The
  // boxes are the weekday night's lowest, the holiday day's highest and the weekday day's set
  // point.
  Type(window->Value[1], "16,5");
  Type(window->Value[6], "27.5");
  Type(window->Value[8], "");
  window->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(Cells(Lv().Lv_MinTillatenTemp), (std::vector<Single>{20, 16.5f, 19, 17}));
  EXPECT_EQ(Cells(Lv().Lv_MaxTillatenTemp), (std::vector<Single>{25, 999, 27.5f, 999}));
  EXPECT_EQ(Cells(Lv().Lv_BörTemp), (std::vector<Single>{0, 999, 999, 24.5f}));
  EXPECT_EQ(Operations(), (std::vector<std::string>{"KlomatTemp", "KlomatTemp"}));
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
}

TEST_F(GuiIndoorTempLimits, ATextThatIsNoNumberKeepsTheWindowAndTheProjectAndCancelStoresNothing) {
  Grunden main;
  const double stamp = Pv().Pv_ChangeTime;
  QPointer<KlomatTemperaturer> window = OpenLimits(main);
  ASSERT_FALSE(window.isNull());
  // A valid change beside the bad one: the highest temperature must still be 25 after the refusal,
  // which shows that nothing is stored unless every shown text can be read.
  Type(window->Value[4], "22");
  Type(window->Value[0], "varm");
  window->ok->click();
  // The box named by its row, its day and its part of the day; the range of an indoor temperature.
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Lägsta tillåtna temperatur, Vardag, Dag:\n\"varm\" är inget tal.\n"
                                                      "Tillåtet: från -60 till 100 °C.\nInget har ändrats i projektet."});
  // Delivers a deletion that OK might have posted, so that the check for an open window means
  // something.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->Value[0]->text(), "varm");
  EXPECT_EQ(Cells(Lv().Lv_MinTillatenTemp), (std::vector<Single>{20, 18, 19, 17}));
  EXPECT_EQ(Cells(Lv().Lv_MaxTillatenTemp), (std::vector<Single>{25, 999, 26, 999}));
  EXPECT_TRUE(runs.empty());

  window->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(Cells(Lv().Lv_MaxTillatenTemp), (std::vector<Single>{25, 999, 26, 999}));
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

TEST_F(GuiIndoorTempLimits, WithoutTheWeekdayHolidaySplitOnlyTheWeekdayColumnsShowInEnglishToo) {
  LoadLanguage("english");
  // Hides columns 2 and 3 in each row. Of the weekday boxes, 5 and 9 stay hidden because they hold
  // 999.
  Bl().HVACDAY = 0;
  Grunden main;
  QPointer<KlomatTemperaturer> window = OpenLimits(main);
  ASSERT_FALSE(window.isNull());
  // The window's texts in English.
  EXPECT_EQ(window->Label1[2]->text(), QStringLiteral("Cooling set point"));
  EXPECT_EQ(Shown(*window),
            (std::vector<bool>{true, true, false, false, true, false, false, false, true, false, false, false}));
  for (QLabel* caption : {window->Label6, window->Label7, window->Label3, window->Label5}) EXPECT_TRUE(caption->isHidden());
  EXPECT_FALSE(window->Label2->isHidden());
  EXPECT_FALSE(window->Label4->isHidden());
  EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath("KlomatTemperaturer_english.png")));
  // A refusal names the box by the captions shown: no day, as none shows.
  const std::pair<int, const char*> refused[] = {{1, "Lowest permitted temperature, Night"},
                                                 {4, "Highest permitted temperature, Day"}};
  for (const auto& [box, name] : refused) {
    SCOPED_TRACE(name);
    // Put back after the refusal, so that each round has a single bad box and the final OK meets
    // none.
    const QString before = window->Value[box]->text();
    // Prompts gather over the calls; cleared, the comparison covers this round's message alone.
    boxes.Clear();
    Type(window->Value[box], "warm");
    window->ok->click();
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{std::string(name) +
                                                        ":\n\"warm\" is not a number.\nAllowed: from -60 to 100 °C.\n"
                                                        "Nothing has been changed in the project."});
    ASSERT_FALSE(window.isNull());
    Type(window->Value[box], before);
  }
  EXPECT_TRUE(runs.empty());
  // The hidden boxes write back what they held.
  window->ok->click();
  // The holiday values, 19 and 17 here and 24.5 in the set points, survive although their boxes
  // were never shown.
  EXPECT_EQ(Cells(Lv().Lv_MinTillatenTemp), (std::vector<Single>{20, 18, 19, 17}));
  EXPECT_EQ(Cells(Lv().Lv_BörTemp), (std::vector<Single>{23, 999, 999, 24.5f}));
  EXPECT_EQ(runs.size(), 2u);
}

}  // namespace indoor_temp_windows
}  // namespace
}  // namespace qn7::gui
