#pragma once
// The months of the parts a measures analysis prices a case's electricity and cooling by, kept in
// the run state as the run closes (RunState::caseMonths): they outlive the month sets.
#include "model/results/resultat_class.h"
#include "runtime/types.h"

namespace qn7 {

// Keeps the closed run's months of those parts, the week's user days added.
void KeepCaseMonths();
// Month m (1..12) of part `part` as the last run kept it, Wh/m² as the month sets hold it; 0 for
// a part that is not kept.
double CaseMonthEnergy(ResultPart part, Integer m);

}  // namespace qn7
