#pragma once
// Small numeric procedures called all over the program: choices and limits, guarded division,
// straight-line interpolation in its several flavours, a per-class trend step, sorting of x/y
// pairs, present values and the internal rate of a measure, and diagram axis scales.
//
// Tagged arguments are modelled by templates over the arithmetic types. Where the classic code
// did arithmetic on the tagged values, the helpers compute in Single when every operand is a
// Single or a 16-bit whole number, and in Double otherwise, so a caller passing Singles gets the
// Single rounding it always got.
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "runtime/types.h"

namespace qn7 {

// -1 below 0, else 1 (0 gives 1).
Integer SignOf(double value);
// x rounded to n significant digits, halves up (toward plus infinity: -1.25 with 2 gives -1.2);
// error 6 when the result is not finite.
double RoundToSignificantDigits(double x, double n);
// The value rounded so, as a Single's general text (7 digits, the system's decimal sign).
std::string SignificantText(Single value, Integer digits);

namespace numeric_detail {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
constexpr bool kSingleLike = std::is_same_v<T, float> || (std::is_integral_v<T> && sizeof(T) <= 2);

// The type tagged arithmetic on these operands is carried out in.
template <class... T>
using Calc = std::conditional_t<(kSingleLike<T> && ...), float, double>;

// Numbers compare by value, whatever their types (every operand type fits a Double exactly).
template <Number A, Number B>
constexpr bool Less(A a, B b) {
  return static_cast<double>(a) < static_cast<double>(b);
}

}  // namespace numeric_detail

// ---- Choices and limits ----------------------------------------------------------------------
// A choice returns the chosen argument itself (in the common type of the two).

// b when a < b, else a: the first on a tie.
template <numeric_detail::Number A, numeric_detail::Number B>
constexpr std::common_type_t<A, B> Maximum(A a, B b) {
  using R = std::common_type_t<A, B>;
  return numeric_detail::Less(a, b) ? static_cast<R>(b) : static_cast<R>(a);
}

// b when b < a, else a: the first on a tie.
template <numeric_detail::Number A, numeric_detail::Number B>
constexpr std::common_type_t<A, B> Minimum(A a, B b) {
  using R = std::common_type_t<A, B>;
  return numeric_detail::Less(b, a) ? static_cast<R>(b) : static_cast<R>(a);
}

// a when a > b, else b: the second on a tie.
template <numeric_detail::Number A, numeric_detail::Number B>
constexpr std::common_type_t<A, B> MaxValue(A a, B b) {
  using R = std::common_type_t<A, B>;
  return numeric_detail::Less(b, a) ? static_cast<R>(a) : static_cast<R>(b);
}

// b when a > b, else a: the first on a tie.
template <numeric_detail::Number A, numeric_detail::Number B>
constexpr std::common_type_t<A, B> MinValue(A a, B b) {
  using R = std::common_type_t<A, B>;
  return numeric_detail::Less(b, a) ? static_cast<R>(b) : static_cast<R>(a);
}

// The lower limit is tested first, so with lower above upper a value below lower gives lower.
template <numeric_detail::Number L, numeric_detail::Number V, numeric_detail::Number U>
constexpr std::common_type_t<L, V, U> LimitValue(L lower, V value, U upper) {
  using R = std::common_type_t<L, V, U>;
  if (numeric_detail::Less(value, lower)) return static_cast<R>(lower);
  if (numeric_detail::Less(upper, value)) return static_cast<R>(upper);
  return static_cast<R>(value);
}

// The same rule on Integers; note the argument order.
Integer ClampInteger(Integer value, Integer lower, Integer upper);

// True when |v - n| < 0.01 (the difference taken in the arithmetic of v).
template <numeric_detail::Number V>
bool NearlyEqual(V v, Integer n) {
  using C = numeric_detail::Calc<V, Integer>;
  const C d = static_cast<C>(v) - static_cast<C>(n);
  return static_cast<double>(std::abs(d)) < 0.01;
}

// 1 below 300000, 3 above 1250000, otherwise 2.
Integer SizeClassOf(double v);

// ---- Guarded arithmetic ----------------------------------------------------------------------

// x itself when x is not above d; otherwise x - d * Fix(x / d) with the quotient as an Integer
// (error 6 when it does not fit). Brings angles into range: ModReal(725, 360) = 5.
double ModReal(double x, double d);

// a / b with the faults of the classic division: 0 / 0 is error 6 (overflow), any other zero
// divisor error 11, so a degenerate input stops the caller instead of spreading infinities.
// Raises the error of a division by zero: 6 for 0 / 0, else 11 (or 11 always).
[[noreturn]] void RaiseDivisionError(double a, bool zeroByZeroIsOverflow);
// Inline: the ventilation courses divide in their per-class loops.
inline double Divide(double a, double b) {
  if (b == 0.0) [[unlikely]]
    RaiseDivisionError(a, true);
  return a / b;
}
// a / b where every zero divisor, 0 / 0 too, is error 11.
inline double DivideZeroDivisorError11(double a, double b) {
  if (b == 0.0) [[unlikely]]
    RaiseDivisionError(a, false);
  return a / b;
}
// b = 0 gives 0; a failing division gives SignOf(a) * 1e25 * SignOf(b).
double SafeDivide(double a, double b);
// |b| < 1e-6 gives 0; a failing division gives the empty value, which reads as 0.
double DivideUnlessTiny(double a, double b);

// ---- Interpolation ---------------------------------------------------------------------------
// "The line" is the straight line through (x1, y1) and (x2, y2). The tests are made in the order
// written; the first that holds decides.

// x <= x1 gives y1; x >= x2 gives y2; otherwise the line. Callers give x1 < x2.
template <numeric_detail::Number X, numeric_detail::Number X1, numeric_detail::Number X2,
          numeric_detail::Number Y1, numeric_detail::Number Y2>
numeric_detail::Calc<X, X1, X2, Y1, Y2> InterpolateLinear(X xa, X1 x1a, X2 x2a, Y1 y1a, Y2 y2a) {
  using C = numeric_detail::Calc<X, X1, X2, Y1, Y2>;
  const C x = static_cast<C>(xa), x1 = static_cast<C>(x1a), x2 = static_cast<C>(x2a);
  const C y1 = static_cast<C>(y1a), y2 = static_cast<C>(y2a);
  if (x <= x1) return y1;
  if (x >= x2) return y2;
  const C t = (x - x2) / (x1 - x2);
  return t * y1 + (C(1) - t) * y2;
}

// |x1 - x2| < 1e-12 gives the mean of y1 and y2; otherwise the line, also outside the interval.
template <numeric_detail::Number X, numeric_detail::Number X1, numeric_detail::Number X2,
          numeric_detail::Number Y1, numeric_detail::Number Y2>
numeric_detail::Calc<X, X1, X2, Y1, Y2> InterpolateOrAverage(X xa, X1 x1a, X2 x2a, Y1 y1a, Y2 y2a) {
  using C = numeric_detail::Calc<X, X1, X2, Y1, Y2>;
  const C x = static_cast<C>(xa), x1 = static_cast<C>(x1a), x2 = static_cast<C>(x2a);
  const C y1 = static_cast<C>(y1a), y2 = static_cast<C>(y2a);
  if (static_cast<double>(std::abs(x1 - x2)) < 1e-12) return (y1 + y2) / C(2);
  const C t = (x - x2) / (x1 - x2);
  return t * y1 + (C(1) - t) * y2;
}

// Arguments high end first. x > xHigh - 1e-10 gives yHigh; x < xLow gives yLow; otherwise the
// line. Never divides by a zero width.
template <numeric_detail::Number X, numeric_detail::Number XH, numeric_detail::Number XL,
          numeric_detail::Number YH, numeric_detail::Number YL>
numeric_detail::Calc<X, XH, XL, YH, YL> InterpolateInRange(X xa, XH xHigha, XL xLowa, YH yHigha, YL yLowa) {
  using C = numeric_detail::Calc<X, XH, XL, YH, YL>;
  const C x = static_cast<C>(xa), xHigh = static_cast<C>(xHigha), xLow = static_cast<C>(xLowa);
  const C yHigh = static_cast<C>(yHigha), yLow = static_cast<C>(yLowa);
  if (static_cast<double>(x) > static_cast<double>(xHigh) - 1e-10) return yHigh;
  if (x < xLow) return yLow;
  return yLow + (x - xLow) * (yHigh - yLow) / (xHigh - xLow);
}

// Either order of the two points; clamped to the end values outside the interval.
template <numeric_detail::Number X, numeric_detail::Number X1, numeric_detail::Number X2,
          numeric_detail::Number Y1, numeric_detail::Number Y2>
numeric_detail::Calc<X, X1, X2, Y1, Y2> InterpolateEitherOrder(X xa, X1 x1a, X2 x2a, Y1 y1a, Y2 y2a) {
  using C = numeric_detail::Calc<X, X1, X2, Y1, Y2>;
  const C x = static_cast<C>(xa), x1 = static_cast<C>(x1a), x2 = static_cast<C>(x2a);
  const C y1 = static_cast<C>(y1a), y2 = static_cast<C>(y2a);
  if (x2 <= x1) {
    if (static_cast<double>(x) > static_cast<double>(x1) - 1e-10) return y1;
    if (x < x2) return y2;
    return y2 + (x - x2) * (y1 - y2) / (x1 - x2);
  }
  if (static_cast<double>(x) > static_cast<double>(x2) - 1e-10) return y2;
  if (x < x1) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// x < x1 gives y1; x > x2 gives y2; |x2 - x1| < 1e-10 gives y1; otherwise the line.
template <numeric_detail::Number X, numeric_detail::Number X1, numeric_detail::Number X2,
          numeric_detail::Number Y1, numeric_detail::Number Y2>
numeric_detail::Calc<X, X1, X2, Y1, Y2> InterpolateClamped(X xa, X1 x1a, X2 x2a, Y1 y1a, Y2 y2a) {
  using C = numeric_detail::Calc<X, X1, X2, Y1, Y2>;
  const C x = static_cast<C>(xa), x1 = static_cast<C>(x1a), x2 = static_cast<C>(x2a);
  const C y1 = static_cast<C>(y1a), y2 = static_cast<C>(y2a);
  if (x < x1) return y1;
  if (x > x2) return y2;
  if (static_cast<double>(std::abs(x2 - x1)) < 1e-10) return y1;
  return y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
}

// |x2 - x1| < 1e-10 gives y1; otherwise the line, also outside the interval.
template <numeric_detail::Number X, numeric_detail::Number X1, numeric_detail::Number X2,
          numeric_detail::Number Y1, numeric_detail::Number Y2>
numeric_detail::Calc<X, X1, X2, Y1, Y2> InterpolateOrExtrapolate(X xa, X1 x1a, X2 x2a, Y1 y1a, Y2 y2a) {
  using C = numeric_detail::Calc<X, X1, X2, Y1, Y2>;
  const C x = static_cast<C>(xa), x1 = static_cast<C>(x1a), x2 = static_cast<C>(x2a);
  const C y1 = static_cast<C>(y1a), y2 = static_cast<C>(y2a);
  if (static_cast<double>(std::abs(x2 - x1)) < 1e-10) return y1;
  return y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
}

// |x2 - x1| < 1e-10 gives y1 (before the end tests); x < x1 gives y1; x > x2 gives y2; otherwise
// the line.
template <numeric_detail::Number X, numeric_detail::Number X1, numeric_detail::Number X2,
          numeric_detail::Number Y1, numeric_detail::Number Y2>
numeric_detail::Calc<X, X1, X2, Y1, Y2> InterpolateWithinRange(X xa, X1 x1a, X2 x2a, Y1 y1a, Y2 y2a) {
  using C = numeric_detail::Calc<X, X1, X2, Y1, Y2>;
  const C x = static_cast<C>(xa), x1 = static_cast<C>(x1a), x2 = static_cast<C>(x2a);
  const C y1 = static_cast<C>(y1a), y2 = static_cast<C>(y2a);
  if (static_cast<double>(std::abs(x2 - x1)) < 1e-10) return y1;
  if (x < x1) return y1;
  if (x > x2) return y2;
  return y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
}

// Copies elements from..to of the source arrays to the same indexes of the target arrays and
// sorts the targets by x ascending, pairs with equal x keeping their order. Indexes are positions
// in the spans; error 9 when an array does not cover from..to. Source and target may be the same.
void SortPairsByX(std::span<const Single> srcX, int from, int to, std::span<const Single> srcY,
                  std::span<Single> dstX, std::span<Single> dstY);

// ---- Present values and the internal rate (rates in percent, all in Singles) ------------------

// The worth of a yearly saving over `period` years less that of an investment, at rate r (a
// fraction above -1): the investment renewed every `life` years (life > 0; at or below 0 one
// investment of life |life|), the unused rest of the last one taken off when `residual`, and
// discounted at `investmentRate` (a fraction) where one is given. Below 0 % both sides are
// valued at the period's end, where neither outgrows the numbers; the sign is the balance's.
double EqualPointBalance(double r, double investment, double saving, double period, double life, bool residual,
                         std::optional<double> investmentRate = std::nullopt);
// The internal rate (percent) of an investment that the savings never repay: nothing saved, or
// not repaid at any rate above -100 %. Ranks below every rate found; shown as "never repays".
inline constexpr Single kNeverRepaysRate = -100.0f;
// What a measure or package that saves at no cost stores as its rate and profitability: nothing
// is invested to earn on (99999 for a measure, 9999 for a package the analysis builds of such
// steps). A reader is told so in words, never shown the marker as a figure.
inline constexpr Single kNoInvestmentRate = 99999.0f;
inline constexpr Single kNoInvestmentPackageRate = 9999.0f;
inline constexpr bool IsNoInvestmentMarker(Single v) { return v == kNoInvestmentRate || v == kNoInvestmentPackageRate; }
// The lowest rate (a fraction) the rate searches look at: so close to -100 % that every root
// above it is found, and what lies below it reads as never repaid.
inline constexpr double kLowestRateSearched = -1.0 + 1e-10;

// The rate at which the present value of the investment equals that of the savings, negative
// for a loss (searched from just above -100 % up, to 1e-7 points); kNeverRepaysRate when
// nothing is saved or no rate repays it, -999 when every rate repays it (nothing invested).
Single SolveEqualPoint(Single investment, Single saving, Single period, Single life, Single reinvestRate,
                       Integer useReinvestRate, Integer reinvest, Integer residual);

// The rate (a fraction, above -100 %) at which a present-value balance turns from gain to loss:
// balance(r) is the worth of the savings less that of the investment at rate r. Searched upwards
// from `lowest` by widening steps until the balance is no longer positive, then bisected to 1e-9.
// Empty when the balance is not positive at `lowest` (it never pays back) or still positive at
// 1e7 (a billion percent); a balance of exactly 0 at `lowest` gives `lowest`.
template <class Balance>
std::optional<double> RateOfReturn(Balance balance, double lowest = kLowestRateSearched) {
  const double atLowest = balance(lowest);
  if (atLowest == 0.0) return lowest;
  if (!(atLowest > 0.0)) return std::nullopt;
  double lo = lowest;
  double hi = lowest;
  bool bracketed = false;
  for (double step = 0.01; step < 1e8; step *= 2.0) {
    hi = lo + step;
    if (!(balance(hi) > 0.0)) {
      bracketed = true;
      break;
    }
    lo = hi;
  }
  if (!bracketed) return std::nullopt;
  while (hi - lo > 1e-9) {
    const double mid = 0.5 * (lo + hi);
    if (balance(mid) > 0.0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// The present-value factor (1 - (1 + r)^-n) / r of a yearly amount over n years at rate r above
// -100 %, n at r = 0; written so that it stays exact near 0.
inline double AnnuityPresentValueFactor(double r, double n) {
  if (r == 0.0) return n;
  return -std::expm1(-n * std::log1p(r)) / r;
}

// The same factor valued `at` years on, PVF(r, n) (1 + r)^at: what the rate searches weigh a
// saving by below 0 %, valued at the end of the longest life, where nothing outgrows the numbers
// down to -100 %.
inline double AnnuityWorthAt(double r, double n, double at) {
  if (r == 0.0) return n;
  const double l = std::log1p(r);
  return (std::exp(at * l) - std::exp((at - n) * l)) / r;
}

// The worth of yearly savings over their own lives less an investment at rate r, its sign alone
// counting (what a rate search bisects): below 0 % valued at the end of the longest life, so that
// it stays within the numbers down to -100 %. `savings(add)` calls add(saving, life) for each.
template <class Savings>
double SavingsBalance(double r, double investment, double longest, const Savings& savings) {
  const double at = r < 0.0 ? longest : 0.0;
  double worth = 0.0;
  savings([&](double saving, double life) { worth += saving * AnnuityWorthAt(r, life, at); });
  return worth - investment * std::exp(at * std::log1p(r));
}

// ---- Diagram axes ----------------------------------------------------------------------------

// An axis for the largest value x and the smallest value dataMin: maximum, major and minor step
// (1, 2 or 5 times a power of ten) and the axis start (0, lowered by whole major steps).
void AxisScaleSteps(Single x, Single& max, Single& major, Single& minor, Single& axisMin, Single dataMin);

// v rounded up to an axis maximum of 1, 2 or 5 times a power of ten (v = 0 gives 1, a value out
// of reach gives 0); leaves the tick steps in the program-wide ScaleMajorStep and ScaleMinorStep
// (application state), except in those two cases.
Single NiceScaleValue(double v);

}  // namespace qn7
