// One unit's calculation for one outdoor-temperature class. Expected values are worked out by
// hand; the comments give the arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr Integer kCalcClass = 6;  // 3 degC

class UnitCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    unit.Heater_TypeNr = 1;
    unit.Efficiency = 0.9f;
    unit.Energy = 1.0f;
    unit.Connect = 1;
    unit.Prior.Fill(0);
    for (int k = 1; k <= 3; ++k) unit.Prior(1, k) = 1;
  }
  void Run(Single r, Single w) {
    for (int p = 1; p <= 2; ++p) {
      need(p, 1) = r;
      need(p, 2) = 0.0f;
      need(p, 3) = w;
    }
    given.Fill(7.0f);
    fuel.Fill(7.0f);
    unit.CalcForTemp(nullptr, kCalcClass, need, given, fuel, 0.0f, surplus);
  }
  PrimärEnergiUnits unit;
  DemandMatrix need{};
  DemandMatrix given{};
  DemandMatrix fuel{};
  Single surplus = 0.0f;
};

TEST_F(UnitCalcTest, ABoilerBuysDeliveredOverItsEfficiency) {
  unit.Limited = 1;
  unit.LimitedPower = 100.0f;
  Run(4.5f, 0.9f);
  // 4.5 / 0.9 and 0.9 / 0.9; the ratio of quantity 4 is the efficiency.
  EXPECT_FLOAT_EQ(fuel(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(fuel(2, 3), 1.0f);
  EXPECT_FLOAT_EQ(need(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(2, 1, 0, kCalcClass), 5.4f);
  EXPECT_FLOAT_EQ(unit.DayPower(3, 1, 0, kCalcClass), 6.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(4, 1, 1, kCalcClass), 0.9f);
  EXPECT_FLOAT_EQ(unit.PowerMax(3, 2, 1), 5.0f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Tot(1, 0), 6.0f);

  // Efficiency 0 gives the smallest divisor 1e-7.
  unit.Efficiency = 0.0f;
  Run(1.0f, 0.0f);
  EXPECT_FLOAT_EQ(fuel(1, 1), 1e7f);
}

TEST_F(UnitCalcTest, AUnitWithNothingToServeLeavesTheDemand) {
  unit.DoRad = 0;
  unit.DoVent = 0;
  Run(5.0f, 0.0f);
  EXPECT_FLOAT_EQ(need(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(need(2, 1), 5.0f);
  EXPECT_FLOAT_EQ(given(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(fuel(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(1, 1, 1, kCalcClass), 5.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(2, 1, 1, kCalcClass), 0.0f);
  EXPECT_FLOAT_EQ(unit.PowerMax(1, 1, 1), 0.0f);  // radiators are not served
}

TEST_F(UnitCalcTest, PartZeroIsTheLargerPartAndKindZeroTheSum) {
  need(1, 1) = 2.0f;
  need(1, 3) = 1.0f;
  need(2, 1) = 5.0f;
  unit.CalcForTemp(nullptr, kCalcClass, need, given, fuel, 0.0f, surplus);
  EXPECT_FLOAT_EQ(unit.DayPower(1, 0, 1, kCalcClass), 5.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(1, 1, 0, kCalcClass), 3.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(1, 0, 0, kCalcClass), 5.0f);
}

TEST_F(UnitCalcTest, TinyFuelGivesNoRatioAndOtherTypesTakeNothing) {
  unit.Efficiency = 1e6f;  // 9 / 1e6 = 9e-6, below 1e-5
  Run(9.0f, 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(4, 1, 1, kCalcClass), 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(4, 1, 0, kCalcClass), 0.0f);

  unit.Heater_TypeNr = 5;
  Run(3.0f, 0.0f);
  EXPECT_FLOAT_EQ(need(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(given(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(fuel(1, 1), 7.0f);  // as the caller passed it
}

TEST_F(UnitCalcTest, SourceLimitFollowsTheOutdoorTemperature) {
  unit.LimetedSourcePower = 1;
  unit.LimetedSourcePowerValue_v = 4.0f;
  unit.LimetedSourcePowerValue_s = 8.0f;
  for (const auto& [T, want] : {std::pair{-40, 4.0f}, std::pair{0, 6.0f}, std::pair{40, 8.0f}, std::pair{-10, 5.0f}}) {
    unit.CalcForTemp(nullptr, static_cast<Integer>(T), need, given, fuel, 0.0f, surplus);
    EXPECT_FLOAT_EQ(unit.LimetedSourcePowerValue, want) << "class " << T;
  }
  EXPECT_EQ(ErrorNumberOf([&] { unit.CalcForTemp(nullptr, 101, need, given, fuel, 0.0f, surplus); }), 9);
}

TEST_F(UnitCalcTest, StartSetsTheSourceLimitAtHalfTheIndex) {
  unit.LimetedSourcePower = 1;
  // Part 1: 10 kW at 0 degC, 20 kW at 4 degC; K = 2 is 1 degC: 12.5.
  unit.LimetedSourceHeatPowerValue_Def_n(1, 1) = 0.0f;
  unit.LimetedSourceHeatPowerValue_Def_n(1, 2) = 4.0f;
  unit.LimetedSourceHeatPowerValue_Def_n(1, 3) = 10.0f;
  unit.LimetedSourceHeatPowerValue_Def_n(1, 4) = 20.0f;
  unit.start(2);
  EXPECT_FLOAT_EQ(unit.LimetedSourceHeatPowerValue_n(1, 2), 12.5f);
  unit.LimetedSourcePower = 0;
  unit.start(2);
  EXPECT_TRUE(std::isinf(unit.LimetedSourceHeatPowerValue_n(2, 2)));
  EXPECT_EQ(ErrorNumberOf([&] { unit.start(5); }), 9);
}

}  // namespace
}  // namespace qn7
