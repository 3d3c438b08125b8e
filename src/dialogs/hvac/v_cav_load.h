#pragma once
// The load of the constant-air-volume dialog V_CAV for the user day USERDAY_I: every field from
// the working set, the dialog's copies and form state, the few working values it cannot show
// repaired, the design flow computed once, the layout by kind. The opener is reached only
// through the host. Each step that fails is skipped without a message.
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"

namespace qn7 {

class FormAccess;
class VCavHost;

// A special supply-air flag beyond this magnitude is taken as damaged.
inline constexpr Integer kCavDamagedFlag = 8000;

void LoadCav(FormAccess& form, VCavHost& host, const VCavHandlers& handlers, VCavFormState& state);

}  // namespace qn7
