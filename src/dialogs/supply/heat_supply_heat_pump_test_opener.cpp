#include "dialogs/supply/heat_pump_test_form.h"
#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/production_unit.h"

namespace qn7 {

void HeatSupplyDialog::Test2_Click() {
  const HeatPumpTestLinks& links = heatPumpTestLinks();
  if (!links.Show || !EditUnit) return;
  // The test reads the boxes and the heat-pump texts of this dialog and changes nothing here.
  links.Show(HeatPumpTestOpening{EditUnit.get(), &Form(), [this](PrimärEnergiUnits& unit) { Read_HPtext_AllData(unit); }});
}

}  // namespace qn7
