// The part-year operating days: the days the window starts from, the recount that switches the
// part-year calculation, and what OK stores for the run.
#include "calc/part_year_days.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using PartYearDays = test::StateTest;

std::array<std::string, 13> DesignDays() {
  return {"365", "31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
}

std::string Point(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

TEST_F(PartYearDays, RecountFollowsTheMonthsAgainstAWholeYear) {
  auto days = DesignDays();
  EXPECT_DOUBLE_EQ(PartYearDaySum(days), 365);
  EXPECT_FALSE(PartYearDaysDiffer(365));
  EXPECT_FALSE(PartYearDaysDiffer(365.0009));
  days[1] = "30";
  EXPECT_DOUBLE_EQ(PartYearDaySum(days), 364);
  EXPECT_TRUE(PartYearDaysDiffer(364));
  days[1] = "";  // an empty box counts 0: 365 - 31
  EXPECT_DOUBLE_EQ(PartYearDaySum(days), 334);
  days[1] = "15,5";  // a decimal comma reads
  EXPECT_DOUBLE_EQ(PartYearDaySum(days), 349.5);
}

TEST_F(PartYearDays, StartsFromTheOperatingPeriodsUnlessOnAndOkStoresForTheRun) {
  // Group 0 operating half of January and all of February: 31 x 0.5 and 28 x 1.
  MonthDistrubInput& md = MonthDistrub();
  for (int m = 0; m <= 12; ++m) md.DaysOnMonth.at(0, m) = 0;
  md.DaysOnMonth.at(0, 1) = 15.5f;
  md.DaysOnMonth.at(0, 2) = 28;
  md.DaysOnMonth.at(0, 0) = 43.5f;
  Pv().Pv_TimeDefUse = 0;
  auto texts = PartYearDayTexts();
  EXPECT_EQ(Point(texts[0]), "43.5");
  EXPECT_EQ(Point(texts[1]), "15.5");
  EXPECT_EQ(texts[3], "0");

  // OK with the box cleared stores the defaults whatever the boxes show.
  StorePartYearDays(false, DesignDays());
  EXPECT_EQ(Pv().Pv_TimeDefUse, 0);
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(1), 15.5f);
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(4), 0.0f);

  auto typed = DesignDays();
  typed[2] = "14";
  typed[0] = "351";
  StorePartYearDays(true, typed);
  EXPECT_EQ(Pv().Pv_TimeDefUse, 1);
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(2), 14.0f);
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(0), 351.0f);
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(12), 31.0f);
  // Opened again, the window shows the stored days.
  texts = PartYearDayTexts();
  EXPECT_EQ(texts[2], "14");
  EXPECT_EQ(texts[0], "351");
}

}  // namespace
}  // namespace qn7
