// The merged heat calculation: the solar-cell part of a user day's distribution done again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/merged_heat_calc.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kMergedClass = 4;

struct MergedCall {
  Single amount;
  Integer unit, part, T;
  bool limit;
};

// Unit 1 an electric boiler, unit 2 a horizontal 1 m2 solar-cell field producing 3000 per class
// (a diffuse value of 3000 on the horizontal surface, which the field sees whole); 10 + 14 hours
// on 100 m2 give 720, of which 0.79 reaches the building: 568.8.
class MergedHeatCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    solarFactorForDirectionHook() = [](Integer direction, Integer kind, Single) {
      return direction == 0 && kind == 2 ? 3000.0f : 0.0f;
    };
    auto boiler = std::make_shared<PrimärEnergiUnits>();
    boiler->FuelNr = 3;
    boiler->MaxPower_Electric(1) = 2.0f;
    auto cells = std::make_shared<PrimärEnergiUnits>();
    cells->Heater_Nr = 14;
    cells->SolarInClin = 0;
    cells->SolarEfficiencyDiffuse = 1.0f;
    supply.Units(1) = boiler;
    supply.Units(2) = cells;
    supply.UnitNr = 2;
    hours(1, kMergedClass) = 10.0f;
    hours(2, kMergedClass) = 14.0f;
    links.floorArea = 100.0f;
    links.lowestClass = kMergedClass;
    links.highestClass = kMergedClass;
    links.dayPartValues = &hours;
    links.solarCellsPresent = &present;
    links.distributedSolarCell = &distributed;
    links.distribute = [this](Single amount, Integer unit, Integer part, Integer T, bool limit, Single& out) {
      calls.push_back({amount, unit, part, T, limit});
      out = 1.0f;
      return part == 1 ? 5.0f : 7.0f;
    };
    links.addSolarCellEnergy = [this](Integer part, Single energy) { booked[part] += energy; };
  }
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    StateTest::TearDown();
  }
  Primärenergi supply;
  SammanslagenVärmeberäkning merged;
  SammanslagenVärmeberäkning::BalanceLinks links;
  FixedTable<Single, DayPart, TempClass> hours{};
  FixedTable<Single, TempClass> distributed{};
  Integer present = 0;
  Single booked[3] = {};
  std::vector<MergedCall> calls;
};

TEST_F(MergedHeatCalcTest, HandsTheSolarCellsElectricityToTheDistribution) {
  supply.EnergyTable(1, 1, 2, 1) = 9.0f;
  merged.Calc(supply, links);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[0].amount, 568.8f, 1e-3f);
  EXPECT_EQ(calls[0].unit, 2);
  EXPECT_EQ(calls[1].part, 2);
  EXPECT_TRUE(calls[0].limit);
  EXPECT_EQ(present, 1);
  EXPECT_FLOAT_EQ(booked[1], 5.0f);
  EXPECT_FLOAT_EQ(booked[2], 7.0f);
  EXPECT_FLOAT_EQ(distributed(kMergedClass), 12.0f);
  EXPECT_FLOAT_EQ(supply.Unit(2).SolCellEnergy(1, kMergedClass), 5.0f);
  EXPECT_FLOAT_EQ(supply.Unit(2).SolCellEnergy(0, kMergedClass), 12.0f);
  // The first user day starts the tables afresh; the electric maxima are rebuilt.
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 1), 0.0f);
  EXPECT_FLOAT_EQ(supply.MaxPower_Electric(1), 0.0f);

  // Without a limit the distribution is asked for the share, not the need.
  calls.clear();
  supply.Unit(2).NoLimitSolarCell = 1;
  merged.Calc(supply, links);
  EXPECT_FALSE(calls[0].limit);
}

TEST_F(MergedHeatCalcTest, TheSecondUserDayStartsFromTheSavedTables) {
  SammanslagenVärmeberäkning::EnergyTableCopy saved{};
  saved(1, 1, 2, 1) = 9.0f;
  links.userDay = 2;
  links.savedEnergy = &saved;
  supply.Unit(1).MaxPower_Electric(1) = 2.0f;
  merged.Calc(supply, links);
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 1), 9.0f);
  EXPECT_FLOAT_EQ(supply.MaxPower_Electric(1), 2.0f);
}

}  // namespace
}  // namespace qn7
