#pragma once
// The short result summary sheet: the figures of short_result_summary.h laid out on one fixed
// spreadsheet page with labels in Swedish or English, and the command that shows that page in the
// desktop's spreadsheet program or copies it to the clipboard.
#include <string>

#include "calc/short_result_summary.h"
#include "runtime/types.h"

namespace qn7 {

class Worksheet;

// The unit the main window's command "Exportera kortfattad data" passes.
inline constexpr const char* kShortSummaryUnitText = "kWh/år";

// The page the clipboard mode copies: rows 1 to 39 of columns A to F, to 41 with solar cells.
inline constexpr const char* kShortSummaryPage = "A1:F39";
inline constexpr const char* kShortSummaryPageWithCells = "A1:F41";

// Writes the page on `sheet`: labels, figures, column widths, number formats, the wrapped header
// row; the rows of units 1 to 3 only for as many units as the supply has (`unitCount`); with the
// cells' yield, the cells' row (deducted) and the electricity total net of it below the page.
void WriteShortResultSheet(Worksheet& sheet, const ShortResultSummary& summary, const std::string& unitText,
                           Integer unitCount);

// The main window's command: gathers the figures of the last run and writes the page into a new
// workbook, which the desktop's spreadsheet program then shows (Ps_ExcelApplication names its
// file); with the setting ExcelExportToClipboard 1 the page goes to the clipboard as text instead
// and no file is made. A step that fails is reported in a message and nothing of the project
// changes.
void ExportShortResultsToExcel(const std::string& unitText);

}  // namespace qn7
