// Internal rates of measures and packages, the present-value factor and the ranking, against rates
// worked out independently: PVF(r, n) = (1 - (1 + r)^-n) / r solved for r by hand or table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "common/numeric_helpers.h"
#include "economy/investment/total_analys_calcyl_class.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "platform/form_access.h"
#include "runtime/variant.h"

namespace qn7 {
namespace {

using TA = TotalAnalysClass;

// The present-value factor, written out for the checks (not the code's).
double PresentWorthFactor(double r, double n) { return (1.0 - std::pow(1.0 + r, -n)) / r; }

struct Position {
  Single cost, saving, life;
};

// Positions 1.. of a package: investment, yearly saving (carrier 0) and life.
void Fill(TA& a, std::initializer_list<Position> positions) {
  int i = 1;
  for (const Position& p : positions) {
    a.Entry(TA::kostnad, i) = p.cost;
    a.Carrier(TA::Besparing, 0, i) = p.saving;
    a.Entry(TA::Brukstid, i) = p.life;
    ++i;
  }
}

TEST(MeasureRate, GetRentFindsTheRateWhoseCapitalRecoveryFactorIsTheSavingPerKrona) {
  // x = 1 / PVF(0.08, 20) = 1 / 9.818147 = 0.1018522: the rate is 8 %, not a grid point near it.
  const Single x = static_cast<Single>(1.0 / PresentWorthFactor(0.08, 20));
  EXPECT_NEAR(GetRent(x, 20), 8.0, 0.0005);
}

TEST(MeasureRate, GetRentSolvesCashFlowsToAHundredthOfAPointAndKeepsLossesNegative) {
  // Investment, yearly saving, life; the rate r solves saving x PVF(r, n) = investment, found by
  // bisection on the present value outside this code (PVF(r, n) = (1 - (1 + r)^-n) / r):
  struct Case {
    Single investment, saving, life;
    double rate;
  };
  const Case cases[] = {
      {1000, 100, 20, 7.7547},    // PVF(0.077547, 20) = 10.000
      {5000, 400, 30, 6.9275},    // PVF(0.069275, 30) = 12.500
      {100, 50, 3, 23.3752},      // PVF(0.233752, 3) = 2.000
      {1000, 40, 20, -2.0372},    // 40 x 20 = 800 < 1000: PVF(-0.020372, 20) = 25.000
      {26000, 700, 40, 0.3665},   // 700 x 40 = 28000 just above 26000: PVF(0.003665, 40) = 37.143
      {1000, 500, 40, 50.0000},   // PVF(0.5, 40) = (1 - 1.5^-40) / 0.5 = 2.0000000
      {1000, 5, 20, -16.0531},    // 5 kr a year for 20 years: most of it lost, still a rate
      {1000, 1000, 1, 0.0000},    // the investment back after its only year: nothing earned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.investment << " + " << c.saving << " x " << c.life);
    EXPECT_NEAR(GetRent(c.saving / c.investment, c.life), c.rate, 0.00006);
  }
}

// Rates whose factors F = investment / saving were worked by hand:
//   5 %, 10 years: (1 - 1.05^-10) / 0.05 = 7.72173;  10 %, 20 years: (1 - 1.1^-20) / 0.1 = 8.51356;
//   -3.18 %, 10 years: 0.9682^-10 = e^(10 x 0.032317) = 1.38149, (1 - 1.38149) / -0.0318 = 12.00;
//   -10.96 %, 10 years: 0.8904^-10 = e^1.16084 = 3.19254, (1 - 3.19254) / -0.1096 = 20.00;
//   5.75 %, 10.5 years: 1.0575^-10.5 = e^(-10.5 x 0.055908) = 0.55597, 0.44403 / 0.0575 = 7.722;
//   0 %: the factor is the number of years.
TEST(MeasureRate, GetRentFindsTheRatesWorkedByHand) {
  struct Case {
    float F;
    float n;
    double rate, tolerance;
  };
  const Case cases[] = {
      {7.7217f, 10.0f, 5.000, 0.001}, {8.5136f, 20.0f, 10.000, 0.001}, {10.0f, 10.0f, 0.0, 0.0001},
      {12.0f, 10.0f, -3.18, 0.01},    {20.0f, 10.0f, -10.96, 0.01},    {7.7217f, 10.5f, 5.75, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "F=" << c.F << " n=" << c.n);
    EXPECT_NEAR(GetRent(1.0f / c.F, c.n), c.rate, c.tolerance);
  }
}

// The rate (percent) at which `saving` a year over `life` years is worth `cost`: a plain bisection
// of the present value between -100 % and 1000 %, here and not in the code under test.
double RootOfPresentValue(double cost, double saving, double life) {
  double lo = -1.0 + 1e-12, hi = 10.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    double worth = 0.0;
    for (int t = 1; t <= static_cast<int>(life); ++t) worth += saving / std::pow(1.0 + mid, t);
    (worth > cost ? lo : hi) = mid;
  }
  return 50.0 * (lo + hi);
}

// Every rate search finds the root, also below -99 %, where a search that stopped there read a
// loss as break-even (0) or as its bound (-99, -99.9): a measure's own rate, a package of one
// position, the simple analysis's and the investment window's.
TEST(MeasureRate, EverySearchFindsTheRootDownToMinusAHundredPercent) {
  struct Case {
    Single cost, saving, life;
  };
  const Case cases[] = {
      {1000, 120, 10},  // 3.46 %
      {1000, 50, 10},   // a loss of some 11 % a year
      {1000, 5, 2},     // -92.9 %
      {1000, 8, 1},     // -99.2 %
      {1000, 3, 1},     // -99.7 %
      {1000, 0.5, 1},   // -99.95 %
      {1000, 1, 3},     // -89.9 %
      {5000, 2, 2},     // -97.97 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cost << " for " << c.saving << " x " << c.life);
    const double root = RootOfPresentValue(c.cost, c.saving, c.life);
    EXPECT_NEAR(GetRent(c.saving / c.cost, c.life), root, 1e-4);
    TA a;
    Fill(a, {{c.cost, c.saving, c.life}});
    EXPECT_NEAR(CalculateRent_Acc_TV(a, 1), root, 1e-4);
    EXPECT_NEAR(SolveEqualPoint(c.cost, c.saving, c.life, c.life, 0, 0, 1, 0), root, 1e-4);
    EXPECT_NEAR(TotalAnalysCalcylClass::Itteration_1(c.cost, c.saving, c.life, c.life, 0, 0, 1, 0).ToDouble(), root,
                1e-4);
  }
}

TEST(MeasureRate, AMeasureThatNeverPaysBackIsMarkedSo) {
  // No saving, a loss, or no life time: no rate exists; the marker ranks below every real rate.
  struct Case {
    Single x, n;
  };
  const Case cases[] = {{0.0f, 20}, {-0.1f, 20}, {0.5f, 0}, {0.5f, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " over " << c.n);
    EXPECT_EQ(GetRent(c.x, c.n), kNeverRepaysRate);
  }
  EXPECT_LT(kNeverRepaysRate, GetRent(0.0001f, 20));
  // 0.3 % back in the single year: 1 + r = 0.003, a rate of -99.7 %, not a bound at -99 %.
  EXPECT_NEAR(GetRent(0.003f, 1), -99.7, 1e-4);
}

TEST(PresentValueFactor, ThePackageSearchesFactorIsTheAnnuityFactor) {
  // PVF(0.05, 10) = (1 - 1.05^-10) / 0.05 = (1 - 0.6139133) / 0.05 = 7.721735.
  EXPECT_NEAR(AnnuityPresentValueFactor(0.05, 10), 7.7217, 0.0001);
  // At no interest the undiscounted years.
  EXPECT_EQ(AnnuityPresentValueFactor(0, 15), 15);
  // A negative rate discounts upwards: PVF(-0.1, 5) = (1 - 0.9^-5) / -0.1 = 6.935088.
  EXPECT_NEAR(AnnuityPresentValueFactor(-0.1, 5), 6.9351, 0.0005);
  for (const auto& [r, n] : {std::pair{0.05, 10.0}, std::pair{-0.1, 5.0}, std::pair{0.9, 30.0}}) {
    EXPECT_NEAR(AnnuityPresentValueFactor(r, n), PresentWorthFactor(r, n), 1e-9);
  }
}

TEST(PackageRate, CalculateRentAccTvSolvesThePackagesPresentValue) {
  struct Case {
    const char* what;
    std::initializer_list<Position> positions;
    int n;
    double rate;  // %
    double band;
  };
  const Case cases[] = {
      // 1000 kr, 100 kr a year for 20 years: PVF(r, 20) = 10 at r = 7.7547 %.
      {"one measure", {{1000, 100, 20}}, 1, 7.7547, 0.02},
      // 1500 kr = 100 PVF(r, 20) + 80 PVF(r, 10): r = 8.1934 % (solved by bisection by hand).
      {"two measures", {{1000, 100, 20}, {500, 80, 10}}, 2, 8.1934, 0.02},
      // 1000 kr, 40 kr a year for 20 years never repays: 40 PVF(r, 20) = 1000 at r = -2.0372 %.
      {"does not repay", {{1000, 40, 20}}, 1, -2.0372, 0.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TA a;
    Fill(a, c.positions);
    EXPECT_NEAR(CalculateRent_Acc_TV(a, c.n), c.rate, c.band);
  }
}

// The package's rate to a thousandth of a point, as a measure's own rate is found: each r solves
// sum(saving x PVF(r, life)) = sum(cost) by bisection outside this code, the sides written out.
TEST(PackageRate, CalculateRentAccTvIsExactToAThousandthOfAPoint) {
  struct Case {
    const char* what;
    std::initializer_list<Position> positions;
    int n;
    double rate;  // %
  };
  const Case cases[] = {
      {"100 PVF(r, 20) = 1000", {{1000, 100, 20}}, 1, 7.75469},
      {"100 PVF(r, 20) + 80 PVF(r, 10) = 1500", {{1000, 100, 20}, {500, 80, 10}}, 2, 8.19339},
      {"40 PVF(r, 20) = 1000, a loss", {{1000, 40, 20}}, 1, -2.03716},
      // 2848.07 + 1942.36 + 709.57 = 5500.00 at 7.25343 %
      {"three lives", {{3000, 250, 25}, {2000, 150, 40}, {500, 120, 8}}, 3, 7.25343},
      // 972.74 + 810.22 + 217.04 = 2000.00 at 6.61972 %
      {"a short and a long life", {{1000, 120, 12}, {800, 60, 35}, {200, 45, 6}}, 3, 6.61972},
      // PVF(0.9, 30) = (1 - 1.9^-30) / 0.9 = 1.11111: 90 x 1.11111 = 100
      {"90 %", {{100, 90, 30}}, 1, 90.0},
      {"700 PVF(r, 40) = 26000, just above 0", {{26000, 700, 40}}, 1, 0.36652},
      {"500 PVF(r, 15) - 10 PVF(r, 30) = 6000, a losing position", {{5000, 500, 15}, {1000, -10, 30}}, 2, 2.45655},
      // Savings that sum below 0 and are not repaid undiscounted (13500 against 16000 kr): the
      // root below 0, each side valued at the end of year 40 to stay within the numbers.
      {"300 PVF(r, 40) + 500 PVF(r, 30) - 900 PVF(r, 15) = 16000", {{10000, 300, 40}, {6000, 500, 30}, {0, -900, 15}},
       3, -0.61660},
      {"100 PVF(r, 40) - 150 PVF(r, 15) = 3500", {{3000, 100, 40}, {500, -150, 15}}, 2, -1.94844},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TA a;
    Fill(a, c.positions);
    EXPECT_NEAR(CalculateRent_Acc_TV(a, c.n), c.rate, 0.001);
  }
}

// A loss that outlasts the savings: 100 kr a year for 15 years and -30 kr a year for 40, 2000 kr.
// Undiscounted it saves 1500 - 1200 = 300 kr, less than its cost, and the deeper the rate below
// 0 the more the 40-year loss weighs ((1 + r)^-40 grows fastest): (100 PVF(r, 15) - 30 PVF(r,
// 40)) / 70 is at most 300 / 70 = 4.3 (near 0) against 2000 / 70 = 28.6, so no rate repays it:
// it never repays, rather than ending at a bound of the search.
TEST(PackageRate, ALossOutlastingTheSavingsNeverRepays) {
  TA a;
  Fill(a, {{1000, 100, 15}, {1000, -30, 40}});
  Single rate = 0.0f;
  ASSERT_NO_THROW(rate = CalculateRent_Acc_TV(a, 2));
  EXPECT_EQ(rate, kNeverRepaysRate);
  // A package repaid only below -99 %: 1 kr back in one year for 1000 is -99.9 %.
  Fill(a, {{1000, 1, 1}});
  EXPECT_NEAR(CalculateRent_Acc_TV(a, 1), -99.9f, 1e-4f);
}

TEST(PackageRate, CalculateRentAccTvMarkers) {
  TA a;
  Fill(a, {{1000, 0, 20}, {500, 0, 10}});
  EXPECT_EQ(CalculateRent_Acc_TV(a, 2), -9999);  // no saving
  TA free;
  Fill(free, {{0, 100, 20}});
  EXPECT_EQ(CalculateRent_Acc_TV(free, 1), 99999);  // no investment: no payback time
  TA lifeless;
  Fill(lifeless, {{1000, 100, 0}});
  EXPECT_EQ(CalculateRent_Acc_TV(lifeless, 1), -9999);  // no life time
  // Savings that sum below 0 with no life, and a package whose gain lasts shorter than its loss:
  // -150 kr a year for 40 years against 100 for 15 is lost at every rate.
  Fill(lifeless, {{1000, 100, 0}, {1000, -200, 0}});
  EXPECT_EQ(CalculateRent_Acc_TV(lifeless, 2), -9999);
  TA losing;
  Fill(losing, {{3000, -150, 40}, {500, 100, 15}});
  EXPECT_EQ(CalculateRent_Acc_TV(losing, 2), kNeverRepaysRate);
}

// The present value of `saving` a year, each year discounted on its own, less nothing: the sum
// the bisection below weighs, written out here and not taken from the code under test.
double YearByYear(double r, double saving, double life) {
  double worth = 0.0;
  for (int t = 1; t <= static_cast<int>(life); ++t) worth += saving / std::pow(1.0 + r, t);
  return worth;
}

// The package's rate (percent) by a plain bisection of its present value: from 0 up when the
// savings repay the investments undiscounted, else between -100 % and 0; -100 where none is found.
double PackageRootByBisection(std::initializer_list<Position> positions) {
  double cost = 0.0, undiscounted = 0.0;
  for (const Position& p : positions) {
    cost += p.cost;
    undiscounted += static_cast<double>(p.saving) * p.life;
  }
  const auto npv = [&](double r) {
    double worth = -cost;
    for (const Position& p : positions) worth += YearByYear(r, p.saving, p.life);
    return worth;
  };
  double lo = undiscounted > cost ? 0.0 : -1.0 + 1e-12, hi = undiscounted > cost ? 10.0 : 0.0;
  if (!(npv(lo) > 0.0)) return kNeverRepaysRate;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (npv(mid) > 0.0 ? lo : hi) = mid;
  }
  return 50.0 * (lo + hi);
}

// The steps so far are rated by one rule in the analysis and in the investment window: a loss
// that outlasts shorter savings is rated by the root its present value has above 0, not read as
// never repaid because the loss outweighs all else near -100 %. Roots by the bisection above:
// 600 x 15 years - 20 x 40 for 2500 at 21.9819 %; 500 x 10 + 400 x 12 - 60 x 30 for 3000 at
// 25.3835 %; 100 x 15 + 30 x 40 for 3000, not repaid undiscounted, at -0.7511 %; 900 x 8 - 150
// x 25 for 6000 never repays.
TEST(PackageRate, TheWindowAndTheAnalysisRateTheStepsSoFarByOneRule) {
  struct Case {
    const char* what;
    std::initializer_list<Position> positions;
    double rate;  // %
  };
  const Case cases[] = {
      {"a longer-lived loss after a saving", {{2000, 600, 15}, {500, -20, 40}}, 21.98191},
      {"a longer-lived loss after two savings", {{1000, 500, 10}, {2000, 400, 12}, {0, -60, 30}}, 25.38348},
      {"not repaid undiscounted", {{1000, 100, 15}, {2000, 30, 40}}, -0.75115},
      {"a loss outlasting the saving", {{6000, 900, 8}, {0, -150, 25}}, kNeverRepaysRate},
      {"one measure", {{1000, 100, 20}}, 7.75469},
      // Yearly savings that sum to nothing or less, a loser outlived by two that gain (a tighter
      // envelope, a heat pump and a ventilation that costs more than it saves): 600 + 900 - 1600
      // = -100 kr a year, yet 24000 + 27000 - 24000 = 27000 kr undiscounted against 20000.
      {"savings summing below 0", {{10000, 600, 40}, {8000, 900, 30}, {2000, -1600, 15}}, 1.13996},
      {"savings summing to 0", {{10000, 600, 40}, {8000, 900, 30}, {2000, -1500, 15}}, 1.40754},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(PackageRootByBisection(c.positions), c.rate, 1e-4);
    TA a;
    Fill(a, c.positions);
    const int n = static_cast<int>(c.positions.size());
    MapFormAccess w{"Calcyl"};
    // Whole kr and years: the boxes' texts need no decimal sign.
    const auto text = [](Single v) { return std::to_string(static_cast<long>(v)); };
    int i = 0;
    for (const Position& p : c.positions) {
      w.Add("My_Kost", "TextBox", i).text = text(p.cost);
      w.Add("MyTBesp", "TextBox", i).text = text(p.saving);
      w.Add("MyBruk", "TextBox", i).text = text(p.life);
      ++i;
    }
    TotalAnalysCalcylClass calc;
    calc.SetWindow(&w);
    EXPECT_NEAR(CalculateRent_Acc_TV(a, n), c.rate, 1e-3);
    EXPECT_NEAR(calc.KalcylRäntaAccN(static_cast<Integer>(n - 1)), c.rate, 1e-3);
  }
}

// A measure's own rate, as the analysis and the window's steps give it: a free measure that saves
// is the best there is, one that does not never repays; a paid one its root (100 x 20 for 1000 at
// 7.7547 %, as above).
TEST(MeasureRate, AFreeMeasureIsRatedByItsOwnSaving) {
  EXPECT_EQ(MeasureRate(0.0f, 943.0f, 30.0f), 99999.0f);
  EXPECT_EQ(MeasureRate(0.0f, -943.0f, 30.0f), kNeverRepaysRate);
  EXPECT_EQ(MeasureRate(0.0f, 0.0f, 30.0f), kNeverRepaysRate);
  EXPECT_NEAR(MeasureRate(1000.0f, 100.0f, 20.0f), 7.7547, 1e-4);
  EXPECT_EQ(MeasureProfitability(0.0f, 943.0f), 99999.0f);
  EXPECT_EQ(MeasureProfitability(0.0f, -943.0f), 0.0f);
  EXPECT_EQ(MeasureProfitability(-10.0f, 5.0f), 999999.0f);
  EXPECT_EQ(MeasureProfitability(1000.0f, 100.0f), 0.1f);
}

TEST(Ranking, SorteraKeepsOrRanksByProfitability) {
  TA a;
  a.AntalÅtgärderValda = 3;
  a.Entry(TA::Lönsamhet, 1) = 0.2f;
  a.Entry(TA::Lönsamhet, 2) = 0.5f;
  a.Entry(TA::Lönsamhet, 3) = 0.5f;
  a.PlatsIndex(4) = 77;
  Sortera(a, 0);
  EXPECT_EQ(a.PlatsIndex(1), 1);
  EXPECT_EQ(a.PlatsIndex(2), 2);
  EXPECT_EQ(a.PlatsIndex(3), 3);
  // Falling profitability; of equal values the lower number first.
  Sortera(a, 1);
  EXPECT_EQ(a.PlatsIndex(1), 2);
  EXPECT_EQ(a.PlatsIndex(2), 3);
  EXPECT_EQ(a.PlatsIndex(3), 1);
  EXPECT_EQ(a.PlatsIndex(4), 77);  // beyond the selected measures nothing moves
}

}  // namespace
}  // namespace qn7
