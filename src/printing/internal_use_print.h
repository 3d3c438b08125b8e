#pragma once
// The internal-loads pages: per room type its loads (lighting, persons, appliances) in W/m² under
// the four conditions (day and night, summer and winter), the simultaneity factors for energy and
// their products, and at the foot of the page the summed effective loads of the room types on it.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kInternalUseErrorTitle = "PRINTOUT INTERNALUSE";
inline constexpr const char* kInternalUseTableErrorTitle = "PRINTOUT INTERNALUSE 98";
inline constexpr int kInternalUseRoomTypesPerPage = 4;

// Where the table reads its figures: the loads (W/m²) and energy simultaneity factors by (user
// day, load kind 1..3, k, m, room type), a room type's area value and its name.
struct InternalUseTableSource {
  std::function<Single(Integer u, Integer kind, Integer k, Integer m, Integer room)> load;
  std::function<Single(Integer u, Integer kind, Integer k, Integer m, Integer room)> factor;
  std::function<Single(Integer room)> area;
  std::function<std::string(Integer room)> name;
};
// The project's stored figures.
InternalUseTableSource ProjectInternalUse();

// The table of room types first..last of the current user day, on the page as it stands (no
// frame, no page break). Its errors end it with a message; what was drawn stays.
void PrintInternalUseTable(Integer first, Integer last, const InternalUseTableSource& source);

// Pages of the internal-loads printout: one for up to four room types, then one per four.
int InternalUsePageCount();

// The internal-loads pages, each with its page frame; the last page stays open for the caller.
void PrintInternalUse();
// The pages of `rooms` room types from `source` as a job of its own: the printer prepared (a
// cancelled dialog prints nothing), the job ended.
void PrintInternalUseJob(Integer rooms, const InternalUseTableSource& source);

}  // namespace qn7
