/*
 * Computes a present value in whole kronor, returning an empty result where the formula breaks
 * down.
 */
#include "economy/present_value.h"

#include <cmath>

namespace qn7 {

std::optional<double> PresentValue(double cost, double rate, double change, double period,
                                   const PresentValueRule& rule) {
  const double divisor = 1.0 + change / 100.0;
  if (divisor == 0.0) return std::nullopt;
  double q = (1.0 + rate / 100.0) / divisor;
  // Rounding can turn a q very close to 1 into exactly 1, which selects the undiscounted branch.
  if (rule.singleQ) q = static_cast<double>(static_cast<Single>(q));
  if (!std::isfinite(q)) return std::nullopt;
  double value = 0.0;
  if (q == 1.0) {
    value = std::floor(period * cost);
  } else if (rule.shortIsAtMost ? period <= rule.shortBelow : period < rule.shortBelow) {
    value = rule.shortGivesCost ? cost : 0.0;
  } else {
    if (q == 0.0) return std::nullopt;
    // Cost 1000, rate 5, change 0 and period 5 give 4329.
    value = std::floor(cost * (1.0 - std::pow(q, -period)) / (q - 1.0));
  }
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace qn7
