#pragma once
// The per-run tables of the calculation: class tables (Kv_), class ranges and user-day tables.
// Flat, fixed-size arrays: the calculation allocates nothing per outdoor-temperature class.
#include "calc/class_tables.h"
#include "common/runtime/types.h"
#include "common/solar_load_table.h"

namespace qn7 {

struct RunTables {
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

  // Climate hours of the run and the factors that turn them into an average year.
  AverageYearFactorTable Kv_AverageYearFactor;
  EffectiveHoursTable Kv_EffectiveHours;
  ClimateHoursTable Kv_ClimateHours;

  // Per day part 0..2 and class (the shape of Kv_EffectiveHours): the class's mean outdoor
  // temperature in degC, and the cumulative share in per cent of the day part's hours at or
  // below the class.
  EffectiveHoursTable Kv_DayPartTemp;
  EffectiveHoursTable Kv_FikPartOfYear;
};

RunTables& runTables();
void resetRunTables();

}  // namespace qn7
