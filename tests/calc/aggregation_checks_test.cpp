// What the aggregation after a run promises its readers, checked on a whole run of a steady
// climate with an air-handling unit, whose fans add a gain that the bought heat does not
// balance: closed balances, months that add up to the year in every row and sub-part,
// transmission parts that add up to their totals, and a class table that adds up to the year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/steady_climate_fixture.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

using test::SteadyCase;
using test::SteadyClimateCases;

using Part = FysikalClass& (ResultatClass::*)();
constexpr Part kGainParts[] = {&ResultatClass::HeatRad,   &ResultatClass::HeatBatt, &ResultatClass::SolarPart,
                               &ResultatClass::PersonPart, &ResultatClass::FanPart,  &ResultatClass::AuxPart,
                               &ResultatClass::LightPart};
constexpr Part kCoolingParts[] = {&ResultatClass::CoolMachWater, &ResultatClass::CoolMachWaterFree,
                                  &ResultatClass::CoolBatt};
constexpr int kLossTransmissionParts[] = {6, 11, 16, 24, 1};

// The balance rows' records in row order 1..17 and their signs.
FysikalClass& Row(ResultatClass& set, int row, int subPart = 1) {
  if (row <= 7) return (set.*kGainParts[row - 1])();
  if (row <= 10) return (set.*kCoolingParts[row - 8])();
  if (row <= 15) return set.Transmission(subPart, kLossTransmissionParts[row - 11]);
  return row == 16 ? set.Vent(subPart) : set.OfriVent(subPart);
}
double Sign(int row) { return row >= 8 ? -1.0 : 1.0; }

double Gains(ResultatClass& set, int p) {
  double g = 0.0;
  for (int r = 1; r <= 7; ++r) g += Row(set, r).Ene(p);
  return g;
}
// The year counts sub-part 1 of a loss path as lost; a month nets what the path also gained.
double YearLosses(ResultatClass& set, int p) {
  double l = 0.0;
  for (int r = 8; r <= 17; ++r) l -= Row(set, r).Ene(p);
  return l;
}
double MonthLosses(ResultatClass& set, int p) {
  double l = 0.0;
  for (int r = 8; r <= 10; ++r) l -= Row(set, r).Ene(p);
  for (int r = 11; r <= 17; ++r) l += static_cast<double>(Row(set, r, 2).Ene(p)) - Row(set, r, 1).Ene(p);
  return l;
}

// Single sums of year energies of some 1e5 Wh/m2 keep about seven digits.
double Tolerance(double size, double absolute) { return std::max(absolute, 2e-7 * std::abs(size)); }

void ExpectTransmissionAddsUp(ResultatClass& set, const std::string& name) {
  for (int c = 1; c <= 2; ++c) {
    for (int p = 0; p <= 2; ++p) {
      SCOPED_TRACE(name + " sub-part " + std::to_string(c) + " period " + std::to_string(p));
      auto e = [&](int part) { return static_cast<double>(set.Transmission(c, part).Ene(p)); };
      const double size = std::abs(e(0)) + 1.0;
      for (int total : {6, 11, 16})
        EXPECT_NEAR(e(total - 4) + e(total - 3) + e(total - 2) + e(total - 1), e(total), Tolerance(size, 1e-3));
      EXPECT_NEAR(e(22) + e(23), e(24), Tolerance(size, 1e-3));
      EXPECT_NEAR(e(17) + e(18) + e(19) + e(20), e(21), Tolerance(size, 1e-3));
      EXPECT_NEAR(e(21) + e(24) + e(1), e(0), Tolerance(size, 1e-3));
    }
  }
}

class AggregatedSteadyRun : public SteadyClimateCases {};

TEST_P(AggregatedSteadyRun, BalancesCloseAndEveryViewAddsUpToTheYear) {
  const SteadyCase k = GetParam();
  Prepare(k);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const RunTables& rt = runTables();
  const BvInput& bv = Bv();
  ResultatClass& year = YearResult();

  // Without gains the heat bought for the rooms and the coil equals what leaves through the
  // envelope, the leakage and the exhaust air: conductance times temperature difference times
  // hours. The fans' electricity is a gain of its own, which the losses carry too.
  const int c = static_cast<int>(2.0f * k.outdoor);
  const double envelope = static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8);
  const double leakage = static_cast<double>(bv.Bv_Leaking) * bv.Bv_VOLYM / 3600.0 * 1215.6;
  const double flow = k.system != 0 ? balanceTables().Lv_SupplyAirFlow.at(1, 1, c) : 0.0;
  const double exhaust = flow * 1215.6 / 1000.0 * (1.0 - k.recovery / 100.0);
  const double expected = ((envelope + leakage) / bv.Bv_Totalyta + exhaust) * (k.indoor - k.outdoor) * 8760.0;
  const double heat = static_cast<double>(year.HeatRad().Ene(0)) + year.HeatBatt().Ene(0);
  EXPECT_NEAR(heat, expected, 1e-3 * expected);
  const double gains = Gains(year, 0);
  EXPECT_NEAR(YearLosses(year, 0), -(expected + year.FanPart().Ene(0)), 1e-3 * expected);

  // The year closes, and its day and night parts together (each takes half of their joint
  // difference); the months close in period 0.
  EXPECT_NEAR(gains + YearLosses(year, 0), 0.0, Tolerance(gains, 1e-3));
  EXPECT_NEAR(Gains(year, 1) + YearLosses(year, 1) + Gains(year, 2) + YearLosses(year, 2), 0.0,
              Tolerance(gains, 1e-3));
  for (int m = 1; m <= 12; ++m) {
    ResultatClass& month = MonthResults(1, m);
    const double g = Gains(month, 0);
    // Closed and fitted back to the year in rounds of Single arithmetic: a few ulps of the month.
    EXPECT_NEAR(g + MonthLosses(month, 0), 0.0, std::max(0.01, 1e-6 * std::abs(g))) << "month " << m;
  }

  // The months' rows add up to the year's.
  for (int r = 1; r <= 17; ++r) {
    for (int sub = 1; sub <= (r >= 11 ? 2 : 1); ++sub) {
      double months = 0.0;
      for (int m = 1; m <= 12; ++m) months += Row(MonthResults(1, m), r, sub).Ene(0);
      const double y = Row(year, r, sub).Ene(0);
      EXPECT_NEAR(months, y, Tolerance(y, 1e-3)) << "row " << r << " sub-part " << sub;
    }
  }

  ExpectTransmissionAddsUp(year, "year");
  for (int m = 0; m <= 12; ++m) ExpectTransmissionAddsUp(MonthResults(1, m), "month " + std::to_string(m));

  // The class table weighted by the class hours gives each row's closed year energy, losses
  // negative.
  const auto& table = balanceTables().Lv_ClassBalance;
  for (int p = 0; p <= 2; ++p) {
    for (int r = 1; r <= 17; ++r) {
      double e = 0.0;
      for (int t = kClassMin; t <= kClassMax; ++t) {
        const Single hours = rt.Kv_UserDayHours.at(p, t);
        if (hours > 0.0f) e += static_cast<double>(table.at(p, r, t)) * hours;
      }
      const double y = Sign(r) * Row(year, r).Ene(p);
      EXPECT_NEAR(e, y, Tolerance(y, 1e-3)) << "period " << p << " row " << r;
    }
  }
}

// In a steady state heat in equals heat out by itself: whatever the closing would spread over
// the heat-loss rows is a fault of the balance. The fans' electricity is a gain; the losses must
// carry it, or the heat bought must be less by it.
TEST_P(AggregatedSteadyRun, HeatInEqualsHeatOutBeforeTheClosing) {
  const SteadyCase k = GetParam();
  Prepare(k);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const RunTables& rt = runTables();
  ResultatClass& year = YearResult();
  const double gains = Gains(year, 0);
  const double tolerance = 1e-3 * gains;
  const RunTables::BalanceResidual& before = rt.BalanceBeforeClosing.at(0);
  EXPECT_NEAR(before.gains, gains, Tolerance(gains, 1e-3));
  EXPECT_NEAR(before.difference(), 0.0, tolerance) << "fans " << year.FanPart().Ene(0) << " Wh/m2";
  double monthsBefore = 0.0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(rt.BalanceBeforeClosing.at(m).difference(), 0.0, tolerance / 12) << "month " << m;
    monthsBefore += rt.BalanceBeforeClosing.at(m).gains;
  }
  EXPECT_NEAR(monthsBefore, gains, tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    SteadyClimate, AggregatedSteadyRun,
    ::testing::Values(SteadyCase{"FlowWithRecovery", -12.5f, 21.0f, 0.2f, 1, 12.0f, 60.0f, 0.9f},
                      SteadyCase{"FlowWithoutRecovery", -5.0f, 20.0f, 0.5f, 1, 5.0f, 0.0f, 1.0f}),
    [](const ::testing::TestParamInfo<SteadyCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qn7
