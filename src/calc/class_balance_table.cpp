#include "calc/class_balance_table.h"

#include <cmath>

#include "calc/envelope_flows.h"
#include "calc/month_means.h"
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

  const double exhaust = static_cast<double>(rt.ReturnTemp_3.at(u, d, c)) - outdoor;
  const Single carried =
      static_cast<Single>(std::fabs(exhaust) * bt.Lv_SupplyAirFlow.at(u, d, c) * kAirHeatCapacity / 1000.0);
  w.VentLossDP.at(kLossSide, d) = exhaust > 0.0 ? carried : 0.0f;
  w.VentLossDP.at(kGainSide, d) = exhaust > 0.0 ? 0.0f : carried;

  const Single leakUA = LeakageHeatConductance(d, room, outdoor);
  const Single diffAir = static_cast<Single>(static_cast<double>(room) - outdoor);
  const Single diffOpaque = static_cast<Single>(static_cast<double>(room) - static_cast<Single>(c / 2.0));
  EnvelopeFlowsPerComponent(w.ComponentFlows, w.LeakageFlows, d, c, diffAir, diffOpaque, leakUA);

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

void ClassDayTotal(BalanceWork& w, Single residual) {
  const Integer c = w.FtempI, d = w.Dag_;
  w.BalanceResidual.at(d) = residual;
  if (d != 2) return;

  // Night 14 hours, day 10.
  ClassBalanceTable& table = balanceTables().Lv_ClassBalance;
  for (int j = kBalanceRoomHeat; j <= kBalanceResidual; ++j)
    table.at(0, j, c) =
        static_cast<Single>((static_cast<double>(table.at(2, j, c)) * 14.0 + table.at(1, j, c) * 10.0) / 24.0);
  w.BalanceResidual.at(0) = 0.0f;

  const RunTables& rt = runTables();
  for (Integer dd = 1; dd <= 2; ++dd) {
    const Single hours = rt.Kv_UserDayHours.at(dd, c);
    for (int k = kLossSide; k <= kGainSide; ++k) {
      for (int h = 0; h <= 24; ++h)
        BookClassEnergy(ResultUnit::Transmission(k, h), w.ComponentFlows.at(k, dd, h), hours, c, dd);
      BookClassEnergy(ResultUnit::OfriVent(k), w.LeakageFlows.at(k, dd), hours, c, dd);
      BookClassEnergy(ResultUnit::Vent(k), w.VentLossDP.at(k, dd), hours, c, dd);
    }
  }
  if (rt.Ps_SheetExportActive != 0)
    WriteClassExportRow(c, w.ComponentFlows, w.LeakageFlows, w.VentLossDP, rt.Kv_UserDayHours);
}

}  // namespace qn7
