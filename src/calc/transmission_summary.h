#pragma once
// The yearly transmission summary: the heat lost through windows and doors (against the
// undamped outdoor temperature), facades and roof (against the damped, class temperature), the
// ground slab (against a fixed temperature) and the air leakage, in Wh per m² of floor and year,
// split into the day and the night part, summed over the outdoor-temperature classes of the last
// run. A calculator: it writes nothing.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The typed values, all per m² of floor: indoor temperature, conductances W/K per m² and the
// temperature under the slab, degC.
struct TransmissionTyped {
  double indoorTemp = 20;
  double uaUndamped = 0;
  double uaDamped = 0;
  double uaFixed = 0;
  double groundTemp = 8;
  double uaLeakage = 8;
};

// Rows: 0 facades and roof, 1 windows and doors, 2 ground slab, 3 air leakage (4 unused).
// Columns: 0 total, 1 day, 2 night. Wh per m² and year.
struct TransmissionSummaryTable {
  double wh[3][5] = {};
  double Row(int column, int row) const { return wh[column][row]; }
  double Sum(int column) const { return wh[column][0] + wh[column][1] + wh[column][2] + wh[column][3]; }
};

// The project's values in the order of the five input boxes (UA(0) windows and doors, UA(1)
// facades and roof, UA(2) ground slab, UA(3) temperature under the slab, UA(4) leakage), the
// conductances per m² of Bv_Totalyta. Without a floor area the per-m² values are not defined.
struct TransmissionProjectValues {
  bool hasFloorArea = false;
  std::array<double, 5> ua{};
};
TransmissionProjectValues ProjectTransmissionValues();
// The five boxes' texts from those values: "0.00" each, "0.0" for the slab temperature, "-" for
// a per-m² value without a floor area.
std::array<std::string, 5> ProjectTransmissionTexts();

// The summary with the typed values, or with the project's envelope and the run's indoor
// temperatures (one working week: user day 2 weighted by Lv_DaysPerWeek(2) against user day 1's
// Lv_DaysPerWeek(1) when the climate system splits weekdays and holidays). Only positive
// differences add. The project path gives no table without a floor area.
TransmissionSummaryTable CalcTransmissionSummary(const TransmissionTyped& typed);
bool CalcProjectTransmissionSummary(TransmissionSummaryTable& table);

}  // namespace qn7
