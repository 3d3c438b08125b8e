#include <gtest/gtest.h>

#include <string>

#include "economy/life_cycle_cost.h"
#include "economy/present_value.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class LifeCycleCostTest : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{defaultLocaleSigns()};

  // A present object priced 0.5 kr/kWh, 5 % interest over 5 years, no changes, no energies; a
  // reference without cooling and without locks.
  static LifeCycleInputs Plain() {
    LifeCycleInputs in;
    for (double& p : in.price) p = 0.5;
    in.rate = 5.0;
    in.period = 5.0;
    in.reference.Ränta = 5.0f;
    in.reference.Period = 5.0f;
    for (int i = 0; i <= 2; ++i) in.reference.pris.at(i) = 0.5f;
    return in;
  }
};

TEST(PresentValueTest, AgreesWithTheSumOfDiscountedYears) {
  const PresentValueRule reference{};  // double q, a short period counts one year's cost
  const PresentValueRule cases{.singleQ = true, .shortGivesCost = false};
  const PresentValueRule alternatives{.singleQ = true, .shortIsAtMost = true, .shortGivesCost = false};
  struct Case {
    double cost, rate, change, period;
    PresentValueRule rule;
    double expected;
  };
  const Case table[] = {
      // 1000 (1/1.05 + 1/1.05^2 + ... + 1/1.05^5) = 1000 x 4.32948 = 4329.48, rounded down
      {1000, 5, 0, 5, reference, 4329},
      {1000, 5, 0, 5, cases, 4329},
      // q = 1.03 / 1.03 = 1: period x cost
      {1000, 3, 3, 5, reference, 5000},
      {1000, 3, 3, 5, cases, 5000},
      // q = 1 with half a year: Int(1000 x 0.5)
      {1000, 3, 3, 0.5, alternatives, 500},
      // a period below one year with q = 1.05: one year's cost, or nothing
      {1000, 5, 0, 0.5, reference, 1000},
      {1000, 5, 0, 0.5, cases, 0},
      // exactly one year: 1000 / 1.05 = 952.38 for the cases, nothing for the alternatives
      {1000, 5, 0, 1, cases, 952},
      {1000, 5, 0, 1, alternatives, 0},
      // a negative cost rounds down: -1000 x 4.32948 = -4329.48 -> -4330
      {-1000, 5, 0, 5, reference, -4330},
  };
  for (const Case& c : table) {
    const auto value = PresentValue(c.cost, c.rate, c.change, c.period, c.rule);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.expected) << c.cost << " at " << c.rate << " % with " << c.change << " % over " << c.period;
  }
  // A real change of -100 % leaves q without a divisor.
  EXPECT_FALSE(PresentValue(1000, 5, -100, 5, reference).has_value());
}

TEST_F(LifeCycleCostTest, PresentObjectCostsAndPresentValues) {
  LifeCycleInputs in = Plain();
  in.energies.heat = 12345678.0f;  // Wh
  in.energies.electricity = 2000000.0f;
  in.maintenance = 100.0;
  in.investment = 1000.0;
  const LifeCycleCells cells = LifeCycleCalc(in);
  EXPECT_EQ(cells.Text("energiv", 0), "12.34");  // 12 345 678 / 10 000 = 1234.57 -> 1234 / 100
  EXPECT_EQ(cells.Text("kostnad", 0), "6173");   // 0.5 x 12 345.678 kWh = 6172.8, the nearest krona
  EXPECT_EQ(cells.Text("kostnad", 1), "1000");   // 0.5 x 2000 kWh
  EXPECT_EQ(cells.Text("summakostnad"), "7273");  // 6173 + 1000 + 0 + 100
  // 6173 x 4.3294767 = 26725.86; 1000 x 4.3294767 = 4329.48; 100 x 4.3294767 = 432.95
  EXPECT_EQ(cells.Text("nuvärde"), "31486");  // 26725 + 4329 + 0 + 432
  EXPECT_EQ(cells.Text("NuvärdeTotalt"), "32486");
  // The reference (no energies, no maintenance, no investment) minus the present object.
  EXPECT_EQ(cells.Text("Refkostnad", 10), "-7273");
  EXPECT_EQ(cells.Text("Refkostnad", 7), "-32486");
  EXPECT_EQ(cells.Text("PayOff"), "-");  // no saving
  // The reference's cost too: 8.9538 MWh at 0.5 kr/kWh = 4476.9 kr, the nearest krona 4477.
  LifeCycleInputs reference = Plain();
  reference.reference.värmemängd = 8.9538f;
  EXPECT_EQ(LifeCycleCalc(reference).Text("Refkostnad", 0), "4477");
}

TEST_F(LifeCycleCostTest, PaybackRoundsDownToATenthTowardsMinusInfinity) {
  struct Case {
    double referenceMaintenance, presentInvestment, referenceInvestment;
    const char* expected;
  };
  const Case table[] = {
      {300, 1000, 0, "3.3"},      // 10 x 1000 / 300 = 33.3 -> 33 -> 3.3 years
      {300, -1000, 0, "-3.4"},    // 10 x -1000 / 300 = -33.3 -> -34 -> -3.4 years
      {0.01f, 1000, 0, "-"},      // a saving of exactly 0.01 is none
      {0, 1000, 0, "-"},
      {-50, 1000, 0, "-"},
      {300, 1000, 1000, "0"},     // no extra investment
  };
  for (const Case& c : table) {
    LifeCycleInputs in = Plain();
    in.reference.Underhåll = static_cast<Single>(c.referenceMaintenance);
    in.reference.Investering = static_cast<Single>(c.referenceInvestment);
    in.investment = c.presentInvestment;
    EXPECT_EQ(LifeCycleCalc(in).Text("PayOff"), c.expected) << c.referenceMaintenance << " / " << c.presentInvestment;
  }
}

TEST_F(LifeCycleCostTest, LocksKeepTheReferencesOwnValues) {
  LifeCycleInputs in = Plain();
  in.reference.värmemängd = 10.0f;  // MWh
  in.reference.pris.at(0) = 0.8f;
  in.reference.Ränta = 3.0f;
  in.reference.Period = 10.0f;
  in.reference.ökning.at(0) = 3.0f;
  in.price[0] = 0.5;
  // Unlocked: 10 MWh at the present 0.5 kr/kWh = 5000 kr, over 5 years at 5 %: 5000 x 4.32948
  LifeCycleCells open = LifeCycleCalc(in);
  EXPECT_EQ(open.Text("Refkostnad", 0), "5000");
  EXPECT_EQ(open.Text("energiv", 6), "0.50");
  EXPECT_EQ(open.Text("Refränta"), "5");
  EXPECT_EQ(open.Text("Refkostnad", 5), "21647");
  // Locked: 10 MWh at 0.8 = 8000 kr; q = 1.03 / 1.03 = 1 over 10 years = 80000
  in.prisfix = in.rentfix = in.periodfix = in.Ökningsfix = true;
  LifeCycleCells locked = LifeCycleCalc(in);
  EXPECT_EQ(locked.Text("Refkostnad", 0), "8000");
  EXPECT_EQ(locked.Text("energiv", 6), "0.8");  // the stored price as a plain number
  EXPECT_EQ(locked.Text("Refränta"), "3");
  EXPECT_EQ(locked.Text("Refkalkylperiod"), "10");
  EXPECT_EQ(locked.Text("Refkostnad", 5), "80000");
}

TEST_F(LifeCycleCostTest, ShortPeriodsCountOneYearForBothObjects) {
  LifeCycleInputs in = Plain();
  in.period = 0.5;
  in.maintenance = 1000.0;
  in.reference.Underhåll = 1000.0f;
  const LifeCycleCells cells = LifeCycleCalc(in);
  EXPECT_EQ(cells.Text("nuvärde"), "1000");
  EXPECT_EQ(cells.Text("Refkostnad", 5), "1000");
  EXPECT_EQ(cells.Text("Refkostnad", 8), "0");
}

TEST_F(LifeCycleCostTest, ACellWithoutAValueShowsADash) {
  LifeCycleInputs in = Plain();
  in.maintenance = 1000.0;
  in.change[3] = -100.0;  // q = 1.05 / 0
  in.reference.Underhåll = 1000.0f;
  const LifeCycleCells cells = LifeCycleCalc(in);
  EXPECT_EQ(cells.Text("summakostnad"), "1000");  // computed before the fault
  EXPECT_EQ(cells.Text("nuvärde"), "-");
  EXPECT_EQ(cells.Text("NuvärdeTotalt"), "-");
  EXPECT_EQ(cells.Text("Refkostnad", 8), "-");
  EXPECT_EQ(cells.Text("Refkostnad", 7), "-");
  // The reference follows the present change too, and so has no present value either.
  EXPECT_EQ(cells.Text("Refkostnad", 5), "-");
  // Neither depends on the present values.
  EXPECT_EQ(cells.Text("Refkostnad", 10), "0");
  EXPECT_EQ(cells.Text("Refkostnad", 9), "0");
}

TEST_F(LifeCycleCostTest, TheSystemsDecimalSignShowsInThePrices) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  LifeCycleInputs in = Plain();
  EXPECT_EQ(LifeCycleCalc(in).Text("energiv", 6), "0,50");
  in.prisfix = true;
  EXPECT_EQ(LifeCycleCalc(in).Text("energiv", 6), "0,5");
}

TEST_F(LifeCycleCostTest, CoolingRowFollowsTheReferencesFlag) {
  LifeCycleInputs in = Plain();
  in.reference.Cool = 0;
  EXPECT_FALSE(LifeCycleCalc(in).referenceCoolingShown);
  in.reference.Cool = 1;
  EXPECT_TRUE(LifeCycleCalc(in).referenceCoolingShown);
}

}  // namespace
}  // namespace qn7
