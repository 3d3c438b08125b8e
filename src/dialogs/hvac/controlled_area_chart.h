#pragma once
// The picture of the window "Controlled area": how the area behaves over the outdoor-temperature
// classes of the project's climate, night and day: its own temperature, the limits in force at
// each outdoor temperature, the building's return-air temperature and the area's heating and
// cooling power, all on one vertical scale (degC and W at once); and the year's heating and
// cooling energy of the night and of the day.
namespace qn7 {

class Canvas;
class ExternalBuildingPart;

// Wh over the year: powers in W times the classes' hours.
struct ControlledAreaEnergy {
  double heatingNight = 0;
  double coolingNight = 0;
  double heatingDay = 0;
  double coolingDay = 0;
};

// Draws the whole picture anew, classes Kv_LowestClass(0)..Kv_HighestClass(0) of the current
// user day. The area keeps the powers and mixed periods of the classes it went through.
ControlledAreaEnergy DrawControlledAreaChart(ExternalBuildingPart& area, Canvas& picture);

}  // namespace qn7
