#include "platform/xlsx_workbook.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/xml_size.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/stored_zip.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using Kind = SheetCell::Kind;

// A workbook as a user's spreadsheet program leaves it: styles, a merged title, widths, a chart on
// the first sheet drawn from its figures, and a second sheet.
void MakeUserWorkbook(const std::filesystem::path& path) {
  lxw_workbook* book = workbook_new(path.string().c_str());
  lxw_worksheet* input = workbook_add_worksheet(book, "Indata");
  lxw_worksheet* other = workbook_add_worksheet(book, "Noter");
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* twoDecimals = workbook_add_format(book);
  format_set_num_format(twoDecimals, "0.00");
  worksheet_merge_range(input, 0, 0, 0, 3, "Indata för flera körningar", bold);
  worksheet_set_column(input, 0, 0, 24.0, nullptr);
  worksheet_write_string(input, 1, 0, "Area", nullptr);
  worksheet_write_number(input, 1, 1, 1250.5, twoDecimals);
  worksheet_write_number(input, 2, 1, 980.25, twoDecimals);
  worksheet_write_boolean(input, 3, 1, 1, nullptr);
  worksheet_write_formula_num(input, 4, 1, "=B2+B3", nullptr, 2230.75);
  worksheet_write_formula_str(input, 5, 1, "=A2&\"s\"", nullptr, "Areas");
  worksheet_write_string(input, 6, 0, "kvar", nullptr);
  lxw_chart* chart = workbook_add_chart(book, LXW_CHART_COLUMN);
  chart_add_series(chart, nullptr, "=Indata!$B$2:$B$3");
  worksheet_insert_chart(input, 8, 3, chart);
  worksheet_write_string(other, 0, 0, "orörd", nullptr);
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

std::vector<std::string> PartNames(const std::filesystem::path& path) {
  std::vector<std::string> names;
  std::string listing = "unzip -Z1 " + test::ShellQuoted(path.string());
  FILE* pipe = ::popen(listing.c_str(), "r");
  char line[512];
  while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string name = line;
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    names.push_back(name);
  }
  if (pipe != nullptr) ::pclose(pipe);
  return names;
}

TEST(XlsxWorkbookReading, ReadsTextsNumbersBooleansAndSavedFormulaResults) {
  test::ScratchFolder folder;
  const auto path = folder / "indata.xlsx";
  MakeUserWorkbook(path);
  const Workbook book = ReadWorkbookFromXlsx(path);
  ASSERT_EQ(book.SheetCount(), 2u);
  const MemoryWorksheet& input = book.Sheet(1);
  EXPECT_EQ(input.Name(), "Indata");
  EXPECT_EQ(book.Sheet(2).Name(), "Noter");
  EXPECT_EQ(input.Value(1, 1).GetString(), "Indata för flera körningar");
  EXPECT_EQ(input.Value(2, 1).GetString(), "Area");
  EXPECT_EQ(input.Value(2, 2).GetDouble(), 1250.5);
  EXPECT_EQ(input.Value(3, 2).GetDouble(), 980.25);
  EXPECT_EQ(input.Value(4, 2).Type(), VbVarType::Boolean);
  EXPECT_TRUE(input.Value(4, 2).GetBoolean());
  EXPECT_EQ(input.Formula(4, 2).GetString(), "TRUE");
  // The formula and the result the file saved: 1250.5 + 980.25 = 2230.75.
  EXPECT_EQ(input.Formula(5, 2).GetString(), "=B2+B3");
  EXPECT_EQ(input.Value(5, 2).GetDouble(), 2230.75);
  EXPECT_EQ(input.Formula(6, 2).GetString(), "=A2&\"s\"");
  EXPECT_EQ(input.Value(6, 2).GetString(), "Areas");
  // The merged title's other cells are empty, as is a cell never written.
  EXPECT_EQ(input.Value(1, 2).Type(), VbVarType::Empty);
  EXPECT_EQ(input.Value(20, 20).Type(), VbVarType::Empty);
  EXPECT_EQ(book.Sheet(2).Value(1, 1).GetString(), "orörd");
}

// Files by other programs: a prefixed namespace, rows and cells without their r, inline and rich
// texts, a text formula, an error value and an escaped control character.
TEST(XlsxWorkbookReading, ReadsAHandMadeFileOfAnotherProgramsShape) {
  test::ScratchFolder folder;
  const auto path = folder / "hand.xlsx";
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  test::WriteFile(
      path,
      test::StoredZip({
          {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"r1\" Type=\"" + rel + "/officeDocument\" Target=\"book/main.xml\"/>"
                          "</Relationships>"},
          {"book/main.xml", "<x:workbook xmlns:x=\"" + ns + "\" xmlns:rr=\"" + rel + "\"><x:sheets>"
                            "<x:sheet name=\"BYGGNAD\" sheetId=\"4\" rr:id=\"s9\"/></x:sheets></x:workbook>"},
          {"book/_rels/main.xml.rels",
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"s9\" Type=\"" + rel + "/worksheet\" Target=\"../cells/one.xml\"/>"
           "<Relationship Id=\"t1\" Type=\"" + rel + "/sharedStrings\" Target=\"/book/texts.xml\"/></Relationships>"},
          {"book/texts.xml", "<x:sst xmlns:x=\"" + ns + "\"><x:si><x:t>plain</x:t></x:si>"
                             "<x:si><x:r><x:t>ri</x:t></x:r><x:r><x:t>ch</x:t></x:r><x:rPh><x:t>skip</x:t></x:rPh></x:si>"
                             "</x:sst>"},
          {"cells/one.xml", "<x:worksheet xmlns:x=\"" + ns + "\"><x:sheetData>"
                            "<x:row><x:c t=\"s\"><x:v>1</x:v></x:c><x:c><x:v>-2.5E3</x:v></x:c></x:row>"
                            "<x:row r=\"3\"><x:c r=\"C3\" t=\"inlineStr\"><x:is><x:t>a_x000D_b</x:t></x:is></x:c>"
                            "<x:c t=\"e\"><x:f>1/0</x:f><x:v>#DIV/0!</x:v></x:c>"
                            "<x:c t=\"b\"><x:v>0</x:v></x:c></x:row>"
                            "<x:row><x:c t=\"s\"><x:v>0</x:v></x:c></x:row></x:sheetData></x:worksheet>"},
      }));
  const Workbook book = ReadWorkbookFromXlsx(path);
  ASSERT_EQ(book.SheetCount(), 1u);
  const MemoryWorksheet& sheet = book.Sheet(1);
  EXPECT_EQ(sheet.Name(), "BYGGNAD");
  EXPECT_EQ(sheet.Value(1, 1).GetString(), "rich");
  EXPECT_EQ(sheet.Value(1, 2).GetDouble(), -2500.0);
  EXPECT_EQ(sheet.Value(3, 3).GetString(), "a\rb");
  EXPECT_EQ(sheet.Formula(3, 4).GetString(), "=1/0");
  EXPECT_EQ(sheet.Value(3, 4).GetString(), "#DIV/0!");
  EXPECT_EQ(sheet.Value(3, 5).Type(), VbVarType::Boolean);
  EXPECT_FALSE(sheet.Value(3, 5).GetBoolean());
  EXPECT_EQ(sheet.Value(4, 1).GetString(), "plain");
  EXPECT_EQ(sheet.Cells().size(), 6u);
}

TEST(XlsxWorkbookWriting, PatchesTheWrittenCellsAndKeepsEveryOtherPartAsItWas) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "unzip is not installed";
  test::ScratchFolder folder;
  const auto path = folder / "indata.xlsx";
  MakeUserWorkbook(path);
  const std::vector<std::string> before = PartNames(path);
  std::map<std::string, std::string> original;
  for (const std::string& part : before) original[part] = test::ZipMember(path, part).value_or("?");

  WriteCellsIntoXlsx(path, path,
                     {
                         {"Indata", 2, 2, Variant(1400.0)},         // a styled number cell
                         {"indata", 3, 1, Variant("Takarea")},       // a new cell before B3, case of the name aside
                         {"Indata", 12, 1, Variant("=B2*2")},        // a new row below the others
                         {"Indata", 7, 1, Variant()},                // cleared
                         {"Indata", 5, 2, Variant("7")},             // overwrites a formula; reads as a number
                         {"Utdata", 2, 3, Variant(true)},            // a sheet the workbook lacks
                     });
  ASSERT_TRUE(test::ZipArchiveIsValid(path));
  const Workbook book = ReadWorkbookFromXlsx(path);
  ASSERT_EQ(book.SheetCount(), 3u);
  const MemoryWorksheet& input = book.Sheet(1);
  EXPECT_EQ(input.Value(2, 2).GetDouble(), 1400.0);
  EXPECT_EQ(input.Value(3, 1).GetString(), "Takarea");
  EXPECT_EQ(input.Value(3, 2).GetDouble(), 980.25);
  EXPECT_EQ(input.Formula(12, 1).GetString(), "=B2*2");
  EXPECT_EQ(input.Value(7, 1).Type(), VbVarType::Empty);
  EXPECT_EQ(input.Formula(5, 2).Type(), VbVarType::Double);
  EXPECT_EQ(input.Value(5, 2).GetDouble(), 7.0);
  EXPECT_EQ(input.Value(1, 1).GetString(), "Indata för flera körningar");
  EXPECT_EQ(input.Formula(6, 2).GetString(), "=A2&\"s\"");
  EXPECT_EQ(book.Sheet(3).Name(), "Utdata");
  EXPECT_TRUE(book.Sheet(3).Value(2, 3).GetBoolean());
  EXPECT_EQ(book.Sheet(2).Value(1, 1).GetString(), "orörd");

  const std::string sheet1 = test::ZipMember(path, "xl/worksheets/sheet1.xml").value_or("");
  // The styles, merge, width and chart of the sheet stay; the written number keeps its format.
  EXPECT_NE(sheet1.find("<mergeCell ref=\"A1:D1\"/>"), std::string::npos);
  EXPECT_NE(sheet1.find("<col min=\"1\" max=\"1\" width=\"24.7109375\""), std::string::npos) << sheet1;
  EXPECT_NE(sheet1.find("<drawing r:id=\"rId1\"/>"), std::string::npos);
  const std::size_t b2 = sheet1.find("<c r=\"B2\"");
  ASSERT_NE(b2, std::string::npos);
  EXPECT_EQ(sheet1.substr(b2, sheet1.find("</c>", b2) - b2), "<c r=\"B2\" s=\"2\"><v>1400</v>");
  // The merge reaches D1, so the used range ends in column D; the new row 12 ends it below.
  EXPECT_LT(sheet1.find("<c r=\"A3\""), sheet1.find("<c r=\"B3\""));
  EXPECT_NE(sheet1.find("<dimension ref=\"A1:D12\"/>"), std::string::npos);

  // Every part that holds no written cell is as it was, to the byte.
  const std::vector<std::string> after = PartNames(path);
  for (const std::string& part : before) {
    if (part == "xl/worksheets/sheet1.xml" || part == "xl/workbook.xml" || part == "xl/_rels/workbook.xml.rels" ||
        part == "[Content_Types].xml")
      continue;
    EXPECT_EQ(test::ZipMember(path, part).value_or("missing"), original[part]) << part;
  }
  EXPECT_EQ(after.size(), before.size() + 1);
  const std::string types = test::ZipMember(path, "\\[Content_Types\\].xml").value_or("");
  EXPECT_NE(types.find("PartName=\"/xl/worksheets/sheet3.xml\""), std::string::npos);
  const std::string workbook = test::ZipMember(path, "xl/workbook.xml").value_or("");
  EXPECT_NE(workbook.find("<sheet name=\"Utdata\" sheetId=\"3\""), std::string::npos);
  EXPECT_NE(workbook.find("fullCalcOnLoad=\"1\""), std::string::npos);
}

// A text cell that begins with "=" stays text in both writers: no <f> element in the sheet, the
// text kept as it stands; the same entry as an ordinary write is a formula.
TEST(XlsxWorkbookWriting, APlainTextCellBeginningWithAnEqualsSignIsNoFormula) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "unzip is not installed";
  test::ScratchFolder folder;
  const auto path = folder / "text.xlsx";
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet("Blad1");
  sheet.SetText(1, 1, "=SUMMA(B1:B2)");
  sheet.SetText(2, 1, "12");
  sheet.SetFormula(1, 2, Variant(std::string("=1+1")));
  EXPECT_EQ(sheet.Cell(1, 1).kind, Kind::Text);
  EXPECT_EQ(sheet.Cell(2, 1).kind, Kind::Text);  // text, not the number it reads as
  EXPECT_EQ(sheet.Formula(1, 1).GetString(), "=SUMMA(B1:B2)");
  EXPECT_EQ(sheet.DisplayText(1, 1), "=SUMMA(B1:B2)");
  SaveWorkbookAsXlsx(book, path);
  const auto formulas = [&path] {
    const std::string xml = test::ZipMember(path, "xl/worksheets/sheet1.xml").value_or("");
    std::map<std::string, bool> f;
    for (std::size_t at = xml.find("<c r=\""); at != std::string::npos; at = xml.find("<c r=\"", at + 1)) {
      const std::size_t end = xml.find("</c>", at);
      const std::string cell = xml.substr(at, end == std::string::npos ? std::string::npos : end - at);
      f[cell.substr(6, cell.find('"', 6) - 6)] = cell.find("<f>") != std::string::npos || cell.find("<f ") != std::string::npos;
    }
    return f;
  };
  auto f = formulas();
  EXPECT_FALSE(f.at("A1"));
  EXPECT_FALSE(f.at("A2"));
  EXPECT_TRUE(f.at("B1"));
  Workbook back = ReadWorkbookFromXlsx(path);
  EXPECT_EQ(back.Sheet(1).Cell(1, 1).kind, Kind::Text);
  EXPECT_EQ(back.Sheet(1).Value(1, 1).GetString(), "=SUMMA(B1:B2)");
  EXPECT_EQ(back.Sheet(1).Value(2, 1).GetString(), "12");

  WriteCellsIntoXlsx(path, path,
                     {{"Blad1", 3, 1, Variant(std::string("=A1*2")), true}, {"Blad1", 4, 1, Variant(std::string("=A1*2"))}});
  f = formulas();
  EXPECT_FALSE(f.at("A1"));
  EXPECT_FALSE(f.at("A3"));
  EXPECT_TRUE(f.at("A4"));
  back = ReadWorkbookFromXlsx(path);
  EXPECT_EQ(back.Sheet(1).Cell(3, 1).kind, Kind::Text);
  EXPECT_EQ(back.Sheet(1).Value(3, 1).GetString(), "=A1*2");
  EXPECT_EQ(back.Sheet(1).Cell(4, 1).kind, Kind::Formula);
}

// The cells of the first sheet as an independent reader sees them: one line "A1 s|inlineStr|n:<text>"
// per cell, shared texts looked up; "?" when python3 or the file fails.
std::string CellsByPython(const std::filesystem::path& path) {
  const std::string script = R"PY(
import sys, zipfile, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
shared = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns):
        shared.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
for c in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter('{%s}c' % ns['m']):
    t = c.get('t', 'n')
    v = c.find('m:v', ns)
    if t == 's':
        text = shared[int(v.text)]
    elif t == 'inlineStr':
        text = ''.join(x.text or '' for x in c.iter('{%s}t' % ns['m']))
    else:
        text = v.text if v is not None and v.text else ''
    print('%s %s:%s' % (c.get('r'), 'text' if t in ('s', 'inlineStr') else t, text))
)PY";
  const auto scriptPath = path.parent_path() / "cells.py";
  test::WriteFile(scriptPath, script);
  FILE* pipe = ::popen(("python3 " + test::ShellQuoted(scriptPath.string()) + " " + test::ShellQuoted(path.string())).c_str(), "r");
  if (pipe == nullptr) return "?";
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  return ::pclose(pipe) == 0 ? out : "?";
}

// A cell holding the empty text, shared or inline in the file read, is the empty text again
// after the workbook is saved: the writer library leaves an empty text out, so it went missing
// (or came back as a blank styled cell).
TEST(XlsxWorkbookRoundTrip, AnEmptyTextCellComesBackAsTheEmptyText) {
  if (std::system("python3 -c 'import zipfile' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  test::ScratchFolder folder;
  const auto read = folder / "read.xlsx";
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  test::WriteFile(
      read,
      test::StoredZip({
          {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"r1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                          "</Relationships>"},
          {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets>"
                              "<sheet name=\"Indata\" sheetId=\"1\" r:id=\"s1\"/></sheets></workbook>"},
          {"xl/_rels/workbook.xml.rels",
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"s1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"t1\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
          {"xl/sharedStrings.xml", "<sst xmlns=\"" + ns + "\"><si><t/></si><si><t>kvar</t></si></sst>"},
          {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\"><sheetData>"
                                       "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                                       "<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is><t></t></is></c>"
                                       "<c r=\"D3\"><v>2.5</v></c></row></sheetData></worksheet>"},
      }));
  Workbook book = ReadWorkbookFromXlsx(read);
  MemoryWorksheet& sheet = book.Sheet(1);
  ASSERT_EQ(sheet.Cell(1, 1).kind, Kind::Text);
  ASSERT_EQ(sheet.Cell(3, 3).kind, Kind::Text);
  sheet.SetBold({3, 3, 3, 3}, true);  // a styled one too: the library writes it as a blank cell

  const auto saved = folder / "saved.xlsx";
  SaveWorkbookAsXlsx(book, saved);
  const Workbook back = ReadWorkbookFromXlsx(saved);
  const MemoryWorksheet& again = back.Sheet(1);
  EXPECT_EQ(again.Cells(), sheet.Cells());
  EXPECT_EQ(again.Cell(1, 1).kind, Kind::Text);
  EXPECT_EQ(again.Cell(1, 1).text, "");
  EXPECT_EQ(again.Cell(3, 3).kind, Kind::Text);
  EXPECT_EQ(again.Value(3, 3).Type(), VbVarType::String);
  EXPECT_EQ(CellsByPython(saved), "A1 text:\nB1 text:kvar\nC3 text:\nD3 n:2.5\n");
  const std::string xml = test::ZipMember(saved, "xl/worksheets/sheet1.xml").value_or("");
  const std::size_t c3 = xml.find("<c r=\"C3\"");
  ASSERT_NE(c3, std::string::npos);
  EXPECT_NE(xml.substr(c3, xml.find("</c>", c3) - c3).find(" s=\""), std::string::npos) << "the bold style went";
}

// A new sheet's id follows the largest in use where the format's unsigned 32 bits hold it, else
// takes the smallest free one: an id at the top of the range once overflowed to a negative one.
TEST(XlsxWorkbookWriting, ANewSheetsIdIsOneTheFormatHolds) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "unzip is not installed";
  test::ScratchFolder folder;
  const auto made = folder / "made.xlsx";
  MakeUserWorkbook(made);
  const struct {
    const char* second;  // the id of the sheet "Noter"
    const char* added;
  } cases[] = {{"2", "3"}, {"4294967294", "4294967295"}, {"4294967295", "2"}, {"9223372036854775807", "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    std::vector<test::StoredZipEntry> parts;
    for (const std::string& name : PartNames(made)) {
      std::string bytes = test::ZipMember(made, name == "[Content_Types].xml" ? "\\[Content_Types\\].xml" : name).value_or("");
      if (name == "xl/workbook.xml") {
        const std::size_t at = bytes.find("sheetId=\"2\"");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 11, std::string("sheetId=\"") + c.second + "\"");
      }
      parts.push_back({name, bytes});
    }
    const auto path = folder / "ids.xlsx";
    test::WriteFile(path, test::StoredZip(parts));
    WriteCellsIntoXlsx(path, path, {{"Utdata", 1, 1, Variant(1.0)}});
    const std::string workbook = test::ZipMember(path, "xl/workbook.xml").value_or("");
    EXPECT_NE(workbook.find(std::string("<sheet name=\"Utdata\" sheetId=\"") + c.added + "\""), std::string::npos)
        << workbook;
    EXPECT_EQ(ReadWorkbookFromXlsx(path).Sheet(3).Value(1, 1).GetDouble(), 1.0);
  }
}

TEST(XlsxWorkbookWriting, WritesIntoACopyAndLeavesTheChosenFileAlone) {
  test::ScratchFolder folder;
  const auto chosen = folder / "indata.xlsx";
  const auto copy = folder / "ut" / "resultat.xlsx";
  MakeUserWorkbook(chosen);
  std::filesystem::create_directories(copy.parent_path());
  const std::string chosenBytes = test::ReadFile(chosen);
  WriteCellsIntoXlsx(chosen, copy, {{"Noter", 3, 2, Variant(0.1F)}});
  EXPECT_EQ(test::ReadFile(chosen), chosenBytes);
  // A Single goes in as the decimal it shows.
  EXPECT_EQ(ReadWorkbookFromXlsx(copy).Sheet(2).Value(3, 2).GetDouble(), 0.1);
}

// The writer leaves nothing in the target's place that the reader refuses. A workbook whose sheet
// names a part the file lacks (the reader gives that sheet no cells) once got its new sheet on that
// very part, xl/worksheets/sheet1.xml, the first free name: two sheets then named one part and
// the written file could not be read. A sheet naming a relation the file lacks (rId1) once had
// the new sheet's relation written under that id, the first the relations left free, with the
// same end. And a text of 32,768 characters, one over what a cell holds, is refused with the
// file as it was.
TEST(XlsxWorkbookWriting, NothingIsWrittenThatTheReaderWouldRefuse) {
  test::ScratchFolder folder;
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  const auto path = folder / "saknad.xlsx";
  const struct {
    const char* what;
    // The sheets' entries of the workbook; its relations name s1 alone, a part the file lacks.
    std::string sheets;
    // The sheets the written file holds before the added one.
    std::size_t before;
  } cases[] = {
      {"a sheet naming a relation the file lacks",
       "<sheet name=\"Indata\" sheetId=\"1\" r:id=\"s1\"/><sheet name=\"Noter\" sheetId=\"2\" r:id=\"rId1\"/>", 2},
      {"a sheet naming a part the file lacks", "<sheet name=\"Indata\" sheetId=\"1\" r:id=\"s1\"/>", 1},  // the file the texts below are written into
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(
        path, test::StoredZip({
                  {"[Content_Types].xml",
                   "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"></Types>"},
                  {"xl/workbook.xml",
                   "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets>" + c.sheets + "</sheets></workbook>"},
                  {"xl/_rels/workbook.xml.rels",
                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"s1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                   "</Relationships>"},
              }));
    const Workbook read = ReadWorkbookFromXlsx(path);
    ASSERT_EQ(read.SheetCount(), c.before);
    for (std::size_t s = 1; s <= c.before; ++s) ASSERT_EQ(read.Sheet(s).Cells().size(), 0u);
    WriteCellsIntoXlsx(path, path, {{"Utdata", 1, 1, Variant(1.0)}});
    const Workbook written = ReadWorkbookFromXlsx(path);
    ASSERT_EQ(written.SheetCount(), c.before + 1);
    for (std::size_t s = 1; s <= c.before; ++s) EXPECT_EQ(written.Sheet(s).Cells().size(), 0u) << s;
    EXPECT_EQ(written.Sheet(c.before + 1).Name(), "Utdata");
    EXPECT_EQ(written.Sheet(c.before + 1).Value(1, 1).GetDouble(), 1.0);
    // Written again onto the sheet it now holds.
    WriteCellsIntoXlsx(path, path, {{"Utdata", 1, 1, Variant(1.0)}});
    EXPECT_EQ(ReadWorkbookFromXlsx(path).Sheet(c.before + 1).Value(1, 1).GetDouble(), 1.0);
  }

  const std::string bytes = test::ReadFile(path);
  for (const std::size_t length : {std::size_t{32767}, std::size_t{32768}}) {
    SCOPED_TRACE(length);
    const XlsxCellWrite write{"Utdata", 2, 1, Variant(std::string(length, 'x')), true};
    if (length == 32767) {
      const auto copy = folder / "kopia.xlsx";
      WriteCellsIntoXlsx(path, copy, {write});
      EXPECT_EQ(ReadWorkbookFromXlsx(copy).Sheet(2).Value(2, 1).GetString().size(), length);
      continue;
    }
    EXPECT_EQ(ErrorNumberOf([&] { WriteCellsIntoXlsx(path, path, {write}); }), 1004);
    EXPECT_TRUE(test::ReadFile(path) == bytes);
  }
}

// A workbook of one sheet, its cells part `rows` empty rows, or one row of `attributes`
// attributes.
std::string WorkbookOfEmptyRows(int rows, std::size_t attributes = 0) {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::string cells;
  cells.reserve(static_cast<std::size_t>(rows) * 6 + attributes * 5 + 200);
  cells = "<worksheet xmlns=\"" + ns + "\"><sheetData>";
  for (int i = 0; i < rows; ++i) cells += "<row/>";
  if (attributes > 0) {
    cells += "<row";
    for (std::size_t i = 0; i < attributes; ++i) cells += " a=\"\"";
    cells += "/>";
  }
  cells += "</sheetData></worksheet>";
  return test::StoredZip({
      {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel + "\"><sheets>"
                          "<sheet name=\"Tom\" sheetId=\"1\" r:id=\"s1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                     "<Relationship Id=\"s1\" Type=\"" + rel + "/worksheet\" Target=\"one.xml\"/>"
                                     "</Relationships>"},
      {"xl/one.xml", cells},
  });
}

// What the parser will make of a part, counted by hand: a node for each element, text and other
// node, a record for each attribute (an '=' outside a quoted value); its tree 64 bytes a node and
// 40 an attribute.
TEST(XmlParseSize, CountsTheElementsAndEveryRecordTheParserMakes) {
  const struct {
    const char* xml;
    std::size_t elements, records, attributes;
  } cases[] = {
      {"<a/>", 1, 1, 0},
      {"<a x=\"1\" y='2'/>", 1, 3, 2},                    // the element, two attributes
      {"<a x=\"1>2=3\"/>", 1, 2, 1},                      // '>' and '=' inside a value count nothing
      {"<a b=\"=\">t</a>", 1, 3, 1},                       // the element, its attribute, its text
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r> <c/> </r>", 2, 7, 2},  // declaration 1+2, r, " ", c, " "
      {"<r><!-- <x a=\"1\"/> --><![CDATA[<y z=\"\"/>]]></r>", 1, 3, 0},    // r, the comment, the CDATA
      {"text<a/>tail", 1, 3, 0},
      {"<a x=\"", 1, 2, 1},                                  // cut inside a value
      {"<", 0, 0, 0},
      {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const XmlParseSize size = XmlParseSizeOf(c.xml);
    EXPECT_EQ(size.elements, c.elements) << c.xml;
    EXPECT_EQ(size.records, c.records) << c.xml;
    EXPECT_EQ(size.attributes, c.attributes) << c.xml;
    EXPECT_EQ(XmlTreeBytes(size), (c.records - c.attributes) * 64 + c.attributes * 40) << c.xml;
  }
}

// Attributes cost the parser as elements do: a row of six million attributes (40 million in a
// 293 KB workbook once took 1.9 GB) is refused before the workbook is parsed, naming why.
TEST(XlsxWorkbookFailures, AWorkbookOfMoreThanSixMillionRecordsIsRefusedBeforeItIsParsed) {
  test::ScratchFolder folder;
  const auto tooMany = folder / "attribut.xlsx";
  test::WriteFile(tooMany, WorkbookOfEmptyRows(0, 6'000'000));
  try {
    ReadWorkbookFromXlsx(tooMany);
    ADD_FAILURE() << "read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kXlsxNotReadable);
    EXPECT_NE(e.Description().find("more than 6000000 elements, attributes and texts"), std::string::npos)
        << e.Description();
  }
}

// The parsed workbook is bounded as the unpacked bytes are: past two million elements in its
// parts (a sheet of empty rows packed in 409 KB once took 2.2 GB before it was refused) the
// reader and the writer refuse it before parsing, naming why; the file stays as it was.
TEST(XlsxWorkbookFailures, AWorkbookOfMoreThanTwoMillionElementsIsRefusedBeforeItIsParsed) {
  test::ScratchFolder folder;
  // The parts' other elements: workbook, sheets, sheet; Relationships, Relationship; worksheet,
  // sheetData.
  constexpr int kOthers = 7;
  const auto enough = folder / "nog.xlsx";
  const auto tooMany = folder / "for_stor.xlsx";
  test::WriteFile(enough, WorkbookOfEmptyRows(2'000'000 - kOthers));
  test::WriteFile(tooMany, WorkbookOfEmptyRows(2'000'000 - kOthers + 1));
  EXPECT_EQ(ReadWorkbookFromXlsx(enough).SheetCount(), 1u);
  const std::string bytes = test::ReadFile(tooMany);
  for (const bool writing : {false, true}) {
    try {
      if (writing)
        WriteCellsIntoXlsx(tooMany, tooMany, {{"Tom", 1, 1, Variant(1.0)}});
      else
        ReadWorkbookFromXlsx(tooMany);
      ADD_FAILURE() << "read " << writing;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kXlsxNotReadable);
      EXPECT_NE(e.Description().find("more than 2000000 cells, rows and other elements"), std::string::npos)
          << e.Description();
    }
  }
  EXPECT_TRUE(test::ReadFile(tooMany) == bytes);
}

TEST(XlsxWorkbookFailures, ABadFileOrWriteIsRefusedAndTheFileStaysAsItWas) {
  test::ScratchFolder folder;
  const auto good = folder / "indata.xlsx";
  MakeUserWorkbook(good);
  const std::string goodBytes = test::ReadFile(good);
  const auto text = folder / "text.xlsx";
  test::WriteFile(text, "Area;1250\r\n");
  const auto cut = folder / "cut.xlsx";
  test::WriteFile(cut, goodBytes.substr(0, goodBytes.size() / 2));
  const auto noWorkbook = folder / "nobook.xlsx";
  test::WriteFile(noWorkbook, test::StoredZip({{"word/document.xml", "<w:document/>"}}));
  // Four parts of 400 MB each, each under the limit of a part, together over the whole's: refused
  // from what the archive declares, before a byte is unpacked.
  const auto bomb = folder / "bomb.xlsx";
  std::vector<test::StoredZipEntry> filler;
  for (int i = 0; i < 4; ++i)
    filler.push_back({"xl/media/filler" + std::to_string(i) + ".bin", std::string("\x03\x00", 2), false, 400u << 20});
  test::WriteFile(bomb, test::StoredZip(filler));
  try {
    ReadWorkbookFromXlsx(bomb);
    ADD_FAILURE() << "the bomb was read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kXlsxNotReadable);
    EXPECT_NE(e.Description().find("too large together"), std::string::npos) << e.Description();
  }

  for (const auto& bad : {text, cut, noWorkbook}) {
    const std::string bytes = test::ReadFile(bad);
    EXPECT_EQ(ErrorNumberOf([&] { ReadWorkbookFromXlsx(bad); }), kXlsxNotReadable) << bad;
    EXPECT_EQ(ErrorNumberOf([&] { WriteCellsIntoXlsx(bad, bad, {{"Indata", 1, 1, Variant(1.0)}}); }), kXlsxNotReadable);
    EXPECT_EQ(test::ReadFile(bad), bytes);
  }
  try {
    ReadWorkbookFromXlsx(text);
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.Description().find("text.xlsx"), std::string::npos);
  }
  EXPECT_EQ(ErrorNumberOf([&] { ReadWorkbookFromXlsx(folder / "missing.xlsx"); }), 53);

  const struct {
    XlsxCellWrite write;
    int error;
  } refused[] = {
      {{"Indata", 0, 1, Variant(1.0)}, 1004},
      {{"Indata", 1, kSheetColumns + 1, Variant(1.0)}, 1004},
      {{"Ut/data", 1, 1, Variant(1.0)}, 1004},
      {{"Indata", 1, 1, Variant(std::numeric_limits<double>::infinity())}, 1004},
  };
  for (const auto& c : refused) {
    // A good write before the bad one is not kept either.
    EXPECT_EQ(ErrorNumberOf([&] { WriteCellsIntoXlsx(good, good, {{"Indata", 2, 2, Variant(5.0)}, c.write}); }), c.error);
    EXPECT_EQ(test::ReadFile(good), goodBytes);
  }
  EXPECT_EQ(ErrorNumberOf([&] { WriteCellsIntoXlsx(good, folder / "no" / "such.xlsx", {{"Indata", 1, 1, Variant(1.0)}}); }),
            76);
  // Nothing but the files the test made is left in the folder.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 5u);
}

}  // namespace
}  // namespace qn7
