#pragma once
// The heat-production diagram of a user day: the heat each production unit delivers per kind of
// use (radiators, ventilation, hot water), stacked, over the cumulated day-part-1 hours or over
// the outdoor temperature of the classes, with the load-ratio lines of a heat pump in first place.
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
class Primärenergi;

inline constexpr Integer kHeatDiagramOff = 0;
inline constexpr Integer kHeatDiagramDuration = 1;

// mode 0 draws nothing; 1 the duration diagram; any other value the outdoor-temperature diagram.
// HeatProdPeak is the highest stacked day-part-1 heat of a class, LoadRatioPeak the highest
// ratio of a unit: they set the height of the diagram and the scale of the ratio lines. Res is
// the result window, whose picture box DrawHP is drawn on.
void DrawHeatProductionDiagram(FormAccess& Res, Canvas& DrawHP, const Primärenergi& supply, Integer mode,
                               Single HeatProdPeak, Single LoadRatioPeak);

}  // namespace qn7
