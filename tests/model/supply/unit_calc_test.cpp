// One unit's calculation for one outdoor-temperature class. Expected values are worked out by
// hand; the comments give the arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "heat_pump_test_unit.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr Integer kCalcClass = 6;  // 3 degC

// A unit and the three demand-shaped tables of one class's calculation.
class UnitCalcBase : public test::StateTest {
 protected:
  void Calc() { unit.CalcForTemp(nullptr, kCalcClass, need, given, fuel, 0.0f, surplus); }
  PrimärEnergiUnits unit;
  DemandMatrix need{};
  DemandMatrix given{};
  DemandMatrix fuel{};
  Single surplus = 0.0f;
};

class UnitCalcTest : public UnitCalcBase {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    unit.Heater_TypeNr = 1;
    unit.Efficiency = 0.9f;
    unit.Energy = 1.0f;
    unit.Connect = 1;
    unit.Prior.Fill(0);
    for (int k = 1; k <= 3; ++k) unit.Prior(1, k) = 1;
    // The class has hours by day and by night: its powers are peaks of the year.
    runTables().Kv_UserDayHours.at(1, kCalcClass) = 10.0f;
    runTables().Kv_UserDayHours.at(2, kCalcClass) = 14.0f;
  }
  void Run(Single r, Single w) {
    for (int p = 1; p <= 2; ++p) {
      need(p, 1) = r;
      need(p, 2) = 0.0f;
      need(p, 3) = w;
    }
    given.Fill(7.0f);
    fuel.Fill(7.0f);
    Calc();
  }
};

TEST_F(UnitCalcTest, ABoilerBuysDeliveredOverItsEfficiency) {
  unit.Limited = 1;
  unit.LimitedPower = 100.0f;
  Run(4.5f, 0.9f);
  // 4.5 / 0.9 and 0.9 / 0.9; the ratio of quantity 4 is the efficiency.
  EXPECT_FLOAT_EQ(fuel(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(fuel(2, 3), 1.0f);
  EXPECT_FLOAT_EQ(need(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(2, 1, 0, kCalcClass), 5.4f);
  EXPECT_FLOAT_EQ(unit.DayPower(3, 1, 0, kCalcClass), 6.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(4, 1, 1, kCalcClass), 0.9f);
  EXPECT_FLOAT_EQ(unit.PowerMax(3, 2, 1), 5.0f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Tot(1, 0), 6.0f);

  // Efficiency 0 gives the smallest divisor 1e-7.
  unit.Efficiency = 0.0f;
  Run(1.0f, 0.0f);
  EXPECT_FLOAT_EQ(fuel(1, 1), 1e7f);
}

// A class the climate reaches only by day: its night power is the class's, but no peak of the
// year, which stays the day's 4.5 / 0.9 = 5 kW of radiator fuel (6 in all with the hot water).
TEST_F(UnitCalcTest, APartOfDayWithoutHoursRaisesNoPeak) {
  runTables().Kv_UserDayHours.at(2, kCalcClass) = 0.0f;
  need = DemandMatrix{};
  need(1, 1) = 4.5f;
  need(1, 3) = 0.9f;
  need(2, 1) = 9.0f;
  Calc();
  EXPECT_FLOAT_EQ(unit.DayPower(3, 2, 0, kCalcClass), 10.0f);
  EXPECT_FLOAT_EQ(unit.PowerMax(3, 1, 1), 5.0f);
  EXPECT_FLOAT_EQ(unit.PowerMax(3, 2, 1), 0.0f);
  EXPECT_FLOAT_EQ(unit.PowerMax(1, 2, 1), 0.0f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Tot(2, 0), 0.0f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Tot(0, 0), 6.0f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Tot(0, 1), 5.0f);
}

TEST_F(UnitCalcTest, AUnitWithNothingToServeLeavesTheDemand) {
  unit.DoRad = 0;
  unit.DoVent = 0;
  Run(5.0f, 0.0f);
  EXPECT_FLOAT_EQ(need(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(need(2, 1), 5.0f);
  EXPECT_FLOAT_EQ(given(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(fuel(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(1, 1, 1, kCalcClass), 5.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(2, 1, 1, kCalcClass), 0.0f);
  EXPECT_FLOAT_EQ(unit.PowerMax(1, 1, 1), 0.0f);  // radiators are not served
}

TEST_F(UnitCalcTest, PartZeroIsTheLargerPartAndKindZeroTheSum) {
  need(1, 1) = 2.0f;
  need(1, 3) = 1.0f;
  need(2, 1) = 5.0f;
  Calc();
  EXPECT_FLOAT_EQ(unit.DayPower(1, 0, 1, kCalcClass), 5.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(1, 1, 0, kCalcClass), 3.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(1, 0, 0, kCalcClass), 5.0f);
}

TEST_F(UnitCalcTest, TinyFuelGivesNoRatioAndOtherTypesTakeNothing) {
  unit.Efficiency = 1e6f;  // 9 / 1e6 = 9e-6, below 1e-5
  Run(9.0f, 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(4, 1, 1, kCalcClass), 0.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(4, 1, 0, kCalcClass), 0.0f);

  unit.Heater_TypeNr = 5;
  Run(3.0f, 0.0f);
  EXPECT_FLOAT_EQ(need(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(given(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(fuel(1, 1), 7.0f);  // as the caller passed it
}

TEST_F(UnitCalcTest, SourceLimitFollowsTheOutdoorTemperature) {
  unit.LimetedSourcePower = 1;
  unit.LimetedSourcePowerValue_v = 4.0f;
  unit.LimetedSourcePowerValue_s = 8.0f;
  for (const auto& [T, want] : {std::pair{-40, 4.0f}, std::pair{0, 6.0f}, std::pair{40, 8.0f}, std::pair{-10, 5.0f}}) {
    unit.CalcForTemp(nullptr, static_cast<Integer>(T), need, given, fuel, 0.0f, surplus);
    EXPECT_FLOAT_EQ(unit.LimetedSourcePowerValue, want) << "class " << T;
  }
  EXPECT_EQ(ErrorNumberOf([&] { unit.CalcForTemp(nullptr, 101, need, given, fuel, 0.0f, surplus); }), 9);
}

TEST_F(UnitCalcTest, StartSetsTheSourceLimitAtHalfTheIndex) {
  unit.LimetedSourcePower = 1;
  // Part 1: 10 kW at 0 degC, 20 kW at 4 degC; K = 2 is 1 degC: 12.5.
  unit.LimetedSourceHeatPowerValue_Def_n(1, 1) = 0.0f;
  unit.LimetedSourceHeatPowerValue_Def_n(1, 2) = 4.0f;
  unit.LimetedSourceHeatPowerValue_Def_n(1, 3) = 10.0f;
  unit.LimetedSourceHeatPowerValue_Def_n(1, 4) = 20.0f;
  unit.start(2);
  EXPECT_FLOAT_EQ(unit.LimetedSourceHeatPowerValue_n(1, 2), 12.5f);
  unit.LimetedSourcePower = 0;
  unit.start(2);
  EXPECT_TRUE(std::isinf(unit.LimetedSourceHeatPowerValue_n(2, 2)));
  EXPECT_EQ(ErrorNumberOf([&] { unit.start(5); }), 9);
}

// A ground-source heat pump whose COP is 3 for every kind (all four COP corners 3), at 0 degC,
// serving hot water with day accumulation at the first level, compressor power 100 kW.
class UnitCalcHeatPumpTest : public UnitCalcBase {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The COP model reads the CO2 factor of the catalogue's electricity row.
    HeatCatalogue().Fuels.reset(-1, 3);
    runTables().Kv_DayPartTemp.at(1, kCalcClass) = 0.0f;
    runTables().Kv_DayPartTemp.at(2, kCalcClass) = 0.0f;

    test::MakeGroundSourceHeatPump(unit);
    unit.COPBrineLowHeatCircLow = unit.COPBrineHighHeatCircLow = 3.0f;
    unit.COPBrineLowHeatCircHigh = unit.COPBrineHighHeatCircHigh = 3.0f;
    unit.Efficiency = 1.0f;
    unit.Energy = 1.0f;
    unit.LimitedPowerTemp = 100.0f;
    unit.Connect = 1;
    unit.Prior.Fill(0);
    unit.Prior(1, 3) = 1;
    unit.DoRad = 0;
    unit.DoVent = 0;
    unit.DayAcc(3) = 1;
  }
  void Run(Single dayWater) {
    need.Fill(0.0f);
    need(1, 3) = dayWater;
    Calc();
  }
  void LimitSource(Single limit) {
    unit.LimetedSourcePower = 1;
    unit.LimetedSourcePowerValue_v = limit;
    unit.LimetedSourcePowerValue_s = limit;
  }
};

// Accumulated over the day, 24 kW by day and none by night is 10 kW in both parts; the pump
// delivers it and uses 10 / 3 kW of electricity; the source gives the rest, 10 - 10 / 3 = 20/3
// kW in each part.
TEST_F(UnitCalcHeatPumpTest, AHeatPumpOfConstantCopUsesHeatOverCop) {
  Run(24.0f);
  EXPECT_FLOAT_EQ(given(1, 3), 10.0f);
  EXPECT_FLOAT_EQ(given(2, 3), 10.0f);
  EXPECT_FLOAT_EQ(fuel(1, 3), 10.0f / 3.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(4, 1, 3, kCalcClass), 3.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(5, 1, 0, kCalcClass), 20.0f / 3.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(5, 2, 0, kCalcClass), 20.0f / 3.0f);
  EXPECT_FLOAT_EQ(unit.DayPower(5, 0, 3, kCalcClass), 20.0f / 3.0f);
}

// The source gives at most its limit in every part of day, whatever the accumulation moves
// between them; the heat it cannot give is left for the next unit. At COP 3 the source gives
// 2/3 of the heat: a limit of 4 kW is 6 kW of heat, 2 kW of compressor power.
TEST_F(UnitCalcHeatPumpTest, ALimitedSourceGivesItsLimitInEachPartOfDay) {
  struct Case {
    const char* name;
    Integer kind;         // the use served, alone
    Integer accumulated;  // DayAcc of that use
    Single day, night;    // kW asked
    Single givenDay, givenNight;
  };
  const Case cases[] = {
      // Hot water accumulated: 24 by day and none by night is 10 in both parts, 6 of it given.
      {"HotWaterAccumulated", 3, 1, 24.0f, 0.0f, 6.0f, 6.0f},
      // Radiators accumulated alike: the day's load moved into the night is held too.
      {"RadiatorsAccumulated", 1, 1, 24.0f, 0.0f, 6.0f, 6.0f},
      // Radiators without accumulation: 12 by day over the limit, 3 by night (source 2) in full.
      {"RadiatorsByTheHour", 1, 0, 12.0f, 3.0f, 6.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LimitSource(4.0f);
    unit.DoRad = c.kind == 1 ? 1 : 0;
    unit.DoWater = c.kind == 3 ? 1 : 0;
    unit.Prior.Fill(0);
    unit.Prior(1, c.kind) = 1;
    unit.DayAcc(1) = 0;
    unit.DayAcc(3) = 0;
    unit.DayAcc(c.kind) = c.accumulated;
    need.Fill(0.0f);
    need(1, c.kind) = c.day;
    need(2, c.kind) = c.night;
    const Single asked[3] = {0.0f, c.accumulated ? (10 * c.day + 14 * c.night) / 24 : c.day,
                             c.accumulated ? (10 * c.day + 14 * c.night) / 24 : c.night};
    Calc();
    const Single want[3] = {0.0f, c.givenDay, c.givenNight};
    for (int p = 1; p <= 2; ++p) {
      EXPECT_NEAR(given(p, c.kind), want[p], 1e-4f) << "part " << p;
      EXPECT_NEAR(fuel(p, c.kind), want[p] / 3.0f, 1e-4f) << "part " << p;
      const Single source = given(p, c.kind) - fuel(p, c.kind);
      EXPECT_LE(source, 4.0f * (1.0f + 1e-5f)) << "part " << p;
      EXPECT_NEAR(unit.DayPower(5, p, 0, kCalcClass), source, 1e-5f) << "part " << p;
      // Energy in = energy out: what the pump did not give is left for the next unit.
      EXPECT_NEAR(given(p, c.kind) + need(p, c.kind), asked[p], 1e-4f) << "part " << p;
    }
  }
}

// The priorities send the compressor's power to the radiators first (COP 25/6 at 35 degC, the
// source giving 1 - 6/25 = 0.76 of their heat), the hot water (COP 2.5, 0.6 of its heat) after.
// 6 kW of each ask 4.56 + 3.6 kW of the source; a limit of 4 kW is 4 / 0.76 = 5.263 kW to the
// radiators and nothing to the hot water.
TEST_F(UnitCalcHeatPumpTest, ASourceLimitKeepsThePriorities) {
  test::MakeGroundSourceHeatPump(unit);  // its own COPs, no accumulation
  unit.DoRad = 1;
  unit.Prior.Fill(0);
  unit.Prior(1, 1) = 1;
  unit.Prior(2, 3) = 1;
  LimitSource(4.0f);
  need.Fill(0.0f);
  need(1, 1) = 6.0f;
  need(1, 3) = 6.0f;
  Calc();
  EXPECT_NEAR(given(1, 1), 4.0f / 0.76f, 1e-3f);
  EXPECT_NEAR(given(1, 3), 0.0f, 1e-3f);
  EXPECT_NEAR(need(1, 1), 6.0f - 4.0f / 0.76f, 1e-3f);
  EXPECT_NEAR(need(1, 3), 6.0f, 1e-3f);
  EXPECT_NEAR(unit.DayPower(5, 1, 0, kCalcClass), 4.0f, 1e-4f);
  EXPECT_NEAR(given(1, 1) - fuel(1, 1) + given(1, 3) - fuel(1, 3), 4.0f, 1e-4f);
}

// The first estimate of a limited source: the compressor's power at which the source gives its
// limit, before the priorities distribute it (and an after-check repairs what they send to the
// uses that draw most). Radiators at COP 25/6 give 0.76 of their heat from the source, hot water
// at COP 2.5 0.6 of it. 6 + 6 kW ask 4.56 + 3.6 = 8.16 kW of the source; a limit of 4 kW is
// 4 / 8.16 = 0.4902 of each use, 2.9412 kW, for 2.9412 / (25/6) + 2.9412 / 2.5 = 0.7059 + 1.1765 =
// 1.8824 kW of the compressor. At COP 3 for every use, 10 kW of hot water asks 20/3 kW; 4 kW is
// 0.6 of it, 6 kW of heat for 2 kW. The pump's own 1.5 kW holds below either.
TEST_F(UnitCalcHeatPumpTest, TheSourceLimitsFirstEstimateIsTheCompressorPowerThatGivesTheLimit) {
  struct Case {
    const char* name;
    bool ownCops;  // the pump's own COP table, else 3 for every use
    Single rad, water;
    Single pumpPower;
    Single load, compressor;  // kW of each use served, and of the compressor
  };
  const Case cases[] = {
      {"TwoUsesAtTheirOwnCops", true, 6.0f, 6.0f, 100.0f, 6.0f * 4.0f / 8.16f, 6.0f * 4.0f / 8.16f * (6.0f / 25 + 1 / 2.5f)},
      {"HotWaterAtCopThree", false, 0.0f, 10.0f, 100.0f, 6.0f, 2.0f},
      {"ThePumpsOwnPowerBelowIt", true, 6.0f, 6.0f, 1.5f, 6.0f * 4.0f / 8.16f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::MakeGroundSourceHeatPump(unit);
    if (!c.ownCops) {
      unit.COPBrineLowHeatCircLow = unit.COPBrineHighHeatCircLow = 3.0f;
      unit.COPBrineLowHeatCircHigh = unit.COPBrineHighHeatCircHigh = 3.0f;
    }
    unit.LimitedPowerTemp = c.pumpPower;
    unit.DoRad = c.rad > 0.0f ? 1 : 0;
    unit.DoWater = 1;
    LimitSource(4.0f);
    unit.LimetedSourcePowerValue = 4.0f;  // the class's limit, as its calculation takes it
    need.Fill(0.0f);
    need(1, 1) = c.rad;
    need(1, 3) = c.water;
    ASSERT_EQ(unit.CalcHeatPumpCOPAll(0, kCalcClass, need), 0);
    DemandMatrix load = need;
    const Single source = c.rad * 0.76f + c.water * (c.ownCops ? 0.6f : 2.0f / 3.0f);
    const Single compressor = unit.SourceLimitedPower(kCalcClass, 1, need, need, source, load);
    EXPECT_NEAR(compressor, c.compressor, 1e-4f);
    EXPECT_NEAR(load(1, 1), c.rad > 0.0f ? c.load : 0.0f, 1e-4f);
    EXPECT_NEAR(load(1, 3), c.load, 1e-4f);
  }
}

// An error of the COP model (here: a catalogue without its electricity row) ends the class with
// that error instead of a distribution on stale COPs.
TEST_F(UnitCalcHeatPumpTest, AnErrorOfTheCopModelReachesTheCaller) {
  HeatCatalogue().Fuels.reset(-1, 1);
  need.Fill(0.0f);
  need(1, 3) = 24.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { Calc(); }), 9);
}

TEST_F(UnitCalcHeatPumpTest, ASmallSourceLimitHoldsAndATinyOneStopsThePump) {
  // 1 W of source heat is 1.5 W of heat at COP 3, in both parts of the accumulated day.
  LimitSource(0.001f);
  Run(24.0f);
  EXPECT_NEAR(unit.DayPower(5, 1, 0, kCalcClass), 0.001f, 1e-7f);
  EXPECT_NEAR(given(1, 3), 0.0015f, 1e-7f);
  EXPECT_NEAR(given(2, 3), 0.0015f, 1e-7f);

  // A limit of at most 0.0001 takes the heat pump out of the part of day: of both here.
  LimitSource(0.00005f);
  Run(24.0f);
  for (int k = 0; k <= 3; ++k) EXPECT_FLOAT_EQ(unit.DayPower(5, 1, k, kCalcClass), 0.0f);
  EXPECT_FLOAT_EQ(given(1, 3), 0.0f);
  EXPECT_FLOAT_EQ(given(2, 3), 0.0f);
  EXPECT_FLOAT_EQ(need(2, 3), 10.0f);
}

// A horizontal collector of 1 m2 whose site gives a diffuse value (kind 2) of 3000 on the
// horizontal surface and nothing else: the class's mean hour takes 3000 W, 3 kW, without losses.
class UnitCalcCollectorTest : public UnitCalcBase {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    solarFactorForDirectionHook() = [](Integer direction, Integer kind, Single) {
      return direction == 0 && kind == 2 ? 3000.0f : 0.0f;
    };
    runTables().Kv_DayPartTemp.at(1, kCalcClass) = 5.0f;
    runTables().Kv_DayPartTemp.at(2, kCalcClass) = 1.0f;
    // Ten days of the class: 100 hours by day, 140 by night.
    runTables().Kv_EffectiveHours.at(1, kCalcClass) = 100.0f;
    runTables().Kv_EffectiveHours.at(2, kCalcClass) = 140.0f;
    unit.Heater_TypeNr = 3;
    unit.SolarInClin = 0;
    unit.SolarArea = 1.0f;
    unit.SolarEfficiencyDiffuse = 1.0f;
    unit.SolarUValue = 0.0f;
    unit.SolarCirkPumpEff = 1.0f;
    unit.SolarCirkPumpCap = 0.5f;
    unit.Efficiency = 1.0f;
    unit.Energy = 1.0f;
    unit.Prior.Fill(0);
    for (int k = 1; k <= 3; ++k) unit.Prior(1, k) = 1;
    unit.Right();
  }
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    StateTest::TearDown();
  }
  void Run(Single radiators, Single dayWater, Single nightWater) {
    need.Fill(0.0f);
    need(1, 1) = radiators;
    need(1, 3) = dayWater;
    need(2, 3) = nightWater;
    fuel.Fill(7.0f);
    Calc();
  }
};

TEST_F(UnitCalcCollectorTest, HotWaterModeCoversTheDayMeanAndKeepsTheSurplus) {
  unit.SolarOptimation = 1.0f;
  Run(1.0f, 2.4f, 2.4f);
  // 3 kW against 2.4: the store gives the 2.4 the hot water needs, no more; the surplus grows
  // by 0.6. The pump's 0.5 kW is bought, on the hot water; its heat is no sun.
  EXPECT_FLOAT_EQ(surplus, 0.6f);
  EXPECT_FLOAT_EQ(given(1, 3), 2.4f);
  EXPECT_FLOAT_EQ(given(2, 3), 2.4f);
  EXPECT_FLOAT_EQ(need(2, 3), 0.0f);
  EXPECT_FLOAT_EQ(need(1, 1), 1.0f);  // radiators get nothing in this mode
  // At 5 degC by day the field runs 10 hours a day, the day part's: the pump's 0.5 kW there,
  // all on the hot water, and none by night (the store gives the night its heat).
  EXPECT_FLOAT_EQ(fuel(1, 3), 0.5f);
  EXPECT_FLOAT_EQ(fuel(2, 3), 0.0f);
  EXPECT_FLOAT_EQ(fuel(1, 1), 0.0f);
  // 2.4 x 24 / 3 = 19.2 hours, 19; of it 19 x 10 / 24 = 7.9 and 19 x 14 / 24 = 11.1.
  EXPECT_EQ(unit.UseTime(0, 3), 19);
  EXPECT_EQ(unit.UseTime(1, 3), 8);
  EXPECT_EQ(unit.UseTime(2, 3), 11);

  // Day mean (10 x 6 + 14 x 1.2) / 24 = 3.2 above the sun's 3: the store gives the field's 3,
  // however large the pump, 0.2 is left in both parts, and it runs all day.
  for (const Single pump : {0.5f, 5.0f}) {
    unit.SolarCirkPumpCap = pump;
    Run(0.0f, 6.0f, 1.2f);
    EXPECT_FLOAT_EQ(given(1, 3), 3.0f) << pump;
    EXPECT_FLOAT_EQ(given(2, 3), 3.0f) << pump;
    EXPECT_NEAR(need(1, 3), 0.2f, 1e-5) << pump;
    EXPECT_NEAR(need(2, 3), 0.2f, 1e-5) << pump;
    EXPECT_FLOAT_EQ(fuel(1, 3), pump) << pump;
    EXPECT_FLOAT_EQ(fuel(2, 3), 0.0f) << pump;
    EXPECT_EQ(unit.UseTime(0, 3), 24);
    EXPECT_FLOAT_EQ(surplus, 0.6f) << pump;
  }
}

// The collector shares its production by the priorities like any unit and buys its pump's
// electricity on the uses by the class's heat; a day part below its lowest outdoor temperature
// loses its own sun, not the other part's.
TEST_F(UnitCalcCollectorTest, PriorityModeSharesLikeAnyUnitAndBuysThePumpsElectricity) {
  const struct Case {
    Single lowest;  // OutdoorTempMin, degC: the class's day part is at 5, its night at 1
    Single dayRadiators, dayWater, nightWater, radiatorsLeft;  // given, kW
    Single pumpOnRadiators, pumpOnWater;  // kW in the day part
  } cases[] = {
      // 3 kW against the 2 kW and 0.5 kW needs. The pump's 0.5 kW in the 10 hours a day the field
      // runs, the day part's, on the uses by the class's heat: radiators 1 kW x 100 h, hot water
      // 1 x 100 + 0.5 x 140 = 170 kWh, of 270.
      {-999.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.5f * 100.0f / 270.0f, 0.5f * 170.0f / 270.0f},
      // Between the night's 1 degC and the day's 5: the class's mean production is the day
      // part's 3 kW over its 100 of the class's 240 hours, 1.25 kW, shared by both parts: by day
      // 1.25 of the need of 2, 0.625 to each use; by night the hot water's 0.5 in full. The pump
      // runs the day part's 100 hours, on radiators 0.625 x 100 = 62.5 kWh and hot water
      // 62.5 + 0.5 x 140 = 132.5, of 195.
      {2.0f, 0.625f, 0.625f, 0.5f, 0.375f, 0.5f * 62.5f / 195.0f, 0.5f * 132.5f / 195.0f},
      // Above both parts: nothing, and the pump stands.
      {6.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lowest);
    unit.OutdoorTempMin = c.lowest;
    Run(1.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(given(1, 1), c.dayRadiators);
    EXPECT_FLOAT_EQ(given(1, 3), c.dayWater);
    EXPECT_FLOAT_EQ(given(2, 3), c.nightWater);
    EXPECT_FLOAT_EQ(need(1, 1), c.radiatorsLeft);
    EXPECT_FLOAT_EQ(need(1, 3), 1.0f - c.dayWater);
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 3; ++k) {
        const Single pumped = p == 2 ? 0.0f : k == 1 ? c.pumpOnRadiators : k == 3 ? c.pumpOnWater : 0.0f;
        EXPECT_FLOAT_EQ(fuel(p, k), pumped) << p << k;
      }
  }
}

// Without the hours of a year the production takes the field's loss to the air over 6 hours a
// day below -10 degC, 8 below 0 and 10 above: those are the hours its pump runs, the day part's
// first, whatever the uses' needs by day and by night.
TEST_F(UnitCalcCollectorTest, ThePumpRunsTheHoursADayTheFieldLosesHeatOver) {
  unit.SolarOptimation = 1.0f;
  struct Case {
    Single dayTemp, dayHours, nightHours;
    Single day, night;  // the pump's mean kW in each part
  };
  const Case cases[] = {
      // 8 h of 24 of 240 hours is 80, of the day part's 100: 0.5 x 0.8.
      {-5.0f, 100.0f, 140.0f, 0.4f, 0.0f},
      // 6 h: 60 of 100.
      {-12.0f, 100.0f, 140.0f, 0.3f, 0.0f},
      // 10 h of 24 of 240 is 100: the day part's 60 and 40 of the night part's 180.
      {5.0f, 60.0f, 180.0f, 0.5f, 0.5f * 40.0f / 180.0f},
  };
  for (const Case& c : cases) {
    runTables().Kv_DayPartTemp.at(1, kCalcClass) = c.dayTemp;
    runTables().Kv_EffectiveHours.at(1, kCalcClass) = c.dayHours;
    runTables().Kv_EffectiveHours.at(2, kCalcClass) = c.nightHours;
    Run(0.0f, 2.4f, 2.4f);
    EXPECT_FLOAT_EQ(fuel(1, 3), c.day) << c.dayTemp;
    EXPECT_FLOAT_EQ(fuel(2, 3), c.night) << c.dayTemp;
  }
}

// The pump's electricity is bought (its peak among the unit's fuel powers) but heats nothing: an
// electricity-fuelled collector raises no installed electric heating power, an electric boiler
// does.
TEST_F(UnitCalcCollectorTest, ThePumpsElectricityIsNoElectricHeatingPower) {
  unit.Fuel.nr = 3;
  runTables().Kv_UserDayHours.at(1, kCalcClass) = 100.0f;
  runTables().Kv_UserDayHours.at(2, kCalcClass) = 140.0f;
  Run(1.0f, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Tot(1, 0), 0.5f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Electric(0), 0.0f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Electric(1), 0.0f);

  unit.Heater_TypeNr = 1;
  unit.Limited = 0;
  unit.Connect = 1;
  Run(1.0f, 1.0f, 0.5f);
  // 1 + 1 kW by day at efficiency 1.
  EXPECT_FLOAT_EQ(unit.MaxPower_Electric(1), 2.0f);
  EXPECT_FLOAT_EQ(unit.MaxPower_Electric(0), 2.0f);
}

}  // namespace
}  // namespace qn7
