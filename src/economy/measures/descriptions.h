#pragma once
// The plain-language lines of a measure's printout: what the measure does to the building.
#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"

namespace qn7 {

// Writes the lines of `measure` into analys.UTempString(1..) and their number into UTempAntal;
// a line beyond 25 or a unit index outside 0..25 is error 9, a type-1 third amount that is no
// number error 13 (the lines written so far stay).
void SetStrings(TotalAnalysClass& analys, TotalAnalysÅtgärdClass& measure);

}  // namespace qn7
