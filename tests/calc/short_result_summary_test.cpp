#include "calc/short_result_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "support/catalogue_rows.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

// Catalogue rows: fuel 1 heating oil in m3, 2 pellets in tonnes, 3 electricity in kWh.
constexpr Integer kOil = 1, kPellets = 2, kElectricity = 3;
// Catalogue heaters and heater choices the summary tells apart.
constexpr Integer kBoiler = 3, kCollectorHeater = 10, kSolarCellHeater = 14;
constexpr Integer kOrdinaryChoice = 1, kElectricChoice = 14, kOtherElectricChoice = 10;

class ShortSummary : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Bv().Bv_Totalyta = 1000.0f;  // Wh/m2 read as kWh
    HeatCatalogue().Sorts.reset(1, 3);
    test::CatalogueSort(1, "m3");
    test::CatalogueSort(2, "ton");
    test::CatalogueSort(3, "kWh");
    HeatCatalogue().Fuels.reset(1, 3);
    test::CatalogueFuel(kOil, "Eldningsolja", 1, "10000");
    test::CatalogueFuel(kPellets, "Pellets", 2, "4800");
    test::CatalogueFuel(kElectricity, "El", 3, "1");
  }

  static Primärenergi& Supply() { return *MyPrimEnergy(); }
  static PrimärEnergiUnits& AddUnit(const char* name, Integer heater, Integer choice, Integer fuel, Single price = 0.0f) {
    PrimärEnergiUnits& unit = test::AddSupplyUnit(Supply(), heater);
    unit.Name = name;
    unit.TypeNr = choice;
    unit.FuelNr = fuel;
    unit.Price.SetValue(0, price);
    return unit;
  }
  // Year energies of unit u for one use: heat produced and fuel bought (the cost follows from the
  // unit's price).
  static void Year(Integer u, Integer use, Single produced, Single bought) {
    Supply().SetEnergy(0, use, 2, u, produced);
    Supply().SetEnergy(0, use, 3, u, bought);
  }
  static void Powers(PrimärEnergiUnits& unit, Single dayRad, Single dayVent, Single dayWater, Single nightRad,
                     Single nightVent, Single nightWater) {
    unit.MaxPower_Tot.at(1, 1) = dayRad;
    unit.MaxPower_Tot.at(1, 2) = dayVent;
    unit.MaxPower_Tot.at(1, 3) = dayWater;
    unit.MaxPower_Tot.at(2, 1) = nightRad;
    unit.MaxPower_Tot.at(2, 2) = nightVent;
    unit.MaxPower_Tot.at(2, 3) = nightWater;
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(ShortSummary, YearFiguresAreTheYearResultsTimesTheFloorArea) {
  Bv().Bv_Totalyta = 200.0f;
  ResultatClass& year = YearResult();
  year.HeatRad().SetEne(0, 50000.0f);  // 50000 x 200 / 1000 = 10000 kWh
  year.HeatBatt().SetEne(0, 20000.0f);
  year.HotWater().SetEne(0, 25000.0f);
  year.TotalHeat().SetEne(0, 95000.0f);
  year.CoolDistrict().SetEne(0, 3000.0f);
  year.CoolMachWaterEl().SetEne(0, 1000.0f);
  year.CoolMachEl().SetEne(0, 500.0f);
  year.LightPart().SetEne(0, 10000.0f);
  year.AuxPart().SetEne(0, 5000.0f);
  year.FanPart().SetEne(0, 4000.0f);
  year.ExtraEl().SetEne(0, 2000.0f);
  year.HeatRad().SetEne(1, 99999.0f);  // only the whole day is read
  RegulationCheck().Fastighetsel_Extra_Andel = 25.0f;

  const ShortResultSummary s = GatherShortResultSummary();
  EXPECT_EQ(s.HeatNeedRadiators, 10000.0f);
  EXPECT_EQ(s.HeatNeedVentilation, 4000.0f);
  EXPECT_EQ(s.HeatNeedHotWater, 5000.0f);
  EXPECT_EQ(s.HeatNeedTotal, 19000.0f);
  EXPECT_EQ(s.DistrictCooling, 600.0f);
  EXPECT_EQ(s.CoolingMachinesLiquid, 200.0f);
  EXPECT_EQ(s.CoolingMachinesAir, 100.0f);
  EXPECT_EQ(s.LightingAndAppliances, 3000.0f);  // (10000 + 5000) x 200 / 1000
  EXPECT_EQ(s.Fans, 800.0f);
  EXPECT_EQ(s.ExtraElectricity, 400.0f);
  EXPECT_EQ(s.ExtraBuilding, 100.0f);  // 25 % of 400
  EXPECT_EQ(s.ExtraTenant, 300.0f);
  EXPECT_EQ(s.BuildingElectricity, 1200.0f);  // (1000 + 500 + 4000) x 200 / 1000 + 100
  EXPECT_EQ(s.TenantElectricity, 3300.0f);    // 3000 + 300

  // Without a share all extra electricity is the tenant's; without a floor area nothing is left.
  RegulationCheck().Fastighetsel_Extra_Andel = 0.0f;
  EXPECT_EQ(GatherShortResultSummary().ExtraTenant, 400.0f);
  EXPECT_EQ(GatherShortResultSummary().ExtraBuilding, 0.0f);
  Bv().Bv_Totalyta = 0.0f;
  const ShortResultSummary none = GatherShortResultSummary();
  for (const Single figure : {none.HeatNeedRadiators, none.HeatNeedTotal, none.DistrictCooling, none.LightingAndAppliances,
                              none.ExtraElectricity, none.BuildingElectricity, none.TenantElectricity})
    EXPECT_EQ(figure, 0.0f);
}

TEST_F(ShortSummary, EachBuyingUnitGetsARowWithItsFuelCostAndLargerPartOfDayPower) {
  PrimärEnergiUnits& boiler = AddUnit("Panna", kBoiler, kOrdinaryChoice, kOil, 8000.0f);
  Year(1, 1, 20000.0f, 2.0f);
  Year(1, 2, 4000.0f, 0.5f);
  Year(1, 3, 10000.0f, 1.25f);
  Powers(boiler, 30.0f, 10.0f, 5.0f, 35.0f, 0.0f, 8.0f);  // heating: max(30 + 10, 35 + 0) = 40
  PrimärEnergiUnits& pump = AddUnit("Värmepump", 6, kElectricChoice, kElectricity, 1.5f);
  Year(2, 1, 60000.0f, 20000.0f);
  Year(2, 2, 12000.0f, 4000.0f);
  Year(2, 3, 18000.0f, 6000.0f);
  Powers(pump, 12.0f, 3.0f, 2.0f, 14.0f, 2.0f, 2.0f);  // heating max(15, 16) = 16, hot water 2

  const ShortResultSummary s = GatherShortResultSummary();
  const ShortResultUnitRow& r1 = s.UnitRows.at(1);
  EXPECT_EQ(r1.Name, "Enhet 1 Panna");
  EXPECT_EQ(r1.FuelName, "Eldningsolja");
  EXPECT_EQ(r1.SortName, "m3");
  EXPECT_EQ(r1.HeatingAmount, 2.5f);      // 0.5 + 2.0 m3
  EXPECT_EQ(r1.HeatingEnergy, 25000.0f);  // 2.5 m3 x 10000 kWh
  EXPECT_EQ(r1.HeatingCost, 20.0f);       // (0.5 + 2.0) x 8000 kr / 1000
  EXPECT_EQ(r1.HeatingPower, 40.0f);
  EXPECT_EQ(r1.HotWaterAmount, 1.25f);
  EXPECT_EQ(r1.HotWaterEnergy, 12500.0f);
  EXPECT_EQ(r1.HotWaterCost, 10.0f);
  EXPECT_EQ(r1.HotWaterPower, 8.0f);
  EXPECT_EQ(r1.HeatingFuelText, "2.500 m3 Eldningsolja");
  EXPECT_EQ(r1.HotWaterFuelText, "1.250 m3 Eldningsolja");

  const ShortResultUnitRow& r2 = s.UnitRows.at(2);
  EXPECT_EQ(r2.Name, "Enhet 2 Värmepump");
  EXPECT_EQ(r2.HeatingEnergy, 24000.0f);
  EXPECT_EQ(r2.HeatingCost, 36.0f);  // 24000 kWh x 1.5 kr / 1000
  EXPECT_EQ(r2.HeatingPower, 16.0f);
  EXPECT_EQ(r2.HotWaterPower, 2.0f);
  EXPECT_EQ(r2.HeatingFuelText, "24000 kWh El");

  // A row without a unit reads "0" and two blanks.
  const ShortResultUnitRow& r3 = s.UnitRows.at(3);
  EXPECT_EQ(r3.Name, "");
  EXPECT_EQ(r3.HeatingEnergy, 0.0f);
  EXPECT_EQ(r3.HeatingFuelText, "0  ");
  EXPECT_EQ(r3.HotWaterFuelText, "0  ");

  // All units: plain sums of the rows, powers included.
  const ShortResultUnitRow& all = s.UnitRows.at(4);
  EXPECT_EQ(all.Name, "Alla enheter");
  EXPECT_EQ(all.HeatingEnergy, 49000.0f);
  EXPECT_EQ(all.HeatingCost, 56.0f);
  EXPECT_EQ(all.HeatingPower, 56.0f);
  EXPECT_EQ(all.HotWaterEnergy, 18500.0f);
  EXPECT_EQ(all.HotWaterCost, 19.0f);  // 10 + 6000 x 1.5 / 1000
  EXPECT_EQ(all.HotWaterPower, 10.0f);
  EXPECT_EQ(all.HeatingFuelText, "");
  EXPECT_EQ(all.HeatingAmount, 0.0f);

  // The heat pump heats electrically: all its uses, cost in thousands, heating plus hot-water power.
  EXPECT_EQ(s.ElectricHeatingEnergy, 30000.0f);
  EXPECT_EQ(s.ElectricHeatingCost, 45.0f);
  EXPECT_EQ(s.ElectricHeatingPower, 18.0f);
}

// A unit of one use (here the hot water) is one of all units: its row and its purchase count in
// "all units", or the all-units row would leave out what it buys. So is a collector whose pump
// buys electricity: its row names it with the pump's 1 kWh, and its heat is the solar heat (a
// collector's row stood empty, with no name and 0, and its pump's electricity was nowhere).
TEST_F(ShortSummary, OnlyUnitsThatProduceAndBuyGetRowsAndCollectorsCountAsSolar) {
  AddUnit("Solceller", kSolarCellHeater, kOrdinaryChoice, kElectricity);
  Year(1, 1, 500.0f, 500.0f);
  AddUnit("Solfångare", kCollectorHeater, kOrdinaryChoice, kElectricity);
  Supply().SetEnergy(0, 0, 2, 2, 180.0f);  // the collector's heat for all uses
  Year(2, 1, 100.0f, 1.0f);
  Year(2, 2, 50.0f, 0.0f);
  Year(2, 3, 30.0f, 0.0f);
  AddUnit("Varmvattenberedare", kBoiler, kElectricChoice, kElectricity);
  Year(3, 3, 900.0f, 900.0f);  // hot water only: a row of its own, 900 kWh of electricity
  AddUnit("Spillvärme", kBoiler, kOrdinaryChoice, kOil);
  Year(4, 1, 700.0f, 0.0f);  // heat without a purchase
  AddUnit("Solfångare utan värme", kCollectorHeater, kOrdinaryChoice, kElectricity);
  Year(5, 1, 40.0f, 0.0f);  // nothing produced for all uses: not counted

  const ShortResultSummary s = GatherShortResultSummary();
  EXPECT_EQ(s.UnitRows.at(1).Name, "Enhet 2 Solfångare");
  EXPECT_EQ(s.UnitRows.at(1).HeatingEnergy, 1.0f);  // the pump's 1 kWh x 1 kWh per kWh
  EXPECT_EQ(s.UnitRows.at(1).HotWaterEnergy, 0.0f);
  EXPECT_EQ(s.UnitRows.at(1).HeatingFuelText, "1.000 kWh El");
  EXPECT_EQ(s.UnitRows.at(2).Name, "Enhet 3 Varmvattenberedare");
  EXPECT_EQ(s.UnitRows.at(2).HotWaterEnergy, 900.0f);  // 900 kWh x 1 kWh per kWh
  EXPECT_EQ(s.UnitRows.at(3).Name, "");
  EXPECT_EQ(s.UnitRows.at(4).Name, "Alla enheter");
  EXPECT_EQ(s.UnitRows.at(4).HotWaterEnergy, 900.0f);
  EXPECT_EQ(s.UnitRows.at(4).HeatingEnergy, 1.0f) << "the pump's purchase; not heat without one, nor the sun's";
  EXPECT_EQ(s.ElectricHeatingEnergy, 900.0f) << "the electric water heater's purchase; a pump is no heater";
  EXPECT_EQ(s.SolarHeatingVentilation, 150.0f);
  EXPECT_EQ(s.SolarHotWater, 30.0f);
  EXPECT_EQ(s.SolarTotal, 180.0f);
}

TEST_F(ShortSummary, ExactlyThreeListedUnitsGiveThreeSingleRows) {
  for (Integer u = 1; u <= 3; ++u) {
    AddUnit(u == 3 ? "Tredje" : "Panna", kBoiler, kOrdinaryChoice, kOil);
    Year(u, 1, 1000.0f, 0.1f * static_cast<Single>(u));
  }
  const ShortResultSummary s = GatherShortResultSummary();
  EXPECT_EQ(s.UnitRows.at(3).Name, "Enhet 3 Tredje");
  EXPECT_EQ(s.UnitRows.at(3).FuelName, "Eldningsolja");
  EXPECT_FLOAT_EQ(s.UnitRows.at(3).HeatingEnergy, 3000.0f);
  EXPECT_EQ(s.UnitRows.at(3).HeatingFuelText, "0.300 m3 Eldningsolja");
}

// A row names its unit once, by the unit's number in the supply and its name: the number the heat
// supply put in a proposed name ("Enhet:2 Panna", "Unit:4 Solar cells" when it was added) is not
// shown again beside it; a name the user gave, digits and colons included, stays as given.
TEST_F(ShortSummary, ARowNamesItsUnitByItsNumberOnce) {
  const char* names[] = {"Enhet:2 Bergvärmepump", "Unit:7 Ground-source heat pump", "Hus:2 Panna"};
  const char* shown[] = {"Enhet 1 Bergvärmepump", "Enhet 2 Ground-source heat pump", "Enhet 3 Hus:2 Panna"};
  for (Integer u = 1; u <= 3; ++u) {
    AddUnit(names[u - 1], kBoiler, kOrdinaryChoice, kOil);
    Year(u, 1, 1000.0f, 0.1f);
  }
  const ShortResultSummary s = GatherShortResultSummary();
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(s.UnitRows.at(static_cast<std::size_t>(r)).Name, shown[r - 1]) << r;
}

TEST_F(ShortSummary, FromFourListedUnitsOnRowThreeMergesTheRestWithItsFuelsTotalled) {
  AddUnit("Panna A", kBoiler, kOrdinaryChoice, kOil);
  Year(1, 1, 1000.0f, 0.1f);
  AddUnit("Panna B", kBoiler, kOrdinaryChoice, kOil);
  Year(2, 1, 1000.0f, 0.2f);
  AddUnit("Solfångare", kCollectorHeater, kOrdinaryChoice, kElectricity);  // its pump buys 1 kWh
  Year(3, 1, 500.0f, 1.0f);
  PrimärEnergiUnits& pellets = AddUnit("Pelletspanna", kBoiler, kOrdinaryChoice, kPellets, 2000.0f);
  Year(4, 1, 9000.0f, 3.0f);
  Year(4, 2, 3000.0f, 1.0f);
  Powers(pellets, 20.0f, 5.0f, 0.0f, 22.0f, 5.0f, 0.0f);  // 27
  PrimärEnergiUnits& oil = AddUnit("Oljepanna", kBoiler, kOrdinaryChoice, kOil, 10000.0f);
  Year(5, 1, 9000.0f, 1.5f);
  Powers(oil, 10.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);  // 12
  PrimärEnergiUnits& electric = AddUnit("Elpanna med olja", kBoiler, kOtherElectricChoice, kOil, 10000.0f);
  Year(6, 1, 5000.0f, 0.5f);
  Year(6, 2, 2000.0f, 0.25f);
  Year(6, 3, 2000.0f, 0.2f);
  Powers(electric, 4.0f, 1.0f, 3.0f, 4.0f, 2.0f, 1.0f);  // heating 6, hot water 3

  const ShortResultSummary s = GatherShortResultSummary();
  EXPECT_EQ(s.UnitRows.at(1).Name, "Enhet 1 Panna A");
  EXPECT_EQ(s.UnitRows.at(2).Name, "Enhet 2 Panna B");
  const ShortResultUnitRow& merged = s.UnitRows.at(3);
  EXPECT_EQ(merged.Name, "Enhet 3 till 6");  // the supply's unit count, the collector included
  {
    // The English sheet names its rows in English; a unit's own name stays as the user gave it.
    const std::string before = popt().Language().LanguageName;
    popt().Language().LanguageName = "English";
    const ShortResultSummary english = GatherShortResultSummary();
    popt().Language().LanguageName = before;
    EXPECT_EQ(english.UnitRows.at(1).Name, "Unit 1 Panna A");
    EXPECT_EQ(english.UnitRows.at(3).Name, "Units 3 to 6");
    EXPECT_EQ(english.UnitRows.at(4).Name, "All units");
  }
  EXPECT_EQ(merged.FuelName, "");
  EXPECT_EQ(merged.SortName, "");
  EXPECT_EQ(merged.HeatingAmount, 0.0f);
  // 1 kWh x 1 + 4 t x 4800 + 1.5 m3 x 10000 + 0.75 m3 x 10000
  EXPECT_FLOAT_EQ(merged.HeatingEnergy, 41701.0f);
  EXPECT_FLOAT_EQ(merged.HeatingCost, 30.5f);       // (8000 + 15000 + 7500) kr / 1000
  EXPECT_EQ(merged.HeatingPower, 45.0f);            // 27 + 12 + 6
  EXPECT_FLOAT_EQ(merged.HotWaterEnergy, 2000.0f);
  EXPECT_EQ(merged.HotWaterPower, 3.0f);
  // One entry per fuel, in the order first met; a fuel without a hot-water purchase is left out.
  EXPECT_EQ(merged.HeatingFuelText, "Totalt 1.000 kWh El och 4.000 ton Pellets och 2.250 m3 Eldningsolja");
  EXPECT_EQ(merged.HotWaterFuelText, "Totalt 0.200 m3 Eldningsolja");

  // The electric unit adds to the electric heating from the merged row.
  EXPECT_FLOAT_EQ(s.ElectricHeatingEnergy, 0.95f);
  EXPECT_FLOAT_EQ(s.ElectricHeatingCost, 9.5f);
  EXPECT_EQ(s.ElectricHeatingPower, 9.0f);
  EXPECT_FLOAT_EQ(s.UnitRows.at(4).HeatingPower, 45.0f + s.UnitRows.at(1).HeatingPower + s.UnitRows.at(2).HeatingPower);
}

TEST_F(ShortSummary, MergedUnitsWithoutAHotWaterPurchaseLeaveItsFuelTextEmpty) {
  for (Integer u = 1; u <= 4; ++u) {
    AddUnit("Panna", kBoiler, kOrdinaryChoice, kOil);
    Year(u, 1, 1000.0f, 0.5f);
  }
  const ShortResultSummary s = GatherShortResultSummary();
  EXPECT_EQ(s.UnitRows.at(3).Name, "Enhet 3 till 4");
  EXPECT_EQ(s.UnitRows.at(3).HeatingFuelText, "Totalt 1.000 m3 Eldningsolja");
  EXPECT_EQ(s.UnitRows.at(3).HotWaterFuelText, "");
}

TEST_F(ShortSummary, AUnitWhoseFuelTheCatalogueLacksRaisesTheCatalogueError) {
  AddUnit("Panna", kBoiler, kOrdinaryChoice, 7);
  Year(1, 1, 1000.0f, 0.5f);
  EXPECT_EQ(test::ErrorNumberOf([] { GatherShortResultSummary(); }), 9);
}

}  // namespace
}  // namespace qn7
