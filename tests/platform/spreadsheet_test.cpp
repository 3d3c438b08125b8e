#include "platform/spreadsheet.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/spreadsheet_xlsx.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using Kind = SheetCell::Kind;

TEST(Worksheet, StoresAnEntryAsTheApplicationTakesATypedValue) {
  const struct {
    Variant entry;
    Kind kind;
    double number;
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
    sheet.SetFormula(3, 2, c.entry);
    const SheetCell& cell = sheet.Cell(3, 2);
    EXPECT_EQ(cell.kind, c.kind) << c.entry.ToString();
    EXPECT_EQ(cell.number, c.number) << c.entry.ToString();
    EXPECT_EQ(cell.text, c.text) << c.entry.ToString();
  }
  EXPECT_EQ(sheet.Formula(3, 2).ToString(), "=B2*2");
  sheet.SetFormula(3, 3, Variant(0.5f));
  EXPECT_EQ(sheet.Formula(3, 3).Type(), VbVarType::Double);
  EXPECT_EQ(sheet.Formula(3, 3).GetDouble(), 0.5);
}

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
  const std::pair<Long, Long> outside[] = {{0, 1}, {1, 0}, {kSheetRows + 1, 1}, {1, kSheetColumns + 1}, {-3, 5}};
  for (const auto& [row, column] : outside) {
    EXPECT_EQ(ErrorNumberOf([&] { sheet.SetFormula(row, column, Variant(2.0)); }), 1004) << row << "," << column;
    EXPECT_EQ(ErrorNumberOf([&] { sheet.Formula(row, column); }), 1004) << row << "," << column;
  }
  EXPECT_EQ(sheet.Cells().size(), 1u);
}

TEST(Workbook, SheetNamesFollowTheApplicationsRules) {
  Workbook book;
  book.AddSheet("Energi");
  std::string longest;
  for (int i = 0; i < 31; ++i) longest += "å";  // 31 characters, 62 bytes
  book.AddSheet(longest);
  const std::string refused[] = {"", longest + "a", "a:b", "a\\b", "a/b", "a?b", "a*b", "[a]", "'a", "a'", "ENERGI"};
  for (const auto& name : refused) EXPECT_EQ(ErrorNumberOf([&] { book.AddSheet(name); }), 1004) << name;
  EXPECT_EQ(book.SheetCount(), 2u);
  EXPECT_EQ(book.FindSheet("energi"), &book.Sheet(1));
  EXPECT_EQ(book.FindSheet("Blad1"), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { book.Sheet(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { book.Sheet(3); }), 9);
}

class XlsxFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  }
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

  ASSERT_TRUE(test::ZipArchiveIsValid(path));
  const auto workbookXml = test::ZipMember(path, "xl/workbook.xml");
  ASSERT_TRUE(workbookXml);
  EXPECT_NE(workbookXml->find("name=\"Fördelning\""), std::string::npos);
  EXPECT_NE(workbookXml->find("name=\"Tom\""), std::string::npos);
  const auto sheet = test::ZipMember(path, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(sheet);
  // B4 and C4 (row 4, columns 2 and 3); column 49 is AW.
  EXPECT_NE(sheet->find("<c r=\"B4\"><v>2100</v></c>"), std::string::npos) << *sheet;
  EXPECT_NE(sheet->find("<c r=\"C4\"><v>0.1</v></c>"), std::string::npos) << *sheet;
  EXPECT_NE(sheet->find("<c r=\"AW5\"><f>B4+C4</f>"), std::string::npos) << *sheet;
  const auto strings = test::ZipMember(path, "xl/sharedStrings.xml");
  ASSERT_TRUE(strings);
  EXPECT_NE(strings->find(">Värme<"), std::string::npos);
  const auto second = test::ZipMember(path, "xl/worksheets/sheet2.xml");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->find("<c r="), std::string::npos);
}

TEST_F(XlsxFile, AFailedSaveLeavesTheOldFileAndRaises) {
  Workbook book;
  book.AddSheet("Blad1").SetFormula(1, 1, Variant(1.0));
  EXPECT_EQ(ErrorNumberOf([&] { SaveWorkbookAsXlsx(book, folder_ / "missing" / "export.xlsx"); }), 76);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));

  // A folder standing where the file should go cannot be replaced.
  const auto blocked = folder_ / "blocked.xlsx";
  std::filesystem::create_directory(blocked);
  test::WriteFile(blocked / "keep.txt", "kept");
  EXPECT_EQ(ErrorNumberOf([&] { SaveWorkbookAsXlsx(book, blocked); }), 75);
  EXPECT_EQ(test::ReadFile(blocked / "keep.txt"), "kept");

  // A successful save replaces an older file whole.
  const auto path = folder_ / "export.xlsx";
  test::WriteFile(path, "old bytes");
  SaveWorkbookAsXlsx(book, path);
  EXPECT_TRUE(test::ZipArchiveIsValid(path));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), std::filesystem::directory_iterator()), 2)
      << "no temporary file left beside the export";
}

TEST_F(XlsxFile, AWorkbookWithoutSheetsGetsOneEmptySheet) {
  const auto path = folder_ / "empty.xlsx";
  SaveWorkbookAsXlsx(Workbook(), path);
  ASSERT_TRUE(test::ZipArchiveIsValid(path));
  EXPECT_TRUE(test::ZipMember(path, "xl/worksheets/sheet1.xml"));
}

}  // namespace
}  // namespace qn7
