#pragma once
// The new order of an analysis' measures as the sort panel builds it: the measures not placed
// yet and the new list, each position holding the number of the measure it shows (from 0), so
// that every entry carries its measure with it whichever way it moves.
#include <vector>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

class MeasureOrder {
 public:
  // Measures 0..n−1 in their list order, the new list empty.
  explicit MeasureOrder(int n);

  const std::vector<Integer>& Rest() const { return rest_; }
  const std::vector<Integer>& New() const { return new_; }

  // ">": the entries at the chosen positions of the rest list, top first, go to the end of the
  // new list. Positions outside the list are passed over.
  void MoveToNew(std::vector<int> positions);
  // "<": the chosen entries of the new list go back to the end of the rest list.
  void MoveBack(std::vector<int> positions);
  // OK: what was not moved follows the moved measures in its former order; the whole order.
  std::vector<Integer> Complete();

 private:
  std::vector<Integer> rest_;
  std::vector<Integer> new_;
};

// Measure p (1..m) of the analysis becomes a copy of the measure that stood at number
// order[p − 1] + 1, renumbered p; every field of each measure goes with it. Slots beyond m are
// not touched. An order naming a measure outside 1..AntalÅtgärder changes nothing.
void ApplyMeasureOrder(TotalAnalysClass& analysis, const std::vector<Integer>& order);

}  // namespace qn7
