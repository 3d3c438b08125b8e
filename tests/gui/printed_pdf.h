#pragma once
// Reading back what the printer wrote to a PDF file.
#include <iterator>
#include <regex>
#include <string>

#include "../platform/platform_test_folder.h"

namespace qn7::test {

// Page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
inline int CountPdfPages(const std::string& pdf) {
  static const std::regex page(R"(/Type\s*/Page(?![A-Za-z]))");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

}  // namespace qn7::test
