#pragma once
// Spreadsheet workbooks as the program's exports fill them: named worksheets whose cells are
// written as a spreadsheet application takes a typed entry, through Cells(row, column).Formula.
// The workbook is held in memory; spreadsheet_xlsx.h saves it as an .xlsx file.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/runtime/types.h"
#include "common/runtime/variant.h"

namespace qn7 {

// The sheet grid of the .xlsx format; a cell outside it raises error 1004, as the application did.
constexpr Long kSheetRows = 1048576;
constexpr Long kSheetColumns = 16384;
constexpr int kSheetNameMaxLength = 31;

struct SheetCell {
  enum class Kind { Empty, Number, Text, Formula };
  Kind kind = Kind::Empty;
  double number = 0.0;
  std::string text;  // the text, or the formula with its leading "="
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
  // What Cells(row, column).Formula gives back: Empty for an empty cell, a Double for a number, the
  // text or formula as a String.
  virtual Variant Formula(Long row, Long column) const = 0;
};

// A worksheet held in memory; the workbook owns it.
class MemoryWorksheet : public Worksheet {
 public:
  explicit MemoryWorksheet(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  void SetFormula(Long row, Long column, const Variant& value) override;
  Variant Formula(Long row, Long column) const override;

  const SheetCell& Cell(Long row, Long column) const;
  // The filled cells by row, then column (1-based).
  const std::map<std::pair<Long, Long>, SheetCell>& Cells() const { return cells_; }

 private:
  std::string name_;
  std::map<std::pair<Long, Long>, SheetCell> cells_;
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
