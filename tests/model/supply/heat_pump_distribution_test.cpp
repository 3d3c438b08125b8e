// How a heat pump covers the remaining demand of one class. Expected values are worked out by
// hand: a kind of COP c served with compressor power P gets heat c × P and costs
// heat / EnergyDivisor / c of electricity; the comments give the steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

struct HpKinds {
  Single k1, k2, k3;
};

class HeatPumpDistributionTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    unit_.Heater_TypeNr = 2;
    for (Integer k = 1; k <= 3; ++k) unit_.DayAcc(k) = 0;
    prior_.Fill(0);
  }

  // The same COPs and needs in both parts of day, so both parts must give the same answer.
  void Cops(HpKinds c) {
    for (Integer d = 1; d <= 2; ++d) {
      unit_.COPResAll(d, 1) = c.k1;
      unit_.COPResAll(d, 2) = c.k2;
      unit_.COPResAll(d, 3) = c.k3;
    }
  }
  void Needs(HpKinds n) {
    for (Integer d = 1; d <= 2; ++d) {
      need_(d, 1) = n.k1;
      need_(d, 2) = n.k2;
      need_(d, 3) = n.k3;
    }
  }
  // The class's hours 10 by day and 14 by night unless a test gives its own.
  // Kind k alone, accumulated over the day, at COP 3 in work mode 1: its need by day and by night.
  void AccumulatedAlone(Integer k, Single day, Single night) {
    SetUp();
    unit_.Connect = 1;
    unit_.DayAcc(k) = 1;
    prior_(1, k) = 1;
    Cops({3, 3, 3});
    need_(1, k) = day;
    need_(2, k) = night;
  }
  void Run(Single power, Single divisor = 1.0f, Single dayHours = 10.0f, Single nightHours = 14.0f) {
    PrimärEnergiUnits::DayPartValues available{};
    available(1) = power;
    available(2) = power;
    PrimärEnergiUnits::DayPartValues hours{};
    hours(1) = dayHours;
    hours(2) = nightHours;
    heat_.Fill(-7.0f);  // every output must be written
    fuel_.Fill(-7.0f);
    unit_.DistrubHeatPump(1, available, 0.0f, divisor, prior_, need_, heat_, fuel_, hours);
  }
  void ExpectPart(Integer d, HpKinds heat, HpKinds left, const std::string& what) {
    SCOPED_TRACE(what + ", part " + std::to_string(d));
    const Single h[4] = {0, heat.k1, heat.k2, heat.k3};
    const Single l[4] = {0, left.k1, left.k2, left.k3};
    for (Integer k = 1; k <= 3; ++k) {
      EXPECT_NEAR(heat_(d, k), h[k], 1e-5) << "heat of kind " << k;
      EXPECT_NEAR(need_(d, k), l[k], 1e-5) << "need left of kind " << k;
      if (h[k] == 0.0f) {
        EXPECT_EQ(fuel_(d, k), 0.0f) << "fuel of kind " << k;
      }
    }
  }

  PrimärEnergiUnits unit_;
  PrimärEnergiUnits::PriorTable prior_{};
  DemandMatrix need_{}, heat_{}, fuel_{};
};

TEST_F(HeatPumpDistributionTest, ConstantCopBuysHeatOverCopAndPassesTheRestOn) {
  // Connect 1, radiators alone at level 1, COP 4, EnergyDivisor 0.5. Ample power: all 8 kW for
  // 8 / 4 = 2 kW of electricity, fuel amount 8 / 0.5 / 4 = 4. 1 kW of power: 4 kW of heat, fuel
  // 4 / 0.5 / 4 = 2, and 4 kW stay for the next unit.
  const struct {
    Single power, heat, left, fuel;
  } cases[] = {{10.0f, 8.0f, 0.0f, 4.0f}, {1.0f, 4.0f, 4.0f, 2.0f}};
  for (const auto& c : cases) {
    SetUp();
    unit_.Connect = 1;
    prior_(1, 1) = 1;
    Cops({4, 4, 4});
    Needs({8, 0, 0});
    Run(c.power, 0.5f);
    for (Integer d = 1; d <= 2; ++d) {
      ExpectPart(d, {c.heat, 0, 0}, {c.left, 0, 0}, "power " + std::to_string(c.power));
      EXPECT_FLOAT_EQ(fuel_(d, 1), c.fuel);
    }
  }
}

// The rule each work mode and priority table leads to, each case worked out by hand.
TEST_F(HeatPumpDistributionTest, SchemesByWorkMode) {
  struct Case {
    std::string what;
    Integer connect;
    std::vector<std::pair<Integer, Integer>> levels;  // (level, kind) entries of the priority table
    HpKinds cop, need;
    Single power;
    HpKinds heat, left;
  };
  const std::vector<Case> cases = {
      {"off", 0, {{1, 1}, {1, 2}, {1, 3}}, {4, 4, 4}, {3, 2, 1}, 10, {0, 0, 0}, {3, 2, 1}},
      // All three at level 1, each at its COP: electricity 8/4, 2/2, 3/3 = 2, 1, 1 (E = 4); the
      // 1 kW is split 2:1:1, so heat 0.5 × 4, 0.25 × 2, 0.25 × 3.
      {"1, all at level 1", 1, {{1, 1}, {1, 2}, {1, 3}}, {4, 2, 3}, {8, 2, 3}, 1, {2, 0.5, 0.75}, {6, 1.5, 2.25}},
      // Three levels: radiators need 4 / 4 = 1 kW of the 1.5, ventilation gets 0.5 × 2 = 1.
      {"1, three levels", 1, {{1, 1}, {2, 2}, {3, 3}}, {4, 2, 2}, {4, 2, 2}, 1.5, {4, 1, 0}, {0, 1, 2}},
      {"1, COP at MinCOP", 1, {{1, 1}, {1, 2}}, {0.8f, 2, 2}, {4, 2, 0}, 10, {0, 2, 0}, {4, 0, 0}},
      {"1, empty level 1", 1, {{2, 1}, {2, 2}, {2, 3}}, {4, 4, 4}, {4, 2, 2}, 10, {0, 0, 0}, {4, 2, 2}},
      // Pair and hot water together: electricity 4/4, 4/4, 2/2 = 1 each; 1.5 kW split evenly,
      // the pair at the radiators' COP 4 (ventilation's own 1 is not used).
      {"12, water and pair", 12, {{1, 1}, {1, 2}, {1, 3}}, {4, 1, 2}, {4, 4, 2}, 1.5, {2, 2, 1}, {2, 2, 1}},
      // Hot water first: 2 / 2 = 1 kW; the pair gets 0.5 kW × 4 = 2, shared 4:4.
      {"12, water first", 12, {{1, 3}, {2, 1}}, {4, 1, 2}, {4, 4, 2}, 1.5, {1, 1, 2}, {3, 3, 0}},
      // The pair first: 8 / 4 = 2 kW wanted, 1.5 there, 6 kW shared 4:4; nothing left for water.
      {"12, pair first", 12, {{1, 1}, {1, 2}, {2, 3}}, {4, 1, 2}, {4, 4, 2}, 1.5, {3, 3, 0}, {1, 1, 2}},
      // All three at the lowest COP 3: 8 / 3 kW wanted, 2 there, so 2 × 3 = 6 kW shared 4:2:2.
      {"123, short power", 123, {{1, 1}, {1, 2}, {1, 3}}, {3, 4, 5}, {4, 2, 2}, 2, {3, 1.5, 1.5}, {1, 0.5, 0.5}},
      {"123, ample power", 123, {{1, 1}, {1, 2}, {1, 3}}, {3, 4, 5}, {4, 2, 2}, 10, {4, 2, 2}, {0, 0, 0}},
      {"123, one COP zero", 123, {{1, 1}, {1, 2}, {1, 3}}, {3, 0, 5}, {4, 2, 2}, 10, {0, 0, 0}, {4, 2, 2}},
  };
  for (const Case& c : cases) {
    SetUp();
    unit_.Connect = c.connect;
    for (const auto& [level, kind] : c.levels) prior_(level, kind) = 1;
    Cops(c.cop);
    Needs(c.need);
    Run(c.power);
    ExpectPart(1, c.heat, c.left, c.what);
    ExpectPart(2, c.heat, c.left, c.what);
  }
}

TEST_F(HeatPumpDistributionTest, ElectricityFollowsTheCopOfTheGroup) {
  // Work mode 123 at the lowest COP 3, 2 kW of power: heat 3, 1.5, 1.5; fuel heat / 0.5 / 3.
  unit_.Connect = 123;
  for (Integer k = 1; k <= 3; ++k) prior_(1, k) = 1;
  Cops({3, 4, 5});
  Needs({4, 2, 2});
  Run(2.0f, 0.5f);
  EXPECT_FLOAT_EQ(fuel_(1, 1), 2.0f);
  EXPECT_FLOAT_EQ(fuel_(1, 2), 1.0f);
  EXPECT_FLOAT_EQ(fuel_(2, 3), 1.0f);
}

TEST_F(HeatPumpDistributionTest, DayAccumulationGivesBothPartsTheDayMean) {
  // (14 x 34 + 10 x 10) / 24 = 24 in both parts. Without power nothing is covered; 2 kW at
  // COP 3 cover 6 of the 24.
  for (const Single power : {0.0f, 2.0f}) {
    AccumulatedAlone(3, 10.0f, 34.0f);
    Run(power);
    const Single left = power == 0.0f ? 24.0f : 18.0f;
    EXPECT_FLOAT_EQ(need_(1, 3), left) << power;
    EXPECT_FLOAT_EQ(need_(2, 3), left) << power;
  }
}

// The accumulated need is shared by the class's own hours of the day and the night part, so the
// heat the two parts deliver over their hours is the class's need: energy in = energy out.
// Radiators accumulated (connect 1, radiators alone, COP 3, ample power), need 10 kW by day and
// 34 by night. Hours (day, night) -> the mean both parts get:
//   (10, 14): (10 x 10 + 14 x 34) / 24 = 24, need 100 + 476 = 576 kWh = 24 x 24;
//   (3, 21): (30 + 714) / 24 = 31, 744 kWh; 10 : 14 would give 24 x 24 = 576, 168 kWh short;
//   (40, 2): (400 + 68) / 42 = 11.142857, 468 kWh; 10 : 14 would give 24 x 42 = 1008, 540 made;
//   (0, 5): only the night counts, 34; (7, 0): only the day, 10.
TEST_F(HeatPumpDistributionTest, DayAccumulationDeliversTheNeedOverTheClasssOwnHours) {
  const struct {
    Single day, night, mean;
  } cases[] = {{10.0f, 14.0f, 24.0f}, {3.0f, 21.0f, 31.0f}, {40.0f, 2.0f, 468.0f / 42.0f},
               {0.0f, 5.0f, 34.0f}, {7.0f, 0.0f, 10.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << " day hours, " << c.night << " night hours");
    AccumulatedAlone(1, 10.0f, 34.0f);
    const double asked = 10.0 * c.day + 34.0 * c.night;
    Run(1000.0f, 1.0f, c.day, c.night);
    EXPECT_NEAR(heat_(1, 1), c.mean, 1e-4);
    EXPECT_NEAR(heat_(2, 1), c.mean, 1e-4);
    const double delivered = static_cast<double>(heat_(1, 1)) * c.day + static_cast<double>(heat_(2, 1)) * c.night;
    EXPECT_NEAR(delivered, asked, 1e-5 * asked);
    EXPECT_NEAR(need_(1, 1), 0.0f, 1e-5);
    EXPECT_NEAR(need_(2, 1), 0.0f, 1e-5);
  }
}

TEST_F(HeatPumpDistributionTest, ZeroCopIsKeptAsAThousandth) {
  unit_.Connect = 1;
  prior_(1, 1) = 1;
  Cops({0, 4, 4});
  Needs({4, 0, 0});
  Run(10.0f);
  EXPECT_FLOAT_EQ(unit_.COPResAll(1, 1), 0.001f);
  EXPECT_FLOAT_EQ(unit_.COPResAll(2, 1), 0.001f);
  EXPECT_EQ(heat_(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(need_(1, 1), 4.0f);
}

TEST_F(HeatPumpDistributionTest, AllThreeShortOfPowerInWorkModeOneAsksWhat) {
  // Four entries in the table rule out the all-kinds scheme; short power with all three at one
  // level has no rule in work mode 1, once per part of day. Level 2 then runs level by level
  // from the top of the table: the radiators take the 1 kW (4 / 4) and cover 4.
  ScriptedMessageBoxes boxes;
  unit_.Connect = 1;
  for (Integer k = 1; k <= 3; ++k) prior_(1, k) = 1;
  prior_(2, 1) = 1;
  Cops({4, 4, 4});
  Needs({4, 4, 4});
  Run(1.0f);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"What", "What"}));
  ExpectPart(1, {4, 0, 0}, {0, 4, 4}, "level 2");
  ExpectPart(2, {4, 0, 0}, {0, 4, 4}, "level 2");
}

TEST_F(HeatPumpDistributionTest, LevelRuleCoversExactlyWhenNeedEqualsPower) {
  // The comparison with the power left is strict: 2 kW needed, 2 kW there, all covered.
  unit_.COPResAll(1, 3) = 2.0f;
  need_(1, 3) = 4.0f;
  Single power = 2.0f;
  bool open = true;
  unit_.DistrubHeatPumpXCX(3, 1, 1, open, power, 1.0f, need_, heat_, fuel_);
  EXPECT_FALSE(open);
  EXPECT_EQ(power, 0.0f);
  EXPECT_EQ(need_(1, 3), 0.0f);
  EXPECT_FLOAT_EQ(heat_(1, 3), 4.0f);
  EXPECT_FLOAT_EQ(fuel_(1, 3), 2.0f);
}

TEST_F(HeatPumpDistributionTest, LevelRulesLeaveClosedKindsAlone) {
  heat_(1, 1) = 5.0f;
  heat_(1, 2) = 6.0f;
  Single power = 3.0f;
  bool closed = false;
  unit_.DistrubHeatPumpXCX(1, 1, 1, closed, power, 1.0f, need_, heat_, fuel_);
  EXPECT_EQ(heat_(1, 1), 5.0f);  // served at an earlier level: kept
  bool open = true;
  unit_.DistrubHeatPumpXCX12(1, 1, 0, open, power, 1.0f, need_, heat_, fuel_);
  EXPECT_EQ(heat_(1, 1), 5.0f);  // the pair rule writes nothing off its level
  EXPECT_TRUE(open);
  unit_.DistrubHeatPumpXCX(2, 1, 0, open, power, 1.0f, need_, heat_, fuel_);
  EXPECT_EQ(heat_(1, 2), 0.0f);  // the single-kind rule writes zeros off its level
  EXPECT_TRUE(open);
  EXPECT_EQ(power, 3.0f);
}

TEST_F(HeatPumpDistributionTest, PairRuleKeepsThePairCopWhenRoundingOversuppliesRadiators) {
  // 0.013 + 5.92 kW at COP 3.7: (a / 3.7) × 3.7 × 0.013 / a rounds a hair above 0.013, so the
  // radiators are over-supplied and the excess moves to ventilation. The fuel stays at the pair's
  // COP 3.7 for both kinds; ventilation's own COP 1.5 plays no part.
  unit_.COPResAll(1, 1) = 3.7f;
  unit_.COPResAll(1, 2) = 1.5f;
  need_(1, 1) = 0.013f;
  need_(1, 2) = 16 * 0.37f;
  Single power = 100.0f;
  bool open = true;
  unit_.DistrubHeatPumpXCX12(1, 1, 1, open, power, 1.0f, need_, heat_, fuel_);
  EXPECT_EQ(need_(1, 1), 0.0f);
  EXPECT_GE(need_(1, 2), 0.0f);
  EXPECT_NEAR(heat_(1, 1) + heat_(1, 2), 0.013f + 16 * 0.37f, 1e-5);
  EXPECT_FLOAT_EQ(fuel_(1, 1), heat_(1, 1) / 3.7f);
  EXPECT_FLOAT_EQ(fuel_(1, 2), heat_(1, 2) / 3.7f);
}

TEST_F(HeatPumpDistributionTest, WaterAndPairWithoutWaterCopIsPairFirst) {
  Cops({4, 1, 0.5f});
  Needs({4, 4, 2});
  DemandMatrix needB = need_, heatB{}, fuelB{};
  Single powerA = 1.5f, powerB = 1.5f;
  unit_.DistrubHeatPumpWaterAnd12(1, powerA, 1.0f, need_, heat_, fuel_);
  unit_.DistrubHeatPump12FirstThenWater(1, powerB, 1.0f, needB, heatB, fuelB);
  EXPECT_EQ(powerA, powerB);
  for (Integer k = 1; k <= 3; ++k) {
    EXPECT_EQ(heat_(1, k), heatB(1, k));
    EXPECT_EQ(need_(1, k), needB(1, k));
    EXPECT_EQ(fuel_(1, k), fuelB(1, k));
  }
  EXPECT_EQ(heat_(1, 3), 0.0f);
}

TEST_F(HeatPumpDistributionTest, CompleteCoverageOfTheGroupWritesZerosWhenOff) {
  PrimärEnergiUnits::OnFlags on{};
  Needs({4, 2, 2});
  unit_.DistrubPart_Complet_HeatPump_123(1, on, 1.0f, heat_, need_, fuel_, 3.0f);
  ExpectPart(1, {0, 0, 0}, {4, 2, 2}, "off");
  on(1) = kTrue16;
  unit_.DistrubPart_Complet_HeatPump_123(1, on, 2.0f, heat_, need_, fuel_, 3.0f);
  ExpectPart(1, {4, 2, 2}, {0, 0, 0}, "on");
  EXPECT_FLOAT_EQ(fuel_(1, 1), 4.0f / 2.0f / 3.0f);
}

}  // namespace
}  // namespace qn7
