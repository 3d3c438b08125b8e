#pragma once
// The project file of the 1996 generation (versions 199601 to 199800): a subset of today's input
// for one user day, in an order close to the start of the current file, ended by a copy of the
// version.
#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kOldReadOk = 0;
inline constexpr Integer kOldReadFailed = 1;      // cut short or any other run-time error
inline constexpr Integer kOldReadBadTrailer = 2;  // the last Single differs from the version

// Reads the rest of a 1996-generation file from the open binary file, positioned after the
// version, into the current user day of the current project; what the generation lacks gets
// fixed defaults. The caller reads into a copy of the project and keeps it only on kOldReadOk.
Integer ReadOldProjectFile(int fileNumber, Single& Version);

}  // namespace qn7
