/*
 * Checks the conversion between column letters and numbers, then the cells one run writes to an
 * output sheet. The second test starts from a workbook with old figures inside and outside the
 * area to be cleared, applies the writes to that same file and reads it back. What is left shows
 * both the layout of the figures and the limits of the clearing.
 */
#include "economy/batch/multirun_output_sheet.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <string>

#include "support/error_number.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

TEST(MultirunColumns, LettersAndNumbersOfOneAndTwoLetterColumns) {
  const struct {
    const char* letters;
    // Letters count from A = 1 with no zero digit: AZ is 1 * 26 + 26 = 52, BA is 2 * 26 + 1 = 53,
    // and ZZ is 26 * 26 + 26 = 702, the last column with two letters.
    Integer number;
  } cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AZ", 52}, {"BA", 53}, {"ZZ", 702}};
  for (const auto& c : cases) {
    EXPECT_EQ(MultirunColumnNumber(c.letters), c.number) << c.letters;
    EXPECT_EQ(MultirunColumnLetters(c.number), c.letters) << c.number;
  }
  EXPECT_EQ(MultirunColumnNumber("az"), 52);
  // Spaces are not trimmed and digits are not skipped: each of these raises error 5.
  for (const char* bad : {"", "ABC", "A1", " B"})
    EXPECT_EQ(test::ErrorNumberOf([&] { MultirunColumnNumber(bad); }), 5) << '"' << bad << '"';
  for (const Integer bad : {0, 703})
    EXPECT_EQ(test::ErrorNumberOf([&] { MultirunColumnLetters(bad); }), 5) << bad;
}

class MultirunOutputSheet : public test::StateTest {};

TEST_F(MultirunOutputSheet, ARunFillsItsOwnColumnBelowTheLabelsAndClearsOnlyRowsOneToFiftyFive) {
  test::ScratchFolder folder;
  const auto path = folder / "flera.xlsx";
  {
    lxw_workbook* book = workbook_new(path.string().c_str());
    lxw_worksheet* total = workbook_add_worksheet(book, "Output Total");
    worksheet_write_number(total, 2, 2, 5.0, nullptr);    // C3, in the run's column
    worksheet_write_number(total, 55, 2, 6.0, nullptr);   // C56, below the cleared rows
    worksheet_write_number(total, 3, 1, 7.0, nullptr);    // B4, an earlier run
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  }
  MultirunOutputFigures figures;
  for (std::size_t i = 0; i < 16; ++i) {
    // Halves and quarters of this size are exact in a Single, so the sheet's doubles can be
    // compared with EXPECT_EQ.
    figures.power[i] = 1.5f + static_cast<Single>(i);
    figures.energy[i] = 100.25f * static_cast<Single>(i);
  }
  figures.produced = {10.0f, 20.0f, 30.0f, 60.0f};
  figures.bought = {11.0f, 22.0f, 33.0f, 66.0f};
  WriteCellsIntoXlsx(path, path, MultirunOutputWrites(MultirunOutputKind::Total, 3, figures, MultirunResultCaptions()));

  const Workbook book = ReadWorkbookFromXlsx(path);
  const MemoryWorksheet& sheet = book.Sheet(1);
  // Row 3 gets no figure from the run, so the old 5 can only have gone through the clearing.
  EXPECT_EQ(sheet.Value(3, 3).Type(), VbVarType::Empty);
  EXPECT_EQ(sheet.Value(56, 3).GetDouble(), 6.0);
  EXPECT_EQ(sheet.Value(4, 2).GetDouble(), 7.0);
  EXPECT_EQ(sheet.Value(4, 1).GetString(), "Radiator -");
  EXPECT_EQ(sheet.Value(4, 3).GetDouble(), 1.5);
  // Power item i lands in row 4 + i, so the sixteen items end here and row 20 stays empty.
  EXPECT_EQ(sheet.Value(19, 3).GetDouble(), 16.5);   // item 15: 1.5 + 15
  EXPECT_EQ(sheet.Value(38, 1).GetString(), "Återvinning");
  EXPECT_EQ(sheet.Value(38, 3).GetDouble(), 1503.75);  // 100.25 * 15
  EXPECT_EQ(sheet.Value(42, 3).GetDouble(), 10.0);
  // The four produced figures take rows 42 to 45, with the last one, 60, at the end.
  EXPECT_EQ(sheet.Value(45, 3).GetDouble(), 60.0);
  EXPECT_EQ(sheet.Value(50, 3).GetDouble(), 66.0);
  EXPECT_EQ(sheet.Value(20, 3).Type(), VbVarType::Empty);
  const std::string kwh = " kWh";
  const std::string label = sheet.Value(45, 1).GetString();
  // Only the unit at the end of the label is compared, so the caption before it is free to change.
  EXPECT_EQ(label.substr(label.size() - kwh.size()), kwh);
}

}  // namespace
}  // namespace qn7
