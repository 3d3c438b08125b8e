#pragma once
// Saving a workbook as an .xlsx file (Office Open XML), the format spreadsheet programs open.
#include <filesystem>

#include "platform/spreadsheet.h"

namespace qn7 {

// Writes every sheet of the workbook, in order, with its numbers, texts and formulas (formulas
// without a cached result: the spreadsheet program calculates them on opening). The file is
// replaced only when the whole workbook was written: on a failure an existing file stays as it
// was and a RuntimeError tells why (76 when the folder does not exist, 75 for any other failure).
// A workbook without sheets is saved with one empty sheet, as a workbook cannot have none.
void SaveWorkbookAsXlsx(const Workbook& workbook, const std::filesystem::path& path);

}  // namespace qn7
