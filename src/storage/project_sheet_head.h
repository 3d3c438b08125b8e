#pragma once
// The head a workbook of the project's results opens with: which project's input the figures are
// of, and when that input was last edited, in the language in use.
#include <string>

#include "platform/spreadsheet.h"
#include "runtime/types.h"

namespace qn7 {

// The project the figures are of: its file, or, for a project without one (a new one from a
// type building), its name and the text that it has no file, so that the head never reads
// "Projekt: " and nothing that tells the project.
std::string ProjectHeadName();
// "Projekt: " and ProjectHeadName(); "Ändrad: " and the edit stamp as the result window shows it.
std::string ProjectHeadText();
std::string ChangedHeadText();

// Column A of `row`: ProjectHeadText(); column B: ChangedHeadText().
void WriteProjectSheetHead(Worksheet& sheet, Long row);

}  // namespace qn7
