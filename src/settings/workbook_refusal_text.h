#pragma once
// A workbook reader's or writer's refusal in the interface's language. The workbook layer, below
// the language texts, words its refusals in English with the names and figures they give (a
// file, a part, a sheet, a cell, a limit): in Swedish each of its phrases is given in Swedish and
// the names and figures stay as they are.
#include <string>

namespace qn7 {

std::string WorkbookRefusalText(const std::string& english);

}  // namespace qn7
