/*
 * Runs the caller's calculation column by column and gathers all cell writes in memory, so that
 * the output workbook is written once, at the end, from the chosen workbook plus those writes. A
 * column whose run fails is noted and blanked while the batch goes on; an error raised outside the
 * runner ends the batch before any file is written.
 */
#include "economy/batch/multirun_batch.h"

#include <system_error>

#include "economy/batch/multirun_input_sheet.h"
#include "platform/xlsx_workbook.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// "<stem>.xlsx" in the folder, "<stem> (2).xlsx" and so on when taken, so that a copy still open
// in the spreadsheet program is never overwritten.
std::filesystem::path MultirunFreeOutputName(const std::filesystem::path& folder, const std::string& stem) {
  // With an error code passed, exists() does not throw; a path it cannot query counts as free.
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::filesystem::path candidate =
        folder / (stem + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + ".xlsx");
    if (!std::filesystem::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

MultirunBatchResult RunMultirunBatch(const MultirunBatchRequest& request, const MultirunColumnRunner& runColumn) {
  Workbook book = ReadWorkbookFromXlsx(request.workbook, kMultirunInputSheet);
  const MemoryWorksheet* input = book.FindSheet(kMultirunInputSheet);
  if (input == nullptr)
    throw RuntimeError(1004, std::string("The workbook has no sheet \"") + kMultirunInputSheet + "\"", "Multiruns");
  // Both ends are converted before the first run, so a bad column name costs no calculation.
  const Integer last = MultirunColumnNumber(request.lastColumn);
  const Integer first = MultirunColumnNumber(request.firstColumn);

  const std::array<std::string, 16> captions = MultirunResultCaptions();
  const bool wanted[3] = {request.day, request.night, request.total};
  const MultirunOutputKind kinds[3] = {MultirunOutputKind::Day, MultirunOutputKind::Night, MultirunOutputKind::Total};
  MultirunBatchResult result;
  std::vector<XlsxCellWrite> writes;
  for (Integer column = first; column <= last; ++column) {
    const std::string letters = MultirunColumnLetters(column);
    // Fresh for each column, so no figures carry over from the column before.
    std::array<MultirunOutputFigures, 3> figures{};
    bool ran = false;
    try {
      // An exception derived from std::exception counts as a failed column, the same as false.
      ran = runColumn(*input, letters, figures);
    } catch (const std::exception&) {
      ran = false;
    }
    if (ran) {
      ++result.columnsRun;
    } else {
      result.failedColumns.push_back(letters);
    }
    // k picks the same kind in wanted, kinds and figures, so the three must keep the order day,
    // night, total.
    for (int k = 0; k < 3; ++k) {
      if (!wanted[k]) continue;
      if (ran) {
        auto sheet = MultirunOutputWrites(kinds[k], column, figures[static_cast<std::size_t>(k)], captions);
        writes.insert(writes.end(), sheet.begin(), sheet.end());
      } else {
        // No figures of another column's input may stand in its place.
        for (Long row = 1; row <= 55; ++row) writes.push_back({MultirunOutputSheetName(kinds[k]), row, column, Variant()});
      }
    }
  }
  result.output = MultirunFreeOutputName(request.outputFolder, request.workbook.stem().string());
  WriteCellsIntoXlsx(request.workbook, result.output, writes);
  return result;
}

}  // namespace qn7
