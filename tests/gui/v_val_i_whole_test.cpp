// The older climate-control system window V_VAL_I used as a user uses it on the shipped type
// buildings: opened by the main window's ventilation item, its options, boxes and buttons pressed
// with the mouse and the keyboard, and what its OK, Cancel and close box leave in the project; the
// parameter dialog of the chosen system, the version buttons, and screenshots of the window filled
// from a real project.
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

#include "common/app_state.h"
#include "gui/shots.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/hvac/v_val_ii.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "runtime/variant.h"
#include "model/input/pv_input.h"
#include "settings/number_input.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "v_val_whole_fixture.h"

namespace qn7::gui {
namespace {
namespace v_val_i_whole_test {

using test::SavedBytes;
using test::VValClick;
using test::VValProjectChanged;
using test::VValSaid;
using test::VValSpace;

double Shown(const QLineEdit* box) { return CDbl(NumValue(std::string_view(box->text().toStdString()))); }

// What the OK of a project's user day leaves, for comparing a Cancel against.
struct StoredDay {
  Integer system;
  Single lowestDay, lowestNight, highestDay;
  Integer split;
  bool operator==(const StoredDay&) const = default;
};
StoredDay Stored(Integer d) {
  return {Bv().Bv_Systemval.at(d), Lv().Lv_MinTillatenTemp.at(d, 1), Lv().Lv_MinTillatenTemp.at(d, 2),
          Lv().Lv_MaxTillatenTemp.at(d, 1), Bl().HVACDAY};
}

class GuiVValIWhole : public test::VValWholeTest {
 protected:
  void OpenBuilding(const char* file) { VValWholeTest::OpenBuilding(file, 2016); }
  V_VAL_I* Open() { return OpenFromTheMenu<V_VAL_I>(); }
};

// The stored temperatures show in the boxes of the day chosen.
void ExpectShowsStoredTemperatures(const V_VAL_I& w, Integer d) {
  EXPECT_FLOAT_EQ(Shown(w.tvarde[0]), Lv().Lv_MinTillatenTemp.at(d, 1)) << "day " << d;
  EXPECT_FLOAT_EQ(Shown(w.tvarde[10]), Lv().Lv_MinTillatenTemp.at(d, 2)) << "day " << d;
}

// Each type building, a system type chosen with the mouse for the weekdays and OK: the type
// reaches the project with what it derives, and the building is calculated twice.
TEST_F(GuiVValIWhole, OkStoresTheChosenSystemWithWhatItDerives) {
  struct Case {
    const char* building;
    int type;
  };
  // Water-cooled, exhaust air and natural draught take the larger hygienic flow as the
  // dimensioning flow; CAV and VAV keep their flow rule; 0 is no system.
  for (const Case& c : {Case{"Kontor.QN7", 5}, Case{"Skola.QN7", 3}, Case{"Kontor.QN7", 4},
                        Case{"Kontor.QN7", 2}, Case{"Skola.QN7", 1}, Case{"Skola.QN7", 0}}) {
    SCOPED_TRACE(std::string(c.building) + " type " + std::to_string(c.type));
    ASSERT_NO_FATAL_FAILURE(OpenBuilding(c.building));
    const Integer before = Bv().Bv_Systemval.at(1);
    V_VAL_I* w = Open();
    ASSERT_NE(w, nullptr);
    ExpectShowsStoredTemperatures(*w, 1);
    // A type other than the stored one, so that OK has a change to store.
    const int type = c.type == before ? (c.type + 1) % 6 : c.type;
    VValClick(w->SYSTEMVAL[type]);
    ASSERT_TRUE(w->SYSTEMVAL[type]->isChecked());
    VValClick(w->OK);
    EXPECT_FALSE(w->isVisible()) << VValSaid(boxes);
    EXPECT_EQ(Bv().Bv_Systemval.at(1), type);
    EXPECT_TRUE(VValProjectChanged());
    EXPECT_EQ(runs, 2);
    test::ExpectWhatTheWeekdaysTypeDerives(type);
    CloseAll();
  }
}

// OK a second time on a temperature typed key by key: stored, and two more runs.
TEST_F(GuiVValIWhole, ASecondOkStoresTheTypedTemperatureAndRunsAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
  V_VAL_I* w = Open();
  ASSERT_NE(w, nullptr);
  VValClick(w->OK);
  const int afterFirst = runs;
  ASSERT_EQ(Open(), w);
  const Single night = Lv().Lv_MinTillatenTemp.at(1, 2);
  Type(w->tvarde[0], "17");
  VValClick(w->OK);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 17.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 2), night);
  EXPECT_TRUE(VValProjectChanged());
  EXPECT_EQ(runs, afterFirst + 2);
  ASSERT_EQ(Open(), w);
  EXPECT_EQ(w->tvarde[0]->text().toStdString(), "17");
}

// Both user days: the split ticked with the mouse, the holiday page chosen, its own type and
// lowest temperature; OK stores each day's; the split untied from the keyboard stores off.
TEST_F(GuiVValIWhole, TheSplitStoresEachUserDaysOwnSystemAndTemperature) {
  ASSERT_NO_FATAL_FAILURE(OpenBuilding("Skola.QN7"));
  const StoredDay weekday = Stored(1);
  V_VAL_I* w = Open();
  ASSERT_NE(w, nullptr);
  if (w->workholi->isChecked()) VValClick(w->workholi);
  VValClick(w->workholi);
  ASSERT_TRUE(w->workholi->isChecked());
  ASSERT_TRUE(w->Week[1]->isVisible());
  VValClick(w->Week[1]);
  const int holidayType = weekday.system == 2 ? 1 : 2;
  VValClick(w->SYSTEMVAL[holidayType]);
  Type(w->tvarde[0], "16");
  VValClick(w->OK);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Bl().HVACDAY, 1);
  EXPECT_EQ(Bv().Bv_Systemval.at(2), holidayType);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(2, 1), 16.0f);
  // The weekday stayed as it was.
  EXPECT_EQ(Bv().Bv_Systemval.at(1), weekday.system);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), weekday.lowestDay);
  EXPECT_EQ(runs, 2);

  // Opened again: the weekday shown first, with its stored values; the split off by the keyboard.
  ASSERT_EQ(Open(), w);
  EXPECT_TRUE(w->workholi->isChecked());
  ExpectShowsStoredTemperatures(*w, 1);
  VValSpace(w->workholi);
  ASSERT_FALSE(w->workholi->isChecked());
  VValClick(w->OK);
  EXPECT_EQ(Bl().HVACDAY, 0);
  EXPECT_EQ(runs, 4);
}

// Cancel and the close box leave the project as it was, and nothing is calculated.
TEST_F(GuiVValIWhole, CancelAndTheCloseBoxStoreNothing) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    ASSERT_NO_FATAL_FAILURE(OpenBuilding("Hyresfast.QN7"));
    const StoredDay weekday = Stored(1), holiday = Stored(2);
    V_VAL_I* w = Open();
    ASSERT_NE(w, nullptr);
    VValClick(w->SYSTEMVAL[weekday.system == 1 ? 2 : 1]);
    Type(w->tvarde[0], "14");
    VValClick(w->workholi);
    if (closeBox)
      w->close();
    else
      VValClick(w->Cancel);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Stored(1), weekday);
    EXPECT_EQ(Stored(2), holiday);
    EXPECT_FALSE(VValProjectChanged());
    EXPECT_EQ(runs, 0);
    // The next opening shows the project, not the edits.
    ASSERT_EQ(Open(), w);
    ExpectShowsStoredTemperatures(*w, 1);
    EXPECT_TRUE(w->SYSTEMVAL[weekday.system]->isChecked());
    CloseAll();
  }
}

// The parameter button opens V_CAV for the system chosen, with the caption of its type; it
// closes with the dialog.
TEST_F(GuiVValIWhole, TheParameterButtonOpensTheChosenSystemsDialog) {
  struct Case {
    int type;
    Integer caption;
  };
  for (const Case& c : {Case{1, 3385}, Case{2, 3386}, Case{3, 2460}, Case{4, 2436}, Case{5, 3991}}) {
    SCOPED_TRACE(c.type);
    ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
    V_VAL_I* w = Open();
    ASSERT_NE(w, nullptr);
    VValClick(w->SYSTEMVAL[c.type]);
    test::ExpectParametersOpenAndGoWithTheOpener(w, w->WorkMode, c.caption, boxes);
    EXPECT_EQ(runs, 0);
    CloseAll();
  }
}

// Each system without an air unit's cooling chosen with the mouse and OK, the project saved and
// opened again: saved once more it is the same file byte for byte. The OK that switches the
// highest temperature off leaves the weekdays' highest supply-air temperature at their lowest,
// which is what the project reader makes of a day without a highest temperature; exhaust air's
// hygiene flows of 0.5 l/(s m²) go into their texts too, from which the reader takes them.
TEST_F(GuiVValIWhole, ASystemWithoutCoolingIsTheSameFileAfterASaveAndAnOpen) {
  for (const int type : {0, 4, 5}) {
    SCOPED_TRACE("type " + std::to_string(type));
    ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
    V_VAL_I* w = Open();
    ASSERT_NE(w, nullptr);
    VValClick(w->SYSTEMVAL[type]);
    VValClick(w->OK);
    ASSERT_FALSE(w->isVisible()) << VValSaid(boxes);
    ASSERT_EQ(Bv().Bv_Systemval.at(1), type);
    if (type == 4) {
      EXPECT_FLOAT_EQ(Bv().Bv_HygienFlow.at(1, 1), 0.5f);
      EXPECT_FLOAT_EQ(Bv().Bv_HygienFlow.at(1, 2), 0.5f);
    }
    const std::filesystem::path file = folder_.path() / "saved.qn7";
    const std::string saved = SavedBytes(file, Pv().Pv_ChangeTime);
    CloseAll();
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0) << VValSaid(boxes);
    EXPECT_TRUE(SavedBytes(file, Pv().Pv_ChangeTime) == saved) << "the open changed what the window stored";
    CloseAll();
  }
}

// Each type building: the heating power box beside the cooling power is shown only, so 0 typed
// there and OK leave the project as it was, file byte for byte, without a message or a run; the
// cooling power typed and OK store it in both user days and nothing else: the file written
// after it, the limit put back, is the one written before, its edit stamp apart; the file keeps
// the typed limit, and opened again the box shows it. (The office and the block of flats store a
// lowest temperature above their set point, which an OK that stores puts to the user first.)
TEST_F(GuiVValIWhole, OkStoresThePowerBoxesAndNothingTheyDoNotShow) {
  struct Case {
    const char* building;
    bool coolingPower;
  };
  for (const Case& c : {Case{"Skola.QN7", true}, Case{"Hyresfast.QN7", false}, Case{"Kontor.QN7", false}}) {
    SCOPED_TRACE(c.building);
    boxes.Clear();
    ASSERT_NO_FATAL_FAILURE(OpenBuilding(c.building));
    const std::filesystem::path file = folder_.path() / "saved.qn7";
    const double stamp = Pv().Pv_ChangeTime;
    const std::string before = SavedBytes(file, stamp);
    V_VAL_I* w = Open();
    ASSERT_NE(w, nullptr);
    Type(w->komcool3, "0");
    VValClick(w->OK);
    EXPECT_FALSE(w->isVisible()) << VValSaid(boxes);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << VValSaid(boxes);
    EXPECT_FALSE(VValProjectChanged());
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(SavedBytes(file, stamp) == before) << "the heating power box changed the project";
    if (!c.coolingPower) {
      CloseAll();
      continue;
    }

    ASSERT_EQ(Open(), w);
    // 0 was the shown-only box's, not the cooling power's: the box shows the stored limit.
    EXPECT_EQ(Shown(w->komcool0), Bv().Bv_KomcoolMax.at(1));
    const FixedArray<Single, 1, 2> stored = Bv().Bv_KomcoolMax;
    Type(w->komcool0, "5");
    VValClick(w->OK);
    EXPECT_FALSE(w->isVisible()) << VValSaid(boxes);
    EXPECT_EQ(Bv().Bv_KomcoolMax.at(1), 5.0f);
    EXPECT_EQ(Bv().Bv_KomcoolMax.at(2), 5.0f);
    EXPECT_TRUE(VValProjectChanged());
    EXPECT_EQ(runs, 2);
    const std::string typed = SavedBytes(file, stamp);
    EXPECT_TRUE(typed != before) << "the file does not keep the cooling power";
    const FixedArray<Single, 1, 2> typedLimit = Bv().Bv_KomcoolMax;
    Bv().Bv_KomcoolMax = stored;
    EXPECT_TRUE(SavedBytes(file, stamp) == before) << "more than the cooling power changed";
    Bv().Bv_KomcoolMax = typedLimit;
    CloseAll();
    test::WriteFile(file, typed);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    EXPECT_EQ(Bv().Bv_KomcoolMax.at(1), 5.0f);
    EXPECT_EQ(Bv().Bv_KomcoolMax.at(2), 5.0f);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(w->komcool0), 5.0f);
    CloseAll();
  }
}

// "2018" opens the two-column dialog of 2017, "2018 II" the unit list of 2018.
TEST_F(GuiVValIWhole, TheVersionButtonsSwitchToTheOtherDialogs) {
  ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
  V_VAL_I* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Command_2018[1]->isVisible());
  VValClick(w->Command_2018[1]);
  EXPECT_EQ(appState().VentDialogVersion, 2017);
  EXPECT_FALSE(w->isVisible());
  ASSERT_NE(V_VAL_II::Loaded(), nullptr);
  EXPECT_TRUE(V_VAL_II::Loaded()->isVisible());
  V_VAL_II::Loaded()->close();

  appState().VentDialogVersion = 2016;
  ASSERT_EQ(Open(), w);
  VValClick(w->Command_2018[2]);
  EXPECT_EQ(appState().VentDialogVersion, 2018);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(UnitListShown());
  EXPECT_FALSE(VValProjectChanged());
  EXPECT_EQ(runs, 0);
}

// The window filled from the office, in Swedish and English.
TEST_F(GuiVValIWhole, ScreenshotsFilledFromTheOffice) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ASSERT_NO_FATAL_FAILURE(OpenBuilding("Kontor.QN7"));
    V_VAL_I* w = Open();
    ASSERT_NE(w, nullptr);
    ExpectShowsStoredTemperatures(*w, 1);
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("V_VAL_I_Kontor_%1.png").arg(language))));
    CloseAll();
  }
}

}  // namespace v_val_i_whole_test
}  // namespace
}  // namespace qn7::gui
