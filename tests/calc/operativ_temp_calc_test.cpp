#include "calc/operativ_temp_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "calc/operativ_temp_class.h"
#include "calc/operativ_temp_diagrams.h"
#include "calc/run_driver_fixture.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "support/allocation_counter.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The window's pass as a mouse movement over its diagrams makes it, drawn on recorded pictures
// of the window's size: operative temperature, indoor air and the first facade.
void WindowPass(OperativTempCalcState& calc, Integer d, double x, double y, double reflectance) {
  OperativTempDrawState draw;
  draw.DayPart = d;
  for (int i = 1; i <= 3; ++i) draw.LineColour.at(i) = 255 << (8 * (i - 1));
  draw.LineCurve.at(1) = kOperativeCurve;
  draw.LineCurve.at(2) = kIndoorCurve;
  draw.LineCurve.at(3) = 1;
  draw.DayPartText = "Dagtid.";
  const OperativTemp_Class settings;
  RecordingCanvas temperature(7211, 5655), duration(7211, 5655);
  OperativTempDrawnPass(calc, draw, settings, temperature, duration, x, y, reflectance);
}

// The allocations of the pass's step for each class in use (the drawing apart).
std::size_t ClassStepAllocations(OperativTempCalcState& calc, Integer d, double x, double y, double reflectance) {
  const Integer highest = balanceTables().Kv_HighestUsedClass.at(0);
  test::AllocationCount count;
  for (Integer c = balanceTables().Kv_LowestUsedClass.at(0); c <= highest; ++c) calcangle(calc, d, c, x, y, reflectance);
  return count.Count();
}

// A room with four facades of 30 m2, walls of U 0.5, no windows; 21 degC inside by day and 18 at
// night; every class's outdoor temperature its class temperature; classes -20..60 in use. The
// sun reaches only the south windows (facade 1 lies south) when a test gives them an area.
class OperativTempCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RunTables& run = runTables();
    run.USERDAY_I = 1;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      run.Lv_ClassIndoorTemp.at(1, 1, c) = 21.0f;
      run.Lv_ClassIndoorTemp.at(1, 2, c) = 18.0f;
      for (int d = 0; d <= 2; ++d) run.Kv_DayPartTemp.at(d, c) = static_cast<Single>(c) / 2.0f;
    }
    balanceTables().Kv_LowestUsedClass.at(0) = -20;
    balanceTables().Kv_HighestUsedClass.at(0) = 60;
    BvInput& bv = Bv();
    for (int k = 0; k < 4; ++k) {
      bv.Bv_Wall.at(k, 0) = 30.0f;
      bv.Bv_Wall.at(k, 2) = 0.5f;
      bv.Bv_Window.at(k, 1) = 0.5f;
      bv.Bv_Window.at(k, 2) = 2.0f;
      bv.Bv_Window.at(k, 3) = 100.0f;
    }
    run.Kv_FacadeDirWeight.at(1, 1) = 1.0f;
    SunShareOfDay(1.0f);
    // Direct radiation on the south surface: 400 at 26 degC, 200 at 27 degC, none elsewhere.
    solarFactorForDirectionHook() = [](Integer direction, Integer kind, Single t) -> Single {
      if (direction != 1 || kind != 1) return 0.0f;
      return t == 26.0f ? 400.0f : t == 27.0f ? 200.0f : 0.0f;
    };
  }
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    StateTest::TearDown();
  }
  // The share of the south surface's direct sun that falls in the day part (the night has the rest).
  void SunShareOfDay(Single share) {
    for (int season = 1; season <= 2; ++season) Pv().Pv_SolLastFlyttningFacN.at(1, 1, season) = share;
  }

  ScriptedMessageBoxes boxes_;
  OperativTempCalcState state_;
};

TEST(OperativTempAngles, ArcTanDivGuardsItsDivisorAndItsDividend) {
  struct Case {
    double p, q, angle;
  } const cases[] = {
      {1.0, 0.0, 1.5708},         {1.0, 0.0000009, 1.5708},    {0.0, 0.0, 1.5708},
      {1.0, 0.000001, 1.5707953},  // atn(1e6): the guard is "below", not "at"
      {0.0000009, 1.0, 0.0},      {-0.0000009, 5.0, 0.0},      {1.0, 1.0, 0.78539816},
      {-1.0, 1.0, 0.78539816},    {1.0, -1.7320508, 0.52359878},  // atn(1/sqrt 3) = pi/6
  };
  for (const Case& k : cases) EXPECT_NEAR(ArcTanDiv(k.p, k.q), k.angle, 1e-7) << k.p << " / " << k.q;
}

TEST_F(OperativTempCalcTest, TheOutdoorTemperatureOfAClassIsTheRunsMeanUnlessItLiesOnTheOtherSide) {
  struct Case {
    Single mean;
    Integer c;
    double outdoor;
  } const cases[] = {
      {8.0f, 20, -40.0},  // class 10 degC above a mean of 8: 10 - 50
      {8.0f, 16, 8.0},    {8.0f, 14, 8.0},   {-3.0f, -10, 45.0},  // -5 below -3: -5 + 50
      {-3.0f, -6, -3.0},  {0.0f, 1, -49.5},  {0.0f, -1, 0.0},
  };
  for (const Case& k : cases) {
    runTables().Kv_DayPartTemp.at(2, k.c) = k.mean;
    EXPECT_DOUBLE_EQ(Outdoortemperatur(2, k.c), k.outdoor) << k.mean << " " << k.c;
  }
  EXPECT_EQ(test::ErrorNumberOf([] { Outdoortemperatur(3, 0); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { Outdoortemperatur(1, 101); }), 9);
}

TEST_F(OperativTempCalcTest, SteadyStateSurfacesAndTheirMeanInARoomOfEqualFacades) {
  for (int k = 0; k < 4; ++k) Bv().Bv_Window.at(k, 0) = 6.0f;
  calcangle(state_, 1, 0, 500.0, 500.0, 0.5);
  const auto& v = state_.CurveValue;
  // Window: T_s = T_i - U (T_i - T_o) R_si = 21 - 2 x 21 x 0.13 = 15.54 (no sun at 0 degC).
  for (int n = 5; n <= 8; ++n) EXPECT_NEAR(v.at(n), 15.54, 1e-12) << n;
  // Wall: 21 - 0.13 x 21 / (1/0.5 - 0.18) = 21 - 2.73 / 1.82 = 19.5.
  for (int n = 1; n <= 4; ++n) EXPECT_NEAR(v.at(n), 19.5, 1e-12) << n;
  // Facade: (24 x 19.5 + 6 x 15.54) / 30.0001 = 561.24 / 30.0001 = 18.7079376.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(state_.FacadeMean.at(k), 18.7079376, 1e-7) << k;
  // The four angles add up to 6.2832 = 4 x 3.1416 / 2, so with equal facades the operative
  // temperature is half the facade mean plus half the air: 9.3539688 + 10.5.
  EXPECT_NEAR(v.at(kOperativeCurve), 19.8539688, 1e-7);
  EXPECT_DOUBLE_EQ(v.at(kIndoorCurve), 21.0);
  EXPECT_DOUBLE_EQ(v.at(kOutdoorCurve), 0.0);
  EXPECT_DOUBLE_EQ(v.at(kClassTempCurve), 0.0);
  // Wherever the observer stands, corners and sides included, the angles still add up.
  const double plan = 1000.0 * 60.0 / 60.0001;  // L of the nearly square plan
  for (const auto& [x, y] : {std::pair{plan, 0.0}, {0.0, 0.0}, {0.0, 1000.0}, {900.0, 100.0}, {plan, 1000.0}}) {
    calcangle(state_, 1, 0, x, y, 0.5);
    EXPECT_NEAR(state_.CurveValue.at(kOperativeCurve), 19.8539688, 1e-7) << x << " " << y;
  }
}

TEST_F(OperativTempCalcTest, TheObserverSeesTheNearFacadeUnderTheLargerAngle) {
  // South wall U 0.25: 21 - 2.73 / (4 - 0.18) = 20.2853403, its facade 20.2853403 x 30 / 30.0001
  // = 20.2852727; the others 19.5 x 30 / 30.0001 = 19.4999350.
  Bv().Bv_Wall.at(0, 2) = 0.25f;
  struct Case {
    double x, y, operative;
  } const cases[] = {
      // Centre: south 3.1416 - 2 atn(1) = 1.5708037, the rest 4.7123963;
      // (20.2852727 x 1.5708037 + 19.4999350 x 4.7123963) / 12.5664 + 10.5 = 20.3481352.
      {500.0, 500.0, 20.3481352},
      // 100 from the south side: south 3.1416 - 2 atn(100/500) = 2.7468089, the rest 3.5363911;
      // (55.7197648 + 68.9594986) / 12.5664 + 10.5 = 20.4216295.
      {900.0, 500.0, 20.4216295},
      // On the south side at its east end: south 3.1416 - 1.5708 - 0 = 1.5708, the rest 4.7124;
      // (31.8641063 + 91.8914937) / 12.5664 + 10.5 = 20.3481347.
      {1000.0 * 60.0 / 60.0001, 0.0, 20.3481347},
  };
  for (const Case& k : cases) {
    calcangle(state_, 1, 0, k.x, k.y, 0.0);
    EXPECT_NEAR(state_.CurveValue.at(kOperativeCurve), k.operative, 2e-6) << k.x << " " << k.y;
  }
  EXPECT_NEAR(state_.FacadeMean.at(0), 20.2852727, 1e-7);
  EXPECT_NEAR(state_.FacadeMean.at(3), 19.4999350, 1e-7);
  // The plan adds south to west: 195, 108, 108, 195 m2 (S, E, W, N) is square too and gives the
  // angles above (the facades' 0.0001 m2 moves the result by 3e-5); south plus north over east
  // plus west would make the plan 1000 x 554 and give 20.4123.
  const Single areas[4] = {195.0f, 108.0f, 108.0f, 195.0f};
  for (int k = 0; k < 4; ++k) Bv().Bv_Wall.at(k, 0) = areas[k];
  calcangle(state_, 1, 0, 900.0, 500.0, 0.0);
  EXPECT_NEAR(state_.CurveValue.at(kOperativeCurve), 20.4216295, 1e-4);
}

TEST_F(OperativTempCalcTest, SunOnTheWindowsAndTheCapAbove40Degrees) {
  RunTables& run = runTables();
  Bv().Bv_Window.at(0, 0) = 10.0f;  // south: aperture 0.5 x 10 x 100 % = 5 m2
  // Air and outdoor equal, so only the sun warms the glass: class 52 (26 degC) gets 400 x 5 =
  // 2000 W, class 54 (27 degC) 1000 W.
  run.Lv_ClassIndoorTemp.at(1, 1, 52) = 26.0f;
  run.Lv_ClassIndoorTemp.at(1, 1, 54) = 27.0f;
  calcangle(state_, 1, 52, 500.0, 500.0, 0.0);
  // 26 + (1 - 0.5)(1 - 0) x 2000 x 2 x 0.13 / 10 = 52, capped to 40 + 12 x 0.06 / 0.13.
  EXPECT_NEAR(state_.CurveValue.at(5), 45.5384615, 1e-7);
  // The other facades' windows get no sun: 26.
  EXPECT_NEAR(state_.CurveValue.at(6), 26.0, 1e-12);
  // The solar call filed its direct radiation under the class, as a run does.
  EXPECT_EQ(run.Kv_SolarClass.at(6 + 1, 52), 400.0f);
  calcangle(state_, 1, 52, 500.0, 500.0, 0.5);
  EXPECT_NEAR(state_.CurveValue.at(5), 39.0, 1e-9);  // 26 + 13, no cap
  calcangle(state_, 1, 54, 500.0, 500.0, 0.0);
  EXPECT_NEAR(state_.CurveValue.at(5), 40.0, 1e-9);  // 27 + 13 = 40 exactly stays
}

TEST_F(OperativTempCalcTest, TheNightSpreadsItsSunOverFourteenHours) {
  SunShareOfDay(0.5f);  // half of the sun in each part: 400 x 0.5 x 5 = 1000 W at 26 degC
  Bv().Bv_Window.at(0, 0) = 10.0f;
  RunTables& run = runTables();
  run.Lv_ClassIndoorTemp.at(1, 1, 52) = 26.0f;
  run.Lv_ClassIndoorTemp.at(1, 2, 52) = 26.0f;
  calcangle(state_, 1, 52, 500.0, 500.0, 0.0);
  EXPECT_NEAR(state_.CurveValue.at(5), 39.0, 1e-9);  // 26 + 0.5 x 1000 x 2 x 0.13 / 10
  calcangle(state_, 2, 52, 500.0, 500.0, 0.0);
  EXPECT_NEAR(state_.CurveValue.at(5), 35.2857143, 1e-7);  // 26 + 130 / 14
  EXPECT_DOUBLE_EQ(state_.CurveValue.at(kIndoorCurve), 26.0);
  // The night's indoor temperature is the night slot: 18 - 2 x 18 x 0.13 at class 0.
  calcangle(state_, 2, 0, 500.0, 500.0, 0.0);
  EXPECT_NEAR(state_.CurveValue.at(8), 13.32, 1e-12);
  EXPECT_EQ(test::ErrorNumberOf([&] { calcangle(state_, 3, 0, 500.0, 500.0, 0.0); }), 9);
  runTables().USERDAY_I = 3;
  EXPECT_EQ(test::ErrorNumberOf([&] { calcangle(state_, 1, 0, 500.0, 500.0, 0.0); }), 9);
}

TEST_F(OperativTempCalcTest, AWallWithoutResistanceBesideItsSurfaceTakesTheIndoorTemperature) {
  struct Case {
    Single U;
    double wall;
  } const cases[] = {
      {0.0f, 21.0},
      {static_cast<Single>(1.0 / 0.18), 21.0},
      {0.5f, 19.5},                 // 21 - 2.73 / 1.82
      {5.0f, 21.0 - 2.73 / 0.02},  // beyond 1/0.18 the formula stands
  };
  for (const Case& k : cases) {
    Bv().Bv_Wall.at(1, 2) = k.U;
    calcangle(state_, 1, 0, 500.0, 500.0, 0.0);
    EXPECT_NEAR(state_.CurveValue.at(2), k.wall, 1e-9) << k.U;
    EXPECT_NEAR(state_.FacadeMean.at(1), k.wall * 30.0 / 30.0001, 1e-9) << k.U;
  }
}

TEST_F(OperativTempCalcTest, TheGuardKeepsTheOutdoorCurveClimbingButNeverMovesTheLowestClass) {
  RunTables& run = runTables();
  // Lowest class -20 (mean -12), warmest 60 with a mean of -15 below it.
  run.Kv_DayPartTemp.at(1, -20) = -12.0f;
  run.Kv_DayPartTemp.at(1, 60) = -15.0f;
  calcangle(state_, 1, -20, 500.0, 500.0, 0.0);
  calcangle(state_, 1, -20, 500.0, 500.0, 0.0);
  EXPECT_DOUBLE_EQ(state_.CurveValue.at(kOutdoorCurve), -12.0);
  EXPECT_DOUBLE_EQ(state_.PrevOutdoorTemp, -12.0);
  // Class -19: its mean -9.5 lies above the warmest's -15, so it becomes -12 + 0.5.
  calcangle(state_, 1, -19, 500.0, 500.0, 0.0);
  EXPECT_DOUBLE_EQ(state_.CurveValue.at(kOutdoorCurve), -11.5);
  EXPECT_DOUBLE_EQ(state_.PrevOutdoorTemp, -12.0);
  // Class 20 with a mean of 8 reads -40, below the lowest class's -12: the class before plus 0.5.
  run.Kv_DayPartTemp.at(1, 60) = 30.0f;
  run.Kv_DayPartTemp.at(1, 20) = 8.0f;
  calcangle(state_, 1, 19, 500.0, 500.0, 0.0);
  calcangle(state_, 1, 20, 500.0, 500.0, 0.0);
  EXPECT_DOUBLE_EQ(state_.PrevOutdoorTemp, 9.5);
  EXPECT_DOUBLE_EQ(state_.CurveValue.at(kOutdoorCurve), 10.0);
  EXPECT_DOUBLE_EQ(state_.CurveSeries.at(20, kOutdoorCurve), 10.0);
  EXPECT_DOUBLE_EQ(state_.CurveSeries.at(-19, kOutdoorCurve), -11.5);
}

TEST_F(OperativTempCalcTest, APassEvaluatesTheClassesInUseAndAllocatesNothing) {
  for (int k = 0; k < 4; ++k) Bv().Bv_Window.at(k, 0) = 6.0f;
  state_.CurveSeries.at(61, kIndoorCurve) = 77.0;   // beyond the classes in use: kept
  state_.CurveSeries.at(-30, kIndoorCurve) = 77.0;
  WindowPass(state_, 1, 500.0, 500.0, 0.5);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_DOUBLE_EQ(state_.CurveSeries.at(61, kIndoorCurve), 77.0);
  EXPECT_DOUBLE_EQ(state_.CurveSeries.at(-30, kIndoorCurve), 77.0);
  // The cold classes the pass does not reach are passed over by the read-outs.
  EXPECT_DOUBLE_EQ(state_.CurveSeries.at(-30, kOutdoorCurve), -9999.0);
  EXPECT_DOUBLE_EQ(state_.CurveSeries.at(0, kOutdoorCurve), 0.0);
  EXPECT_DOUBLE_EQ(state_.CurveSeries.at(1, kOutdoorCurve), 0.5);
  // The last class evaluated: 30 degC outside; window 21 + 0.26 x 9 = 23.34, wall
  // 21 + 0.13 x 9 / 1.82 = 21.6428571.
  EXPECT_DOUBLE_EQ(state_.CurveValue.at(kOutdoorCurve), 30.0);
  EXPECT_NEAR(state_.CurveSeries.at(60, 5), 23.34, 1e-12);
  EXPECT_NEAR(state_.CurveSeries.at(60, 1), 21.6428571, 1e-7);
  EXPECT_DOUBLE_EQ(state_.PrevOutdoorTemp, 29.5);
  // Once the solar call has made its parts, the class steps take no memory.
  const std::size_t allocations = ClassStepAllocations(state_, 1, 500.0, 500.0, 0.5);
  EXPECT_EQ(allocations, 0u);
}

// The shipped office after a real run: the window's pass leaves the project and the run's tables
// as they were and gives the surfaces of a heated building in winter.
class OperativTempKontorTest : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
  }
};

TEST_F(OperativTempKontorTest, TheSurfacesOfARealRunFollowTheSteadyStateOfEachFacade) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  Run();
  ASSERT_EQ(boxes_.MsgBoxCount(), 0u);
  const RunTables& run = runTables();
  const auto indoorBefore = std::make_unique<UserDaySlotClassTable>(run.Lv_ClassIndoorTemp);
  const auto outdoorBefore = std::make_unique<EffectiveHoursTable>(run.Kv_DayPartTemp);
  const auto input = std::make_unique<BvInput>(Bv());
  const Integer low = balanceTables().Kv_LowestUsedClass.at(0);
  const Integer high = balanceTables().Kv_HighestUsedClass.at(0);
  ASSERT_LT(low, high);
  const BvInput& bv = Bv();

  for (Integer d : {1, 2}) {
    SCOPED_TRACE(d);
    auto state = std::make_unique<OperativTempCalcState>();
    // All the sun reflected: the windows are in steady state too.
    WindowPass(*state, d, 500.0, 500.0, 1.0);
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    int cold = 0;
    for (Integer c = low; c <= high; ++c) {
      const double ti = run.Lv_ClassIndoorTemp.at(run.USERDAY_I, d, c);
      const double te = state->CurveSeries.at(c, kOutdoorCurve);
      ASSERT_DOUBLE_EQ(state->CurveSeries.at(c, kIndoorCurve), ti) << c;
      ASSERT_DOUBLE_EQ(state->CurveSeries.at(c, kClassTempCurve), c / 2.0) << c;
      double lowest = 1e9, highest = -1e9;
      for (int k = 0; k < 4; ++k) {
        // T_s = T_i - U (T_i - T_o) R_si with R_si = 0.13.
        const double U = bv.Bv_Window.at(k, 2);
        EXPECT_NEAR(state->CurveSeries.at(c, 5 + k), ti - U * (ti - te) * 0.13, 1e-9) << c << " " << k;
        const double wall = state->CurveSeries.at(c, 1 + k);
        if (te < ti - 1.0 && bv.Bv_Wall.at(k, 2) > 0.0f) {
          // Heat flows out through the wall: its surface lies between the air and outdoors.
          EXPECT_LT(wall, ti) << c << " " << k;
          EXPECT_GT(wall, te) << c << " " << k;
        }
        const double area = bv.Bv_Wall.at(k, 0);
        const double glass = bv.Bv_Window.at(k, 0);
        const double mean = ((area - glass) * wall + glass * state->CurveSeries.at(c, 5 + k)) / (area + 0.0001);
        lowest = std::min(lowest, mean);
        highest = std::max(highest, mean);
      }
      if (te < ti - 1.0) ++cold;
      // The mean radiant temperature is a weighted mean of the facades: the operative one lies
      // between the air's half plus the coldest facade's half and the same with the warmest.
      const double op = state->CurveSeries.at(c, kOperativeCurve);
      EXPECT_GE(op, (ti + lowest) / 2.0 - 1e-3) << c;
      EXPECT_LE(op, (ti + highest) / 2.0 + 1e-3) << c;
    }
    EXPECT_GT(cold, 20);  // a Swedish climate: most classes lie well below the indoor air
    EXPECT_EQ(ClassStepAllocations(*state, d, 500.0, 500.0, 1.0), 0u);
  }
  EXPECT_EQ(std::memcmp(indoorBefore.get(), &run.Lv_ClassIndoorTemp, sizeof(UserDaySlotClassTable)), 0);
  EXPECT_EQ(std::memcmp(outdoorBefore.get(), &run.Kv_DayPartTemp, sizeof(EffectiveHoursTable)), 0);
  EXPECT_EQ(std::memcmp(&input->Bv_Wall, &Bv().Bv_Wall, sizeof(input->Bv_Wall)), 0);
  EXPECT_EQ(std::memcmp(&input->Bv_Window, &Bv().Bv_Window, sizeof(input->Bv_Window)), 0);
}

}  // namespace
}  // namespace qn7
