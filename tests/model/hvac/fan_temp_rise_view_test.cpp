// The fan temperature-rise view: the SFP law at the five flows and the warming of the air, worked
// by hand. The warming of air taking a share p of an SFP S [kJ/m³] is p S / 1.2156 degC.
#include "model/hvac/fan_temp_rise_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/hvac/fan_heat_distribution.h"

namespace qn7 {
namespace {

FanTempRiseInputs TempRiseInputs(Single part, Single minPower, Single n, Single sfp, std::array<Single, 5> flows) {
  FanTempRiseInputs in;
  in.frictionShare = part;
  in.minPower = minPower;
  in.exponent = n;
  in.sfp = sfp;
  in.flows = flows;
  return in;
}

TEST(FanTempRiseView, SfpAndRiseAtTheFiveFlows) {
  struct Case {
    const char* name;
    FanTempRiseInputs in;
    std::array<double, 5> sfp;
    std::array<double, 5> rise;
  };
  const Case cases[] = {
      // m = 0, n = 3, F = 1: S_i = 2 (q_i / 1)^3 = 2, 0.25, 1.024, 0.016, 0.002; all the power heats
      // the air: 2000 / 1215.6 = 1.645278, 250 / 1215.6 = 0.205660, 1024 / 1215.6 = 0.842382,
      // 16 / 1215.6 = 0.013162, 2 / 1215.6 = 0.001645.
      {"no minimum", TempRiseInputs(100, 0, 3, 2.0f, {1.0f, 0.5f, 0.8f, 0.2f, 0.1f}),
       {2.0, 0.25, 1.024, 0.016, 0.002},
       {1.645278, 0.205660, 0.842382, 0.013162, 0.001645}},
      // m = 0.3, n = 3, F = 0.3 + 0.7^3 = 0.643. Half flow: 1.5 (0.3 + 0.35^3) / 0.643 =
      // 1.5 x 0.342875 / 0.643 = 0.799864; day 0.8: 1.5 (0.3 + 0.56^3) / 0.643 = 1.5 x 0.475616 /
      // 0.643 = 1.109524; night 0.2: 1.5 (0.3 + 0.14^3) / 0.643 = 1.5 x 0.302744 / 0.643 = 0.706246;
      // a tenth: 1.5 (0.3 + 0.07^3) / 0.643 = 1.5 x 0.300343 / 0.643 = 0.700645. Half the power
      // heats the air: 0.5 x 1500 / 1215.6 = 0.616979 at the maximum flow, and so on.
      {"a minimum flow share", TempRiseInputs(50, 30, 3, 1.5f, {4.0f, 2.0f, 3.2f, 0.8f, 0.4f}),
       {1.5, 0.799864, 1.109524, 0.706246, 0.700645},
       {0.616979, 0.328999, 0.456369, 0.290492, 0.288188}},
      // The lower limits: S 0 counts as 0.1, q0 0 as 0.1, every other flow 0 as 0.001; n = 1:
      // S_i = 0.1 x 0.001 / 0.1 = 0.001; the rise at q0 100 / 1215.6 = 0.082264.
      {"lower limits", TempRiseInputs(100, 0, 1, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}),
       {0.1, 0.001, 0.001, 0.001, 0.001},
       {0.082264, 0.000823, 0.000823, 0.000823, 0.000823}},
      // No friction share: the fan does not warm the air in this view.
      {"no friction", TempRiseInputs(0, 30, 3, 1.5f, {4.0f, 2.0f, 3.2f, 0.8f, 0.4f}),
       {1.5, 0.799864, 1.109524, 0.706246, 0.700645},
       {0, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    const FanTempRiseFigures f = FanTempRiseView(k.in);
    EXPECT_TRUE(f.defined) << k.name;
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(f.sfp[i], k.sfp[i], 2e-6) << k.name << " flow " << i;
      EXPECT_NEAR(f.rise[i], k.rise[i], 2e-6) << k.name << " flow " << i;
    }
  }
}

TEST(FanTempRiseView, TheRiseDoesNotGrowWithTheFlowUnit) {
  // The same system in l/s and in m³/s: the warming of the air is the same.
  const FanTempRiseFigures litres = FanTempRiseView(TempRiseInputs(100, 30, 3, 1.5f, {1000, 500, 800, 200, 100}));
  const FanTempRiseFigures cubic = FanTempRiseView(TempRiseInputs(100, 30, 3, 1.5f, {1.0f, 0.5f, 0.8f, 0.2f, 0.1f}));
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(litres.rise[i], cubic.rise[i], 1e-6) << i;
  // 1.5 kJ/m³ over 1.2156 kJ/(m³ K) = 1.233959 K, the fan-heat model's own figure.
  EXPECT_NEAR(litres.rise[0], 1.233959, 1e-6);
  EXPECT_NEAR(FanAirTempRise(1.5, 1.0), 1.233959, 1e-6);
}

TEST(FanTempRiseView, AFractionalPowerOfANegativeBaseIsNoFigure) {
  // Minimum 150 %: 1 - m = -0.5, whose square root does not exist.
  const FanTempRiseFigures f = FanTempRiseView(TempRiseInputs(100, 150, 0.5f, 1.5f, {1, 0.5f, 0.8f, 0.2f, 0.1f}));
  EXPECT_FALSE(f.defined);
  // A whole exponent has a value: F = 1.5 + (-0.5)^3 = 1.375; half flow 1.5 (1.5 - 0.015625) / 1.375.
  const FanTempRiseFigures g = FanTempRiseView(TempRiseInputs(100, 150, 3, 1.5f, {1, 0.5f, 0.8f, 0.2f, 0.1f}));
  EXPECT_TRUE(g.defined);
  EXPECT_NEAR(g.sfp[1], 1.619318, 2e-6);
}

TEST(FanTempRiseView, ALowerFlowAboveTheMaximumMakesTheMaximum) {
  struct Case {
    Integer index;
    Single maxFlow;
    Single typed;
    std::optional<Single> newMax;
  };
  for (const Case k : {Case{0, 4.0f, 9.0f, std::nullopt}, Case{2, 4.0f, 5.0f, 5.0045f}, Case{1, 4.0f, 4.0f, std::nullopt},
                       Case{4, 4.0f, 3.0f, std::nullopt}, Case{3, 0.0f, 0.05f, std::nullopt},
                       Case{3, 0.0f, 0.2f, 0.2045f}}) {
    const std::optional<Single> got = FanTempRiseNewMaxFlow(k.index, k.maxFlow, k.typed);
    ASSERT_EQ(got.has_value(), k.newMax.has_value()) << k.index << " " << k.typed;
    if (got) {
      EXPECT_FLOAT_EQ(*got, *k.newMax);
    }
  }
}

}  // namespace
}  // namespace qn7
