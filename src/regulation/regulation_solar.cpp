// How the regulation check shares a solar-cell unit's electricity among the property, user and
// electric-heat consumers, by the priorities the unit gives them.
#include "regulation/regulation_solar.h"

#include "runtime/runtime_error.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

using UnitPriorities = FixedTable<Integer, UnitPlace>;

// The per-heater priorities count for every heating unit when the unit says so at index 0.
bool HeaterPriorityMatches(const PrimärEnergiUnits& unit, const UnitPriorities& table, Integer priority,
                           Integer heatUnit) {
  if (table.at(heatUnit) == priority) return true;
  // The entry at index 0 adds to the heating unit's own entry and does not replace it. With 1 at
  // the unit's own index, 2 at index 0 and the flag set, both priority 1 and priority 2 match.
  return table.at(0) == priority && unit.Solceller_UseAllHeater == 1;
}

bool ValidConsumer(Integer consumer) { return consumer >= 1 && consumer <= BBR_Class::kSolarConsumers; }

}  // namespace

bool SolarPriorityMatches(const PrimärEnergiUnits& unit, Integer consumer, Integer priority, Integer heatUnit) {
  switch (consumer) {
    case kSolarPropertyLight: return unit.Solceller_UseForLight_B == priority;
    case kSolarPropertyAux: return unit.Solceller_UseForAux_B == priority;
    case kSolarPropertyExtra: return unit.Solceller_UseForExtra_B == priority;
    case kSolarAirCooling: return unit.Solceller_UseForCool_A == priority;
    case kSolarWaterCooling: return unit.Solceller_UseForCool_W == priority;
    case kSolarFans: return unit.Solceller_UseForFan == priority;
    case kSolarUserLight: return unit.Solceller_UseForLight_U == priority;
    case kSolarUserAux: return unit.Solceller_UseForAux_U == priority;
    case kSolarUserExtra: return unit.Solceller_UseForExtra_U == priority;
    // Only the three heat cases read heatUnit, so for the other consumers its value has no effect.
    case kSolarRadiatorHeat: return HeaterPriorityMatches(unit, unit.Solceller_UseForRad, priority, heatUnit);
    case kSolarVentilationHeat: return HeaterPriorityMatches(unit, unit.Solceller_UseForVent, priority, heatUnit);
    case kSolarHotWaterHeat: return HeaterPriorityMatches(unit, unit.Solceller_UseForHotWater, priority, heatUnit);
    default: return false;
  }
}

// Hands out the free electricity of one period and temperature step at a single priority. What is
// delivered is taken from both the supply and the demands, so the order of the calls decides who
// is served first, and a later call sees only what is left.
void BBR_Class::CheckPrior(Integer SolarUnit, Integer PriorSC, Integer HeatUnit, Integer DayPeriod,
                           Integer TempIndex) {
  Single& free = Solceller_Tillgång.at(DayPeriod, TempIndex);
  const PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(SolarUnit);
  Single total = 0.0f;
  for (Integer n = 1; n <= kSolarConsumers; ++n) {
    const bool marked = SolarPriorityMatches(unit, n, PriorSC, HeatUnit);
    Solceller_PrioTräff.at(n) = marked;
    if (marked) total += Solceller_Behov.at(n, DayPeriod, TempIndex);
  }
  // With a zero total there is nobody to serve, and the division in the sharing loop below would
  // fail. The marks just written to Solceller_PrioTräff stay even on this early return.
  if (total <= 0.0f || free <= 0.0f) return;
  if (total <= free) {
    // Every marked demand is covered; handing each its own demand keeps the sums exact.
    for (Integer n = 1; n <= kSolarConsumers; ++n) {
      if (!Solceller_PrioTräff(n)) continue;
      Single& demand = Solceller_Behov(n, DayPeriod, TempIndex);
      // Deliveries are added up and have no temperature index, so the calls for different
      // TempIndex values gather in the same cell.
      Solceller_Levererat.at(n, DayPeriod, SolarUnit) += demand;
      demand = 0.0f;
    }
    free = total < free ? free - total : 0.0f;
    return;
  }
  for (Integer n = 1; n <= kSolarConsumers; ++n) {
    if (!Solceller_PrioTräff(n)) continue;
    Single& demand = Solceller_Behov(n, DayPeriod, TempIndex);
    // Each marked consumer gets the same fraction of its demand. With demands 30 and 10 and 20
    // free, total is 40, the shares are 15 and 5, and 15 and 5 remain unmet. Both total and free
    // must stay unchanged until the loop ends, or later consumers would get a wrong share.
    const Single given = demand / total * free;
    Solceller_Levererat.at(n, DayPeriod, SolarUnit) += given;
    demand -= given;
  }
  free = 0.0f;
}

bool BBR_Class::GETPRI(Integer SolarUnit, Integer Priority, Integer Usage, Integer HeatUnit) const {
  // Turns away an unknown consumer before the solar unit is looked up, so SolarUnit is not used in
  // that case.
  if (!ValidConsumer(Usage)) return false;
  return SolarPriorityMatches(MyPrimEnergy()->Unit(SolarUnit), Usage, Priority, HeatUnit);
}

namespace {

struct UseParts {
  Single property = 0.0f;
  Single user = 0.0f;
  bool valid = false;
};

// Pairs the property and user values of the same kind of use, for usage 1 to 3. Other numbers give
// valid = false, which both callers turn into 0.
UseParts PartsOf(const BBR_Class& c, Integer usage) {
  switch (usage) {
    case 1: return {c.Fastighetsel_Belysning_ÄrVärde, c.Brukarel_Belysning_ÄrVärde, true};
    case 2: return {c.Fastighetsel_Maskiner_ÄrVärde, c.Brukarel_Maskiner_ÄrVärde, true};
    case 3: return {c.Fastighetsel_Extra_ÄrVärde, c.Brukarel_Extra_ÄrVärde, true};
    default: return {};
  }
}

}  // namespace

// The property's fraction of a use: 30 property and 10 user give 30 / 40 = 0.75, and GETBRUKPART
// gives the other 0.25. When both are zero, both methods return 0, so the two fractions do not add
// up to 1 then.
Single BBR_Class::GETFASTPART(Integer Usage) const {
  const UseParts u = PartsOf(*this, Usage);
  if (!u.valid) return 0.0f;
  if (u.user > 0.0f) return u.property / (u.property + u.user);
  return u.property > 0.0f ? 1.0f : 0.0f;
}

Single BBR_Class::GETBRUKPART(Integer Usage) const {
  const UseParts u = PartsOf(*this, Usage);
  if (!u.valid) return 0.0f;
  // Testing the other side first means the sum is divided by only when property use exists; user
  // use alone gives exactly 1.
  if (u.property > 0.0f) return u.user / (u.property + u.user);
  return u.user > 0.0f ? 1.0f : 0.0f;
}

}  // namespace qn7
