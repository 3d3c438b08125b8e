#pragma once
// Ready-made measure lists: the packages of typical measures for offices, schools and blocks of
// flats.
#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// Each replaces the measure list (the old measures are released), sets the three life-time
// classes 15, 20 and 40 years, names the cost groups the package uses and gives the solar
// measures the project's roof area. Results, the other groups and the settings stay.
void Set_Kontor_Nybyggnation(TotalAnalysClass& analys);          // office package, 11 measures
void Set_Kontor_Ombyggnad(TotalAnalysClass& analys);             // the office package
void Set_Skola_Nybyggnation(TotalAnalysClass& analys);           // the office package
void Set_Skola_Ombyggnad(TotalAnalysClass& analys);              // school renovation, 10 measures
void Set_Flerbostadshus_Nybyggnation(TotalAnalysClass& analys);  // block of flats, 15 measures
void Set_Flerbostadshus_Ombyggnad(TotalAnalysClass& analys);     // the block-of-flats package

}  // namespace qn7
