// The facade windows on the office type building: the main window's item "Fasader" opens the
// facade-parts window, whose edits reach its copy of facade 0 and are dropped by the next
// activation; the facade list opens the simplified facade dialog for the chosen facade, whose
// same-as choices, sun-protection panel, detail and thermal-bridge buttons and OK are driven
// through their controls; screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/element.h"
#include "gui/dialogs/building/wall_forms.h"
#include "gui/dialogs/building/wall_simple.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/xx_wall_class.h"
#include "model/envelope/xx_wall_simple_class.h"
#include "model/envelope/xx_walls_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/mistyped_numbers.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class WallWindows : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    InstallWallFormsLinks();
    InstallElementLinks();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    boxes.Clear();
    RegisterWindowMenuCommands();
    Pv().Pv_ChangeTime = kUneditedChangeTime;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Wall*>(w) || qobject_cast<Walls*>(w) || qobject_cast<WallParts*>(w) || qobject_cast<Wall_Simple*>(w))
        delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNU_Construc_Fasad", nullptr);
    SummaryWindowTest::TearDown();
  }
  Wall* OpenWall() {
    EXPECT_TRUE(RunMenuCommand("MNU_Construc_Fasad"));
    return Settled(Wall::Loaded());
  }
  Walls* OpenWalls() {
    EXPECT_TRUE(static_cast<bool>(buildingWindowLinks().ShowWalls));
    buildingWindowLinks().ShowWalls();
    Walls* w = Walls::Loaded();
    if (w != nullptr) QApplication::processEvents();
    return w;
  }
  // "Ändra" on line `row` of the facade list.
  Wall_Simple* EditFacade(Walls* list, int row) {
    list->Facade_List->setCurrentRow(row);
    list->Facade_Edit->click();
    Wall_Simple* w = Wall_Simple::Loaded();
    if (w != nullptr) QApplication::processEvents();
    return w;
  }
  // The user releases the mouse button over a widget, after pressing it there.
  static void ClickWithMouse(QWidget* w, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
  // A press on the facade drawing at (x, y) metres.
  static void PressOnDrawing(CanvasWidget* picture, double x, double y) {
    const RecordingCanvas& c = picture->canvas();
    const QPointF at(c.ToTwipsX(x) / c.TwipsPerPixelX(), c.ToTwipsY(y) / c.TwipsPerPixelY());
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
  }
  static void Type(QWidget* w, const QString& text) {
    for (QChar ch : text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &key);
    }
  }
  static void PressEnter(QWidget* w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &key);
  }
  static QString Q(const std::string& s) { return QString::fromStdString(s); }
};

TEST_F(WallWindows, TheMainWindowsItemIsNoLongerGreyedAndShowsFacadeZero) {
  {
    Grunden main;
    QtFormAccess form(&main);
    EXPECT_TRUE(form.Enabled("MNU_Construc_Fasad"));
    auto* item = qobject_cast<QAction*>(form.FindControl("MNU_Construc_Fasad"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    QPointer<Wall> w = Wall::Loaded();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    delete w;
  }
  Wall* w = OpenWall();
  ASSERT_NE(w, nullptr);
  // Shown again, it is the same window.
  EXPECT_TRUE(RunMenuCommand("MNU_Construc_Fasad"));
  EXPECT_EQ(Wall::Loaded(), w);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Fasadbeskrivning"));
  ASSERT_EQ(w->FasadSelection_List->count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->FasadSelection_List->item(i)->text(), QString("Element %1 VAV").arg(i + 1));
  EXPECT_EQ(w->FasadSelection_List->currentRow(), 0);
  EXPECT_EQ(w->ActIndex->text(), "0");
  EXPECT_TRUE(w->FasadType_Frame->isVisibleTo(w));
  EXPECT_EQ(w->FasadType_Text->text(), "Element 1");
  // The three 10 m x 10 m parts of a new facade, side by side from 0 once drawn.
  const char* shown[5] = {"10", "10", "100", "0", "0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w->Text1[static_cast<std::size_t>(i)]->text(), shown[i]) << i;
  EXPECT_FLOAT_EQ(w->This_Facade->Element(2)->Left, 20.0f);
  // The copy is the window's own.
  EXPECT_NE(w->This_Facade.get(), FacadeModel().Facade(0).get());
  // "Egenskaper" opens the facade-element window.
  EXPECT_TRUE(w->FasadType_Command->isEnabled());
  EXPECT_TRUE(w->FasadType_Command->toolTip().isEmpty());
}

TEST_F(WallWindows, PartsChangedInTheWindowReachItsCopyAndTheNextActivationDropsThem) {
  Wall* w = OpenWall();
  ASSERT_NE(w, nullptr);
  // Width with a decimal comma, height with a point; the area box stores nothing.
  w->Text1[0]->setText("12,5");
  w->Text1[1]->setText("3.25");
  w->Text1[3]->setText("0.4");
  W_Element& first = *w->This_Facade->Element(0);
  EXPECT_FLOAT_EQ(first.Width, 12.5f);
  EXPECT_FLOAT_EQ(first.Height, 3.25f);
  EXPECT_FLOAT_EQ(first.Bottom, 0.4f);
  EXPECT_TRUE(w->Text1[2]->isReadOnly());
  // Not a number: what NumValue reads, 0.
  w->Text1[1]->setText("abc");
  EXPECT_FLOAT_EQ(first.Height, 0.0f);
  w->Text1[1]->setText("3");

  // A typed name shows the hint on yellow; Enter stores it and the list shows it.
  w->FasadType_Text->clear();
  Type(w->FasadType_Text, "Entré");
  EXPECT_TRUE(w->FasadType_Info_1->isVisibleTo(w));
  EXPECT_NE(w->FasadType_Text->styleSheet().indexOf("255, 255, 0"), -1);
  EXPECT_EQ(first.Name, "Element 1");
  PressEnter(w->FasadType_Text);
  EXPECT_EQ(first.Name, "Entré");
  EXPECT_FALSE(w->FasadType_Info_1->isVisibleTo(w));
  EXPECT_EQ(w->FasadSelection_List->item(0)->text(), QString::fromUtf8("Entré VAV"));

  // A click on the middle part of the drawing selects it: parts at 0..12.5, 12.5..22.5, 22.5..32.5.
  PressOnDrawing(w->SegmentPlace, 17.0, 5.0);
  EXPECT_EQ(w->FasadSelection_List->currentRow(), 1);
  EXPECT_EQ(w->ActIndex->text(), "1");
  EXPECT_EQ(w->Text1[4]->text(), "12.5");
  // Not used any more: the list says so, the box shows the part's state.
  ASSERT_TRUE(w->FasadType_Check->isChecked());
  w->FasadType_Check->click();
  EXPECT_EQ(w->This_Facade->Element(1)->Enabled, 0);
  EXPECT_EQ(w->FasadSelection_List->item(1)->text(), QString::fromUtf8("Element 2 VAV (Används ej!)"));
  w->FasadSelection_List->setCurrentRow(0);
  EXPECT_TRUE(w->FasadType_Check->isChecked());
  // "<" on the leftmost part moves nothing; ">" trades it with its right neighbour.
  w->LeftMove->click();
  EXPECT_FLOAT_EQ(first.Left, 0.0f);
  w->RightMove->click();
  EXPECT_FLOAT_EQ(w->This_Facade->Element(1)->Left, 0.0f);
  EXPECT_EQ(w->FasadSelection_List->currentRow(), 0);

  // A new part: listed, chosen and shown with the model's defaults.
  w->Add_Command->click();
  ASSERT_EQ(w->FasadSelection_List->count(), 4);
  EXPECT_EQ(w->This_Facade->ElementNrOf, 4);
  EXPECT_EQ(w->FasadSelection_List->currentRow(), 3);
  EXPECT_EQ(w->FasadSelection_List->item(3)->text(), "Element 4 VAV");
  EXPECT_EQ(w->Text1[0]->text(), "6.44");
  EXPECT_EQ(w->Text1[1]->text(), "2.85");
  EXPECT_TRUE(w->FasadType_Frame->isVisibleTo(w));
  // The program's facade model is not touched.
  EXPECT_EQ(FacadeModel().Facade(0)->ElementNrOf, 3);
  EXPECT_FLOAT_EQ(FacadeModel().Facade(0)->Element(0)->Width, 10.0f);
  EXPECT_EQ(FacadeModel().Facade(0)->Element(0)->Name, "Element 1");

  // Away to another window and back: facade 0 again, part 0 chosen.
  QWidget other;
  other.setWindowTitle("other");
  other.show();
  other.activateWindow();
  Settle(&other);
  w->activateWindow();
  Settle(w);
  EXPECT_EQ(w->This_Facade->ElementNrOf, 3);
  EXPECT_EQ(w->FasadSelection_List->count(), 3);
  EXPECT_EQ(w->FasadSelection_List->item(0)->text(), "Element 1 VAV");
  EXPECT_EQ(w->FasadSelection_List->currentRow(), 0);
  EXPECT_EQ(w->Text1[0]->text(), "10");
  EXPECT_FLOAT_EQ(w->This_Facade->Element(0)->Width, 10.0f);
}

TEST_F(WallWindows, AFullFacadeRefusesAnotherPartWithAMessage) {
  Wall* w = OpenWall();
  ASSERT_NE(w, nullptr);
  w->This_Facade->ElementNrOf = 256;
  w->FillPartList(true);
  ASSERT_EQ(w->FasadSelection_List->count(), 256);
  w->Add_Command->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Fasaden har redan 256 fasaddelar, fler kan inte läggas till.");
  EXPECT_EQ(w->This_Facade->ElementNrOf, 256);
  EXPECT_EQ(w->FasadSelection_List->count(), 256);
}

TEST_F(WallWindows, TheFacadeListOpensTheSimpleDialogForTheChosenFacade) {
  Walls* list = OpenWalls();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), QString::fromUtf8("Väggar"));
  EXPECT_EQ(list->NrOfFacades->text(), "4");
  ASSERT_EQ(list->Facade_List->count(), 4);
  const char* lines[4] = {"Fasad nr 1: Söderfasad", "Fasad nr 2: Västerfasad", "Fasad nr 3: Österfasad",
                          "Fasad nr 4: Norrfasad"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list->Facade_List->item(i)->text(), QString::fromUtf8(lines[i]));
  // Norrfasad chosen on opening, with "Ändra" and "Ta bort".
  EXPECT_EQ(list->Facade_List->currentRow(), 3);
  EXPECT_TRUE(list->Facade_Edit->isVisibleTo(list));
  EXPECT_TRUE(list->Facade_Remove->isVisibleTo(list));

  // The east facade is facade 3, direction 1 of the envelope arrays.
  Wall_Simple* w = EditFacade(list, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->WallIndex, 3);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Vägg"));
  EXPECT_EQ(w->Namn_Text->text(), QString::fromUtf8("Österfasad"));
  EXPECT_EQ(w->Area_Text->text(), Q(CStr(Bv().Bv_Wall(1, 0))));
  EXPECT_EQ(w->UVal_Text->text(), Q(CStr(Bv().Bv_Wall(1, 2))));
  EXPECT_EQ(w->WindowArea_Text->text(), Q(CStr(Bv().Bv_Window(1, 0))));
  EXPECT_EQ(w->WindowUVal_Text->text(), Q(CStr(Bv().Bv_Window(1, 2))));
  EXPECT_EQ(w->PortUVal_Text->text(), Q(CStr(Bv().Bv_PortUVal.at(1))));
  // Every heaviness value counts as class 2.
  EXPECT_EQ(w->Intertia_Text->text(), "2");
  ASSERT_EQ(w->AllData_Combo->count(), 5);
  EXPECT_EQ(w->AllData_Combo->itemText(0), QString::fromUtf8("Unikt värde"));
  EXPECT_EQ(w->PortData_Combo->itemText(2), QString::fromUtf8("Samma som fasad 2: Västerfasad"));
  for (QComboBox* c : {w->AllData_Combo, w->FasadData_Combo, w->WindowData_Combo, w->PortData_Combo})
    EXPECT_EQ(c->currentIndex(), 0);
  EXPECT_TRUE(w->Area_Text->isEnabled());

  // Ändra for another facade loads the open dialog afresh for that one.
  Wall_Simple* again = EditFacade(list, 0);
  EXPECT_EQ(again, w);
  EXPECT_EQ(w->WallIndex, 1);
  EXPECT_EQ(w->Namn_Text->text(), QString::fromUtf8("Söderfasad"));
  EXPECT_EQ(w->Area_Text->text(), Q(CStr(Bv().Bv_Wall(0, 0))));

  // A facade not described simply opens the wall-parts window.
  XX_Walls().Wall(2).SimpleData = false;
  list->Facade_List->setCurrentRow(1);
  list->Facade_Edit->click();
  WallParts* parts = WallParts::Loaded();
  ASSERT_NE(parts, nullptr);
  EXPECT_EQ(parts->WallIndex, 2);
  EXPECT_EQ(parts->windowTitle(), QString::fromUtf8("Väggdelar"));
}

TEST_F(WallWindows, SameAsChoicesShowTheOtherFacadeAndLockItsGroups) {
  // Distinct values per direction in the building's envelope, which the facades take when they
  // open: south 100, west 300 (direction 2).
  Bv().Bv_Wall(0, 0) = 100;
  Bv().Bv_Wall(2, 0) = 300;
  Bv().Bv_Window(2, 0) = 31;
  Bv().Bv_PortArea.at(2) = 3.5f;
  XX_Walls().Wall(1).Wall_Simple().SameAs_W = 9;  // beyond the list: opens as "Unikt värde"
  Walls* list = OpenWalls();
  ASSERT_NE(list, nullptr);
  Wall_Simple* w = EditFacade(list, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->WindowData_Combo->currentIndex(), 0);
  EXPECT_EQ(w->Area_Text->text(), "100");

  // All values as facade 2.
  w->AllData_Combo->setCurrentIndex(2);
  EXPECT_EQ(w->F_Index, 2);
  EXPECT_EQ(w->Area_Text->text(), "300");
  EXPECT_EQ(w->WindowArea_Text->text(), "31");
  EXPECT_EQ(w->PortArea_Text->text(), "3.5");
  for (QComboBox* c : {w->FasadData_Combo, w->WindowData_Combo, w->PortData_Combo}) {
    EXPECT_EQ(c->currentIndex(), 2);
    EXPECT_FALSE(c->isEnabled());
  }
  for (QWidget* input : {static_cast<QWidget*>(w->Area_Text), static_cast<QWidget*>(w->WindowArea_Text),
                         static_cast<QWidget*>(w->WindowSheild_Check), static_cast<QWidget*>(w->PortArea_Text)})
    EXPECT_FALSE(input->isEnabled());

  // Back to own values: the facade group and the three lists open again, windows and doors
  // stay with facade 2.
  w->AllData_Combo->setCurrentIndex(0);
  EXPECT_EQ(w->F_Index, 1);
  EXPECT_TRUE(w->Area_Text->isEnabled());
  for (QComboBox* c : {w->FasadData_Combo, w->WindowData_Combo, w->PortData_Combo}) EXPECT_TRUE(c->isEnabled());
  EXPECT_EQ(w->WindowData_Combo->currentIndex(), 2);
  EXPECT_FALSE(w->WindowArea_Text->isEnabled());
  EXPECT_FALSE(w->PortArea_Text->isEnabled());

  // The facade itself in any list is its own values.
  for (QComboBox* c : {w->AllData_Combo, w->FasadData_Combo, w->WindowData_Combo, w->PortData_Combo}) {
    c->setCurrentIndex(1);
    EXPECT_EQ(c->currentIndex(), 0);
  }
  EXPECT_TRUE(w->WindowArea_Text->isEnabled());
  EXPECT_TRUE(w->PortArea_Text->isEnabled());
}

TEST_F(WallWindows, TheSunProtectionPanelWritesTheFacadesOwnSurface) {
  runTables().Kv_ClimateTemp20Percent.at(1) = -2.0f;
  runTables().Kv_ClimateTemp80Percent.at(1) = 13.5f;
  Walls* list = OpenWalls();
  ASSERT_NE(list, nullptr);
  // The east facade (3) is surface 2 of the solar-protection arrays.
  Wall_Simple* w = EditFacade(list, 2);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Hideit->isVisibleTo(w));
  const Single westBefore = Bv().Bv_ShadeFaktorDir(3, 1);
  ClickWithMouse(w->StdSel1[4], w->StdSel1[4]->rect().center());
  // The folding awning of an east facade: direct 1 / 0.88, diffuse 1 / 0.56, limits 15 / 17 °C.
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, 0), 1.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, 1), 0.88f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(2, 1), 0.56f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 0), 15.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 1), 17.0f);
  EXPECT_EQ(Bv().Bv_ShadeFaktorDir(3, 1), westBefore);
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, 2);
  const char* shown[6] = {"1", "1", "15", "17", "0.88", "0.56"};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(w->TA[k]->text(), shown[k]) << k;
  EXPECT_FALSE(w->Hideit->isVisibleTo(w));
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);

  // A choice by keyboard does nothing.
  Pv().Pv_ChangeTime = kUneditedChangeTime;
  w->StdSel1[1]->click();
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, 1), 0.88f);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  // The film takes the climate's break temperatures as its limits.
  ClickWithMouse(w->StdSel1[1], w->StdSel1[1]->rect().center());
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 0), -2.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 1), 13.5f);
  EXPECT_EQ(w->TA[2]->text(), "-2");
}

TEST_F(WallWindows, WithTheSummaryOpenThePanelWritesItsPendingSet) {
  ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
  Bygg_kon* summary = Bygg_kon::Loaded();
  ASSERT_NE(summary, nullptr);
  ASSERT_EQ(appState().Ps_EditDialogs & 2, 2);
  appState().Ps_InputTouched = false;
  // The summary reaches the facade list through its own button.
  ASSERT_TRUE(summary->New->isEnabled());
  summary->New->click();
  Walls* list = Walls::Loaded();
  ASSERT_NE(list, nullptr);
  QApplication::processEvents();
  // The west facade (2) is surface 3.
  Wall_Simple* w = EditFacade(list, 1);
  ASSERT_NE(w, nullptr);
  const Single before = Bv().Bv_ShadeFaktorDir(3, 1);
  ClickWithMouse(w->StdSel1[2], w->StdSel1[2]->rect().center());
  // Fixed solid shading of a west facade: summer 0.32 / 0.55.
  EXPECT_FLOAT_EQ(Work().Bvtt_ShadeFaktorDir(3, 1), 0.32f);
  EXPECT_FLOAT_EQ(Work().Bvtt_ShadeFaktorDiff(3, 0), 0.69f);
  EXPECT_EQ(Bv().Bv_ShadeFaktorDir(3, 1), before);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(w->TA[4]->text(), "0.32");
}

TEST_F(WallWindows, TheDetailButtonPointsTheSolarProtectionDialogAtTheFacadesSurface) {
  {
    Walls* list = OpenWalls();
    Wall_Simple* w = EditFacade(list, 0);
    ASSERT_NE(w, nullptr);
    // The solar-protection dialog is not there yet.
    EXPECT_FALSE(w->Windowskf_Button->isEnabled());
    EXPECT_EQ(w->Windowskf_Button->toolTip(), QString::fromUtf8("Inte tillgängligt ännu"));
    EXPECT_FALSE(w->ThermalBridge->isEnabled());
    delete w;
    delete list;
  }
  std::vector<Integer> shownSlots;
  int bridgeCalls = 0;
  buildingWindowLinks().ShowSolSkParModal = [&] { shownSlots.push_back(Bv().Bv_ShadeSlotWork); };
  buildingWindowLinks().ShowThermalBridge_Wall_Form = [&] { ++bridgeCalls; };
  Walls* list = OpenWalls();
  ASSERT_NE(list, nullptr);
  for (int row = 0; row < 4; ++row) {
    Wall_Simple* w = EditFacade(list, row);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Windowskf_Button->isEnabled());
    Bv().Bv_ShadeSlotWork = 0;
    w->Windowskf_Button->click();
  }
  // Söder, Väster, Öster, Norr: surfaces 1 S, 3 W, 2 E, 4 N.
  EXPECT_EQ(shownSlots, (std::vector<Integer>{1, 3, 2, 4}));
  Wall_Simple* w = Wall_Simple::Loaded();
  ASSERT_NE(w, nullptr);
  // Windows as another facade: the detail button goes with the window group.
  w->WindowData_Combo->setCurrentIndex(1);
  EXPECT_FALSE(w->Windowskf_Button->isEnabled());
  ASSERT_TRUE(w->ThermalBridge->isEnabled());
  w->ThermalBridge->click();
  EXPECT_EQ(bridgeCalls, 1);
}

TEST_F(WallWindows, OkStoresTheFacadeAndMarksTheProjectChangedCancelKeepsIt) {
  Walls* list = OpenWalls();
  ASSERT_NE(list, nullptr);
  // Cancel after an edit: nothing stored.
  Wall_Simple* w = EditFacade(list, 3);
  ASSERT_NE(w, nullptr);
  const Single northArea = XX_Walls().Wall(4).Wall_Simple().WallArea;
  w->Area_Text->setText("777");
  QPointer<Wall_Simple> watch(w);
  w->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(XX_Walls().Wall(4).Wall_Simple().WallArea, northArea);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);

  // OK without a change leaves the project unchanged.
  w = EditFacade(list, 3);
  ASSERT_NE(w, nullptr);
  w->Ok->click();
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);

  // Name, area with a comma, the outside shading, the glass reflection and windows as facade 1.
  // Facade 1's windows as the building holds them; the dialog takes them at its opening.
  Bv().Bv_Window(SimpleWallDirection(1), 0) = 42;
  w = EditFacade(list, 3);
  ASSERT_NE(w, nullptr);
  w->Namn_Text->setText("Norr A");
  w->Area_Text->setText("123,5");
  w->WindowData_Combo->setCurrentIndex(1);
  watch = w;
  w->Ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  XX_Wall_Class& north = XX_Walls().Wall(4);
  EXPECT_EQ(north.Name, "Norr A");
  EXPECT_FLOAT_EQ(north.Wall_Simple().WallArea, 123.5f);
  EXPECT_EQ(north.Wall_Simple().SameAs_W, 1);
  // The same-as group stores facade 1's values as this facade's own.
  EXPECT_FLOAT_EQ(north.Wall_Simple().WindowArea, 42.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  // Only the facade the dialog was opened for.
  EXPECT_EQ(XX_Walls().Wall(1).Name, "Söderfasad");
  // Stored where the calculation and the project file read it, and calculated once.
  const Long northSide = SimpleWallDirection(4);
  EXPECT_FLOAT_EQ(Bv().Bv_Wall(northSide, 0), 123.5f);
  EXPECT_FLOAT_EQ(Bv().Bv_Window(northSide, 0), 42.0f);
  EXPECT_EQ(runs, 1);

  // Opened again, the dialog shows what was stored.
  w = EditFacade(list, 3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Area_Text->text(), "123.5");
  EXPECT_EQ(w->WindowData_Combo->currentIndex(), 1);
  EXPECT_FALSE(w->WindowArea_Text->isEnabled());
}

TEST_F(WallWindows, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    const bool english = std::string(language) == "english";
    Wall* wall = OpenWall();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->windowTitle(), english ? QString("Facade description") : QString::fromUtf8("Fasadbeskrivning"));
    EXPECT_EQ(wall->Add_Command->text(), english ? QString("Add facade part") : QString::fromUtf8("Lägg till fasaddel"));
    EXPECT_TRUE(SaveShot(wall->grab(), Shots().filePath(QString("Wall_%1.png").arg(language))));
    delete wall;

    XX_Walls().Wall(2).SimpleData = true;
    Walls* list = OpenWalls();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(SaveShot(list->grab(), Shots().filePath(QString("Walls_%1.png").arg(language))));
    Wall_Simple* w = EditFacade(list, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->StdSel1[4]->text(), english ? QString("Folding awning") : QString::fromUtf8("Uppfällbar markis"));
    EXPECT_EQ(w->AllData_Combo->itemText(0), english ? QString("Own value") : QString::fromUtf8("Unikt värde"));
    ClickWithMouse(w->StdSel1[3], w->StdSel1[3]->rect().center());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Wall_Simple_%1.png").arg(language))));
    XX_Walls().Wall(2).SimpleData = false;
    list->Facade_List->setCurrentRow(1);
    list->Facade_Edit->click();
    WallParts* parts = WallParts::Loaded();
    ASSERT_NE(parts, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(parts->grab(), Shots().filePath(QString("WallParts_%1.png").arg(language))));
    delete parts;
    delete w;
    delete list;
  }
}

// The facade's U-value box over what a user types by mistake and both decimal signs: a refusal
// keeps the dialog, the facade and the text, names the box by its row and selects it; a number in
// range is stored and marks the project changed.
TEST_F(WallWindows, TheFacadeUValueBoxRefusesWhatIsNoNumberInRange) {
  Walls* list = OpenWalls();
  ASSERT_NE(list, nullptr);
  for (const test::MistypedNumber& typed : test::kMistypedNumbers) {
    const char* text = typed.text != nullptr ? typed.text : "-1";
    SCOPED_TRACE(std::string(typed.what) + " '" + text + "'");
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    const Single before = XX_Walls().Wall(4).Wall_Simple().WallUval;
    QPointer<Wall_Simple> w = EditFacade(list, 3);
    ASSERT_FALSE(w.isNull());
    const std::size_t prompts = boxes.Prompts().size();
    w->UVal_Text->setText(QString::fromUtf8(text));
    w->Ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (typed.stored) {
      EXPECT_TRUE(w.isNull());
      EXPECT_FLOAT_EQ(XX_Walls().Wall(4).Wall_Simple().WallUval, 1.5f);
      // A change is marked; the second way of writing the same number changes nothing.
      EXPECT_EQ(Pv().Pv_ChangeTime != kUneditedChangeTime, before != 1.5f);
      continue;
    }
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->UVal_Text->text().toStdString(), text);
    EXPECT_EQ(w->focusWidget(), w->UVal_Text);
    EXPECT_EQ(XX_Walls().Wall(4).Wall_Simple().WallUval, before);
    EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    const std::string prompt = boxes.Prompts().back();
    EXPECT_EQ(prompt.rfind(w->UVal_Label->text().trimmed().toStdString() + ":\n", 0), 0u) << prompt;
    // The facade has an area: its U-value is above 0.
    EXPECT_NE(prompt.find(AllowedRangeText(PartRangeOf(RangedField::WallUValue, true))), std::string::npos) << prompt;
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Glass that lets no sun through is no window: a solar factor of 0 beside a window area was taken
// and cut the office's primary energy from 57.22 to 47.38 without a word. Without windows it stays.
TEST_F(WallWindows, TheSolarFactorIsAboveZeroWhereTheFacadeHasWindows) {
  Walls* list = OpenWalls();
  ASSERT_NE(list, nullptr);
  for (const char* area : {"10", "0"}) {
    SCOPED_TRACE(area);
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    QPointer<Wall_Simple> w = EditFacade(list, 3);
    ASSERT_FALSE(w.isNull());
    ASSERT_TRUE(w->WindowSolarFactor_Text->isVisibleTo(w));
    const std::size_t prompts = boxes.Prompts().size();
    w->WindowArea_Text->setText(area);
    w->WindowSolarFactor_Text->setText("0");
    w->Ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (std::string(area) == "0") {
      EXPECT_TRUE(w.isNull());
      EXPECT_EQ(XX_Walls().Wall(4).Wall_Simple().WindowSolarfactor, 0.0f);
      continue;
    }
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->focusWidget(), w->WindowSolarFactor_Text);
    EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(PartRangeOf(RangedField::WindowSolarFactor, true))),
              std::string::npos)
        << boxes.Prompts().back();
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
