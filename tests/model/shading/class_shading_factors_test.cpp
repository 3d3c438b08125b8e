#include "model/shading/class_shading_factors.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/bounded_array.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// ShadingFactors(r, d, period) as the horizon object holds it.
BoundedArray<Single> PeriodFactors(Single whole, Single period1, Single period2) {
  BoundedArray<Single> sf(0, 2, 0, 5, 0, 2);
  for (int r = 0; r <= 2; ++r) {
    for (int d = 0; d <= 5; ++d) {
      sf(r, d, 0) = whole;
      sf(r, d, 1) = period1;
      sf(r, d, 2) = period2;
    }
  }
  return sf;
}

// Cumulative shares of day parts 1 and 2 given for the classes where they rise; below the first
// class given they are 0, above the last they keep the last value.
EffectiveHoursTable Shares(const std::map<int, Single>& part1, const std::map<int, Single>& part2) {
  EffectiveHoursTable table;
  const auto fill = [&](int part, const std::map<int, Single>& rising) {
    Single value = 0;
    for (int t = kClassMin; t <= kClassMax; ++t) {
      if (auto it = rising.find(t); it != rising.end()) value = it->second;
      table.at(part, t) = value;
    }
  };
  fill(1, part1);
  fill(2, part2);
  // Day part 0 is not read.
  for (int t = kClassMin; t <= kClassMax; ++t) table.at(0, t) = 55;
  return table;
}

// A tiny climate: day part 1 from -10 to -6 degC classes, day part 2 from -12 to -9. One running
// sum ends on a half (75 + 10.5 + 75), which goes to the even whole number. The running sums are
// 25, 75, 160, 290, 450, 640, 840 and then 200 more per class: 22040 at class 100.
EffectiveHoursTable TinyClimate() {
  return Shares({{-10, 10.5f}, {-9, 30}, {-8, 60}, {-7, 90}, {-6, 100}},
                {{-12, 25}, {-11, 50}, {-10, 75}, {-9, 100}});
}

TEST(ClassShadingFactorsDistribution, TinyClimateByHand) {
  const BoundedArray<Single> sf = PeriodFactors(0.7f, 0.9f, 0.5f);
  ClassShadingFactors sft;
  TempDistrube_SFT(sf, TinyClimate(), sft);
  // Up to class 11 (4240 / 22040 <= 0.2): period 1, the sun of the highest noon sun.
  for (int t : {-100, -12, -6, 0, 11}) EXPECT_EQ(sft(0, 0, t), 0.9f) << t;
  // Class 12: 4440 / 22040 = 0.2014519, w = 0.0024199.
  EXPECT_FLOAT_EQ(sft(0, 0, 12), 0.89903206f);
  // Class 40: 10040 / 22040 = 0.4555354, w = 0.4258923.
  EXPECT_FLOAT_EQ(sft(1, 3, 40), 0.72964305f);
  // Class 77: 17440 / 22040 = 0.7912886, w = 0.9854809.
  EXPECT_FLOAT_EQ(sft(2, 5, 77), 0.50580764f);
  // From class 78 (17640 / 22040 >= 0.8): period 2.
  for (int t : {78, 90, 100}) EXPECT_EQ(sft(2, 4, t), 0.5f) << t;
}

TEST(ClassShadingFactorsDistribution, EvenlyRisingClimate) {
  // Both shares rise evenly over -60..60: (t + 61) / 121 * 100. Total 20200.
  std::map<int, Single> rising;
  for (int t = -60; t <= 60; ++t) rising[t] = static_cast<Single>((t + 61) / 121.0 * 100);
  ClassPeriodWeights weights;
  ComputeClassPeriodWeights(Shares(rising, rising), weights);
  const auto mixOf = [&](int t) { return weights.mix[t - kClassMin]; };
  const auto weightOf = [&](int t) { return weights.weight[t - kClassMin]; };
  EXPECT_EQ(mixOf(-100), ClassPeriodMix::Period1);
  EXPECT_EQ(mixOf(8), ClassPeriodMix::Period1);
  EXPECT_EQ(mixOf(9), ClassPeriodMix::Blend);
  EXPECT_NEAR(weightOf(9), 0.0056, 5e-5);
  EXPECT_EQ(mixOf(79), ClassPeriodMix::Blend);
  EXPECT_NEAR(weightOf(79), 0.9868, 5e-5);
  EXPECT_EQ(mixOf(80), ClassPeriodMix::Period2);
  EXPECT_EQ(mixOf(100), ClassPeriodMix::Period2);
}

TEST(ClassShadingFactorsDistribution, ExactThresholdsAreNotBlended) {
  // Running sums 200, 400, 600, 800, 1000 over classes 0..4 and 1000 after: q is exactly
  // single(0.2) at class 0 and single(0.8) at class 3.
  const EffectiveHoursTable shares =
      Shares({{0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 0}}, {{0, 100}, {5, 0}, {1, 100}, {4, 100}});
  ClassShadingFactors sft;
  TempDistrube_SFT(PeriodFactors(0.7f, 0.9f, 0.5f), shares, sft);
  EXPECT_EQ(sft(0, 0, 0), 0.9f);
  EXPECT_EQ(sft(0, 0, 3), 0.5f);
  EXPECT_NEAR(sft(0, 0, 1), 0.9 - 0.4 * (0.4 - 0.2) / 0.6, 1e-6);
}

TEST(ClassShadingFactorsDistribution, EveryTypeAndDirectionKeepsItsOwnFactors) {
  BoundedArray<Single> sf(0, 2, 0, 5, 0, 2);
  for (int r = 0; r <= 2; ++r) {
    for (int d = 0; d <= 5; ++d) {
      sf(r, d, 0) = 0;
      sf(r, d, 1) = static_cast<Single>(0.1 * r + 0.01 * d);
      sf(r, d, 2) = static_cast<Single>(0.5 + 0.1 * r + 0.01 * d);
    }
  }
  ClassShadingFactors sft;
  sft.Fill(-1);
  TempDistrube_SFT(sf, TinyClimate(), sft);
  for (int r = 0; r <= 2; ++r) {
    for (int d = 0; d <= 5; ++d) {
      EXPECT_EQ(sft(r, d, -100), sf(r, d, 1));
      EXPECT_EQ(sft(r, d, 100), sf(r, d, 2));
      EXPECT_FLOAT_EQ(sft(r, d, 40), static_cast<Single>(sf(r, d, 1) + 0.4258923 * 0.5));
    }
  }
}

TEST(ClassShadingFactorsDistribution, EqualPeriodsGiveOneValueEverywhereAndRerunsAgree) {
  ClassShadingFactors first;
  TempDistrube_SFT(PeriodFactors(0.3f, 0.62f, 0.62f), TinyClimate(), first);
  for (int t = kClassMin; t <= kClassMax; ++t) EXPECT_FLOAT_EQ(first(2, 1, t), 0.62f) << t;
  ClassShadingFactors second = first;
  TempDistrube_SFT(PeriodFactors(0.3f, 0.62f, 0.62f), TinyClimate(), second);
  EXPECT_EQ(first, second);
}

TEST(ClassShadingFactorsDistribution, WithoutClimateSharesEveryClassTakesTheWholeYear) {
  // No climate prepared: nothing ranks the classes, so none is treated as summer or winter.
  ClassShadingFactors sft;
  TempDistrube_SFT(PeriodFactors(0.7f, 0.9f, 0.5f), EffectiveHoursTable{}, sft);
  for (int t : {-100, 0, 100}) EXPECT_EQ(sft(1, 2, t), 0.7f) << t;
}

TEST(ClassShadingFactorsDistribution, TableIndexesAreChecked) {
  ClassShadingFactors sft;
  EXPECT_THROW(sft(3, 0, 0), RuntimeError);
  EXPECT_THROW(sft(0, 6, 0), RuntimeError);
  EXPECT_THROW(sft(0, 0, 101), RuntimeError);
  EXPECT_NO_THROW(sft(2, 5, -100));
}

class ClassShadingFactorsRun : public test::StateTest {};

TEST_F(ClassShadingFactorsRun, ReadsTheRunsCumulativeShares) {
  runTables().Kv_FikPartOfYear = TinyClimate();
  ClassShadingFactors sft;
  TempDistrube_SFT(PeriodFactors(0.7f, 0.9f, 0.5f), sft);
  EXPECT_FLOAT_EQ(sft(0, 0, 12), 0.89903206f);
}

}  // namespace
}  // namespace qn7
