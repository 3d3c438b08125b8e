#pragma once
// Small helpers of the wall model tests.
#include <functional>

#include "common/runtime/runtime_error.h"

namespace qn7::test {

// The classic error number the call raised, 0 when it raised none.
inline int ErrorNumberOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace qn7::test
