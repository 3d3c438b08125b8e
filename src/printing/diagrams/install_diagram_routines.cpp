#include "printing/diagrams/install_diagram_routines.h"

#include "printing/diagram_routines.h"
#include "printing/diagrams/building_power.h"
#include "printing/diagrams/building_temperature.h"
#include "printing/diagrams/building_user_day.h"
#include "printing/diagrams/result_axes.h"

namespace qn7 {

void InstallDiagramRoutines() {
  DiagramRoutineHooks& h = diagramRoutineHooks();
  h.Axlar = [](Integer& pane, Long second, Long axis, Long grid) { DrawResultAxes(pane, second, axis, grid); };
  h.DrawBuilding = [](Long, Integer) { DrawBuildingPower(); };
  h.Draw_Build_Temp = [](Long, Integer) { DrawBuildingUserDayTemperatures(); };
  h.DrawBuildingTemperatur = [](const Variant&, Integer) { DrawIndoorTemperatures(); };
}

}  // namespace qn7
