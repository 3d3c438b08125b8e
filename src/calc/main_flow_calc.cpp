#include "calc/main_flow_calc.h"

#include <optional>

#include "calc/balance_error_report.h"
#include "calc/balance_steps.h"
#include "calc/monthly_class_booking.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

MainFlowCalcHook& mainFlowCalcHook() {
  static MainFlowCalcHook hook;
  return hook;
}

namespace {

// The day part's plans in the balance's working values while its steps run (none in a pass that
// books nothing).
class DayPartPlans {
 public:
  DayPartPlans(BalanceWork& w, ClassMonthPlan* months, ClassPeakPlan* peaks, ClassMonthPlan* dayMonths) : w_(w) {
    w.MonthPlan = months;
    w.PeakPlan = peaks;
    w.DayMonthPlan = dayMonths;
  }
  ~DayPartPlans() {
    w_.MonthPlan = nullptr;
    w_.PeakPlan = nullptr;
    w_.DayMonthPlan = nullptr;
  }
  DayPartPlans(const DayPartPlans&) = delete;
  DayPartPlans& operator=(const DayPartPlans&) = delete;

 private:
  BalanceWork& w_;
};

}  // namespace

void BalanceUserDay(Primärenergi* heatSupply) {
  BalanceWork w;
  w.HeatSupply = heatSupply;
  RunTables& rt = runTables();
  w.U = rt.USERDAY_I;
  // The no-heat marks are written only while their rule is on: another user day's must not stand.
  rt.Lv_NoHeatFlag.Fill(false);
  RunWithBalanceErrorReport(w.Nivo, [&w] {
    SetUpUserDayBalance(w);
    SetUpHeatSupplyForUserDay(w);
    const BalanceTables& bt = balanceTables();
    const Integer lowest = bt.Kv_LowestUsedClass.at(0);
    const Integer highest = bt.Kv_HighestUsedClass.at(0);
    runTables().MarkHeatUnitClasses(lowest, highest);
    for (w.FtempI = lowest; w.FtempI <= highest; ++w.FtempI) {
      PrepareClass(w);
      if (!ClassSystemFlows(w)) return;
      // The day's plan stands through the night, whose total books the day's flows as well.
      std::optional<ClassMonthPlan> dayMonths;
      for (w.Dag_ = 1; w.Dag_ <= 2; ++w.Dag_) {
        // One plan of the months for every booking of the class and day part: each booking would
        // find the same months again. The hours and month shares they read are the user day's,
        // set before its classes. A pass that another follows books into no month and no peak.
        std::optional<ClassMonthPlan> nightMonths;
        std::optional<ClassMonthPlan>& months = w.Dag_ == 1 ? dayMonths : nightMonths;
        std::optional<ClassPeakPlan> peaks;
        if (!runTables().Pl_ProvisionalPass) {
          months.emplace(runTables().Kv_UserDayHours.at(w.Dag_, w.FtempI), w.FtempI, w.Dag_);
          peaks.emplace(w.FtempI, w.Dag_);
        }
        const DayPartPlans plans(w, months ? &*months : nullptr, peaks ? &*peaks : nullptr,
                                 w.Dag_ == 2 && dayMonths ? &*dayMonths : nullptr);
        FanPowerAndAirPaths(w);
        AirHandlingUnit(w);
        RoomBalance(w);
        DayPartResults(w);
      }
      EndOfClassDayParts(w);
      // The cells' use counts the heat units' electricity of the class: the supply books it first.
      ClassHeatToSupply(w);
      ClassSolarCells(w);
    }
    AfterClassLoop(w);
    runTables().MarkHeatUnitClasses(bt.Kv_LowestUsedClass.at(0), bt.Kv_HighestUsedClass.at(0));
  });
}

void Df_MainFlowCalc(Primärenergi* heatSupply) {
  if (const MainFlowCalcHook& hook = mainFlowCalcHook()) {
    hook(heatSupply);
    return;
  }
  BalanceUserDay(heatSupply);
}

}  // namespace qn7
