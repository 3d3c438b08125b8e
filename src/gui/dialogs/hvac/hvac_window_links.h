#pragma once
// How the climate-control windows are reached from windows built elsewhere (the developer test
// window, the system-parameter dialog): each window installs its opener here when the program
// starts. An entry not installed does nothing.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct HvacWindowLinks {
  std::function<void()> ShowHVAC;            // ventilation system dialog, modeless
  std::function<void()> ShowKlimateControl;  // climate-control system dialog, modeless
  std::function<void()> ShowHumInAir;        // moisture handling, modal
  std::function<void(Integer userDay)> ShowHeatExchangerAdvanced;
  std::function<void(Integer userDay)> ShowHygFlowCalcForm;
  std::function<void()> ShowVentilationLosses;  // losses dialog HVAC_Losses, modeless
  // The constant-air-volume dialog's heat-recovery efficiency box takes the text the advanced
  // heat-recovery dialog's OK returns.
  std::function<void(const std::string& text)> SetCavHeatRecoveryEfficiency;
};

HvacWindowLinks& hvacWindowLinks();

}  // namespace qn7
