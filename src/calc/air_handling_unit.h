#pragma once
// The air-handling unit of one class and day part (w.U, w.FtempI, w.Dag_): supply-air cooling
// with cold recovery, heat recovery with its efficiency reductions, and the heating coil.
// AirHandlingUnit (balance_steps.h) runs them in that order; the three stretches are open here
// so that each can be checked on its own.
#include "calc/balance_work.h"

namespace qn7 {

// Sets the air path of systems without an air-handling unit, then cools the supply air when the
// intake air is warmer than the coil outlet, with cold recovery and the cooling machine, and
// books it; a cooling coil that does not run in the day part (no cooling, or the night without
// night cooling) takes the path of a unit without one. False when the supply air is to be heated
// instead: the heat recovery and the heating coil follow.
bool SupplyAirCooling(BalanceWork& w);

// Warms the supply air by the exchanger, trimmed to the supply-air temperatures; lowers the
// class's exchanger efficiency (Lv_HxEfficiency) when the exhaust air leaves too cold, down to
// the lowest value the reduction can reach; books the regained heat.
void HeatRecovery(BalanceWork& w);

// The user day's supply air is heated after the recovery: a unit (CAV, VAV or with water-borne
// cooling) whose heating coil is not switched off.
bool HeatsAfterRecovery(Integer U);

// The heating coil and the preheating of the intake air: Lv_HeatPowers(1, d, c), its energy and
// peaks as HeatBatt, and the building's coil power in w.ClassHeatDemand(d + 1), kW.
void HeatingCoil(BalanceWork& w);

}  // namespace qn7
