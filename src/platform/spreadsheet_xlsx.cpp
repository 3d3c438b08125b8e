/*
 * Saves a workbook by building the whole .xlsx in a scratch file with libxlsxwriter, patching in
 * the cells that library leaves out, and only then replacing the target with the finished bytes. A
 * failure while building thus leaves an existing target as it was. Sheets are walked in order, and
 * each one merges its cell and style maps while a cache shared by the workbook turns equal styles
 * into one format. Rows and columns count from 1 in the workbook and from 0 in the writer, so they
 * are shifted at each call. Opening in the spreadsheet program is a save under a free name
 * followed by a shell call.
 */
#include "platform/spreadsheet_xlsx.h"

#include <xlsxwriter.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/runtime_error.h"
#include "platform/atomic_file.h"
#include "platform/shell.h"
#include "platform/system_values.h"
#include "platform/xlsx_workbook.h"

namespace qn7 {

namespace {

[[noreturn]] void RaiseSaveError(Err number, const std::string& what, const std::filesystem::path& path) {
  throw RuntimeError(static_cast<int>(number), what + ": " + path.string(), "SaveWorkbookAsXlsx");
}

// The writer can only write to a named file; it goes to the temporary folder first so that the
// target is replaced in one step once the workbook is complete.
std::filesystem::path ScratchFileName() {
  // The counter keeps names apart within one process, the random number between processes. Nothing
  // is created on disk here.
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  return std::filesystem::temp_directory_path() /
         ("qn7-workbook-" + std::to_string(random()) + "-" + std::to_string(counter++) + ".xlsx");
}

// Removes the file on scope exit, also when an exception passes through. The error_code overload
// keeps the destructor from throwing and accepts that the file may never have been written.
// Copying is barred because two owners would delete the same path.
class ScratchFile {
 public:
  ScratchFile() : path_(ScratchFileName()) {}
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One format object per distinct style of the workbook; the writer frees them with the workbook.
class FormatCache {
 public:
  explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

  // nullptr for the default style, which needs no format.
  lxw_format* For(const CellStyle& style) {
    // A null result means either the default style or a failed allocation. Callers can tell them
    // apart only by knowing whether the style was the default.
    if (style == CellStyle()) return nullptr;
    for (const auto& [known, format] : formats_)
      if (known == style) return format;
    lxw_format* format = workbook_add_format(workbook_);
    if (format == nullptr) return nullptr;
    Describe(style, format);
    formats_.emplace_back(style, format);
    return format;
  }

 private:
  // Sets only what differs from a new format. Horizontal and vertical alignment go through the
  // same call but are stored separately by the writer, so the second does not undo the first.
  static void Describe(const CellStyle& style, lxw_format* format) {
    if (style.bold) format_set_bold(format);
    if (!style.numberFormat.empty()) format_set_num_format(format, style.numberFormat.c_str());
    const CellAlignment& a = style.alignment;
    switch (a.horizontal) {
      case HorizontalAlignment::Left:
        format_set_align(format, LXW_ALIGN_LEFT);
        break;
      case HorizontalAlignment::Center:
        format_set_align(format, LXW_ALIGN_CENTER);
        break;
      case HorizontalAlignment::Right:
        format_set_align(format, LXW_ALIGN_RIGHT);
        break;
      case HorizontalAlignment::General:
        break;
    }
    switch (a.vertical) {
      case VerticalAlignment::Top:
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        break;
      case VerticalAlignment::Center:
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        break;
      case VerticalAlignment::Bottom:
        break;  // the format's own default
    }
    if (a.wrapText) format_set_text_wrap(format);
    if (a.orientation != 0) format_set_rotation(format, a.orientation);
    if (a.indentLevel != 0) format_set_indent(format, static_cast<uint8_t>(a.indentLevel));
    if (a.shrinkToFit) format_set_shrink(format);
    if (a.readingOrder == ReadingOrder::LeftToRight) format_set_reading_order(format, 1);
    if (a.readingOrder == ReadingOrder::RightToLeft) format_set_reading_order(format, 2);
  }

  lxw_workbook* workbook_;
  std::vector<std::pair<CellStyle, lxw_format*>> formats_;
};

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const SheetCell& cell, lxw_format* format) {
  switch (cell.kind) {
    case SheetCell::Kind::Number:
      return worksheet_write_number(sheet, row, column, cell.number, format);
    case SheetCell::Kind::Text:
      return worksheet_write_string(sheet, row, column, cell.text.c_str(), format);
    case SheetCell::Kind::Formula:
      return worksheet_write_formula(sheet, row, column, cell.text.c_str(), format);
    case SheetCell::Kind::Boolean:
      return worksheet_write_boolean(sheet, row, column, cell.number != 0.0, format);
    case SheetCell::Kind::Empty:
      break;
  }
  // An empty cell is written only to carry its format.
  return format == nullptr ? LXW_NO_ERROR : worksheet_write_blank(sheet, row, column, format);
}

bool WriteSheet(lxw_worksheet* sheet, const MemoryWorksheet& source, FormatCache& formats) {
  // Neighbouring columns of one width as one range, as Columns("B:D") gave them.
  const auto& widths = source.ColumnWidths();
  // Each pass takes one run and resumes after it. Columns 2, 3, 4 and 6, all 10 wide, give the
  // writer 1 to 3 and then 5 to 5; the gap at column 5 ends the first run.
  for (auto first = widths.begin(); first != widths.end();) {
    auto last = first;
    for (auto next = std::next(last); next != widths.end() && next->first == last->first + 1 && next->second == first->second;
         ++next)
      last = next;
    if (worksheet_set_column(sheet, static_cast<lxw_col_t>(first->first - 1), static_cast<lxw_col_t>(last->first - 1),
                             first->second, nullptr) != LXW_NO_ERROR)
      return false;
    first = std::next(last);
  }
  for (const auto& [row, height] : source.RowHeights())
    if (worksheet_set_row(sheet, static_cast<lxw_row_t>(row - 1), height, nullptr) != LXW_NO_ERROR) return false;

  // The filled and the formatted cells, both ordered by row and column, merged.
  static const SheetCell kEmptyCell;
  auto cell = source.Cells().begin();
  auto style = source.Styles().begin();
  const auto cellsEnd = source.Cells().end();
  const auto stylesEnd = source.Styles().end();
  while (cell != cellsEnd || style != stylesEnd) {
    // The smaller address goes next, and equal addresses are taken together. With cells at (1,1)
    // and (2,3) and styles at (1,1) and (1,2), the passes write a formatted cell, a blank carrying
    // the second style, and an unformatted cell. At least one flag is true in each pass, so the
    // loop advances.
    const bool takeCell = style == stylesEnd || (cell != cellsEnd && cell->first <= style->first);
    const bool takeStyle = cell == cellsEnd || (style != stylesEnd && style->first <= cell->first);
    const std::pair<Long, Long> address = takeCell ? cell->first : style->first;
    lxw_format* format = takeStyle ? formats.For(style->second) : nullptr;
    // Styles() holds no default style, so null can only mean that the format could not be made.
    if (takeStyle && format == nullptr) return false;
    const SheetCell& content = takeCell ? cell->second : kEmptyCell;
    if (WriteCell(sheet, static_cast<lxw_row_t>(address.first - 1), static_cast<lxw_col_t>(address.second - 1),
                  content, format) != LXW_NO_ERROR)
      return false;
    if (takeCell) ++cell;
    if (takeStyle) ++style;
  }

  if (const auto& selected = source.Selection())
    worksheet_set_selection(sheet, static_cast<lxw_row_t>(selected->firstRow - 1),
                            static_cast<lxw_col_t>(selected->firstColumn - 1),
                            static_cast<lxw_row_t>(selected->lastRow - 1),
                            static_cast<lxw_col_t>(selected->lastColumn - 1));
  return true;
}

// The writer takes an empty text for no cell at all; these go in after it, into its file.
std::vector<XlsxCellWrite> EmptyTextCells(const Workbook& source) {
  // Such cells come in through StoreCell, as SetFormula and SetText erase on an empty text.
  // Addresses stay 1-based here, unlike those given to the writer.
  std::vector<XlsxCellWrite> writes;
  for (std::size_t i = 1; i <= source.SheetCount(); ++i) {
    const MemoryWorksheet& sheet = source.Sheet(i);
    for (const auto& [at, cell] : sheet.Cells())
      if (cell.kind == SheetCell::Kind::Text && cell.text.empty())
        writes.push_back({sheet.Name(), at.first, at.second, Variant(std::string()), true});
  }
  return writes;
}

// False when any sheet or cell was refused; the workbook is closed (and freed) either way.
bool WriteWorkbook(const Workbook& source, const std::filesystem::path& file) {
  // The writer prints numbers by the C library's locale; a cell's value is a C number whatever the user's.
  const CNumericLocaleScope cNumbers;
  lxw_workbook* workbook = workbook_new(file.c_str());
  if (workbook == nullptr) return false;
  bool ok = true;
  // The cache holds bare pointers that are dead after workbook_close, so For must not be called
  // past that point.
  FormatCache formats(workbook);
  // An .xlsx file needs at least one worksheet; the null name lets the writer choose its own.
  if (source.SheetCount() == 0) ok = workbook_add_worksheet(workbook, nullptr) != nullptr;
  for (std::size_t i = 1; ok && i <= source.SheetCount(); ++i) {
    const MemoryWorksheet& sheet = source.Sheet(i);
    const std::string name = sheet.Name();
    lxw_worksheet* target = workbook_add_worksheet(workbook, name.c_str());
    ok = target != nullptr && WriteSheet(target, sheet, formats);
  }
  // Closing is what writes the file and frees the workbook, so it runs even after a refused cell,
  // and cNumbers must still be in force here. The file from a failed run is left for ScratchFile
  // to remove.
  const lxw_error closed = workbook_close(workbook);
  return ok && closed == LXW_NO_ERROR;
}

}  // namespace

void SaveWorkbookAsXlsx(const Workbook& workbook, const std::filesystem::path& path) {
  // A bare name such as report.xlsx has an empty parent path, which would not pass as a directory,
  // so the current folder stands in.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) RaiseSaveError(Err::PathNotFound, "No such folder", path);

  const ScratchFile scratch;
  if (!WriteWorkbook(workbook, scratch.path())) RaiseSaveError(Err::PathFileAccessError, "The workbook could not be written", path);
  // This must follow WriteWorkbook, which creates the file being patched, and precede the read
  // below, or the empty texts would be missing from the target.
  if (const std::vector<XlsxCellWrite> emptyTexts = EmptyTextCells(workbook); !emptyTexts.empty())
    WriteCellsIntoXlsx(scratch.path(), scratch.path(), emptyTexts);
  std::ifstream in(scratch.path(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that could not be opened has its fail bit set without end of file, and stops here
  // instead of replacing the target with nothing.
  if (!in.good() && !in.eof()) RaiseSaveError(Err::PathFileAccessError, "The workbook could not be written", path);
  const AtomicWriteResult written = WriteFileAtomically(path, bytes);
  if (!written) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), written.message, "SaveWorkbookAsXlsx");
}

std::filesystem::path OpenWorkbookInSpreadsheetProgram(const Workbook& workbook, const std::filesystem::path& folder,
                                                       std::string_view stem) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) RaiseSaveError(Err::PathNotFound, "No such folder", folder);
  const std::string base(stem);
  std::filesystem::path path = folder / (base + ".xlsx");
  // Tries Report.xlsx, then Report (2).xlsx and so on up to Report (9999).xlsx; if that is taken
  // as well, the next pass raises. When exists itself fails it returns false, and the loop ends
  // with that name.
  for (int n = 2; std::filesystem::exists(path, error); ++n) {
    if (n > 9999) RaiseSaveError(Err::PathFileAccessError, "No free file name", path);
    path = folder / (base + " (" + std::to_string(n) + ").xlsx");
  }
  SaveWorkbookAsXlsx(workbook, path);
  // The document must be complete on disk before this call, since the other program reads it on
  // its own time. On success the file stays, and its path goes to the caller.
  const ShellResult opened = OpenDocument(path.string());
  if (!opened.ok) {
    // The copy was made only to be shown, so it is removed again. Errors from the removal go into
    // error and do not hide the reason for the failed start.
    std::filesystem::remove(path, error);
    throw RuntimeError(kSpreadsheetProgramNotStarted,
                       "The spreadsheet program could not be started: " + opened.error,
                       "OpenWorkbookInSpreadsheetProgram");
  }
  return path;
}

}  // namespace qn7
