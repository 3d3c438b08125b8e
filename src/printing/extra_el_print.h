#pragma once
// The list of extra electricity users as a printed table: a line per user with its count,
// operating time, input data and power, column heads and a totals line on every page.
#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kExtraElPrintErrorTitle = "PRINTOUT EXTRA ELECTRICAL";
// Lines a page: the dialog's working list under a short frame, the stored list under the
// project frame.
inline constexpr int kExtraElWorkLinesPerPage = 70;
inline constexpr int kExtraElStoredLinesPerPage = 60;

// Pages of the stored list as the print selection prints it; 0 without users.
int ExtraElPageCount();
// Pages a list of n lines takes at `perPage` lines a page: a full last page is followed by
// one holding only the heads and the totals.
int ExtraElPrintPages(int n, int perPage);

// Kind 0 prints the dialog's working list, any other the stored list; the kind is also the
// frame's sheet kind. The job stays open for the caller; errors end the printout with a message.
void PrintExtraElectrical(Integer kind);

}  // namespace qn7
