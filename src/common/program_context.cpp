#include "common/program_context.h"
#include "common/owned_part.h"

#include <cstdio>
#include <cstdlib>

namespace qn7::detail {

thread_local constinit const ProgramContext* currentContext = nullptr;

void NoProgramContext() {
  std::fputs("QN7: program data used on a thread without a program context\n", stderr);
  std::abort();
}

}  // namespace qn7::detail

namespace qn7 {

void OwnedPartNotCopyable() {
  std::fputs("QN7: a holder was copied whose part cannot be copied yet\n", stderr);
  std::abort();
}

}  // namespace qn7
