// The constant-air-volume dialog's night-operation options and small handlers, from the
// system-parameter button of the climate-control dialog on the office type building: "Visa
// temperaturer" fills the temperature-rise panel from the dialog, the night options follow the
// kind, the schedule name and the remembered cooling power reach the dialog's copies and nothing
// the project; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/view_temp_panel.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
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
namespace v_cav_night {

std::string NightStd(const QString& s) { return s.toStdString(); }
double NightNumber(const QString& s) { return QString(s).replace(',', '.').toDouble(); }

class GuiVCavNight : public test::VCavWindowTest {
 protected:
  GuiVCavNight() : VCavWindowTest({.activate = false}) {}
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
};

// The panel takes the full flow, both hygienic flows and the SFP; the load's friction share of
// 100 % lies in the panel's own box, so the rise at full flow is S 1000 / 1215.6:
// 2 kW/(m3/s) gives 2000 / 1215.6 = 1.645 degC.
TEST_F(GuiVCavNight, LookShowsTheTemperatureRisePanelWithTheDialogsFlows) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    SCOPED_TRACE(language);
    QPointer<V_CAV> cav = OpenFor(1);
    ASSERT_FALSE(cav.isNull());
    ASSERT_NE(cav->Look, nullptr);
    ASSERT_NE(cav->ViewTemp, nullptr);
    EXPECT_TRUE(cav->ViewTemp->isHidden());
    EXPECT_TRUE(cav->Look->isEnabled());
    EXPECT_EQ(NightStd(cav->Look->text()), popt().Language().Strings(9476));
    EXPECT_EQ(cav->ViewTempPart, cav->ViewTemp->ViewTempPart);
    EXPECT_EQ(NightStd(cav->ViewTemp->ViewTempPart->text()), "100");
    cav->MaxFlowExc->setText("2");
    cav->HygDayExc[0]->setText("0,5");
    cav->HygDayExc[1]->setText("0,9");
    cav->HygNightExc[0]->setText("0,2");
    cav->fantal->setText("2");
    cav->show();
    cav->Look->click();
    EXPECT_FALSE(cav->ViewTemp->isHidden());
    EXPECT_EQ(cav->ViewTemp->pos(), QPoint(0, 0));
    EXPECT_EQ(NightStd(cav->ViewTemp->ViewTempFlow[0]->text()), "2");
    EXPECT_EQ(NightStd(cav->ViewTemp->ViewTempFlow[2]->text()), "0,5");
    EXPECT_EQ(NightStd(cav->ViewTemp->ViewTempFlow[3]->text()), "0,2");
    EXPECT_EQ(NightStd(cav->ViewTemp->ViewTempSFPI->text()), "2");
    EXPECT_NEAR(NightNumber(cav->ViewTemp->ViewTempTemp[0]->text()), 1.645, 0.0005);
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(cav->grab(),
        Shots().filePath(QString("V_CAV_ViewTemp_%1.png").arg(QString::fromLatin1(language)))));
    cav->ViewTemp->ViewTempCancel->click();
    EXPECT_TRUE(cav->ViewTemp->isHidden());
    Close();
  }
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Night operation of the constant-air-volume kind with two fan speeds: on offers "only the low
// flow at night" and hides the night row; off the reverse, with the row's text 3320. The
// exhaust-air kind switched off clears active night cooling. Nothing reaches the working set's
// flags or the project before the OK.
TEST_F(GuiVCavNight, NightOperationFollowsTheKindAndStoresNothing) {
  const Integer storedNight = Bv().Bv_NightFan.at(1);
  V_CAV* cav = OpenFor(1);
  ASSERT_NE(cav, nullptr);
  const Integer workingNight = ClimateWork().Bvt_NightFan.at(1);
  cav->TwoFS->setChecked(true);
  cav->FFnatt->setChecked(false);
  if (cav->nightfan[0]->isChecked()) cav->nightfan[0]->click();
  ASSERT_FALSE(cav->nightfan[0]->isChecked());
  EXPECT_TRUE(cav->FFnatt->isHidden());
  EXPECT_FALSE(cav->Explain[10]->isHidden());
  EXPECT_EQ(NightStd(cav->Hygtext[1]->text()), popt().Language().Strings(3320));
  cav->nightfan[0]->click();
  EXPECT_FALSE(cav->FFnatt->isHidden());
  EXPECT_FALSE(cav->hlp[21]->isHidden());
  EXPECT_FALSE(cav->Explain[8]->isHidden());
  EXPECT_TRUE(cav->Explain[10]->isHidden());
  EXPECT_TRUE(cav->ANK->isEnabled());
  EXPECT_EQ(ClimateWork().Bvt_NightFan.at(1), workingNight);
  Close();

  cav = OpenFor(4);
  ASSERT_NE(cav, nullptr);
  cav->ANK->setChecked(true);
  cav->nightfan[0]->setChecked(true);
  cav->nightfan[1]->click();  // either box runs the handler, which reads nightfan(0)
  EXPECT_TRUE(cav->ANK->isChecked());
  EXPECT_FALSE(cav->Explain[10]->isHidden());
  cav->nightfan[0]->setChecked(false);
  cav->nightfan[1]->click();
  EXPECT_FALSE(cav->ANK->isChecked());
  EXPECT_TRUE(cav->Explain[2]->isHidden());
  Close();
  EXPECT_EQ(Bv().Bv_NightFan.at(1), storedNight);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 0);
}

// The typed schedule name reaches the dialog's copy of the schedule group only; the cooling
// power box is remembered; the pointer over the supply-air diagram hides it.
TEST_F(GuiVCavNight, ScheduleNameCoolingPowerAndDiagramHandlers) {
  V_CAV* cav = OpenFor(1);
  ASSERT_NE(cav, nullptr);
  ASSERT_TRUE(CavCopies().ProjectShemas);
  cav->NamnSh->show();
  cav->NamnSh->clear();
  Type(cav->NamnSh, QString::fromUtf8("Fläkt"));
  ShemaGrupp& copy = *CavCopies().ProjectShemas;
  ASSERT_GE(copy.ExistShema(1, 0, 1, 1), 1);
  EXPECT_EQ(copy.LShema(1, 0, 1, 1)->Namn, "Fläkt");
  ShemaGrupp& working = *ClimateWork().GSt;
  if (working.ExistShema(1, 0, 1, 1) >= 1) {
    EXPECT_NE(working.LShema(1, 0, 1, 1)->Namn, "Fläkt");
  }

  cav->maxcoolmp->setText("1500");
  EXPECT_EQ(CavCopies().MaxCoolShown, 1500.0f);
  cav->maxcoolmp->setText("");
  EXPECT_EQ(CavCopies().MaxCoolShown, 0.0f);

  cav->show();
  cav->pic->show();
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(cav->pic, &move);
  EXPECT_TRUE(cav->pic->isHidden());
  Close();
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 0);
}

}  // namespace v_cav_night
}  // namespace
}  // namespace qn7::gui
