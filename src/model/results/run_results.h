#pragma once
// The result sets of the calculation run, held in RunState: the year result of the latest run,
// the month results per user day and month, the user-day combination and the co-run result.
// Each is made on first use and lives as long as the run.
#include <memory>

#include "model/results/multi_result_class.h"
#include "model/results/resultat_class.h"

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

  ResultatClass& at(int userDay, int month);
  // Whether the slot holds a set yet (error 9 outside the ranges).
  bool has(int userDay, int month) const;

 private:
  std::unique_ptr<ResultatClass> sets_[kUserDays][kMonths];
};

// The result set of the latest run (`YearResult`).
ResultatClass& YearResult();
// `MonthResults`(userDay, month).
ResultatClass& MonthResults(int userDay, int month);
MonthResultTable& MonthResultsTable();
// The user-day combination (`MultiResult`).
MultiResultClass& MultiResult();
// The spare set a co-run builds its combined result in before it goes into YearResult.
ResultatClass& CoRunResult();

}  // namespace qn7
