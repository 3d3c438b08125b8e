// The constant-air-volume dialog's small handlers from the climate-control dialog's system button
// on the office type building: help buttons and the example panel, the fan schedule's buttons
// with and without the schedule editor, the cooling source, the two-speed fan, the unit lists,
// the outdoor-temperature steps, the special air-change details, and an OK without edits that
// keeps the flows; screenshots of the example panel in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/app/main_window_ref.h"
#include "gui/dialogs/hvac/v_cav_small.h"
#include "gui/platform/control_kind.h"
#include "gui/v_cav_window_fixture.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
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
namespace v_cav_small {


class GuiVCavSmall : public test::VCavWindowTest {
 protected:
  void AfterLoad() override { Pv().Pv_ChangeTime = 100.0; }
  static void PickUnit(QComboBox* list, int item) {
    list->setCurrentIndex(item);
    emit list->activated(item);
  }
  static QPushButton* Help(V_CAV* cav, int index) { return qobject_cast<QPushButton*>(cav->Control("hlp", index)); }
  static void PointerOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  static QColor Background(QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

  ScopedMessageWindows windows_;
};

TEST_F(GuiVCavSmall, HelpButtonsShowTheirTextsAndTheFlowDiagramsExamples) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  const struct {
    int index;
    Integer text;
  } helps[] = {{5, 3291}, {12, 3299}, {14, 3301}, {15, 3302}, {16, 3303}, {19, 3307}, {21, 3309}};
  for (const auto& h : helps) {
    QPushButton* button = Help(cav, h.index);
    ASSERT_NE(button, nullptr) << h.index;
    EXPECT_TRUE(button->isEnabled()) << h.index;
    button->click();
    ASSERT_FALSE(windows_.Records().empty());
    EXPECT_EQ(windows_.Records().back().box, ScriptedMessageWindows::Box::Infobox);
    EXPECT_EQ(windows_.Records().back().text, popt().Language().Strings(h.text)) << h.index;
  }
  // Night operation of a constant-air-volume system adds its note about schedules.
  Help(cav, 17)->click();
  EXPECT_EQ(windows_.Records().back().text, popt().Language().Strings(3304) + "\r\nDenna blir avakiverad då schema är vald!");
  // Beside "Kyl ej tilluft" the outdoor-air text, beside "Behovsstyrd temperatur" its caption quoted.
  Help(cav, 0)->click();
  EXPECT_EQ(windows_.Records().back().text, "När denna box är icheckad används bara uteluft utan kyla");
  Help(cav, 40)->click();
  EXPECT_EQ(windows_.Records().back().text,
            popt().Language().Strings(5569) + "Behovsstyrd temperatur" + popt().Language().Strings(5570));
  EXPECT_LT(Help(cav, 40)->x(), Help(cav, 0)->x());
  // The flow diagram's button opens the examples at the top left; Avbryt closes them.
  const std::size_t shown = windows_.Records().size();
  ASSERT_TRUE(cav->Förkl1->isHidden());
  Help(cav, 29)->click();
  EXPECT_EQ(windows_.Records().size(), shown);
  EXPECT_FALSE(cav->Förkl1->isHidden());
  EXPECT_EQ(cav->Förkl1->pos(), QPoint(0, 0));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(cav->Beskrfan[i]->text().isEmpty()) << i;
  cav->CancelBeskrfan->click();
  EXPECT_TRUE(cav->Förkl1->isHidden());
}

TEST_F(GuiVCavSmall, TheExamplePanelInSwedishAndEnglish) {
  // With the temperature view, whose day part and outdoor temperature steps this part adds.
  appState().Pl_AdvancedInput = true;
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    QPointer<V_CAV> cav = OpenFor(1);
    ASSERT_FALSE(cav.isNull());
    EXPECT_FALSE(cav->SeFrame->isHidden());
    EXPECT_TRUE(SaveShot(cav->grab(), Shots().filePath(QString("V_CAV_small_%1.png").arg(language))));
    Help(cav, 29)->click();
    EXPECT_EQ(cav->Beskrfan[3]->text().toStdString(), popt().Language().Strings(9622));
    EXPECT_TRUE(SaveShot(cav->grab(), Shots().filePath(QString("V_CAV_examples_%1.png").arg(language))));
    cav->close();
    delete cav;
    delete opener_;
  }
}

// Without the schedule editor its buttons are greyed with the not-yet tip; installed, both open
// it on the fan schedule. Removing asks, and touches only the dialog's schedule group until OK.
TEST_F(GuiVCavSmall, TheFanScheduleButtonsFollowTheEditorAndRemovalWaitsForOk) {
  const auto giveSchedule = [] { ClimateWork().GSt->Tilldela_PShema(1, 0, 1, 1, Shema()); };
  QPointer<V_CAV> cav = OpenFor(1, giveSchedule);
  ASSERT_FALSE(cav.isNull());
  const QString notYet = QString::fromStdString(popt().Language().Strings(9780));
  EXPECT_FALSE(cav->EditSh->isHidden());
  EXPECT_FALSE(cav->EditSh->isEnabled());
  EXPECT_EQ(cav->EditSh->toolTip(), notYet);
  EXPECT_FALSE(cav->tid->isEnabled());
  EXPECT_TRUE(cav->tid->isHidden());
  EXPECT_TRUE(cav->DelSh->isEnabled());
  // The pointer marks the button under it.
  PointerOver(cav->EditSh);
  EXPECT_EQ(Background(cav->EditSh), QColor(Qt::yellow));
  PointerOver(cav->DelSh);
  EXPECT_EQ(Background(cav->DelSh), QColor(Qt::yellow));
  EXPECT_EQ(Background(cav->EditSh), QColor(Qt::white));
  PointerOver(cav->Shedule);
  EXPECT_EQ(Background(cav->DelSh), QColor(Qt::white));

  // No keeps the schedule and marks nothing.
  boxes_.QueueAnswer(vbNo);
  cav->DelSh->click();
  EXPECT_EQ(boxes_.Records().back().prompt, popt().Language().Strings(3136));
  EXPECT_EQ(CavCopies().ProjectShemas->ExistShema(1, 0, 1, 1), 1);
  EXPECT_FALSE(appState().Pl_InputChanged);
  // Yes removes it from the dialog's group; the frame is redrawn without it.
  boxes_.QueueAnswer(vbYes);
  cav->DelSh->click();
  EXPECT_LT(CavCopies().ProjectShemas->ExistShema(1, 0, 1, 1), 1);
  EXPECT_EQ(ClimateWork().GSt->ExistShema(1, 0, 1, 1), 1);
  EXPECT_TRUE(cav->EditSh->isHidden());
  EXPECT_FALSE(cav->tid->isHidden());
  // Cancel drops the removal; OK takes it to the working set.
  cav->Cancel[0]->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ClimateWork().GSt->ExistShema(1, 0, 1, 1), 1);
  delete opener_;
  cav = OpenFor(1, giveSchedule);
  ASSERT_FALSE(cav.isNull());
  boxes_.QueueAnswer(vbYes);
  cav->DelSh->click();
  Ok(cav);
  ASSERT_TRUE(cav.isNull());
  EXPECT_LT(ClimateWork().GSt->ExistShema(1, 0, 1, 1), 1);
  delete opener_;

  // With the editor installed both buttons open it on the fan schedule.
  std::vector<std::string> opened;
  vCavScheduleLinks().ShowPowerSche = [&](const std::string& id) { opened.push_back(id); };
  cav = OpenFor(1, giveSchedule);
  ASSERT_FALSE(cav.isNull());
  EXPECT_TRUE(cav->EditSh->isEnabled());
  cav->EditSh->click();
  cav->tid->click();
  EXPECT_EQ(opened, (std::vector<std::string>{"9", "9"}));
}

// The office's flows come back from an OK without edits as they were, and each text matches its
// flow (the full flow's stored text "4" stood for a flow the run had set to the hygienic flow).
TEST_F(GuiVCavSmall, AnOkWithoutEditsKeepsTheOfficesFlows) {
  for (int kind : {3, 1, 2}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    QPointer<V_CAV> cav = OpenFor(kind);
    ASSERT_FALSE(cav.isNull());
    const ClimateControlWorkSet& w = ClimateWork();
    const Single full = w.Bvt_SupplyAirFlow_Max.at(1), night = w.Bvt_HygienFlow.at(1, 2);
    // The flows are Singles: a text such as "1,2" reads back as the Single 1.2f.
    EXPECT_EQ(static_cast<Single>(TextToDouble(cav->MaxFlowExc->text().toStdString())), full);
    Ok(cav);
    ASSERT_TRUE(cav.isNull());
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    EXPECT_FLOAT_EQ(w.Bvt_SupplyAirFlow_Max.at(1), full);
    EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(1, 2), night);
    EXPECT_EQ(w.Bvt_FlowExcSort.at(1, 1), 0);
    EXPECT_EQ(static_cast<Single>(TextToDouble(w.Bvt_FlowExcData.at(1, 1))), full);
    opener_->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A unit picked for the full flow shows the flow in it and is what OK keeps: 600 m2 of floor.
TEST_F(GuiVCavSmall, APickedUnitShowsTheFlowInItAndOkKeepsTheFlow) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  ASSERT_FLOAT_EQ(Bv().Bv_Totalyta, 600.0f);
  cav->invalueMaxFlow->setText("0,5");
  PickUnit(cav->SelSortMaxFlow, 3);
  EXPECT_EQ(cav->MaxFlowExc->text(), QString("300"));  // 600 * 0.5 l/s
  PickUnit(cav->SelSortMaxFlow, 7);
  EXPECT_EQ(cav->MaxFlowExc->text(), QString("1080"));  // 3.6 * 600 * 0.5 m3/h
  Ok(cav);
  ASSERT_TRUE(cav.isNull());
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_EQ(w.Bvt_FlowExcSort.at(1, 1), 7);
  EXPECT_EQ(w.Bvt_FlowExcData.at(1, 1), "1080");
  EXPECT_FLOAT_EQ(w.Bvt_SupplyAirFlow_Max.at(1), 0.5f);
}

TEST_F(GuiVCavSmall, CoolingSourceTwoSpeedFanAndTheSmallCommands) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  // District cooling hides the yearly factor at 1; the machine shows it again at 2.5.
  cav->kylmaskin[1]->click();
  EXPECT_EQ(cav->kylfaktor->text(), QString("1"));
  EXPECT_TRUE(cav->kylfaktor->isHidden());
  EXPECT_TRUE(cav->arssort->isHidden());
  EXPECT_TRUE(Help(cav, 19)->isHidden());
  cav->kylmaskin[0]->click();
  EXPECT_DOUBLE_EQ(TextToDouble(cav->kylfaktor->text().toStdString()), 2.5);
  EXPECT_FALSE(cav->kylfaktor->isHidden());
  // A click on the source already chosen keeps the factor typed.
  cav->kylfaktor->setText("3,1");
  cav->kylmaskin[0]->click();
  EXPECT_EQ(cav->kylfaktor->text(), QString("3,1"));

  // The two-speed fan clears and locks the outdoor-temperature-controlled flow.
  cav->outdtcaf->setChecked(true);
  cav->TwoFS->setChecked(false);
  cav->TwoFS->click();
  ASSERT_TRUE(cav->TwoFS->isChecked());
  EXPECT_FALSE(cav->outdtcaf->isChecked());
  EXPECT_FALSE(cav->outdtcaf->isEnabled());
  cav->TwoFS->click();
  EXPECT_TRUE(cav->outdtcaf->isEnabled());
  EXPECT_FALSE(cav->FFnatt->isEnabled());

  // The outdoor temperature of the temperature view steps by half a degree and reruns the view.
  cav->FtempT->clear();
  ASSERT_NE(cav->Intemp[0], nullptr);
  cav->Intemp[0]->setText("stale");
  cav->st[1]->click();
  EXPECT_DOUBLE_EQ(TextToDouble(cav->FtempT->text().toStdString()), 0.5);
  EXPECT_NE(cav->Intemp[0]->text(), QString("stale"));
  cav->st[0]->click();
  cav->st[0]->click();
  EXPECT_DOUBLE_EQ(TextToDouble(cav->FtempT->text().toStdString()), -0.5);
  cav->Intemp[0]->setText("stale");
  cav->DayS[1]->click();
  EXPECT_NE(cav->Intemp[0]->text(), QString("stale"));

  // A frame click gives the day hygienic flow the night one's.
  cav->invalueHygNight[0]->setText("0,7");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(cav->Explain[7], &press);
  EXPECT_EQ(cav->invalueHygDay[0]->text(), QString("0,7"));
}

TEST_F(GuiVCavSmall, SpecialAirChangeDetailsOpenWithTheirValuesAndCloseAgain) {
  QPointer<V_CAV> cav = OpenFor(5, [] {
    for (int i = 1; i <= 6; ++i) ClimateWork().Bvt_Details(1, 6, i) = static_cast<Single>(i);
  });
  ASSERT_FALSE(cav.isNull());
  ASSERT_TRUE(cav->Details6->isHidden());
  cav->Details6Set->click();
  EXPECT_FALSE(cav->Details6->isHidden());
  EXPECT_EQ(cav->Bvt_DetailsT[0]->text(), QString("1"));
  EXPECT_EQ(cav->Bvt_DetailsT[5]->text(), QString("6"));
  cav->Details6Noset->click();
  EXPECT_TRUE(cav->Details6->isHidden());
}

// The break point's two kinds: switching puts the new kind's default in.
TEST_F(GuiVCavSmall, TheBreakPointKindsHaveTheirTexts) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  QComboBox* kinds = cav->SelSort[8];
  ASSERT_EQ(kinds->count(), 2);
  EXPECT_EQ(kinds->itemText(0).toStdString(), popt().Language().Strings(9616));
  EXPECT_EQ(kinds->itemText(1).toStdString(), popt().Language().Strings(9617));
  PickUnit(kinds, 1);
  PickUnit(kinds, 0);
  EXPECT_DOUBLE_EQ(TextToDouble(cav->invalue[8]->text().toStdString()), 66.65);
  PickUnit(kinds, 1);
  EXPECT_EQ(cav->invalue[8]->text(), QString("17"));
}

// Help buttons that another part of the dialog makes after this part's wiring are taken in when
// the dialog shows.
TEST_F(GuiVCavSmall, ControlsMadeLaterAreWiredWhenTheDialogShows) {
  hvacWindowLinks().ShowKlimateControl();
  opener_ = KlimateControl::Loaded();
  ASSERT_NE(opener_, nullptr);
  opener_->SYSTEMVAL[1]->click();
  QPointer<V_CAV> cav = new V_CAV(*opener_, MainWindow());
  auto* help = new QPushButton("?", cav);
  NameControl(help, "hlp", 38);
  cav->show();
  help->click();
  EXPECT_EQ(windows_.Records().back().text, popt().Language().Strings(5568));
  // Shown again, nothing is wired twice.
  const std::size_t shown = windows_.Records().size();
  cav->hide();
  cav->show();
  help->click();
  EXPECT_EQ(windows_.Records().size(), shown + 1);
  delete cav;
}

}  // namespace v_cav_small
}  // namespace
}  // namespace qn7::gui
