// The matrix operations, end-of-run sums, combined results, electric maxima, solar-cell settings
// and the energy per heater type. Expected values are worked out by hand.
#include <gtest/gtest.h>

#include <memory>

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_by_type.h"
#include "model/supply/heat_supply.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class SupplySumsTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    supply.UnitNr = 0;
  }
  PrimärEnergiUnits& Add(Integer heater, Integer fuel) {
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Heater_Nr = heater;
    unit->FuelNr = fuel;
    ++supply.UnitNr;
    supply.Units(supply.UnitNr) = unit;
    return *unit;
  }
  Primärenergi supply;
};

TEST_F(SupplySumsTest, ZoneMatricesSplitAndJoin) {
  DemandMatrix c;
  for (int j = 1; j <= 2; ++j)
    for (int k = 1; k <= 3; ++k) c(j, k) = static_cast<Single>(j * 10 + k);
  supply.ZoneCrossValue(2, 1, 3) = 1;
  DemandMatrix a, b;
  supply.ZonEnabled_Mat(a, b, c, 3, 2);
  EXPECT_FLOAT_EQ(a(1, 1), 11.0f);
  EXPECT_FLOAT_EQ(a(2, 1), 21.0f);
  EXPECT_FLOAT_EQ(a(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(b(2, 3), 23.0f);
  EXPECT_FLOAT_EQ(b(1, 1), 0.0f);

  DemandMatrix z{};
  supply.ZoneSize(2, 2) = 0.5f;
  supply.ZonPart_Mat(z, z, c, 2);
  EXPECT_FLOAT_EQ(z(2, 2), 11.0f);  // 0.5 x 22
  EXPECT_FLOAT_EQ(z(1, 3), 0.0f);
  Primärenergi::ZonAdd_Mat(z, a, b);
  EXPECT_TRUE(z == c);
  Primärenergi::PartOfB_Mat(z, c, c);
  EXPECT_FLOAT_EQ(z(1, 2), 144.0f);
  Primärenergi::Const_Mat(z, 2.0f);
  Primärenergi::Add_Mat(z, c);
  EXPECT_FLOAT_EQ(z(2, 3), 25.0f);
  EXPECT_EQ(ErrorNumberOf([&] { supply.ZonEnabled_Mat(a, b, c, 26, 1); }), 9);
}

TEST_F(SupplySumsTest, HeatGenWritesSetAndAdd) {
  DemandMatrix m;
  for (int j = 1; j <= 2; ++j)
    for (int k = 1; k <= 3; ++k) m(j, k) = static_cast<Single>(j * 10 + k);
  supply.Equal_KVI_HEATGEN_123(4, -100, m);
  supply.Add_KVI_HEATGEN_123(4, -100, m);
  supply.Equal_KVI_HEATGEN_456(4, -100, m);
  const HeatGenTable& t = runTables().KVI_HEATGEN;
  EXPECT_FLOAT_EQ(t(4, 2, -100), 24.0f);
  EXPECT_FLOAT_EQ(t(4, 9, -100), 46.0f);
  EXPECT_FLOAT_EQ(t(4, 5, -100), 12.0f);
  EXPECT_FLOAT_EQ(t(4, 12, -100), 23.0f);
  EXPECT_EQ(ErrorNumberOf([&] { supply.Add_KVI_HEATGEN_456(4, 101, m); }), 9);
}

TEST_F(SupplySumsTest, SumEnergySumFormsThePartAndConsumerSums) {
  Add(1, 1);
  supply.UncoveredHeatDemand(1, 1) = 1.0f;
  supply.UncoveredHeatDemand(1, 3) = 2.0f;
  supply.UncoveredHeatDemand(2, 1) = 4.0f;
  supply.EnergyTable(1, 1, 2, 1) = 3.0f;
  supply.EnergyTable(2, 1, 2, 1) = 5.0f;
  supply.EnergyTable(2, 2, 2, 1) = 7.0f;
  supply.SumEnergySum();
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 0), 3.0f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(0, 1), 5.0f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(0, 0), 7.0f);
  EXPECT_FLOAT_EQ(supply.Energy(2, 0, 2, 1), 12.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 1, 2, 1), 8.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 2, 1), 15.0f);
}

// A collector in hot-water mode first, offered the whole hot-water need of 12 kWh (day 5, night
// 7) in January and 12 in February; it delivered 5 (2 + 3) in each, a boiler of efficiency 0.5
// after it the other 7 (3 + 4, buying twice that), a third unit none. The store's surplus of the
// month takes over the boiler's hot water: 3.5 of January's 7 (half of each part of day), all of
// February's with 3 of a surplus of 10 left over. Each month and the year the deliveries add up
// to the need, and the collector is credited with what it took over.
TEST_F(SupplySumsTest, ACollectorsSurplusTakesOverTheHotWaterOfLaterUnitsOnce) {
  PrimärEnergiUnits& collector = Add(10, 0);
  collector.Heater_TypeNr = 3;
  collector.SolarOptimation = 1.0f;
  Add(1, 1);
  Add(2, 3);
  struct Booking {
    int unit, kind;
    Single day, night;
  };
  const Booking bookings[] = {{1, 1, 5, 7}, {1, 2, 2, 3}, {2, 1, 3, 4}, {2, 2, 3, 4}, {2, 3, 6, 8}};
  for (int m = 1; m <= 2; ++m)
    for (const Booking& b : bookings) {
      supply.EnergyMonthTable(1, 3, b.kind, b.unit, m) = b.day;
      supply.EnergyMonthTable(2, 3, b.kind, b.unit, m) = b.night;
      supply.EnergyMonthTable(0, 3, b.kind, b.unit, m) = b.day + b.night;
      supply.EnergyTable(1, 3, b.kind, b.unit) += b.day;
      supply.EnergyTable(2, 3, b.kind, b.unit) += b.night;
    }
  supply.EnergyTable(1, 1, 1, 1) = 9.0f;  // radiator need offered to the collector
  supply.SolarSurplusEnergy(1, 1) = 3.5f;
  supply.SolarSurplusEnergy(2, 1) = 10.0f;
  supply.SolarSurplusEnergy(0, 1) = 13.5f;
  supply.SumEnergy();

  // January: collector 5 + 3.5, boiler 3.5 (1.5 + 2) buying 7 (3 + 4).
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(1, 3, 2, 1, 1), 3.5f);
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(2, 3, 2, 1, 1), 5.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(0, 3, 2, 2, 1), 3.5f);
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(1, 3, 3, 2, 1), 3.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(2, 3, 3, 2, 1), 4.0f);
  // February: the collector delivers all 12, the boiler nothing and buys nothing.
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(0, 3, 2, 1, 2), 12.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(0, 3, 2, 2, 2), 0.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonthTable(0, 3, 3, 2, 2), 0.0f);
  EXPECT_FLOAT_EQ(supply.SolarSurplusEnergy(2, 1), 3.0f);
  EXPECT_FLOAT_EQ(supply.SolarSurplusEnergy(0, 1), 3.0f);
  // The year: 24 kWh of need, 8.5 + 12 by the collector and 3.5 by the boiler, which buys 7.
  EXPECT_FLOAT_EQ(supply.Energy(0, 3, 2, 1), 20.5f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 3, 2, 2), 3.5f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 3, 2, 1) + supply.Energy(0, 3, 2, 2) + supply.Energy(0, 3, 2, 3), 24.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 3, 3, 2), 7.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 3, 1, 1), 24.0f);  // the collector's need stays what it was offered
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 1, 1), 0.0f);
}

TEST_F(SupplySumsTest, CombinedAddsEachUnitIntoItsRows) {
  PrimärEnergiUnits& boiler = Add(3, 1);
  boiler.Price.SetValue(0, 2.0f);
  Add(2, 3);
  Add(5, 1).SortNr = -1;  // left out of every row
  for (int u = 1; u <= 3; ++u) {
    supply.EnergyTable(1, 1, 3, u) = 10.0f * u;
    supply.EnergyTable(2, 1, 3, u) = 1.0f;
    supply.EnergyTable(0, 1, 3, u) = 999.0f;  // part 0 of Combined is the sum of the parts
  }
  supply.set_Combined();
  EXPECT_FLOAT_EQ(supply.Combined(0, 1, 1, 3), 30.0f);
  EXPECT_FLOAT_EQ(supply.Combined(0, 1, 0, 3), 32.0f);
  EXPECT_FLOAT_EQ(supply.Combined(-1, 1, 1, 3), 20.0f);
  EXPECT_FLOAT_EQ(supply.Combined(3, 1, 0, 3), 11.0f);
  EXPECT_FLOAT_EQ(supply.Combined(2, 1, 0, 3), 21.0f);
  EXPECT_FLOAT_EQ(supply.Combined(-2, 1, 0, 3), 0.0f);
  EXPECT_FLOAT_EQ(supply.Combined(5, 1, 0, 3), 0.0f);
  EXPECT_FLOAT_EQ(supply.Combined(3, 1, 1, 4), 20.0f);  // cost: 10 x 2

  supply.Unit(2).Heater_Nr = 26;
  EXPECT_EQ(ErrorNumberOf([&] { supply.set_Combined(); }), 9);
  EXPECT_FLOAT_EQ(supply.Combined(3, 1, 1, 3), 10.0f);
}

TEST_F(SupplySumsTest, ElectricMaximaTakeTheLargestUnitAndSumTheTotals) {
  for (const auto& [fuel, day] : {std::pair{3, 3.0f}, std::pair{3, 5.0f}, std::pair{1, 10.0f}}) {
    PrimärEnergiUnits& unit = Add(1, static_cast<Integer>(fuel));
    unit.MaxPower_Electric(1) = day;
    unit.MaxPower_Tot(1, 2) = day;
  }
  supply.MaxPower_Electric(2) = 99.0f;
  supply.Set_MaxElectricalPower();
  EXPECT_FLOAT_EQ(supply.MaxPower_Electric(1), 5.0f);
  EXPECT_FLOAT_EQ(supply.MaxPower_Electric(2), 0.0f);
  EXPECT_FLOAT_EQ(supply.MaxPower_Tot(1, 2), 8.0f);
  supply.MaxPower_Zero();
  EXPECT_FLOAT_EQ(supply.MaxPower_Tot(1, 2), 0.0f);
}

TEST_F(SupplySumsTest, SwitchUnitExchangesOnlyValidPlaces) {
  PrimärEnergiUnits& first = Add(1, 1);
  PrimärEnergiUnits& second = Add(2, 1);
  supply.NrOfUnits = 2;
  supply.SwitchUnit(2, 2);
  supply.SwitchUnit(0, 1);
  supply.SwitchUnit(1, 3);
  EXPECT_EQ(&supply.Unit(1), &first);
  supply.SwitchUnit(1, 2);
  EXPECT_EQ(&supply.Unit(1), &second);
  EXPECT_EQ(&supply.Unit(2), &first);
}

TEST_F(SupplySumsTest, SolarCellSettingsByOneIndex) {
  supply.Solceller_ProdToRad(1) = 4;
  EXPECT_EQ(supply.Solceller_Prod(12), 4);
  // The export choice (0) is the first solar-cell unit's: none without one, nor a place to write.
  supply.Solceller_Prod_(0, 1.0f);
  EXPECT_EQ(supply.Solceller_Prod(0), 0);
  EXPECT_EQ(supply.Solceller_Prod(11), 0);
  EXPECT_EQ(supply.Solceller_Prod(87), -1);
  supply.Solceller_Prod_(62, 2.5f);  // hot water of unit 1, halves to even
  supply.Solceller_Prod_(37, 3.5f);  // ventilation of unit 1
  supply.Solceller_Prod_(87, 1.0f);
  EXPECT_EQ(supply.Solceller_ProdToHotWater(1), 2);
  EXPECT_EQ(supply.Solceller_ProdToVent(1), 4);
  EXPECT_EQ(ErrorNumberOf([&] { supply.Solceller_Prod_(10, 40000.0f); }), 6);

  PrimärEnergiUnits& water = Add(1, 3);
  water.DoRad = 0;
  water.DoVent = 0;
  Add(1, 1);
  Add(1, 3).DoWater = 0;
  EXPECT_EQ(supply.Solceller_Use_HeatMax(), 3);
  EXPECT_EQ(supply.Solceller_Use_Heat(1, 1), 1);
  EXPECT_EQ(supply.Solceller_Use_Heat(1, 2), 3);
  EXPECT_EQ(supply.Solceller_Use_Heat(3, 1), 3);
  EXPECT_EQ(supply.Solceller_Use_Heat(3, 2), 2);
  EXPECT_EQ(supply.Solceller_Use_HeatGet(1), 2);

  PrimärEnergiUnits& cells = Add(14, 0);
  PrimärEnergiUnits& more = Add(14, 0);
  cells.Solceller_Export = more.Solceller_Export = 0;
  supply.Solceller_Prod_(0, 1.0f);
  EXPECT_EQ(cells.Solceller_Export, 1);
  EXPECT_EQ(more.Solceller_Export, 0);
  EXPECT_EQ(supply.Solceller_Prod(0), 1);

  supply.Calc_SolarCellDistrub();
  EXPECT_EQ(supply.Solceller_ProdToVent(1), 0);
  EXPECT_EQ(supply.Solceller_Export(), 1);
}

TEST_F(SupplySumsTest, EnergyDemandOfTheSolarCellConsumers) {
  Add(14, 0).Solceller_Export = 1;
  GainsByClass& gains = balanceTables().Lv_PowerSet;
  gains.at(1, 1, 1, 0) = 70.0f;
  gains.at(2, 1, 1, 0) = 14.0f;
  gains.at(1, 3, 1, 0) = 40.0f;
  EXPECT_EQ(supply.Energy_Demand(0.0f, 0, 1, 1, 0), 1);
  EXPECT_EQ(supply.Energy_Demand(0.0f, 0, 1, 1, 20), 0);
  EXPECT_EQ(supply.Energy_Demand(0.0f, 0, 1, 1, 90), -1);
  EXPECT_EQ(supply.Energy_Demand(0.0f, 0, 1, 1, 8), 40);
  energyDemandSettingsHook() = [] {
    EnergyDemandSettings s;
    s.twoUserDays = true;
    s.Fastighetsel_Belysning_Andel = 25.0f;
    return s;
  };
  // Both user days: 5/7 x 70 + 2/7 x 14 = 54; the user's lighting 75 % of it, 40.5 to even 40.
  EXPECT_EQ(supply.Energy_Demand(0.0f, 0, 0, 1, 2), 40);
  EXPECT_EQ(supply.Energy_Demand(0.0f, 0, 2, 1, 3), 4);  // 25 % of 14 = 3.5, to even 4
  energyDemandSettingsHook() = nullptr;
}

// Unit 1 heater 5 on fuel 1 and price 2, unit 2 heater 2 on electricity.
TEST_F(SupplySumsTest, EnergyPerHeaterType) {
  PrimEnergy_All_Class byType;
  PrimärEnergiUnits& boiler = Add(5, 1);
  boiler.Price.SetValue(0, 2.0f);
  boiler.FuelCO2 = 0.5f;
  boiler.Energy = 3.0f;
  Add(2, 3);
  for (int u = 1; u <= 2; ++u) {
    supply.EnergyTable(0, 1, 2, u) = 9.0f * u;
    supply.EnergyTable(0, 1, 3, u) = 10.0f * u;
  }
  byType.setPrimEnergy(supply);
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(5, 1, 1, 0), 9.0f);
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(5, 1, 3, 0), 20.0f);  // 2 x 10
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(5, 1, 4, 0), 15.0f);  // 3 x 0.5 x 10
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(0, 1, 2, 0), 30.0f);
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(-1, 1, 2, 0), 20.0f);
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(2, 1, 2, 0), 20.0f);

  // A tariff-priced unit is costed once, like a plain one.
  boiler.Price.TaxeSystem = 1;
  byType.setPrimEnergy(supply);
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(5, 1, 3, 0), 20.0f);

  // Heater 0 is the all-units row: its values count twice there.
  boiler.Heater_Nr = 0;
  byType.setPrimEnergy(supply);
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(0, 1, 1, 0), 36.0f);  // 9 + 9 + 18

  supply.Unit(2).Heater_Nr = 26;
  EXPECT_EQ(ErrorNumberOf([&] { byType.setPrimEnergy(supply); }), 9);
  // Unit 2 fails at its first cell (consumer 0): unit 1's sums stay, unit 2 added nothing here.
  EXPECT_FLOAT_EQ(byType.PrimEnergySumValue(0, 1, 1, 0), 18.0f);
}

}  // namespace
}  // namespace qn7
