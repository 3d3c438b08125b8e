#pragma once
// The consumers of the building's own solar-cell electricity in the regulation check, numbered as
// the solar-cell production views number them, and the priority a solar-cell unit gives each.
#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;

enum SolarConsumer : Integer {
  kSolarPropertyLight = 1,
  kSolarPropertyAux = 2,
  kSolarPropertyExtra = 3,
  kSolarAirCooling = 4,
  kSolarWaterCooling = 5,
  kSolarFans = 6,
  kSolarUserLight = 7,
  kSolarUserAux = 8,
  kSolarUserExtra = 9,
  kSolarRadiatorHeat = 10,
  kSolarVentilationHeat = 11,
  kSolarHotWaterHeat = 12,
};

// Whether `unit` gives `consumer` (1..12) the priority `priority`. The heat consumers take the
// priority the unit gives heating unit `heatUnit`, or the one at index 0 when the unit gives that
// to every heating unit. False for any other consumer; error 9 for a heating unit outside 0..25.
bool SolarPriorityMatches(const PrimärEnergiUnits& unit, Integer consumer, Integer priority, Integer heatUnit);

}  // namespace qn7
