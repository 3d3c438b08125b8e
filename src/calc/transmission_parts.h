#pragma once
// The transmission parts of a result set by facade direction and building element. Closing the
// balances changes the group totals but not their direction parts; these steps bring the
// direction parts back in line with their totals and form the direction sums and the grand total
// again. Part numbers: 1 ground slab; walls 2..5 (total 6), windows 7..10 (11), doors 12..15
// (16), per direction 17..20 (21), roof 22, 23 (24); 0 = 21 + 24 + 1.
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class ResultatClass;

// Sub-part 1 of the year result: each group's direction parts scaled to the group total, for the
// three periods; a group whose parts sum to about 0 stays as it is.
void ScaleYearTransmissionDirections();
// Both sub-parts of `set`: groups scaled to their totals (or their totals split over the
// directions), then the direction sums and part 0 formed anew, and sub-part 0 of every part as
// the sum of sub-parts 1 and 2. The ground slab stays.
void SumTransmissionGroups(ResultatClass& set);

// Whether any of the four facade directions of `Um()` has a net-area conductance.
bool EnvelopeHasConductingFacades();

}  // namespace qn7
