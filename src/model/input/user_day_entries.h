#pragma once
// Copying one user day's entries of a table indexed by user day first to another user day: the
// copies of user day 1 to user day 2 (new projects, readers, the run, the dialogs) are lists of
// these.
#include "runtime/types.h"

namespace qn7 {

template <class A>
void CopyUserDayEntry(A& table, Integer from, Integer to) {
  table.at(to) = table.at(from);
}

// Entries first..last of the second index.
template <class A>
void CopyUserDayEntries(A& table, Integer from, Integer to, Long first, Long last) {
  for (Long k = first; k <= last; ++k) table.at(to, k) = table.at(from, k);
}

}  // namespace qn7
