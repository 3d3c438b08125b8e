#pragma once
// Thrown when the user gives up a calculation from an error box (Abort): it leaves the run at
// once, passes every error box on its way, and the run driver ends the run without results. The
// program goes on.
#include <exception>

namespace qn7 {

struct CalculationAbandoned : std::exception {
  const char* what() const noexcept override { return "calculation abandoned"; }
};

}  // namespace qn7
