#pragma once
// The shipped material library as its file holds it, read apart from the program: each entry's
// name and conductivity as the windows write it under a decimal comma, without trailing zeros
// ("1.7000" is "1,7", "50.0000" is "50").
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/codepage.h"

namespace qn7::test {

// `language` as the file name holds it: "Svenska" or "English". Entries -1 .. N-1 in file order.
inline std::vector<std::pair<std::string, std::string>> ShippedMaterials(const std::string& language) {
  const std::filesystem::path file =
      std::filesystem::path(QN7_BUILD_DATA_DIR) / "Material_Descript" / ("Material II [" + language + "].QNI");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::pair<std::string, std::string>> entries;
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (n < 2) continue;  // the count and the heading
    std::vector<std::string> fields;
    for (std::size_t at = 0, tab = 0; at <= line.size(); at = tab + 1) {
      tab = line.find('\t', at);
      if (tab == std::string::npos) tab = line.size();
      fields.push_back(line.substr(at, tab - at));
    }
    if (fields.size() < 4) continue;
    std::string lambda = fields[3];
    if (lambda.find('.') != std::string::npos) {
      while (lambda.back() == '0') lambda.pop_back();
      if (lambda.back() == '.') lambda.pop_back();
    }
    for (char& c : lambda)
      if (c == '.') c = ',';
    entries.emplace_back(Cp1252ToUtf8(fields[1]), lambda);
  }
  return entries;
}

}  // namespace qn7::test
