/*
 * Holds the steps of the hot-water sizing as free functions, together with the constant tables
 * they look up. One group goes from area to flats, norm flow, probable flow and power, each step
 * taking the result of the one before as a plain argument. Others convert between whole building
 * and m2, size the accumulator and serve the wizard. Nothing is kept between calls but constant
 * options, so callers must run the steps in order themselves. Input without an answer, such as a
 * zero divisor or a result too large for its integer type, gives an empty optional or 0 instead of
 * an error.
 */
#include "model/loads/hot_water_chain.h"

#include <array>
#include <cmath>
#include <limits>

#include "runtime/convert.h"

namespace qn7 {

namespace {

// The row number is the method entry. kHotWaterOwnMethod is the first entry after the rows, so it
// has no constants here and HotWaterMethodConstants returns nothing for it.
constexpr std::array<HotWaterFlowConstants, kHotWaterOwnMethod> kHotWaterMethodSets = {{
    {0.2f, 0.2f, 3.1f, 0.015f},
    {0.15f, 0.2f, 3.1f, 0.015f},
    {0.08f, 0.25f, 3.1f, 0.015f},
    {0.07f, 0.3f, 3.1f, 0.015f},
    {0.15f, 0.27f, 3.1f, 0.015f},
}};

constexpr std::array<HotWaterBuildingNorm, 3> kHotWaterDialogNorms = {{
    {30.0f, "30 kWh/m²,", "20 -40", true},
    {5.0f, "  5 kWh/m²,", "1-10", false},
    {5.0f, "", "", false},
}};

// Indexed by building type, but numbered differently from the dialog table: type 1 has 30 kWh/m²
// here and 5 there. A type must therefore be used with the options it belongs to.
constexpr std::array<HotWaterBuildingNorm, 4> kHotWaterBenNorms = {{
    {30.0f, "30 kWh/m²,", "20 -40", true, 20.0f},
    {30.0f, "30 kWh/m²,", "20 -40", true, 25.0f},
    {5.0f, "  5 kWh/m²,", "1-10", false, 2.0f},
    {5.0f, "", "", false, 2.0f},
}};

// The half unit of margin admits values that still round into the range, such as 32767.4 for 16
// bits. NaN and infinity are refused before any integer conversion.
bool HotWaterChainWhole(double x, double low, double high) { return std::isfinite(x) && x >= low - 0.5 && x <= high + 0.5; }

}  // namespace

std::optional<HotWaterFlowConstants> HotWaterMethodConstants(int entry) {
  if (entry < 0 || entry >= kHotWaterOwnMethod) return std::nullopt;
  return kHotWaterMethodSets[static_cast<std::size_t>(entry)];
}

// Dwellings may not use entry 0 and are moved to 1; other buildings get 0 whatever was chosen.
int HotWaterAllowedMethod(int entry, bool residential) {
  if (residential) return entry == 0 ? 1 : entry;
  return 0;
}

// A negative type counts by its size, so -3 gives entry 3, while -99 and anything beyond the list
// give 0.
int HotWaterMethodEntry(Integer dimType) {
  const int k = dimType == -99 ? 0 : dimType < 0 ? -dimType : dimType;
  return k >= 0 && k < kHotWaterMethodCount ? k : 0;
}

std::span<const HotWaterBuildingNorm> HotWaterDialogNorms() { return kHotWaterDialogNorms; }

const HotWaterChainOptions& HotWaterDialogOptions() {
  static const HotWaterChainOptions options{kHotWaterDialogNorms, 1.0f};
  return options;
}

const HotWaterChainOptions& HotWaterBenOptions() {
  static const HotWaterChainOptions options{kHotWaterBenNorms, 1.0f, 2};
  return options;
}

bool HotWaterIsDwelling(int buildingType, const HotWaterChainOptions& options) {
  return buildingType >= 0 && buildingType < options.dwellingTypes;
}

Single HotWaterNormEnergy(int buildingType, const HotWaterChainOptions& options) {
  if (buildingType < 0 || static_cast<std::size_t>(buildingType) >= options.norms.size()) return 0;
  return options.norms[static_cast<std::size_t>(buildingType)].energy * options.normFactor;
}

Single HotWaterBenEnergy(int buildingType, const HotWaterChainOptions& options) {
  if (buildingType < 0 || static_cast<std::size_t>(buildingType) >= options.norms.size()) return 0;
  return options.norms[static_cast<std::size_t>(buildingType)].benEnergy;
}

std::string HotWaterNormLine(int buildingType, const std::string& yearWord, const HotWaterChainOptions& options) {
  if (buildingType < 0 || static_cast<std::size_t>(buildingType) >= options.norms.size()) return {};
  const std::string text = options.norms[static_cast<std::size_t>(buildingType)].normText;
  return text.empty() ? text : text + yearWord;
}

std::optional<Integer> HotWaterFlats(Single area, Single areaPerFlat) {
  if (areaPerFlat == 0) return std::nullopt;
  const Single flats = area / areaPerFlat;
  if (!HotWaterChainWhole(flats, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max())) return std::nullopt;
  const double rounded = std::nearbyint(static_cast<double>(flats));
  // The margin above lets 32767.5 through, which rounds to 32768 and no longer fits, so the
  // rounded value is tested too.
  if (rounded < std::numeric_limits<Integer>::min() || rounded > std::numeric_limits<Integer>::max())
    return std::nullopt;
  return CInt(static_cast<double>(flats));
}

Single HotWaterNormFlowPerFlat(Single Qm) { return Qm > 0 ? Qm : 0.0f; }

Single HotWaterTotalNormFlow(Single flowPerFlat, Single flats) {
  const Single n = flowPerFlat * flats;
  return n > 0 ? n : 0.0f;
}

double HotWaterProbableFlow(Single totalNormFlow, Single qm, Single Fi, Single a) {
  const double N = totalNormFlow;
  // With qm = 0.2, Fi = 0.015, a = 3.1 and N = 6 this is 0.2 + 0.087 + 0.409, about 0.70. The
  // absolute values keep the roots real when N is below qm; the result is then cut to N, since the
  // probable flow cannot exceed the total.
  const double q = qm + Fi * (N - qm) + a * std::sqrt(std::fabs(static_cast<double>(qm) * Fi)) * std::sqrt(std::fabs(N - qm));
  if (q < 0) return 0;
  return q > N ? N : q;
}

std::optional<Single> HotWaterPower(Single q, Single deltaT, Single racp, bool wholeBuilding, Single area) {
  // The product is in kW for the whole building, and per m2 it becomes W. So 0.7 l/s, 50 K and
  // 4.18 give 146.3 kW, or 146.3 W/m² on 1000 m². Only the second form needs an area.
  double p = static_cast<double>(q) * (static_cast<double>(deltaT) * racp);
  if (!wholeBuilding) {
    if (area == 0) return std::nullopt;
    p = p / area * 1000;
  }
  return p > 0 ? CSng(p) : 0.0f;
}

Single HotWaterToWholeBuilding(Single perArea, Single area) { return CSng(static_cast<double>(perArea) * area / 1000); }

std::optional<Single> HotWaterToPerArea(Single whole, Single area) {
  if (area == 0) return std::nullopt;
  return CSng(static_cast<double>(whole) / area * 1000);
}

std::optional<Long> HotWaterAccumulatorLitres(Single energyPerArea, Single racp, Single hotTemp, Single coldTemp,
                                              Single area) {
  const double deltaT = static_cast<double>(hotTemp) - coldTemp;
  if (racp == 0 || deltaT == 0) return std::nullopt;
  // One day's heat, kWh = 3600 kJ, held by water warmed deltaT: litres = kJ / (racp x deltaT),
  // counted in tens.
  constexpr double kKilojoulesPerKilowattHour = 3600.0;
  const double b = static_cast<double>(energyPerArea) * area / 365 * kKilojoulesPerKilowattHour / racp / deltaT / 10;
  // (b + 1) x 10 must stay a Long as well.
  constexpr double kLimit = std::numeric_limits<Long>::max() / 10.0 - 2;
  if (!std::isfinite(b) || std::fabs(b) > kLimit) return std::nullopt;
  // Rounds to tens and adds one more ten. For 20 kWh/m², 1000 m², 4.18 and 50 K, b is 94.4, which
  // gives 95 x 10 = 950 litres.
  return (CLng(b) + 1) * 10;
}

// Ten of 24 hours is 41.67 per cent; the narrow band accepts the share as rounded text.
bool HotWaterIsEvenDayShare(double dayShare) { return dayShare >= 41.66 && dayShare <= 41.68; }

bool HotWaterShareInRange(double share) { return share >= 0 && share <= 100; }

std::optional<Long> HotWaterWizardWaterPerFlat(double typed) {
  if (!HotWaterChainWhole(typed, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max() - 1)) return std::nullopt;
  return CLng(typed);
}

HotWaterWizardEnergy HotWaterWizardEnergyOf(double volume, Single racp, Single deltaT, Single area) {
  // With the volume in m3 this is MJ: 100 m3, 4.18 and 50 K give 20900, which is 5.8 MWh. A zero
  // area leaves kwhPerArea at its default.
  const double e = static_cast<double>(racp) * deltaT * volume;
  HotWaterWizardEnergy out;
  out.mwh = e / 3600 > 0 ? e / 3600 : 0;
  if (area != 0) {
    const double perArea = e / 3.6 / area;
    out.kwhPerArea = perArea > 0 ? perArea : 0;
  }
  return out;
}

HotWaterHelperValues UnpackHotWaterHelper(Single secV3) {
  if (secV3 == 0) return {};
  HotWaterHelperValues v;
  const Single whole = std::trunc(secV3);
  v.waterPerFlat = static_cast<Long>(whole);
  v.hotWaterShare = secV3 - whole;
  return v;
}

// Both values share one number: 1200 litres and a share of 0.25 become 1200.25. The share must
// stay below 1, or it carries into the litres and UnpackHotWaterHelper splits it wrongly. More
// litres leave fewer digits for the share.
Single PackHotWaterHelper(const HotWaterHelperValues& values) {
  return values.hotWaterShare + static_cast<Single>(values.waterPerFlat);
}

}  // namespace qn7
