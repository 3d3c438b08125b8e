#pragma once
// The construction working set: the envelope values that the building-construction dialog and
// its wall, window, roof, door and base sub-dialogs edit before they are taken into the project.
// The same quantities under the same element numbers as the project's Bv_Roof, Bv_Wall,
// Bv_Window, Bv_PortArea, Bv_PortUVal and Bv_Base (model/input/bv_input.h), except that
// Work_Window holds the four facades only. The mean U-value model reads it as its input set 1.
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct ConstructionWorkSet {
  FixedArray<Single, 0, 8> Work_Roof{};
  FixedArray2<Single, 0, 3, 0, 3> Work_Wall{};
  FixedArray2<Single, 0, 3, 0, 4> Work_Window{};
  FixedArray<Single, 0, 5> Work_PortArea{};
  FixedArray<Single, 0, 5> Work_PortUVal{};
  FixedArray<Single, 0, 4> Work_Base{};
};

// The one program-wide working set, and a cleared one in its place.
ConstructionWorkSet& Work();
void resetWork();

}  // namespace qn7
