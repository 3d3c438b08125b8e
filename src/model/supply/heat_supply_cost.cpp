#include "model/supply/heat_supply_cost.h"

#include <cmath>

#include "model/economy/tariff_cost.h"
#include "model/supply/energy_price.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// A unit without fuel (FuelNr -1) buys nothing and has no price of heat.
const PrimärEnergiUnits* BurningUnit(const Primärenergi& supply, Integer u) {
  const auto& unit = supply.UnitPtr(u);
  return unit && unit->FuelNr != -1 ? unit.get() : nullptr;
}

}  // namespace

double HeatSupplyDelivered(const Primärenergi& supply, const HeatUses& uses) {
  // Added in single precision, as the measures analysis always has.
  Single delivered = 0.0f;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    if (!BurningUnit(supply, u)) continue;
    for (Integer k = 1; k <= 3; ++k)
      if (uses[static_cast<std::size_t>(k - 1)]) delivered += supply.Energy(0, k, 2, u);
  }
  for (Integer k = 1; k <= 3; ++k)
    if (uses[static_cast<std::size_t>(k - 1)]) delivered += supply.UncoveredHeatEnergy.at(0, k);
  return delivered;
}

double HeatSupplyCost(const Primärenergi& supply, const HeatUses& uses, Integer unit) {
  double cost = 0.0;
  const Integer first = unit != 0 ? unit : Integer{1};
  const Integer last = unit != 0 ? unit : supply.UnitNr;
  for (Integer u = first; u <= last; ++u) {
    const PrimärEnergiUnits* p = BurningUnit(supply, u);
    if (!p) continue;
    const Single bought = supply.Energy(0, 0, 3, u);
    for (Integer k = 1; k <= 3; ++k) {
      if (!uses[static_cast<std::size_t>(k - 1)]) continue;
      if (PricedByTariff(p->Price)) {
        // The tariff bills the building's year (kr), as the energies are the building's (kWh):
        // shared by what each use buys, never divided by the floor area.
        if (bought != 0.0f) cost += static_cast<double>(TariffTotalCost(p->Price)) * supply.Energy(0, k, 3, u) / bought;
      } else {
        cost += supply.Energy(0, k, 4, u);
      }
    }
  }
  if (unit == 0) cost += UncoveredHeatCost(supply, uses);
  return cost;
}

double UncoveredHeatCost(const Primärenergi& supply, const HeatUses& uses) {
  double cost = 0.0;
  for (Integer k = 1; k <= 3; ++k)
    if (uses[static_cast<std::size_t>(k - 1)])
      cost += static_cast<double>(supply.UncoveredHeatEnergy.at(0, k)) * popt().EnergyCostElectr;
  return cost;
}

Single TariffCostOf(const PriceAdvanced& price, Single power, Single yearEnergy) {
  if (!PricedByTariff(price)) return 0.0f;
  const FixedTable<Single, Bounds<0, 12>>& run = TariffMonths(price);
  if (price.TaxeSystem == 1) {
    // The tariff keeps what it last billed: a copy prices the changed year.
    Taxesystem_Class tariff;
    tariff.CopyOf(price.Taxa);
    return tariff.CostOf(power, yearEnergy, run);
  }
  const Taxesystem_man_Class& tariff = price.Taxa_man;
  double share = 0.0;
  for (Integer m = 1; m <= 12; ++m) share += run(m);
  const Integer k = tariff.PowerLevel(power);
  double cost = static_cast<double>(tariff.Fastavgift(k)) + static_cast<double>(tariff.Effektavgift(k)) * power;
  for (Integer m = 1; m <= 12; ++m) {
    const double e = share > 0.0 ? yearEnergy * run(m) / share : yearEnergy / 12.0;
    cost += static_cast<double>(tariff.MonthFee(m, static_cast<Single>(e))) * e;
  }
  return static_cast<Single>(cost);
}

std::optional<Single> HeatSupplyPricePerKWh(const Primärenergi& supply) {
  const double delivered = HeatSupplyDelivered(supply, kAllHeatUses);
  if (delivered > 0.000001)
    return static_cast<Single>(HeatSupplyCost(supply, kAllHeatUses, 0) / delivered);
  for (Integer u = 1; u <= supply.UnitNr; ++u)
    if (const PrimärEnergiUnits* p = BurningUnit(supply, u)) return p->Price.Value();
  return std::nullopt;
}

HeatPriceInUse CostViewHeatPrice() { return CostViewHeatPrice(popt().EnergyCostHeatOwn != 0); }

HeatPriceInUse CostViewHeatPrice(bool own) {
  const ProgramSettings& s = popt();
  if (!own) {
    if (const Primärenergi* supply = MyPrimEnergy()) {
      // A quotient of the run's sums, kept to the 0.0001 kr/kWh a price is given in, so that the
      // price a window states is the one the costs take.
      if (const std::optional<Single> price = HeatSupplyPricePerKWh(*supply))
        return {static_cast<Single>(std::round(static_cast<double>(*price) * 10000.0) / 10000.0), false};
    }
  }
  return {s.EnergyCostHeat, true};
}

}  // namespace qn7
