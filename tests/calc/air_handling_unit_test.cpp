#include "calc/air_handling_unit.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/balance_steps.h"
#include "model/climate/climate_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"
#include "support/class_month_shares.h"

namespace qn7 {
namespace air_handling_unit_test {

constexpr int kClass = 60;        // 30 degC
constexpr float kHours = 100.0f;  // of each day part, all in January
constexpr float kTol = 1e-4f;
// W/m2 per l/(s m2) and K.
constexpr float kAir = 1.2156f;
constexpr float kStale = 7.0f;

class AirHandlingUnitTest : public test::StateTest {
 protected:
  BalanceWork w;

  void SetUp() override {
    test::StateTest::SetUp();
    popt();
    runTables().USERDAY_I = 1;
    w.U = 1;
    w.FtempI = kClass;
    w.Dag_ = 1;
    for (int c = kClass; c <= kClass + 1; ++c) {
      climateTables().Kv_MonthClassHours.at(0, c) = 200;
      test::ClassHoursInOneMonth(c, 1, 200.0f);
      runTables().Kv_UserDayHours.at(1, c) = kHours;
      runTables().Kv_UserDayHours.at(2, c) = kHours;
    }
    Bv().Bv_Systemval.at(1) = 1;
    Bv().Bv_Totalyta = 500.0f;
    Bv().Bv_InAirProtected.at(1) = -99.0f;
    SetFlow(1.0f);
  }

  void SetFlow(float q) {
    balanceTables().Lv_SupplyAirFlow.at(1, 1, w.FtempI) = q;
    balanceTables().Lv_SupplyAirFlow.at(1, 2, w.FtempI) = q;
  }
  // The air path of the current class and day part as the fan step leaves it.
  void Path(float in1, float in3, float room, float ret1, float ret2) {
    In1() = in1;
    In2() = in1;
    In3() = in3;
    Room() = room;
    Ret1() = ret1;
    Ret2() = ret2;
    Ret3() = ret2;
  }
  void FanRises(float s1, float s2, float s3, float r2, float r3) {
    const int d = w.Dag_;
    w.SupFanRise1.at(d) = s1;
    w.SupFanRise2.at(d) = s2;
    w.SupFanRise3.at(d) = s3;
    w.RetFanRise2.at(d) = r2;
    w.RetFanRise3.at(d) = r3;
  }
  void Recovery(float nominal, int classEfficiency, int coldRecovery) {
    Bv().Bv_Verkningsgrad.at(1) = nominal;
    runTables().Lv_HxEfficiency.at(1, w.FtempI) = static_cast<Integer>(classEfficiency);
    Bv().Bv_CoolRegen.at(1) = static_cast<Integer>(coldRecovery);
  }
  Single& Cell(UserDaySlotClassTable& t) { return t.at(1, w.Dag_, w.FtempI); }
  Single& In1() { return Cell(runTables().InAirTemp_1); }
  Single& In2() { return Cell(runTables().InAirTemp_2); }
  Single& In3() { return Cell(runTables().InAirTemp_3); }
  Single& Room() { return Cell(runTables().Lv_SupplyAirTemp); }
  Single& Ret1() { return Cell(runTables().ReturnTemp_1); }
  Single& Ret2() { return Cell(runTables().ReturnTemp_2); }
  Single& Ret3() { return Cell(runTables().ReturnTemp_3); }
  Single HxCool(int slot) { return runTables().Lv_HxCool.at(slot, w.FtempI); }
  Single HxHeat(int slot) { return runTables().Lv_HxHeat.at(slot, w.FtempI); }
  Single EffUsed() { return runTables().Lv_HxEffUsed.at(w.Dag_, w.FtempI); }
  static float Year(FysikalClass& part, int d) { return part.Ene(d); }
};

// ---- Cooling coil and cold recovery ----

// Intake 30, coil outlet 16 - 1 = 15, exhaust into the exchanger 25, no moisture: the nominal
// 80 % of 30 - 25 cools 4 K, so 26 reaches the coil, which removes 11 K at 1 l/(s m2):
// 11 x 1.2156 = 13.3716 W/m2; the exchanger's 4 x 1.2156 = 4.8624 W/m2 divided by the factor.
struct CoolFactorCase {
  const char* name;
  float factor, storedFactor, district, machineEl, recovered;
};

class CoolFactorBooking : public AirHandlingUnitTest, public ::testing::WithParamInterface<CoolFactorCase> {};

TEST_P(CoolFactorBooking, BooksTheCoilByTheCoolingFactor) {
  const CoolFactorCase& k = GetParam();
  Path(30.0f, 15.0f, 16.0f, 25.0f, 25.0f);
  FanRises(0.0f, 0.0f, 1.0f, 0.0f, 0.5f);
  Recovery(80.0f, 80, 1);
  Bv().Bv_SupplyAirTemp_high.at(1) = 20.0f;
  Bv().Bv_CoolFactor.at(1) = k.factor;
  Bl().Bl_AC.at(1) = 1;
  w.ClassHeatDemand.at(2) = kStale;
  balanceTables().Lv_HeatPowers.at(3, 1, kClass) = kStale;
  balanceTables().Lv_HeatPowers.at(3, 2, kClass) = kStale;

  AirHandlingUnit(w);

  EXPECT_FLOAT_EQ(Bv().Bv_CoolFactor.at(1), k.storedFactor);
  EXPECT_NEAR(w.CoolCoilPower.at(1), 13.3716f, kTol);
  EXPECT_NEAR(runTables().Lv_CoolCoilPowerClass.at(1, kClass), 13.3716f, kTol);
  EXPECT_NEAR(balanceTables().Lv_CoolPowers.at(1, 1, kClass), 13.3716f, kTol);
  EXPECT_NEAR(balanceTables().Lv_CoolPowers.at(2, 1, kClass), 13.3716f, kTol);
  EXPECT_NEAR(balanceTables().Lv_CoolPowers.at(0, 1, kClass), 4.0f, kTol);
  EXPECT_NEAR(HxCool(-1), k.recovered, k.recovered * 1e-5f);
  EXPECT_NEAR(EffUsed(), 0.8f, kTol);
  EXPECT_NEAR(In2(), 26.0f, kTol);
  EXPECT_NEAR(Ret2(), 29.0f, kTol);
  // The exhaust fan's rise after the exchanger, not the supply fan's 1 K.
  EXPECT_NEAR(Ret3(), 29.5f, kTol);

  ResultatClass& year = YearResult();
  EXPECT_NEAR(Year(year.CoolBatt(), 1), 1337.16f, 1e-2f);
  EXPECT_NEAR(Year(year.CoolMachDi(), 1), k.district * kHours, 1e-2f);
  EXPECT_NEAR(Year(year.CoolMachEl(), 1), k.machineEl * kHours, 1e-2f);
  EXPECT_NEAR(Year(year.CoolHX(), 1), k.recovered * kHours, k.recovered * kHours * 1e-5f);
  EXPECT_NEAR(MonthResults(1, 1).CoolBatt().Ene(1), 1337.16f, 1e-2f);
  // A cooled day part has no heating coil and leaves the room heats to the room step.
  EXPECT_FLOAT_EQ(Year(year.HeatBatt(), 1), 0.0f);
  EXPECT_FLOAT_EQ(Year(year.HeatHX(), 1), 0.0f);
  EXPECT_FLOAT_EQ(w.ClassHeatDemand.at(2), 0.0f);
  EXPECT_FLOAT_EQ(balanceTables().Lv_HeatPowers.at(3, 1, kClass), 0.0f);
  EXPECT_FLOAT_EQ(balanceTables().Lv_HeatPowers.at(3, 2, kClass), 0.0f);
}

const CoolFactorCase kCoolFactorCases[] = {
    {"district", 1.0f, 1.0f, 13.3716f, 0.0f, 4.8624f},
    {"district within 0.001", 1.0005f, 1.0005f, 13.3716f, 0.0f, 4.8624f / 1.0005f},
    {"machine just outside", 1.002f, 1.002f, 0.0f, 13.3716f / 1.002f, 4.8624f / 1.002f},
    {"machine", 3.0f, 3.0f, 0.0f, 4.4572f, 1.6208f},
    // Raised to 0.01, which is not above 0.01: no machine booking.
    {"near zero raised", 0.0005f, 0.01f, 0.0f, 0.0f, 486.24f},
    {"small kept", 0.005f, 0.005f, 0.0f, 0.0f, 972.48f},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoolFactorBooking, ::testing::ValuesIn(kCoolFactorCases),
                         [](const ::testing::TestParamInfo<CoolFactorCase>& info) { return "case" + std::to_string(info.index); });

struct CoilCase {
  const char* name;
  int dayPart;
  float room, s1, s2, s3, r2, moisture;
  int coldRecovery, acNight, fullUse;
  float in2, drop, effUsed, coil, ret2;
  // The latent heat of the outdoor air's moisture the coil condenses, W/m2.
  float moistureHeat = 0.0f;
};

class CoolingCoilPath : public AirHandlingUnitTest, public ::testing::WithParamInterface<CoilCase> {};

TEST_P(CoolingCoilPath, CoolsTheSupplyAirToTheCoilOutlet) {
  const CoilCase& k = GetParam();
  w.Dag_ = k.dayPart;
  Path(30.0f, 0.0f, k.room, 25.0f, 25.0f);
  FanRises(k.s1, k.s2, k.s3, k.r2, 0.0f);
  Recovery(80.0f, 80, k.coldRecovery);
  Bv().Bv_SupplyAirTemp_high.at(1) = 20.0f;
  Bv().Bv_CoolFactor.at(1) = 3.0f;
  Bv().Bv_VerkningsgradFull.at(1) = static_cast<Integer>(k.fullUse);
  Bl().Bl_AC.at(1) = 1;
  Bl().Bl_ACnight.at(1) = k.acNight;
  MyClimate().Fuktkompensering = k.moisture;

  EXPECT_TRUE(SupplyAirCooling(w));

  const int d = k.dayPart;
  // A coil that runs brings the air to its outlet; one that stands still leaves it as the
  // exchanger does, and the fan after it warms it on the way to the room.
  const bool coilRuns = d == 1 || k.acNight != 0;
  EXPECT_NEAR(In3(), coilRuns ? k.room - k.s3 : k.in2, kTol);
  EXPECT_NEAR(Room(), coilRuns ? k.room : k.in2 + k.s3, kTol);
  EXPECT_NEAR(In2(), k.in2, kTol);
  EXPECT_NEAR(HxCool(d), k.drop, kTol);
  EXPECT_NEAR(HxCool(-d), k.drop * kAir / 3.0f, kTol);
  EXPECT_NEAR(EffUsed(), k.effUsed, kTol);
  EXPECT_NEAR(w.CoolCoilPower.at(d), k.coil, kTol);
  EXPECT_NEAR(Ret2(), k.ret2, kTol);
  EXPECT_NEAR(w.CoilMoistureHeat.at(d), k.moistureHeat, kTol);
  EXPECT_NEAR(Year(YearResult().CoolBatt(), d), k.coil * kHours, 1e-2f);
  EXPECT_NEAR(Year(YearResult().CoolMachEl(), d), k.coil / 3.0f * kHours, 1e-2f);
}

const CoilCase kCoilCases[] = {
    // Fan rises 0.5 + 0.3 before the coil and 0.2 in the exhaust: 30 + 0.8 - 25 + 0.2 = 6 K,
    // 80 % is 4.8. The intake of 30 already carries the first rise, so 30 - 4.8 + 0.3 = 25.5
    // reaches the coil, 10.5 K over the outlet 15; the exhaust leaves the unit at
    // 25 + 4.8 + 0.2 = 30.
    {"fan rises", 1, 16.0f, 0.5f, 0.3f, 1.0f, 0.2f, 0.0f, 1, 0, 0, 25.5f, 4.8f, 0.8f, 10.5f * kAir, 30.0f},
    // Outlet 28: the 4 K of the full recovery would pass it, so the drop is 30 - 28 = 2 K, used
    // against the moist inlet 30 + 2 x 0.5 = 31: 2 / (31 - 25) = 1/3; the coil takes 30 -> 28.
    // Of its 2 x 1.2156 W/m2, the moisture's 1 K x 1 l/(s m2) x 1.2156 came in with the air.
    {"trimmed to the outlet", 1, 28.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 1, 0, 0, 30.0f, 2.0f, 1.0f / 3.0f, 2.0f * kAir, 27.0f,
     kAir},
    // The coil stands still: no moisture is condensed.
    {"full use not trimmed", 1, 28.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 1, 0, 1, 27.0f, 4.0f, 0.8f, 0.0f, 29.0f, 0.0f},
    {"no cold recovery", 1, 16.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 0, 0, 30.0f, 0.0f, 0.0f, 15.0f * kAir, 25.0f},
    // No cooling at night: the exchanger alone takes 80 % of 30 - 25 = 5 K out of the intake,
    // 30 - 4 = 26 degC, and the fan after it brings the air to the room at 27.
    {"night without night cooling", 2, 16.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1, 0, 0, 26.0f, 4.0f, 0.8f, 0.0f, 29.0f},
    {"night with night cooling", 2, 16.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1, 1, 0, 26.0f, 4.0f, 0.8f, 11.0f * kAir, 29.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoolingCoilPath, ::testing::ValuesIn(kCoilCases),
                         [](const ::testing::TestParamInfo<CoilCase>& info) { return "case" + std::to_string(info.index); });

// ---- Cold recovery without a cooling coil ----

// Intake 30, coil outlet as given, exhaust 24, fan rises 0.5 in the unit on both sides and 1
// after it: 24 - (30 + 0.5 + 0.5) = -7 K, so the exhaust air can take 60 % x 7 = 4.2 K out of
// the supply air.
struct NoCoilCase {
  const char* name;
  float in3, coolFactor;
  int coldRecovery;
  float in2, room, drop, effUsed, ret2, ret3, storedFactor;
};

class ColdRecoveryWithoutCoil : public AirHandlingUnitTest, public ::testing::WithParamInterface<NoCoilCase> {};

TEST_P(ColdRecoveryWithoutCoil, CoolsTheSupplyAir) {
  const NoCoilCase& k = GetParam();
  Path(30.0f, k.in3, 19.0f, 24.0f, 24.5f);
  Ret3() = 25.0f;
  FanRises(0.0f, 0.5f, 1.0f, 0.5f, 0.5f);
  Recovery(75.0f, 60, k.coldRecovery);
  Bv().Bv_SupplyAirTemp_high.at(1) = -60.0f;
  Bv().Bv_CoolFactor.at(1) = k.coolFactor;
  w.ClassHeatDemand.at(2) = kStale;

  AirHandlingUnit(w);

  EXPECT_NEAR(In2(), k.in2, kTol);
  EXPECT_NEAR(In3(), k.in2, kTol);
  EXPECT_NEAR(Room(), k.room, kTol);
  EXPECT_NEAR(HxCool(1), k.drop, kTol);
  EXPECT_NEAR(balanceTables().Lv_CoolPowers.at(0, 1, kClass), k.drop, kTol);
  const float power = k.drop * kAir / k.storedFactor;
  EXPECT_NEAR(HxCool(-1), power, kTol);
  EXPECT_NEAR(Year(YearResult().CoolHX(), 1), power * kHours, 1e-2f);
  EXPECT_NEAR(EffUsed(), k.effUsed, kTol);
  EXPECT_NEAR(Ret2(), k.ret2, kTol);
  EXPECT_NEAR(Ret3(), k.ret3, kTol);
  EXPECT_FLOAT_EQ(Bv().Bv_CoolFactor.at(1), k.storedFactor);
  EXPECT_FLOAT_EQ(runTables().Lv_CoolCoilInTemp.at(1, 1, kClass), 30.0f);
  EXPECT_FLOAT_EQ(w.ClassHeatDemand.at(2), 0.0f);
  EXPECT_FLOAT_EQ(Year(YearResult().CoolBatt(), 1), 0.0f);
  EXPECT_FLOAT_EQ(Year(YearResult().HeatBatt(), 1), 0.0f);
}

const NoCoilCase kNoCoilCases[] = {
    // 30 + 0.5 - 4.2 = 26.3 leaves the exchanger, the nominal 75 % counts as used.
    {"full drop", 18.0f, 3.0f, 1, 26.3f, 27.3f, 4.2f, 0.75f, 28.2f, 25.0f, 3.0f},
    // Outlet 28: the drop stops at 30 + 0.5 - 28 = 2.5 K, 2.5 / 7 of the difference.
    {"stopped at the outlet", 28.0f, 3.0f, 1, 28.0f, 29.0f, 2.5f, 2.5f / 7.0f, 26.5f, 25.0f, 3.0f},
    {"no cooling machine", 18.0f, 0.0f, 1, 26.3f, 27.3f, 4.2f, 0.75f, 28.2f, 25.0f, 0.01f},
    // The exhaust air passes with both of its fan rises: 24 + 0.5 and then + 0.5.
    {"cold recovery off passes through", 18.0f, 3.0f, 0, 30.5f, 31.5f, 0.0f, 0.0f, 24.5f, 25.0f, 3.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, ColdRecoveryWithoutCoil, ::testing::ValuesIn(kNoCoilCases),
                         [](const ::testing::TestParamInfo<NoCoilCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(AirHandlingUnitTest, WarmExhaustWithoutCoilHeatsOnlyWhenTheRecoveryRunsFully) {
  for (const Integer fullUse : {0, 1}) {
    SCOPED_TRACE(fullUse);
    Path(30.0f, 18.0f, 19.0f, 35.0f, 35.0f);
    FanRises(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    Recovery(75.0f, 60, 1);
    Bv().Bv_SupplyAirTemp_high.at(1) = -60.0f;
    Bv().Bv_VerkningsgradFull.at(1) = fullUse;
    EXPECT_EQ(SupplyAirCooling(w), fullUse == 0);
    if (fullUse == 0) {
      EXPECT_FLOAT_EQ(Room(), 30.0f);
    }
  }
}

// ---- Systems without an air-handling unit ----

// Natural draught helped by an exhaust fan: the fan (0.5 l/(s m2) of fan power at 2.5 W per l/s,
// 1.25 W/m2) sits after the rooms, so the 0.5 l/(s m2) of exhaust air leaves
// 1.25 / 0.5 / 1.2156 = 2.0566 K above the room and carries the fan's heat out; without flow
// it leaves at the room's temperature.
TEST_F(AirHandlingUnitTest, WithoutUnitTheExhaustAirCarriesTheExhaustFansHeat) {
  Bv().Bv_Systemval.at(1) = 5;
  Bv().Bv_Fantal.at(1) = 2.5f;
  Recovery(0.0f, 0, 0);
  for (const float flow : {0.5f, 0.0f}) {
    SCOPED_TRACE(flow);
    SetFlow(flow);
    runTables().Kv_AirUnitState.FanPower.at(1) = flow;
    Path(99.0f, 99.0f, 18.0f, 99.0f, 99.0f);
    runTables().Lv_ClassIndoorTemp.at(1, 1, kClass) = 21.0f;
    runTables().Kv_IntakeTemp(1, 1, kClass) = 5.0f;
    AirHandlingUnit(w);
    const float rise = flow > 0.0f ? 2.0566f : 0.0f;
    EXPECT_FLOAT_EQ(Ret1(), 21.0f);
    EXPECT_NEAR(Ret3(), 21.0f + rise, kTol);
    EXPECT_NEAR(w.RetFanRise3.at(1), rise, kTol);
  }
}

TEST_F(AirHandlingUnitTest, WithoutUnitTheIntakeAirGoesStraightToTheRoom) {
  for (const Integer system : {0, 5, 7}) {
    SCOPED_TRACE(system);
    Bv().Bv_Systemval.at(1) = system;
    Bv().Bv_InAirProtected.at(1) = 5.0f;
    Recovery(75.0f, 0, 1);
    Path(99.0f, 99.0f, 18.0f, 99.0f, 99.0f);
    runTables().Lv_ClassIndoorTemp.at(1, 1, kClass) = 21.0f;
    runTables().Kv_IntakeTemp(1, 1, kClass) = -5.0f;
    w.OutdoorTempDP.at(1) = -6.0f;
    FanRises(0.3f, 0.3f, 0.3f, 0.3f, 0.3f);
    runTables().Lv_FanTempRiseClass.at(1, kClass) = 1.0f;

    AirHandlingUnit(w);

    EXPECT_FLOAT_EQ(In1(), -5.0f);
    EXPECT_FLOAT_EQ(In2(), -5.0f);
    EXPECT_FLOAT_EQ(In3(), 18.0f);  // the room's supply air less the (cleared) unit fan rise
    EXPECT_FLOAT_EQ(Ret1(), 21.0f);
    EXPECT_FLOAT_EQ(Ret2(), 21.0f);
    EXPECT_FLOAT_EQ(Ret3(), 21.0f);
    EXPECT_FLOAT_EQ(w.SupFanRise1.at(1) + w.SupFanRise2.at(1) + w.SupFanRise3.at(1), 0.0f);
    EXPECT_FLOAT_EQ(w.RetFanRise2.at(1) + w.RetFanRise3.at(1), 0.0f);
    EXPECT_FLOAT_EQ(runTables().Lv_FanTempRiseClass.at(1, kClass), 0.0f);
    // The lowest intake temperature is void without a unit, so no preheating is booked; the
    // typed limit stays for a later choice of a system with a unit.
    EXPECT_FLOAT_EQ(Bv().Bv_InAirProtected.at(1), 5.0f);
    EXPECT_FLOAT_EQ(balanceTables().Lv_HeatPowers.at(1, 1, kClass), 0.0f);
  }
}

// ---- Heat recovery ----

// Intake -10, exhaust 20 into the exchanger (20.5 after the exhaust fan's 0.5 in the unit), 75 %:
// 22.5 K of the 30 K difference; supply-fan rises 0.4 in and 0.6 after the unit, room air 19. The
// rise in the unit follows the exchanger: -10 + 22.5 + 0.4 = 12.9 reaches the heating coil.
enum Alone { kWithCoil = 0, kNoHeatingAfter = 1, kDuctExchange = 2 };

struct RecoveryCase {
  const char* name;
  int alone, fullUse;
  float in3, target;
  float rise, effUsed, in2, in3After, room;
};

class HeatRecoveryBranches : public AirHandlingUnitTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(HeatRecoveryBranches, TrimsTheRecoveryToTheSupplyAirTemperatures) {
  const RecoveryCase& k = GetParam();
  Path(-10.0f, k.in3, 19.0f, 20.0f, 20.5f);
  FanRises(0.0f, 0.4f, 0.6f, 0.5f, 0.25f);
  Recovery(75.0f, 75, 1);
  Bv().Bv_VerkningsgradFull.at(1) = static_cast<Integer>(k.fullUse);
  if (k.alone == kNoHeatingAfter) Bv().Bv_VerkningsgradVariUse(1, 4) = 1.0f;
  if (k.alone == kDuctExchange) Bv().Bv_VerkningsgradVariabel(1, 1, 5) = 1.0f;
  runTables().Lv_SupplyAirTempCopy.at(1, 1, kClass) = k.target;
  runTables().Lv_HxCool.at(1, kClass) = kStale;

  HeatRecovery(w);

  EXPECT_NEAR(HxHeat(1), k.rise, kTol);
  EXPECT_NEAR(HxHeat(-1), k.rise * kAir, kTol);
  EXPECT_NEAR(balanceTables().Lv_HeatPowers.at(0, 1, kClass), k.rise * kAir, kTol);
  EXPECT_NEAR(Year(YearResult().HeatHX(), 1), k.rise * kAir * kHours, 1e-2f);
  EXPECT_NEAR(EffUsed(), k.effUsed, kTol);
  EXPECT_NEAR(In2(), k.in2, kTol);
  EXPECT_NEAR(In3(), k.in3After, kTol);
  EXPECT_NEAR(Room(), k.room, kTol);
  EXPECT_NEAR(Ret2(), 20.0f - k.rise + 0.5f, kTol);
  EXPECT_NEAR(Ret3(), 20.0f - k.rise + 0.75f, kTol);
  EXPECT_FLOAT_EQ(HxCool(1), 0.0f);
  EXPECT_FLOAT_EQ(runTables().Lv_CoolCoilInTemp.at(1, 1, kClass), -10.0f);
  EXPECT_EQ(runTables().Lv_HxEfficiency.at(1, kClass), 75);
}

const RecoveryCase kRecoveryCases[] = {
    {"coil above the recovery", kWithCoil, 0, 18.0f, 16.0f, 22.5f, 0.75f, 12.9f, 18.0f, 19.0f},
    // Trimmed to the coil outlet 10 less the rise in the unit: 19.6 K, 19.6 / 30 of the difference.
    {"trimmed to the coil", kWithCoil, 0, 10.0f, 16.0f, 19.6f, 19.6f / 30.0f, 10.0f, 10.0f, 19.0f},
    // Alone with the outlet 18 above the target 10: 20 K, 20 / 28 x 75 %; the room gets 10, the
    // outlet 10 - 0.6 and the exchanger 9.4 - 0.4.
    {"alone trimmed to the target", kNoHeatingAfter, 0, 18.0f, 10.0f, 20.0f, 20.0f / 28.0f * 0.75f, 9.0f, 9.4f, 10.0f},
    {"alone up to the outlet", kDuctExchange, 0, 18.0f, 20.0f, 28.0f, 0.75f, 12.9f, 18.0f, 19.0f},
    // Alone, outlet 10 below the full recovery and above the target 8: 18 K, 18 / 30.
    {"alone past the outlet to the target", kNoHeatingAfter, 0, 10.0f, 8.0f, 18.0f, 0.6f, 7.0f, 7.4f, 8.0f},
    {"alone past the outlet below the target", kDuctExchange, 0, 10.0f, 12.0f, 22.5f, 0.75f, 12.9f, 10.0f, 19.0f},
    {"full use with coil", kWithCoil, 1, 10.0f, 16.0f, 22.5f, 0.75f, 12.9f, 10.0f, 19.0f},
    {"full use alone", kNoHeatingAfter, 1, 10.0f, 16.0f, 20.0f, 0.75f, 12.9f, 10.0f, 19.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeatRecoveryBranches, ::testing::ValuesIn(kRecoveryCases),
                         [](const ::testing::TestParamInfo<RecoveryCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(AirHandlingUnitTest, NoRecoveryWhenTheExhaustIsNotWarmerOrTheExchangerIsOff) {
  struct {
    float ret1;
    int efficiency;
  } const cases[] = {{-12.0f, 75}, {-10.0f, 75}, {20.0f, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.ret1);
    Path(-10.0f, 18.0f, 19.0f, k.ret1, k.ret1);
    FanRises(0.0f, 0.4f, 0.6f, 0.0f, 0.25f);
    Recovery(75.0f, k.efficiency, 1);
    balanceTables().Lv_HeatPowers.at(0, 1, kClass) = kStale;
    HeatRecovery(w);
    EXPECT_FLOAT_EQ(HxHeat(1), 0.0f);
    EXPECT_FLOAT_EQ(HxHeat(-1), 0.0f);
    // The supply air takes its rise in the unit before the coil and the one after it on the way
    // to the room: -10 + 0.4, and the coil heats it to 19 - 0.6.
    EXPECT_FLOAT_EQ(In2(), -9.6f);
    EXPECT_FLOAT_EQ(In3(), 18.4f);
    EXPECT_FLOAT_EQ(Ret2(), k.ret1);
    EXPECT_FLOAT_EQ(Ret3(), k.ret1 + 0.25f);
    EXPECT_FLOAT_EQ(EffUsed(), 0.0f);
    EXPECT_FLOAT_EQ(balanceTables().Lv_HeatPowers.at(0, 1, kClass), 0.0f);
    EXPECT_FLOAT_EQ(Year(YearResult().HeatHX(), 1), 0.0f);
  }
}

// ---- Efficiency reductions ----

class EfficiencyReduction : public AirHandlingUnitTest {
 protected:
  // Intake -10, exhaust 20, no fan rises: the exhaust leaves at 20 - e x 30 / 100.
  void Arrange(int efficiency) {
    Path(-10.0f, 18.0f, 19.0f, 20.0f, 20.0f);
    FanRises(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    Recovery(efficiency, efficiency, 1);
  }
  Integer Efficiency() { return runTables().Lv_HxEfficiency.at(1, kClass); }
};

TEST_F(EfficiencyReduction, OnceReductionHoldsForTheNightToo) {
  Bv().Bv_VerkningsgradVariUse(1, 1) = 1.0f;
  Bv().Bv_VerkningsgradVariUse(1, 3) = 1.0f;
  Bv().Bv_VerkningsgradVariabel(1, 0, 3) = 0.0f;   // below 0 degC exhaust
  Bv().Bv_VerkningsgradVariabel(1, 1, 3) = 20.0f;  // lower by 20 %
  Arrange(75);
  // 75 % leaves the exhaust at -2.5, below 0: 75 -> 60 once, 18 K, exhaust 2.
  HeatRecovery(w);
  EXPECT_EQ(Efficiency(), 60);
  EXPECT_EQ(w.ClassFlag.at(kClass), 1);
  EXPECT_NEAR(HxHeat(1), 18.0f, kTol);
  EXPECT_NEAR(Ret3(), 2.0f, kTol);

  w.Dag_ = 2;
  Path(-10.0f, 18.0f, 19.0f, 20.0f, 20.0f);
  HeatRecovery(w);
  EXPECT_EQ(Efficiency(), 60);
  EXPECT_NEAR(HxHeat(2), 18.0f, kTol);
}

TEST_F(EfficiencyReduction, RepeatedReductionStopsWhereTheExhaustIsWarmEnough) {
  Bv().Bv_VerkningsgradVariUse(1, 1) = 0.5f;  // any value above 0 turns the rules on
  Bv().Bv_VerkningsgradLimit.at(1) = 1.0f;
  Bv().Bv_VerkningsgradVariabel(1, 0, 4) = 2.0f;
  Arrange(80);
  // 80, 76, 72, 68, 65, 62, 59: at 59 % the exhaust leaves at 20 - 17.7 = 2.3, not below 2.
  HeatRecovery(w);
  EXPECT_EQ(Efficiency(), 59);
  EXPECT_NEAR(HxHeat(1), 17.7f, kTol);
  EXPECT_NEAR(Ret3(), 2.3f, kTol);
  EXPECT_NEAR(Year(YearResult().HeatHX(), 1), 17.7f * kAir * kHours, 1e-2f);
}

TEST_F(EfficiencyReduction, RepeatedReductionEndsAtTheLowestEfficiencyItReaches) {
  Bv().Bv_VerkningsgradVariUse(1, 1) = 1.0f;
  Bv().Bv_VerkningsgradLimit.at(1) = 1.0f;
  Bv().Bv_VerkningsgradVariabel(1, 0, 4) = 100.0f;  // never reached
  Arrange(80);
  // CInt(0.95 x 10) = CInt(9.5) = 10: the efficiency falls no further, the recovery goes on
  // with 10 %: 3 K, exhaust 17.
  HeatRecovery(w);
  EXPECT_EQ(Efficiency(), 10);
  EXPECT_NEAR(HxHeat(1), 3.0f, kTol);
  EXPECT_NEAR(Ret3(), 17.0f, kTol);
  EXPECT_NEAR(Year(YearResult().HeatHX(), 1), 3.0f * kAir * kHours, 1e-2f);
}

// ---- Heating coil ----

// 2 l/(s m2): 2.4312 W/m2 per K.
struct CoilHeatCase {
  const char* name;
  int system, noHeatingAfter;
  float in2, in3, intake, outdoor, lowestIntake;
  float power, in3After;
};

class HeatingCoilPower : public AirHandlingUnitTest, public ::testing::WithParamInterface<CoilHeatCase> {};

TEST_P(HeatingCoilPower, HeatsToTheOutletAndPreheatsTheIntake) {
  const CoilHeatCase& k = GetParam();
  SetFlow(2.0f);
  Bv().Bv_Systemval.at(1) = k.system;
  Bv().Bv_VerkningsgradVariUse(1, 4) = static_cast<Single>(k.noHeatingAfter);
  Bv().Bv_InAirProtected.at(1) = k.lowestIntake;
  In2() = k.in2;
  In3() = k.in3;
  runTables().Kv_IntakeTemp(1, 1, kClass) = k.intake;
  w.OutdoorTempDP.at(1) = k.outdoor;

  HeatingCoil(w);

  EXPECT_NEAR(balanceTables().Lv_HeatPowers.at(1, 1, kClass), k.power, kTol);
  EXPECT_NEAR(In3(), k.in3After, kTol);
  EXPECT_NEAR(w.ClassHeatDemand.at(2), k.power * 500.0f / 1000.0f, kTol);
  EXPECT_NEAR(Year(YearResult().HeatBatt(), 1), k.power * kHours, 1e-2f);
  EXPECT_NEAR(MonthResults(1, 1).HeatBatt().Ene(1), k.power * kHours, 1e-2f);
}

const CoilHeatCase kCoilHeatCases[] = {
    {"coil", 1, 0, 12.0f, 17.0f, -15.0f, -15.0f, -99.0f, 5.0f * 2.4312f, 17.0f},
    {"recovery above the outlet", 1, 0, 18.0f, 17.0f, -15.0f, -15.0f, -99.0f, 0.0f, 17.0f},
    {"coil and preheating", 2, 0, 12.0f, 17.0f, -15.0f, -15.0f, -5.0f, 15.0f * 2.4312f, 17.0f},
    {"no heating after the recovery", 3, 1, 12.0f, 17.0f, -15.0f, -15.0f, -5.0f, 10.0f * 2.4312f, 12.0f},
    {"no heating and no limit", 3, 1, 12.0f, 17.0f, -15.0f, -15.0f, -99.0f, 0.0f, 12.0f},
    {"exhaust system has no intake limit", 4, 0, 12.0f, 17.0f, -15.0f, -8.0f, -3.0f, 0.0f, 17.0f},
    {"natural draught without limit", 5, 0, 12.0f, 17.0f, -15.0f, -8.0f, -99.0f, 0.0f, 17.0f},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeatingCoilPower, ::testing::ValuesIn(kCoilHeatCases),
                         [](const ::testing::TestParamInfo<CoilHeatCase>& info) { return "case" + std::to_string(info.index); });

// The coil's peaks are the room step's, once the class's heat is known.
TEST_F(AirHandlingUnitTest, HeatingCoilEnergiesAddOverTheClassesAndLeaveThePeaks) {
  In2() = 12.0f;
  In3() = 17.0f;  // 5 K
  HeatingCoil(w);
  w.FtempI = kClass + 1;
  SetFlow(1.0f);
  In2() = 12.0f;
  In3() = 14.0f;  // 2 K
  HeatingCoil(w);
  EXPECT_EQ(YearResult().HeatBatt().Eff(1), 0.0f);
  EXPECT_NEAR(Year(YearResult().HeatBatt(), 1), 7.0f * kAir * kHours, 1e-2f);
}

// ---- The unit as one step ----

TEST_F(AirHandlingUnitTest, HeatedDayPartKeepsNoCoolingCoilOfAnEarlierClass) {
  w.CoolCoilPower.at(1) = kStale;
  runTables().Lv_CoolCoilPowerClass.at(1, kClass) = kStale;
  Path(-10.0f, 18.0f, 19.0f, 20.0f, 20.0f);
  FanRises(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  Recovery(75.0f, 75, 1);
  Bv().Bv_SupplyAirTemp_high.at(1) = 20.0f;
  Bl().Bl_AC.at(1) = 1;

  AirHandlingUnit(w);

  EXPECT_FLOAT_EQ(w.CoolCoilPower.at(1), 0.0f);
  EXPECT_FLOAT_EQ(runTables().Lv_CoolCoilPowerClass.at(1, kClass), 0.0f);
  // 22.5 K recovered to 12.5, the coil heats the last 5.5 K.
  EXPECT_NEAR(Year(YearResult().HeatHX(), 1), 22.5f * kAir * kHours, 1e-2f);
  EXPECT_NEAR(Year(YearResult().HeatBatt(), 1), 5.5f * kAir * kHours, 1e-2f);
  EXPECT_FLOAT_EQ(Year(YearResult().CoolBatt(), 1), 0.0f);
}

TEST_F(AirHandlingUnitTest, AllocatesNothingOnceTheResultSetsExist) {
  Recovery(75.0f, 75, 1);
  Bv().Bv_SupplyAirTemp_high.at(1) = 20.0f;
  Bv().Bv_CoolFactor.at(1) = 3.0f;
  Bl().Bl_AC.at(1) = 1;
  // A heated and a cooled day part, each once to create the sets, then counted.
  auto both = [&] {
    w.Dag_ = 1;
    Path(-10.0f, 18.0f, 19.0f, 20.0f, 20.0f);
    AirHandlingUnit(w);
    w.Dag_ = 2;
    Path(30.0f, 15.0f, 16.0f, 25.0f, 25.0f);
    AirHandlingUnit(w);
  };
  both();
  test::AllocationCount count;
  both();
  EXPECT_EQ(count.Count(), 0u);
}

}  // namespace air_handling_unit_test
}  // namespace qn7
