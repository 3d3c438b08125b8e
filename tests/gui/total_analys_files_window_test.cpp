// The measures analysis window's file menu and composed-building controls as a user meets them,
// from the main menu's "Totalanalys" on the office type building: a template saved and read back
// into the list, a damaged template refused, the cost import from hand-made files, the batch list
// of the composed building, and "Lägg in dessa data i qn7" changing the project.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/economy/total_analys_links.h"
#include "gui/app/grunden.h"
#include "gui/economy/total_analys.h"
#include "gui/total_analys_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/test_window_entry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "storage/batch_list_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ListedMeasures(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

class GuiTotalAnalysFiles : public TotalAnalysWindowTest {
 protected:
  void SetUp() override {
    TotalAnalysWindowTest::SetUp();
    TotalAnalysClass two;
    two.Åtgärd(1).Namn = "Tak";
    two.Åtgärd(1).typ = 4;
    two.Åtgärd(1).UnderTyp = 1;
    two.Åtgärd(1).Data(1, "0,5");
    two.Åtgärd(2).Namn = "Fläktar";
    UseAnalysis(two);
  }
  static QAction* Item(TotalAnalys* w, const char* name) { return w->findChild<QAction*>(name); }
  static std::string Fixture(const char* name) {
    return (fs::path(QN7_FIXTURES_DIR) / "measure_costs" / name).string();
  }

  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

TEST_F(GuiTotalAnalysFiles, ATemplateSavedIsReadBackIntoTheListAndADamagedOneChangesNothing) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  for (const char* name : {"mnuLoad", "MnusaveAs", "Mnusave", "MNUImportText"}) {
    ASSERT_NE(Item(w, name), nullptr) << name;
    EXPECT_TRUE(Item(w, name)->isEnabled()) << name;
  }
  const std::string path = (folder_.path() / "kontor.tot").string();
  dialogs_.QueueSave(path);
  Item(w, "Mnusave")->trigger();
  EXPECT_EQ(w->windowTitle().toStdString(), "Totalanalys : " + path);
  ASSERT_TRUE(fs::exists(path));
  const std::string written = test::ReadFile(path);

  // A template cut short is refused with a message; the list stays.
  const std::string cut = (folder_.path() / "halv.tot").string();
  std::ofstream(cut, std::ios::binary) << written.substr(0, written.size() / 3);
  w->My_TotalAnalysVärde().Åtgärd(1).Namn = "Vind";
  w->SetData();
  const std::vector<std::string> edited = {"1 - Vind", "2 - Fläktar"};
  ASSERT_EQ(ListedMeasures(w->MeasureList), edited);
  dialogs_.QueueOpen(cut);
  Item(w, "mnuLoad")->trigger();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(ListedMeasures(w->MeasureList), edited);
  EXPECT_EQ(w->My_TotalAnalysVärde().Åtgärd(1).Namn, "Vind");

  dialogs_.QueueOpen(path);
  Item(w, "mnuLoad")->trigger();
  EXPECT_EQ(ListedMeasures(w->MeasureList), (std::vector<std::string>{"1 - Tak", "2 - Fläktar"}));
  EXPECT_EQ(w->Session().AnalysisRun, 1);
  EXPECT_EQ(popt().Adress().Project().Dir, folder_.path().string());
  // Loading changes the working copy only.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiTotalAnalysFiles, TheCostImportFillsTheListAndADamagedLineLeavesItWithAMessage) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  dialogs_.QueueOpen(Fixture("trasig_rad_2.txt"));
  Item(w, "MNUImportText")->trigger();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Records().back().prompt.find("2: "), std::string::npos) << boxes.Records().back().prompt;
  EXPECT_EQ(ListedMeasures(w->MeasureList), (std::vector<std::string>{"1 - Tak", "2 - Fläktar"}));

  dialogs_.QueueOpen(Fixture("kostnader.txt"));
  Item(w, "MNUImportText")->trigger();
  EXPECT_EQ(ListedMeasures(w->MeasureList),
            (std::vector<std::string>{"1 - Tilläggsisolering vind", "2 - Treglasfönster", "3 - Injustering",
                                      "4 - Golvisolering", "5 - Tätning av lägenheter"}));
  TotalAnalysClass& a = w->My_TotalAnalysVärde();
  // 250 000 kr = 250 kkr; 1,2 Mkr = 1200 kkr; 320 kr/m² floor area; 1500 kr an apartment.
  EXPECT_FLOAT_EQ(a.Åtgärd(1).kostnad, 250.0f);
  EXPECT_EQ(a.Åtgärd(1).KostnadSort, 1);
  EXPECT_FLOAT_EQ(a.Åtgärd(2).kostnad, 1200.0f);
  EXPECT_FLOAT_EQ(a.Åtgärd(4).kostnad, 320.0f);
  EXPECT_EQ(a.Åtgärd(4).KostnadSort, 3);
  EXPECT_EQ(a.Åtgärd(4).typ, 5);
  EXPECT_EQ(a.Åtgärd(5).KostnadSort, 9);
  EXPECT_EQ(a.Åtgärd(5).typ, 16);
  // The first measure was there: it keeps its subtype and data.
  EXPECT_EQ(a.Åtgärd(1).UnderTyp, 1);
  EXPECT_EQ(a.Åtgärd(1).Data(1), "0,5");
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 2);
}

TEST_F(GuiTotalAnalysFiles, TheComposedBuildingsListIsChosenShownAndKeptWhenTheBoxIsUnchecked) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  Bv().Bv_ZonAntalArea = 1.0f;
  Bv().Bv_ZonAntalTime = 1.0f;
  Bv().Bv_BatchFiler.at(1, 1).Filname = "del.qn7";
  fs::create_directories(folder_.path() / "hus");
  const std::string list = (folder_.path() / "hus" / "sammansatt.qns").string();
  dialogs_.QueueSave(list);
  ASSERT_TRUE(SaveBatchList());

  w->Analysmetod[1]->click();
  EXPECT_TRUE(w->BatchFile->isVisibleTo(w));
  EXPECT_TRUE(w->HideStart->isVisibleTo(w));
  EXPECT_FALSE(w->BatchRunDescriptionFileCommand->isVisibleTo(w));
  w->BatchFile->click();
  EXPECT_EQ(w->My_TotalAnalysVärde().BATCH_UseFile, 1);
  ASSERT_TRUE(w->BatchRunDescriptionFileCommand->isVisibleTo(w));
  EXPECT_TRUE(w->BatchRunDescriptionFileCommand->isEnabled());
  // A cancelled choice leaves the box empty.
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  w->BatchRunDescriptionFileCommand->click();
  EXPECT_TRUE(w->BatchRunDescriptionFile->text().isEmpty());
  dialogs_.QueueOpen(list);
  w->BatchRunDescriptionFileCommand->click();
  EXPECT_EQ(w->BatchRunDescriptionFile->text().toStdString(), list);
  EXPECT_EQ(w->My_TotalAnalysVärde().BatchRunDescriptionFile, list);
  EXPECT_FALSE(w->HideStart->isVisibleTo(w));
  EXPECT_EQ(popt().Adress().Project().Dir, (folder_.path() / "hus").string());
  EXPECT_EQ(Bv().Bv_BatchFiler.at(1, 1).Filname, "del.qn7");
  w->BatchFile->click();
  EXPECT_EQ(w->My_TotalAnalysVärde().BATCH_UseFile, 0);
  EXPECT_FALSE(w->BatchRunDescriptionFile->isVisibleTo(w));
  EXPECT_EQ(w->My_TotalAnalysVärde().BatchRunDescriptionFile, list);
  w->BatchRunDescriptionFile->clear();
  EXPECT_TRUE(w->HideStart->isVisibleTo(w));
  EXPECT_EQ(w->My_TotalAnalysVärde().BatchRunDescriptionFile, "");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The analysis itself unchanged, the window closes without asking whether to save it; with a
// measure deleted first, it asks.
TEST_F(GuiTotalAnalysFiles, PuttingTheChosenMeasureIntoTheProjectChangesItAndClosesAfterTheQuestion) {
  const Single roofU = Bv().Bv_Roof[2];
  ASSERT_GT(roofU, 0.0f);
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->MeasureList->clearSelection();
  w->MeasureList->setCurrentRow(-1);
  w->GoTox->click();
  EXPECT_EQ(TotalAnalys::Loaded(), w);
  EXPECT_EQ(Bv().Bv_Roof[2], roofU);
  w->MeasureList->setCurrentRow(0);
  QPointer<TotalAnalys> window = w;
  boxes.Clear();
  w->GoTox->click();
  ASSERT_TRUE(Gone(window));
  for (const std::string& p : boxes.Prompts()) EXPECT_NE(p, "Vill du spara värden?");
  // The roof at half its U-value; the project changed and calculated.
  EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], 0.5f * roofU);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);

  // A measure deleted in the window is a change of the analysis: the question comes.
  w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const Integer measures = w->My_TotalAnalysVärde().AntalÅtgärder;
  ASSERT_GE(measures, 2);
  w->MeasureList->setCurrentRow(static_cast<int>(measures) - 1);
  boxes.QueueAnswer(vbYes);
  w->Delete->click();
  w->MeasureList->setCurrentRow(0);
  window = w;
  boxes.QueueAnswer(vbNo);
  w->GoTox->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(boxes.Prompts().back(), "Vill du spara värden?");
}

}  // namespace
}  // namespace qn7::gui
