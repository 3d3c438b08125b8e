// The measures analysis window as a user reaches it, from the main menu's "Totalanalys" on the
// office type building: the measure list with its groups, the commands that ask first, the
// options' refused entries, what OK and Cancel leave in the project, the close question, the
// editor reached through its link, and pictures in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/economy/total_analys_links.h"
#include "economy/measures/cost_groups.h"
#include "gui/shots.h"
#include "gui/app/grunden.h"
#include "gui/economy/economy_commands.h"
#include "gui/economy/measure_editor.h"
#include "gui/economy/total_analys.h"
#include "gui/total_analys_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/test_window_entry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "storage/project_file_writer.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::gui {
namespace {

std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

class GuiTotalAnalys : public TotalAnalysWindowTest {
 protected:
  void SetUp() override {
    TotalAnalysWindowTest::SetUp();
    TotalAnalysClass three = ThreeMeasures();
    three.LägstaLönsamhetInd = 5.0f;
    UseAnalysis(three);
  }
  static const std::vector<std::string>& ThreeLines() {
    static const std::vector<std::string> lines = {"1 - Tak Tillhör Skallgrupp 2 (Klimatskal)",
                                                   "2 - Treglas Tillhör Kombinationsgrupp 1 (Fönster)",
                                                   "3 - Fläktar"};
    return lines;
  }
  // The same list in the English program: the group kinds in English, the names as the project has them.
  static const std::vector<std::string>& ThreeLinesInEnglish() {
    static const std::vector<std::string> lines = {"1 - Tak Belongs to required group 2 (Klimatskal)",
                                                   "2 - Treglas Belongs to combination group 1 (Fönster)",
                                                   "3 - Fläktar"};
    return lines;
  }
};

TEST_F(GuiTotalAnalys, TotalanalysShowsTheMeasuresWithTheirGroupsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    TotalAnalys* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main_->isVisible());
    const bool english = std::string(language) == "english";
    EXPECT_EQ(Lines(w->MeasureList), english ? ThreeLinesInEnglish() : ThreeLines());
    // No run has left results; three measures stepping take 3 × 1.35 = 4.05 s.
    EXPECT_FALSE(w->ShowResult->isVisibleTo(w));
    EXPECT_FALSE(w->AutoAnalyse[1]->isVisibleTo(w));
    EXPECT_EQ(w->CalcTid->text().toStdString(),
              english ? "Estimated time of the analysis: 4 seconds" : "Beräknad tid för analys är 4 sekunder");
    // The window speaks the language chosen, its own captions too.
    EXPECT_EQ(w->windowTitle().toStdString(), english ? "Total analysis" : "Totalanalys");
    EXPECT_EQ(w->Delete->text().toStdString(), english ? "Delete" : "Ta bort");
    EXPECT_EQ(w->Analysmetod[0]->text().toStdString(),
              english ? "Analysis of the building entered" : "Analys på inmatad byggnad");
    EXPECT_TRUE(w->Combine[0]->isChecked());
    // The limit of 5 % opens checked and shown; a limit of 0 opens unchecked.
    EXPECT_TRUE(w->LowestRentAct[0]->isChecked());
    EXPECT_EQ(w->LowestRent[0]->text().toStdString(), "5");
    EXPECT_FALSE(w->LowestRentAct[1]->isChecked());
    EXPECT_TRUE(w->ExitIfError_AutoChBxOn->isChecked());
    EXPECT_EQ(w->My_TotalAnalysVärde().ExitIfError_Auto, 1);
    // The measure editor, the panels and the file commands are there: a measure can be added,
    // opened, sorted and put in.
    for (QPushButton* b : {w->Add, w->GoTox, w->Sort, w->LifeTime_Command, w->Priser_Command}) {
      EXPECT_TRUE(b->isEnabled());
      EXPECT_NE(b->toolTip().toStdString(), popt().Language().Strings(9780));
    }
    // Shortly after opening, the first measure is selected, which shows its commands.
    if (w->MeasureList->selectedItems().isEmpty()) {
      // Until the selection comes; the guard only ends a wait that would otherwise hang.
      QEventLoop loop;
      QObject::connect(w->MeasureList, &QListWidget::itemSelectionChanged, &loop, &QEventLoop::quit);
      QTimer::singleShot(10000, &loop, &QEventLoop::quit);
      loop.exec();
    }
    EXPECT_EQ(w->MeasureList->currentRow(), 0);
    EXPECT_TRUE(w->Clone_Command->isVisibleTo(w));
    EXPECT_TRUE(w->Clone_Command->isEnabled());
    // The measure's own commands work once a measure is chosen.
    EXPECT_TRUE(w->PotIn->isEnabled());
    EXPECT_NE(w->PotIn->toolTip().toStdString(), popt().Language().Strings(9780));
    // Without a choice the measure's commands are greyed where they stand, neither gone nor moved.
    const QRect editAt = w->Edit->geometry(), copyAt = w->Clone_Command->geometry();
    w->MeasureList->setCurrentRow(-1);
    w->MeasureList->clearSelection();
    w->MeasureList_Click();
    QApplication::sendPostedEvents();
    for (QPushButton* b : {w->Edit, w->Clone_Command, w->PotIn}) {
      EXPECT_TRUE(b->isVisibleTo(w)) << b->objectName().toStdString();
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_EQ(w->Edit->geometry(), editAt);
    EXPECT_EQ(w->Clone_Command->geometry(), copyAt);
    w->MeasureList->setCurrentRow(0);
    w->MeasureList_Click();
    EXPECT_TRUE(w->Edit->isEnabled());
    const QDir shots = Shots();
    const QString suffix = QString::fromUtf8(language);
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("TotalAnalys_" + suffix + ".png")));
    w->ShowOptions();
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("TotalAnalys_Options_" + suffix + ".png")));
    w->Options->hide();
    w->ShowRunPanel();
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("TotalAnalys_RunIndikator_" + suffix + ".png")));
    w->RunIndikator->hide();
    QPointer<TotalAnalys> window = w;
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_TRUE(main_->isVisible());
  }
}

TEST_F(GuiTotalAnalys, CancelKeepsTheProjectsAnalysisAndOkReplacesItAndMarksTheProject) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->MeasureList->setCurrentRow(1);
  boxes.QueueAnswers({vbNo, vbYes});
  w->Delete->click();
  EXPECT_EQ(Lines(w->MeasureList), ThreeLines());
  w->Delete->click();
  EXPECT_EQ(Lines(w->MeasureList), (std::vector<std::string>{ThreeLines()[0], "2 - Fläktar"}));
  EXPECT_EQ(boxes.Prompts().back(), "Vill du ta bort åtgärd nr 2 (Treglas)");
  // The deletion is the window's own until OK.
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  QPointer<TotalAnalys> window = w;
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);

  w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Lines(w->MeasureList), ThreeLines());
  w->MeasureList->setCurrentRow(0);
  boxes.QueueAnswer(vbYes);
  w->Clone_Command->click();
  EXPECT_EQ(w->MeasureList->count(), 4);
  w->UseAllMeasures->click();
  window = w;
  w->ok->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_TRUE(main_->isVisible());
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 4);
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(2).Namn, "Tak");
  EXPECT_EQ(ProjectTotalAnalys().UseAllMeasure, 1);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
  // OK and Cancel never asked whether to save.
  for (const std::string& p : boxes.Prompts()) EXPECT_NE(p, "Vill du spara värden?");
}

TEST_F(GuiTotalAnalys, TheCloseBoxAsksAndOnlyYesKeepsTheEdits) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->MeasureList->setCurrentRow(2);
  boxes.QueueAnswers({vbYes, vbCancel});
  w->Delete->click();
  QPointer<TotalAnalys> window = w;
  w->close();
  ASSERT_FALSE(Gone(window));
  EXPECT_EQ(boxes.Records().back().title, "Spara värden");
  EXPECT_EQ(w->MeasureList->count(), 2);
  boxes.QueueAnswer(vbNo);
  w->close();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);

  w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->MeasureList->setCurrentRow(2);
  boxes.QueueAnswers({vbYes, vbYes});
  w->Delete->click();
  window = w;
  w->close();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 2);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
}

// Escape is one more way of closing: it asks as the close box does, and the main window, hidden
// while the measures window is open, is back before the window goes, so the program never finds
// itself without a window and ends.
TEST_F(GuiTotalAnalys, EscapeAsksAsTheCloseBoxDoesAndNeverLeavesTheProgramWithoutAWindow) {
  int lastWindowClosed = 0;
  const QMetaObject::Connection counting =
      QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&lastWindowClosed] { ++lastWindowClosed; });
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(main_->isVisible());
  w->MeasureList->setCurrentRow(2);
  boxes.QueueAnswers({vbYes, vbCancel});
  w->Delete->click();
  QPointer<TotalAnalys> window = w;
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &escape);
  ASSERT_FALSE(Gone(window));
  EXPECT_EQ(boxes.Prompts().back(), "Vill du spara värden?");
  EXPECT_EQ(w->MeasureList->count(), 2);
  boxes.QueueAnswer(vbNo);
  QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &again);
  EXPECT_TRUE(main_->isVisible());
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(lastWindowClosed, 0);
  // No kept the project's analysis as it was.
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  QObject::disconnect(counting);
}

// With nothing changed there is nothing to save: Escape and the close box close the window
// without a question and the project stays unchanged. A limit typed in the options, or one that
// does not read, is a change: they ask.
TEST_F(GuiTotalAnalys, ClosingWithNothingChangedAsksNothing) {
  const struct {
    const char* what;
    const char* limit;  // typed into the first limit, its box ticked; none: not opened
    bool asks;
  } cases[] = {{"nothing", nullptr, false}, {"a limit typed", "7", true}, {"a limit of no number", "fem", true}};
  for (const bool escape : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(escape ? "Escape, " : "close box, ") + c.what);
      boxes.Clear();
      TotalAnalys* w = OpenFromTheMenu();
      ASSERT_NE(w, nullptr);
      if (c.limit != nullptr) {
        if (!w->LowestRentAct[0]->isChecked()) w->LowestRentAct[0]->click();
        w->LowestRent[0]->setText(c.limit);
      }
      QPointer<TotalAnalys> window = w;
      if (c.asks) boxes.QueueAnswer(vbNo);
      if (escape) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &key);
      } else {
        w->close();
      }
      ASSERT_TRUE(Gone(window));
      EXPECT_TRUE(main_->isVisible());
      EXPECT_EQ(boxes.MsgBoxCount(), c.asks ? 1u : 0u) << testing::PrintToString(boxes.Prompts());
      if (c.asks && boxes.MsgBoxCount() > 0) {
        EXPECT_EQ(boxes.Prompts().back(), "Vill du spara värden?");
      }
      EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
      EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    }
  }
}

TEST_F(GuiTotalAnalys, ARefusedLimitKeepsTheOptionsOpenAndTheAnalysisUnchanged) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->Option_Command->click();
  ASSERT_TRUE(w->Options->isVisible());
  w->LowestRentAct[1]->click();
  w->LowestRent[1]->setText("fem");
  w->LowestRent[0]->setText("8");
  w->OptionOk->click();
  EXPECT_TRUE(w->Options->isVisible());
  EXPECT_EQ(boxes.Prompts().back(), popt().Language().Strings(9001) + " fem");
  EXPECT_EQ(w->My_TotalAnalysVärde().LägstaLönsamhetInd, 5.0f);  // the valid 8 waits too
  w->LowestRent[1]->setText("250");
  w->OptionOk->click();
  EXPECT_EQ(boxes.Prompts().back(), popt().Language().Strings(9087));
  w->LowestRent[1]->setText("3,5");
  w->SplitHeat->click();
  w->OptionOk->click();
  EXPECT_FALSE(w->Options->isVisible());
  EXPECT_EQ(w->My_TotalAnalysVärde().LägstaLönsamhetInd, 8.0f);
  EXPECT_EQ(w->My_TotalAnalysVärde().LägstaLönsamhet, 3.5f);
  EXPECT_EQ(w->My_TotalAnalysVärde().TaVärmeSist, 1);
  // Stop on error: "Av" turns it off and says so in the menu's title.
  w->ExitIfError_AutoChBxOff->trigger();
  EXPECT_EQ(w->My_TotalAnalysVärde().ExitIfError_Auto, 0);
  EXPECT_EQ(w->mnuExitIfError->title().toStdString(), "Avbryt vid fel (inaktiverad)");
  EXPECT_EQ(ProjectTotalAnalys().LägstaLönsamhet, 0.0f);
}

// The real editor, opened by Add inside the window: its OK stores the new measure in the working
// copy and the list shows it; the project gets it only by the window's own OK.
TEST_F(GuiTotalAnalys, AddOpensTheMeasureEditorOnTheWorkingCopyAndOnlyTheWindowsOkStoresIt) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Add->isEnabled());
  w->Add->click();
  MeasureEditorWindow* editor = MeasureEditorWindow::Loaded();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->parentWidget(), w);
  const QString name = QString::fromUtf8("Solceller på taket");
  editor->Namn->setText(name);
  emit editor->Namn->textEdited(name);
  editor->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(MeasureEditorWindow::Loaded(), nullptr);
  EXPECT_EQ(Lines(w->MeasureList).back(), "4 - Solceller på taket");
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  w->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 4);
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(4).Namn, "Solceller på taket");
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
}

// A new window measure opens on the building's window (solar factor, U-value, glazed share as
// the Fönster window holds them); emptied to zeros, which the Fönster window refuses, it is
// refused at the editor's OK, and after the measures window's OK the project saves to the bytes
// it saved to before.
TEST_F(GuiTotalAnalys, AWindowMeasureOfZerosIsRefusedAndTheProjectSavesAsBefore) {
  const std::filesystem::path file = folder_.path() / "office.QN7";
  appState().Ps_AktuelProjectFile = file.string();
  // The type catalogue every analysis of the program carries (the suite's three measures are
  // made without it).
  TotalAnalysClass catalogue;
  catalogue.SetCatalogueAndDefaults();
  TotalAnalysClass& analysis = ProjectTotalAnalys();
  analysis.ÅtgärdsTypAntal = catalogue.ÅtgärdsTypAntal;
  for (int type = 0; type <= 25; ++type) {
    analysis.ÅtgärdsSubTypAntal(type) = catalogue.ÅtgärdsSubTypAntal(type);
    for (int sub = 0; sub <= 25; ++sub) analysis.ÅtgärdsSubTypNamn(type, sub) = catalogue.ÅtgärdsSubTypNamn(type, sub);
  }
  ASSERT_TRUE(WriteProjectFile());
  const std::string before = test::ReadFile(file);
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->Add->click();
  MeasureEditorWindow* editor = MeasureEditorWindow::Loaded();
  ASSERT_NE(editor, nullptr);
  editor->TypAvÅtgärdList->setCurrentIndex(2);
  emit editor->TypAvÅtgärdList->activated(2);
  const auto& panel = editor->Panel[2];
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_NE(panel.DataText[static_cast<std::size_t>(k)], nullptr);
    EXPECT_TRUE(panel.DataText[static_cast<std::size_t>(k)]->isVisibleTo(editor));
    EXPECT_FLOAT_EQ(static_cast<float>(NumValueH(panel.DataText[static_cast<std::size_t>(k)]->text().toStdString())),
                    Bv().Bv_Window(0, k));
    panel.DataText[static_cast<std::size_t>(k)]->setText(QStringLiteral("0"));
  }
  const std::size_t prompts = boxes.Prompts().size();
  editor->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(MeasureEditorWindow::Loaded(), editor);
  EXPECT_GT(boxes.Prompts().size(), prompts);
  editor->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  w->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  ASSERT_TRUE(WriteProjectFile());
  EXPECT_TRUE(test::ReadFile(file) == before);
}

TEST_F(GuiTotalAnalys, TheEditorIsOpenedOnTheMeasureAndItsOkRefreshesTheList) {
  struct Call {
    Integer nr, newItem;
  };
  std::vector<Call> calls;
  totalAnalysLinks().OpenMeasureEditor = [&calls](Integer nr, Integer newItem, TotalAnalysClass& working,
                                                  std::function<void()> refresh) {
    calls.push_back({nr, newItem});
    // What the editor's OK does: the measure stored, the window refreshed.
    working.Åtgärd(nr).Namn = newItem == 1 ? "Solceller" : "Tak och vind";
    refresh();
  };
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Add->isEnabled());
  w->Add->click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].nr, 4);
  EXPECT_EQ(calls[0].newItem, 1);
  EXPECT_EQ(Lines(w->MeasureList).back(), "4 - Solceller");
  EXPECT_EQ(w->AntalÅtgärder->text().toStdString(), "4");
  w->MeasureList->setCurrentRow(0);
  w->Edit->click();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].nr, 1);
  EXPECT_EQ(calls[1].newItem, 0);
  EXPECT_EQ(Lines(w->MeasureList).front(), "1 - Tak och vind Tillhör Skallgrupp 2 (Klimatskal)");
  // Without a selection Edit opens nothing.
  w->MeasureList->clearSelection();
  w->MeasureList->setCurrentRow(-1);
  w->Edit->click();
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace qn7::gui
