#pragma once
// The input sheet of a multi-run workbook: one row per quantity of the project's input, column A
// its label, B the project's value when the template was written, C its unit; every further column
// the user fills is one variant to run. A quantity is known by its row alone.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kMultirunInputSheet = "Input data";
inline constexpr const char* kMultirunOutputSheets[] = {"Output Total", "Output Day", "Output Night"};
inline constexpr Long kMultirunFirstRow = 3;
inline constexpr Long kMultirunHeatFileRow = 124;
inline constexpr Long kMultirunEndRow = 125;

// The cells the template writer puts into columns A to C of the input sheet (rows 1 to 125) from
// the current project's input and user day, the loads under the labels of the last room type.
std::vector<XlsxCellWrite> MultirunTemplateWrites();

// Writes the template into the workbook at `path` in place: the input sheet and the three output
// sheets are added where missing ("Output Night" gets the input sheet's header); other columns and
// sheets keep their contents. On a failure a RuntimeError tells why and the file stays as it was.
void WriteMultirunTemplate(const std::filesystem::path& path);

struct MultirunColumnRead {
  Long failedRow = 0;          // the row whose cell did not convert; 0 when the column was read whole
  bool heatFileMissing = false;
  // A figure outside its field's range: the message naming the sheet, the cell and the range.
  // The column is then not read at all.
  std::string refusal;
};

// Reads the column (letters, "B") of the input sheet into the current project's input of the
// current user day, rows in order; the project then has one room type whose loads are those read.
// A cell that does not convert to its quantity's type stops the reading there: the rows before it
// are taken, the later ones keep their values. A figure outside its field's range (a negative
// area, a leakage of 1e30) stops it before any row is taken. The heat file of row 124 is only looked for; when
// it is not found the user is told "Cant find heat file!" and the reading goes on.
MultirunColumnRead ReadMultirunColumn(const MemoryWorksheet& inputSheet, const std::string& column);

}  // namespace qn7
