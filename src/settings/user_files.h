#pragma once
// Where a file written for the user goes when no dialog asks: never into the run's temporary
// folder, which goes with what it holds when the program ends.
#include <filesystem>
#include <string_view>

#include "platform/spreadsheet.h"

namespace qn7 {

// The folder the exports' save dialogs start in: the project folder of the directory table (the
// user's own project folder, made when missing); the user's documents folder (made when missing)
// while that folder does not exist, lies in the program's shipped folder or in the temporary one.
std::filesystem::path ExportsFolder();

// True when `path` is `root` or lies under it, links resolved as far as they go.
bool PathLiesWithin(const std::filesystem::path& path, const std::filesystem::path& root);

// True when `path` lies in the run's temporary folder or in the program's temporary folder
// (Ps_TempFolder) in it.
bool LiesInTemporaryFolder(const std::filesystem::path& path);

// "<stem><extension>" in `folder`, or "<stem> (2)<extension>" and so on when the name is taken:
// an existing file is never written over. A RuntimeError 75 when no name up to 9999 is free.
std::filesystem::path FreeFileName(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension);

// Saves the workbook as a new "<stem>.xlsx" (or "<stem> (2).xlsx", ...) in ExportsFolder(), opens
// it in the spreadsheet program as OpenWorkbookInSpreadsheetProgram does and says where it went
// (text 9777). Gives the file; raises as OpenWorkbookInSpreadsheetProgram does.
std::filesystem::path OpenWorkbookForUser(const Workbook& workbook, std::string_view stem);

// Tells the user where a document written for them and not opened went (text 9362).
void TellWhereTheDocumentWent(const std::filesystem::path& file);
// The same of a plain file (text 9778).
void TellWhereTheFileWent(const std::filesystem::path& file);

}  // namespace qn7
