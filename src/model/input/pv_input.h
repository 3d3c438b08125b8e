#pragma once
// Input variables of the Pv_ family (project values).
#include <array>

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

  // Version year of the climate-control system dialogs in use: 2017, or 2010 or 2012 when the
  // options window chooses an older one. Project files record it.
  Integer Pv_HvacViewVersion = 2017;

  // Break point of the climate-control system per user day 1..2.
  FixedArray<Integer, 1, 2> Pv_BrytPunkt{};

  // Monthly hot-water profile 0..13 (1..12 January..December, 0 and 13 pad the year).
  FixedArray<Single, 0, 13> Pv_HotWaterMonthProfile{};

  // Electricity prices per Wh: winter day, winter night, spring/autumn day, spring/autumn night,
  // summer day, summer night; (day part dp, season s) is at (dp - 1) + 2 * (s - 1). Not stored in
  // the project file: every project starts from these.
  FixedArray<Single, 0, 5> Pv_ElTaxa = [] {
    FixedArray<Single, 0, 5> a;
    const Single perKWh[6] = {0.36f, 0.192f, 0.174f, 0.144f, 0.108f, 0.096f};
    for (int i = 0; i < 6; ++i) a[i] = perKWh[i] / 1000.0f;
    return a;
  }();

  // ---- Stored by the project file (header, envelope and loads) ----
  // Standard components chosen per envelope part 0..4, and the simplified input and its value.
  FixedArray<Integer, 0, 4> Pl_stdkomp{};
  Integer Pl_NoSimp = 0;
  Integer Pv_SimpVal = 0;

  // ---- Stored by the project file (solar-load shifting, closing sections) ----
  FixedArray<Single, 0, 5> Pv_SolLastFlyttning{};
  BoundedArray<Single> Pv_SolLastFlyttningFacN{1, 2, 0, 5, 0, 2};
  // (u 1..2, s 0..5, t 0..1, g 0..3), u fastest.
  std::array<Single, 2 * 6 * 2 * 4> Pv_SolLastFlyttningFac{};
  Integer Pv_SetIndataFlag1 = 0;
  Integer Pv_SetIndataFlag2 = 0;
  FixedArray<Single, 0, 6> Pv_SetIndataValue{};
  Single Pv_SetIndataLimit = 0.0f;
  FixedArray<Integer, 0, 2> Pv_SetIndataChoice{};
  FixedArray<Integer, 0, 1> Pv_VentValFlag{};
};

PvInput& Pv();

}  // namespace qn7
