#include "dialogs/hvac/climate_control_apply.h"

#include <array>
#include <memory>
#include <utility>

#include "calc/run_driver.h"
#include "calc/ventilation_air_flow.h"
#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/extra_losses.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr const char* kClimateSystemOperation = "Klimathållningssystem";
constexpr Integer kDesignDayPart = 1;

// Everything the apply may write, taken before it starts.
class StoredState {
 public:
  StoredState()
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

}  // namespace

void LoadClimateControlSystem(ClimateSystemRecords& records) {
  LoadClimateWork();
  FillSystemRecords(records);
}

bool ApplyClimateControlSystem(ClimateSystemRecords& records, Integer workholi, const ExtraLosses* losses) {
  BusyPointer busy;
  StoredState before;
  ClimateApplyServices services;
  services.DesignFlow = [](Single& supplyTemp, Single refTemp, Integer c) {
    return CalcVentilationAirFlow(0, supplyTemp, refTemp, c, kDesignDayPart);
  };
  services.MarkChanged = [] { MarkProjectChanged(); };
  try {
    if (losses) StoreExtraLosses(*losses);
    ApplyClimateWork(records, workholi, services);
  } catch (const RuntimeError& e) {
    before.PutBack();
    MsgBox(e.Description(), vbOKOnly);
    return false;
  }
  records.DISP_WD = 1;
  appState().CurrentOperation = kClimateSystemOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

}  // namespace qn7
