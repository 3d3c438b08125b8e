// The co-run dialogs and the watched folder as a user meets them: the co-run menu opens the older
// dialog on the open project's set-up, its zone frames refuse text that is no number, OK checks
// the files and areas before the co-run starts, Cancel puts the set-up back; the test window's
// "Control batch" calculates a cell when its file is chosen and RUN shows the combination;
// "Auto Calculation Mode" calculates a dropped file and moves it, the open project untouched.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/results/co_run.h"
#include "economy/batch/co_run_combination.h"
#include "economy/batch/co_run_setup.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/economy/batch_auto_calc.h"
#include "gui/economy/batch_window.h"
#include "gui/envelope_window_fixture.h"
#include "gui/results/charts/change_results_window.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "platform/dialogs.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/zone_own_run.h"

namespace qn7::gui {
namespace batch_window_test {

namespace fs = std::filesystem;

class GuiBatch : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    savedStart_ = coRunLinks().StartCoRun;
    CoRunCellResults().ClearAll();
    BvInput& bv = Bv();
    bv.Bv_BatchFiler = {};
    bv.Bv_ZonAntalTime = 2;
    bv.Bv_ZonAntalArea = 1;
    bv.Bv_BatchFiler(1, 0).Time = 5;
    bv.Bv_BatchFiler(2, 0).Time = 2;
    bv.Bv_BatchFiler(0, 1).Area = 100;
    bv.Bv_BatchFiler(0, 2).Area = 100;
  }
  void TearDown() override {
    coRunLinks().StartCoRun = savedStart_;
    // Collected first: deleting a window may take others with it.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString n = w->objectName();
      if (n == "Batch" || n == "Batch_New" || n == "ChangeResults" || n == "AutoCalc" || n == "TestFunctionForm")
        windows.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : windows) delete w.data();
    CoRunCellResults().ClearAll();
    OfficeWindowTest::TearDown();
  }
  std::string Kontor() const { return (folder_.path() / "Kontor.QN7").string(); }
  std::function<void()> savedStart_;
};

TEST_F(GuiBatch, TheMenuOpensTheOlderDialogItsFramesRefuseTextAndCancelPutsTheSetUpBack) {
  const std::string fileBefore = appState().Ps_AktuelProjectFile;
  ASSERT_TRUE(RunMenuCommand("MNUBatch"));
  Batch* w = Batch::Loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(BatchFormLoaded());
  CoRunDialogCore& c = w->core();
  // Two time zones of one area zone: two cells, the count option for one time zone disabled.
  EXPECT_TRUE(c.a1[0]->isVisibleTo(w));
  EXPECT_TRUE(c.a1[10]->isVisibleTo(w));
  EXPECT_FALSE(c.a1[1]->isVisibleTo(w));
  EXPECT_FALSE(c.tran[0]->isEnabled());
  EXPECT_TRUE(c.NotAllFile->isVisibleTo(w));
  EXPECT_EQ(c.a3[0]->text().toStdString(), "5" + popt().Language().Strings(290));

  c.AddAreaZones->click();
  EXPECT_EQ(Bv().Bv_ZonAntalArea, 2.0f);
  EXPECT_TRUE(c.a1[11]->isVisibleTo(w));
  EXPECT_EQ(c.a2[1]->text(), QString::fromUtf8("hela ytan"));

  // Zone 2 in per cent: text that is no number is refused with a message, the frame stays open.
  c.a2[1]->click();
  ASSERT_TRUE(c.EditArea->isVisibleTo(w));
  c.Ytsort[0]->click();
  c.Ytas->setText(QStringLiteral("40 %"));
  c.OK_EditArea->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "YTA:\n\"40 %\" är inget tal.\nTillåtet: från 0 till 100 %.\n" +
                                    popt().Language().Strings(9377));
  EXPECT_TRUE(c.EditArea->isVisibleTo(w));
  EXPECT_EQ(Bv().Bv_BatchFiler(0, 2).Area, 100.0f);
  c.Ytas->setText(QStringLiteral("40"));
  c.OK_EditArea->click();
  EXPECT_FALSE(c.EditArea->isVisibleTo(w));
  // 40 % for zone 2; zone 1 held 100 and drops to 99 in per cent.
  EXPECT_EQ(Bv().Bv_BatchFiler(0, 2).Area, 40.0f);
  EXPECT_EQ(Bv().Bv_BatchFiler(0, 1).Area, 99.0f);
  EXPECT_EQ(c.a2[1]->text(), QStringLiteral("40%"));
  EXPECT_TRUE(c.SumArea->isEnabled());
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Batch_sv.png")));

  // The time zone 2 frame: 3 days; the time check then offers the corrections (5 + 3 = 8 days).
  c.a3[1]->click();
  ASSERT_TRUE(c.EditTime->isVisibleTo(w));
  c.Tids->setText(QStringLiteral("3"));
  c.oks->click();
  EXPECT_EQ(c.TimeSumWrong, 1);
  c.CheckTid->click();
  ASSERT_TRUE(c.Korrigera->isVisibleTo(w));
  c.Korråtgärd[2]->click();  // zone 2 to 3 − 1 = 2 days
  EXPECT_NEAR(Bv().Bv_BatchFiler(2, 0).Time, 2.0f, 1e-5);
  EXPECT_EQ(c.TimeSumWrong, 0);
  EXPECT_EQ(c.a3[1]->text().toStdString(), "2.0" + popt().Language().Strings(255));
  EXPECT_FALSE(c.Korrigera->isVisibleTo(w));

  // The help buttons: texts 296 to 301, and 302 beside the total area.
  ScriptedMessageWindows windows;
  MessageWindows* previous = setMessageWindows(&windows);
  c.ask[1]->click();
  c.ask[6]->click();
  setMessageWindows(previous);
  ASSERT_EQ(windows.Records().size(), 2u);
  EXPECT_EQ(windows.Records()[0].text, popt().Language().Strings(297));
  EXPECT_EQ(windows.Records()[1].text, popt().Language().Strings(302));

  // Cancel: the counts, shares and days of the moment the dialog opened.
  c.Cancel->click();
  QApplication::processEvents();
  EXPECT_EQ(Batch::Loaded(), nullptr);
  EXPECT_FALSE(BatchFormLoaded());
  EXPECT_EQ(Bv().Bv_ZonAntalArea, 1.0f);
  EXPECT_EQ(Bv().Bv_BatchFiler(0, 1).Area, 100.0f);
  EXPECT_EQ(Bv().Bv_BatchFiler(2, 0).Time, 2.0f);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, fileBefore);

  // The result window's co-run button opens the same dialog.
  ASSERT_TRUE(static_cast<bool>(resultOutputLinks().ShowCoRunWindow));
  resultOutputLinks().ShowCoRunWindow();
  EXPECT_NE(Batch::Loaded(), nullptr);
}

TEST_F(GuiBatch, TheLayoutCommandsSaveAndFetchTheSetUpAndOpenTheDialog) {
  ScriptedDialogs dialogs;
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  BvInput& bv = Bv();
  bv.Bv_ZonAntalTime = 3;
  bv.Bv_BatchFiler(3, 0).Time = 4;
  bv.Bv_BatchFiler(3, 1).Filname = Kontor();
  const fs::path list = folder_.path() / "layout.qns";
  dialogs.QueueSave(list);
  EXPECT_TRUE(RunMenuCommand("MNUBatchSave"));
  ASSERT_TRUE(fs::exists(list));
  bv.Bv_BatchFiler = {};
  bv.Bv_ZonAntalTime = 1;
  bv.Bv_ZonAntalArea = 2;
  dialogs.QueueOpen(list);
  EXPECT_TRUE(RunMenuCommand("MNUBatchLoad"));
  Batch* w = Batch::Loaded();
  ASSERT_NE(w, nullptr);
  // The list is read into a copy of the project that then takes its place.
  EXPECT_EQ(Bv().Bv_ZonAntalTime, 3.0f);
  EXPECT_EQ(Bv().Bv_BatchFiler(3, 1).Filname, Kontor());
  EXPECT_TRUE(w->core().a1[20]->isVisibleTo(w));
  EXPECT_EQ(w->core().a1[20]->text().toStdString(), popt().Language().Strings(289));
  // With the dialog open a fetch only refreshes it.
  Bv().Bv_ZonAntalTime = 1;
  dialogs.QueueOpen(list);
  w->core().Menuk[1]->click();
  EXPECT_EQ(Batch::Loaded(), w);
  EXPECT_TRUE(w->core().a1[20]->isVisibleTo(w));
  setCommonDialogs(previous);
}

TEST_F(GuiBatch, OkWantsEveryFileAndAreaBeforeTheCoRunStarts) {
  int starts = 0;
  coRunLinks().StartCoRun = [&starts] { ++starts; };
  Batch* w = Batch::ShowModeless();
  CoRunDialogCore& c = w->core();
  // No file in time zone 1: the message names the zones; the dialog stays.
  c.ok[0]->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], CoRunMissingFileMessage({1, 1}));
  EXPECT_EQ(starts, 0);

  // Both cells get the office; the frame names the cell and the file's floor area is noted.
  const Single area = Bv().Bv_Totalyta;
  for (int button : {0, 10}) {
    c.a1[static_cast<std::size_t>(button)]->click();
    ASSERT_TRUE(c.Select_File_Box->isVisibleTo(w));
    EXPECT_EQ(c.FilnamnBeskrivning->text().toStdString(),
              popt().Language().Strings(292) + (button == 0 ? "1" : "2"));
    c.FileName->setText(QString::fromStdString(Kontor()));
    c.OK_SFN->click();
  }
  EXPECT_EQ(c.a1[10]->text().toStdString(), popt().Language().Strings(289));
  EXPECT_EQ(Bv().Bv_BatchFiler(2, 1).TotArea, area);
  EXPECT_FALSE(c.NotAllFile->isVisibleTo(w));
  c.ok[1]->click();
  EXPECT_EQ(starts, 1);
  QApplication::processEvents();
  EXPECT_EQ(Batch::Loaded(), nullptr);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
}

TEST_F(GuiBatch, ControlBatchCalculatesACellAndRunShowsTheCombination) {
  TestFunctionForm* tf = TestFunctionForm::ShowModeless();
  ASSERT_TRUE(tf->Meny[0]->isEnabled());
  tf->Meny[0]->click();
  Batch_New* w = Batch_New::Loaded();
  ASSERT_NE(w, nullptr);
  CoRunDialogCore& c = w->core();
  // The office's own year, calculated alone as a side run.
  const double ownHeat = test::ZoneOwnRun(Kontor()).heat;
  ASSERT_GT(ownHeat, 0.0);
  const std::string fileBefore = appState().Ps_AktuelProjectFile;
  // One time zone of one area zone: the office alone; its kept year is its own.
  Bv().Bv_ZonAntalTime = 1;
  c.a1[0]->click();
  c.FileName->setText(QString::fromStdString(Kontor()));
  c.OK_SFN->click();
  ASSERT_TRUE(CoRunCellResults().Has(1, 1));
  EXPECT_NEAR(CoRunCellResults().Result(1, 1).TotalHeat().Ene(0), ownHeat, ownHeat * 1e-4);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, fileBefore);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Batch_New_sv.png")));

  c.ok[0]->click();  // RUN
  ChangeResults* shown = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "ChangeResults") shown = static_cast<ChangeResults*>(top);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->ForceT, 0);
  EXPECT_EQ(&shown->Result(), &CoRunCellResults().Combined());
  EXPECT_NEAR(CoRunCellResults().Combined().TotalHeat().Ene(0), ownHeat, ownHeat * 1e-4);
  // The other mouse button on a calculated cell opens its own result.
  c.a1_OtherButton(0);
  EXPECT_EQ(shown->ForceT, 1);
  EXPECT_EQ(&shown->Result(), &CoRunCellResults().Result(1, 1));
}

TEST_F(GuiBatch, TheWatchedFolderCalculatesADroppedFileAndMovesIt) {
  TestFunctionForm* tf = TestFunctionForm::ShowModeless();
  ASSERT_TRUE(tf->Meny[10]->isEnabled());
  tf->Meny[10]->click();
  AutoCalc* w = AutoCalc::Loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(appState().AutoCalcActive, 1);
  const fs::path in = folder_.path() / "in";
  const fs::path out = folder_.path() / "out";
  fs::create_directories(in);
  w->Control->click();
  w->PlaceForInfilesIn->setText(QString::fromStdString(in.string()));
  w->PlaceForOutfilesIn->setText(QString::fromStdString(out.string()));
  w->MakeOutDirB->click();
  w->OkButton->click();
  EXPECT_FALSE(w->ControlPanel->isVisibleTo(w));
  EXPECT_EQ(w->InFolder(), in);
  // A later activation keeps the user's folder.
  w->Form_Activate();
  EXPECT_EQ(w->InFolder(), in);

  fs::copy_file(folder_.path() / "Kontor.QN7", in / "Kontor.QN7");
  const std::string fileBefore = appState().Ps_AktuelProjectFile;
  w->Clock = [] { return DateSerial(2027, 3, 4) + TimeSerial(5, 6, 7); };
  w->GoButton->click();
  EXPECT_TRUE(w->CheckForInfilesTimer->isActive());
  w->HaltButton->click();
  EXPECT_FALSE(w->CheckForInfilesTimer->isActive());
  // The Swedish program says it in Swedish.
  EXPECT_EQ(w->Activity[0]->text(), QStringLiteral("STOPPAD"));
  w->CheckForInfilesTimer_Timer();
  ASSERT_EQ(w->LoggList->count(), 1);
  EXPECT_TRUE(w->LoggList->item(0)->text().endsWith(QStringLiteral(" File:Kontor.QN7 Result:Passed")))
      << w->LoggList->item(0)->text().toStdString();
  EXPECT_TRUE(fs::exists(out / "OUTQN7_20270304" / "20270304050607_Kontor.QN7"));
  EXPECT_FALSE(fs::exists(in / "Kontor.QN7"));
  EXPECT_EQ(w->Activity[1]->text(), QStringLiteral("VÄNTAR"));
  EXPECT_EQ(appState().Ps_AktuelProjectFile, fileBefore);
  // An empty folder: nothing logged.
  w->CheckForInfilesTimer_Timer();
  EXPECT_EQ(w->LoggList->count(), 1);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("AutoCalc.png")));
  w->close();
  EXPECT_EQ(appState().AutoCalcActive, 0);
}

// Every box of the co-run dialog refuses what is no number or out of its range with a message
// naming it: its frame stays open and the set-up keeps its value.
TEST_F(GuiBatch, EveryBoxOfTheCoRunDialogRefusesBadTextAndKeepsTheSetUp) {
  int starts = 0;
  coRunLinks().StartCoRun = [&starts] { ++starts; };
  BvInput& bv = Bv();
  bv.Bv_ZonAntalArea = 2;
  bv.Bv_BatchFiler(0, 1) = {};
  bv.Bv_BatchFiler(0, 2) = {};
  bv.Bv_BatchFiler(0, 1).Area = 40;
  bv.Bv_BatchFiler(0, 2).Area = 60;
  for (int t = 1; t <= 2; ++t)
    for (int a = 1; a <= 2; ++a) bv.Bv_BatchFiler(t, a).Filname = Kontor();
  Batch* w = Batch::ShowModeless();
  CoRunDialogCore& c = w->core();
  const BvInput before = Bv();
  struct ZoneCase {
    bool time;
    int mode;  // Ytsort: 0 per cent, 1 m²; TidSort: 0 days, 1 per cent
    const char* text;
  };
  const ZoneCase cases[] = {
      {false, 0, "abc"}, {false, 0, ""},     {false, 0, "-5"}, {false, 0, "100,5"}, {false, 0, "1e30"},
      {false, 1, "-1"},  {false, 1, "2e6"},  {true, 0, "8"},   {true, 0, "-1"},     {true, 0, "3 dagar"},
      {true, 1, "101"},  {true, 1, "1e30"},
  };
  for (const ZoneCase& z : cases) {
    boxes.Clear();
    if (z.time) {
      c.a3[1]->click();
      c.TidSort[z.mode]->click();
      c.Tids->setText(QString::fromUtf8(z.text));
      c.oks->click();
      EXPECT_TRUE(c.EditTime->isVisibleTo(w)) << z.text;
      c.cancels->click();
    } else {
      c.a2[1]->click();
      c.Ytsort[z.mode]->click();
      c.Ytas->setText(QString::fromUtf8(z.text));
      c.OK_EditArea->click();
      EXPECT_TRUE(c.EditArea->isVisibleTo(w)) << z.text;
      c.Cancel_EditArea->click();
    }
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << z.text;
    const std::string m = boxes.Prompts()[0];
    EXPECT_EQ(m.rfind(z.time ? "TID:\n" : "YTA:\n", 0), 0u) << m;
    EXPECT_NE(m.find("Tillåtet"), std::string::npos) << m;
    EXPECT_EQ(Bv().Bv_BatchFiler(0, 2).Area, 60.0f) << z.text;
    EXPECT_EQ(Bv().Bv_BatchFiler(0, 2).AreaSort, 0) << z.text;
    EXPECT_EQ(Bv().Bv_BatchFiler(2, 0).Time, 2.0f) << z.text;
  }
  // The rest up to 100 % is only offered on a share in range.
  boxes.Clear();
  c.a2[1]->click();
  c.Ytsort[0]->click();
  c.Ytas->setText(QStringLiteral("-20"));
  c.Simplef->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(c.Ytas->text(), QStringLiteral("-20"));
  c.Cancel_EditArea->click();

  // A cell's file that is not there: refused where it is typed, the cell keeps its file.
  boxes.Clear();
  c.a1[0]->click();
  ASSERT_TRUE(c.Select_File_Box->isVisibleTo(w));
  const std::string missing = (folder_.path() / "saknas.QN7").string();
  c.FileName->setText(QString::fromStdString(missing));
  c.OK_SFN->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Ingen fil: " + missing);
  EXPECT_TRUE(c.Select_File_Box->isVisibleTo(w));
  EXPECT_EQ(Bv().Bv_BatchFiler(1, 1).Filname, Kontor());
  c.Cancel_SFN->click();

  // The typed total area: refused before anything is stored or started.
  ASSERT_TRUE(c.SumArea->isEnabled());
  for (const char* text : {"abc", "-600", "1e30", ""}) {
    boxes.Clear();
    c.SumArea->setText(QString::fromUtf8(text));
    c.ok[0]->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << text;
    EXPECT_EQ(boxes.Prompts()[0].rfind("Total yta:\n", 0), 0u) << boxes.Prompts()[0];
    EXPECT_EQ(Bv().Bv_BatchFiler(0, 0).TotArea, before.Bv_BatchFiler(0, 0).TotArea) << text;
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Batch::Loaded(), w);
  }
  boxes.Clear();
  c.SumArea->setText(QStringLiteral("1200"));
  c.ok[0]->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(Bv().Bv_BatchFiler(0, 0).TotArea, 1200.0f);
  EXPECT_EQ(starts, 1);
}

// The watched folder's panel takes only folders that exist and makes none from "-" or nothing;
// a relative name lies under the documents folder.
TEST_F(GuiBatch, TheWatchedFolderPanelRefusesAFolderThatIsNotThere) {
  TestFunctionForm* tf = TestFunctionForm::ShowModeless();
  tf->Meny[10]->click();
  AutoCalc* w = AutoCalc::Loaded();
  ASSERT_NE(w, nullptr);
  const fs::path in = folder_.path() / "in";
  fs::create_directories(in);
  w->Control->click();
  w->PlaceForInfilesIn->setText(QString::fromStdString(in.string()));
  w->OkButton->click();
  const fs::path taken = w->InFolder();
  ASSERT_EQ(taken, in);
  struct FolderCase {
    bool make;
    bool inSide;
    std::string text;
  };
  const std::string missing = (folder_.path() / "missing").string();
  const FolderCase cases[] = {{false, true, missing}, {false, false, missing}, {false, true, ""},
                              {true, true, "-"},       {true, false, ""},       {true, false, " "}};
  for (const FolderCase& f : cases) {
    boxes.Clear();
    w->Control->click();
    QLineEdit* box = f.inSide ? w->PlaceForInfilesIn : w->PlaceForOutfilesIn;
    w->PlaceForInfilesIn->setText(QStringLiteral("-"));
    w->PlaceForOutfilesIn->setText(QStringLiteral("-"));
    box->setText(QString::fromStdString(f.text));
    (f.make ? (f.inSide ? w->MakeInDirB : w->MakeOutDirB) : w->OkButton)->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << f.text;
    const Integer text = f.make ? 9254 : 9253;
    const std::string lead = popt().Language().Strings(text).substr(0, 10);
    EXPECT_EQ(boxes.Prompts()[0].rfind(lead, 0), 0u) << boxes.Prompts()[0];
    EXPECT_TRUE(w->ControlPanel->isVisibleTo(w)) << f.text;
    EXPECT_EQ(w->InFolder(), taken);
    EXPECT_FALSE(fs::exists(missing));
    w->CancelButton->click();
  }
  w->close();
}

}  // namespace batch_window_test
}  // namespace qn7::gui
