// The program settings window as a user meets it: opened from the main window's tools command and
// from the result window's options button, its boxes filled from a real project, what OK stores
// into the project and into the settings file (read back as a restart reads it), what a refused
// box and Cancel keep, and its pages in both languages.
#include "gui/dialogs/common/option_form.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/sheet/optional_blankett.h"
#include "gui/economy/energitaxa.h"
#include "gui/platform/qt_form_access.h"
#include "gui/envelope_window_fixture.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_catalogue.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_refresh.h"
#include "settings/adress.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"

namespace qn7::gui {
namespace {

// Each test starts from an open office in Swedish, with the settings file in the test's own folder
// and the registry switched off. Some tests end with a window still open, and TearDown deletes it.
class GuiOptionForm : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    // Ini() builds its path from the same folder, so a file found there is the one the window
    // wrote.
    popt().IniFileFolder = folder_.path().string();
    // Closing the settings then leaves the registry alone. OwnRegistry() sets this back to 0 once
    // the folders point into the test's own directory.
    popt().DontUseReg = 1;
    // The links are process-wide. They are copied before the openers are installed, because a copy
    // taken afterwards would hold the installed openers and TearDown would restore those.
    savedLinks_ = resultOutputLinks();
    InstallOptionFormOpeners();
    // Kontor is the printer in use and Plan 2 färg the other one, at position 1 of the list.
    SetPrinterList({{"Kontor", "Plan 2 färg"}, "Kontor"});
    SetCurrentPrinter(nullptr);
    // Counting starts after the office is open, so an expected 0 or 1 covers only what the
    // settings window caused.
    runs = 0;
  }
  // Windows go first, while the links and program state they may use still exist; the base class
  // goes last. Deleting a null pointer does nothing, so a test that closed its windows needs no
  // special case.
  void TearDown() override {
    delete OptionForm::Loaded();
    delete Energitaxa::Loaded();
    delete OptionalBlankett::Open();
    SetPrinterList({});
    SetCurrentPrinter(nullptr);
    // A closed Qt window may be waiting in the event queue for its deletion. Sending those events
    // now destroys it here and not in the middle of the next test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resultOutputLinks() = savedLinks_;
    if (ownRegistry_) {
      ResetSystemFolders();
      ResetRegistry();
    }
    OfficeWindowTest::TearDown();
  }
  // A failed menu command is recorded but does not stop the helper, so the result can be null.
  // Callers check it with ASSERT_NE before they touch a box.
  OptionForm* OpenFromTools() {
    EXPECT_TRUE(RunMenuCommand("MNUFile_tools"));
    return Settled(OptionForm::Loaded());
  }
  std::filesystem::path Ini() const { return folder_.path() / "QN7.INI"; }
  // The program's registry on folders of the test's own, so that closing may write it.
  void OwnRegistry() {
    SystemFolders folders;
    // Only the first element spells out std::pair; the braced ones convert to that type. Each pair
    // holds the address of a folder field and the name of the directory created for it.
    for (auto [field, name] : {std::pair{&folders.home, "home"}, {&folders.temp, "temp"}, {&folders.documents, "docs"},
                               {&folders.appData, "appdata"}, {&folders.config, "config"}}) {
      *field = folder_.path() / name;
      std::filesystem::create_directories(*field);
    }
    // The program folder is the one entry outside the test's directory: it points at the data
    // directory given by the build and is not created here.
    folders.program = QN7_DATA_DIR;
    // The folders are set before the registry is reset, so that what is opened after the reset
    // uses them. A test calls this before it opens the window whose closing should write.
    SetSystemFolders(folders);
    ResetRegistry();
    ownRegistry_ = true;
    popt().DontUseReg = 0;
  }

  // The row of the folder page that edits a directory entry.
  static int RowOf(int slot) {
    // A row's position in the list is not its slot number, so the table is searched. The result is
    // -1 when no row edits the slot, which QListWidget takes as no selection.
    for (int r = 0; r < kFileKindRows; ++r)
      if (FileKindRows()[static_cast<std::size_t>(r)].slot == slot) return r;
    return -1;
  }

  ResultOutputLinks savedLinks_;
  // Set only by OwnRegistry(), so that TearDown resets the system folders and the registry just
  // for the tests that replaced them.
  bool ownRegistry_ = false;
};

// Each pass plants a loaded window with the project choice ticked, runs one opener and checks that
// the same window comes up. The tools menu must leave the tick alone, while both result window
// openers must remove it.
TEST_F(GuiOptionForm, EachOpenerShowsItsModeAndTheResultWindowsClearTheProjectChoice) {
  struct Opener {
    const char* name;
    std::function<void()> open;
    bool modal;
    bool clearsProj;
  };
  const std::vector<Opener> openers = {
      {"tools menu", [] { RunMenuCommand("MNUFile_tools"); }, false, false},
      {"result window", [] { resultOutputLinks().ShowProgramOptions(); }, true, true},
      {"co-run window", [] { resultOutputLinks().ShowProgramOptionsModeless(); }, false, true},
  };
  // The loop calls both links directly, so the test stops here if either was not installed.
  ASSERT_TRUE(resultOutputLinks().ShowProgramOptions);
  ASSERT_TRUE(resultOutputLinks().ShowProgramOptionsModeless);
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.name);
    // One instance: an opener that finds it loaded with the choice set must clear it.
    OptionForm* loaded = new OptionForm(nullptr);
    loaded->proj->setChecked(true);
    opener.open();
    OptionForm* w = Settled(OptionForm::Loaded());
    ASSERT_EQ(w, loaded);
    EXPECT_EQ(w->isModal(), opener.modal);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->proj->isChecked(), !opener.clearsProj);
    // The window is destroyed after it closes. A QPointer turns null at that moment, so Gone() can
    // be asked about it where a plain pointer would dangle.
    QPointer<OptionForm> window = w;
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
  }
}

TEST_F(GuiOptionForm, OkStoresTheWeekAndTheLimitsIntoTheProjectAndRunsIt) {
  Lv().Lv_DaysPerWeek[1] = 5;
  Lv().Lv_DaysPerWeek[2] = 2;
  // Cleared first, so that any value other than 0 after OK shows that the project was marked as
  // changed.
  Pv().Pv_ChangeTime = 0;
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  EXPECT_EQ(w->Vdag->text(), "5");
  Type(w->Vdag, "5,5");  // the other decimal sign reads the same
  Type(w->FreeSolar, "12");
  Type(w->FreePerson, "-3.5");
  w->Ok->click();
  ASSERT_TRUE(Gone(window));
  // Five and a half week days leave one and a half holidays of the seven.
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek[1], 5.5f);
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek[2], 1.5f);
  EXPECT_FLOAT_EQ(Bv().Bv_FreeSolarHeat, 12.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_FreePersonalHeat, -3.5f);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  // Several boxes changed, yet OK runs the project once and not once per box.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Pv().Pv_HvacViewVersion, 2012);
}

TEST_F(GuiOptionForm, OkRedrawsTheResultDiagramsOnlyWhileTheProjectMenuIsShown) {
  const ResultRefreshLinks savedRefresh = resultRefreshLinks();
  int redraws = 0;
  // The hook refers to a local counter that ends with the test, which is why the saved links are
  // put back as the last step.
  resultRefreshLinks().DrawResultDiagrams = [&redraws] { ++redraws; };
  QPointer<Grunden> main = new Grunden;
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "project menu shown" : "project menu hidden");
    redraws = 0;
    // OK reads the visibility of this menu on the main window. The same click must give no redraw
    // while it is hidden and exactly one while it is shown.
    QtFormAccess(main.data()).SetVisible("MNUFile_id", shown);
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    w->Ok->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_EQ(redraws, shown ? 1 : 0);
  }
  delete main.data();
  resultRefreshLinks() = savedRefresh;
}

TEST_F(GuiOptionForm, ARefusedBoxStoresNothingAndNamesTheBox) {
  struct Case {
    const char* box;
    const char* typed;
  };
  // The cases cover a number above the seven days of a week, a negative day count, text that is no
  // number, and a limit that is too high. A negative limit is not wrong in itself: -3.5 is
  // accepted in the same FreePerson box.
  for (const Case c : {Case{"Vdag", "9"}, Case{"Vdag", "-2"}, Case{"FreeSolar", "sol"}, Case{"FreePerson", "150"}}) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    Lv().Lv_DaysPerWeek[1] = 5;
    Pv().Pv_ChangeTime = 0;
    runs = 0;
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    // The box is found by its Qt object name, so the names in the case table must match the object
    // names set by the form.
    QLineEdit* box = w->findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    // Messages pile up over the passes, so each pass compares with the count just before its own
    // OK.
    const std::size_t before = boxes.MsgBoxCount();
    Type(box, c.typed);
    w->Ok->click();
    EXPECT_EQ(boxes.MsgBoxCount(), before + 1);
    EXPECT_FALSE(Gone(window));
    EXPECT_TRUE(box->isVisible());  // the refused box is brought into view
    EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek[1], 5.0f);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_EQ(runs, 0);
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
  }
}

// A scale outside 1..20000 stays as typed on leaving the box (it was turned into 40 without a
// word), and OK refuses it with one message that names the box and its range; the program's
// scale stays as it was.
TEST_F(GuiOptionForm, AWrongPowerScaleStaysAsTypedAndOkRefusesIt) {
  // One value for each way to fail: no number, above the upper limit, below the lower limit, and
  // empty.
  for (const char* typed : {"abc", "30000", "0", ""}) {
    SCOPED_TRACE(typed);
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    const QString kept = w->effskala->text();
    Type(w->effskala, typed);
    // The signal is emitted by hand to run what happens on leaving the box, without depending on
    // where the keyboard focus is.
    emit w->effskala->editingFinished();
    EXPECT_EQ(w->effskala->text(), QString::fromUtf8(typed));
    EXPECT_TRUE(w->autoeffekt[0]->isChecked());  // typing a scale chooses the manual scale
    boxes.Clear();
    w->Ok->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    const std::string prompt = boxes.Prompts()[0];
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the caption of the manual scale button.
    EXPECT_EQ(prompt.rfind(w->autoeffekt[0]->text().toStdString(), 0), 0u) << prompt;
    // Only the leading digits are looked for, so the limit is found whether it is written 20000 or
    // 20 000.
    EXPECT_NE(prompt.find("20"), std::string::npos) << prompt;
    EXPECT_FALSE(Gone(window));
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
    OptionForm* again = OpenFromTools();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->effskala->text(), kept);
    QPointer<OptionForm> second = again;
    again->Cancel->click();
    ASSERT_TRUE(Gone(second));
  }
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  // The upper limit itself belongs to the range and must also survive leaving the box.
  Type(w->effskala, "20000");
  emit w->effskala->editingFinished();
  EXPECT_EQ(w->effskala->text(), "20000");
  QPointer<OptionForm> window = w;
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
}

TEST_F(GuiOptionForm, OkWritesTheSettingsFileAndTheRegistryAndARestartReadsThemBack) {
  // With the old file removed, its existence after OK proves that this closing wrote it.
  std::filesystem::remove(Ini());
  OwnRegistry();
  popt().LatestDate = "1999/01/01";
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  w->ExportExcel_Version_1_checkbox->setChecked(true);
  w->OP_Raster->setChecked(false);
  w->SellectionOfStart->setCurrentIndex(1);
  // Choosing page 2 is a stored setting too: it comes back from the file as OptionTap 2.
  w->menu[2]->trigger();
  w->Diag_m2[3]->setChecked(true);
  // The colour dialog answers a blue for the outdoor curve.
  ScriptedDialogs dialogs;
  // The lowest byte of the colour value is red and the highest of the three is blue, so 0xFF0000
  // is pure blue.
  dialogs.QueueColor(0xFF0000);
  // The scripted dialogs live on this test's stack, so the previous ones are put back right after
  // the single click that needs them.
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  w->Colch[4]->click();
  setCommonDialogs(previous);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].color.flags, 3);
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("option_form_page2_svenska.png")));
  w->Ok->click();
  ASSERT_TRUE(Gone(window));
  ASSERT_TRUE(std::filesystem::exists(Ini()));
  // A restart: other values in memory, then the file read.
  ProgramSettings& s = popt();
  // Each value set here differs from the one expected after loading, for example version 1 against
  // 2 and raster -1 against 0. A load that skipped a field would therefore be noticed.
  s.ExcelExportVersion = 1;
  s.Raster = -1;
  s.WorkingMode = 0;
  s.DiagOption_m2(3) = 0;
  s.LineColorStore(3, 4) = 0;
  s.OptionTap = 0;
  ASSERT_EQ(s.Load_ProgramImage_ADM(Ini().string()), 1);
  EXPECT_EQ(s.ExcelExportVersion, 2);
  EXPECT_EQ(s.Raster, 0);
  EXPECT_EQ(s.WorkingMode, 1);
  EXPECT_EQ(s.DiagOption_m2(3), 1);
  EXPECT_EQ(s.LineColorStore(3, 4), 0xFF0000);
  EXPECT_EQ(s.OptionTap, 2);
  // The registry kept the date of this closing.
  const std::string saved = s.LatestDate;
  EXPECT_NE(saved, "1999/01/01");
  // Emptied before reading, so that the date can only come back from the registry.
  s.LatestDate.clear();
  s.Transfer_FromTo_Reg("Read");
  EXPECT_EQ(s.LatestDate, saved);
}

TEST_F(GuiOptionForm, CancelStoresNothingButKeepsThePageItShowedInTheFile) {
  std::filesystem::remove(Ini());
  popt().OptionTap = 0;
  const Integer version = popt().ExcelExportVersion;
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  w->menu[2]->trigger();
  // The box is set to the opposite of the stored choice: version 1 or lower gets a tick, a higher
  // one loses it. There is then a real change for closing to drop, whatever the starting version.
  w->ExportExcel_Version_1_checkbox->setChecked(version <= 1);
  Type(w->Vdag, "3");
  w->close();  // the close box
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(popt().ExcelExportVersion, version);
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek[1], 5.0f);
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(std::filesystem::exists(Ini()));
  // Closing left 2 in memory as well, so it is cleared to make the file the only source of the
  // page number.
  popt().OptionTap = 0;
  ASSERT_EQ(popt().Load_ProgramImage_ADM(Ini().string()), 1);
  EXPECT_EQ(popt().OptionTap, 2);
  w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ShownPage(), 2);
}

TEST_F(GuiOptionForm, ThePricesButtonClosesTheSettingsAndOpensTheTariff) {
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  w->priser->click();
  ASSERT_TRUE(Gone(window));
  // The tariff is looked up only after the settings window is gone, because the button closes one
  // before the other is used. TearDown deletes the tariff window.
  Energitaxa* tariff = Settled(Energitaxa::Loaded());
  ASSERT_NE(tariff, nullptr);
  EXPECT_TRUE(tariff->isModal());
}

TEST_F(GuiOptionForm, ALanguageClickRetranslatesTheWindowAndTheMainMenuAtOnceAndStaysAfterCancel) {
  QPointer<Grunden> main = new Grunden;
  QMenu* project = main->findChild<QMenu*>("MNUFile_id");
  ASSERT_NE(project, nullptr);
  struct Step {
    const char* language;
    const char* menuCaption;   // text 52
    const char* pageCaption;   // text 314
  };
  // SetUp loaded Swedish, so English comes first and both steps are real changes. The second step
  // also leaves Swedish behind.
  for (const Step step : {Step{"english", "Project", "Settings"}, Step{"svenska", "Projekt", "Inställningar"}}) {
    SCOPED_TRACE(step.language);
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    // The language page must be shown first, since a widget on a hidden page reports itself as not
    // visible and the search below would find nothing.
    w->menu[4]->trigger();
    QRadioButton* choice = nullptr;
    for (QRadioButton* option : w->LanSelection)
      if (option->isVisible() && option->text() == step.language) choice = option;
    ASSERT_NE(choice, nullptr);
    // The buttons and the flags are parallel arrays, so the position of the chosen button also
    // selects its flag.
    const int slot = static_cast<int>(std::find(w->LanSelection.begin(), w->LanSelection.end(), choice) - w->LanSelection.begin());
    ASSERT_NE(w->LanSelectionFlag[slot], nullptr);
    EXPECT_TRUE(w->LanSelectionFlag[slot]->isVisible());
    choice->click();
    EXPECT_EQ(popt().DefinedLanguage(), step.language);
    EXPECT_EQ(w->menu[0]->text().toStdString(), step.pageCaption);
    EXPECT_EQ(project->title().toStdString(), step.menuCaption);
    // Cancel does not undo a language choice, unlike the region choice, which waits for OK.
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_EQ(popt().DefinedLanguage(), step.language);
    // The next opening shows the chosen language selected.
    w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    window = w;
    bool selected = false;
    for (QRadioButton* option : w->LanSelection) selected |= option->isChecked() && option->text() == step.language;
    EXPECT_TRUE(selected);
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
  }
  delete main.data();
}

TEST_F(GuiOptionForm, TheRegionIsStoredOnlyByOkAndReadBackAfterARestart) {
  popt().ClimatInputMode = 0;
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  EXPECT_TRUE(w->RegSel[0]->isChecked());
  w->RegSel[1]->click();
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(popt().ClimatInputMode, 0);
  w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  window = w;
  w->RegSel[1]->click();
  w->Ok->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(popt().ClimatInputMode, 1);
  // Set back in memory, so that the 1 expected next must come from the file.
  popt().ClimatInputMode = 0;
  ASSERT_EQ(popt().Load_ProgramImage_ADM(Ini().string()), 1);
  EXPECT_EQ(popt().ClimatInputMode, 1);
  w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->RegSel[1]->isChecked());
}

TEST_F(GuiOptionForm, ThePagesInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    // LoadLanguage() supplies the texts, while this name decides which language button the window
    // selects. Both are set so that captions and selection agree.
    popt().Language().DefinedLanguage = language;
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    EXPECT_EQ(w->menu[2]->text().toStdString(), popt().Language().Strings(2131));
    int selected = 0;
    // Counting the matches, rather than stopping at the first, also catches two selected buttons
    // for the same language.
    for (QRadioButton* option : w->LanSelection) selected += option->isChecked() && option->text() == language ? 1 : 0;
    EXPECT_EQ(selected, 1);
    for (int n : {0, 1, 2, 3, 4}) {
      EXPECT_TRUE(w->menu[n]->isEnabled()) << n;
      w->menu[n]->trigger();
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("option_form_page%1_%2.png").arg(n).arg(language))));
    }
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
  }
}

TEST_F(GuiOptionForm, TheFolderPageEditsCopiesThatOnlyOkWritesAndARestartReadsBack) {
  Adress& table = popt().Adress();
  table.Project().Dir = (folder_.path() / "projects").string();
  table.Material().Dir = (folder_.path() / "materials").string();
  table.Material().Update = 1;
  const std::string storedName = table.FileName("Material");
  // The Cancel pass comes first because it must leave the table untouched, which gives the OK pass
  // the same starting values.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    w->menu[3]->trigger();
    EXPECT_EQ(w->ShownPage(), 3);
    ASSERT_EQ(w->SpaceFiles->count(), kFileKindRows);
    // Typing before a row is chosen has no entry to change.
    w->FileDirBox->setText(QStringLiteral("/typed/too/early"));
    w->SpaceFiles->setCurrentRow(RowOf(Adress::kMaterial));
    EXPECT_EQ(w->FileDirBox->text().toStdString(), (folder_.path() / "materials").string());
    EXPECT_EQ(w->FileNameBoxL->text().toStdString(), storedName);
    EXPECT_EQ(w->ovskrinfo->text().toStdString(), popt().Language().Strings(3808));
    EXPECT_FALSE(w->ReadFile->isVisible());
    w->FileDirBox->setText(QString::fromStdString((folder_.path() / "my materials").string()));
    // setChecked() changes the box without the clicked signal, while click() flips it and sends
    // the signal as a user would. The box therefore goes to ticked and then to cleared, and OK
    // turns Update from 1 into 0.
    w->FileUpdateBox->setChecked(true);
    w->FileUpdateBox->click();  // a release over the box clears it
    // The schedule row has no resolved name: the label keeps the material's.
    w->SpaceFiles->setCurrentRow(RowOf(Adress::kSchedule));
    EXPECT_EQ(w->FileNameBoxL->text().toStdString(), storedName);
    EXPECT_EQ(table.Material().Dir, (folder_.path() / "materials").string());  // only the copy changed
    EXPECT_EQ(table.Project().Dir, (folder_.path() / "projects").string());
    (ok ? w->Ok : w->Cancel)->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_EQ(table.Material().Dir, (folder_.path() / (ok ? "my materials" : "materials")).string());
    EXPECT_EQ(table.Material().Update, ok ? 0 : 1);
    EXPECT_EQ(table.Project().Dir, (folder_.path() / "projects").string());
  }
  // A restart reads the folder back from the settings file.
  table.Material().Dir = "/elsewhere";
  ASSERT_EQ(popt().Load_ProgramImage_ADM(Ini().string()), 1);
  EXPECT_EQ(popt().Adress().Material().Dir, (folder_.path() / "my materials").string());
}

TEST_F(GuiOptionForm, TheReadButtonReadsTheTypedHeatPlantFileAtOnceAndAMissingOneIsReported) {
  const std::filesystem::path plants = folder_.path() / "plants";
  std::filesystem::create_directories(plants);
  // A catalogue of three plant types; the page asks for the language's file in any case.
  std::ofstream(plants / "Data [Svenska].QN7HPData", std::ios::binary)
      << "QN7 provdata\r\nTYPE-, 0, 3, DEFAULT=1, CUSTOM=0, NOFUEL=0\r\nTYPE*, 0, -\r\nTYPE*, 1, Ett\r\nTYPE*, 2, Tv\xe5\r\nTYPE*, 3, Tre\r\n";
  // The catalogue is cut down to an upper index of 1. An index still at 1 means nothing was read,
  // and 3 means the three types of the file arrived.
  HeatCatalogue().Types.reset(0, 1);
  popt().Language().DefinedLanguage = "svenska";
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  w->menu[3]->trigger();
  w->SpaceFiles->setCurrentRow(RowOf(Adress::kHeatPlant));
  ASSERT_TRUE(w->ReadFile->isVisible());
  w->FileDirBox->setText(QString::fromStdString((folder_.path() / "missing").string()));
  // The bracketed words are replaced by the current language. With svenska this asks for Data
  // [svenska].QN7HPData while the file on disk says Svenska, so the lookup must ignore case even
  // where the file system does not.
  w->FileNameBox->setText(QStringLiteral("Data [Selected language].QN7HPData"));
  const std::size_t before = boxes.MsgBoxCount();
  w->ReadFile->click();
  ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
  EXPECT_EQ(boxes.Prompts().back(),
            "Filen " + (folder_.path() / "missing").string() + "/Data [" + popt().DefinedLanguage() + "].QN7HPData finns ej!");
  // A failed read reports the path and leaves the catalogue as it was.
  EXPECT_EQ(HeatCatalogue().Types.IndexStop, 1);
  w->FileDirBox->setText(QString::fromStdString(plants.string()));
  w->ReadFile->click();
  EXPECT_EQ(boxes.MsgBoxCount(), before + 1) << boxes.Prompts().back();
  EXPECT_EQ(HeatCatalogue().Types.IndexStop, 3);
  // The catalogue stays read after Cancel.
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(HeatCatalogue().Types.IndexStop, 3);
}

TEST_F(GuiOptionForm, ThePrinterPageStoresTheFontAndPrinterAtOnceAndTheMarginsOnlyByOk) {
  PrinterProp& p = popt().prints();
  p.FontName = "Arial";
  p.Fontsize = 8;
  p.FontBold = 0;
  p.FontItalic = 1;
  p.mm_scale = 0;
  p.Yo = 1.5f;
  popt().SelectedPrinter = 0;
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  w->menu[1]->trigger();
  // Opening shows the stored print font and changes none of it.
  EXPECT_EQ(w->Namn->text(), QStringLiteral("Arial"));
  EXPECT_EQ(w->size->text(), QStringLiteral("8"));
  EXPECT_TRUE(w->Italic->isChecked());
  EXPECT_EQ(p.FontItalic, 1);
  EXPECT_EQ(p.FontBold, 0);
  EXPECT_EQ(w->Text1->text(), QString::number(static_cast<long long>(CurrentPrinter().PaperHeightTwips())));
  ScriptedDialogs dialogs;
  // Declared after the scripted dialogs and so destroyed before them, which ends their use while
  // they still exist.
  ScopedCommonDialogs scoped(dialogs);
  // A cancelled font dialog changes nothing; a chosen 10.5 point bold face is kept as 10.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Font);
  w->BytFont->click();
  EXPECT_EQ(p.Fontsize, 8);
  DialogFont chosen;
  chosen.name = "Courier New";
  chosen.size = 10.5f;
  chosen.bold = true;
  dialogs.QueueFont(chosen);
  w->BytFont->click();
  EXPECT_EQ(dialogs.Records().back().font.flags, 3);
  // The dialog was opened with the stored font as its starting choice.
  EXPECT_EQ(dialogs.Records().back().font.font.name, "Arial");
  EXPECT_EQ(p.FontName, "Courier New");
  EXPECT_EQ(p.Fontsize, 10);
  EXPECT_EQ(p.FontBold, 1);
  // The chosen face is not italic, so the 1 stored before is replaced. The click on Italic below
  // then flips it back to 1.
  EXPECT_EQ(p.FontItalic, 0);
  EXPECT_TRUE(w->Namn->font().bold());
  w->Italic->click();
  EXPECT_EQ(p.FontItalic, 1);
  w->frames->click();
  EXPECT_EQ(p.mm_scale, 1);
  // Another printer: named at once, and the list and its position follow.
  PrintDialogResult printer;
  printer.cancelled = false;
  printer.printerName = "Plan 2 färg";
  dialogs.QueuePrint(printer);
  w->Bytskrivare->click();
  EXPECT_EQ(CurrentPrinter().DeviceName(), "Plan 2 färg");
  EXPECT_EQ(w->Printername->text().toStdString(), "Plan 2 färg");
  // Choosing a printer keeps the order of the list and moves only the index, from Kontor at 0 to
  // 1.
  EXPECT_EQ(appState().PrinterList, (std::vector<std::string>{"Kontor", "Plan 2 färg"}));
  EXPECT_EQ(appState().PrinterIndex, 1);
  EXPECT_FALSE(boxes.Beeps().empty());
  w->Sel_printer->setChecked(true);
  Type(w->valm[0], "2,5");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("option_form_page1_changed.png")));
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  // Cancel keeps what the page applied at once and drops the rest.
  EXPECT_EQ(p.Fontsize, 10);
  EXPECT_EQ(p.mm_scale, 1);
  EXPECT_EQ(appState().PrinterIndex, 1);
  EXPECT_FLOAT_EQ(p.Yo, 1.5f);
  EXPECT_EQ(popt().SelectedPrinter, 0);

  w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  window = w;
  EXPECT_TRUE(w->frames->isChecked());
  // Unchanged boxes store back what they show; a bad one is refused and names its group.
  Type(w->valm[0], "abc");
  std::size_t before = boxes.MsgBoxCount();
  w->Ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), before + 1);
  EXPECT_FALSE(Gone(window));
  // The comparison leaves out the first character of the group's text, so the message may begin it
  // differently. The text must not be empty, because substr(1) would throw.
  EXPECT_NE(boxes.Prompts().back().find(popt().Language().Strings(2077).substr(1)), std::string::npos);
  EXPECT_EQ(runs, 0);
  // The refused window is still open, so the box is corrected in place and OK is pressed again.
  // The comma is read as a decimal sign, and the negative margin in the last box is accepted.
  Type(w->valm[0], "2,5");
  Type(w->valm[3], "-0.75");
  w->Sel_printer->setChecked(true);
  w->Ok->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_FLOAT_EQ(p.Yo, 2.5f);
  EXPECT_FLOAT_EQ(p.Ys, -0.75f);
  EXPECT_EQ(popt().SelectedPrinter, 1);
  EXPECT_EQ(runs, 1);
  // A restart reads the print settings back.
  p.Yo = 0;
  p.Fontsize = 0;
  popt().SelectedPrinter = 0;
  ASSERT_EQ(popt().Load_ProgramImage_ADM(Ini().string()), 1);
  EXPECT_FLOAT_EQ(popt().prints().Yo, 2.5f);
  EXPECT_EQ(popt().prints().Fontsize, 10);
  EXPECT_EQ(popt().SelectedPrinter, 1);
}

TEST_F(GuiOptionForm, WithoutPrintersTheOpeningSaysSoAndLeavesThePrinterGroupEmpty) {
  SetPrinterList({});
  const std::size_t before = boxes.MsgBoxCount();
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
  EXPECT_EQ(boxes.Prompts().back(), popt().Language().Strings(5102));
  EXPECT_EQ(boxes.Records().back().title, popt().Language().Strings(314));
  EXPECT_TRUE(w->Text1->text().isEmpty());
  // Having no printer is reported but does not count as a failed fill, which is the state in which
  // OK is refused.
  EXPECT_FALSE(w->FillFailed());
}

TEST_F(GuiOptionForm, TheFormHeaderButtonOpensTheHeaderWindowBesideTheSettings) {
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  w->menu[1]->trigger();
  ASSERT_TRUE(w->OptionBlankett->isEnabled());
  w->OptionBlankett->click();
  OptionalBlankett* sheet = Settled(OptionalBlankett::Open());
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  // The header window must not block the settings window, which stays visible behind it. Both are
  // left for TearDown.
  EXPECT_FALSE(sheet->isModal());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(GuiOptionForm, AnOpeningThatCouldNotFillTheWindowRefusesOkAndStoresNothing) {
  Lv().Lv_DaysPerWeek[1] = 5;
  Pv().Pv_ChangeTime = 0;
  popt().SetAdress(nullptr);  // no directory table to copy
  const std::size_t before = boxes.MsgBoxCount();
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
  // Only the start of the message is compared, because the rest depends on the error that was
  // caught.
  EXPECT_EQ(boxes.Prompts().back().rfind("Error in Class:OptionForm,Load form:Error:", 0), 0u);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->FillFailed());
  // 3 is a valid day count, so the refusal that follows comes from the failed fill and not from
  // this box.
  Type(w->Vdag, "3");
  w->Ok->click();
  // The second message is the refusal; the first came from the opening itself.
  ASSERT_EQ(boxes.MsgBoxCount(), before + 2);
  EXPECT_EQ(boxes.Prompts().back(), popt().Language().Strings(9383));
  EXPECT_FALSE(Gone(window));
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek[1], 5.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(runs, 0);
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  // A new directory table is put in place so that the clean-up and later tests do not meet the
  // null one.
  popt().SetAdress(MakeAdress());
}

}  // namespace
}  // namespace qn7::gui
