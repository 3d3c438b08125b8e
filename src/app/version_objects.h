#pragma once
// The objects of the current input version that the start-up makes once per program start.

namespace qn7 {

// New, empty climate-control settings in the three levels HvacSettings, HvacSettingsEdit and
// HvacSettingsSubEdit (indexes 0..2), replacing what they held. The measures-analysis object joins
// them once the measures analysis exists.
void CreateVersionObjects();

}  // namespace qn7
