#pragma once
// Spreadsheet workbooks as the program's exports fill them: named worksheets whose cells are
// written as a spreadsheet application takes a typed entry, through Cells(row, column).Formula,
// with the page's looks (column widths, row heights, bold, number formats, alignment). The
// workbook is held in memory; spreadsheet_xlsx.h saves it as an .xlsx file.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

// The sheet grid of the .xlsx format; a cell outside it raises error 1004, as the application did.
constexpr Long kSheetRows = 1048576;
constexpr Long kSheetColumns = 16384;
constexpr int kSheetNameMaxLength = 31;

// A rectangle of cells, rows and columns from 1, first <= last.
struct CellRange {
  Long firstRow = 1;
  Long firstColumn = 1;
  Long lastRow = 1;
  Long lastColumn = 1;
  bool operator==(const CellRange&) const = default;
};

// Range("B5") or Range("B5:L30"), column letters in either case, the corners in any order; error
// 1004 for any other text or a cell outside the grid.
CellRange ParseCellRange(std::string_view reference);

// The application's own codes, so that a setting reads as the application took it.
enum class HorizontalAlignment : Integer { General = 1, Left = -4131, Center = -4108, Right = -4152 };
enum class VerticalAlignment : Integer { Bottom = -4107, Center = -4108, Top = -4160 };
enum class ReadingOrder : Integer { Context = -5002, LeftToRight = -5003, RightToLeft = -5004 };

// How a cell's content is placed; the defaults are those of a new sheet's cells.
struct CellAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::General;
  VerticalAlignment vertical = VerticalAlignment::Bottom;
  bool wrapText = false;
  Integer orientation = 0;  // degrees, -90..90
  Integer indentLevel = 0;  // 0..15
  bool shrinkToFit = false;
  ReadingOrder readingOrder = ReadingOrder::Context;
  bool operator==(const CellAlignment&) const = default;
};

struct CellStyle {
  bool bold = false;
  std::string numberFormat;  // empty: General
  CellAlignment alignment;
  bool operator==(const CellStyle&) const = default;
};

// The application's limits of a column width (characters) and a row height (points).
constexpr double kMaxColumnWidth = 255.0;
constexpr double kMaxRowHeight = 409.0;

struct SheetCell {
  // Boolean cells come only from a workbook read from a file; `number` is then 1 or 0.
  enum class Kind { Empty, Number, Text, Formula, Boolean };
  Kind kind = Kind::Empty;
  double number = 0.0;
  std::string text;  // the text, or the formula with its leading "="
  // A formula read from a file keeps the result the file last saved for it (Number, Text or
  // Boolean in `resultKind`, the value in `number` or `resultText`); Empty when it had none.
  Kind resultKind = Kind::Empty;
  std::string resultText;
  bool operator==(const SheetCell&) const = default;
};

class Worksheet {
 public:
  virtual ~Worksheet() = default;
  virtual std::string Name() const = 0;
  // Cells(row, column).Formula = value, rows and columns from 1. Empty or "" clears the cell; a
  // number is stored as a number (a Single as the decimal the Single shows, so 0.1F stays 0.1); a
  // text beginning with "=" is a formula; any other text becomes a number when it reads wholly as
  // one with a decimal point, else it stays text.
  virtual void SetFormula(Long row, Long column, const Variant& value) = 0;
  // A text that stays text, also one beginning with "=" (a name or a note of the user's): never a
  // formula, never a number. The empty text clears the cell.
  virtual void SetText(Long row, Long column, std::string_view text) = 0;
  // What Cells(row, column).Formula gives back: Empty for an empty cell, a Double for a number, the
  // text or formula as a String.
  virtual Variant Formula(Long row, Long column) const = 0;

  // The looks of a range. Each sets only its own property of every cell of the range, filled or
  // not, as Selection.NumberFormat = ... did; a range outside the grid raises 1004 and changes
  // nothing. Every cell of the range is kept, so they are meant for page-sized ranges.
  virtual void SetBold(const CellRange& range, bool bold) = 0;
  virtual void SetNumberFormat(const CellRange& range, std::string_view format) = 0;
  virtual void SetAlignment(const CellRange& range, const CellAlignment& alignment) = 0;
  // Columns("B:D").ColumnWidth and Rows("9:9").RowHeight; 1004 outside the grid or beyond the
  // application's limits.
  virtual void SetColumnWidth(Long firstColumn, Long lastColumn, double width) = 0;
  virtual void SetRowHeight(Long firstRow, Long lastRow, double height) = 0;
  // The range selected when the sheet is opened.
  virtual void Select(const CellRange& range) = 0;
  // What the cell shows: a text as it stands, a number in the cell's number format (General: its
  // shortest decimal, with the locale's decimal sign), a formula as its text (nothing here
  // calculates it), the empty text for an empty cell.
  virtual std::string DisplayText(Long row, Long column) const = 0;
};

// The range as a copy gives it to other programs: the rows' shown texts, the cells of a row
// separated by a tab, each row ended by a line feed.
std::string RangeAsText(const Worksheet& sheet, const CellRange& range);

// A worksheet held in memory; the workbook owns it.
class MemoryWorksheet : public Worksheet {
 public:
  explicit MemoryWorksheet(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  void SetFormula(Long row, Long column, const Variant& value) override;
  void SetText(Long row, Long column, std::string_view text) override;
  Variant Formula(Long row, Long column) const override;
  void SetBold(const CellRange& range, bool bold) override;
  void SetNumberFormat(const CellRange& range, std::string_view format) override;
  void SetAlignment(const CellRange& range, const CellAlignment& alignment) override;
  void SetColumnWidth(Long firstColumn, Long lastColumn, double width) override;
  void SetRowHeight(Long firstRow, Long lastRow, double height) override;
  void Select(const CellRange& range) override;
  std::string DisplayText(Long row, Long column) const override;

  const SheetCell& Cell(Long row, Long column) const;
  // Cells(row, column).Value: a number as a Double, a text as a String, a Boolean, a formula's
  // saved result (Empty when it has none), Empty for an empty cell.
  Variant Value(Long row, Long column) const;
  // Puts a cell as a file holds it, without the conversions of SetFormula; an Empty kind clears it.
  void StoreCell(Long row, Long column, SheetCell cell);
  // The filled cells by row, then column (1-based).
  const std::map<std::pair<Long, Long>, SheetCell>& Cells() const { return cells_; }
  // The cell's looks; the default style for a cell never formatted.
  const CellStyle& Style(Long row, Long column) const;
  // The formatted cells by row, then column; a cell set back to the default style is dropped.
  const std::map<std::pair<Long, Long>, CellStyle>& Styles() const { return styles_; }
  // Widths and heights set, by column and by row; the others keep the application's default.
  const std::map<Long, double>& ColumnWidths() const { return columnWidths_; }
  const std::map<Long, double>& RowHeights() const { return rowHeights_; }
  // The selected range; nothing until Select.
  const std::optional<CellRange>& Selection() const { return selection_; }

 private:
  template <class Change>
  void ChangeStyles(const CellRange& range, Change change);

  std::string name_;
  std::map<std::pair<Long, Long>, SheetCell> cells_;
  std::map<std::pair<Long, Long>, CellStyle> styles_;
  std::map<Long, double> columnWidths_;
  std::map<Long, double> rowHeights_;
  std::optional<CellRange> selection_;
};

class Workbook {
 public:
  // Adds a worksheet at the end. The name must be 1..31 characters, hold none of : \ / ? * [ ],
  // neither begin nor end with an apostrophe and differ from the other sheets' names regardless of
  // case; else error 1004 and nothing is added.
  MemoryWorksheet& AddSheet(std::string_view name);
  std::size_t SheetCount() const { return sheets_.size(); }
  // Sheets(index), from 1; error 9 outside.
  MemoryWorksheet& Sheet(std::size_t index);
  const MemoryWorksheet& Sheet(std::size_t index) const;
  // Sheets(name), regardless of case; nullptr when there is none.
  MemoryWorksheet* FindSheet(std::string_view name);

 private:
  std::vector<std::unique_ptr<MemoryWorksheet>> sheets_;
};

}  // namespace qn7
