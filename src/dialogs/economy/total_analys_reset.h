#pragma once
// The choice of the building the program holds after a measures analysis: the unchanged
// building, the building with every measure of the analysed package, or one with measures the
// user ticks. The building is read back from the analysis' stored copy into a fresh project that
// takes the open one's place: the open project keeps its path, names and saved stamp, keeps the
// analysis just accepted, is calculated twice and counts as changed.
#include <string>
#include <vector>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// The partial choice offers the first 40 measures only.
inline constexpr int kResetMeasureBoxes = 40;

enum class BuildingChoice { Original = 0, Measured = 1, Partial = 2 };

struct ResetMeasureBox {
  std::string name;
  bool ticked = false;  // the measure has a place in the analysed package
};
// One box per measure 1..min(40, AntalÅtgärder).
std::vector<ResetMeasureBox> PartialChoiceBoxes(TotalAnalysClass& analysis);

// The measures a choice applies, in the order it applies them: the package's in package order,
// the ticked ones (box k is measure k + 1) in ascending number, none for the unchanged building.
std::vector<Integer> MeasuresOfChoice(TotalAnalysClass& analysis, BuildingChoice choice,
                                      const std::vector<bool>& ticked);

// Carries the choice out on the open project. The measured building starts from the analysis'
// starting case, the others from the unchanged building. A copy that is not there or cannot be
// read gives a message and changes nothing (no measure applied, no run): false. Measures of the
// choice whose energy was typed by hand change no input; after the runs one message names them
// (language text 8680), so that the figures are not read as the building's with them.
bool LoadBackBuilding(BuildingChoice choice, const std::vector<bool>& ticked = {});

}  // namespace qn7
