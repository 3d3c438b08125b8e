#pragma once
// Index ranges, markers and the demand matrix of the heat supply and its production units.
#include "runtime/types.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

// Index ranges of the heat supply.
using PartOfDay = Bounds<0, 2>;        // 0 whole day, 1 day (10 h), 2 night (14 h)
using DayPart = Bounds<1, 2>;          // the two parts of day alone
using Consumer = Bounds<0, 3>;         // 0 sum, 1 radiators, 2 ventilation coils, 3 hot water
using ConsumerKind = Bounds<1, 3>;     // the three consumers alone
using UnitPlace = Bounds<0, 25>;       // 0 the whole system, 1..25 the units in priority order
using UnitNumber = Bounds<1, 25>;      // the units alone
using ZoneNumber = Bounds<1, 25>;
using MonthOfYear = Bounds<0, 12>;     // 0 the year
using TempClass = Bounds<kClassMin, kClassMax>;

constexpr Integer kMaxUnits = 25;
constexpr Integer kMaxZones = 25;
constexpr Integer kMaxDayTimeControlPatterns = 255;
// The catalogue's fuel number of electricity.
constexpr Integer kElectricityFuel = 3;
// Markers: no limit, the power of a unit without a power limit, no limit of a temperature range
// (or no answer of a straight line), a value asked for a kind that is not defined.
constexpr Single kNoLimit = 1e25f;
constexpr Single kUnlimitedPower = 1e14f;
constexpr Single kNoTemperatureLimit = -999.0f;
constexpr Single kUndefinedKind = -9999999.0f;

// A demand matrix: part of day 1..2 by consumer 1..3. The remaining demand, the delivered heat
// and the bought energy travel in this shape between the heat supply and its units.
using DemandMatrix = FixedTable<Single, DayPart, ConsumerKind>;

}  // namespace qn7
