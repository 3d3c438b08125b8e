#pragma once
// The values of the heat-production curves: a unit's stored day power (kW) in the unit the
// curves show, the damped temperature axis's stretch, and the largest summed day power that the
// supply-temperature view scales by.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class Primärenergi;

// The unit list's positions: 0 W/m2, 1 kW/m2, 2 W, 3 kW, 4 MW, 5 GW, 6 supply temperature,
// 7 kWh/kWh (the heat ratio); any other gives 0, as does a day part other than 0..2.
inline constexpr Integer kHeatCurveSupplyTemp = 6;
inline constexpr Integer kHeatCurveRatio = 7;

struct HeatCurveScale {
  Integer sortPosition = 0;
  Integer dayPartPosition = 0;
  Single maxPowerForTemp = 0;  // kW
  Single dimSupplyTemp = 0;    // degC
};

// Per floor area gives 0 while the building has no floor area.
Single GetV(Single value, const HeatCurveScale& scale);
Single FMTemp(Integer ftempI, Single tempRatio);
// The largest sum over all units of DayPower(kind, dayPart, use, t) for the run's damped classes
// of the day part; 0 when no sum is above 0.
Single MaxPowerForTemp(const Primärenergi& supply, Integer kind, Integer dayPart, Integer use);

// What the curves window has chosen.
struct HeatCurveChoice {
  Integer kind = 1;  // 1 power need, 2 produced, 3 bought, 4 heat ratio, 5 from the source
  Integer use = 0;   // 0 total, 1 heat, 2 ventilation, 3 hot water
  HeatCurveScale scale;
  Single minOutdoorTemp = -30, maxOutdoorTemp = 20;  // degC, as typed
  bool solarCell = false, staple = false;
  // The damped outdoor temperature as the axis: the classes stand as they are; otherwise they are
  // stretched by tempRatio onto the plain outdoor temperature.
  bool dampedAxis = false;
  Single tempRatio = 1;
  std::string unitText;
};

// The axis top, label step and label format for the largest value.
struct HeatCurveAxis {
  Single top = 0, step = 0;
  const char* format = "0";
};
HeatCurveAxis HeatCurveAxisFor(Single largest);

// The diagram's axes as the last drawing set them (class units and the chosen unit); the help
// lines and read-outs over the diagram are placed by them.
struct HeatCurveFrame {
  Single minClass = 0, maxClass = 0, span = 0;
  Single yTop = 0, yStep = 0;
  const char* yFormat = "0";
};

// Clears and draws the whole diagram of the units' curves. Typed limits beyond +-50 degC are
// held at +-50 degC, so that no class outside the run's table is asked for. A quantity (kind)
// or use outside the lists draws no curves.
HeatCurveFrame DrawHeatProductionCurves(Canvas& g, const Primärenergi& supply, const HeatCurveChoice& choice);

}  // namespace qn7
