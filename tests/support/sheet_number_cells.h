#pragma once
// A worksheet's number cells read straight from its XML, as an independent reader takes them:
// a cell without a type is a number, and its whole <v> must be a number in the file format's
// C form (a point, no digit groups), whatever locale wrote it.
#include <charconv>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace qn7::test {

struct SheetNumbers {
  std::map<std::string, double> cells;  // by reference ("C2")
  std::vector<std::string> refused;     // "C2=12,218228" for a value that is no C number
};

inline SheetNumbers NumberCells(const std::string& sheetXml) {
  SheetNumbers out;
  for (std::size_t at = sheetXml.find("<c "); at != std::string::npos; at = sheetXml.find("<c ", at + 1)) {
    const std::size_t tagEnd = sheetXml.find('>', at);
    if (tagEnd == std::string::npos) break;
    const std::string tag = sheetXml.substr(at, tagEnd - at);
    // Shared or inline text, booleans, errors and formula strings carry a type; a blank has no value.
    if (tag.find(" t=\"") != std::string::npos || sheetXml[tagEnd - 1] == '/') continue;
    const std::size_t close = sheetXml.find("</c>", tagEnd);
    const std::size_t v = sheetXml.find("<v>", tagEnd);
    if (v == std::string::npos || v > close) continue;
    const std::size_t vEnd = sheetXml.find("</v>", v);
    const std::string text = sheetXml.substr(v + 3, vEnd - v - 3);
    const std::size_t r = tag.find("r=\"");
    const std::string ref = r == std::string::npos ? std::string() : tag.substr(r + 3, tag.find('"', r + 3) - r - 3);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) out.refused.push_back(ref + "=" + text);
    else out.cells[ref] = value;
  }
  return out;
}

}  // namespace qn7::test
