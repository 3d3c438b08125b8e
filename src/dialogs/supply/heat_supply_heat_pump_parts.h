#pragma once
// What the heat-pump pages of the heat supply dialog keep between events.
#include <array>

#include "dialogs/supply/heat_supply_cop_map.h"
#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/heat_supply_heat_pump_outdoor.h"
#include "dialogs/supply/heat_supply_sys_temp.h"

namespace qn7 {

struct HeatSupplyDialog::HeatPumpParts {
  explicit HeatPumpParts(FormAccess& form) : Outdoor(form) {}
  CopMapState COPMap;
  SysTempLayout SysTemp;
  // Per item (hot water, radiators, ventilation, brine) its left, right and sloping line.
  SysTempLineFlags SysTempLineVisible{{{true, true, true},
                                                         {true, true, true},
                                                         {true, true, true},
                                                         {true, true, true}}};
  HeatPumpOutdoorTest Outdoor;
};

}  // namespace qn7
