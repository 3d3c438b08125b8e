// QN7_UNBUILT
#include "dialogs/supply/heat_supply_dialog.h"

namespace qn7 {

bool HeatSupplyDialog::OnUnitDataEvent(const std::string&, int, const std::string&) { return false; }

}  // namespace qn7
