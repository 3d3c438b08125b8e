// Statistics of a climate's class hours: the sums and share thresholds, the temperatures exceeded
// during a share of the hours (walked from the cold and the warm end), the climate file's and the
// test year's degree hours, and the share rows of the test-year window. Every table here is
// counted by hand.
#include "dialogs/climate/climate_statistics.h"

#include <gtest/gtest.h>

#include "dialogs/climate/climate_data_sveby_dialog.h"
#include "model/run/climate_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Day part 1 day hours, 2 night hours, column 1 the hourly temperatures.
void PutClassHours(ClimateHoursByClass& t, int part, int c, Integer hours) { t.at(part, 1, c) = hours; }

TEST(ClassHourSums, ThresholdsAndMeanOfAYear) {
  ClimateHoursByClass t;
  PutClassHours(t, 1, 0, 3650);   // 3650 day hours at 0 degC
  PutClassHours(t, 2, 10, 5110);  // 5110 night hours at 5 degC
  const ClassHourSums s = ComputeClassHourSums(t);
  EXPECT_EQ(s.TotalHours, 8760);
  // 8760 / 250 = 35.04, / 100 = 87.6, / 50 = 175.2
  EXPECT_EQ(s.Hours04Pct, 35);
  EXPECT_EQ(s.Hours1Pct, 88);
  EXPECT_EQ(s.Hours2Pct, 175);
  // (5110 * 5) / 8760 = 2.91667
  EXPECT_NEAR(s.MeanTemp, 2.91667, 1e-4);
  EXPECT_EQ(s.At(0), 3650);
}

TEST(ClassHourSums, EmptyTableHasNoMean) {
  const ClassHourSums s = ComputeClassHourSums(ClimateHoursByClass{});
  EXPECT_EQ(s.TotalHours, 0);
  EXPECT_EQ(s.MeanTemp, 0.0f);
}

TEST(ExceededTemperatures, ThresholdCrossedInsideAClassInterpolates) {
  ClimateHoursByClass t;
  PutClassHours(t, 2, -40, 25);
  PutClassHours(t, 2, -30, 40);
  PutClassHours(t, 1, 10, 3650);
  PutClassHours(t, 2, 10, 5045);  // 8760 in all: thresholds 35, 88, 175
  const ExceededTemperatures e = ComputeExceededTemperatures(ComputeClassHourSums(t));
  // 10 of the 40 hours of class -30 are needed: -15 + 0.5 * 10 / 40
  ASSERT_TRUE(e.cold04);
  EXPECT_DOUBLE_EQ(*e.cold04, -14.875);
  // 88 - 65 = 23 of 8695 hours in class 10: 5 + 0.5 * 23 / 8695
  ASSERT_TRUE(e.cold1);
  EXPECT_NEAR(*e.cold1, 5.0013226, 1e-6);
  // From the warm end class 10 alone holds 8695 > 35: 5.5 - 0.5 * 35 / 8695
  ASSERT_TRUE(e.warm04);
  EXPECT_NEAR(*e.warm04, 5.4979873, 1e-6);
  EXPECT_NEAR(*e.warm2, 5.5 - 0.5 * 175.0 / 8695.0, 1e-9);
}

TEST(ExceededTemperatures, ExactHitTakesTheClassEdgeOnEachSide) {
  ClimateHoursByClass t;
  PutClassHours(t, 2, -40, 35);  // the cold 0.4 % reached exactly at the end of class -40
  PutClassHours(t, 1, 60, 35);   // the warm 0.4 % reached exactly in class 60
  PutClassHours(t, 1, 0, 3615);
  PutClassHours(t, 2, 0, 5075);  // 8760 in all
  const ExceededTemperatures e = ComputeExceededTemperatures(ComputeClassHourSums(t));
  EXPECT_DOUBLE_EQ(*e.cold04, -19.5);  // upper edge (k + 1) / 2
  EXPECT_DOUBLE_EQ(*e.warm04, 30.0);   // lower edge k / 2
}

TEST(ClimateFileDegreeHours, HeatingBelowTheLimitAndCoolingAboveTheBase) {
  ClimateHoursByClass t;
  PutClassHours(t, 1, 0, 1825);   // half a year's day hours: scaled by 3650 / 1825 = 2
  PutClassHours(t, 2, 10, 5000);  // 5 degC
  PutClassHours(t, 2, 30, 110);   // 15 degC, above the limit of 11
  const auto heat = ClimateFileDegreeHours(t, 20.0f, 11.0f, DegreeKind::Heating);
  ASSERT_TRUE(heat);
  EXPECT_FLOAT_EQ(heat->day, 20.0f * 1825 * 2);  // 73000
  EXPECT_FLOAT_EQ(heat->night, 15.0f * 5000);    // 75000 (fn = 5110 / 5110)
  // Heating with the limit above the base counts every class below the base: 15 degC too.
  const auto wide = ClimateFileDegreeHours(t, 20.0f, 25.0f, DegreeKind::Heating);
  EXPECT_FLOAT_EQ(wide->night, 15.0f * 5000 + 5.0f * 110);
  // Cooling to 10 from 11 up: only the 15 degC hours, 5 K each.
  const auto cool = ClimateFileDegreeHours(t, 10.0f, 11.0f, DegreeKind::Cooling);
  EXPECT_FLOAT_EQ(cool->day, 0.0f);
  EXPECT_FLOAT_EQ(cool->night, 5.0f * 110);
  ClimateHoursByClass nights;
  PutClassHours(nights, 2, 10, 5110);
  EXPECT_FALSE(ClimateFileDegreeHours(nights, 20.0f, 11.0f, DegreeKind::Heating));
}

TEST(ClimateYearsText, PeriodForms) {
  EXPECT_EQ(ClimateYearsText(6190.0f, "short", "none"), "61 - 90");
  EXPECT_EQ(ClimateYearsText(30.0f, "short", "none"), "30");
  EXPECT_EQ(ClimateYearsText(-1.0f, "short", "none"), "short");
  EXPECT_EQ(ClimateYearsText(0.0f, "short", "none"), "none");
}

TEST(TestYearDegreeHours, BandScalingLimitsAndKinds) {
  ClimateHoursByClass t;
  PutClassHours(t, 1, 0, 3650);
  PutClassHours(t, 2, 10, 5000);
  PutClassHours(t, 2, 40, 110);  // 20 degC, outside the default band's top of 17
  // Defaults: heating to 20 from -99 (held to -50) to 17; the band holds 5000 night hours, so
  // fn = 5110 / 5000 = 1.022.
  const auto heat = TestYearDegreeHours(t, 20.0, 17.0, -99.0, DegreeKind::Heating);
  ASSERT_TRUE(heat);
  EXPECT_FLOAT_EQ(heat->day, 73000.0f);
  EXPECT_NEAR(heat->night, 15.0 * 5000 * 1.022, 0.05);  // 76650
  // Both, base 5 over the whole range: -5 K * 3650 by day; 0 K and +15 K * 110 by night.
  const auto both = TestYearDegreeHours(t, 5.0, 60.0, -60.0, DegreeKind::Both);
  EXPECT_FLOAT_EQ(both->day, -18250.0f);
  EXPECT_FLOAT_EQ(both->night, 1650.0f);
  // Cooling with the base above the band: zero, not empty.
  const auto cool = TestYearDegreeHours(t, 25.0, 17.0, -99.0, DegreeKind::Cooling);
  ASSERT_TRUE(cool);
  EXPECT_FLOAT_EQ(cool->day + cool->night, 0.0f);
  EXPECT_FALSE(TestYearDegreeHours(t, 20.0, -10.0, 10.0, DegreeKind::Heating));  // upper below lower
}

class TestYearShareRows : public test::StateTest {};

TEST_F(TestYearShareRows, TargetInsideAClassAndTheTwoEnds) {
  ClimateHoursByClass& t = climateTables().Kv_TempHours;
  PutClassHours(t, 1, -40, 20);
  PutClassHours(t, 2, -39, 40);
  PutClassHours(t, 1, 0, 940);  // 1000 hours in all
  // 30 hours wanted at or below: 20 counted up to class -40, class -39 holds 40:
  // (-40 + 10 / 40) / 2
  const auto inside = TestYearShareTemperature(0, 0.03);
  ASSERT_TRUE(inside);
  EXPECT_NEAR(inside->value, -19.875, 1e-9);
  // A share of 100 % counts nothing: the coldest occupied class.
  EXPECT_DOUBLE_EQ(TestYearShareTemperature(0, 0.0)->value, -20.0);
  // A share of 0 % counts everything: the mean (20 * -20 + 40 * -19.5) / 1000
  EXPECT_NEAR(TestYearShareTemperature(0, 1.0)->value, -1.18, 1e-9);
  // Night time only: 40 hours at -19.5.
  EXPECT_DOUBLE_EQ(TestYearShareTemperature(2, 0.5)->value, -19.5);
  // No hours in the part: nothing to show.
  climateTables().Kv_TempHours = ClimateHoursByClass{};
  EXPECT_FALSE(TestYearShareTemperature(0, 0.5));
}

}  // namespace
}  // namespace qn7
