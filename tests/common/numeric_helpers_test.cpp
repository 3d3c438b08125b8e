#include "common/numeric_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <type_traits>

#include "app/program.h"
#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class NumericState : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
};

// ---- Choices and limits ----------------------------------------------------------------------

// +0 and -0 compare equal but are told apart by their sign: they show which argument a tie returns.
TEST(NumericChoices, TiesReturnTheArgumentEachRuleNames) {
  EXPECT_FALSE(std::signbit(Maximum(0.0, -0.0)));  // first
  EXPECT_FALSE(std::signbit(Minimum(0.0, -0.0)));  // first
  EXPECT_TRUE(std::signbit(MaxValue(0.0, -0.0)));  // second
  EXPECT_FALSE(std::signbit(MinValue(0.0, -0.0)));  // first
  EXPECT_TRUE(std::signbit(Maximum(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(MinValue(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(MaxValue(-0.0, 0.0)));
}

TEST(NumericChoices, PickTheLargerOrSmallerAcrossTypes) {
  EXPECT_EQ(Maximum(2, 5), 5);
  EXPECT_EQ(Minimum(2, 5), 2);
  EXPECT_EQ(MaxValue(7.5f, Integer{1}), 7.5f);
  EXPECT_EQ(MinValue(7.5, 1), 1.0);
  EXPECT_EQ(Maximum(Integer{3}, 3.0), 3.0);
  static_assert(std::is_same_v<decltype(Maximum(Integer{3}, Integer{4})), Integer>);
  static_assert(std::is_same_v<decltype(MaxValue(Integer{3}, 3.0)), double>);
}

TEST(NumericChoices, LimitValueTestsTheLowerLimitFirst) {
  struct Case {
    double lower, value, upper, expected;
  };
  const Case cases[] = {
      {0, 5, 10, 5}, {0, -1, 10, 0}, {0, 11, 10, 10}, {0, 0, 10, 0}, {0, 10, 10, 10},
      {10, 5, 0, 10},  // lower above upper: below lower gives lower
      {10, 20, 0, 0},  // not below lower, above upper
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LimitValue(c.lower, c.value, c.upper), c.expected) << c.lower << " " << c.value << " " << c.upper;
  }
  EXPECT_EQ(ClampInteger(11, 0, 10), 10);
  EXPECT_EQ(ClampInteger(-1, 0, 10), 0);
  EXPECT_EQ(ClampInteger(5, 0, 10), 5);
}

TEST(NumericChoices, NearlyEqualNeedsADifferenceStrictlyBelowOneHundredth) {
  EXPECT_TRUE(NearlyEqual(2.995, 3));
  EXPECT_FALSE(NearlyEqual(2.9899, 3));
  EXPECT_FALSE(NearlyEqual(3.0101, 3));
  EXPECT_TRUE(NearlyEqual(3.0, 3));
  // The test is made on the binary values: 2.99 is held as 2.9900000000000002, whose difference
  // from 3 lies just below 0.01.
  EXPECT_TRUE(NearlyEqual(2.99, 3));
  // A Single is subtracted in Single arithmetic: 3 - 2.99f is 0.0099999905, below 0.01.
  EXPECT_TRUE(NearlyEqual(2.99f, 3));
}

TEST(NumericChoices, SizeClassBoundsBelongToTheMiddleClass) {
  EXPECT_EQ(SizeClassOf(300000), 2);
  EXPECT_EQ(SizeClassOf(1250000), 2);
  EXPECT_EQ(SizeClassOf(299999.9), 1);
  EXPECT_EQ(SizeClassOf(1250000.1), 3);
  EXPECT_EQ(SizeClassOf(0), 1);
}

// ---- Guarded arithmetic ----------------------------------------------------------------------

TEST(NumericGuarded, ModRealLeavesValuesNotAboveTheDivisor) {
  EXPECT_EQ(ModReal(725, 360), 5);
  EXPECT_EQ(ModReal(-30, 360), -30);
  EXPECT_EQ(ModReal(360, 360), 360);
  EXPECT_EQ(ModReal(720, 360), 0);
  EXPECT_DOUBLE_EQ(ModReal(370.5, 360), 10.5);
  EXPECT_EQ(ErrorNumberOf([] { ModReal(1e10, 1); }), 6);  // the quotient does not fit an Integer
  EXPECT_EQ(ErrorNumberOf([] { ModReal(5, 0); }), 11);
}

// The checked divisions stop on a zero divisor; they differ only in the error 0 / 0 raises.
TEST(NumericGuarded, CheckedDivisionsRaiseTheClassicErrors) {
  EXPECT_EQ(Divide(6, 4), 1.5);
  EXPECT_DOUBLE_EQ(Divide(-1, 1e-300), -1e300);  // a tiny divisor is no fault
  EXPECT_EQ(ErrorNumberOf([] { Divide(1, 0); }), 11);
  EXPECT_EQ(ErrorNumberOf([] { Divide(-1, -0.0); }), 11);
  EXPECT_EQ(ErrorNumberOf([] { Divide(0, 0); }), 6);

  EXPECT_EQ(DivideZeroDivisorError11(6, 4), 1.5);
  EXPECT_EQ(ErrorNumberOf([] { DivideZeroDivisorError11(1, 0); }), 11);
  EXPECT_EQ(ErrorNumberOf([] { DivideZeroDivisorError11(0, 0); }), 11);
}

TEST(NumericGuarded, DivisionsReturnTheirFallbacks) {
  EXPECT_EQ(SafeDivide(1, 0), 0);
  EXPECT_EQ(SafeDivide(6, 3), 2);
  EXPECT_EQ(SafeDivide(1e300, 1e-300), 1e25);   // overflow
  EXPECT_EQ(SafeDivide(-1e300, 1e-300), -1e25);
  EXPECT_EQ(SafeDivide(1e300, -1e-300), -1e25);

  EXPECT_EQ(DivideUnlessTiny(1, 1e-7), 0);
  EXPECT_EQ(DivideUnlessTiny(1, -1e-7), 0);
  EXPECT_EQ(DivideUnlessTiny(1, 4), 0.25);
  EXPECT_EQ(DivideUnlessTiny(1e304, 1e-5), 0);  // a failed division gives the empty value
}

// ---- Interpolation ---------------------------------------------------------------------------

TEST(NumericInterpolation, EachVariantKeepsItsOwnRules) {
  struct Case {
    const char* name;
    double got, expected;
  };
  const Case cases[] = {
      {"Linear inside", InterpolateLinear(25, 20, 70, 1, 6), 1.5},
      {"Linear below", InterpolateLinear(10, 20, 70, 1, 6), 1},
      {"Linear above", InterpolateLinear(80, 20, 70, 1, 6), 6},
      {"Linear at x1", InterpolateLinear(20, 20, 70, 1, 6), 1},
      {"Linear at x2", InterpolateLinear(70, 20, 70, 1, 6), 6},
      {"OrAverage coinciding", InterpolateOrAverage(5, 3, 3 + 1e-13, 2, 4), 3},
      {"OrAverage extrapolates", InterpolateOrAverage(30, 10, 20, 1, 2), 3},
      {"InRange inside", InterpolateInRange(15, 20, 10, 3, 1), 2},
      {"InRange zero width below", InterpolateInRange(9, 10, 10, 1, 2), 2},
      {"InRange zero width at", InterpolateInRange(10, 10, 10, 1, 2), 1},
      {"InRange margin", InterpolateInRange(20 - 5e-11, 20, 10, 3, 1), 3},
      {"EitherOrder descending", InterpolateEitherOrder(5, 10, 0, 1, 0), 0.5},
      {"EitherOrder ascending", InterpolateEitherOrder(5, 0, 10, 0, 1), 0.5},
      {"EitherOrder above", InterpolateEitherOrder(12, 10, 0, 1, 0), 1},
      {"EitherOrder below", InterpolateEitherOrder(-1, 10, 0, 1, 0), 0},
      {"EitherOrder same x", InterpolateEitherOrder(3, 3, 3, 7, 9), 7},
      {"Clamped coinciding above", InterpolateClamped(11, 0, 1e-11, 1, 2), 2},
      {"WithinRange coinciding above", InterpolateWithinRange(11, 0, 1e-11, 1, 2), 1},
      {"Clamped coinciding at", InterpolateClamped(0, 0, 1e-11, 1, 2), 1},
      {"Clamped inside", InterpolateClamped(5, 0, 10, 0, 100), 50},
      {"Clamped below", InterpolateClamped(-1, 0, 10, 0, 100), 0},
      {"WithinRange above", InterpolateWithinRange(11, 0, 10, 0, 100), 100},
      {"OrExtrapolate beyond", InterpolateOrExtrapolate(20, 0, 10, 0, 1), 2},
      {"OrExtrapolate coinciding", InterpolateOrExtrapolate(5, 3, 3, 7, 9), 7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.name;
}

TEST(NumericInterpolation, SinglesAreInterpolatedInSingles) {
  static_assert(std::is_same_v<decltype(InterpolateLinear(1.f, 0.f, 2.f, 0.f, 1.f)), float>);
  static_assert(std::is_same_v<decltype(InterpolateClamped(1.f, Integer{0}, 2.f, 0.f, 1.f)), float>);
  static_assert(std::is_same_v<decltype(InterpolateClamped(1.f, 0.0, 2.f, 0.f, 1.f)), double>);
  // 0.1f / 0.3f rounds differently in Single and in Double arithmetic.
  const float single = InterpolateOrExtrapolate(0.1f, 0.f, 0.3f, 0.f, 1.f);
  EXPECT_EQ(single, 0.1f / 0.3f);
}

TEST(NumericSort, SortsPairsByXKeepingEqualXInOrder) {
  const std::array<Single, 5> srcX{9, 3, 1, 2, 9};
  const std::array<Single, 5> srcY{0, 10, 20, 30, 0};
  std::array<Single, 5> dstX{-1, -1, -1, -1, -1};
  std::array<Single, 5> dstY{-1, -1, -1, -1, -1};
  SortPairsByX(srcX, 1, 3, srcY, dstX, dstY);
  EXPECT_EQ(dstX, (std::array<Single, 5>{-1, 1, 2, 3, -1}));
  EXPECT_EQ(dstY, (std::array<Single, 5>{-1, 20, 30, 10, -1}));

  std::array<Single, 4> x{1, 1, 0, 1};
  std::array<Single, 4> y{1, 2, 3, 4};
  SortPairsByX(x, 0, 3, y, x, y);  // in place
  EXPECT_EQ(x, (std::array<Single, 4>{0, 1, 1, 1}));
  EXPECT_EQ(y, (std::array<Single, 4>{3, 1, 2, 4}));
}

TEST(NumericSort, ArraysThatDoNotCoverTheRangeAreAnIndexError) {
  std::array<Single, 3> a{3, 2, 1};
  std::array<Single, 2> shortOne{0, 0};
  EXPECT_EQ(ErrorNumberOf([&] { SortPairsByX(a, 0, 3, a, a, a); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { SortPairsByX(a, 0, 2, a, shortOne, a); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { SortPairsByX(a, -1, 1, a, a, a); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { SortPairsByX(a, 2, 1, a, shortOne, a); }), 0);  // empty range
}

// ---- Present values and the internal rate ----------------------------------------------------

// The two sides of the balance at 5 %, one at a time: 100 a year over 10 years is worth
// 100 (1 - 1.05^-10) / 0.05 = 772.17; the investment's worth is its cost with the renewals and the
// unused rest discounted (1000 renewed at 20 over 30, half of the renewal left: 1000 + 1000 / 1.05^20
// - 500 / 1.05^30 = 1261.2; without the rest 1376.89, as over 40 years with two whole lives; a
// 20-year life over 10, half left: 1000 - 500 / 1.05^10 = 693.04).
TEST(NumericPresentValue, TheBalanceValuesTheSavingsAndTheInvestment) {
  EXPECT_NEAR(EqualPointBalance(0.05, 0, 100, 10, 10, false), 772.17, 0.01);
  struct Case {
    double period, life;
    bool residual;
    double worth;
  };
  const Case cases[] = {
      {30, 20, true, 1261.2}, {30, 20, false, 1376.89}, {40, 20, true, 1376.89}, {10, 20, true, 693.04},
      {20, 20, true, 1000},   {10, -20, true, 693.04},  {10, -20, false, 1000},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(-EqualPointBalance(0.05, 1000, 0, c.period, c.life, c.residual), c.worth, 0.05)
        << c.period << " " << c.life << " " << c.residual;
}

TEST(NumericPresentValue, SolveEqualPointFindsTheInternalRate) {
  // 200 x PVF(r, 10) = 1000 at r = 15.0984 %; 50 x PVF(r, 10) = 1000 at r = -10.9560 %, a loss
  // (both by bisection outside this code); 100 x 10 = 1000 exactly at 0 %.
  EXPECT_NEAR(SolveEqualPoint(1000, 200, 10, 10, 0, 0, 1, 0), 15.0984, 0.001);
  EXPECT_NEAR(SolveEqualPoint(1000, 50, 10, 10, 0, 0, 1, 0), -10.9560, 0.001);
  EXPECT_NEAR(SolveEqualPoint(1000, 100, 10, 10, 0, 0, 1, 0), 0.0, 0.0001);
  // Nothing saved: never repaid, not a rate of 0.
  EXPECT_EQ(SolveEqualPoint(1000, 0, 10, 10, 0, 0, 1, 0), kNeverRepaysRate);
  // Below -99 %: 1000 back as 1 kr over a year, 1 / (1 + r) = 1000 at r = -99.9 %; 1 kr a year
  // over 2 years: 1 / (1 + r) + 1 / (1 + r)^2 = 1000 at 1 + r = (1 + sqrt(4001)) / 2000, r = -96.79 %.
  EXPECT_NEAR(SolveEqualPoint(1000, 1, 1, 1, 0, 0, 1, 0), -99.9, 1e-4);
  EXPECT_NEAR(SolveEqualPoint(1000, 1, 2, 2, 0, 0, 1, 0), -96.7873, 1e-3);
  // Nothing invested: the savings never come down to it and the search does not settle.
  EXPECT_EQ(SolveEqualPoint(0, 1, 10, 10, 0, 0, 1, 0), -999);
}

// Renewals and residual values within the period, each rate by bisection outside this code with
// the present values written out (v = 1 / (1 + r)):
//   1000 renewed at 10 and 20 for 200 a year over 30: 1000 (1 + v^10 + v^20) = 200 PVF(r, 30)
//     at r = 15.0984 %: 1305.14 on both sides (the renewals repeat the one-life case);
//   over 25 with the last renewal half used: 1000 (1 + v^10 + v^20 - 0.5 v^25) = 200 PVF(r, 25)
//     at 14.9945 %: 1293.25;
//   a 20-year life over 10 years, half its worth left: 1000 - 500 v^10 = 150 PVF(r, 10) at
//     12.1748 %: 841.50;
//   renewed for 60 a year over 30, a loss: 1000 (1 + v^10 + v^20) = 60 PVF(r, 30) at -8.3515 %:
//     9113.2;
//   an 80-year life over 50, 375 left: 1000 - 375 v^50 = 30 PVF(r, 50) at 2.3261 %: 881.23;
//   a 20-year life renewed once over 30, half the renewal left: 1000 (1 + v^20 - 0.5 v^30) =
//     150 PVF(r, 30) at 13.7910 %: 1065.11;
//   renewed at 20 and 40 over 45, three quarters of the last left: 1000 (1 + v^20 + v^40 -
//     0.75 v^45) = 120 PVF(r, 45) at 10.2926 %: 1151.69;
//   renewals discounted at a fixed 5 %: 1000 (1 + 1.05^-10 + 1.05^-20) = 1990.80 = 200 PVF(r, 30)
//     at 9.3604 %.
// At -99 % these present values are 100^years, beyond a Single: the search ended there with 0
// (or the overflow error).
TEST(NumericPresentValue, SolveEqualPointWithRenewalsAndResidualValues) {
  struct Case {
    Single investment, saving, period, life;
    Integer reinvest, residual, useFixed;
    double rate;
  };
  const Case cases[] = {
      {1000, 200, 30, 10, 1, 0, 0, 15.0984}, {1000, 200, 25, 10, 1, 1, 0, 14.9945},
      {1000, 150, 10, 20, 0, 1, 0, 12.1748}, {1000, 60, 30, 10, 1, 0, 0, -8.3515},
      {1000, 30, 50, 80, 0, 1, 0, 2.3261},   {1000, 120, 45, 20, 1, 1, 0, 10.2926},
      {1000, 200, 30, 10, 1, 0, 1, 9.3604},  {1000, 150, 30, 20, 1, 1, 0, 13.7910},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.investment << " for " << c.saving << " over " << c.period << ", life "
                                    << c.life << (c.reinvest ? " renewed" : "") << (c.residual ? ", residual" : ""));
    EXPECT_NEAR(SolveEqualPoint(c.investment, c.saving, c.period, c.life, 5.0f, c.useFixed, c.reinvest, c.residual),
                c.rate, 0.001);
    EXPECT_GT(EqualPointBalance(c.rate / 100.0 - 0.0001, c.investment, c.saving, c.period,
                                c.reinvest ? c.life : -c.life, c.residual == 1,
                                c.useFixed ? std::optional<double>(0.05) : std::nullopt),
              0.0);
  }
}

// ---- Diagram axes ----------------------------------------------------------------------------

TEST(NumericAxis, AxisScaleStepsPicksOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    Single x, max, major, minor;
  };
  const Case cases[] = {
      {37, 50, 10, 5},      {15, 20, 10, 2},  {70, 100, 10, 5}, {100, 200, 100, 20},
      {0.37f, 2, 1, 0.2f},  {0, 1, 0.1f, 0.05f},
      {1000, 2000, 1000, 200},  // log10 held as a Single: 1000 counts as 10^3, P = 10^4
      {1, 2, 1, 0.2f},
  };
  for (const Case& c : cases) {
    Single max = -1, major = -1, minor = -1, axisMin = -1;
    AxisScaleSteps(c.x, max, major, minor, axisMin, 0);
    EXPECT_FLOAT_EQ(max, c.max) << c.x;
    EXPECT_FLOAT_EQ(major, c.major) << c.x;
    EXPECT_FLOAT_EQ(minor, c.minor) << c.x;
    EXPECT_EQ(axisMin, 0) << c.x;
  }
}

TEST(NumericAxis, AxisStartGoesDownInWholeMajorSteps) {
  Single max, major, minor, axisMin;
  AxisScaleSteps(37, max, major, minor, axisMin, -12);
  EXPECT_EQ(axisMin, -20);
  AxisScaleSteps(37, max, major, minor, axisMin, -10);
  EXPECT_EQ(axisMin, -10);
  // A stray data value far below does not hold the program in a loop.
  AxisScaleSteps(37, max, major, minor, axisMin, -1e30f);
  EXPECT_LE(axisMin, -1e30f);
  EXPECT_TRUE(std::isfinite(axisMin));
}

TEST_F(NumericState, NiceScaleValueRoundsUpAndLeavesItsSteps) {
  struct Case {
    double v;
    Single value, major, minor;
  };
  const Case cases[] = {
      {37, 50, 10, 5},     {100, 200, 100, 20}, {2, 5, 1, 0.5f},     {1.5, 2, 1, 0.2f},
      {0.3, 0.5f, 0.1f, 0.05f}, {1, 1, 0.2f, 0.1f}, {0.5, 0.5f, 0.1f, 0.05f}, {0.15, 0.2f, 0.1f, 0.02f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(NiceScaleValue(c.v), c.value) << c.v;
    EXPECT_FLOAT_EQ(appState().ScaleMajorStep, c.major) << c.v;
    EXPECT_FLOAT_EQ(appState().ScaleMinorStep, c.minor) << c.v;
  }
}

TEST_F(NumericState, NiceScaleValueOutOfReachLeavesTheStepsUnchanged) {
  NiceScaleValue(37);
  for (double v : {-5.0, 5e20, 1e-21}) {
    EXPECT_EQ(NiceScaleValue(v), 0) << v;
    EXPECT_EQ(appState().ScaleMajorStep, 10) << v;
    EXPECT_EQ(appState().ScaleMinorStep, 5) << v;
  }
  EXPECT_EQ(NiceScaleValue(0), 1);
  EXPECT_EQ(appState().ScaleMajorStep, 10);
}

TEST(SignificantText, RoundsHalvesUpAndWritesASingle) {
  struct Case {
    float value;
    Integer digits;
    const char* text;
  };
  const Case cases[] = {
      {0.34567f, 2, "0.35"},
      {1234.5f, 2, "1200"},
      {0.f, 2, "0"},
      {-1.25f, 2, "-1.2"},  // halves go up, towards plus infinity
      {1.25f, 2, "1.3"},
      {0.0000123456f, 3, "1.23E-05"},
      {0.000123456f, 3, "0.000123"},
      {0.35f, 2, "0.35"},
  };
  for (const Case& c : cases) EXPECT_EQ(SignificantText(c.value, c.digits), c.text) << c.value;
}

}  // namespace
}  // namespace qn7
