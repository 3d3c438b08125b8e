// The ventilation system dialog's loading and storing between its copy and the climate-control
// dialogs' copy, the fan types and air-flow rows each system allows, and the automatic full flow
// on the one-class day of support/design_point_setup.h.
#include "dialogs/hvac/hvac_system_dialog.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "support/design_point_setup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class HvacSystemDialogRules : public test::StateTest {};

TEST_F(HvacSystemDialogRules, TypedClockTimesAreStoredAsTheirLeadingWholeNumber) {
  struct Case {
    const char* text;
    Integer stored;
  };
  const Case cases[] = {
      {"8.9", 8}, {"7 h", 7}, {"", 0},   {"25", 25},     {"kl 8", 0},
      {" 6", 6},  {"-0.5", -1}, {"8,9", 8}, {"99999", 32767},  // a comma ends the number
  };
  for (const Case& k : cases) EXPECT_EQ(LeadingWholeNumber(k.text), k.stored) << k.text;
}

TEST_F(HvacSystemDialogRules, LoadAndOkCopyBothUserDaysAndTouchNothingElse) {
  HvacViewInput& v = HvacView();
  v.HvacSettings.at(1).Fantype = 0;
  v.HvacSettingsEdit.at(1).Fantype = 1;
  v.HvacSettingsEdit.at(1).StartTimeHour1 = 6;
  v.HvacSettingsEdit.at(2).Fantype = 2;
  v.HvacSettingsEdit.at(2).StartTimeHour2 = 20;
  v.HvacSettingsSubEdit.at(1).Fantype = 0;
  v.HvacSettingsSubEdit.at(2).StartTimeHour2 = 3;
  LoadHvacDialogCopy();
  EXPECT_EQ(v.HvacSettingsSubEdit.at(1).Fantype, 1);
  EXPECT_EQ(v.HvacSettingsSubEdit.at(1).StartTimeHour1, 6);
  EXPECT_EQ(v.HvacSettingsSubEdit.at(2).Fantype, 2);
  EXPECT_EQ(v.HvacSettingsSubEdit.at(2).StartTimeHour2, 20);

  // OK on user day 2: day 1 goes back as loaded, day 2 takes the entries.
  v.HvacSettingsSubEdit.at(1).MaxFlow1 = 2.5f;  // an edit of an open sub-dialog
  appState().Pl_InputChanged = false;
  HvacDialogEntries entries;
  entries.differentDayAndNight = true;
  entries.checkedFantype = 0;
  entries.hour1 = "7 h";
  entries.minute1 = "30";
  entries.hour2 = "19.9";
  entries.minute2 = "";
  StoreHvacDialog(entries, 2);
  const QN7_2012_HVAC& day1 = v.HvacSettingsEdit.at(1);
  const QN7_2012_HVAC& day2 = v.HvacSettingsEdit.at(2);
  EXPECT_EQ(day1.Fantype, 1);
  EXPECT_EQ(day1.StartTimeHour1, 6);
  EXPECT_EQ(day1.MaxFlow1, 2.5f);
  EXPECT_EQ(day2.DiffDayAndNight, 1);
  EXPECT_EQ(day2.Fantype, 0);
  EXPECT_EQ(day2.StartTimeHour1, 7);
  EXPECT_EQ(day2.StartTimeMinute1, 30);
  EXPECT_EQ(day2.StartTimeHour2, 19);
  EXPECT_EQ(day2.StartTimeMinute2, 0);
  // The project's settings and its changed mark stay.
  EXPECT_EQ(v.HvacSettings.at(1).Fantype, 0);
  EXPECT_FALSE(appState().Pl_InputChanged);

  // No option checked keeps the stored fan type.
  entries.checkedFantype = -1;
  v.HvacSettingsSubEdit.at(1).Fantype = 2;
  StoreHvacDialog(entries, 1);
  EXPECT_EQ(v.HvacSettingsEdit.at(1).Fantype, 2);
}

TEST_F(HvacSystemDialogRules, EachSystemOffersItsFanTypesNameAndFlowRows) {
  struct Case {
    Integer system;
    Integer nameText;
    bool twoSpeed, variable;
    bool outdoor, full, hygienic, controlPoints;
  };
  const Case cases[] = {
      {0, 0, true, false, false, false, false, false},    {1, 3385, true, false, false, true, false, false},
      {2, 3386, false, true, true, true, true, true},     {3, 2460, true, false, false, false, true, false},
      {4, 2436, true, false, false, false, true, false},  {5, 3991, true, false, false, false, false, false},
      {6, 0, true, false, false, false, false, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(HvacSystemNameText(k.system), k.nameText) << k.system;
    EXPECT_EQ(TwoSpeedFanAllowed(k.system), k.twoSpeed) << k.system;
    EXPECT_EQ(VariableSpeedFanAllowed(k.system), k.variable) << k.system;
    const AirFlowRows rows = AirFlowVisibleRows(k.system, false, false, false);
    EXPECT_EQ(rows.outdoorTempFlow, k.outdoor) << k.system;
    EXPECT_EQ(rows.fullFlow, k.full) << k.system;
    EXPECT_EQ(rows.hygienicFlow, k.hygienic) << k.system;
    EXPECT_EQ(rows.controlPoints, k.controlPoints) << k.system;
    // A single-speed fan shows no low-speed row.
    EXPECT_FALSE(rows.lowSpeedFlow) << k.system;
  }
  // Natural draught with a single-speed fan shows no flow at all.
  const AirFlowRows draught = AirFlowVisibleRows(5, false, false, true);
  EXPECT_FALSE(draught.fullFlow || draught.lowSpeedFlow || draught.hygienicFlow || draught.onlyNightLowFlow);
  // Outdoor-temperature control opens the control points for any system.
  EXPECT_TRUE(AirFlowVisibleRows(1, false, true, false).controlPoints);
  // The night-only low flow: at night with a two-speed fan.
  EXPECT_TRUE(AirFlowVisibleRows(1, true, false, true).onlyNightLowFlow);
  EXPECT_FALSE(AirFlowVisibleRows(1, true, false, false).onlyNightLowFlow);
  EXPECT_FALSE(AirFlowVisibleRows(1, false, false, true).onlyNightLowFlow);
  EXPECT_TRUE(AirFlowVisibleRows(1, true, false, false).lowSpeedFlow);
}

TEST_F(HvacSystemDialogRules, PeriodsAndHelpTexts) {
  EXPECT_EQ(AirFlowPeriodCaption(0), "Hela dygnet");
  EXPECT_EQ(AirFlowPeriodCaption(1), "Dagtid");
  EXPECT_EQ(AirFlowPeriodCaption(2), "Nattid");
  EXPECT_EQ(AirFlowPeriodCaption(7), "Nattid");
  EXPECT_FALSE(AirFlowShowsNight(0));
  EXPECT_FALSE(AirFlowShowsNight(1));
  EXPECT_TRUE(AirFlowShowsNight(-1));
  EXPECT_EQ(AirFlowHelpText(6, 1), 3292);
  EXPECT_EQ(AirFlowHelpText(7, 1), 3293);
  EXPECT_EQ(AirFlowHelpText(8, 1), 3294);
  EXPECT_EQ(AirFlowHelpText(9, 2), 3295);
  EXPECT_EQ(AirFlowHelpText(9, 3), 3296);
  EXPECT_EQ(AirFlowHelpText(5, 2), 0);
}

TEST_F(HvacSystemDialogRules, TheAutomaticFullFlowIsTheDesignFlowCutToTwoDigits) {
  test::SetUpDesignPointDay();
  runTables().Kv_HighestUsedTemp.at(0) = static_cast<Single>(test::kDesignPointClass) / 2.0f;
  runTables().Lv_SupplyAirTemp.at(1, 1, test::kDesignPointClass) = 17.5f;
  Bv().Bv_SupplyAirTemp_low.at(1) = 16.0f;
  MapFormAccess climate{"KlimateControl"};
  climate.Add("tvarde", "TextBox", 1);
  climate.At(ControlId("tvarde", 1)).text = "26";
  // (30 - 50 x (26 - 25) / 100) / 1215.6 x 1000 / (26 - 16) = 2.4267851 l/(s m2), on 100 m2.
  EXPECT_NEAR(CDbl(NumValue(AutomaticFullFlowText(0, "", &climate))), 2.4, 1e-9);
  EXPECT_EQ(AutomaticFullFlowText(3, "", &climate), "240");  // 242.67851 l/s
  EXPECT_EQ(AutomaticFullFlowText(7, "", &climate), "870");  // 242.67851 x 3.6 = 873.64 m3/h
  // No climate-control dialog open: the routine finds nothing.
  EXPECT_EQ(AutomaticFullFlowText(3, "", nullptr), "0");
}

}  // namespace
}  // namespace qn7
