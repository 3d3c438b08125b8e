#pragma once
// The result sets of the calculation run, held in RunState: the year result of the latest run,
// the month results per user day and month, the user-day combination and the co-run result.
// Each is made on first use and lives as long as the run.
#include <memory>
#include <vector>

#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "model/results/multi_result_class.h"
#include "model/results/resultat_class.h"
#include "model/run/run_state.h"

namespace qn7 {

// Result sets by user day 0..2 and month 0..12 (0 the year). An empty slot gets a new result set
// when it is first read; an index outside these ranges is error 9.
class MonthResultTable {
 public:
  static constexpr int kUserDays = 3;
  static constexpr int kMonths = 13;

  MonthResultTable() = default;
  MonthResultTable(const MonthResultTable&) = delete;
  MonthResultTable& operator=(const MonthResultTable&) = delete;
  std::unique_ptr<MonthResultTable> Clone() const;

  QN7_HOT ResultatClass& at(int userDay, int month) {
    CheckSubscript(userDay, 0, kUserDays - 1);
    CheckSubscript(month, 0, kMonths - 1);
    std::unique_ptr<ResultatClass>& set = sets_[userDay][month];
    if (!set) [[unlikely]]
      return Create(set);
    return *set;
  }
  // Whether the slot holds a set yet (error 9 outside the ranges).
  bool has(int userDay, int month) const;
  // Empties every slot of the user day, as a table that never held it.
  void Drop(int userDay);
  // A run starts: the sets it makes are named in the language of its time.
  void StartRun() { newSetNamed_ = false; }
  // Empties every slot, as a new table, and keeps the sets as spares: a slot read later gets a
  // spare renewed as a new set (ResultatClass::RenewAs) rather than a set made, the same figures
  // in storage that exists. For a run in the storage of one done with.
  void SpareAll();

 private:
  ResultatClass& Create(std::unique_ptr<ResultatClass>& set);
  std::unique_ptr<ResultatClass> sets_[kUserDays][kMonths];
  std::vector<std::unique_ptr<ResultatClass>> spares_;
  // A set made when a run first makes or renews one, whose records give the others of the run
  // theirs: the names are looked up once a run, not once a set.
  std::unique_ptr<ResultatClass> newSet_;
  // newSet_ is named in the language of the run under way (StartRun clears it).
  bool newSetNamed_ = false;
};

namespace run_results_detail {
ResultatClass& MakeYearResult();
MonthResultTable& MakeMonthResults();
}  // namespace run_results_detail

// The result set of the latest run (`YearResult`).
QN7_HOT inline ResultatClass& YearResult() {
  if (ResultatClass* r = CurrentRun().yearResult.made()) [[likely]]
    return *r;
  return run_results_detail::MakeYearResult();
}
QN7_HOT inline MonthResultTable& MonthResultsTable() {
  if (MonthResultTable* t = CurrentRun().monthResults.made()) [[likely]]
    return *t;
  return run_results_detail::MakeMonthResults();
}
// `MonthResults`(userDay, month).
QN7_HOT inline ResultatClass& MonthResults(int userDay, int month) { return MonthResultsTable().at(userDay, month); }
// The user-day combination (`MultiResult`).
MultiResultClass& MultiResult();
// The spare set a co-run builds its combined result in before it goes into YearResult.
ResultatClass& CoRunResult();

}  // namespace qn7
