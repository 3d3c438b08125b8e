// The measures window's panels and dialogs as a user reaches them from "Totalanalys": the
// building kept after an accepted run, the service lives with the add dialog of the measure
// editor, the prices and tariffs, the new order of the measures, the favourites and the measure
// count; what reaches the working copy, what OK hands to the project and what Cancel keeps out.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "gui/shots.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"
#include "dialogs/economy/total_analys_links.h"
#include "economy/measures/analysis_files.h"
#include "economy/measures/presets.h"
#include "gui/app/grunden.h"
#include "gui/economy/economy_commands.h"
#include "gui/economy/measure_editor.h"
#include "gui/economy/tariff_windows.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_add_brukstid.h"
#include "gui/economy/total_analys_reset.h"
#include "gui/total_analys_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "gui/shipped_office_fixture.h"
#include "gui/test_window_entry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::gui {
namespace {

std::vector<std::string> PanelLines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

void PressEnter(QLineEdit* box) {
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
}

void ClickOn(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// The office with the three measures of the window's own test, a scratch temporary folder and no
// result window.
class GuiTotalAnalysPanels : public TotalAnalysWindowTest {
 protected:
  void SetUp() override {
    TotalAnalysWindowTest::SetUp();
    totalAnalysLinks().ShowResultWindow = nullptr;
    totalAnalysLinks().UnloadResultWindow = nullptr;
    TotalAnalysClass three = ThreeMeasures();
    three.AntalBrukstider = 3;
    const Single lives[] = {15.0f, 30.0f, 40.0f};
    for (int i = 1; i <= 3; ++i) three.BrukstidsTid(i) = lives[i - 1];
    UseAnalysis(three);
  }
  void TearDown() override {
    delete TotalAnalys_Reset::Loaded();
    TotalAnalysWindowTest::TearDown();
  }
  static std::string T(Integer n) { return popt().Language().Strings(n); }
  // A template of one measure, "Från fil", written by the analysis file writer; empty when not written.
  std::string OwnTemplate(const char* name) const {
    TotalAnalysClass own;
    own.Åtgärd(1).Namn = "Från fil";
    own.AntalÅtgärder = 1;
    const std::string tot = (folder_.path() / name).string();
    return SaveAnalysis(own, 0, tot) ? tot : std::string();
  }

  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogsInPlace{dialogs};
};

TEST_F(GuiTotalAnalysPanels, TheLivesPanelLaysOutItsRowsAndOkRemovesRepeatsKeepingEachMeasuresLife) {
  TotalAnalysClass& project = ProjectTotalAnalys();
  project.Åtgärd(1).Brukstid = 3;
  project.Åtgärd(2).Brukstid = 2;
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->LifeTime_Command->click();
  ASSERT_TRUE(w->BrukstiderFrame->isVisible());
  EXPECT_EQ(w->AntalBrukstiderLabelText->text().toStdString(), "3");
  for (int k = 0; k < 25; ++k) EXPECT_EQ(w->BrukstiderÅrText[k]->isVisibleTo(w->BrukstiderFrame), k < 3) << k;
  EXPECT_EQ(w->BrukstidLabel[2]->text().toStdString(), "Livslängd3");
  EXPECT_EQ(w->BrukstiderÅrText[1]->text().toStdString(), "30");
  EXPECT_FALSE(w->DescLabel1[1]->isVisibleTo(w->BrukstiderFrame));
  // The count box holds to 1..25 and rewrites itself.
  const struct {
    const char* typed;
    const char* shown;
    int rows;
    bool secondHeads;
  } counts[] = {{"30", "25", 25, true}, {"0", "1", 1, false}, {"13", "13", 13, true}, {"12", "12", 12, false}};
  for (const auto& c : counts) {
    w->AntalBrukstiderLabelText->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(w->AntalBrukstiderLabelText->text().toStdString(), c.shown) << c.typed;
    EXPECT_TRUE(w->BrukstiderÅrText[c.rows - 1]->isVisibleTo(w->BrukstiderFrame)) << c.typed;
    if (c.rows < 25) {
      EXPECT_FALSE(w->BrukstiderÅrText[c.rows]->isVisibleTo(w->BrukstiderFrame)) << c.typed;
    }
    EXPECT_EQ(w->DescLabel1[1]->isVisibleTo(w->BrukstiderFrame), c.secondHeads) << c.typed;
  }
  // Five rows 15, 30, 15, 40, 30: rows 3 and 5 repeat rows 1 and 2.
  w->AntalBrukstiderLabelText->setText("4");
  w->AntalBrukstiderAdd->click();
  EXPECT_EQ(w->AntalBrukstiderLabelText->text().toStdString(), "5");
  const char* years[] = {"15", "30", "15", "40", "30"};
  for (int k = 0; k < 5; ++k) Type(w->BrukstiderÅrText[k], QString::fromUtf8(years[k]));
  dialogs.QueueColor(0x00FF00);
  ClickOn(w->BrukstiderFärgText[3]);
  // A year that is no life is refused and nothing is stored.
  Type(w->BrukstiderÅrText[4], "0");
  w->BrukstidsOk->click();
  // Named by its column and row, with the range of a life.
  EXPECT_EQ(boxes.Prompts().back().rfind("Tid [år] 5:\n", 0), 0u) << boxes.Prompts().back();
  EXPECT_NE(boxes.Prompts().back().find("1 till 100"), std::string::npos) << boxes.Prompts().back();
  EXPECT_TRUE(w->BrukstiderFrame->isVisible());
  EXPECT_EQ(w->My_TotalAnalysVärde().AntalBrukstider, 3);
  Type(w->BrukstiderÅrText[4], "30");
  w->AnvändBrukstidsfärg->click();
  w->BrukstidsOk->click();
  EXPECT_FALSE(w->BrukstiderFrame->isVisible());
  TotalAnalysClass& work = w->My_TotalAnalysVärde();
  ASSERT_EQ(work.AntalBrukstider, 3);
  EXPECT_EQ(work.BrukstidsTid(3), 40.0f);
  EXPECT_EQ(work.BrukstidsFärg(3), 0x00FF00);
  EXPECT_EQ(work.AnvändBrukstidsfärg, 1);
  // Measure 1 was in class 3 (15 years again): it keeps its 15 years in class 1.
  EXPECT_EQ(work.Åtgärd(1).Brukstid, 1);
  EXPECT_EQ(work.BrukstidsTid(work.Åtgärd(1).Brukstid), 15.0f);
  EXPECT_EQ(work.Åtgärd(2).Brukstid, 2);
  // Cancel after edits leaves the lives as stored; the panel shows them again.
  w->LifeTime_Command->click();
  w->AntalBrukstiderLabelText->setText("1");
  w->BrukstidsCancel->click();
  EXPECT_EQ(work.AntalBrukstider, 3);
  w->LifeTime_Command->click();
  EXPECT_EQ(w->AntalBrukstiderLabelText->text().toStdString(), "3");
  w->BrukstidsCancel->click();
  EXPECT_EQ(ProjectTotalAnalys().BrukstidsTid(3), 40.0f);  // the project's until OK
  w->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Brukstid, 1);
  EXPECT_EQ(ProjectTotalAnalys().BrukstidsFärg(3), 0x00FF00);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
}

// The editor's "Lägg till" opens the add dialog on the working copy: years a class has are
// refused and the dialog stays; a new one becomes the measure's class at once.
TEST_F(GuiTotalAnalysPanels, TheEditorsAddDialogRefusesARepeatedLifeAndSelectsTheNewOne) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->MeasureList->setCurrentRow(0);
  w->Edit->click();
  MeasureEditorWindow* editor = MeasureEditorWindow::Loaded();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->AddBruksTid->isEnabled());
  bool stayed = false;
  test::ModalDriver<TotalAnalysAddBrukstid> driver([&](TotalAnalysAddBrukstid* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Addera en brukstid"));
    EXPECT_EQ(d->BrukstiderÅrText->text(), "0");
    d->BrukstiderÅrText->setText("15");
    d->ok->click();
    stayed = d->isVisible();
    d->BrukstiderÅrText->setText("abc");
    d->ok->click();
    d->BrukstiderÅrText->setText("25");
    d->ok->click();
  });
  editor->AddBruksTid->click();
  EXPECT_TRUE(driver.Acted());
  EXPECT_TRUE(stayed);
  ASSERT_GE(boxes.Prompts().size(), 2u);
  EXPECT_EQ(boxes.Prompts()[boxes.Prompts().size() - 2], "Brukstiden 15 finns redan!");
  // The message names the box, what is wrong and the classes' range (1 to 100 years).
  const std::string refusal = boxes.Prompts().back();
  EXPECT_EQ(refusal.rfind("Brukstid [år]:\n", 0), 0u) << refusal;
  EXPECT_NE(refusal.find("\"abc\""), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("1 till 100"), std::string::npos) << refusal;
  EXPECT_EQ(w->My_TotalAnalysVärde().AntalBrukstider, 4);
  EXPECT_EQ(w->My_TotalAnalysVärde().BrukstidsTid(4), 25.0f);
  ASSERT_EQ(editor->Brukstid->count(), 4);
  EXPECT_EQ(editor->Brukstid->currentIndex(), 3);
  EXPECT_EQ(editor->Brukstid->currentText(), "25");
  editor->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The class is the working copy's: Cancel of the window keeps it out of the project.
  w->Cancel->click();
  EXPECT_EQ(ProjectTotalAnalys().AntalBrukstider, 3);
}

// The add dialog's years with texts no life can be (a life is 1..100 years): each refused with a
// message, the dialog stays and the working copy keeps its classes.
TEST_F(GuiTotalAnalysPanels, TheAddDialogRefusesWhatIsNoServiceLife) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->MeasureList->setCurrentRow(0);
  w->Edit->click();
  MeasureEditorWindow* editor = MeasureEditorWindow::Loaded();
  ASSERT_NE(editor, nullptr);
  const Integer classes = w->My_TotalAnalysVärde().AntalBrukstider;
  std::vector<std::string> stayedFor;
  test::ModalDriver<TotalAnalysAddBrukstid> driver([&](TotalAnalysAddBrukstid* d) {
    for (const char* text : {"", "abc", "0", "-5", "101", "1e30"}) {
      const std::size_t told = boxes.Prompts().size();
      d->BrukstiderÅrText->setText(QString::fromUtf8(text));
      d->ok->click();
      if (d->isVisible() && boxes.Prompts().size() == told + 1 && w->My_TotalAnalysVärde().AntalBrukstider == classes)
        stayedFor.push_back(text);
    }
    d->BrukstiderÅrText->setText("12,5");
    d->ok->click();
  });
  editor->AddBruksTid->click();
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(stayedFor, (std::vector<std::string>{"", "abc", "0", "-5", "101", "1e30"}));
  EXPECT_EQ(w->My_TotalAnalysVärde().AntalBrukstider, classes + 1);
  EXPECT_EQ(w->My_TotalAnalysVärde().BrukstidsTid(classes + 1), 12.5f);
  editor->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GuiTotalAnalysPanels, PricesAreStoredOnlyByOkAndTheTariffIsEditedInPlace) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  TotalAnalysClass& work = w->My_TotalAnalysVärde();
  w->Priser_Command->click();
  ASSERT_TRUE(w->FrameForPrices->isVisible());
  EXPECT_FALSE(w->Options->isVisible());
  EXPECT_FALSE(w->EditTaxesystem[1]->isVisibleTo(w->FrameForPrices));
  // The box shows the analysis's choice; a price of the analysis's own says that it overrides
  // the heating parts' price.
  EXPECT_EQ(w->UsePrice_OffHeat->isChecked(), work.PrisVärmeVal == 1);
  if (w->UsePrice_OffHeat->isChecked()) w->UsePrice_OffHeat->click();
  EXPECT_TRUE(w->ManuellIndata[0]->isVisibleTo(w->FrameForPrices));
  EXPECT_TRUE(w->OwnHeatPriceNote->isVisibleTo(w->FrameForPrices));
  EXPECT_EQ(w->OwnHeatPriceNote->text().toStdString(), T(9873));
  // Heat priced by the heating parts again: its price and tariff go.
  w->UsePrice_OffHeat->click();
  EXPECT_FALSE(w->OwnHeatPriceNote->isVisibleTo(w->FrameForPrices));
  EXPECT_FALSE(w->ManuellIndata[0]->isVisibleTo(w->FrameForPrices));
  EXPECT_FALSE(w->Taxesystem_Check[0]->isVisibleTo(w->FrameForPrices));
  EXPECT_FALSE(w->EditTaxesystem[0]->isVisibleTo(w->FrameForPrices));
  w->Taxesystem_Check[1]->click();
  EXPECT_TRUE(w->EditTaxesystem[1]->isVisibleTo(w->FrameForPrices));
  // Each refusal names the carrier's box, what was typed and the range with its unit.
  for (const char* typed : {"150", "-1", "ett"}) {
    w->ManuellIndata[1]->setText(QString::fromUtf8(typed));
    w->PriceOk->click();
    const std::string said = boxes.Prompts().back();
    EXPECT_EQ(said.rfind("EL: Pris:\n", 0), 0u) << said;
    EXPECT_NE(said.find(typed), std::string::npos) << said;
    EXPECT_NE(said.find("0 till 100 kr/kWh"), std::string::npos) << said;
    EXPECT_TRUE(w->FrameForPrices->isVisible());
    EXPECT_EQ(work.PrisElTaxeUseSystem, 0) << typed;  // nothing stored
  }
  w->ManuellIndata[1]->setText("1,5");
  w->ManuellIndata[2]->setText("0.7");
  w->PriceOk->click();
  EXPECT_FALSE(w->FrameForPrices->isVisible());
  EXPECT_EQ(work.PrisEl, 1.5f);
  EXPECT_EQ(work.PrisKyla, 0.7f);
  EXPECT_EQ(work.PrisVärmeVal, 1);
  EXPECT_EQ(work.PrisVärmeTaxeUseSystem, 0);
  EXPECT_EQ(work.PrisElTaxeUseSystem, 1);
  // Cancel drops what was typed; the next opening shows what is stored.
  w->MNUPriser->trigger();
  w->ManuellIndata[1]->setText("9");
  w->PriceCancel->click();
  EXPECT_EQ(work.PrisEl, 1.5f);
  w->Priser_Command->click();
  EXPECT_EQ(w->ManuellIndata[1]->text().toStdString(), "1,5");
  // "Ändra" edits the working copy's tariff itself, and no calculation follows.
  test::ModalDriver<Fjarrvarmetaxa> driver([](Fjarrvarmetaxa* d) {
    d->ENERGI_VINTER_AVGIFT[0]->setText("0,9");
    d->ok->click();
  });
  w->EditTaxesystem[1]->click();
  EXPECT_TRUE(driver.Acted());
  EXPECT_FLOAT_EQ(work.PrisElTaxeSystem().EnergiPris(1, 0), 0.9f);
  w->PriceCancel->click();
  EXPECT_FLOAT_EQ(work.PrisElTaxeSystem().EnergiPris(1, 0), 0.9f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  w->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().PrisEl, 1.5f);
  EXPECT_EQ(ProjectTotalAnalys().PrisElTaxeUseSystem, 1);
  EXPECT_FLOAT_EQ(ProjectTotalAnalys().PrisElTaxeSystem().EnergiPris(1, 0), 0.9f);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiTotalAnalysPanels, TheLimitsCaptionsAndBoxesFollowTheirTicks) {
  ProjectTotalAnalys().LägstaLönsamhetInd = 5.0f;
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->Option_Command->click();
  EXPECT_EQ(w->LowestRentAct[0]->text(), QString::fromUtf8("Utför inte åtgärd med ränta lägre än "));
  EXPECT_EQ(w->LowestRent[0]->text().toStdString(), "5");
  EXPECT_TRUE(w->LowestRentLabel[0]->isVisibleTo(w->Options));
  EXPECT_EQ(w->LowestRentAct[1]->text(),
            QString::fromUtf8("Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)"));
  EXPECT_FALSE(w->LowestRent[1]->isVisibleTo(w->Options));
  w->LowestRentAct[0]->click();
  EXPECT_EQ(w->LowestRent[0]->text().toStdString(), "0");
  EXPECT_FALSE(w->LowestRent[0]->isVisibleTo(w->Options));
  // The heat limits only with the heat measures last.
  EXPECT_FALSE(w->LowestRentAct[2]->isVisibleTo(w->Options));
  w->SplitHeat->click();
  EXPECT_TRUE(w->LowestRentAct[2]->isVisibleTo(w->Options));
  EXPECT_TRUE(w->LowestRentAct[3]->isVisibleTo(w->Options));
  w->ValKod[1]->click();  // "Prioritera låg driftkostnad"
  w->OptionOk->click();
  EXPECT_EQ(w->My_TotalAnalysVärde().LägstaLönsamhetInd, 0.0f);
  EXPECT_EQ(w->My_TotalAnalysVärde().TaVärmeSist, 1);
  EXPECT_EQ(w->My_TotalAnalysVärde().ValKod, 1);
  // OK hands the choices to the project's analysis, the ranking among them.
  w->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().ValKod, 1);
  EXPECT_EQ(ProjectTotalAnalys().TaVärmeSist, 1);
}

TEST_F(GuiTotalAnalysPanels, SortingLocksTheWindowAndOkRenumbersTheMeasuresInTheNewOrder) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> before = PanelLines(w->MeasureList);
  const bool goToxEnabled = w->GoTox->isEnabled();
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "OK" : "Avbryt");
    w->Sort->click();
    ASSERT_TRUE(w->SortFrame->isVisible());
    for (QWidget* c : std::initializer_list<QWidget*>{w->Add, w->Delete, w->Sort, w->Edit, w->GoTox})
      EXPECT_FALSE(c->isVisibleTo(w));
    for (QWidget* c : std::initializer_list<QWidget*>{w->ok, w->Cancel, w->AntalÅtgärder, w->AutoAnalyse[0]})
      EXPECT_FALSE(c->isEnabled());
    EXPECT_FALSE(w->mnuArkiv->menuAction()->isEnabled());
    EXPECT_FALSE(w->mnuFav->menuAction()->isEnabled());
    EXPECT_TRUE(w->Sort->font().bold());
    // "Fläktar" first, then "Tak"; "Treglas" follows as it was not moved.
    w->MeasureList->clearSelection();
    w->MeasureList->item(2)->setSelected(true);
    w->CommandMove[0]->click();
    w->MeasureList->clearSelection();
    w->MeasureList->item(0)->setSelected(true);
    w->CommandMove[0]->click();
    EXPECT_EQ(PanelLines(w->ÅtgärderList_To), (std::vector<std::string>{before[2], before[0]}));
    EXPECT_EQ(PanelLines(w->MeasureList), (std::vector<std::string>{before[1]}));
    // Choosing in the list does not bring the locked commands back.
    EXPECT_FALSE(w->Edit->isVisibleTo(w));
    EXPECT_FALSE(w->Clone_Command->isVisibleTo(w));
    (keep ? w->SortOk : w->CommandCancel)->click();
    EXPECT_FALSE(w->SortFrame->isVisible());
    EXPECT_TRUE(w->ok->isEnabled());
    EXPECT_TRUE(w->Add->isVisibleTo(w));
    EXPECT_FALSE(w->Sort->font().bold());
    EXPECT_EQ(w->GoTox->isEnabled(), goToxEnabled);  // as it was before the lock
  }
  EXPECT_EQ(PanelLines(w->MeasureList),
            (std::vector<std::string>{"1 - Fläktar", "2 - Tak Tillhör Skallgrupp 2 (Klimatskal)",
                                      "3 - Treglas Tillhör Kombinationsgrupp 1 (Fönster)"}));
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Tak");
  w->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Fläktar");
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(2).SkallGrupp, 2);
}

// Entries dragged from `from` (those selected) and dropped on `onto`; whether the drop was taken.
bool DragSelected(QListWidget* from, QListWidget* onto) {
  const std::unique_ptr<QMimeData> data(from->model()->mimeData(from->selectionModel()->selectedIndexes()));
  if (data == nullptr) return false;
  const QPointF at(onto->viewport()->width() / 2.0, onto->viewport()->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(onto->viewport(), &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(onto->viewport(), &drop);
  return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

TEST_F(GuiTotalAnalysPanels, DraggingBetweenTheSortListsMovesAsTheArrowsDoAndWithinAListNothing) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> before = PanelLines(w->MeasureList);
  w->MeasureList->item(1)->setSelected(true);
  EXPECT_FALSE(DragSelected(w->MeasureList, w->ÅtgärderList_To));  // the panel is not open
  w->Sort->click();
  struct Drag {
    int row;      // selected in the list dragged from
    bool toNew;   // from the measure list to the new list, else back
    bool within;  // dropped on the list it came from
    std::vector<std::string> rest, placed;
  };
  const Drag drags[] = {
      {2, true, false, {before[0], before[1]}, {before[2]}},
      {0, true, true, {before[0], before[1]}, {before[2]}},
      {0, true, false, {before[1]}, {before[2], before[0]}},
      {1, false, false, {before[1], before[0]}, {before[2]}},
  };
  for (const Drag& d : drags) {
    QListWidget* from = d.toNew ? w->MeasureList : w->ÅtgärderList_To;
    QListWidget* onto = d.within ? from : (d.toNew ? w->ÅtgärderList_To : w->MeasureList);
    from->clearSelection();
    from->item(d.row)->setSelected(true);
    EXPECT_EQ(DragSelected(from, onto), !d.within) << d.row;
    EXPECT_EQ(PanelLines(w->MeasureList), d.rest) << d.row;
    EXPECT_EQ(PanelLines(w->ÅtgärderList_To), d.placed) << d.row;
  }
  w->SortOk->click();  // the placed one first, the rest after in their order
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Tak");
  w->ok->click();
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Fläktar");
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(2).Namn, "Treglas");
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(3).Namn, "Tak");
}

// Every box the window reads a figure from, with texts no such figure can be: a collector area
// is 0..10⁶ m², a profitability limit −100..100 %, a price 0..100 kr/kWh, a service life 1..100
// years, the number of measures 0..254, and none is a text that is no number. Each is refused
// with a message, its panel stays open and the working copy keeps its value; a figure in range
// with a decimal comma or point is taken.
TEST_F(GuiTotalAnalysPanels, EveryTypedBoxRefusesWhatIsNoFigureOfItsKindAndStoresNothing) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  TotalAnalysClass& work = w->My_TotalAnalysVärde();
  w->Option_Command->click();
  if (!w->LowestRentAct[0]->isChecked()) w->LowestRentAct[0]->click();
  w->OptionOk->click();
  ASSERT_FALSE(w->Options->isVisible());
  const auto click = [](QPushButton* b) { return [b] { b->click(); }; };
  const struct Box {
    const char* name;
    QLineEdit* box;
    QWidget* panel;  // null: the box lies on the window itself
    std::function<void()> open, ok;
    std::vector<const char*> refused;
    const char* taken;
    std::function<double()> stored;
    double value;
  } boxesOfWindow[] = {
      {"SolfångarArea", w->SolfångarArea, w->Options, click(w->Option_Command), click(w->OptionOk),
       {"", "abc", "-5", "1e30", "1,5e7"}, "120,5", [&work] { return double(work.SolarArea); }, 120.5},
      {"LowestRent(0)", w->LowestRent[0], w->Options, click(w->Option_Command), click(w->OptionOk),
       {"abc", "-101", "1e30"}, "7.5", [&work] { return double(work.LägstaLönsamhetInd); }, 7.5},
      {"ManuellIndata(1)", w->ManuellIndata[1], w->FrameForPrices, click(w->Priser_Command), click(w->PriceOk),
       {"", "abc", "-1", "101", "1e30"}, "1.25", [&work] { return double(work.PrisEl); }, 1.25},
      {"BrukstiderÅrText(0)", w->BrukstiderÅrText[0], w->BrukstiderFrame, click(w->LifeTime_Command),
       click(w->BrukstidsOk), {"0", "abc", "101", "1e30"}, "12,5", [&work] { return double(work.BrukstidsTid(1)); }, 12.5},
      {"AntalBrukstiderLabelText", w->AntalBrukstiderLabelText, w->BrukstiderFrame, click(w->LifeTime_Command),
       click(w->BrukstidsOk), {"abc", "3x"}, "3", [&work] { return double(work.AntalBrukstider); }, 3.0},
      {"AntalÅtgärder", w->AntalÅtgärder, nullptr, [] {}, [w] { emit w->AntalÅtgärder->editingFinished(); },
       // raised: a smaller count asks first (ACountThatLeavesMeasuresOutIsAskedAndNoKeepsThemAll)
       {"abc", "-1", "255", "1e30"}, "4", [&work] { return double(work.AntalÅtgärder); }, 4.0},
  };
  for (const Box& b : boxesOfWindow) {
    SCOPED_TRACE(b.name);
    for (const char* text : b.refused) {
      SCOPED_TRACE(text);
      b.open();
      const double before = b.stored();
      const std::size_t told = boxes.Prompts().size();
      b.box->setText(QString::fromUtf8(text));
      b.ok();
      EXPECT_EQ(boxes.Prompts().size(), told + 1);
      if (b.panel != nullptr) {
        EXPECT_TRUE(b.panel->isVisible());
      }
      EXPECT_EQ(b.stored(), before);
      w->HideOverlayPanels();
    }
    b.open();
    const std::size_t told = boxes.Prompts().size();
    b.box->setText(QString::fromUtf8(b.taken));
    b.ok();
    EXPECT_EQ(boxes.Prompts().size(), told);
    if (b.panel != nullptr) {
      EXPECT_FALSE(b.panel->isVisible());
    }
    EXPECT_FLOAT_EQ(b.stored(), b.value);
  }
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);  // the working copy only, until the window's OK
  // The collector area is named by its frame, not by a bare "Area".
  w->Option_Command->click();
  w->SolfångarArea->setText(QStringLiteral("-600"));
  w->OptionOk->click();
  ASSERT_FALSE(boxes.Prompts().empty());
  EXPECT_EQ(boxes.Prompts().back().rfind(std::string("Area för solfångare/Solceller:\n"), 0), 0u) << boxes.Prompts().back();
  w->HideOverlayPanels();
}

TEST_F(GuiTotalAnalysPanels, TheCountBoxShowsHidesAndRefusesMeasures) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const struct {
    const char* typed;
    int lines;
  } counts[] = {{"5", 5}, {"2", 2}, {"5", 5}};
  for (const auto& c : counts) {
    if (c.lines < w->MeasureList->count()) boxes.QueueAnswer(vbYes);  // measures left out: asked
    Type(w->AntalÅtgärder, QString::fromUtf8(c.typed));
    PressEnter(w->AntalÅtgärder);
    EXPECT_EQ(w->MeasureList->count(), c.lines) << c.typed;
  }
  EXPECT_EQ(w->MeasureList->item(2)->text().toStdString(), "3 - Fläktar");  // shown again, unchanged
  EXPECT_EQ(w->CalcTid->text().toStdString(), "Beräknad tid för analys är 6 sekunder");  // 5 × 1.35 s
  Type(w->AntalÅtgärder, "300");
  PressEnter(w->AntalÅtgärder);
  EXPECT_EQ(boxes.Prompts().back(), T(9006));
  EXPECT_EQ(w->AntalÅtgärder->text().toStdString(), "5");
  EXPECT_EQ(w->My_TotalAnalysVärde().AntalÅtgärder, 5);
}

// A smaller count leaves measures out, and they are not stored with the analysis: it is asked
// first. No keeps every measure and the box's count, and OK then stores the analysis as it was;
// Yes takes the count.
TEST_F(GuiTotalAnalysPanels, ACountThatLeavesMeasuresOutIsAskedAndNoKeepsThemAll) {
  const struct {
    const char* language;
    const char* askedFor0;
    const char* askedFor1;
  } languages[] = {
      {"svenska", "Antalet 0 lämnar 3 av åtgärderna utanför; de tas bort när analysen lagras. Vill du minska antalet?",
       "Antalet 1 lämnar 2 av åtgärderna utanför; de tas bort när analysen lagras. Vill du minska antalet?"},
      {"english",
       "The number 0 leaves 3 of the measures out; they are removed when the analysis is stored. Do you want to "
       "reduce the number?",
       "The number 1 leaves 2 of the measures out; they are removed when the analysis is stored. Do you want to "
       "reduce the number?"},
  };
  const std::string stored = (folder_.path() / "stored.tot").string();
  const auto storedBytes = [&stored] {
    std::filesystem::remove(stored);
    return SaveAnalysis(ProjectTotalAnalys(), 0, stored) ? test::ReadFile(stored) : std::string();
  };
  const std::string before = storedBytes();
  ASSERT_FALSE(before.empty());
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    LoadLanguage(l.language);
    TotalAnalys* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    boxes.Clear();
    boxes.QueueAnswer(vbNo);
    Type(w->AntalÅtgärder, "0");
    PressEnter(w->AntalÅtgärder);
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{l.askedFor0});
    EXPECT_EQ(w->My_TotalAnalysVärde().AntalÅtgärder, 3);
    EXPECT_EQ(w->MeasureList->count(), 3);
    EXPECT_EQ(w->AntalÅtgärder->text().toStdString(), "3");
    QPointer<TotalAnalys> window = w;
    w->ok->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
    EXPECT_TRUE(storedBytes() == before) << "the analysis changed";
  }
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  boxes.Clear();
  boxes.QueueAnswer(vbYes);
  Type(w->AntalÅtgärder, "1");
  PressEnter(w->AntalÅtgärder);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{languages[1].askedFor1});
  EXPECT_EQ(w->My_TotalAnalysVärde().AntalÅtgärder, 1);
  EXPECT_EQ(w->MeasureList->count(), 1);
  // Raising it again asks nothing.
  Type(w->AntalÅtgärder, "3");
  PressEnter(w->AntalÅtgärder);
  EXPECT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(w->MeasureList->count(), 3);
}

TEST_F(GuiTotalAnalysPanels, FavouritesFillTheAnalysisAndTheirTableReachesTheSettingsOnlyByOk) {
  const std::string tot = OwnTemplate("paket.tot");
  ASSERT_FALSE(tot.empty());
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->mnuSubItem.size(), 7u);
  EXPECT_EQ(w->mnuFav->actions().back(), w->MNUAdminFavorits);
  w->mnuSubItem[6]->trigger();  // "5 Bergvärmepumpar"
  ASSERT_EQ(w->MeasureList->count(), 5);
  EXPECT_EQ(w->MeasureList->item(4)->text().toStdString(),
            "5 - Bergvärmepump 5 Tillhör EjKombinationsgrupp 1 (Värmepump)");
  EXPECT_EQ(w->AntalÅtgärder->text().toStdString(), "5");
  w->mnuSubItem[3]->trigger();  // "Standardanalys äldre kontor": the office renovation package
  TotalAnalysClass office;
  Set_Kontor_Ombyggnad(office);
  EXPECT_EQ(w->MeasureList->count(), office.AntalÅtgärder);
  EXPECT_EQ(w->AntalÅtgärder->text().toStdString(), std::to_string(office.AntalÅtgärder));

  w->MNUAdminFavorits->trigger();
  ASSERT_TRUE(w->AdminFavorits->isVisible());
  EXPECT_EQ(w->FavoritLista->count(), 7);
  EXPECT_EQ(w->FavoritLista->currentRow(), 6);
  EXPECT_TRUE(w->FavAdmOption[0]->isChecked());
  EXPECT_TRUE(w->StdÅtgärdslist->isVisibleTo(w->AdminFavorits));
  w->AddFav->click();
  ASSERT_EQ(w->FavoritLista->count(), 8);
  EXPECT_EQ(w->FavÅText->text().toStdString(), "Ny favorit");
  EXPECT_TRUE(w->FavAdmOption[1]->isChecked());
  EXPECT_TRUE(w->FileName2->isVisibleTo(w->AdminFavorits));
  Type(w->FavÅText, "Min mall");
  Type(w->FileName2, "¤XYZ");
  w->AdminFavoritsClose->click();
  ASSERT_EQ(w->mnuSubItem.size(), 8u);
  EXPECT_EQ(w->mnuSubItem[7]->text().toStdString(), "Min mall");
  w->mnuSubItem[7]->trigger();
  EXPECT_EQ(boxes.Prompts().back(), "Denna(Min mall) har inte lagts in ännu. Kommer inom kort!");
  w->MNUAdminFavorits->trigger();  // the last entry, "Min mall", selected
  Type(w->FileName2, QString::fromStdString(tot));
  w->AdminFavoritsClose->click();
  w->mnuSubItem[7]->trigger();
  EXPECT_EQ(PanelLines(w->MeasureList), (std::vector<std::string>{"1 - Från fil"}));
  EXPECT_EQ(w->windowTitle().toStdString(), "TotalAnalys - Min mall");
  // Deleting asks first; with two left the last cannot go.
  w->MNUAdminFavorits->trigger();
  boxes.QueueAnswers({vbNo, vbYes});
  w->DeleteFavorit->click();
  EXPECT_EQ(w->FavoritLista->count(), 8);
  w->DeleteFavorit->click();
  EXPECT_EQ(w->FavoritLista->count(), 7);
  EXPECT_EQ(boxes.Records().back().title, "Ta bort!");
  w->AddFav->click();
  Type(w->FavÅText, "Min mall");
  w->AdminFavoritsClose->click();
  EXPECT_EQ(popt().TotalAnalys_Fav_Ant, 7);  // the settings follow only the window's OK
  QPointer<TotalAnalys> window = w;
  w->ok->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(popt().TotalAnalys_Fav_Ant, 8);
  EXPECT_EQ(popt().TotalAnalys_Fav_Name(7), "Min mall");
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Från fil");

  // Restoring gives the seven again; Cancel keeps the settings as they were.
  w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->mnuSubItem.size(), 8u);
  w->MNUAdminFavorits->trigger();
  boxes.QueueAnswer(vbYes);
  w->reset->click();
  EXPECT_EQ(w->FavoritLista->count(), 7);
  w->AdminFavoritsClose->click();
  EXPECT_EQ(w->mnuSubItem.size(), 7u);
  w->Cancel->click();
  EXPECT_EQ(popt().TotalAnalys_Fav_Ant, 8);
}

TEST_F(GuiTotalAnalysPanels, ThePanelsAndDialogsArePhotographedInBothLanguages) {
  const QDir shots = Shots();
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    const QString suffix = QString::fromUtf8(language);
    TotalAnalys* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    w->LifeTime_Command->click();
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("TotalAnalys_Brukstider_" + suffix + ".png")));
    w->Priser_Command->click();
    w->Taxesystem_Check[2]->click();
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("TotalAnalys_Priser_" + suffix + ".png")));
    w->PriceCancel->click();
    w->Sort->click();
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("TotalAnalys_Sortera_" + suffix + ".png")));
    w->CommandCancel->click();
    w->MNUAdminFavorits->trigger();
    EXPECT_EQ(w->DeleteFavorit->text(), std::string(language) == "english" ? QStringLiteral("Delete") : QStringLiteral("Ta bort"));
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("TotalAnalys_Favoriter_" + suffix + ".png")));
    w->AdminFavoritsClose->click();
    auto* add = new TotalAnalysAddBrukstid(w->My_TotalAnalysVärde(), w);
    add->show();
    EXPECT_TRUE(SaveShot(add->grab(), shots.filePath("TotalAnalysAddBrukstid_" + suffix + ".png")));
    delete add;
    QPointer<TotalAnalys> window = w;
    w->Cancel->click();
    ASSERT_TRUE(Gone(window));
    // Without measures taken in, the measured building is not offered.
    TotalAnalys_Reset* reset = TotalAnalys_Reset::ShowModeless(false);
    EXPECT_FALSE(reset->ValAvByggnadDo[1]->isVisibleTo(reset));
    delete reset;
    reset = TotalAnalys_Reset::ShowModeless(true);
    EXPECT_TRUE(reset->ValAvByggnadDo[1]->isVisibleTo(reset));
    EXPECT_TRUE(SaveShot(reset->grab(), shots.filePath("TotalAnalys_Reset_" + suffix + ".png")));
    reset->ValAvByggnadDo[2]->click();
    EXPECT_TRUE(reset->AllaÅtgärder->isVisible());
    EXPECT_TRUE(SaveShot(reset->grab(), shots.filePath("TotalAnalys_Reset_Delatgardad_" + suffix + ".png")));
    delete reset;
  }
}

// ---- The building kept after a run --------------------------------------------------------------

// The office in a program folder of its own with its climate, two roof measures that halve and
// take a fifth off the roof's U-value, both taken in whatever they earn.
class GuiTotalAnalysReset : public test::ShippedOfficeWindowTest {
 protected:
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    settingsStartupState().Ps_TempFolder = (folder_.path() / "temp").string();
    std::filesystem::create_directories(folder_.path() / "temp");
    savedLinks_ = totalAnalysLinks();
    totalAnalysLinks().ShowResultWindow = nullptr;
    totalAnalysLinks().UnloadResultWindow = nullptr;
    TotalAnalysClass two;
    two.PrisVärme = 1.0f;
    two.PrisEl = 1.0f;
    two.ValKod = 2;
    two.UseAllMeasure = 1;
    two.AntalBrukstider = 1;
    two.BrukstidsTid(1) = 30.0f;
    const struct {
      const char* name;
      const char* factor;
    } roofs[] = {{"Tak hälften", "0,5"}, {"Tak 0,8", "0,8"}};
    for (int m = 1; m <= 2; ++m) {
      TotalAnalysÅtgärdClass& roof = two.Åtgärd(m);
      roof.Namn = roofs[m - 1].name;
      roof.typ = 4;
      roof.UnderTyp = 1;
      roof.Data(1, roofs[m - 1].factor);
      roof.kostnad = 1.0f;
      roof.KostnadSort = 0;
      roof.Brukstid = 1;
    }
    ProjectTotalAnalys().CopyOf(two);
    u0_ = Bv().Bv_Roof[2];
    path_ = appState().Ps_AktuelProjectFile;
    main_ = std::make_unique<Grunden>();
    main_->show();
  }
  void TearDown() override {
    delete TotalAnalys::Loaded();
    delete TotalAnalys_Reset::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    totalAnalysLinks() = savedLinks_;
    main_.reset();
    ShippedOfficeWindowTest::TearDown();
  }
  TotalAnalys* Open() {
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNU_Total"));
    if (item == nullptr) return nullptr;
    item->trigger();
    return Settled(TotalAnalys::Loaded());
  }
  // A run of the two measures, then OK: the choice of building is over the main window.
  TotalAnalys_Reset* RunAndAccept(TotalAnalys* w) {
    w->AutoAnalyse[0]->click();
    if (w->My_TotalAnalysVärde().AntalImplementeringar != 2) return nullptr;
    w->ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return TotalAnalys_Reset::Loaded();
  }

  std::unique_ptr<Grunden> main_;
  TotalAnalysLinks savedLinks_;
  double u0_ = 0.0;
  std::string path_;
};

TEST_F(GuiTotalAnalysReset, TheMeasuredBuildingCarriesThePackageAndThePartialOneTheTickedMeasures) {
  const struct {
    const char* name;
    bool partial;
    double factor;  // of the roof's U-value
  } cases[] = {{"Åtgärdad byggnad", false, 0.5 * 0.8}, {"Delåtgärdad byggnad, the second only", true, 0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Bv().Bv_Roof[2], static_cast<Single>(u0_));
    TotalAnalys* w = Open();
    ASSERT_NE(w, nullptr);
    TotalAnalys_Reset* reset = RunAndAccept(w);
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(reset->ValAvByggnadDo[1]->isVisibleTo(reset));
    // The run worked on copies: until a choice the project is the one the window opened on.
    EXPECT_EQ(Bv().Bv_Roof[2], static_cast<Single>(u0_));
    // A stamp of a save long ago: the project keeps it, and its edit stamp is now.
    appState().Pv_SavedChangeTime = 1.0;
    QPointer<TotalAnalys_Reset> open = reset;
    if (c.partial) {
      reset->ValAvByggnadDo[2]->click();
      ASSERT_TRUE(reset->AllaÅtgärder->isVisible());
      EXPECT_EQ(reset->Åtg[0]->text(), QString::fromUtf8("Tak hälften"));
      EXPECT_EQ(reset->Åtg[1]->text(), QString::fromUtf8("Tak 0,8"));
      EXPECT_TRUE(reset->Åtg[0]->isChecked());  // both are in the package
      EXPECT_TRUE(reset->Åtg[1]->isChecked());
      for (int k = 2; k < 40; ++k) EXPECT_FALSE(reset->Åtg[k]->isVisibleTo(reset->AllaÅtgärder)) << k;
      reset->Cancel->click();
      EXPECT_FALSE(reset->AllaÅtgärder->isVisible());
      EXPECT_TRUE(reset->ValAvByggnadDo[0]->isVisible());
      reset->ValAvByggnadDo[2]->click();
      reset->Åtg[0]->click();
      reset->ok->click();
    } else {
      reset->ValAvByggnadDo[1]->click();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
    EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], static_cast<Single>(u0_ * c.factor));
    // The project keeps its file and the analysis just accepted, and counts as changed.
    EXPECT_EQ(appState().Ps_AktuelProjectFile, path_);
    EXPECT_EQ(ProjectTotalAnalys().AntalImplementeringar, 2);
    EXPECT_EQ(ProjectTotalAnalys().Åtgärd(2).Namn, "Tak 0,8");
    EXPECT_EQ(appState().Pv_SavedChangeTime, 1.0);
    EXPECT_GT(Pv().Pv_ChangeTime, 1.0);
    EXPECT_EQ(storageState().Pv_SaveElsewhere, 0);
    EXPECT_EQ(appState().CurrentOperation, c.partial ? "Totalanalys Reset 1" : "Totalanalys Reset 3");
    // Back to the start for the next case.
    Bv().Bv_Roof[2] = static_cast<Single>(u0_);
  }
}

TEST_F(GuiTotalAnalysReset, TheOriginalIsTheBuildingTheWindowOpenedOnAndAnUnreadableCopyChangesNothing) {
  TotalAnalys* w = Open();
  ASSERT_NE(w, nullptr);
  // A measure put into the program from the window changes the open project.
  w->MeasureList->setCurrentRow(0);
  Pv().Pv_ChangeTime = 0;
  w->PotIn->click();
  EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], static_cast<Single>(u0_ * 0.5));
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
  TotalAnalys_Reset* reset = RunAndAccept(w);
  ASSERT_NE(reset, nullptr);
  reset->ValAvByggnadDo[0]->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TotalAnalys_Reset::Loaded(), nullptr);
  EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], static_cast<Single>(u0_));
  EXPECT_EQ(appState().CurrentOperation, "Totalanalys Reset 2");

  // The copy of the unchanged building gone: the choice says so, the dialog stays, nothing runs.
  w = Open();
  ASSERT_NE(w, nullptr);
  reset = RunAndAccept(w);
  ASSERT_NE(reset, nullptr);
  const std::string copy = ProjectTotalAnalys().memory(-1, 0, 0);
  ASSERT_TRUE(std::filesystem::exists(copy));
  std::filesystem::remove(copy);
  const double stamp = Pv().Pv_ChangeTime;
  appState().CurrentOperation = "före";
  reset->ValAvByggnadDo[0]->click();
  EXPECT_EQ(boxes.Prompts().back(), popt().Language().Strings(9004) + " " + copy);
  EXPECT_EQ(TotalAnalys_Reset::Loaded(), reset);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(appState().CurrentOperation, "före");
  // Closed another way, the project stays as the analysis left it.
  QPointer<TotalAnalys_Reset> open = reset;
  reset->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
  EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], static_cast<Single>(u0_));
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

TEST_F(GuiTotalAnalysPanels, AFavouritesFileIsTakenOnlyWhenItExistsAndLeavingTheNameBoxKeepsTheFavouriteEdited) {
  const std::string tot = OwnTemplate("egen.tot");
  ASSERT_FALSE(tot.empty());
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->MNUAdminFavorits->trigger();
  w->AddFav->click();  // entry 7, "Ny favorit", selected with an empty file box
  ASSERT_EQ(w->FavoritLista->currentRow(), 7);
  struct Choice {
    bool cancelled;
    std::string file;
    std::string shown;  // the file box and the favourite's file afterwards
  };
  const std::string missing = (folder_.path() / "saknas.tot").string();
  const Choice choices[] = {{true, "", ""}, {false, missing, ""}, {false, tot, tot}};
  for (const Choice& c : choices) {
    if (c.cancelled) {
      dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
    } else {
      dialogs.QueueOpen(c.file);
    }
    w->SelFile->click();
    EXPECT_EQ(dialogs.Records().back().file.title, "Hämta Totalmall") << c.file;
    EXPECT_EQ(w->FileName2->text().toStdString(), c.shown) << c.file;
    EXPECT_EQ(w->Session().FavFile[7], c.shown) << c.file;
  }
  EXPECT_EQ(popt().Adress().Project().Dir, folder_.path().string());
  w->AdminFavoritsClose->click();
  w->mnuSubItem[7]->trigger();
  EXPECT_EQ(PanelLines(w->MeasureList), (std::vector<std::string>{"1 - Från fil"}));

  // A new name shows in the list when the box loses the focus, and a button pressed next (which
  // takes the focus) acts on that favourite, not on the last one.
  w->MNUAdminFavorits->trigger();
  w->FavoritLista->setCurrentRow(2);
  w->FavoritLista_Click();
  Type(w->FavÅText, "Andra namnet");
  QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w->FavÅText, &leaving);
  EXPECT_EQ(w->FavoritLista->item(2)->text().toStdString(), "Andra namnet");
  EXPECT_EQ(w->FavoritLista->currentRow(), 2);
  boxes.QueueAnswer(vbYes);
  w->DeleteFavorit->click();
  EXPECT_EQ(boxes.Records().back().prompt, "Vill du ta bort favorit Andra namnet");
  ASSERT_EQ(w->Session().FavCount, 7);
  EXPECT_EQ(w->Session().FavName[6], "Ny favorit");
}

TEST_F(GuiTotalAnalysPanels, TheTemplateCommandsHideThePricesAndServiceLifePanelsWhateverTheOutcome) {
  TotalAnalys* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const std::string tot = (folder_.path() / "mall.tot").string();
  struct Command {
    const char* item;
    bool cancel;
  };
  const Command commands[] = {{"mnuLoad", true}, {"MnusaveAs", true}, {"MnusaveAs", false}, {"Mnusave", false},
                              {"mnuLoad", false}};
  for (const Command& c : commands) {
    for (QPushButton* opener : {w->Priser_Command, w->LifeTime_Command}) {
      opener->click();
      QFrame* panel = opener == w->Priser_Command ? w->FrameForPrices : w->BrukstiderFrame;
      ASSERT_TRUE(panel->isVisible()) << c.item;
      const bool opens = std::string(c.item) == "mnuLoad";
      if (c.cancel) {
        dialogs.QueueCancel(opens ? ScriptedDialogs::Kind::Open : ScriptedDialogs::Kind::Save);
      } else if (opens) {
        dialogs.QueueOpen(tot);
      } else if (std::string(c.item) == "MnusaveAs") {
        dialogs.QueueSave(tot);
      }
      w->findChild<QAction*>(c.item)->trigger();
      EXPECT_FALSE(panel->isVisible()) << c.item << (c.cancel ? " cancelled" : "");
    }
  }
  EXPECT_TRUE(std::filesystem::exists(tot));
}

}  // namespace
}  // namespace qn7::gui
namespace qn7::gui {
namespace {

// On a 1920 x 1080 screen, and a laptop's 1366 x 728, the analysis settings panel opens whole
// with its Ok in sight: the window grows to hold the panel and stands on the screen.
TEST_F(GuiTotalAnalysPanels, TheSettingsPanelsOkIsInSightOnAScreenOf1080Pixels) {
  WindowRegistry::Instance().InstallAutoRegistration();
  for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1366, 728)}) {
    SetScreenAreaOverride(screen);
    for (const char* language : {"svenska", "english"}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(screen.height()));
      LoadLanguage(language);
      TotalAnalys* w = OpenFromTheMenu();
      ASSERT_NE(w, nullptr);
      w->Option_Command->click();
      QApplication::processEvents();
      const QRect frame = w->frameGeometry();
      EXPECT_TRUE(screen.contains(frame)) << frame.y() << "+" << frame.height();
      for (QPushButton* b : {w->OptionOk, w->OptionCancel}) {
        const QRect at(b->mapTo(w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->rect().contains(at)) << b->objectName().toStdString() << " at " << at.y() << "+" << at.height()
                                            << " of " << w->height();
      }
      w->Cancel->click();
      QApplication::processEvents();
    }
  }
  SetScreenAreaOverride(QRect(0, 0, 8000, 6000));
}

}  // namespace
}  // namespace qn7::gui
namespace qn7::gui {
namespace {

// The result columns' heads are as tall as their wrapped lines and stand on the lists: the marks
// over a leading capital Å, Ä or Ö stay inside the head, in both languages ("Övriga kostnader"
// read "Ovriga kostnader", its two dots cut off at the head's top edge).
TEST_F(GuiTotalAnalysPanels, EachResultHeadHoldsTheMarksOverItsCapitals) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    delete TotalAnalys::Loaded();
    TotalAnalys* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    w->RunIndikator->show();
    QApplication::processEvents();
    int heads = 0;
    for (QLabel* head : w->ResultatHead) {
      if (head == nullptr || !head->isVisible()) continue;
      ++heads;
      const QFontMetrics metrics(head->font());
      const QRect lines = metrics.boundingRect(head->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignBottom,
                                               head->text());
      // The text's lines at the bottom of the head, and above the first its capitals' marks.
      const int marksTop = lines.top() + metrics.ascent() + metrics.boundingRect(QStringLiteral("ÅÄÖ")).top();
      EXPECT_GE(marksTop, 0) << head->text().toStdString() << " in " << head->width() << "x" << head->height();
      EXPECT_GE(lines.top(), head->contentsRect().top() - 1) << head->text().toStdString();
    }
    EXPECT_EQ(heads, 44);
  }
}

}  // namespace
}  // namespace qn7::gui
