#pragma once
// The climate temperature diagram: class by class along the duration axis the outdoor, room and
// supply-air temperatures, the air temperatures along the air-handling unit, the room's band from
// its lowest to its highest temperature, the supply-air flow against the dimensioning flow and
// the recovery efficiency in the band y 40..45, and, on request, one energy area hatched between
// two of the curves. The short form draws the flow and the efficiency on the flow layout.
#include <string>

#include "runtime/types.h"

namespace qn7 {

// Energy areas: 0 heat recovery, 1 heating coil, 2 cooling coil, 3 reheat by radiators, 4 the
// supply air's cooling effect on the building; any other value hatches nothing.
inline constexpr Integer kNoEnergyArea = -1;

// Draws into the axes already drawn for pane Pv_DayPart of user day USERDAY_I and writes the
// pane's curve table. An error ends the drawing with a message; what was drawn stays.
void DrawClimateTemperatures(Integer area);
void DrawClimateTemperaturesShort();

// The dimensioning flow as the diagram writes it after its caption: cut (not rounded) to five
// decimals below 0.2 and two from there, shortest form, a blank before a positive one.
std::string DimFlowText(double dim);

// The boxes of a band from a to b: every whole degree from 0.1 above to 0.1 below its line, the
// ends at a and b. Calls box(lower, upper) per box; a scratch-free helper the drawing shares.
template <class Box>
void ForEachDegreeStripe(double a, double b, Box box);

}  // namespace qn7

#include <cmath>

namespace qn7 {

template <class Box>
void ForEachDegreeStripe(double a, double b, Box box) {
  for (int l = static_cast<int>(std::floor(a)) - 1; l <= static_cast<int>(std::floor(b)) + 1 && l <= b; ++l) {
    if (l + 1 > b)
      box(l + 0.1 < a ? a : l + 0.1, b);
    else if (l > a)
      box(l + 0.1, l + 0.9);
    else if (l + 1 > a)
      box(a, l + 0.9);
  }
}

}  // namespace qn7
