#pragma once
// Curves over the outdoor-temperature classes that read the run tables of the current run.
#include "runtime/types.h"

namespace qn7 {

struct RunTables;
class Language;

// Between the outdoor temperatures below which 20 % and 80 % of the hours lie (element 1 of
// Kv_Temp20Percent and Kv_Temp80Percent): above the upper one, or with the two closer than 0.1,
// yHigh; below the lower one yLow; the line in between. All in Singles.
Single InterpolateBetweenLimits(Single x, Single yLow, Single yHigh);

// The supply-air trend of a per-class curve: the value of the class below, continued by the mean
// of the last two class steps, but not below the class's lower bound (taken by MaxSingle, the
// bound on a tie). Reads the tables of the current user day USERDAY_I; error 9 for an entry
// outside -2..2, a class whose three lower neighbours are not all within -100..100 or a user day
// other than 1 or 2.
Single ResultCurveTrend(int entry, int outdoorClass);

// Value of class c in column 1..40 of ClassCurveTable and the column's caption, language text
// textNumber. The caption is fetched only when it changed: every class of a run writes the same
// one, and the calculation allocates nothing per class.
void SetClassCurve(int outdoorClass, int column, Integer textNumber, double value);

// SetClassCurve for the columns of one class, with the run tables and the language texts fetched
// once for all of them; it lives within one step of the class.
class ClassCurveWriter {
 public:
  explicit ClassCurveWriter(int outdoorClass);
  void Set(int column, Integer textNumber, double value);

 private:
  int outdoorClass_;
  RunTables& rt_;
  const Language& texts_;
};

}  // namespace qn7
