#include "economy/measures/measure_order.h"

#include <algorithm>

namespace qn7 {

namespace {

// The chosen positions of `from`, top first, appended to `to` and taken out of `from`.
void MoveChosen(std::vector<Integer>& from, std::vector<Integer>& to, std::vector<int> positions) {
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  std::vector<Integer> kept;
  std::size_t next = 0;
  for (std::size_t k = 0; k < from.size(); ++k) {
    while (next < positions.size() && positions[next] < static_cast<int>(k)) ++next;
    if (next < positions.size() && positions[next] == static_cast<int>(k)) {
      to.push_back(from[k]);
    } else {
      kept.push_back(from[k]);
    }
  }
  from = std::move(kept);
}

}  // namespace

MeasureOrder::MeasureOrder(int n) {
  for (int k = 0; k < n; ++k) rest_.push_back(static_cast<Integer>(k));
}

void MeasureOrder::MoveToNew(std::vector<int> positions) { MoveChosen(rest_, new_, std::move(positions)); }

void MeasureOrder::MoveBack(std::vector<int> positions) { MoveChosen(new_, rest_, std::move(positions)); }

std::vector<Integer> MeasureOrder::Complete() {
  new_.insert(new_.end(), rest_.begin(), rest_.end());
  rest_.clear();
  return new_;
}

void ApplyMeasureOrder(TotalAnalysClass& analysis, const std::vector<Integer>& order) {
  const int n = analysis.AntalÅtgärder;
  for (Integer k : order) {
    if (k < 0 || k >= n || k + 1 >= TotalAnalysClass::kSlots) return;
  }
  // The measures in their new order, held apart while their slots are overwritten.
  std::vector<TotalAnalysÅtgärdClass> moved(order.size());
  for (std::size_t p = 0; p < order.size(); ++p) moved[p].CopyOf(analysis.Åtgärd(order[p] + 1));
  for (std::size_t p = 0; p < order.size(); ++p) {
    TotalAnalysÅtgärdClass& from = analysis.Åtgärd(order[p] + 1);
    // What a measure's copy leaves to the measure itself moves with it too.
    moved[p].ÅtgärdadArea = from.ÅtgärdadArea;
    moved[p].ÅtgärdadAreaLock = from.ÅtgärdadAreaLock;
    moved[p].GlobalString = from.GlobalString;
  }
  for (std::size_t p = 0; p < order.size(); ++p) {
    TotalAnalysÅtgärdClass& slot = analysis.Åtgärd(static_cast<int>(p) + 1);
    slot.CopyOf(moved[p]);
    slot.ÅtgärdadArea = moved[p].ÅtgärdadArea;
    slot.ÅtgärdadAreaLock = moved[p].ÅtgärdadAreaLock;
    slot.GlobalString = moved[p].GlobalString;
    slot.nr = static_cast<Integer>(p + 1);
  }
}

}  // namespace qn7
