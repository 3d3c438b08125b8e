#pragma once
// The monthly table copied to a new workbook as the window shows it: the column heads in row 1,
// the group labels in column A, the row descriptions in column B, the thirteen values of each row
// as numbers in columns C..O, the heat-production rows with their unit in column P and the
// heat-production kind in Q20. The numbers are the values behind the shown figures, not their
// rounded texts, so that the months add up to the year in the workbook too; they show at least
// one decimal.
#include <filesystem>
#include <string_view>

#include "platform/form_access.h"
#include "platform/spreadsheet.h"

namespace qn7 {

struct MonthDataState;

void WriteMonthSheet(Worksheet& sheet, const FormAccess& form, const MonthDataState& state);

// Opens a new workbook with the table in the spreadsheet program (a file in the program's
// temporary folder, kept in Ps_ExcelApplication) and gives its path. A RuntimeError tells why it
// could not.
std::filesystem::path ExportMonthSheet(const FormAccess& form, const MonthDataState& state);

}  // namespace qn7
