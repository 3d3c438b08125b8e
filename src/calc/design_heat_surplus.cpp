/*
 * Finds the largest heat surplus per floor area among a fixed list of candidate points. It first
 * searches the classes in use for the peak of the total gains, then builds the candidates from
 * that class and from the warmest and coldest used classes, and finally keeps the best. The run's
 * tables must already be filled for the current user day.
 */
#include "calc/design_heat_surplus.h"

#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

void DesignHeatSurplus(double& P, Integer& K, Single& B) {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const Integer u = rt.USERDAY_I;
  const double area = Bv().Bv_Totalyta;
  if (area == 0.0) Raise(Err::DivisionByZero);

  // The first class and day part with the largest total gains; day before night within a class.
  const Integer last = rt.Kv_LastClass.at(0);
  // The search starts from the last class by day and moves only for a strictly larger value, so
  // with equal gains everywhere peak stays at the last class.
  Single gains = bt.Lv_PowerSet.at(u, 0, 1, last);
  Integer peak = last;
  for (Integer c = rt.Kv_FirstClass.at(0); c <= last; ++c) {
    for (Integer dp = 1; dp <= 2; ++dp) {
      const Single g = bt.Lv_PowerSet.at(u, 0, dp, c);
      if (g > gains) {
        gains = g;
        peak = c;
      }
    }
  }

  const double tMaxDay = rt.Lv_InDoorTemp_Max.at(u, peak, 1);
  const double tMaxNight = rt.Lv_InDoorTemp_Max.at(u, peak, 2);
  const double baseDay = (tMaxDay - rt.Kv_BaseZoneTempAtTop.at(0, 1)) * rt.Lv_BaseUA;
  const double baseNight = (tMaxNight - rt.Kv_BaseZoneTempAtTop.at(0, 2)) * rt.Lv_BaseUA;
  const double tPeak = static_cast<double>(peak) / 2.0;

  struct Point {
    Single gains;
    Single lossFactor;
    double tOut;
    double tIn;
    double baseLoss;
    Integer index;
  };
  // Both index 0 points carry the same gains, whichever day part they came from; only the losses
  // differ between day and night.
  const Point points[] = {
      {gains, bt.Lv_ClassLossFactor.at(0, peak), tPeak, tMaxDay, baseDay, 0},
      {gains, bt.Lv_ClassLossFactor.at(1, peak), tPeak, tMaxNight, baseNight, 0},
      {bt.Lv_PowerSetPeak.at(4), bt.Lv_ClassLossFactor.at(0, bt.Kv_HighestUsedClass.at(1)),
       rt.Kv_HighestUsedTemp.at(1), tMaxDay, baseDay, 1},
      {bt.Lv_PowerSetPeak.at(5), bt.Lv_ClassLossFactor.at(1, bt.Kv_HighestUsedClass.at(2)),
       rt.Kv_HighestUsedTemp.at(2), tMaxNight, baseNight, 2},
      {bt.Lv_PowerSetPeak.at(7), bt.Lv_ClassLossFactor.at(0, bt.Kv_LowestUsedClass.at(1)),
       rt.Kv_LowestUsedTemp.at(1), tMaxDay, baseDay, 3},
      {bt.Lv_PowerSetPeak.at(8), bt.Lv_ClassLossFactor.at(1, bt.Kv_LowestUsedClass.at(2)),
       rt.Kv_LowestUsedTemp.at(2), tMaxNight, baseNight, 4},
  };

  bool first = true;
  for (const Point& pt : points) {
    // Gains 30, loss factor 1.5, 20.5 degC out, 25 in and a base loss of 400 over 200 m2 give 30 -
    // 6.75 - 2 = 21.25.
    const double s = static_cast<double>(pt.gains) + pt.lossFactor * (pt.tOut - pt.tIn) - pt.baseLoss / area;
    // The flag keeps the caller's old P out of the comparison, so a negative surplus can still
    // win.
    if (first || s > P) {
      P = s;
      K = pt.index;
      B = pt.gains;
      first = false;
    }
  }
}

}  // namespace qn7
