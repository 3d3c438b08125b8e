#pragma once
// Input variables of the Pv_ family (project values).
#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/run/solar_load_table.h"

namespace qn7 {

struct PvInput {

  // The project's edit stamp: yymmddhhmmss of the last change (a 12-digit number), set when a
  // dialog marks the project changed.
  double Pv_ChangeTime = 0;

  // The solar-load distribution table; stored in the project file.
  SolarLoadDistributionTable Pv_SolLastFlyttningFacLat;
  // That table at the site's latitude, and the day-part shares of solar heat for this building's
  // storage and internal shading; recomputed at the start of every run.
  SolarDayShareTable Pv_SolLastFlyttningFac;
  SolarDayFractionTable Pv_SolLastFlyttningFacN;
  // Day-part share of solar heat per direction 0..5 by the older single-figure rule (1 south,
  // 2 east, 3 west, 4 north, 5 horizontal); shown by the solar dialogs, not used by the gains.
  FixedArray<Single, 0, 5> Pv_SolLastFlyttning = [] {
    FixedArray<Single, 0, 5> a{};
    const Single start[5] = {0.83f, 0.57f, 0.81f, 0.72f, 0.8f};
    for (int d = 1; d <= 5; ++d) a[d] = start[d - 1];
    return a;
  }();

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
  // The typical-values helper's remembered choices: the standard user-data source, the source of
  // persons per flat (3: the passive-house criteria), the flats per size class and the
  // day-time share of presence in percent.
  Integer Pv_SetIndataFlag1 = 0;
  Integer Pv_SetIndataFlag2 = 3;
  FixedArray<Single, 0, 6> Pv_SetIndataValue{};
  Single Pv_SetIndataLimit = 30.0f;
  FixedArray<Integer, 0, 2> Pv_SetIndataChoice{};
  FixedArray<Integer, 0, 1> Pv_VentValFlag{};
  // Limit points of the result diagram's x-axis (-999: none).
  FixedArray<Single, 0, 2> Pv_LimitUpperX{};
  FixedArray<Single, 0, 2> Pv_LimitLowerX{};
  // Monthly operating-time values of the month cut-off dialog (row 0..2, column 0..8).
  FixedArray2<Single, 0, 2, 0, 8> Pv_MonthCutOffs{};

  // ---- Climate-site factors ----
  // Climate zone of the 2008 regulation rules: 1, 2 or 3; 0 none (derived from the site code).
  Integer Pv_BBRZoneSel = 0;

  // ---- Change marks of the facade and window input (-1 changed); an import of windows sets one ----
  Integer Pl_WallChange = 0;
  Integer Pl_WindowChange = 0;

  // ---- Month time parts of the time-definition dialog ----
  // 1: the month results are scaled to the time parts; below 1 they are not.
  Integer Pv_TimeDefUse = 0;
  // Days of use of each month 1..12 (0 unused).
  FixedArray<Single, 0, 12> Pv_TimeDefPart{};
};

PvInput& Pv();

}  // namespace qn7
