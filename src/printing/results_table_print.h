#pragma once
// The printed tables of results: the power block above and the energy block below, each with
// the same eighteen result parts in four colour-banded groups (heating red, electricity green,
// cooling blue, free heat yellow), every part with its day, night and total values.
//
// The results table shows the current calculation per m² or for the whole building (by the
// print settings' choice); the result page shows maximum powers and energies in chosen units,
// of the current calculation or of one stored result set.
#include <array>

#include "model/results/resultat_class.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kResultsPrintErrorTitle = "PRINTOUT RESULTS";

// The parts of the results table in printing order, with their columns among the stored result
// sets; the result page prints the last two the other way round.
struct PrintedResultPart {
  ResultPart part;
  Integer storedColumn;
};
inline constexpr int kPrintedResultParts = 18;
extern const std::array<PrintedResultPart, kPrintedResultParts> kResultsTableParts;

// The group bands, page cm: colour (0x00BBGGRR) and top and bottom edge, power then energy.
struct ResultBand {
  Long colour;
  double top, bottom;
};
extern const std::array<ResultBand, 8> kResultsTableBands;
extern const std::array<ResultBand, 8> kResultPageBands;

// Both draw one page on the print target and end neither page nor job.
void PrintResultsTable(bool previewCopy);
void PrintResultPage(bool previewCopy, Integer powerUnitCode, Integer energyUnitCode, Integer resultSet);

}  // namespace qn7
