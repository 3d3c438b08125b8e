#pragma once
// The error number a call raises: 0 when it returns normally.
#include "common/runtime/runtime_error.h"

namespace qn7::test {

template <class F>
int ErrorOf(F&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace qn7::test
