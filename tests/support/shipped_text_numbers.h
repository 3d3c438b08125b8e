#pragma once
// The text numbers of the language files shipped in data/Language.
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace qn7::test {

// The numbers the shipped language file gives a text (lines "number TAB text").
inline std::set<int> ShippedTextNumbers(const std::string& file) {
  std::ifstream in(std::filesystem::path(QN7_DATA_DIR) / "Language" / file, std::ios::binary);
  std::set<int> numbers;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    try {
      numbers.insert(std::stoi(line.substr(0, tab)));
    } catch (const std::exception&) {
    }
  }
  return numbers;
}

}  // namespace qn7::test
