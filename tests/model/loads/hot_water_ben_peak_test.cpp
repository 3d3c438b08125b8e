// The year's energy from one month's value and the estimated peak power of the 2017 hot-water
// dialog, by year profile, with the dialog's worked figures.
#include "model/loads/hot_water_ben_peak.h"

#include <gtest/gtest.h>

#include <optional>

namespace qn7 {
namespace {

// The typical energy profile of a new project, January to December (mean 1.0).
HotWaterBenMonthTable HwBenTypicalProfile() {
  return {0, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f, 0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 0};
}

HotWaterBenMonthTable HwBenOnes() {
  HotWaterBenMonthTable t{};
  for (int m = 1; m <= 12; ++m) t[static_cast<std::size_t>(m)] = 1;
  return t;
}

TEST(HotWaterBenMonthInput, YearFromAugustByProfile) {
  HotWaterBenProfiles p;
  p.energy = HwBenTypicalProfile();
  p.tempRise = HwBenOnes();
  p.tempRise[8] = 0.8f;
  p.flow = HwBenOnes();
  struct Case {
    int profile;
    std::optional<Single> year;
  };
  const Case cases[] = {
      {0, 120.0f},           // 10 x 12
      {-1, 120.0f},          // no profile chosen: even
      {1, 171.4986f},        // 10 x 12 x 1.0 / 0.7 + 0.07
      {2, 147.5f},           // 10 x 12 x (11.8 / 12) / 0.8
      {3, 147.5f},           // flow 1 everywhere: as profile 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    const std::optional<Single> y = HotWaterBenYearFromMonth(c.profile, 8, 10, p);
    ASSERT_TRUE(y.has_value());
    EXPECT_NEAR(*y, *c.year, 1e-3);
  }
  // Profile 3 with half the flow in August: 120 x (11.5 / 12) / 0.5 / 1 = 230.
  p.tempRise = HwBenOnes();
  p.flow[8] = 0.5f;
  EXPECT_NEAR(*HotWaterBenYearFromMonth(3, 8, 10, p), 230.0f, 1e-3);
  EXPECT_EQ(HotWaterBenProfileNumber(-1), 0);
  EXPECT_EQ(HotWaterBenProfileNumber(3), 3);
}

TEST(HotWaterBenMonthInput, AZeroMonthOrNoMonthGivesNoYear) {
  HotWaterBenProfiles p;
  p.energy = HwBenTypicalProfile();
  p.tempRise = HwBenOnes();
  p.flow = HwBenOnes();
  p.energy[3] = 0;
  p.tempRise[4] = 0;
  p.flow[5] = 0;
  EXPECT_FALSE(HotWaterBenYearFromMonth(1, 3, 10, p));
  EXPECT_FALSE(HotWaterBenYearFromMonth(2, 4, 10, p));
  EXPECT_FALSE(HotWaterBenYearFromMonth(3, 4, 10, p));
  EXPECT_FALSE(HotWaterBenYearFromMonth(3, 5, 10, p));
  EXPECT_FALSE(HotWaterBenYearFromMonth(0, 0, 10, p));
  // A month's value of 0 (a text that is no number) gives 0, or 0.07 for the typical profile.
  EXPECT_NEAR(*HotWaterBenYearFromMonth(1, 8, 0, p), 0.07f, 1e-6);
  EXPECT_FLOAT_EQ(*HotWaterBenYearFromMonth(0, 8, 0, p), 0.0f);
}

TEST(HotWaterBenPeak, YearPartFactorsWinterAboveSummerForTheTypicalProfile) {
  // warm = 0.8 + 0.6 + 0.7 + (0.55 + 0.9 + 0.8 + 0.5) = 4.85; cold = 1.2 + 1.3 + 1.2 +
  // (0.55 + 1.3 + 1.1 + 0.5) = 7.15; mean 6: summer 1 - 1.5 x 1.15 / 6 = 0.7125, winter 1.2875.
  const auto y = HotWaterBenYearPartFactorsOf(1, HwBenTypicalProfile());
  ASSERT_TRUE(y.has_value());
  EXPECT_NEAR(y->winter, 1.2875f, 1e-5);
  EXPECT_NEAR(y->summer, 0.7125f, 1e-5);
  const auto even = HotWaterBenYearPartFactorsOf(0, {});
  ASSERT_TRUE(even.has_value());
  EXPECT_FLOAT_EQ(even->winter, 1.0f);
  EXPECT_FLOAT_EQ(even->summer, 1.0f);
  EXPECT_FALSE(HotWaterBenYearPartFactorsOf(3, HwBenTypicalProfile()));
  EXPECT_FALSE(HotWaterBenYearPartFactorsOf(2, {}));  // no temperature rise: nothing to divide by
}

TEST(HotWaterBenPeak, PeakIsTheMeanPowerTimesTheLargestPeriodFactor) {
  struct Case {
    int profile;
    Single day, week, workingDays, energy;
    Single peak;
  };
  const Case cases[] = {
      // 8.76 MWh a year is 1 kW on average. Even shares: d = w = 1 within rounding.
      {0, 41.67f, 71.43f, 5, 8.76f, 1.0001f},
      // d = 50 x 24 / 1000 = 1.2, w = 0.7, holidays 1.3: 1.3 x 1.2 = 1.56.
      {0, 50, 50, 5, 8.76f, 1.56f},
      // A six-day working week: w = 0.5 x 7 / 6, holidays 2 - w = 1.41667.
      {0, 100.0f / 2.4f, 50, 6, 8.76f, 1.416667f},
      // The typical profile with even shares: the winter factor 1.2875.
      {1, 100.0f / 2.4f, 50.0f / 0.7f, 5, 8.76f, 1.2875f},
      // 3 MWh (150 m2 at 20 kWh/m2) is 0.34247 kW on average, x 1.56.
      {0, 50, 50, 5, 3, 0.534247f},
      // Profile 3 forms no year-part factor; no working day gives no week factor.
      {3, 50, 50, 5, 8.76f, 0},
      {0, 50, 50, 0, 8.76f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.peak);
    HotWaterBenPeakInput in;
    in.profile = c.profile;
    in.dayShare = c.day;
    in.weekdayShare = c.week;
    in.workingDays = c.workingDays;
    in.energy = c.energy;
    in.monthFactors = HwBenTypicalProfile();
    EXPECT_NEAR(HotWaterBenPeakPower(in), c.peak, 2e-4);
  }
  // Profile 2 takes the temperature rise: flat factors give an even year.
  HotWaterBenPeakInput in;
  in.profile = 2;
  in.dayShare = 50;
  in.weekdayShare = 50;
  in.energy = 8.76f;
  in.monthFactors = HwBenTypicalProfile();
  in.tempRise = HwBenOnes();
  EXPECT_NEAR(HotWaterBenPeakPower(in), 1.56f, 1e-4);
}

}  // namespace
}  // namespace qn7
