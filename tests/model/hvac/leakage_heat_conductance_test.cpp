#include "model/hvac/leakage_heat_conductance.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "runtime/bounded_array.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// The leakage conductance the class balances, the design power and the indoor temperatures use.
class LeakageHeatConductanceTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    Bv().Bv_VOLYM = 360.0f;
    Bv().Bv_Leaking = 0.5f;
    Bv().Bv_Leakfakt = 10.0f;
    BoundedArray<Single>& d = Bv().Bv_Details;
    d(1, 6, 1) = 2.0f;   // lower break point, K
    d(1, 6, 2) = 10.0f;  // upper break point, K
    d(1, 6, 3) = 0.5f;   // day, at the lower one
    d(1, 6, 4) = 0.4f;   // night, at the lower one
    d(1, 6, 5) = 1.5f;   // day, at the upper one
    d(1, 6, 6) = 1.2f;   // night, at the upper one
  }
  // Air changes per hour as a conductance for 360 m³.
  static double Of(double rate) { return 360.0 * rate / 3600.0 * 1215.6; }
};

TEST_F(LeakageHeatConductanceTest, TheLeakageGrowsWithTheRootOfTheTemperatureDifference) {
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
  EXPECT_NEAR(LeakageHeatConductance(2, 20.0, 4.0), Of(0.5 * 1.4), 1e-3);
  EXPECT_NEAR(LeakageHeatConductance(2, 4.0, 20.0), Of(0.5 * 1.4), 1e-3);
  Bv().Bv_Leaking = -0.5f;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
  runTables().USERDAY_I = 3;
  EXPECT_EQ(ErrorNumberOf([] { LeakageHeatConductance(1, 20.0, 20.0); }), 9);
}

TEST_F(LeakageHeatConductanceTest, ExhaustAndNaturalDraughtSystemsMayFollowTheirOwnCurve) {
  Bv().Bv_Systemval.at(1) = 5;
  Bv().Bv_Details(1, 5, 6) = 1.0f;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 25.0), Of(1.5), 1e-3);  // not warmer indoors
  EXPECT_NEAR(LeakageHeatConductance(2, 20.0, 25.0), Of(1.2), 1e-3);
  EXPECT_NEAR(LeakageHeatConductance(1, 26.0, 20.0), Of(1.0), 1e-3);  // half way
  EXPECT_NEAR(LeakageHeatConductance(1, 21.0, 20.0), Of(0.375), 1e-3);  // extended below
  Bv().Bv_Details(1, 6, 3) = 0.1f;
  EXPECT_EQ(LeakageHeatConductance(1, 21.0, 20.0), 0.0f);  // not below 0
  Bv().Bv_Details(1, 6, 2) = 2.0f;
  EXPECT_NEAR(LeakageHeatConductance(1, 26.0, 20.0), Of(0.8), 1e-3);  // mean of the two rates
  Bv().Bv_Systemval.at(1) = 4;
  Bv().Bv_Details(1, 5, 6) = 0.999f;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
  Bv().Bv_Details(1, 5, 6) = 1.0f;
  Bv().Bv_Systemval.at(1) = 1;
  EXPECT_NEAR(LeakageHeatConductance(1, 20.0, 20.0), Of(0.5), 1e-3);
}

}  // namespace
}  // namespace qn7
