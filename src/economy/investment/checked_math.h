#pragma once
// The arithmetic of the investment formulas as the classic runtime did it: a failing power or
// division raises its error instead of giving an infinity or NaN that would travel on silently.
#include <cmath>

#include "runtime/runtime_error.h"

namespace qn7::investment_math {

// a^b: error 5 for a negative base with a fractional exponent, 11 for 0 to a negative power, 6
// when the result leaves the finite numbers.
inline double Power(double a, double b) {
  if (a < 0.0 && b != std::floor(b)) Raise(Err::InvalidCall);
  if (a == 0.0 && b < 0.0) Raise(Err::DivisionByZero);
  const double p = std::pow(a, b);
  if (!std::isfinite(p)) Raise(Err::Overflow);
  return p;
}

// a / b: error 11 for b = 0, 6 for a quotient beyond the finite numbers.
inline double Divide(double a, double b) {
  if (b == 0.0) Raise(Err::DivisionByZero);
  const double q = a / b;
  if (!std::isfinite(q)) Raise(Err::Overflow);
  return q;
}

// log10 x: error 5 for x <= 0.
inline double Log10Checked(double x) {
  if (!(x > 0.0)) Raise(Err::InvalidCall);
  return std::log(x) / std::log(10.0);
}

}  // namespace qn7::investment_math
