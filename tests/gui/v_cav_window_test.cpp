// The constant-air-volume dialog from the system-parameter button of the climate-control dialog
// on the office type building: for each kind of system what it shows against the working set,
// the opener greyed while it is open, activation on each return, Cancel storing nothing;
// screenshots in Swedish and English.
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav_sfp.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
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
namespace v_cav_window {

std::string CavStd(const QString& s) { return s.toStdString(); }

class GuiVCav : public test::VCavWindowTest {
 protected:
  GuiVCav() : VCavWindowTest({.activate = false}) {}
  void AfterLoad() override { Pv().Pv_ChangeTime = 100.0; }
  // The climate-control dialog with the kind chosen for the weekdays, and its button pressed.
  V_CAV* OpenFor(int kind) {
    return VCavWindowTest::OpenFor(kind, [this] { EXPECT_TRUE(opener_->WorkMode->isEnabled()); });
  }
};

TEST_F(GuiVCav, EachKindOpensFromTheClimateDialogWithTheWorkingValues) {
  const std::string storedFlow = Bv().Bv_FlowExcData.at(1, 1);
  const Single storedFan = Bv().Bv_Fantal.at(1);
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (int kind = 1; kind <= 5; ++kind) {
      SCOPED_TRACE(std::string(language) + " kind " + std::to_string(kind));
      QPointer<V_CAV> cav = OpenFor(kind);
      ASSERT_FALSE(cav.isNull());
      ASSERT_EQ(runTables().USERDAY_I, 1);
      const ClimateControlWorkSet& w = ClimateWork();
      ASSERT_EQ(w.Bvt_Systemval.at(1), kind);
      // Opened, the opener waits greyed.
      EXPECT_FALSE(opener_->isEnabled());
      const std::string headline = popt().Language().Strings(kind == 1 ? 3281 : kind == 2 ? 896 : kind == 3 ? 2460 : kind == 4 ? 3284 : 3990);
      EXPECT_EQ(CavStd(cav->sysnamn->text()).rfind(kind == 2 ? UCase(headline) : headline, 0), 0u);
      EXPECT_EQ(CavStd(cav->fantal->text()), CStr(w.Bvt_Fantal.at(1)));
      EXPECT_EQ(CavStd(cav->MaxFlowExc->text()), w.Bvt_FlowExcData.at(1, 1));
      EXPECT_EQ(cav->SelSortMaxFlow->currentIndex(), w.Bvt_FlowExcSort.at(1, 1));
      EXPECT_EQ(cav->SelSortMaxFlow->count(), 12);
      EXPECT_EQ(CavStd(cav->kylfaktor->text()), CStr(w.Bvt_CoolFactor.at(1)));
      EXPECT_EQ(CavStd(cav->invalue[1]->text()), CStr(w.Bvt_SupplyAirTemp_low.at(1)));
      if (kind >= 4) {
        EXPECT_EQ(CavStd(cav->invalue[5]->text()), "0");
        EXPECT_TRUE(cav->Explain[5]->isHidden());
        EXPECT_TRUE(cav->FanPic->isHidden());
      } else {
        EXPECT_EQ(CavStd(cav->invalue[5]->text()), CStr(w.Bvt_Verkningsgrad.at(1)));
      }
      if (kind == 5) {
        EXPECT_FALSE(cav->SJALVDRAG->isHidden());
        EXPECT_EQ(CavStd(cav->leaking->text()), CStr(w.Bvt_Leaking));
        EXPECT_EQ(CavStd(cav->HygDayExc[1]->text()), w.Bvt_FlowExcData.at(1, 5));
      } else {
        EXPECT_EQ(CavStd(cav->HygDayExc[0]->text()), w.Bvt_FlowExcData.at(1, 3));
      }
      EXPECT_EQ(cav->TwoFS->isHidden(), kind != 1);
      EXPECT_EQ(cav->Explain[7]->isHidden(), kind >= 3);
      // The schedule editor's buttons are greyed with their tool tip; Cancel closes and frees the opener.
      EXPECT_TRUE(cav->ok->isEnabled());
      EXPECT_TRUE(cav->extrem_knapp->isEnabled());
      EXPECT_FALSE(cav->EditSh->isEnabled());
      EXPECT_EQ(CavStd(cav->EditSh->toolTip()), popt().Language().Strings(9780));
      cav->show();
      QApplication::processEvents();
      EXPECT_TRUE(SaveShot(cav->grab(),
          Shots().filePath(QString("V_CAV_kind%1_%2.png").arg(kind).arg(QString::fromLatin1(language)))));
      cav->Cancel[0]->click();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(cav.isNull());
      EXPECT_TRUE(opener_->isEnabled());
      delete KlimateControl::Loaded();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  // Nothing reached the project.
  EXPECT_EQ(Bv().Bv_FlowExcData.at(1, 1), storedFlow);
  EXPECT_EQ(Bv().Bv_Fantal.at(1), storedFan);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(GuiVCav, NoSystemOpensNothingAndClosingTheOpenerClosesTheDialog) {
  EXPECT_EQ(OpenFor(0), nullptr);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  delete KlimateControl::Loaded();
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  delete opener_;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(cav.isNull());
  // A dialog deleted without closing still frees its opener.
  OpenFor(1);
  ASSERT_NE(V_CAV::Loaded(), nullptr);
  EXPECT_FALSE(opener_->isEnabled());
  delete V_CAV::Loaded();
  EXPECT_TRUE(opener_->isEnabled());
}

// The dialog reads the opener's own boxes: the split names the day, no cooling requirement
// leaves the full flow to the user.
TEST_F(GuiVCav, TheOpenersSplitAndCoolingRequirementReachTheDialog) {
  hvacWindowLinks().ShowKlimateControl();
  opener_ = KlimateControl::Loaded();
  ASSERT_NE(opener_, nullptr);
  opener_->SYSTEMVAL[1]->click();
  if (!opener_->workholi->isChecked()) opener_->workholi->click();
  if (opener_->coolon->isChecked()) opener_->coolon->click();
  opener_->WorkMode->click();
  V_CAV* cav = V_CAV::Loaded();
  ASSERT_NE(cav, nullptr);
  EXPECT_EQ(CavStd(cav->sysnamn->text()), popt().Language().Strings(3281) + "   Vardag");
  EXPECT_TRUE(cav->Auto_flow->isHidden());
  EXPECT_FALSE(cav->Auto_flow->isChecked());
  EXPECT_EQ(ClimateWork().Blt_UserFlowSel.at(1), 1);
  EXPECT_FALSE(cav->AC->isChecked());
  EXPECT_FALSE(cav->AC->isEnabled());
}

// Each activation refreshes the dialog; a kind without the no-daytime-flow option clears it in the
// working copy of the day shown, and the opener's Cancel leaves the project as it was.
TEST_F(GuiVCav, EachActivationRefreshesAndTheProjectKeepsTheNoDaytimeFlowOption) {
  Bv().Bv_NoFlowDaytime.at(1) = 1;
  Bv().Bv_NoFlowDaytime.at(2) = 1;
  V_CAV* cav = OpenFor(2);
  ASSERT_NE(cav, nullptr);
  ClimateWork().Bvt_NoFlowDaytime.at(1) = 1;
  ClimateWork().Bvt_NoFlowDaytime.at(2) = 1;
  QEvent activated(QEvent::WindowActivate);
  QApplication::sendEvent(cav, &activated);
  EXPECT_EQ(ClimateWork().Bvt_NoFlowDaytime.at(1), 0);
  EXPECT_EQ(ClimateWork().Bvt_NoFlowDaytime.at(2), 1);
  EXPECT_TRUE(cav->nightfan[1]->isHidden());
  EXPECT_FALSE(cav->extrem_knapp->isHidden());
  EXPECT_EQ(CavCopies().Ps_VentDialogName, "V_CAV");
  // A sub-dialog closed with Cancel skips one activation.
  cav->State.DoNotActivate = 1;
  ClimateWork().Bvt_NoFlowDaytime.at(1) = 1;
  QApplication::sendEvent(cav, &activated);
  EXPECT_EQ(cav->State.DoNotActivate, 0);
  EXPECT_EQ(ClimateWork().Bvt_NoFlowDaytime.at(1), 1);
  cav->Cancel[0]->click();
  EXPECT_EQ(CavCopies().Ps_VentDialogName, "");
  opener_->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Bv().Bv_NoFlowDaytime.at(1), 1);
  EXPECT_EQ(Bv().Bv_NoFlowDaytime.at(2), 1);
  EXPECT_EQ(runs_, 0);
}

}  // namespace v_cav_window
}  // namespace
}  // namespace qn7::gui
