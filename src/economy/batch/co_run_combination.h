#pragma once
// The newer co-run dialog keeps one calculated result per cell and combines them on demand: within
// a time zone the area zones' results add with their area weights, across time zones energies add
// with the time weights and powers take the larger value. Neither weight is normalised.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "runtime/types.h"

namespace qn7 {

// The kept results, time zone first, both indexes 0..10 (error 9 outside, nothing stored). The
// store outlives the dialog: opened again in the same program run, it finds its results.
class CoRunCellStore {
 public:
  // The slot's result, made empty when there is none.
  ResultatClass& Result(Integer t, Integer a);
  void SetResult(Integer t, Integer a, std::unique_ptr<ResultatClass> result);
  bool Has(Integer t, Integer a) const;
  void Clear(Integer t, Integer a);
  void ClearAll();
  // The latest combination, which the result-editing window works on.
  ResultatClass& Combined();

 private:
  std::array<std::array<std::unique_ptr<ResultatClass>, 11>, 11> cells_{};
  std::unique_ptr<ResultatClass> combined_;
};
CoRunCellStore& CoRunCellResults();

struct CoRunCombination {
  // The message that refused the combination (nothing combined, nothing changed); empty on success.
  std::string refusal;
  Single S = 0;  // the area that the combination covers, m²
  std::array<Single, 11> zoneAreas{};
  std::array<Single, 8> timeWeights{};
  std::array<Single, 11> areaWeights{};
};
// Combines the kept results of every cell inside the counts into store.Combined(), with
// T = (0, 0).TotArea. A cell without a kept result, and several area zones in m² or file-area mode
// with T below 0.5, refuse it. On success Batch_minne is set; zoneAreas holds the area zones'
// areas with element 0 = S (with one area zone only element 0); the project's floor area is left
// alone.
CoRunCombination CombineCoRunCells(const BvInput& bv, CoRunCellStore& store);

}  // namespace qn7
