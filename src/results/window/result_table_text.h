#pragma once
// The result table as one text for the clipboard or a file: the powers of the electricity and
// heat rows of the latest run, columns separated by TAB, every line ended by CR alone.
#include <string>

namespace qn7 {

class FormAccess;

std::string OUT_Text(FormAccess& Res);

}  // namespace qn7
