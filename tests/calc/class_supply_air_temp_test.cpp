// The supply-air temperature of a class: the flow curve with and without supply-air cooling, the
// walk along the air-handling unit in the first and the repeated inner pass, and the outdoor air
// + 1 K of a class that needs no heat.
#include "calc/class_supply_air_temp.h"

#include <gtest/gtest.h>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kSupplyClass = 40;  // 20 degC

class ClassSupplyAirTemp : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    runTables().USERDAY_I = 1;
    BvInput& bv = Bv();
    bv.Bv_SupplyAirTemp_low.at(1) = 14.0f;
    bv.Bv_SupplyAirTemp_high.at(1) = 30.0f;
    // What the class held before: the answer of the flow curve for water-borne cooling outside
    // the repeated outer pass.
    runTables().Lv_SupplyAirTemp.at(1, 1, kSupplyClass) = 7.0f;
    runTables().Lv_SupplyAirTemp.at(1, 2, kSupplyClass) = 9.0f;
  }
  static Single Supply(int b) { return runTables().Lv_SupplyAirTemp.at(1, b, kSupplyClass); }
  static FixedArray<Single, 1, 2> Pair(Single day, Single night) {
    FixedArray<Single, 1, 2> p;
    p.at(1) = day;
    p.at(2) = night;
    return p;
  }
};

TEST_F(ClassSupplyAirTemp, FlowCurveIsRaisedToOutdoorPlusOneUnlessTheSystemCools) {
  struct Case {
    Integer ac;
    Single day, night;
  };
  // Curve 7 and 9 at outdoor 10 and 2; fan rises 2 and 1 K, half of them reach the air.
  const Case cases[] = {
      {0, 12.0f, 9.5f},  // max(7, 11) + 1, max(9, 3) + 0.5
      {1, 8.0f, 9.5f},   // 7 + 1 stays below outdoor + 1
  };
  for (const Case& k : cases) {
    SetUp();
    BvInput& bv = Bv();
    bv.Bv_DiffrentInAirTemp.at(0, 1) = true;
    bv.Bv_Systemval.at(1) = 3;
    bv.Bv_Details(1, 5, 1) = 50.0f;
    Bl().Bl_AC.at(1) = k.ac;
    SupplyAirTempForClass(kSupplyClass, Pair(10.0f, 2.0f), Pair(2.0f, 1.0f));
    EXPECT_FLOAT_EQ(Supply(1), k.day) << k.ac;
    EXPECT_FLOAT_EQ(Supply(2), k.night) << k.ac;
  }
}

// The unit: supply shares 10 % and 20 %, supply motor 50 % efficient in a 60 % share, exhaust
// motor 100 % x 80 %, recovery 60 %. Day: fan rise 2 K, intake -10, set point 20; night: no fan
// heat, intake -12, set point 16.
class AlongTheUnit : public ClassSupplyAirTemp {
 protected:
  void SetUp() override {
    ClassSupplyAirTemp::SetUp();
    BvInput& bv = Bv();
    bv.Bv_VerkningsgradVariUse.at(1, 4) = 1.0f;
    bv.Bv_Details(1, 1, 1) = 10.0f;
    bv.Bv_Details(1, 1, 2) = 20.0f;
    bv.Bv_Details(1, 3, 1) = 50.0f;
    bv.Bv_Details(1, 3, 2) = 60.0f;
    bv.Bv_Details(1, 4, 1) = 100.0f;
    bv.Bv_Details(1, 4, 2) = 80.0f;
    RunTables& rt = runTables();
    rt.Kv_IntakeTemp(1, 1, kSupplyClass) = -10.0f;
    rt.Kv_IntakeTemp(1, 2, kSupplyClass) = -12.0f;
    rt.Lv_InDoorTemp_Min.at(1, kSupplyClass, 1) = 20.0f;
    rt.Lv_InDoorTemp_Min.at(1, kSupplyClass, 2) = 16.0f;
    rt.Lv_FirstPassStore.at(1, 4, 1, kSupplyClass) = 22.0f;
    rt.Lv_FirstPassStore.at(1, 4, 2, kSupplyClass) = 18.0f;
    rt.Lv_HxEfficiency.at(1, kSupplyClass) = 60;
  }
};

TEST_F(AlongTheUnit, IntakeWarmedByFansAndRecoveryAgainstTheExhaustAir) {
  struct Case {
    const char* what;
    float x33, x34, x43, efficiency;
    bool repeat;
    float day, night;
  };
  // Exhaust fan heat E = 0.2 + (1 - 0.8) x 2 / 2 = 0.4; S1 = 0.2, S2 = 0.4, motor M = (1 - 0.3)
  // x 1 = 0.7. Night: no fan heat, -12 + 0.6 x (16 + 12) = 4.8, or with the stored 18: 6.
  const Case cases[] = {
      // S1 = 0.9: T7 = -10 + 0.9 + 0.9 + 0.4 = -7.8; V = 20.4; -7.8 + 0.6 x 28.2 + 0.2
      {"motor before the unit", 0, 0, 0, 60, false, 9.32f, 4.8f},
      // V = 22 + 0.4: -7.8 + 0.6 x 30.2 + 0.2
      {"repeated pass", 0, 0, 0, 60, true, 10.52f, 6.0f},
      // T7 = -9.2; -9.2 + 0.6 x 29.6 + 0.7 + 0.2
      {"motor after the recovery", 1, 0, 0, 60, false, 9.46f, 4.8f},
      // no motor heat: -9.2 + 0.6 x 29.6 + 0.2
      {"motor outside the air", 0, 1, 0, 60, false, 8.76f, 4.8f},
      // E = 0.2: -7.8 + 0.6 x 28 + 0.2
      {"exhaust motor outside the air", 0, 0, 1, 60, false, 9.2f, 4.8f},
      // intake + 2 S1 + S2 + A + 0.2 = -10 + 1.8 + 0.4 + 0.2; the night is its intake
      {"no recovery", 0, 0, 0, 0, false, -7.6f, -12.0f},
  };
  for (const Case& k : cases) {
    SetUp();
    Bv().Bv_Details(1, 3, 3) = k.x33;
    Bv().Bv_Details(1, 3, 4) = k.x34;
    Bv().Bv_Details(1, 4, 3) = k.x43;
    runTables().Lv_HxEfficiency.at(1, kSupplyClass) = static_cast<Integer>(k.efficiency);
    runTables().Pl_RepeatPass = k.repeat;
    SupplyAirTempForClass(kSupplyClass, Pair(-10.0f, -12.0f), Pair(2.0f, 0.0f));
    EXPECT_NEAR(Supply(1), k.day, 1e-5f) << k.what;
    EXPECT_NEAR(Supply(2), k.night, 1e-5f) << k.what;
  }
}

TEST_F(AlongTheUnit, WalkOnlyWithItsSwitchExactlyOne) {
  for (float on : {0.0f, 0.999f, 2.0f}) {
    SetUp();
    Bv().Bv_VerkningsgradVariUse.at(1, 4) = on;
    SupplyAirTempForClass(kSupplyClass, Pair(-10.0f, -12.0f), Pair(2.0f, 0.0f));
    EXPECT_FLOAT_EQ(Supply(1), 7.0f) << on;
    EXPECT_FLOAT_EQ(Supply(2), 9.0f) << on;
  }
}

TEST_F(ClassSupplyAirTemp, ClassWithoutHeatDemandTakesOutdoorPlusOneAndIsMarked) {
  struct Case {
    Single balance, outdoor;
    Single expected;
    bool flag;
  };
  // The class's 20 degC less 1 K is 19, compared with its balance temperature.
  const Case cases[] = {
      {18.0f, 18.5f, 19.5f, true},  // outdoor + 1
      {19.0f, 12.0f, 14.0f, true},  // at the balance temperature; raised to the lowest supply air
      {19.5f, 18.5f, 7.0f, false},  // needs heat: unchanged, and unmarked
  };
  for (const Case& k : cases) {
    SetUp();
    Bv().Bv_DiffrentInAirTemp.at(1, 1) = true;
    RunTables& rt = runTables();
    rt.Lv_NoHeatFlag.at(1, kSupplyClass) = !k.flag;
    balanceTables().Lv_BalansTemp.at(1, 1, kSupplyClass) = k.balance;
    balanceTables().Lv_BalansTemp.at(1, 2, kSupplyClass) = 30.0f;
    SupplyAirTempForClass(kSupplyClass, Pair(k.outdoor, 0.0f), Pair(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Supply(1), k.expected) << k.balance;
    EXPECT_EQ(rt.Lv_NoHeatFlag.at(1, kSupplyClass), k.flag) << k.balance;
    EXPECT_FLOAT_EQ(Supply(2), 9.0f);
    EXPECT_FALSE(rt.Lv_NoHeatFlag.at(2, kSupplyClass));
  }
}

TEST_F(AlongTheUnit, ClassWithoutHeatDemandOverridesTheWalk) {
  Bv().Bv_DiffrentInAirTemp.at(1, 1) = true;
  balanceTables().Lv_BalansTemp.at(1, 1, kSupplyClass) = 30.0f;
  balanceTables().Lv_BalansTemp.at(1, 2, kSupplyClass) = 10.0f;
  SupplyAirTempForClass(kSupplyClass, Pair(-10.0f, 15.0f), Pair(2.0f, 0.0f));
  EXPECT_NEAR(Supply(1), 9.32f, 1e-5f);
  EXPECT_FLOAT_EQ(Supply(2), 16.0f);
}

TEST_F(ClassSupplyAirTemp, UserDayOrClassOutsideTheTablesIsError9) {
  Bv().Bv_DiffrentInAirTemp.at(1, 1) = true;
  EXPECT_EQ(test::ErrorNumberOf([] { SupplyAirTempForClass(101, Pair(0.0f, 0.0f), Pair(0.0f, 0.0f)); }), 9);
  runTables().USERDAY_I = 3;
  EXPECT_EQ(test::ErrorNumberOf([] { SupplyAirTempForClass(kSupplyClass, Pair(0.0f, 0.0f), Pair(0.0f, 0.0f)); }), 9);
}

}  // namespace
}  // namespace qn7
