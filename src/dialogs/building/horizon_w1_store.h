#pragma once
// What the simple horizon dialog HorizontalShadingW1 does with the horizons: its working copy
// (HorizonWorkCopy) made from the building's or the collectors' horizon with part 0 a closed
// ring of one elevation angle, the typed angle, and the stores of its OK, Cancel and switch to
// the detailed dialog. Mode 2 is the solar collectors' horizon, any other the building's.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class HorizonWindow;
class ShadingFactor;

inline constexpr char kBuildingHorizonTitle[] = "Horisont för byggnad";
inline constexpr char kCollectorHorizonTitle[] = "Horisont för solfångare";
inline constexpr char kSimpleHorizonOperation[] = "Horizontalshading 2";

ShadingFactor& HorizonOfMode(Integer mode);

// A new working copy of the mode's horizon, named after the mode, part 0 the closed ring
// (-180 to 180 degrees, lower angle 0, all densities 1) with its upper angle kept. Returns
// that angle as the system writes a Single. Nothing is marked edited.
std::string LoadSimpleHorizon(Integer mode);

// The typed angle (read as typed numbers are) at both ends of part 0; the copy is edited.
void SetSimpleHorizonAngle(std::string_view typed);

// The OK's calculation of the working copy on the dialog, which shows its progress. False when
// the user stopped it: the factors are not whole and nothing may be stored.
bool CalculateSimpleHorizon(HorizonWindow& dialog);
// Copies the working copy into the mode's horizon and releases it.
void StoreSimpleHorizon(Integer mode);
// After the building's horizon was stored: its delete command shown when edited, the project
// stamped, the results to be stored again, one run.
void RunAfterBuildingHorizon();

// Cancel: the building's horizon's delete command shown when edited, the copy released.
void CancelSimpleHorizon();

// The switch to the detailed dialog: the working copy into the mode's horizon, which is then
// edited in the detailed dialog (WorkingMode 5). Returns the horizon as it was, for RestoreHorizon
// when the detailed dialog cannot be shown.
std::unique_ptr<ShadingFactor> HandSimpleHorizonToDetailed(Integer mode);
void RestoreHorizon(Integer mode, const ShadingFactor& before);

// The main window's "Ta bort avancerad horisont" when the building's horizon is edited.
void ShowHorizonDeleteCommandWhenEdited();

}  // namespace qn7
