#pragma once
// The sentences, in the language in use, that say what a measure's parameters do, by its type and subtype.
#include <string>

#include "model/economy/total_analys_atgard_class.h"

namespace qn7 {

// The parameter sentences of the measure, lines ending in a line feed (code 10) within the
// text; the parameter texts are quoted as typed. A parameter that is not stored reads "0" and
// is not added to the measure. Types 7, 9 and 15 widen the stored parameters to ten, the new ones
// empty, as their period tables need. An energy unit code outside the table gives no unit.
std::string ParameterString(TotalAnalysÅtgärdClass& m);

}  // namespace qn7
