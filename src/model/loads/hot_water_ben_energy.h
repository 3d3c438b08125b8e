#pragma once
// The yearly energy of the 2017 hot-water dialog without its window: the energy of a cubic metre
// of hot water, the standard user data (BEN) of a building type and the monthly temperature-rise
// factors of a cold-water profile. Single precision throughout, as the dialog reckons.
#include <array>
#include <optional>

#include "runtime/types.h"

namespace qn7 {

// MWh a cubic metre of hot water heated from the mean of the winter and summer cold water:
// (hot - (winter + summer) / 2) x racp / 3600 (0.0580556 for 55 degC against 5 with 4.18).
Single HotWaterBenEnergyPerVolume(Single hotTemp, Single coldWinter, Single coldSummer, Single racp);

// The standard user data of a building type (0 to 3, below 0 none) on a floor area: its specific
// energy (kWh/m2 a year), the building's energy (MWh a year) and the hot-water volume that takes
// (m3 a year; none when a cubic metre holds no energy).
struct HotWaterBenStandard {
  Single specificEnergy = 0;
  Single buildingEnergy = 0;
  std::optional<Single> volume;
};
HotWaterBenStandard HotWaterBenStandardData(int buildingType, Single area, Single energyPerVolume);

// Per month 1..12 the hot water's temperature rise over the cold water, relative to its mean
// over the year (the twelve average 1); items 0 and 13 stay 0. None when the mean rise is nil
// (the hot water no warmer than the cold on average), where no factor can be formed.
std::optional<std::array<Single, 14>> HotWaterMonthTempRiseFactors(Single hotTemp,
                                                                    const std::array<Single, 14>& coldTemps);

}  // namespace qn7
