// The climate-control system dialog through its opener and the extra energy losses dialog from
// the main window's item "Energiförluster", on the office type building after one run: what they
// show, the records of both user days and of each system, a switch to water-borne cooling and to
// natural draught, the losses frame, OK storing and running, Cancel storing nothing, a failing
// apply keeping the dialog open, the system-parameter dialog through a fake opener, the pop-up
// of the window-airing button; screenshots in Swedish and English.
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/hvac/extra_losses_panel.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/lossis_form.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/event_wait.h"
#include "gui/platform/qt_form_access.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"
#include "support/working_day_all_week.h"

namespace qn7::gui {
namespace {
namespace klimate_control_window {

namespace fs = std::filesystem;

std::string Std(const QString& s) { return s.toStdString(); }

template <class W>
bool Gone(const QPointer<W>& window) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return window.isNull();
}

class GuiClimateControl : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    links_ = hvacWindowLinks();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7").string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    // The office without its holidays: the window opens unsplit, as each test splits it.
    test::WorkingDayAllWeek();
    // One real run gives the climate's design temperatures that the apply reads.
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      operations.push_back(appState().CurrentOperation);
    };
    boxes.Clear();
    appState().Pl_InputChanged = false;
    Pv().Pv_ChangeTime = 100.0;
    InstallKlimateControlLinks();
    InstallV_CAVLinks();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    delete V_CAV::Loaded();
    delete KlimateControl::Loaded();
    delete LossisForm::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    RegisterMenuCommand("MNU_EnergyLossis", nullptr);
    runDriverHook() = nullptr;
    hvacWindowLinks() = links_;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static KlimateControl& Open() {
    hvacWindowLinks().ShowKlimateControl();
    KlimateControl* w = KlimateControl::Loaded();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  LossisForm* OpenLossesFromTheMenu() {
    main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNU_EnergyLossis"));
    if (item == nullptr || !menu.Enabled("MNU_EnergyLossis")) return nullptr;
    item->setVisible(true);
    item->trigger();
    return LossisForm::Loaded();
  }
  static std::int32_t Colour(QWidget* window, const char* name, int index = -1) {
    QtFormAccess form(window);
    return form.BackColor(ControlId(name, index));
  }
  static double Top(QWidget* window, const char* name) {
    QtFormAccess form(window);
    return form.Top(ControlId(name));
  }
  static Single Loss(int u, int dp, int block, int row) { return Bv().Bv_LossisFactor[LossisIndex(u, dp, block, row)]; }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  int runs = 0;
  std::vector<std::string> operations;
  HvacWindowLinks links_;
  std::unique_ptr<Grunden> main_;
};

TEST_F(GuiClimateControl, TheOpenerShowsTheWeekdaysRecordAndCancelStoresNothing) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    const Integer system = Bv().Bv_Systemval[1];
    const Single lowest = Lv().Lv_MinTillatenTemp.at(1, 1);
    const Single lowestNight = Lv().Lv_MinTillatenTemp.at(1, 2);
    KlimateControl& w = Open();
    QPointer<KlimateControl> window = &w;
    const bool english = std::string(language) == "english";
    EXPECT_EQ(Std(w.windowTitle()), english ? "Indoor climate control" : "Klimathållningssystem");
    ASSERT_GE(system, 0);
    ASSERT_LE(system, 5);
    EXPECT_TRUE(w.SYSTEMVAL[system]->isChecked());
    EXPECT_EQ(Std(w.MIN_TEMP[0]->text()), CStr(lowest));
    EXPECT_EQ(Std(w.MIN_TEMP[1]->text()), CStr(lowestNight));
    EXPECT_EQ(Std(w.SYSTEMVAL[3]->text()), english ? "&System with water-borne cooling" : "&System med vattenburen kyla");
    EXPECT_EQ(Std(w.MIN_TEMP_L->text()),
              english ? "Lowest indoor temperature" : "Lägsta tillåtna innetemperatur");
    // Without the split: no day buttons, the neutral colour.
    EXPECT_EQ(Bl().HVACDAY, 0);
    EXPECT_FALSE(w.workholi->isChecked());
    EXPECT_TRUE(w.Week[0]->isHidden());
    EXPECT_TRUE(w.HelgVarL->isHidden());
    EXPECT_EQ(Colour(&w, ""), NeutralColour());
    // The system-parameter dialog and the window-opening dialog are there.
    EXPECT_TRUE(w.WorkMode->isEnabled());
    EXPECT_EQ(Std(w.WorkMode->toolTip()), "");
    EXPECT_TRUE(w.extrem_knapp->isEnabled());
    EXPECT_EQ(Std(w.extrem_knapp->toolTip()), "");
    EXPECT_TRUE(w.ExtraEnergy_Picture->isHidden());
    EXPECT_TRUE(SaveShot(w.grab(), Shots().filePath(QString("KlimateControl_%1.png").arg(language))));

    w.ExtraEnergy->click();
    EXPECT_TRUE(w.ExtraEnergy_Picture->isVisible());
    EXPECT_EQ(Top(&w, "ExtraEnergy_Picture"), 0.0);
    EXPECT_TRUE(SaveShot(w.grab(), Shots().filePath(QString("KlimateControl_losses_%1.png").arg(language))));
    // Cancel with the frame open closes only the frame.
    w.Cancel->click();
    EXPECT_TRUE(w.ExtraEnergy_Picture->isHidden());
    ASSERT_FALSE(Gone(window));

    w.SYSTEMVAL[1]->click();
    w.MIN_TEMP[0]->setText("15");
    w.Cancel->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(Bv().Bv_Systemval[1], system);
    EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), lowest);
    EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
    EXPECT_EQ(runs, 0);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Each system keeps its own record; choosing a kind sets the controlled cooling it implies.
TEST_F(GuiClimateControl, EachSystemKeepsItsOwnRecordAndSetsTheCoolingOfItsKind) {
  Bv().Bv_Systemval[1] = system_choice::kCav;
  Lv().Lv_MaxTillatenTemp.at(1, 1) = 999.0f;  // no limit stored: the display offers 26 and 23
  Lv().Lv_BörTemp.at(1, 1) = 999.0f;
  Lv().Lv_MinTillatenTemp.at(1, 1) = 20.0f;
  KlimateControl& w = Open();
  EXPECT_TRUE(w.SYSTEMVAL[1]->isChecked());
  EXPECT_FALSE(w.coolon->isChecked());  // 999 stored: no controlled cooling
  EXPECT_TRUE(w.MAX_TEMP[0]->isHidden());

  w.MIN_TEMP[0]->setText("18");
  w.SYSTEMVAL[2]->click();  // VAV: its own record, cooling on with the display's defaults
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], 2);
  EXPECT_EQ(Std(w.MIN_TEMP[0]->text()), "20");
  EXPECT_TRUE(w.coolon->isChecked());
  EXPECT_TRUE(w.coolon->isEnabled());
  EXPECT_FALSE(w.MAX_TEMP[0]->isHidden());
  EXPECT_EQ(Std(w.MAX_TEMP[0]->text()), "26");
  EXPECT_EQ(Std(w.SET_TEMP[0]->text()), "23");

  w.SYSTEMVAL[4]->click();  // exhaust air: no cooling, the boxes hidden at 999
  EXPECT_FALSE(w.coolon->isChecked());
  EXPECT_FALSE(w.coolon->isEnabled());
  EXPECT_TRUE(w.MAX_TEMP[1]->isHidden());
  EXPECT_TRUE(w.SET_TEMP_L->isHidden());
  EXPECT_EQ(Std(w.MAX_TEMP[0]->text()), "999");

  w.SYSTEMVAL[0]->click();  // no system: a record without controlled cooling
  EXPECT_FALSE(w.coolon->isChecked());
  EXPECT_FALSE(w.coolon->isEnabled());

  w.SYSTEMVAL[1]->click();  // back to CAV: the typed 18 is still its own
  EXPECT_EQ(Std(w.MIN_TEMP[0]->text()), "18");
  EXPECT_TRUE(w.coolon->isChecked());
  EXPECT_EQ(ClimateWork().Bvt_Systemval[1], 1);
  EXPECT_EQ(w.Records().Record(1, 2).MIN_TEMP_0, 20.0f);
  EXPECT_EQ(runs, 0);
}

// Each system chosen with the mouse and OK, the project saved and opened again:
// saved once more it is the same file, and the weekdays' highest supply-air temperature is the
// one the OK left. A system without controlled cooling leaves the weekdays without a highest
// temperature, and so with the lowest supply-air temperature as the highest, as the project's
// reader gives it back (before, exhaust air's OK kept the office's 18, which the open turned into
// 16); the holiday's hygiene fan powers are its fan figure, as the reader takes them (before, 0.75
// after OK and 1.5 after the open); natural draught leaves the office's hygiene flows behind, as
// the reader does without support ventilation (before, 1.2 and 0.1 after OK and 0 after the open).
TEST_F(GuiClimateControl, EachSystemChosenIsOneFileAfterASaveAndAnOpen) {
  const fs::path file = folder_.path() / "Sparad.QN7";
  const auto saved = [&] {
    WriteSystemFile(file.string(), [&](int fn) { WriteProjectFields(fn, file.string()); });
    return test::ReadFile(file);
  };
  for (int type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile((fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7").string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    KlimateControl& w = Open();
    w.SYSTEMVAL[type]->click();
    w.ok->click();
    ASSERT_FALSE(w.isVisible()) << testing::PrintToString(boxes.Prompts());
    delete &w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Bv().Bv_Systemval.at(1), type);
    const Single high = Bv().Bv_SupplyAirTemp_high.at(1);
    if (Lv().Lv_MaxTillatenTemp.at(1, 1) >= 100.0f) {
      EXPECT_EQ(high, Bv().Bv_SupplyAirTemp_low.at(1));
    }
    if (type == system_choice::kNaturalDraught) {
      // The office's hygiene flows belong to the system left: natural draught starts without
      // support ventilation.
      EXPECT_EQ(Bv().Bv_HygExist.at(1), 0);
      EXPECT_EQ(Bv().Bv_HygienFlow.at(1, 1), 0.0f);
      EXPECT_EQ(Bv().Bv_HygienFlow.at(1, 2), 0.0f);
    }
    const std::string first = saved();
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    EXPECT_EQ(Bv().Bv_SupplyAirTemp_high.at(1), high);
    EXPECT_TRUE(saved() == first) << "the open changed what the window stored";
  }
}

TEST_F(GuiClimateControl, BothUserDaysShowAndStoreTheirOwnRecords) {
  Bl().HVACDAY = 1;
  Bv().Bv_Systemval[1] = system_choice::kCav;
  Bv().Bv_Systemval[2] = system_choice::kCav;
  Lv().Lv_MinTillatenTemp.at(1, 1) = 21.0f;
  Lv().Lv_MinTillatenTemp.at(2, 1) = 16.0f;
  Lv().Lv_MaxTillatenTemp.at(2, 1) = 25.0f;
  KlimateControl& w = Open();
  QPointer<KlimateControl> window = &w;
  // The load shows the split as it is stored.
  EXPECT_TRUE(w.workholi->isChecked());
  EXPECT_FALSE(w.Week[1]->isHidden());
  EXPECT_EQ(Std(w.HelgVarL->text()), "VARDAG");
  EXPECT_EQ(Colour(&w, ""), kWeekdayColour);  // red 240, green 240, blue 255
  EXPECT_EQ(Std(w.MIN_TEMP[0]->text()), "21");
  w.MIN_TEMP[0]->setText("20,5");

  w.Week[1]->click();
  EXPECT_EQ(w.Records().DISP_WD, 2);
  EXPECT_EQ(Std(w.HelgVarL->text()), "HELGDAG");
  EXPECT_EQ(Colour(&w, ""), kHolidayColour);  // red 255, green 255, blue 240
  EXPECT_EQ(Colour(&w, "SYSTEMVAL", 3), kHolidayColour);
  EXPECT_EQ(Std(w.MIN_TEMP[0]->text()), "16");
  EXPECT_EQ(Std(w.MAX_TEMP[0]->text()), "25");
  w.MAX_TEMP[0]->setText("27");
  EXPECT_TRUE(SaveShot(w.grab(), Shots().filePath("KlimateControl_holiday.png")));
  // The split off: neutral, the holiday still shown; a choice keeps the neutral colour; on
  // again, the colour and the name of the day shown.
  w.workholi->click();
  EXPECT_EQ(Colour(&w, ""), NeutralColour());
  EXPECT_EQ(w.Records().DISP_WD, 2);
  EXPECT_TRUE(w.HelgVarL->isHidden());
  w.SYSTEMVAL[2]->click();
  w.SYSTEMVAL[1]->click();
  EXPECT_EQ(Colour(&w, ""), NeutralColour());
  EXPECT_EQ(Std(w.MAX_TEMP[0]->text()), "27");
  w.workholi->click();
  EXPECT_EQ(Std(w.HelgVarL->text()), "HELGDAG");
  EXPECT_EQ(Colour(&w, ""), kHolidayColour);

  w.Week[0]->click();
  EXPECT_EQ(Std(w.MIN_TEMP[0]->text()), CStr(20.5f));
  w.Week[1]->click();
  w.ok->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 20.5f);
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), 16.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(2, 1), 27.0f);
  EXPECT_EQ(Bl().HVACDAY, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(operations.size(), 2u);
  EXPECT_EQ(operations[0], "Klimathållningssystem");

  // Switched off, the split reaches the project as off.
  KlimateControl& again = Open();
  again.workholi->click();
  EXPECT_TRUE(again.Week[0]->isHidden());
  EXPECT_EQ(Colour(&again, ""), NeutralColour());
  again.ok->click();
  EXPECT_EQ(Bl().HVACDAY, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiClimateControl, ASwitchToWaterBorneCoolingTurnsTheMachineCoolingOn) {
  Bv().Bv_Systemval[1] = system_choice::kCav;
  Bl().Bl_AC[1] = 0;
  KlimateControl& w = Open();
  w.SYSTEMVAL[3]->click();
  EXPECT_TRUE(w.coolon->isChecked());
  w.MAX_TEMP[0]->setText("25");
  w.SET_TEMP[0]->setText("22");
  w.ok->click();
  EXPECT_EQ(Bv().Bv_Systemval[1], 3);
  EXPECT_EQ(Bl().Bl_AC[1], 1);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  EXPECT_EQ(Lv().Lv_BörTemp.at(1, 1), 22.0f);
  // Water-borne cooling takes the larger hygienic flow as its dimensioning flow.
  EXPECT_EQ(Bl().Bl_UserFlowSel[1], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], std::max(Bv().Bv_HygienFlow.at(1, 1), Bv().Bv_HygienFlow.at(1, 2)));
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiClimateControl, NaturalDraughtStoresTheLeakageFactorAndNoCoolingLimits) {
  KlimateControl& w = Open();
  w.SYSTEMVAL[5]->click();
  EXPECT_FALSE(w.coolon->isChecked());
  // The leakage as the system-parameter dialog leaves it in the working set.
  ClimateWork().Bvt_Leaking = 0.5f;
  ClimateWork().Bvt_Leaking2 = 1.0f;
  w.ok->click();
  EXPECT_EQ(Bv().Bv_Systemval[1], 5);
  EXPECT_NEAR(Bv().Bv_Leakfakt, 22.36, 0.005);  // (1.0 / 0.5 - 1) / sqrt(20) x 100
  for (int dp = 1; dp <= 2; ++dp) {
    EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, dp), 999.0f);
    EXPECT_EQ(Lv().Lv_BörTemp.at(1, dp), 999.0f);
  }
  EXPECT_EQ(runs, 2);
}

// A damaged stored choice has no record: the apply fails, its message shows, nothing is stored
// and the dialog stays open with the edits.
TEST_F(GuiClimateControl, AFailingApplyKeepsTheDialogOpenAndStoresNothing) {
  Bv().Bv_Systemval[2] = 7;
  const Single lowest = Lv().Lv_MinTillatenTemp.at(1, 1);
  KlimateControl& w = Open();
  QPointer<KlimateControl> window = &w;
  w.MIN_TEMP[0]->setText("12");
  w.ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  ASSERT_FALSE(Gone(window));
  EXPECT_EQ(Std(w.MIN_TEMP[0]->text()), "12");
  EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), lowest);
  EXPECT_EQ(Bv().Bv_Systemval[2], 7);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiClimateControl, OkStoresTheLossesFrameOnlyOnceTheFrameIsClosed) {
  Bv().Bv_LossisFactor[LossisIndex(1, 2, 2, 3)] = 1.5f;  // hot water absolute, night
  KlimateControl& w = Open();
  ExtraLossesPanel& p = *w.ExtraEnergy_Picture;
  w.ExtraEnergy->click();
  // All sixteen boxes of the weekday, the cooling and hot-water ones included.
  EXPECT_EQ(Std(p.Forlost[2][3]->text()), "1.5");
  EXPECT_FALSE(p.Lossis_Aktivated->isChecked());
  EXPECT_FALSE(p.ActivationPB->isHidden());
  EXPECT_FALSE(p.Forlost[0][0]->isEnabled());
  p.Lossis_Aktivated->click();
  EXPECT_TRUE(p.ActivationPB->isHidden());
  EXPECT_TRUE(p.Forlost[0][0]->isEnabled());
  p.Forlost[0][2]->setText("3,5");  // cooling absolute, day
  p.Distrub[1]->click();
  w.ok->click();
  EXPECT_TRUE(p.isHidden());
  EXPECT_EQ(Bv().Bv_LossisSet, 0);
  EXPECT_EQ(runs, 0);

  w.ok->click();
  EXPECT_EQ(Bv().Bv_LossisSet, 1);
  EXPECT_EQ(Bv().Bv_LossisChoice1, 1);
  EXPECT_EQ(Loss(1, 1, 2, 1), 3.5f);
  EXPECT_EQ(Loss(1, 2, 2, 3), 1.5f);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiClimateControl, WithBothSplitsTheLossesFrameEditsTheDayShown) {
  Bv().Bv_LossisSet = 1;
  Bv().Bv_LossisFactor[LossisIndex(2, 1, 1, 1)] = 4.0f;  // holiday radiators absolute, day
  KlimateControl& w = Open();
  ExtraLossesPanel& p = *w.ExtraEnergy_Picture;
  w.workholi->click();
  w.ExtraEnergy->click();
  EXPECT_EQ(Top(&w, "ExtraEnergy_Picture"), 0.0);
  p.Lossis_WeekSet->click();
  EXPECT_EQ(Top(&w, "ExtraEnergy_Picture"), 960.0);
  EXPECT_EQ(Colour(&w, "ExtraEnergy_Picture"), kWeekdayColour);
  EXPECT_FALSE(w.Week[1]->isHidden());
  EXPECT_EQ(Std(p.Forlost[0][0]->text()), "0");
  p.Forlost[0][0]->setText("2");

  w.Week[1]->click();
  EXPECT_EQ(Colour(&w, "ExtraEnergy_Picture"), kHolidayColour);
  EXPECT_EQ(Colour(&w, "Lossis_DaySet"), kHolidayColour);
  EXPECT_EQ(Std(p.Forlost[0][0]->text()), "4");
  p.Forlost[0][0]->setText("6");
  EXPECT_TRUE(SaveShot(w.grab(), Shots().filePath("KlimateControl_losses_holiday.png")));

  // The split off: the frame at the top in the neutral colour, the weekday's values.
  w.workholi->click();
  EXPECT_EQ(Top(&w, "ExtraEnergy_Picture"), 0.0);
  EXPECT_EQ(Colour(&w, "ExtraEnergy_Picture"), NeutralColour());
  EXPECT_EQ(Std(p.Forlost[0][0]->text()), "2");
  w.ok->click();
  w.ok->click();
  EXPECT_EQ(Bv().Bv_LossisChoice3, 1);
  EXPECT_EQ(Loss(1, 1, 1, 1), 2.0f);
  EXPECT_EQ(Loss(2, 1, 1, 1), 6.0f);
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiClimateControl, TheSystemParametersOpenForTheWorkingChoiceWithItsRecord) {
  std::vector<SystemSettingsOpening> opened;
  std::vector<std::string> contexts;
  hvacWindowLinks().ShowV_CAV = [&](const SystemSettingsOpening& o, VCavHost&) {
    opened.push_back(o);
    contexts.push_back(appState().Ps_WorkMode);
  };
  appState().Ps_WorkMode = "före";
  KlimateControl& w = Open();
  ASSERT_TRUE(w.WorkMode->isEnabled());
  w.SYSTEMVAL[2]->click();
  w.MIN_TEMP[1]->setText("17");
  w.MAX_TEMP[0]->setText("26,5");
  w.WorkMode->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].captionText, 3386);
  EXPECT_EQ(opened[0].explain2, 1);
  EXPECT_EQ(contexts[0], popt().Language().Strings(3382));
  EXPECT_EQ(appState().Ps_WorkMode, "före");
  EXPECT_EQ(ClimateWork().Blt_TwoFlow[1], 1);
  EXPECT_EQ(ClimateWork().Lvt_MinTillatenTemp.at(1, 2), 17.0f);
  EXPECT_EQ(ClimateWork().Lvt_MaxTillatenTemp.at(1, 1), 26.5f);

  // No system: the message and no dialog.
  w.SYSTEMVAL[0]->click();
  w.WorkMode->click();
  EXPECT_EQ(opened.size(), 1u);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const Language& texts = popt().Language();
  EXPECT_EQ(boxes.Prompts()[0], texts.Strings(3383) + "\n" + texts.Strings(587) + "0");
  EXPECT_EQ(boxes.Records()[0].title, texts.Strings(3384));
  EXPECT_EQ(appState().Ps_WorkMode, "före");
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiClimateControl, TheWindowAiringPopUpShowsWhileTheMouseRestsOnItsButton) {
  KlimateControl& w = Open();
  w.show();
  QMouseEvent overButton(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w.extrem_knapp, &overButton);
  EXPECT_TRUE(w.Timer_ToViewInfo->isActive());
  ASSERT_TRUE(test::WaitForTimeoutNow(w.Timer_ToViewInfo));
  EXPECT_TRUE(w.Info_Picture->isVisible());
  EXPECT_FALSE(w.Timer_ToViewInfo->isActive());
  EXPECT_EQ(Top(&w, "Info_Picture"), 2640.0);
  EXPECT_EQ(Std(w.Info_Label->text()), popt().Language().Strings(3379));
  EXPECT_FALSE(w.Info_Label->text().isEmpty());

  QMouseEvent overForm(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &overForm);
  EXPECT_TRUE(w.Info_Picture->isHidden());
  EXPECT_FALSE(w.Timer_ToViewInfo->isActive());
}

// ---- the extra energy losses dialog ----

TEST_F(GuiClimateControl, TheMenuOpensTheLossesAndOkStoresEveryBox) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    runs = 0;
    Bv().Bv_LossisSet = 0;
    Bv().Bv_LossisChoice2 = 0;
    Bv().Bv_LossisFactor = {};
    Bv().Bv_LossisFactor[LossisIndex(1, 2, 1, 1)] = 2.5f;  // radiators absolute, night
    Bv().Bv_LossisFactor[LossisIndex(1, 1, 1, 3)] = 7.0f;  // ventilation absolute, day
    Pv().Pv_ChangeTime = 100.0;
    LossisForm* w = OpenLossesFromTheMenu();
    ASSERT_NE(w, nullptr);
    QPointer<LossisForm> window = w;
    ExtraLossesPanel& p = *w->ExtraEnergy_Picture;
    // The window speaks the language chosen.
    const bool english = std::string(language) == "english";
    EXPECT_EQ(Std(w->windowTitle()), english ? "Extra energy use" : "Extra energiåtgång");
    EXPECT_EQ(Std(p.Distrub[1]->text()),
              english ? "Distributed by the difference of outdoor and indoor temperature (not for hot water)"
                      : "Fördelning efter temperaturdifferens ute och inne (gäller ej för varmvatten)");
    EXPECT_EQ(Std(p.Label_F[3][1]->text()), english ? "Relative losses, hot water" : "Relativa förluster varmvatten");
    EXPECT_EQ(Std(p.Label_FS[0][0]->text()), "kWh/m²");
    // Deactivated: everything greyed and the panel saying so.
    EXPECT_FALSE(p.Forlost[0][0]->isEnabled());
    EXPECT_FALSE(p.Distrub[0]->isEnabled());
    EXPECT_FALSE(p.Lossis_WeekSet->isEnabled());
    EXPECT_FALSE(p.ActivationPB->isHidden());
    // Day and night together: the night boxes and the headings hidden, their values kept.
    EXPECT_TRUE(p.Forlost[0][1]->isHidden());
    EXPECT_TRUE(p.Head_1[0]->text().isEmpty());
    EXPECT_EQ(Std(p.Forlost[0][1]->text()), "2.5");
    EXPECT_TRUE(w->Week[0]->isHidden());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("LossisForm_%1.png").arg(language))));

    p.Lossis_Aktivated->click();
    p.Lossis_DaySet->click();
    EXPECT_FALSE(p.Forlost[0][1]->isHidden());
    EXPECT_EQ(Std(p.Head_1[1]->text()), english ? "Night" : "Natt");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("LossisForm_day_night_%1.png").arg(language))));
    p.Lossis_DaySet->click();
    p.Forlost[1][0]->setText("10");  // radiators relative, day
    p.Forlost[2][0]->setText("");    // empty: 0
    w->ok->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(Bv().Bv_LossisSet, 1);
    EXPECT_EQ(Bv().Bv_LossisChoice2, 0);
    EXPECT_EQ(Loss(1, 2, 1, 1), 2.5f);
    EXPECT_EQ(Loss(1, 1, 1, 2), 10.0f);
    EXPECT_EQ(Loss(1, 1, 1, 3), 0.0f);
    EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(operations.back(), "Energiförluster");
    main_.reset();
  }
}

TEST_F(GuiClimateControl, WeekdayAndHolidayApartTheLossesAreGivenPerUserDay) {
  Bv().Bv_LossisSet = 1;
  Bv().Bv_LossisFactor[LossisIndex(2, 1, 2, 2)] = 8.0f;  // holiday cooling relative, day
  LossisForm* w = OpenLossesFromTheMenu();
  ASSERT_NE(w, nullptr);
  ExtraLossesPanel& p = *w->ExtraEnergy_Picture;
  p.Lossis_WeekSet->click();
  EXPECT_FALSE(w->Week[1]->isHidden());
  EXPECT_EQ(Std(w->HelgVarL->text()), "VARDAG");
  EXPECT_EQ(Colour(w, "ExtraEnergy_Picture"), kWeekdayColour);
  p.Forlost[1][2]->setText("5");
  w->Week[1]->click();
  EXPECT_EQ(Std(w->HelgVarL->text()), "HELGDAG");
  EXPECT_EQ(Colour(w, "ExtraEnergy_Picture"), kHolidayColour);
  EXPECT_EQ(Std(p.Forlost[1][2]->text()), "8");
  p.Forlost[1][2]->setText("9");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("LossisForm_holiday.png")));
  w->Week[0]->click();
  EXPECT_EQ(Std(p.Forlost[1][2]->text()), "5");
  w->ok->click();
  EXPECT_EQ(Bv().Bv_LossisChoice3, 1);
  EXPECT_EQ(Loss(1, 1, 2, 2), 5.0f);
  EXPECT_EQ(Loss(2, 1, 2, 2), 9.0f);
  EXPECT_EQ(runs, 2);
}

TEST_F(GuiClimateControl, CancelOfTheLossesStoresNothing) {
  const std::array<Single, 32> before = Bv().Bv_LossisFactor;
  LossisForm* w = OpenLossesFromTheMenu();
  ASSERT_NE(w, nullptr);
  QPointer<LossisForm> window = w;
  w->ExtraEnergy_Picture->Lossis_Aktivated->click();
  w->ExtraEnergy_Picture->Forlost[0][0]->setText("12");
  w->Cancel->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_EQ(Bv().Bv_LossisFactor, before);
  EXPECT_EQ(Bv().Bv_LossisSet, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 0);
}

}  // namespace klimate_control_window
}  // namespace
}  // namespace qn7::gui
