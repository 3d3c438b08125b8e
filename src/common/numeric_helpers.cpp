#include "common/numeric_helpers.h"

#include <cmath>
#include <limits>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "common/value_functions.h"

namespace qn7 {

Integer SignOf(double value) { return value < 0 ? Integer{-1} : Integer{1}; }

double RoundToSignificantDigits(double x, double n) {
  if (x == 0) return 0.0;
  // log10 and pow are exact at powers of ten, so the digit positions of 100, 1000 ... come out whole.
  const double p = std::pow(10.0, std::floor(std::log10(std::abs(x))));
  const double s = std::pow(10.0, n - 1);
  const double r = std::floor(x / p * s + 0.5) * p / s;
  if (!std::isfinite(r)) Raise(Err::Overflow);
  return r;
}

std::string SignificantText(Single value, Integer digits) { return CStr(CSng(RoundToSignificantDigits(value, digits))); }

// ---- Choices and limits ----------------------------------------------------------------------

Integer ClampInteger(Integer value, Integer lower, Integer upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

Integer SizeClassOf(double v) {
  if (v > 1250000.0) return 3;
  if (v < 300000.0) return 1;
  return 2;
}

// ---- Guarded arithmetic ----------------------------------------------------------------------

double ModReal(double x, double d) {
  if (x <= d) return x;
  if (d == 0) Raise(Err::DivisionByZero);
  const Integer q = CInt(Fix(x / d));
  return x - d * q;
}

void RaiseDivisionError(double a, bool zeroByZeroIsOverflow) {
  Raise(zeroByZeroIsOverflow && a == 0.0 ? Err::Overflow : Err::DivisionByZero);
}

double SafeDivide(double a, double b) {
  if (b == 0) return 0.0;
  const double q = a / b;
  if (!std::isfinite(q)) return SignOf(a) * 1e25 * SignOf(b);
  return q;
}

double DivideUnlessTiny(double a, double b) {
  if (std::abs(b) < 1e-6) return 0.0;
  const double q = a / b;
  if (!std::isfinite(q)) return 0.0;  // the empty value of a failed division
  return q;
}


// ---- Interpolation ---------------------------------------------------------------------------

void SortPairsByX(std::span<const Single> srcX, int from, int to, std::span<const Single> srcY,
                  std::span<Single> dstX, std::span<Single> dstY) {
  if (from > to) return;
  const auto covers = [from, to](std::size_t size) {
    return from >= 0 && static_cast<std::size_t>(to) < size;
  };
  if (!covers(srcX.size()) || !covers(srcY.size()) || !covers(dstX.size()) || !covers(dstY.size())) {
    Raise(Err::SubscriptOutOfRange);
  }
  for (int i = from; i <= to; ++i) {
    dstX[i] = srcX[i];
    dstY[i] = srcY[i];
  }
  // Exchanging neighbours out of order until none is left, as the classic scan did, gives the
  // stable order; insertion does the same exchanges without restarting the scan.
  for (int i = from + 1; i <= to; ++i) {
    const Single x = dstX[i];
    const Single y = dstY[i];
    int j = i - 1;
    while (j >= from && dstX[j] > x) {
      dstX[j + 1] = dstX[j];
      dstY[j + 1] = dstY[j];
      --j;
    }
    dstX[j + 1] = x;
    dstY[j + 1] = y;
  }
}

// ---- Present values and the internal rate ----------------------------------------------------

namespace {

// The investment's payments less its unused rest, valued `at` years from the start at rate r.
double InvestmentWorthAt(double r, double at, double investment, double period, double life, bool residual) {
  const auto moved = [&](double value, double when) { return value * std::pow(1.0 + r, at - when); };
  if (life <= 0) {
    const double L = -life;
    if (period > 0 && L > period && residual) return moved(investment, 0.0) - moved((L - period) / L * investment, period);
    return moved(investment, 0.0);
  }
  if (period <= 0) return 0.0;
  const double k = period / life - 1.0;
  if (k <= 0) {
    if (life > period && residual) return moved(investment, 0.0) - moved((life - period) / life * investment, period);
    return moved(investment, 0.0);
  }
  const double n = std::ceil(k);  // the renewals within the period
  double sum = moved(investment, 0.0);
  for (int s = 1; s <= static_cast<int>(n); ++s) sum += moved(investment, s * life);
  if (n != k && residual) sum -= moved((n - k) * investment, period);
  return sum;
}

}  // namespace

double EqualPointBalance(double r, double investment, double saving, double period, double life, bool residual,
                         std::optional<double> investmentRate) {
  if (!(period > 0)) {
    // Savings over no period count once, as the series does.
    const double rate = investmentRate.value_or(r);
    return saving - InvestmentWorthAt(rate, 0.0, investment, period, life, residual);
  }
  // Valued at the period's end below 0 %: a renewal's present value at -99 % is 100^years and
  // left the numbers.
  const double at = r < 0 ? period : 0.0;
  const double growth = std::expm1(period * std::log1p(r));  // (1 + r)^period - 1
  const double savings = r == 0 ? saving * period : (at > 0 ? saving * growth / r : saving * AnnuityPresentValueFactor(r, period));
  const double invested = investmentRate ? InvestmentWorthAt(*investmentRate, 0.0, investment, period, life, residual) *
                                               std::pow(1.0 + r, at)
                                         : InvestmentWorthAt(r, at, investment, period, life, residual);
  return savings - invested;
}

Single SolveEqualPoint(Single investment, Single saving, Single period, Single life, Single reinvestRate,
                       Integer useReinvestRate, Integer reinvest, Integer residual) {
  if (reinvest == 0) life = -std::abs(life);
  // Nothing saved: no rate makes the savings worth the investment.
  if (!(saving > 0)) return kNeverRepaysRate;
  const std::optional<double> fixedRate =
      useReinvestRate == 1 ? std::optional<double>(reinvestRate / 100.0) : std::nullopt;
  const auto balance = [&](double r) {
    return EqualPointBalance(r, investment, saving, period, life, residual == 1, fixedRate);
  };
  const std::optional<double> r = RateOfReturn(balance);
  if (r) return static_cast<Single>(*r * 100.0);
  // Still gaining at the top of the search: nothing to pay back, no rate settles.
  return balance(kLowestRateSearched) > 0.0 ? -999.0f : kNeverRepaysRate;
}

// ---- Diagram axes ----------------------------------------------------------------------------

void AxisScaleSteps(Single x, Single& max, Single& major, Single& minor, Single& axisMin, Single dataMin) {
  if (std::abs(x) < 1e-20f) {
    max = 1.0f;
    major = 0.1f;
    minor = 0.05f;
  } else {
    // The logarithm held as a Single, so that 1000 counts as 10^3 and P = 10^4 lies above it.
    const Single lg = static_cast<Single>(std::log(std::abs(static_cast<double>(x))) / std::log(10.0));
    const Single k = 1.0f - Fix(-lg);
    const Single P = static_cast<Single>(std::pow(10.0, static_cast<double>(k)));
    const double p = P;
    double mx, mj, mn;
    if (0.2 * p >= x) {
      mx = 0.2 * p, mj = 0.1 * p, mn = 0.02 * p;
    } else if (0.5 * p >= x) {
      mx = 0.5 * p, mj = 0.1 * p, mn = 0.05 * p;
    } else {
      mx = p, mj = 0.1 * p, mn = 0.05 * p;
    }
    max = static_cast<Single>(RoundToSignificantDigits(mx, 1));
    major = static_cast<Single>(RoundToSignificantDigits(mj, 1));
    minor = static_cast<Single>(RoundToSignificantDigits(mn, 1));
  }
  axisMin = 0.0f;
  if (!(major > 0) || !(dataMin < axisMin)) return;
  // Whole major steps down to the data; far below the steps are counted rather than walked, so
  // that a stray data value cannot hold the program in the loop.
  if (static_cast<double>(-dataMin) / major > 1e6) {
    axisMin = static_cast<Single>(-static_cast<double>(major) * std::ceil(-static_cast<double>(dataMin) / major));
    return;
  }
  while (dataMin < axisMin) axisMin -= major;
}

Single NiceScaleValue(double v) {
  AppState& st = appState();
  if (v == 0) return 1.0f;
  const auto keep = [&st](double value, double majorStep, double minorStep) {
    st.ScaleMajorStep = static_cast<Single>(majorStep);
    st.ScaleMinorStep = static_cast<Single>(minorStep);
    return static_cast<Single>(value);
  };
  if (v > 1) {
    for (int i = 0; i <= 20; ++i) {
      const double p = std::pow(10.0, i);
      if (v < p) return keep(p, 0.2 * p, 0.1 * p);
      if (v < 2 * p) return keep(2 * p, p, 0.2 * p);
      if (v < 5 * p) return keep(5 * p, p, 0.5 * p);
    }
  } else {
    for (int i = 0; i <= 20; ++i) {
      const double p = std::pow(10.0, -i);
      if (v > 5 * p) return keep(10 * p, 2 * p, p);
      if (v > 2 * p) return keep(5 * p, p, 0.5 * p);
      if (v > p) return keep(2 * p, p, 0.2 * p);
    }
  }
  return 0.0f;
}

}  // namespace qn7
