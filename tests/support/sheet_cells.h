#pragma once
// A saved workbook's first sheet read back cell by cell from its package's XML, as an independent
// reader takes it: the number cells through sheet_number_cells.h, the text cells (shared, inline
// or a formula's string) by reference.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/sheet_number_cells.h"
#include "support/zip_entry.h"

namespace qn7::test {

struct SheetCells {
  std::map<std::string, double> numbers;     // by reference ("C2")
  std::vector<std::string> refused;          // number cells that hold no C number
  std::map<std::string, std::string> texts;  // by reference
  bool read = false;                         // the package held a first sheet
};

// "C2" of row 2, column 3.
inline std::string CellReference(long row, long column) {
  std::string letters;
  for (long c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

// The text of an XML element's content: the five entities a writer uses read back.
inline std::string XmlUnescaped(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, sign] : kEntities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), sign);
  return text;
}

namespace sheet_cells_detail {

// The text of every <t> element between `from` and `to`, joined (a rich text's runs).
inline std::string TextRuns(const std::string& xml, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t at = xml.find("<t", from); at != std::string::npos && at < to; at = xml.find("<t", at + 1)) {
    if (xml.compare(at, 3, "<t>") != 0 && xml.compare(at, 3, "<t ") != 0) continue;
    const std::size_t open = xml.find('>', at);
    const std::size_t close = xml.find("</t>", open);
    if (open == std::string::npos || close == std::string::npos || close > to) break;
    text += XmlUnescaped(xml.substr(open + 1, close - open - 1));
  }
  return text;
}

inline std::string Attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(" ") + name + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return tag.substr(start, tag.find('"', start) - start);
}

}  // namespace sheet_cells_detail

inline SheetCells ReadSheetCells(const std::filesystem::path& file) {
  namespace d = sheet_cells_detail;
  SheetCells out;
  // Both members at one run of the reader where the package holds both.
  const auto members = ReadZipMembers(file, {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"});
  const std::optional<std::string>& sheet = members[0];
  if (!sheet) return out;
  out.read = true;
  std::vector<std::string> shared;
  if (const std::optional<std::string>& strings = members[1])
    for (std::size_t at = strings->find("<si>"); at != std::string::npos; at = strings->find("<si>", at + 1))
      shared.push_back(d::TextRuns(*strings, at, strings->find("</si>", at)));
  const SheetNumbers numbers = NumberCells(*sheet);
  out.numbers = numbers.cells;
  out.refused = numbers.refused;
  for (std::size_t at = sheet->find("<c "); at != std::string::npos; at = sheet->find("<c ", at + 1)) {
    const std::size_t tagEnd = sheet->find('>', at);
    if (tagEnd == std::string::npos || (*sheet)[tagEnd - 1] == '/') continue;
    const std::string tag = sheet->substr(at, tagEnd - at);
    const std::string type = d::Attribute(tag, "t");
    const std::string ref = d::Attribute(tag, "r");
    const std::size_t close = sheet->find("</c>", tagEnd);
    const std::size_t v = sheet->find("<v>", tagEnd);
    const std::string value =
        v == std::string::npos || v > close ? std::string() : sheet->substr(v + 3, sheet->find("</v>", v) - v - 3);
    if (type == "s") {
      const std::size_t index = value.empty() ? shared.size() : std::stoul(value);
      out.texts[ref] = index < shared.size() ? shared[index] : std::string("?no shared string " + value);
    } else if (type == "inlineStr") {
      out.texts[ref] = d::TextRuns(*sheet, tagEnd, close);
    } else if (type == "str") {
      out.texts[ref] = XmlUnescaped(value);
    }
  }
  return out;
}

}  // namespace qn7::test
