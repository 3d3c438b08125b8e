#pragma once
// The internal-loads pages: per room type its loads (lighting, persons, appliances) in W/m² under
// the four conditions (day and night, summer and winter), the simultaneity factors for energy and
// their products, and at the foot of the page the summed effective loads of the room types on it.
#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kInternalUseErrorTitle = "PRINTOUT INTERNALUSE";
inline constexpr const char* kInternalUseTableErrorTitle = "PRINTOUT INTERNALUSE 98";
inline constexpr int kInternalUseRoomTypesPerPage = 4;

// The table of room types first..last of the current user day, on the page as it stands (no
// frame, no page break). Its errors end it with a message; what was drawn stays.
void PrintInternalUseTable(Integer first, Integer last);

// Pages of the internal-loads printout: one for up to four room types, then one per four.
int InternalUsePageCount();

// The internal-loads pages, each with its page frame; the last page stays open for the caller.
void PrintInternalUse();

}  // namespace qn7
