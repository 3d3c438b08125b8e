// The program settings window as a user meets it: opened from the main window's tools command and
// from the result window's options button, its boxes filled from a real project, what OK stores
// into the project and into the settings file (read back as a restart reads it), what a refused
// box and Cancel keep, and its pages in both languages.
#include "gui/dialogs/common/option_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/economy/energitaxa.h"
#include "gui/platform/qt_form_access.h"
#include "gui/envelope_window_fixture.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "platform/dialogs.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_refresh.h"
#include "settings/program_settings.h"

namespace qn7::gui {
namespace {

class GuiOptionForm : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    popt().IniFileFolder = folder_.path().string();
    popt().DontUseReg = 1;
    savedLinks_ = resultOutputLinks();
    InstallOptionFormOpeners();
    runs = 0;
  }
  void TearDown() override {
    delete OptionForm::Loaded();
    delete Energitaxa::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resultOutputLinks() = savedLinks_;
    if (ownRegistry_) {
      ResetSystemFolders();
      ResetRegistry();
    }
    OfficeWindowTest::TearDown();
  }
  OptionForm* OpenFromTools() {
    EXPECT_TRUE(RunMenuCommand("MNUFile_tools"));
    return Settled(OptionForm::Loaded());
  }
  std::filesystem::path Ini() const { return folder_.path() / "QN7.INI"; }
  // The program's registry on folders of the test's own, so that closing may write it.
  void OwnRegistry() {
    SystemFolders folders;
    for (auto [field, name] : {std::pair{&folders.home, "home"}, {&folders.temp, "temp"}, {&folders.documents, "docs"},
                               {&folders.appData, "appdata"}, {&folders.config, "config"}}) {
      *field = folder_.path() / name;
      std::filesystem::create_directories(*field);
    }
    folders.program = QN7_DATA_DIR;
    SetSystemFolders(folders);
    ResetRegistry();
    ownRegistry_ = true;
    popt().DontUseReg = 0;
  }

  ResultOutputLinks savedLinks_;
  bool ownRegistry_ = false;
};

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
    QPointer<OptionForm> window = w;
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
  }
}

TEST_F(GuiOptionForm, OkStoresTheWeekAndTheLimitsIntoTheProjectAndRunsIt) {
  Lv().Lv_DaysPerWeek[1] = 5;
  Lv().Lv_DaysPerWeek[2] = 2;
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
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Pv().Pv_HvacViewVersion, 2012);
}

TEST_F(GuiOptionForm, OkRedrawsTheResultDiagramsOnlyWhileTheProjectMenuIsShown) {
  const ResultRefreshLinks savedRefresh = resultRefreshLinks();
  int redraws = 0;
  resultRefreshLinks().DrawResultDiagrams = [&redraws] { ++redraws; };
  QPointer<Grunden> main = new Grunden;
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "project menu shown" : "project menu hidden");
    redraws = 0;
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
  for (const Case c : {Case{"Vdag", "9"}, Case{"Vdag", "-2"}, Case{"FreeSolar", "sol"}, Case{"FreePerson", "150"}}) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    Lv().Lv_DaysPerWeek[1] = 5;
    Pv().Pv_ChangeTime = 0;
    runs = 0;
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    QLineEdit* box = w->findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr);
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

TEST_F(GuiOptionForm, ThePowerScaleBoxTurnsAWrongScaleIntoFortyAtOnce) {
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  for (const char* typed : {"abc", "30000"}) {
    Type(w->effskala, typed);
    emit w->effskala->editingFinished();
    EXPECT_EQ(w->effskala->text(), "40") << typed;
    EXPECT_TRUE(w->autoeffekt[0]->isChecked());  // typing a scale chooses the manual scale
  }
  Type(w->effskala, "20000");
  emit w->effskala->editingFinished();
  EXPECT_EQ(w->effskala->text(), "20000");
}

TEST_F(GuiOptionForm, OkWritesTheSettingsFileAndTheRegistryAndARestartReadsThemBack) {
  std::filesystem::remove(Ini());
  OwnRegistry();
  popt().LatestDate = "1999/01/01";
  OptionForm* w = OpenFromTools();
  ASSERT_NE(w, nullptr);
  QPointer<OptionForm> window = w;
  w->ExportExcel_Version_1_checkbox->setChecked(true);
  w->OP_Raster->setChecked(false);
  w->SellectionOfStart->setCurrentIndex(1);
  w->menu[2]->trigger();
  w->Diag_m2[3]->setChecked(true);
  // The colour dialog answers a blue for the outdoor curve.
  ScriptedDialogs dialogs;
  dialogs.QueueColor(0xFF0000);
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  w->Colch[4]->click();
  setCommonDialogs(previous);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].color.flags, 3);
  EXPECT_TRUE(w->grab().save(Shots().filePath("option_form_page2_svenska.png")));
  w->Ok->click();
  ASSERT_TRUE(Gone(window));
  ASSERT_TRUE(std::filesystem::exists(Ini()));
  // A restart: other values in memory, then the file read.
  ProgramSettings& s = popt();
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
  w->ExportExcel_Version_1_checkbox->setChecked(version <= 1);
  Type(w->Vdag, "3");
  w->close();  // the close box
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(popt().ExcelExportVersion, version);
  EXPECT_FLOAT_EQ(Lv().Lv_DaysPerWeek[1], 5.0f);
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(std::filesystem::exists(Ini()));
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
  for (const Step step : {Step{"english", "Project", "Settings"}, Step{"svenska", "Projekt", "Inställningar"}}) {
    SCOPED_TRACE(step.language);
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    w->menu[4]->trigger();
    QRadioButton* choice = nullptr;
    for (QRadioButton* option : w->LanSelection)
      if (option->isVisible() && option->text() == step.language) choice = option;
    ASSERT_NE(choice, nullptr);
    const int slot = static_cast<int>(std::find(w->LanSelection.begin(), w->LanSelection.end(), choice) - w->LanSelection.begin());
    ASSERT_NE(w->LanSelectionFlag[slot], nullptr);
    EXPECT_TRUE(w->LanSelectionFlag[slot]->isVisible());
    choice->click();
    EXPECT_EQ(popt().DefinedLanguage(), step.language);
    EXPECT_EQ(w->menu[0]->text().toStdString(), step.pageCaption);
    EXPECT_EQ(project->title().toStdString(), step.menuCaption);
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
    popt().Language().DefinedLanguage = language;
    OptionForm* w = OpenFromTools();
    ASSERT_NE(w, nullptr);
    QPointer<OptionForm> window = w;
    EXPECT_EQ(w->menu[2]->text().toStdString(), popt().Language().Strings(2131));
    int selected = 0;
    for (QRadioButton* option : w->LanSelection) selected += option->isChecked() && option->text() == language ? 1 : 0;
    EXPECT_EQ(selected, 1);
    for (int n : {0, 2, 4}) {
      w->menu[n]->trigger();
      EXPECT_TRUE(w->grab().save(Shots().filePath(QString("option_form_page%1_%2.png").arg(n).arg(language))));
    }
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
  }
}

}  // namespace
}  // namespace qn7::gui
