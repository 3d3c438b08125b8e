#pragma once
// What version 29 shows: its requirement texts for the requirement dialogs, and its rows of the
// result window's regulation frame (primary-energy number, installed electric power, mean
// U-value) with their help box. The frame members are BBR29's own (FillForm, MoveInForm_Actual,
// MoveInForm_Demand); they are defined with the texts in bbr29_frame.cpp.
#include <string>

namespace qn7 {

// One cell of the requirement text table: row 1 the titles, 2 the units, 3..7 the building
// categories; column 0 the category, 1..4 the requirements. Display text only: the limits the
// check applies are BBR29's own. Empty outside the table.
std::string BBR29RequirementText(int row, int column);

}  // namespace qn7
