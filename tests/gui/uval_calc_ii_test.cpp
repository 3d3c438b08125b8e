// The graphic wall calculator on the office type building and the shipped material library:
// opened by the layer calculator's Altmenu (which hides the layer calculator) and through its
// link; the fresh wall of four default layers and four empty ones; a layer picked in the drawing
// and on the number band; the layer panel's thickness, pattern and colours (the colour dialog
// scripted, a cancel keeping the colour) stored into the wall; a library material through the
// material panel; the part and layer counts with the 256 limit; OK keeping the whole wall for the
// next opening and a close without OK dropping it; screenshots in Swedish and English.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/uval_calc.h"
#include "gui/dialogs/building/uval_calc_ii.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "model/envelope/material_library.h"
#include "model/input/field_ranges.h"
#include "support/mistyped_numbers.h"
#include "model/envelope/u_value_class.h"
#include "model/input/pv_input.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_materials.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

constexpr Long kUc2Blue = 0xFF0000;
constexpr Long kUc2Green = 0x00FF00;
constexpr Long kUc2Yellow = 65535;

class GuiUvalCalcII : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    savedLinks_ = buildingWindowLinks();
    InstallUvalCalcIILinks();
    RegisterWindowMenuCommands();
    Pv().Pv_ChangeTime = 0;
    boxes.Clear();
  }
  void TearDown() override {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Uval_calc*>(w) != nullptr || qobject_cast<Uval_calc_II*>(w) != nullptr) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    buildingWindowLinks() = savedLinks_;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  // Through the link, as the developer test menu opens it.
  Uval_calc_II* Open() {
    buildingWindowLinks().ShowUval_calc_II();
    Uval_calc_II* w = Uval_calc_II::Loaded();
    QApplication::processEvents();
    return w;
  }
  // The picture's own scale: x -0.1 T .. 1.1 T, y 100 at the top to 0 at the bottom.
  static void Press(Uval_calc_II* w, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    const RecordingCanvas& c = w->WallPic->canvas();
    const QPointF at(c.ToTwipsX(x) / c.TwipsPerPixelX(), c.ToTwipsY(y) / c.TwipsPerPixelY());
    QMouseEvent press(QEvent::MouseButtonPress, at, w->WallPic->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w->WallPic, &press);
  }
  static void PressOn(QWidget* swatch) {
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, swatch->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(swatch, &press);
  }
  static void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  static int RectCount(const Uval_calc_II* w) {
    int n = 0;
    for (const CanvasOp& op : w->WallPic->canvas().Ops()) n += std::holds_alternative<RectOp>(op) ? 1 : 0;
    return n;
  }
  static std::string Line(const Uval_calc_II* w, int i) {
    return w->SkiktBeskrivning[static_cast<std::size_t>(i)]->text().toStdString();
  }
  static std::string Result(const Uval_calc_II* w) { return w->Skiktresultat->text().toStdString(); }

  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  BuildingWindowLinks savedLinks_;
};

TEST_F(GuiUvalCalcII, AltmenuHidesTheLayerCalculatorAndOpensTheFreshWall) {
  ASSERT_TRUE(RunMenuCommand("MNUEdit_Ucalc"));
  Uval_calc* layers = Uval_calc::Loaded();
  ASSERT_NE(layers, nullptr);
  EXPECT_FALSE(layers->Altmenu->isVisibleTo(layers));  // no user path shows it
  layers->Altmenu->click();
  QApplication::processEvents();
  EXPECT_FALSE(layers->isVisible());
  EXPECT_EQ(Uval_calc::Loaded(), layers);  // hidden, not closed
  Uval_calc_II* w = Uval_calc_II::Loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Beräkna U värde "));

  EXPECT_EQ(w->AntOmr->text(), "1");
  EXPECT_EQ(w->AntLag->text(), "8");
  EXPECT_FALSE(w->Delval->isVisibleTo(w));
  ASSERT_GE(w->SkiktBeskrivning.size(), 8u);
  EXPECT_EQ(Line(w, 0), "Skikt 1 Skickt 0");
  EXPECT_EQ(Line(w, 3), "Skikt 4 Skickt 3");
  EXPECT_EQ(Line(w, 4), "Skikt 5 ");
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(w->SkiktBeskrivning[static_cast<std::size_t>(i)]->isVisibleTo(w)) << i;
  EXPECT_EQ(RectCount(w), 16);  // each of the eight layers a background and a hatched box
  // The first layer is open in the layer panel: 100 mm at lambda 1.0 gives U 1000 / 100 = 10.
  EXPECT_TRUE(w->SkiktEgenskaper->isVisibleTo(w));
  EXPECT_EQ(w->SkiktDescript->text(), "Skikt nr 1");
  EXPECT_EQ(w->DataIn[0]->text(), "100");
  EXPECT_EQ(w->DataIn[1]->text(), "1");
  EXPECT_EQ(Result(w), "Skiktets U-värde är 10,000 W/m²,°C");
  EXPECT_EQ(w->Mönsterval->currentText(), "Vertikala linjer");
  EXPECT_EQ(w->Mönsterval->count(), 8);
  EXPECT_EQ(w->SwatchColour(0), kUc2Yellow);
  EXPECT_EQ(w->SwatchColour(1), 0);
  EXPECT_FALSE(w->ADD_2->isEnabled());
  EXPECT_EQ(w->ADD_2->toolTip(), Text(9780));
  // Entry k of the material list is library material k - 1, the last material N - 1 included.
  EXPECT_EQ(w->MatLista->count(), Material().NrOfMaterial + 1);
  EXPECT_EQ(w->MatLista->item(1)->text().toStdString(), Material().Lists(0).Name);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Uval_calc_II_layer_sv.png")));
  w->SkiktOk[1]->click();
  EXPECT_FALSE(w->SkiktEgenskaper->isVisibleTo(w));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Uval_calc_II_sv.png")));
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);  // nothing reaches the building
}

// A layer's thickness or lambda typed with no number, or one outside its range, in either
// language: the layer panel's OK is refused with one message naming the box, its unit and its
// range, the panel stays open with the box selected and the layer keeps its figures. One and a
// half, in either decimal sign, is stored.
TEST_F(GuiUvalCalcII, ALayerBoxTypedOutsideItsRangeIsRefusedAndTheLayerKeepsItsValue) {
  struct Row {
    const char* name;
    int box;
    RangedField field;
    const char* below;
    std::function<float(const UValue_Class&)> stored;
  };
  const Row rows[] = {
      {"thickness", 0, RangedField::LayerThickness, "-1", [](const UValue_Class& w) { return w.LayerThickness(0, 2); }},
      {"lambda", 1, RangedField::MaterialConductivity, "0", [](const UValue_Class& w) { return w.LayerLambda(0, 2); }},
  };
  for (const char* language : {"svenska", "english"}) {
    const bool swedish = std::string(language) == "svenska";
    const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
    LoadLanguage(language);
    popt().SDECIMAL = swedish ? "," : ".";
    for (const Row& row : rows) {
      for (const test::MistypedNumber& t : test::kMistypedNumbers) {
        const std::string text = t.text == nullptr ? row.below : t.text;
        SCOPED_TRACE(std::string(language) + ", " + row.name + ", " + t.what + " '" + text + "'");
        // A fresh window: the working wall as the program holds it.
        Uval_calc_II* w = Open();
        ASSERT_NE(w, nullptr);
        w->SkiktOk[1]->click();
        boxes.Clear();
        Press(w, 250, 50);  // layer 3
        ASSERT_TRUE(w->SkiktEgenskaper->isVisibleTo(w));
        const float before = row.stored(w->WorkingWall());
        QLineEdit* box = w->DataIn[static_cast<std::size_t>(row.box)];
        Type(box, QString::fromStdString(text));
        w->SkiktOk[0]->click();
        if (t.stored) {
          EXPECT_FALSE(w->SkiktEgenskaper->isVisibleTo(w));
          EXPECT_FLOAT_EQ(row.stored(w->WorkingWall()), 1.5f);
          EXPECT_TRUE(boxes.Records().empty());
          w->close();
          QApplication::processEvents();
          continue;
        }
        EXPECT_TRUE(w->SkiktEgenskaper->isVisibleTo(w));
        EXPECT_EQ(row.stored(w->WorkingWall()), before);
        EXPECT_EQ(w->focusWidget(), box);
        ASSERT_EQ(boxes.Records().size(), 1u);
        const std::string prompt = boxes.Records().back().prompt;
        EXPECT_EQ(prompt.rfind(Text(RangeOf(row.field).nameText).toStdString() + ":\n", 0), 0u) << prompt;
        EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(row.field))), std::string::npos) << prompt;
        EXPECT_EQ(boxes.Records().back().title, w->windowTitle().toStdString());
        w->SkiktOk[1]->click();
        w->close();
        QApplication::processEvents();
      }
    }
  }
}

TEST_F(GuiUvalCalcII, ALayerPickedInTheDrawingIsEditedAndStored) {
  Uval_calc_II* w = Open();
  ASSERT_NE(w, nullptr);
  w->SkiktOk[1]->click();
  // T 400: the picture runs from -40 to 440; layer 3 is 200 .. 300.
  Press(w, 250, 50);
  EXPECT_TRUE(w->SkiktEgenskaper->isVisibleTo(w));
  EXPECT_EQ(w->SkiktDescript->text(), "Skikt nr 3");
  EXPECT_EQ(w->ValdEnhet(), 2);
  w->SkiktOk[1]->click();
  // The band's boxes are 50 wide: 325 lies in box 7, an empty layer; between band and wall nothing.
  Press(w, 325, 5);
  EXPECT_EQ(w->SkiktDescript->text(), "Skikt nr 7");
  EXPECT_EQ(w->DataIn[0]->text(), "0");
  w->SkiktOk[1]->click();
  Press(w, 150, 15);
  EXPECT_FALSE(w->SkiktEgenskaper->isVisibleTo(w));
  Press(w, 150, 50, Qt::RightButton);
  EXPECT_FALSE(w->SkiktEgenskaper->isVisibleTo(w));

  Press(w, 250, 50);
  Type(w->DataIn[0], "200");
  // 1000 x 1.0 / 200 = 5.
  EXPECT_EQ(Result(w), "Skiktets U-värde är 5,000 W/m²,°C");
  Type(w->DataIn[1], "0,04");
  EXPECT_EQ(Result(w), "Skiktets U-värde är 0,200 W/m²,°C");
  dialogs.QueueColor(static_cast<std::int32_t>(kUc2Blue));
  PressOn(w->Colur[0]);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].color.color, kUc2Yellow);  // preset to the swatch
  EXPECT_EQ(w->SwatchColour(0), kUc2Blue);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Color);
  PressOn(w->Colur[1]);
  EXPECT_EQ(w->SwatchColour(1), 0);
  Choose(w->Mönsterval, 6);
  w->SkiktOk[0]->click();
  EXPECT_FALSE(w->SkiktEgenskaper->isVisibleTo(w));
  const UValue_Class& wall = w->WorkingWall();
  EXPECT_EQ(wall.LayerThickness(0, 2), 200.0f);
  EXPECT_EQ(wall.LayerLambda(0, 2), 0.04f);
  EXPECT_EQ(wall.LayerBaseColor(0, 2), kUc2Blue);
  EXPECT_EQ(wall.LayerFrontColor(0, 2), 0);
  EXPECT_EQ(wall.LayerPattern(0, 2), 6);
  EXPECT_EQ(wall.LayerThickness(0, 1), 100.0f);
  // Redrawn at T 500 (-50 .. 550): layer 3 now spans 200 .. 400, layer 4 400 .. 500.
  Press(w, 390, 50);
  EXPECT_EQ(w->SkiktDescript->text(), "Skikt nr 3");
  EXPECT_EQ(w->DataIn[0]->text(), "200");
  w->SkiktOk[1]->click();
  Press(w, 410, 50);
  EXPECT_EQ(w->SkiktDescript->text(), "Skikt nr 4");
  EXPECT_EQ(UValue().LayerThickness(0, 2), 100.0f);  // the program's wall waits for OK
}

TEST_F(GuiUvalCalcII, ALibraryMaterialThroughTheMaterialPanel) {
  Uval_calc_II* w = Open();
  ASSERT_NE(w, nullptr);
  // A default layer has no library material: the first entry, material -1.
  w->MaterialCom->click();
  EXPECT_TRUE(w->MaterialValFrame->isVisibleTo(w));
  EXPECT_EQ(w->MatLista->currentRow(), 0);
  EXPECT_EQ(w->MatData[0]->text(), "-1");
  const int brick = w->MatLista->row(w->MatLista->findItems(QStringLiteral("Tegel massivt"), Qt::MatchExactly).value(0));
  ASSERT_GT(brick, 0);
  const MaterialSpec& m = Material().Lists(brick - 1);
  w->MatLista->setCurrentRow(brick);
  emit w->MatLista->itemClicked(w->MatLista->item(brick));
  EXPECT_EQ(w->MatData[1]->text(), "Tegel massivt");
  EXPECT_EQ(w->MatData[0]->text().toInt(), brick - 1);
  EXPECT_EQ(w->MatData[2]->text(), "120");
  EXPECT_EQ(w->MatData[3]->text(), "0,6");
  EXPECT_EQ(w->Mönsterval_STD->currentIndex(), m.Pattern);
  EXPECT_EQ(w->MaterialSwatchColour(5), m.BaseColor);
  dialogs.QueueColor(static_cast<std::int32_t>(kUc2Green));
  PressOn(w->MatData[6]);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].color.color, m.FrontColor);
  EXPECT_EQ(w->MaterialSwatchColour(6), kUc2Green);
  EXPECT_FALSE(w->MaterialValCommand[0]->isEnabled());
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Uval_calc_II_material_sv.png")));
  w->MaterialValCommand[3]->click();
  EXPECT_FALSE(w->MaterialValFrame->isVisibleTo(w));
  const UValue_Class& wall = w->WorkingWall();
  EXPECT_EQ(wall.LayerName(0, 0), "Tegel massivt");
  EXPECT_EQ(wall.LayerStdNr(0, 0), brick - 1);
  EXPECT_EQ(wall.LayerThickness(0, 0), 120.0f);
  EXPECT_EQ(wall.LayerLambda(0, 0), 0.6f);
  EXPECT_EQ(wall.LayerFrontColor(0, 0), kUc2Green);
  // The layer panel shows it: 1000 x 0.6 / 120 = 5.
  EXPECT_EQ(w->DataIn[0]->text(), "120");
  EXPECT_EQ(Result(w), "Skiktets U-värde är 5,000 W/m²,°C");
  EXPECT_EQ(Line(w, 0), "Skikt 1 Tegel massivt");
  // Again: the layer's own material is selected; Avbryt stores nothing.
  w->MaterialCom->click();
  EXPECT_EQ(w->MatLista->currentRow(), brick);
  w->MatLista->setCurrentRow(1);
  emit w->MatLista->itemClicked(w->MatLista->item(1));
  w->MaterialValCommand[4]->click();
  EXPECT_FALSE(w->MaterialValFrame->isVisibleTo(w));
  EXPECT_EQ(wall.LayerName(0, 0), "Tegel massivt");
  // A number that is none stores 0.
  w->MaterialCom->click();
  w->MatData[0]->setText(QStringLiteral("x"));
  w->MaterialValCommand[3]->click();
  EXPECT_EQ(wall.LayerStdNr(0, 0), 0);
}

TEST_F(GuiUvalCalcII, PartAndLayerCountsUpTo256) {
  Uval_calc_II* w = Open();
  ASSERT_NE(w, nullptr);
  w->SkiktOk[1]->click();
  Type(w->AntOmr, "3");
  EXPECT_TRUE(w->Delval->isVisibleTo(w));
  ASSERT_EQ(w->Delval->count(), 3);
  EXPECT_EQ(w->Delval->itemText(1), "FasadDel 2");
  EXPECT_EQ(w->Delval->itemText(2), "FasadDel 3");
  // FasadDel 3 is drawn and edited once chosen: it has no layers yet.
  Choose(w->Delval, 2);
  EXPECT_EQ(w->ValdDel(), 2);
  EXPECT_EQ(w->AntLag->text(), "0");
  EXPECT_EQ(RectCount(w), 0);
  Type(w->AntLag, "2");
  EXPECT_EQ(w->WorkingWall().NrOfLayer(2), 2);
  EXPECT_EQ(w->WorkingWall().NrOfLayer(0), 8);
  EXPECT_EQ(Line(w, 0), "Skikt 1 ");
  EXPECT_FALSE(w->SkiktBeskrivning[2]->isVisibleTo(w));
  Type(w->AntOmr, "1");
  EXPECT_FALSE(w->Delval->isVisibleTo(w));
  EXPECT_EQ(w->ValdDel(), 0);
  EXPECT_EQ(w->AntLag->text(), "8");
  EXPECT_EQ(RectCount(w), 16);
  EXPECT_TRUE(boxes.Records().empty());
  // Typing 1 passes through 0 layers (every line hidden); the one layer's line shows again.
  Type(w->AntLag, "1");
  EXPECT_TRUE(w->SkiktBeskrivning[0]->isVisibleTo(w));
  EXPECT_FALSE(w->SkiktBeskrivning[1]->isVisibleTo(w));
  EXPECT_EQ(RectCount(w), 2);

  // Typed key by key, 300 is refused at its last key: the count stays 30.
  Type(w->AntLag, "300");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, Text(9200).toStdString());
  EXPECT_EQ(w->AntLag->text(), "30");
  EXPECT_EQ(w->WorkingWall().NrOfLayer(0), 30);
  EXPECT_EQ(w->SkiktBeskrivning.size(), 30u);
  Type(w->AntLag, "256");
  EXPECT_EQ(w->WorkingWall().NrOfLayer(0), 256);
  EXPECT_EQ(boxes.Records().size(), 1u);
  Type(w->AntOmr, "999");
  EXPECT_EQ(w->WorkingWall().NrOfPart, 99);
  EXPECT_EQ(w->AntOmr->text(), "99");
  EXPECT_EQ(boxes.Records().size(), 2u);
}

TEST_F(GuiUvalCalcII, OkKeepsTheWholeWallForTheNextOpening) {
  Uval_calc_II* w = Open();
  ASSERT_NE(w, nullptr);
  Type(w->DataIn[0], "150");
  w->SkiktOk[0]->click();
  QPointer<Uval_calc_II> gone(w);
  w->close();  // not OK: the edits go
  ASSERT_TRUE(Gone(gone));
  EXPECT_EQ(UValue().LayerThickness(0, 0), 100.0f);

  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->DataIn[0]->text(), "100");
  Type(w->DataIn[0], "150");
  w->SkiktOk[0]->click();
  // Layers now 0 .. 150, 150 .. 250, 250 .. 350, 350 .. 450: 300 lies in the third.
  Press(w, 300, 50);
  ASSERT_EQ(w->ValdEnhet(), 2);
  w->MaterialCom->click();
  w->MatLista->setCurrentRow(5);
  emit w->MatLista->itemClicked(w->MatLista->item(5));  // library material 4
  w->MaterialValCommand[3]->click();
  Type(w->AntLag, "5");
  gone = w;
  w->OK->click();
  ASSERT_TRUE(Gone(gone));
  const MaterialSpec& m = Material().Lists(4);
  EXPECT_EQ(UValue().NrOfLayer(0), 5);
  EXPECT_EQ(UValue().LayerThickness(0, 0), 150.0f);
  EXPECT_EQ(UValue().LayerName(0, 2), m.Name);
  EXPECT_EQ(UValue().LayerStdNr(0, 2), 4);
  EXPECT_EQ(UValue().LayerThickness(0, 2), m.Thickness);

  // The next opening starts from the kept wall, eight layers shown again.
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->DataIn[0]->text(), "150");
  EXPECT_EQ(w->AntLag->text(), "8");
  EXPECT_EQ(Line(w, 2), "Skikt 3 " + m.Name);
  EXPECT_EQ(w->WorkingWall().LayerStdNr(0, 2), 4);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);  // the wall is no part of the project file
}

TEST_F(GuiUvalCalcII, EnglishScreenshots) {
  LoadLanguage("english");
  Uval_calc_II* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ADD_2->toolTip(), Text(9780));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Uval_calc_II_layer_en.png")));
  w->SkiktOk[1]->click();
  Type(w->AntOmr, "2");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Uval_calc_II_en.png")));
  Type(w->AntLag, "999");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "The count must be between 0 and 256.");
}

TEST_F(GuiUvalCalcII, EveryCaptionInEnglish) {
  LoadLanguage("english");
  Uval_calc_II* w = Open();
  ASSERT_NE(w, nullptr);
  const auto label = [w](const char* name) { return w->findChild<QLabel*>(QString::fromUtf8(name))->text(); };
  const struct {
    const char* control;
    QString shown;
    const char* english;
  } captions[] = {
      {"window", w->windowTitle(), "Calculate U-value "},
      {"AntOmr_Caption", w->AntOmr_Caption->text(), "Number of areas"},
      {"OK", w->OK->text(), "OK"},
      {"DelValFrame", w->DelValFrame->title(), "Description"},
      {"AntLag_Caption", w->AntLag_Caption->text(), "Number of layers"},
      {"ADD_2", w->ADD_2->text(), "Add a layer"},
      {"DEl_2", w->DEl_2->text(), "Remove a layer"},
      {"SkiktDescript", w->SkiktDescript->text(), "Layer no. 1"},
      {"Label1", label("Label1"), "Background color"},
      {"Label2", label("Label2"), "Pattern color"},
      {"Label3", label("Label3"), "Pattern"},
      {"Label4", label("Label4"), "Thickness"},
      {"Label5", label("Label5"), "Lambda"},
      {"MaterialCom", w->MaterialCom->text(), "Choose material"},
      {"SkiktOk(0)", w->SkiktOk[0]->text(), "OK"},
      {"SkiktOk(1)", w->SkiktOk[1]->text(), "Cancel"},
      {"Label8", label("Label8"), "Choose material"},
      {"MatLabel0", label("MatLabel0"), "No."},
      {"MatLabel1", label("MatLabel1"), "Name"},
      {"MatLabel2", label("MatLabel2"), "Standard thickness"},
      {"MatLabel5", label("MatLabel5"), "Background color"},
      {"MatLabel6", label("MatLabel6"), "Pattern color"},
      {"Label9", label("Label9"), "Pattern"},
      {"MaterialValCommand(0)", w->MaterialValCommand[0]->text(), "Change"},
      {"MaterialValCommand(1)", w->MaterialValCommand[1]->text(), "Delete"},
      {"MaterialValCommand(2)", w->MaterialValCommand[2]->text(), "Add"},
      {"MaterialValCommand(3)", w->MaterialValCommand[3]->text(), "OK"},
      {"MaterialValCommand(4)", w->MaterialValCommand[4]->text(), "Cancel"},
  };
  for (const auto& c : captions) EXPECT_EQ(c.shown.toStdString(), c.english) << c.control;
  // The texts the window writes: the layer lines, the layer's result and the pattern names.
  EXPECT_EQ(Line(w, 0).rfind("Layer 1 ", 0), 0u) << Line(w, 0);
  EXPECT_EQ(w->Skiktresultat->text().toStdString().rfind("The layer's U-value is ", 0), 0u);
  const char* const patterns[] = {"Solid", "Transparent", "Horizontal lines", "Vertical lines",
                                  "Upward diagonal", "Downward diagonal", "Cross", "Diagonal cross"};
  for (QComboBox* list : {w->Mönsterval, w->Mönsterval_STD}) {
    ASSERT_EQ(list->count(), 8);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(list->itemText(n).toStdString(), patterns[n]) << n;
  }
}


// The material panel lists every material of the library, the placeholder -1 first and the last
// one too, and each shows its own name, number and conductivity from the library file.
TEST_F(GuiUvalCalcII, TheMaterialPanelListsEveryMaterialWithItsOwnConductivity) {
  Uval_calc_II* w = Open();
  ASSERT_NE(w, nullptr);
  w->MaterialCom->click();
  const std::vector<std::pair<std::string, std::string>> table = test::ShippedMaterials("Svenska");
  ASSERT_EQ(static_cast<std::size_t>(w->MatLista->count()), table.size());
  for (int row = 0; row < w->MatLista->count(); ++row) {
    SCOPED_TRACE(table[static_cast<std::size_t>(row)].first);
    w->MatLista->setCurrentRow(row);
    emit w->MatLista->itemClicked(w->MatLista->item(row));
    EXPECT_EQ(w->MatLista->item(row)->text().toStdString(), table[static_cast<std::size_t>(row)].first);
    EXPECT_EQ(w->MatData[1]->text().toStdString(), table[static_cast<std::size_t>(row)].first);
    EXPECT_EQ(w->MatData[0]->text().toInt(), row - 1);
    EXPECT_EQ(w->MatData[3]->text().toStdString(), table[static_cast<std::size_t>(row)].second);
  }
}

}  // namespace
}  // namespace qn7::gui
