#pragma once
// Program-wide values that the reference climate libraries read or write. They belong to the
// program's holders (run tables, project input, application state); they are kept here, with the
// names and index ranges those holders use, until the holders carry them.
#include "calc/run_tables.h"
#include "common/runtime/types.h"

namespace qn7 {

// Average-year factors: j 0..3 by outdoor-temperature class -100..100. j 0 and 1 scale the
// effective hours of day parts 1 and 2, j 2 and 3 the column-1 climate hours of day parts 1 and 2.
struct AverageYearFactorTable {
  Single cells[4][kClassCount] = {};
  Single& at(int j, int outdoorClass);
  Single at(int j, int outdoorClass) const;
};

// Effective hours per day part 0..2 and class (Single).
struct EffectiveHoursTable {
  Single cells[3][kClassCount] = {};
  Single& at(int dayPart, int outdoorClass);
  Single at(int dayPart, int outdoorClass) const;
};

// The run's working copy of the climate hours: day part 0..2, column 0..12, class (Integer),
// day part fastest.
struct ClimateHoursTable {
  Integer cells[kClassCount][13][3] = {};
  Integer& at(int dayPart, int column, int outdoorClass);
  Integer at(int dayPart, int column, int outdoorClass) const;
};

struct ClimateLibState {
  // --- run tables ---
  AverageYearFactorTable Kv_AverageYearFactor;
  EffectiveHoursTable Kv_EffectiveHours;
  ClimateHoursTable Kv_ClimateHours;

  // --- project input (stored in the project file right after the notes file name) ---
  Integer bv_Korr_officiell = 0;          // 1: turn the climate into an average year
  Single bv_Korr_officiell_value = 0.0f;  // the average year's mean temperature, degC

  // --- application state ---
  // 0 interactive; 1 or -99 in unattended runs.
  Integer RunMode = 0;
};

ClimateLibState& climateLibState();
void resetClimateLibState();

}  // namespace qn7
