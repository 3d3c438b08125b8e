#pragma once
// The automatic analysis: from the base case, one measure per step, the best candidate by the
// chosen criterion on top of the package of the step before, under fixed places, must-groups,
// combination and exclusion groups, heating last and the profitability limits; then the
// package's totals and summary.
#include <utility>

#include "model/economy/total_analys_class.h"
#include "platform/progress.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

// Runs the automatic analysis of `analys` on copies of the current context's project, which is
// left exactly as it was. The candidates of a step run side by side on `threads` workers (0: one
// per core), with the same results as on one. A stop request (the progress' or AnalysisAbort)
// ends the run after the case under way, leaving the steps recorded so far. A composed building
// is refused with a message. Returns false when the run did not reach its closing.
bool AutoAnalys(TotalAnalysClass& analys, bool CombinedBuilding, unsigned threads = 0,
                Progress& progress = NoProgress());

// The measures in slots i and j change places.
void BytÅtgärd(TotalAnalysClass& analys, Integer i, Integer j);

// Kind 0: elements i and j of a one-dimensional list change places. Kind 3: in a two-dimensional
// list the elements (i, d) and (j, d) change places for d = 1, 2, 3. Any other kind leaves the
// list alone. An index outside the list, or a kind the list's shape does not have, is error 9
// with nothing changed.
template <class List>
void SwitchInteger(List& list, Integer kind, Integer i, Integer j) {
  if (kind == 0) {
    if constexpr (requires { list.at(i); }) {
      auto& a = list.at(i);
      auto& b = list.at(j);
      std::swap(a, b);
    } else {
      Raise(Err::SubscriptOutOfRange);
    }
  } else if (kind == 3) {
    if constexpr (requires { list.at(i, i); }) {
      // Every element is reached before any moves.
      decltype(&list.at(i, 1)) a[3] = {&list.at(i, 1), &list.at(i, 2), &list.at(i, 3)};
      decltype(&list.at(i, 1)) b[3] = {&list.at(j, 1), &list.at(j, 2), &list.at(j, 3)};
      for (int d = 0; d < 3; ++d) std::swap(*a[d], *b[d]);
    } else {
      Raise(Err::SubscriptOutOfRange);
    }
  }
}

// Has no effect.
template <class A, class B>
void SwitchVariable(A&, B&, Integer) {}

}  // namespace qn7
