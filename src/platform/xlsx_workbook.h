#pragma once
// Existing .xlsx files: reading their sheets' cells into a Workbook, and writing cells into a
// copy of a file whose every other part (styles, merges, widths, charts, other sheets) stays as
// the user's spreadsheet program saved it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spreadsheet.h"
#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

// The error number of a file that is no readable workbook; the description names the file.
constexpr int kXlsxNotReadable = 321;

// The sheets in the workbook's order with their texts (shared or inline), numbers, booleans,
// error values as their text ("#DIV/0!") and formulas with the results last saved. Looks are not
// read. A missing file raises 53, one that is no readable .xlsx kXlsxNotReadable: also one of a
// cell text over the format's 32,767 characters, two sheets naming one part, or one whose parts,
// trees, shared texts and cells would take more than four times its unpacked bytes and 100 MB
// (many cells naming one long shared text, very many small cells).
Workbook ReadWorkbookFromXlsx(const std::filesystem::path& path);
// The sheet of that name alone (regardless of case), found before any sheet is read; a workbook
// without it gives a workbook of no sheets.
Workbook ReadWorkbookFromXlsx(const std::filesystem::path& path, std::string_view onlySheet);

// One cell to write, as Sheets(sheet).Cells(row, column).Formula = value would: Empty or "" clears
// it, a Boolean is TRUE or FALSE, a text beginning with "=" is a formula, a text that reads wholly
// as a number becomes that number.
struct XlsxCellWrite {
  std::string sheet;
  Long row = 1;
  Long column = 1;
  Variant value;
  // A String written as text as it stands, also one beginning with "=" and the empty text.
  bool asText = false;
};

// Writes `source` with the cells changed to `target` (which may be `source`). A written cell keeps
// its style; a sheet that is not in the workbook is added at the end. The parts holding no written
// cell are copied as they are. The target is replaced in one rename once the whole file is
// written: on any failure (53 missing source, kXlsxNotReadable, 1004 for a cell outside the grid,
// a bad sheet name, a cell that heads a formula of several cells or a result that
// ReadWorkbookFromXlsx would refuse, 75 the file could not be written) it stays as it was and no
// temporary file is left.
void WriteCellsIntoXlsx(const std::filesystem::path& source, const std::filesystem::path& target,
                        const std::vector<XlsxCellWrite>& writes);

}  // namespace qn7
