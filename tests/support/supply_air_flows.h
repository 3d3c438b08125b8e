#pragma once
// The air flows of both user days that a project file keeps in typed form and as flow texts, in
// the order printed on a failure: per user day the highest, the design, the lowest and the two
// hygiene flows.
#include <vector>

#include "model/input/bv_input.h"

namespace qn7::test {

inline std::vector<float> SupplyAirFlows() {
  const BvInput& bv = Bv();
  std::vector<float> flows;
  for (int u = 1; u <= 2; ++u)
    for (float f : {bv.Bv_SupplyAirFlow_Max.at(u), bv.Bv_SupplyAirFlow_Dim.at(u), bv.Bv_MinFlow(u, 0),
                    bv.Bv_HygienFlow(u, 1), bv.Bv_HygienFlow(u, 2)})
      flows.push_back(f);
  return flows;
}

}  // namespace qn7::test
