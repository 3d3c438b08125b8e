/*
 * Balances a room's cooling need against what the supply air carries off and gives the whole
 * remainder to either free cooling or the machine, never a split. The balance temperatures, loss
 * factors, supply air and indoor temperatures of the class must already be in the tables.
 */
#include "calc/water_room_cooling.h"

#include "calc/monthly_class_booking.h"
#include "common/physical_constants.h"
#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr Integer kWaterCooledSystem = 3;

// Into the months of the class and into the run's year result.
void Book(ClassMonthPlan* plan, ResultPart part, double power, Single hours, Integer c, Integer d) {
  BookClassEnergy(plan, ResultUnit::Of(part), static_cast<Single>(power), hours, c, d);
}

// A factor of exactly 0 raises before the first booking of the call, so no partial result is
// booked.
double PerCoolFactor(double power, Single coolFactor) {
  if (coolFactor == 0.0f) Raise(Err::DivisionByZero);
  return power / coolFactor;
}

}  // namespace

WaterRoomCooling WaterBorneRoomCooling(Integer U, Integer c, Integer d, ClassMonthPlan* plan) {
  WaterRoomCooling out;
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  if (bv.Bv_Systemval.at(U) != kWaterCooledSystem || bl.Bl_AC.at(U) == 0) return out;
  // The & is bitwise: the two night flags must share a set bit, so -1 with 1 passes but 1 with 2
  // does not.
  if (d != 1 && (bv.Bv_NightFan.at(U) & bl.Bl_ACnight.at(U)) == 0) return out;

  BalanceTables& bt = balanceTables();
  const RunTables& rt = runTables();
  const double t = static_cast<Single>(c / 2.0);
  // Positive only above the balance temperature: class 50 is 25 degrees, so balance 15 and loss
  // factor 2 give 20 W/m2. The loss factor counts day parts from 0.
  const double need = (t - bt.Lv_BalansTemp.at(U, d, c)) * bt.Lv_ClassLossFactor.at(d - 1, c);
  // Supply air warmer than the room makes this negative, which raises the remainder.
  const double byAir = (static_cast<double>(rt.Lv_ClassIndoorTemp.at(U, d, c)) - rt.Lv_SupplyAirTemp.at(U, d, c)) *
                       bt.Lv_SupplyAirFlow.at(U, d, c) * kAirHeatCapacity / 1000.0;
  if (byAir >= need) return out;

  const double rest = need - byAir;
  const Single hours = rt.Kv_UserDayHours.at(d, c);
  const Single coolFactor = bv.Bv_CoolFactor.at(U);
  const bool districtCold = coolFactor == 1.0f;
  // Free cooling up to and including its highest outdoor temperature.
  if (rt.Kv_DayPartTemp.at(d, c) > bv.Bv_FreeCoolTemp.at(U) || bl.Bl_FreeCool.at(U) != 1) {
    out.machine = static_cast<Single>(rest);
    if (districtCold)
      Book(plan, ResultPart::CoolMachWaterDi, out.machine, hours, c, d);
    else
      Book(plan, ResultPart::CoolMachWaterEl, PerCoolFactor(out.machine, coolFactor), hours, c, d);
    Book(plan, ResultPart::CoolMachWater, out.machine, hours, c, d);
    bt.Lv_CoolPowers.at(3, d, c) = static_cast<Single>(rest);
    return out;
  }
  out.free = static_cast<Single>(rest);
  // Books the power divided by the factor, not the cooling itself: 20 W/m2 at factor 4 is booked
  // as 5, while the caller still gets 20.
  Book(plan, ResultPart::CoolMachWaterFree, districtCold ? out.free : PerCoolFactor(out.free, coolFactor), hours, c, d);
  return out;
}

}  // namespace qn7
