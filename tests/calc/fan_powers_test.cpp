#include "calc/fan_powers.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Single kUntouched = -5.0f;

// Fan data of user day 1: (3, 1) = 80, (3, 2) = 90, (4, 1) = 70, (4, 2) = 60 give the factor
// (60 x 70 + 90 x 80) / 20000 = 0.57; with 2 W per l/s and an air heat flow of 1215.6 W/K
// (1 m³/s) the fan heat is 1000 x 0.57 x 2 = 1140 W. Shares: 50, 20 and 10 % along the supply
// path, 30 % to the room.
class FanPowers : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Fantal.at(1) = 2.0f;
    bv.Bv_Details(1, 3, 1) = 80.0f;
    bv.Bv_Details(1, 3, 2) = 90.0f;
    bv.Bv_Details(1, 4, 1) = 70.0f;
    bv.Bv_Details(1, 4, 2) = 60.0f;
    bv.Bv_Details(1, 1, 1) = 50.0f;
    bv.Bv_Details(1, 1, 2) = 20.0f;
    bv.Bv_Details(1, 1, 3) = 10.0f;
    bv.Bv_Details(1, 5, 1) = 30.0f;
    runTables().USERDAY_I = 1;
  }
  struct Out {
    Single r1 = kUntouched, r2 = kUntouched, r3 = kUntouched, r4 = kUntouched, r5 = kUntouched,
           r7 = kUntouched;
  };
  static Out Call(Single heatFlow) {
    Out o;
    CalcFanPowers(o.r1, o.r2, o.r3, o.r4, o.r5, heatFlow, o.r7);
    return o;
  }
};

// The motor term: form 0 from both fans, 1140 x (1 - 0.9 x 0.8) / 2 = 159.6, the exhaust term
// untouched; form 1 the supply fan alone, 1140 x (1 - 0.9) / 2 = 57, and the exhaust fan's
// 1140 x (1 - 0.8) / 2 = 114; any other form 57 and no exhaust term. It goes to the first supply
// share (570) when (3, 3) is 0, else to the third (114).
TEST_F(FanPowers, MotorTermByFormAndPlace) {
  struct Case {
    Single form, place;
    Single r1, r3, r4, r5;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 729.6f, 114.0f, 159.6f, kUntouched},
      {0.0f, 1.0f, 570.0f, 273.6f, 159.6f, kUntouched},
      {1.0f, 0.0f, 627.0f, 114.0f, 57.0f, 114.0f},
      {1.0f, 2.0f, 570.0f, 171.0f, 57.0f, 114.0f},
      {2.0f, 0.0f, 627.0f, 114.0f, 57.0f, 0.0f},
      {0.5f, 1.0f, 570.0f, 171.0f, 57.0f, 0.0f},
  };
  for (const Case& x : cases) {
    Bv().Bv_Details(1, 3, 4) = x.form;
    Bv().Bv_Details(1, 3, 3) = x.place;
    const Out o = Call(1215.6f);
    SCOPED_TRACE(testing::Message() << "form " << x.form << " place " << x.place);
    EXPECT_NEAR(o.r1, x.r1, 1e-3);
    EXPECT_NEAR(o.r2, 228.0f, 1e-3);
    EXPECT_NEAR(o.r3, x.r3, 1e-3);
    EXPECT_NEAR(o.r4, x.r4, 1e-3);
    EXPECT_NEAR(o.r5, x.r5, 1e-3);
    EXPECT_NEAR(o.r7, 342.0f, 1e-3);
  }
}

// With 1 W/K the results are the air's temperature rises: 1140 W / 1215.6 W/K = 0.937808 K of
// fan heat, 30 % of it (0.281342 K) to the room. The user day's own data count.
TEST_F(FanPowers, UnitHeatFlowGivesTemperatureRisesOfTheUserDay) {
  Out o = Call(1.0f);
  EXPECT_NEAR(o.r7, 0.281342f, 1e-6);
  EXPECT_NEAR(o.r2, 0.187562f, 1e-6);
  runTables().USERDAY_I = 2;
  o = Call(1.0f);
  EXPECT_EQ(o.r7, 0.0f);  // user day 2 has no fans
  EXPECT_EQ(o.r1, 0.0f);
}

TEST_F(FanPowers, UserDayOutsideOneAndTwoIsError9) {
  runTables().USERDAY_I = 3;
  EXPECT_EQ(test::ErrorNumberOf([] { Call(1.0f); }), 9);
}

}  // namespace
}  // namespace qn7
