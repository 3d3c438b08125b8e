/*
 * Carries the climate-control dialog's records into the stored project and recalculates, or leaves
 * the stored values as they were. The apply takes a snapshot first, refuses unacceptable losses
 * before anything is written, and stores inside a try block that restores the snapshot on a
 * runtime error. The calculation runs only after the storing has succeeded.
 */
#include "dialogs/hvac/climate_control_apply.h"

#include "calc/run_driver.h"
#include "calc/ventilation_air_flow.h"
#include "dialogs/hvac/climate_stored_state.h"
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
#include "storage/project_defaults.h"

namespace qn7 {

namespace {

constexpr const char* kClimateSystemOperation = "Klimathållningssystem";
constexpr Integer kDesignDayPart = 1;

}  // namespace

void LoadClimateControlSystem(ClimateSystemRecords& records) {
  LoadClimateWork();
  FillSystemRecords(records);
}

bool ApplyClimateControlSystem(ClimateSystemRecords& records, Integer workholi, const ExtraLosses* losses) {
  BusyPointer busy;
  // Must be constructed before the first store, because PutBack returns to the state held here.
  ClimateStoredState before;
  ClimateApplyServices services;
  services.DesignFlow = [](Single& supplyTemp, Single refTemp, Integer c) {
    return CalcVentilationAirFlow(0, supplyTemp, refTemp, c, kDesignDayPart);
  };
  // Set only through the callback, so the follow-up adjustment of the ventilation is skipped when
  // the apply reports no change.
  bool stored = false;
  services.MarkChanged = [&stored] {
    stored = true;
    MarkProjectChanged();
  };
  if (losses) {
    const std::string refusal = ExtraLossesRefusal(*losses);
    if (!refusal.empty()) {
      MsgBox(refusal, vbOKOnly + vbExclamation);
      return false;
    }
  }
  try {
    // Inside the try together with the working set, so an error in the later step also takes back
    // the losses.
    if (losses) StoreExtraLosses(*losses);
    ApplyClimateWork(records, workholi, services);
    // An OK that stores leaves the ventilation as its saved file will be read back: the supply
    // air of a day left without a highest temperature and the holiday's hygiene fan powers.
    if (stored && VentilationOfTheFile()) MarkProjectChanged();
  } catch (const RuntimeError& e) {
    before.PutBack();
    MsgBox(e.Description(), vbOKOnly);
    return false;
  }
  records.DISP_WD = 1;
  appState().CurrentOperation = kClimateSystemOperation;
  // Outside the try: a runtime error from the calculation is not caught here, and the stored
  // values stay.
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

}  // namespace qn7
