#pragma once
// The main energy balance of the current user day, run by the driver after the system step of
// each inner pass. The energy-balance calculation provides it; until it does, a balance is
// whatever the hook below does (nothing when empty).
#include <functional>

namespace qn7 {

class Primärenergi;

void Df_MainFlowCalc(Primärenergi* heatSupply);
// The balance itself, whatever the hook: a hook that only watches or marks the pass calls it.
void BalanceUserDay(Primärenergi* heatSupply);

using MainFlowCalcHook = std::function<void(Primärenergi* heatSupply)>;
MainFlowCalcHook& mainFlowCalcHook();

}  // namespace qn7
