#pragma once
// The report equations' evaluator. A formula is worked on as text: report-variable names,
// equation names and direct catalogue codes ("QN7¤¤" + 10 digits) are replaced by their value
// texts, a parenthesised group (or SQR, EXP, LOG of one) by the text of its value, then "^",
// "*" "/" and "+" "-" are applied in three passes, each left to right. A leading sign belongs to
// its operand (2*-3 is -6, -2^2 is 4). Every operand is read with NumValue, so a text that is no
// number counts as 0.
//
// Results are texts: a number in the general form with the locale's decimal sign, "0" for an
// operation refused (an operand above 1e14, a divisor of magnitude 1e-10 or less), "Error" for a
// function outside its domain, or the operand itself when the formula is one operand.
// Recursion is bounded: a level that would bring the depth to 32 shows "Recirculation error!"
// and gives the empty text.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class DataContainer;
struct ReportDefinition;
struct ReportValueMemory;

class ReportEvaluator {
 public:
  ReportEvaluator(const ReportDefinition& def, const ReportValueMemory& memory, DataContainer& catalogue)
      : def_(def), memory_(memory), catalogue_(catalogue) {}

  // The value text of a formula; the depth starts again at 1.
  std::string ValueOfDataString(std::string_view formula);

  // While the memory has been filled (DataReadFlag 1), names take their value from this column.
  Long memoryColumn = 0;
  // The last value substituted for a name (the window's present-value box shows it).
  std::string PresentValue;
  Integer EvalDepth = 0;

 private:
  std::string ValueOfDataStringI(std::string_view formula);
  std::string ValueOfSecString(std::string_view text);
  std::string ValueOfTheredString(std::string_view text, std::string_view name, std::string_view memoryValue,
                                  std::string_view currentValue);
  bool EnterLevel();

  // Levels open now, never started again by a group.
  int nesting_ = 0;
  const ReportDefinition& def_;
  const ReportValueMemory& memory_;
  DataContainer& catalogue_;
};

}  // namespace qn7
