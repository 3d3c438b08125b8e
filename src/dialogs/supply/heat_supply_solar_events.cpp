/*
 * Offers an event to the collector handler, then to the cell handler, and handles the twelve boxes
 * "Månadsdrift" itself when neither claims it; true means the event is taken.
 */
#include "dialogs/supply/heat_supply_dialog.h"

#include <algorithm>
#include <string_view>

#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "settings/number_input.h"
#include "runtime/convert.h"
#include "runtime/variant.h"

namespace qn7 {

bool HeatSupplyDialog::OnSolarEvent(const std::string& control, int index, const std::string& event) {
  if (OnSolarCollectorEvent(control, event)) return true;
  if (OnSolarCellEvent(control, index, event)) return true;
  if (control == "Månadsdrift") {
    if (event == "GotFocus") {
      FocusName = "Månadsdrift";
      return true;
    }
    if (event != "Change") return false;
    // Only the user's typing: the boxes are never filled from the unit.
    if (FocusName != "Månadsdrift" || !EditUnit || index < 0 || index > 11) return true;
    const double percent = CDbl(NumValue(std::string_view(Form().Text(ControlId("Månadsdrift", index)))));
    // Box 0 is month 1, and a typed 50 is stored as 0.5. The clamp keeps huge input within the
    // range of a Single.
    EditUnit->MontUsage(static_cast<Integer>(index + 1)) = CSng(std::clamp(percent / 100.0, -3.0e38, 3.0e38));
    if (Canvas* chart = Host().PictureCanvas("MontUsage_Picture")) Draw_MontUsage(*chart);
    return true;
  }
  return false;
}

}  // namespace qn7
