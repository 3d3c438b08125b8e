#pragma once
// The present value of a yearly cost C over n years at the interest rate r % a year, with a real
// price change g % a year: C (1 - q^-n) / (q - 1) with q = (1 + r/100) / (1 + g/100), n C when q
// is exactly 1, rounded down (towards minus infinity) to whole kronor. The economy's three users
// differ in the precision of q and in what a short period gives; the rule says which.
#include <optional>

#include "runtime/types.h"

namespace qn7 {

struct PresentValueRule {
  // q rounded to a Single before it is compared with 1 and used.
  bool singleQ = false;
  // A period below this many years (and q not 1) is a short one; `shortGivesCost` makes it count
  // one year's cost unrounded, else it gives 0.
  double shortBelow = 1.0;
  bool shortIsAtMost = false;  // "n <= shortBelow" rather than "n < shortBelow"
  bool shortGivesCost = true;
};

// Empty when q cannot be formed (a price change of -100 %, an interest rate of -100 % with a
// period) or the value leaves the finite numbers: the caller decides what such a line shows.
std::optional<double> PresentValue(double cost, double rate, double change, double period,
                                   const PresentValueRule& rule);

}  // namespace qn7
