#pragma once
// The value tables of the year and month balance windows copied to a new workbook, cell by cell as
// the window shows them below three head rows in column A (the project, its edit stamp, the unit):
// headings in row 4 from column C, then the 23 legend rows in rows 5..27 from column B (the year
// without its unit column, the month with it in column O).
#include <filesystem>

#include "platform/spreadsheet.h"
#include "results/balance/balance_tables.h"

namespace qn7 {

enum class BalanceSheetKind { Year, Month };

void WriteBalanceSheet(Worksheet& sheet, const BalanceTable& table, BalanceSheetKind kind);

// Opens a new workbook with the table in the spreadsheet program (a file in the program's
// temporary folder, kept in Ps_ExcelApplication) and gives its path. A RuntimeError tells why it
// could not.
std::filesystem::path ExportBalanceSheet(const BalanceTable& table, BalanceSheetKind kind);

}  // namespace qn7
