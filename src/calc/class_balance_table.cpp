#include "calc/class_balance_table.h"

#include <cmath>
#include <optional>

#include "calc/envelope_flows.h"
#include "calc/month_means.h"
#include "calc/monthly_class_booking.h"
#include "calc/room_balance.h"
#include "common/physical_constants.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Envelope components of the balance's columns 11..15: the opaque walls, windows, doors, the
// roof as a whole and the base.
constexpr int kRowComponents[] = {6, 11, 16, 24, 1};
constexpr int kLossSide = 1;
constexpr int kGainSide = 2;

// The day part's row, with the running sum of what it has put in.
struct BalanceRowWriter {
  ClassBalanceTable& table;
  Integer d, c;
  Single sum = 0.0f;

  void Put(int column, double value) {
    const Single v = static_cast<Single>(value);
    table.at(d, column, c) = v;
    sum = static_cast<Single>(static_cast<double>(sum) + v);
  }
};

}  // namespace

Single ClassBalanceRow(BalanceWork& w) {
  const Integer u = w.U, c = w.FtempI, d = w.Dag_;
  const RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const Single outdoor = w.OutdoorTempDP.at(d);
  const Single room = rt.Lv_ClassIndoorTemp.at(u, d, c);
  const Single classTemp = static_cast<Single>(c / 2.0);
  const double airPerK = static_cast<double>(bt.Lv_SupplyAirFlow.at(u, d, c)) * kAirHeatCapacity / 1000.0;

  // The air path starts from the day part's outdoor air; the moisture the cooling coil takes out
  // of it came in with it.
  const double exhaust = static_cast<double>(rt.ReturnTemp_3.at(u, d, c)) - outdoor;
  const double carried = exhaust * airPerK - w.CoilMoistureHeat.at(d);
  w.VentLossDP.at(kLossSide, d) = carried > 0.0 ? static_cast<Single>(carried) : 0.0f;
  w.VentLossDP.at(kGainSide, d) = carried > 0.0 ? 0.0f : static_cast<Single>(-carried);

  // The room heat answers the loss factor at the class's temperature, windows and leakage
  // included: they are booked against the same temperature, or heat and losses part.
  const Single leakUA = LeakageHeatConductance(d, room, classTemp);
  const Single diff = static_cast<Single>(static_cast<double>(room) - classTemp);
  EnvelopeFlowsPerComponent(w.ComponentFlows, w.LeakageFlows, d, c, diff, diff, leakUA);

  // The room's own balance: the heat beyond its need at the balance temperature (the gains'
  // surplus where the balance temperature lies below the class's, the climate system's losses),
  // the secondary heat, the supply air against the room and the water cooling.
  const double need =
      (static_cast<double>(bt.Lv_BalansTemp.at(u, d, c)) - classTemp) * bt.Lv_ClassLossFactor.at(d - 1, c);
  const double supplyAir = (static_cast<double>(rt.Lv_SupplyAirTemp.at(u, d, c)) - room) * airPerK;
  w.RoomSurplus.at(d) = static_cast<Single>(static_cast<double>(bt.Lv_HeatPowers.at(3, d, c)) - need +
                                            bt.Lv_HeatPowers.at(2, d, c) + supplyAir - w.WaterCoolMachine.at(d) -
                                            w.WaterCoolFree.at(d));

  BalanceRowWriter row{bt.Lv_ClassBalance, d, c};
  row.Put(kBalanceRoomHeat, static_cast<double>(bt.Lv_HeatPowers.at(3, d, c)) + bt.Lv_HeatPowers.at(2, d, c));
  row.Put(kBalanceHeatingCoil, bt.Lv_HeatPowers.at(1, d, c));
  row.Put(kBalanceSolar, w.SolarGainDP.at(d));
  row.Put(kBalancePersons, w.PersonGainDP.at(d));
  row.Put(kBalanceFans, w.FanPowerDP.at(d));
  row.Put(kBalanceAppliances, w.AuxGainDP.at(d));
  row.Put(kBalanceLighting, w.LightGainDP.at(d));
  row.Put(kBalanceCoolingCoil, -w.CoolCoilPower.at(d));
  row.Put(kBalanceWaterCoolMachine, -w.WaterCoolMachine.at(d));
  row.Put(kBalanceWaterCoolFree, -w.WaterCoolFree.at(d));
  int column = kBalanceWalls;
  for (const int k : kRowComponents)
    row.Put(column++, static_cast<double>(w.ComponentFlows(kGainSide, d, k)) - w.ComponentFlows(kLossSide, d, k));
  row.Put(kBalanceVentilation, static_cast<double>(w.VentLossDP.at(kGainSide, d)) - w.VentLossDP.at(kLossSide, d));
  row.Put(kBalanceLeakage, static_cast<double>(w.LeakageFlows(kGainSide, d)) - w.LeakageFlows(kLossSide, d));
  const Single residual = row.sum;
  bt.Lv_ClassBalance.at(d, kBalanceResidual, c) = -residual;

  // Percentage of the circulation's heat that heats the building.
  const Single heats = hotWater().HeatBalance;
  const double circulation = rt.Lv_HotWaterPower(d, 0, c);
  bt.Lv_ClassBalance.at(d, kBalanceHotWaterOut, c) = static_cast<Single>((100.0 - heats) * circulation / 100.0);
  bt.Lv_ClassBalance.at(d, kBalanceHotWaterIn, c) = static_cast<Single>(heats * circulation / 100.0);
  bt.Lv_ClassBalance.at(d, kBalanceHotWaterOutNeg, c) = static_cast<Single>(-circulation * (100.0 - heats) / 100.0);
  return residual;
}

namespace {

// A room held at its temperature while its gains bring more than its losses, its air and its
// cooling take away has its windows opened: what the class is left with over the day leaves as
// aired heat with the leakage, shared over the day parts that had it.
void AirClassSurplus(BalanceWork& w) {
  const Integer c = w.FtempI;
  const RunTables& rt = runTables();
  double surplus = 0.0, shares = 0.0;
  for (Integer d = 1; d <= 2; ++d) {
    const double energy = static_cast<double>(w.RoomSurplus.at(d)) * rt.Kv_UserDayHours.at(d, c);
    surplus += energy;
    if (energy > 0.0) shares += energy;
  }
  if (!(surplus > 0.0) || !(shares > 0.0)) return;
  ClassBalanceTable& table = balanceTables().Lv_ClassBalance;
  for (Integer d = 1; d <= 2; ++d) {
    const double hours = rt.Kv_UserDayHours.at(d, c);
    const double energy = static_cast<double>(w.RoomSurplus.at(d)) * hours;
    if (!(energy > 0.0) || !(hours > 0.0)) continue;
    const double aired = surplus * energy / shares / hours;
    w.LeakageFlows(kLossSide, d) = static_cast<Single>(w.LeakageFlows(kLossSide, d) + aired);
    table.at(d, kBalanceLeakage, c) = static_cast<Single>(table.at(d, kBalanceLeakage, c) - aired);
    table.at(d, kBalanceResidual, c) = static_cast<Single>(table.at(d, kBalanceResidual, c) + aired);
    w.BalanceResidual.at(d) = static_cast<Single>(w.BalanceResidual.at(d) - aired);
  }
}

}  // namespace

void ClassDayTotal(BalanceWork& w, Single residual) {
  const Integer c = w.FtempI, d = w.Dag_;
  w.BalanceResidual.at(d) = residual;
  if (d != 2) return;
  AirClassSurplus(w);

  // Night 14 hours, day 10.
  ClassBalanceTable& table = balanceTables().Lv_ClassBalance;
  for (int j = kBalanceRoomHeat; j <= kBalanceResidual; ++j)
    table.at(0, j, c) =
        static_cast<Single>((static_cast<double>(table.at(2, j, c)) * 14.0 + table.at(1, j, c) * 10.0) / 24.0);
  w.BalanceResidual.at(0) = 0.0f;

  const RunTables& rt = runTables();
  // A pass that another follows books none of these: the next pass's start resets them.
  for (Integer dd = 1; dd <= 2 && !rt.Pl_ProvisionalPass; ++dd) {
    std::optional<ClassMonthPlan> own;
    ClassMonthPlan* const kept = dd == d ? w.MonthPlan : w.DayMonthPlan;
    ClassMonthPlan& plan = kept != nullptr ? *kept : own.emplace(rt.Kv_UserDayHours.at(dd, c), c, dd);
    for (int k = kLossSide; k <= kGainSide; ++k) {
      const Single* row = &w.ComponentFlows(k, dd, 0);
      plan.BookSideFlows(k, row, &w.ComponentFlows(k, dd, 1) - row, w.LeakageFlows(k, dd), w.VentLossDP.at(k, dd),
                         &w.QuietComponents);
    }
  }
  if (rt.Ps_SheetExportActive != 0)
    WriteClassExportRow(c, w.ComponentFlows, w.LeakageFlows, w.VentLossDP, rt.Kv_UserDayHours);
}

}  // namespace qn7
