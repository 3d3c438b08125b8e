#pragma once
// The result rows that the monthly tables and the detail table share (the result window numbers
// its rows the same way): 0..15 and 36..37 are parts of a result set, 16..23 the heat supply's
// first two production units by use (radiators, ventilation, hot water, all uses).
#include <array>

#include "runtime/types.h"
#include "model/results/resultat_class.h"

namespace qn7 {

inline constexpr Integer kHeatRadRow = 0;
inline constexpr Integer kHeatBattRow = 1;
inline constexpr Integer kHotWaterRow = 2;
inline constexpr Integer kTotalHeatRow = 3;
inline constexpr Integer kCoolMachWaterElRow = 5;
inline constexpr Integer kCoolMachElRow = 6;
inline constexpr Integer kElTotalRow = 11;
inline constexpr Integer kFirstSupplyRow = 16;
inline constexpr Integer kPersonRow = 36;
inline constexpr Integer kSolarRow = 37;

// The rows read from a result set, in the order they are filled.
inline constexpr std::array<Integer, 18> kResultSetRows = {0,  1,  2,  3,  4,  5,  6,  7,  8,
                                                           9, 10, 11, 12, 13, 14, 15, 36, 37};
// The uses of the four heat-supply rows of a production unit.
inline constexpr std::array<Integer, 4> kSupplyUses = {1, 2, 3, 0};

// The energy of period `period` of the part behind a result-set row.
Single RowEnergy(ResultatClass& set, Integer row, Integer period);

// A heat-supply energy (kWh) as Wh per m² of the floor area Bv_Totalyta; 0 while the project has
// no floor area, so an unfinished project still shows its tables.
Single PerFloorArea(Single energy);

// Energy of production unit `unit` of the heat supply for a use and kind: the year (Energy) for
// Month 0, else the month scaled to the year (EnergyMonth_CAL).
Single SupplyEnergy(Integer Day, Integer use, Integer kind, Integer unit, Integer Month);
// The same summed over the production units in use; 0 without any.
Single SupplyEnergyAllUnits(Integer Day, Integer use, Integer kind, Integer Month);

}  // namespace qn7
