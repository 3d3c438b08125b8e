#include "calc/secondary_heat_temp.h"

#include "calc/supply_air_flow_limits.h"
#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Below this rise over the supply air the heater is not worth switching on, K.
constexpr double kLeastHeaterRise = 0.1;

// The room is warm enough without the heater. A warmer day compares the day with its set point
// and the night with its own; otherwise the day is judged by slot -1, the temperature the CAV
// calculation keeps for the class. The room's temperature counts its gains against the envelope
// alone: supply air colder than the room lowers it by `fall` (K, 0 or less), and a room that
// this brings to its set point or below needs the heater, or the air's heat would be booked
// nowhere.
bool RoomAlreadyWarm(const RunTables& rt, Integer u, Integer c, Integer d, double fall) {
  const Single day = rt.Lv_ClassIndoorTemp.at(u, 1, c);
  const Single night = rt.Lv_ClassIndoorTemp.at(u, 2, c);
  const Single judged = d == 2 ? night : day > night ? day : rt.Lv_ClassIndoorTemp.at(u, -1, c);
  return judged + fall > rt.Lv_InDoorTemp_Min.at(u, c, d);
}

// The heater's temperature, or the supply air at the room when the heater stays off.
Single HeaterTemp(Single& outdoorTemp, Integer u, Integer c, Integer d, Single supplyFlow, Single partOutdoorTemp) {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  const Single supply = rt.Lv_SupplyAirTemp.at(u, d, c);
  if (supplyFlow == 0.0f) return supply;

  outdoorTemp = static_cast<Single>(c / 2.0);
  const Single to = outdoorTemp;
  const Single room = rt.Lv_ClassIndoorTemp.at(u, d, c);
  const Single leak = LeakageHeatConductance(d, room, to);
  const Single envelope = rt.Lv_EnvelopeUA.at(6) + rt.Lv_EnvelopeUA.at(8);
  const Single baseUA = rt.Bv_BaseUA;
  const Single baseZone = rt.Kv_BaseZoneTemp(0, d, c);
  const Single area = bv.Bv_Totalyta;
  // Watts of the whole building; Single like the tables they come from.
  const Single leakLoss = leak * (room - partOutdoorTemp);
  const Single envelopeLoss = envelope * (room - to);
  const Single baseLoss = baseUA * (room - baseZone);
  // Air colder than the room is heated against the gains the room's balance temperature counts,
  // the fans' heat in the room among them: else that heat would lower the radiators' share and
  // leave the air's heat as it was, and be booked twice.
  const bool coldAir = supply < room;
  Single gainPower = bt.Lv_PowerSet.at(u, 0, d, c);
  if (coldAir && rt.Bv_FanHeatShare > 0.0f) gainPower += rt.Lv_FanHeatGain.at(d - 1, c);
  const Single gains = area * gainPower;
  const double flowConductance = supplyFlow * kAirHeatCapacity / 1000.0 * area;
  const double required = room + (bt.Lv_BalansTemp.at(u, d, c) - bt.Lv_ClassBalanceTemp.at(u, d, c)) +
                          Divide(envelopeLoss + leakLoss + baseLoss - gains, flowConductance);
  if (required < supply + kLeastHeaterRise) return supply;
  const double minimumFlow = GetMinSupplyAirFlow(d, to);
  const double minimumFlowRise =
      (supply - room) * minimumFlow * kAirHeatCapacity / 1000.0 * bt.Lv_ClassLossRecip.at(d - 1, c);
  if (RoomAlreadyWarm(rt, u, c, d, coldAir ? minimumFlowRise : 0.0)) return supply;

  const Single heatIn = leak * partOutdoorTemp + envelope * to + baseUA * baseZone + gains;
  const Single freeRise = static_cast<Single>(Divide(heatIn, leak + envelope + baseUA)) - room;
  if (coldAir) {
    // Air colder than the room lowers it by the least flow's fall: the heater stays off only
    // while the room's own gains and losses keep it above its temperature in spite of that fall.
    // Otherwise the air's heat would be booked nowhere, as the room heat covers only the
    // envelope and the leakage.
    if (freeRise + minimumFlowRise > 0.0) return supply;
  } else if (freeRise > minimumFlowRise) {
    return supply;
  }

  const Single setPoint = rt.Lv_InDoorTemp_Min.at(u, c, d);
  return required < setPoint ? static_cast<Single>(required) : setPoint;
}

}  // namespace

void SecondaryHeatTempForClass(Single& outdoorTemp, Integer c, Integer d, Single supplyFlow, Single partOutdoorTemp) {
  RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  rt.Lv_SecHeatTemp.at(u, d, c) = HeaterTemp(outdoorTemp, u, c, d, supplyFlow, partOutdoorTemp);
}

}  // namespace qn7
