// The air flow of a class. Floor 100 m2 with 200 W/K to outdoors and nothing else (no leakage,
// base or controlled area), class 20 (10 degC), supply air 16 degC. VAV by day: dimensioning
// flow 2, hygiene flow 0.5 as the minimum, schedule factor 1 so the maximum is 2; the day part
// reached its limit after 4 of its 10 hours. A flow q is the conductance q x 121.56 W/K here.
#include "calc/class_air_flow.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr int kClass = 20;

class ClassAirFlowTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    BvInput& bv = Bv();
    rt.USERDAY_I = 1;
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_Leaking = 0.0f;
    bv.Bv_Leakfakt = 0.0f;
    hotWater().HeatBalance = 0.0f;
    rt.Lv_EnvelopeUA.Fill(0.0f);
    rt.Lv_EnvelopeUA.at(6) = 200.0f;
    rt.Lv_BaseUA = 0.0f;
    bv.Bv_Systemval.at(1) = 2;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    bv.Bv_HygienFlow.at(1, 1) = 0.5f;
    rt.Lv_FanScheduleFactor.at(1) = 1.0f;
    rt.Lv_SupplyAirTemp.at(1, 1, kClass) = 16.0f;
    rt.Lv_ClassLimitHours.at(1, kClass) = 4.0f;
    rt.Kv_DayPartTemp.at(1, kClass) = 10.0f;
  }
  // Gains g W/m2; the daily cycle between up and low; the day part's own temperature.
  static void Class(Single gains, Single up, Single low, Single day) {
    RunTables& rt = runTables();
    balanceTables().Lv_PowerSet.at(1, 0, 1, kClass) = gains;
    rt.Lv_ClassIndoorTemp.at(1, 0, kClass) = up;
    rt.Lv_ClassIndoorTemp.at(1, -1, kClass) = low;
    rt.Lv_ClassIndoorTemp.at(1, 1, kClass) = day;
  }
};

// The flow that holds x with 30 W/m2 of gains: (3000 - 200 (x - 10)) / (x - 16) / 121.56.
double Holding30(double x) { return (3000.0 - 200.0 * (x - 10.0)) / (x - 16.0) / 121.56; }

TEST_F(ClassAirFlowTest, EachCaseTakesItsFlow) {
  // Free temperature (at 0.5): 11.4 degC with no gains, 22.9 with 30 W/m2; with ventilation
  // (at 2): 13.3, 20.1 and, with 40 W/m2, 22.3. Target 22 degC. Mix(2, 0.5) = 1.1,
  // Mix(0.5, 2) = 1.4.
  struct Case {
    const char* name;
    Single gains, up, low, day;
    bool exact;
    double fraction, flow;
  };
  const Case cases[] = {
      {"cycle below the target", 30, 21, 20, 20.5f, false, 0.25, 0.5},
      {"flat cycle, free temperature below", 0, 22.04f, 22, 22, false, 0.25, 0.5},
      {"flat cycle, free temperature above", 30, 22.04f, 22, 22, false, 0.55, 1.1},
      {"day part at the target", 30, 23, 21, 22.03f, false, 0.55, 1.1},
      {"cycle above the target", 30, 25, 23, 24, false, 1.0, 1.1},
      {"crossing, day part below", 0, 23, 21, 21.5f, false, 0.7, 2.0},
      {"crossing, ventilation cannot reach the target", 40, 23, 21, 21.5f, false, 1.0, 2.0},
      {"crossing, day part above", 0, 23, 21, 22.5f, false, 0.55, 0.5},
      {"exact, below the target", 30, 21, 20, 20.5f, true, 0.25, Holding30(20.5)},
      {"exact, at the target", 30, 23, 21, 22.03f, true, Holding30(22.0) / 2.0, Holding30(22.0)},
      {"exact, crossing", 30, 23, 21, 21.5f, true, (0.4 * 0.5 + 0.6 * Holding30(22.0)) / 2.0, Holding30(21.5)},
  };
  for (const Case& k : cases) {
    Class(k.gains, k.up, k.low, k.day);
    runTables().Lv_ClassFlow.at(1, kClass) = -1.0f;
    EXPECT_NEAR(SolveAirFlowForClass(1, kClass, 22.0f, k.exact, 10.0), k.fraction, 1e-5) << k.name;
    EXPECT_NEAR(runTables().Lv_ClassFlow.at(1, kClass), k.flow, 1e-5) << k.name;
  }
}

TEST_F(ClassAirFlowTest, LimitHoursWeightTheMix) {
  Class(30, 23, 21, 22.03f);
  // Limit at once: the minimum all day; limit at the end: the maximum all day.
  runTables().Lv_ClassLimitHours.at(1, kClass) = 0.0f;
  EXPECT_NEAR(SolveAirFlowForClass(1, kClass, 22.0f, false, 10.0), 0.25, 1e-6);
  runTables().Lv_ClassLimitHours.at(1, kClass) = 10.0f;
  EXPECT_NEAR(SolveAirFlowForClass(1, kClass, 22.0f, false, 10.0), 1.0, 1e-6);
  EXPECT_NEAR(runTables().Lv_ClassFlow.at(1, kClass), 2.0, 1e-6);
}

// The day opens at 26 degC after a night with its fans off (hygiene flow 0.1, supply air
// 16 degC, the same 200 W/K to 10 degC outdoors) and is back at its 22 degC after 4 hours; its
// mean is 22.5 degC. Over the day the air carries out the day's own surplus at 22.5 degC,
// 3000 - 200 x 12.5 = 500 W, and what the night stored: its gains less its envelope and its
// air at its own mean temperature, over 14 hours, spread over the 10 hours of the day; the
// flow is that heat over 6.5 K x 121.56 W/K per l/s m2. At most the fans run 4 hours at 2
// and then the flow that holds 22 degC: Mix(2, Holding30(22)) = 1.2936.
TEST_F(ClassAirFlowTest, PullDownCarriesOutWhatTheNightStored) {
  RunTables& rt = runTables();
  BvInput& bv = Bv();
  bv.Bv_NightFan.at(1) = 0;
  bv.Bv_HygienFlow.at(1, 2) = 0.1f;
  rt.Lv_FanScheduleFactor.at(2) = 1.0f;
  rt.Lv_SupplyAirTemp.at(1, 2, kClass) = 16.0f;
  rt.Kv_DayPartTemp.at(2, kClass) = 10.0f;
  const double fansRun = (4.0 * 2.0 + 6.0 * Holding30(22.0)) / 10.0;
  struct Case {
    const char* name;
    Single nightGains, night;
    double flow;
  };
  // Stored, W x 14 h: gains x 100 - 200 (night - 10) - 0.1 x 121.56 (night - 16).
  const Case cases[] = {
      // 3000 - 2800 - 97.25 = 102.75 W: (500 + 102.75 x 14 / 10) / 6.5 / 121.56.
      {"a warm night", 30, 24, (500.0 + 102.75 * 1.4) / 6.5 / 121.56},
      // 1400 - 1400 - 0.1 x 121.56 x 1 = -12.16 W: its air took a little of the stored heat.
      {"a night that gave heat back", 14, 17, (500.0 - 12.156 * 1.4) / 6.5 / 121.56},
      // 6000 - 2800 - 97.25 W over 14 hours is more than the fans can carry out.
      {"more than the fans carry out", 60, 24, fansRun},
  };
  for (const Case& k : cases) {
    Class(30, 26, 22, 22.5f);
    balanceTables().Lv_PowerSet.at(1, 0, 2, kClass) = k.nightGains;
    rt.Lv_ClassIndoorTemp.at(1, 2, kClass) = k.night;
    EXPECT_NEAR(SolveAirFlowForClass(1, kClass, 22.0f, true, 10.0), k.flow / 2.0, 1e-5) << k.name;
    // The flow that holds the day's own temperature is kept as the class's flow.
    EXPECT_NEAR(rt.Lv_ClassFlow.at(1, kClass), Holding30(22.5), 1e-5) << k.name;
  }
}

TEST_F(ClassAirFlowTest, FractionIsCappedButTheFlowIsKept) {
  Class(30, 25, 23, 24);
  // No dimensioning flow: the hygiene flow still runs, so the fraction is 1.
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 0.0f;
  EXPECT_EQ(SolveAirFlowForClass(1, kClass, 22.0f, false, 10.0), 1.0f);
  EXPECT_NEAR(runTables().Lv_ClassFlow.at(1, kClass), 0.5, 1e-6);
  // Water-borne cooling: its own flow is both the maximum and the dimensioning flow.
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
  Bv().Bv_Systemval.at(1) = 3;
  runTables().Bv_CoolSysFlow = 3.0f;
  runTables().Bv_CoolSysSupplyTemp = 14.0f;
  EXPECT_EQ(SolveAirFlowForClass(1, kClass, 22.0f, false, 10.0), 1.0f);
}

TEST_F(ClassAirFlowTest, DayPartOrClassOutOfRangeIsAnError) {
  Class(30, 25, 23, 24);
  EXPECT_EQ(test::ErrorNumberOf([] { SolveAirFlowForClass(3, kClass, 22.0f, false, 10.0); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { SolveAirFlowForClass(1, 101, 22.0f, false, 10.0); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { DesignFlowForClass(0, 16.0f, 0.0f, kClass, 0, 30.0f); }), 9);
}

class DesignFlowForClassTest : public ClassAirFlowTest {
 protected:
  void SetUp() override {
    ClassAirFlowTest::SetUp();
    RunTables& rt = runTables();
    rt.Lv_InDoorTemp_Max.at(1, kClass, 1) = 25.0f;
    rt.Lv_EnvelopeUA.at(6) = 100.0f;
    rt.Lv_EnvelopeUA.at(8) = 100.0f;
    rt.Lv_BaseUA = 50.0f;
    rt.Kv_BaseZoneTemp(0, 1, kClass) = 5.0f;
  }
};

TEST_F(DesignFlowForClassTest, LoadAfterTheEnvelopeSizesTheFlow) {
  // Envelope: 200 x (25 - 10) + 50 x (25 - 5) = 4000 W, 40 W/m2 of the load.
  struct Case {
    Single load, supply;
    double flow;
  };
  const Case cases[] = {
      {100.0f, 16.0f, 60.0 / 1.2156 / 9.0},
      {100.0f, 24.995f, 60.0 / 1.2156},  // under 0.01 K: per kelvin, undivided
      {40.0f, 16.0f, 0.0},               // the envelope takes it all
      {30.0f, 16.0f, 0.0},               // never negative
      {30.0f, 30.0f, 0.0},               // supply above the limit, negative per kelvin
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(DesignFlowForClass(0, k.supply, 0.0f, kClass, 1, k.load), k.flow, 1e-4) << k.load << " " << k.supply;
  }
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { DesignFlowForClass(0, 16.0f, 0.0f, kClass, 1, 100.0f); }), 11);
}

}  // namespace
}  // namespace qn7
