#include <gtest/gtest.h>

#include <string>

#include "calc/step_table.h"
#include "common/numeric_helpers.h"
#include "economy/investment/total_analys_calcyl_class.h"
#include "platform/form_access.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using C = TotalAnalysCalcylClass;

// Present values of an investment of 100 at 5 % (1.05^10 = 1.628895, 1.05^20 = 2.653298,
// 1.05^25 = 3.386355, 1.05^40 = 7.039989):
//   10 years of a 20-year life, residual 50 taken off: 100 - 50 / 1.628895 = 69.3043;
//   25 years: renewed once at 20, three quarters of it unused: 100 + 37.6889 - 75 / 3.386355 = 115.5412;
//   40 years: 100 + 100 / 2.653298 = 137.6889; 60 years: + 100 / 7.039989 = 151.8935.
TEST(InvestmentPresentValueTest, RenewalsAndResidualValues) {
  struct Case {
    float T, L;
    short restFlag;
    float expected;
  };
  const Case cases[] = {
      {10, 20, 1, 69.3043f},  {10, 20, 0, 100.0f},    {25, 20, 1, 115.5412f}, {40, 20, 0, 137.6889f},
      {60, 20, 0, 151.8935f}, {0, 20, 1, 0.0f},       {10, -20, 1, 69.3043f}, {10, -20, 0, 100.0f},
      {30, -20, 1, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " L=" << c.L << " rest=" << c.restFlag);
    EXPECT_NEAR(C::NuValueInvest(c.T, 100.0f, c.L, 5.0f, c.restFlag, 0.0f), c.expected, 0.001f);
  }
  // Interest and inflation enter as their difference: 7 % with 2 % inflation is 5 % real.
  EXPECT_NEAR(C::NuValueInvest(10, 100, 20, 7, 1, 2), 69.3043f, 0.001f);
}

TEST(InvestmentRateTest, ProfitabilityRateOfOneMeasure) {
  // 7721.73 invested for 1000 a year over 10 years pays 5 % (the factor worked above).
  const Variant p = C::Itteration_1(7721.73f, 1000.0f, 10, 10, 0, 0, 1, 0);
  ASSERT_EQ(p.Type(), VbVarType::Single);
  EXPECT_NEAR(p.ToDouble(), 5.0, 0.005);
  // 1000 invested for 80 a year over 10 years loses money: 80 x PVF(r, 10) = 1000 at r = -3.8642 %
  // (solved by bisection outside this code), a negative rate, not 0.
  const Variant loss = C::Itteration_1(1000.0f, 80.0f, 10, 10, 0, 0, 1, 0);
  ASSERT_EQ(loss.Type(), VbVarType::Single);
  EXPECT_NEAR(loss.ToDouble(), -3.8642, 0.0005);
  // Nothing saved: never repaid, not a rate of 0.
  const Variant none = C::Itteration_1(1000.0f, 0.0f, 10, 10, 0, 0, 1, 0);
  EXPECT_EQ(none.ToDouble(), kNeverRepaysRate);
  // Repaid only below -99 %: 2 kr back in one year for 1000 is 2 / (1 + r) = 1000, -99.8 %.
  EXPECT_NEAR(C::Itteration_1(1000.0f, 2.0f, 1, 1, 0, 0, 1, 0).ToDouble(), -99.8, 1e-4);
  // Nothing invested: every rate pays, no rate settles: -999.
  const Variant endless = C::Itteration_1(0.0f, 1e6f, 10, 10, 0, 0, 1, 0);
  EXPECT_EQ(endless.Type(), VbVarType::Integer);
  EXPECT_EQ(endless.ToDouble(), -999.0);
}

// With a renewal or a residual value the rate is found, not an overflow: the present values at
// -99 % are 100^years. The same cash flows as the equal point's (rates by bisection outside this
// code, v = 1 / (1 + r)): 1000 (1 + v^10 + v^20) = 200 PVF(r, 30) at 15.0984 %; 1000 (1 + v^10 +
// v^20 - 0.5 v^25) = 200 PVF(r, 25) at 14.9945 %; 1000 - 375 v^50 = 30 PVF(r, 50) at 2.3261 %;
// 1000 (1 + v^10 + v^20) = 60 PVF(r, 30) at -8.3515 %; discounted at a fixed 5 %, 1990.80 =
// 200 PVF(r, 30) at 9.3604 %.
TEST(InvestmentRateTest, RenewalsAndResidualValuesGiveTheirRate) {
  struct Case {
    Single I, E, T, L;
    Integer fixMode, reinvest, restFlag;
    double rate;
  };
  const Case cases[] = {
      {1000, 200, 30, 10, 0, 1, 0, 15.0984}, {1000, 200, 25, 10, 0, 1, 1, 14.9945},
      {1000, 30, 50, 80, 0, 0, 1, 2.3261},   {1000, 60, 30, 10, 0, 1, 0, -8.3515},
      {1000, 200, 30, 10, 1, 1, 0, 9.3604},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.I << " for " << c.E << " over " << c.T << ", life " << c.L);
    Variant p;
    ASSERT_NO_THROW(p = C::Itteration_1(c.I, c.E, c.T, c.L, 5.0f, c.fixMode, c.reinvest, c.restFlag));
    ASSERT_EQ(p.Type(), VbVarType::Single);
    EXPECT_NEAR(p.ToDouble(), c.rate, 0.001);
  }
}

// Capital recovery factors: at 10 % over 10 years 0.1 / (1 - 1.1^-10) = 0.1 / 0.614457 = 0.162745;
// at practically no interest 1/p. Ten years of 5 % a year repay nothing.
TEST(InvestmentRateTest, CapitalRecoveryRateAndYears) {
  EXPECT_EQ(C::Calc(0.05, 10), 0.0);
  EXPECT_NEAR(C::Calc(0.1627, 10), 10.0, 0.02);
  EXPECT_NEAR(C::Calc(0.162745, 10), 10.0, 0.001);
  // Above 40 %: 0.5 / (1 - 1.490778^-10) = 0.5 at 49.0778 %; 0.7 over 3 years at 48.7184 % (both
  // by bisection outside this code); the diagram read 0 there.
  EXPECT_NEAR(C::Calc(0.5, 10), 49.0778, 0.0005);
  EXPECT_NEAR(C::Calc(0.7, 3), 48.7184, 0.0005);
  EXPECT_NEAR(C::Pcalc(0.1), 10.0, 0.01);
  EXPECT_NEAR(C::Pcalc(0.05), 20.0, 0.03);
  EXPECT_NEAR(C::Pcalc(0.25), 4.0, 0.01);
  // Beyond 40 years: 1 / 0.01 = 100 years (the search overflowed there).
  EXPECT_NEAR(C::Pcalc(0.01), 100.0, 0.01);
}

TEST(InvestmentNumbersTest, FloorNextAndTexts) {
  EXPECT_EQ(C::FLOOR(2.7), 2);
  EXPECT_EQ(C::FLOOR(-2.7), -2);
  EXPECT_EQ(C::FLOOR(3), 3);
  EXPECT_EQ(NextStep(5, 0.002f), 10);
  EXPECT_EQ(NextStep(5, 0.0005f), 6);
  EXPECT_EQ(NextStep(20, 0.002f), 30);
  int fine[14] = {}, coarse[10] = {};
  for (int k = 0, i = 0; k < 14; ++k) fine[k] = i = NextStep(i, 0.0f);
  for (int k = 0, i = 0; k < 10; ++k) coarse[k] = i = NextStep(i, 1.0f);
  const int fineExpected[14] = {1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50};
  const int coarseExpected[10] = {1, 2, 5, 10, 15, 20, 30, 50, 70, 90};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(fine[k], fineExpected[k]) << k;
  for (int k = 0; k < 10; ++k) EXPECT_EQ(coarse[k], coarseExpected[k]) << k;

  ScopedLocaleSigns swedish(swedishLocaleSigns());
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {{0, "0"},           {5e-11, "0"},           {12.345, "12,3"},      {-0.5, "-0,500"},
                        {99999, "99999"},   {123456, "123E+3"},     {2500000, "2,50E+6"},  {25000000, "25,0E+6"},
                        {250000000, "250E+6"}, {3.7e9, "4E+9"},      {2.5e12, "2,50E+12"}};
  for (const Case& c : cases) EXPECT_EQ(C::NStr(c.v), c.text) << c.v;
  EXPECT_EQ(test::ErrorNumberOf([] { C::Log10(0); }), 5);
  EXPECT_NEAR(C::Log10(1000), 3.0, 1e-12);
}

// The window of the readers: two measures.
class InvestmentWindowTest : public testing::Test {
 protected:
  MapFormAccess w{"Calcyl"};
  C calc;
  void SetUp() override {
    w.Add("Nro", "TextBox").text = "2";
    const char* names[] = {"Tak", "Fönster"};
    for (int i = 0; i < 2; ++i) {
      w.Add("MyName", "TextBox", i).text = names[i];
      w.Add("MyKostp", "TextBox", i);
      w.Add("MyTBesp", "TextBox", i);
      w.Add("My_Kost", "TextBox", i);
      w.Add("MyBruk", "TextBox", i);
      w.Add("SOEBespData", "ListBox", i).items = {"kkr", "Mkr"};
    }
    calc.SetWindow(&w);
  }
};

// Two measures worth 5 % together: 1000 a year for 10 years and 500 a year for 20 years are worth
// 1000 x 7.72173 + 500 x 12.46221 = 13952.84 at 5 %; paid as 7000 and 6952.84.
TEST_F(InvestmentWindowTest, AccumulatedRateOfTheWindowsMeasures) {
  w.At({"MyTBesp", 0}).text = "1000";
  w.At({"MyTBesp", 1}).text = "500";
  w.At({"MyBruk", 0}).text = "10";
  w.At({"MyBruk", 1}).text = "20";
  w.At({"My_Kost", 0}).text = "7000";
  w.At({"My_Kost", 1}).text = "6952,84";
  EXPECT_NEAR(calc.KalcylRäntaAccN(1), 5.0f, 0.02f);
  // The first alone: 7000 for 1000 a year over 10 years; 1.07^-10 = 0.508349 gives 7.02358, so
  // just above 7 %.
  EXPECT_NEAR(calc.KalcylRäntaAccN(0), 7.07f, 0.03f);
  // 10000 back over 10 years of 1000: no interest at all.
  w.At({"My_Kost", 0}).text = "10000";
  EXPECT_NEAR(calc.KalcylRäntaAccN(0), 0.0f, 0.01f);
  // Nothing saved never repays (the analysis's marker of a package without saving, shown as
  // never repaid); savings with nothing invested repay at any rate.
  w.At({"MyTBesp", 0}).text = "0";
  w.At({"MyTBesp", 1}).text = "0";
  EXPECT_EQ(calc.KalcylRäntaAccN(1), -9999.0f);
  EXPECT_LE(calc.KalcylRäntaAccN(1), kNeverRepaysRate);
  w.At({"MyTBesp", 0}).text = "1000";
  w.At({"My_Kost", 0}).text = "0";
  w.At({"My_Kost", 1}).text = "0";
  EXPECT_EQ(calc.KalcylRäntaAccN(1), 99999.0f);
}

// A package that loses money has its negative rate, so that no demand of 0 % or more counts it:
// 80 a year over 10 years and 50 over 20 are worth 80 PVF(-0.02, 10) + 50 PVF(-0.02, 20) =
// 80 x 11.19406 + 50 x 24.89425 = 895.52 + 1244.71 = 2140.24 at -2 %; paid as 1400 and 740.24.
// For 1900 the rate is -0.6439 % (bisection outside this code).
TEST_F(InvestmentWindowTest, AccumulatedRateOfALoss) {
  w.At({"MyTBesp", 0}).text = "80";
  w.At({"MyTBesp", 1}).text = "50";
  w.At({"MyBruk", 0}).text = "10";
  w.At({"MyBruk", 1}).text = "20";
  w.At({"My_Kost", 0}).text = "1400";
  w.At({"My_Kost", 1}).text = "740,237";
  EXPECT_NEAR(calc.KalcylRäntaAccN(1), -2.0f, 0.001f);
  w.At({"My_Kost", 1}).text = "500";
  EXPECT_NEAR(calc.KalcylRäntaAccN(1), -0.6439f, 0.001f);
  // One year of 80 + 50 for 1,001,400: 130 / (1 + r) = 1001400 at 1 + r = 0.000129818, a rate of
  // -99.98702 %, not the -99 % a search stopping there gave.
  w.At({"MyBruk", 0}).text = "1";
  w.At({"MyBruk", 1}).text = "1";
  w.At({"My_Kost", 1}).text = "1000000";
  EXPECT_NEAR(calc.KalcylRäntaAccN(1), -99.98702f, 2e-4f);
}

TEST_F(InvestmentWindowTest, UnitScales) {
  EXPECT_EQ(C::SOKost(2.5f), 2500.0f);
  EXPECT_EQ(C::SOBespI(2500.0f), 2.5f);
}

}  // namespace
}  // namespace qn7
