#pragma once
// The program's defaults that every new project copies into its current user day: the fan and
// duct-loss details of each ventilation system 0..9 and the protection and heating-share values.
// Program-wide: they outlive the projects.
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct ProjectStartDefaults {
  // Fills the fan and duct-loss details of every system.
  ProjectStartDefaults();

  // (system 0..9, column 1..6, row 0..6), in the shape of Bv_Details.
  BoundedArray<Single> Bv_DetailsDefault{0, 9, 1, 6, 0, 6};
  Single Bv_InAirProtectedDefault = -50.0f;
  Single Bv_HeatingPart_InDefault = 0.0f;
  Single Bv_HeatingPart_ExhaustDefault = 0.0f;
};

ProjectStartDefaults& StartDefaults();

}  // namespace qn7
