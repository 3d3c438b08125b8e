/*
 * Checks the losses first, so a refused value returns its message before anything is stored or
 * run. Otherwise it stores them, marks the project only if the store reports a change, and runs
 * the calculation whether or not anything changed.
 */
#include "dialogs/hvac/extra_losses_store.h"

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/variant.h"
#include "model/hvac/extra_losses.h"
#include "model/supply/heat_supply.h"
#include "settings/main_window_services.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {
constexpr const char* kExtraLossesOperation = "Energiförluster";
}  // namespace

std::string StoreExtraLossesAndRun(const ExtraLosses& losses) {
  std::string refusal = ExtraLossesRefusal(losses);
  if (!refusal.empty()) return refusal;
  BusyPointer busy;
  if (StoreExtraLosses(losses)) MarkProjectChanged();
  appState().CurrentOperation = kExtraLossesOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return {};
}

}  // namespace qn7
