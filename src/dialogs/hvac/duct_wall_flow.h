#pragma once
// The duct-wall rows' project values: the flow typed in a unit sort turned into l/s per m² of
// floor, the floor area and the ground temperature.
#include "runtime/types.h"

namespace qn7 {

struct DuctWallInputs;

// q, floorArea and groundTemp of the inputs from the typed flow of unit sort 0..11 and the
// project (Bv_Totalyta, Bv_VOLYM, Bv_Base(3)).
void FillDuctWallProjectInputs(DuctWallInputs& in, Integer unitSort, double typedFlow);

}  // namespace qn7
