#include "calc/hot_water_results.h"

#include <gtest/gtest.h>

#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/regulation/bbr_class.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr int kDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// 12 kWh/m2 a year, a quarter of it in part 1; 2 and 3 W/m2 in the two parts; every month of
// group 5 in operation, the months' days of a common year, no monthly profile.
class HotWaterResults : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    QVV().SetEne(0, 12.0f);
    QVV().ford = 25.0f;
    QVV().SetEff(1, 2.0f);
    QVV().SetEff(2, 3.0f);
    for (int j = 0; j <= 12; ++j) {
      MonthDistrub().DaysOnMonth.at(0, j) = static_cast<Single>(kDays[j]);
      MonthDistrub().MonthDistrub_Factors.at(5, j) = 1.0f;
    }
    projectInput().DistSTAR_Aktiv = 0;
  }
  static FysikalClass& Water(int u, int month) { return MonthResults(u, month).HotWater(); }
};

// The power is the record's, the one the user typed or the building was made with, whatever its
// use would size: premises would draw 12000 / 365 / 5 = 6.575 W/m².
TEST_F(HotWaterResults, TheYearGetsPowerAndEnergySplitByTheDayShare) {
  RegulationCheck().Byggnads_Index = 2;
  HotWaterToResults();
  EXPECT_FLOAT_EQ(Water(1, 0).Eff(1), 2.0f);
  EXPECT_FLOAT_EQ(Water(1, 0).Eff(2), 3.0f);
  EXPECT_FLOAT_EQ(Water(1, 0).Eff(0), 3.0f);  // the larger part
  EXPECT_FLOAT_EQ(Water(1, 0).Ene(0), 12000.0f);  // Wh/m2
  EXPECT_FLOAT_EQ(Water(1, 0).Ene(1), 3000.0f);   // 12 x 25 x 10
  EXPECT_FLOAT_EQ(Water(1, 0).Ene(2), 9000.0f);   // 75 x 12 x 10
}

TEST_F(HotWaterResults, MonthsGetTheirDaysShareAndAddUpToTheYear) {
  Water(1, 3).SetEff(1, 7.0f);
  HotWaterToResults();
  double sum = 0.0;
  for (int j = 1; j <= 12; ++j) {
    EXPECT_NEAR(Water(1, j).Ene(1), 3000.0 * kDays[j] / 365.0, 1e-3) << j;
    EXPECT_NEAR(Water(1, j).Ene(2), 9000.0 * kDays[j] / 365.0, 1e-3) << j;
    EXPECT_NEAR(Water(1, j).Ene(0), 12000.0 * kDays[j] / 365.0, 1e-3) << j;
    sum += Water(1, j).Ene(0);
  }
  EXPECT_NEAR(sum, 12000.0, 0.01);
  // The month powers are not the hot water's to set.
  EXPECT_FLOAT_EQ(Water(1, 3).Eff(1), 7.0f);
  EXPECT_FLOAT_EQ(Water(1, 4).Eff(1), 0.0f);
}

TEST_F(HotWaterResults, TheMonthWeightFollowsSharesProfileAndDayShare) {
  struct Case {
    const char* name;
    void (*set)();
    int month;
    double part1;  // Wh/m2 of part 1 in that month
    double part2;
  };
  const Case cases[] = {
      // July out of operation: the other months share the year, 334 days.
      {"july off", [] { MonthDistrub().MonthDistrub_Factors.at(5, 7) = 0.0f; }, 8, 3000.0 * 31 / 334,
       9000.0 * 31 / 334},
      {"july off itself", [] { MonthDistrub().MonthDistrub_Factors.at(5, 7) = 0.0f; }, 7, 0.0, 0.0},
      // No shares at all: days over 365, even where the days do not add up to 365.
      {"no shares",
       [] {
         for (int j = 1; j <= 12; ++j) {
           MonthDistrub().MonthDistrub_Factors.at(5, j) = 0.0f;
           MonthDistrub().DaysOnMonth.at(0, j) = 30.0f;
         }
       },
       5, 3000.0 * 30 / 365, 9000.0 * 30 / 365},
      // The profile multiplies the month's weight when it is switched on, and only then.
      {"profile on",
       [] {
         projectInput().DistSTAR_Aktiv = 1;
         Pv().Pv_HotWaterMonthProfile.at(1) = 2.0f;
       },
       1, 2 * 3000.0 * 31 / 365, 2 * 9000.0 * 31 / 365},
      {"profile off", [] { Pv().Pv_HotWaterMonthProfile.at(1) = 2.0f; }, 1, 3000.0 * 31 / 365,
       9000.0 * 31 / 365},
      // Everything in part 1.
      {"day share 100", [] { QVV().ford = 100.0f; }, 2, 12000.0 * 28 / 365, 0.0},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set();
    HotWaterToResults();
    EXPECT_NEAR(Water(1, c.month).Ene(1), c.part1, 1e-3) << c.name;
    EXPECT_NEAR(Water(1, c.month).Ene(2), c.part2, 1e-3) << c.name;
    EXPECT_NEAR(Water(1, c.month).Ene(0), c.part1 + c.part2, 2e-3) << c.name;
  }
}

TEST_F(HotWaterResults, TheCurrentUserDayOnly) {
  runTables().USERDAY_I = 2;
  HotWaterToResults();
  EXPECT_FLOAT_EQ(Water(2, 0).Ene(0), 12000.0f);
  EXPECT_NEAR(Water(2, 1).Ene(0), 12000.0 * 31 / 365, 1e-3);
  EXPECT_FLOAT_EQ(Water(1, 0).Ene(0), 0.0f);
  EXPECT_FLOAT_EQ(Water(1, 1).Ene(0), 0.0f);
}

}  // namespace
}  // namespace qn7
