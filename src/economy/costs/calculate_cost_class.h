#pragma once
// The set-up of a cost evaluation from the last run: every month's result of each user day with
// its parts' totals made day plus night, the year sums beside them (floored at 1E-10) and the
// month lengths. The developer test window's "Taxetest" builds it once.
#include <array>
#include <memory>

#include "runtime/types.h"

namespace qn7 {

class ResultatClass;

class Calculate_Cost_Class {
 public:
  Calculate_Cost_Class();
  ~Calculate_Cost_Class();

  // Months 0..12 (0 the year) by user day 0..2. Month results the run has not made are made empty
  // in the shared results first.
  void Form_Load();

  ResultatClass& MonthResult(int month, int userDay) const;
  std::array<Integer, 13> DaysOfMonth{};
  std::array<Single, 13> MonthFactor{};
  Integer EnergyKind = 0;

 private:
  std::array<std::array<std::unique_ptr<ResultatClass>, 3>, 13> monthResult_;
};

// The developer command: sets the evaluation up once and lets it go.
void RunCostEvaluationSetUp();

}  // namespace qn7
