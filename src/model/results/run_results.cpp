/*
 * Holds result sets by user day and month in slots that may be empty, and reuses retired sets
 * rather than allocating new ones. SpareAll moves the filled slots to a spare list; Create takes
 * from that list first and gives every set the names of one shared template set. The accessors at
 * the end reach results owned by the current run.
 */
#include "model/results/run_results.h"

#include "runtime/runtime_error.h"
#include "model/run/run_state.h"

namespace qn7 {

// Spares and the template set are not copied, only the filled slots.
std::unique_ptr<MonthResultTable> MonthResultTable::Clone() const {
  auto copy = std::make_unique<MonthResultTable>();
  for (int u = 0; u < kUserDays; ++u)
    for (int m = 0; m < kMonths; ++m)
      if (sets_[u][m]) copy->sets_[u][m] = sets_[u][m]->Clone();
  return copy;
}

ResultatClass& MonthResultTable::Create(std::unique_ptr<ResultatClass>& set) {
  if (!newSet_)
    newSet_ = std::make_unique<ResultatClass>();
  else if (!newSetNamed_)
    newSet_->Rename();
  // Names are looked up once per round: later calls skip Rename until SpareAll clears this flag.
  newSetNamed_ = true;
  if (spares_.empty()) {
    set = std::make_unique<ResultatClass>(ResultatClass::NamesOf{}, *newSet_);
  } else {
    set = std::move(spares_.back());
    spares_.pop_back();
    // Until this call the spare still carries the figures and names of its former use.
    set->RenewAs(*newSet_);
  }
  return *set;
}

void MonthResultTable::SpareAll() {
  // Named again by the next run, in the language of its time.
  newSetNamed_ = false;
  // Moving out leaves each slot null, so has() gives false afterwards.
  for (auto& day : sets_)
    for (auto& set : day)
      if (set) spares_.push_back(std::move(set));
}

bool MonthResultTable::has(int userDay, int month) const {
  CheckSubscript(userDay, 0, kUserDays - 1);
  CheckSubscript(month, 0, kMonths - 1);
  return sets_[userDay][month] != nullptr;
}

// Destroys the day's sets instead of sparing them.
void MonthResultTable::Drop(int userDay) {
  CheckSubscript(userDay, 0, kUserDays - 1);
  for (auto& set : sets_[userDay]) set.reset();
}

ResultatClass& run_results_detail::MakeYearResult() { return CurrentRun().yearResult.get(); }
MonthResultTable& run_results_detail::MakeMonthResults() { return CurrentRun().monthResults.get(); }
MultiResultClass& MultiResult() { return CurrentRun().multiResult.get(); }
ResultatClass& CoRunResult() { return CurrentRun().coRunResult.get(); }

}  // namespace qn7
