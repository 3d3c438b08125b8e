#pragma once
// What the two district-heating tariffs share when they price a production unit of a run, and the
// one place that says which tariff a price bills by: TaxeSystem 1 the seasonal tariff, 2 the
// manual one, anything else the plain value.
#include <array>

#include "runtime/types.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class PriceAdvanced;

// The billed power by each rule (kW): [0] the highest daily mean power, [1] the highest power of
// a day part.
using PowerByRule = std::array<Single, 2>;

// The energy results a tariff keeps of a unit's run.
struct TariffEnergyResults {
  Single& billedPower;  // kW
  Single& yearEnergy;   // kWh
  Single& monthSum;     // kWh, the months' energies added up
  FixedTable<Single, Bounds<0, 12>>& months;
  PowerByRule* powerByRule = nullptr;  // also both rules' powers, when given
};

// User day 1's share of a split week, kept for user day 2.
struct TariffUserDayOne {
  Single billedPower = 0.0f;
  Single yearEnergy = 0.0f;
  Single monthSum = 0.0f;
  FixedTable<Single, Bounds<0, 12>> months{};
  PowerByRule powerByRule{};
};

// A unit's run as the seasonal tariff tallies it, kept for every price: what a measures analysis
// prices the unit's year by, also by a tariff of its own with its own power rule.
struct TariffBilling {
  Single billedPower = 0.0f;  // kW
  PowerByRule powerByRule{};  // kW
  Single yearEnergy = 0.0f;   // kWh
  Single monthSum = 0.0f;     // kWh
  FixedTable<Single, Bounds<0, 12>> months{};
  TariffUserDayOne one{};
};

// Sets `r` to the heat unit `unit` (1..25, else error 9) bought in the run, each user day weighed
// by the share of the week the run gives it: user day 1 alone (kept in `one` for user day 2), or
// user day 2 with `one` added. A user day priced again (the run's second pass over it) replaces
// its share rather than adding it twice. The billed power is the highest daily mean power
// (effektTyp 0) or the highest power of a day part (any other), the larger of the user days.
// True when this user day closes the year and the cost is due: user day 2 of a split week, else
// every user day.
bool TallyUnitEnergy(Integer unit, Integer userDay, Integer effektTyp, TariffEnergyResults r, TariffUserDayOne& one);

// The months' energies scaled so they add up to the year's energy (the months' shares of a class
// need not add up to 1). Nothing changes when the months hold no energy.
void ScaleMonthsToYear(TariffEnergyResults r);

// TaxeSystem 1 or 2.
bool PricedByTariff(const PriceAdvanced& price);
// The yearly cost the named tariff found in the last run; 0 for a price without a tariff.
Single TariffTotalCost(const PriceAdvanced& price);
// The power (kW) and the month energies (1..12, kWh) the unit was billed by in the last run: its
// tariff's, or for a price without one the tally kept in its Billing.
Single TariffBilledPower(const PriceAdvanced& price);
// The power (kW) the unit's last run bills by power rule `rule` (0 the highest daily mean power,
// any other the highest power of a day part), whatever its own price's rule.
Single TariffBilledPowerByRule(const PriceAdvanced& price, Integer rule);
const FixedTable<Single, Bounds<0, 12>>& TariffMonths(const PriceAdvanced& price);
// Prices the unit by the tariff its price names, and keeps the seasonal tariff's tally of it in
// its Billing; a price without a tariff leaves its tariffs alone.
void PriceUnitByTariff(PriceAdvanced& price, Integer unit, Integer userDay);

}  // namespace qn7
