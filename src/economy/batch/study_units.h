#pragma once
// The heating-unit study: one parameter of one production unit of the heat supply stepped over a
// range, each value written into the unit of a copy of the open project and calculated side by
// side; per value the heat of each ticked output. The open project's units keep their values.
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "economy/batch/study_sweep.h"
#include "runtime/types.h"

namespace qn7 {

// The outputs that can be ticked, by option number 1..4: "Totalt", "Radiator", "Ventilation",
// "Tappvarmvatten".
const std::array<std::string, 4>& UnitStudyOutputLabels();

// The option numbers of the ticked outputs (index 0..3 of `ticked`), in index order.
std::vector<Integer> UnitStudyOutputOrder(const std::array<bool, 4>& ticked);

// Units of kind 1 and 2 cannot be studied.
bool UnitStudyPossible(Integer kind);

// "Analysen behöver <n>st simuleringar", or "Analysen behöver ingen simulering" for none.
std::string UnitStudyCountText(std::size_t steps);

struct UnitStudySweep {
  Integer unit = 1;       // production unit 1..
  Integer parameter = 1;  // the unit's parameter number 1..
  std::vector<Single> values;
  std::vector<Integer> outputs;  // option numbers, in column order
  unsigned threads = 0;
};

// Writes the value into the unit's parameter of the current context (a copy), with the study's
// flag and operation text.
void ApplyUnitStudyStep(Integer unit, Integer parameter, Single value);

// The year's energy bought by the unit for each output of the current context's heat supply:
// option k reads Energy(0, k - 1, 3, unit).
std::vector<double> UnitStudyResults(Integer unit, const std::vector<Integer>& outputs);

std::vector<StudyRow> RunUnitStudySweep(const UnitStudySweep& sweep, const std::atomic<bool>* stop = nullptr,
                                        const std::function<void(const std::vector<StudyRow>&)>& finished = {});

}  // namespace qn7
