/*
 * Computes the present-value factor in double precision, testing for a rate near 0 first so that
 * the closing division has a divisor other than 0.
 */
#include "economy/investment/investment_functions.h"

#include <cmath>

#include "economy/investment/checked_math.h"
#include "runtime/convert.h"

namespace qn7 {

namespace im = investment_math;

Single NuValueFactor(Single r, Single n) {
  if (std::fabs(r) <= 0.0001f) return std::fabs(n) > 0.00001f ? n : 0.0f;
  if (std::fabs(n) <= 0.00001f) return 0.0f;
  const double i = static_cast<double>(r) / 100.0;
  return CSng(im::Divide(1.0 - im::Power(1.0 + i, -static_cast<double>(n)), i));
}

}  // namespace qn7
