#pragma once
// How the climate-control windows are reached from windows built elsewhere (the developer test
// window, the system-parameter dialog): each window installs its opener here when the program
// starts. An entry not installed does nothing.
#include <functional>
#include <string>

#include "model/hvac/climate_control_transfers.h"
#include "runtime/types.h"

namespace qn7 {

class VCavHost;

struct HvacWindowLinks {
  std::function<void()> ShowHVAC;            // ventilation system dialog, modeless
  std::function<void()> ShowKlimateControl;  // climate-control system dialog, modeless
  std::function<void()> ShowHumInAir;        // moisture handling, modal
  std::function<void(Integer userDay)> ShowHeatExchangerAdvanced;
  std::function<void(Integer userDay)> ShowHygFlowCalcForm;
  std::function<void()> ShowVentilationLosses;  // ventilation losses viewer, modeless
  // The hygienic calculator's hand-over into the ventilation dialog of that user day: the texts of
  // HygDayExc(0) and HygNightExc(0), both unit lists at entry 0. Not installed: the calculator
  // stores them in the working set itself.
  std::function<void(Integer userDay, const std::string& dayFlow, const std::string& nightFlow)> SetHygienicFlowBoxes;
  // The ventilation dialog's empty sub-dialogs "Aktiv nattkyla" and "Systemets elbehov", modeless.
  std::function<void()> ShowHVAC_NightCooling;
  std::function<void()> ShowHVAC_SFP;
  // The system-parameter dialog V_CAV for USERDAY_I, modeless, laid out as the opening says; it
  // reaches its opener through the host.
  std::function<void(const SystemSettingsOpening& opening, VCavHost& host)> ShowV_CAV;
  // The constant-air-volume dialog's heat-recovery efficiency box takes the text the advanced
  // heat-recovery dialog's OK returns.
  std::function<void(const std::string& text)> SetCavHeatRecoveryEfficiency;
};

HvacWindowLinks& hvacWindowLinks();

}  // namespace qn7
