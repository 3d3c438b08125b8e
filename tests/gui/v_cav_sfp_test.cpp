// The constant-air-volume dialog's SFP-against-flow dialogs V_CAV_SFP_12 and V_CAV_SFP on the office
// type building's working set: opened through their show functions (the opener's button comes
// with V_CAV), driven by their named controls, a tried flow and its SFP handed back through a fake
// hand-back entry, the buttons that store waiting while no entry is installed; screenshots in
// Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/v_cav_sfp.h"
#include "gui/platform/canvas_widget.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {

// Numbers compared with a decimal point whatever the system's sign.
std::string SfpStd(const QString& s) {
  std::string t = s.toStdString();
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

class GuiVCavSfp : public test::VCavWindowTest {
 protected:
  GuiVCavSfp() : VCavWindowTest({.runOnce = false, .copyProject = true}) {}
  void SetUp() override {
    VCavWindowTest::SetUp();
    if (HasFatalFailure()) return;
    LoadClimateWork();
    // Each test starts without the constant-air-volume dialog's entry, whatever ran before.
    vCavSfpLinks() = {};
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "V_CAV_SFP_12" || w->objectName() == "V_CAV_SFP") delete w;
    VCavWindowTest::TearDown();
  }
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // What V_CAV shows of user day 1 once activated from the working set.
  static SfpDialogOpening WorkSetOpening() {
    const ClimateControlWorkSet& w = ClimateWork();
    SfpDialogOpening o;
    o.maxFlowText = CStr(w.Bvt_SupplyAirFlow_Max[1]);
    o.maxFlowSort = 0;
    o.fanSfpText = CStr(w.Bvt_Fantal[1]);
    o.speedControl = w.Bvt_FreqContr[1];
    o.systemType = w.Bvt_Systemval[1];
    o.floorArea = Bv().Bv_Totalyta;
    o.volume = Bv().Bv_VOLYM;
    for (int i = 0; i <= 2; ++i) {
      o.curve.mode[i] = w.Bvt_SFP_SVType.at(1, i);
      o.curve.value[i] = w.Bvt_SFP_SV.at(1, i);
    }
    return o;
  }
  // A design flow of 3.6 m³/h m² (sort 2) = 1 l/s m² at SFP 2; a linear curve from 1 at 0.2 l/s m².
  static SfpDialogOpening HandOpening() {
    SfpDialogOpening o = WorkSetOpening();
    o.maxFlowText = "3.6";
    o.maxFlowSort = 2;
    o.fanSfpText = "2";
    o.speedControl = 0;
    o.curve.mode = {1, 0, 0};
    o.curve.value = {1.0f, 0.2f, 1.0f};
    return o;
  }
  void InstallFakeHandBack() {
    vCavSfpLinks().HandBack = [this](const SfpHandBack& back) { backs_.push_back(back); };
  }
  static bool Closes(QWidget* w) {
    QPointer<QWidget> watched = w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return watched.isNull();
  }
  void ExpectProjectUntouched() const {
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(runs_, 0);
  }

  std::vector<SfpHandBack> backs_;
};

TEST_F(GuiVCavSfp, NewerDialogLoadsWhatTheOpenerShows) {
  const SfpDialogOpening o = WorkSetOpening();
  QPointer<V_CAV_SFP_12> w = V_CAV_SFP_12::Show(o);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle().toStdString(), "SFP");
  EXPECT_EQ(w->DimFlow_->text().toStdString(), o.maxFlowText);
  EXPECT_EQ(w->DimSFP_->text().toStdString(), o.fanSfpText);
  EXPECT_EQ(w->SelectSFPMode->count(), 7);
  EXPECT_EQ(w->SelectSFPMode->itemText(6).toStdString(), "Konstant");
  EXPECT_EQ(w->SelectSFPMode->currentIndex(), o.curve.mode[0] >= 0 && o.curve.mode[0] <= 6 ? o.curve.mode[0] : -1);
  EXPECT_EQ(w->DimFlowSort->count(), 12);
  EXPECT_EQ(w->TestFlödeSort->currentIndex(), 0);
  EXPECT_EQ(w->HelpText->text().split(QChar('\n')).size(), 8);
  EXPECT_TRUE(w->HelpText->text().startsWith(QString::fromUtf8("Boverkets allmänt råd\nVentilationssystems")));
  // The initial tried flow "0" gives the design SFP.
  char design[32];
  std::snprintf(design, sizeof design, "%.2f", static_cast<double>(ClimateWork().Bvt_Fantal[1]));
  EXPECT_EQ(SfpStd(w->TestResultat->text()), "SFP vid detta flöde blir " + std::string(design) + " [kW/(m³/s)]");
  EXPECT_EQ(V_CAV_SFP_12::Show(o), w.data());  // one dialog, brought to the front
  // Without V_CAV's entry nothing can be handed back.
  const std::string notYet = popt().Language().Strings(kMenuNotAvailableText);
  for (QPushButton* b : {w->ok, w->SaveTest[0], w->SaveTest[1]}) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->toolTip().toStdString(), notYet);
  }
  EXPECT_TRUE(w->Cancel->isEnabled());
  w->Old->click();
  QPointer<V_CAV_SFP> older = V_CAV_SFP::Loaded();
  ASSERT_FALSE(older.isNull());
  for (QPushButton* b : {older->ok, older->SaveTest[0], older->SaveTest[1]}) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->toolTip().toStdString(), notYet);
  }
  older->Cancel->click();
  w->Cancel->click();
  EXPECT_TRUE(Closes(older));
  EXPECT_TRUE(Closes(w));
  ExpectProjectUntouched();
}

TEST_F(GuiVCavSfp, NewerDialogTriesAFlowAndHandsItBack) {
  InstallFakeHandBack();
  for (int button = 0; button < 3; ++button) {
    SCOPED_TRACE(button);
    backs_.clear();
    QPointer<V_CAV_SFP_12> w = V_CAV_SFP_12::Show(HandOpening());
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->DimFlowSort->currentIndex(), 2);
    EXPECT_EQ(w->SelectSFPMode->currentIndex(), 1);
    EXPECT_TRUE(w->BreakFlow_->isVisibleTo(w));
    EXPECT_FALSE(w->FreqContr->isVisibleTo(w));
    EXPECT_EQ(SfpStd(w->Flowinfo[0]->text()), "0.20 l/s m²");
    Type(w->TestFlöde, "0.5");
    EXPECT_EQ(SfpStd(w->Flowinfo[1]->text()), "0.50 l/s m²");
    // 3.6 m³/h m² is 1 l/s m²; the line 1 + (2 - 1) * (0.5 - 0.2) / (1 - 0.2) = 1.375.
    EXPECT_EQ(SfpStd(w->TestResultat->text()), "SFP vid detta flöde blir 1.38 [kW/(m³/s)]");
    EXPECT_TRUE(w->SFPGraph->isVisibleTo(w));
    EXPECT_EQ(w->Desc[0]->text().toStdString(), "SFP varierar linjärt");
    if (button == 0) {
      w->ok->click();
    } else {
      w->SaveTest[button - 1]->click();
    }
    EXPECT_TRUE(Closes(w));
    ASSERT_EQ(backs_.size(), 1u);
    const SfpHandBack& b = backs_[0];
    EXPECT_EQ(b.curve.mode[0], 1);
    EXPECT_EQ(b.curve.mode[1], 0);
    EXPECT_NEAR(b.curve.value[0], 1.0f, 1e-6);
    EXPECT_NEAR(b.curve.value[1], 0.2f, 1e-6);
    EXPECT_NEAR(b.curve.value[2], 1.0f, 1e-6);
    EXPECT_EQ(b.flow, SfpHandBack::Flow::BoxText);
    ASSERT_TRUE(b.sfpGiven);
    switch (button) {
      case 0:  // OK: the design flow and SFP as they stand
        EXPECT_EQ(b.flowText, "3.6");
        EXPECT_EQ(b.flowSort, 2);
        EXPECT_EQ(SfpStd(QString::fromStdString(b.sfpText)), "2");
        break;
      case 1:  // "Lägg in SFP"
        EXPECT_EQ(b.flowText, "3.6");
        EXPECT_EQ(b.flowSort, 2);
        EXPECT_EQ(SfpStd(QString::fromStdString(b.sfpText)), "1.38");
        break;
      case 2:  // "Lägg in flöde och SFP"
        EXPECT_EQ(b.flowText, "0.5");
        EXPECT_EQ(b.flowSort, 0);
        EXPECT_EQ(SfpStd(QString::fromStdString(b.sfpText)), "1.38");
        break;
    }
  }
  ExpectProjectUntouched();
}

TEST_F(GuiVCavSfp, NewerDialogKindRowsAndTheFirstGuessOfTheHighestSfp) {
  SfpDialogOpening o = HandOpening();
  o.fanSfpText = "2.5";
  o.systemType = 2;
  o.speedControl = 1;
  o.curve.mode = {2, 0, 0};
  QPointer<V_CAV_SFP_12> w = V_CAV_SFP_12::Show(o);
  ASSERT_FALSE(w.isNull());
  // Kind 4 from a stored kind 2: the highest SFP starts at 10 * 2.5.
  w->SelectSFPMode->setCurrentIndex(4);
  EXPECT_EQ(w->Label4->text().toStdString(), "Högsta SFP");
  EXPECT_EQ(SfpStd(w->BreakSFP_->text()), "25");
  EXPECT_TRUE(w->BreakSFP_->isVisibleTo(w));
  EXPECT_FALSE(w->BreakFlow_->isVisibleTo(w));
  EXPECT_EQ(w->Desc[1]->text().toStdString(), "då flödet är större än 25% av dimensionerande flöde");
  // Kind 0 on a VAV day shows the speed-control box, unticked since kind 4 cleared it.
  w->SelectSFPMode->setCurrentIndex(0);
  EXPECT_TRUE(w->FreqContr->isVisibleTo(w));
  EXPECT_FALSE(w->FreqContr->isChecked());
  EXPECT_FALSE(w->BreakSFP_->isVisibleTo(w));
  EXPECT_EQ(w->Desc[1]->text().toStdString(), "(X) SFP varierar med flödet upphöjt till 1");
  // Ticked: 2.5 * 0.25^1.5 = 0.3125 at a quarter of the design flow.
  w->FreqContr->click();
  Type(w->TestFlöde, "0.25");
  EXPECT_EQ(SfpStd(w->TestResultat->text()), "SFP vid detta flöde blir 0.31 [kW/(m³/s)]");
  EXPECT_EQ(w->Desc[0]->text().toStdString(), "(X) SFP varierar med flödet upphöjt till 1,5");
  // No design SFP hides the picture and keeps the last SFP shown.
  Type(w->DimSFP_, "0");
  EXPECT_FALSE(w->SFPGraph->isVisibleTo(w));
  EXPECT_EQ(SfpStd(w->TestResultat->text()), "SFP vid detta flöde blir 0.31 [kW/(m³/s)]");
  ExpectProjectUntouched();
}

TEST_F(GuiVCavSfp, OlderDialogFromTheNewerTriesInPercentAndHandsBack) {
  InstallFakeHandBack();
  QPointer<V_CAV_SFP_12> newer = V_CAV_SFP_12::Show(HandOpening());
  ASSERT_FALSE(newer.isNull());
  newer->Old->click();
  QPointer<V_CAV_SFP> w = V_CAV_SFP::Loaded();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(newer->isVisible());  // the newer dialog stays open
  EXPECT_EQ(w->SelectSFPMode->count(), 6);
  EXPECT_EQ(w->SelectSFPMode->currentIndex(), 1);
  EXPECT_EQ(SfpStd(w->SFPV0->text()), "1");
  EXPECT_EQ(SfpStd(w->SFPV1->text()), "0.2");
  Type(w->TestFlöde, "0.5");
  // The maximum flow 3.6 taken in its own unit (m³/h m²) is 1 l/s m²: 1.375 as in the newer one.
  EXPECT_EQ(SfpStd(w->TestResultat->text()), "SFP vid detta flöde blir 1.38 [kW/(m³/s)]");
  // Beyond the design flow the older dialog continues the line: 1 + 1.2 / 0.8 = 2.5.
  Type(w->TestFlöde, "1.4");
  EXPECT_EQ(SfpStd(w->TestResultat->text()), "SFP vid detta flöde blir 2.50 [kW/(m³/s)]");
  w->SaveTest[1]->click();
  EXPECT_TRUE(Closes(w));
  ASSERT_EQ(backs_.size(), 1u);
  const SfpHandBack& b = backs_[0];
  EXPECT_EQ(b.flow, SfpHandBack::Flow::FlowData);
  EXPECT_EQ(SfpStd(QString::fromStdString(b.flowText)), "1.4");
  EXPECT_EQ(b.flowSort, 0);
  EXPECT_EQ(SfpStd(QString::fromStdString(b.sfpText)), "2.50");
  EXPECT_EQ(b.curve.mode[0], 1);
  EXPECT_NEAR(b.curve.value[0], 1.0f, 1e-6);
  EXPECT_NEAR(b.curve.value[1], 0.2f, 1e-6);
  EXPECT_NEAR(b.curve.value[2], 1.0f, 1e-6);
  ExpectProjectUntouched();
}

TEST_F(GuiVCavSfp, OlderDialogKeepsAStoredConstantCurveAndHidesAtNoDesignSfp) {
  InstallFakeHandBack();
  SfpDialogOpening o = HandOpening();
  o.curve.mode = {6, 0, 0};
  QPointer<V_CAV_SFP> w = V_CAV_SFP::Show(o);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->SelectSFPMode->currentIndex(), -1);
  EXPECT_FALSE(w->SFPV0->isVisibleTo(w));
  Type(w->TestFlöde, "0.5");
  EXPECT_EQ(SfpStd(w->TestResultat->text()), "SFP vid detta flöde blir 2.00 [kW/(m³/s)]");
  w->ok->click();
  EXPECT_TRUE(Closes(w));
  ASSERT_EQ(backs_.size(), 1u);
  EXPECT_EQ(backs_[0].curve.mode[0], 6);
  EXPECT_EQ(backs_[0].flow, SfpHandBack::Flow::Unchanged);
  EXPECT_FALSE(backs_[0].sfpGiven);

  o.curve.mode = {2, 0, 0};
  o.fanSfpText = "0";
  w = V_CAV_SFP::Show(o);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->SFPGraph->isVisibleTo(w));
  w->Cancel->click();
  EXPECT_TRUE(Closes(w));
  EXPECT_EQ(backs_.size(), 1u);
  ExpectProjectUntouched();
}

TEST_F(GuiVCavSfp, ScreenshotsInSwedishAndEnglish) {
  InstallFakeHandBack();
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    SfpDialogOpening o = HandOpening();
    o.curve.mode = {2, 0, 0};
    QPointer<V_CAV_SFP_12> newer = V_CAV_SFP_12::Show(o);
    ASSERT_FALSE(newer.isNull());
    Type(newer->TestFlöde, "0.5");
    EXPECT_TRUE(SaveShot(newer->grab(), Shots().filePath(QString("V_CAV_SFP_12_%1.png").arg(language))));
    newer->Old->click();
    QPointer<V_CAV_SFP> older = V_CAV_SFP::Loaded();
    ASSERT_FALSE(older.isNull());
    Type(older->TestFlöde, "0.5");
    EXPECT_TRUE(SaveShot(older->grab(), Shots().filePath(QString("V_CAV_SFP_%1.png").arg(language))));
    // Both dialogs speak the program's language.
    const bool english = std::string(language) == "english";
    EXPECT_EQ(newer->TestFrame->title().toStdString(), english ? "Try the SFP of a flow" : "Prova SFP för ett visst flöde");
    EXPECT_EQ(older->SaveTest[1]->text().toStdString(), english ? "Enter the flow and SFP" : "Lägg in flöde och SFP");
    older->Cancel->click();
    newer->Cancel->click();
    EXPECT_TRUE(Closes(older));
    EXPECT_TRUE(Closes(newer));
  }
  EXPECT_TRUE(backs_.empty());
  ExpectProjectUntouched();
}

}  // namespace
}  // namespace qn7::gui
