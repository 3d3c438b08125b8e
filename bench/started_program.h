#pragma once
// The started program of the whole-run benchmarks; it lives with the test support, which the
// side-run tests share.
#include "support/started_program.h"

namespace qn7::bench {
using test::StartedProgram;
}  // namespace qn7::bench
