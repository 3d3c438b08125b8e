// The supply-air temperature rows of the constant-air-volume dialog, opened from the
// climate-control dialog on the office type building: the pop-up diagram, switching cooling or
// temperature control, the demand-controlled option, typing in the rows and the special
// inlet-air panel, whose values reach the working set only with the dialog's OK. Screenshots of
// the diagram and the panel in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "v_cav_window_fixture.h"
#include "gui/shots.h"

namespace qn7::gui {
namespace {
namespace v_cav_supply_temp {

std::string SupplyStd(const QString& s) { return s.toStdString(); }

class GuiVCavSupplyTemp : public test::VCavWindowTest {
 protected:
  // Without machine cooling a CAV system offers temperature control.
  void AfterLoad() override { Bl().Bl_AC.at(1) = 0; }
  static QString Shot(const char* what, const char* language) {
    return Shots().filePath(
        QString("V_CAV_%1_%2.png").arg(QString::fromLatin1(what), QString::fromLatin1(language)));
  }
  static void Hover(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  static void Press(QWidget* widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }
  static void Focus(QWidget* widget, bool in) {
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(widget, &event);
  }
  // Typed as the user does: the box takes the focus, gets the text, and leaves.
  static void Type(QLineEdit* box, const char* text) {
    Focus(box, true);
    box->setText(QString::fromUtf8(text));
    Focus(box, false);
  }
  static int DrawnLines(const V_CAV& cav) {
    int lines = 0;
    for (const CanvasOp& op : cav.picCanvas->canvas().Ops()) lines += std::holds_alternative<LineOp>(op) ? 1 : 0;
    return lines;
  }
};

TEST_F(GuiVCavSupplyTemp, TheDiagramPopsUpOverTheRowsAndFollowsThem) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    QPointer<V_CAV> cav = OpenFor(1);
    ASSERT_FALSE(cav.isNull());
    // Shown, the window is activated, which refreshes the rows.
    cav->show();
    QApplication::processEvents();
    cav->STemp->setChecked(true);
    // Rows set by code: the boxes mirror.
    cav->invalue[1]->setText("16");
    cav->invalue[3]->setText("20");
    cav->invalue[2]->setText("-5");
    cav->invalue[4]->setText("15");
    EXPECT_EQ(SupplyStd(cav->invalue[0]->text()), "20");
    EXPECT_EQ(SupplyStd(cav->invalue[6]->text()), "16");
    ASSERT_TRUE(cav->pic->isHidden());
    Hover(cav->Explain[1]);
    EXPECT_FALSE(cav->pic->isHidden());
    // Warmer in cold weather, a falling ramp between two break points.
    EXPECT_FALSE(cav->T_n[0]->isHidden());
    EXPECT_EQ(SupplyStd(cav->T_n[0]->text()), "20 [°C]");
    EXPECT_EQ(SupplyStd(cav->T_n[2]->text()), "16 [°C]");
    EXPECT_EQ(SupplyStd(cav->T_g[0]->text()), "-5 [°C]");
    EXPECT_EQ(SupplyStd(cav->T_g[1]->text()), "15 [°C]");
    EXPECT_TRUE(cav->T_n[3]->isHidden());
    EXPECT_TRUE(cav->T_g[2]->isHidden());
    EXPECT_EQ(DrawnLines(*cav), 5);
    EXPECT_TRUE(SaveShot(cav->grab(), Shot("supply_diagram", language)));
    // One break point: a step; the pointer on the diagram hides it.
    cav->invalue[2]->setText("15");
    Hover(cav->airtemptext[2]);
    EXPECT_FALSE(cav->T_g[2]->isHidden());
    EXPECT_TRUE(cav->T_g[0]->isHidden());
    EXPECT_EQ(DrawnLines(*cav), 6);
    Hover(cav->pic);
    EXPECT_TRUE(cav->pic->isHidden());
    delete cav;
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Exhaust air has no diagram.
  QPointer<V_CAV> cav = OpenFor(4);
  ASSERT_FALSE(cav.isNull());
  Hover(cav->Explain[1]);
  Hover(cav->airtemptext[0]);
  EXPECT_TRUE(cav->pic->isHidden());
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Switched off, the supply air has one constant temperature; on again, the rows come back with
// the upper outdoor limit kept at switching off.
TEST_F(GuiVCavSupplyTemp, TemperatureControlSwitchesTheRows) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  // Without machine cooling the CAV system offers temperature control.
  if (!cav->AC->isHidden() && cav->AC->isChecked()) cav->AC->click();
  ASSERT_FALSE(cav->AC->isChecked());
  ASSERT_FALSE(cav->STemp->isHidden());
  if (!cav->STemp->isChecked()) cav->STemp->click();
  EXPECT_FALSE(cav->invalue[2]->isHidden());
  cav->invalue[1]->setText("17");
  cav->invalue[3]->setText("21");
  cav->invalue[4]->setText("12");
  cav->invalue[2]->setText("0");
  cav->STemp->click();
  EXPECT_EQ(SupplyStd(cav->invalue[3]->text()), "-999");
  EXPECT_TRUE(cav->invalue[2]->isHidden());
  EXPECT_TRUE(cav->invalue[4]->isHidden());
  EXPECT_TRUE(cav->kylfaktor->isHidden());
  EXPECT_FLOAT_EQ(appState().SavedUpperOutTemp, 12.0f);
  const Language& texts = popt().Language();
  EXPECT_EQ(SupplyStd(cav->airtemptext[3]->text()), texts.Strings(3271) + "17" + texts.Strings(3272));
  cav->show();
  QApplication::processEvents();
  EXPECT_TRUE(SaveShot(cav->grab(), Shot("constant_supply", "svenska")));
  cav->STemp->click();
  EXPECT_EQ(SupplyStd(cav->invalue[4]->text()), "12");
  EXPECT_EQ(SupplyStd(cav->invalue[3]->text()), "17");
  EXPECT_FALSE(cav->invalue[2]->isHidden());
  EXPECT_EQ(SupplyStd(cav->airtemptext[0]->text()), texts.Strings(542));
  // The control reaches the working set with the dialog's OK.
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cav.isNull());
  EXPECT_EQ(ClimateWork().Bvt_SpecialInairI.at(1, 4), 1);
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_UteTempMax_inblås.at(1), 12.0f);
}

// "Behovstyrd temperatur" gives back the break points typed before it was ticked; "Kyl ej
// tilluft" leaves them alone.
TEST_F(GuiVCavSupplyTemp, DemandControlGivesBackTheTypedBreakPoints) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  if (cav->DiffrentInAirTemp[0]->isChecked()) {
    Press(cav->DiffrentInAirTemp[0]);
    cav->DiffrentInAirTemp[0]->click();
  }
  if (!cav->STemp->isChecked() && !cav->AC->isChecked()) cav->STemp->setChecked(true);
  ASSERT_FALSE(cav->DiffrentInAirTemp[0]->isHidden());
  Type(cav->invalue[2], "3");
  Type(cav->invalue[4], "12");
  cav->DiffrentInAirTemp[1]->click();
  EXPECT_EQ(SupplyStd(cav->invalue[2]->text()), "3");
  EXPECT_EQ(SupplyStd(cav->invalue[4]->text()), "12");
  Press(cav->DiffrentInAirTemp[0]);
  cav->DiffrentInAirTemp[0]->click();
  EXPECT_EQ(SupplyStd(cav->invalue[2]->text()), " -99");
  EXPECT_EQ(SupplyStd(cav->invalue[4]->text()), " -99");
  EXPECT_FALSE(cav->DiffrentInAirTempFr->isHidden());
  cav->DiffrentInAirTemp[1]->click();
  EXPECT_EQ(SupplyStd(cav->invalue[2]->text()), " -99");
  Press(cav->DiffrentInAirTemp[0]);
  cav->DiffrentInAirTemp[0]->click();
  EXPECT_EQ(SupplyStd(cav->invalue[2]->text()), "3");
  EXPECT_EQ(SupplyStd(cav->invalue[4]->text()), "12");
  EXPECT_TRUE(cav->DiffrentInAirTempFr->isHidden());
}

TEST_F(GuiVCavSupplyTemp, TypingMirrorsKeepsTheLimitsInOrderAndRecomputes) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  if (!cav->STemp->isChecked() && !cav->AC->isChecked()) cav->STemp->setChecked(true);
  cav->Auto_flow->setChecked(false);
  cav->invalue[3]->setText("20");
  cav->maxcoolmp->setText("77");
  Type(cav->invalue[1], "15");
  EXPECT_EQ(SupplyStd(cav->invalue[6]->text()), "15");
  // Without the automatic flow no cooling power is needed.
  EXPECT_EQ(SupplyStd(cav->maxcoolmp->text()), "0");
  EXPECT_NE(SupplyStd(cav->Flödes_Visning[0]->text()), "1");
  cav->invalue[4]->setText("5");
  Type(cav->invalue[2], "10");
  EXPECT_EQ(SupplyStd(cav->invalue[4]->text()), "10");
  // Entering box 7 ends the automatic flow.
  cav->Auto_flow->setChecked(true);
  Focus(cav->invalue[7], true);
  EXPECT_FALSE(cav->Auto_flow->isChecked());
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// The panel edits the dialog's copy of the day; the dialog's OK stores it with the switches, and a
// stored true of -1 shows ticked and stays -1.
TEST_F(GuiVCavSupplyTemp, TheInletAirPanelEditsTheDayAndOkStoresIt) {
  Bv().Bv_SpecialInairI.at(1, 1) = -1;
  Bv().Bv_SpecialInairI.at(1, 4) = -1;
  const Single values[4] = {18, 12, -10, 15};
  for (int i = 0; i < 4; ++i) Bv().Bv_SpecialInairV.at(1, i) = values[i];
  Bv().Bv_InAirTempRef.at(1) = 0;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    QPointer<V_CAV> cav = OpenFor(1);
    ASSERT_FALSE(cav.isNull());
    EXPECT_TRUE(cav->SpecialInair->isChecked());
    EXPECT_TRUE(cav->STemp->isChecked());
    EXPECT_FALSE(cav->invalue[2]->isHidden());
    EXPECT_FALSE(cav->SpecialInairSet->isHidden());
    cav->SpecialInairSet->click();
    EXPECT_FALSE(cav->SpecialInairPanel->isHidden());
    EXPECT_FALSE(cav->TempRef_Check->isChecked());
    const char* shown[4] = {"18", "12", "-10", "15"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SupplyStd(cav->SpecialInairValue[i]->text()), shown[i]) << i;
    cav->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(cav->grab(), Shot("inlet_air_panel", language)));
    delete cav;
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  LoadLanguage("svenska");
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  cav->SpecialInairSet->click();
  Type(cav->SpecialInairValue[1], "7,5");
  cav->TempRef_Check->click();
  qobject_cast<QPushButton*>(cav->Control("SpecialInairOK", 2))->click();
  EXPECT_TRUE(cav->SpecialInairPanel->isHidden());
  // Nothing reaches the working set before the dialog's OK.
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_SpecialInairV.at(1, 1), 12.0f);
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cav.isNull());
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_FLOAT_EQ(w.Bvt_SpecialInairV.at(1, 1), 7.5f);
  EXPECT_FLOAT_EQ(w.Bvt_SpecialInairV.at(1, 2), -10.0f);
  EXPECT_EQ(w.Bvt_InAirTempRef.at(1), 1);
  EXPECT_EQ(w.Bvt_SpecialInairI.at(1, 1), -1);
  EXPECT_EQ(w.Bvt_SpecialInairI.at(1, 4), -1);
  // Cleared, the option hides its button and stores 0.
  cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  cav->SpecialInair->click();
  EXPECT_TRUE(cav->SpecialInairSet->isHidden());
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ClimateWork().Bvt_SpecialInairI.at(1, 1), 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace v_cav_supply_temp
}  // namespace
}  // namespace qn7::gui
