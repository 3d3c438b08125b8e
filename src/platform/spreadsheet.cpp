/*
 * Holds worksheets as sparse maps keyed by row and column, with cells and styles kept apart, so a
 * cell can be formatted without being filled. Methods that write check the address or range first
 * and throw error 1004 before changing anything. Typed entries go through SetFormula, which sorts
 * them into numbers, texts and formulas, while StoreCell takes a cell as it is. Reads fall back to
 * shared empty or default objects instead of adding entries. Empty cells and default styles are
 * not left in the maps, and the .xlsx writer relies on this when it treats a missing format as a
 * failure.
 */
#include "platform/spreadsheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr int kApplicationError = 1004;

[[noreturn]] void RaiseSheetError(const char* what) {
  throw RuntimeError(kApplicationError, what, "Worksheet");
}

void CheckCellAddress(Long row, Long column) {
  if (row < 1 || row > kSheetRows || column < 1 || column > kSheetColumns)
    RaiseSheetError("The cell lies outside the worksheet");
}

// Both corners are checked as cells, then their order, so the loops over a range that passed need
// no bounds checks of their own.
void CheckRange(const CellRange& range) {
  CheckCellAddress(range.firstRow, range.firstColumn);
  CheckCellAddress(range.lastRow, range.lastColumn);
  if (range.firstRow > range.lastRow || range.firstColumn > range.lastColumn)
    RaiseSheetError("A range's first cell must lie above and left of its last");
}

// One cell reference such as "B5"; false for anything else.
bool ParseCellReference(std::string_view text, Long& row, Long& column) {
  std::size_t i = 0;
  Long c = 0;
  // A fourth letter is read only so that i > 3 can refuse it. The bound also keeps c small, at
  // most 475254 for ZZZZ, so a long word cannot overflow it.
  for (; i < text.size() && i < 4; ++i) {
    const char ch = text[i];
    const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    if (upper < 'A' || upper > 'Z') break;
    // Base 26 with A as 1 and no zero digit: AB is 1 * 26 + 2 = 28, and XFD gives 16384, the last
    // column.
    c = c * 26 + (upper - 'A' + 1);
  }
  if (i == 0 || i > 3 || c > kSheetColumns) return false;
  Long r = 0;
  const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), r);
  // The digits must reach the end of the text, so B, B5x and B$5 fail. from_chars accepts a minus,
  // which r < 1 then refuses, and reports a row too large for Long as an error.
  if (error != std::errc() || end != text.data() + text.size() || r < 1 || r > kSheetRows)
    return false;
  row = r;
  column = c;
  return true;
}

// The Single's shortest decimal as a double: an entry of 0.1F is the number 0.1, not
// 0.100000001490116.
double SingleAsEntered(Single value) {
  // The shortest text that reads back as the same Single fits well within 32 characters. to_chars
  // adds no terminator, so written.ptr marks the end.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = 0.0;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

// Accepts a text only when all of it is one finite number: 12.5, +3 and 1e3 pass, while "12,5",
// "+-5", " 7", 1e999 and inf do not. number is written only on success, so SetFormula can pass the
// new cell's own field and still store a text afterwards.
bool ReadsAsNumber(const std::string& text, double& number) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes a minus only.
  if (*first == '+' && ++first != last && (*first == '+' || *first == '-')) return false;
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error != std::errc() || end != last || !std::isfinite(value)) return false;
  number = value;
  return true;
}

char FoldAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

// Characters, not bytes: a Swedish letter counts once.
std::size_t Utf8Length(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped; the two bytes of Å, C3 85,
  // thus add one.
  std::size_t count = 0;
  for (const char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

CellRange ParseCellRange(std::string_view reference) {
  const std::size_t colon = reference.find(':');
  // Without a colon the whole text is taken and the one cell serves as both corners. With two
  // colons the second part still contains one and fails to parse.
  const std::string_view first = reference.substr(0, colon);
  const std::string_view last = colon == std::string_view::npos ? first : reference.substr(colon + 1);
  Long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  if (!ParseCellReference(first, r1, c1) || !ParseCellReference(last, r2, c2))
    RaiseSheetError("The text is not a cell or a range of cells");
  // L30:B5 and B30:L5 both give rows 5 to 30 and columns 2 to 12, which keeps first <= last.
  return {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

std::string RangeAsText(const Worksheet& sheet, const CellRange& range) {
  std::string text;
  for (Long row = range.firstRow; row <= range.lastRow; ++row) {
    for (Long column = range.firstColumn; column <= range.lastColumn; ++column) {
      // The tab goes before each cell but the first, so empty cells still hold their place: three
      // empty cells give two tabs.
      if (column > range.firstColumn) text += '\t';
      text += sheet.DisplayText(row, column);
    }
    text += '\n';
  }
  return text;
}

void MemoryWorksheet::SetFormula(Long row, Long column, const Variant& value) {
  CheckCellAddress(row, column);
  SheetCell cell;
  // cell starts as Empty and stays so for an empty Variant or string, which the last step turns
  // into removal. Otherwise it replaces the stored cell whole, so a formula result loaded from a
  // file does not outlive a new entry.
  switch (value.Type()) {
    case VbVarType::Empty:
      break;
    case VbVarType::String: {
      const std::string& text = value.GetString();
      if (text.empty()) break;
      if (text.front() == '=') {
        cell.kind = SheetCell::Kind::Formula;
        cell.text = text;
      } else if (ReadsAsNumber(text, cell.number)) {
        cell.kind = SheetCell::Kind::Number;
      } else {
        cell.kind = SheetCell::Kind::Text;
        cell.text = text;
      }
      break;
    }
    case VbVarType::Single:
      cell.kind = SheetCell::Kind::Number;
      cell.number = SingleAsEntered(value.GetSingle());
      break;
    default:
      cell.kind = SheetCell::Kind::Number;
      cell.number = value.ToDouble();
      break;
  }
  if (cell.kind == SheetCell::Kind::Empty)
    cells_.erase({row, column});
  else
    cells_[{row, column}] = std::move(cell);
}

void MemoryWorksheet::SetText(Long row, Long column, std::string_view text) {
  CheckCellAddress(row, column);
  if (text.empty()) {
    cells_.erase({row, column});
    return;
  }
  SheetCell cell;
  cell.kind = SheetCell::Kind::Text;
  cell.text = std::string(text);
  cells_[{row, column}] = std::move(cell);
}

// The reference points at the stored cell or at one shared empty cell. It shows later writes to
// that cell and dangles once the cell is erased, so copy what must outlast a change.
const SheetCell& MemoryWorksheet::Cell(Long row, Long column) const {
  static const SheetCell kEmpty;
  CheckCellAddress(row, column);
  const auto it = cells_.find({row, column});
  return it == cells_.end() ? kEmpty : it->second;
}

Variant MemoryWorksheet::Formula(Long row, Long column) const {
  const SheetCell& cell = Cell(row, column);
  switch (cell.kind) {
    case SheetCell::Kind::Empty:
      return Variant();
    case SheetCell::Kind::Number:
      return Variant(cell.number);
    case SheetCell::Kind::Boolean:
      // Given back as text, so passing it to SetFormula again makes a Text cell, not a Boolean
      // one.
      return Variant(std::string(cell.number != 0.0 ? "TRUE" : "FALSE"));
    default:
      return Variant(cell.text);
  }
}

Variant MemoryWorksheet::Value(Long row, Long column) const {
  const SheetCell& cell = Cell(row, column);
  // A formula is judged by its saved result: resultKind Number with number 7 gives 7, and
  // resultKind Empty falls through to an empty Variant. Its text field holds the formula itself,
  // which is why a text result is read from resultText.
  const SheetCell::Kind kind = cell.kind == SheetCell::Kind::Formula ? cell.resultKind : cell.kind;
  switch (kind) {
    case SheetCell::Kind::Number:
      return Variant(cell.number);
    case SheetCell::Kind::Boolean:
      return Variant(cell.number != 0.0);
    case SheetCell::Kind::Text:
      return Variant(cell.kind == SheetCell::Kind::Formula ? cell.resultText : cell.text);
    default:
      return Variant();
  }
}

// Unlike SetText, this keeps a Text cell whose text is empty; saving has a separate step for such
// cells.
void MemoryWorksheet::StoreCell(Long row, Long column, SheetCell cell) {
  CheckCellAddress(row, column);
  if (cell.kind == SheetCell::Kind::Empty)
    cells_.erase({row, column});
  else
    cells_[{row, column}] = std::move(cell);
}

const CellStyle& MemoryWorksheet::Style(Long row, Long column) const {
  static const CellStyle kDefault;
  CheckCellAddress(row, column);
  const auto it = styles_.find({row, column});
  return it == styles_.end() ? kDefault : it->second;
}

template <class Change>
void MemoryWorksheet::ChangeStyles(const CellRange& range, Change change) {
  CheckRange(range);
  static const CellStyle kDefault;
  for (Long row = range.firstRow; row <= range.lastRow; ++row) {
    for (Long column = range.firstColumn; column <= range.lastColumn; ++column) {
      // operator[] adds a default style where there was none, and the entry goes again if the
      // change leaves it at the default. Setting bold to false over unformatted cells therefore
      // leaves styles_ as it was.
      CellStyle& style = styles_[{row, column}];
      change(style);
      if (style == kDefault) styles_.erase({row, column});
    }
  }
}

void MemoryWorksheet::SetBold(const CellRange& range, bool bold) {
  ChangeStyles(range, [bold](CellStyle& style) { style.bold = bold; });
}

void MemoryWorksheet::SetNumberFormat(const CellRange& range, std::string_view format) {
  // The application's name of the default format is the default itself.
  const std::string stored = format == "General" ? std::string() : std::string(format);
  ChangeStyles(range, [&stored](CellStyle& style) { style.numberFormat = stored; });
}

void MemoryWorksheet::SetAlignment(const CellRange& range, const CellAlignment& alignment) {
  if (alignment.orientation < -90 || alignment.orientation > 90 || alignment.indentLevel < 0 ||
      alignment.indentLevel > 15)
    RaiseSheetError("The orientation must lie in -90..90 degrees and the indent in 0..15");
  ChangeStyles(range, [&alignment](CellStyle& style) { style.alignment = alignment; });
}

void MemoryWorksheet::SetColumnWidth(Long firstColumn, Long lastColumn, double width) {
  // A range one row high lets CheckRange test both columns and their order.
  CheckRange({1, firstColumn, 1, lastColumn});
  // The negated form also refuses NaN, for which both comparisons are false.
  if (!(width >= 0.0 && width <= kMaxColumnWidth)) RaiseSheetError("A column width must lie in 0..255");
  for (Long column = firstColumn; column <= lastColumn; ++column) columnWidths_[column] = width;
}

void MemoryWorksheet::SetRowHeight(Long firstRow, Long lastRow, double height) {
  CheckRange({firstRow, 1, lastRow, 1});
  if (!(height >= 0.0 && height <= kMaxRowHeight)) RaiseSheetError("A row height must lie in 0..409 points");
  for (Long row = firstRow; row <= lastRow; ++row) rowHeights_[row] = height;
}

void MemoryWorksheet::Select(const CellRange& range) {
  CheckRange(range);
  selection_ = range;
}

std::string MemoryWorksheet::DisplayText(Long row, Long column) const {
  const SheetCell& cell = Cell(row, column);
  switch (cell.kind) {
    case SheetCell::Kind::Empty:
      return {};
    case SheetCell::Kind::Number:
      return Format(cell.number, Style(row, column).numberFormat);
    case SheetCell::Kind::Boolean:
      return cell.number != 0.0 ? "TRUE" : "FALSE";
    default:
      return cell.text;
  }
}

MemoryWorksheet& Workbook::AddSheet(std::string_view name) {
  const std::size_t length = Utf8Length(name);
  // The length test must come first, since front and back may not be called on an empty name.
  if (length == 0 || length > static_cast<std::size_t>(kSheetNameMaxLength) ||
      name.find_first_of(":\\/?*[]") != std::string_view::npos || name.front() == '\'' || name.back() == '\'')
    RaiseSheetError("A sheet name must be 1 to 31 characters without : \\ / ? * [ ] and not begin or end with '");
  if (FindSheet(name) != nullptr) RaiseSheetError("A sheet of that name is already in the workbook");
  sheets_.push_back(std::make_unique<MemoryWorksheet>(std::string(name)));
  // Each sheet is its own heap object, so this reference stays valid when later sheets make the
  // vector grow.
  return *sheets_.back();
}

MemoryWorksheet& Workbook::Sheet(std::size_t index) {
  if (index < 1 || index > sheets_.size()) Raise(Err::SubscriptOutOfRange);
  return *sheets_[index - 1];
}

const MemoryWorksheet& Workbook::Sheet(std::size_t index) const {
  if (index < 1 || index > sheets_.size()) Raise(Err::SubscriptOutOfRange);
  return *sheets_[index - 1];
}

MemoryWorksheet* Workbook::FindSheet(std::string_view name) {
  for (const auto& sheet : sheets_)
    if (SameNameIgnoringCase(sheet->Name(), name)) return sheet.get();
  return nullptr;
}

}  // namespace qn7
