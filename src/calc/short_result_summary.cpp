#include "calc/short_result_summary.h"

#include "calc/print_number_format.h"
#include "runtime/convert.h"
#include "common/value_functions.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/supply/production_unit.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/supply_tables.h"
#include "model/supply/fuel_names_shown.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// Catalogue heaters that never get a row of bought energy.
constexpr Integer kSummarySolarCellHeater = 14;
constexpr Integer kSummaryCollectorHeater = 10;
// Heater choices that heat with electricity.
constexpr Integer kElectricChoiceA = 10;
constexpr Integer kElectricChoiceB = 14;
// Consumers and energy kinds of the supply's tables.
constexpr Integer kRadiators = 1;
constexpr Integer kVentilation = 2;
constexpr Integer kHotWater = 3;
constexpr Integer kProduced = 2;
constexpr Integer kBought = 3;
constexpr Integer kCost = 4;
// Single units come first; from the third on they share row 3 when there are four or more.
constexpr int kSingleRows = 2;
constexpr int kMergedRow = 3;
constexpr int kAllUnitsRow = 4;

struct FuelTotal {
  Integer FuelNumber = 0;
  const std::string* FuelName = nullptr;
  const std::string* SortName = nullptr;
  Single HeatingAmount = 0.0f;
  Single HotWaterAmount = 0.0f;
};

// The catalogue's fuel row of a unit and the name of that fuel's sort.
struct UnitFuel {
  const PrimEnergyDataUnitBlockUnit* row = nullptr;
  const std::string* sortName = nullptr;
};

UnitFuel FuelOf(const PrimärEnergiUnits& unit) {
  const PrimEnergyData& catalogue = HeatCatalogue();
  const PrimEnergyDataUnitBlockUnit& fuel = catalogue.Fuels.Unit(unit.FuelNr);
  return {&fuel, &catalogue.Sorts.Unit(fuel.FuelsSortNr()).SortsName()};
}

// Wh per m² of the year result as kWh of the building; Single arithmetic as the figures are Singles.
Single Building(Single energyPerArea, Single area) { return energyPerArea * area / 1000.0f; }

std::string PartText(Single amount, const std::string& sortName, const std::string& fuelName) {
  return FormatDecimalsForExport(Variant(amount), Variant(Integer{3})) + " " + sortName + " " + fuelName;
}

// "Totalt " and the part texts of the fuels with an amount, joined by " och "; empty without one.
template <class AmountOf>
std::string TotalFuelText(const FuelTotal* fuels, int count, AmountOf amountOf) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const Single amount = amountOf(fuels[i]);
    if (!(amount > 0.0f)) continue;
    text += text.empty() ? "Totalt " : " och ";
    text += PartText(amount, *fuels[i].SortName, *fuels[i].FuelName);
  }
  return text;
}

}  // namespace

ShortResultSummary GatherShortResultSummary() {
  ShortResultSummary s;
  ResultatClass& year = YearResult();
  const Single area = Bv().Bv_Totalyta;
  const Primärenergi& supply = *MyPrimEnergy();
  const Integer unitCount = supply.UnitNr;
  const auto E = [&supply](Integer use, Integer kind, Integer u) { return supply.Energy(0, use, kind, u); };

  s.HeatNeedRadiators = Building(year.HeatRad().Ene(0), area);
  s.HeatNeedVentilation = Building(year.HeatBatt().Ene(0), area);
  s.HeatNeedHotWater = Building(year.HotWater().Ene(0), area);
  s.HeatNeedTotal = Building(year.TotalHeat().Ene(0), area);

  // Every unit that produces heat and buys fuel for it gets a row, whichever uses it serves: a
  // unit of the supply air or the hot water alone is one of all units too, and so is a collector
  // whose pump buys electricity (its heat is the solar heat below; the pump is no heater).
  Integer listed[kMaxUnits] = {};
  int listedCount = 0;
  for (Integer u = 1; u <= unitCount; ++u) {
    const Integer heater = supply.Unit(u).Heater_Nr;
    const auto all = [&](Integer kind) { return E(kRadiators, kind, u) + E(kVentilation, kind, u) + E(kHotWater, kind, u); };
    if (all(kProduced) > 0.0f && all(kBought) > 0.0f && heater != kSummarySolarCellHeater) listed[listedCount++] = u;
  }

  for (Integer u = 1; u <= unitCount; ++u) {
    if (!(supply.Energy(0, 0, kProduced, u) > 0.0f) || supply.Unit(u).Heater_Nr != kSummaryCollectorHeater) continue;
    s.SolarHeatingVentilation += E(kRadiators, kProduced, u) + E(kVentilation, kProduced, u);
    s.SolarHotWater += E(kHotWater, kProduced, u);
  }
  s.SolarTotal = s.SolarHotWater + s.SolarHeatingVentilation;

  const Single light = year.LightPart().Ene(0);
  const Single appliances = year.AuxPart().Ene(0);
  const Single coolingLiquid = year.CoolMachWaterEl().Ene(0);
  const Single coolingAir = year.CoolMachEl().Ene(0);
  const Single fans = year.FanPart().Ene(0);
  s.DistrictCooling = Building(year.CoolDistrict().Ene(0), area);
  s.CoolingMachinesLiquid = Building(coolingLiquid, area);
  s.CoolingMachinesAir = Building(coolingAir, area);
  s.LightingAndAppliances = Building(light + appliances, area);
  s.Fans = Building(fans, area);
  s.ExtraElectricity = Building(year.ExtraEl().Ene(0), area);
  // The regulation check's share of the extra electricity that counts as building electricity
  // (per cent), the share the supply's solar-cell bookkeeping uses too.
  s.ExtraBuilding = s.ExtraElectricity * RegulationCheck().Fastighetsel_Extra_Andel / 100.0f;
  s.ExtraTenant = s.ExtraElectricity - s.ExtraBuilding;
  s.BuildingElectricity = Building(coolingLiquid + coolingAir + fans, area) + s.ExtraBuilding;
  s.TenantElectricity = Building(light + appliances, area) + s.ExtraTenant;
  s.SolarCells = Building(year.SolCellPart().Ene(0), area);

  const bool merged = listedCount >= 4;
  FuelTotal fuels[kMaxUnits];
  int fuelCount = 0;
  for (int d = 1; d <= listedCount; ++d) {
    const Integer u = listed[d - 1];
    const PrimärEnergiUnits& unit = supply.Unit(u);
    const Single hA = E(kVentilation, kBought, u) + E(kRadiators, kBought, u);
    const Single wA = E(kHotWater, kBought, u);
    const Single hC = (E(kVentilation, kCost, u) + E(kRadiators, kCost, u)) / 1000.0f;
    const Single wC = E(kHotWater, kCost, u) / 1000.0f;
    // The larger of the day part's and the night part's maxima.
    const auto P = [&unit](Integer period, Integer use) { return unit.MaxPower_Tot.at(period, use); };
    const Single hP = MaxSingle(P(1, kRadiators) + P(1, kVentilation), P(2, kRadiators) + P(2, kVentilation));
    const Single wP = MaxSingle(P(1, kHotWater), P(2, kHotWater));
    const UnitFuel fuel = FuelOf(unit);
    const Single FE = fuel.row->FuelsEnergy();

    if (!merged || d <= kSingleRows) {
      ShortResultUnitRow& row = s.UnitRows.at(d);
      row.Name = CaptionByLanguage("Enhet ", "Unit ") + CStr(u) + " " + WithoutProposedNumber(ShownUnitName(unit));
      row.FuelName = fuel.row->FuelsName();
      row.SortName = *fuel.sortName;
      row.HeatingAmount = hA;
      row.HeatingEnergy = FE * hA;
      row.HeatingCost = hC;
      row.HeatingPower = hP;
      row.HotWaterAmount = wA;
      row.HotWaterEnergy = FE * wA;
      row.HotWaterCost = wC;
      row.HotWaterPower = wP;
    } else {
      ShortResultUnitRow& row = s.UnitRows.at(kMergedRow);
      if (d == kMergedRow) {
        row = ShortResultUnitRow{};
        fuelCount = 0;
      }
      // The count of every unit of the supply, collectors and solar cells included.
      row.Name = CaptionByLanguage("Enhet 3 till ", "Units 3 to ") + CStr(unitCount);
      int f = 0;
      while (f < fuelCount && fuels[f].FuelNumber != unit.FuelNr) ++f;
      if (f == fuelCount) fuels[fuelCount++] = FuelTotal{unit.FuelNr};
      fuels[f].FuelName = &fuel.row->FuelsName();
      fuels[f].SortName = fuel.sortName;
      fuels[f].HeatingAmount += hA;
      fuels[f].HotWaterAmount += wA;
      row.HeatingEnergy += FE * hA;
      row.HeatingCost += hC;
      row.HeatingPower += hP;
      row.HotWaterEnergy += FE * wA;
      row.HotWaterCost += wC;
      row.HotWaterPower += wP;
    }

    if ((unit.TypeNr == kElectricChoiceA || unit.TypeNr == kElectricChoiceB) && unit.Heater_Nr != kSummaryCollectorHeater) {
      s.ElectricHeatingEnergy += E(kRadiators, kBought, u) + E(kVentilation, kBought, u) + E(kHotWater, kBought, u);
      s.ElectricHeatingCost += (E(kRadiators, kCost, u) + E(kVentilation, kCost, u) + E(kHotWater, kCost, u)) / 1000.0f;
      s.ElectricHeatingPower += hP + wP;
    }
  }

  ShortResultUnitRow& all = s.UnitRows.at(kAllUnitsRow);
  all.Name = CaptionByLanguage("Alla enheter", "All units");
  for (int r = 1; r < kAllUnitsRow; ++r) {
    const ShortResultUnitRow& row = s.UnitRows.at(r);
    all.HeatingEnergy += row.HeatingEnergy;
    all.HeatingCost += row.HeatingCost;
    all.HeatingPower += row.HeatingPower;
    all.HotWaterEnergy += row.HotWaterEnergy;
    all.HotWaterCost += row.HotWaterCost;
    all.HotWaterPower += row.HotWaterPower;
  }

  for (int r = 1; r < kAllUnitsRow; ++r) {
    ShortResultUnitRow& row = s.UnitRows.at(r);
    if (merged && r == kMergedRow) {
      row.HeatingFuelText = TotalFuelText(fuels, fuelCount, [](const FuelTotal& t) { return t.HeatingAmount; });
      row.HotWaterFuelText = TotalFuelText(fuels, fuelCount, [](const FuelTotal& t) { return t.HotWaterAmount; });
    } else {
      row.HeatingFuelText = PartText(row.HeatingAmount, row.SortName, row.FuelName);
      row.HotWaterFuelText = PartText(row.HotWaterAmount, row.SortName, row.FuelName);
    }
  }
  return s;
}

}  // namespace qn7
