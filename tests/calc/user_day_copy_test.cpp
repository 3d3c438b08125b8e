/*
 * Fills day 1 of the shared input state with recognisable values, runs one of the two copy
 * functions and reads day 2 back. The ventilation copy moves chosen table entries and leaves
 * others with day 2. The schedule copy decides place by place: a schedule of day 1 is duplicated
 * into day 2, and where there is none the load tables are copied and day 2's assignment is
 * cleared. Both functions work on global state, so everything must be set before the call.
 */
#include "calc/user_day_copy.h"

#include <gtest/gtest.h>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using VentDayCopy = test::StateTest;

TEST_F(VentDayCopy, TheVentilationSettingsOfDayOneReachDayTwo) {
  BvInput& bv = Bv();
  bv.Bv_Systemval[1] = 2;
  Bl().Bl_UserFlowSel[1] = -1;
  bv.Bv_MinFlow.at(1, 0) = 40.0f;
  bv.Bv_MinFlow.at(1, 1) = 0.4f;
  bv.Bv_HygienFlow.at(1, 2) = 0.1f;
  Pv().Pv_BrytPunkt[1] = 12;
  bv.Bv_VerkningsgradVariUse.at(1, 1) = 1.0f;
  bv.Bv_VerkningsgradVariabel(1, 1, 4) = 3.5f;
  bv.Bv_FlowExcData.at(1, 12) = "0,35";
  bv.Bv_FlowExcSort.at(1, 12) = 4;
  bv.Bv_SFP_Detail.at(1, 12) = 2.0f;
  bv.Bv_MaxCoolingPower[1] = 25.0f;
  bv.Bv_HeatingPart_Exhaust[1] = 0.5f;
  Lv().Lv_extrem(1, 1, 5) = 22.0f;
  // What stays with day 2.
  bv.Bv_VerkningsgradVariUse.at(1, 5) = 1.0f;
  // Day 2 differs from day 1 here, 7 against 1, so an unwanted copy would show.
  bv.Bv_VerkningsgradVariUse.at(2, 5) = 7.0f;
  bv.Bv_VerkningsgradVariabel(2, 0, 5) = 6.0f;
  Lv().Lv_extrem(1, 0, 0) = 1.0f;
  Lv().Lv_extrem(2, 0, 6) = 4.0f;

  CopyDay1VentToDay2();

  EXPECT_EQ(bv.Bv_Systemval[2], 2);
  EXPECT_EQ(Bl().Bl_UserFlowSel[2], -1);
  EXPECT_EQ(bv.Bv_MinFlow.at(2, 0), 40.0f);
  EXPECT_EQ(bv.Bv_MinFlow.at(2, 1), 0.4f);
  EXPECT_EQ(bv.Bv_HygienFlow.at(2, 2), 0.1f);
  EXPECT_EQ(Pv().Pv_BrytPunkt[2], 12);
  EXPECT_EQ(bv.Bv_VerkningsgradVariUse.at(2, 1), 1.0f);
  EXPECT_EQ(bv.Bv_VerkningsgradVariabel(2, 1, 4), 3.5f);
  EXPECT_EQ(bv.Bv_FlowExcData.at(2, 12), "0,35");
  EXPECT_EQ(bv.Bv_FlowExcSort.at(2, 12), 4);
  EXPECT_EQ(bv.Bv_SFP_Detail.at(2, 12), 2.0f);
  EXPECT_EQ(bv.Bv_MaxCoolingPower[2], 25.0f);
  EXPECT_EQ(bv.Bv_HeatingPart_Exhaust[2], 0.5f);
  EXPECT_EQ(Lv().Lv_extrem(2, 1, 5), 22.0f);

  EXPECT_EQ(bv.Bv_VerkningsgradVariUse.at(2, 5), 7.0f);
  EXPECT_EQ(bv.Bv_VerkningsgradVariabel(2, 0, 5), 6.0f);
  // Day 1 holds 1 at this place, so the 0 proves that the entry was not carried over.
  EXPECT_EQ(Lv().Lv_extrem(2, 0, 0), 0.0f);
  EXPECT_EQ(Lv().Lv_extrem(2, 0, 6), 4.0f);
}

class UserDaySchedules : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // With a count of 0 the schedule copy does nothing, so the count must be positive before the
    // call.
    Lv().Ll_Max_rumstyper = 2.0f;
  }
  ShemaGrupp& group() { return popt().GS(); }
};

TEST_F(UserDaySchedules, WithoutRoomTypesNothingChanges) {
  Lv().Ll_Max_rumstyper = 0.0f;
  group().LShema(1, 1, 1, 1)->Namn = "Ljus";
  Lv().Lv_Load.at(1, 2, 1, 1, 1) = 5.0f;
  CopyDay1SchedulesToDay2();
  // Asked through ExistShema, because LShema creates a schedule at an empty place and would spoil
  // the check.
  EXPECT_EQ(group().ExistShema(2, 1, 1, 1), 0);
  EXPECT_EQ(Lv().Lv_Load.at(2, 2, 1, 1, 1), 0.0f);
}

TEST_F(UserDaySchedules, DayTwoGetsACopyOfDayOnesScheduleInItsOwnPlace) {
  group().LShema(1, 3, 1, 1)->Namn = "Maskiner dag 1";
  group().LShema(1, 1, 2, 2)->Namn = "Ljus vinter";
  // Day 2 already has two schedules; the second, number 2, sits at (1, 2, 2).
  group().LShema(2, 3, 1, 1)->Namn = "Maskiner";
  group().LShema(2, 1, 2, 2)->Namn = "Eget";
  // Numbers follow the order of creation within a day: day 1's two schedules do not count, so day
  // 2's second one gets 2.
  const Integer number = group().ExistShema(2, 1, 2, 2);
  ASSERT_EQ(number, 2);
  CopyDay1SchedulesToDay2();
  // The number is unchanged, so the content was replaced without a new schedule being added.
  EXPECT_EQ(group().ExistShema(2, 1, 2, 2), number);
  EXPECT_EQ(group().LShema(2, 1, 2, 2)->Namn, "Ljus vinter");
  // A copy, not the same object.
  EXPECT_NE(group().LShema(2, 1, 2, 2), group().LShema(1, 1, 2, 2));
}

TEST_F(UserDaySchedules, DayTwoWithoutAScheduleGetsOneAndNoLoadTables) {
  group().LShema(1, 2, 1, 1)->Namn = "Personer";
  // Shares its first four indices with the schedule above, which takes precedence: the 5 must not
  // reach day 2.
  Lv().Lv_Load.at(1, 2, 1, 1, 1) = 5.0f;
  CopyDay1SchedulesToDay2();
  // Has to come before the LShema call below, which would itself create a missing schedule.
  ASSERT_NE(group().ExistShema(2, 2, 1, 1), 0);
  EXPECT_EQ(group().LShema(2, 2, 1, 1)->Namn, "Personer");
  EXPECT_EQ(Lv().Lv_Load.at(2, 2, 1, 1, 1), 0.0f);
}

TEST_F(UserDaySchedules, WhereDayOneHasNoScheduleDayTwoTakesItsLoadTables) {
  // No schedule exists in this test, so the tables are what gets copied. The varied indices would
  // expose a swapped or shortened loop.
  Lv().Lv_Load.at(1, 3, 2, 2, 2) = 8.0f;
  Lv().Lv_SamEne.at(1, 3, 2, 1, 2) = 9.0f;
  Lv().Lv_SamEff.at(1, 1, 1, 2, 1) = 3.0f;
  Lv().LI_Different_in_Year.at(1, 3, 2) = 1;
  // Type -2 rows of the load table are not the schedules' and stay.
  Lv().Lv_Load.at(1, -2, 1, 1, 1) = 4.0f;
  CopyDay1SchedulesToDay2();
  EXPECT_EQ(Lv().Lv_Load.at(2, 3, 2, 2, 2), 8.0f);
  EXPECT_EQ(Lv().Lv_SamEne.at(2, 3, 2, 1, 2), 9.0f);
  EXPECT_EQ(Lv().Lv_SamEff.at(2, 1, 1, 2, 1), 3.0f);
  EXPECT_EQ(Lv().LI_Different_in_Year.at(2, 3, 2), 1);
  EXPECT_EQ(Lv().Lv_Load.at(2, -2, 1, 1, 1), 0.0f);
}

TEST_F(UserDaySchedules, DayTwosOwnScheduleIsRemovedOnlyWhenItIsNumberOne) {
  // Day 1 has nothing at this place, which is what makes the copy clear day 2's assignment.
  group().LShema(2, 1, 1, 1)->Namn = "Ett";
  ASSERT_EQ(group().ExistShema(2, 1, 1, 1), 1);
  CopyDay1SchedulesToDay2();
  EXPECT_EQ(group().ExistShema(2, 1, 1, 1), 0);

  // Number 5: the assignment goes, the schedule stays in the list.
  group().ExistShema(2, 2, 2, 2) = 5;
  group().SetLShema(2, 2, 2, 2, std::make_shared<Shema>());
  group().LShema(2, 2, 2, 2)->Namn = "Fem";
  CopyDay1SchedulesToDay2();
  EXPECT_EQ(group().ExistShema(2, 2, 2, 2), 0);
}

}  // namespace
}  // namespace qn7
