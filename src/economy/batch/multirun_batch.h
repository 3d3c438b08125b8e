#pragma once
// A multi-run batch: one calculation for every column of a range of the workbook's input sheet,
// each on its own copy of the project, the figures written into the same column of the output
// sheets of a copy of the workbook; the chosen workbook itself is never changed.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "economy/batch/multirun_output_sheet.h"
#include "platform/spreadsheet.h"

namespace qn7 {

struct MultirunBatchRequest {
  std::filesystem::path workbook;
  std::string firstColumn = "B";
  std::string lastColumn = "B";
  bool day = false;
  bool night = false;
  bool total = true;
  std::filesystem::path outputFolder;  // where the filled copy goes
};

// Reads the column into a copy of the project and calculates it; fills the figures of the three
// output kinds (day, night, total). False when the column could not be read or the run failed.
using MultirunColumnRunner =
    std::function<bool(const MemoryWorksheet& input, const std::string& letters, std::array<MultirunOutputFigures, 3>& figures)>;

struct MultirunBatchResult {
  std::filesystem::path output;           // the filled copy
  std::vector<std::string> failedColumns;  // not run or failed: their output columns are cleared
  int columnsRun = 0;
};

// Runs the columns from first to last (none when first lies after last). Raises 53 or the
// reader's error for a workbook that cannot be read, 1004 when it has no input sheet, 5 for a
// column that is not one or two letters; nothing is written then.
MultirunBatchResult RunMultirunBatch(const MultirunBatchRequest& request, const MultirunColumnRunner& runColumn);

}  // namespace qn7
