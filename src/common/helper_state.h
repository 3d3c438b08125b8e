#pragma once
// Program-wide values that the shared numeric and solar helpers read or write. They belong to the
// program's holders (run tables, project input, application state); they are kept here, with the
// names and index ranges those holders use, until the holders carry them.
#include "calc/run_tables.h"
#include "common/runtime/types.h"
#include "common/solar_load_table.h"

namespace qn7 {

// A Single per user day 1..2, slot -2..2 and outdoor-temperature class -100..100.
struct UserDaySlotClassTable {
  Single cells[2][5][kClassCount] = {};
  Single& at(int userDay, int slot, int outdoorClass);
  Single at(int userDay, int slot, int outdoorClass) const;
};

// A Single per user day 1..2, outdoor-temperature class -100..100 and slot -2..2.
struct UserDayClassSlotTable {
  Single cells[2][kClassCount][5] = {};
  Single& at(int userDay, int outdoorClass, int slot);
  Single at(int userDay, int outdoorClass, int slot) const;
};

struct HelperState {
  // --- run values (run tables) ---
  // The user day being calculated, 1 or 2.
  Integer USERDAY_I = 1;
  // Outdoor temperatures below which 20 % and 80 % of the hours lie, per column 0..2; -999 unset.
  Single Kv_Temp20Percent[3] = {-999.0f, -999.0f, -999.0f};
  Single Kv_Temp80Percent[3] = {-999.0f, -999.0f, -999.0f};
  // Indoor (return-air) temperature per user day, slot and class.
  UserDaySlotClassTable Lv_ClassIndoorTemp;
  // Lowest permitted indoor temperature per user day, class and slot.
  UserDayClassSlotTable Lv_InDoorTemp_Min;
  // Between-day storage factors of solar heat (program state, not stored in the project).
  SolarStorageFactorTable Pv_SolStorageFac;

  // --- project input ---
  // The solar-load table; stored in the project file.
  SolarLoadDistributionTable Pv_SolLastFlyttningFacLat;

  // --- application state ---
  // Tick steps of the last axis value NiceScaleValue rounded.
  Single ScaleMajorStep = 0.0f;
  Single ScaleMinorStep = 0.0f;
};

HelperState& helperState();
void resetHelperState();

}  // namespace qn7
