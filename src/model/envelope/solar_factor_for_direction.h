#pragma once
// The solar value of one surface direction at an outdoor temperature, from the current site's
// radiation curves (Kv_SolarCoef): a fourth-degree polynomial inside the fitted range and fixed
// values outside it, optionally moved towards a centre temperature by the building's storage.
// Tests and tools may replace the whole function by the hook below.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

// Direction 0..4: 0 horizontal, 1 south, 2 east, 3 west, 4 north. That is the order of the
// climate files' curves and of every solar array (windows, shading, solar-load table); note that
// the compass angles of a solar collector run the other way (90 west, 270 east).
// kind 1 direct, 2 diffuse; outdoor temperature in degC. Returns W/m2, the mean intensity over
// all hours of the temperature's class (the curve in its stored unit times kSolarCurveUnit), or 0
// while the solar load is off.
// An index outside the tables is reported in a message box and gives 0.
Single GetSolarFactorForDirection(Integer direction, Integer kind, Single outdoorTemp);

// The same from a set of curves of its own (1 no glass, 2 ordinary glass, 3 glass with solar
// protection) in place of the windows' choice.
Single GetSolarFactorForDirectionOfSet(Integer set, Integer direction, Integer kind, Single outdoorTemp);

// Both curves of a direction at one temperature, exactly as GetSolarFactorForDirection gives
// them (direct first, each error its own box), with what they share read once.
void GetSolarFactorsForDirection(Integer direction, Single outdoorTemp, Single& direct, Single& diffuse);

// Both curves of a direction summed, from the curves without glass and without the storage's
// move: the radiation on the bare surface as the curves fit it, W/m2. 0 where the curves cannot
// be read.
Single BareSolarCurve(Integer direction, Single outdoorTemp);

// The storage's move at an outdoor temperature, the factor on both curves of the direction: 1
// where the building has no storage.
Single SolarStorageMoveFactor(Integer direction, Single outdoorTemp);
// The same at each of n outdoor temperatures, with what the move reads of the direction read once.
void SolarStorageMoveFactors(Integer direction, const Single* outdoorTemps, int n, Single* factors);

// Sets the storage's scale of every direction (Kv_SolarStorageScale) from the climate's hours of
// the outdoor air's classes and the curves in use: with it the move keeps each direction's year.
void SetSolarStorageScales();

using SolarFactorForDirectionHook = std::function<Single(Integer direction, Integer kind, Single outdoorTemp)>;
// When set, it answers every call instead of the curves.
SolarFactorForDirectionHook& solarFactorForDirectionHook();

}  // namespace qn7
