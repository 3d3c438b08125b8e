#pragma once
// The plain-language lines of a measure's printout: what the measure does to the building.
#include <string>

#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"

namespace qn7 {

// Writes the lines of `measure` into analys.UTempString(1..) and their number into UTempAntal;
// a line beyond 25 or a unit index outside 0..25 is error 9, a type-1 third amount that is no
// number error 13 (the lines written so far stay). Returns how many of the first lines say what
// the measure does (0 when only the line that no description is available was written); the
// detailed inputs and the facades' shares follow them.
Integer SetStrings(TotalAnalysClass& analys, TotalAnalysÅtgärdClass& measure);

// A parameter as a reader is shown it: a number typed with either decimal sign gets the
// system's; any other text stays as typed.
std::string ParameterAsShown(const std::string& typed);

}  // namespace qn7
