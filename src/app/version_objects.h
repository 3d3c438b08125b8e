#pragma once
// The objects of the current input version that the start-up makes once per program start.

namespace qn7 {

// A new measures analysis for the current project (ProjectTotalAnalys) and new, empty
// climate-control settings in the three levels HvacSettings, HvacSettingsEdit and
// HvacSettingsSubEdit (indexes 0..2), replacing what they held.
void CreateVersionObjects();

}  // namespace qn7
