#include "calc/run_driver.h"

namespace qn7 {

RunDriverHook& runDriverHook() {
  static RunDriverHook hook;
  return hook;
}

void D____M_A_I_N(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                  Integer aggregate, Integer last) {
  if (const RunDriverHook& hook = runDriverHook()) hook(first, second, show, heatSupply, aggregate, last);
}

}  // namespace qn7
