// The simple horizon dialog on the office type building: opened from the main window's command
// MNUEdit_sun by the horizon's working mode, its start showing part 0's angle without marking it
// edited, a typed angle making the closed ring, OK storing into the mode's horizon only (the
// building's stamped and run, the collectors' tested), Cancel storing nothing, the switch to the
// detailed dialog and its failure, the angle help, the printout on a PDF, the run driver's
// progress window while a run recalculates an edited horizon; screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "model/climate/climate_class.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/mistyped_numbers.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace horizon_w1_window {

namespace fs = std::filesystem;

std::string Std(const QString& s) { return s.toStdString(); }

class GuiHorizontalShadingW1 : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    links_ = horizonWindowLinks();
    runLinks_ = runDriverLinks();
    Open("svenska");
  }
  void TearDown() override {
    delete HorizontalShadingW1::Loaded();
    delete ShowShadinCalculation::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNUEdit_sun", nullptr);
    runDriverHook() = nullptr;
    horizonWindowLinks() = links_;
    runDriverLinks() = runLinks_;
    SetCurrentPrinter(nullptr);
    EnvelopeWindowTest::TearDown();
  }
  // The program started in a language on a folder of its own, the office building open, runs
  // counted, the building's horizon a simple one of 12.5 degrees.
  void Open(const std::string& language) {
    ResetAllState();
    folder_ = std::make_unique<test::ScratchFolder>();
    test::StartProgramInShippedFolder(folder_->path(), language);
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_->path(), "Kontor.QN7"));
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations.push_back(appState().CurrentOperation);
    };
    operations.clear();
    boxes.Clear();
    horizonWindowLinks() = HorizonWindowLinks{};
    InstallHorizonW1Links();
    horizonWindowLinks().TestSolarcolectorkn_Click = [this] { ++collectorTests; };
    RegisterHorizonMenuCommand();
    ShadingFactor& building = BuildingHorizon();
    building.WorkingMode = 1;
    building.Part(0)->TopAngleLow = building.Part(0)->TopAngleHigh = 12.5f;
    Pv().Pv_ChangeTime = 100.0;
    appState().Ps_StoreResultPending = 0;
  }
  static void Type(QLineEdit* box, const char* text) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    box->setText(QString::fromUtf8(text));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
  }
  static std::string Decimal() { return currentLocaleSigns().decimal; }

  std::unique_ptr<test::ScratchFolder> folder_;
  HorizonWindowLinks links_;
  RunDriverLinks runLinks_;
  std::vector<std::string> operations;
  int collectorTests = 0;
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiHorizontalShadingW1, TheMenuOpensTheDialogOfTheWorkingModeAndItsStartEditsNothing) {
  std::vector<std::string> detailed;
  horizonWindowLinks().ShowHorizontalShading = [&](Integer mode, bool modal) {
    detailed.push_back(std::to_string(mode) + (modal ? " modal" : " modeless"));
  };
  // The main window's item is there and enabled; it opens the simple dialog.
  auto main = std::make_unique<Grunden>();
  QtFormAccess menu(main.get());
  auto* item = qobject_cast<QAction*>(menu.FindControl("MNUEdit_sun"));
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(menu.Enabled("MNUEdit_sun"));
  item->setVisible(true);
  item->trigger();
  QPointer<HorizontalShadingW1> w = HorizontalShadingW1::Loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->Mode, 1);
  EXPECT_TRUE(detailed.empty());
  EXPECT_EQ(Std(w->windowTitle()), "Horisontavskuggning");
  // The base part's upper angle as the system writes a Single; the start marks nothing edited.
  EXPECT_EQ(Std(w->Hights->text()), "12" + Decimal() + "5");
  EXPECT_EQ(HorizonWorkCopy().EditData, 0);
  EXPECT_EQ(HorizonWorkCopy().Name, "Horisont för byggnad");
  EXPECT_TRUE(w->Detalj->isEnabled());

  // Cancel right away: both horizons as they were, nothing stamped, nothing run.
  const Single collectorTop = CollectorHorizon().Part(0)->TopAngleHigh;
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 12.5f);
  EXPECT_EQ(BuildingHorizon().EditData, 0);
  EXPECT_EQ(CollectorHorizon().Part(0)->TopAngleHigh, collectorTop);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_TRUE(operations.empty());

  // A detailed horizon (working mode 5) opens the detailed dialog, for the building, not modal.
  BuildingHorizon().WorkingMode = 5;
  ASSERT_TRUE(RunMenuCommand("MNUEdit_sun"));
  EXPECT_EQ(HorizontalShadingW1::Loaded(), nullptr);
  EXPECT_EQ(detailed, (std::vector<std::string>{"1 modeless"}));
  main.reset();
}

TEST_F(GuiHorizontalShadingW1, TypingFifteenMakesTheRingAndOkStoresStampsAndRunsForTheBuilding) {
  const Single collectorTop = CollectorHorizon().Part(0)->TopAngleHigh;
  horizonWindowLinks().ShowHorizontalShadingW1(1, false);
  QPointer<HorizontalShadingW1> w = HorizontalShadingW1::Loaded();
  ASSERT_NE(w, nullptr);
  // The program writing the box stores nothing; typing does.
  w->Hights->setText("30");
  EXPECT_EQ(HorizonWorkCopy().Part(0)->TopAngleHigh, 12.5f);
  Type(w->Hights, "15");
  const ShadingFactorData& ring = *HorizonWorkCopy().Part(0);
  EXPECT_EQ(ring.TopAngleLow, 15.0f);
  EXPECT_EQ(ring.TopAngleHigh, 15.0f);
  EXPECT_EQ(ring.BottomAngleLow, 0.0f);
  EXPECT_EQ(ring.BottomAngleHigh, 0.0f);
  EXPECT_EQ(ring.AngleLow, -180.0f);
  EXPECT_EQ(ring.AngleHigh, 180.0f);
  EXPECT_EQ(ring.OpacTopAngleLow * ring.OpacTopAngleHigh * ring.OpacBottomAngleLow * ring.OpacBottomAngleHigh, 1.0f);
  EXPECT_EQ(HorizonWorkCopy().EditData, 1);
  EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 12.5f);

  QtFormsCollection forms;
  FormsCollection* previousForms = setForms(&forms);
  auto main = std::make_unique<Grunden>();
  QtFormAccess menu(main.get());
  menu.SetVisible("MNUEdit_sunDelete", false);
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  // The edited horizon can be removed from the main window's menu now.
  EXPECT_TRUE(menu.Visible("MNUEdit_sunDelete"));
  main.reset();
  setForms(previousForms);
  const ShadingFactor& building = BuildingHorizon();
  EXPECT_EQ(building.Part(0)->TopAngleHigh, 15.0f);
  EXPECT_EQ(building.EditData, 1);
  EXPECT_EQ(building.Actual, 1);
  EXPECT_FLOAT_EQ(building.LattitudeDeg, MyClimate().Latitude);
  // A 15-degree ring takes direct sun from the roof: its factor falls below 1.
  EXPECT_LT(building.ShadingFactors(1, 0, 0), 1.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(operations, (std::vector<std::string>{"Horizontalshading 2"}));
  EXPECT_EQ(collectorTests, 0);
  EXPECT_EQ(CollectorHorizon().Part(0)->TopAngleHigh, collectorTop);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// An angle that is no number in 0..90 degrees is refused at OK in both languages: the message
// names the box and its range, the dialog stays with the box selected, and neither the horizon
// nor the project's change stamp moves; one and a half in either decimal sign is stored.
TEST_F(GuiHorizontalShadingW1, OkRefusesAnAngleThatIsNoNumberInItsRange) {
  for (const char* language : {"svenska", "english"}) {
    const ScopedLocaleSigns signs(std::string(language) == "svenska" ? swedishLocaleSigns() : defaultLocaleSigns());
    for (const test::MistypedNumber& t : test::kMistypedNumbers) {
      const std::string text = t.text == nullptr ? "-1" : t.text;
      SCOPED_TRACE(std::string(language) + ", " + t.what + " '" + text + "'");
      Open(language);
      horizonWindowLinks().ShowHorizontalShadingW1(1, false);
      QPointer<HorizontalShadingW1> w = HorizontalShadingW1::Loaded();
      ASSERT_NE(w, nullptr);
      Type(w->Hights, text.c_str());
      // The working copy keeps the last angle in range, never a silent 0.
      EXPECT_EQ(HorizonWorkCopy().Part(0)->TopAngleHigh, t.stored ? 1.5f : 12.5f);
      w->ok->click();
      if (t.stored) {
        EXPECT_TRUE(Gone(w));
        EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 1.5f);
        EXPECT_EQ(boxes.MsgBoxCount(), 0u);
        continue;
      }
      ASSERT_FALSE(Gone(w));
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->focusWidget(), w->Hights);
      EXPECT_EQ(Std(w->Hights->text()), text);
      ASSERT_EQ(boxes.Prompts().size(), 1u);
      EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(RangedField::HorizonElevation))), std::string::npos)
          << boxes.Prompts().back();
      EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 12.5f);
      EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
      EXPECT_TRUE(operations.empty());
      w->Cancel->click();
    }
  }
}

TEST_F(GuiHorizontalShadingW1, OkForTheCollectorsTouchesOnlyTheirHorizonAndTestsThem) {
  horizonWindowLinks().ShowHorizontalShadingW1(2, false);
  QPointer<HorizontalShadingW1> w = HorizontalShadingW1::Loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(HorizonWorkCopy().Name, "Horisont för solfångare");
  Type(w->Hights, "15");
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(CollectorHorizon().Part(0)->TopAngleHigh, 15.0f);
  EXPECT_EQ(CollectorHorizon().Actual, 1);
  EXPECT_EQ(collectorTests, 1);
  EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 12.5f);
  EXPECT_EQ(BuildingHorizon().EditData, 0);
  // Stamped, as every stored horizon is, but not calculated.
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  EXPECT_TRUE(operations.empty());
}

TEST_F(GuiHorizontalShadingW1, TheSwitchToTheDetailedDialogInModeTwoStoresIntoTheCollectorsOnly) {
  std::vector<std::string> calls;
  horizonWindowLinks().ShowHorizontalShading = [&](Integer mode, bool modal) {
    calls.push_back(std::to_string(mode) + (modal ? " modal" : " modeless"));
    // The detailed dialog's start unloads the simple one.
    horizonWindowLinks().UnloadHorizontalShadingW1();
  };
  horizonWindowLinks().ShowHorizontalShadingW1(2, false);
  QPointer<HorizontalShadingW1> w = HorizontalShadingW1::Loaded();
  ASSERT_NE(w, nullptr);
  Type(w->Hights, "20");
  w->Detalj->click();
  EXPECT_EQ(calls, (std::vector<std::string>{"2 modal"}));
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(CollectorHorizon().Part(0)->TopAngleHigh, 20.0f);
  EXPECT_EQ(CollectorHorizon().WorkingMode, 5);
  EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 12.5f);
  EXPECT_EQ(BuildingHorizon().WorkingMode, 1);
  // The working copy is the detailed dialog's now: the simple one's unloading left it.
  EXPECT_EQ(HorizonWorkCopy().Part(0)->TopAngleHigh, 20.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_TRUE(operations.empty());
}

TEST_F(GuiHorizontalShadingW1, AFailedSwitchShowsTheErrorAndTheDialogStaysWithItsEdits) {
  horizonWindowLinks().ShowHorizontalShading = [](Integer, bool) { throw RuntimeError(7, "HorizontalShading"); };
  horizonWindowLinks().ShowHorizontalShadingW1(2, false);
  QPointer<HorizontalShadingW1> w = HorizontalShadingW1::Loaded();
  ASSERT_NE(w, nullptr);
  Type(w->Hights, "20");
  w->Detalj->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].rfind(" Cant find Dynamic Link Object cordinot.dll \n\r", 0), 0u) << boxes.Prompts()[0];
  EXPECT_FALSE(Gone(w));
  EXPECT_TRUE(w->isVisible());
  // The collectors' horizon is as it was and still opens the simple dialog; the edit stays.
  EXPECT_EQ(CollectorHorizon().WorkingMode, 1);
  EXPECT_NE(CollectorHorizon().Part(0)->TopAngleHigh, 20.0f);
  EXPECT_EQ(HorizonWorkCopy().Part(0)->TopAngleHigh, 20.0f);
}

TEST_F(GuiHorizontalShadingW1, TheAngleHelpComputesOnOpeningAndOnEveryChange) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Open(language);
    horizonWindowLinks().ShowHorizontalShadingW1(1, false);
    HorizontalShadingW1* w = HorizontalShadingW1::Loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Std(w->Command1->text()), std::string(language) == "english" ? "Help with elevation angles"
                                                                             : "Hjälp för Höjdvinklar");
    QPixmap dialogShot = w->grab();
    EXPECT_TRUE(SaveShot(dialogShot, Shots().filePath(QString("HorizontalShadingW1_%1.png").arg(language))));
    w->Command1->click();
    ASSERT_TRUE(w->AngleHelp->isVisible());
    auto text = [&](int i) {
      for (QLabel* l : w->AngleHelp->findChildren<QLabel*>("AngleText"))
        if (l->property("Index").toInt() == i) return Std(l->text());
      return std::string();
    };
    // 40, 40, 40: atan(20/40) -> 26.58, 0, atan(40/40) -> 45.02 degrees (pi as 3.14), in the
    // language in use.
    const std::string d = Decimal();
    const bool english = std::string(language) == "english";
    const std::string is = english ? "The angle is " : "Vinkel är ";
    const std::string degrees = english ? " degrees" : " grader";
    EXPECT_EQ(text(0), is + "26" + d + "6" + degrees);
    EXPECT_EQ(text(1), is + "0" + d + "0" + degrees);
    EXPECT_EQ(text(2), is + "45" + d + "0" + degrees);
    EXPECT_TRUE(SaveShot(w->AngleHelp->grab(), Shots().filePath(QString("HorizontalShadingW1_AngleHelp_%1.png").arg(language))));
    auto* distance = w->AngleHelp->findChild<QLineEdit*>("Distance");
    ASSERT_NE(distance, nullptr);
    distance->setText("0");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(i), is + "90" + d + "0" + degrees) << i;
    // A length that is none, or below 0, shows no angle.
    for (const char* typed : {"abc", "-1"}) {
      distance->setText(typed);
      EXPECT_EQ(text(0), "-") << typed;
      EXPECT_EQ(text(1), "") << typed;
    }
    w->AngleHelp->findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(w->AngleHelp->isVisible());
    // The help edits no horizon.
    EXPECT_EQ(HorizonWorkCopy().EditData, 0);
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiHorizontalShadingW1, PrintPutsTheWorkingCopyOnOnePdfPage) {
  horizonWindowLinks().ShowHorizontalShadingW1(1, false);
  HorizontalShadingW1* w = HorizontalShadingW1::Loaded();
  ASSERT_NE(w, nullptr);
  Type(w->Hights, "15");
  auto recording = std::make_unique<RecordingPrinter>();
  RecordingPrinter* recorded = recording.get();
  SetCurrentPrinter(std::move(recording));
  w->PrintIt->click();
  ASSERT_EQ(recorded->Documents().size(), 1u);
  const CanvasPage& page = recorded->Documents().back().pages.front();
  std::vector<std::string> texts;
  int pictures = 0;
  for (const CanvasOp& op : page.ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    if (std::holds_alternative<PictureOp>(op)) ++pictures;
  }
  // The page frame of the start's printing, then the page's own title.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Horisont för byggnad"), texts.end());
  EXPECT_EQ(pictures, 1 + 1 + 2 + 10);  // header, the one part, the diagrams, the results
  // Printing stores nothing.
  EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 12.5f);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path file = fs::path(dir.path().toStdString()) / "horisont.pdf";
  auto pdf = std::make_unique<QtPrinter>();
  pdf->SetOutputFile(file);
  SetCurrentPrinter(std::move(pdf));
  w->PrintIt->click();
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(test::CountPdfPages(test::ReadFile(file)), 1);
}

TEST_F(GuiHorizontalShadingW1, ARunRecalculatesAnEditedHorizonInTheProgressWindow) {
  // The real run.
  runDriverHook() = nullptr;
  std::vector<std::string> shown;
  bool hidden = false;
  const auto show = runDriverLinks().ShowShadingProgress;
  const auto unload = runDriverLinks().UnloadShadingProgress;
  runDriverLinks().ShowShadingProgress = [&](const std::string& label) {
    HorizonWindow* window = show(label);
    auto* progress = ShowShadinCalculation::Loaded();
    EXPECT_EQ(static_cast<HorizonWindow*>(progress), window);
    shown.push_back(Std(progress->NameLabel->text()));
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(progress->isModal());
    EXPECT_TRUE(SaveShot(progress->grab(), Shots().filePath("ShowShadinCalculation_svenska.png")));
    return window;
  };
  runDriverLinks().UnloadShadingProgress = [&] {
    unload();
    hidden = ShowShadinCalculation::Loaded() == nullptr;
  };
  // An edited 15-degree ring calculated for another latitude.
  ShadingFactor& building = BuildingHorizon();
  building.Part(0)->AngleLow = -180;
  building.Part(0)->AngleHigh = 180;
  building.Part(0)->BottomAngleLow = building.Part(0)->BottomAngleHigh = 0;
  building.Part(0)->TopAngleLow = building.Part(0)->TopAngleHigh = 15;
  building.Part(0)->OpacTopAngleLow = building.Part(0)->OpacTopAngleHigh = 1;
  building.Part(0)->OpacBottomAngleLow = building.Part(0)->OpacBottomAngleHigh = 1;
  building.EditData = 1;
  building.Actual = 0;
  building.LattitudeDeg = MyClimate().Latitude + 1.0f;
  building.ShadingFactors(1, 0, 0) = 1;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"Beräkning av horisontskuggning"}));
  EXPECT_TRUE(hidden);
  EXPECT_FLOAT_EQ(building.LattitudeDeg, MyClimate().Latitude);
  EXPECT_EQ(building.Actual, 1);
  EXPECT_LT(building.ShadingFactors(1, 0, 0), 1.0f);
  // A second run at the same latitude leaves the horizon alone.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  EXPECT_EQ(shown.size(), 1u);

  // The window in English.
  Open("english");
  HorizonWindow* window = runDriverLinks().ShowShadingProgress("Beräkning av horisontskuggning");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Std(ShowShadinCalculation::Loaded()->Panel().Stop->text()), "Stop");
  EXPECT_TRUE(SaveShot(ShowShadinCalculation::Loaded()->grab(), Shots().filePath("ShowShadinCalculation_english.png")));
  runDriverLinks().UnloadShadingProgress();
  EXPECT_EQ(ShowShadinCalculation::Loaded(), nullptr);
}

}  // namespace horizon_w1_window
}  // namespace
}  // namespace qn7::gui
