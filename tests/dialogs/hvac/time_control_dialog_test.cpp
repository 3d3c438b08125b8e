// The time control of a heat production unit: the copy the form works on takes the unit's
// day-time control (which CopyOf leaves), the load's texts, OK writing the four settings into
// the unit (a ticked division without a pattern gets a new standard pattern of the supply), and
// the schedule removal with either answer.
#include "dialogs/hvac/time_control_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/app_state.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class TimeControl : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    unit.Name = "Panna";
    unit.DayTimeControlPatternNr = 3;
    unit.DayTimeControlWorkdayHollydayDiff = 1;
    unit.DayTimeControlWorkday_Usage = 80.0f;
    unit.DayTimeControlHollyday_Usage = 40.0f;
    appState().Pl_InputChanged = false;
  }
  void TearDown() override {
    tidstyrningLinks() = {};
    StateTest::TearDown();
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  PrimärEnergiUnits unit;
};

TEST_F(TimeControl, TheFormsCopyShowsTheUnitsOwnDayTimeControl) {
  // An earlier opening left other settings in the copy; CopyOf alone would keep them.
  PrimärEnergiUnits edit;
  edit.DayTimeControlPatternNr = 7;
  edit.DayTimeControlWorkday_Usage = 55.0f;
  TidstyrningCopyUnit(edit, unit);
  EXPECT_EQ(edit.Name, "Panna");
  const TidstyrningTexts t = TidstyrninsForm_Load(edit);
  EXPECT_TRUE(t.Dygnsuppdelning);  // pattern 3 > 0
  EXPECT_TRUE(t.VardagHelg);
  EXPECT_EQ(t.Vardagsdrift, "80");
  EXPECT_EQ(t.Helgdrift, "40");

  PrimärEnergiUnits plain;  // pattern 0, no split, 100 % both
  TidstyrningCopyUnit(edit, plain);
  const TidstyrningTexts p = TidstyrninsForm_Load(edit);
  EXPECT_FALSE(p.Dygnsuppdelning);
  EXPECT_FALSE(p.VardagHelg);
  EXPECT_EQ(p.Vardagsdrift, "100");
  EXPECT_EQ(p.Helgdrift, "100");
}

TEST_F(TimeControl, OkWritesTheFourSettingsIntoTheUnit) {
  Primärenergi supply;
  PrimärEnergiUnits edit;
  TidstyrningCopyUnit(edit, unit);
  edit.DayTimeControlPatternNr = 5;  // as the schedule editor leaves it in the copy
  TidstyrningTexts shown{true, false, "62,5", "12.5"};
  TidstyrninsForm_Ok(shown, edit, unit, supply);
  EXPECT_EQ(unit.DayTimeControlPatternNr, 5);
  EXPECT_EQ(unit.DayTimeControlWorkdayHollydayDiff, 0);
  EXPECT_EQ(unit.DayTimeControlWorkday_Usage, 62.5f);  // the comma read as a decimal point
  EXPECT_EQ(unit.DayTimeControlHollyday_Usage, 12.5f);
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(supply.DayTimeControlPattern_NrOf, 0);  // the unit had its pattern: none made

  // A cleared division is pattern 0; the same values again change nothing.
  shown.Dygnsuppdelning = false;
  TidstyrninsForm_Ok(shown, edit, unit, supply);
  EXPECT_EQ(unit.DayTimeControlPatternNr, 0);
  appState().Pl_InputChanged = false;
  TidstyrninsForm_Ok(shown, edit, unit, supply);
  EXPECT_FALSE(appState().Pl_InputChanged);
}

TEST_F(TimeControl, ATickedDivisionWithoutAPatternGetsTheSupplysNextStandardPattern) {
  Primärenergi supply;
  supply.SetNew_DayTimeControlPattern(0, "A");
  supply.SetNew_DayTimeControlPattern(0, "B");
  PrimärEnergiUnits edit;
  unit.DayTimeControlPatternNr = 0;
  TidstyrningCopyUnit(edit, unit);
  TidstyrninsForm_Ok({true, true, "80", "40"}, edit, unit, supply);
  // Two patterns held, so the new one is number 3, named after the unit.
  EXPECT_EQ(unit.DayTimeControlPatternNr, 3);
  ASSERT_EQ(supply.DayTimeControlPattern_NrOf, 3);
  EXPECT_EQ(supply.DayTimeControlPattern(3).Namn, "Uppvärmningsenhet Panna");
}

TEST_F(TimeControl, AnUnreadablePercentageStopsOkBeforeAnythingIsWritten) {
  Primärenergi supply;
  PrimärEnergiUnits edit;
  TidstyrningCopyUnit(edit, unit);
  EXPECT_ANY_THROW(TidstyrninsForm_Ok({false, false, "1e40", "40"}, edit, unit, supply));
  EXPECT_EQ(unit.DayTimeControlPatternNr, 3);
  EXPECT_EQ(unit.DayTimeControlWorkdayHollydayDiff, 1);
  EXPECT_FALSE(appState().Pl_InputChanged);
}

TEST_F(TimeControl, RemovalAsksAndTakesTheCurrentUserDaysFanScheduleOnYesOnly) {
  ShemaGrupp group;
  ASSERT_NE(group.LShema(1, 0, 1, 1), nullptr);
  ASSERT_NE(group.LShema(2, 0, 1, 1), nullptr);
  tidstyrningLinks().ProjectShemas = [&group] { return &group; };
  runTables().USERDAY_I = 2;

  boxes.QueueAnswer(vbNo);
  TidstyrninsForm_DelSh_Change();
  EXPECT_NE(group.ExistShema(2, 0, 1, 1), 0);
  EXPECT_TRUE(appState().Pl_InputChanged);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Vill du ta bort fläktens driftschema?");

  appState().Pl_InputChanged = false;
  boxes.QueueAnswer(vbYes);
  TidstyrninsForm_DelSh_Change();
  EXPECT_EQ(group.ExistShema(2, 0, 1, 1), 0);
  EXPECT_NE(group.ExistShema(1, 0, 1, 1), 0);  // day kind 1 stays
  EXPECT_TRUE(appState().Pl_InputChanged);
}

}  // namespace
}  // namespace qn7
