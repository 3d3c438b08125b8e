/*
 * Checks the sums by which losses are spread over the week and the day. SumLossDistributionBases
 * fills a heating and a cooling table: with ones when losses are off, otherwise with hours or
 * degree hours of the temperature classes in use, as the spreading setting says. Row 0 of a table
 * is the whole week, row 1 the weekdays (5/7 of the hours) and row 2 the holidays (2/7); column 0
 * is the sum of the two day parts in columns 1 and 2. All input and output is shared state, which
 * a test sets before the call.
 */
#include "calc/loss_distribution_bases.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using Table = FixedArray2<Single, 0, 2, 0, 2>;

// Expected (case i, day part j) as rows i = 0..2 of {j = 0, 1, 2}.
void ExpectTable(const Table& t, const float (&want)[3][3], const char* name) {
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j) EXPECT_NEAR(t(i, j), want[i][j], 1e-3f) << name << " (" << i << ", " << j << ")";
}

class LossDistributionBases : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_LossisSet = 1;
  }
  // Both ends are included, and a lowest class above the highest makes an empty range. Class
  // numbers can be negative.
  static void ClassRange(int lowest, int highest) {
    balanceTables().Kv_LowestUsedClass.at(0) = static_cast<Integer>(lowest);
    balanceTables().Kv_HighestUsedClass.at(0) = static_cast<Integer>(highest);
  }
  static void Hours(int c, float day, float night) {
    runTables().Kv_UserDayHours.at(1, c) = day;
    runTables().Kv_UserDayHours.at(2, c) = night;
  }
  // The heating set points are kept in Lv_MinTillatenTemp and the cooling ones in Lv_BörTemp, each
  // by user day and day part.
  static void SetPoints(float heatDay, float heatNight, float coolDay, float coolNight, int userDay) {
    Lv().Lv_MinTillatenTemp(userDay, 1) = heatDay;
    Lv().Lv_MinTillatenTemp(userDay, 2) = heatNight;
    Lv().Lv_BörTemp(userDay, 1) = coolDay;
    Lv().Lv_BörTemp(userDay, 2) = coolNight;
  }
};

TEST_F(LossDistributionBases, LossesOffGiveOnesWhateverTheClimate) {
  Bv().Bv_LossisSet = 0;
  ClassRange(-4, 4);
  for (int c = -4; c <= 4; ++c) Hours(c, 50.0f, 70.0f);
  // A value left from before has to be replaced by 1 as well.
  balanceTables().Lv_LossisHeatBase(1, 1) = 123.0f;
  SumLossDistributionBases();
  const float ones[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  ExpectTable(balanceTables().Lv_LossisHeatBase, ones, "heat");
  ExpectTable(balanceTables().Lv_LossisCoolBase, ones, "cool");
}

TEST_F(LossDistributionBases, ByHoursBothTablesSumTheHoursOfTheClassesInUse) {
  Bv().Bv_LossisChoice1 = 0;
  ClassRange(-1, 1);
  Hours(-1, 7.0f, 14.0f);
  Hours(0, 14.0f, 28.0f);
  Hours(1, 21.0f, 42.0f);
  Hours(2, 100.0f, 100.0f);  // outside the range in use
  SumLossDistributionBases();
  // day 42, night 84; weekday 5/7: 30 and 60; holiday 2/7: 12 and 24.
  const float want[3][3] = {{126, 42, 84}, {90, 30, 60}, {36, 12, 24}};
  ExpectTable(balanceTables().Lv_LossisHeatBase, want, "heat");
  ExpectTable(balanceTables().Lv_LossisCoolBase, want, "cool");
}

TEST_F(LossDistributionBases, DegreeHoursWeighNoClassOnTheWrongSideOfASetPoint) {
  Bv().Bv_LossisChoice1 = 1;
  runTables().Bl_TwoUserDays = true;
  SetPoints(20.0f, 18.0f, 24.0f, 26.0f, 1);
  SetPoints(16.0f, 15.0f, 25.0f, 27.0f, 2);
  // Classes are half a degree apart, so class 50 is 25 degC. The 49 classes between are in the
  // range but are given no hours.
  ClassRange(0, 50);
  Hours(0, 70.0f, 140.0f);  // 0 degC
  Hours(50, 7.0f, 14.0f);   // 25 degC: above the heating set points
  SumLossDistributionBases();
  // Heating, class 0: a 1400, 2520; w 1000, 1800; h 16x70x2/7 = 320, 15x140x2/7 = 600.
  // Class 50: above every heating set point, nothing.
  const float heat[3][3] = {{3920, 1400, 2520}, {2800, 1000, 1800}, {920, 320, 600}};
  // Row 0 uses the set points of user day 1 for all seven days, so it is not the sum of the other
  // two rows: 1400 by day against 1000 + 320.
  ExpectTable(balanceTables().Lv_LossisHeatBase, heat, "heat");
  // Cooling, class 0: below every cooling set point, nothing. Class 50: a 1x7 = 7, max(0, -14) = 0;
  // w 5, 0; h 0 (at the set point), 0.
  const float cool[3][3] = {{7, 7, 0}, {5, 5, 0}, {0, 0, 0}};
  ExpectTable(balanceTables().Lv_LossisCoolBase, cool, "cool");
}

TEST_F(LossDistributionBases, NothingToSpreadGivesZeros) {
  const float zeros[3][3] = {};
  struct Case {
    Integer spreading;
    int lowest, highest;
  };
  // An unknown spreading, and an empty class range.
  for (const Case& x : {Case{2, -2, 2}, Case{0, 3, 2}}) {
    Bv().Bv_LossisChoice1 = x.spreading;
    ClassRange(x.lowest, x.highest);
    // The classes of both cases have hours, so the zeros come from the setting and the empty
    // range, not from a lack of hours.
    for (int c = -2; c <= 3; ++c) Hours(c, 10.0f, 14.0f);
    SumLossDistributionBases();
    ExpectTable(balanceTables().Lv_LossisHeatBase, zeros, "heat");
    ExpectTable(balanceTables().Lv_LossisCoolBase, zeros, "cool");
  }
}

TEST_F(LossDistributionBases, OneUserDayGivesUserDayTwoTheSetPointsOfUserDayOne) {
  Bv().Bv_LossisChoice1 = 1;
  SetPoints(20.0f, 17.0f, 24.0f, 26.0f, 1);
  SetPoints(12.0f, 11.0f, 30.0f, 31.0f, 2);
  ClassRange(0, 0);
  Hours(0, 7.0f, 7.0f);
  // The run with two user days has to come first: with one user day the calculation copies user
  // day 1's set points over those of user day 2 in the input itself, and the 12 entered above is
  // gone.
  runTables().Bl_TwoUserDays = true;
  SumLossDistributionBases();
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(2, 1), 12.0f);
  // Holiday day part 1 of user day 2: 12 x 7 x 2/7 = 24.
  EXPECT_NEAR(balanceTables().Lv_LossisHeatBase(2, 1), 24.0f, 1e-4f);

  runTables().Bl_TwoUserDays = false;
  SumLossDistributionBases();
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(2, 1), 20.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(2, 2), 17.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp(2, 1), 24.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp(2, 2), 26.0f);
  // 20 x 7 x 2/7 = 40.
  EXPECT_NEAR(balanceTables().Lv_LossisHeatBase(2, 1), 40.0f, 1e-4f);
}

TEST_F(LossDistributionBases, AClassRangeBeyondTheTablesIsSubscriptOutOfRange) {
  ClassRange(-101, 0);
  EXPECT_EQ(test::ErrorNumberOf([] { SumLossDistributionBases(); }), 9);
}

}  // namespace
}  // namespace qn7
