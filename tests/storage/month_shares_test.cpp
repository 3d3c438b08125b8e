/*
 * Checks the default month shares: ExpectNeutral holds the neutral values of groups 0 to 8, one
 * test applies it to untouched state, and the other first fills the arrays with different values
 * to show what SetDefaultMonthShares writes and where it stops.
 */
#include <gtest/gtest.h>

#include "model/input/month_distrub_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class MonthSharesTest : public test::StateTest {
 protected:
  static void ExpectNeutral(const MonthDistrubInput& d) {
    const Integer control[] = {0, 1, 0, 0, 2, 2, 0, 2, 2, 0, 0};  // elements 1..11
    for (Integer i = 1; i <= 11; ++i) EXPECT_EQ(d.MonthDistrub_Control.at(i), control[i - 1]) << "control " << i;
    for (Integer k = 0; k <= 8; ++k) {
      Single sum = 0.0f;
      for (Integer m = 1; m <= 12; ++m) {
        sum += d.MonthDistrub_Factors.at(k, m);
        EXPECT_EQ(d.MonthDistrub_FactorsInd(0, k, m), 100.0f);
      }
      // Month 0 holds the sum of months 1 to 12; twelve shares of 1 add to exactly 12 in a Single,
      // so no tolerance is needed.
      EXPECT_EQ(sum, d.MonthDistrub_Factors.at(k, 0));
      EXPECT_EQ(d.MonthDistrub_Factors.at(k, 0), 12.0f);
      EXPECT_EQ(d.DaysOnMonth.at(k, 0), 365.0f);
      for (Integer m = 0; m <= 12; ++m) EXPECT_EQ(d.MonthPart_Factors.at(k, m), 0.0f);
    }
  }
};

TEST_F(MonthSharesTest, ANewProjectStartsNeutral) { ExpectNeutral(MonthDistrub()); }

TEST_F(MonthSharesTest, TheDefaultsOverwriteGroupsZeroToEightAndNothingElse) {
  MonthDistrubInput& d = MonthDistrub();
  // 7 is none of the neutral codes 0, 1 and 2, so an element left unwritten shows.
  for (Integer i = 0; i <= 20; ++i) d.MonthDistrub_Control.at(i) = 7;
  for (Integer k = 0; k <= 10; ++k)
    for (Integer m = 0; m <= 12; ++m) {
      d.MonthDistrub_Factors.at(k, m) = 0.5f;
      d.DaysOnMonth.at(k, m) = 28.0f;
      d.MonthPart_Factors.at(k, m) = 3.0f;
      d.MonthDistrub_FactorsInd(0, k, m) = 40.0f;
      d.MonthDistrub_FactorsInd(1, k, m) = 60.0f;
    }

  // A second call changes nothing further.
  for (int call = 1; call <= 2; ++call) {
    SetDefaultMonthShares(1, -1);
    ExpectNeutral(d);
    EXPECT_EQ(d.MonthDistrub_Control.at(0), 7);
    for (Integer i = 12; i <= 20; ++i) EXPECT_EQ(d.MonthDistrub_Control.at(i), 7);
    // Only month 0 of the days is reset: (4, 0) becomes 365 while (4, 6) keeps its 28.
    EXPECT_EQ(d.DaysOnMonth.at(4, 6), 28.0f);
    EXPECT_EQ(d.MonthDistrub_FactorsInd(1, 4, 6), 60.0f);
    // Groups 9 and 10 lie just past the last one written.
    for (Integer k = 9; k <= 10; ++k) {
      EXPECT_EQ(d.MonthDistrub_Factors.at(k, 0), 0.5f);
      EXPECT_EQ(d.MonthPart_Factors.at(k, 3), 3.0f);
      EXPECT_EQ(d.DaysOnMonth.at(k, 0), 28.0f);
    }
  }
}

}  // namespace
}  // namespace qn7
