// The one price of heat: what the supply's heat costs at the units' own prices over the heat they
// deliver, and the choice of an own price in its place.
#include <gtest/gtest.h>

#include <optional>

#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/production_unit.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

class HeatSupplyCostTest : public test::StateTest {
 protected:
  // A unit that burns a fuel (any number but -1) at `price`, with per use k = 1..3 the heat it
  // delivers and the energy it buys (kWh).
  PrimärEnergiUnits& Unit(Single price, const Single (&delivered)[3], const Single (&bought)[3], Integer fuel = 2) {
    Primärenergi& supply = *MyPrimEnergy();
    PrimärEnergiUnits& unit = test::AddSupplyUnit(supply);
    unit.FuelNr = fuel;
    unit.Price.SetValue(0, price);
    Single total = 0.0f;
    for (Integer k = 1; k <= 3; ++k) {
      supply.SetEnergy(0, k, 2, supply.UnitNr, delivered[k - 1]);
      supply.SetEnergy(0, k, 3, supply.UnitNr, bought[k - 1]);
      total += bought[k - 1];
    }
    supply.SetEnergy(0, 0, 3, supply.UnitNr, total);
    return unit;
  }
};

// District heat at 0.95 kr/kWh delivers what it buys: 100 + 20 + 30 = 150 kWh, 142.5 kr. A
// heat pump on electricity at 1.5 kr/kWh delivers 60 kWh to the radiators for 20 bought,
// 30 kr. A unit without fuel (-1) delivers 40 at 3 kr and counts for nothing.
// (142.5 + 30) / (150 + 60) = 0.8214286 kr/kWh; the radiators alone: (95 + 30) / 160 = 0.78125.
TEST_F(HeatSupplyCostTest, ThePriceIsTheCostOfTheHeatOverTheHeatDelivered) {
  Unit(0.95f, {100, 20, 30}, {100, 20, 30});
  Unit(1.5f, {60, 0, 0}, {20, 0, 0});
  Unit(3.0f, {40, 0, 0}, {40, 0, 0}, -1);
  const Primärenergi& supply = *MyPrimEnergy();
  EXPECT_NEAR(HeatSupplyDelivered(supply, kAllHeatUses), 210.0, 1e-4);
  EXPECT_NEAR(HeatSupplyCost(supply, kAllHeatUses, 0), 172.5, 1e-4);
  const HeatUses radiators = {true, false, false};
  EXPECT_NEAR(HeatSupplyCost(supply, radiators, 0) / HeatSupplyDelivered(supply, radiators), 0.78125, 1e-6);
  // The heat pump alone: 30 kr.
  EXPECT_NEAR(HeatSupplyCost(supply, kAllHeatUses, 2), 30.0, 1e-5);
  const std::optional<Single> price = HeatSupplyPricePerKWh(supply);
  ASSERT_TRUE(price.has_value());
  EXPECT_NEAR(*price, 0.8214286f, 1e-6f);
}

// Heat the units leave is bought as direct electricity: with the supply above leaving 50 kWh of
// the radiators and 10 of the hot water uncovered and electricity at 1.2 kr/kWh, the backup costs
// 60 x 1.2 = 72 kr; the supply 172.5 + 72 = 244.5 kr for 210 + 60 = 270 kWh, 0.9055556 kr/kWh;
// the radiators (125 + 60) / (160 + 50) = 0.8809524. A single unit's cost has no backup in it.
TEST_F(HeatSupplyCostTest, TheUncoveredHeatIsPricedAsTheElectricityItIsBoughtAs) {
  Unit(0.95f, {100, 20, 30}, {100, 20, 30});
  Unit(1.5f, {60, 0, 0}, {20, 0, 0});
  Primärenergi& supply = *MyPrimEnergy();
  supply.UncoveredHeatEnergy.at(0, 1) = 50.0f;
  supply.UncoveredHeatEnergy.at(0, 3) = 10.0f;
  popt().EnergyCostElectr = 1.2f;
  EXPECT_NEAR(UncoveredHeatCost(supply, kAllHeatUses), 72.0, 1e-4);
  EXPECT_NEAR(HeatSupplyDelivered(supply, kAllHeatUses), 270.0, 1e-4);
  EXPECT_NEAR(HeatSupplyCost(supply, kAllHeatUses, 0), 244.5, 1e-4);
  const HeatUses radiators = {true, false, false};
  EXPECT_NEAR(HeatSupplyCost(supply, radiators, 0) / HeatSupplyDelivered(supply, radiators), 0.8809524, 1e-6);
  EXPECT_NEAR(HeatSupplyCost(supply, kAllHeatUses, 2), 30.0, 1e-5);
  const std::optional<Single> price = HeatSupplyPricePerKWh(supply);
  ASSERT_TRUE(price.has_value());
  EXPECT_NEAR(*price, 0.9055556f, 1e-6f);
}

// Before a run the units have delivered nothing: the first unit that burns a fuel gives its plain
// price; a supply of no such unit has no price of heat.
TEST_F(HeatSupplyCostTest, WithoutDeliveredHeatTheFirstBurningUnitsPriceAndWithoutOneNone) {
  EXPECT_FALSE(HeatSupplyPricePerKWh(*MyPrimEnergy()).has_value());
  Unit(3.0f, {0, 0, 0}, {0, 0, 0}, -1);
  EXPECT_FALSE(HeatSupplyPricePerKWh(*MyPrimEnergy()).has_value());
  Unit(0.95f, {0, 0, 0}, {0, 0, 0});
  Unit(1.5f, {0, 0, 0}, {0, 0, 0});
  const std::optional<Single> price = HeatSupplyPricePerKWh(*MyPrimEnergy());
  ASSERT_TRUE(price.has_value());
  EXPECT_FLOAT_EQ(*price, 0.95f);
}

// The cost views take the units' price, kept to 0.0001 kr/kWh (0.8214286 -> 0.8214), unless the
// user chose an own price; a project without a unit that burns a fuel takes the own price.
TEST_F(HeatSupplyCostTest, TheCostViewsTakeTheUnitsPriceUnlessAnOwnOneIsChosen) {
  ProgramSettings& s = popt();
  s.EnergyCostHeat = 1.25f;
  s.EnergyCostHeatOwn = 0;
  Bv().Bv_Totalyta = 100.0f;
  HeatPriceInUse none = CostViewHeatPrice();
  EXPECT_TRUE(none.own);
  EXPECT_FLOAT_EQ(none.price, 1.25f);
  Unit(0.95f, {100, 20, 30}, {100, 20, 30});
  Unit(1.5f, {60, 0, 0}, {20, 0, 0});
  const HeatPriceInUse units = CostViewHeatPrice();
  EXPECT_FALSE(units.own);
  EXPECT_FLOAT_EQ(units.price, 0.8214f);
  s.EnergyCostHeatOwn = 1;
  const HeatPriceInUse own = CostViewHeatPrice();
  EXPECT_TRUE(own.own);
  EXPECT_FLOAT_EQ(own.price, 1.25f);
  // A window's choice before its OK, whatever is stored.
  EXPECT_FLOAT_EQ(CostViewHeatPrice(false).price, 0.8214f);
}

}  // namespace
}  // namespace qn7
