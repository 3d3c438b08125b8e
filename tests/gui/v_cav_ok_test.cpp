// The OK of the constant-air-volume dialog, opened from the climate-control dialog's system
// button on the office type building: an edited box reaches the working set of the day shown and
// the dialog closes; the project changes only with the climate-control dialog's own OK.
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/v_cav_window_fixture.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "support/mistyped_numbers.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"

namespace qn7::gui {
namespace {
namespace v_cav_ok {

class GuiVCavOk : public test::VCavWindowTest {
 protected:
  void AfterLoad() override { Pv().Pv_ChangeTime = 100.0; }
};

TEST_F(GuiVCavOk, AnEditedBoxReachesTheWorkingSetAndTheProjectOnlyWithTheOpenersOk) {
  const Single storedFan = Bv().Bv_Fantal.at(1);
  ASSERT_NE(storedFan, 3.5f);
  for (int kind = 1; kind <= 5; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    QPointer<V_CAV> cav = OpenFor(kind);
    ASSERT_FALSE(cav.isNull());
    ASSERT_EQ(runTables().USERDAY_I, 1);
    cav->fantal->setText("3,5");
    cav->ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cav.isNull());
    // The shipped building's values raise no question.
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    EXPECT_FLOAT_EQ(ClimateWork().Bvt_Fantal.at(1), 3.5f);
    EXPECT_TRUE(opener_->isEnabled());
    EXPECT_FLOAT_EQ(Bv().Bv_Fantal.at(1), storedFan);
    EXPECT_FALSE(appState().Pl_InputChanged);
    // The opener's Cancel drops the working set.
    opener_->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FLOAT_EQ(Bv().Bv_Fantal.at(1), storedFan);
  }
  EXPECT_EQ(runs_, 0);
  // Confirmed in the opener, the edit reaches the project.
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  cav->fantal->setText("3,5");
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cav.isNull());
  opener_->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FLOAT_EQ(Bv().Bv_Fantal.at(1), 3.5f);
}

// A value beyond what the store can hold reports its input and keeps the dialog and the working set.
TEST_F(GuiVCavOk, AFailingOkKeepsTheDialogOpenAndTheWorkingSetWhole) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  const Single fan = ClimateWork().Bvt_Fantal.at(1);
  const Single efficiency = ClimateWork().Bvt_Verkningsgrad.at(1);
  cav->fantal->setText("7");
  cav->invalue[5]->setText("1e40");
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(cav.isNull());
  // Refused before the store reads it, by the box's name and range.
  EXPECT_EQ(boxes_.Records().back().prompt, "Verkningsgrad värmeåtervinning [%]:\n1e40 ligger utanför det tillåtna.\n" +
                                                AllowedRangeText(RangeOf(RangedField::HeatRecoveryEfficiency)) + "\n" +
                                                popt().Language().Strings(9377));
  EXPECT_EQ(cav->focusWidget(), cav->invalue[5]);
  EXPECT_EQ(boxes_.Records().back().title, cav->windowTitle().toStdString());
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_Fantal.at(1), fan);
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_Verkningsgrad.at(1), efficiency);
  EXPECT_FALSE(opener_->isEnabled());
}

// The fan's SFP box over what a user types by mistake and both decimal signs: a refusal keeps the
// dialog, the working set and the text; a number in range reaches the working set.
TEST_F(GuiVCavOk, TheFanPowerBoxRefusesWhatIsNoNumberInRange) {
  for (const test::MistypedNumber& typed : test::kMistypedNumbers) {
    const test::MistypedNumber t{typed.what, typed.text != nullptr ? typed.text : "-1", typed.stored};
    SCOPED_TRACE(std::string(t.what) + " '" + t.text + "'");
    QPointer<V_CAV> cav = OpenFor(1);
    ASSERT_FALSE(cav.isNull());
    const Single fan = ClimateWork().Bvt_Fantal.at(1);
    const std::size_t before = boxes_.Records().size();
    cav->fantal->setText(QString::fromUtf8(t.text));
    cav->ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (t.stored) {
      EXPECT_TRUE(cav.isNull());
      EXPECT_FLOAT_EQ(ClimateWork().Bvt_Fantal.at(1), 1.5f);
    } else {
      ASSERT_FALSE(cav.isNull());
      EXPECT_EQ(cav->fantal->text().toStdString(), t.text);
      EXPECT_EQ(cav->focusWidget(), cav->fantal);
      EXPECT_FLOAT_EQ(ClimateWork().Bvt_Fantal.at(1), fan);
      ASSERT_EQ(boxes_.Records().size(), before + 1);
      const std::string& prompt = boxes_.Records().back().prompt;
      // Named by the caption beside the box, Label(11).
      std::string caption;
      for (const QLabel* l : cav->findChildren<QLabel*>("Label"))
        if (l->property("Index").toInt() == 11) caption = l->text().trimmed().toStdString();
      ASSERT_FALSE(caption.empty());
      EXPECT_EQ(prompt.rfind(caption + ":\n", 0), 0u) << prompt;
      EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(RangedField::SpecificFanPower))), std::string::npos) << prompt;
      cav->Cancel[0]->click();
    }
    opener_->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An OK without an edit gives back what the dialog loaded: temperatures, efficiency, leakage,
// fan and the stored true flags of -1 (water-borne cooling, whose full flow follows the
// hygienic flows).
TEST_F(GuiVCavOk, AnOkWithoutAnEditKeepsTheLoadedValues) {
  QPointer<V_CAV> cav = OpenFor(3);
  ASSERT_FALSE(cav.isNull());
  const std::unique_ptr<ClimateControlWorkSet> before = ClimateWork().Clone();
  ASSERT_EQ(before->Bvt_CoolRegen.at(1), -1);
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cav.isNull());
  const ClimateControlWorkSet& w = ClimateWork();
  const ClimateControlWorkSet& b = *before;
  // The hidden rows' texts are written back as numbers, with the regional decimal sign; the
  // full flow's text is the flow the working set holds (the run set it from the hygienic flows).
  for (int k = 2; k <= 6; ++k)
    EXPECT_DOUBLE_EQ(TextToDouble(w.Bvt_FlowExcData.at(1, k)), TextToDouble(b.Bvt_FlowExcData.at(1, k))) << k;
  EXPECT_EQ(static_cast<Single>(TextToDouble(w.Bvt_FlowExcData.at(1, 1))), b.Bvt_SupplyAirFlow_Max.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_SupplyAirFlow_Max.at(1), b.Bvt_SupplyAirFlow_Max.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(1, 1), b.Bvt_HygienFlow.at(1, 1));
  EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(1, 2), b.Bvt_HygienFlow.at(1, 2));
  EXPECT_FLOAT_EQ(w.Bvt_SupplyAirTemp_low.at(1), b.Bvt_SupplyAirTemp_low.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_SupplyAirTemp_high.at(1), b.Bvt_SupplyAirTemp_high.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_UteTempMin_inblås.at(1), b.Bvt_UteTempMin_inblås.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_UteTempMax_inblås.at(1), b.Bvt_UteTempMax_inblås.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_Verkningsgrad.at(1), b.Bvt_Verkningsgrad.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_Leaking, b.Bvt_Leaking);
  EXPECT_FLOAT_EQ(w.Bvt_Leaking2, b.Bvt_Leaking2);
  EXPECT_FLOAT_EQ(w.Bvt_Fantal.at(1), b.Bvt_Fantal.at(1));
  EXPECT_FLOAT_EQ(w.Bvt_CoolFactor.at(1), b.Bvt_CoolFactor.at(1));
  EXPECT_EQ(w.Bvt_CoolRegen.at(1), -1);
  EXPECT_EQ(w.Blt_AC.at(1), b.Blt_AC.at(1));
  EXPECT_EQ(w.Blt_FreeCool.at(1), b.Blt_FreeCool.at(1));
  EXPECT_EQ(w.Bvt_NightFan.at(1), b.Bvt_NightFan.at(1));
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(w.Bvt_SFP_SVType.at(1, i), b.Bvt_SFP_SVType.at(1, i)) << i;
    EXPECT_FLOAT_EQ(w.Bvt_SFP_SV.at(1, i), b.Bvt_SFP_SV.at(1, i)) << i;
  }
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(w.Bvt_VerkningsgradVariUse.at(1, i), b.Bvt_VerkningsgradVariUse.at(1, i)) << i;
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace v_cav_ok
}  // namespace
}  // namespace qn7::gui

namespace qn7::gui {
namespace {
namespace v_cav_ok {

// The full-flow box converts into its internal box only while it has the focus.
TEST_F(GuiVCavOk, TheFullFlowBoxConvertsOnlyWhileEdited) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  const QString internal = cav->invalueMaxFlow->text();
  // Focus elsewhere: a text set by code leaves the internal box.
  QFocusEvent elsewhere(QEvent::FocusIn);
  QApplication::sendEvent(cav->MinFlowExc, &elsewhere);
  cav->MaxFlowExc->setText("9");
  EXPECT_EQ(cav->invalueMaxFlow->text(), internal);
  // Edited in the internal unit (the office's unit 0): the typed text as it stands.
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(cav->MaxFlowExc, &focus);
  cav->MaxFlowExc->setText("2,5");
  EXPECT_EQ(cav->invalueMaxFlow->text(), QString("2,5"));
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cav.isNull());
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_SupplyAirFlow_Max.at(1), 2.5f);
  EXPECT_EQ(ClimateWork().Bvt_FlowExcData.at(1, 1), "2,5");
}

}  // namespace v_cav_ok
}  // namespace
}  // namespace qn7::gui
