// Where the opening, the showing and the storing of a unit hand over to the other parts of the
// dialog: the heat-pump panels, the priority page, the power page and the diagrams.
#include "dialogs/supply/heat_supply_dialog.h"

namespace qn7 {

void HeatSupplyDialog::LinkShowComplexHeatPump() {}
void HeatSupplyDialog::LinkStartOtherPartsOnLoad() {}
void HeatSupplyDialog::LinkRead_HPtext_AllData() {}
void HeatSupplyDialog::LinkPriorSet() {}
void HeatSupplyDialog::LinkLimetedSourcePower_SetRest() {}
void HeatSupplyDialog::LinkExaustAirEnergyMax_SetRest() {}
void HeatSupplyDialog::LinkDescribePower() {}
void HeatSupplyDialog::LinkDrawMaxPowerFromFluid() {}
void HeatSupplyDialog::LinkRedrawSysTempDiagram() {}

}  // namespace qn7
