// The facade-element window and the wall-of-panes calculator on the office type building: the
// element window from the main window's "Fasaddelar" (facade list mode) and from the facade
// window's "Egenskaper" (element mode), its areas typed by control name, the error heading and
// red background, "Ok" writing the element back and marking the project changed, "Avbryt"
// writing nothing; the calculator from its menu item, panes added and their mean shown, the
// layers drawn and the segment under the mouse marked, its limits refused; screenshots in both
// languages.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "gui/app/grunden.h"
#include "gui/app/main_window_ref.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/calculate_wall.h"
#include "gui/dialogs/building/element.h"
#include "gui/dialogs/building/wall_forms.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "model/envelope/pane_wall.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/input/pv_input.h"
#include "platform/canvas.h"
#include "settings/main_menu_tree.h"
#include "storage/change_stamp.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

class ElementWindows : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    InstallWallFormsLinks();
    InstallElementLinks();
    buildingWindowLinks().ShowConstructionDescription = nullptr;
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    boxes.Clear();
    RegisterWindowMenuCommands();
    Pv().Pv_ChangeTime = kUneditedChangeTime;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Element*>(w) || qobject_cast<CalculateWall*>(w) || qobject_cast<Wall*>(w)) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* item : {"MNU_Construc_Fasad", "MNU_Construc_Fasaddelar", kCalculateWallMenuItem})
      RegisterMenuCommand(item, nullptr);
    SummaryWindowTest::TearDown();
  }
  // The facade window from its menu item, part `part` chosen, and its "Egenskaper".
  Element* FromWall(int part) {
    EXPECT_TRUE(RunMenuCommand("MNU_Construc_Fasad"));
    Wall* wall = Settled(Wall::Loaded());
    if (wall == nullptr) return nullptr;
    wall->FasadSelection_List->setCurrentRow(part);
    EXPECT_TRUE(wall->FasadType_Command->isEnabled());
    wall->FasadType_Command->click();
    return Settled(Element::Loaded());
  }
  // A box of the window by its name and index, as the window names it.
  static QLineEdit* BoxNamed(QWidget* w, const char* name, int index = -1) {
    for (QLineEdit* box : w->findChildren<QLineEdit*>(name))
      if (index < 0 || box->property("Index").toInt() == index) return box;
    return nullptr;
  }
  static QColor Background(QWidget* w) { return w->palette().color(QPalette::Window); }
  static void MouseOn(CanvasWidget* picture, QEvent::Type type, double x, double y) {
    const RecordingCanvas& c = picture->canvas();
    const QPointF at(c.ToTwipsX(x) / c.TwipsPerPixelX(), c.ToTwipsY(y) / c.TwipsPerPixelY());
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &e);
  }
  static std::vector<RectOp> Boxes(const RecordingCanvas& canvas) {
    std::vector<RectOp> out;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* r = std::get_if<RectOp>(&op)) out.push_back(*r);
    return out;
  }
};

TEST_F(ElementWindows, TheMainWindowsItemOpensTheFacadeList) {
  {
    Grunden window;
    QtFormAccess form(&window);
    EXPECT_TRUE(form.Enabled("MNU_Construc_Fasaddelar"));
    EXPECT_EQ(form.Caption("MNU_Construc_Fasaddelar"), "Fasaddelar");
  }
  ASSERT_TRUE(RunMenuCommand("MNU_Construc_Fasaddelar"));
  Element* w = Settled(Element::Loaded());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Source.data(), MainWindow());
  EXPECT_EQ(w->ActIndex, -1);
  // Its own title, not that of the air-handling unit's settings.
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Fasadelement"));
  // No design text in the name box before an element is chosen.
  EXPECT_EQ(w->Element_InputText->text(), "");
  EXPECT_EQ(w->Element_Text->text(), "Fasadelement");
  EXPECT_EQ(w->height(), LayoutPixels(6615));
  EXPECT_TRUE(w->Fasad_Lista->isVisibleTo(w));
  const char* rows[4] = {"Fasad 1: Söderfasad", "Fasad 2: Österfasad", "Fasad 3: Västerfasad", "Fasad 4: Norrfasad"};
  ASSERT_EQ(w->Fasad_Lista->count(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(w->Fasad_Lista->item(k)->text(), QString::fromUtf8(rows[k]));
  EXPECT_EQ(w->Fasad_Lista->currentRow(), 0);
  // The chosen facade's parts.
  ASSERT_EQ(w->FasadDel_Lista->count(), 3);
  EXPECT_EQ(w->FasadDel_Lista->item(2)->text(), "Element 3");
  EXPECT_EQ(w->FasadDel_Lista->currentRow(), -1);
  // Nothing was copied: Ok closes and writes nothing.
  w->Ok->click();
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(Element::Loaded(), nullptr);
}

// In facade list mode the part chosen in the lists is edited, and Ok writes it to that part of
// the model; the others stay.
TEST_F(ElementWindows, TheFacadeListEditsThePartChosenInIt) {
  ASSERT_TRUE(RunMenuCommand("MNU_Construc_Fasaddelar"));
  Element* w = Settled(Element::Loaded());
  ASSERT_NE(w, nullptr);
  w->Fasad_Lista->setCurrentRow(1);
  ASSERT_EQ(w->FasadDel_Lista->count(), 3);
  w->FasadDel_Lista->setCurrentRow(2);
  EXPECT_EQ(w->ActIndex, 2);
  EXPECT_EQ(w->Element_Text->text(), "Element 3");
  EXPECT_EQ(w->Element_InputText->text(), "Element 3");
  EXPECT_EQ(BoxNamed(w, "Area_S", 0)->text(), "100");
  Type(BoxNamed(w, "Area_S", 0), "40");
  Type(BoxNamed(w, "Uval_S", 0), "0,3");
  EXPECT_FLOAT_EQ(FacadeModel().Facade(1)->Element(2)->Area, 100.0f);  // not before Ok
  QPointer<Element> closing(w);
  w->Ok->click();
  EXPECT_TRUE(Gone(closing));
  EXPECT_FLOAT_EQ(FacadeModel().Facade(1)->Element(2)->Area, 40.0f);
  EXPECT_FLOAT_EQ(FacadeModel().Facade(1)->Element(2)->Uval, 0.3f);
  EXPECT_FLOAT_EQ(FacadeModel().Facade(0)->Element(2)->Area, 100.0f);
  EXPECT_FLOAT_EQ(FacadeModel().Facade(1)->Element(1)->Area, 100.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
}

TEST_F(ElementWindows, EgenskaperOpensThePartAndOkWritesItBackMarkingTheProjectChanged) {
  Element* w = FromWall(1);
  ASSERT_NE(w, nullptr);
  Wall* wall = Wall::Loaded();
  EXPECT_EQ(w->Source.data(), wall);
  EXPECT_EQ(w->ActIndex, 1);
  EXPECT_EQ(w->height(), LayoutPixels(4155));
  EXPECT_EQ(w->Element_Text->text(), "Element 2");
  EXPECT_EQ(w->Element_InputText->text(), "Element 2");
  // A part's creation values: 10 m x 10 m, so 100 m², at 0.2, one window of 1 m², no door.
  EXPECT_EQ(BoxNamed(w, "Area_S", 0)->text(), "100");
  EXPECT_EQ(BoxNamed(w, "Uval_S", 0)->text(), "0.2");
  EXPECT_EQ(BoxNamed(w, "Area_S", 2)->text(), "1");
  EXPECT_EQ(BoxNamed(w, "Area_S", 1)->text(), "0");
  EXPECT_EQ(BoxNamed(w, "Gval_S")->text(), "0.76");
  EXPECT_EQ(BoxNamed(w, "GlasPart_S")->text(), "90");
  EXPECT_EQ(w->Tyngd_S->currentIndex(), 0);  // 0.01 rounds to class 0
  // The source's small facade picture is shown.
  EXPECT_FALSE(w->SegmentPlace->canvas().Ops().empty());
  const QColor normal = Background(w);

  // 6 m² of windows and 4 of doors fill a 10 m² element.
  Type(BoxNamed(w, "Area_S", 0), "10");
  Type(BoxNamed(w, "Area_S", 2), "6");
  Type(BoxNamed(w, "Area_S", 1), "4");
  EXPECT_TRUE(w->InErrorState());
  EXPECT_EQ(w->Element_Text->text(), QString::fromUtf8("Fönster och portarea är större än väggelementets area!"));
  EXPECT_EQ(Background(w), QColor(255, 0, 0));
  // The window figure takes 6/10 of the 2175-twip column: 1305.
  EXPECT_DOUBLE_EQ(w->Sketch().window[0].height, 1305);
  // A door of 1 m² fits again: the title and the usual background come back.
  Type(BoxNamed(w, "Area_S", 1), "1");
  EXPECT_FALSE(w->InErrorState());
  EXPECT_EQ(w->Element_Text->text(), "Element 2");
  EXPECT_EQ(Background(w), normal);
  // A glass share above 100 %, typed with a decimal comma.
  Type(BoxNamed(w, "GlasPart_S"), "100,5");
  EXPECT_EQ(w->Element_Text->text(), QString::fromUtf8("Glasandel är felaktig!"));
  // With openings every entry lays the sketch out afresh, so a mended share clears the error.
  Type(BoxNamed(w, "GlasPart_S"), "80");
  EXPECT_FALSE(w->InErrorState());
  EXPECT_EQ(w->Element_Text->text(), "Element 2");
  Type(BoxNamed(w, "Area_S", 2), "2");
  Type(BoxNamed(w, "Uval_S", 1), "1,2");
  w->Tyngd_S->setCurrentIndex(2);
  emit w->Tyngd_S->activated(2);
  EXPECT_FLOAT_EQ(w->ThisElement->ThermalMass, 2.0f);
  // Until Ok nothing reaches the facade.
  EXPECT_FLOAT_EQ(wall->This_Facade->Element(1)->Area, 100.0f);
  EXPECT_FLOAT_EQ(FacadeModel().Facade(0)->Element(1)->Area, 100.0f);

  QPointer<Element> closing(w);
  w->Ok->click();
  EXPECT_TRUE(Gone(closing));
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  // The facade window's part and the model's part it stands for hold the edits; the part's size
  // and name stay.
  for (W_Element* part : {wall->This_Facade->Element(1).get(), FacadeModel().Facade(0)->Element(1).get()}) {
    EXPECT_FLOAT_EQ(part->Area, 10.0f);
    EXPECT_FLOAT_EQ(part->FönsterArea, 2.0f);
    EXPECT_FLOAT_EQ(part->PortArea, 1.0f);
    EXPECT_FLOAT_EQ(part->PortUVal, 1.2f);
    EXPECT_FLOAT_EQ(part->FönsterGlasPart, 80.0f);
    EXPECT_FLOAT_EQ(part->ThermalMass, 2.0f);
    EXPECT_EQ(part->Name, "Element 2");
  }
  EXPECT_FLOAT_EQ(FacadeModel().Facade(0)->Element(0)->Area, 100.0f);
  // The facade window's next activation takes the model's facade and so keeps them.
  wall->Form_Activate();
  EXPECT_FLOAT_EQ(wall->This_Facade->Element(1)->Area, 10.0f);
}

TEST_F(ElementWindows, AvbrytWritesNothingAndTheButtonsOfTheOpeningsOnlyTellTheyAreNotThere) {
  Element* w = FromWall(0);
  ASSERT_NE(w, nullptr);
  // Opened again while shown, it stays on the part it copied.
  buildingWindowLinks().ShowElement(Wall::Loaded(), 2);
  EXPECT_EQ(w->Element_Text->text(), "Element 1");

  EXPECT_FALSE(w->WallMaterial_Command->isEnabled());
  EXPECT_EQ(w->WallMaterial_Command->toolTip(), QString::fromUtf8("Inte tillgängligt ännu"));
  w->Windows_Command->click();
  w->Ports_Command->click();
  // A click on the window opening of the sketch: 1 m² of 100 centred in the column.
  const ElementFigure& opening = w->Sketch().window[0];
  MouseOn(w->WallFig, QEvent::MouseButtonRelease, 600, opening.top + opening.height / 2);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Windowslist ar not implemeted", "Portslist ar not implemeted",
                                                       "Windowslist ar not implemeted"}));

  Type(BoxNamed(w, "Area_S", 0), "5");
  QPointer<Element> closing(w);
  w->Cancel->click();
  EXPECT_TRUE(Gone(closing));
  EXPECT_FLOAT_EQ(FacadeModel().Facade(0)->Element(0)->Area, 100.0f);
  EXPECT_FLOAT_EQ(Wall::Loaded()->This_Facade->Element(0)->Area, 100.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
}

TEST_F(ElementWindows, TheWallMaterialButtonAndTheWallFigureOpenTheLayeredEditorWithThePart) {
  std::vector<std::pair<QWidget*, Integer>> opened;
  buildingWindowLinks().ShowConstructionDescription = [&](QWidget* source, Integer actIndex) {
    opened.emplace_back(source, actIndex);
  };
  Element* w = FromWall(2);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->WallMaterial_Command->isEnabled());
  w->WallMaterial_Command->click();
  // The wall above its window.
  MouseOn(w->WallFig, QEvent::MouseButtonPress, 600, 1400);
  ASSERT_EQ(opened.size(), 2u);
  for (const auto& [source, index] : opened) {
    EXPECT_EQ(source, w);
    EXPECT_EQ(index, 2);
  }
}

TEST_F(ElementWindows, TheCalculatorsItemShowsTheMeanOfItsPanes) {
  {
    Grunden window;
    QtFormAccess form(&window);
    EXPECT_TRUE(form.Enabled(kCalculateWallMenuItem));
    EXPECT_EQ(form.Caption(kCalculateWallMenuItem), "U-värde för vägg");
  }
  const MainMenuItem* item = FindMainMenuItem(kCalculateWallMenuItem);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->parent, "MNUEDit_m15");
  ASSERT_TRUE(RunMenuCommand(kCalculateWallMenuItem));
  QApplication::processEvents();
  CalculateWall* w = CalculateWall::Loaded();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(RunMenuCommand(kCalculateWallMenuItem));
  EXPECT_EQ(CalculateWall::Loaded(), w);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Bestäm Uvärde"));
  // The result of the one empty pane from the start: no area, so 0.00; no design texts.
  EXPECT_EQ(w->Resulttesx->text(), "0.00");
  EXPECT_EQ(w->skt->text(), "");
  EXPECT_EQ(w->vps->text(), "");
  EXPECT_EQ(w->Cancel->text(), QString::fromUtf8("Stäng"));
  EXPECT_EQ(w->NrOfPane->text(), "0");
  ASSERT_EQ(w->PaneList->count(), 1);

  Type(w->NameText, QString::fromUtf8("Vägg"));
  Type(w->AreaText, "10");
  Type(w->UValText, "0,2");
  EXPECT_EQ(w->PaneList->item(0)->text(), QString::fromUtf8("Vägg"));
  EXPECT_EQ(w->Resulttesx->text(), "0.20");
  w->AddPaneButton->click();
  ASSERT_EQ(w->PaneList->count(), 2);
  EXPECT_EQ(w->PaneList->currentRow(), 1);
  EXPECT_EQ(w->AreaText->text(), "0");
  EXPECT_EQ(w->NameText->text(), "");
  Type(w->NameText, QString::fromUtf8("Fönster"));
  Type(w->AreaText, "5");
  Type(w->UValText, "1.1");
  // (10 x 0.2 + 5 x 1.1) / 15 = 7.5 / 15 = 0.5
  EXPECT_EQ(w->Resulttesx->text(), "0.50");
  w->PaneList->setCurrentRow(0);
  EXPECT_EQ(w->AreaText->text(), "10");
  EXPECT_EQ(w->UValText->text(), "0.2");
  EXPECT_EQ(w->NameText->text(), QString::fromUtf8("Vägg"));
  EXPECT_EQ(w->Resulttesx->text(), "0.50");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // Nothing reaches the project.
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
}

TEST_F(ElementWindows, TheCalculatorDrawsItsLayersMarksTheSegmentUnderTheMouseAndRefusesItsLimits) {
  ASSERT_TRUE(RunMenuCommand(kCalculateWallMenuItem));
  QApplication::processEvents();
  CalculateWall* w = CalculateWall::Loaded();
  ASSERT_NE(w, nullptr);
  Type(w->NrOfPane, "3");
  ASSERT_EQ(Boxes(w->Pane->canvas()).size(), 5u);
  // The middle of the middle band: layer 2, segment 2, blue with vertical lines.
  MouseOn(w->Pane, QEvent::MouseMove, 50, 50);
  EXPECT_EQ(w->skt->text(), "2");
  EXPECT_EQ(w->vps->text(), "2");
  const std::vector<RectOp> swatch = Boxes(w->vpp->canvas());
  ASSERT_EQ(swatch.size(), 1u);
  EXPECT_EQ(swatch[0].brush.colour, MakeColour(0, 0, 255));
  EXPECT_EQ(swatch[0].brush.style, fill_style::VerticalLine);
  EXPECT_TRUE(std::holds_alternative<EllipseOp>(w->Pane->canvas().Ops().back()));
  // The outer band on the left: layer 1, its only segment.
  MouseOn(w->Pane, QEvent::MouseMove, 10, 90);
  EXPECT_EQ(w->skt->text(), "1");
  EXPECT_EQ(w->vps->text(), "1");

  // Fourteen layers have no pattern: refused, the drawing and the box stay at three.
  w->NrOfPane->setText("14");
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{Text(kPaneWallLayerLimitText).toStdString()});
  EXPECT_EQ(w->NrOfPane->text(), "3");
  EXPECT_EQ(Boxes(w->Pane->canvas()).size(), 5u);
  boxes.Clear();
  for (int i = 2; i <= 200; ++i) w->AddPaneButton->click();
  EXPECT_EQ(w->PaneList->count(), 200);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  w->AddPaneButton->click();
  EXPECT_EQ(w->PaneList->count(), 200);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{Text(kPaneWallPaneLimitText).toStdString()});
  EXPECT_FALSE(Text(kPaneWallPaneLimitText).startsWith('|'));
}

TEST_F(ElementWindows, Screenshots) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Element* e = FromWall(1);
    ASSERT_NE(e, nullptr);
    Type(BoxNamed(e, "Area_S", 1), "2");
    EXPECT_TRUE(SaveShot(e->grab(), Shots().filePath(QString("Element_%1.png").arg(language))));
    Type(BoxNamed(e, "Area_S", 0), "3");
    EXPECT_TRUE(e->InErrorState());
    EXPECT_TRUE(SaveShot(e->grab(), Shots().filePath(QString("Element_error_%1.png").arg(language))));
    e->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(RunMenuCommand("MNU_Construc_Fasaddelar"));
    Element* list = Settled(Element::Loaded());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(SaveShot(list->grab(), Shots().filePath(QString("Element_list_%1.png").arg(language))));
    list->Cancel->click();

    ASSERT_TRUE(RunMenuCommand(kCalculateWallMenuItem));
    QApplication::processEvents();
    CalculateWall* c = CalculateWall::Loaded();
    ASSERT_NE(c, nullptr);
    Type(c->AreaText, "10");
    Type(c->UValText, "0.2");
    Type(c->NrOfPane, "3");
    MouseOn(c->Pane, QEvent::MouseMove, 50, 50);
    EXPECT_TRUE(SaveShot(c->grab(), Shots().filePath(QString("CalculateWall_%1.png").arg(language))));
    c->close();
    if (Wall* wall = Wall::Loaded()) wall->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
