#pragma once
// The constant-air-volume dialog's uncontrolled air leakage: each of its two air-change rates as a
// flow per m2 of floor area, and the rate over the outdoor temperature -25..+25 degC against 20
// degC indoors, n(T) = N0 (1 + f sqrt|20 - T| / 100) with f from the rate at equal temperatures
// N0 and the rate at 20 K colder outdoors N20.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// "(= 0.00 l/s,m²)" of n air changes an hour of the volume, per m2 of floor; "-" without a floor
// area.
std::string CavLeakageFlowText(double n, double volume, double floorArea);

// The leakage factor f: from the two rates, or 225000 N20 while N0 is about 0.
double CavLeakageFactor(double n0, double n20);

// The diagram; a range of 0 leaves the picture cleared.
void DrawCavLeakage(Canvas& picture, double n0, double n20);

}  // namespace qn7
