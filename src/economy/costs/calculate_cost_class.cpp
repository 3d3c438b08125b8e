/*
 * Copies the run's shared month results into sets this object owns and sums them into years.
 * Form_Load has to run before MonthResult can return anything, since the sets don't exist until
 * then.
 */
#include "economy/costs/calculate_cost_class.h"

#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {
constexpr Single kFloor = 1e-10f;
constexpr Integer kMonthDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

Calculate_Cost_Class::Calculate_Cost_Class() = default;
Calculate_Cost_Class::~Calculate_Cost_Class() = default;

ResultatClass& Calculate_Cost_Class::MonthResult(int month, int userDay) const {
  CheckSubscript(month, 0, 12);
  CheckSubscript(userDay, 0, 2);
  const auto& set = monthResult_[static_cast<std::size_t>(month)][static_cast<std::size_t>(userDay)];
  if (!set) Raise(Err::ObjectNotSet);
  return *set;
}

void Calculate_Cost_Class::Form_Load() {
  // New sets each time, so a repeated call starts afresh.
  for (auto& month : monthResult_)
    for (auto& set : month) set = std::make_unique<ResultatClass>();
  for (int u = 0; u <= 2; ++u) {
    ResultatClass& year = MonthResult(0, u);
    year.Zero();
    for (int m = 1; m <= 12; ++m) {
      ResultatClass& shared = MonthResults(u, m);
      ResultatClass& own = MonthResult(m, u);
      own.CopyOf(shared);
      // SumDay works on the copy, which leaves the shared month unchanged for its other readers.
      own.SumDay();
      // The year adds the shared month as it stands, not the summed copy.
      year.AddOne(shared);
    }
    year.SetMin(kFloor);
  }
  // Must follow the loop: the year of user day 0 is rebuilt from the finished, already floored
  // years of days 1 and 2.
  ResultatClass& both = MonthResult(0, 0);
  both.Zero();
  both.AddOne(MonthResult(0, 1));
  both.AddOne(MonthResult(0, 2));
  both.SetMin(kFloor);
  for (int m = 0; m <= 12; ++m) {
    DaysOfMonth[static_cast<std::size_t>(m)] = kMonthDays[m];
    MonthFactor[static_cast<std::size_t>(m)] = 1.0f;
  }
  EnergyKind = 3;
}

void RunCostEvaluationSetUp() {
  Calculate_Cost_Class evaluation;
  evaluation.Form_Load();
}

}  // namespace qn7
