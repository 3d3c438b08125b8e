#include <memory>

#include "dialogs/hvac/v_cav_store.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/qt_form_access.h"
#include "platform/form_access.h"

namespace qn7::gui {

// The controls as they stand go to the working set of the day shown; the window closes only
// when all of it was stored.
void V_CAV::ok_Click() {
  if (host_ == nullptr) return;
  QtFormAccess live(this);
  std::unique_ptr<MapFormAccess> snapshot = CavSnapshot(live);
  if (StoreCav(*snapshot, *host_, State)) close();
}

}  // namespace qn7::gui
