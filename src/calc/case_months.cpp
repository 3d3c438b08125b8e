/*
 * Copies the monthly energies of a fixed list of result parts into the run state and looks them up
 * again, both sides finding a part's row by its position in that list.
 */
#include "calc/case_months.h"

#include <cstddef>
#include <iterator>

#include "calc/balance_rows.h"
#include "model/results/run_results.h"
#include "model/run/run_state.h"

namespace qn7 {

namespace {

constexpr ResultPart kKept[] = {ResultPart::LightPart,       ResultPart::AuxPart,    ResultPart::ExtraEl,
                                ResultPart::FanPart,         ResultPart::CoolMachWaterEl, ResultPart::CoolMachEl,
                                ResultPart::CoolTotal,       ResultPart::SolCellPart};
// Compares lengths only; a part added to the list needs a row in the run state too.
static_assert(std::size(kKept) == std::tuple_size_v<decltype(RunState::caseMonths)>);

}  // namespace

void KeepCaseMonths() {
  auto& kept = CurrentRun().caseMonths;
  // The sums below accumulate, so a second call would otherwise add to the first's.
  for (auto& part : kept) part.fill(0.0);
  MonthResultTable& months = MonthResultsTable();
  // Read only: a set or a record the run did not make stays unmade.
  for (Integer u = 1; u <= LastWeekUserDay(); ++u) {
    for (Integer m = 1; m <= 12; ++m) {
      if (!months.has(u, m)) continue;
      ResultatClass& set = months.at(u, m);
      for (std::size_t k = 0; k < std::size(kKept); ++k) {
        // Months index directly, leaving element 0 at zero; user days holding 300 and 100 give
        // 400, unweighted.
        if (set.HasRecord(kKept[k])) kept[k][static_cast<std::size_t>(m)] += set.Part(kKept[k]).Ene(0);
      }
    }
  }
}

double CaseMonthEnergy(ResultPart part, Integer m) {
  // Must precede the cast, which would turn a negative month into a huge index.
  if (m < 1 || m > 12) return 0.0;
  for (std::size_t k = 0; k < std::size(kKept); ++k) {
    if (kKept[k] == part) return CurrentRun().caseMonths[k][static_cast<std::size_t>(m)];
  }
  return 0.0;
}

}  // namespace qn7
