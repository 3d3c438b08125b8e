// The day-schedule editor PowerSche as its openers show it on the office type building: from the
// constant-air-volume dialog's fan-schedule button (mode 9, modeless) and from the time control
// of a heat production unit (mode 10, modal); typed clock times, adding and removing points, the
// add panel's refusal and its one-shot error view, the raw store and its refusals, the graph
// taking no input, OK into the slot it was opened on and Cancel leaving it; the schedule viewer's
// second editor PowerSche_2 without OK. Screenshots of each mode in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "dialogs/hvac/time_control_dialog.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/loads/schedules/schedule_viewer.h"
#include "gui/dialogs/hvac/tidstyrnins_form.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/loads/schedules/power_sche.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "gui/v_cav_window_fixture.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7::gui {
namespace power_sche_window_test {

std::string Std(const QString& s) { return s.toStdString(); }

class GuiPowerSche : public test::VCavWindowTest {
 protected:
  void AfterLoad() override {
    timeLinks_ = tidstyrningLinks();
    viewerLinks_ = scheduleViewerLinks();
    InstallPowerScheLinks();
  }
  void TearDown() override {
    delete PowerSche::Loaded(ScheduleEditorRole::PowerSche);
    delete PowerSche::Loaded(ScheduleEditorRole::PowerSche_2);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tidstyrningLinks() = timeLinks_;
    scheduleViewerLinks() = viewerLinks_;  // the schedule viewer's later tests expect no editor
    powerScheLinks() = {};
    // The installer also links the schedule viewer to the second editor.
    scheduleViewerLinks() = {};
    VCavWindowTest::TearDown();
  }
  // Typing goes to a cell that has the focus, as the editor's focus codes ask.
  static void Type(QLineEdit* cell, const char* text) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(cell, &in);
    cell->setText(QString::fromUtf8(text));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(cell, &out);
  }
  // The editor from V_CAV's fan-schedule button, on a kind-1 system without a fan schedule.
  PowerSche* OpenFromVentilation(QPointer<V_CAV>& cav) {
    cav = OpenFor(1);
    if (cav.isNull()) return nullptr;
    EXPECT_TRUE(cav->tid->isEnabled());
    EXPECT_TRUE(cav->tid->toolTip().isEmpty());
    cav->tid->click();
    return PowerSche::Loaded();
  }
  // A closed editor is deleted with the deferred deletions.
  static bool Closed(QPointer<PowerSche>& w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }
  static Shema* FanSlot() {
    ShemaGrupp& group = *CavCopies().ProjectShemas;
    return group.ExistShema(1, 0, 1, 1) != 0 ? group.LShema(1, 0, 1, 1) : nullptr;
  }

  TidstyrningLinks timeLinks_;
  ScheduleViewerLinks viewerLinks_;
};

TEST_F(GuiPowerSche, FromTheVentilationDialogPointsAreTypedAddedRemovedAndOkStoresTheFanSchedule) {
  QPointer<V_CAV> cav;
  QPointer<PowerSche> w = OpenFromVentilation(cav);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_FALSE(cav->isEnabled());
  EXPECT_EQ(Std(w->windowTitle()), "Fläktschema");
  EXPECT_EQ(Std(w->Beskrivning->text()), "Fläktens driftläge över dygnet");
  EXPECT_TRUE(w->input_o[0]->isHidden());
  EXPECT_FALSE(w->input_o[1]->isHidden());
  EXPECT_TRUE(w->MNU_tools_scal->isVisible() == false);
  // The new fan schedule: on from 08:00 to 18:00, the end of the day fixed.
  EXPECT_EQ(Std(w->time_l[1]->text()), "08:00");
  EXPECT_EQ(Std(w->time_l[3]->text()), "24:00");
  EXPECT_FALSE(w->time_l[3]->isEnabled());
  EXPECT_FALSE(w->time_l[0]->isEnabled());
  EXPECT_TRUE(w->time_l[4]->isHidden());
  EXPECT_TRUE(w->helfart[1]->isChecked());
  EXPECT_TRUE(w->hygien[2]->isChecked());

  // 7:30 is 7 * 60 + 30 = 450 minutes; the cell keeps the typed text.
  Type(w->time_l[1], "7:30");
  EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(1, 0), 450);
  // "+" after 18:00 (level 0): 18:30 at full speed.
  w->Add_l->click();
  ASSERT_EQ(w->Editor.Edit().Ntal, 3);
  EXPECT_EQ(Std(w->time_l[3]->text()), "18:30");
  EXPECT_TRUE(w->helfart[3]->isChecked());
  // The removal list: line 0 after midnight, then one line a switch point; line 3 goes.
  w->Rem_po->click();
  ASSERT_FALSE(w->RPo->isHidden());
  ASSERT_EQ(w->RPo_List->count(), 4);
  EXPECT_FALSE(w->RPo_Ok->isEnabled());
  w->RPo_List->setCurrentRow(3);
  emit w->RPo_List->itemClicked(w->RPo_List->item(3));
  ASSERT_TRUE(w->RPo_Ok->isEnabled());
  w->RPo_Ok->click();
  EXPECT_TRUE(w->RPo->isHidden());
  EXPECT_EQ(w->Editor.Edit().Ntal, 2);

  // The add panel refuses 25:00 with error view 6, which its timer hides again.
  w->Add_po->click();
  ASSERT_FALSE(w->AdFo->isHidden());
  EXPECT_TRUE(w->AdFo_eff_frame->isHidden());
  EXPECT_FALSE(w->AdFo_fan_frame->isHidden());
  w->AdFoTime->setText("25:00");
  w->AdFo_fan[1]->click();
  w->AdFoOk->click();
  EXPECT_FALSE(w->ErrorViewSh[6]->isHidden());
  EXPECT_FALSE(w->AdFo->isHidden());
  EXPECT_EQ(Std(w->ErrorViewSh[6]->text()), "Tiden måste vara mellan 0 och 24");
  ASSERT_TRUE(test::WaitForTimeoutNow(w->ErrorViewShTimer));
  EXPECT_TRUE(w->ErrorViewSh[6]->isHidden());
  // 12:00 at half speed goes between 07:30 and 18:00.
  w->AdFoTime->setText("12:00");
  w->AdFoOk->click();
  EXPECT_TRUE(w->AdFo->isHidden());
  ASSERT_EQ(w->Editor.Edit().Ntal, 3);
  EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(2, 0), 720);
  EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(2, 1), 0.5f);
  Shot(w, "PowerSche_fan_svenska");

  w->ok->click();
  ASSERT_TRUE(Closed(w));
  EXPECT_TRUE(cav->isEnabled());
  const Shema* stored = FanSlot();
  ASSERT_NE(stored, nullptr);
  ASSERT_EQ(stored->Ntal, 3);
  const Single times[5] = {0, 450, 720, 1080, 1440};
  const Single levels[4] = {0, 1, 0.5f, 0};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(stored->Mat(i, 0), times[i]) << i;
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(stored->Mat(i, 1), levels[i]) << i;
  EXPECT_TRUE(appState().Pl_InputChanged);
}

TEST_F(GuiPowerSche, CancelLeavesTheFanSlotAsItWas) {
  QPointer<V_CAV> cav;
  QPointer<PowerSche> w = OpenFromVentilation(cav);
  ASSERT_FALSE(w.isNull());
  ASSERT_EQ(FanSlot(), nullptr);
  w->Add_l->click();
  Type(w->time_l[1], "6");
  w->Cancel->click();
  ASSERT_TRUE(Closed(w));
  EXPECT_EQ(FanSlot(), nullptr);
  EXPECT_TRUE(cav->isEnabled());
  EXPECT_FALSE(appState().Pl_InputChanged);
}

// The time control's schedule button opens the editor modally on the form's copy of the unit;
// its OK puts the edited pattern into the heat supply under the copy's pattern number.
TEST_F(GuiPowerSche, FromTheTimeControlTheEditorIsModalAndOkStoresTheUnitsPattern) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
    unit.DayTimeControlPatternNr = 0;
    const Integer patternsBefore = MyPrimEnergy()->DayTimeControlPattern_NrOf;
    Integer edited = -1;
    bool editorActed = false;
    test::ModalDriver<TidstyrninsForm> drive([&](TidstyrninsForm* form) {
      form->DygnsuppdelningCheck->click();
      ASSERT_TRUE(form->tid->isEnabled());
      test::ModalDriver<PowerSche> inner([&](PowerSche* w) {
        editorActed = true;
        EXPECT_TRUE(w->isModal());
        // The unit named as the Swedish catalogue names district heating: in English the English name.
        ASSERT_EQ(unit.Name, "Fjärrvärme");
        const bool english = std::string(language) == "english";
        EXPECT_EQ(Std(w->windowTitle()),
                  english ? "Schedule of the heat unit District heating" : "Schema för värmeenhet Fjärrvärme");
        EXPECT_EQ(Std(w->Beskrivning->text()),
                  english ? "Time control of the heating system" : "Tidstyrning för värmesystem");
        EXPECT_FALSE(w->input_o[1]->isHidden());
        Type(w->time_l[1], "7:30");
        Shot(w, QString("PowerSche_heat_unit_%1").arg(language));
        w->ok->click();
      });
      form->tid->click();
      edited = form->MyEditData->DayTimeControlPatternNr;
      form->Ok->click();
    });
    EXPECT_TRUE(TidstyrninsForm::Show(unit));
    ASSERT_TRUE(drive.Acted());
    EXPECT_TRUE(editorActed);
    // The copy had no pattern: the supply's next one, 08:00 moved to 07:30.
    EXPECT_EQ(edited, patternsBefore + 1);
    EXPECT_EQ(unit.DayTimeControlPatternNr, edited);
    EXPECT_FLOAT_EQ(MyPrimEnergy()->DayTimeControlPattern(edited).Mat(1, 0), 450);
    EXPECT_EQ(PowerSche::Loaded(), nullptr);
  }
}

// The viewer's opening: OK hidden, the fan levels from its values, Cancel closes and leaves the
// group as it was; the day-kind suffix in the caption of a load schedule.
TEST_F(GuiPowerSche, TheSecondEditorShowsTheViewersScheduleWithoutOk) {
  ClimateWork().Bvt_Systemval.at(1) = 1;
  ShemaGrupp group;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    SecondEditorInputs o;
    o.Show_Ok = false;
    o.ID = "9";
    o.V_CAV_SelSortMinFlow_ListIndex = 1;
    o.V_CAV_MaxFlowExc = 50, o.V_CAV_invalueMinFlow = 20, o.V_CAV_MinFlowExc = 10;
    o.V_CAV_invalueHygDay_0 = 1, o.V_CAV_HygDayExc_0 = 1, o.V_CAV_HygNightExc_0 = 1;
    o.GStL = &group;
    QPointer<PowerSche> w = PowerSche::ShowSecondEditor(o);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(Std(w->objectName()), "PowerSche_2");
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->ok->isHidden());
    // No percentage and a system other than 3: half speed 10, full speed 50.
    EXPECT_FLOAT_EQ(w->Editor.Edit().VagHalv, 10);
    EXPECT_FLOAT_EQ(w->Editor.Edit().VagHel, 50);
    EXPECT_EQ(Std(w->Label12->text()), "50");
    Shot(w, QString("PowerSche_2_fan_%1").arg(language));
    w->Cancel->click();
    ASSERT_TRUE(Closed(w));
    EXPECT_EQ(group.ExistShema(1, 0, 1, 1), 0);

    o.ID = "0";
    o.User_Rumstypsnr = 2;
    o.Vardag_Helg_Set = 1;
    o.Vardag_Helg = 1;
    w = PowerSche::ShowSecondEditor(o);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(Std(w->windowTitle()), popt().Language().Strings(2285) + (std::string(language) == "english" ? " Weekdays" : " Vardagar"));
    EXPECT_FALSE(w->input_o[0]->isHidden());
    Shot(w, QString("PowerSche_2_lighting_%1").arg(language));
    w->Cancel->click();
    ASSERT_TRUE(Closed(w));

    // A holiday line shows the holiday's schedule (level 7 from 08:00 to 18:00) while the
    // current user day is the weekday.
    if (group.ExistShema(2, 1, 1, 2) == 0) {
      auto holiday = std::make_shared<Shema>();
      holiday->Ntal = 2;
      const Single times[4] = {0, 480, 1080, 1440}, levels[4] = {0, 7, 0, 0};
      for (int i = 0; i < 4; ++i) {
        holiday->Mat(i, 0) = times[i];
        holiday->Mat(i, 1) = levels[i];
      }
      group.SetLShema(2, 1, 1, 2, holiday);
    }
    runTables().USERDAY_I = 1;
    o.Vardag_Helg = 2;
    w = PowerSche::ShowSecondEditor(o);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(Std(w->windowTitle()), popt().Language().Strings(2285) + (std::string(language) == "english" ? " Holidays" : " Helgdagar"));
    EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(1, 1), 7);
    EXPECT_EQ(runTables().USERDAY_I, 1);
    w->Cancel->click();
    ASSERT_TRUE(Closed(w));
  }
}

// The tools and the archive on the fan schedule: the regular pattern's design values, storing
// the schedule as the first template, and the English screenshot of the ventilation mode.
TEST_F(GuiPowerSche, ThePatternToolAndTheTemplateArchive) {
  LoadLanguage("english");
  QPointer<V_CAV> cav;
  QPointer<PowerSche> w = OpenFromVentilation(cav);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(Std(w->windowTitle()), "Fan schedule");
  EXPECT_EQ(Std(w->MNU_Arch->title()), "File");
  EXPECT_EQ(Std(w->MNU_Arch_New->text()), "New schedule");
  EXPECT_EQ(Std(w->MNU_tools_insert->text()), "Insert a regular pattern");
  Shot(w, "PowerSche_fan_english");
  EXPECT_FALSE(w->MNU_Arch_Del->isEnabled());

  // Design values from 8:00: 4 sequences of 45 min at part 1's state and 15 at part 2's: fan
  // boxes hygienic (0) then full (1), 8 points from 08:00 to 11:45; the 18:00 point after them
  // stays.
  w->MNU_tools_insert->trigger();
  ASSERT_FALSE(w->mönster->isHidden());
  EXPECT_FALSE(w->Fan->isHidden());
  EXPECT_TRUE(w->POwer->isHidden());
  Shot(w, "PowerSche_pattern_english");
  w->m_ok->click();
  EXPECT_TRUE(w->mönster->isHidden());
  const Shema& s = w->Editor.Edit();
  ASSERT_EQ(s.Ntal, 9);
  EXPECT_FLOAT_EQ(s.Mat(1, 0), 480);
  EXPECT_FLOAT_EQ(s.Mat(1, 1), 0);
  EXPECT_FLOAT_EQ(s.Mat(2, 0), 525);
  EXPECT_FLOAT_EQ(s.Mat(2, 1), 1);
  EXPECT_FLOAT_EQ(s.Mat(8, 0), 705);
  EXPECT_FLOAT_EQ(s.Mat(9, 0), 1080);
  // Nine switch points scroll: the bar's maximum is 9 - 6 = 3.
  EXPECT_FALSE(w->VScrol_l->isHidden());
  EXPECT_EQ(w->VScrol_l->maximum(), 3);

  w->MNU_Arch_Sto_Mall_new->trigger();
  ASSERT_FALSE(w->Arkiv->isHidden());
  EXPECT_FALSE(w->Effekttyp->isEnabled());
  EXPECT_TRUE(w->Arkiv_ok->isEnabled());
  w->EffekttypText->setText("Pulsed");
  w->Arkiv_ok->click();
  EXPECT_TRUE(w->Arkiv->isHidden());
  ASSERT_EQ(CavCopies().ProjectShemas->G_Antal, 1);
  EXPECT_EQ(CavCopies().ProjectShemas->GShema(1).Namn, "Pulsed");
  EXPECT_TRUE(w->MNU_Arch_Del->isEnabled());
  w->Cancel->click();
  ASSERT_TRUE(Closed(w));
}

// The loads dialog's opening (mode 0, room 3, an empty slot, lighting boxes 10 and 2): the
// default levels 2, 10, 2, 0; typed levels, the scroll bar, the display modes, the scale panel's
// refusals; OK stores into the room's slot and re-activates the loads dialog.
TEST_F(GuiPowerSche, ALoadScheduleFromTheLoadsDialogsOpening) {
  ShemaGrupp group;
  ++group.G_Antal;
  group.GShema(1).Namn = "Kontor";
  int activated = 0;
  powerScheLinks().ActivateLoadsDialog = [&] { ++activated; };
  ScheduleEditorOpening o;
  o.ID = "0";
  o.ProjectShemas = &group;
  o.Rumstypsnr = 3;
  o.ScheNr = 4;
  o.ValueBoxes[0] = {"10", "2", "", ""};
  QPointer<PowerSche> w = PowerSche::ShowForLoads(o, "1");
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(Std(w->windowTitle()), popt().Language().Strings(2285));
  EXPECT_EQ(Std(w->Nrl->text()), "4");
  EXPECT_EQ(Std(w->Namn->text()), "3");  // a room above 1 names the new schedule
  EXPECT_FALSE(w->input_o[0]->isHidden());
  EXPECT_TRUE(w->MNU_Arch_Del->isEnabled());
  // Whole levels without decimals.
  EXPECT_EQ(Std(w->eff_l[0]->text()), "2");
  EXPECT_EQ(Std(w->eff_l[1]->text()), "10");
  EXPECT_TRUE(w->eff_l[3]->isHidden());  // the end row has no level
  // A level typed in the last switch point's row also sets the end of the day.
  Type(w->eff_l[2], "3,5");
  EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(2, 1), 3.5f);
  EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(3, 1), 3.5f);
  // Six more points: eight switch points scroll, maximum 2; the bar moved with the focus on it
  // shows points 2 to 9, the end of the day fixed in row 7.
  for (int i = 0; i < 6; ++i) w->Add_l->click();
  ASSERT_EQ(w->Editor.Edit().Ntal, 8);
  EXPECT_FALSE(w->VScrol_l->isHidden());
  EXPECT_EQ(w->VScrol_l->maximum(), 2);
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(w->VScrol_l, &in);
  w->VScrol_l->setValue(2);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(w->VScrol_l, &out);
  EXPECT_EQ(Std(w->time_l[0]->text()), "18:00");
  EXPECT_TRUE(w->time_l[0]->isEnabled());
  EXPECT_EQ(Std(w->time_l[7]->text()), "24:00");
  EXPECT_FALSE(w->time_l[7]->isEnabled());
  // "Lägg till" shows its caption on the graph; "Normal" hides it.
  w->Mode[1]->click();
  EXPECT_FALSE(w->Graph_mode->isHidden());
  EXPECT_EQ(Std(w->Graph_mode->text()), popt().Language().Strings(2320));
  w->Mode[0]->click();
  EXPECT_TRUE(w->Graph_mode->isHidden());
  // The scale panel refuses a negative maximum and both 0, each with its view.
  w->MNU_tools_scal->trigger();
  ASSERT_FALSE(w->scal->isHidden());
  EXPECT_FALSE(w->Sh_Sh[0]->isHidden());
  w->scalMaxNew[0]->setText("-1");
  w->scal_ok->click();
  EXPECT_FALSE(w->ErrorViewSh[2]->isHidden());
  ASSERT_TRUE(test::WaitForTimeoutNow(w->ErrorViewShTimer));
  EXPECT_TRUE(w->ErrorViewSh[2]->isHidden());
  w->scalMaxNew[0]->setText("0");
  w->scalMinNew->setText("0");
  w->scal_ok->click();
  EXPECT_FALSE(w->ErrorViewSh[4]->isHidden());
  EXPECT_FALSE(w->scal->isHidden());
  w->scal_cancel->click();
  for (int i = 0; i < 6; ++i) w->Sub_l->click();
  Shot(w, "PowerSche_lighting_svenska");
  // Back to three levels, they stand beside their clock times, not spread down the column.
  for (int r = 0; r < 3; ++r)
    EXPECT_NEAR(w->eff_l[r]->mapTo(w, QPoint()).y(), w->time_l[r]->mapTo(w, QPoint()).y(), 12) << r;

  w->ok->click();
  ASSERT_TRUE(Closed(w));
  EXPECT_EQ(activated, 1);
  ASSERT_NE(group.ExistShema(1, 1, 1, 3), 0);
  const Shema* stored = group.LShema(1, 1, 1, 3);
  ASSERT_EQ(stored->Ntal, 2);
  EXPECT_FLOAT_EQ(stored->Mat(1, 1), 10);
  EXPECT_FLOAT_EQ(stored->Mat(2, 1), 3.5f);
}

// The loads dialog's openings of lighting, persons, appliances and the local cooling's schedule,
// captioned in each language by their texts (2285 lighting, 2289 persons, 2293 appliances, 2321
// the local cooling's summer), with the weekday suffix of a divided week.
TEST_F(GuiPowerSche, EveryLoadKindOpensWithItsOwnCaptionInBothLanguages) {
  struct Case {
    const char* id;
    Integer caption;
    const char* shot;
  };
  const Case cases[] = {{"0", 2285, "lighting"}, {"2", 2289, "persons"}, {"4", 2293, "appliances"},
                        {"6", 2321, "local_cooling"}};
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language) + " " + c.id);
      ShemaGrupp group;
      ScheduleEditorOpening o;
      o.ID = c.id;
      o.ProjectShemas = &group;
      o.Rumstypsnr = 1;
      o.DaySuffix = true;
      QPointer<PowerSche> w = PowerSche::ShowForLoads(o, "1");
      ASSERT_FALSE(w.isNull());
      EXPECT_EQ(Std(w->windowTitle()), popt().Language().Strings(c.caption) + (std::string(language) == "english" ? " Weekdays" : " Vardagar"));
      Shot(w, QString("PowerSche_loads_%1_%2").arg(c.shot, language));
      w->Cancel->click();
      ASSERT_TRUE(Closed(w));
      EXPECT_EQ(group.ExistShema(1, 1, 1, 1), 0);
    }
  }
}

// "Load from this project": the copy panel starts on the editor's own room, whose slot is empty;
// one room down shows room 2's stored schedule with its level labels, and OK takes a copy.
TEST_F(GuiPowerSche, TheCopyPanelTakesAnotherRoomsSchedule) {
  ShemaGrupp group;
  Shema other;
  other.Namn = "Rum 2";
  other.Ntal = 0;
  other.Mat(0, 1) = 20;
  other.Mat(1, 0) = 1440;
  other.Mat(1, 1) = 20;
  other.MaxEVärde = 40;  // a fixed top: labels 40.0, 36.0, ... 0.0
  group.Tilldela_PShema(1, 1, 1, 2, other);
  ScheduleEditorOpening o;
  o.ID = "0";
  o.ProjectShemas = &group;
  o.Rumstypsnr = 3;
  QPointer<PowerSche> w = PowerSche::ShowForLoads(o, "1");
  ASSERT_FALSE(w.isNull());
  w->MNU_Arch_Loa_lok->trigger();
  ASSERT_FALSE(w->FR->isHidden());
  EXPECT_FALSE(w->Framerum->isHidden());
  EXPECT_EQ(Std(w->Frrum->text()), "3");
  EXPECT_FALSE(w->Fr_no_gr->isHidden());
  EXPECT_FALSE(w->fr_ok->isEnabled());
  w->frrum_Ned->click();
  EXPECT_EQ(Std(w->Frrum->text()), "2");
  EXPECT_TRUE(w->Fr_no_gr->isHidden());
  ASSERT_TRUE(w->fr_ok->isEnabled());
  EXPECT_EQ(Std(w->Fr_g_text->text()), "Rum 2");
  EXPECT_EQ(Std(w->Yex[0]->text()), "40.0");
  EXPECT_EQ(Std(w->Yex[1]->text()), "36.0");
  EXPECT_EQ(Std(w->Yex[10]->text()), "0.0");
  Shot(w, "PowerSche_copy_svenska");
  w->fr_ok->click();
  EXPECT_TRUE(w->FR->isHidden());
  EXPECT_EQ(w->Editor.Edit().Ntal, 0);
  EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(0, 1), 20);
  EXPECT_EQ(Std(w->Namn->text()), "Rum 2");
  // Later edits leave the other room's schedule alone.
  Type(w->eff_l[0], "5");
  EXPECT_FLOAT_EQ(group.LShema(1, 1, 1, 2)->Mat(0, 1), 20);
  w->Cancel->click();
  ASSERT_TRUE(Closed(w));
}

// The raw store beside the commands, in each language: its five boxes captioned, a refused box
// named with its range and nothing changed, a store that writes one point and the name box
// without a redraw, and OK handing the stored point on. The fan editor takes fan states only.
TEST_F(GuiPowerSche, TheRawStoreWritesOnePointOrRefusesItsBox) {
  struct Case {
    const char* language;
    std::array<const char*, kRawStoreBoxes> captions;
    std::array<const char*, kRawStoreBoxes> refused;  // the fan's full speed is 1
    const char* allowed;
    const char* unchanged;
    std::array<const char*, kRawStoreBoxes> stored;
    Single level;
  };
  const Case cases[] = {
      {"svenska", {"Antal förändringar", "Förändring nr", "Tid [min]", "Värde", "Mallens namn"},
       {"2", "1", "60", "2", "Natt"}, "Tillåtet: från 0 till 1.", "Inget har ändrats",
       {"2", "1", "60", "0,5", "Natt"}, 0.5f},
      {"english", {"Number of switch points", "Switch point no.", "Time [min]", "Value", "Template name"},
       {"2", "1", "60", "1.5", "Night"}, "Allowed: from 0 to 1.", "Nothing has been changed",
       {"2", "1", "60", "1", "Night"}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    QPointer<V_CAV> cav;
    QPointer<PowerSche> w = OpenFromVentilation(cav);
    ASSERT_FALSE(w.isNull());
    for (int i = 0; i < kRawStoreBoxes; ++i) {
      const auto* caption = w->findChildren<QLabel*>("wer5_l").at(i);
      EXPECT_EQ(Std(caption->text()), c.captions[caption->property("Index").toInt()]);
      EXPECT_TRUE(w->wer5[i]->isVisible());
    }
    EXPECT_TRUE(w->store->isVisible());
    // The fan schedule as it opens: two switch points, the second at 18:00.
    const Shema& s = w->Editor.Edit();
    ASSERT_EQ(s.Ntal, 2);
    const Single time1 = s.Mat(1, 0), level1 = s.Mat(1, 1), time2 = s.Mat(2, 0);
    const QString nameBefore = w->EffekttypText->text();
    for (int i = 0; i < kRawStoreBoxes; ++i) w->wer5[i]->setText(QString::fromUtf8(c.refused[i]));
    boxes_.Clear();
    w->store->click();
    ASSERT_EQ(boxes_.Prompts().size(), 1u);
    const std::string refusal = boxes_.Prompts().front();
    EXPECT_EQ(refusal.rfind(std::string(c.captions[3]) + ":\n", 0), 0u) << refusal;
    EXPECT_NE(refusal.find(c.allowed), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(c.unchanged), std::string::npos) << refusal;
    EXPECT_EQ(s.Ntal, 2);
    EXPECT_FLOAT_EQ(s.Mat(1, 0), time1);
    EXPECT_FLOAT_EQ(s.Mat(1, 1), level1);
    EXPECT_EQ(w->EffekttypText->text(), nameBefore);

    for (int i = 0; i < kRawStoreBoxes; ++i) w->wer5[i]->setText(QString::fromUtf8(c.stored[i]));
    boxes_.Clear();
    w->store->click();
    EXPECT_TRUE(boxes_.Prompts().empty());
    EXPECT_FLOAT_EQ(s.Mat(1, 0), 60);
    EXPECT_FLOAT_EQ(s.Mat(1, 1), c.level);
    EXPECT_EQ(Std(w->EffekttypText->text()), c.stored[4]);
    Shot(w, QString("PowerSche_raw_store_%1").arg(c.language));

    EXPECT_FLOAT_EQ(s.Mat(2, 0), time2);

    w->ok->click();
    ASSERT_TRUE(Closed(w));
    const Shema* slot = FanSlot();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->Ntal, 2);
    EXPECT_FLOAT_EQ(time2, 1080);
    const Single times[4] = {0, 60, 1080, 1440};
    const Single levels[3] = {0, c.level, 0};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(slot->Mat(i, 0), times[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(slot->Mat(i, 1), levels[i]) << i;
    EXPECT_TRUE(appState().Pl_InputChanged);
    Close();
    appState().Pl_InputChanged = false;
  }
}

// The second editor's raw store on a load schedule: a count beyond the table refused, then the
// end of the day's level written.
TEST_F(GuiPowerSche, TheSecondEditorsRawStoreOnALoadSchedule) {
  LoadLanguage("english");
  ShemaGrupp group;
  SecondEditorInputs o;
  o.Show_Ok = false;
  o.ID = "0";
  o.User_Rumstypsnr = 2;
  o.GStL = &group;
  QPointer<PowerSche> w = PowerSche::ShowSecondEditor(o);
  ASSERT_FALSE(w.isNull());
  const std::array<const char*, kRawStoreBoxes> tooMany = {"120", "1", "600", "12.5", "Mine"};
  for (int i = 0; i < kRawStoreBoxes; ++i) w->wer5[i]->setText(tooMany[i]);
  const Integer ntal = w->Editor.Edit().Ntal;
  boxes_.Clear();
  w->store->click();
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts().front().rfind("Number of switch points:\n", 0), 0u) << boxes_.Prompts().front();
  EXPECT_NE(boxes_.Prompts().front().find("Allowed: from 0 to 99."), std::string::npos);
  EXPECT_EQ(w->Editor.Edit().Ntal, ntal);
  // Point Ntal + 1 is the end of the day; 12.5 W/m² lies in the load's range.
  w->wer5[0]->setText(QString::number(ntal));
  w->wer5[1]->setText(QString::number(ntal + 1));
  w->wer5[2]->setText("1440");
  boxes_.Clear();
  w->store->click();
  EXPECT_TRUE(boxes_.Prompts().empty());
  EXPECT_FLOAT_EQ(w->Editor.Edit().Mat(ntal + 1, 1), 12.5f);
  EXPECT_EQ(Std(w->EffekttypText->text()), "Mine");
  w->Cancel->click();
  ASSERT_TRUE(Closed(w));
  EXPECT_EQ(group.ExistShema(1, 1, 1, 2), 0);
}

// The graph shows the schedule and takes no input: a press, a drag and a release on it, in each
// display mode, leave the points and the table as they were.
TEST_F(GuiPowerSche, PressingDraggingAndReleasingOnTheGraphChangeNothing) {
  ShemaGrupp group;
  SecondEditorInputs o;
  o.Show_Ok = false;
  o.ID = "0";
  o.User_Rumstypsnr = 2;
  o.GStL = &group;
  QPointer<PowerSche> w = PowerSche::ShowSecondEditor(o);
  ASSERT_FALSE(w.isNull());
  const auto points = [&] {
    const Shema& s = w->Editor.Edit();
    std::string shown = std::to_string(s.Ntal);
    for (int i = 0; i <= s.Ntal + 1; ++i)
      shown += " " + std::to_string(s.Mat(i, 0)) + "/" + std::to_string(s.Mat(i, 1));
    for (QLineEdit* cell : w->time_l) shown += " " + Std(cell->text());
    for (QLineEdit* cell : w->eff_l) shown += " " + Std(cell->text());
    return shown;
  };
  const std::string before = points();
  ASSERT_GT(w->Graf->width(), 0);
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    w->Mode[mode]->click();
    const QPointF at(w->Graf->width() / 3.0, w->Graf->height() / 2.0), to = at + QPointF(40, -20);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->Graf->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent drag(QEvent::MouseMove, to, w->Graf->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, to, w->Graf->mapToGlobal(to), Qt::LeftButton, {}, {});
    for (QMouseEvent* e : {&press, &drag, &release}) QApplication::sendEvent(w->Graf, e);
    EXPECT_EQ(points(), before);
  }
  w->Cancel->click();
  ASSERT_TRUE(Closed(w));
}

}  // namespace power_sche_window_test
}  // namespace qn7::gui
