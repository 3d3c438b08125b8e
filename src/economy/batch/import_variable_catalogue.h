#pragma once
// The names the spreadsheet import's data grid offers: the program's input variables in a fixed
// order, each with its number of indices (0 for a plain variable, at most 5) and two stored numbers
// per index; and the grid's registry of named values. Names only: neither reads nor writes the
// variables.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "runtime/types.h"

namespace qn7 {

struct ImportVariableEntry {
  std::string name;
  Integer indices = 0;
  // Slots 3k+1 and 3k+2 hold the two stored numbers of index k (1..5); no other slot is used.
  std::array<Integer, 18> stored{};
};

class ImportVariableCatalogue {
 public:
  static constexpr int kLastPosition = 2000;

  // Writes every entry at its position and sets the count to 231; again gives the same.
  void SetAllData_1();
  Integer Count() const { return count_; }
  // Entry p (1..Count()); error 9 outside 0..2000.
  const ImportVariableEntry& Entry(int position) const;

  // Records a value under `name` as the next entry: a Single as a number with type code 5, an
  // object as its reference. A 2001st value raises error 9 and stores nothing.
  using Value = std::variant<Single, const void*>;
  void SetData(const std::string& name, const Value& value);
  Integer ValueCount() const { return valueCount_; }
  const std::string& ValueName(int v) const;
  Single ValueNumber(int v) const;
  std::uint8_t ValueType(int v) const;
  const void* ValueObject(int v) const;

 private:
  Integer count_ = 0;
  std::array<ImportVariableEntry, kLastPosition + 1> entries_{};
  Integer valueCount_ = 0;
  std::array<std::string, kLastPosition + 1> valueNames_{};
  std::array<Single, kLastPosition + 1> numbers_{};
  std::array<std::uint8_t, kLastPosition + 1> types_{};
  std::array<const void*, kLastPosition + 1> objects_{};
};

}  // namespace qn7
