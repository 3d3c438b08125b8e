#include "calc/envelope_flows.h"

#include <gtest/gtest.h>

#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// 500 m² of floor. Facades S, E, W, N: walls 100, 60, 60, 100 m² at U 0.25; windows 20 (U 1.0),
// 6 (U 1.5), 4 (U 1.5), 10 (U 1.0); doors 4 m² at U 2.0 on the east, 2 m² at U 1.0 on the north.
// Roof 250 m² at U 0.1 with 10 m² of roof windows at U 1.2; slab 250 m² at U 0.2.
//   net walls: S 80 x 0.25 = 20, E 50 x 0.25 = 12.5, W 56 x 0.25 = 14, N 88 x 0.25 = 22 W/K
//   windows 20, 9, 6, 10; doors 0, 8, 0, 2; net roof 240 x 0.1 = 24; roof windows 12; slab 50
void SetFlowBox(BvInput& bv) {
  const float wall[4] = {100, 60, 60, 100};
  const float window[4] = {20, 6, 4, 10};
  const float windowU[4] = {1.0f, 1.5f, 1.5f, 1.0f};
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Wall.at(f, 0) = wall[f];
    bv.Bv_Wall.at(f, 2) = 0.25f;
    bv.Bv_Window.at(f, 0) = window[f];
    bv.Bv_Window.at(f, 2) = windowU[f];
  }
  bv.Bv_PortArea.at(1) = 4;
  bv.Bv_PortUVal.at(1) = 2.0f;
  bv.Bv_PortArea.at(3) = 2;
  bv.Bv_PortUVal.at(3) = 1.0f;
  bv.Bv_Roof.at(0) = 250;
  bv.Bv_Roof.at(2) = 0.1f;
  bv.Bv_Roof.at(3) = 10;
  bv.Bv_Roof.at(6) = 1.2f;
  bv.Bv_Base.at(0) = 250;
  bv.Bv_Base.at(2) = 0.2f;
  bv.Bv_Totalyta = 500;
}

constexpr int kFlowClass = 40;
constexpr float kFlowRoom = 21.0f;
constexpr float kFlowLeakUA = 80.0f;

class EnvelopeFlows : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    SetFlowBox(Bv());
    Um().IntegratedCalc(0);
    flows.Fill(99.0f);
    leak.Fill(99.0f);
  }
  void SetRoomAndBase(int u, int d, float room, float baseSide) {
    runTables().Lv_ClassIndoorTemp.at(u, d, kFlowClass) = room;
    runTables().Kv_BaseZoneTemp(0, d, kFlowClass) = baseSide;
  }
  EnvelopeComponentFlows flows;
  LeakageFlowTable leak;
};

// Every sum row against its parts, on both sides.
void ExpectFlowSumsHold(const EnvelopeComponentFlows& f, int d) {
  for (int j = 1; j <= 2; ++j) {
    for (int i = 0; i <= 3; ++i)
      EXPECT_NEAR(f(j, d, 17 + i), f(j, d, 2 + i) + f(j, d, 7 + i) + f(j, d, 12 + i), 1e-6) << j << " " << i;
    EXPECT_NEAR(f(j, d, 6), f(j, d, 2) + f(j, d, 3) + f(j, d, 4) + f(j, d, 5), 1e-6) << j;
    EXPECT_NEAR(f(j, d, 11), f(j, d, 7) + f(j, d, 8) + f(j, d, 9) + f(j, d, 10), 1e-6) << j;
    EXPECT_NEAR(f(j, d, 16), f(j, d, 12) + f(j, d, 13) + f(j, d, 14) + f(j, d, 15), 1e-6) << j;
    EXPECT_NEAR(f(j, d, 21), f(j, d, 6) + f(j, d, 11) + f(j, d, 16), 1e-6) << j;
    EXPECT_NEAR(f(j, d, 24), f(j, d, 22) + f(j, d, 23), 1e-6) << j;
    EXPECT_NEAR(f(j, d, 0), f(j, d, 24) + f(j, d, 21) + f(j, d, 1), 1e-6) << j;
  }
}

TEST_F(EnvelopeFlows, EachComponentSplitsByItsOwnTemperatureDifference) {
  constexpr int kRows[9] = {0, 1, 6, 11, 16, 17, 20, 21, 24};
  struct Case {
    const char* name;
    float baseSide, diffAir, diffOpaque;
    float loss[9], gain[9];  // rows as kRows
    float leakLoss, leakGain;
  };
  const Case cases[] = {
      // dTb 10, dTo 20, dTa 25: base 50 x 10 / 500 = 1; walls 0.8 + 0.5 + 0.56 + 0.88 = 2.74;
      // windows 1 + 0.45 + 0.3 + 0.5 = 2.25; doors 0.4 + 0.1; S 0.8 + 1 = 1.8; N 0.88 + 0.5 +
      // 0.1 = 1.48; roof 24 x 20 / 500 + 12 x 25 / 500 = 0.96 + 0.6; whole 1.56 + 5.49 + 1;
      // leakage 80 x 25 / 500 = 4
      {"all losses", 11.0f, 25.0f, 20.0f,
       {8.05f, 1.0f, 2.74f, 2.25f, 0.5f, 1.8f, 1.48f, 5.49f, 1.56f}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 4.0f, 0.0f},
      // dTb -4, dTo -5, dTa 2: walls and roof turn to gains while the windows and doors stay
      // losses. Base gain 50 x 4 / 500 = 0.4; wall gains 0.2 + 0.125 + 0.14 + 0.22 = 0.685;
      // window losses 0.08 + 0.036 + 0.024 + 0.04 = 0.18; doors 0.032 + 0.008; S 0.08 / 0.2;
      // N 0.04 + 0.008 / 0.22; roof gain 24 x 5 / 500 = 0.24, roof-window loss 12 x 2 / 500 =
      // 0.048; whole loss 0.048 + 0.22, gain 0.24 + 0.685 + 0.4
      {"opaque gains, openings losses", 25.0f, 2.0f, -5.0f,
       {0.268f, 0, 0, 0.18f, 0.04f, 0.08f, 0.048f, 0.22f, 0.048f},
       {1.325f, 0.4f, 0.685f, 0, 0, 0.2f, 0.22f, 0.685f, 0.24f}, 0.32f, 0.0f},
      {"no differences", kFlowRoom, 0.0f, 0.0f, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0f, 0.0f},
      // every difference -10: outdoors (68.5 + 45 + 10 + 36) x 10 / 500 = 3.19 plus the base's
      // 1; S 0.4 + 0.4; N 0.44 + 0.2 + 0.04; leakage 80 x 10 / 500 = 1.6
      {"all gains", 31.0f, -10.0f, -10.0f, {0, 0, 0, 0, 0, 0, 0, 0, 0},
       {4.19f, 1.0f, 1.37f, 0.9f, 0.2f, 0.8f, 0.68f, 2.47f, 0.72f}, 0.0f, 1.6f},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    flows.Fill(99.0f);
    leak.Fill(99.0f);
    SetRoomAndBase(1, 1, kFlowRoom, t.baseSide);
    EnvelopeFlowsPerComponent(flows, leak, 1, kFlowClass, t.diffAir, t.diffOpaque, kFlowLeakUA);
    for (int r = 0; r < 9; ++r) {
      EXPECT_NEAR(flows(1, 1, kRows[r]), t.loss[r], 1e-5) << "loss of " << kRows[r];
      EXPECT_NEAR(flows(2, 1, kRows[r]), t.gain[r], 1e-5) << "gain of " << kRows[r];
    }
    EXPECT_NEAR(leak(1, 1), t.leakLoss, 1e-5);
    EXPECT_NEAR(leak(2, 1), t.leakGain, 1e-5);
    for (int j = 1; j <= 2; ++j)
      for (int k = 0; k <= 24; ++k) EXPECT_GE(flows(j, 1, k), 0.0f) << j << " " << k;
    ExpectFlowSumsHold(flows, 1);
  }
}

TEST_F(EnvelopeFlows, ReadsTheCurrentUserDayAndWritesOnlyItsDayPart) {
  runTables().USERDAY_I = 2;
  SetRoomAndBase(1, 2, 5.0f, 11.0f);   // user day 1 would make the base a gain
  SetRoomAndBase(2, 2, 21.0f, 11.0f);  // dTb 10: 50 x 10 / 500 = 1 W/m² lost
  EnvelopeFlowsPerComponent(flows, leak, 2, kFlowClass, 25.0f, 20.0f, kFlowLeakUA);
  EXPECT_NEAR(flows(1, 2, 1), 1.0f, 1e-6);
  EXPECT_EQ(flows(2, 2, 1), 0.0f);
  EXPECT_NEAR(flows(1, 2, 0), 8.05f, 1e-5);
  for (int j = 1; j <= 2; ++j) {
    for (int k = 0; k <= 24; ++k) {
      EXPECT_EQ(flows(j, 1, k), 99.0f) << j << " " << k;
      EXPECT_NE(flows(j, 2, k), 99.0f) << j << " " << k;
    }
    EXPECT_EQ(leak(j, 1), 99.0f);
    EXPECT_NE(leak(j, 2), 99.0f);
  }
}

TEST_F(EnvelopeFlows, BadIndexesAndANoFloorAreaRaiseTheClassicErrors) {
  SetRoomAndBase(1, 1, kFlowRoom, 11.0f);
  struct Case {
    int dayPart, outdoorClass;
    float floorArea, baseSide;
    int error;
  };
  const Case cases[] = {
      {0, kFlowClass, 500, 11.0f, 9},   // a slot of the room table, but no day part
      {3, kFlowClass, 500, 11.0f, 9},
      {1, 101, 500, 11.0f, 9},
      {1, kFlowClass, 0, 11.0f, 11},    // 50 x 10 / 0
      {1, kFlowClass, 0, kFlowRoom, 6},     // 0 / 0 on the base
      {1, kFlowClass, 500, 11.0f, 0},
  };
  for (const Case& t : cases) {
    Bv().Bv_Totalyta = t.floorArea;
    runTables().Kv_BaseZoneTemp(0, 1, kFlowClass) = t.baseSide;
    EXPECT_EQ(test::ErrorNumberOf([&] {
                EnvelopeFlowsPerComponent(flows, leak, t.dayPart, t.outdoorClass, 25.0f, 20.0f, kFlowLeakUA);
              }),
              t.error)
        << t.dayPart << " " << t.outdoorClass << " " << t.floorArea;
  }
}

}  // namespace
}  // namespace qn7
