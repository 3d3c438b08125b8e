#include "common/app_state.h"

#include "common/program_context.h"

namespace qn7 {

AppState& appState() { return *CurrentContext().app; }
void resetAppState() { appState() = AppState{}; }

void ResetHeatDistChoices(AppValues& values) {
  const AppValues defaults;
  values.Pv_HeatDistUnit = defaults.Pv_HeatDistUnit;
  values.Pv_HeatDistConsumer = defaults.Pv_HeatDistConsumer;
  values.Pv_HeatDistEnergyType = defaults.Pv_HeatDistEnergyType;
  values.Pv_HeatDistWeekSplit = defaults.Pv_HeatDistWeekSplit;
  values.Pv_HeatDistDaySplit = defaults.Pv_HeatDistDaySplit;
  values.Pv_HeatDistBackColor = defaults.Pv_HeatDistBackColor;
  values.Pv_HeatDistForeColor = defaults.Pv_HeatDistForeColor;
}

}  // namespace qn7
