// The climate-control system window V_VAL_II of the input version 2017 used as a user uses it on
// the shipped type buildings: opened by the main window's ventilation item, its columns driven
// with the mouse and the keyboard, and what OK, Cancel and the close box leave in the project; the
// parameter dialog of each column, the version buttons, the system library shared with V_VAL_I,
// and screenshots of the window filled from a real project.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/shots.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/hvac/v_val_ii.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "storage/project_open.h"
#include "storage/vent_system_file.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "v_val_whole_fixture.h"

namespace qn7::gui {
namespace {
namespace v_val_ii_whole_test {

using test::VValClick;
using test::VValProjectChanged;
using test::VValSaid;
using test::VValSpace;

struct DayInProject {
  Integer system;
  Single lowestDay, lowestNight;
  Integer split;
  bool operator==(const DayInProject&) const = default;
};
DayInProject InProject(Integer d) {
  return {Bv().Bv_Systemval.at(d), Lv().Lv_MinTillatenTemp.at(d, 1), Lv().Lv_MinTillatenTemp.at(d, 2), Bl().HVACDAY};
}

class GuiVValIIWhole : public test::VValWholeTest {
 protected:
  void OpenBuilding(const char* file) { VValWholeTest::OpenBuilding(file, 2017); }
  V_VAL_II* Open() { return OpenFromTheMenu<V_VAL_II>(); }
  V_VAL_I* OpenOlder() {
    appState().VentDialogVersion = 2016;
    return OpenFromTheMenu<V_VAL_I>();
  }
  template <class W = QWidget>
  static W* Control(QWidget* w, const char* name, int index = -1) {
    QtFormAccess form(w);
    return qobject_cast<W*>(form.FindControl(ControlId(name, index)));
  }
  static double Shown(QWidget* w, const char* name) {
    auto* box = Control<QLineEdit>(w, name);
    return box == nullptr ? -12345.0 : CDbl(NumValue(std::string_view(box->text().toStdString())));
  }
};

// Each type building, a weekday type chosen with the mouse and OK: the type reaches the project
// with what it derives, and the building is calculated twice.
TEST_F(GuiVValIIWhole, OkStoresTheChosenSystemWithWhatItDerives) {
  struct Case {
    const char* building;
    int type;
  };
  for (const Case& c : {Case{"Hyresfast.QN7", 5}, Case{"Kontor.QN7", 3}, Case{"Skola.QN7", 4},
                        Case{"Hyresfast.QN7", 2}, Case{"Kontor.QN7", 1}, Case{"Skola.QN7", 0}}) {
    SCOPED_TRACE(std::string(c.building) + " type " + std::to_string(c.type));
    ASSERT_NO_FATAL_FAILURE(OpenBuilding(c.building));
    const Integer before = Bv().Bv_Systemval.at(1);
    V_VAL_II* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(Shown(w, "Temp_Lowest_Day_1"), Lv().Lv_MinTillatenTemp.at(1, 1));
    EXPECT_FLOAT_EQ(Shown(w, "Temp_Lowest_Night_1"), Lv().Lv_MinTillatenTemp.at(1, 2));
    const int type = c.type == before ? (c.type + 1) % 6 : c.type;
    VValClick(Control(w, "SYSTEMVAL_1", type));
    ASSERT_TRUE(Control<QRadioButton>(w, "SYSTEMVAL_1", type)->isChecked());
    VValClick(Control(w, "ok"));
    EXPECT_FALSE(w->isVisible()) << VValSaid(boxes);
    EXPECT_EQ(Bv().Bv_Systemval.at(1), type);
    EXPECT_TRUE(VValProjectChanged());
    EXPECT_EQ(runs, 2);
    test::ExpectWhatTheWeekdaysTypeDerives(type);
    CloseAll();
  }
}

// Each of the six systems, chosen in the window on the office as it is and after the school's
// system was read from its file, OK, the project saved and opened again: saved once more it is
// the same file, its weekdays' highest supply-air temperature the one the OK left. The school's
// weekdays have no highest indoor temperature, and a weekday without one takes its lowest
// supply-air temperature as its highest wherever it is set, as the project's reader gives it back
// (before, the load and this window's OK kept the office's 18 and the open made it 16).
TEST_F(GuiVValIIWhole, EachSystemLoadedFromAFileAndChosenIsOneFileAfterASaveAndAnOpen) {
  const std::filesystem::path system = folder_.path() / "skolan.qns";
  const std::filesystem::path file = folder_.path() / "saved.qn7";
  for (const bool loaded : {false, true}) {
    for (int type = 0; type <= 5; ++type) {
      SCOPED_TRACE(std::string(loaded ? "loaded, " : "") + "type " + std::to_string(type));
      if (loaded) {
        ASSERT_NO_FATAL_FAILURE(OpenBuilding("Skola.QN7"));
        ASSERT_GE(Lv().Lv_MaxTillatenTemp.at(1, 1), 100.0f);
        for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = static_cast<Integer>(type);
        ASSERT_TRUE(WriteVentSystemFile(system.string()));
      }
      ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
      if (loaded) {
        ASSERT_TRUE(ReadVentSystemFile(system.string()));
      }
      V_VAL_II* w = Open();
      ASSERT_NE(w, nullptr);
      VValClick(Control(w, "SYSTEMVAL_1", type));
      VValClick(Control(w, "ok"));
      ASSERT_FALSE(w->isVisible()) << VValSaid(boxes);
      ASSERT_EQ(Bv().Bv_Systemval.at(1), type);
      const Single high = Bv().Bv_SupplyAirTemp_high.at(1);
      if (Lv().Lv_MaxTillatenTemp.at(1, 1) >= 100.0f) {
        EXPECT_EQ(high, Bv().Bv_SupplyAirTemp_low.at(1));
      }
      const std::string saved = test::SavedBytes(file, Pv().Pv_ChangeTime);
      CloseAll();
      storageState().Ps_QuietLoad = 1;
      OpenProjectFile(file.string(), 0);
      ASSERT_EQ(storageState().Pl_LoadAborted, 0) << VValSaid(boxes);
      EXPECT_EQ(Bv().Bv_SupplyAirTemp_high.at(1), high);
      EXPECT_TRUE(test::SavedBytes(file, Pv().Pv_ChangeTime) == saved) << "the open changed what the window stored";
      CloseAll();
    }
  }
}

// The split ticked from the keyboard shows the holiday column; its own type and temperature
// reach the holiday; a second OK (split off with the mouse) stores the split off and runs again.
TEST_F(GuiVValIIWhole, TheSplitStoresTheHolidayColumnAndASecondOkRunsAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
  const DayInProject weekday = InProject(1);
  V_VAL_II* w = Open();
  ASSERT_NE(w, nullptr);
  auto* split = Control<QCheckBox>(w, "SplitWorkdayAndHoloday");
  ASSERT_NE(split, nullptr);
  if (split->isChecked()) VValClick(split);
  VValSpace(split);
  ASSERT_TRUE(split->isChecked());
  QApplication::processEvents();
  ASSERT_TRUE(Control(w, "SYSTEMVAL_2", 1)->isVisible());
  const int holidayType = weekday.system == 2 ? 1 : 2;
  VValClick(Control(w, "SYSTEMVAL_2", holidayType));
  Type(Control<QLineEdit>(w, "Temp_Lowest_Day_2"), "15");
  VValClick(Control(w, "ok"));
  EXPECT_FALSE(w->isVisible()) << VValSaid(boxes);
  EXPECT_EQ(Bl().HVACDAY, 1);
  EXPECT_EQ(Bv().Bv_Systemval.at(2), holidayType);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), 15.0f);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), weekday.system);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), weekday.lowestDay);
  EXPECT_EQ(runs, 2);

  ASSERT_EQ(Open(), w);
  EXPECT_TRUE(split->isChecked());
  EXPECT_FLOAT_EQ(Shown(w, "Temp_Lowest_Day_2"), 15.0f);
  EXPECT_TRUE(Control<QRadioButton>(w, "SYSTEMVAL_2", holidayType)->isChecked());
  VValClick(split);
  ASSERT_FALSE(split->isChecked());
  VValClick(Control(w, "ok"));
  EXPECT_EQ(Bl().HVACDAY, 0);
  EXPECT_EQ(runs, 4);
}

// The office's holidays have a ventilation and temperatures of their own. The split unticked and
// OK leaves the holiday column's own 18 °C in the project for the run OK starts; the run takes the
// weekday's settings over before it reads them, so its first run is every later one.
TEST_F(GuiVValIIWhole, UntickingTheSplitGivesTheFirstRunAfterOkWhatTheSecondGives) {
  ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
  ASSERT_EQ(Bl().HVACDAY, 1);
  const Single weekday = Lv().Lv_MinTillatenTemp.at(1, 1);
  const Single holiday = Lv().Lv_MinTillatenTemp.at(2, 1);
  ASSERT_NE(holiday, weekday);
  V_VAL_II* w = Open();
  ASSERT_NE(w, nullptr);
  auto* split = Control<QCheckBox>(w, "SplitWorkdayAndHoloday");
  ASSERT_TRUE(split->isChecked());
  VValClick(split);
  ASSERT_FALSE(split->isChecked());
  VValClick(Control(w, "ok"));
  EXPECT_FALSE(w->isVisible()) << VValSaid(boxes);
  EXPECT_EQ(Bl().HVACDAY, 0);
  EXPECT_EQ(runs, 2);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), holiday) << "what the first run after OK meets";

  runDriverHook() = nullptr;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const Single first = YearResult().TotalHeat().Ene(0);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), weekday);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  EXPECT_GT(first, 0.0f);
  EXPECT_EQ(YearResult().TotalHeat().Ene(0), first);
}

// Cancel and the close box leave the project as it was, and nothing is calculated.
TEST_F(GuiVValIIWhole, CancelAndTheCloseBoxStoreNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    ASSERT_NO_FATAL_FAILURE(OpenBuilding("Skola.QN7"));
    const DayInProject weekday = InProject(1), holiday = InProject(2);
    V_VAL_II* w = Open();
    ASSERT_NE(w, nullptr);
    VValClick(Control(w, "SYSTEMVAL_1", weekday.system == 1 ? 2 : 1));
    Type(Control<QLineEdit>(w, "Temp_Lowest_Day_1"), "13");
    VValClick(Control(w, "SplitWorkdayAndHoloday"));
    if (closeBox)
      w->close();
    else
      VValClick(Control(w, "Cancel"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(InProject(1), weekday);
    EXPECT_EQ(InProject(2), holiday);
    EXPECT_FALSE(VValProjectChanged());
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(Open(), w);
    EXPECT_FLOAT_EQ(Shown(w, "Temp_Lowest_Day_1"), weekday.lowestDay);
    EXPECT_TRUE(Control<QRadioButton>(w, "SYSTEMVAL_1", weekday.system)->isChecked());
    CloseAll();
  }
}

// Each column's parameter button opens V_CAV for its system, with the caption of the type; it
// closes with the dialog.
TEST_F(GuiVValIIWhole, EachColumnsParameterButtonOpensItsSystemsDialog) {
  struct Case {
    const char* button;
    const char* options;
    int type;
    Integer caption;
  };
  for (const Case& c : {Case{"Setting_1", "SYSTEMVAL_1", 1, 3385}, Case{"Setting_1", "SYSTEMVAL_1", 3, 2460},
                        Case{"Setting_2", "SYSTEMVAL_2", 2, 3386}, Case{"Setting_2", "SYSTEMVAL_2", 4, 2436},
                        Case{"Setting_1", "SYSTEMVAL_1", 5, 3991}}) {
    SCOPED_TRACE(std::string(c.button) + " type " + std::to_string(c.type));
    ASSERT_NO_FATAL_FAILURE(OpenBuilding("Hyresfast.QN7"));
    V_VAL_II* w = Open();
    ASSERT_NE(w, nullptr);
    auto* split = Control<QCheckBox>(w, "SplitWorkdayAndHoloday");
    if (std::string(c.button) == "Setting_2" && !split->isChecked()) VValClick(split);
    VValClick(Control(w, c.options, c.type));
    test::ExpectParametersOpenAndGoWithTheOpener(w, Control(w, c.button), c.caption, boxes);
    EXPECT_EQ(runs, 0);
    CloseAll();
  }
}

// The first version button goes to the older dialog, the second opens this one again, the third
// the unit list of 2018; none stores anything.
TEST_F(GuiVValIIWhole, TheVersionButtonsSwitchBetweenTheDialogs) {
  ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
  V_VAL_II* w = Open();
  ASSERT_NE(w, nullptr);
  VValClick(Control(w, "Command_2018", 0));
  EXPECT_EQ(appState().VentDialogVersion, 2016);
  EXPECT_FALSE(w->isVisible());
  ASSERT_NE(V_VAL_I::Loaded(), nullptr);
  EXPECT_TRUE(V_VAL_I::Loaded()->isVisible());
  V_VAL_I::Loaded()->close();

  appState().VentDialogVersion = 2017;
  ASSERT_EQ(Open(), w);
  VValClick(Control(w, "Command_2018", 1));
  EXPECT_EQ(appState().VentDialogVersion, 2017);
  EXPECT_EQ(V_VAL_II::Loaded(), w);
  EXPECT_TRUE(w->isVisible());

  VValClick(Control(w, "Command_2018", 2));
  EXPECT_EQ(appState().VentDialogVersion, 2018);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(UnitListShown());
  EXPECT_FALSE(VValProjectChanged());
  EXPECT_EQ(runs, 0);
}

// A system saved from one dialog loads into the other, which shows it; its OK stores it.
TEST_F(GuiVValIIWhole, TheLibraryCarriesASystemAcrossTheTwoDialogs) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scripted(dialogs);
  ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
  const Integer stored = Bv().Bv_Systemval.at(1);
  const int type = stored == 2 ? 4 : 2;

  // V_VAL_I to V_VAL_II.
  {
    V_VAL_I* older = OpenOlder();
    ASSERT_NE(older, nullptr);
    VValClick(older->SYSTEMVAL[type]);
    const std::filesystem::path file = folder_.path() / "vvalI.qns";
    dialogs.QueueSave(file);
    VValClick(older->Adm[0]);
    ASSERT_TRUE(std::filesystem::exists(file));
    VValClick(older->Cancel);
    EXPECT_EQ(Bv().Bv_Systemval.at(1), stored);

    appState().VentDialogVersion = 2017;
    V_VAL_II* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Control<QRadioButton>(w, "SYSTEMVAL_1", stored)->isChecked());
    dialogs.QueueOpen(file);
    boxes.Clear();
    VValClick(Control(w, "Adm", 1));
    EXPECT_TRUE(Control<QRadioButton>(w, "SYSTEMVAL_1", type)->isChecked());
    // Only the dialog holds it until OK.
    EXPECT_EQ(Bv().Bv_Systemval.at(1), stored);
    VValClick(Control(w, "ok"));
    EXPECT_EQ(Bv().Bv_Systemval.at(1), type);
    EXPECT_EQ(runs, 2);
  }

  // V_VAL_II to V_VAL_I: the system of the project now (type) saved, the project changed after.
  {
    appState().VentDialogVersion = 2017;
    V_VAL_II* w = Open();
    ASSERT_NE(w, nullptr);
    const std::filesystem::path file = folder_.path() / "vvalII.qns";
    dialogs.QueueSave(file);
    VValClick(Control(w, "Adm", 0));
    ASSERT_TRUE(std::filesystem::exists(file));
    VValClick(Control(w, "Cancel"));
    Bv().Bv_Systemval.at(1) = stored;

    V_VAL_I* older = OpenOlder();
    ASSERT_NE(older, nullptr);
    ASSERT_TRUE(older->SYSTEMVAL[stored]->isChecked());
    dialogs.QueueOpen(file);
    VValClick(older->Adm[1]);
    EXPECT_TRUE(older->SYSTEMVAL[type]->isChecked());
    EXPECT_EQ(Bv().Bv_Systemval.at(1), stored);
    VValClick(older->OK);
    EXPECT_EQ(Bv().Bv_Systemval.at(1), type);
  }
}

// The window filled from the school, in Swedish and English, with both columns.
TEST_F(GuiVValIIWhole, ScreenshotsFilledFromTheSchool) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ASSERT_NO_FATAL_FAILURE(OpenBuilding("Skola.QN7"));
    V_VAL_II* w = Open();
    ASSERT_NE(w, nullptr);
    auto* split = Control<QCheckBox>(w, "SplitWorkdayAndHoloday");
    if (!split->isChecked()) VValClick(split);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(Shown(w, "Temp_Lowest_Day_1"), Lv().Lv_MinTillatenTemp.at(1, 1));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("V_VAL_II_Skola_%1.png").arg(language))));
    CloseAll();
  }
}

}  // namespace v_val_ii_whole_test
}  // namespace
}  // namespace qn7::gui
