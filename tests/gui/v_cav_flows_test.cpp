// The flows of the constant-air-volume dialog on the office type building, opened from the
// climate-control dialog's system button: the needed flow in the unit chosen, free cooling, the
// hygienic and support-ventilation flows, the temperature-controlled flow options and their
// curve panel, the full flow told on a right click; what reaches the working set on OK.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>

#include "calc/air_flow_units.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {
namespace v_cav_flows {

std::string FlowsStd(const QString& s) { return s.toStdString(); }
double FlowsNumber(const QString& s) { return CDbl(NumValue(s.toStdString())); }

class GuiVCavFlows : public test::VCavWindowTest {
 protected:
  static QString Shot(const QString& name) { return Shots().filePath(name); }
  static void Focus(QWidget* box) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
  }
  static void Choose(QComboBox* list, int item) {
    list->setCurrentIndex(item);
    emit list->activated(item);
  }
};

// The needed flow of the CAV system in l/(s m2) and in the unit chosen: l/s is the floor area
// times it, the percentage is of the needed flow itself; the unit chosen is kept on OK.
TEST_F(GuiVCavFlows, TheNeededFlowFollowsTheUnitChosen) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  Choose(cav->CalcSort, 3);
  // Read after the choice: the supply-temperature rows refresh the needed flow at their own
  // design point while the dialog loads.
  const double needed = FlowsNumber(cav->Flödes_Visning[0]->text());
  ASSERT_GT(needed, 0.0);
  const double area = Bv().Bv_Totalyta;
  // Five significant digits of area x flow.
  EXPECT_NEAR(FlowsNumber(cav->Flödes_Visning[1]->text()), area * needed, area * needed * 2e-4);
  EXPECT_EQ(FlowsStd(cav->selflowfrcap[1]->text()), FlowsStd(cav->Flödes_Visning[1]->text()) + " l/s");
  Choose(cav->CalcSort, 9);
  EXPECT_EQ(FlowsStd(cav->Flödes_Visning[1]->text()), "100");
  Choose(cav->CalcSort, 7);
  Ok(cav);
  ASSERT_TRUE(cav.isNull());
  EXPECT_EQ(ClimateWork().Bvt_FlowExcSort.at(1, 0), 7);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Colder supply air carries the same heat surplus away with less air; a supply temperature not
// above 0 is taken as 16 degC.
TEST_F(GuiVCavFlows, TheAutomaticFullFlowFallsWithTheSupplyTemperature) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  Single cold = 14.0f, warm = 18.0f, none = -3.0f;
  const Single coldFlow = cav->AutoFlowValue(cold);
  EXPECT_EQ(FlowsStd(cav->Flödes_Visning[0]->text()), SignificantText(coldFlow, 5));
  const Single warmFlow = cav->AutoFlowValue(warm);
  EXPECT_GT(coldFlow, 0.0f);
  EXPECT_LT(coldFlow, warmFlow);
  cav->AutoFlowValue(none);
  EXPECT_EQ(none, 16.0f);
}

// A stored true of -1 shows ticked with its temperature row, survives the dialog's OK and the
// opener's; unticked the row goes and its text stays.
TEST_F(GuiVCavFlows, FreeCoolingOfMinusOneShowsTickedAndSurvivesOk) {
  QPointer<V_CAV> cav = OpenFor(3, [] { ClimateWork().Blt_FreeCool.at(1) = -1; });
  ASSERT_FALSE(cav.isNull());
  EXPECT_TRUE(cav->FreeCooling->isChecked());
  EXPECT_FALSE(cav->CTTD->isHidden());
  EXPECT_FALSE(cav->FreeCoolingLabel->isHidden());
  const QString temperature = cav->CTTD->text();
  cav->FreeCooling->click();
  EXPECT_TRUE(cav->CTTD->isHidden());
  EXPECT_TRUE(cav->FreeCoolingLabel->isHidden());
  cav->FreeCooling->click();
  EXPECT_FALSE(cav->CTTD->isHidden());
  EXPECT_EQ(cav->CTTD->text(), temperature);
  Ok(cav);
  ASSERT_TRUE(cav.isNull());
  EXPECT_EQ(ClimateWork().Blt_FreeCool.at(1), -1);
  opener_->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Bl().Bl_FreeCool.at(1), -1);
}

// Typed in l/s on a 200 m2 floor, the day hygienic flow of the VAV system reaches its internal
// box as the user types, and the working set on OK; a text set by code converts nothing.
TEST_F(GuiVCavFlows, ATypedHygienicFlowIsKeptAsTypedAndInTheInternalUnit) {
  QPointer<V_CAV> cav = OpenFor(2);
  ASSERT_FALSE(cav.isNull());
  ASSERT_FALSE(cav->HygDayExc[0]->isHidden());
  Bv().Bv_Totalyta = 200.0f;
  CavCopies().Bv_FlowUnitSort.at(1, 3) = 3;
  cav->SelSortHygDay[0]->setCurrentIndex(3);
  cav->State.EditingField = "MinFlowExc";
  const QString internal = cav->invalueHygDay[0]->text();
  cav->HygDayExc[0]->setText("999");
  EXPECT_EQ(cav->invalueHygDay[0]->text(), internal);
  Focus(cav->HygDayExc[0]);
  cav->HygDayExc[0]->setText("70");
  EXPECT_EQ(FlowsStd(cav->invalueHygDay[0]->text()), CStr(0.35f));  // 70 l/s / 200 m2
  Ok(cav);
  ASSERT_TRUE(cav.isNull());
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_HygienFlow.at(1, 1), 0.35f);
  EXPECT_EQ(ClimateWork().Bvt_FlowExcData.at(1, 3), "70");
  EXPECT_EQ(ClimateWork().Bvt_FlowExcSort.at(1, 3), 3);
}

// Natural draught: the support-ventilation frame comes and goes with its check box, which stays
// within reach; its boxes keep their values; ticked, OK keeps the support flows.
TEST_F(GuiVCavFlows, TheSupportVentilationFrameFollowsItsCheckBox) {
  QPointer<V_CAV> cav = OpenFor(5);
  ASSERT_FALSE(cav.isNull());
  // Shown, the window is activated and refilled once more.
  cav->show();
  QApplication::processEvents();
  if (cav->HygienExist->isChecked()) cav->HygienExist->click();
  EXPECT_TRUE(cav->STVENT->isHidden());
  EXPECT_FALSE(cav->HygienExist->isHidden());
  cav->HygienExist->click();
  EXPECT_FALSE(cav->STVENT->isHidden());
  CavCopies().Bv_FlowUnitSort.at(1, 6) = 0;
  cav->SelSortHygNight[1]->setCurrentIndex(0);
  Focus(cav->HygNightExc[1]);
  cav->HygNightExc[1]->setText("0,4");
  EXPECT_EQ(FlowsStd(cav->invalueHygNight[1]->text()), "0,4");
  EXPECT_TRUE(SaveShot(cav->grab(), Shot("V_CAV_support_ventilation_svenska.png")));
  cav->HygienExist->click();
  EXPECT_TRUE(cav->STVENT->isHidden());
  EXPECT_EQ(FlowsStd(cav->HygNightExc[1]->text()), "0,4");
  cav->HygienExist->click();
  Ok(cav);
  ASSERT_TRUE(cav.isNull());
  EXPECT_EQ(ClimateWork().Bvt_HygExist.at(1), 1);
  EXPECT_EQ(ClimateWork().Bvt_FlowExcData.at(1, 6), "0,4");
}

// The outdoor option locks the two-speed fan; its panel shows the band low before high and the
// winter mirror from the pair's order; unticking the mirror stores C before D; OK keeps the
// option and the band. The indoor option then locks the outdoor one, and its panel has no mirror.
TEST_F(GuiVCavFlows, TheTemperatureControlledFlowOptionsAndTheirPanel) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    SCOPED_TRACE(language);
    QPointer<V_CAV> cav = OpenFor(1, [] {
      ClimateControlWorkSet& w = ClimateWork();
      w.Bvt_SpecialInairI.at(1, 2) = 0;
      w.Bvt_SpecialInairI.at(1, 3) = 0;
      w.Bvt_SpecialInairV.at(1, 4) = 15.0f;
      w.Bvt_SpecialInairV.at(1, 5) = 5.0f;
      w.Bvt_SpecialInairV.at(1, 8) = 24.0f;
      w.Bvt_SpecialInairV.at(1, 9) = 21.0f;
    });
    ASSERT_FALSE(cav.isNull());
    EXPECT_TRUE(cav->outdtcafSET->isHidden());
    if (!cav->TwoFS->isChecked()) cav->TwoFS->setChecked(true);
    cav->outdtcaf->click();
    EXPECT_FALSE(cav->outdtcafSET->isHidden());
    EXPECT_FALSE(cav->TwoFS->isChecked());
    EXPECT_FALSE(cav->TwoFS->isEnabled());
    EXPECT_FALSE(cav->indtcaf->isEnabled());
    cav->outdtcafSET->click();
    ASSERT_FALSE(cav->SpecialInairPanel->isHidden());
    EXPECT_EQ(FlowsStd(cav->SpecialInairValue[0]->text()), "5");
    EXPECT_EQ(FlowsStd(cav->SpecialInairValue[1]->text()), "15");
    EXPECT_TRUE(cav->MoreFlowWinter->isChecked());
    EXPECT_FALSE(cav->SpecialInairValue[3]->isEnabled());
    EXPECT_EQ(FlowsStd(qobject_cast<QLabel*>(cav->Control("InfoText"))->text()), popt().Language().Strings(9553));
    cav->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(cav->grab(), Shot(QString("V_CAV_temperature_flow_panel_%1.png").arg(QString::fromLatin1(language)))));
    cav->MoreFlowWinter->click();
    EXPECT_FLOAT_EQ(cav->State.SpecialVal.at(1, 4), 5.0f);
    EXPECT_FLOAT_EQ(cav->State.SpecialVal.at(1, 5), 15.0f);
    // The lines show the rising function again: low at C, high at D.
    bool rising = false;
    for (const CanvasOp& op : cav->SpecialInairLines->canvas().Ops())
      if (const auto* line = std::get_if<LineOp>(&op))
        if (line->from.x == 3600 && line->to.x == 6600) rising = line->from.y > line->to.y;
    EXPECT_TRUE(rising);

    cav->outdtcaf->click();
    cav->indtcaf->click();
    EXPECT_FALSE(cav->outdtcaf->isEnabled());
    cav->indtcafSET->click();
    EXPECT_TRUE(cav->MoreFlowWinter->isHidden());
    EXPECT_EQ(FlowsStd(cav->SpecialInairValue[0]->text()), "24");
    EXPECT_EQ(FlowsStd(cav->SpecialInairValue[1]->text()), "21");
    Ok(cav);
    ASSERT_TRUE(cav.isNull());
    const ClimateControlWorkSet& w = ClimateWork();
    EXPECT_EQ(w.Bvt_SpecialInairI.at(1, 2), 0);
    EXPECT_EQ(w.Bvt_SpecialInairI.at(1, 3), 1);
    EXPECT_FLOAT_EQ(w.Bvt_SpecialInairV.at(1, 4), 5.0f);
    EXPECT_FLOAT_EQ(w.Bvt_SpecialInairV.at(1, 5), 15.0f);
    EXPECT_FLOAT_EQ(w.Bvt_SpecialInairV.at(1, 8), 24.0f);
    EXPECT_FLOAT_EQ(w.Bvt_SpecialInairV.at(1, 9), 21.0f);
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A stored true of -1 for the outdoor option shows ticked with its set button, clears the
// two-speed fan, and survives OK. (The handlers the activation runs after it free the two-speed
// fan and the indoor option again: with one option on they stay free.)
TEST_F(GuiVCavFlows, AnOutdoorOptionOfMinusOneWorksTickedAndSurvivesOk) {
  QPointer<V_CAV> cav = OpenFor(1, [] {
    ClimateWork().Bvt_SpecialInairI.at(1, 2) = -1;
    ClimateWork().Bvt_SpecialInairI.at(1, 3) = 0;
  });
  ASSERT_FALSE(cav.isNull());
  EXPECT_TRUE(cav->outdtcaf->isChecked());
  EXPECT_FALSE(cav->outdtcafSET->isHidden());
  EXPECT_FALSE(cav->TwoFS->isChecked());
  EXPECT_TRUE(cav->TwoFS->isEnabled());
  EXPECT_TRUE(cav->indtcaf->isEnabled());
  Ok(cav);
  ASSERT_TRUE(cav.isNull());
  EXPECT_EQ(ClimateWork().Bvt_SpecialInairI.at(1, 2), -1);
}

// The right button on the full flow tells it in l/(s m2): 360 m3/h per m2 is 100; the left
// button tells nothing.
TEST_F(GuiVCavFlows, TheRightButtonOnTheFullFlowTellsIt) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  CavCopies().Bv_FlowUnitSort.at(1, 1) = 2;
  cav->MaxFlowExc->setText("360");
  boxes_.Clear();
  const QPointF at(5, 5);
  QMouseEvent left(QEvent::MouseButtonPress, at, cav->MaxFlowExc->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(cav->MaxFlowExc, &left);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  QMouseEvent right(QEvent::MouseButtonPress, at, cav->MaxFlowExc->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QApplication::sendEvent(cav->MaxFlowExc, &right);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records().back().prompt, "Fullflödet= i detta fallet = " + Format(100.0f, "0.00") + " l/s.m2");
}

// The pointer over the form's own background hides the supply-air diagram and ends the schedule
// buttons' highlight; over a control it does not.
TEST_F(GuiVCavFlows, ThePointerOverTheBackgroundHidesTheSupplyAirDiagram) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  cav->show();
  QApplication::processEvents();
  QPoint background(-1, -1);
  for (int y = 2; y < cav->height() && background.x() < 0; y += 4)
    for (int x = 2; x < cav->width(); x += 4)
      if (cav->childAt(x, y) == nullptr) {
        background = QPoint(x, y);
        break;
      }
  ASSERT_GE(background.x(), 0);
  const auto move = [&](QWidget* target, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  };
  QtFormAccess form(cav);
  form.SetBackColor("EditSh", 0x0000FFFF);
  cav->pic->show();
  move(cav->fantal, QPoint(2, 2));
  EXPECT_FALSE(cav->pic->isHidden());
  EXPECT_EQ(form.BackColor("EditSh"), 0x0000FFFF);
  move(cav, background);
  EXPECT_TRUE(cav->pic->isHidden());
  EXPECT_EQ(form.BackColor("EditSh"), 0x00FFFFFF);
  EXPECT_EQ(form.BackColor("DelSh"), 0x00FFFFFF);
}

}  // namespace v_cav_flows
}  // namespace
}  // namespace qn7::gui
