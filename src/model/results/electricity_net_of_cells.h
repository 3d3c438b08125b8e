#pragma once
// The electricity total is less the solar cells' yield (what they give the building's own use):
// wherever the uses are listed with their total, the cells stand beside them as deducted, so
// that the rows less the cells are the total.
#include <string>

#include "model/results/resultat_class.h"
#include "runtime/types.h"

namespace qn7 {

// The cells' row among the electricity rows: "Solar cells (deducted)".
inline constexpr Integer kSolarCellsDeductedText = 9897;
// A total's name with the cells' deducted yield: "%1, net of solar cells %2".
inline constexpr Integer kElectricityNetOfCellsText = 9898;

// Whether the run's cells gave the building anything this year (the total is less it).
inline bool ElectricityTotalIsNetOfCells(ResultatClass& year) { return year.SolCellPart().Ene(0) != 0.0f; }

// `totalName` with the note that the total is less the cells' yield `cells`, written as the page
// writes its figures (`cellsShown`); the name alone without a yield.
std::string ElectricityTotalNameNetOfCells(const std::string& totalName, double cells, const std::string& cellsShown);

}  // namespace qn7
