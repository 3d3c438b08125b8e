#pragma once
// Measures and their costs from a tab-separated text file, as a spreadsheet of cost estimates
// exports it: name, cost, unit of the cost, category, description; one measure a line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// The five fields a line gives its measure.
struct ImportedCost {
  std::string name;
  Single cost = 0.0f;      // in the unit of kind
  Integer kind = 1;        // KostnadSort
  Integer type = 1;        // typ, the catalogue's measure type
  std::string description;
};

// The catalogue type of a category text (blanks and letter case aside); 1 for an unknown text.
Integer CostCategoryType(std::string_view category);
// The line's measure; a line the import cannot take gives the reason.
struct CostLineReading {
  std::optional<ImportedCost> cost;
  std::string fault;
};
CostLineReading ReadCostLine(std::string_view line);

// Every line of a Windows-1252 text (CR LF or LF), or the reason it cannot be taken whole.
struct CostFileReading {
  std::vector<ImportedCost> costs;
  std::string fault;  // empty when every line was read
};
CostFileReading ReadCostFile(const std::string& path);

// Line k becomes measure k: its five fields set, a measure already there keeping the rest of
// its settings, the slots after the last line emptied. Nothing changes when a line is damaged
// or the file holds more measures than an analysis can store; the message names the line.
// Returns the message shown, empty when imported.
std::string ImportCostText(TotalAnalysClass& analys, const std::string& path);

}  // namespace qn7
