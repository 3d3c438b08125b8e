#pragma once
// Cutting one line of a tab-separated text file into its fields, as the climate companion files
// and the test-year files are read.
#include <array>
#include <string>

namespace qn7 {

using TabFields = std::array<std::string, 256>;

// Elements 1..n: the fields of `line` that end in a TAB, in order; element 0: n as text; the
// rest empty. The text after the last TAB is not a field. More than 255 fields: error 9.
TabFields SplitTabFields(const std::string& line);

}  // namespace qn7
