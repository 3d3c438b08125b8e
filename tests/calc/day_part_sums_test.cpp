/*
 * Checks what one class's day part adds to the sums of a run and what the end of the class does
 * with them. DayPartRunSums adds flow hours under three conditions, weighs temperatures into the
 * months by the class's share, and stores the air path for a following pass. A provisional pass
 * does only the last of these. EndOfClassDayParts then combines day and night into whole-day
 * columns. Most tests place earlier values in the sums first, to show that the step adds to them
 * and does not overwrite.
 */
#include "calc/day_part_sums.h"

#include <gtest/gtest.h>

#include "calc/balance_steps.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr int kSumsClass = 10;  // 5 degC outdoors

class DayPartSumsTest : public test::StateTest {
 protected:
  // The day part is 2 and so is w.U, so checks at index 1 can show that neighbouring cells stay
  // untouched.
  void SetUp() override {
    test::StateTest::SetUp();
    w = BalanceWork{};
    runTables().USERDAY_I = 2;
    w.U = 2;
    w.FtempI = kSumsClass;
    w.Dag_ = 2;
  }
  // Sets the hours and flow that make up the sums and the three temperatures that decide the
  // conditions. Lv_InDoorTemp_Min takes the class as its middle index, unlike the tables above it.
  void Arrange(float hours, float flow, float outdoorAir, float balanceTemp, float setPoint) {
    runTables().Kv_UserDayHours.at(2, kSumsClass) = hours;
    balanceTables().Lv_SupplyAirFlow.at(2, 2, kSumsClass) = flow;
    w.OutdoorTempDP.at(2) = outdoorAir;
    balanceTables().Lv_BalansTemp.at(2, 2, kSumsClass) = balanceTemp;
    runTables().Lv_InDoorTemp_Min.at(2, kSumsClass, 2) = setPoint;
  }
  BalanceWork w;
};

TEST_F(DayPartSumsTest, FlowHoursAreSummedUnderEachConditionThatHolds) {
  // The comparisons are strict: outdoor air at 10 is not cold, and a balance temperature of 5 is
  // not heating while 5.01 is. The balance is held against the class's 5 degC, not the outdoor
  // air, since the third case has air at 2 and still does not count as heating.
  struct Case {
    const char* name;
    float outdoorAir, balanceTemp, setPoint;
    bool cold, heating, setPointAbove;
  } cases[] = {
      {"all three", 9.99f, 5.01f, 20.0f, true, true, true},
      {"10 degC is not cold", 10.0f, 18.0f, 20.0f, false, true, true},
      {"balance at the outdoor temperature", 2.0f, 5.0f, 20.0f, true, false, true},
      {"set point at the outdoor temperature", 12.0f, 4.0f, 5.0f, false, false, false},
  };
  for (const Case& k : cases) {
    ResetAllState();
    SetUp();
    RunTables& rt = runTables();
    // Sums of earlier classes go on.
    rt.Lv_SupplyAirWork.at(0, 1) = 1.0f;
    rt.Bv_MeanFlow(2, 2, 0) = 1.0f;
    Arrange(300.0f, 1.5f, k.outdoorAir, k.balanceTemp, k.setPoint);
    DayPartRunSums(w);
    // In the order of the columns of Lv_SupplyAirWork. Bv_MeanFlow has the same order shifted by
    // one, because its column 0 sums without any condition.
    const bool holds[3] = {k.cold, k.heating, k.setPointAbove};
    for (int c = 0; c < 3; ++c) {
      // 1.5 l/(s m2) over 300 hours: 450
      const float flowHours = holds[c] ? 450.0f : 0.0f, hours = holds[c] ? 300.0f : 0.0f;
      // Only the flow hours of column 1 were given an earlier value.
      const float before = c == 1 ? 1.0f : 0.0f;
      EXPECT_FLOAT_EQ(rt.Lv_SupplyAirWork.at(0, c), before + flowHours) << k.name << c;
      EXPECT_FLOAT_EQ(rt.Lv_SupplyAirWork.at(1, c), hours) << k.name << c;
      EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(2, 2, c + 1), flowHours) << k.name << c;
      EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(0, 2, c + 1), hours) << k.name << c;
      EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(2, 1, c + 1), 0.0f) << k.name << c;
    }
    // The unconditional column grows in each case: 1 + 1.5 x 300 = 451.
    EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(2, 2, 0), 451.0f) << k.name;
    EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(0, 2, 0), 300.0f) << k.name;
  }
}

TEST_F(DayPartSumsTest, MonthSharesWeighTheTemperaturesOfEveryClassAndThePathIsStored) {
  RunTables& rt = runTables();
  for (int p = 0; p <= 2; ++p) {
    climateTables().Kv_MonthShare.at(p, 1, kSumsClass) = 0.25f;
    climateTables().Kv_MonthShare.at(p, 7, kSumsClass) = 0.75f;
  }
  rt.Lv_MonthMeans.at(2, 1) = 1.0f;  // an earlier class
  rt.Lv_ClassIndoorTemp.at(2, 2, kSumsClass) = 20.0f;
  // No hours: the flow sums take nothing, the month sums and the path still do.
  Arrange(0.0f, 1.5f, 3.0f, 18.0f, 20.0f);
  // Seven different temperatures in the order they are stored: three on the intake side, the
  // supply air, three on the return side. A swapped pair would show.
  const float path[7] = {-3.0f, 12.0f, 17.0f, 18.0f, 21.0f, 6.0f, 7.0f};
  rt.InAirTemp_1.at(2, 2, kSumsClass) = path[0];
  rt.InAirTemp_2.at(2, 2, kSumsClass) = path[1];
  rt.InAirTemp_3.at(2, 2, kSumsClass) = path[2];
  rt.Lv_SupplyAirTemp.at(2, 2, kSumsClass) = path[3];
  rt.ReturnTemp_1.at(2, 2, kSumsClass) = path[4];
  rt.ReturnTemp_2.at(2, 2, kSumsClass) = path[5];
  rt.ReturnTemp_3.at(2, 2, kSumsClass) = path[6];
  DayPartRunSums(w);

  // share, room 20 x share, class 5 degC x share, outdoor air 3 degC x share
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(2, 1), 1.25f);
  // Columns go by quantity in steps of three, with the day part added: 2, 5, 8 and 11 belong to
  // day part 2. Column 2 began at 1, so it reads 1 + 0.25, while this one began at 0 and reads 20
  // x 0.25.
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(5, 1), 5.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(8, 1), 1.25f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(11, 1), 0.75f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(2, 7), 0.75f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(5, 7), 15.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(8, 7), 3.75f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(11, 7), 2.25f);
  // Month 3 has no share of the class, so nothing may reach it.
  for (int col = 0; col <= 11; ++col) EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(col, 3), 0.0f) << col;
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(1, 1), 0.0f);  // the other day part's column

  EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(2, 2, 0), 0.0f);
  EXPECT_FLOAT_EQ(rt.Lv_SupplyAirWork.at(1, 0), 0.0f);
  for (int item = 0; item < 7; ++item) {
    EXPECT_FLOAT_EQ(rt.Lv_FirstPassStore.at(2, item, 2, kSumsClass), path[item]) << item;
    EXPECT_FLOAT_EQ(rt.Lv_FirstPassStore.at(2, item, 1, kSumsClass), 0.0f) << item;
    EXPECT_FLOAT_EQ(rt.Lv_FirstPassStore.at(1, item, 2, kSumsClass), 0.0f) << item;
  }
}

// A pass that another follows leaves every sum as it was, since the next pass's start clears
// them, and stores only the air path, which that pass reads.
TEST_F(DayPartSumsTest, APassThatAnotherFollowsStoresThePathAndAddsToNoSum) {
  RunTables& rt = runTables();
  climateTables().Kv_MonthShare.at(2, 1, kSumsClass) = 0.25f;
  rt.Lv_ClassIndoorTemp.at(2, 2, kSumsClass) = 20.0f;
  // Earlier sums that must come through the provisional pass unchanged, neither added to nor
  // cleared.
  rt.Lv_SupplyAirWork.at(0, 0) = 7.0f;
  rt.Bv_MeanFlow(2, 2, 0) = 3.0f;
  rt.Lv_MonthMeans.at(2, 1) = 1.0f;
  // All three conditions hold: a summing pass would add 450 flow hours to each.
  Arrange(300.0f, 1.5f, 3.0f, 18.0f, 20.0f);
  rt.InAirTemp_1.at(2, 2, kSumsClass) = -3.0f;
  rt.ReturnTemp_3.at(2, 2, kSumsClass) = 7.0f;
  rt.Pl_ProvisionalPass = true;
  DayPartRunSums(w);
  rt.Pl_ProvisionalPass = false;

  // The first and the last item of the path stand for the stored row.
  EXPECT_FLOAT_EQ(rt.Lv_FirstPassStore.at(2, 0, 2, kSumsClass), -3.0f);
  EXPECT_FLOAT_EQ(rt.Lv_FirstPassStore.at(2, 6, 2, kSumsClass), 7.0f);
  EXPECT_FLOAT_EQ(rt.Lv_SupplyAirWork.at(0, 0), 7.0f);
  EXPECT_FLOAT_EQ(rt.Lv_SupplyAirWork.at(1, 0), 0.0f);
  EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(2, 2, 0), 3.0f);
  EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(0, 2, 0), 0.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(2, 1), 1.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(5, 1), 0.0f);

  // The pass after it sums: 1.5 l/(s m2) x 300 h on top of what stood.
  DayPartRunSums(w);
  // The second call works on the same state, so 7 + 450 = 457 also proves that the first one added
  // nothing.
  EXPECT_FLOAT_EQ(rt.Lv_SupplyAirWork.at(0, 0), 457.0f);
  EXPECT_FLOAT_EQ(rt.Bv_MeanFlow(2, 2, 0), 453.0f);
  EXPECT_FLOAT_EQ(rt.Lv_MonthMeans.at(5, 1), 5.0f);  // room 20 x share 0.25
}

TEST_F(DayPartSumsTest, TheClassEndsWithWholeDayColumnsAndClearedSolarCells) {
  // Columns 19 and 23 lie just outside the range that is formed, to catch a loop that runs one too
  // far at either end.
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  for (int j = 19; j <= 23; ++j) {
    balance.at(1, j, kSumsClass) = 24.0f;  // day
    balance.at(2, j, kSumsClass) = 12.0f;  // night
    // A whole-day value of -1 marks columns the step leaves alone.
    balance.at(0, j, kSumsClass) = -1.0f;
  }
  runTables().Lv_SolarCellClass.at(kSumsClass) = 3.0f;
  runTables().Lv_SolarCellClass.at(kSumsClass + 1) = 3.0f;
  EndOfClassDayParts(w);
  // (12 x 14 + 24 x 10) / 24 = 17
  for (int j = 20; j <= 22; ++j) EXPECT_FLOAT_EQ(balance.at(0, j, kSumsClass), 17.0f) << j;
  EXPECT_FLOAT_EQ(balance.at(0, 19, kSumsClass), -1.0f);
  EXPECT_FLOAT_EQ(balance.at(0, 23, kSumsClass), -1.0f);
  // Only the finished class's cell is cleared; the next class keeps its 3.
  EXPECT_FLOAT_EQ(runTables().Lv_SolarCellClass.at(kSumsClass), 0.0f);
  EXPECT_FLOAT_EQ(runTables().Lv_SolarCellClass.at(kSumsClass + 1), 3.0f);
}

}  // namespace
}  // namespace qn7
