#include "calc/main_flow_calc.h"

#include "calc/balance_steps.h"

namespace qn7 {

MainFlowCalcHook& mainFlowCalcHook() {
  static MainFlowCalcHook hook;
  return hook;
}

void Df_MainFlowCalc(Primärenergi* heatSupply) {
  if (const MainFlowCalcHook& hook = mainFlowCalcHook()) hook(heatSupply);
}

}  // namespace qn7
