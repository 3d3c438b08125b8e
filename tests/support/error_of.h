#pragma once
// The classic error number a call raised, 0 when it raised none.
#include "common/runtime/runtime_error.h"

namespace qn7::test {

template <class F>
int ErrorOf(F&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace qn7::test
