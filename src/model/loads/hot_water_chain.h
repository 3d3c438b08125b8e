#pragma once
// The value chain of the simple hot-water dialogs without their windows: building area ->
// flats -> norm flow per flat -> total norm flow -> probable flow -> dimensioning power, the
// yearly energy from the building type's norm, the accumulator need, the flow constants of the
// dimensioning methods and the packed helper values. The 2017 dialog walks the same chain; what
// differs there (its own building types and norms, the BEN multipliers) comes in through
// HotWaterChainOptions.
//
// Units: the model holds power in W/m2 and energy in kWh/m2 a year; the whole building is shown
// in kW and MWh a year (x area / 1000). A step that would divide by zero gives no value
// (std::nullopt), and the caller keeps what it showed.
#include <optional>
#include <span>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// ---- Dimensioning methods ------------------------------------------------------------------
// Entry 0 the set for offices and other buildings, 1 to 4 the residential sets, 5 the user's own.
inline constexpr int kHotWaterMethodCount = 6;
inline constexpr int kHotWaterOwnMethod = 5;

struct HotWaterFlowConstants {
  Single gm = 0;  // qm, combined flow per flat, l/s
  Single Qm = 0;  // summed maximum flow per flat, l/s
  Single a = 0;   // factor for exceeding qm
  Single Fi = 0;  // factor for exceeding Qm*n
};

// The fixed set of entries 0 to 4; none for the user's own entry and for any other.
std::optional<HotWaterFlowConstants> HotWaterMethodConstants(int entry);

// The entry a building type may keep: a residential building never entry 0 (it gets 1), the
// other types only entry 0.
int HotWaterAllowedMethod(int entry, bool residential);

// The list entry of a stored DimType: -99 is entry 0, another negative -k entry k. An entry
// outside the list falls back to 0.
int HotWaterMethodEntry(Integer dimType);

// ---- Building types ------------------------------------------------------------------------
struct HotWaterBuildingNorm {
  Single energy = 0;         // norm energy of the automatic energy field, kWh/m2 a year
  const char* normText = "";  // followed by the year word; empty: no line
  const char* interval = "";  // normal interval
  bool perFlat = false;      // flows counted per flat, else per tap point
  Single benEnergy = 0;      // standard user data (BEN), kWh/m2 a year
};

struct HotWaterChainOptions {
  std::span<const HotWaterBuildingNorm> norms;  // by building type
  Single normFactor = 1;                        // multiplies the norm energy
  int dwellingTypes = 1;                        // the first types are dwellings
};

// Residential, office, other.
std::span<const HotWaterBuildingNorm> HotWaterDialogNorms();
const HotWaterChainOptions& HotWaterDialogOptions();
// The 2017 dialog: small house, block of flats, office, other; the first two are dwellings.
const HotWaterChainOptions& HotWaterBenOptions();

// Whether a building type is a dwelling, whose flow sets are the residential ones (entries 1 to
// 5); no type (below 0) and the types beyond are not.
bool HotWaterIsDwelling(int buildingType, const HotWaterChainOptions& options = HotWaterDialogOptions());

// The norm energy of a building type, kWh/m2 a year; 0 with no type (below 0) or an unknown one.
Single HotWaterNormEnergy(int buildingType, const HotWaterChainOptions& options = HotWaterDialogOptions());
// The standard user data's specific energy (BEN) of a building type, kWh/m2 a year; 0 with no
// type (below 0) or an unknown one.
Single HotWaterBenEnergy(int buildingType, const HotWaterChainOptions& options = HotWaterBenOptions());
// The norm line of the standard-values panel: "30 kWh/m²," and the year word; empty for a type
// without one.
std::string HotWaterNormLine(int buildingType, const std::string& yearWord,
                             const HotWaterChainOptions& options = HotWaterDialogOptions());

// ---- The chain ----------------------------------------------------------------------------
// Flats of area / areaPerFlat, halves to the even number. None for a zero area per flat and for
// more flats than a 16-bit count holds.
std::optional<Integer> HotWaterFlats(Single area, Single areaPerFlat);
// Never below 0.
Single HotWaterNormFlowPerFlat(Single Qm);
Single HotWaterTotalNormFlow(Single flowPerFlat, Single flats);
// q = qm + Fi(N - qm) + a*sqrt|qm*Fi|*sqrt|N - qm|, limited to 0..N, l/s.
double HotWaterProbableFlow(Single totalNormFlow, Single qm, Single Fi, Single a);
// Power of a flow q (l/s) heated by deltaT with racp: kW for the whole building, else W/m2 of
// area (none for a zero area); never below 0.
std::optional<Single> HotWaterPower(Single q, Single deltaT, Single racp, bool wholeBuilding, Single area);

// Whole building <-> per floor area (kW <-> W/m2, MWh a year <-> kWh/m2 a year).
Single HotWaterToWholeBuilding(Single perArea, Single area);
std::optional<Single> HotWaterToPerArea(Single whole, Single area);

// Litres of an accumulator that holds one day's use: b = the day's heat (energy x area / 365, kWh)
// x 3600 kJ/kWh / racp / deltaT in tens of litres, rounded (halves to even), (b + 1) x 10. The
// energy is kWh per floor area and year, racp kJ/(l K). None when a divisor is zero or the volume
// is beyond a Long.
std::optional<Long> HotWaterAccumulatorLitres(Single energyPerArea, Single racp, Single hotTemp, Single coldTemp,
                                              Single area);

// ---- Day split ----------------------------------------------------------------------------
inline constexpr double kHotWaterEvenDayShare = 10 / 0.24;    // 41.67 % in the 10 day hours
inline constexpr double kHotWaterEvenNightShare = 14 / 0.24;  // 58.33 % in the 14 night hours
// Whether a day share is the even split (41.66..41.68).
bool HotWaterIsEvenDayShare(double dayShare);
// A share the dialog accepts: 0..100 %.
bool HotWaterShareInRange(double share);

// ---- Consumption wizard -------------------------------------------------------------------
// The water per flat typed in the wizard, whole m3 (halves to even); none beyond a Long.
std::optional<Long> HotWaterWizardWaterPerFlat(double typed);
// The energy of a yearly hot-water volume (m3) heated by deltaT with racp (MJ with 4.18 and
// degC): MWh a year for the building and kWh/m2 a year of the area (none for a zero area), both
// never below 0.
struct HotWaterWizardEnergy {
  double mwh = 0;
  std::optional<double> kwhPerArea;
};
HotWaterWizardEnergy HotWaterWizardEnergyOf(double volume, Single racp, Single deltaT, Single area);

// ---- Helper values ------------------------------------------------------------------------
// Water per flat (whole m3 a year) and hot-water share (0..1) packed as one Single: 100.45.
struct HotWaterHelperValues {
  Long waterPerFlat = 100;
  Single hotWaterShare = 0.45f;
};
HotWaterHelperValues UnpackHotWaterHelper(Single secV3);
Single PackHotWaterHelper(const HotWaterHelperValues& values);

}  // namespace qn7
