// The update, update-log, registry clean-up, restore and read-as-version windows on screen: each
// reached from its menu item (the log window from nothing), driven by its own controls against a
// site on 127.0.0.1, a registry store with older releases and real backups of runs, with
// screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "app/project_file_links.h"
#include "calc/run_backup.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "settings/storage_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/common/clean_reg.h"
#include "gui/dialogs/common/restore_old_runs_form.h"
#include "gui/dialogs/common/update_windows.h"
#include "gui/event_wait.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "runtime/date.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/run_backups.h"
#include "settings/version_information.h"
#include "support/file_bytes.h"
#include "support/local_http_server.h"
#include "support/release_traces.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace update_windows {

namespace fs = std::filesystem;

// LoadLanguage appends ".cod" to these names, and the tests also put them in the screenshot file
// names.
constexpr const char* kLanguages[] = {"svenska", "english"};
// Each record ends with "|", its fields are separated by "@", and "#" stands between a field's
// name and its value. The two records here must become two rows in ListOfUpdate. The escapes are
// the UTF-8 bytes of the Swedish letters.
constexpr char kLog[] =
    "Version#2017.11.1@Datum#2020-11-17@Text#Ny rutin f\xC3\xB6r v\xC3\xA4rmepumpar|"
    "Version#2017.11.2@Datum#2020-12-01@Text#R\xC3\xA4ttning av utskrift|";

// The reply announces revision 2 of 2017.11, while SetUp pins the running program to 2017.11.1, so
// the window has something newer to report. The offer lines go last, directly after "Erbjudna".
std::string Info(const std::string& offers) {
  return "[QN7 2017]\r\nVersion=2017\r\nUpplaga=11\r\nRevision=2\r\nDatum=2020-12-01\r\nErbjudna\r\n" + offers;
}

std::string TwentyOffers() {
  std::string lines;
  for (int k = 1; k <= 21; ++k)
    lines += k == 5 ? std::string("2017.11.5 utan fil\r\n")
                    : "2017.11." + std::to_string(k) + ";Qn7_" + std::to_string(k) + ".exe\r\n";
  return lines;
}

// A window closed by one of its buttons outside any event loop: its deletion is still pending
// and runs here.
template <class W>
bool Gone(QPointer<W>& window) {
  // The null receiver means every object. Naming DeferredDelete explicitly matters: with no event
  // loop running, an ordinary processEvents would leave such deletions pending and the pointer
  // would still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return window.isNull();
}

// The folder lies beside the test executable, so the result does not depend on the working
// directory. mkpath also succeeds when the folder already exists.
QDir Shots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  return shots;
}

// The update site, program version, TMP and menu commands are shared by the whole process, so what
// SetUp changes here TearDown has to put back, or later tests would see it.
class GuiUpdateWindows : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Copied into a string before setenv, which may invalidate the pointer getenv returned. An
    // unset TMP is kept as an empty string, and TearDown then unsets the variable again.
    previousTmp_ = std::getenv("TMP") != nullptr ? std::getenv("TMP") : "";
    ::setenv("TMP", (folders_.Temp() / "tmp").c_str(), 1);
    // The reset comes before the site and timeout are written, so it cannot undo them.
    ResetRegistry();
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, server_.Base());
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 60);
    SetProgramVersionOverride(ProgramVersionInfo{2017, 11, 1, "2020 nov 17"});
  }
  // Windows are deleted first, while the settings and registry they were opened on are still in
  // place. This also catches windows left behind when an ASSERT ends a test early, or when a test
  // does not close them.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString name = w->objectName();
      if (name == "CheckUpdate" || name == "CleanReg" || name == "Restore_OldRuns_Form" ||
          name == "ReadFileWhithDate")
        delete w;
    }
    for (const char* item : {"mnusc21", "MNUBackUp_Free", "mnu_ClearReg"}) RegisterMenuCommand(item, nullptr);
    SetProgramVersionOverride(std::nullopt);
    if (previousTmp_.empty()) ::unsetenv("TMP"); else ::setenv("TMP", previousTmp_.c_str(), 1);
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 0);
    // The older releases planted here leave no trace for the tests after.
    QN7_Enviroment env;
    for (Integer row = 1; row <= 4; ++row) env.ProgramVersionDelete(row, -1);
    ResetRegistry();
    StateTest::TearDown();
  }
  // ASSERT_EQ returns only from this function: a failed load is recorded, but the calling test
  // carries on with whatever language is then in use. A result of 2 is the one accepted as loaded.
  // Both directory settings get the same folder.
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // Opens nothing itself: it looks up a window already registered under the name. The result is
  // null both when no such window exists and when it is of another class, so callers assert on it.
  template <class W>
  static W* Open(const char* name) {
    return qobject_cast<W*>(WindowRegistry::Instance().Find(QString::fromLatin1(name)));
  }

  test::ScratchSystemFolders folders_;
  std::string previousTmp_;
  test::LocalHttpServer server_;
  // Takes the place of real message boxes: prompts are recorded for exact comparison and answers
  // are queued beforehand, so no test stops to wait for a user.
  ScriptedMessageBoxes boxes_;
};

TEST_F(GuiUpdateWindows, TheMenuItemsAreNotGreyedAndOpenTheirWindows) {
  RegisterWindowMenuCommands();
  Grunden main;
  QtFormAccess form(&main);
  for (const char* item : {"mnusc21", "MNUBackUp_Free", "mnu_ClearReg"}) EXPECT_TRUE(form.Enabled(item)) << item;

  // One check makes two requests, first for the version information and then for the log, so the
  // replies must be queued in that order.
  server_.Queue({200, Info(TwentyOffers())});
  server_.Queue({200, kLog});
  main.ChooseItem("mnusc21");
  CheckUpdate* update = Open<CheckUpdate>("CheckUpdate");
  ASSERT_NE(update, nullptr);
  EXPECT_TRUE(update->isVisible());
  EXPECT_EQ(update->INfolab->text().toStdString(), "Det finns ny version att hämta");
  // Chosen again while open: brought to the front, no second check.
  main.ChooseItem("mnusc21");
  EXPECT_EQ(server_.Requests().size(), 2u);

  // These windows stay open at the end of the test; TearDown finds them by object name.
  main.ChooseItem("MNUBackUp_Free");
  ASSERT_NE(Open<Restore_OldRuns_Form>("Restore_OldRuns_Form"), nullptr);
  main.ChooseItem("mnu_ClearReg");
  ASSERT_NE(Open<CleanReg>("CleanReg"), nullptr);
}

TEST_F(GuiUpdateWindows, TheUpdateWindowOffersTwentyReleasesAndShowsTheLogInBothLanguages) {
  // Each language pass opens a new window that uses up two replies, so four are queued for the two
  // passes.
  for (int i = 0; i < 2; ++i) {
    server_.Queue({200, Info(TwentyOffers())});
    server_.Queue({200, kLog});
  }
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    CheckUpdate* window = CheckUpdate::ShowModeless();
    ASSERT_TRUE(window->isVisible());
    int offered = 0;
    // isVisibleTo asks whether a button would show inside its window, so buttons hidden by the
    // window itself are not counted.
    for (QPushButton* button : window->Command1) offered += button->isVisibleTo(window) ? 1 : 0;
    EXPECT_EQ(offered, 20);
    EXPECT_EQ(window->Command1[0]->text().toStdString(), "Version : 2017.11.1");
    // Slot 5's line has no ";": no installer to fetch.
    EXPECT_EQ(window->Command1[4]->text().toStdString(), "Version : ");
    EXPECT_FALSE(window->Command1[4]->isEnabled());
    EXPECT_EQ(window->Label[8]->text().toStdString(), "2017");
    // The revision comes from the server's reply, whereas the date in Label[12] is that of the
    // pinned running version, not the reply's 2020-12-01.
    EXPECT_EQ(window->Label[10]->text().toStdString(), "2");
    EXPECT_EQ(window->Label[12]->text().toStdString(), "2020 nov 17");
    ASSERT_EQ(window->ListOfUpdate->count(), 2);
    EXPECT_EQ(window->ListOfUpdate->item(0)->text().toStdString(), "2017.11.1 Datum:2020-11-17 Ny rutin för värmepumpar");
    // With no row chosen the field shows this text; choosing a row replaces it with that record's
    // details. Both texts are expected in Swedish in the English pass too.
    EXPECT_EQ(window->SelectedUnit->text().toStdString(), "0 st uppdateringar");
    window->ListOfUpdate->setCurrentRow(1);
    EXPECT_EQ(window->SelectedUnit->text().toStdString(),
              "Version 2017.11.2\r\nDatum 2020-12-01\r\nÅtgärd: \r\nRättning av utskrift");
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(QString("CheckUpdate_%1.png").arg(language))));
    // Taken before the click, because the raw pointer dangles once the window has been deleted.
    QPointer<CheckUpdate> gone = window;
    window->Cancel->click();
    ASSERT_TRUE(Gone(gone));
  }
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(GuiUpdateWindows, WithoutAnAnswerTheUpdateWindowClosesItself) {
  // A single reply is enough: the failed first request must end the check with exactly one prompt.
  server_.Queue({404, "gone"});
  QPointer<CheckUpdate> window = CheckUpdate::ShowModeless();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kan inte få kontakt med internet! Kan inte hämta fil"});
  ASSERT_TRUE(test::WaitUntilDestroyed(window.data()));
}

TEST_F(GuiUpdateWindows, TheCleanUpWindowRemovesAReleaseFromTheRegistryStore) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    // The previous pass removed 2013, so each language starts from a reset registry with both
    // releases planted anew.
    ResetRegistry();
    {
      QN7_Enviroment env;
      test::PlantReleaseTraces(env, "2012");
      test::PlantReleaseTraces(env, "2013");
    }
    CleanReg* window = CleanReg::ShowModeless();
    EXPECT_FALSE(window->Versiondata[0]->isChecked());
    EXPECT_FALSE(window->Versiondata[1]->isChecked());
    // Index 3 stands for 2012 and index 4 for 2013; the prompts below confirm the latter.
    EXPECT_TRUE(window->Versiondata[3]->isChecked());
    EXPECT_TRUE(window->Versiondata[4]->isChecked());
    EXPECT_FALSE(window->TakeAway[0]->isVisibleTo(window));
    EXPECT_TRUE(window->TakeAway[3]->isVisibleTo(window));
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(QString("CleanReg_%1.png").arg(language))));

    boxes_.Clear();
    // Queued before the click, since the question is asked while the click is being handled. The
    // second prompt is only a notice.
    boxes_.QueueAnswer(vbYes);
    window->TakeAway[4]->click();
    EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Vill du ta bort all information om qn7 version 2013 ?",
                                                          "All information om qn7 version 2013 har tagits bort!"}));
    EXPECT_FALSE(window->Versiondata[4]->isChecked());
    EXPECT_FALSE(window->TakeAway[4]->isVisibleTo(window));
    EXPECT_TRUE(window->Versiondata[3]->isChecked());
    // A new object, so the check reads what the store holds and not what the window remembers.
    QN7_Enviroment after;
    after.CheckIfAllVesionExist();
    EXPECT_FALSE(after.ProgramVersionExist(2013));
    EXPECT_TRUE(after.ProgramVersionExist(2012));
    delete window;
  }
}

TEST_F(GuiUpdateWindows, TheRestoreWindowBringsBackARunOfTheRunDriverAndOpensTheReadAsVersionWindow) {
  // The climate data of the build, which a restored run's site is loaded from.
  popt().Adress().reset(QN7_BUILD_DATA_DIR);
  InstallProjectFileLinks();
  int runs = 0;
  // Stands in for the calculation: it counts the calls and makes a real backup of the current
  // input, which gives the restore window something to list.
  runDriverHook() = [&runs](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
    ++runs;
    BackupRun();
  };
  Date clock = DateSerial(2020, 11, 17) + TimeSerial(15, 30, 12);
  // The clock is read through a reference, so moving the variable later dates the second backup.
  // The list must then show the newest run first.
  runBackupLinks().Now = [&clock] { return clock; };
  runBackupLinks().DiskFreeBytes = [](const std::string&) { return 1e12; };
  AppState& s = appState();
  s.Ps_AktuelProjectFile = (folders_.scratch().path() / "Villa.qn7").string();
  s.CurrentOperation = "Recalc";
  // The area marks which run a backup belongs to: 100 for the first, 200 for the second.
  Bv().Bv_Totalyta = 100.0f;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  // The second run of a project never saved, from the energy distribution export: the backup's
  // name keeps the stored "EjLagrad" and "Energifördelning", the list shows them in its language.
  clock = DateSerial(2020, 11, 18) + TimeSerial(8, 9, 10);
  s.Ps_AktuelProjectFile.clear();
  s.CurrentOperation = "Energifördelning";
  Bv().Bv_Totalyta = 200.0f;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);

  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Restore_OldRuns_Form* window = Restore_OldRuns_Form::ShowModeless();
    ASSERT_EQ(window->AllBackupFiles_ListBox->count(), 2);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(window->AllBackupFiles_ListBox->item(0)->text().toStdString(),
              english ? "18/11 2020 - 08:09:10 - File : Project not saved - Operation : Energy distribution"
                      : "18/11 2020 - 08:09:10 - Fil : Ej sparat projekt - Åtgärd : Energifördelning");
    EXPECT_EQ(window->AllBackupFiles_ListBox->item(1)->text().toStdString(),
              english ? "17/11 2020 - 15:30:12 - File : Villa - Operation : Recalculation"
                      : "17/11 2020 - 15:30:12 - Fil : Villa - Åtgärd : Omräkning");
    EXPECT_EQ(window->NumberOfDays_TextBox->text().toStdString(), "1");
    EXPECT_FALSE(window->Ok_CommandButton->isVisibleTo(window));
    window->AllBackupFiles_ListBox->setCurrentRow(1);
    EXPECT_TRUE(window->Ok_CommandButton->isVisibleTo(window));
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(QString("Restore_OldRuns_Form_%1.png").arg(language))));
    delete window;
  }

  // "Spara" with a typed number, then the restore of the older run.
  Restore_OldRuns_Form* window = Restore_OldRuns_Form::ShowModeless();
  window->NumberOfDays_TextBox->setText("5");
  window->NumberOfDays_CommandButton->click();
  EXPECT_EQ(programBackup().DaysToStoreFromIni(), 5);
  window->AllBackupFiles_ListBox->setCurrentRow(1);
  // Counting restarts here so that only runs caused by the restore are seen; two are expected. The
  // area is set to 240, a value in neither backup, so finding 100 afterwards proves that the older
  // one was loaded.
  runs = 0;
  Bv().Bv_Totalyta = 240.0f;
  QPointer<Restore_OldRuns_Form> closing = window;
  window->Ok_CommandButton->click();
  ASSERT_TRUE(Gone(closing));
  EXPECT_EQ(Bv().Bv_Totalyta, 100.0f);
  EXPECT_EQ(runs, 2);
  // The villa's run, with the villa's file and name.
  EXPECT_EQ(s.Ps_AktuelProjectFile, (folders_.scratch().path() / "Villa.qn7").string());
  EXPECT_EQ(s.Ps_ProjectFileTitle, "Villa.qn7");
  EXPECT_TRUE(boxes_.Prompts().empty()) << (boxes_.Prompts().empty() ? "" : boxes_.Prompts()[0]);

  // "Ändra filens version vid inläsning": the read-as-version window replaces the restore window.
  window = Restore_OldRuns_Form::ShowModeless();
  closing = window;
  window->Command3->click();
  ASSERT_TRUE(Gone(closing));
  ReadFileWhithDate* read = Open<ReadFileWhithDate>("ReadFileWhithDate");
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->VersionPoss->count(), 31);
  EXPECT_FALSE(read->LoadFile->isVisibleTo(read));
  // A file that starts with the number 200905.
  const fs::path file = folders_.scratch().path() / "Gammal.qn7";
  const float version = 200905.0f;
  // The version is the file's first four bytes, a float in the machine's own byte order; the extra
  // text makes the file longer than that number.
  test::WriteFile(file, std::string(reinterpret_cast<const char*>(&version), 4) + "rest");
  read->FileName->setText(QString::fromStdString(file.string()));
  // setText does not emit returnPressed, so the signal is sent by hand to make the window read the
  // file and select the matching row.
  emit read->FileName->returnPressed();
  EXPECT_EQ(read->VersionPoss->currentRow(), 13);
  EXPECT_TRUE(read->LoadFile->isVisibleTo(read));
  for (const char* language : kLanguages) {
    LoadLanguage(language);
    EXPECT_TRUE(SaveShot(read->grab(), Shots().filePath(QString("ReadFileWhithDate_%1.png").arg(language))));
  }
  QPointer<ReadFileWhithDate> cancelled = read;
  read->Cancel->click();
  ASSERT_TRUE(Gone(cancelled));
  EXPECT_EQ(storageState().Pv_ForcedFileVersion, 0);
  // The hook and the clock link hold references to this test's local variables, so both must be
  // cleared before those go out of scope.
  runDriverHook() = nullptr;
  runBackupLinks() = RunBackupLinks{};
}

}  // namespace update_windows
}  // namespace
}  // namespace qn7::gui
