#pragma once
// What one day part of a class leaves behind once its room balance is done: the powers and
// peaks of the heat exchanger, secondary heater, envelope, fans and cooling, the heat demand of
// the three heat uses, and the run sums. DayPartResults (balance_steps.h) runs the steps below in
// this order for w.U, w.FtempI and w.Dag_.
#include "calc/balance_work.h"

namespace qn7 {

// Heat recovery, secondary heat, envelope transmission, fan power and the room's cooling limit
// as per-class values and peaks; leaves the K the cooling coil still has to remove in
// Kv_AirUnitState.CoilDiff, less what the exchanger regains from warm outdoor air.
void DayPartPowers(BalanceWork& w);
// Cooling coil and its machine (when DayPartPowers found the coil on), the cooling's price, the
// water-borne room cooling's peaks, and the chillers' night powers cleared when a water-cooled
// system does not cool at night.
void DayPartCooling(BalanceWork& w);
// Hot water, radiator and heating-coil demand of the class (kW for the building), with the end
// classes in use copied out to -100 and +100. A negative radiator demand is shown only in the
// measures analysis; the value is kept as it is.
void DayPartHeatDemand(BalanceWork& w);

}  // namespace qn7
