/*
 * Derives the standard yearly hot-water energy and volume of a building, and how far each month's
 * temperature rise departs from the yearly mean. The volume comes from dividing by an energy per
 * cubic metre, the quantity the first function computes.
 */
#include "model/loads/hot_water_ben_energy.h"

#include <cmath>

#include "model/loads/hot_water_chain.h"

namespace qn7 {

namespace {
constexpr Single kBenSecondsPerHour = 3600;
// A mean rise below a ten-thousandth of a degree is rounding of the cold-water profile, no rise.
constexpr Single kBenLeastMeanRise = 1e-4f;
}  // namespace

Single HotWaterBenEnergyPerVolume(Single hotTemp, Single coldWinter, Single coldSummer, Single racp) {
  const Single meanCold = (coldWinter + coldSummer) / 2;
  return (hotTemp - meanCold) * racp / kBenSecondsPerHour;
}

HotWaterBenStandard HotWaterBenStandardData(int buildingType, Single area, Single energyPerVolume) {
  HotWaterBenStandard out;
  out.specificEnergy = HotWaterBenEnergy(buildingType);
  out.buildingEnergy = out.specificEnergy * area / 1000;
  if (energyPerVolume != 0) {
    const Single volume = out.buildingEnergy / energyPerVolume;
    // A tiny divisor can overflow Single; the volume then stays empty rather than infinite.
    if (std::isfinite(volume)) out.volume = volume;
  }
  return out;
}

std::optional<std::array<Single, 14>> HotWaterMonthTempRiseFactors(Single hotTemp,
                                                                    const std::array<Single, 14>& coldTemps) {
  std::array<Single, 14> rise{};
  Single sum = 0;
  for (int m = 1; m <= 12; ++m) {
    rise[static_cast<std::size_t>(m)] = hotTemp - coldTemps[static_cast<std::size_t>(m)];
    sum += rise[static_cast<std::size_t>(m)];
  }
  const Single mean = sum / 12;
  // The negated test also turns a NaN mean away, which a plain less-than would let through.
  if (!(std::fabs(mean) >= kBenLeastMeanRise)) return std::nullopt;
  // With a mean rise of 50 degrees, a month rising 55 gets 1.1.
  for (int m = 1; m <= 12; ++m) rise[static_cast<std::size_t>(m)] /= mean;
  return rise;
}

}  // namespace qn7
