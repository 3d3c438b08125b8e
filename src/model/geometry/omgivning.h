#pragma once
// The program-wide surroundings object: the building's rotation angle. New projects and a reset
// of the program-wide state replace it by a fresh one (angle 0).
#include "runtime/types.h"

namespace qn7 {

struct OmgivningClass {
  // The building's rotation angle in degrees; 0 when the input facades face the main directions.
  Single ByggnadsVinkel = 0.0f;
};

OmgivningClass& Omgivning();
void ResetOmgivning();

}  // namespace qn7
