/*
 * Offers each form event to the core, unit data, heat pump and solar handlers in that order. One
 * of the first three returning true ends the search; the solar handler's answer is not read.
 */
#include "dialogs/supply/heat_supply_dialog.h"

#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

HeatSupplyDialog::HeatSupplyDialog(HeatSupplyRole role, FormAccess& form, HeatSupplyHost& host)
    : role_(role), form_(form), host_(host) {}

HeatSupplyDialog::~HeatSupplyDialog() = default;

void HeatSupplyDialog::OnEvent(const std::string& control, int index, const std::string& event) {
  if (OnCoreEvent(control, index, event)) return;
  if (OnUnitDataEvent(control, index, event)) return;
  if (OnHeatPumpEvent(control, index, event)) return;
  OnSolarEvent(control, index, event);
}

}  // namespace qn7
