#include "model/hvac/fan_heat_distribution.h"

#include <gtest/gtest.h>

#include <array>

namespace qn7 {
namespace {

FanHeatInputs FanInputsAll(double eff, double SFP) {
  FanHeatInputs in;
  in.system = 1;
  in.supplyMotorEff = in.supplyFanEff = in.exhaustMotorEff = in.exhaustFanEff = eff;
  in.SFP = SFP;
  return in;
}

TEST(FanHeatDistribution, NinetyPercentFansWithoutShares) {
  // ηS = ηE = 0.81, λ = 0.19; motors outside the air: σ = 1 − 0.9 = 0.1.
  // k = 10·2/1215.6 = 0.0164527; fan rise 100·k·0.19·(0.1/0.19)·(0.81/1.62) = 100·k·0.05
  // = 0.0822639. Motor heat (1 − 0.9)·2/2 = 0.1.
  const FanHeatDistribution d = UpdateFanDetails(FanInputsAll(90.0, 2.0));
  EXPECT_DOUBLE_EQ(d.remainderShare, 100.0);
  for (double rise : d.positionRise) EXPECT_DOUBLE_EQ(rise, 0.0);
  EXPECT_DOUBLE_EQ(d.supplyAirTemp, 16.0);
  EXPECT_NEAR(d.supplyFanRise, 0.0822639, 1e-6);
  EXPECT_NEAR(d.exhaustFanRise, 0.0822639, 1e-6);
  EXPECT_NEAR(d.supplyMotorHeat, 0.1, 1e-12);
  EXPECT_NEAR(d.exhaustMotorHeat, 0.1, 1e-12);
  EXPECT_TRUE(d.supplyMotorShown);
  EXPECT_TRUE(d.exhaustMotorShown);
  EXPECT_FALSE(d.supplyMotorOutOfRange);
}

TEST(FanHeatDistribution, SharesAndASupplyFanAfterTheHeatExchanger) {
  // All 80 %: ηS = ηE = 0.64, λ = 0.36. Supply motor in the duct: σS = 0.36; exhaust motor
  // outside: σE = 0.2. SFP 1.5: k = 15/1215.6 = 0.0123396, w = 0.64·k = 0.00789734.
  FanHeatInputs in = FanInputsAll(80.0, 1.5);
  in.supplyMotorInDuct = true;
  in.supplyFanAfterHx = true;
  in.share = {10, 20, 5, 15, 0, 10, 0, 30};
  const FanHeatDistribution d = UpdateFanDetails(in);
  EXPECT_NEAR(d.remainderShare, 40.0, 1e-12);  // 100 − 60
  EXPECT_NEAR(d.positionRise[0], 0.0789734, 1e-6);
  EXPECT_NEAR(d.positionRise[1], 0.157947, 1e-6);
  EXPECT_NEAR(d.positionRise[2], 0.323791, 1e-6);  // (5 + 100·0.36)·w = 41·w
  EXPECT_NEAR(d.positionRise[3], 0.118460, 1e-6);
  EXPECT_NEAR(d.positionRise[4], 0.0, 1e-12);
  EXPECT_NEAR(d.supplyAirTemp, 16.236920, 1e-6);  // 16 + 30·w
  // 100·k·0.36·(0.36/0.36)·0.5 = 0.222113; 100·k·0.36·(0.2/0.36)·0.5 = 0.123396.
  EXPECT_NEAR(d.supplyFanRise, 0.222113, 1e-6);
  EXPECT_NEAR(d.exhaustFanRise, 0.123396, 1e-6);
  EXPECT_FALSE(d.supplyMotorShown);
  EXPECT_EQ(d.supplyMotorHeat, 0.0);
  EXPECT_NEAR(d.exhaustMotorHeat, 0.15, 1e-12);  // (1 − 0.8)·1.5/2
}

TEST(FanHeatDistribution, ExhaustFanAlone) {
  // ηE = 0.8·0.9 = 0.72, λ = 0.28, motor outside: σE = 1 − 0.8 = 0.2. SFP 1: k = 0.00822639,
  // w = 0.72·k = 0.00592300. The exhaust fan: 100·k·0.28·0.2 = 0.0460678.
  FanHeatInputs in;
  in.system = 4;
  in.exhaustFanEff = 80.0;
  in.exhaustMotorEff = 90.0;
  in.supplyFanEff = in.supplyMotorEff = 50.0;  // not used
  in.SFP = 1.0;
  in.share = {50, 0, 0, 40, 0, 0, 0, 0};
  const FanHeatDistribution d = UpdateFanDetails(in);
  EXPECT_NEAR(d.remainderShare, 60.0, 1e-12);  // 100 − L3 only
  EXPECT_NEAR(d.positionRise[3], 0.236920, 1e-6);
  EXPECT_EQ(d.supplyFanRise, 0.0);
  EXPECT_NEAR(d.exhaustFanRise, 0.0460678, 1e-6);
  EXPECT_FALSE(d.supplyMotorShown);
  EXPECT_FALSE(d.exhaustMotorShown);
  EXPECT_EQ(d.supplyMotorHeat, 0.0);
}

TEST(FanHeatDistribution, EdgesOfTheEfficiencies) {
  // A loss-free supply fan (ηS = 1) leaves both fan rises at 0.
  FanHeatInputs ideal = FanInputsAll(90.0, 2.0);
  ideal.supplyFanEff = ideal.supplyMotorEff = 100.0;
  FanHeatDistribution d = UpdateFanDetails(ideal);
  EXPECT_EQ(d.supplyFanRise, 0.0);
  EXPECT_EQ(d.exhaustFanRise, 0.0);

  // A motor of 120 %: the out-of-range picture and a negative heat, (1 − 1.2)·2/2.
  FanHeatInputs over = FanInputsAll(90.0, 2.0);
  over.supplyMotorEff = 120.0;
  d = UpdateFanDetails(over);
  EXPECT_TRUE(d.supplyMotorOutOfRange);
  EXPECT_FALSE(d.exhaustMotorOutOfRange);
  EXPECT_NEAR(d.supplyMotorHeat, -0.2, 1e-12);

  // Shares above 100 % leave a negative remainder.
  FanHeatInputs many = FanInputsAll(90.0, 2.0);
  many.share = {40, 40, 40, 0, 0, 0, 0, 0};
  EXPECT_NEAR(UpdateFanDetails(many).remainderShare, -20.0, 1e-12);

  // No efficiency at all: the zero sums divide safely to 0.
  d = UpdateFanDetails(FanInputsAll(0.0, 2.0));
  EXPECT_EQ(d.supplyFanRise, 0.0);
  EXPECT_EQ(d.exhaustFanRise, 0.0);
}

// The user types the share lost to the surroundings; the six shares make 100 with it again.
TEST(FanHeatDistribution, SharesFollowTheTypedSurroundingsShare) {
  struct Case {
    Integer system;
    std::array<double, 6> share;
    double surroundings;
    std::array<double, 6> expected;
  };
  const Case cases[] = {
      // Sum 60, lack (1 − 0.6 − 0.2)·100 = 20: each 10 + 10/60·20 = 13.333.
      {1, {10, 10, 10, 10, 10, 10}, 20, {13.3333, 13.3333, 13.3333, 13.3333, 13.3333, 13.3333}},
      // 60 + 40 = 100 already: nothing lacks.
      {1, {10, 10, 10, 10, 10, 10}, 40, {10, 10, 10, 10, 10, 10}},
      // Nothing to scale: the lack 30 is spread evenly, 5 each.
      {2, {0, 0, 0, 0, 0, 0}, 70, {5, 5, 5, 5, 5, 5}},
      // Proportional: sum 50, lack 100 − 50 − 0 = 50 doubles every share.
      {3, {0, 5, 35, 5, 5, 0}, 0, {0, 10, 70, 10, 10, 0}},
      // The exhaust fan alone: share 3 takes 100 − 30, the others stay.
      {4, {7, 0, 0, 20, 0, 0}, 30, {7, 0, 0, 70, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surroundings);
    const std::array<double, 6> held = SharesForSurroundings(c.system, c.share, c.surroundings);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(held[i], c.expected[i], 1e-4) << i;
  }
}

// The motors' heat may come from another SFP than the rises (the dialog's own box while its
// panel edits a copy), and the sensor's rise adds to the given supply temperature.
TEST(FanHeatDistribution, MotorHeatFromItsOwnSfpAndTheSensorOnTheSupplyTemperature) {
  // 90 % everywhere, motors outside the air: motor heat (1 − 0.9)·4/2 = 0.2 from the SFP of 4,
  // while the fan rise keeps SFP 2: 100·k·0.05 with k = 20/1215.6, 0.0822639.
  FanHeatInputs in = FanInputsAll(90.0, 2.0);
  in.motorSFP = 4.0;
  in.sensorBaseTemp = 18.0;
  in.share[7] = 50;
  const FanHeatDistribution d = UpdateFanDetails(in);
  EXPECT_NEAR(d.supplyMotorHeat, 0.2, 1e-12);
  EXPECT_NEAR(d.exhaustMotorHeat, 0.2, 1e-12);
  EXPECT_NEAR(d.supplyFanRise, 0.0822639, 1e-6);
  // 18 + 50·0.81·k = 18 + 50·0.0133268 = 18.66634.
  EXPECT_NEAR(d.supplyAirTemp, 18.66634, 1e-5);
}

}  // namespace
}  // namespace qn7
