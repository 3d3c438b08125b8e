#pragma once
// The names the spreadsheet import's data grid offers: the program's input variables in a fixed
// order, each with its number of indices (0 for a plain variable, at most 5) and two stored numbers
// per index. Names only: neither reads nor writes the variables.
#include <array>
#include <string>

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

 private:
  Integer count_ = 0;
  std::array<ImportVariableEntry, kLastPosition + 1> entries_{};
};

}  // namespace qn7
