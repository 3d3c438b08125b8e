#pragma once
// The climate-control system settings at their three levels (the project's, the system dialog's
// working copy and its sub-dialog's), each for day types 0..2, and the four air flows of the
// constant-air-volume dialog.
#include "runtime/bounded_array.h"
#include "model/hvac/air_flow_class.h"
#include "model/hvac/qn7_2012_hvac.h"

namespace qn7 {

struct HvacViewInput {
  FixedArray<QN7_2012_HVAC, 0, 2> HvacSettings{};
  FixedArray<QN7_2012_HVAC, 0, 2> HvacSettingsEdit{};
  FixedArray<QN7_2012_HVAC, 0, 2> HvacSettingsSubEdit{};
  FixedArray<AirFlowClass, 1, 4> CavAirFlows{};
};

HvacViewInput& HvacView();

}  // namespace qn7
