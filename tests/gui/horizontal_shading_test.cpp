// The detailed horizon dialog on the office type building: a part added, changed and deleted in
// the working copy and recalculated, OK with an uncalculated horizon answered Cancel and No, the
// collectors' horizon alone in Mode 2, the typed-in factors switching the manual mode, a grid
// row put into the project, a horizon file saved and loaded and a damaged one refused, the help
// panel at the right edge, the drawing surface of other windows, and screenshots.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/dialogs/building/horizontal_shading.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/platform/canvas_widget.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/shading/horizon_window.h"
#include "model/shading/shading_factor.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/mistyped_numbers.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class HorizonDialog : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    savedLinks_ = horizonWindowLinks();
    InstallHorizontalShading();
    horizonWindowLinks().UnloadHorizontalShadingW1 = [this] { ++simpleUnloads; };
    horizonWindowLinks().TestSolarcolectorkn_Click = [this] { ++collectorTests; };
    LoadLanguage("svenska");
    const fs::path file = folder_.path() / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    appState().Ps_AktuelProjectFile = file.string();
    // The quiet open reads no climate file: a Swedish site's latitude for the sun paths.
    MyClimate().Latitude = 58.0f;
    BuildingHorizon().reset();
    CollectorHorizon().reset();
    Pv().Pv_ChangeTime = 0;
    appState().Ps_StoreResultPending = 0;
    // The open's own messages (no climate file here) are not the dialog's.
    boxes.Clear();
  }
  void TearDown() override {
    HorizontalShadingW1::UnloadLoaded();
    HorizontalShading::Unload();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<HorizontalShading*>(w) != nullptr) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    horizonWindowLinks() = savedLinks_;
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static HorizontalShading* Open(Integer mode) {
    horizonWindowLinks().ShowHorizontalShading(mode, false);
    HorizontalShading* w = HorizontalShading::Loaded();
    QApplication::processEvents();
    return w;
  }
  static bool Gone(const QPointer<HorizontalShading>& w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }
  static void ClickLine(HorizontalShading* w, int line) {
    w->PointList->setCurrentRow(line);
    emit w->PointList->itemClicked(w->PointList->item(line));
  }
  static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
  // A wall in the south, 30 degrees high and dense, from south-east to south-west.
  static void AddSouthWall(HorizontalShading* w) {
    w->Add->click();
    Type(w->PunktEditor_Value[0], "-45");
    Type(w->PunktEditor_Value[1], "45");
    Type(w->PunktEditor_Value[2], "30");
    Type(w->PunktEditor_Value[3], "30");
    Type(w->PunktEditor_Value[10], "1");
    Type(w->PunktEditor_Value[11], "1");
    Type(w->PunktEditor_Value[6], "1");
    Type(w->PunktEditor_Value[7], "1");
    w->ok->click();
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static int Lines(const RecordingCanvas& c) {
    int n = 0;
    for (const CanvasOp& op : c.Ops()) n += std::holds_alternative<LineOp>(op) ? 1 : 0;
    return n;
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  HorizonWindowLinks savedLinks_;
  int runs = 0;
  int simpleUnloads = 0;
  int collectorTests = 0;
};

// A part's angle that is no number in 0..90 degrees is refused at the editor's OK in both
// languages: the message names the box and its range, the editor stays with the box selected,
// and neither the working copy nor the project's change stamp moves; one and a half in either
// decimal sign makes the part.
TEST_F(HorizonDialog, TheEditorsOkRefusesAnAngleThatIsNoNumberInItsRange) {
  for (const char* language : {"svenska", "english"}) {
    const bool swedish = std::string(language) == "svenska";
    const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
    LoadLanguage(language);
    popt().SDECIMAL = swedish ? "," : ".";
    for (const test::MistypedNumber& t : test::kMistypedNumbers) {
      const std::string text = t.text == nullptr ? "-1" : t.text;
      SCOPED_TRACE(std::string(language) + ", " + t.what + " '" + text + "'");
      HorizontalShading::Unload();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      boxes.Clear();
      QPointer<HorizontalShading> w = Open(1);
      ASSERT_FALSE(w.isNull());
      w->Add->click();
      Type(w->PunktEditor_Value[0], "-45");
      Type(w->PunktEditor_Value[1], "45");
      QLineEdit* upper = w->PunktEditor_Value[2];
      Type(upper, text.c_str());
      w->ok->click();
      if (t.stored) {
        ASSERT_EQ(HorizonWorkCopy().NrOfPart(), 1);
        EXPECT_EQ(HorizonWorkCopy().Part(1)->TopAngleLow, 1.5f);
        EXPECT_TRUE(boxes.Prompts().empty());
        continue;
      }
      EXPECT_EQ(w->OkMode, 1);
      EXPECT_TRUE(w->PunktEditor->isVisible());
      EXPECT_EQ(w->focusWidget(), upper);
      EXPECT_EQ(upper->text().toStdString(), text);
      EXPECT_EQ(HorizonWorkCopy().NrOfPart(), 0);
      ASSERT_EQ(boxes.Prompts().size(), 1u) << boxes.Prompts().front();
      EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(RangedField::HorizonElevation))), std::string::npos)
          << boxes.Prompts().back();
      EXPECT_EQ(boxes.Records().back().title, w->windowTitle().toStdString());
      EXPECT_EQ(Pv().Pv_ChangeTime, 0);
      EXPECT_EQ(runs, 0);
    }
  }
}

TEST_F(HorizonDialog, PartsAreAddedChangedAndDeletedInTheWorkingCopyAndRecalculated) {
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->windowTitle(), "Horisontavskuggning");
  EXPECT_EQ(simpleUnloads, 1);
  EXPECT_EQ(HorizonWorkCopy().Name, "Horisont för byggnad");
  ASSERT_EQ(w->PointList->count(), 1);
  EXPECT_FALSE(w->Del->isVisible());
  EXPECT_FALSE(w->Change->isVisible());
  EXPECT_TRUE(w->Simulate->isVisible());

  w->Add->click();
  EXPECT_EQ(w->OkMode, 1);
  EXPECT_TRUE(w->PunktEditor->isVisible());
  EXPECT_EQ(w->names->text().toStdString(), popt().Language().Strings(7596));
  EXPECT_EQ(w->PunktEditor_descript->text().toStdString(), popt().Language().Strings(7595) + " 1");
  // Each box change redraws the previews: a plan of -45..45 degrees holds its rays and the axes.
  Type(w->PunktEditor_Value[0], "-45");
  Type(w->PunktEditor_Value[1], "45");
  EXPECT_GT(Lines(w->Im[2]->canvas()), 100);
  w->Cancel->click();
  EXPECT_EQ(w->OkMode, 0);
  EXPECT_FALSE(w->PunktEditor->isVisible());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(HorizonWorkCopy().NrOfPart(), 0);

  AddSouthWall(w);
  EXPECT_EQ(w->OkMode, 0);
  EXPECT_FALSE(w->PunktEditor->isVisible());
  ASSERT_EQ(w->PointList->count(), 2);
  EXPECT_EQ(w->PointList->item(1)->text().toStdString(),
            popt().Language().Strings(7596) + " -45 grader till 45 grader ");
  ShadingFactor& work = HorizonWorkCopy();
  EXPECT_EQ(work.EditData, 1);
  EXPECT_EQ(work.Actual, 1);
  // Recalculated: a dense wall 30 degrees high in the south hides the low winter sun from the
  // south facade (noon altitude at about 58 N in winter: 90 - 58 - 23 = 9 degrees).
  EXPECT_LT(work.ShadingFactors(1, 1, 2), 0.5f);
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 0);  // the project's horizon waits for OK

  ClickLine(w, 1);
  EXPECT_TRUE(w->Del->isVisible());
  EXPECT_TRUE(w->Change->isVisible());
  w->Change->click();
  EXPECT_EQ(w->OkMode, 3);
  EXPECT_EQ(w->PunktEditor_descript->text(), "Ändra värden för del nr 1");
  EXPECT_EQ(w->PunktEditor_Value[2]->text(), "30");
  Type(w->PunktEditor_Value[2], "10");
  Type(w->PunktEditor_Value[3], "10");
  w->ok->click();
  EXPECT_FLOAT_EQ(work.Part(1)->TopAngleLow, 10.0f);
  EXPECT_FALSE(w->Del->isVisible());
  EXPECT_FALSE(w->PunktEditor->isVisible());

  // The base part cannot be deleted from a single click.
  ClickLine(w, 0);
  EXPECT_FALSE(w->Del->isVisible());
  EXPECT_TRUE(w->Change->isVisible());
  ClickLine(w, 1);
  w->Del->click();
  EXPECT_EQ(w->OkMode, 2);
  EXPECT_EQ(w->PunktEditor_descript->text(), "Ta bort värden för del nr 1");
  w->ok->click();
  EXPECT_EQ(work.NrOfPart(), 0);
  EXPECT_EQ(w->PointList->count(), 1);
  EXPECT_EQ(work.Actual, 1);
  EXPECT_FLOAT_EQ(work.ShadingFactors(1, 1, 2), 1.0f);  // the open sky again
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
}

TEST_F(HorizonDialog, OkWithAnUncalculatedHorizonAnsweredCancelThenNo) {
  BuildingHorizon().Actual = 0;
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  boxes.QueueAnswer(vbCancel);
  w->ok->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u) << ::testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(boxes.Prompts()[0], "Dina ändringar är inte beräknade. Vill du beräkna?");
  EXPECT_FALSE(Gone(w));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);

  // No stores the working copy as it stands, uncalculated.
  HorizonWorkCopy().Name = "Stored uncalculated";
  boxes.QueueAnswer(vbNo);
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(BuildingHorizon().Name, "Stored uncalculated");
  EXPECT_EQ(BuildingHorizon().Actual, 0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(appState().CurrentOperation, "Horizontalshading 1");
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);

  // Yes calculates first: the stored horizon counts as calculated.
  w = Open(1);
  ASSERT_FALSE(w.isNull());
  ASSERT_EQ(HorizonWorkCopy().Actual, 0);
  boxes.QueueAnswer(vbYes);
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(BuildingHorizon().Actual, 1);
  EXPECT_EQ(runs, 2);
}

TEST_F(HorizonDialog, CollectorsOkTouchesOnlyTheCollectorsHorizon) {
  QPointer<HorizontalShading> w = Open(2);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(HorizonWorkCopy().Name, "Horisont för solfångare");
  AddSouthWall(w);
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(CollectorHorizon().NrOfPart(), 1);
  EXPECT_EQ(CollectorHorizon().Name, "Horisont för solfångare");
  EXPECT_LT(CollectorHorizon().ShadingFactors(1, 1, 2), 0.5f);
  EXPECT_EQ(collectorTests, 1);
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  // The stored horizon is the project's: marked changed, so that it is not lost at the exit.
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
}

TEST_F(HorizonDialog, TypingAFactorSwitchesManualOnFillingByTheProgramDoesNot) {
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  w->SSTab1->setCurrentIndex(1);
  ASSERT_FALSE(w->Manual->isChecked());
  // The program's fill (the calculation writes the grid) leaves the manual mode off.
  w->Simulate->click();
  EXPECT_EQ(w->ShFak[1][1]->text(), "1.0000");
  EXPECT_FALSE(w->Manual->isChecked());
  EXPECT_EQ(HorizonWorkCopy().Manual, 0);

  QLineEdit* box = w->ShFak[1][1];  // ShFak2, south facade
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(box, &in);
  EXPECT_EQ(w->FocusedBox, "ShFak2");
  Type(box, "0.5000");
  EXPECT_TRUE(w->Manual->isChecked());
  EXPECT_EQ(HorizonWorkCopy().Manual, 1);
  EXPECT_FALSE(w->Hide2->isHidden());
  EXPECT_FALSE(w->Hide3->isHidden());
  EXPECT_FALSE(w->Simulate->isVisibleTo(w));

  // Once the box has lost the focus a fill by the program is not taken for typing.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
  w->Manual->click();
  EXPECT_FALSE(w->Manual->isChecked());
  HorizonWorkCopy().WriteParts(w->Form(), "PointList");
  EXPECT_FALSE(w->Manual->isChecked());
  EXPECT_TRUE(w->Simulate->isVisibleTo(w));
}

TEST_F(HorizonDialog, GridRowGoesIntoTheProjectAndMarksItChanged) {
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  w->SSTab1->setCurrentIndex(1);
  Type(w->ShFak[0][3], "0.6000");  // diffuse winter, west
  Type(w->ShFak[1][3], "0.7000");  // direct winter
  Type(w->ShFak[2][3], "0.8000");  // diffuse summer
  Type(w->ShFak[3][3], "0.9000");  // direct summer
  w->PutToTheProgram[3]->click();
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(3, 0), 0.6f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(3, 0), 0.7f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(3, 1), 0.8f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(3, 1), 0.9f);
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(3, 1), 20.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_EQ(runs, 0);

  Pv().Pv_ChangeTime = 0;
  Type(w->ShFak[2][4], "mycket");
  const Single north = Bv().Bv_ShadeFaktorDiff(4, 1);
  w->PutToTheProgram[4]->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u) << ::testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(Bv().Bv_ShadeFaktorDiff(4, 1), north);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(HorizonDialog, HorizonFileSavedLoadedAndADamagedOneRefused) {
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  AddSouthWall(w);
  w->Manual->click();
  const fs::path file = folder_.path() / "soder.txt";
  dialogs.QueueSave(file);
  w->Save->click();
  EXPECT_TRUE(boxes.Records().empty()) << ::testing::PrintToString(boxes.Prompts());
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(dialogs.Records().back().file.title, popt().Language().Strings(9010));
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 0);

  w = Open(1);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->PointList->count(), 1);
  // No to the question: no file dialog.
  boxes.QueueAnswer(vbNo);
  w->Load->click();
  EXPECT_EQ(dialogs.Records().size(), 1u);
  boxes.QueueAnswer(vbYes);
  dialogs.QueueOpen(file);
  w->Load->click();
  ASSERT_EQ(w->PointList->count(), 2);
  EXPECT_EQ(HorizonWorkCopy().NrOfPart(), 1);
  EXPECT_TRUE(w->Manual->isChecked());
  EXPECT_FALSE(w->Hide2->isHidden());
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 0);  // the project's horizon changes on OK only

  // A damaged file: a message, and the list and the working copy as they were.
  const fs::path damaged = folder_.path() / "skadad.txt";
  fs::copy_file(file, damaged);
  fs::resize_file(damaged, fs::file_size(damaged) - 100);
  boxes.Clear();
  boxes.QueueAnswer(vbYes);
  dialogs.QueueOpen(damaged);
  w->Load->click();
  ASSERT_EQ(boxes.Prompts().size(), 2u);
  EXPECT_EQ(boxes.Prompts()[1], popt().Language().Strings(9014));
  EXPECT_EQ(w->PointList->count(), 2);
  EXPECT_EQ(HorizonWorkCopy().NrOfPart(), 1);
  EXPECT_EQ(fs::file_size(damaged), fs::file_size(file) - 100);
  // A cancelled open dialog: silent.
  boxes.Clear();
  boxes.QueueAnswer(vbYes);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  w->Load->click();
  EXPECT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(HorizonWorkCopy().NrOfPart(), 1);

  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 1);
  EXPECT_EQ(BuildingHorizon().Manual, 1);
  EXPECT_EQ(runs, 1);
}

TEST_F(HorizonDialog, StopEndsTheCalculationWhichThenDoesNotCountAsCalculated) {
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  AddSouthWall(w);
  HorizonWorkCopy().Actual = 0;
  // Both clicks wait in the queue until the calculation's first pass over the events: Stop acts,
  // Cancel is held back while the calculation runs.
  QMetaObject::invokeMethod(w->Stop, "click", Qt::QueuedConnection);
  QMetaObject::invokeMethod(w->Cancel, "click", Qt::QueuedConnection);
  w->Simulate->click();
  EXPECT_EQ(w->RunV, 1);
  EXPECT_EQ(HorizonWorkCopy().Actual, 0);
  EXPECT_FALSE(Gone(w));
  EXPECT_TRUE(w->isVisible());
  // Without a stop it counts again.
  w->Simulate->click();
  EXPECT_EQ(w->RunV, 0);
  EXPECT_EQ(HorizonWorkCopy().Actual, 1);
}

TEST_F(HorizonDialog, SwitchToTheSimpleDialogAfterYesOnly) {
  Integer simpleMode = 0;
  bool simpleModal = false;
  horizonWindowLinks().ShowHorizontalShadingW1 = [&](Integer mode, bool modal) {
    simpleMode = mode;
    simpleModal = modal;
    HorizontalShading::Unload();  // the simple dialog's start unloads this one
  };
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->Detalj->isEnabled());
  AddSouthWall(w);
  w->ok->click();
  ASSERT_EQ(BuildingHorizon().NrOfPart(), 1);
  BuildingHorizon().WorkingMode = 5;
  w = Open(1);
  boxes.QueueAnswer(vbNo);
  w->Detalj->click();
  EXPECT_EQ(simpleMode, 0);
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 1);
  boxes.QueueAnswer(vbYes);
  w->Detalj->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(simpleMode, 1);
  EXPECT_TRUE(simpleModal);
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 0);
  EXPECT_EQ(BuildingHorizon().WorkingMode, 1);
  ASSERT_EQ(boxes.Prompts().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].title, "Förenklad");
}

TEST_F(HorizonDialog, HelpPanelNearTheRightEdgeEndsAtTheFormsEdge) {
  QPointer<HorizontalShading> w = Open(1);
  ASSERT_FALSE(w.isNull());
  w->Questionmark[5]->click();
  EXPECT_TRUE(w->QuestionAnserFrame->isVisible());
  EXPECT_EQ(w->QuestionAnser->text(), "Klicka på den del av solstrålningshinder som skall editeras eller tas bort ");
  EXPECT_EQ(w->QuestionAnserFrame->x(), w->Questionmark[5]->x());
  EXPECT_EQ(w->QuestionAnserFrame->y(), w->Questionmark[5]->y());
  w->Questionmark[8]->move(w->width() - 10, w->Questionmark[8]->y());
  w->Questionmark[8]->click();
  EXPECT_EQ(w->QuestionAnserFrame->x() + w->QuestionAnserFrame->width(), w->width());
  EXPECT_TRUE(w->I2->isVisibleTo(w));
  EXPECT_FALSE(w->i1->isVisibleTo(w));
  w->QuestionAnserCancel->click();
  EXPECT_FALSE(w->QuestionAnserFrame->isVisible());
  // The angle help and the explanation picture.
  ASSERT_NE(w->AngleHelp, nullptr);
  EXPECT_EQ(w->AngleHelp->objectName(), "AngleHelp");
  w->Command1->click();
  EXPECT_TRUE(w->AngleHelp->isVisible());
  w->Add->click();
  w->Image3_Click();
  EXPECT_TRUE(w->PcPic->isVisible());
  EXPECT_EQ(w->PcPic->pos(), QPoint(0, 0));
  w->pc->click();
  EXPECT_FALSE(w->PcPic->isVisible());
}

// The main window's horizon command opens the dialog the building's horizon is edited with: the
// detailed one once the horizon is detailed, the simple one otherwise; both modeless, Mode 1.
TEST_F(HorizonDialog, TheMenuCommandOpensTheDialogOfTheHorizonsWorkingMode) {
  InstallHorizonW1Links();
  RegisterWindowMenuCommands();
  BuildingHorizon().WorkingMode = 5;
  ASSERT_TRUE(RunMenuCommand("MNUEdit_sun"));
  QPointer<HorizontalShading> detailed = HorizontalShading::Loaded();
  ASSERT_NE(detailed, nullptr);
  EXPECT_EQ(detailed->Mode, 1);
  EXPECT_FALSE(detailed->isModal());
  EXPECT_EQ(HorizontalShadingW1::Loaded(), nullptr);
  detailed->Cancel->click();
  EXPECT_TRUE(Gone(detailed));

  BuildingHorizon().WorkingMode = 1;
  ASSERT_TRUE(RunMenuCommand("MNUEdit_sun"));
  QPointer<HorizontalShadingW1> simple = HorizontalShadingW1::Loaded();
  ASSERT_NE(simple, nullptr);
  EXPECT_EQ(simple->Mode, 1);
  EXPECT_FALSE(simple->isModal());
  EXPECT_EQ(HorizontalShading::Loaded(), nullptr);
  simple->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(simple.isNull());
  EXPECT_EQ(runs, 0);
}

TEST_F(HorizonDialog, ScreenshotsInSwedishAndEnglish) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    QPointer<HorizontalShading> w = Open(1);
    ASSERT_FALSE(w.isNull());
    AddSouthWall(w);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HorizontalShading_%1.png").arg(language))));
    w->Add->click();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HorizontalShading_editor_%1.png").arg(language))));
    w->Cancel->click();
    w->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HorizontalShading_factors_%1.png").arg(language))));
    w->Cancel->click();
    EXPECT_TRUE(Gone(w));
  }
}

}  // namespace
}  // namespace qn7::gui
