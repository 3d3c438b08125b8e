// The constant-air-volume dialog's advanced fan and loss panel, from the system-parameter button
// of the climate-control dialog on the office type building: "Avancerade indata för
// förlustberäkning" opens the panel over the dialog, the typed share recalculates only while its
// box has the focus, the panel's OK reaches the working set and the dialog's SFP box but not the
// project; screenshots of the panel in Swedish and English.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "model/hvac/climate_control_work_set.h"
#include "platform/canvas.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {
namespace v_cav_advanced {

std::string AdvStd(const QString& s) { return s.toStdString(); }

class GuiVCavAdvanced : public test::VCavWindowTest {
 protected:
  GuiVCavAdvanced() : VCavWindowTest({.runOnce = false}) {}
  // The user's typing: the box takes the focus, the keys replace its text, the focus leaves.
  static void Type(QLineEdit* box, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    box->selectAll();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }

  // The figures in the Swedish way whatever ran before.
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
};

// CAV with heat recovery: the panel opens from its button with the working set's fields, the
// schematic drawn; typing share 2 recalculates the remainder, a change from code does not; the
// panel's OK stores the fields and the SFP in the working set of the day and nothing in the
// project.
TEST_F(GuiVCavAdvanced, ThePanelEditsTheWorkingSetOnly) {
  const Single storedEff = Bv().Bv_Details(1, 3, 1);
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  ASSERT_NE(cav->Avanze, nullptr);
  EXPECT_TRUE(cav->Avanze->isEnabled());
  EXPECT_TRUE(cav->PrintL->isEnabled());  // printing is linked at the start
  EXPECT_NE(AdvStd(cav->PrintL->toolTip()), popt().Language().Strings(9780));
  cav->invalue[5]->setText("75");
  cav->fantal->setText("2");
  cav->show();
  EXPECT_TRUE(cav->AdvancedPic->isHidden());
  // Opening the panel refreshes the air-chain temperatures beside it.
  ASSERT_NE(cav->Intemp[0], nullptr);
  cav->Intemp[0]->setText("stale");
  cav->Avanze->click();
  EXPECT_FALSE(cav->AdvancedPic->isHidden());
  EXPECT_TRUE(cav->Avanze->isHidden());
  EXPECT_NE(AdvStd(cav->Intemp[0]->text()), "stale");
  EXPECT_EQ(AdvStd(cav->Lees[8]->text()), "2");
  EXPECT_FALSE(cav->InFan_position[1]->isHidden());
  EXPECT_FALSE(cav->Lees[4]->isHidden());
  ASSERT_NE(cav->AdvancedSchematic, nullptr);
  EXPECT_FALSE(cav->AdvancedSchematic->canvas().Ops().empty());

  // 10, 20, 10, 10, 20, 10 leave 100 − 80 = 20; box 2 typed by the user.
  const char* shares[] = {"10", "20", "10", "10", "20", "10"};
  for (int i = 0; i < 6; ++i) cav->Lees[i]->setText(shares[i]);
  EXPECT_NE(AdvStd(cav->Lees[6]->text()), "20,0");
  Type(cav->Lees[2], "10");
  EXPECT_EQ(AdvStd(cav->Lees[6]->text()), "20,0");
  // After the focus has left, a change from code recalculates nothing.
  cav->Lees[2]->setText("30");
  EXPECT_EQ(AdvStd(cav->Lees[6]->text()), "20,0");

  // The supply motor in a heated space: its label appears, (1 − 0.9)·2/2 = 0.10.
  cav->InFan_EngHeat[1]->click();
  EXPECT_FALSE(cav->DiffTemp[8]->isHidden());
  EXPECT_EQ(AdvStd(cav->DiffTemp[8]->text()), "0,10 kW/(m³/s)");
  cav->ExhaustFan_position[0]->click();
  EXPECT_TRUE(cav->ExhaustFan_position[0]->isChecked());
  // The fan's place and its motor's place are two choices of one frame.
  EXPECT_TRUE(cav->InFan_EngHeat[1]->isChecked());
  Type(cav->Lees[8], "1,5");
  cav->AdvancedOk->click();
  EXPECT_TRUE(cav->AdvancedPic->isHidden());
  EXPECT_FALSE(cav->Avanze->isHidden());
  EXPECT_EQ(AdvStd(cav->fantal->text()), "1,5");
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_EQ(w.Bvt_Details(1, 1, 3), 30.0f);
  EXPECT_EQ(w.Bvt_Details(1, 3, 4), 1.0f);  // "i uppvärmt utrymme", as the run reads it
  EXPECT_EQ(w.Bvt_Details(1, 4, 3), 0.0f);  // the exhaust fan before the exchanger
  EXPECT_EQ(Bv().Bv_Details(1, 3, 1), storedEff);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Confirmed by the dialog's OK and then the opener's, the panel's fields reach the project. The
// heat-recovery copies the dialog edits, Bv_VVXData(day, 1..2, item), are the stored rows 0..1
// of Bv_VerkningsgradVariabel: row 1 item 5 is the duct-wall switch the run reads.
TEST_F(GuiVCavAdvanced, ThePanelAndTheHeatRecoveryCopiesReachTheProjectThroughBothOks) {
  const Single storedEff = Bv().Bv_Details(1, 3, 1);
  ASSERT_NE(storedEff, 77.0f);
  Bv().Bv_VerkningsgradVariabel(1, 1, 5) = 1.0f;
  Bv().Bv_VerkningsgradVariabel(1, 0, 3) = 7.0f;
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  KlimateControl* opener = KlimateControl::Loaded();
  EXPECT_EQ(HvacView().Bv_VVXData(1, 2, 5), 1.0f);
  EXPECT_EQ(HvacView().Bv_VVXData(1, 1, 3), 7.0f);
  HvacView().Bv_VVXData(1, 2, 7) = 12.5f;
  cav->invalue[5]->setText("70");
  cav->show();
  cav->Avanze->click();
  Type(cav->InFan_EngEff, "77");
  cav->ExhaustFan_EngHeat[2]->click();
  cav->AdvancedOk->click();
  cav->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cav.isNull());
  EXPECT_EQ(Bv().Bv_Details(1, 3, 1), storedEff);
  opener->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Bv().Bv_Details(1, 3, 1), 77.0f);
  EXPECT_EQ(Bv().Bv_Details(1, 4, 4), 2.0f);
  EXPECT_EQ(Bv().Bv_VerkningsgradVariabel(1, 1, 7), 12.5f);
  EXPECT_EQ(Bv().Bv_VerkningsgradVariabel(1, 1, 5), 1.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Defaults and the lossless values fill the fields; cancel keeps the working set.
TEST_F(GuiVCavAdvanced, DefaultsAndCancel) {
  V_CAV* cav = OpenFor(1);
  ASSERT_NE(cav, nullptr);
  const Single workingEff = ClimateWork().Bvt_Details(1, 3, 1);
  cav->show();
  cav->Avanze->click();
  cav->AdvancedZero->click();
  EXPECT_EQ(AdvStd(cav->InFan_EngEff->text()), "100");
  EXPECT_EQ(AdvStd(cav->Lees[6]->text()), "100,0");
  EXPECT_EQ(AdvStd(cav->LowLimit->text()), "-99");
  cav->AdvancedDefault->click();
  EXPECT_EQ(AdvStd(cav->InFan_EngEff->text()), "90");
  EXPECT_EQ(AdvStd(cav->Lees[2]->text()), "35");
  EXPECT_EQ(AdvStd(cav->Lees[6]->text()), "30,0");
  cav->AdvancedCancel->click();
  EXPECT_TRUE(cav->AdvancedPic->isHidden());
  EXPECT_EQ(ClimateWork().Bvt_Details(1, 3, 1), workingEff);
}

// The panel of each kind with a fan, in both languages.
TEST_F(GuiVCavAdvanced, Screenshots) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (int kind : {1, 4}) {
      SCOPED_TRACE(kind);
      V_CAV* cav = OpenFor(kind);
      ASSERT_NE(cav, nullptr);
      if (kind == 1) cav->invalue[5]->setText("75");
      cav->show();
      cav->Avanze->click();
      EXPECT_EQ(AdvStd(cav->Avanze->text()), popt().Language().Strings(5512));
      EXPECT_EQ(AdvStd(cav->AdvancedZero->text()), popt().Language().Strings(5524));
      // The picture writes the room's name in the language shown.
      bool named = false;
      for (const CanvasOp& op : cav->AdvancedSchematic->canvas().Ops())
        named = named || Dump(op).find(popt().Language().Strings(5527)) != std::string::npos;
      EXPECT_TRUE(named);
      QApplication::processEvents();
      EXPECT_TRUE(SaveShot(cav->grab(),
          Shots().filePath(QString("V_CAV_Advanced_kind%1_%2.png").arg(kind).arg(QString::fromLatin1(language)))));
      Close();
    }
  }
}

}  // namespace v_cav_advanced
}  // namespace
}  // namespace qn7::gui
