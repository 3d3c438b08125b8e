// The constant-air-volume dialog's fan power: one SFP in three boxes, the detailed SFP panel's
// exponent options and its curve, and the air-chain temperatures of "Se temp" for day and night,
// opened from the climate-control dialog's system-parameter button on the office type building.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {
namespace v_cav_fan {

std::string FanStd(const QString& s) { return s.toStdString(); }
// A figure as the boxes and labels show it, with the system's decimal sign.
std::string Dec(std::string s) {
  const std::string sign = Format(0.5, "0.0").substr(1, 1);
  for (std::size_t at = s.find('.'); at != std::string::npos; at = s.find('.', at + sign.size()))
    s.replace(at, 1, sign);
  return s;
}
std::vector<std::string> Dec(std::vector<std::string> v) {
  for (std::string& s : v) s = Dec(s);
  return v;
}

class GuiVCavFan : public test::VCavWindowTest {
 protected:
  GuiVCavFan() : VCavWindowTest({.clearInputChanged = false, .activate = false, .closeEveryDialog = true}) {}
  void TearDown() override {
    appState().Pl_AdvancedInput = false;
    VCavWindowTest::TearDown();
  }
  // Keystrokes at the caret, each one a change of the box.
  static void Type(QLineEdit* box, const QString& keys) {
    for (QChar key : keys) box->insert(QString(key));
  }
  static void OpenSfpPanel(V_CAV* cav) {
    if (!cav->SFPAdvanced->isChecked()) cav->SFPAdvanced->click();
    cav->SFPAdvancedCom->click();
  }
  static std::vector<std::string> Labels(const std::array<QLabel*, 4>& labels) {
    std::vector<std::string> out;
    for (QLabel* l : labels) out.push_back(FanStd(l->text()));
    return out;
  }
};

TEST_F(GuiVCavFan, OneSfpInThreeBoxes) {
  V_CAV* cav = OpenFor(1);
  ASSERT_NE(cav, nullptr);
  QLineEdit* panel = cav->SFP_FlowData_M[0];
  // The load's SFP reaches all three.
  EXPECT_FALSE(cav->fantal->text().isEmpty());
  EXPECT_EQ(cav->Fantal2->text(), cav->fantal->text());
  EXPECT_EQ(panel->text(), cav->fantal->text());

  cav->fantal->clear();
  Type(cav->fantal, "1.7");
  EXPECT_EQ(FanStd(cav->Fantal2->text()), "1.7");
  EXPECT_EQ(FanStd(panel->text()), "1.7");
  cav->Fantal2->clear();
  Type(cav->Fantal2, "2.1");
  EXPECT_EQ(FanStd(cav->fantal->text()), "2.1");
  EXPECT_EQ(FanStd(panel->text()), "2.1");
  // Typing inside the panel's box follows at every keystroke, the caret staying where it is.
  panel->setCursorPosition(1);
  Type(panel, "5");
  EXPECT_EQ(FanStd(panel->text()), "25.1");
  EXPECT_EQ(panel->cursorPosition(), 2);
  EXPECT_EQ(FanStd(cav->fantal->text()), "25.1");
  EXPECT_EQ(FanStd(cav->Fantal2->text()), "25.1");
  // The hygienic flows' SFP boxes are no copies of it.
  cav->SFP_FlowData_M[1]->clear();
  Type(cav->SFP_FlowData_M[1], "0.9");
  EXPECT_EQ(FanStd(cav->fantal->text()), "25.1");
  // Nothing of it reaches the working set before OK.
  EXPECT_NE(ClimateWork().Bvt_Fantal.at(1), 25.1f);
}

TEST_F(GuiVCavFan, ExponentOptionsAndTheCurveOfThePanel) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    V_CAV* cav = OpenFor(2);
    ASSERT_NE(cav, nullptr);
    cav->show();
    QApplication::processEvents();
    cav->invalueMaxFlow->setText("2");
    cav->fantal->setText("2");
    cav->SFP_ZeroFlow_M->setText("0.2");
    OpenSfpPanel(cav);
    ASSERT_FALSE(cav->SFPSpec->isHidden());
    ASSERT_NE(cav->FanPower, nullptr);

    cav->SFP_ExponentType_M[2]->click();
    EXPECT_EQ(FanStd(cav->SFP_Exponent_M->text()), CStr(2.5f));
    EXPECT_FALSE(cav->SFP_Exponent_M->isEnabled());
    // S 2, V1 0.2, V2 2.5: 2 (0.2 + 0.8 * 0.1768) = 0.683; 2 (0.2 + 0.8 * 0.03125) = 0.45;
    // 2 (0.2 + 0.8 * 0.00316) = 0.405; 2 * 0.2 = 0.4.
    EXPECT_EQ(Labels(cav->SFPSpechelp_M), Dec({"0.7", "0.5", "0.4", "0.4"}));
    cav->SFP_ExponentType_M[1]->click();
    EXPECT_EQ(FanStd(cav->SFP_Exponent_M->text()), "2");
    cav->SFP_ExponentType_M[3]->click();
    EXPECT_EQ(FanStd(cav->SFP_Exponent_M->text()), "3");
    // "eget värde" keeps the text and lets the user change it.
    cav->SFP_ExponentType_M[0]->click();
    EXPECT_EQ(FanStd(cav->SFP_Exponent_M->text()), "3");
    EXPECT_TRUE(cav->SFP_Exponent_M->isEnabled());
    cav->SFP_Exponent_M->clear();
    Type(cav->SFP_Exponent_M, "1");
    // V2 1: 2 (0.2 + 0.8 * 0.5) = 1.2; 2 * 0.4 = 0.8; 2 * 0.28 = 0.56; 0.4.
    EXPECT_EQ(Labels(cav->SFPSpechelp_M), Dec({"1.2", "0.8", "0.6", "0.4"}));
    // The curve: the power at full flow is S Q0 = 2 * 2 = 4 W/m².
    const RecordingCanvas& canvas = cav->FanPower->canvas();
    const PolylineOp* curve = nullptr;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* p = std::get_if<PolylineOp>(&op)) curve = p;
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(canvas.FromTwipsY(curve->points.back().y), 4.0, 1e-5);
    Shot(cav, QString("V_CAV_FanPower_%1").arg(language));

    // Without a full flow there is no range: the picture is cleared, the labels stay.
    cav->State.SfpPanelFlow.at(0) = 0.0f;
    cav->SFP_ZeroFlow_M->setText("0.3");
    EXPECT_TRUE(cav->FanPower->canvas().Ops().empty());
    EXPECT_EQ(FanStd(cav->SFPSpechelp_M[0]->text()), Dec("1.2"));
    cav->Cancel[0]->click();
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiVCavFan, TheChainViewShowsTheChosenDayPart) {
  appState().Pl_AdvancedInput = true;
  // Class 24 (12.3 °C rounds down to 12 °C): the day and the night air after the first step.
  for (Integer u = 1; u <= 2; ++u) {
    runTables().InAirTemp_1.at(u, 1, 24) = 14.5f;
    runTables().InAirTemp_1.at(u, 2, 24) = 9.25f;
  }
  runTables().Lv_FanTempRiseClass.at(1, 24) = 2.0f;
  runTables().Lv_FanTempRiseClass.at(2, 24) = 4.0f;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    V_CAV* cav = OpenFor(1);
    ASSERT_NE(cav, nullptr);
    ASSERT_NE(cav->FtempT, nullptr);
    EXPECT_FALSE(cav->SeFrame->isHidden());
    EXPECT_TRUE(cav->DayS[0]->isChecked());
    cav->FtempT->setText("12.3");
    EXPECT_EQ(FanStd(cav->Intemp[1]->text()), Dec("14.50"));
    EXPECT_EQ(FanStd(cav->ChTemp[1]->text()), Dec("5%=0.10"));
    cav->DayS[1]->click();
    EXPECT_EQ(FanStd(cav->Intemp[1]->text()), Dec("9.25"));
    EXPECT_EQ(FanStd(cav->ChTemp[1]->text()), Dec("5%=0.20"));
    Shot(cav, QString("V_CAV_SeTemp_%1").arg(language));
    cav->DayS[0]->click();
    EXPECT_EQ(FanStd(cav->Intemp[1]->text()), Dec("14.50"));
    // The fixed captions stay.
    EXPECT_EQ(FanStd(cav->ChTemp[7]->text()), "dT");
    cav->Cancel[0]->click();
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Cooling recovery runs the supply-air input handler as a change of input 1 does, also when the
// load sets it; the exhaust fan's boxes and options recompute the fan data with 0.
TEST_F(GuiVCavFan, CoolingRecoveryAndTheExhaustFanRunTheirHandlers) {
  V_CAV* cav = OpenFor(1);
  ASSERT_NE(cav, nullptr);
  std::vector<int> inputs, details;
  cav->Handlers().invalue_Change = [&](int index) { inputs.push_back(index); };
  cav->Handlers().UpdateFanDetails = [&](int index) { details.push_back(index); };
  ASSERT_FALSE(cav->CoolReGen->isHidden());
  cav->CoolReGen->click();
  cav->CoolReGen->setChecked(!cav->CoolReGen->isChecked());
  EXPECT_EQ(inputs, (std::vector<int>{1, 1}));

  auto* motor = qobject_cast<QLineEdit*>(cav->Control("ExhaustFan_EngEff"));
  if (motor == nullptr) GTEST_SKIP() << "the advanced fan panel is not built here";
  motor->setText("85");
  qobject_cast<QLineEdit*>(cav->Control("ExhaustFan_FanEff"))->setText("75");
  auto* place = qobject_cast<QRadioButton*>(cav->Control("ExhaustFan_EngHeat", 2));
  place->setChecked(!place->isChecked());
  place->setChecked(true);
  qobject_cast<QRadioButton*>(cav->Control("ExhaustFan_position", 1))->click();
  EXPECT_GE(details.size(), 4u);
  for (int index : details) EXPECT_EQ(index, 0);
}

}  // namespace v_cav_fan
}  // namespace
}  // namespace qn7::gui
