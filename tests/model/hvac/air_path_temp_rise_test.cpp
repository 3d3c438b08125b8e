#include <cmath>

#include <gtest/gtest.h>

#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// 100 m² of floor at 1 l/(s m²) carry 100 x 1215.6 / 1000 = 121.56 W/K.
class AirPathTempRiseTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runTables().USERDAY_I = 2;
    Bv().Bv_Totalyta = 100.0f;
    Bv().Bv_Base.at(3) = 8.0f;
  }
  // Item `item` of user day 2 with its switch, conductance (W/K) and fixed temperature.
  static void Item(int item, float on, float conductance, float fixedTemp = 0.0f) {
    Bv().Bv_VerkningsgradVariUse.at(2, item) = on;
    Bv().Bv_VerkningsgradVariabel(2, 0, item) = conductance;
    Bv().Bv_VerkningsgradVariabel(2, 1, item) = fixedTemp;
  }
  static void MasterSwitch(float on) { Bv().Bv_VerkningsgradVariabel(2, 1, 5) = on; }
};

TEST_F(AirPathTempRiseTest, SupplyPathSumsTheItemsThatAreExactlyOn) {
  struct Case {
    float on5, g5, flow, air, drop;
  };
  // Terms at 30 degC against ref 20, ground 8, fixed 10: 10 x 10 = 100, 22 x 5 = 110, 20 x 2 = 40.
  const Case cases[] = {
      {1.0f, 10.0f, 1.0f, 30.0f, 2.0565806f},    // 250 / (121.56 + 0.001)
      {0.999f, 10.0f, 1.0f, 30.0f, 1.2339484f},  // item 5 not on: 150 / 121.561
      {1.0f, 0.0f, 1.0f, 30.0f, 1.2339484f},     // on without conductance
      {1.0f, 10.0f, 0.0f, 30.0f, 250000.0f},     // no flow: 250 / 0.001
      // A stream colder than its reference is warmed: -10 x 10 + 2 x 5 + 0 x 2 = -90.
      {1.0f, 10.0f, 1.0f, 10.0f, -0.7403690f},
  };
  Item(6, 1.0f, 5.0f);
  Item(7, 1.0f, 2.0f, 10.0f);
  for (const Case& x : cases) {
    Item(5, x.on5, x.g5);
    EXPECT_NEAR(AirPathTempRise(x.flow, 20.0f, x.air), x.drop, 1e-5f * (1.0f + std::fabs(x.drop)))
        << x.on5 << " " << x.g5 << " " << x.flow << " " << x.air;
  }
}

TEST_F(AirPathTempRiseTest, SupplyPathIgnoresTheReturnItemsAndTheMasterSwitch) {
  Item(8, 1.0f, 10.0f);
  Item(9, 1.0f, 10.0f);
  Item(10, 1.0f, 10.0f, 0.0f);
  MasterSwitch(1.0f);
  EXPECT_FLOAT_EQ(AirPathTempRise(1.0f, 20.0f, 30.0f), 0.0f);
  Item(5, 1.0f, 10.0f);
  MasterSwitch(0.0f);
  // 100 / 121.561, whatever the master switch.
  EXPECT_NEAR(AirPathTempRise(1.0f, 20.0f, 30.0f), 0.8226323f, 1e-6f);
}

TEST_F(AirPathTempRiseTest, ReturnPathNeedsTheMasterSwitch) {
  Item(8, 1.0f, 10.0f);
  Item(9, 1.0f, 5.0f);
  Item(10, 1.0f, 2.0f, 10.0f);
  Item(5, 0.0f, 0.0f);
  MasterSwitch(0.999f);
  EXPECT_FLOAT_EQ(AirPathTempRiseAlt(1.0f, 20.0f, 30.0f), 0.0f);
  EXPECT_FLOAT_EQ(AirPathTempRiseAlt(0.0f, 20.0f, 30.0f), 0.0f);  // no 0 / 0 either
  MasterSwitch(1.0f);
  // 250 / (121.56 + 0.01); without flow 250 / 0.01.
  EXPECT_NEAR(AirPathTempRiseAlt(1.0f, 20.0f, 30.0f), 2.0564284f, 1e-5f);
  EXPECT_NEAR(AirPathTempRiseAlt(0.0f, 20.0f, 30.0f), 25000.0f, 0.01f);
  // The supply items do not count on the return path.
  Item(8, 0.0f, 10.0f);
  Item(9, 0.0f, 5.0f);
  Item(10, 0.0f, 2.0f, 10.0f);
  Item(6, 1.0f, 5.0f);
  EXPECT_FLOAT_EQ(AirPathTempRiseAlt(1.0f, 20.0f, 30.0f), 0.0f);
}

TEST_F(AirPathTempRiseTest, AUserDayOutsideOneAndTwoIsSubscriptOutOfRange) {
  runTables().USERDAY_I = 3;
  MasterSwitch(1.0f);
  EXPECT_EQ(test::ErrorNumberOf([] { AirPathTempRise(1.0f, 20.0f, 30.0f); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { AirPathTempRiseAlt(1.0f, 20.0f, 30.0f); }), 9);
}

}  // namespace
}  // namespace qn7
