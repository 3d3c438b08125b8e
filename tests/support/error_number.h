#pragma once
// The number of the classic error a call raises.
#include "runtime/runtime_error.h"

namespace qn7::test {

// The classic error number the call raises, or 0 when it raises none.
template <class F>
int ErrorNumberOf(F&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace qn7::test
