#include "calc/fan_characteristic.h"

#include <gtest/gtest.h>

#include <iterator>

#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class FanCharacteristic : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runTables().USERDAY_I = 2;
  }
  // The break point of user day 2: flow (l/(s m²)) and SFP.
  static void BreakPoint(float flow, float sfp) {
    Bv().Bv_SFP_SV.at(2, 1) = flow;
    Bv().Bv_SFP_SV.at(2, 2) = sfp;
  }
};

struct Case {
  Integer mode;
  float x, xm, result;
};

void ExpectCases(const Case* begin, const Case* end, float F, float p) {
  for (const Case* c = begin; c != end; ++c)
    EXPECT_NEAR(CharacteristicByMode(c->mode, c->x, c->xm, F, p), c->result, 2e-6f * (1.0f + c->result))
        << "mode " << c->mode << " x " << c->x << " xm " << c->xm;
}

TEST_F(FanCharacteristic, BreakPointCurvesRiseToTheDesignPoint) {
  BreakPoint(1.0f, 1.0f);  // design SFP 2 at xm 3; the curves end at 3 - 0.1 = 2.9
  const Case cases[] = {
      {1, 0.5f, 3.0f, 0.25f},     // below the break: 1 x 0.5 / 2
      {1, 1.0f, 3.0f, 0.5f},      // at the break, s = 0
      {1, 2.0f, 3.0f, 1.5f},      // s = 0.5: SFP 1.5, 2 x 1.5 / 2
      {1, 2.9f, 3.0f, 2.8275f},   // s = 0.95: 2.9 x 1.95 / 2
      {1, 2.95f, 3.0f, 2.95f},    // above xm - 0.1: the flow itself
      {2, 0.5f, 3.0f, 0.25f},
      {2, 1.0f, 3.0f, 0.5f},      // s held at 1e-6, whose power 1.5 is 1e-9
      {2, 2.0f, 3.0f, 1.3535534f},  // 2 x (1 + 0.5^1.5) / 2
      {2, 3.0f, 3.0f, 3.0f},
      {2, 3.5f, 3.0f, 3.5f},      // above the maximum flow: the flow, as at xm
      {3, 1.0f, 3.0f, 0.5f},
      {3, 2.0f, 3.0f, 1.5f},
      {3, 2.95f, 3.0f, 2.95f},
  };
  ExpectCases(std::begin(cases), std::end(cases), 2.0f, 0.0f);
}

TEST_F(FanCharacteristic, TypicalFanEfficiencyWithTheLowFlowLossAndTheBreakPointCap) {
  BreakPoint(0.0f, 3.0f);  // cap 3 / 2 = 1.5
  const Case cases[] = {
      {4, 1.0f, 1.0f, 1.0f},
      {4, 0.2f, 1.0f, 0.0099273f},  // 0.2 x (0.2^2.5 + 4^(5/6) / 100) = 0.2 x 0.0496366
      {5, 0.5f, 1.0f, 0.125f},      // 0.5 x 0.5^2
      {5, 0.25f, 1.0f, 0.015625f},  // from a quarter on no loss is added
      {5, 0.24f, 1.0f, 0.0168478f},  // 0.24 x (0.0576 + 4^(1/6) / 100)
  };
  ExpectCases(std::begin(cases), std::end(cases), 2.0f, 0.0f);
  BreakPoint(0.0f, 1.0f);  // cap 0.5
  EXPECT_FLOAT_EQ(CharacteristicByMode(4, 1.0f, 1.0f, 2.0f, 0.0f), 0.5f);
}

TEST_F(FanCharacteristic, OtherModesFollowTheStandardCurveOfTheVariableAirVolumeSystemOnly) {
  Bv().Bv_Systemval.at(2) = 1;
  for (Integer mode : {0, 6, 9}) EXPECT_FLOAT_EQ(CharacteristicByMode(mode, 1.5f, 3.0f, 2.0f, 0.3f), 1.5f) << mode;
  Bv().Bv_Systemval.at(2) = 2;
  Bv().Bv_SFP_Exponent.at(2) = 2.5f;
  struct Standard {
    Integer freq, detailed;
    float result;
  };
  // 0.3 + (3 - 0.3) x 0.5^n
  const Standard cases[] = {{0, 0, 1.65f}, {1, 0, 1.2545942f}, {0, 1, 0.7772971f}, {1, 1, 0.7772971f}};
  for (const Standard& c : cases) {
    Bv().Bv_FreqContr.at(2) = c.freq;
    Bv().Bv_UseAdvancedSystem.at(2) = c.detailed;
    for (Integer mode : {0, 6}) EXPECT_NEAR(CharacteristicByMode(mode, 1.5f, 3.0f, 2.0f, 0.3f), c.result, 1e-6f);
  }
}

TEST_F(FanCharacteristic, DegenerateInputsRaiseTheClassicErrors) {
  BreakPoint(1.0f, 1.0f);
  Bv().Bv_Systemval.at(2) = 2;
  EXPECT_EQ(test::ErrorNumberOf([] { CharacteristicByMode(1, 0.5f, 3.0f, 0.0f, 0.0f); }), 11);
  EXPECT_EQ(test::ErrorNumberOf([] { CharacteristicByMode(4, 0.0f, 1.0f, 2.0f, 0.0f); }), 5);
  EXPECT_EQ(test::ErrorNumberOf([] { CharacteristicByMode(0, 0.0f, 1.0f, 2.0f, 0.0f); }), 5);
}

}  // namespace
}  // namespace qn7
