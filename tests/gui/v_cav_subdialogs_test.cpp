// The constant-air-volume dialog's optional functions and sub-dialogs, opened from the
// climate-control dialog's system-parameter button on the office type building: advanced heat
// recovery, active night cooling, the calculators, the detailed-SFP panel and the SFP dialogs'
// hand-back into the dialog's boxes, nothing reaching the working set or the project before OK.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "gui/dialogs/hvac/aktivnattkyla_form.h"
#include "gui/dialogs/hvac/heat_exchanger_advanced.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/hyg_flow_calc_form.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/unbal_flows.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_cav_sfp.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {
namespace v_cav_sub {

// Drives the dialog by clicks, typed text and direct calls to its hand-back links, then compares
// the places a value can stand: the dialog's boxes and State, its copies (CavCopies), the view
// input (HvacView), the working set (ClimateWork) and the project (Bv). A test opens the dialog
// with OpenFor(kind), and those that guard stored values read them first and compare them again at
// the end. Windows that close are destroyed through deferred deletion, so the tests deliver those
// events themselves before they look at what is left or open the next dialog.
std::string SubStd(const QString& s) { return s.toStdString(); }

class GuiVCavSub : public test::VCavWindowTest {
 protected:
  // Designated initializers must follow the declaration order of the fixture's options, and an
  // option not named here keeps its default.
  GuiVCavSub() : VCavWindowTest({.activate = false, .closeEveryDialog = true}) {}
  void AfterLoad() override { InstallHeatExchangerAdvancedLinks(); }
  static void SetTick(QCheckBox* box, bool on) {
    // Uses click() because setChecked() does not emit clicked, so a handler on that signal would
    // not run. A box already in the wanted state is left alone, and then no handler runs at all.
    if (box->isChecked() != on) box->click();
  }
};

TEST_F(GuiVCavSub, AdvancedHeatRecoveryOpensWithTheBoxesEfficiencyAndClearingStaysInTheDialog) {
  V_CAV* cav = OpenFor(2);
  ASSERT_NE(cav, nullptr);
  // Held by value before any edit, since the comparison after Cancel would prove nothing if these
  // followed the working set.
  const Single variUse = ClimateWork().Bvt_VerkningsgradVariUse.at(1, 1);
  const Single limit = ClimateWork().Bvt_VerkningsgradLimit.at(1);
  SetTick(cav->AdvancedVVX, true);
  EXPECT_FALSE(cav->AdvancedVVX_Set->isHidden());
  ASSERT_TRUE(cav->AdvancedVVX_Set->isEnabled());
  // Typed before the sub-dialog opens: its VGRAD[7] must show 75, the text standing in the box at
  // the click.
  cav->invalue[5]->setText("75");
  cav->AdvancedVVX_Set->click();
  HeatExchangerAdvanced* advanced = HeatExchangerAdvanced::Loaded();
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(SubStd(advanced->VGRAD[7]->text()), "75");
  // Its OK hands the efficiency back into the box.
  advanced->VGRAD[7]->setText("68");
  advanced->OK->click();
  EXPECT_EQ(SubStd(cav->invalue[5]->text()), "68");

  // A reference, so the expectations below see what the dialog writes into the view input.
  HvacViewInput& view = HvacView();
  // Everything is set to a nonzero value first, so that a zero after unticking can only come from
  // the clearing.
  view.Bv_VVXLimitOn.at(1) = 1;
  view.Bv_VVXVari.at(1) = 1;
  view.Bv_VVXFullUse.at(1) = 1;
  for (int k = 1; k <= 10; ++k) view.Bv_VVXFlags.at(1, k) = 1;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 10; ++b) view.Bv_VVXData(1, a, b) = 5;
  // Unticking acts on the view input at once, without waiting for OK. It is selective: of the
  // cells filled with 5, (1, 2, 4) and (1, 2, 10) become 0 while (1, 2, 6) keeps its 5.
  SetTick(cav->AdvancedVVX, false);
  EXPECT_TRUE(cav->AdvancedVVX_Set->isHidden());
  EXPECT_EQ(view.Bv_VVXLimitOn.at(1), 0.0f);
  EXPECT_EQ(view.Bv_VVXFullUse.at(1), 0);
  EXPECT_EQ(view.Bv_VVXFlags.at(1, 7), 0.0f);
  EXPECT_EQ(view.Bv_VVXData(1, 2, 4), 0.0f);
  EXPECT_EQ(view.Bv_VVXData(1, 2, 10), 0.0f);
  // FiVari and the unlisted values stay.
  EXPECT_EQ(view.Bv_VVXVari.at(1), 1.0f);
  EXPECT_EQ(view.Bv_VVXData(1, 2, 6), 5.0f);
  cav->Cancel[0]->click();
  // Delivers pending deleteLater() calls now, as no event loop is running to do it. The raw cav
  // pointer must not be used after this.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ClimateWork().Bvt_VerkningsgradVariUse.at(1, 1), variUse);
  EXPECT_EQ(ClimateWork().Bvt_VerkningsgradLimit.at(1), limit);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 0);
}

TEST_F(GuiVCavSub, ActiveNightCoolingLocksNightOperationExceptForConstantVolume) {
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    V_CAV* cav = OpenFor(kind);
    ASSERT_NE(cav, nullptr);
    QCheckBox* night = cav->nightfan[0];
    // Starts unticked, so that a tick found later for kind 2 must come from ANK.
    SetTick(night, false);
    const bool enabledBefore = night->isEnabled();
    const QString captionBefore = night->text();
    SetTick(cav->ANK, true);
    EXPECT_FALSE(cav->AktivNattkylaParameter->isHidden());
    // Kind 1 must leave the night box as it was, in tick, enabling and caption. Kind 2 has it
    // ticked and locked, with caption 3275.
    if (kind == 1) {
      EXPECT_FALSE(night->isChecked());
      EXPECT_EQ(night->isEnabled(), enabledBefore);
      EXPECT_EQ(night->text(), captionBefore);
    } else {
      EXPECT_TRUE(night->isChecked());
      EXPECT_FALSE(night->isEnabled());
      EXPECT_EQ(SubStd(night->text()), popt().Language().Strings(3275));
    }
    SetTick(cav->ANK, false);
    EXPECT_TRUE(cav->AktivNattkylaParameter->isHidden());
    // Clearing ANK unlocks the box but does not restore its earlier state: the tick that ANK set
    // stays, and the caption becomes 3276.
    if (kind == 2) {
      EXPECT_TRUE(night->isChecked());
      EXPECT_TRUE(night->isEnabled());
      EXPECT_EQ(SubStd(night->text()), popt().Language().Strings(3276));
    }
    cav->Cancel[0]->click();
    // The opener goes too, so that the next kind does not start from this pass's window.
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiVCavSub, EachButtonOpensItsSubDialog) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    SCOPED_TRACE(language);
    // A QPointer becomes null when the dialog is destroyed, which the check after Cancel relies
    // on.
    QPointer<V_CAV> cav = OpenFor(2);
    ASSERT_FALSE(cav.isNull());
    const QString lang = QString::fromLatin1(language);
    for (QPushButton* button : {cav->AdvancedVVX_Set, cav->AktivNattkylaParameter, cav->CalcHygFlow, cav->extrem_knapp,
                                cav->SFPAdvancedCom})
      EXPECT_TRUE(button->isEnabled()) << SubStd(button->objectName());
    EXPECT_TRUE(cav->ok->isEnabled());

    SetTick(cav->ANK, true);
    cav->AktivNattkylaParameter->click();
    AktivnattkylaForm* night = AktivnattkylaForm::Loaded();
    ASSERT_NE(night, nullptr);
    // The night cooling window locks the dialog while it is open, and the lock must be gone once
    // that window is closed and deleted.
    EXPECT_FALSE(cav->isEnabled());
    Shot(night, "V_CAV_AktivNattkyla_" + lang);
    night->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cav->isEnabled());
    // The dialog's return skips one activation.
    EXPECT_EQ(cav->State.DoNotActivate, 1);

    cav->extrem_knapp->click();
    ASSERT_NE(UnbalFlows::Loaded(), nullptr);
    // click() does nothing on a disabled button, so the calculator appearing here also shows that
    // the UnbalFlows window, still open, has not locked the dialog.
    cav->CalcHygFlow->click();
    ASSERT_NE(HygFlowCalcForm::Loaded(), nullptr);
    Shot(cav, "V_CAV_subdialogs_" + lang);
    cav->Cancel[0]->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cav.isNull());
    CloseDialogs();
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Calculator of the hygienic flows: with the dialog open its result goes to the dialog's boxes.
TEST_F(GuiVCavSub, TheHygienicCalculatorFillsTheDialogsBoxesNotTheWorkingSet) {
  V_CAV* cav = OpenFor(2);
  ASSERT_NE(cav, nullptr);
  const std::string workedDay = ClimateWork().Bvt_FlowExcData.at(1, 3);
  // Calls the link directly with the day flow first and the night flow second, so the hand-back is
  // tested without the calculator's window.
  hvacWindowLinks().SetHygienicFlowBoxes(1, "0.35", "0.1");
  EXPECT_EQ(SubStd(cav->HygDayExc[0]->text()), "0.35");
  EXPECT_EQ(SubStd(cav->HygNightExc[0]->text()), "0.1");
  EXPECT_EQ(cav->SelSortHygDay[0]->currentIndex(), 0);
  EXPECT_EQ(ClimateWork().Bvt_FlowExcData.at(1, 3), workedDay);
}

TEST_F(GuiVCavSub, DetailedSfpPanelTakesTheFlowsAsTheBoxesStand) {
  V_CAV* cav = OpenFor(2);
  ASSERT_NE(cav, nullptr);
  // Shown first, so that its activation has filled it before the edits below.
  cav->show();
  QApplication::processEvents();
  SetTick(cav->SFPAdvanced, true);
  EXPECT_EQ(cav->State.SFPDetailVal.at(0), 1.0f);
  EXPECT_FALSE(cav->SFPAdvancedCom->isHidden());
  const Single area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 0.0f);
  cav->invalueMaxFlow->setText("2");
  cav->HygDayExc[0]->setText("0.5");
  // The units are set in the dialog's copies and not through the lists: column 3 belongs to the
  // day flow, column 4 to the night flow.
  CavCopies().Bv_FlowUnitSort.at(1, 3) = 0;
  // 0.36 m3/h per m2 of floor = 0.36 / 3.6 = 0.1 l/(s m2).
  cav->HygNightExc[0]->setText("0.36");
  CavCopies().Bv_FlowUnitSort.at(1, 4) = 2;
  cav->SFPAdvancedCom->click();
  EXPECT_FALSE(cav->SFPSpec->isHidden());
  // The panel's flows are ordered full, day, night, all in the same unit: 2, 0.5 and the converted
  // 0.1.
  EXPECT_FLOAT_EQ(cav->State.SfpPanelFlow.at(0), 2.0f);
  EXPECT_FLOAT_EQ(cav->State.SfpPanelFlow.at(1), 0.5f);
  EXPECT_NEAR(cav->State.SfpPanelFlow.at(2), 0.1f, 1e-6);
  auto* row1 = qobject_cast<QLabel*>(cav->Control("SFPSpecLabel", 1));
  ASSERT_NE(row1, nullptr);
  // rfind with position 0 can match only at the start, so a result of 0 means that the label
  // begins with this text.
  EXPECT_EQ(SubStd(row1->text()).rfind(popt().Language().Strings(5577) + " (", 0), 0u);
  Shot(cav, "V_CAV_SFPSpec_svenska");
  // Each click reads the boxes again.
  cav->HygDayExc[0]->setText("1");
  cav->SFPAdvancedCom->click();
  EXPECT_FLOAT_EQ(cav->State.SfpPanelFlow.at(1), 1.0f);
  // Clearing "Detaljerat" hides the button and leaves the open panel open.
  SetTick(cav->SFPAdvanced, false);
  EXPECT_EQ(cav->State.SFPDetailVal.at(0), 0.0f);
  EXPECT_TRUE(cav->SFPAdvancedCom->isHidden());
  EXPECT_FALSE(cav->SFPSpec->isHidden());
  auto* ok = qobject_cast<QPushButton*>(cav->Control("SpecFanOk"));
  auto* cancel = qobject_cast<QPushButton*>(cav->Control("SpecFanCancel"));
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  // OK is clicked before Cancel because it must leave the panel open, which could not be seen once
  // Cancel has hidden it.
  ok->click();
  EXPECT_FALSE(cav->SFPSpec->isHidden());
  cancel->click();
  EXPECT_TRUE(cav->SFPSpec->isHidden());
}

TEST_F(GuiVCavSub, TheSfpDialogsHandTheirCurveFlowAndSfpBackToTheDialogOnly) {
  V_CAV* cav = OpenFor(2);
  ASSERT_NE(cav, nullptr);
  const std::string workedFlow = ClimateWork().Bvt_FlowExcData.at(1, 1);
  const Single workedFan = ClimateWork().Bvt_Fantal.at(1);
  const Single storedFan = Bv().Bv_Fantal.at(1);
  auto* sfpSet = qobject_cast<QPushButton*>(cav->Control("SFP_set"));
  ASSERT_NE(sfpSet, nullptr);
  ASSERT_TRUE(sfpSet->isEnabled());
  // The full flow typed here is what the SFP dialog must open with, before anything has been
  // stored.
  cav->MaxFlowExc->setText("1.5");
  sfpSet->click();
  V_CAV_SFP_12* sfp = V_CAV_SFP_12::Loaded();
  ASSERT_NE(sfp, nullptr);
  EXPECT_EQ(SubStd(sfp->DimFlow_->text()), "1.5");
  ASSERT_TRUE(sfp->ok->isEnabled());
  Shot(sfp, "V_CAV_SFP_12_from_V_CAV");
  sfp->SelectSFPMode->setCurrentIndex(1);
  sfp->DimFlow_->setText("2.5");
  sfp->DimFlowSort->setCurrentIndex(1);
  sfp->DimSFP_->setText("1.8");
  sfp->ok->click();
  EXPECT_EQ(SubStd(cav->MaxFlowExc->text()), "2.5");
  EXPECT_EQ(cav->SelSortMaxFlow->currentIndex(), 1);
  // The typed "1.8" comes back in the form CStr gives the Single 1.8, unlike the text handed over
  // further down, which must arrive unchanged.
  EXPECT_EQ(SubStd(cav->fantal->text()), CStr(1.8f));
  EXPECT_EQ(CavCopies().Bv_SFP_DayI.at(0), 1);

  // The older dialog's flow: automatic flow off, the unit kept as the full flow's.
  cav->Auto_flow->setChecked(true);
  // Filled by hand, so no older window has to open. Mode {2, 1, 0} must put 2 in Bv_SFP_DayI at 0,
  // and the third curve value, 0.9, must land in Bv_SFP_DayV at 2.
  SfpHandBack back;
  back.curve.mode = {2, 1, 0};
  back.curve.value = {1.2f, 0.4f, 0.9f};
  back.speedControl = 1;
  back.flow = SfpHandBack::Flow::FlowData;
  back.flowText = "3";
  // Has to reach both the list's index and column 1 of the unit copies, otherwise the flow "3"
  // would be shown in one unit and held in another.
  back.flowSort = 2;
  back.sfpGiven = true;
  back.sfpText = "1.25";
  vCavSfpLinks().HandBack(back);
  EXPECT_FALSE(cav->Auto_flow->isChecked());
  EXPECT_EQ(SubStd(cav->MaxFlowExc->text()), "3");
  EXPECT_EQ(cav->SelSortMaxFlow->currentIndex(), 2);
  EXPECT_EQ(CavCopies().Bv_FlowUnitSort.at(1, 1), 2);
  EXPECT_TRUE(cav->FreqContr->isChecked());
  EXPECT_EQ(SubStd(cav->fantal->text()), "1.25");  // the older dialog's own text, as handed
  EXPECT_EQ(CavCopies().Bv_SFP_DayI.at(0), 2);
  EXPECT_FLOAT_EQ(CavCopies().Bv_SFP_DayV.at(2), 0.9f);

  // Neither the working set nor the project has it before the dialog's OK.
  EXPECT_EQ(ClimateWork().Bvt_FlowExcData.at(1, 1), workedFlow);
  EXPECT_EQ(ClimateWork().Bvt_Fantal.at(1), workedFan);
  EXPECT_EQ(Bv().Bv_Fantal.at(1), storedFan);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 0);
}

}  // namespace v_cav_sub
}  // namespace
}  // namespace qn7::gui
