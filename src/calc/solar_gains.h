#pragma once
// Solar heat through the windows per outdoor-temperature class: the turned facades' windows
// split between the main directions, the radiation on each direction after solar protection,
// horizon shading and ground reflection, and its split between the day and the night part.
#include "runtime/types.h"

namespace qn7 {

// Brings Omgivning().ByggnadsVinkel into 0 <= angle < 360 and fills runTables().Kv_FacadeDirWeight:
// turning the building clockwise moves each facade's windows from south to west, west to north,
// north to east and east to south, linearly within each quarter. An error is reported
// ("Module:GLOBAL-Sol(2a)") and leaves the weights as far as they were set.
void SetFacadeDirectionWeights();

// Solar heat (W) entering through the windows of one direction (0 the roof windows, 1 south,
// 2 east, 3 west, 4 north) in one day part (1 day, 2 night) at outdoor temperature T (degC); the
// direct and diffuse radiation on the surface are filed in runTables().Kv_SolarClass under the
// class of T. An error is reported ("Module:GLOBAL-Sol(2)") and gives 0; Abort in that box
// abandons the calculation (CalculationAbandoned).
Single SolarRadiationOnSurface(Integer dayPart, Integer direction, Single T);

// The solar gains of every class -100..100 and both day parts for the user day USERDAY_I:
// Kv_SolarClass and the solar rows (kind 4) of balanceTables().Lv_PowerSet, per m2 of floor.
// The radiation is the mean over all hours of the class, so each part's gain is spread over the
// part's hours of the class (runTables().Kv_UserDayHours), and power times hours of both parts
// gives the class's radiation times the aperture: by day the surface's day gain times
// (day + night hours) / day hours. A part without hours of the class gets nothing and the other
// part the surface's whole gain; a class without hours takes the year's hours of the parts, and
// with no hours at all (before a run) the gains stay as the surfaces give them.
// With the site's outdoor-temperature correction on, each class is evaluated at the corrected
// temperature and everything of the evaluation (gains and radiation) is filed under the class
// itself. Allocates nothing. An error is reported ("Module:GLOBAL-Sol(4)"): the classes done keep
// their new values, the rest their old ones.
void CalcSolarGains();

}  // namespace qn7
