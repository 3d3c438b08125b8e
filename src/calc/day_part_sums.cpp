#include "calc/day_part_sums.h"

#include <cstddef>

#include "calc/balance_steps.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Outdoor air below this counts as cold for the flow sums, degC.
constexpr double kColdAirForFlowSums = 10.0;
constexpr double kDayPartOneHours = 10.0;
constexpr double kDayPartTwoHours = 14.0;
// The balance-table columns whose whole-day value is formed once both day parts are known.
constexpr int kFirstDayMeanColumn = 20;
constexpr int kLastDayMeanColumn = 22;

}  // namespace

namespace {

// The air path of the day part, for the next pass.
void StoreFirstPassPath(RunTables& rt, Integer U, Integer d, Integer c) {
  const Single path[7] = {rt.InAirTemp_1.at(U, d, c),  rt.InAirTemp_2.at(U, d, c),  rt.InAirTemp_3.at(U, d, c),
                          rt.Lv_SupplyAirTemp.at(U, d, c), rt.ReturnTemp_1.at(U, d, c), rt.ReturnTemp_2.at(U, d, c),
                          rt.ReturnTemp_3.at(U, d, c)};
  for (int item = 0; item < 7; ++item) rt.Lv_FirstPassStore.at(U, item, d, c) = path[item];
}

}  // namespace

void DayPartRunSums(BalanceWork& w) {
  const Integer U = w.U, c = w.FtempI, d = w.Dag_;
  RunTables& rt = runTables();
  // A pass that another follows leaves the sums to it: the next pass's start clears the flow-hour
  // sums, the mean flows and the month means, and nothing before it reads them. Only the air path
  // goes on to that pass.
  if (rt.Pl_ProvisionalPass) {
    StoreFirstPassPath(rt, U, d, c);
    return;
  }
  const BalanceTables& bt = balanceTables();
  const double hours = rt.Kv_UserDayHours.at(d, c);
  const double flow = bt.Lv_SupplyAirFlow.at(U, d, c);
  const double outdoor = static_cast<Single>(c / 2.0);
  const Single outdoorAir = w.OutdoorTempDP.at(d);

  const bool condition[3] = {outdoorAir < kColdAirForFlowSums, bt.Lv_BalansTemp.at(U, d, c) > outdoor,
                             rt.Lv_InDoorTemp_Min.at(U, c, d) > outdoor};
  // The user day's row of the mean flows takes flow x hours, row 0 the hours; the averaging of
  // the user day turns them into the means the regulation check reads.
  auto& meanFlow = rt.Bv_MeanFlow;
  auto addFlowHours = [&](int kind) {
    meanFlow(U, d, kind) = static_cast<Single>(meanFlow(U, d, kind) + flow * hours);
    meanFlow(0, d, kind) = static_cast<Single>(meanFlow(0, d, kind) + hours);
  };
  for (int k = 0; k < 3; ++k) {
    if (!condition[k]) continue;
    rt.Lv_SupplyAirWork.at(0, k) = static_cast<Single>(rt.Lv_SupplyAirWork.at(0, k) + flow * hours);
    rt.Lv_SupplyAirWork.at(1, k) = static_cast<Single>(rt.Lv_SupplyAirWork.at(1, k) + hours);
    addFlowHours(k + 1);
  }

  // Every class adds, also one with no hours in a month: the sums stay in step over the classes.
  const MonthShareTable& share = climateTables().Kv_MonthShare;
  const double room = rt.Lv_ClassIndoorTemp.at(U, d, c);
  // The day part's four rows of month sums and its shares lie a fixed step apart from month to
  // month (and from row to row): found once, at the first and the last month.
  const Single* const shares = share.cells.data() + MonthShareTable::Index(d, 1, c);
  const std::ptrdiff_t shareStep =
      (static_cast<std::ptrdiff_t>(MonthShareTable::Index(d, 12, c)) - static_cast<std::ptrdiff_t>(MonthShareTable::Index(d, 1, c))) / 11;
  Single* const sums = &rt.Lv_MonthMeans.at(d, 1);
  const std::ptrdiff_t monthStep = (&rt.Lv_MonthMeans.at(d, 12) - sums) / 11;
  const std::ptrdiff_t rowStep = (&rt.Lv_MonthMeans.at(d + 9, 1) - sums) / 3;
  for (int m = 0; m < 12; ++m) {
    const double s = shares[m * shareStep];
    Single* const month = sums + m * monthStep;
    const double added[4] = {s, room * s, outdoor * s, outdoorAir * s};
    for (int i = 0; i < 4; ++i) month[i * rowStep] = static_cast<Single>(month[i * rowStep] + added[i]);
  }

  addFlowHours(0);
  StoreFirstPassPath(rt, U, d, c);
}

void EndOfClassDayParts(BalanceWork& w) {
  const Integer c = w.FtempI;
  ClassBalanceTable& balance = balanceTables().Lv_ClassBalance;
  for (int j = kFirstDayMeanColumn; j <= kLastDayMeanColumn; ++j)
    balance.at(0, j, c) = static_cast<Single>(
        (balance.at(2, j, c) * kDayPartTwoHours + balance.at(1, j, c) * kDayPartOneHours) / (kDayPartOneHours + kDayPartTwoHours));
  // Cleared for the class's solar cells that follow.
  runTables().Lv_SolarCellClass.at(c) = 0.0f;
}

}  // namespace qn7
