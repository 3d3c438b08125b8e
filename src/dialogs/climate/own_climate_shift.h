#pragma once
// An own climate made by moving the climate file's hours per outdoor-temperature class along the
// temperature axis by a mean-temperature difference, then nudging the moved distribution with two
// sine-shaped passes towards the wanted mean. Day parts 1 and 2 of columns 1..5 only.
#include "model/run/climate_tables.h"
#include "runtime/types.h"

namespace qn7 {

enum class MeanShiftOutcome {
  Shifted,
  TooHigh,  // the warmest occupied class would pass class 99
  TooLow,   // the coldest occupied class would pass class -99
};

// Writes the shifted hours of `file` into `target` (its other parts and columns untouched).
// `fileMean` is the climate file's annual mean (degC), `difference` the wanted change (degC). A
// refused difference leaves `target` as it was.
MeanShiftOutcome ShiftClimateHours(const ClimateHoursByClass& file, Single fileMean, Single difference,
                                   ClimateHoursByClass& target);

// Copies day parts 1 and 2 of columns 1..5 of `from` into `to`.
void CopyClimateParts(const ClimateHoursByClass& from, ClimateHoursByClass& to);

}  // namespace qn7
