#include "calc/moving_factor.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class MovingFactor : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    BvInput& bv = Bv();
    // South wall 100 m² at 0.02 with 20 m² of windows and 5 m² of doors:
    //   0.05 x 20 + 0.05 x 5 + 75 x 0.02 = 1 + 0.25 + 1.5 = 2.75 over 100 m²
    bv.Bv_Wall.at(0, 0) = 100;
    bv.Bv_Wall.at(0, 1) = 0.02f;
    bv.Bv_Window.at(0, 0) = 20;
    bv.Bv_PortArea.at(0) = 5;
    // Roof 200 m² at 0.01 with 10 m² left out: 190 x 0.01 = 1.9 over 200 m², when counted
    bv.Bv_Roof.at(0) = 200;
    bv.Bv_Roof.at(1) = 0.01f;
    bv.Bv_Roof.at(3) = 10;
    // Leakage 0.5 x 1000 / 3600 x 1215.6 = 168.8333 W/K, whatever the temperatures
    bv.Bv_Leaking = 0.5f;
    bv.Bv_VOLYM = 1000;
  }
};

TEST_F(MovingFactor, WallsWindowsDoorsAndACountedRoofAreAreaWeightedAndRaisedByTheLeakage) {
  struct Case {
    float roofSwitch, envelope6, envelope8, expected;
  };
  const Case cases[] = {
      {0, 0, 0, 0.0275f},                      // walls alone: 2.75 / 100, no conductance
      {1, 0, 0, 4.65f / 300},                   // (2.75 + 1.9) / (100 + 200)
      {-1, 0, 0, 0.0275f},                      // a switch of 0 or less leaves the roof out
      {1, 100, 50, 4.65f / 300 * (1 + 168.83333f / 150)},
  };
  for (const Case& c : cases) {
    Bv().Bv_Roof.at(2) = c.roofSwitch;
    runTables().Lv_EnvelopeUA.at(6) = c.envelope6;
    runTables().Lv_EnvelopeUA.at(8) = c.envelope8;
    CalcMovingFactor();
    EXPECT_NEAR(runTables().Lv_MovingFactor, c.expected, 1e-6) << c.roofSwitch << " " << c.envelope6;
  }
}

TEST_F(MovingFactor, ABuildingWithoutAreaIsAnErrorAndKeepsTheLastFactor) {
  Bv().Bv_Wall.at(0, 0) = 0;
  Bv().Bv_Window.at(0, 0) = 0;
  Bv().Bv_PortArea.at(0) = 0;
  Bv().Bv_Roof.at(2) = 0;
  runTables().Lv_MovingFactor = 0.3f;
  EXPECT_EQ(test::ErrorNumberOf([] { CalcMovingFactor(); }), 6);
  EXPECT_EQ(runTables().Lv_MovingFactor, 0.3f);
}

}  // namespace
}  // namespace qn7
