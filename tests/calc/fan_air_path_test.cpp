// The first step of a day part: the fans' part-load power, and the air paths' starting
// temperatures by system type, with the fan heat spread over the path positions, the ducts'
// exchange and the intake-air limit.
#include "calc/fan_air_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/balance_steps.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/error_number.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr int kPathClass = 10;  // 5 degC
constexpr float kPathIntake = 5.0f;
constexpr float kPathRoomIn = 18.0f;
constexpr float kPathRoomOut = 21.0f;
constexpr float kPathOutdoor = -3.0f;
constexpr float kPathJunk = 9.0f;

// With the fan-data table below, a flow of 1 l/(s m2) at 1 l/(s m2) of fan power and a design SFP
// of 6.078 give a fan rise F = 1 / 1 / 1.2156 x (50 x 80 + 50 x 80) / 20000 x 6.078 = 2 K.
class FanAirPathTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(1321, "<1321>");
    runTables().USERDAY_I = 1;
    w.U = 1;
    w.FtempI = kPathClass;
    w.Dag_ = 1;
    w.PartDesignFlow.at(1) = 2.0f;
    w.PartDesignFlow.at(2) = 2.0f;
    w.OutdoorTempDP.at(1) = 0.0f;
    BvInput& bv = Bv();
    bv.Bv_Systemval.at(1) = 1;
    bv.Bv_Fantal.at(1) = 6.078f;
    bv.Bv_InAirProtected.at(1) = -99.0f;
    bv.Bv_SupplyAirTemp_low.at(1) = 16.0f;
    bv.Bv_SupplyAirTemp_high.at(1) = 20.0f;
    Fans(0, 0, 0, 0);
    Flow(1.0f);
    RunTables& rt = runTables();
    rt.Kv_IntakeTemp(1, 1, kPathClass) = kPathIntake;
    rt.Kv_DayPartTemp.at(1, kPathClass) = kPathOutdoor;
    rt.Kv_UserDayHours.at(1, kPathClass) = 100.0f;
    rt.Lv_SupplyAirTemp.at(1, 1, kPathClass) = kPathRoomIn;
    rt.Lv_ClassIndoorTemp.at(1, 1, kPathClass) = kPathRoomOut;
    rt.Lv_ClassFlowFraction.at(1, kPathClass) = 0.5f;
  }
  // Shares of the supply path 50 / 25 / 40, of the exhaust path 10 / 20 / 30; both fans 80 and 50 per cent; where each motor term goes and how it is formed.
  static void Fans(float supplyMotorPlace, float supplyMotorForm, float exhaustMotorPlace, float exhaustMotorForm) {
    BvInput& bv = Bv();
    auto X = [&](int r, int k, float v) { bv.Bv_Details(1, r, k) = v; };
    X(1, 1, 50), X(1, 2, 25), X(1, 3, 40);
    X(2, 1, 10), X(2, 2, 20), X(2, 3, 30);
    X(3, 1, 80), X(3, 2, 50), X(3, 3, supplyMotorPlace), X(3, 4, supplyMotorForm);
    X(4, 1, 80), X(4, 2, 50), X(4, 3, exhaustMotorPlace), X(4, 4, exhaustMotorForm);
  }
  static void Flow(float q) { balanceTables().Lv_SupplyAirFlow.at(1, 1, kPathClass) = q; }
  void FillJunk() {
    w.FanTempRise.at(1) = kPathJunk;
    for (auto* r : {&w.SupFanRise1, &w.SupFanRise2, &w.SupFanRise3, &w.RetFanRise1, &w.RetFanRise2, &w.RetFanRise3})
      r->at(1) = kPathJunk;
    runTables().Lv_FanTempRiseClass.at(1, kPathClass) = kPathJunk;
    runTables().Lv_FanMotorHeat.at(1, kPathClass) = kPathJunk;
  }
  void ExpectRisesCleared() const {
    EXPECT_EQ(w.FanTempRise.at(1), 0.0f);
    EXPECT_EQ(runTables().Lv_FanTempRiseClass.at(1, kPathClass), 0.0f);
    EXPECT_EQ(runTables().Lv_FanMotorHeat.at(1, kPathClass), 0.0f);
    EXPECT_EQ(w.SupFanRise1.at(1), 0.0f);
    EXPECT_EQ(w.SupFanRise2.at(1), 0.0f);
    EXPECT_EQ(w.SupFanRise3.at(1), 0.0f);
    EXPECT_EQ(w.RetFanRise1.at(1), 0.0f);
    EXPECT_EQ(w.RetFanRise2.at(1), 0.0f);
  }
  static float In(int k) {
    RunTables& rt = runTables();
    return k == 1 ? rt.InAirTemp_1.at(1, 1, kPathClass) : k == 2 ? rt.InAirTemp_2.at(1, 1, kPathClass) : rt.InAirTemp_3.at(1, 1, kPathClass);
  }
  static float Out(int k) {
    RunTables& rt = runTables();
    return k == 1 ? rt.ReturnTemp_1.at(1, 1, kPathClass) : k == 2 ? rt.ReturnTemp_2.at(1, 1, kPathClass) : rt.ReturnTemp_3.at(1, 1, kPathClass);
  }

  BalanceWork w;
  ScriptedMessageBoxes boxes;
};

// ---- Fan power at part load ----

struct FanPowerCase {
  const char* name;
  int mode;
  float flow, design;
  bool noFlowAtAll;
  float expected;
};

class FanPowerCases : public FanAirPathTest, public ::testing::WithParamInterface<FanPowerCase> {};

TEST_P(FanPowerCases, FollowsTheCharacteristicWithinItsLimits) {
  const FanPowerCase& k = GetParam();
  BvInput& bv = Bv();
  bv.Bv_SFP_SVType.at(1, 0) = k.mode;
  bv.Bv_Fantal.at(1) = 2.0f;
  // Break point: 0.5 l/(s m2) at the design SFP, so modes 4 and 5 follow the flow itself.
  bv.Bv_SFP_SV.at(1, 1) = 0.5f;
  bv.Bv_SFP_SV.at(1, 2) = 2.0f;
  w.PartDesignFlow.at(1) = k.design;
  w.NoFlowAtAll = k.noFlowAtAll;
  Flow(k.flow);
  runTables().Kv_AirUnitState.FanPower.at(1) = kPathJunk;
  FanPowerAndAirPaths(w);
  EXPECT_FLOAT_EQ(runTables().Kv_AirUnitState.FanPower.at(1), k.expected);
}

// Mode 0 of a CAV system gives the flow itself. Modes 4 and 5 are replaced beyond 10 x the design
// flow by the break-point flow x the design flow / the SFP: 0.5 x 2 / 2 = 0.5.
const FanPowerCase kFanPowerCases[] = {
    {"AtTheFlow", 0, 1.0f, 2.0f, false, 1.0f},
    {"FlowBelowTheLeast", 0, 0.0099f, 2.0f, false, 0.0f},
    {"FlowAtTheLeast", 0, 0.01f, 2.0f, false, 0.01f},
    {"DesignBelowTheLeast", 0, 1.0f, 0.0099f, false, 0.0f},
    {"NoFlowAtAll", 0, 1.0f, 2.0f, true, 0.0f},
    {"CappedAtTheDesignFlow", 0, 3.0f, 2.0f, false, 2.0f},
    {"AtTheDesignFlowStays", 0, 2.0f, 2.0f, false, 2.0f},
    {"EfficiencyCurveAtTenTimesStays", 4, 20.0f, 2.0f, false, 20.0f},
    {"EfficiencyCurveBeyondTenTimes", 4, 21.0f, 2.0f, false, 0.5f},
    {"SquareCurveBeyondTenTimes", 5, 21.0f, 2.0f, false, 0.5f},
};
INSTANTIATE_TEST_SUITE_P(Cases, FanPowerCases, ::testing::ValuesIn(kFanPowerCases),
                         [](const ::testing::TestParamInfo<FanPowerCase>& i) { return std::string(i.param.name); });

TEST_F(FanAirPathTest, AZeroDesignSfpOnTheEfficiencyCurveEndsTheBalance) {
  Bv().Bv_SFP_SVType.at(1, 0) = 4;
  Bv().Bv_SFP_SV.at(1, 2) = 1.0f;
  Bv().Bv_Fantal.at(1) = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { FanPowerAndAirPaths(w); }), 11);
}

// ---- Fan heat along the paths of a system with an air-handling unit ----

struct FanHeatCase {
  const char* name;
  float supplyMotorPlace, supplyMotorForm, exhaustMotorPlace, exhaustMotorForm;
  float sup1, sup3, ret1, ret3, motorHeat;
};

class FanHeatCases : public FanAirPathTest, public ::testing::WithParamInterface<FanHeatCase> {};

TEST_P(FanHeatCases, ReachEachPositionOfBothPaths) {
  const FanHeatCase& k = GetParam();
  Fans(k.supplyMotorPlace, k.supplyMotorForm, k.exhaustMotorPlace, k.exhaustMotorForm);
  FanPowerAndAirPaths(w);
  constexpr float eps = 1e-5f;
  EXPECT_NEAR(w.FanTempRise.at(1), 2.0f, eps);
  EXPECT_NEAR(runTables().Lv_FanTempRiseClass.at(1, kPathClass), 2.0f, eps);
  EXPECT_NEAR(w.SupFanRise1.at(1), k.sup1, eps);
  EXPECT_NEAR(w.SupFanRise2.at(1), 0.5f, eps);  // 25 % of 2 K
  EXPECT_NEAR(w.SupFanRise3.at(1), k.sup3, eps);
  EXPECT_NEAR(w.RetFanRise1.at(1), k.ret1, eps);
  EXPECT_NEAR(w.RetFanRise2.at(1), 0.4f, eps);  // 20 % of 2 K
  EXPECT_NEAR(w.RetFanRise3.at(1), k.ret3, eps);
  EXPECT_NEAR(runTables().Lv_FanMotorHeat.at(1, kPathClass), k.motorHeat, eps);
  EXPECT_NEAR(In(1), kPathIntake + k.sup1, eps);
  EXPECT_NEAR(In(2), kPathIntake + k.sup1 + 0.5f, eps);
  EXPECT_NEAR(In(3), kPathRoomIn - k.sup3, eps);
  EXPECT_NEAR(Out(1), kPathRoomOut + k.ret1, eps);
  EXPECT_NEAR(Out(2), kPathRoomOut + k.ret1 + 0.4f, eps);
  EXPECT_NEAR(Out(3), kPathRoomOut + k.ret1 + 0.4f + k.ret3, eps);
}

// F = 2 K: supply shares 1.0 / 0.5 / 0.8, exhaust 0.2 / 0.4 / 0.6. A motor term formed from both
// percentages is (1 - 50 x 80 / 10000) x F / 2 = 0.6, from the second alone (1 - 0.5) x 1 = 0.5;
// a form of exactly 1 also splits off (1 - 0.8) x 1 = 0.2 of motor heat per fan. The supply motor
// goes before the unit unless its place is set, the exhaust motor last unless its place is set.
// The fans' whole power is 1 / 1 / 1.2156 x 6.078 = 5 K of the air; what the six places do not
// hold (the split-off motor heat with it) is discharged: the last exhaust place gets
// 5 - (sup1 + 0.5 + sup3 + ret1 + 0.4 + ret3), e.g. 5 - (1.6 + 0.5 + 0.8 + 0.2 + 0.4 + 1.2) = 0.3.
const FanHeatCase kFanHeatCases[] = {
    {"MotorsBothPercentages", 0, 0, 0, 0, 1.6f, 0.8f, 0.2f, 1.5f, 0.0f},
    {"MotorsPlaced", 1, 0, 1, 0, 1.0f, 1.4f, 0.8f, 0.9f, 0.0f},
    {"MotorsSecondPercentageOnly", 0, 0.5f, 0, 0.5f, 1.5f, 0.8f, 0.2f, 1.6f, 0.0f},
    {"SupplyMotorHeatSplitOff", 0, 1, 0, 0, 1.5f, 0.8f, 0.2f, 1.6f, 0.2f},
    {"ExhaustMotorHeatSplitOff", 0, 0, 0, 1, 1.6f, 0.8f, 0.2f, 1.5f, 0.2f},
    {"BothPlacedAndSplitOff", 1, 1, 1, 1, 1.0f, 1.3f, 0.7f, 1.1f, 0.4f},
    {"FormNearOneSplitsNothing", 0, 0.999f, 0, 1.001f, 1.5f, 0.8f, 0.2f, 1.6f, 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, FanHeatCases, ::testing::ValuesIn(kFanHeatCases),
                         [](const ::testing::TestParamInfo<FanHeatCase>& i) { return std::string(i.param.name); });

// The second user day reads its own fan details, not the first's: with the first day's figures
// moved to it (and other ones left in the first) it places the heat as MotorsBothPercentages.
TEST_F(FanAirPathTest, TheSecondUserDayPlacesItsFanHeatByItsOwnDetails) {
  BvInput& bv = Bv();
  for (int r = 1; r <= 4; ++r)
    for (int k = 0; k <= 6; ++k) {
      bv.Bv_Details(2, r, k) = bv.Bv_Details(1, r, k);
      bv.Bv_Details(1, r, k) = 7.0f + static_cast<float>(r + k);
    }
  bv.Bv_Systemval.at(2) = 1;
  bv.Bv_Fantal.at(2) = 6.078f;
  bv.Bv_InAirProtected.at(2) = -99.0f;
  bv.Bv_SupplyAirTemp_low.at(2) = 16.0f;
  bv.Bv_SupplyAirTemp_high.at(2) = 20.0f;
  RunTables& rt = runTables();
  rt.USERDAY_I = 2;
  w.U = 2;
  rt.Kv_IntakeTemp(2, 1, kPathClass) = kPathIntake;
  rt.Kv_UserDayHours.at(1, kPathClass) = 100.0f;
  rt.Lv_SupplyAirTemp.at(2, 1, kPathClass) = kPathRoomIn;
  rt.Lv_ClassIndoorTemp.at(2, 1, kPathClass) = kPathRoomOut;
  balanceTables().Lv_SupplyAirFlow.at(2, 1, kPathClass) = 1.0f;
  FanPowerAndAirPaths(w);
  constexpr float eps = 1e-5f;
  EXPECT_NEAR(w.FanTempRise.at(1), 2.0f, eps);
  EXPECT_NEAR(w.SupFanRise1.at(1), 1.6f, eps);
  EXPECT_NEAR(w.SupFanRise2.at(1), 0.5f, eps);
  EXPECT_NEAR(w.SupFanRise3.at(1), 0.8f, eps);
  EXPECT_NEAR(w.RetFanRise1.at(1), 0.2f, eps);
  EXPECT_NEAR(w.RetFanRise2.at(1), 0.4f, eps);
  EXPECT_NEAR(w.RetFanRise3.at(1), 1.5f, eps);
}

// The rooms' share of the fans' heat (the motors in the air stream, counted as a room gain) is
// not discharged as well: 5 x (1 - 0.04) - 4.7 = 0.1 K is left for the last exhaust place.
TEST_F(FanAirPathTest, TheRoomsShareOfTheFanHeatIsNotDischargedAsWell) {
  runTables().Bv_FanHeatShare = 0.04f;
  FanPowerAndAirPaths(w);
  EXPECT_NEAR(w.RetFanRise3.at(1), 1.3f, 1e-5f);  // 1.2 placed + 0.1
  EXPECT_NEAR(Out(3), kPathRoomOut + 0.2f + 0.4f + 1.3f, 1e-5f);
}

// Fans without losses put their whole power into the air as pressure; 40 % of it heats the supply
// air after the unit: 1 l/(s m2) of fan power at 6.078 W per l/s is 6.078 W/m2, and at 1 l/(s m2)
// dT = 6.078 x 0.40 / (1.2156 x 1) = 2 K, so the coil sends the air out at 18 - 2 = 16 degC. No
// other place holds any: the rest, 6.078 x 0.60 / 1.2156 = 3 K, is discharged.
TEST_F(FanAirPathTest, TheThirdSupplyShareWarmsTheAirOnItsWayToTheRoom) {
  BvInput& bv = Bv();
  for (int k = 1; k <= 3; ++k) bv.Bv_Details(1, 1, k) = bv.Bv_Details(1, 2, k) = 0.0f;
  bv.Bv_Details(1, 1, 3) = 40.0f;
  for (int fan = 3; fan <= 4; ++fan) bv.Bv_Details(1, fan, 1) = bv.Bv_Details(1, fan, 2) = 100.0f;
  FanPowerAndAirPaths(w);
  EXPECT_NEAR(w.SupFanRise3.at(1), 2.0f, 1e-5f);
  EXPECT_NEAR(In(3), 16.0f, 1e-5f);
  EXPECT_NEAR(w.SupFanRise1.at(1) + w.SupFanRise2.at(1) + w.RetFanRise1.at(1) + w.RetFanRise2.at(1), 0.0f, 1e-6f);
  EXPECT_NEAR(w.RetFanRise3.at(1), 3.0f, 1e-5f);
}

TEST_F(FanAirPathTest, EveryUnitSystemTakesTheUnitPath) {
  for (int system : {1, 2, 3}) {
    Bv().Bv_Systemval.at(1) = system;
    runTables().InAirTemp_1.at(1, 1, kPathClass) = kPathJunk;
    FanPowerAndAirPaths(w);
    EXPECT_NEAR(In(1), kPathIntake + 1.6f, 1e-5f) << system;
  }
}

TEST_F(FanAirPathTest, SupplyAirWarmerThanTheRoomIsLoweredToTheReturnAirAlsoWithoutFlow) {
  for (float q : {1.0f, 0.0f}) {
    Flow(q);
    runTables().Lv_SupplyAirTemp.at(1, 1, kPathClass) = kPathRoomOut + 2.0f;
    FanPowerAndAirPaths(w);
    EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, 1, kPathClass), kPathRoomOut) << q;
  }
}

// ---- No flow and the lowest intake temperature ----

TEST_F(FanAirPathTest, NoFlowPassesIntakeAndRoomAirThroughWithoutTheIntakeLimit) {
  Bv().Bv_InAirProtected.at(1) = 8.0f;
  runTables().Lv_AirHeatingPower.at(1, kPathClass) = kPathJunk;
  Flow(1e-6f);
  FillJunk();
  FanPowerAndAirPaths(w);
  ExpectRisesCleared();
  EXPECT_EQ(w.RetFanRise3.at(1), 0.0f);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(In(k), kPathIntake) << k;
    EXPECT_EQ(Out(k), kPathRoomOut) << k;
  }
  EXPECT_EQ(runTables().Lv_AirHeatingPower.at(1, kPathClass), kPathJunk);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(FanAirPathTest, AFlowTooSmallForTheFansStillTakesTheIntakeLimit) {
  Bv().Bv_InAirProtected.at(1) = 8.0f;
  Flow(2e-6f);
  FanPowerAndAirPaths(w);
  EXPECT_EQ(runTables().Kv_AirUnitState.FanPower.at(1), 0.0f);
  EXPECT_EQ(w.FanTempRise.at(1), 0.0f);
  EXPECT_EQ(In(1), 8.0f);
  EXPECT_EQ(In(3), kPathRoomIn);
}

TEST_F(FanAirPathTest, IntakeAboveItsLimitIsKept) {
  Bv().Bv_InAirProtected.at(1) = 4.0f;
  FanPowerAndAirPaths(w);
  EXPECT_NEAR(In(1), kPathIntake + 1.6f, 1e-5f);
}

TEST_F(FanAirPathTest, OnlySystemsWithAnAirHandlingUnitProtectTheirIntake) {
  const struct {
    int system;
    float expected;
  } cases[] = {{0, -99}, {1, 8}, {2, 8}, {3, 8}, {4, -99}, {5, -99}, {7, -99}, {-1, -99}};
  for (const auto& k : cases) {
    Bv().Bv_Systemval.at(2) = k.system;
    Bv().Bv_InAirProtected.at(2) = 8.0f;
    EXPECT_EQ(MinIntakeTempInUse(2), k.expected) << k.system;
  }
  EXPECT_EQ(test::ErrorNumberOf([] { MinIntakeTempInUse(3); }), 9);
}

// ---- Power of the air handling ----

struct AirPowerCase {
  const char* name;
  float coilIn, heating, cooling;
};

class AirPowerCases : public FanAirPathTest, public ::testing::WithParamInterface<AirPowerCase> {};

TEST_P(AirPowerCases, BookTheSideTheSupplyAirIsMovedToward) {
  const AirPowerCase& k = GetParam();
  RunTables& rt = runTables();
  rt.Lv_CoolCoilInTemp.at(1, 1, kPathClass) = k.coilIn;
  rt.Lv_AirHeatingPower.at(1, kPathClass) = kPathJunk;
  rt.Lv_AirCoolingPower.at(1, kPathClass) = kPathJunk;
  rt.Lv_AirHeatingPower.at(1, kClassMax + 1) = 10.0f;
  rt.Lv_AirCoolingPower.at(1, kClassMax + 1) = 20.0f;
  FanPowerAndAirPaths(w);
  const float heating = k.heating < 0 ? kPathJunk : k.heating;
  const float cooling = k.cooling < 0 ? kPathJunk : k.cooling;
  EXPECT_NEAR(rt.Lv_AirHeatingPower.at(1, kPathClass), heating, 1e-5f);
  EXPECT_NEAR(rt.Lv_AirCoolingPower.at(1, kPathClass), cooling, 1e-5f);
  // 100 hours of the class added to the sums.
  EXPECT_NEAR(rt.Lv_AirHeatingPower.at(1, kClassMax + 1), 10.0f + (k.heating < 0 ? 0 : 100 * k.heating), 1e-3f);
  EXPECT_NEAR(rt.Lv_AirCoolingPower.at(1, kClassMax + 1), 20.0f + (k.cooling < 0 ? 0 : 100 * k.cooling), 1e-3f);
}

// Room supply air 18 degC at 1 l/(s m2); -1 marks the table left alone.
const AirPowerCase kAirPowerCases[] = {
    {"Heats", 15.0f, 3.6468f, -1},      // 3 x 1.2156
    {"Cools", 20.0f, -1, 2.4312f},      // 2 x 1.2156
    {"NoChangeBooksZeroCooling", 18.0f, -1, 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, AirPowerCases, ::testing::ValuesIn(kAirPowerCases),
                         [](const ::testing::TestParamInfo<AirPowerCase>& i) { return std::string(i.param.name); });

// ---- The coil outlet without a supply-air span ----

struct CoilOutletCase {
  const char* name;
  float high;
  bool noHeatFlag;
  float intake, expected;
};

class CoilOutletCases : public FanAirPathTest, public ::testing::WithParamInterface<CoilOutletCase> {};

TEST_P(CoilOutletCases, FollowTheLowestSupplyTemperatureOrTheRoom) {
  const CoilOutletCase& k = GetParam();
  // No share before the unit and the supply motor after it: InAirTemp_1 is the intake itself and
  // the rise after the unit 0.8 + 0.6 = 1.4 K.
  Bv().Bv_Details(1, 1, 1) = 0.0f;
  Bv().Bv_Details(1, 3, 3) = 1.0f;
  Bv().Bv_SupplyAirTemp_high.at(1) = k.high;
  runTables().Lv_NoHeatFlag.at(1, kPathClass) = k.noHeatFlag;
  runTables().Kv_IntakeTemp(1, 1, kPathClass) = k.intake;
  FanPowerAndAirPaths(w);
  EXPECT_NEAR(In(3), k.expected, 1e-5f);
}

// Lowest supply temperature 16, room supply air 18.
const CoilOutletCase kCoilOutletCases[] = {
    {"IntakeAtTheLowest", -60.0f, false, 16.0f, 14.6f},
    {"IntakeAboveTheLowestGoesToCooling", -60.0f, false, 16.1f, -1000.0f},
    {"IntakeBelowTheLowest", -60.0f, false, 10.0f, 14.6f},
    {"NoHeatClassFollowsTheRoom", -60.0f, true, 16.1f, 16.6f},
    {"SpanOfMinusFiftyIsASpan", -50.0f, false, 16.1f, 16.6f},
    {"SpanSetFollowsTheRoom", 20.0f, false, 10.0f, 16.6f},
};
INSTANTIATE_TEST_SUITE_P(Cases, CoilOutletCases, ::testing::ValuesIn(kCoilOutletCases),
                         [](const ::testing::TestParamInfo<CoilOutletCase>& i) { return std::string(i.param.name); });

// ---- The ducts' exchange with their surroundings ----

struct DuctExchangeCase {
  const char* name;
  float master;
  float supplyDrop, returnDrop;
};

class DuctExchangeCases : public FanAirPathTest, public ::testing::WithParamInterface<DuctExchangeCase> {};

TEST_P(DuctExchangeCases, OnlyTheMasterSwitchOfExactlyOneLetsTheDuctsCoolTheStreams) {
  const DuctExchangeCase& k = GetParam();
  BvInput& bv = Bv();
  bv.Bv_Totalyta = 100.0f;
  // Supply: 100 m2 x 1 l/(s m2) x 1.2156 + 0.001 = 121.561 W/K, and (18 - 0) x 6.75339 W lost
  // towards the day part's outdoor air: 1 K. Return: 121.57 W/K and (21 - 0) x 2.894524 W: 0.5 K.
  bv.Bv_VerkningsgradVariUse.at(1, 5) = 1.0f;
  bv.Bv_VerkningsgradVariabel(1, 0, 5) = 6.75339f;
  bv.Bv_VerkningsgradVariUse.at(1, 8) = 1.0f;
  bv.Bv_VerkningsgradVariabel(1, 0, 8) = 2.894524f;
  bv.Bv_VerkningsgradVariabel(1, 1, 5) = k.master;
  FanPowerAndAirPaths(w);
  // The coil must send the supply air out warmer by what the duct takes; the exhaust air reaches
  // the exchanger cooler. The third supply share is 0.8 K; the ducts' exchange is no fan heat, so
  // the discharged rest stays 5 - 4.7 = 0.3 K on the 1.2 K of the last exhaust place.
  EXPECT_NEAR(w.SupFanRise3.at(1), 0.8f - k.supplyDrop, 1e-4f);
  EXPECT_NEAR(In(3), kPathRoomIn - 0.8f + k.supplyDrop, 1e-4f);
  EXPECT_NEAR(w.RetFanRise3.at(1), 1.5f, 1e-4f);
  EXPECT_NEAR(w.RetFanRise1.at(1), 0.2f - k.returnDrop, 1e-4f);
  EXPECT_NEAR(Out(1), kPathRoomOut + 0.2f - k.returnDrop, 1e-4f);
}

const DuctExchangeCase kDuctExchangeCases[] = {
    {"On", 1.0f, 1.0f, 0.5f},
    {"NearlyOnIsOff", 0.999f, 0.0f, 0.0f},
    {"Off", 0.0f, 0.0f, 0.0f},
};
INSTANTIATE_TEST_SUITE_P(Cases, DuctExchangeCases, ::testing::ValuesIn(kDuctExchangeCases),
                         [](const ::testing::TestParamInfo<DuctExchangeCase>& i) { return std::string(i.param.name); });

// ---- Exhaust-air system and the systems without a unit ----

TEST_F(FanAirPathTest, ExhaustAirSystemTakesOutdoorAirAndKeepsTheExhaustFanRiseForLater) {
  Bv().Bv_Systemval.at(1) = 4;
  Bv().Bv_Fantal.at(1) = 1.5f;
  Bv().Bv_InAirProtected.at(1) = 8.0f;
  // The fan's heat leaves with the exhaust air: at 0.5 l/(s m2), below its design flow of 2, the
  // fan's power-equivalent flow is the flow itself, so it uses 1.5 x 0.5 = 0.75 W/m2, which warms
  // the air by 0.75 / 0.5 / 1215.6 x 1000 = 1.233958 K.
  const struct {
    float flow, exhaustFanRise;
  } cases[] = {{0.5f, 1.233958f}, {1e-20f, 0.0f}, {0.0f, 0.0f}};
  for (const auto& k : cases) {
    Flow(k.flow);
    FillJunk();
    runTables().Lv_SupplyAirTemp.at(1, 1, kPathClass) = kPathRoomIn;
    FanPowerAndAirPaths(w);
    ExpectRisesCleared();
    EXPECT_NEAR(w.RetFanRise3.at(1), k.exhaustFanRise, 1e-5f) << k.flow;
    EXPECT_EQ(In(1), kPathIntake);
    EXPECT_EQ(In(2), kPathOutdoor);
    EXPECT_EQ(In(3), kPathOutdoor);
    EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, 1, kPathClass), kPathOutdoor);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(Out(j), kPathRoomOut) << k.flow << " " << j;
  }
  EXPECT_FLOAT_EQ(runTables().Kv_AirUnitState.FanPower.at(1), 0.0f);
  // The input is the user's; the balance only reads it as no limit.
  EXPECT_EQ(Bv().Bv_InAirProtected.at(1), 8.0f);
  EXPECT_EQ(MinIntakeTempInUse(1), -99.0f);
}

TEST_F(FanAirPathTest, SystemsWithoutAUnitLeaveTheirPathToTheCoolingStep) {
  for (int system : {0, 5, 7}) {
    Bv().Bv_Systemval.at(1) = system;
    FillJunk();
    runTables().InAirTemp_1.at(1, 1, kPathClass) = kPathJunk;
    runTables().ReturnTemp_3.at(1, 1, kPathClass) = kPathJunk;
    FanPowerAndAirPaths(w);
    // Natural draught has no fans to power.
    EXPECT_FLOAT_EQ(runTables().Kv_AirUnitState.FanPower.at(1), system == 5 ? 0.0f : 1.0f) << system;
    EXPECT_EQ(In(1), kPathJunk) << system;
    EXPECT_EQ(Out(3), kPathJunk) << system;
    EXPECT_EQ(w.SupFanRise1.at(1), kPathJunk) << system;
  }
}

TEST_F(FanAirPathTest, AllocatesNothingForAnySystem) {
  Bv().Bv_VerkningsgradVariabel(1, 1, 5) = 1.0f;
  Bv().Bv_SFP_SVType.at(1, 0) = 4;
  Bv().Bv_SFP_SV.at(1, 2) = 6.078f;
  test::AllocationCount allocations;
  for (int system = 0; system <= 5; ++system) {
    Bv().Bv_Systemval.at(1) = system;
    for (w.Dag_ = 1; w.Dag_ <= 2; ++w.Dag_) FanPowerAndAirPaths(w);
  }
  EXPECT_EQ(allocations.Count(), 0u);
}

// ---- The flow-share check ----

struct FlowShareCase {
  const char* name;
  int system;
  float flow, share;
  const char* shown;  // nullptr: no box
};

class FlowShareCases : public FanAirPathTest, public ::testing::WithParamInterface<FlowShareCase> {};

TEST_P(FlowShareCases, ANegativeShareIsShownAndTheBalanceGoesOn) {
  const FlowShareCase& k = GetParam();
  Bv().Bv_Systemval.at(1) = k.system;
  Flow(k.flow);
  runTables().Lv_ClassFlowFraction.at(1, kPathClass) = k.share;
  FanPowerAndAirPaths(w);
  if (k.shown == nullptr) {
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
    return;
  }
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const auto& r = boxes.Records()[0];
  EXPECT_EQ(r.prompt, k.shown);
  EXPECT_EQ(r.title, "<1321>");
  EXPECT_EQ(MsgBoxIcon(r.buttons), vbInformation);
  EXPECT_EQ(MsgBoxButtonSet(r.buttons), vbOKOnly);
  if (k.system == 1) {
    EXPECT_NEAR(In(1), kPathIntake + 1.6f, 1e-5f);  // the path is still built
  }
}

const FlowShareCase kFlowShareCases[] = {
    {"UnitSystem", 1, 1.0f, -0.25f, "-0.25"},
    {"UnitSystemWithoutFlowChecksNothing", 1, 1e-6f, -0.25f, nullptr},
    {"ZeroShareIsFine", 1, 1.0f, 0.0f, nullptr},
    {"ExhaustAirWithoutFlow", 4, 0.0f, -1.0f, "-1"},
    {"NaturalDraught", 5, 0.0f, -0.5f, "-0.5"},
    {"NoSystem", 0, 0.0f, -0.5f, "-0.5"},
};
INSTANTIATE_TEST_SUITE_P(Cases, FlowShareCases, ::testing::ValuesIn(kFlowShareCases),
                         [](const ::testing::TestParamInfo<FlowShareCase>& i) { return std::string(i.param.name); });

TEST_F(FanAirPathTest, AShareThatIsNotANumberIsShownToo) {
  runTables().Lv_ClassFlowFraction.at(1, kPathClass) = std::numeric_limits<float>::quiet_NaN();
  FanPowerAndAirPaths(w);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST(FanAirPathTexts, EveryShippedLanguageHasTheFlowShareTitle) {
  for (const char* file : {"english.cod", "svenska.cod"}) {
    EXPECT_TRUE(test::ShippedTextNumbers(file).count(1321)) << file;
  }
}

}  // namespace
}  // namespace qn7
