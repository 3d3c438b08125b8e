#pragma once
// Workbooks and a report template that cost a reader by what they name or how long one text is,
// not by their packed size: one shared string named by many cells, one part named many times, one
// long text. Their parts, for WriteDeflatedZip.
#include <string>
#include <utility>
#include <vector>

namespace qn7::test {

using ZipMembers = std::vector<std::pair<std::string, std::string>>;

struct ShapeRelation {
  std::string id, type, target;  // type: the last word of the relation type ("worksheet")
};

// The workbook part listing `sheets` (name, relation id), its relations and the other parts.
inline ZipMembers ShapeWorkbook(const std::vector<std::pair<std::string, std::string>>& sheets,
                                const std::vector<ShapeRelation>& relations, ZipMembers parts) {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::string list;
  for (std::size_t i = 0; i < sheets.size(); ++i)
    list += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" + sheets[i].second + "\"/>";
  std::string rels;
  for (const ShapeRelation& r : relations)
    rels += "<Relationship Id=\"" + r.id + "\" Type=\"" + rel + "/" + r.type + "\" Target=\"" + r.target + "\"/>";
  parts.insert(parts.begin(), {"xl/_rels/workbook.xml.rels",
                               "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                                   rels + "</Relationships>"});
  parts.insert(parts.begin(), {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets>" + list +
                                                      "</sheets></workbook>"});
  return parts;
}

inline std::string ShapeSheet(const std::string& rows) {
  return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows +
         "</sheetData></worksheet>";
}

inline std::string ShapeSharedStrings(const std::vector<std::string>& strings) {
  std::string items;
  for (const std::string& s : strings) items += "<si><t>" + s + "</t></si>";
  return "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + items + "</sst>";
}

// Sheet "Blad1" whose `cells` cells, one a row, each name shared string 0, a text of `text`.
inline ZipMembers SharedStringNamedByCells(const std::string& text, int cells) {
  std::string rows;
  for (int i = 0; i < cells; ++i) rows += "<row><c t=\"s\"><v>0</v></c></row>";
  return ShapeWorkbook({{"Blad1", "s1"}}, {{"s1", "worksheet", "one.xml"}, {"t1", "sharedStrings", "strings.xml"}},
                       {{"xl/one.xml", ShapeSheet(rows)}, {"xl/strings.xml", ShapeSharedStrings({text})}});
}

// `entries` sheets all naming the one sheet part of `rows` rows of ten number cells.
inline ZipMembers SheetNamedByEntries(int entries, int rows) {
  std::string data;
  for (int r = 0; r < rows; ++r) {
    data += "<row>";
    for (int c = 0; c < 10; ++c) data += "<c><v>" + std::to_string(c) + "</v></c>";
    data += "</row>";
  }
  std::vector<std::pair<std::string, std::string>> sheets;
  for (int i = 1; i <= entries; ++i) sheets.emplace_back("Blad" + std::to_string(i), "s1");
  return ShapeWorkbook(sheets, {{"s1", "worksheet", "one.xml"}}, {{"xl/one.xml", ShapeSheet(data)}});
}

// One shared-strings part of `strings` texts named by `relations` relations; sheet "Blad1" names
// each string once in column A, row n string n - 1.
inline ZipMembers SharedStringsNamedByRelations(int relations, const std::vector<std::string>& strings) {
  std::vector<ShapeRelation> rels{{"s1", "worksheet", "one.xml"}};
  for (int i = 1; i <= relations; ++i) rels.push_back({"t" + std::to_string(i), "sharedStrings", "strings.xml"});
  std::string rows;
  for (std::size_t i = 0; i < strings.size(); ++i) rows += "<row><c t=\"s\"><v>" + std::to_string(i) + "</v></c></row>";
  return ShapeWorkbook({{"Blad1", "s1"}}, rels, {{"xl/one.xml", ShapeSheet(rows)}, {"xl/strings.xml", ShapeSharedStrings(strings)}});
}

// Cell A1 of sheet "Blad1" holding `text` inline.
inline ZipMembers OneLongText(const std::string& text) {
  return ShapeWorkbook({{"Blad1", "s1"}}, {{"s1", "worksheet", "one.xml"}},
                       {{"xl/one.xml", ShapeSheet("<row><c t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>")}});
}

// A report template of one paragraph holding `text`, after a paragraph of `field`.
inline ZipMembers TemplateOfOneLongText(const std::string& field, const std::string& text) {
  return {{"word/document.xml",
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>" +
               field + "</w:t></w:r></w:p><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p><w:sectPr/></w:body></w:document>"}};
}

}  // namespace qn7::test
