#include <gtest/gtest.h>

#include "economy/economi_class.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class EconomiClassTest : public test::StateTest {};

TEST_F(EconomiClassTest, DifferencesReadOtherMinusThis) {
  EconomiClass present;
  EconomiClass reference;
  present.HeatCost = 12000.0f;
  reference.HeatCost = 15000.0f;
  present.MantinencePrice = 0.0f;
  reference.MantinencePrice = 40.0f;
  present.OpNuvalue = 100.0f;
  reference.OpNuvalue = 70.0f;
  present.LifeTime = 20.0f;
  reference.LifeTime = 20.0f;
  EXPECT_EQ(present.DiffHeatCost(reference), 3000.0f);  // a saving of the present case
  EXPECT_EQ(present.DiffMantinencePrice(reference), 40.0f);
  EXPECT_EQ(present.DiffOpNuvalue(reference), -30.0f);
  EXPECT_EQ(present.DiffLifeTime(reference), 0.0f);
}

TEST_F(EconomiClassTest, PayBackTimeIsTheExtraInvestmentOverTheYearlySaving) {
  struct Case {
    Single investment, refInvestment, opCost, refOpCost, years;
  };
  const Case cases[] = {
      {10000.0f, 0.0f, 5000.0f, 8000.0f, 10000.0f / 3000.0f},  // 3.33 years
      {25000.0f, 5000.0f, 1000.0f, 1500.0f, 40.0f},            // 20000 / 500
      {10000.0f, 0.0f, 8000.0f, 8000.0f, kNeverPaysBack},      // nothing saved: never pays back
      {10000.0f, 0.0f, 8500.0f, 8000.0f, kNeverPaysBack},      // dearer to run: never pays back
      {10000.0f, 0.0f, 7999.99f, 8000.0f, kNeverPaysBack},     // a hundredth of a krona a year
      {0.01f, 0.0f, 5000.0f, 8000.0f, 0.0f},                   // nothing extra invested
      {5000.0f, 5000.0f, 5000.0f, 8000.0f, 0.0f},
      {5000.0f, 5000.0f, 9000.0f, 8000.0f, 0.0f},              // nothing extra, dearer: nothing to repay
  };
  for (const Case& c : cases) {
    EconomiClass present;
    EconomiClass reference;
    present.Investment = c.investment, reference.Investment = c.refInvestment;
    present.OpCost = c.opCost, reference.OpCost = c.refOpCost;
    // The present values play no part: a large gain in them must not change the years.
    present.TotalNuvalue = 50000.0f, reference.TotalNuvalue = 80000.0f;
    EXPECT_NEAR(present.PayBackTime(reference), c.years, 1e-4f) << c.investment << " " << c.opCost;
  }
}

TEST_F(EconomiClassTest, TheProjectHoldsBothCases) {
  PresentCase().HeatPrice = 0.9f;
  ReferenceCase().HeatPrice = 1.1f;
  EXPECT_EQ(PresentCase().HeatPrice, 0.9f);
  EXPECT_EQ(ReferenceCase().HeatPrice, 1.1f);
  EXPECT_NEAR(PresentCase().DiffHeatPrice(ReferenceCase()), 0.2f, 1e-6f);
}


TEST_F(EconomiClassTest, PresentValuesOfTheFourLines) {
  EconomiClass c;
  c.InterestRate = 5.0f;
  c.LifeTime = 5.0f;
  c.Investment = 1.0f;
  c.HeatCost = 1000.0f;  // q = 1.05: 1000 (1 - 1.05^-5) / 0.05 = 4329.48
  c.ElectricalCost = 1000.0f;
  c.ElectricalAlteration = 5.0f;  // q = 1: 5 x 1000
  c.CoolingCost = 2000.0f;
  c.CoolingAlteration = -100.0f;  // no q: the line counts 0
  c.MantinenceCost = 100.0f;  // 100 x 4.32948 = 432.95
  c.Calc();
  EXPECT_EQ(c.HeatNuValue, 4329.0f);
  EXPECT_EQ(c.ElectricalNuValue, 5000.0f);
  EXPECT_EQ(c.CoolingNuValue, 0.0f);
  EXPECT_EQ(c.MantinenceNuValue, 432.0f);
  EXPECT_EQ(c.OpNuvalue, 9761.0f);
  EXPECT_EQ(c.TotalNuvalue, 9762.0f);
  EXPECT_NEAR(c.Rent, 1.05f, 1e-6f);  // the maintenance line's factor
  // Half a year with q not 1 gives nothing; q = 1 still gives Int(cost x period).
  c.LifeTime = 0.5f;
  c.Calc();
  EXPECT_EQ(c.HeatNuValue, 0.0f);
  EXPECT_EQ(c.ElectricalNuValue, 500.0f);
  EXPECT_EQ(c.TotalNuvalue, 501.0f);
}

TEST_F(EconomiClassTest, PresentCaseFromTheResultsAndReferenceAgainstIt) {
  BvInput& bv = Bv();
  bv.Bv_Totalyta = 100.0f;
  // 600 + 400 Wh/m2 over 100 m2 = 100 000 Wh = 0.1 MWh of heat; 2000 + 3000 Wh/m2 of electricity =
  // 0.5 MWh; cooling 200 + 300 Wh/m2 of machine cooling by day and night = 0.05 MWh.
  YearResult().TotalHeat().SetEne(1, 600.0);
  YearResult().TotalHeat().SetEne(2, 400.0);
  YearResult().ElTotal().SetEne(1, 2000.0);
  YearResult().ElTotal().SetEne(2, 3000.0);
  YearResult().CoolMachDi().SetEne(1, 200.0);
  YearResult().CoolMachWaterDi().SetEne(2, 300.0);
  KalkylInstRecord& k = bv.KalkylInst;
  k.EnergyCost.at(0) = 0.5f, k.EnergyCost.at(1) = 1.2f, k.EnergyCost.at(2) = 2.0f;
  k.kostnadt = 100.0f, k.InvestCost = 1000.0f, k.Kalkylränta = 5.0f, k.Kalkylperiod = 5.0f;
  EconomiClass& present = PresentCase();
  present.SetPrecent();
  EXPECT_NEAR(present.HeatEnergy, 0.1f, 1e-6f);
  EXPECT_EQ(present.HeatCost, 50.0f);          // 0.1 MWh x 1000 x 0.5
  EXPECT_EQ(present.ElectricalCost, 600.0f);   // 0.5 x 1000 x 1.2
  EXPECT_EQ(present.CoolingCost, 100.0f);      // 0.05 x 1000 x 2
  EXPECT_EQ(present.OpCost, 850.0f);           // + 100 maintenance
  EXPECT_EQ(present.TotalCost, 1850.0f);
  // 50 x 4.32948 = 216.47, 600 x = 2597.69, 100 x = 432.95 (cooling and maintenance)
  EXPECT_EQ(present.OpNuvalue, 216.0f + 2597.0f + 432.0f + 432.0f);

  // A reference of 1 MWh heat and nothing else, maintenance 100, no investment, no locks: the
  // present prices and rate; 1 x 1000 x 0.5 = 500 kr, 500 x 4.32948 = 2164.74.
  RefKalkylRecord& r = bv.RefKalkyl;
  r.värmemängd = 1.0f, r.Underhåll = 100.0f, r.Investering = 0.0f;
  r.pris.at(0) = 9.0f, r.Ränta = 50.0f, r.Period = 1.0f;
  EconomiClass& reference = ReferenceCase();
  reference.SetRef(present);
  EXPECT_EQ(reference.HeatCost, 500.0f);
  EXPECT_EQ(reference.HeatNuValue, 2164.0f);
  EXPECT_EQ(reference.TotalNuvalue, 2164.0f + 432.0f);
  // Reference minus present: 2596 - 4677 = -2081 over an investment of 1000.
  EXPECT_EQ(present.DiffTotalNuvalue(reference), 2596.0f - 4677.0f);
  // Running costs 850 against the reference's 600: the investment of 1000 never pays back.
  EXPECT_EQ(present.PayBackTime(reference), kNeverPaysBack);
  // Locked to its own price 9 kr/kWh, rate 50 % and one year: 9000 kr, q = 1.5, 9000 / 1.5
  r.prisfix = 1, r.rentfix = 1, r.periodfix = 1;
  reference.SetRef(present);
  EXPECT_EQ(reference.HeatCost, 9000.0f);
  EXPECT_EQ(reference.HeatNuValue, 6000.0f);
}

TEST_F(EconomiClassTest, EqualCasesDifferInNothing) {
  BvInput& bv = Bv();
  bv.Bv_Totalyta = 100.0f;
  YearResult().TotalHeat().SetEne(1, 100000.0);  // 10 MWh
  bv.KalkylInst.EnergyCost.at(0) = 0.5f;
  bv.KalkylInst.Kalkylränta = 5.0f, bv.KalkylInst.Kalkylperiod = 5.0f;
  bv.RefKalkyl.värmemängd = 10.0f;
  PresentCase().SetPrecent();
  ReferenceCase().SetRef(PresentCase());
  const EconomiClass& p = PresentCase();
  const EconomiClass& r = ReferenceCase();
  EXPECT_EQ(p.HeatNuValue, 21647.0f);  // 5000 x 4.32948 = 21647.38
  const Single diffs[] = {p.DiffHeatEnergy(r),   p.DiffHeatCost(r),    p.DiffHeatNuValue(r),
                          p.DiffOpCost(r),       p.DiffTotalCost(r),   p.DiffOpNuvalue(r),
                          p.DiffTotalNuvalue(r), p.DiffInterestRate(r), p.DiffLifeTime(r)};
  for (const Single d : diffs) EXPECT_EQ(d, 0.0f);
}

}  // namespace
}  // namespace qn7
