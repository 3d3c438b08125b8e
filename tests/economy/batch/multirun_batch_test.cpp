/*
 * Runs a whole batch over a small workbook written on disk, with a fake in place of the
 * calculation, and reads the resulting copy back. The helper workbook has one readable area in B
 * and in D and a word in C, so one pass covers both success and failure. The fake derives its
 * figures from the column it is handed, which ties each output cell to its input. The second test
 * counts runner calls to show that an empty range, a bad column or a lacking input sheet never
 * reaches the calculation.
 */
#include "economy/batch/multirun_batch.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "platform/xlsx_workbook.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class MultirunBatch : public test::StateTest {};

void MakeInputWorkbook(const std::filesystem::path& path) {
  // The xlsxwriter calls count rows and columns from 0, while the reads through MemoryWorksheet
  // count from 1: (2, 2) here is C3, read back as Value(3, 3).
  lxw_workbook* book = workbook_new(path.string().c_str());
  lxw_worksheet* input = workbook_add_worksheet(book, "Input data");
  lxw_worksheet* total = workbook_add_worksheet(book, "Output Total");
  // Row 3 of columns B to D: the variant's wall area.
  for (lxw_col_t c = 1; c <= 3; ++c) worksheet_write_number(input, 2, c, 100.0 * c, nullptr);
  // Replaces the 200 the loop put in C3, as the last write to a cell wins; B3 stays 100 and D3
  // stays 300.
  worksheet_write_string(input, 2, 2, "hundra", nullptr);  // C3 cannot be read
  worksheet_write_number(total, 3, 2, 999.0, nullptr);      // C4: an earlier run's figure
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

// Stands in for the calculation: the figures follow the column's row 3, so a column's outputs
// show which input they came from.
bool FakeRun(const MemoryWorksheet& input, const std::string& letters, std::array<MultirunOutputFigures, 3>& figures,
             std::vector<std::string>& order) {
  order.push_back(letters);
  const Variant area = input.Value(3, MultirunColumnNumber(letters));
  // Returns before any figure is set, so a failed column has nothing of its own to show.
  if (area.Type() != VbVarType::Double) return false;
  // Adding k tells the three output kinds apart: column D with area 300 gives 300, 301 and 302.
  for (int k = 0; k < 3; ++k) figures[static_cast<std::size_t>(k)].power[0] = static_cast<Single>(area.GetDouble() + k);
  return true;
}

TEST_F(MultirunBatch, EachColumnIsRunInOrderAndAnUnreadableOneLeavesItsOutputsEmpty) {
  test::ScratchFolder folder;
  const auto chosen = folder / "flera.xlsx";
  MakeInputWorkbook(chosen);
  const std::string chosenBytes = test::ReadFile(chosen);
  std::filesystem::create_directories(folder / "temp");
  std::vector<std::string> order;
  MultirunBatchRequest request;
  request.workbook = chosen;
  // A lower-case letter is accepted, and the runner still receives "B".
  request.firstColumn = "b";
  request.lastColumn = "D";
  request.day = true;
  request.outputFolder = folder / "temp";
  const MultirunBatchResult result = RunMultirunBatch(
      request, [&](const MemoryWorksheet& input, const std::string& letters, auto& figures) {
        return FakeRun(input, letters, figures, order);
      });
  // The failed C does not end the batch; D is run after it.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(result.columnsRun, 2);
  EXPECT_EQ(result.failedColumns, std::vector<std::string>{"C"});
  EXPECT_EQ(result.output, folder / "temp" / "flera.xlsx");
  // The results go to a copy in the output folder, and the chosen workbook stays the same byte for
  // byte.
  EXPECT_EQ(test::ReadFile(chosen), chosenBytes);

  Workbook out = ReadWorkbookFromXlsx(result.output);
  const MemoryWorksheet* day = out.FindSheet("Output Day");
  const MemoryWorksheet* total = out.FindSheet("Output Total");
  ASSERT_NE(day, nullptr);
  ASSERT_NE(total, nullptr);
  // Day figures are kind 0 of the fake: row 3's area; total is kind 2: area + 2.
  EXPECT_EQ(day->Value(4, 2).GetDouble(), 100.0);
  EXPECT_EQ(day->Value(4, 4).GetDouble(), 300.0);
  EXPECT_EQ(total->Value(4, 2).GetDouble(), 102.0);
  EXPECT_EQ(total->Value(4, 3).Type(), VbVarType::Empty);  // the unreadable column's old figure is gone
  EXPECT_EQ(day->Value(4, 3).Type(), VbVarType::Empty);
  EXPECT_EQ(out.SheetCount(), 3u);  // "Output Night" was not asked for

  // A second batch does not overwrite the copy the user may still have open.
  EXPECT_EQ(RunMultirunBatch(request, [&](const MemoryWorksheet& i, const std::string& l, auto& f) {
              return FakeRun(i, l, f, order);
            }).output,
            folder / "temp" / "flera (2).xlsx");
}

TEST_F(MultirunBatch, AStartAfterTheEndRunsNothingAndBadColumnsOrSheetsWriteNothing) {
  test::ScratchFolder folder;
  const auto chosen = folder / "flera.xlsx";
  MakeInputWorkbook(chosen);
  int runs = 0;
  // Always reports success, so runs counts nothing but the calls.
  const MultirunColumnRunner count = [&](const MemoryWorksheet&, const std::string&, auto&) { return ++runs > 0; };
  MultirunBatchRequest request;
  request.workbook = chosen;
  request.firstColumn = "D";
  request.lastColumn = "B";
  request.outputFolder = folder.path() / "ut";
  std::filesystem::create_directories(request.outputFolder);
  EXPECT_EQ(RunMultirunBatch(request, count).columnsRun, 0);
  EXPECT_EQ(runs, 0);
  request.lastColumn = "ABC";
  // Emptied here so that the check at the end concerns only the two calls that raise an error.
  std::filesystem::remove_all(request.outputFolder);
  std::filesystem::create_directories(request.outputFolder);
  EXPECT_EQ(test::ErrorNumberOf([&] { RunMultirunBatch(request, count); }), 5);
  const auto noInput = folder / "annan.xlsx";
  lxw_workbook* book = workbook_new(noInput.string().c_str());
  workbook_add_worksheet(book, "Blad1");
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  request.workbook = noInput;
  // Back to a valid letter, so that error 1004 comes from the workbook. The range D to B is still
  // empty, which shows that the input sheet is required even when no column would be run.
  request.lastColumn = "B";
  EXPECT_EQ(test::ErrorNumberOf([&] { RunMultirunBatch(request, count); }), 1004);
  EXPECT_TRUE(std::filesystem::is_empty(request.outputFolder));
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace qn7
