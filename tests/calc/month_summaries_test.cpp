// Day-part totals of a result component, the run's energies into the year set with the totals
// rebuilt from the months, and the month summary scaled by the months' time parts.
#include "calc/month_summaries.h"

#include <gtest/gtest.h>

#include "calc/result_summing.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "settings/formatting.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using PartTotals = test::StateTest;

// Index 0 is the total, 1 and 2 the day parts. The second case gives power max(-5, 2) = 2 and
// energy 1 + (-4) = -3, so energies keep their sign where powers compete.
TEST_F(PartTotals, BothCasesAndTotalsTakeTheLargerPowerAndTheSummedEnergy) {
  struct Case {
    double p1, p2, e1, e2;
    Single peak, energy;
  };
  const Case cases[] = {
      {3, 3, 2, 5, 3, 7},     // equal powers
      {-5, 2, 1, -4, 2, -3},  // a negative power loses to a positive one
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    FysikalClass both;
    SetResultBothCases(both, c.p1, c.p2, c.e1, c.e2);
    EXPECT_EQ(both.Eff(0), c.peak);
    EXPECT_EQ(both.MaxEff(0), c.peak);
    EXPECT_EQ(both.MaxEff(1), static_cast<Single>(c.p1));
    EXPECT_EQ(both.MaxEff(2), static_cast<Single>(c.p2));
    EXPECT_EQ(both.Ene(0), c.energy);

    FysikalClass parts;
    parts.SetEff(1, c.p1), parts.SetEff(2, c.p2);
    // The maxima sit one above the powers, so a total maximum taken from the powers instead of the
    // parts' own maxima would come out one too low.
    parts.SetMaxEff(1, c.p1 + 1), parts.SetMaxEff(2, c.p2 + 1);
    parts.SetEne(1, c.e1), parts.SetEne(2, c.e2);
    // A total already there must be replaced, not added to: the first case expects 7, not 106.
    parts.SetEne(0, 99);
    SetTotalFromParts(parts);
    EXPECT_EQ(parts.Eff(0), c.peak);
    EXPECT_EQ(parts.MaxEff(0), c.peak + 1);
    EXPECT_EQ(parts.Ene(0), c.energy);
  }
}

// Fills the twelve months of user day 1, the run's year result and that user day's year set (month
// 0) with values that disagree on purpose, so each expected number can have come from one source
// only.
class CaseEnergies : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    for (int m = 1; m <= 12; ++m) {
      ResultatClass& month = MonthResults(1, m);
      for (int k = 1; k <= 2; ++k) {
        month.LightPart().SetEne(k, m);
        month.CoolMachEl().SetEne(k, 2 * m);
        month.FanPart().SetEne(k, 0.5);
        // Unequal day parts expose a mix-up of 1 and 2. Over the year day part 1 sums to 10 x 78 +
        // 12 = 792, far from the 77 given to the run's year result.
        month.HeatRad().SetEne(k, 10 * m + k);
        month.CoolBatt().SetEne(k, 3);
        month.CoolMachWater().SetEne(k, m);
        month.ElTotal().SetEne(k, 1000);  // a stale total
      }
    }
    YearResult().HeatRad().SetEne(1, 77);
    YearResult().HeatWaterWaist().SetEne(2, 5);
    // Must not reach the year set: its electricity is the sum of the months, for day part 1 3 x 78
    // + 12 x 0.5 = 240.
    YearResult().ElTotal().SetEne(1, 12345);
    // Written straight into the year set, so it survives only if the step leaves this component
    // alone.
    MonthResults(1, 0).HeatHX().SetEne(1, 42);
  }
};

TEST_F(CaseEnergies, TheYearTakesTheRunsEnergiesAndItsTotalsAreTheMonthsSums) {
  StoreCaseEnergies();
  ResultatClass& year = MonthResults(1, 0);
  EXPECT_EQ(year.HeatRad().Ene(1), 77.0f);
  EXPECT_EQ(year.HeatWaterWaist().Ene(2), 5.0f);
  EXPECT_EQ(year.HeatHX().Ene(1), 42.0f);  // not among the copied parts
  for (int k = 0; k <= 2; ++k) {
    double el = 0, heat = 0, cool = 0;
    for (int m = 1; m <= 12; ++m) {
      ResultatClass& month = MonthResults(1, m);
      // The cast makes the whole sum run in double, so rounding in the expected value stays below
      // what EXPECT_FLOAT_EQ tolerates.
      const double monthEl = static_cast<double>(month.LightPart().Ene(k)) + month.CoolMachEl().Ene(k) +
                             month.FanPart().Ene(k);
      EXPECT_FLOAT_EQ(month.ElTotal().Ene(k), monthEl) << m << " " << k;
      EXPECT_FLOAT_EQ(month.TotalHeat().Ene(k), static_cast<double>(month.HeatRad().Ene(k)) +
                                                    month.HotWater().Ene(k));
      EXPECT_FLOAT_EQ(month.CoolTotal().Ene(k), static_cast<double>(month.CoolBatt().Ene(k)) +
                                                    month.CoolMachWater().Ene(k));
      el += month.ElTotal().Ene(k);
      heat += month.TotalHeat().Ene(k);
      cool += month.CoolTotal().Ene(k);
    }
    EXPECT_FLOAT_EQ(year.ElTotal().Ene(k), el);
    EXPECT_FLOAT_EQ(year.TotalHeat().Ene(k), heat);
    EXPECT_FLOAT_EQ(year.CoolTotal().Ene(k), cool);
  }
}

TEST_F(CaseEnergies, AnInstalledHookRunsInPlaceOfTheStep) {
  int calls = 0;
  resultSummingHooks().storeCaseEnergies = [&] { ++calls; };
  StoreCaseEnergies();
  // The hook holds a reference to the local counter, so it has to be taken out before the test
  // returns.
  resultSummingHooks().storeCaseEnergies = nullptr;
  EXPECT_EQ(calls, 1);
  // The stale total is still there; the step itself would have made it 1 + 2 + 0.5 = 3.5.
  EXPECT_EQ(MonthResults(1, 1).ElTotal().Ene(1), 1000.0f);
}

// Gives user day 2 months that grow with their number, so a sum over the year is a multiple of 1 +
// ... + 12 = 78 and a missing month shows by its own amount.
class MonthSummary : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    for (int m = 1; m <= 12; ++m) {
      ResultatClass& month = MonthResults(2, m);
      // One plain component and one from each of three indexed families, the latter at high
      // indexes, so that a loop stopping short is noticed. User gives a pointer-like value, hence
      // &*.
      for (FysikalClass* c : {&month.HeatRad(), &month.Transmission(1, 24), &month.Vent(5), &*month.User(5, 2)}) {
        // Day part 2 has negative powers only, which shows what the summary's starting value does
        // to a maximum.
        c->SetEff(1, m), c->SetEff(2, -m);
        c->SetEne(1, 10 * m), c->SetEne(2, 20 * m);
        c->SetEne(0, 30 * m);
      }
    }
    YearResult().HeatRad().SetEne(1, 999);  // left by the set's reset: the summary must not keep it
    Pv().Pv_TimeDefUse = 1;
    // The time part is in days of the month: a full count gives the factor 1, 14 in February gives
    // 0.5.
    for (int m = 1; m <= 12; ++m) Pv().Pv_TimeDefPart.at(m) = static_cast<Single>(DaysInMonth(m));
    runTables().USERDAY_I = 2;  // after the project is made: a new project starts the run afresh
  }
};

// With the switch at 0 even the leftover 999 in the year result stays, so the emptying belongs to
// the summary step too.
TEST_F(MonthSummary, OffChangesNothing) {
  Pv().Pv_TimeDefUse = 0;
  AddMonthsToSummary();
  EXPECT_EQ(YearResult().HeatRad().Ene(1), 999.0f);
  EXPECT_EQ(MonthResults(2, 3).HeatRad().Ene(1), 30.0f);
}

TEST_F(MonthSummary, WholeMonthsGivePlainSumsAndKeepTheMonths) {
  AddMonthsToSummary();
  for (FysikalClass* c : {&YearResult().HeatRad(), &YearResult().Transmission(1, 24), &YearResult().Vent(5),
                          &*YearResult().User(5, 2)}) {
    EXPECT_FLOAT_EQ(c->Ene(1), 780.0f);  // 10 x (1 + ... + 12)
    EXPECT_FLOAT_EQ(c->Ene(2), 1560.0f);
    EXPECT_FLOAT_EQ(c->Ene(0), 2340.0f);
    // Powers are not summed: December's 12 is the largest of the months.
    EXPECT_EQ(c->Eff(1), 12.0f);
    EXPECT_EQ(c->Eff(2), 0.0f);  // the emptied summary's 0 beats the months' negative powers
    EXPECT_EQ(c->Eff(0), 12.0f);
  }
  // The scaled months are written back, so a factor of 1 must return May as it was: 20 x 5 and 30
  // x 5.
  EXPECT_FLOAT_EQ(MonthResults(2, 5).HeatRad().Ene(2), 100.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 5).HeatRad().Ene(0), 150.0f);
}

TEST_F(MonthSummary, AHalfFebruaryHalvesItAndAMonthOutOfUseIsCleared) {
  Pv().Pv_TimeDefPart.at(2) = 14.0f;
  Pv().Pv_TimeDefPart.at(12) = 0.0f;
  AddMonthsToSummary();
  ResultatClass& feb = MonthResults(2, 2);
  EXPECT_FLOAT_EQ(feb.HeatRad().Ene(1), 10.0f);
  EXPECT_FLOAT_EQ(feb.HeatRad().Ene(2), 20.0f);
  EXPECT_FLOAT_EQ(feb.HeatRad().Ene(0), 30.0f);
  ResultatClass& dec = MonthResults(2, 12);
  // A month with no days in use loses its powers as well as its energies, in both day parts and
  // the total.
  for (int p = 0; p <= 2; ++p) {
    EXPECT_EQ(dec.HeatRad().Ene(p), 0.0f);
    EXPECT_EQ(dec.HeatRad().Eff(p), 0.0f);
  }
  // February loses half of its 20 and December all of its 120, which leaves 650.
  EXPECT_FLOAT_EQ(YearResult().HeatRad().Ene(1), 780.0f - 10.0f - 120.0f);
  EXPECT_FLOAT_EQ(YearResult().HeatRad().Ene(2), 1560.0f - 20.0f - 240.0f);
  // With December cleared, November has the largest power.
  EXPECT_EQ(YearResult().HeatRad().Eff(1), 11.0f);
  EXPECT_GE(YearResult().HeatRad().Eff(2), 0.0f);
}

}  // namespace
}  // namespace qn7
