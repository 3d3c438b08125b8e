#include "platform/spreadsheet.h"

#include <charconv>
#include <cmath>

#include "common/runtime/runtime_error.h"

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

// The Single's shortest decimal as a double: an entry of 0.1F is the number 0.1, not
// 0.100000001490116.
double SingleAsEntered(Single value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = 0.0;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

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
  std::size_t count = 0;
  for (const char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void MemoryWorksheet::SetFormula(Long row, Long column, const Variant& value) {
  CheckCellAddress(row, column);
  SheetCell cell;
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
    default:
      return Variant(cell.text);
  }
}

MemoryWorksheet& Workbook::AddSheet(std::string_view name) {
  const std::size_t length = Utf8Length(name);
  if (length == 0 || length > static_cast<std::size_t>(kSheetNameMaxLength) ||
      name.find_first_of(":\\/?*[]") != std::string_view::npos || name.front() == '\'' || name.back() == '\'')
    RaiseSheetError("A sheet name must be 1 to 31 characters without : \\ / ? * [ ] and not begin or end with '");
  if (FindSheet(name) != nullptr) RaiseSheetError("A sheet of that name is already in the workbook");
  sheets_.push_back(std::make_unique<MemoryWorksheet>(std::string(name)));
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
