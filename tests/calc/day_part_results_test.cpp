/*
 * Runs the steps that turn one climate class's balance into results for a day part, and compares
 * the outcome with figures worked out by hand. A test fills the global tables and the work record
 * w, calls DayPartPowers, DayPartCooling or DayPartHeatDemand, then reads back the same tables
 * together with the year's and January's result records. The steps take the day part from w.Dag_,
 * so it has to be chosen before the call. DayPartPowers also leaves the coil decision and the
 * coil's temperature step that DayPartCooling works from; tests of the latter set both by hand.
 * The last test runs the whole chain for day and night and counts its allocations.
 */
#include "calc/day_part_results.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/balance_after_loop.h"
#include "calc/balance_steps.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"
#include "support/class_month_shares.h"

namespace qn7 {
namespace {

// Expected cooling needs rest on this class's 5 degC, as in (3 - 5) x 2, so another class number
// would shift them.
constexpr int kPartClass = 10;  // 5 degC outdoors
constexpr float kAirPerFlowK = 1.2156f;  // W/m2 per l/(s m2) and K
constexpr float kPartFlow = 2.0f;
// Spring and autumn electricity of the day (1) and night (2), per Wh.
constexpr float kCoolingPrice[3] = {0.0f, 0.174f / 1000.0f, 0.144f / 1000.0f};

// Holds the work record that is passed from step to step. The tables are global state, so a test
// that loops over cases has to call Restart, or one case's peaks would carry into the next.
class DayPartResultsTest : public test::StateTest {
 protected:
  // Leaves the day part open: a test picks it with InDayPart or Restart before it calls a step.
  void SetUp() override {
    test::StateTest::SetUp();
    w = BalanceWork{};
    runTables().USERDAY_I = 1;
    // All of the class's hours in January.
    climateTables().Kv_MonthClassHours.at(0, kPartClass) = 100;
    test::ClassHoursInOneMonth(kPartClass, 1, 100.0f);
    w.U = 1;
    w.FtempI = kPartClass;
    // Day and night get the same flow, so an expected power does not depend on the day part a test
    // runs in.
    for (int d = 1; d <= 2; ++d) balanceTables().Lv_SupplyAirFlow.at(1, d, kPartClass) = kPartFlow;
  }
  void InDayPart(int d) { w.Dag_ = d; }
  // A fresh state for the next case of a table.
  void Restart(int d) {
    // The order matters. SetUp writes into the tables the reset empties, so it comes second, and
    // it also replaces w, so the day part is set last.
    ResetAllState();
    SetUp();
    InDayPart(d);
  }

  BalanceWork w;
};

// ---- Heat recovery, secondary heat, envelope, fans, room cooling ----

TEST_F(DayPartResultsTest, RecoveryAndSecondaryHeatAreAirPowersKeptEvenWhenNegative) {
  // The recovered power is signed: air after the exchanger less intake air, so 10 - (-5) = 15 K
  // gains heat and 10 - 12 = -2 K loses it.
  struct Case {
    float intake, afterExchanger, recovered;
  } cases[] = {
      {-5.0f, 10.0f, 15.0f * kPartFlow * kAirPerFlowK},  // 36.468 W/m2
      {12.0f, 10.0f, -2.0f * kPartFlow * kAirPerFlowK},  // the exchanger cooled the air
  };
  for (const Case& k : cases) {
    Restart(2);
    RunTables& rt = runTables();
    rt.InAirTemp_1.at(1, 2, kPartClass) = k.intake;
    rt.InAirTemp_2.at(1, 2, kPartClass) = k.afterExchanger;
    rt.Lv_SecHeatTemp.at(1, 2, kPartClass) = 22.0f;
    rt.Lv_SupplyAirTemp.at(1, 2, kPartClass) = 18.0f;
    DayPartPowers(w);
    // The class table keeps the sign, but a peak starts at 0 and only a larger value replaces it.
    // In the second case the table holds -2 x 2 x 1.2156 = -4.8624 while the year and the month
    // stay at 0.
    const float kept = k.recovered > 0.0f ? k.recovered : 0.0f;
    EXPECT_NEAR(rt.Lv_HeatHXPower.at(1, 2, kPartClass), k.recovered, 1e-4f);
    EXPECT_NEAR(YearResult().HeatHX().Eff(2), kept, 1e-4f);
    EXPECT_NEAR(MonthResults(1, 1).HeatHX().Eff(2), kept, 1e-4f);
    // Only day part 2 was run, so the day's peak must still be 0.
    EXPECT_FLOAT_EQ(YearResult().HeatHX().Eff(1), 0.0f);
    // (22 - 18) x 2 x 1.2156 = 9.7248
    EXPECT_NEAR(rt.Lv_SecHeatPower.at(1, 2, kPartClass), 9.7248f, 1e-4f);
    EXPECT_NEAR(YearResult().SecHeat().Eff(2), 9.7248f, 1e-4f);
  }
}

// A pass that another follows leaves the peaks to it: the next pass's start makes the year's and
// the month sets new, which clears what a pass booked there. It still forms the powers and the
// cooling need the next pass reads: recovery 15 K x 2 x 1.2156 = 36.468, secondary heat 4 K x 2 x
// 1.2156 = 9.7248, fans 0.5 x 2 = 1 W/m2, cooling need (5 - 3) x 2 = 4 W/m2.
TEST_F(DayPartResultsTest, APassThatAnotherFollowsBooksNoPeaksAndTheNextStartClearsThem) {
  const ResultPart parts[] = {ResultPart::HeatHX, ResultPart::SecHeat, ResultPart::FanPart};
  // The same inputs go through both kinds of pass. The powers and the cooling need must agree;
  // only the booking of peaks may differ.
  for (const bool provisional : {false, true}) {
    Restart(2);
    RunTables& rt = runTables();
    rt.InAirTemp_1.at(1, 2, kPartClass) = -5.0f;
    rt.InAirTemp_2.at(1, 2, kPartClass) = 10.0f;
    rt.Lv_SecHeatTemp.at(1, 2, kPartClass) = 22.0f;
    rt.Lv_SupplyAirTemp.at(1, 2, kPartClass) = 18.0f;
    rt.Kv_AirUnitState.FanPower.at(2) = 0.5f;
    Bv().Bv_Fantal.at(1) = 2.0f;
    balanceTables().Lv_BalansTemp.at(1, 2, kPartClass) = 3.0f;
    // The first index here is the day part less 1: 1 for the night, and 0 for day part 1 in the
    // fan test below.
    balanceTables().Lv_ClassLossFactor.at(1, kPartClass) = 2.0f;
    rt.Pl_ProvisionalPass = provisional;
    DayPartPowers(w);
    rt.Pl_ProvisionalPass = false;
    SCOPED_TRACE(provisional ? "provisional" : "final");
    EXPECT_NEAR(rt.Lv_HeatHXPower.at(1, 2, kPartClass), 36.468f, 1e-4f);
    EXPECT_NEAR(rt.Lv_SecHeatPower.at(1, 2, kPartClass), 9.7248f, 1e-4f);
    EXPECT_FLOAT_EQ(rt.Lv_FanPowerTable.at(1, 2, kPartClass), 1.0f);
    EXPECT_FLOAT_EQ(rt.Lv_CoolNeedMax, 4.0f);
    if (provisional) {
      for (const ResultPart part : parts) {
        // Compared exactly, not within a tolerance, because the peak must not have been written at
        // all.
        EXPECT_EQ(YearResult().Part(part).Eff(2), 0.0f) << static_cast<int>(part);
        EXPECT_EQ(MonthResults(1, 1).Part(part).Eff(2), 0.0f) << static_cast<int>(part);
      }
      // The remaining checks need booked peaks to clear, which only the final pass has.
      continue;
    }
    EXPECT_NEAR(YearResult().HeatHX().Eff(2), 36.468f, 1e-4f);
    EXPECT_FLOAT_EQ(MonthResults(1, 1).FanPart().Eff(2), 1.0f);
    // Does by hand what the start of a following pass does to the results, after the lines above
    // have shown that there was something to clear.
    YearResult().SetNew();
    // The month sets run from 0 to 12, so slot 0 is renewed along with the twelve months.
    for (int m = 0; m <= 12; ++m) MonthResults(1, m).SetNew();
    for (const ResultPart part : parts)
      for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(YearResult().Part(part).Eff(p), 0.0f) << static_cast<int>(part) << " " << p;
        EXPECT_EQ(MonthResults(1, 1).Part(part).Eff(p), 0.0f) << static_cast<int>(part) << " " << p;
      }
  }
}

TEST_F(DayPartResultsTest, EveryEnvelopeComponentsLossIsThePeakOfItsGainSide) {
  InDayPart(1);
  for (int p = 0; p <= 24; ++p) {
    // Component p gets p + 1, a different value for each, so a shifted index shows. The 100 on the
    // other side would win every peak if that side were read by mistake.
    w.ComponentFlows(1, 1, p) = static_cast<float>(p + 1);
    w.ComponentFlows(2, 1, p) = 100.0f;
  }
  YearResult().Transmission(2, 7).SetEff(1, 50.0);  // a higher peak of an earlier class stays
  DayPartPowers(w);
  for (int p = 0; p <= 24; ++p) {
    // Component 7 brings 7 + 1 = 8 against the 50 already there, so the year keeps 50.
    const float expected = p == 7 ? 50.0f : static_cast<float>(p + 1);
    EXPECT_FLOAT_EQ(YearResult().Transmission(2, p).Eff(1), expected) << p;
    EXPECT_FLOAT_EQ(YearResult().Transmission(1, p).Eff(1), 0.0f) << p;
    // The month had no earlier peak, so component 7 shows its own 8 here.
    EXPECT_FLOAT_EQ(MonthResults(1, 1).Transmission(2, p).Eff(1), static_cast<float>(p + 1)) << p;
  }
}

TEST_F(DayPartResultsTest, FanPowerAndTheRoomsCoolingNeed) {
  // The three values before the call are followed by the three expected after it. CoolCh keeps the
  // lower of the old value and the new power: -9 stays against -4, while 12 gives way to 10. The
  // need is the negative power with its sign turned, or 0 on the heating side, and needMax keeps
  // the larger of old and new.
  struct Case {
    const char* name;
    float balanceTemp, coolChBefore, needMaxBefore;
    float coolCh, need, needMax;
  } cases[] = {
      // (3 - 5) x 2 = -4 W/m2: the room needs cooling
      {"cooling", 3.0f, 0.0f, 1.0f, -4.0f, 4.0f, 4.0f},
      {"larger earlier need stays", 3.0f, 0.0f, 6.0f, -4.0f, 4.0f, 6.0f},
      {"lower earlier room cooling stays", 3.0f, -9.0f, 0.0f, -9.0f, 4.0f, 4.0f},
      // (10 - 5) x 2 = 10: heating side
      {"heating side", 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"heating side lowers a higher power", 10.0f, 12.0f, 0.0f, 10.0f, 0.0f, 0.0f},
  };
  for (const Case& k : cases) {
    Restart(1);
    RunTables& rt = runTables();
    // Fan power is 1.5 x 2 = 3 W/m2 in each case, since the balance temperature has no part in it.
    rt.Kv_AirUnitState.FanPower.at(1) = 1.5f;
    Bv().Bv_Fantal.at(1) = 2.0f;
    balanceTables().Lv_BalansTemp.at(1, 1, kPartClass) = k.balanceTemp;
    balanceTables().Lv_ClassLossFactor.at(0, kPartClass) = 2.0f;
    YearResult().CoolCh().SetEff(1, k.coolChBefore);
    rt.Lv_CoolNeedMax = k.needMaxBefore;
    DayPartPowers(w);
    EXPECT_FLOAT_EQ(rt.Lv_FanPowerTable.at(1, 1, kPartClass), 3.0f) << k.name;
    EXPECT_FLOAT_EQ(YearResult().FanPart().Eff(1), 3.0f) << k.name;
    EXPECT_FLOAT_EQ(MonthResults(1, 1).FanPart().Eff(1), 3.0f) << k.name;
    EXPECT_FLOAT_EQ(YearResult().CoolCh().Eff(1), k.coolCh) << k.name;
    EXPECT_FLOAT_EQ(rt.Lv_CoolNeed, k.need) << k.name;
    EXPECT_FLOAT_EQ(rt.Lv_CoolNeedMax, k.needMax) << k.name;
  }
}

TEST_F(DayPartResultsTest, ColdRegainedFromWarmOutdoorAirLowersTheCoilsWork) {
  // coilOn is decided by the inlet being warmer than the supply air, before any regained cold is
  // taken off. That is why 17 against 16 degC leaves the coil on although its step ends at 1 - 4.2
  // = -3.2 K. With the coil off, nothing is regained either, however warm the outdoor air.
  struct Case {
    const char* name;
    float coilIn, outdoorAir;
    int coolRegen;
    bool coilOn;
    float coilDiff, regained;
  } cases[] = {
      // coil 26 - 16 = 10 K; drop 30 - 24 = 6 K: 6 x 0.6 x 2 x 1.2156 = 8.75232 W/m2 regained,
      // 10 - 6 x 0.7 = 5.8 K left
      {"warm outdoor air", 26.0f, 30.0f, 1, true, 5.8f, 8.75232f},
      {"no cold recovery", 26.0f, 30.0f, 0, true, 10.0f, 0.0f},
      {"outdoor air as warm as the room", 26.0f, 24.0f, 1, true, 10.0f, 0.0f},
      // 17 - 16 = 1 K, then 1 - 4.2: the coil stays on with nothing left to cool
      {"more regained than the coil needs", 17.0f, 30.0f, 1, true, -3.2f, 8.75232f},
      {"coil inlet at the supply temperature", 16.0f, 30.0f, 1, false, 0.0f, 0.0f},
  };
  for (const Case& k : cases) {
    Restart(1);
    RunTables& rt = runTables();
    rt.Lv_CoolCoilInTemp.at(1, 1, kPartClass) = k.coilIn;
    rt.Lv_SupplyAirTemp.at(1, 1, kPartClass) = 16.0f;
    rt.Lv_ClassIndoorTemp.at(1, 1, kPartClass) = 24.0f;
    w.OutdoorTempDP.at(1) = k.outdoorAir;
    Bv().Bv_CoolRegen.at(1) = k.coolRegen;
    // Two efficiencies in percent are at work: this one scales the kelvins taken off the coil's
    // step, and the exchanger efficiency below scales the power regained. Different values, 70 and
    // 60, reveal a mix-up.
    Bv().Bv_Verkningsgrad.at(1) = 70.0f;
    rt.Lv_HxEfficiency.at(1, kPartClass) = 60;
    // The preset -1 shows that the table is written even when nothing is regained: those cases
    // expect 0, not -1.
    rt.Lv_CoolHXPower.at(1, 1, kPartClass) = -1.0f;
    DayPartPowers(w);
    EXPECT_EQ(w.CoolingCoilOn, k.coilOn) << k.name;
    EXPECT_NEAR(rt.Kv_AirUnitState.CoilDiff, k.coilDiff, 1e-5f) << k.name;
    EXPECT_NEAR(rt.Lv_CoolHXPower.at(1, 1, kPartClass), k.regained, 1e-4f) << k.name;
    EXPECT_NEAR(YearResult().CoolHX().Eff(1), k.regained, 1e-4f) << k.name;
  }
}

// ---- Cooling coil and machines ----

struct CoilCase {
  const char* name;
  float factor;
  int ac;
  // Expected values of this class alone, in W/m2: district cold, machine electricity, the cold the
  // machines deliver and the power at the coil. The earlier electricity peak of 2 is added in by
  // the test, not here.
  float di, el, mach, batt;
  // Which component is priced: 1 district cold, 2 the machine's electricity.
  int priced;
};

// GoogleTest finds this overload by argument type and prints the case's name on failure in place
// of the struct's raw bytes.
void PrintTo(const CoilCase& k, std::ostream* os) { *os << k.name; }

// Adds the parameter to the shared fixture, so SetUp and w work as in the plain tests and GetParam
// supplies the case.
class CoolingCoilTest : public DayPartResultsTest, public ::testing::WithParamInterface<CoilCase> {};

// 5 K over 2 l/(s m2): 12.156 W/m2 at the coil.
constexpr float kCoilPower = 5.0f * kPartFlow * kAirPerFlowK;

TEST_P(CoolingCoilTest, BooksTheCoilByCoolingFactor) {
  const CoilCase& k = GetParam();
  InDayPart(1);
  // DayPartPowers would normally leave this flag and the coil's step. Setting them here tests the
  // cooling step by itself.
  w.CoolingCoilOn = true;
  runTables().Kv_AirUnitState.CoilDiff = 5.0f;
  Bv().Bv_CoolFactor.at(1) = k.factor;
  Bl().Bl_AC.at(1) = k.ac;
  runTables().Lv_CoolBattPower.at(1, 1, kPartClass) = -1.0f;
  // A power an earlier class left: the price applies to it even when nothing is booked now.
  ResultatClass& year = YearResult();
  year.CoolMachEl().SetEff(1, 2.0);
  DayPartCooling(w);
  EXPECT_NEAR(year.CoolMachDi().Eff(1), k.di, 1e-4f);
  // The peak is the larger of the old 2 and the class's own value: 12.156 / 3 = 4.052 replaces it,
  // while a class that books nothing leaves 2.
  EXPECT_NEAR(year.CoolMachEl().Eff(1), k.el > 2.0f ? k.el : 2.0f, 1e-4f);
  // The class's energy takes its own power, not the peak, so it is 0 where the peak above still
  // reads 2.
  EXPECT_NEAR(year.CoolMachEl().Energy(1, kPartClass), k.el, 1e-4f);
  EXPECT_NEAR(year.CoolMach().Eff(1), k.mach, 1e-4f);
  EXPECT_NEAR(year.CoolBatt().Eff(1), k.batt, 1e-4f);
  EXPECT_NEAR(MonthResults(1, 1).CoolBatt().Eff(1), k.batt, 1e-4f);
  // Without supply-air cooling the table is not touched and the preset -1 remains.
  EXPECT_NEAR(runTables().Lv_CoolBattPower.at(1, 1, kPartClass), k.ac ? k.batt : -1.0f, 1e-4f);
  const float diCost = k.priced == 1 ? k.di * kCoolingPrice[1] : 0.0f;
  // The cost follows the peak, not the class's power. With factor 0.01 the machine books nothing,
  // yet the earlier 2 is priced at 2 x 0.174 / 1000 = 0.000348. Without supply-air cooling no
  // price is set at all.
  const float elCost = k.priced == 2 ? year.CoolMachEl().Eff(1) * kCoolingPrice[1] : 0.0f;
  EXPECT_NEAR(year.CoolMachDi().KostEff(1), diCost, 1e-9f);
  EXPECT_NEAR(year.CoolMachEl().KostEff(1), elCost, 1e-9f);
}

// A factor of exactly 1 means district cold, and the smallest step above it already means a
// machine. At 0.01 neither is booked, but the coil's own peak still is.
INSTANTIATE_TEST_SUITE_P(
    Factors, CoolingCoilTest,
    ::testing::Values(CoilCase{"district cold", 1.0f, 1, kCoilPower, 0.0f, kCoilPower, kCoilPower, 1},
                      CoilCase{"just above 1 is a machine", 1.000001f, 1, 0.0f, kCoilPower / 1.000001f, kCoilPower, kCoilPower, 2},
                      CoilCase{"machine", 3.0f, 1, 0.0f, kCoilPower / 3.0f, kCoilPower, kCoilPower, 2},
                      CoilCase{"factor 0.01 books no machine", 0.01f, 1, 0.0f, 0.0f, 0.0f, kCoilPower, 2},
                      CoilCase{"no supply-air cooling", 3.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0}),
    [](const ::testing::TestParamInfo<CoilCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(DayPartResultsTest, TheCoilsStepsFollowTheDecisionMadeBeforeTheColdRecovery) {
  InDayPart(1);
  Bv().Bv_CoolFactor.at(1) = 3.0f;
  Bl().Bl_AC.at(1) = 1;
  YearResult().CoolMachEl().SetEff(1, 2.0);
  w.CoolingCoilOn = true;
  // A negative step with the coil still on, as the cold recovery can leave it: the power would be
  // -3.2 x 2 x 1.2156 = -7.78 and is held at 0, while the earlier peak is priced all the same.
  runTables().Kv_AirUnitState.CoilDiff = -3.2f;
  DayPartCooling(w);
  EXPECT_NEAR(YearResult().CoolMachEl().KostEff(1), 2.0f * kCoolingPrice[1], 1e-9f);
  EXPECT_FLOAT_EQ(runTables().Lv_CoolBattPower.at(1, 1, kPartClass), 0.0f);
  // -3.2 K over the coil: no negative chiller electricity for the class.
  EXPECT_FLOAT_EQ(YearResult().CoolMachEl().Energy(1, kPartClass), 0.0f);

  // The opposite pairing: a positive step of 5 K with the coil decided off must neither book nor
  // price anything.
  w.CoolingCoilOn = false;
  // Removes the cost the first half set, so that a 0 afterwards proves no new price was written.
  YearResult().CoolMachEl().SetKostEff(1, 0.0);
  runTables().Kv_AirUnitState.CoilDiff = 5.0f;
  DayPartCooling(w);
  EXPECT_FLOAT_EQ(YearResult().CoolMachEl().KostEff(1), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().CoolBatt().Eff(1), 0.0f);
}

// ---- Water-borne room cooling ----

struct WaterCase {
  const char* name;
  int system, ac, acNight, dayPart;
  float freeCoolTemp, factor, roomCooling;
  // Expected values: electricity, district cold, their common cooling peak, and the class table.
  // The table column tells a step that ran and found 0 from one that did not run.
  float el, di, water, table;
};

void PrintTo(const WaterCase& k, std::ostream* os) { *os << k.name; }

class WaterCoolingPeakTest : public DayPartResultsTest, public ::testing::WithParamInterface<WaterCase> {};

// The hygienic 1 l/(s m2) carries (24 - 16) x 1.2156 = 9.7248 W/m2 off a room that needs 20.
constexpr float kWaterLeft = 20.0f - 8.0f * kAirPerFlowK;
// Cannot be a computed value, since the step keeps its result at 0 or above. Finding it afterwards
// means the table was not written.
constexpr float kWaterPowerUntouched = -1.0f;

TEST_P(WaterCoolingPeakTest, TheRoomCoolingBeyondTheHygienicFlow) {
  const WaterCase& k = GetParam();
  const int d = k.dayPart;
  InDayPart(d);
  Bv().Bv_Systemval.at(1) = k.system;
  Bl().Bl_AC.at(1) = k.ac;
  Bl().Bl_ACnight.at(1) = k.acNight;
  Bv().Bv_CoolFactor.at(1) = k.factor;
  Bv().Bv_FreeCoolTemp.at(1) = k.freeCoolTemp;
  Bv().Bv_HygienFlow.at(1, d) = 1.0f;
  runTables().Lv_SupplyAirTemp.at(1, d, kPartClass) = 16.0f;
  runTables().Lv_ClassIndoorTemp.at(1, d, kPartClass) = 24.0f;
  w.OutdoorTempDP.at(d) = 25.0f;
  runTables().Lv_CoolWaterPower.at(1, d, kPartClass) = kWaterPowerUntouched;
  ResultatClass& year = YearResult();
  // Room cooling is stored as a negative power, so -20 is a need of 20 W/m2. The step reads it
  // from the year's peak, which is why it is placed there: 20 - 9.7248 = 10.2752 is left for the
  // water.
  year.CoolCh().SetEff(d, k.roomCooling);
  DayPartCooling(w);
  EXPECT_NEAR(year.CoolMachWaterEl().Eff(d), k.el, 1e-4f);
  EXPECT_NEAR(year.CoolMachWaterEl().Energy(d, kPartClass), k.el, 1e-4f);
  EXPECT_NEAR(year.CoolMachWaterDi().Eff(d), k.di, 1e-4f);
  EXPECT_NEAR(year.CoolMachWater().Eff(d), k.water, 1e-4f);
  EXPECT_NEAR(MonthResults(1, 1).CoolMachWater().Eff(d), k.water, 1e-4f);
  EXPECT_NEAR(runTables().Lv_CoolWaterPower.at(1, d, kPartClass), k.table, 1e-4f);
}

// Cooling by water needs system 3, cooling switched on for the day part, and the supply
// temperature less the free-cooling limit below the outdoor 25 degC. The comparison is strict: 16
// + 8.99 = 24.99 runs, 25 does not. Night cooling does not stand in for day cooling, as the case
// with ac 0 and acNight 1 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterCoolingPeakTest,
    ::testing::Values(
        WaterCase{"machine", 3, 1, 0, 1, 5.0f, 3.0f, -20.0f, kWaterLeft / 3.0f, 0.0f, kWaterLeft, kWaterLeft},
        WaterCase{"district cold", 3, 1, 0, 1, 5.0f, 1.0f, -20.0f, 0.0f, kWaterLeft, kWaterLeft, kWaterLeft},
        WaterCase{"factor 0.01", 3, 1, 0, 1, 5.0f, 0.01f, -20.0f, 0.0f, 0.0f, 0.0f, kWaterPowerUntouched},
        // 16 - 5 = 11 < 25 runs; 16 - (-9) = 25 is not below 25
        WaterCase{"supply air as warm as outdoors over the free-cooling limit", 3, 1, 0, 1, -9.0f, 3.0f, -20.0f, 0.0f,
                  0.0f, 0.0f, kWaterPowerUntouched},
        WaterCase{"just under", 3, 1, 0, 1, -8.99f, 3.0f, -20.0f, kWaterLeft / 3.0f, 0.0f, kWaterLeft, kWaterLeft},
        // 5 - 9.7248 < 0: kept at 0 in the table, the peaks and the chiller's electricity
        WaterCase{"the hygienic flow covers it", 3, 1, 0, 1, 5.0f, 3.0f, -5.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        WaterCase{"another system", 1, 1, 0, 1, 5.0f, 3.0f, -20.0f, 0.0f, 0.0f, 0.0f, kWaterPowerUntouched},
        WaterCase{"no cooling", 3, 0, 1, 1, 5.0f, 3.0f, -20.0f, 0.0f, 0.0f, 0.0f, kWaterPowerUntouched},
        WaterCase{"night with night cooling", 3, 1, 1, 2, 5.0f, 3.0f, -20.0f, kWaterLeft / 3.0f, 0.0f, kWaterLeft, kWaterLeft}),
    [](const ::testing::TestParamInfo<WaterCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(DayPartResultsTest, AWaterCooledSystemWithoutNightCoolingHasNoChillerPowerAtNight) {
  // Both groups, for supply air and for water, are listed because the clearing covers them
  // together.
  const ResultPart chillers[] = {ResultPart::CoolMach,      ResultPart::CoolMachEl,      ResultPart::CoolMachDi,
                                 ResultPart::CoolMachWater, ResultPart::CoolMachWaterEl, ResultPart::CoolMachWaterDi};
  // Clearing takes three things at once: system 3, no night cooling, and the night as day part.
  // The first case has them all, and each of the others changes just one.
  struct Case {
    int system, acNight, dayPart;
    bool cleared;
  } cases[] = {{3, 0, 2, true}, {3, 1, 2, false}, {1, 0, 2, false}, {3, 0, 1, false}};
  for (const Case& k : cases) {
    Restart(k.dayPart);
    Bv().Bv_Systemval.at(1) = k.system;
    Bl().Bl_ACnight.at(1) = k.acNight;
    for (ResultPart p : chillers)
      for (int d = 1; d <= 2; ++d) YearResult().Part(p).SetEff(d, 7.0);
    DayPartCooling(w);
    for (ResultPart p : chillers) {
      EXPECT_FLOAT_EQ(YearResult().Part(p).Eff(2), k.cleared ? 0.0f : 7.0f) << k.system << k.acNight << k.dayPart;
      // Even the clearing case leaves the day's 7 alone.
      EXPECT_FLOAT_EQ(YearResult().Part(p).Eff(1), 7.0f);
    }
  }
}

// ---- Heat demand and the tables copied outwards ----

TEST_F(DayPartResultsTest, HeatDemandOfTheDayPartWithItsHotWater) {
  // ClassHeatDemand holds day and night side by side: 0 and 1 for radiators, 2 and 3 for the
  // ventilation coil, 4 and 5 for hot water. The first four are given here, and the call fills the
  // last two from these powers.
  w.HotWaterPowerDay = 3.0f;
  w.HotWaterPowerNight = 2.0f;
  w.ClassHeatDemand.at(0) = 11.0f;
  w.ClassHeatDemand.at(1) = 12.0f;
  w.ClassHeatDemand.at(2) = 21.0f;
  w.ClassHeatDemand.at(3) = 22.0f;
  // Class 10 lies strictly between the ends in use, so its values must go to its own cell and no
  // other.
  balanceTables().Kv_LowestUsedClass.at(0) = -20;
  balanceTables().Kv_HighestUsedClass.at(0) = 40;
  RunTables& rt = runTables();
  for (int d = 1; d <= 2; ++d) {
    InDayPart(d);
    DayPartHeatDemand(w);
  }
  EXPECT_FLOAT_EQ(w.ClassHeatDemand.at(4), 3.0f);
  EXPECT_FLOAT_EQ(w.ClassHeatDemand.at(5), 2.0f);
  // 3 kW over the day's 10 hours, 2 kW over the night's 14
  EXPECT_FLOAT_EQ(w.ClassHeatEnergy.at(4), 30.0f);
  EXPECT_FLOAT_EQ(w.ClassHeatEnergy.at(5), 28.0f);
  // Slot 0 is a filler so that the day part can serve as index.
  const float radiator[3] = {0, 11, 12}, coil[3] = {0, 21, 22}, hotWater[3] = {0, 3, 2};
  for (int d = 1; d <= 2; ++d) {
    EXPECT_FLOAT_EQ(rt.Lv_RadiatorPowerClass.at(d, kPartClass), radiator[d]);
    EXPECT_FLOAT_EQ(rt.Lv_VentHeatPowerClass.at(d, kPartClass), coil[d]);
    EXPECT_FLOAT_EQ(rt.Lv_HotWaterPowerClass.at(d, kPartClass), hotWater[d]);
    // A class inside the range is not an end class: nothing copied.
    EXPECT_FLOAT_EQ(rt.Lv_RadiatorPowerClass.at(d, kPartClass - 1), 0.0f);
    EXPECT_FLOAT_EQ(rt.Lv_RadiatorPowerClass.at(d, kPartClass + 1), 0.0f);
  }
}

TEST_F(DayPartResultsTest, EndClassesInUseAreCopiedOutToEveryClass) {
  // The lowest class in use fills everything below it and the highest everything above it, itself
  // included. When a single class is both, as with 0 and 0, it fills the whole range from -100 to
  // 100. An end class already at -100 or 100 fills only its own cell.
  struct Case {
    int lowest, highest, classIndex;
    int filledFrom, filledTo;
  } cases[] = {
      {-20, 40, -20, -100, -20}, {-20, 40, 40, 40, 100}, {0, 0, 0, -100, 100},
      {-100, 40, -100, -100, -100}, {-20, 100, 100, 100, 100},
  };
  for (const Case& k : cases) {
    Restart(2);
    RunTables& rt = runTables();
    // Marks the cells with -7 so that untouched ones can be told from filled ones. Hot water is
    // not marked, hence the 0 expected there outside the filled range.
    for (int j = kClassMin; j <= kClassMax; ++j)
      for (int d = 1; d <= 2; ++d) rt.Lv_RadiatorPowerClass.at(d, j) = rt.Lv_VentHeatPowerClass.at(d, j) = -7.0f;
    balanceTables().Kv_LowestUsedClass.at(0) = k.lowest;
    balanceTables().Kv_HighestUsedClass.at(0) = k.highest;
    w.FtempI = k.classIndex;
    w.HotWaterPowerNight = 2.0f;
    w.ClassHeatDemand.at(1) = 12.0f;
    w.ClassHeatDemand.at(3) = 22.0f;
    DayPartHeatDemand(w);
    for (int j = kClassMin; j <= kClassMax; ++j) {
      const bool filled = j >= k.filledFrom && j <= k.filledTo;
      // ASSERT stops the test at the first wrong cell, where EXPECT would report the whole range.
      ASSERT_FLOAT_EQ(rt.Lv_RadiatorPowerClass.at(2, j), filled ? 12.0f : -7.0f) << k.classIndex << " " << j;
      ASSERT_FLOAT_EQ(rt.Lv_VentHeatPowerClass.at(2, j), filled ? 22.0f : -7.0f) << k.classIndex << " " << j;
      ASSERT_FLOAT_EQ(rt.Lv_HotWaterPowerClass.at(2, j), filled ? 2.0f : 0.0f) << k.classIndex << " " << j;
      // The day's values come with the day's pass only.
      ASSERT_FLOAT_EQ(rt.Lv_RadiatorPowerClass.at(1, j), -7.0f);
    }
  }
}

TEST_F(DayPartResultsTest, ANegativeRadiatorDemandIsShownOnlyInTheMeasuresAnalysis) {
  // The limit is strict: -0.001 is still tolerated and -0.0011 is reported, and then only while
  // the analysis runs.
  struct Case {
    float radiator;
    bool analysis, shown;
  } cases[] = {{-0.001f, true, false}, {-0.0011f, true, true}, {-0.0011f, false, false}, {5.0f, true, false}};
  for (const Case& k : cases) {
    MapFormAccess window{"TotalAnalys"};
    window.Add("VÄRMESAKNAS", "Label").visible = false;
    // The link refers to this round's local window, so it is replaced in the next round and
    // cleared after the loop. Left in place, it would point to a destroyed object.
    balanceWindowLinks().AnalysisWindow = [&] { return &window; };
    runTables().Pl_AnalysisRunning = k.analysis ? -1 : 0;
    InDayPart(1);
    w.ClassHeatDemand.at(0) = k.radiator;
    DayPartHeatDemand(w);
    EXPECT_EQ(window.Visible("VÄRMESAKNAS"), k.shown) << k.radiator << k.analysis;
    if (k.shown) {
      EXPECT_EQ(window.Caption("VÄRMESAKNAS"), "Negativ radiatorenergi");
    }
    // The message does not alter the figure: the demand reaches the table with its sign, shown or
    // not.
    EXPECT_FLOAT_EQ(runTables().Lv_RadiatorPowerClass.at(1, kPartClass), k.radiator);
  }
  balanceWindowLinks() = BalanceWindowLinks{};
  // The last case left the analysis flag at -1, so this negative demand meets the conditions for
  // the message with no window linked.
  w.ClassHeatDemand.at(0) = -1.0f;
  DayPartHeatDemand(w);  // no window above the calculation: nothing to show
  EXPECT_FLOAT_EQ(runTables().Lv_RadiatorPowerClass.at(1, kPartClass), -1.0f);
  runTables().Pl_AnalysisRunning = 0;
}

// ---- The whole day part ----

TEST_F(DayPartResultsTest, ADayPartOnceItsResultRecordsExistAllocatesNothing) {
  // The settings are chosen to lead through many branches: water cooling, a machine, copying to
  // the outer classes from a single class in use, and a negative radiator demand.
  Bv().Bv_Systemval.at(1) = 3;
  Bv().Bv_CoolFactor.at(1) = 3.0f;
  Bl().Bl_AC.at(1) = 1;
  Bl().Bl_ACnight.at(1) = 1;
  balanceTables().Kv_LowestUsedClass.at(0) = kPartClass;
  balanceTables().Kv_HighestUsedClass.at(0) = kPartClass;
  runTables().Lv_CoolCoilInTemp.at(1, 1, kPartClass) = 30.0f;
  w.OutdoorTempDP.at(1) = 30.0f;
  w.ClassHeatDemand.at(0) = -1.0f;
  const auto bothDayParts = [&] {
    for (int d = 1; d <= 2; ++d) {
      InDayPart(d);
      DayPartResults(w);
    }
    // Comes after both day parts, because it forms whole-day values from the day's and the
    // night's.
    EndOfClassDayParts(w);
  };
  // The first run may allocate, as it creates the result records. The counter is declared after
  // it, so that only the repeat is measured.
  bothDayParts();
  test::AllocationCount count;
  bothDayParts();
  EXPECT_EQ(count.Count(), 0u);
}

}  // namespace
}  // namespace qn7
