#pragma once
// The weights of the zone co-run (Res.verställ_Click): a grid of area zones (rows) and time zones
// (columns) whose results are combined into one, each area zone by its share of the floor area and
// each time zone by its share of the week.
#include "runtime/types.h"

namespace qn7::res {

// Row a of the grid.
struct CoRunAreaZone {
  bool areaGiven = false;
  // The zone's area (with areaGiven) or its percentage of the total; -1 when neither is given.
  Single areaOrPercent = -1;
  // The zone's own area, used when nothing else is given.
  Single areaValue = 0;
};

// Column t of the grid: share mode 1 a percentage, 0 days per week.
struct CoRunTimeZone {
  Integer shareMode = 1;
  Single share = 100;
};

// The area a zone counts with before its project is calculated.
Single CoRunZoneArea(const CoRunAreaZone& zone, bool totalGiven, Single totalArea);

// The weight of an area zone in its time zone's result and the area it takes in the area table.
struct CoRunWeight {
  Single weight = 0;
  Single area = 0;
};
// `zones` area zones in all, S their total area, `floorArea` the calculated project's floor area.
// A single zone weighs 1 and takes no place in the area table (area 0). A total area of 0 gives
// the zones weighed by it weight 0.
CoRunWeight CoRunZoneWeight(const CoRunAreaZone& zone, Integer zones, Single S, Single floorArea);

// The share of a time zone in the combined result; one time zone takes it all. A share mode other
// than 0 and 1 counts as a percentage.
Single CoRunTimeShare(const CoRunTimeZone& zone, Integer timeZones);

}  // namespace qn7::res
