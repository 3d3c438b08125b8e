#pragma once
// Everything an OK of a climate-control system dialog may write, taken before it stores
// anything, so that an error while storing can put the project back as it was.
#include <array>
#include <memory>
#include <utility>

#include "common/app_state.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"

namespace qn7 {

// The stored values, the working set, the schedule group, the flow-unit choices and the flags
// the OK sets.
class ClimateStoredState {
 public:
  ClimateStoredState()
      : input_(projectInput()),
        work_(ClimateWork().Clone()),
        group_(MakePart<ShemaGrupp>()),
        inputChanged_(appState().Pl_InputChanged),
        resultPending_(appState().Ps_StoreResultPending),
        twoUserDays_(runTables().Bl_TwoUserDays),
        userDay_(runTables().USERDAY_I) {
    popt().GS().tilldela_NyShemagrupp(*group_);
    for (int m = 0; m <= ProgramSettings::kSortIndexExcMax; ++m) sortIndex_[m] = popt().SortIndexExcValue(m);
  }

  void PutBack() {
    projectInput() = std::move(input_);
    ClimateWork() = std::move(*work_);
    popt().SetGS(std::move(group_));
    for (int m = 0; m <= ProgramSettings::kSortIndexExcMax; ++m) popt().SortIndexExcValue(m) = sortIndex_[m];
    appState().Pl_InputChanged = inputChanged_;
    appState().Ps_StoreResultPending = resultPending_;
    runTables().Bl_TwoUserDays = twoUserDays_;
    runTables().USERDAY_I = userDay_;
  }

 private:
  ProjectInput input_;
  std::unique_ptr<ClimateControlWorkSet> work_;
  PartPtr<ShemaGrupp> group_;
  std::array<Integer, ProgramSettings::kSortIndexExcMax + 1> sortIndex_{};
  bool inputChanged_;
  Integer resultPending_;
  bool twoUserDays_;
  Integer userDay_;
};

}  // namespace qn7
