#pragma once
// Input variables of the Pv_ family (project values).
#include "common/runtime/bounded_array.h"
#include "common/runtime/types.h"
#include "model/run/solar_load_table.h"

namespace qn7 {

struct PvInput {

  // The project's edit stamp: yymmddhhmmss of the last change (a 12-digit number), set when a
  // dialog marks the project changed.
  double Pv_ChangeTime = 0;

  // The solar-load distribution table; stored in the project file.
  SolarLoadDistributionTable Pv_SolLastFlyttningFacLat;

  // Monthly hot-water profile 0..13 (1..12 January..December, 0 and 13 pad the year).
  FixedArray<Single, 0, 13> Pv_HotWaterMonthProfile{};
};

PvInput& Pv();

}  // namespace qn7
