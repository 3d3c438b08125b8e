#pragma once
// The head a workbook of the project's results opens with: which project's input the figures are
// of, and when that input was last edited, in the language in use.
#include "platform/spreadsheet.h"
#include "runtime/types.h"

namespace qn7 {

// Column A of `row`: "Projekt: " and the project's file, or the text that it has none; column B:
// "Ändrad: " and the edit stamp as the result window shows it.
void WriteProjectSheetHead(Worksheet& sheet, Long row);

}  // namespace qn7
