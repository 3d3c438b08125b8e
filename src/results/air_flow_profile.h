#pragma once
// The air-flow profile of the last run (window HVAC_ShowAirFlow, picture box Graf): the supply-air
// flow over the outdoor temperature, by day and night, and for weekdays and holidays apart when
// two user days are calculated. The x axis is in class units (2 per degC), the y axis the flow in
// l/s per m2 of floor area from 0.
#include "runtime/types.h"

namespace qn7 {

class Canvas;

inline constexpr char kAirFlowProfileFormName[] = "HVAC_ShowAirFlow";

// The axes of one drawing: the flow axis's top and grid step, and the class range X0..X1 in
// whole tens around the classes in use.
struct AirFlowProfileAxes {
  Single top = 0;
  double step = 1;
  Integer x0 = 0;
  Integer x1 = 0;
};

// From the largest flow and the classes in use lo..hi.
AirFlowProfileAxes AirFlowProfileAxesFor(Single largestFlow, Integer lo, Integer hi);

// Clears Graf and draws the profile from the run's tables (Lv_SupplyAirFlow, the class range of
// the whole day, the day parts' class temperatures); nothing but the clearing without any flow.
void DrawAirFlowProfile(Canvas& Graf);

}  // namespace qn7
