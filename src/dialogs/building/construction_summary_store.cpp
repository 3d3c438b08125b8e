#include "dialogs/building/construction_summary_store.h"

namespace qn7 {

ConstructionSummaryOk Bygg_kon_ok_Click(ConstructionSummaryControls&, const std::function<void()>&) { return ConstructionSummaryOk::StayOpen; }

}  // namespace qn7
