#pragma once
// The text numbers of the language files shipped in data/Language.
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "runtime/codepage.h"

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

// The text the shipped language file gives number n, in UTF-8; empty when it has none.
inline std::string ShippedText(const std::string& file, int n) {
  std::ifstream in(std::filesystem::path(QN7_DATA_DIR) / "Language" / file, std::ios::binary);
  const std::string key = std::to_string(n) + "\t";
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Cp1252ToUtf8(line.substr(key.size()));
  }
  return {};
}

}  // namespace qn7::test
