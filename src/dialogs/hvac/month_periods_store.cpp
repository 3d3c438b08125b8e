#include "dialogs/hvac/month_periods_store.h"

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/month_distrub_input.h"
#include "model/supply/heat_supply.h"
#include "runtime/variant.h"
#include "settings/main_window_services.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

void EndMonthPeriodsEdit() {
  MarkProjectChanged();
  appState().CurrentOperation = kMonthPeriodsOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

}  // namespace

std::string StoreMonthPeriodsAndRun(const MonthPeriodGrid& grid) {
  std::string refusal = MonthPeriodsRefusal(grid);
  if (!refusal.empty()) return refusal;
  BusyPointer busy;
  StoreMonthPeriods(MonthDistrub(), grid);
  EndMonthPeriodsEdit();
  return {};
}

void ClearMonthPeriodsAndRun(const std::array<Integer, kMonthPeriodRows>& copyChoice) {
  BusyPointer busy;
  ClearMonthPeriods(MonthDistrub(), copyChoice);
  EndMonthPeriodsEdit();
}

}  // namespace qn7
