/*
 * Assigns a small adapter to each diagram routine hook used here, so that callers of the hooks
 * reach the drawing routines without including them. The adapters hold no state, and running the
 * installation again assigns the same ones.
 */
#include "printing/diagrams/install_diagram_routines.h"

#include "printing/diagram_routines.h"
#include "printing/diagrams/building_power.h"
#include "printing/diagrams/building_temperature.h"
#include "printing/diagrams/building_user_day.h"
#include "printing/diagrams/climate_temperature.h"
#include "printing/diagrams/natural_vent_axes.h"
#include "printing/diagrams/result_axes.h"

namespace qn7 {

void InstallDiagramRoutines() {
  DiagramRoutineHooks& h = diagramRoutineHooks();
  // The pane travels by reference through the axis hooks. Most of the others drop their arguments,
  // because their routines take none; only Draw_Klimat_FTemp passes its area on.
  h.Axlar = [](Integer& pane, Long second, Long axis, Long grid) { DrawResultAxes(pane, second, axis, grid); };
  h.DrawBuilding = [](Long, Integer) { DrawBuildingPower(); };
  h.Draw_Build_Temp = [](Long, Integer) { DrawBuildingUserDayTemperatures(); };
  h.DrawBuildingTemperatur = [](const Variant&, Integer) { DrawIndoorTemperatures(); };
  h.AxlarSjälvdrag = [](Integer& pane, Long second, Long axis, Long grid) { DrawNaturalVentAxes(pane, second, axis, grid); };
  h.DrawBuildingTemperaturSjälvdrag = [](const Variant&, Integer) { DrawNaturalVentTemperatures(); };
  h.Draw_Klimat_FTemp = [](Long, Integer area) { DrawClimateTemperatures(area); };
  h.Draw_Klimat_FTemp_Short = [](const Variant&, Integer) { DrawClimateTemperaturesShort(); };
}

}  // namespace qn7
