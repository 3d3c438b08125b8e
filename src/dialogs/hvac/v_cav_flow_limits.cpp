/*
 * Converts a full or low-speed flow typed by the user into its internal box. The focus handler
 * stores the box name in the form state, and the change handler returns false unless that name
 * matches, so focus must arrive first. The unit comes from the dialog's copies for the user day
 * shown.
 */
#include "dialogs/hvac/v_cav_flow_limits.h"

#include "calc/air_flow_units.h"
#include "common/numeric_helpers.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

void CavFlowLimitGotFocus(VCavFormState& state, const std::string& box) { state.EditingField = box; }

bool CavFlowLimitChange(FormAccess& form, const VCavFormState& state, const std::string& box) {
  if (state.EditingField != box) return false;
  const bool full = box == "MaxFlowExc";
  if (!full && box != "MinFlowExc") return false;
  const int kind = full ? 1 : 2;
  const ControlId internal(full ? "invalueMaxFlow" : "invalueMinFlow");
  const std::string typed = form.Text(ControlId(box));
  const Integer sort = CavCopies().Bv_FlowUnitSort.at(runTables().USERDAY_I, kind);
  // Unit 0 is already the internal unit, so the typed text passes unchanged; for another unit it
  // is parsed, converted and written with five significant digits.
  if (sort == 0) {
    form.SetText(internal, typed);
  } else {
    const std::string number = CavNumberText(CDbl(NumValue(std::string_view(typed))));
    form.SetText(internal, SignificantText(FlowTextToInternal(number, sort, Bv().Bv_Totalyta, Bv().Bv_VOLYM,
                                                              state.PercentBaseFlow),
                                           5));
  }
  return true;
}

}  // namespace qn7
