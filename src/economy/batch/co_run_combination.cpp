#include "economy/batch/co_run_combination.h"

#include "economy/batch/co_run_setup.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

void CheckCoRunSlot(Integer t, Integer a) {
  if (t < 0 || t > 10 || a < 0 || a > 10) Raise(Err::SubscriptOutOfRange);
}

}  // namespace

ResultatClass& CoRunCellStore::Result(Integer t, Integer a) {
  CheckCoRunSlot(t, a);
  auto& slot = cells_[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)];
  if (!slot) slot = std::make_unique<ResultatClass>();
  return *slot;
}

void CoRunCellStore::SetResult(Integer t, Integer a, std::unique_ptr<ResultatClass> result) {
  CheckCoRunSlot(t, a);
  cells_[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)] = std::move(result);
}

bool CoRunCellStore::Has(Integer t, Integer a) const {
  if (t < 0 || t > 10 || a < 0 || a > 10) return false;
  return cells_[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)] != nullptr;
}

void CoRunCellStore::Clear(Integer t, Integer a) {
  CheckCoRunSlot(t, a);
  cells_[static_cast<std::size_t>(t)][static_cast<std::size_t>(a)].reset();
}

void CoRunCellStore::ClearAll() {
  for (auto& row : cells_)
    for (auto& slot : row) slot.reset();
  combined_.reset();
}

ResultatClass& CoRunCellStore::Combined() {
  if (!combined_) combined_ = std::make_unique<ResultatClass>();
  return *combined_;
}

CoRunCellStore& CoRunCellResults() {
  static CoRunCellStore store;
  return store;
}

CoRunCombination CombineCoRunCells(const BvInput& bv, CoRunCellStore& store) {
  CoRunCombination out;
  const Integer n = CoRunAreaCount(bv);
  const Integer m = CoRunTimeCount(bv);
  const auto& table = bv.Bv_BatchFiler;
  const Single T = table(0, 0).TotArea;
  for (Integer t = 1; t <= m; ++t)
    for (Integer a = 1; a <= n; ++a)
      if (!store.Has(t, a)) {
        out.refusal = CoRunMissingFileMessage({t, a});
        return out;
      }
  if (n > 1 && T < 0.5f) {
    for (Integer a = 1; a <= n; ++a) {
      const BatchFileEntry& d = table(0, a);
      if (d.AreaSort != 0 || d.Area == 100) {
        out.refusal = CoRunTooSmallAreaMessage(T);
        return out;
      }
    }
  }

  popt().Batch_minne = true;
  // Each time zone's area sum starts from an empty result; the combination is a set of its own.
  ResultatClass empty;
  empty.SetNew();
  ResultatClass& C = store.Combined();
  C.AddArea(empty, empty, 0.0f);
  for (Integer t = 1; t <= m; ++t) {
    ResultatClass R;
    R.AddArea(empty, empty, 0.0f);
    if (n > 1) {
      out.S = 0;
      for (Integer a = 1; a <= n; ++a) {
        const BatchFileEntry& D = table(0, a);
        Single A = 0;
        Single w = 0;
        if (D.AreaSort != 0) {
          A = D.Area;
          w = A / T;
        } else if (D.Area == 100) {
          A = D.TotArea;
          w = A / T;
        } else {
          A = D.Area * T / 100;
          w = D.Area / 100;
        }
        out.S += A;
        out.zoneAreas[static_cast<std::size_t>(a)] = A;
        out.areaWeights[static_cast<std::size_t>(a)] = w;
        R.AddArea(R, store.Result(t, a), w);
      }
    } else {
      out.S = table(0, 1).TotArea;
      out.areaWeights[1] = 1;
      R.AddArea(R, store.Result(t, 1), 1.0f);
    }
    Single v = 1;
    if (m > 1) {
      const BatchFileEntry& e = table(t, 0);
      v = e.TimeSort == 0 ? e.Time / 7 : e.TimeSort == 1 ? e.Time / 100 : 0.0f;
    }
    out.timeWeights[static_cast<std::size_t>(t)] = v;
    C.AddTime(C, R, v);
  }
  out.zoneAreas[0] = out.S;
  return out;
}

}  // namespace qn7
