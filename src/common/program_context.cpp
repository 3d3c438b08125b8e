/*
 * Defines each thread's context pointer, null until a ContextScope sets it, and the abort for
 * using none.
 */
#include "common/program_context.h"

#include <cstdio>
#include <cstdlib>

namespace qn7::detail {

thread_local constinit const ProgramContext* currentContext = nullptr;

void NoProgramContext() {
  std::fputs("QN7: program data used on a thread without a program context\n", stderr);
  std::abort();
}

}  // namespace qn7::detail
