// The layered-construction editor on the office type building, opened as the facade-element
// window opens it: the pointer over the drawing previews a layer, a click fixes it, typed
// thicknesses and the material list edit the working copy, and "Ok" closes it with the project's
// facade model and the project untouched; screenshots in both languages.
#include "gui/dialogs/building/construction_description.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <variant>

#include "common/app_state.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "model/envelope/std_material_class.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/w_layer.h"
#include "model/input/pv_input.h"
#include "runtime/file_io.h"
#include "storage/change_stamp.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

class ConstructionDescriptionWindow : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    savedLinks_ = buildingWindowLinks();
    InstallConstructionDescriptionLinks();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    boxes.Clear();
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    appState().Ps_InputTouched = false;
    // The project's facade model holds a construction of its own: one part of one 33 mm layer.
    auto layer = FacadeModel().Facade(0)->Element(0)->Construction(0)->NewDetail(-1)->Layer(0);
    layer->Depth = 33.0f;
    layer->Name = "Projektets lager";
  }
  void TearDown() override {
    if (Construction_Description* w = Construction_Description::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    buildingWindowLinks() = savedLinks_;
    OfficeWindowTest::TearDown();
  }
  // Opened as the facade-element window opens it, from `source` with its part 2.
  Construction_Description* Open(QWidget* source) {
    EXPECT_TRUE(static_cast<bool>(buildingWindowLinks().ShowConstructionDescription));
    buildingWindowLinks().ShowConstructionDescription(source, 2);
    return Settled(Construction_Description::Loaded());
  }
  // The widget point of frame point (x, y) twips on the drawing.
  static QPointF OnDrawing(Construction_Description* w, double x, double y) {
    const RecordingCanvas& c = w->Template->canvas();
    return {c.ToTwipsX(x) / c.TwipsPerPixelX(), c.ToTwipsY(y) / c.TwipsPerPixelY()};
  }
  static void MoveOver(QWidget* target, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
  }
  static void PressOn(QWidget* target, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
  static int HatchLines(const Construction_Description* w) {
    int n = 0;
    for (const CanvasOp& op : w->Template->canvas().Ops()) n += std::holds_alternative<LineOp>(op) ? 1 : 0;
    return n;
  }
  void ExpectModelConstructionUntouched() {
    auto construction = FacadeModel().Facade(0)->Element(0)->Construction(0);
    EXPECT_EQ(construction->DetailNrOf, 1);
    EXPECT_EQ(construction->Detail(0)->LayerNrOf, 1);
    EXPECT_FLOAT_EQ(construction->Detail(0)->Layer(0)->Depth, 33.0f);
    EXPECT_EQ(construction->Detail(0)->Layer(0)->Name, "Projektets lager");
    EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
    EXPECT_FALSE(appState().Ps_InputTouched);
    EXPECT_EQ(runs, 0);
  }
  void LoadShippedMaterials(const char* file) {
    const int fn = FreeFile();
    qn7::Open((std::filesystem::path(QN7_DATA_DIR) / "Material_Descript" / file).string(), OpenMode::Input, fn);
    EXPECT_EQ(StdMaterial().LoadFromFile(fn), 0);
    qn7::Close(fn);
  }

  BuildingWindowLinks savedLinks_;
};

TEST_F(ConstructionDescriptionWindow, TheLinkOpensOneModelessWindowOnAFreshCopy) {
  QWidget source;
  Construction_Description* w = Open(&source);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Konstruktionsbeskrivning"));
  EXPECT_TRUE(w->FasadType_Text->text().isEmpty());
  EXPECT_EQ(w->Source, &source);
  // The opener wrote its 2; the activation put "0" in its place.
  EXPECT_EQ(w->ActIndex->text(), "0");
  EXPECT_TRUE(w->Construction_Description_HeadText->text().isEmpty());
  EXPECT_TRUE(w->AverageInfo_Pic->isVisibleTo(w));
  EXPECT_EQ(w->Label2->text(), QString::fromUtf8("Konstruktionens totala värden"));
  EXPECT_FALSE(w->PasteCommand->isEnabled());
  EXPECT_TRUE(w->ShowOption[0]->isChecked());
  EXPECT_FALSE(w->SelectMaterial_Frame->isVisibleTo(w));
  EXPECT_EQ(w->State.Drawing.MaxIndex, 7);
  EXPECT_EQ(HatchLines(w), 0);
  // What has no behaviour yet is shown but not usable.
  for (QAction* item : {w->MNU_Save, w->MNU_Load}) {
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->toolTip(), QString::fromUtf8("Inte tillgängligt ännu"));
  }
  EXPECT_EQ(w->MNU_Save->text(), "Spara konstruktion");
  for (QWidget* c : std::initializer_list<QWidget*>{w->DeleteLayer, w->DeleteDetail, w->FasadType_Check}) {
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(c->toolTip(), QString::fromUtf8("Inte tillgängligt ännu"));
  }
  // Asked for again, it is the same window.
  buildingWindowLinks().ShowConstructionDescription(&source, 1);
  EXPECT_EQ(Construction_Description::Loaded(), w);
}

TEST_F(ConstructionDescriptionWindow, PointingClickingAndTypingEditTheCopyAndOkLeavesTheProjectAsItWas) {
  Construction_Description* w = Open(nullptr);
  ASSERT_NE(w, nullptr);
  QPointer<Construction_Description> guard(w);

  // The studs: x 991.25..3703.75, y 960..1156.35 (5 of 89 of the height).
  MoveOver(w->Template, OnDrawing(w, 1500, 1050));
  EXPECT_EQ(w->Material_Label->text(), "Regel");
  EXPECT_EQ(w->Tjocklek->text(), "25");
  EXPECT_EQ(w->Procent->text(), "5");
  EXPECT_FALSE(w->AverageInfo_Pic->isVisibleTo(w));
  EXPECT_GT(HatchLines(w), 0);
  // The other part of the stud layer took the rest to 100.
  EXPECT_FLOAT_EQ(w->State.This_Construction->Detail(0)->Layer(1)->Detail(1)->Part, 95.0f);

  // Off the drawing, on the frame's margin: the summary again, no hatching.
  MoveOver(w->Template, QPointF(2, 2));
  EXPECT_TRUE(w->AverageInfo_Pic->isVisibleTo(w));
  EXPECT_EQ(HatchLines(w), 0);

  // A click on the cladding (x 720..991.25) fixes it: the grey frame, the pointer moves on freely.
  PressOn(w->Template, OnDrawing(w, 800, 3000));
  EXPECT_EQ(w->ActIndex->text(), "1");
  EXPECT_EQ(w->Material_Label->text(), "Ytterfasad");
  EXPECT_EQ(w->Template->canvas().Page().background, MakeColour(206, 206, 206));
  MoveOver(w->Template, OnDrawing(w, 3800, 3000));
  EXPECT_EQ(w->Material_Label->text(), "Ytterfasad");
  EXPECT_FALSE(w->AverageInfo_Pic->isVisibleTo(w));

  // A typed thickness: 4 of 4 + 20 + 2 mm over 3255 twips is 500.77.
  Type(w->Tjocklek, "4");
  W_Layer& cladding = *w->State.This_Construction->Detail(0)->Layer(0);
  EXPECT_FLOAT_EQ(cladding.Depth, 4.0f);
  EXPECT_NEAR(w->State.Drawing.Template[1].Width, 500.77, 0.01);
  EXPECT_FALSE(w->State.Drawing.Template[1].Hatched);
  EXPECT_TRUE(w->State.Drawing.Template[6].Hatched);

  // "Fler lager", then "Kopiera" enables "Klistra in".
  w->AddLayer->click();
  EXPECT_EQ(w->State.This_Construction->Detail(0)->LayerNrOf, 4);
  w->CopyCommand->click();
  EXPECT_TRUE(w->PasteCommand->isEnabled());

  // The insulation view: the cladding's λ 0.12 between 0.037 and 0.25 is RGB(255, 98, 98).
  w->ShowOption[1]->click();
  EXPECT_EQ(w->State.Drawing.Template[1].BackColor, MakeColour(255, 98, 98));

  // The facade-type line: typing shows the hint on yellow, Enter turns the box white.
  w->FasadType_Text->setFocus();
  Type(w->FasadType_Text, "Söder");
  EXPECT_TRUE(w->FasadType_Info_1->isVisibleTo(w));
  EXPECT_NE(w->FasadType_Text->styleSheet().indexOf("255, 255, 0"), -1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w->FasadType_Text, &enter);
  EXPECT_FALSE(w->FasadType_Info_1->isVisibleTo(w));
  EXPECT_NE(w->FasadType_Text->styleSheet().indexOf("255, 255, 255"), -1);

  // Away to another window and back: a fresh copy, "0", the summary over the panel; the lock stays.
  QWidget other;
  other.setWindowTitle("other");
  other.show();
  other.activateWindow();
  Settle(&other);
  w->activateWindow();
  Settle(w);
  EXPECT_EQ(w->State.This_Construction->Detail(0)->LayerNrOf, 3);
  EXPECT_FLOAT_EQ(w->State.This_Construction->Detail(0)->Layer(0)->Depth, 2.0f);
  EXPECT_EQ(w->ActIndex->text(), "0");
  EXPECT_TRUE(w->AverageInfo_Pic->isVisibleTo(w));
  EXPECT_TRUE(w->State.SelectionLocked);
  MoveOver(w->Template, OnDrawing(w, 3800, 3000));
  EXPECT_TRUE(w->AverageInfo_Pic->isVisibleTo(w));

  // A click on the window's background lets go; the pointer previews again.
  PressOn(w->findChild<QWidget*>("Construction_Description_Body"), QPointF(3, 3));
  EXPECT_FALSE(w->State.SelectionLocked);
  EXPECT_TRUE(w->AverageInfo_Pic->isVisibleTo(w));
  MoveOver(w->Template, OnDrawing(w, 3800, 3000));
  EXPECT_EQ(w->Material_Label->text(), "Gips");
  EXPECT_FALSE(w->AverageInfo_Pic->isVisibleTo(w));

  w->Ok->click();
  EXPECT_TRUE(Gone(guard));
  ExpectModelConstructionUntouched();
}

TEST_F(ConstructionDescriptionWindow, TheMaterialListPicksALibraryMaterialForTheLayer) {
  LoadShippedMaterials("Std_Material [Svenska].QNI");
  ASSERT_GE(StdMaterial().NrOf, 12);
  Construction_Description* w = Open(nullptr);
  ASSERT_NE(w, nullptr);
  PressOn(w->Template, OnDrawing(w, 2000, 3000));  // the wool
  ASSERT_EQ(w->Material_Label->text(), "Glasull 0.037");
  PressOn(w->Material_Label, QPointF(5, 5));
  ASSERT_TRUE(w->SelectMaterial_Frame->isVisibleTo(w));
  w->ListOfMaterial_Scroll->setValue(2);
  // Row 1 is material 3 of the library (numbered from 0).
  const StdMaterialPart_Class& material = StdMaterial().Material(3);
  EXPECT_EQ(w->ListOfMaterial_Name[1]->text(), QString::fromStdString(material.Name));
  PressOn(w->ListOfMaterial_Name[1], QPointF(5, 5));
  EXPECT_FALSE(w->SelectMaterial_Frame->isVisibleTo(w));
  W_Layer& wool = *w->State.This_Construction->Detail(0)->Layer(1)->Detail(1)->Layer(0);
  EXPECT_EQ(wool.Name, material.Name);
  EXPECT_FLOAT_EQ(wool.Lambda, material.HeatConductivity);
  EXPECT_FLOAT_EQ(wool.Density, material.Dencity);
  EXPECT_FLOAT_EQ(wool.Depth, 20.0f);
  EXPECT_EQ(w->Material_Label->text(), QString::fromStdString(material.Name));

  // Avbryt closes it too, and the next opening starts from the project's model again.
  w->Cancel->click();
  ExpectModelConstructionUntouched();
  Construction_Description* again = Open(nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->State.This_Construction->Detail(0)->Layer(1)->Detail(1)->Layer(0)->Name, "Glasull 0.037");
}

TEST_F(ConstructionDescriptionWindow, ScreenshotsInSwedishAndEnglish) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Construction_Description* w = Open(nullptr);
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(w->AddLayer->text(), english ? "More layers" : "Fler lager");
    EXPECT_EQ(w->Material_Description_Head[4]->text(),
              english ? "Heat conductivity:" : QString::fromUtf8("Värmekonduktivitet:"));
    SaveShot(w->grab(), Shots().filePath(QString("construction_description_summary_%1.png").arg(language)));
    MoveOver(w->Template, OnDrawing(w, 2000, 3000));
    w->ShowOption[1]->click();
    MoveOver(w->Template, OnDrawing(w, 3800, 3000));
    EXPECT_FALSE(w->AverageInfo_Pic->isVisibleTo(w));
    SaveShot(w->grab(), Shots().filePath(QString("construction_description_layer_%1.png").arg(language)));
    delete w;
  }
}

TEST_F(ConstructionDescriptionWindow, TheFacadePartCaptionsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Construction_Description* w = Open(nullptr);
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    const struct {
      const char* control;
      QString shown;
      const char* swedish;
      const char* english;
    } captions[] = {
        {"FasadType_Frame", w->FasadType_Frame->title(), "FasadDel", "Facade part"},
        {"FasadType_Info_1", w->FasadType_Info_1->text(), "Tryck på enter för att föra in texten",
         "Press Enter to store the text"},
        {"FasadType_Check", w->FasadType_Check->text(), "Använd detta Fasad", "Use this facade part"},
        {"Material_Description_Head(4)", w->Material_Description_Head[4]->text(), "Värmekonduktivitet:",
         "Heat conductivity:"},
    };
    for (const auto& c : captions)
      EXPECT_EQ(c.shown.toStdString(), english ? c.english : c.swedish) << language << " " << c.control;
    delete w;
  }
}

}  // namespace
}  // namespace qn7::gui
