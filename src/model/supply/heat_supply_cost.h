#pragma once
// What the heat a run's supply delivers costs at the production units' own prices: the one price
// of heat that the measures analysis and the result views' costs take unless an own price
// overrides it.
#include <array>
#include <optional>

#include "runtime/types.h"

namespace qn7 {

class Primärenergi;
class PriceAdvanced;

// The uses of heat: radiators, ventilation, hot water.
using HeatUses = std::array<bool, 3>;
inline constexpr HeatUses kAllHeatUses = {true, true, true};

// The heat delivered to the chosen uses by every unit that burns a fuel and by the direct
// electric backup that covers what the units leave (kWh, the building's).
double HeatSupplyDelivered(const Primärenergi& supply, const HeatUses& uses);
// What that heat costs (kr a year, the building's) of unit `unit` (0 every unit and the backup):
// a tariff-priced unit its tariff's year cost shared by what each use buys, any other unit its
// bought energy at its price, the backup its heat at the price of electricity.
double HeatSupplyCost(const Primärenergi& supply, const HeatUses& uses, Integer unit);
// The heat the units left uncovered in the chosen uses, bought as direct electricity at the
// price of electricity (kr a year, the building's).
double UncoveredHeatCost(const Primärenergi& supply, const HeatUses& uses);
// What the tariff a price names bills a year of `yearEnergy` kWh at the billed power `power` (kW),
// the energy shared over the months as the unit's last run shared its own (evenly when it bought
// nothing): the run's own pricing of a changed year. 0 for a price without a tariff.
Single TariffCostOf(const PriceAdvanced& price, Single power, Single yearEnergy);
// The price of a kWh of the supply's heat (kr/kWh): the cost of every use over the heat
// delivered; without delivered heat (no run yet) the plain price of the first unit that burns a
// fuel; nothing without such a unit.
std::optional<Single> HeatSupplyPricePerKWh(const Primärenergi& supply);

// The price of heat the result views' costs take (kr/kWh): the prices window's own price where
// the user chose it, or where the project has no heating unit that burns a fuel; else the
// heating units' price.
struct HeatPriceInUse {
  Single price = 1.0f;
  bool own = true;
};
HeatPriceInUse CostViewHeatPrice();
// The same with the choice `own` in place of the stored one (a window before its OK).
HeatPriceInUse CostViewHeatPrice(bool own);

}  // namespace qn7
