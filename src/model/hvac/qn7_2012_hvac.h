#pragma once
// The climate-control system settings of the 2012 input model for one day type: two operating
// periods (start time, maximum, minimum and hygiene flow, how each flow is chosen, automatic
// flow, control points), the day/night difference and the fan type.
#include "runtime/types.h"

namespace qn7 {

class QN7_2012_HVAC {
 public:
  // Period 1.
  Integer StartTimeHour1 = 0;
  Integer StartTimeMinute1 = 0;
  Single MaxFlow1 = 0.0f;
  Single MinFlow1 = 0.0f;
  Single MinFlowBreakPoint1 = 0.0f;
  Single HygFlow1 = 0.0f;
  Integer SelSortMaxFlow1 = 0;
  Integer SelSortMinFlow1 = 0;
  Integer SelSortHygFlow1 = 0;
  Integer Auto_flow1 = 0;
  Integer OutdoorTempFlow1 = 0;
  Integer IndoorTempFlow1 = 0;
  Integer OnlyNightLowFlow1 = 0;
  // Period 2.
  Integer StartTimeHour2 = 0;
  Integer StartTimeMinute2 = 0;
  Single MaxFlow2 = 0.0f;
  Single MinFlow2 = 0.0f;
  Single MinFlowBreakPoint2 = 0.0f;
  Single HygFlow2 = 0.0f;
  Integer SelSortMaxFlow2 = 0;
  Integer SelSortMinFlow2 = 0;
  Integer SelSortHygFlow2 = 0;
  Integer Auto_flow2 = 0;
  Integer OutdoorTempFlow2 = 0;
  Integer IndoorTempFlow2 = 0;
  Integer OnlyNightLowFlow2 = 0;
  // Control points, two per period, degC.
  Single ControlPoints1_1 = 0.0f;
  Single ControlPoints1_2 = 0.0f;
  Single ControlPoints2_1 = 0.0f;
  Single ControlPoints2_2 = 0.0f;
  Integer DiffDayAndNight = 0;
  Integer Fantype = 0;  // 0, 1 (two-speed CAV fan) or 2 (VAV)

  // All 32 values.
  void CopyOf(const QN7_2012_HVAC& source) { *this = source; }
  // The settings of a new project or of an older project file, for day type 1 or 2: periods at
  // 8:00 and 18:00, every flow, choice and flag 0, control points -20 and 20, and the fan type
  // from the older model's choices (1 for a two-speed CAV system, 2 for a VAV system). A day
  // type or current user day outside 1..2 is error 9, after the periods are set.
  void SetFromOld(Integer DayType);
};

}  // namespace qn7
