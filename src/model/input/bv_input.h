#pragma once
// Input variables of the Bv_ family (building values).

namespace qn7 {

struct BvInput {
  // Members are added by the subsystems that specify them.
};

BvInput& Bv();

}  // namespace qn7
