// The layer table UvalueMenu opened through its link on the office type building: its rows made
// and removed as the count asks, laid out with and without the thermal-bridge section and
// coloured; cells typed key by key storing into the layer list and showing the layer's U-value;
// the type list, the list value of lambda and the question that gives an own value back; rows
// moved with their marks; "Ok", "Avbryt" and "Avsluta" closing the window only; the menu's file
// commands, their failures reported; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gui/dialogs/building/building_window_links.h"
#include "gui/shots.h"
#include "gui/dialogs/building/uvalue_menu.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {
namespace uvalue_menu_window {

namespace fs = std::filesystem;

class GuiUvalueMenu : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    LoadLanguage("svenska");
    savedLinks_ = buildingWindowLinks();
    InstallUvalueMenuLinks();
    boxes.Clear();
  }
  void TearDown() override {
    if (UvalueMenu* w = UvalueMenu::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    buildingWindowLinks() = savedLinks_;
    OfficeWindowTest::TearDown();
  }
  // As the developer test menu opens it.
  static UvalueMenu* Open() {
    EXPECT_TRUE(static_cast<bool>(buildingWindowLinks().ShowUvalueMenu));
    buildingWindowLinks().ShowUvalueMenu();
    UvalueMenu* w = UvalueMenu::Loaded();
    if (w != nullptr) QApplication::processEvents();
    return w;
  }
  template <class W = QWidget>
  static W* Find(const UvalueMenu* w, const std::string& name) {
    return w->findChild<W*>(QString::fromStdString(name));
  }
  static QLineEdit* Cell(const UvalueMenu* w, const char* prefix, int row) {
    return Find<QLineEdit>(w, prefix + std::to_string(row));
  }
  static std::string Text(const QLineEdit* box) { return box == nullptr ? "(none)" : box->text().toStdString(); }
  static void Count(UvalueMenu* w, const char* text) { Type(w->NrOfLayer, QString::fromUtf8(text)); }
  static double Top(UvalueMenu* w, const ControlId& id) { return QtFormAccess(w).Top(id); }
  static void Click(QWidget* box) {
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
  }
  static QColor Band(const UvalueMenu* w, int row) {
    auto* band = Find<QFrame>(w, "Back_Shape_" + std::to_string(row));
    return band == nullptr ? QColor() : band->palette().color(QPalette::Window);
  }
  static void ChooseType(UvalueMenu* w, int row, int type) {
    auto* list = Find<QComboBox>(w, "LayerType_" + std::to_string(row));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(type);
    emit list->activated(type);
  }

  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  BuildingWindowLinks savedLinks_;
};

TEST_F(GuiUvalueMenu, OpensWithTheListsRowsLaidOutBelowOneAnother) {
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Skikt och U-värde"));
  // One window: the link shows the open one again.
  buildingWindowLinks().ShowUvalueMenu();
  EXPECT_EQ(UvalueMenu::Loaded(), w);

  // A new list has twelve layers: twelve rows, row 12 at 1200 + 11 x 315 = 4665, the box
  // "Köldbryggor" 100 below it at 5080, Ok and Avbryt at 6080, the window 7405 high.
  EXPECT_EQ(w->NrOfLayer->text(), "12");
  EXPECT_EQ(w->NrOfRowsShown, 12);
  EXPECT_NE(Cell(w, "U_Värde_", 12), nullptr);
  EXPECT_EQ(Cell(w, "U_Värde_", 13), nullptr);
  EXPECT_EQ(Top(w, "Tjocklek_12"), 4665);
  EXPECT_EQ(Top(w, "CheckRow_7"), 3090);  // 1200 + 6 x 315
  EXPECT_EQ(Top(w, "Thermalbridge_Check"), 5080);
  EXPECT_EQ(Top(w, "Ok"), 6080);
  EXPECT_EQ(Top(w, "Cancel"), 6080);
  EXPECT_EQ(w->OuterHeight(), 7405);
  EXPECT_FALSE(w->Thermalbridge_Check->isChecked());
  EXPECT_FALSE(w->Section.cells[2]->isVisibleTo(w));
  EXPECT_FALSE(w->HeaderLabel[1][0]->isVisibleTo(w));
  EXPECT_FALSE(w->Set_Lambda[0]->isVisibleTo(w));
  EXPECT_FALSE(w->Set_Lambda[1]->isVisibleTo(w));
  for (int r = 1; r <= 12; ++r) {
    auto* label = Find<QLabel>(w, "SkiktNr_Label_" + std::to_string(r));
    ASSERT_NE(label, nullptr) << r;
    EXPECT_EQ(label->text().toStdString(), std::to_string(r));
    auto* list = Find<QComboBox>(w, "LayerType_" + std::to_string(r));
    ASSERT_NE(list, nullptr) << r;
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Text(Cell(w, "Lambdavärde_", r)), "0") << r;
    EXPECT_EQ(Text(Cell(w, "U_Värde_", r)), "0") << r;
  }
  auto* types = Find<QComboBox>(w, "LayerType_4");
  const char* typeNames[] = {"Lager utan reglar", "Lager med reglar", "Lager känt U-värde", "Luftspalt"};
  for (int t = 0; t < 4; ++t) EXPECT_EQ(types->itemText(t).toStdString(), typeNames[t]);
  // Row 1 of 12: p = 1/13 gives RGB(81, 209, 203).
  EXPECT_EQ(Band(w, 1), QColor(81, 209, 203));
  EXPECT_EQ(w->Back_Shape_0->palette().color(QPalette::Window), QColor(128, 255, 255));
  const char* headers[] = {"Namn på skikt", "Typ av skikt", "Tjocklek", "Lambda", "Regelandel", "Regellambda", "Ri", "U-Värde"};
  const char* units[] = {"", "", "mm", "W/m K", "0-1", "W/m K", "m²K/W", "W/m²K"};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(w->HeaderLabel[0][static_cast<std::size_t>(k)]->text().toStdString(), headers[k]);
    EXPECT_EQ(w->UnitLabel[0][static_cast<std::size_t>(k)]->text().toStdString(), units[k]);
  }
  EXPECT_EQ(w->HeaderLabel[1][5]->text(), "Lambda");
  EXPECT_EQ(w->NrOfLayer_Label->text(), "Antal skikt");
  EXPECT_EQ(w->Set_Lambda[0]->text().toStdString(), "Hämta värde från lista");
  EXPECT_EQ(w->Thermalbridge_Check->text().toStdString(), "Köldbryggor");
  EXPECT_EQ(w->Ok->text(), "Ok");
  EXPECT_EQ(w->Cancel->text(), "Avbryt");
  EXPECT_EQ(w->MNUArkiv->title(), "&Arkiv");
  EXPECT_EQ(w->MNU_Save->text(), "Spara");
  EXPECT_EQ(w->MNU_Load->text().toStdString(), "Hämta");
  EXPECT_TRUE(w->MNU_Spc_1->isSeparator());
  EXPECT_EQ(w->MNU_Exit->text(), "Avsluta");
}

TEST_F(GuiUvalueMenu, TheCountMakesAndRemovesRowsAndTheSectionFollowsItsBox) {
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* text;
    int rows;
  };
  const int tall = w->height();
  const Case cases[] = {{"0", 1}, {"", 1}, {"abc", 1}, {"15", 12}, {"3.6", 4}, {"2,5", 2}, {"1", 1}};
  for (const Case& c : cases) {
    Count(w, c.text);
    EXPECT_EQ(w->NrOfRowsShown, c.rows) << c.text;
    EXPECT_EQ(w->NrOfLayer->text().toStdString(), c.text);  // left as typed
    EXPECT_NE(Cell(w, "Namn_U_", c.rows), nullptr) << c.text;
    EXPECT_EQ(Cell(w, "Namn_U_", c.rows + 1), nullptr) << c.text;
    EXPECT_EQ(Find(w, "Back_Shape_" + std::to_string(c.rows + 1)), nullptr) << c.text;
  }
  // One row, section hidden: the box at 1200 + 315 + 100 = 1615, Ok at 2615, the window 3940;
  // the single row's band RGB(230, 187, 54).
  EXPECT_EQ(Top(w, "Thermalbridge_Check"), 1615);
  EXPECT_EQ(Top(w, "Ok"), 2615);
  EXPECT_EQ(w->OuterHeight(), 3940);
  // The client area below the menu: the outer height less the title bar, borders and menu line.
  EXPECT_EQ(w->Client->height(), LayoutPixels(3940 - 750));
  EXPECT_LT(w->height(), tall);
  EXPECT_EQ(Band(w, 1), QColor(230, 187, 54));

  // Section shown: headers 500 below the box, units 315 lower, its row, count box, "+" and "-"
  // at 2745, its count label and "^" 340 above, "v" 360 below, Ok at 3745, the window 5070.
  w->Thermalbridge_Check->click();
  EXPECT_TRUE(w->Section.cells[3]->isVisibleTo(w));
  EXPECT_TRUE(w->NrOfLayer_TB->isVisibleTo(w));
  EXPECT_EQ(Top(w, ControlId("Namn_U_Label", 1)), 2115);
  EXPECT_EQ(Top(w, ControlId("Ri_S_Label", 1)), 2430);
  for (const char* name : {"SkiktNr_TB_Label_1", "Namn_U_TB_1", "LayerType_TB_1", "Tjocklek_TB_1", "U_Värde_TB_1", "CheckRow_TB_1",
                           "NrOfLayer_TB"})
    EXPECT_EQ(Top(w, name), 2745) << name;
  EXPECT_EQ(Top(w, ControlId("AddRow", 1)), 2745);
  EXPECT_EQ(Top(w, ControlId("SubRow", 1)), 2745);
  EXPECT_EQ(Top(w, "NrOfLayer_TB_Label"), 2405);
  EXPECT_EQ(Top(w, ControlId("MoveUp", 1)), 2405);
  EXPECT_EQ(Top(w, ControlId("MoveDown", 1)), 3105);
  EXPECT_EQ(Top(w, "Ok"), 3745);
  EXPECT_EQ(w->OuterHeight(), 5070);
  // The layer table's own controls never move.
  EXPECT_EQ(Top(w, ControlId("AddRow", 0)), 1200);
  EXPECT_EQ(Top(w, ControlId("MoveDown", 0)), 1560);
  EXPECT_EQ(Top(w, "NrOfLayer"), 1200);
  // The section's "+" changes its own box only.
  w->AddRow[1]->click();
  EXPECT_EQ(w->NrOfLayer_TB->text(), "1");  // the empty box reads 0, plus 1
  w->AddRow[1]->click();
  EXPECT_EQ(w->NrOfLayer_TB->text(), "2");
  EXPECT_EQ(w->NrOfRowsShown, 1);
  w->Thermalbridge_Check->click();
  EXPECT_FALSE(w->Section.cells[3]->isVisibleTo(w));
  EXPECT_EQ(Top(w, "Ok"), 2615);

  // "+" and "-" keep the count within 1 to 12.
  w->SubRow[0]->click();
  EXPECT_EQ(w->NrOfLayer->text(), "1");
  for (int k = 0; k < 2; ++k) w->AddRow[0]->click();
  EXPECT_EQ(w->NrOfLayer->text(), "3");
  EXPECT_EQ(w->NrOfRowsShown, 3);
  // Three rows: p = 1/4, 1/2, 3/4.
  EXPECT_EQ(Band(w, 1), QColor(142, 200, 142));
  EXPECT_EQ(Band(w, 2), QColor(230, 187, 54));
  EXPECT_EQ(Band(w, 3), QColor(228, 132, 40));
  Count(w, "12");
  w->AddRow[0]->click();
  EXPECT_EQ(w->NrOfLayer->text(), "12");
  Count(w, "abc");
  w->SubRow[0]->click();
  EXPECT_EQ(w->NrOfLayer->text(), "1");

  // Row 5 removed and made again: a new band and new cells, none of the old left.
  Count(w, "5");
  QPointer<QWidget> oldBand = Find(w, "Back_Shape_5");
  QPointer<QLineEdit> oldCell = Cell(w, "Tjocklek_", 5);
  ASSERT_FALSE(oldBand.isNull());
  Count(w, "4");
  EXPECT_TRUE(oldBand.isNull());
  EXPECT_TRUE(oldCell.isNull());
  EXPECT_EQ(w->findChildren<QFrame*>("Back_Shape_5").size(), 0);
  Count(w, "5");
  ASSERT_NE(Find(w, "Back_Shape_5"), nullptr);
  EXPECT_TRUE(Find(w, "Back_Shape_5")->isVisible());
  EXPECT_EQ(w->findChildren<QLineEdit*>("Tjocklek_5").size(), 1);
  // Row 5 of 5: p = 5/6, d = 2/3, 230 - 2.67, 187 - 72.67, 54 - 18
  EXPECT_EQ(Band(w, 5), QColor(227, 114, 36));
  EXPECT_EQ(Top(w, "Tjocklek_5"), 2460);  // 1200 + 4 x 315
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GuiUvalueMenu, TypedCellsAreStoredAndTheLayersUValueShown) {
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  Count(w, "5");
  // A plain layer: 0.04 / 0.100 m = 0.4.
  Type(Cell(w, "Namn_U_", 1), "Mineralull");
  Type(Cell(w, "Tjocklek_", 1), "100");
  Type(Cell(w, "Lambdavärde_", 1), "0,04");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 1)), "0,4");
  EXPECT_EQ(w->List().UVal_Layer(1).Name, "Mineralull");
  EXPECT_FLOAT_EQ(w->List().UVal_Layer(1).U_Value, 0.4f);
  // Studs: (0.88 x 0.037 + 0.12 x 0.13) / 0.045 = 0.04816 / 0.045 = 1.0702222.
  ChooseType(w, 2, 1);
  Type(Cell(w, "Tjocklek_", 2), "45");
  Type(Cell(w, "Lambdavärde_", 2), "0,037");
  Type(Cell(w, "Regelandel_", 2), "0,12");
  Type(Cell(w, "Lambdavärderegel_", 2), "0,13");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 2)), "1,070222");
  EXPECT_EQ(w->List().UVal_Layer(2).TypeOfLayer, kUValLayerStuds);
  // An air gap by its Ri: 1 / 0.17 = 5.882353.
  ChooseType(w, 3, 3);
  Type(Cell(w, "Ri_", 3), "0,17");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 3)), "5,882353");
  // A known U stays as typed; on a plain layer the layer's own replaces it (no thickness: 0).
  ChooseType(w, 4, 2);
  Type(Cell(w, "U_Värde_", 4), "0,25");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 4)), "0,25");
  EXPECT_FLOAT_EQ(w->List().UVal_Layer(4).U_Value, 0.25f);
  Type(Cell(w, "U_Värde_", 5), "3");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 5)), "0");
  // A thickness with its unit, and one without a number.
  Type(Cell(w, "Tjocklek_", 1), "200 mm");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 1)), "0,2");  // 0.04 / 0.2
  Type(Cell(w, "Tjocklek_", 1), "abc");
  EXPECT_EQ(w->List().UVal_Layer(1).Thickness, 0);
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 1)), "0");

  // The types chosen stay at the next refresh, and so do the cells.
  Count(w, "4");
  EXPECT_EQ(Find<QComboBox>(w, "LayerType_2")->currentIndex(), 1);
  EXPECT_EQ(Find<QComboBox>(w, "LayerType_3")->currentIndex(), 3);
  EXPECT_EQ(Text(Cell(w, "Regelandel_", 2)), "0,12");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 3)), "5,882353");
  EXPECT_EQ(Text(Cell(w, "Namn_U_", 1)), "Mineralull");
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GuiUvalueMenu, TheListValueOfLambdaAndTheWayBackToAnOwnValue) {
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  Count(w, "3");
  Type(Cell(w, "Tjocklek_", 3), "100");
  Type(Cell(w, "Lambdavärde_", 1), "0,04");
  // A click into a lambda cell shows its list button; the name cell of row 1 reaches nothing,
  // the name cell of row 3 hides the buttons again.
  Click(Cell(w, "Lambdavärde_", 3));
  EXPECT_TRUE(w->Set_Lambda[0]->isVisibleTo(w));
  EXPECT_FALSE(w->Set_Lambda[1]->isVisibleTo(w));
  Click(Cell(w, "Namn_U_", 1));
  EXPECT_TRUE(w->Set_Lambda[0]->isVisibleTo(w));
  Click(Cell(w, "Lambdavärderegel_", 2));
  EXPECT_FALSE(w->Set_Lambda[0]->isVisibleTo(w));
  EXPECT_TRUE(w->Set_Lambda[1]->isVisibleTo(w));
  Click(Cell(w, "Namn_U_", 3));
  EXPECT_FALSE(w->Set_Lambda[0]->isVisibleTo(w));
  EXPECT_FALSE(w->Set_Lambda[1]->isVisibleTo(w));

  // The list value goes on the row clicked: 0.03 / 0.1 = 0.3; row 1 keeps its own.
  Click(Cell(w, "Lambdavärde_", 3));
  w->Set_Lambda[0]->click();
  EXPECT_EQ(Text(Cell(w, "Lambdavärde_", 3)), "Lösull (0.03)");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 3)), "0,3");
  EXPECT_EQ(w->List().UVal_Layer(3).Lambda_M, 1);
  EXPECT_EQ(w->List().UVal_Layer(1).Lambda, 0.04f);
  EXPECT_EQ(Text(Cell(w, "Lambdavärde_", 1)), "0,04");
  // Typing 0,5 stores nothing, yet the row is recomputed: 150 mm gives 0.03 / 0.15 = 0.2.
  Type(Cell(w, "Lambdavärde_", 3), "0,5");
  EXPECT_EQ(w->List().UVal_Layer(3).Lambda, 0.03f);
  Type(Cell(w, "Tjocklek_", 3), "150");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 3)), "0,2");

  // A click asks once whether to take an own value; No keeps the list's.
  boxes.QueueAnswer(vbNo);
  Click(Cell(w, "Lambdavärde_", 3));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Vill du ändra till eget lambdavärde?");
  EXPECT_EQ(boxes.Records()[0].title, "Ändra");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  EXPECT_EQ(w->List().UVal_Layer(3).Lambda_M, 1);
  Type(Cell(w, "Lambdavärde_", 3), "0,06");
  EXPECT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(w->List().UVal_Layer(3).Lambda, 0.03f);
  // Yes: the next edit is stored, 0.06 / 0.15 = 0.4.
  boxes.QueueAnswer(vbYes);
  Click(Cell(w, "Lambdavärde_", 3));
  EXPECT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(w->List().UVal_Layer(3).Lambda_M, 0);
  Type(Cell(w, "Lambdavärde_", 3), "0,06");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 3)), "0,4");
  // A row without a list value asks nothing.
  Click(Cell(w, "Lambdavärde_", 3));
  EXPECT_EQ(boxes.Records().size(), 2u);

  // The studs' lambda likewise, on row 2 of studs: (0.5 x 0 + 0.5 x 0.03) / 0.1 = 0.15.
  ChooseType(w, 2, 1);
  Type(Cell(w, "Tjocklek_", 2), "100");
  Type(Cell(w, "Regelandel_", 2), "0,5");
  Click(Cell(w, "Lambdavärderegel_", 2));
  w->Set_Lambda[1]->click();
  EXPECT_EQ(Text(Cell(w, "Lambdavärderegel_", 2)), "Lösull (0.03)");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 2)), "0,15");
  boxes.QueueAnswer(vbYes);
  Click(Cell(w, "Lambdavärderegel_", 2));
  EXPECT_EQ(boxes.Records().size(), 3u);
  EXPECT_EQ(w->List().UVal_Layer(2).RegelLambda_M, 0);
}

TEST_F(GuiUvalueMenu, MarkedRowsMoveWithTheirLayers) {
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  Count(w, "4");
  const char* names[] = {"A", "B", "C", "D"};
  for (int r = 1; r <= 4; ++r) Type(Cell(w, "Namn_U_", r), names[r - 1]);
  Type(Cell(w, "Tjocklek_", 2), "20");
  auto mark = [w](int r) { return Find<QCheckBox>(w, "CheckRow_" + std::to_string(r)); };
  auto rows = [w] {
    std::string s;
    for (int r = 1; r <= 4; ++r) s += Text(Cell(w, "Namn_U_", r));
    return s;
  };
  auto marks = [&mark] {
    std::string s;
    for (int r = 1; r <= 4; ++r) s += mark(r)->isChecked() ? 'x' : '.';
    return s;
  };
  mark(2)->click();
  mark(3)->click();
  w->MoveDown[0]->click();
  EXPECT_EQ(rows(), "ADBC");
  EXPECT_EQ(marks(), "..xx");
  // The layers keep their numbers and their cells.
  EXPECT_EQ(Find<QLabel>(w, "SkiktNr_Label_2")->text(), "4");
  EXPECT_EQ(Find<QLabel>(w, "SkiktNr_Label_3")->text(), "2");
  EXPECT_EQ(Text(Cell(w, "Tjocklek_", 3)), "20");
  EXPECT_EQ(w->List().UVal_Layer(3).Name, "B");
  w->MoveDown[1]->click();
  EXPECT_EQ(rows(), "ADCB");
  EXPECT_EQ(marks(), "..xx");
  mark(3)->click();
  mark(4)->click();
  mark(1)->click();
  w->MoveUp[0]->click();
  EXPECT_EQ(rows(), "ADCB");
  EXPECT_EQ(marks(), "x...");
  mark(1)->click();
  mark(4)->click();
  w->MoveUp[1]->click();
  EXPECT_EQ(rows(), "ADBC");
  EXPECT_EQ(marks(), "..x.");
}

TEST_F(GuiUvalueMenu, OkAvbrytAndAvslutaCloseTheWindowAndTheProgramGoesOn) {
  for (const char* how : {"Ok", "Avbryt"}) {
    QPointer<UvalueMenu> w = Open();
    ASSERT_FALSE(w.isNull());
    (std::string(how) == "Ok" ? w->Ok : w->Cancel)->click();
    EXPECT_TRUE(Gone(w)) << how;
    EXPECT_EQ(UvalueMenu::Loaded(), nullptr) << how;
    EXPECT_FALSE(QCoreApplication::closingDown());
  }
  EXPECT_TRUE(boxes.Records().empty());

  QPointer<UvalueMenu> w = Open();
  ASSERT_FALSE(w.isNull());
  Count(w, "3");
  Type(Cell(w, "Namn_U_", 2), "Kvar");
  // No and Cancel keep the window with its rows as they were.
  for (const int answer : {vbNo, vbCancel}) {
    boxes.QueueAnswer(answer);
    w->MNU_Exit->trigger();
    ASSERT_FALSE(Gone(w)) << answer;
    EXPECT_EQ(w->NrOfRowsShown, 3);
    EXPECT_EQ(Text(Cell(w, "Namn_U_", 2)), "Kvar");
  }
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Vill du avsluta?");
  EXPECT_EQ(boxes.Records()[0].title, "AVSLUT");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNoCancel);
  boxes.QueueAnswer(vbYes);
  w->MNU_Exit->trigger();
  EXPECT_TRUE(Gone(w));
  EXPECT_FALSE(QCoreApplication::closingDown());
  // Opened again, it starts from a new list.
  UvalueMenu* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->NrOfRowsShown, 12);
  EXPECT_EQ(Text(Cell(again, "Namn_U_", 2)), "");
}

TEST_F(GuiUvalueMenu, TheFileCommandsSaveAndLoadAndReportTheirFailures) {
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  Count(w, "3");
  Type(Cell(w, "Namn_U_", 1), "Träpanel");
  Type(Cell(w, "Tjocklek_", 1), "22");
  Type(Cell(w, "Lambdavärde_", 1), "0,14");
  ASSERT_EQ(Text(Cell(w, "U_Värde_", 1)), "6,363636");  // 0.14 / 0.022
  const fs::path table = folder_.path() / "vägg.qnl";
  dialogs.QueueSave(table);
  w->MNU_Save->trigger();
  ASSERT_TRUE(fs::exists(table));
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].file.title, "Spara");
  EXPECT_EQ(dialogs.Records()[0].file.defaultExt, "qnl");
  {
    std::ifstream in(table, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 22), "QN7 skikttabell 1\r\n3\r\n");
  }

  // Changed, then loaded back: three rows with the saved cells.
  Count(w, "6");
  Type(Cell(w, "Namn_U_", 1), "Gips");
  Type(Cell(w, "Tjocklek_", 1), "13");
  dialogs.QueueOpen(table);
  w->MNU_Load->trigger();
  EXPECT_EQ(w->NrOfRowsShown, 3);
  EXPECT_EQ(w->NrOfLayer->text(), "3");
  EXPECT_EQ(Cell(w, "Namn_U_", 4), nullptr);
  EXPECT_EQ(Text(Cell(w, "Namn_U_", 1)), "Träpanel");
  EXPECT_EQ(Text(Cell(w, "Tjocklek_", 1)), "22");
  EXPECT_EQ(Text(Cell(w, "U_Värde_", 1)), "6,363636");
  // Loaded again with the count unchanged, the rows still show the file.
  Type(Cell(w, "Namn_U_", 1), "Gips");
  dialogs.QueueOpen(table);
  w->MNU_Load->trigger();
  EXPECT_EQ(Text(Cell(w, "Namn_U_", 1)), "Träpanel");
  EXPECT_TRUE(boxes.Records().empty());

  // A damaged file: a message naming it, the table as it was.
  Type(Cell(w, "Namn_U_", 2), "Kvar");
  const fs::path cut = folder_.path() / "trasig.qnl";
  {
    std::ofstream out(cut, std::ios::binary);
    out << "QN7 skikttabell 1\r\n3\r\n1\t0\t22";
  }
  dialogs.QueueOpen(cut);
  w->MNU_Load->trigger();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Filen kunde inte läsas som skikttabell; tabellen är oförändrad: " + cut.string());
  EXPECT_EQ(w->NrOfRowsShown, 3);
  EXPECT_EQ(Text(Cell(w, "Namn_U_", 2)), "Kvar");
  EXPECT_EQ(w->List().UVal_Layer(2).Name, "Kvar");
  // A failed save says so; nothing is left behind.
  dialogs.QueueSave(folder_.path() / "saknas" / "x.qnl");
  w->MNU_Save->trigger();
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].prompt.rfind("Filen kunde inte skrivas, inget har lagrats: ", 0), 0u)
      << boxes.Records()[1].prompt;
  EXPECT_FALSE(fs::exists(folder_.path() / "saknas"));
  // Cancelled dialogs change nothing and say nothing.
  w->MNU_Load->trigger();
  w->MNU_Save->trigger();
  EXPECT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(Text(Cell(w, "Namn_U_", 2)), "Kvar");
}

TEST_F(GuiUvalueMenu, ScreenshotsInSwedishAndEnglish) {
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  Count(w, "4");
  Type(Cell(w, "Namn_U_", 1), "Träpanel");
  Type(Cell(w, "Tjocklek_", 1), "22");
  Type(Cell(w, "Lambdavärde_", 1), "0,14");
  ChooseType(w, 2, 3);
  Type(Cell(w, "Namn_U_", 2), "Luftspalt");
  Type(Cell(w, "Ri_", 2), "0,17");
  w->Thermalbridge_Check->click();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("UvalueMenu_sv.png")));
  QPointer<UvalueMenu> gone(w);
  w->Cancel->click();
  ASSERT_TRUE(Gone(gone));

  LoadLanguage("english");
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->HeaderLabel[0][0]->text(), "Layer name");
  EXPECT_EQ(w->HeaderLabel[0][4]->text(), "Stud share");
  EXPECT_EQ(w->HeaderLabel[1][5]->text(), "Lambda");
  EXPECT_EQ(w->NrOfLayer_Label->text(), "Layer count");
  EXPECT_EQ(w->Set_Lambda[1]->text(), "Take value from list");
  EXPECT_EQ(w->Thermalbridge_Check->text(), "Thermal bridges");
  EXPECT_EQ(w->Ok->text(), "OK");
  EXPECT_EQ(w->Cancel->text(), "Cancel");
  EXPECT_EQ(w->MNUArkiv->title(), "&File");
  EXPECT_EQ(w->MNU_Load->text(), "Load");
  EXPECT_EQ(Find<QComboBox>(w, "LayerType_3")->itemText(2), "Layer of known U-value");
  Count(w, "4");
  w->Thermalbridge_Check->click();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("UvalueMenu_en.png")));
}

TEST_F(GuiUvalueMenu, TheQuestionsAndTheFileFilterInEnglish) {
  LoadLanguage("english");
  UvalueMenu* w = Open();
  ASSERT_NE(w, nullptr);
  Count(w, "3");
  Type(Cell(w, "Tjocklek_", 3), "100");
  Click(Cell(w, "Lambdavärde_", 3));
  w->Set_Lambda[0]->click();
  ASSERT_EQ(w->List().UVal_Layer(3).Lambda_M, 1);
  boxes.QueueAnswer(vbNo);
  Click(Cell(w, "Lambdavärde_", 3));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Do you want to change to your own lambda value?");
  // Both file dialogs, cancelled, offer the layer tables first.
  w->MNU_Save->trigger();
  w->MNU_Load->trigger();
  ASSERT_EQ(dialogs.Records().size(), 2u);
  for (const auto& record : dialogs.Records())
    EXPECT_EQ(record.file.filter, "layer table (*.qnl)|*.qnl|All files (*.*)|*.*");
  boxes.QueueAnswer(vbNo);
  w->MNU_Exit->trigger();
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].prompt, "Do you want to quit?");
  EXPECT_EQ(boxes.Records()[1].title, "QUIT");
}

}  // namespace uvalue_menu_window
}  // namespace
}  // namespace qn7::gui
