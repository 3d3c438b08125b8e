/*
 * Exercises an in-memory workbook model first, then the .xlsx files saved from it. The memory
 * tests enter values by row and column and set looks over ranges, most of them parsed from
 * reference text; refusals are read as error numbers through ErrorNumberOf. The fixture tests save
 * into a scratch folder, take single members out of the zip archive and search their XML as plain
 * text, so they depend on the order in which attributes are written. The final test passes saved
 * files to a recording shell and looks at what it was asked to open.
 */
#include "platform/spreadsheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <vector>
#include <string>

#include "runtime/locale_signs.h"
#include "platform/shell.h"
#include "platform/spreadsheet_xlsx.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using Kind = SheetCell::Kind;

// One cell takes the whole table in turn, so an entry must also wipe what the one before it left:
// "1,5" follows "-4E2" and has to bring the number from -400 back to 0.
TEST(Worksheet, StoresAnEntryAsTheApplicationTakesATypedValue) {
  const struct {
    Variant entry;
    Kind kind;
    // Compared without tolerance, and 0 for texts and formulas.
    double number;
    // Empty for a number; a formula keeps its whole entry, equals sign included.
    const char* text;
  } cases[] = {
      {Variant(0.1f), Kind::Number, 0.1, ""},  // the Single's decimal, not 0.100000001490116
      {Variant(Single(-1234.5f)), Kind::Number, -1234.5, ""},
      {Variant(2.25), Kind::Number, 2.25, ""},
      {Variant(Integer(7)), Kind::Number, 7.0, ""},
      {Variant(true), Kind::Number, -1.0, ""},
      {Variant("12.5"), Kind::Number, 12.5, ""},
      {Variant("+3"), Kind::Number, 3.0, ""},
      {Variant("-4E2"), Kind::Number, -400.0, ""},
      {Variant("1,5"), Kind::Text, 0.0, "1,5"},  // a comma is no decimal point here
      {Variant("12 m"), Kind::Text, 0.0, "12 m"},
      {Variant("+-3"), Kind::Text, 0.0, "+-3"},
      {Variant("Värme"), Kind::Text, 0.0, "Värme"},
      {Variant("=B2*2"), Kind::Formula, 0.0, "=B2*2"},
  };
  MemoryWorksheet sheet("Blad1");
  for (const auto& c : cases) {
    // The row comes first and the column second, so (3, 2) is B3.
    sheet.SetFormula(3, 2, c.entry);
    const SheetCell& cell = sheet.Cell(3, 2);
    EXPECT_EQ(cell.kind, c.kind) << c.entry.ToString();
    EXPECT_EQ(cell.number, c.number) << c.entry.ToString();
    EXPECT_EQ(cell.text, c.text) << c.entry.ToString();
  }
  // The table's last entry is still in the cell here, so reordering the cases changes this result.
  EXPECT_EQ(sheet.Formula(3, 2).ToString(), "=B2*2");
  sheet.SetFormula(3, 3, Variant(0.5f));
  // A number is handed back as a Double even when a Single went in.
  EXPECT_EQ(sheet.Formula(3, 3).Type(), VbVarType::Double);
  EXPECT_EQ(sheet.Formula(3, 3).GetDouble(), 0.5);
}

// An empty Variant and an empty string both clear. The cell is filled first so that there is
// something to remove, and Cells() must lose the entry rather than keep a blank one.
TEST(Worksheet, AnEmptyEntryClearsTheCell) {
  MemoryWorksheet sheet("Blad1");
  for (const Variant& clearing : {Variant(), Variant("")}) {
    sheet.SetFormula(1, 1, Variant(5.0f));
    sheet.SetFormula(1, 1, clearing);
    EXPECT_TRUE(sheet.Formula(1, 1).IsEmpty());
    EXPECT_TRUE(sheet.Cells().empty());
  }
}

TEST(Worksheet, CellsOutsideTheGridRaise1004AndChangeNothing) {
  MemoryWorksheet sheet("Blad1");
  sheet.SetFormula(kSheetRows, kSheetColumns, Variant(1.0));  // the last cell is inside
  EXPECT_EQ(sheet.Formula(kSheetRows, kSheetColumns).ToDouble(), 1.0);
  // Rows and columns count from 1, so 0 is already outside; the pairs step over the grid's edges,
  // and -3 covers a negative row.
  const std::pair<Long, Long> outside[] = {{0, 1}, {1, 0}, {kSheetRows + 1, 1}, {1, kSheetColumns + 1}, {-3, 5}};
  for (const auto& [row, column] : outside) {
    // The init captures make copies under the same names, because a C++17 lambda cannot capture
    // structured bindings directly.
    EXPECT_EQ(ErrorNumberOf([&, row = row, column = column] { sheet.SetFormula(row, column, Variant(2.0)); }), 1004) << row << "," << column;
    EXPECT_EQ(ErrorNumberOf([&, row = row, column = column] { sheet.Formula(row, column); }), 1004) << row << "," << column;
  }
  // Only the cell in the far corner, written before the loop, may be stored.
  EXPECT_EQ(sheet.Cells().size(), 1u);
}

TEST(Workbook, SheetNamesFollowTheApplicationsRules) {
  Workbook book;
  book.AddSheet("Energi");
  std::string longest;
  // Length is counted in characters, not bytes: this name passes with 62 bytes, while one more
  // letter makes 32 characters and is refused below.
  for (int i = 0; i < 31; ++i) longest += "å";  // 31 characters, 62 bytes
  book.AddSheet(longest);
  // An apostrophe is tried only at either end of a name. "ENERGI" is refused because names are
  // compared without regard to case and "Energi" exists already.
  const std::string refused[] = {"", longest + "a", "a:b", "a\\b", "a/b", "a?b", "a*b", "[a]", "'a", "a'", "ENERGI"};
  for (const auto& name : refused) EXPECT_EQ(ErrorNumberOf([&] { book.AddSheet(name); }), 1004) << name;
  EXPECT_EQ(book.SheetCount(), 2u);
  // Comparing addresses shows that the search returns the workbook's own sheet, the one at index
  // 1, and not an equal copy.
  EXPECT_EQ(book.FindSheet("energi"), &book.Sheet(1));
  // An unknown name gives a null pointer, whereas an index outside 1 to SheetCount() raises error
  // 9, subscript out of range.
  EXPECT_EQ(book.FindSheet("Blad1"), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { book.Sheet(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { book.Sheet(3); }), 9);
}

TEST(CellRange, ReadsTheApplicationsReferences) {
  const struct {
    const char* text;
    // The order is top row, left column, bottom row, right column, so B5:L30 is {5, 2, 30, 12}. A
    // single cell repeats its own corner.
    CellRange range;
  } good[] = {
      {"B5", {5, 2, 5, 2}},
      {"b5:l30", {5, 2, 30, 12}},
      {"L30:B5", {5, 2, 30, 12}},  // corners in either order
      {"J13:J10", {10, 10, 13, 10}},
      {"XFD1048576", {kSheetRows, kSheetColumns, kSheetRows, kSheetColumns}},
      {"AA1", {1, 27, 1, 27}},
  };
  // Column letters count in base 26 with A as 1, so AA is 1 * 26 + 1 = 27. Lower case is read like
  // upper case.
  for (const auto& c : good) EXPECT_EQ(ParseCellRange(c.text), c.range) << c.text;
  // XFE and row 1048577 are one step past the grid. "B-5" and "B+5" would get through a number
  // parser that takes a sign, and the space after "B5" shows that the whole text must be used up.
  for (const char* bad : {"", "5B", "B", "B0", "B-5", "B+5", "XFE1", "AAAA1", "B1048577", "B5:", "B5:C", "B5 ", "B5:C6:D7"})
    EXPECT_EQ(ErrorNumberOf([&] { ParseCellRange(bad); }), 1004) << bad;
}

TEST(Worksheet, ARangesSettingChangesOnlyItsOwnPropertyOfEveryCellInIt) {
  MemoryWorksheet sheet("Blad1");
  sheet.SetNumberFormat(ParseCellRange("B5:L30"), "0");
  // This range lies inside the one before it, and the later setting wins. With the two calls
  // swapped, column D would end as "0".
  sheet.SetNumberFormat(ParseCellRange("D5:D30"), "0.00");
  sheet.SetBold(ParseCellRange("D5"), true);
  CellAlignment wrapped;
  wrapped.wrapText = true;
  // B9:K9 already has a number format, so the alignment must be added to those styles, while A9
  // gets a style of its own.
  sheet.SetAlignment(ParseCellRange("A9:K9"), wrapped);

  EXPECT_EQ(sheet.Style(10, 3).numberFormat, "0");     // C10
  EXPECT_EQ(sheet.Style(10, 4).numberFormat, "0.00");  // D10, set over the first
  EXPECT_EQ(sheet.Style(30, 12).numberFormat, "0");    // L30, the last corner
  // Asking for the style of an unformatted cell gives the default style and raises nothing.
  EXPECT_EQ(sheet.Style(31, 2), CellStyle());          // B31 outside
  EXPECT_EQ(sheet.Style(5, 1), CellStyle());           // A5 outside
  EXPECT_TRUE(sheet.Style(5, 4).bold);
  EXPECT_EQ(sheet.Style(5, 4).numberFormat, "0.00");   // bold kept the format
  EXPECT_TRUE(sheet.Style(9, 2).alignment.wrapText);
  EXPECT_EQ(sheet.Style(9, 2).numberFormat, "0");      // B9 lies in both
  EXPECT_TRUE(sheet.Style(9, 1).alignment.wrapText);
  // Rows 5 to 30 are 26 and columns B to L are 11, which makes 286, and A9 adds one. D5 and B9:K9
  // lie within the block and may not be counted twice.
  EXPECT_EQ(sheet.Styles().size(), 26u * 11u + 1u);  // B5:L30 and A9
  EXPECT_TRUE(sheet.Cells().empty()) << "formatting fills no cell";

  // Setting the defaults back leaves no formatted cell behind.
  sheet.SetNumberFormat(ParseCellRange("B5:L30"), "General");
  // With the format back at General, D5 is held only by its bold and A9:K9 only by the wrapping. A
  // style may be dropped only when its last property has returned to the default.
  sheet.SetBold(ParseCellRange("D5"), false);
  sheet.SetAlignment(ParseCellRange("A9:K9"), CellAlignment());
  EXPECT_TRUE(sheet.Styles().empty());
}

TEST(Worksheet, LooksOutsideTheGridOrTheLimitsRaise1004AndChangeNothing) {
  MemoryWorksheet sheet("Blad1");
  // It begins at A1, inside the grid, so a setter that checked cell by cell while writing would
  // leave formatted cells behind. The whole range has to be checked before anything is stored.
  const CellRange beyond{1, 1, kSheetRows + 1, 2};
  // Built directly, because ParseCellRange puts the corners in order and could not produce a
  // bottom row above the top one.
  const CellRange reversed{5, 4, 3, 4};
  CellAlignment turned;
  // Each of the two alignments differs from the default in one property, so its refusal has one
  // possible cause.
  turned.orientation = 91;
  CellAlignment indented;
  indented.indentLevel = 16;
  const std::function<void()> refused[] = {
      [&] { sheet.SetBold(beyond, true); },
      [&] { sheet.SetNumberFormat(reversed, "0"); },
      [&] { sheet.SetAlignment(ParseCellRange("A1"), turned); },
      [&] { sheet.SetAlignment(ParseCellRange("A1"), indented); },
      [&] { sheet.SetColumnWidth(1, kSheetColumns + 1, 10); },
      [&] { sheet.SetColumnWidth(2, 1, 10); },
      [&] { sheet.SetColumnWidth(1, 1, 255.5); },
      [&] { sheet.SetColumnWidth(1, 1, -1); },
      [&] { sheet.SetRowHeight(1, 1, 409.5); },
      [&] { sheet.SetRowHeight(0, 1, 20); },
      [&] { sheet.Select(beyond); },
  };
  // One sheet takes all the refused calls, and the checks after the loop then cover everything
  // they could have left behind.
  for (const auto& call : refused) EXPECT_EQ(ErrorNumberOf(call), 1004);
  EXPECT_TRUE(sheet.Styles().empty());
  EXPECT_TRUE(sheet.ColumnWidths().empty());
  EXPECT_TRUE(sheet.RowHeights().empty());
  EXPECT_FALSE(sheet.Selection());

  sheet.SetColumnWidth(2, 4, 255);  // the limits themselves are allowed
  sheet.SetRowHeight(9, 9, 409);
  // Widths are kept per column, so the span 2 to 4 becomes three entries.
  EXPECT_EQ(sheet.ColumnWidths(), (std::map<Long, double>{{2, 255.0}, {3, 255.0}, {4, 255.0}}));
  EXPECT_EQ(sheet.RowHeights(), (std::map<Long, double>{{9, 409.0}}));
}

TEST(Worksheet, ACopiedRangeCarriesTheShownTextsByTabsAndLines) {
  // The Swedish signs are in force for the test, which is why the shown texts below have a decimal
  // comma.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  MemoryWorksheet sheet("Blad1");
  sheet.SetFormula(1, 1, Variant("Värme"));
  sheet.SetFormula(1, 2, Variant(1234.5677f));  // General: the Single's decimal, locale sign
  sheet.SetFormula(2, 2, Variant(1234.5677f));
  sheet.SetFormula(2, 3, Variant(12.345f));
  // The copy carries a formula cell as its formula text, not as a calculated result.
  sheet.SetFormula(3, 1, Variant("=B1*2"));
  sheet.SetNumberFormat(ParseCellRange("B2:C2"), "0");
  // C2 was in the range set just before; this second call replaces its "0", so 12.345 shows two
  // decimals.
  sheet.SetNumberFormat(ParseCellRange("C2"), "0.00");
  // General writes no thousands sign, though the number is above a thousand.
  EXPECT_EQ(sheet.DisplayText(1, 2), "1234,5677");
  EXPECT_EQ(sheet.DisplayText(2, 2), "1235");
  EXPECT_EQ(sheet.DisplayText(2, 3), "12,35");  // the entered 12.345 rounds half away from zero
  // An empty cell shows an empty text, which lets the copied range keep a place for it.
  EXPECT_EQ(sheet.DisplayText(4, 4), "");
  // Three rows of four columns: empty cells keep their places.
  EXPECT_EQ(RangeAsText(sheet, ParseCellRange("A1:D3")),
            "Värme\t1234,5677\t\t\n"
            "\t1235\t12,35\t\n"
            "=B1*2\t\t\t\n");
}

class XlsxFile : public ::testing::Test {
 protected:
  // GTEST_SKIP in SetUp also keeps the test's body from running, so no test in this fixture goes
  // on without the tool.
  void SetUp() override {
    if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  }
  // GoogleTest makes a new fixture object for each test, so files saved by one are not in the
  // folder of the next.
  test::ScratchFolder folder_;
};

TEST_F(XlsxFile, HoldsEverySheetWithItsNumbersTextsAndFormulas) {
  Workbook book;
  MemoryWorksheet& first = book.AddSheet("Fördelning");
  first.SetFormula(4, 2, Variant(2100.0f));
  first.SetFormula(4, 3, Variant(0.1f));
  first.SetFormula(1, 1, Variant("Värme"));
  first.SetFormula(5, 49, Variant("=B4+C4"));
  book.AddSheet("Tom");
  const auto path = folder_ / "export.xlsx";
  SaveWorkbookAsXlsx(book, path);

  // An ASSERT, since the searches below mean nothing in a broken archive. The same holds for the
  // members, which must be present before they are dereferenced.
  ASSERT_TRUE(test::ZipArchiveIsValid(path));
  const auto workbookXml = test::ZipMember(path, "xl/workbook.xml");
  ASSERT_TRUE(workbookXml);
  EXPECT_NE(workbookXml->find("name=\"Fördelning\""), std::string::npos);
  EXPECT_NE(workbookXml->find("name=\"Tom\""), std::string::npos);
  // Sheet files are numbered from 1 in the order of adding: "Fördelning" is sheet1.xml and "Tom"
  // is sheet2.xml.
  const auto sheet = test::ZipMember(path, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(sheet);
  // B4 and C4 (row 4, columns 2 and 3); column 49 is AW.
  EXPECT_NE(sheet->find("<c r=\"B4\"><v>2100</v></c>"), std::string::npos) << *sheet;
  // The cell already holds 0.1 as a Double, so the file gets the short decimal and not the widened
  // Single.
  EXPECT_NE(sheet->find("<c r=\"C4\"><v>0.1</v></c>"), std::string::npos) << *sheet;
  // The equals sign belongs to the entry and is left out of the f element. The searched text stops
  // at the end of that element, so whatever follows it in the cell is not checked.
  EXPECT_NE(sheet->find("<c r=\"AW5\"><f>B4+C4</f>"), std::string::npos) << *sheet;
  const auto strings = test::ZipMember(path, "xl/sharedStrings.xml");
  ASSERT_TRUE(strings);
  // Texts are looked up in the shared string table, as the cell itself refers to them by index.
  EXPECT_NE(strings->find(">Värme<"), std::string::npos);
  const auto second = test::ZipMember(path, "xl/worksheets/sheet2.xml");
  ASSERT_TRUE(second);
  // A sheet without content is still written as a member, but with no cell elements.
  EXPECT_EQ(second->find("<c r="), std::string::npos);
}

TEST_F(XlsxFile, AFailedSaveLeavesTheOldFileAndRaises) {
  Workbook book;
  book.AddSheet("Blad1").SetFormula(1, 1, Variant(1.0));
  // Error 76 is path not found. The missing parent folder must not be created on the way.
  EXPECT_EQ(ErrorNumberOf([&] { SaveWorkbookAsXlsx(book, folder_ / "missing" / "export.xlsx"); }), 76);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));

  // A folder standing where the file should go cannot be replaced.
  const auto blocked = folder_ / "blocked.xlsx";
  std::filesystem::create_directory(blocked);
  // The file inside makes the folder non-empty, and its survival shows that the refused save,
  // error 75, did not clear the folder away.
  test::WriteFile(blocked / "keep.txt", "kept");
  EXPECT_EQ(ErrorNumberOf([&] { SaveWorkbookAsXlsx(book, blocked); }), 75);
  EXPECT_EQ(test::ReadFile(blocked / "keep.txt"), "kept");

  // A successful save replaces an older file whole.
  const auto path = folder_ / "export.xlsx";
  test::WriteFile(path, "old bytes");
  SaveWorkbookAsXlsx(book, path);
  EXPECT_TRUE(test::ZipArchiveIsValid(path));
  // The two entries are blocked.xlsx and export.xlsx; keep.txt lies one level down and is not
  // counted. A temporary file left by this save or by the refused one would make three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), std::filesystem::directory_iterator()), 2)
      << "no temporary file left beside the export";
}

TEST_F(XlsxFile, AWorkbookWithoutSheetsGetsOneEmptySheet) {
  const auto path = folder_ / "empty.xlsx";
  SaveWorkbookAsXlsx(Workbook(), path);
  ASSERT_TRUE(test::ZipArchiveIsValid(path));
  EXPECT_TRUE(test::ZipMember(path, "xl/worksheets/sheet1.xml"));
}

// What the saved file says of one cell's looks: the style index of its <c> element resolved
// through styles.xml.
struct SavedLooks {
  // While this is false the other fields hold only their defaults and say nothing about the cell.
  bool found = false;
  std::string numberFormat;  // the format code; "General" for the default
  bool bold = false;
  bool wrap = false;
};

// Follows three steps: the cell's s attribute picks the xf element at that position in cellXfs,
// whose numFmtId and fontId then lead to the format code and the font. The matches work on plain
// text, not on parsed XML.
SavedLooks LooksOf(const std::string& sheetXml, const std::string& stylesXml, const std::string& cell) {
  SavedLooks looks;
  std::smatch m;
  // The closing quote after the name keeps A1 from matching A10. The style group is optional, so a
  // cell without one still counts as found.
  if (!std::regex_search(sheetXml, m, std::regex("<c r=\"" + cell + "\"( s=\"([0-9]+)\")?"))) return looks;
  looks.found = true;
  // A missing s attribute means style 0 in the file format.
  const int xfIndex = m[2].matched ? std::stoi(m[2]) : 0;
  // Only this section is searched, because cellStyleXfs holds xf elements too and counting those
  // would shift the index.
  const std::size_t xfsStart = stylesXml.find("<cellXfs");
  std::string xfs = stylesXml.substr(xfsStart, stylesXml.find("</cellXfs>") - xfsStart);
  std::vector<std::string> entries;
  // An xf either closes itself or encloses children such as its alignment. The lazy parts stop at
  // the first end, so two neighbours are not taken as one.
  const std::regex xfPattern("<xf [^>]*?(/>|>.*?</xf>)");
  for (std::sregex_iterator it(xfs.begin(), xfs.end(), xfPattern), end; it != end; ++it)
    entries.push_back(it->str());
  // at() throws on an index beyond the list, so a dangling style index fails the test instead of
  // reading past the end.
  const std::string& xf = entries.at(static_cast<std::size_t>(xfIndex));
  std::regex_search(xf, m, std::regex("numFmtId=\"([0-9]+)\""));
  const int numFmtId = std::stoi(m[1]);
  // Ids 0, 1 and 2 are built into the format and need no numFmt element. A code such as "0.000" is
  // looked up by its id, and an id that is not found leaves the format empty.
  if (numFmtId == 0) looks.numberFormat = "General";
  else if (numFmtId == 1) looks.numberFormat = "0";
  else if (numFmtId == 2) looks.numberFormat = "0.00";
  else if (std::regex_search(stylesXml, m, std::regex("<numFmt numFmtId=\"" + std::to_string(numFmtId) + "\" formatCode=\"([^\"]*)\"")))
    looks.numberFormat = m[1];
  std::regex_search(xf, m, std::regex("fontId=\"([0-9]+)\""));
  const int fontId = std::stoi(m[1]);
  const std::size_t fontsStart = stylesXml.find("<fonts");
  const std::string fonts = stylesXml.substr(fontsStart, stylesXml.find("</fonts>") - fontsStart);
  int index = 0;
  const std::regex fontPattern("<font>.*?</font>");
  // Fonts are referred to by position, so the index must advance for each font element, bold or
  // not.
  for (std::sregex_iterator it(fonts.begin(), fonts.end(), fontPattern), end; it != end; ++it, ++index)
    if (index == fontId) looks.bold = it->str().find("<b/>") != std::string::npos;
  // The wrapping stands on the alignment child, which is why the entry was kept with its children
  // and not just its opening tag.
  looks.wrap = xf.find("wrapText=\"1\"") != std::string::npos;
  return looks;
}

TEST_F(XlsxFile, CarriesTheWidthsHeightsFormatsAlignmentAndSelection) {
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet("Blad1");
  sheet.SetFormula(3, 1, Variant("Rubrik"));
  sheet.SetBold(ParseCellRange("A3"), true);
  sheet.SetFormula(10, 4, Variant(1.5f));
  sheet.SetNumberFormat(ParseCellRange("B5:L30"), "0");
  sheet.SetNumberFormat(ParseCellRange("D5:D30"), "0.00");
  sheet.SetNumberFormat(ParseCellRange("E5"), "0.000");
  CellAlignment wrapped;
  wrapped.wrapText = true;
  sheet.SetAlignment(ParseCellRange("A9:K9"), wrapped);
  sheet.SetColumnWidth(1, 1, 30);
  // Three neighbouring columns of equal width are expected back as one col element with min 2 and
  // max 4.
  sheet.SetColumnWidth(2, 4, 10);
  sheet.SetRowHeight(9, 9, 47.25);
  sheet.Select(ParseCellRange("J10:J13"));
  const auto path = folder_ / "looks.xlsx";
  SaveWorkbookAsXlsx(book, path);

  const auto xml = test::ZipMember(path, "xl/worksheets/sheet1.xml");
  const auto styles = test::ZipMember(path, "xl/styles.xml");
  ASSERT_TRUE(xml && styles);
  // The writer adds the application's padding to a width given in characters: 30 -> 30.7109375.
  EXPECT_NE(xml->find("<col min=\"1\" max=\"1\" width=\"30.7109375\" customWidth=\"1\"/>"), std::string::npos) << *xml;
  EXPECT_NE(xml->find("<col min=\"2\" max=\"4\" width=\"10.7109375\" customWidth=\"1\"/>"), std::string::npos) << *xml;
  EXPECT_TRUE(std::regex_search(*xml, std::regex("<row r=\"9\"[^>]* ht=\"47.25\" customHeight=\"1\""))) << *xml;
  EXPECT_NE(xml->find("sqref=\"J10:J13\""), std::string::npos) << *xml;

  const struct {
    const char* cell;
    const char* numberFormat;
    bool bold;
    bool wrap;
  } expected[] = {
      {"A3", "General", true, false},
      {"D10", "0.00", false, false},  // the filled cell keeps the later format
      {"C30", "0", false, false},     // formatted empty cells are written too
      {"D30", "0.00", false, false},
      {"E5", "0.000", false, false},
      {"A9", "General", false, true},  // left of B5:L30
      {"K9", "0", false, true},
      {"B9", "0", false, true},
  };
  for (const auto& c : expected) {
    const SavedLooks looks = LooksOf(*xml, *styles, c.cell);
    // Stops the test here, since the default looks of a missing cell could otherwise pass for a
    // plain one.
    ASSERT_TRUE(looks.found) << c.cell;
    EXPECT_EQ(looks.numberFormat, c.numberFormat) << c.cell;
    EXPECT_EQ(looks.bold, c.bold) << c.cell;
    EXPECT_EQ(looks.wrap, c.wrap) << c.cell;
  }
  // M30 is the cell just right of L30, the corner of the formatted block.
  EXPECT_FALSE(LooksOf(*xml, *styles, "M30").found) << "a cell without content or looks is not written";
  // Only the presence of a style index is checked, not its number, which depends on how the writer
  // orders the styles.
  EXPECT_NE(xml->find("<c r=\"D10\" s=\""), std::string::npos);
  EXPECT_NE(xml->find("<v>1.5</v>"), std::string::npos);
}

TEST_F(XlsxFile, AWorkbookShownInTheSpreadsheetProgramIsANewFileOpenedThroughTheShell) {
  // Declared before scoped, so it is destroyed after it and outlives the time it serves as the
  // shell.
  RecordingShell shell;
  ScopedShellService scoped(shell);
  Workbook book;
  book.AddSheet("Blad1").SetFormula(1, 1, Variant("Värme"));

  const auto first = OpenWorkbookInSpreadsheetProgram(book, folder_.path(), "Kortfattad data");
  const auto second = OpenWorkbookInSpreadsheetProgram(book, folder_.path(), "Kortfattad data");
  EXPECT_EQ(first, folder_ / "Kortfattad data.xlsx");
  EXPECT_EQ(second, folder_ / "Kortfattad data (2).xlsx") << "the first, perhaps still open, is not overwritten";
  // An ASSERT, because the lines below index the calls.
  ASSERT_EQ(shell.Calls().size(), 2u);
  EXPECT_TRUE(shell.Calls()[0].open);
  EXPECT_EQ(shell.Calls()[0].target, first.string());
  EXPECT_EQ(shell.Calls()[1].target, second.string());
  EXPECT_TRUE(test::ZipArchiveIsValid(first));
  EXPECT_TRUE(test::ZipArchiveIsValid(second));

  // A program that cannot be started: error 429 and the file it was to open is gone.
  shell.QueueFailure("no program for .xlsx");
  // Caught by hand rather than through ErrorNumberOf, because the description must carry the
  // shell's own message as well as the number.
  try {
    OpenWorkbookInSpreadsheetProgram(book, folder_.path(), "Kortfattad data");
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 429);
    EXPECT_NE(e.Description().find("no program for .xlsx"), std::string::npos) << e.Description();
  }
  // The first two names are taken, so the third attempt would have used (3).
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Kortfattad data (3).xlsx"));

  EXPECT_EQ(ErrorNumberOf([&] { OpenWorkbookInSpreadsheetProgram(book, folder_ / "missing", "X"); }), 76);
  // Two successful starts and the failed one, which is recorded too. The save into a missing
  // folder ends with error 76 before the shell is reached.
  EXPECT_EQ(shell.Calls().size(), 3u) << "nothing opened without a file";
}

}  // namespace
}  // namespace qn7
