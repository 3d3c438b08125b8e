#pragma once
// Input variables of the Lv_ family that the project file stores (loads and indoor values).
#include "common/runtime/bounded_array.h"
#include "common/runtime/types.h"

namespace qn7 {

struct LvInput {

  // Code of the drawn inside curtains of the windows, a whole number (0 none).
  Single Lv_InternalShade = 0.0f;
  // Indoor heat-storage value of the building.
  Single Lv_MaxStoreEffekt = 0.0f;
  // Lowest permitted indoor temperature per user day 1..2 and day part 1..2, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_MinTillatenTemp{};
  // Highest permitted indoor temperature per user day 1..2 and day part 1..2, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_MaxTillatenTemp{};
  // Set-point indoor temperature per user day 1..2 and day part 1..2, degC.
  FixedArray2<Single, 1, 2, 1, 2> Lv_BörTemp{};
  // The number of room types, a whole number kept as a Single as the file stores it.
  Single Ll_Max_rumstyper = 0.0f;
  // Window airing per user day 1..2: (u, 0, k) and (u, 1, k) the two values of row k 0..6.
  BoundedArray<Single> Lv_extrem{1, 2, 0, 1, 0, 6};
  // Days per week of user day 1 (index 1) and user day 2 (index 2); 0 and 3 unused.
  FixedArray<Single, 0, 3> Lv_DaysPerWeek = [] {
    FixedArray<Single, 0, 3> a;
    a[1] = 5.0f;
    a[2] = 2.0f;
    return a;
  }();
};

LvInput& Lv();

}  // namespace qn7
