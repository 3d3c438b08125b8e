#pragma once
// The entry of the whole calculation run. The run driver takes its place here; until it does, a
// run is whatever the hook below does (nothing when it is empty), so that callers already make
// their runs in the right places and tests can see them.
#include <functional>

#include "common/runtime/types.h"
#include "common/runtime/variant.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

// One whole calculation of the current project, filling the result model. The first two
// arguments are the callers' flags (empty or true), `show` tells the run it may show its results,
// then the heat-supply object and two switches (the activation passes 1 and 0).
void D____M_A_I_N(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                  Integer aggregate, Integer last);

using RunDriverHook =
    std::function<void(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                       Integer aggregate, Integer last)>;
RunDriverHook& runDriverHook();

}  // namespace qn7
