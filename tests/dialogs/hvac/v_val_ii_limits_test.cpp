#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/hvac/climate_dialog_commit.h"
#include "dialogs/hvac/v_val_ii_limits_fixture.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"

namespace qn7 {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kLimitRed = 0xFF;

class VValIICooling : public test::VValIIFormTest {
 protected:
  // The memories of system type 0 that a ticked column proposes.
  void Remember(int u, Single highestDay, Single coolSetDay, Single highestNight, Single coolSetNight) {
    dialog_.HighestTempMemory(0, u, 1) = highestDay;
    dialog_.CoolSetMemory(0, u, 1) = coolSetDay;
    dialog_.HighestTempMemory(0, u, 2) = highestNight;
    dialog_.CoolSetMemory(0, u, 2) = coolSetNight;
  }
  bool DayCoolingShown(const std::string& n) const {
    for (const char* stem : {"CoolDemand_Night_", "Temp_Highest_Day_", "Temp_CoolSet_Day_", "MaxLabel_",
                             "MaxLabel_Sort_", "SetLabel_", "SetLabel_Sort_"})
      if (!form_.Visible(stem + n)) return false;
    return true;
  }
};

TEST_F(VValIICooling, TickingADayBoxShowsAndFillsItsColumnAndUntickingHidesAndClears) {
  for (int u : {1, 2}) {
    SCOPED_TRACE(u);
    const std::string n = std::to_string(u);
    Remember(u, 26, 24, 28, 25);
    dialog_.CoolDemandNightBySystem(0, u) = 1;

    form_.SetValue("CoolDemand_Day_" + n, 1);
    EXPECT_TRUE(DayCoolingShown(n));
    EXPECT_EQ(form_.Text("Temp_Highest_Day_" + n), "26");
    EXPECT_EQ(form_.Text("Temp_CoolSet_Day_" + n), "24");
    // The night box takes its remembered state, and its own click fills the night boxes.
    EXPECT_EQ(form_.Value("CoolDemand_Night_" + n), 1);
    EXPECT_TRUE(form_.Visible("Temp_Highest_Night_" + n));
    EXPECT_EQ(form_.Text("Temp_Highest_Night_" + n), "28");
    EXPECT_EQ(form_.Text("Temp_CoolSet_Night_" + n), "25");
    EXPECT_EQ(ClimateWork().Blt_ACnight[u], 1);
    EXPECT_EQ(dialog_.CoolOnMemory[u], 1);

    form_.SetValue("CoolDemand_Day_" + n, 0);
    EXPECT_FALSE(form_.Visible("CoolDemand_Night_" + n));
    EXPECT_FALSE(form_.Visible("Temp_Highest_Day_" + n));
    EXPECT_FALSE(form_.Visible("SetLabel_Sort_" + n));
    EXPECT_EQ(form_.Value("CoolDemand_Night_" + n), 0);
    EXPECT_FALSE(form_.Visible("Temp_CoolSet_Night_" + n));
    EXPECT_EQ(ClimateWork().Blt_ACnight[u], 0);
    EXPECT_EQ(dialog_.CoolOnMemory[u], 0);
  }
  // Code, not the user, changed the boxes: nothing marks a change.
  EXPECT_FALSE(Changed());
}

TEST_F(VValIICooling, AGreyDayBoxFillsLikeATickedOneButHidesTheBoxes) {
  Remember(1, 26, 24, 28, 25);
  dialog_.CoolDemandNightBySystem(0, 1) = 1;
  form_.SetValue("CoolDemand_Day_1", 2);
  EXPECT_EQ(form_.Text("Temp_Highest_Day_1"), "26");
  EXPECT_EQ(form_.Text("Temp_CoolSet_Day_1"), "24");
  EXPECT_EQ(form_.Value("CoolDemand_Night_1"), 1);
  EXPECT_FALSE(form_.Visible("CoolDemand_Night_1"));
  EXPECT_FALSE(form_.Visible("Temp_Highest_Day_1"));
  EXPECT_FALSE(form_.Visible("MaxLabel_1"));
}

TEST_F(VValIICooling, AWaterBorneNightFlagShowsTicked) {
  // The -1 of a water-borne cooling system is no state of a check box.
  Remember(1, 26, 24, 28, 25);
  dialog_.CoolDemandNightBySystem(0, 1) = -1;
  form_.SetValue("CoolDemand_Day_1", 1);
  EXPECT_EQ(form_.Value("CoolDemand_Night_1"), 1);
  EXPECT_TRUE(form_.Visible("Temp_CoolSet_Night_1"));
}

TEST_F(VValIICooling, ReleasingTheBoxesStoresTheFlagsForTheSixSystemTypesAndMarksAChange) {
  Remember(2, 26, 24, 28, 25);
  dialog_.CoolDemandBySystem(6, 2) = 7;
  dialog_.CoolDemandNightBySystem(6, 2) = 7;
  UserClicks("CoolDemand_Day_2", 1);
  EXPECT_EQ(ClimateWork().Blt_AC[2], 1);
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(dialog_.CoolDemandBySystem(s, 2), 1) << s;
  EXPECT_EQ(dialog_.CoolDemandBySystem(6, 2), 7);
  EXPECT_EQ(dialog_.CoolDemandBySystem(0, 1), 0);
  EXPECT_TRUE(Changed());

  form_.SetValue("ChangedValues", 0);
  UserClicks("CoolDemand_Night_2", 1);
  EXPECT_EQ(ClimateWork().Blt_ACnight[2], 1);
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(dialog_.CoolDemandNightBySystem(s, 2), 1) << s;
  EXPECT_EQ(dialog_.CoolDemandNightBySystem(6, 2), 7);
  EXPECT_TRUE(Changed());
}

class VValIIPowerLimits : public test::VValIIFormTest {
 protected:
  void SetUp() override {
    VValIIFormTest::SetUp();
    // Larger of the two cases: heating coil 20.5 (case 2), cooling coil 7.125 -> "7.13" (half
    // away from zero), baffles 3 (case 1).
    YearResult().HeatBatt().SetEff(1, 12.0);
    YearResult().HeatBatt().SetEff(2, 20.5);
    YearResult().CoolMachEl().SetEff(1, 7.125);
    YearResult().CoolMachEl().SetEff(2, 1.0);
    YearResult().CoolMachWaterEl().SetEff(1, 3.0);
    YearResult().CoolMachWaterEl().SetEff(2, 2.0);
  }
  std::string Value(int column, int row) const {
    return form_.Text(ControlId("PowerLimit_Value_" + std::to_string(column), row));
  }
};

TEST_F(VValIIPowerLimits, ThePanelSwitchesSetTheWidthAndShowTheirPanels) {
  UserClicks("PowerLimit", 1, 1);
  EXPECT_TRUE(form_.Visible("PowerLimit_2"));
  EXPECT_FALSE(form_.Visible("PowerLimit_1"));
  UserClicks("PowerLimit", 0, 1);
  UserClicks("PowerLimit", 1, 0);
  EXPECT_FALSE(form_.Visible("PowerLimit_2"));
  UserClicks("PowerLimit", 0, 0);
  EXPECT_EQ(host_.widths, (std::vector<int>{16020, 16020, 16020, 10920}));
  EXPECT_EQ(dialog_.PowerLimitShown, 0);
  EXPECT_TRUE(Changed());
  // Each refresh shows the dimensioning values of the unticked rows of both panels.
  EXPECT_EQ(Value(1, 0), "20.50");
  EXPECT_EQ(Value(1, 1), "7.13");
  EXPECT_EQ(Value(2, 2), "3.00");
  EXPECT_EQ(form_.BackColor(ControlId("PowerLimit_Value_1", 0)), 0xCBC305);
  EXPECT_EQ(form_.BackColor(ControlId("PowerLimit_Value_2", 0)), 0xABA3F5);
}

TEST_F(VValIIPowerLimits, ColumnOneShowsItsKeptLimitOnlyOnceItsFlagIsKept) {
  dialog_.Bv_PowerLimitSaved[4] = 45.0f;
  UserClicks("PowerLimit_On_1", 1, 1);
  // The flag was still 0: the dimensioning value, which the ticked row then keeps as its limit.
  EXPECT_EQ(Value(1, 1), "7.13");
  EXPECT_EQ(dialog_.Bl_PowerLimitSaved[4], 1);
  EXPECT_FLOAT_EQ(dialog_.Bv_PowerLimitSaved[4], 7.13f);
  EXPECT_EQ(form_.BackColor(ControlId("PowerLimit_Value_1", 1)), kWhite);
  EXPECT_TRUE(Changed());

  form_.SetText(ControlId("PowerLimit_Value_1", 1), "45");
  EXPECT_EQ(dialog_.Bv_PowerLimitSaved[4], 45.0f);
  // A click elsewhere in the panel shows the typed limit again.
  UserClicks("PowerLimit_On_1", 0, 1);
  EXPECT_EQ(Value(1, 1), "45");
  EXPECT_EQ(Value(1, 0), "20.50");
  EXPECT_EQ(dialog_.Bl_PowerLimitSaved[2], 1);
}

TEST_F(VValIIPowerLimits, ColumnOneKeepsNothingTypedIntoAnUntickedRow) {
  dialog_.Bv_PowerLimitSaved[6] = 5.0f;
  form_.SetText(ControlId("PowerLimit_Value_1", 2), "12");
  EXPECT_EQ(dialog_.Bv_PowerLimitSaved[6], 5.0f);
  // Nor a number no Single holds in a ticked one.
  form_.At(ControlId("PowerLimit_On_1", 2)).value = 1;
  form_.SetText(ControlId("PowerLimit_Value_1", 2), "1e40");
  EXPECT_EQ(dialog_.Bv_PowerLimitSaved[6], 5.0f);
  form_.SetText(ControlId("PowerLimit_Value_1", 2), "12,5");
  EXPECT_EQ(dialog_.Bv_PowerLimitSaved[6], 12.5f);
  // Nor letters, nor a power below zero: the limit stays, never a silent 0.
  for (const char* typed : {"abc", "", "-3", "1e30"}) {
    form_.SetText(ControlId("PowerLimit_Value_1", 2), typed);
    EXPECT_EQ(dialog_.Bv_PowerLimitSaved[6], 12.5f) << typed;
  }
}

TEST_F(VValIIPowerLimits, ColumnTwoShowsTheStoredLimitAndLosesATypedOne) {
  // Slot 5 is row 1 of user day 2; the stored -1 of row 0 (slot 3) asks for the dimensioning value.
  Bv().Bv_PowerLimitValue.at(2, 2) = 30.0f;
  Bv().Bv_PowerLimitValue.at(2, 1) = -1.0f;
  form_.At(ControlId("PowerLimit_On_2", 0)).value = 1;
  UserClicks("PowerLimit_On_2", 1, 1);
  EXPECT_EQ(Value(2, 0), "20.50");
  EXPECT_EQ(Value(2, 1), "30");
  EXPECT_EQ(form_.BackColor(ControlId("PowerLimit_Value_2", 2)), 0xABA3F5);
  // Column 2 keeps neither its ticks nor its typed values in the dialog's slots.
  EXPECT_EQ(dialog_.Bl_PowerLimitSaved[5], 0);
  form_.SetText(ControlId("PowerLimit_Value_2", 1), "44");
  EXPECT_EQ(dialog_.Bv_PowerLimitSaved[5], 0.0f);
  UserClicks("PowerLimit_On_2", 2, 1);
  EXPECT_EQ(Value(2, 1), "30");
}

TEST_F(VValIIPowerLimits, AValueBoxTakingTheFocusMarksAChangeInEitherColumn) {
  for (int column : {1, 2}) {
    form_.At("ChangedValues").visible = false;
    form_.At("ChangedValues").value = 0;
    dialog_.OnEvent("PowerLimit_Value_" + std::to_string(column), 0, "GotFocus");
    EXPECT_TRUE(Changed()) << column;
  }
}

class VValIISetPoints : public test::VValIIFormTest {
 protected:
  void ShowCooling(int u, int p) {
    const std::string part = p == 1 ? "_Day_" : "_Night_";
    form_.At("Temp_Highest" + part + std::to_string(u)).visible = true;
    form_.At("Temp_CoolSet" + part + std::to_string(u)).visible = true;
  }
  std::int32_t Back(const std::string& box) const { return form_.BackColor(box); }
};

TEST_F(VValIISetPoints, EachBoxStoresItsCopyAndItsMemoryAndATypedValueMarksAChange) {
  ClimateControlCopies& w = ClimateWork();
  const struct {
    const char* box;
    int u, k;
    Single* copy;
  } cases[] = {
      {"Temp_Lowest_Day_1", 1, 0, &w.Lvt_MinTillatenTemp(1, 1)},   {"Temp_Highest_Day_1", 1, 1, &w.Lvt_MaxTillatenTemp(1, 1)},
      {"Temp_CoolSet_Day_1", 1, 2, &w.Lvt_BörTemp(1, 1)},          {"Temp_Lowest_Night_1", 1, 10, &w.Lvt_MinTillatenTemp(1, 2)},
      {"Temp_Highest_Night_1", 1, 11, &w.Lvt_MaxTillatenTemp(1, 2)}, {"Temp_CoolSet_Night_1", 1, 12, &w.Lvt_BörTemp(1, 2)},
      {"Temp_Lowest_Day_2", 2, 0, &w.Lvt_MinTillatenTemp(2, 1)},   {"Temp_Highest_Day_2", 2, 1, &w.Lvt_MaxTillatenTemp(2, 1)},
      {"Temp_CoolSet_Day_2", 2, 2, &w.Lvt_BörTemp(2, 1)},          {"Temp_Lowest_Night_2", 2, 10, &w.Lvt_MinTillatenTemp(2, 2)},
      {"Temp_Highest_Night_2", 2, 11, &w.Lvt_MaxTillatenTemp(2, 2)}, {"Temp_CoolSet_Night_2", 2, 12, &w.Lvt_BörTemp(2, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    form_.At("ChangedValues").value = 0;
    form_.SetText(c.box, "21,5");
    EXPECT_EQ(*c.copy, 21.5f);
    EXPECT_EQ(dialog_.TVardeMemory(c.u, c.k), "21,5");
    EXPECT_TRUE(Changed());
    // A text without a number stores 0, as the memory's text stays what the box shows.
    form_.SetText(c.box, "x");
    EXPECT_EQ(*c.copy, 0.0f);
    EXPECT_EQ(dialog_.TVardeMemory(c.u, c.k), "x");
  }
}

TEST_F(VValIISetPoints, TheDialogsOwnWritesMarkNoChange) {
  // The load shows the project's values, before or after the cooling boxes filled the copies.
  Lv().Lv_MinTillatenTemp(1, 1) = 20.0f;
  Lv().Lv_BörTemp(1, 1) = 24.0f;
  form_.SetText("Temp_Lowest_Day_1", "20");
  EXPECT_EQ(dialog_.TVardeMemory(1, 0), "20");
  // A cooling box fills the set points from its memories.
  dialog_.CoolSetMemory(0, 1, 1) = 23.0f;
  dialog_.HighestTempMemory(0, 1, 1) = 25.0f;
  form_.SetValue("CoolDemand_Day_1", 1);
  EXPECT_EQ(ClimateWork().Lvt_BörTemp(1, 1), 23.0f);
  EXPECT_EQ(dialog_.TVardeMemory(1, 1), "25");
  form_.SetText("Temp_CoolSet_Day_1", "24");
  EXPECT_EQ(ClimateWork().Lvt_BörTemp(1, 1), 24.0f);
  EXPECT_FALSE(Changed());
  // The user's own value is an edit.
  form_.SetText("Temp_CoolSet_Day_1", "23");
  EXPECT_TRUE(Changed());
}

TEST_F(VValIISetPoints, ATripleOutOfOrderTurnsRedAndDisablesOkAndItsColumnsSettings) {
  ShowCooling(1, 1);
  form_.SetText("Temp_Lowest_Day_1", "20");
  form_.SetText("Temp_CoolSet_Day_1", "24");
  form_.SetText("Temp_Highest_Day_1", "26");
  EXPECT_EQ(Back("Temp_Lowest_Day_1"), kWhite);
  EXPECT_EQ(Back("Temp_CoolSet_Day_1"), kWhite);
  EXPECT_EQ(Back("Temp_Highest_Day_1"), kWhite);
  EXPECT_TRUE(form_.Enabled("ok"));

  // Set point 27 above the highest 26.
  form_.SetText("Temp_CoolSet_Day_1", "27");
  EXPECT_EQ(Back("Temp_CoolSet_Day_1"), kLimitRed);
  EXPECT_EQ(Back("Temp_Highest_Day_1"), kLimitRed);
  EXPECT_EQ(Back("Temp_Lowest_Day_1"), kWhite);
  EXPECT_FALSE(form_.Enabled("ok"));
  EXPECT_FALSE(form_.Enabled("Setting_1"));
  EXPECT_FALSE(form_.Enabled("SettingWindows_1"));
  EXPECT_TRUE(form_.Enabled("Setting_2"));

  // Highest 18 below both the set point 24 and the lowest 20: all three red.
  form_.SetText("Temp_CoolSet_Day_1", "24");
  form_.SetText("Temp_Highest_Day_1", "18");
  EXPECT_EQ(Back("Temp_CoolSet_Day_1"), kLimitRed);
  EXPECT_EQ(Back("Temp_Highest_Day_1"), kLimitRed);
  EXPECT_EQ(Back("Temp_Lowest_Day_1"), kLimitRed);

  // Equal values are in order.
  form_.SetText("Temp_CoolSet_Day_1", "20");
  form_.SetText("Temp_Highest_Day_1", "20");
  EXPECT_EQ(Back("Temp_Lowest_Day_1"), kWhite);
  EXPECT_TRUE(form_.Enabled("Setting_1"));
}

TEST_F(VValIISetPoints, AHiddenSetPointIsNotJudgedAndARedColumnTwoLeavesColumnOnesButtons) {
  // The night set point of column 1 lies below its lowest, but it is hidden (no night cooling).
  form_.SetText("Temp_Lowest_Night_1", "20");
  form_.SetText("Temp_CoolSet_Night_1", "15");
  EXPECT_EQ(Back("Temp_CoolSet_Night_1"), kWhite);
  EXPECT_TRUE(form_.Enabled("ok"));

  ShowCooling(2, 2);
  form_.SetText("Temp_Lowest_Night_2", "22");
  form_.SetText("Temp_CoolSet_Night_2", "21");
  EXPECT_FALSE(form_.Enabled("ok"));
  EXPECT_FALSE(form_.Enabled("Setting_2"));
  EXPECT_TRUE(form_.Enabled("Setting_1"));
  // A change judges its own triple only: column 1 in order enables ok again...
  form_.SetText("Temp_Lowest_Day_1", "19");
  EXPECT_TRUE(form_.Enabled("ok"));
  // ...while the whole dialog's judgement keeps it off.
  dialog_.SetValueColor();
  EXPECT_FALSE(form_.Enabled("ok"));
  EXPECT_TRUE(form_.Enabled("Setting_1"));
  EXPECT_FALSE(form_.Enabled("SettingWindows_2"));
  EXPECT_EQ(Back("Temp_Lowest_Night_2"), kLimitRed);
}

}  // namespace
}  // namespace qn7
