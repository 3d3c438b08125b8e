#pragma once
// Saving a workbook as an .xlsx file (Office Open XML), the format spreadsheet programs open.
#include <filesystem>
#include <string_view>

#include "platform/spreadsheet.h"

namespace qn7 {

// Writes every sheet of the workbook, in order, with its numbers, texts and formulas (formulas
// without a cached result: the spreadsheet program calculates them on opening). The file is
// replaced only when the whole workbook was written: on a failure an existing file stays as it
// was and a RuntimeError tells why (76 when the folder does not exist, 75 for any other failure).
// A workbook without sheets is saved with one empty sheet, as a workbook cannot have none.
void SaveWorkbookAsXlsx(const Workbook& workbook, const std::filesystem::path& path);

// The error number of a spreadsheet program that cannot be started, as when the application
// could not be created.
constexpr int kSpreadsheetProgramNotStarted = 429;

// Shows the workbook in the desktop's spreadsheet program, our stand-in for an application driven
// by automation: the workbook is saved as a new file "<stem>.xlsx" in `folder` ("<stem> (2).xlsx"
// and so on when the name is taken, so that a workbook still open is never overwritten) and opened
// through the platform shell. Gives the file's path. On a failure a RuntimeError tells why (76 no
// such folder, 75 the file could not be written, 429 the program could not be started) and no
// file is left behind.
std::filesystem::path OpenWorkbookInSpreadsheetProgram(const Workbook& workbook, const std::filesystem::path& folder,
                                                       std::string_view stem);

}  // namespace qn7
