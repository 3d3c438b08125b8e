// Where the opening, the showing and the storing of a unit hand over to the other parts of the
// dialog: the heat-pump panels, the priority page, the power page and the diagrams.
#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/heat_supply_heat_pump_parts.h"
#include "model/supply/production_unit.h"

namespace qn7 {

void HeatSupplyDialog::LinkShowComplexHeatPump() { ShowComplexHeatPump(); }
// The heating-factor diagram starts undrawn: its read-out stays empty until the first drawing.
void HeatSupplyDialog::LinkStartOtherPartsOnLoad() { HeatPump().COPMap = CopMapState{}; }
void HeatSupplyDialog::LinkPriorSet() { PriorSet(); }
void HeatSupplyDialog::LinkLimetedSourcePower_SetRest() { LimetedSourcePower_SetRest(); }
void HeatSupplyDialog::LinkExaustAirEnergyMax_SetRest() { ExaustAirEnergyMax_SetRest(); }
void HeatSupplyDialog::LinkDescribePower() { DescribePower(); }
void HeatSupplyDialog::LinkDrawMaxPowerFromFluid() { ShowSourcePowerDiagram(); }
void HeatSupplyDialog::LinkRedrawSysTempDiagram() { DrawSysTempDiagram(); }

}  // namespace qn7
