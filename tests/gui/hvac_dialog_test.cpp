// The ventilation system dialog HVAC, opened through its link (the developer test window's "HVAC")
// on the office type building, with the air-flow dialog, the small sub-dialogs and the advanced
// heat-recovery dialog (opened through the constant-air-volume dialog's link): what each shows,
// that only HVAC's OK and the advanced dialog's OK store, into the dialogs' working copies and
// never into the project; screenshots in Swedish and English.
#include "gui/dialogs/hvac/hvac_dialog.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "app/main_window_rules.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/heat_exchanger_advanced.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// Object names of the windows these tests can leave open. TearDown deletes the top-level widgets
// whose objectName is listed here, so a newly tested window must be added or it can stay open into
// the next test.
const char* const kHvacWindows[] = {"HVAC",          "HVAC_AirFlow",     "HVAC_AirFlow_Control", "HVAC_AirTemp",
                                    "HVAC_FanType",  "HVAC_Cooling",     "HVAC_FreeCooling",     "HVAC_HeatExchange",
                                    "HeatExchangerAdvanced"};

// Fixture that opens a real project in a scratch folder and drives the dialogs with clicks and key
// events. Three layers of the same settings are compared throughout: HvacSettings is the project,
// HvacSettingsEdit is the editing copy that HVAC's OK writes, and HvacSettingsSubEdit is the copy
// that follows each click while HVAC is open. Indexes 1 and 2 in them are the two user days. The
// links, the run hook and the settings are shared program state, so each test starts from SetUp's
// values and TearDown clears what was hooked in.
class GuiHvacDialogs : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    // Counts calculation runs instead of performing them. The hook is in place before the project
    // is opened, so a run started by the opening would also show up in the count that
    // ExpectProjectUntouched requires to be 0.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    const fs::path file = root / "Kontor.QN7";
    // The test opens a copy, so the source tree's project file is not the one in use. Without
    // overwrite_existing the copy would fail if the prepared folder already held a file of that
    // name.
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    // A fatal failure in SetUp makes the framework skip the test body, so no dialog is tested
    // against a half-loaded project.
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    // Fills the global link table through which the tests open their windows. A test may replace
    // single links afterwards; TearDown resets the whole table.
    InstallHvacDialogLinks();
    InstallHeatExchangerAdvancedLinks();
    // As a climate-control system dialog leaves its copies when it loads: a CAV system.
    HvacViewInput& v = HvacView();
    // HVAC loads from the editing copy, not from the project, so both user days are filled before
    // any window opens.
    for (Integer d = 1; d <= 2; ++d) v.HvacSettingsEdit.at(d).CopyOf(v.HvacSettings.at(d));
    // System 1 is constant air volume and 2 is variable air volume; the tests change this value to
    // switch rows and fan types.
    ClimateWork().Bvt_Systemval.at(1) = 1;
    ClimateWork().Bvt_Systemval.at(2) = 1;
    // Selects user day 1, so the tests find the dialogs' values at index 1 of the copies unless
    // they choose another day.
    runTables().USERDAY_I = 1;
    // Cleared after all preparation, just before the time stamp is taken, so that
    // ExpectProjectUntouched measures only what the dialogs do.
    appState().Pl_InputChanged = false;
    stamp = Pv().Pv_ChangeTime;
  }
  void TearDown() override {
    // The links go first because some tests install lambdas that capture their own local variables
    // by reference. Those variables are gone by now, so such a link must not be called again.
    hvacWindowLinks() = HvacWindowLinks{};
    runDriverHook() = nullptr;
    // The windows are collected before any is deleted, since deleting one can destroy another that
    // it owns. The QPointer then turns null, and deleting null does nothing.
    std::vector<QPointer<QWidget>> ours;
    for (QWidget* w : QApplication::topLevelWidgets())
      for (const char* name : kHvacWindows)
        if (w->objectName() == name) ours.emplace_back(w);
    for (const QPointer<QWidget>& w : ours) delete w.data();
    StateTest::TearDown();
  }
  // Also called in the middle of a test to change language. Both settings that hold the language
  // folder get the same path before SetLanguage reads the file, and any result but 2 counts as a
  // failure.
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The folder lies beside the test executable. mkpath also succeeds when the folder exists, so
  // each call may ask for it.
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // Replaces the text as a user would: select all, Backspace, then one key press per character.
  // Key handling and change handlers therefore run for each intermediate text, which setText would
  // not reproduce. An empty text leaves the box empty.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // Returns null once a window has been unloaded, which the tests use to prove that a dialog is
  // gone.
  static QWidget* Find(const char* name) { return WindowRegistry::Instance().Find(QString::fromLatin1(name)); }
  // Opens HVAC through its link, as the program does. Callers keep the result in a QPointer
  // because the window destroys itself after closing.
  static HVAC* OpenHvac() {
    EXPECT_TRUE(static_cast<bool>(hvacWindowLinks().ShowHVAC));
    hvacWindowLinks().ShowHVAC();
    return HVAC::Loaded();
  }
  // A closed dialog is deleted through a posted event, which would otherwise wait for an event
  // loop that the test does not run. Call this after closing a window and before checking that its
  // pointer is null.
  static void Unload() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static QString Text(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }
  // Reads a shown number back through the program's own conversion, so a check compares the value
  // and not the way it is written.
  static double Number(const QString& text) { return CDbl(NumValue(text.toStdString())); }
  // The three signs of a changed project: the changed flag, the change time against the stamp from
  // SetUp, and a started calculation.
  void ExpectProjectUntouched() {
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
    EXPECT_EQ(runs, 0);
  }

  test::ScratchFolder folder_;
  int runs = 0;
  double stamp = 0.0;
};

TEST_F(GuiHvacDialogs, HvacLoadsTheEditingCopyAndItsOkStoresBothUserDaysThere) {
  HvacViewInput& v = HvacView();
  v.HvacSettingsEdit.at(1).Fantype = 1;
  // Copies taken by value before the dialog opens. A reference would follow any wrong write, and
  // the comparisons after OK would then prove nothing.
  const QN7_2012_HVAC project1 = v.HvacSettings.at(1);
  const QN7_2012_HVAC day2 = v.HvacSettingsEdit.at(2);

  QPointer<HVAC> w = OpenHvac();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), "HVAC");
  EXPECT_EQ(w->sysnamn->text(), Text(3385));
  EXPECT_EQ(w->Desc->text(), "SYSTEM");
  EXPECT_TRUE(w->Fantype[1]->isChecked());
  // Under constant air volume the two-speed fan can be chosen and the variable-speed fan cannot.
  EXPECT_TRUE(w->Fantype[1]->isEnabled());
  EXPECT_FALSE(w->Fantype[2]->isEnabled());
  // A converted project starts its periods at 8:00 and 18:00, shown as plain integers.
  EXPECT_EQ(w->Hour1->text(), "8");
  EXPECT_EQ(w->Minute1->text(), "0");
  EXPECT_EQ(w->Hour2->text(), "18");
  EXPECT_FALSE(w->TwoPart->isChecked());
  EXPECT_FALSE(w->DayAndNight->isHidden());
  EXPECT_TRUE(w->DayNightPart->isHidden());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HVAC_svenska.png")));

  // The day/night split shows at once and the dialog copy follows before OK.
  w->TwoPart->click();
  EXPECT_TRUE(w->DayAndNight->isHidden());
  EXPECT_FALSE(w->DayNightPart->isHidden());
  EXPECT_EQ(v.HvacSettingsSubEdit.at(1).DiffDayAndNight, 1);
  w->Fantype[0]->click();
  EXPECT_EQ(v.HvacSettingsSubEdit.at(1).Fantype, 0);
  EXPECT_EQ(v.HvacSettingsEdit.at(1).Fantype, 1);  // not before OK
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HVAC_day_night_svenska.png")));

  // The four boxes try the number parsing: "7 h" gives 7 because reading stops at the letter, the
  // empty box gives 0, 25 is kept as it is, and 8.9 is cut to 8, not rounded to 9.
  Type(w->Hour1, "7 h");
  Type(w->Minute1, "");
  Type(w->Hour2, "25");
  Type(w->Minute2, "8.9");
  w->Ok->click();
  Unload();
  EXPECT_TRUE(w.isNull());
  const QN7_2012_HVAC& e = v.HvacSettingsEdit.at(1);
  EXPECT_EQ(e.DiffDayAndNight, 1);
  EXPECT_EQ(e.Fantype, 0);
  EXPECT_EQ(e.StartTimeHour1, 7);
  EXPECT_EQ(e.StartTimeMinute1, 0);
  EXPECT_EQ(e.StartTimeHour2, 25);  // no range is checked
  EXPECT_EQ(e.StartTimeMinute2, 8);
  // OK stores both days, but the edits belonged to day 1, so day 2 must come back with the values
  // it had.
  EXPECT_EQ(v.HvacSettingsEdit.at(2).StartTimeHour1, day2.StartTimeHour1);
  EXPECT_EQ(v.HvacSettingsEdit.at(2).Fantype, day2.Fantype);
  EXPECT_EQ(v.HvacSettings.at(1).Fantype, project1.Fantype);
  EXPECT_EQ(v.HvacSettings.at(1).StartTimeHour1, project1.StartTimeHour1);
  ExpectProjectUntouched();

  // Cancel after a change leaves the editing copy; the next opening shows what it holds.
  w = OpenHvac();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->TwoPart->isChecked());
  // OK stored fan type 0, so choosing 1 here is a real change for Cancel to drop. The next opening
  // loads from the editing copy again and must therefore show 0.
  w->Fantype[1]->click();
  w->Cancel->click();
  Unload();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(v.HvacSettingsEdit.at(1).Fantype, 0);
  w = OpenHvac();
  EXPECT_TRUE(w->Fantype[0]->isChecked());
}

TEST_F(GuiHvacDialogs, TheSystemChoiceGovernsTheFanTypesAndTheName) {
  // The system and the stored fan type go in; the flags tell whether the two-speed choice (index
  // 1) and the variable-speed choice (index 2) may be used. System 2 opens only the latter, while
  // 1, 0 and 5 open only the former.
  struct Case {
    Integer system;
    Integer fantype;
    bool twoSpeed, variable;
  };
  // A stored variable speed under a CAV system stays checked but cannot be chosen.
  const Case cases[] = {{2, 2, false, true}, {1, 2, true, false}, {0, 0, true, false}, {5, 0, true, false}};
  // Both values are set before the window opens, and the window is unloaded at the end, so each
  // case is met by a freshly loaded dialog.
  for (const Case& k : cases) {
    ClimateWork().Bvt_Systemval.at(1) = k.system;
    HvacView().HvacSettingsEdit.at(1).Fantype = k.fantype;
    QPointer<HVAC> w = OpenHvac();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->Fantype[static_cast<std::size_t>(k.fantype)]->isChecked()) << k.system;
    EXPECT_EQ(w->Fantype[1]->isEnabled(), k.twoSpeed) << k.system;
    EXPECT_EQ(w->Fantype[2]->isEnabled(), k.variable) << k.system;
    // With system 0 the label shows the literal SYSTEM. Otherwise it is a language text: 3386 for
    // system 2, 3385 for system 1, and 3991 for system 5.
    EXPECT_EQ(w->sysnamn->text(), k.system == 0 ? QString("SYSTEM") : Text(k.system == 2 ? 3386 : k.system == 1 ? 3385 : 3991))
        << k.system;
    w->close();
    Unload();
  }
}

TEST_F(GuiHvacDialogs, TheSubWindowButtonsCallTheirLinksAndAreGreyedWithoutThem) {
  // SetUp may have installed these links, so they are emptied before HVAC opens.
  hvacWindowLinks().ShowHVAC_NightCooling = nullptr;
  hvacWindowLinks().ShowHVAC_SFP = nullptr;
  hvacWindowLinks().ShowVentilationLosses = nullptr;
  QPointer<HVAC> w = OpenHvac();
  for (QPushButton* b : {w->Command4, w->Command6, w->Command5}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(b->toolTip(), Text(kMenuNotAvailableText));
  }
  w->close();
  Unload();
  // One counter per link, so a button wired to the wrong window shows as a 0 beside a 2.
  int night = 0, sfp = 0, losses = 0;
  hvacWindowLinks().ShowHVAC_NightCooling = [&night] { ++night; };
  hvacWindowLinks().ShowHVAC_SFP = [&sfp] { ++sfp; };
  hvacWindowLinks().ShowVentilationLosses = [&losses] { ++losses; };
  // The window is opened anew so that it meets the links just installed.
  w = OpenHvac();
  // Clicking a disabled button does nothing, so the test stops here and names the button instead
  // of reporting only a missing count.
  for (QPushButton* b : {w->Command4, w->Command6, w->Command5}) ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  w->Command4->click();
  w->Command6->click();
  w->Command5->click();
  EXPECT_EQ(night, 1);
  EXPECT_EQ(sfp, 1);
  EXPECT_EQ(losses, 1);
}

TEST_F(GuiHvacDialogs, TheAirFlowDialogShowsThePeriodAndStoresNothing) {
  HvacViewInput& v = HvacView();
  QN7_2012_HVAC& s = v.HvacSettingsEdit.at(1);
  // In these field names the ending 1 is the first period and 2 is the night. The two hygienic
  // flows differ, 0.35 and 0.1, so the text shown reveals which period the dialog read. All is set
  // before HVAC opens, so that its own copy receives it.
  s.DiffDayAndNight = 1;
  s.Fantype = 0;
  s.MaxFlow1 = 2.5f;
  s.MinFlow1 = 1.5f;
  s.MinFlowBreakPoint1 = 5.0f;
  s.HygFlow1 = 0.35f;
  s.HygFlow2 = 0.1f;
  s.OnlyNightLowFlow2 = 1;
  s.SelSortMaxFlow1 = 3;
  const QN7_2012_HVAC before = s;
  QPointer<HVAC> hvac = OpenHvac();
  ASSERT_FALSE(hvac.isNull());

  // Night: the day's flows are shown but closed; the night's hygienic flow stays open.
  ClimateWork().Bvt_Systemval.at(1) = 2;
  // The index of the Flow button becomes FromButton: 0 is the whole day, 1 the day and 2 the
  // night. The system was changed after HVAC opened, so the rows below follow the shared working
  // set and not what HVAC showed at loading.
  hvac->Flow[2]->click();
  QPointer<HVAC_AirFlow> f = qobject_cast<HVAC_AirFlow*>(Find("HVAC_AirFlow"));
  ASSERT_FALSE(f.isNull());
  EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Luftflöde"));
  EXPECT_EQ(f->FromButton, 2);
  EXPECT_EQ(f->TimePeriod->text(), "Nattid");
  EXPECT_EQ(f->DayPeriod->text(), "");
  EXPECT_FALSE(f->NightInstuction->isHidden());
  // The day's 2.5 appears even though the night is chosen, because the full flow is kept once and
  // can be edited only from the day.
  EXPECT_DOUBLE_EQ(Number(f->MaxFlow->text()), 2.5);
  EXPECT_FALSE(f->MaxFlow->isEnabled());
  EXPECT_FALSE(f->SelSortMaxFlow->isEnabled());
  EXPECT_FALSE(f->Auto_flow->isEnabled());
  // 0.1 has no exact binary form and is stored in single precision, hence the tolerance; 2.5 and
  // 1.5 are exact and are compared directly.
  EXPECT_NEAR(Number(f->HygFlow->text()), 0.1, 1e-6);
  EXPECT_TRUE(f->HygFlow->isEnabled());
  EXPECT_FALSE(f->HygFlow->isHidden());  // VAV has a hygienic flow
  EXPECT_FALSE(f->OutdoorTempFlow->isHidden());
  EXPECT_FALSE(f->ControlPoints->isHidden());
  // Single-speed: no low-speed rows, no night-only low flow.
  EXPECT_TRUE(f->MinFlow->isHidden());
  EXPECT_TRUE(f->OnlyNightLowFlow->isHidden());
  // Two-speed chosen in HVAC but not stored governs at the next activation.
  ClimateWork().Bvt_Systemval.at(1) = 1;
  hvac->Fantype[1]->click();
  // Called by hand in place of a real window activation. It reads the system and HVAC's unsaved
  // copy again, which is how the fan type just clicked reaches a window that is already open.
  f->Form_Activate();
  EXPECT_FALSE(f->MinFlow->isHidden());
  EXPECT_DOUBLE_EQ(Number(f->MinFlow->text()), 1.5);
  EXPECT_FALSE(f->OnlyNightLowFlow->isHidden());
  EXPECT_TRUE(f->OnlyNightLowFlow->isChecked());
  EXPECT_TRUE(f->HygFlow->isHidden());  // CAV: no hygienic row
  EXPECT_TRUE(f->ControlPoints->isHidden());
  EXPECT_EQ(f->SelSortMaxFlow->count(), 12);
  EXPECT_TRUE(SaveShot(f->grab(), Shots().filePath("HVAC_AirFlow_night_svenska.png")));

  // The whole day: the night-only flow is hidden whatever is stored, the day's flows open again.
  hvac->TwoPart->click();
  // The open window is reused with another FromButton, so f remains valid and is not looked up
  // again.
  hvac->Flow[0]->click();
  EXPECT_EQ(f->TimePeriod->text(), "Hela dygnet");
  EXPECT_TRUE(f->OnlyNightLowFlow->isHidden());
  EXPECT_FALSE(f->OnlyNightLowFlow->isChecked());
  EXPECT_TRUE(f->NightInstuction->isHidden());
  EXPECT_TRUE(f->MaxFlow->isEnabled());
  // The unit list shows the stored SelSortMaxFlow1, which was set to 3 above.
  EXPECT_EQ(f->SelSortMaxFlow->currentIndex(), 3);

  // Automatic flow closes the full flow; off again, the stored flow comes back.
  f->Auto_flow->click();
  EXPECT_FALSE(f->MaxFlow->isEnabled());
  EXPECT_EQ(f->MaxFlowLabel->text(), "med aktuella data");
  f->Auto_flow->click();
  EXPECT_TRUE(f->MaxFlow->isEnabled());
  EXPECT_EQ(f->MaxFlowLabel->text(), Text(3257));
  EXPECT_DOUBLE_EQ(Number(f->MaxFlow->text()), 2.5);

  // Back to the night after the automatic flow was stored: turning it off there keeps the day's
  // full flow closed.
  s.Auto_flow1 = 1;
  // The automatic flow is set in both the editing copy and HVAC's copy, as if it had been stored.
  // Next only HVAC's copy is cleared, and the box following it shows which of the two the dialog
  // reads.
  v.HvacSettingsSubEdit.at(1).Auto_flow1 = 1;
  f->Form_Activate();
  EXPECT_TRUE(f->Auto_flow->isChecked());
  v.HvacSettingsSubEdit.at(1).Auto_flow1 = 0;
  // Setting FromButton and activating stands in for a click on the night button.
  f->FromButton = 2;
  f->Form_Activate();
  EXPECT_FALSE(f->Auto_flow->isChecked());
  EXPECT_FALSE(f->MaxFlow->isEnabled());
  EXPECT_FALSE(f->SelSortMaxFlow->isEnabled());
  // Puts the editing copy and the period back, so that the control point steps start with an
  // editable full flow.
  s.Auto_flow1 = before.Auto_flow1;
  f->FromButton = 0;
  f->Form_Activate();

  // The control points of a converted project: -20 and 20 degC.
  Type(f->MaxFlow, "3");
  f->OutdoorTempFlow->setChecked(true);
  // The button was hidden under constant air volume; ticking the outdoor temperature box brings it
  // back without a new activation.
  ASSERT_FALSE(f->ControlPoints->isHidden());
  f->ControlPoints->click();
  auto* c = qobject_cast<HVAC_AirFlow_Control*>(Find("HVAC_AirFlow_Control"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Styrning av luftflödet"));
  EXPECT_DOUBLE_EQ(Number(c->HighTemp->text()), -20.0);
  EXPECT_DOUBLE_EQ(Number(c->LowTemp->text()), 20.0);
  // The control window takes the flow from the open dialog's box: the typed 3, not the stored 2.5.
  EXPECT_EQ(c->HighFlow->text(), "3");
  EXPECT_EQ(c->SelSortFlow->currentIndex(), 3);
  EXPECT_EQ(c->TimePeriod->text(), "Hela dygnet");
  EXPECT_TRUE(SaveShot(c->grab(), Shots().filePath("HVAC_AirFlow_Control_svenska.png")));
  c->Ok->click();

  // OK closes and stores nothing, not even the typed flow.
  f->Ok->click();
  Unload();
  EXPECT_TRUE(f.isNull());
  // Both copies still hold 2.5 after 3 was typed, and the ticked outdoor temperature box has left
  // its stored flag at 0.
  EXPECT_EQ(v.HvacSettingsSubEdit.at(1).MaxFlow1, 2.5f);
  EXPECT_EQ(v.HvacSettingsEdit.at(1).MaxFlow1, before.MaxFlow1);
  EXPECT_EQ(v.HvacSettingsEdit.at(1).OutdoorTempFlow1, 0);
  ExpectProjectUntouched();
}

TEST_F(GuiHvacDialogs, TheSmallSubDialogsShowTheirLayoutAndChangeNothing) {
  HvacView().HvacSettingsEdit.at(1).DiffDayAndNight = 1;
  const QN7_2012_HVAC before = HvacView().HvacSettingsEdit.at(1);
  QPointer<HVAC> hvac = OpenHvac();
  // Button 1 opens the window for the day and button 0 for the whole day.
  hvac->Command1[1]->click();
  auto* t = qobject_cast<HVAC_AirTemp*>(Find("HVAC_AirTemp"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TimePeriod->text(), "Dagtid");
  EXPECT_EQ(t->DayPeriod->text(), "");
  // The demand-controlled box changes no value.
  t->DiffrentInAirTemp->click();
  for (int i : {0, 1, 3, 5}) EXPECT_EQ(t->invalue[static_cast<std::size_t>(i)]->text(), "0") << i;
  EXPECT_TRUE(SaveShot(t->grab(), Shots().filePath("HVAC_AirTemp_svenska.png")));
  hvac->TwoPart->click();
  // The same window is reused, and with the split off its period label is emptied.
  hvac->Command1[0]->click();
  EXPECT_EQ(t->TimePeriod->text(), "");

  hvac->Exchanger->click();
  auto* x = qobject_cast<HVAC_HeatExchange*>(Find("HVAC_HeatExchange"));
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->AvanceradHR->isHidden());
  x->AdvancedVVX[1]->click();
  EXPECT_FALSE(x->AvanceradHR->isHidden());
  EXPECT_TRUE(SaveShot(x->grab(), Shots().filePath("HVAC_HeatExchange_svenska.png")));
  x->AdvancedVVX[0]->click();
  EXPECT_TRUE(x->AvanceradHR->isHidden());
  x->Ok->click();

  hvac->FanTypeC->click();
  auto* fan = qobject_cast<HVAC_FanType*>(Find("HVAC_FanType"));
  ASSERT_NE(fan, nullptr);
  // The window opens with no fan chosen, whatever the copies hold. The choice made next must leave
  // the fan type unchanged in both copies, which is checked at the end.
  for (QRadioButton* o : fan->Fantype) EXPECT_FALSE(o->isChecked());
  fan->Fantype[2]->click();
  fan->Ok->click();
  hvac->Command3->click();
  // The two cooling windows share one class, so they can be told apart only by the name used for
  // the lookup.
  auto* cooling = qobject_cast<HVAC_PlainWindow*>(Find("HVAC_Cooling"));
  ASSERT_NE(cooling, nullptr);
  EXPECT_EQ(cooling->windowTitle(), "Kyla");
  cooling->Ok->click();
  hvac->Command2->click();
  auto* free = qobject_cast<HVAC_PlainWindow*>(Find("HVAC_FreeCooling"));
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->windowTitle(), "Frikyla");
  free->Ok->click();
  // One call deletes all four sub-dialogs closed so far. The air temperature window was never
  // closed and is therefore not in the list below.
  Unload();
  for (const char* name : {"HVAC_FanType", "HVAC_Cooling", "HVAC_FreeCooling", "HVAC_HeatExchange"})
    EXPECT_EQ(Find(name), nullptr) << name;
  // Closing HVAC leaves an open sub-dialog open.
  hvac->close();
  Unload();
  // This window is still open when the test ends; TearDown removes it by its name.
  EXPECT_NE(Find("HVAC_AirTemp"), nullptr);
  EXPECT_EQ(HvacView().HvacSettingsEdit.at(1).Fantype, before.Fantype);
  EXPECT_EQ(HvacView().HvacSettingsSubEdit.at(1).Fantype, before.Fantype);
  ExpectProjectUntouched();
}

TEST_F(GuiHvacDialogs, TheAdvancedHeatRecoveryDialogTestsTheDuctsAndStoresTheCavCopies) {
  HvacViewInput& v = HvacView();
  // The floor area enters the duct loss formula: 100 m2 at 1 l/(s m2) gives an air flow of 100
  // l/s.
  Bv().Bv_Totalyta = 100.0f;
  // The first index is the user day. Day 2 is edited and day 1 gets a different value, 55, so a
  // write to the wrong day would show.
  v.Bv_VVXData(2, 2, 4) = 75.0f;  // the opener's efficiency
  v.Bv_VVXData(1, 2, 4) = 55.0f;
  const Single projectEfficiency = Bv().Bv_VerkningsgradVariabel(2, 1, 4);
  std::string returned = "-";
  // Stands in for the constant-air-volume dialog and receives the efficiency as text. The starting
  // dash differs from any number, so it also shows whether the link was called at all.
  hvacWindowLinks().SetCavHeatRecoveryEfficiency = [&returned](const std::string& text) { returned = text; };
  runTables().USERDAY_I = 2;
  ASSERT_TRUE(static_cast<bool>(hvacWindowLinks().ShowHeatExchangerAdvanced));
  hvacWindowLinks().ShowHeatExchangerAdvanced(2);
  QPointer<HeatExchangerAdvanced> w = HeatExchangerAdvanced::Loaded();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->windowTitle(), "Avancerad värmeväxlare");  // in Swedish, the fixture's language
  EXPECT_FALSE(w->isModal());
  // Covers: the fixed efficiency alone, no reduction, no duct rows.
  EXPECT_FALSE(w->VariVerkFr->isHidden());
  EXPECT_DOUBLE_EQ(Number(w->VGRAD[7]->text()), 75.0);
  EXPECT_DOUBLE_EQ(Number(w->VGRAD[0]->text()), 75.0);
  EXPECT_EQ(w->VGRAD[2]->text(), "0");
  EXPECT_EQ(w->VGRAD[3]->text(), "20");
  EXPECT_EQ(w->VGRAD[4]->text(), "-99");
  EXPECT_EQ(w->VGRAD[5]->text(), "0");
  EXPECT_FALSE(w->HeatLoss->isHidden());
  // The new project's test: 1 l/(s m2), -20, 18, 6 and 24 degC.
  EXPECT_DOUBLE_EQ(Number(w->V2u->text()), 1.0);
  EXPECT_DOUBLE_EQ(Number(w->V1u[2]->text()), 6.0);

  w->HeatLossings->click();
  EXPECT_TRUE(w->HeatLoss->isHidden());
  w->Trans_If[0]->click();
  Type(w->Trans_Val[0], "10");
  // 10 x (18 - -20) / (100 x 1 x 1215.6 / 1000) = 3.13
  EXPECT_FALSE(w->V1[0]->isHidden());
  // The shown loss is rounded to two decimals, 380 / 121.56 = 3.126 becoming 3.13, so the narrow
  // tolerance fits.
  EXPECT_NEAR(Number(w->V1[0]->text()), 3.13, 1e-9);
  EXPECT_NEAR(Number(w->V2[0]->text()), 3.13, 1e-9);
  // Only the first duct row was switched on, so the second shows no result.
  EXPECT_TRUE(w->V1[1]->isHidden());
  Type(w->V1u[0], "-10");  // 10 x 28 / 121.56 = 2.30
  EXPECT_NEAR(Number(w->V1[0]->text()), 2.30, 1e-9);
  w->VariVerk->click();
  EXPECT_TRUE(w->VariVerkFr->isHidden());
  // The 60 is typed while the efficiency varies and must be lost when the box is cleared.
  Type(w->VGRAD[0], "60");
  w->VariVerk->click();  // unchecked again: both points take the fixed efficiency
  EXPECT_DOUBLE_EQ(Number(w->VGRAD[0]->text()), 75.0);
  Type(w->VGRAD[7], "80");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HeatExchangerAdvanced_svenska.png")));
  w->OK->click();
  Unload();
  EXPECT_TRUE(w.isNull());

  EXPECT_EQ(returned, "80");
  EXPECT_EQ(v.Bv_VVXData(2, 1, 1), -10.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 1), 10.0f);
  // The first point is stored as 80, neither the discarded 60 nor the former 75, because with a
  // fixed efficiency the points follow the last value typed.
  EXPECT_EQ(v.Bv_VVXData(2, 1, 2), 80.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 4), 80.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 1, 5), 10.0f);
  EXPECT_EQ(v.Bv_VVXFlags.at(2, 5), 1.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 5), 1.0f);
  EXPECT_EQ(v.Bv_DuctTestTemp.at(0), -10.0f);
  EXPECT_EQ(v.Bv_VVXData(1, 2, 4), 55.0f);
  // The value in the project itself, read before the dialog opened, is the same after OK.
  EXPECT_EQ(Bv().Bv_VerkningsgradVariabel(2, 1, 4), projectEfficiency);
  ExpectProjectUntouched();

  // Cancel stores nothing.
  hvacWindowLinks().ShowHeatExchangerAdvanced(2);
  w = HeatExchangerAdvanced::Loaded();
  Type(w->VGRAD[7], "10");
  w->CANCEL->click();
  Unload();
  // The 10 typed before Cancel is dropped, and the 80 from the earlier OK remains.
  EXPECT_EQ(v.Bv_VVXData(2, 2, 4), 80.0f);
}

TEST_F(GuiHvacDialogs, InEnglish) {
  // Replaces the Swedish texts loaded by SetUp before any window of this test is opened.
  LoadLanguage("english");
  QPointer<HVAC> w = OpenHvac();
  ASSERT_FALSE(w.isNull());
  // The wording is written out here, since Text(3385) would follow whichever language is loaded
  // and so could not prove that it is English.
  EXPECT_EQ(w->sysnamn->text(), "Constant air volume (CAV)");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HVAC_english.png")));
  w->TwoPart->click();
  w->Flow[1]->click();
  auto* f = qobject_cast<HVAC_AirFlow*>(Find("HVAC_AirFlow"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->sysnamn->text(), "Constant air volume (CAV)");
  // The English window names its period in English.
  EXPECT_EQ(f->TimePeriod->text(), "Daytime");
  EXPECT_TRUE(SaveShot(f->grab(), Shots().filePath("HVAC_AirFlow_english.png")));
  hvacWindowLinks().ShowHeatExchangerAdvanced(1);
  // No window is closed in this test; TearDown finds and deletes all three.
  EXPECT_TRUE(SaveShot(HeatExchangerAdvanced::Loaded()->grab(), Shots().filePath("HeatExchangerAdvanced_english.png")));
}

}  // namespace
}  // namespace qn7::gui
