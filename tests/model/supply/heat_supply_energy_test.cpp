// The road of a class's demand through the units and its bookkeeping. Expected values are worked
// out by hand: the class has 10 day hours and 14 night hours, 25 % of them in January and 75 % in
// February; the comments give the arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "heat_pump_test_unit.h"
#include "calc/produced_electricity_share.h"
#include "model/input/month_distrub_input.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/supply_tables.h"
#include "support/allocation_counter.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr Integer kAccClass = -20;  // -10 degC

DemandMatrix AccDemand(Single r1, Single v1, Single w1, Single r2, Single v2, Single w2) {
  DemandMatrix m;
  m(1, 1) = r1;
  m(1, 2) = v1;
  m(1, 3) = w1;
  m(2, 1) = r2;
  m(2, 2) = v2;
  m(2, 3) = w2;
  return m;
}

class SupplyEnergyTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RunTables& run = runTables();
    for (Integer t = kClassMin; t <= kClassMax; ++t) {
      run.Kv_UserDayHours.at(1, t) = 10.0f;
      run.Kv_UserDayHours.at(2, t) = 14.0f;
      MonthShare(t, 1, 0.25f);
      MonthShare(t, 2, 0.75f);
    }
    supply.UnitNr = 0;
  }

  // The share of class t's hours in month m, the same by day and by night.
  static void MonthShare(Integer t, int m, Single share) {
    for (int part = 0; part <= 2; ++part) climateTables().Kv_MonthShare.at(part, m, t) = share;
  }

  // A unit of efficiency eta on fuel 1 that serves all three kinds at the first level together.
  PrimärEnergiUnits& AddBoiler(Single eta, Integer limited = 0, Single power = 0.0f) {
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Heater_TypeNr = 1;
    unit->Efficiency = eta;
    unit->Energy = 1.0f;
    unit->Limited = limited;
    unit->LimitedPower = power;
    unit->Connect = 123;
    unit->Prior.Fill(0);
    for (int k = 1; k <= 3; ++k) unit->Prior(1, k) = 1;
    unit->FuelNr = 1;
    unit->Fuel.nr = 1;
    ++supply.UnitNr;
    supply.Units(supply.UnitNr) = unit;
    return *unit;
  }

  // A horizontal collector of 1 m2 whose class's sun is 3 kW (a diffuse value of 3000 W on the
  // horizontal, no losses, no pump), in the given work mode.
  PrimärEnergiUnits& AddCollectorOfThreeKilowatts(Single optimation) {
    solarFactorForDirectionHook() = [](Integer direction, Integer kind, Single) {
      return direction == 0 && kind == 2 ? 3000.0f : 0.0f;
    };
    PrimärEnergiUnits& collector = AddBoiler(1.0f);
    collector.Heater_TypeNr = 3;
    collector.SolarInClin = 0;
    collector.SolarEfficiencyDiffuse = 1.0f;
    collector.SolarCirkPumpCap = 0.0f;
    collector.SolarOptimation = optimation;
    collector.Right();
    return collector;
  }

  // Two heating zones, the first with these parts of the radiators, the air and the hot water;
  // no unit serves either yet.
  void SplitIntoTwoZones(Single radiators, Single air, Single water) {
    supply.UseZone = 1;
    supply.ZoneNrOf = 2;
    const Single first[3] = {radiators, air, water};
    for (int k = 1; k <= 3; ++k) {
      supply.ZoneSize(1, k) = first[k - 1];
      supply.ZoneSize(2, k) = 1.0f - first[k - 1];
    }
  }

  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    StateTest::TearDown();
  }

  Single Add(DemandMatrix demand, Single fact = 1.0f) {
    DemandMatrix spare{};
    Single remaining = -1.0f;
    Single extra = 0.0f;
    supply.AddEnergy(demand, spare, kAccClass, remaining, extra, 0.0f, 0.0f, 0.0f, fact);
    return remaining;
  }

  // The supply as one zone that takes all of every consumer and is served by units 1 and 2.
  Primärenergi OneWholeZone() const {
    Primärenergi zoned = supply;
    zoned.UseZone = 1;
    zoned.ZoneNrOf = 1;
    for (int c = 1; c <= 3; ++c) {
      zoned.ZoneSize(1, c) = 1.0f;
      for (int u = 1; u <= 2; ++u) zoned.ZoneCrossValue(1, c, u) = 1;
    }
    return zoned;
  }

  Primärenergi supply;
};

// Unit 1 is limited to 4 kW in every hour: by day it meets 6 kW and takes 4/6 of every entry, by
// night 2 kW, all of it; the boiler of efficiency 0.8 after it covers the rest and buys
// delivered / 0.8.
TEST_F(SupplyEnergyTest, LimitedFirstUnitPassesTheRestToABoilerThatBuysDeliveredOverEfficiency) {
  AddBoiler(1.0f, 1, 4.0f);
  AddBoiler(0.8f);
  const Single remaining = Add(AccDemand(3, 1, 2, 1, 1, 0));

  EXPECT_FLOAT_EQ(remaining, 0.0f);
  // Unit 1 delivers 2, 2/3, 4/3 by day (x 10 h) and 1, 1, 0 by night (x 14 h).
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 1), 20.0f);
  EXPECT_FLOAT_EQ(supply.Energy(2, 2, 2, 1), 14.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 2, 1), 68.0f);  // 4 x 10 + 2 x 14
  // Unit 2 is offered what unit 1 left, 1, 1/3, 2/3 by day, and buys 1 / 0.8 = 1.25 kW for the
  // radiators; by night nothing is left.
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 1, 2), 10.0f);
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 2), 10.0f);
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 3, 2), 12.5f);
  EXPECT_FLOAT_EQ(supply.Energy(2, 1, 3, 2), 0.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 3, 2), 25.0f);  // 2 x 10 / 0.8
  // The per-class tables: delivered and bought by day and night, and what each unit left.
  const RunTables& run = runTables();
  EXPECT_FLOAT_EQ(run.KVI_HEATGEN(1, 1, kAccClass), 2.0f);
  EXPECT_FLOAT_EQ(run.KVI_HEATGEN(1, 8, kAccClass), 1.0f);
  EXPECT_FLOAT_EQ(run.KVI_HEATGEN(2, 4, kAccClass), 1.25f);
  EXPECT_FLOAT_EQ(run.KVI_HEATGEN(2, 10, kAccClass), 0.0f);
  EXPECT_FLOAT_EQ(run.UnitHeatDetail(1, 1, 2, 1, kAccClass), 1.0f);
  EXPECT_FLOAT_EQ(run.UnitHeatDetail(1, 1, 2, 2, kAccClass), 0.0f);
  EXPECT_FLOAT_EQ(run.UnitHeatDetail(1, 1, 4, 2, kAccClass), 0.8f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 1), 0.0f);
}

TEST_F(SupplyEnergyTest, WhenTheFirstUnitCoversAllTheNextIsNotCalled) {
  AddBoiler(1.0f);
  PrimärEnergiUnits& second = AddBoiler(1.0f);
  second.DayPower(1, 1, 1, kAccClass) = 99.0f;
  EXPECT_FLOAT_EQ(Add(AccDemand(3, 1, 2, 1, 1, 0)), 0.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 1, 2), 0.0f);
  EXPECT_FLOAT_EQ(second.DayPower(1, 1, 1, kAccClass), 99.0f);
  EXPECT_FLOAT_EQ(runTables().KVI_HEATGEN(2, 1, kAccClass), 0.0f);
}

TEST_F(SupplyEnergyTest, WhatNoUnitCoversIsUncoveredAndRemaining) {
  AddBoiler(1.0f, 1, 4.0f);
  // The day's 6 kW less 4 is left: 1 + 1/3 + 2/3; the night's 2 kW are covered.
  EXPECT_FLOAT_EQ(Add(AccDemand(3, 1, 2, 1, 1, 0)), 2.0f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(2, 2), 0.0f);
  // Energy: the day's 10 h x (6 - 4) kW, none of the night's.
  EXPECT_NEAR(supply.UncoveredHeatEnergy(1, 1) + supply.UncoveredHeatEnergy(1, 2) + supply.UncoveredHeatEnergy(1, 3),
              20.0f, 1e-4f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatEnergy(2, 1) + supply.UncoveredHeatEnergy(2, 2), 0.0f);
}

// Remaining is the demand left, also when no unit calculation set it: no unit in use, or a
// solar-cell unit last in the list.
TEST_F(SupplyEnergyTest, RemainingIsTheDemandLeftWhateverTheLastUnitIs) {
  AddBoiler(1.0f).Use = 0;
  EXPECT_FLOAT_EQ(Add(AccDemand(3, 1, 2, 1, 1, 0)), 8.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 3), 2.0f);

  supply.Unit(1).Use = 1;
  supply.Unit(1).Limited = 1;
  supply.Unit(1).LimitedPower = 4.0f;
  AddBoiler(1.0f).Heater_Nr = 14;
  EXPECT_FLOAT_EQ(Add(AccDemand(3, 1, 2, 1, 1, 0)), 2.0f);  // 6 - 4 by day
}

TEST_F(SupplyEnergyTest, AUnitCalculationErrorReachesTheCallerAndKeepsWhatWasBooked) {
  AddBoiler(1.0f, 1, 4.0f);
  supply.UnitNr = 2;  // place 2 holds no unit
  EXPECT_EQ(ErrorNumberOf([&] { Add(AccDemand(3, 1, 2, 1, 1, 0)); }), 91);
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 1), 20.0f);  // 3 x 4/6 kW x 10 h
}

TEST_F(SupplyEnergyTest, FactWeighsTheHoursAndSumsHold) {
  AddBoiler(1.0f);
  Add(AccDemand(3, 1, 2, 1, 1, 0), 0.5f);
  // 3 x 10 x 0.5
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 1), 15.0f);
  Add(AccDemand(1, 0, 0, 0, 0, 2));
  // Whole-day and consumer sums after two calls: day 15 + 5 + 10 + 10, night 7 + 7 + 28.
  EXPECT_FLOAT_EQ(supply.Energy(1, 0, 2, 1), 40.0f);
  EXPECT_FLOAT_EQ(supply.Energy(2, 0, 2, 1), 42.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 3, 2, 1), 38.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 2, 1), 82.0f);
}

TEST_F(SupplyEnergyTest, MonthsFollowTheClassesMonthSharesAndRescaleToTheYear) {
  AddBoiler(1.0f);
  // The class's hours: 20 % in January and 60 % in February (the rest in no month read here).
  MonthShare(kAccClass, 1, 0.2f);
  MonthShare(kAccClass, 2, 0.6f);
  Add(AccDemand(3, 0, 0, 0, 0, 0));
  // 3 kW x 10 h = 30 kWh a year; 6 in January, 18 in February.
  EXPECT_FLOAT_EQ(supply.EnergyMonth(1, 1, 2, 1, 1), 6.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonth(1, 1, 2, 1, 2), 18.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonth(0, 0, 2, 1, 2), 18.0f);
  // Rescaled to the year: 30 x 6 / 24 and 30 x 18 / 24.
  EXPECT_FLOAT_EQ(supply.EnergyMonth_CAL(1, 1, 2, 1, 1), 7.5f);
  EXPECT_FLOAT_EQ(supply.EnergyMonth_CAL(1, 1, 2, 1, 2), 22.5f);
}

// Each day part takes its own hours' months, as the month results book the class: a class whose
// 10 day hours all fall in January and whose 14 night hours all in February (10/24 and 14/24 of
// its hours) books the day's 3 kW x 10 h = 30 kWh into January and the night's 2 kW x 14 h = 28
// kWh into February; by the whole day's shares January had 58 x 10/24 = 24.2 and February 33.8.
TEST_F(SupplyEnergyTest, EachDayPartTakesTheMonthsOfItsOwnHours) {
  AddBoiler(1.0f);
  ClimateTables& climate = climateTables();
  for (int m = 1; m <= 12; ++m)
    for (int part = 0; part <= 2; ++part) climate.Kv_MonthShare.at(part, m, kAccClass) = 0.0f;
  climate.Kv_MonthShare.at(1, 1, kAccClass) = 1.0f;
  climate.Kv_MonthShare.at(2, 2, kAccClass) = 1.0f;
  climate.Kv_MonthShare.at(0, 1, kAccClass) = 10.0f / 24.0f;
  climate.Kv_MonthShare.at(0, 2, kAccClass) = 14.0f / 24.0f;
  Add(AccDemand(3, 0, 0, 2, 0, 0));
  EXPECT_NEAR(supply.EnergyMonth(1, 1, 2, 1, 1), 30.0f, 1e-4f);
  EXPECT_NEAR(supply.EnergyMonth(2, 1, 2, 1, 1), 0.0f, 1e-4f);
  EXPECT_NEAR(supply.EnergyMonth(2, 1, 2, 1, 2), 28.0f, 1e-4f);
  EXPECT_NEAR(supply.EnergyMonth(1, 1, 2, 1, 2), 0.0f, 1e-4f);
  EXPECT_NEAR(supply.EnergyMonth_CAL(0, 1, 2, 1, 1), 30.0f, 1e-4f);
  EXPECT_NEAR(supply.EnergyMonth_CAL(0, 1, 2, 1, 2), 28.0f, 1e-4f);
}

// A month without hours of the class keeps its block: what an earlier class booked into March
// (2 kW x 10 h, all its hours there) stays, while the class's own months take 3 kW x 10 h x 0.25
// and x 0.75. A product too large for a Single is infinite, and times a share of 0 not a number,
// in every month: the months without hours are booked as the others then.
TEST_F(SupplyEnergyTest, AMonthWithoutHoursOfTheClassKeepsItsBlockUnlessTheProductOverflows) {
  AddBoiler(1.0f);
  constexpr Integer kMarchClass = -22;
  MonthShare(kMarchClass, 1, 0.0f);
  MonthShare(kMarchClass, 2, 0.0f);
  MonthShare(kMarchClass, 3, 1.0f);
  FixedTable<Single, DayPart> hours{};
  hours(1) = 10.0f;
  supply.AddEnergyPerIndex(1, 2, AccDemand(2, 0, 0, 0, 0, 0), hours, kMarchClass);
  supply.AddEnergyPerIndex(1, 2, AccDemand(3, 0, 0, 0, 0, 0), hours, kAccClass);
  EXPECT_FLOAT_EQ(supply.EnergyMonth(1, 1, 2, 1, 1), 7.5f);
  EXPECT_FLOAT_EQ(supply.EnergyMonth(1, 1, 2, 1, 2), 22.5f);
  EXPECT_FLOAT_EQ(supply.EnergyMonth(0, 0, 2, 1, 2), 22.5f);
  for (const Integer part : {0, 1})
    for (const Integer use : {0, 1}) EXPECT_FLOAT_EQ(supply.EnergyMonth(part, use, 2, 1, 3), 20.0f) << part << use;
  EXPECT_FLOAT_EQ(supply.EnergyMonth(2, 1, 2, 1, 3), 0.0f);

  const Single nan = std::numeric_limits<Single>::quiet_NaN();
  const struct {
    Single demand, hours;
  } overflowing[] = {{3e38f, 10.0f}, {1e10f, 1e30f}, {nan, 10.0f}};
  for (const auto& k : overflowing) {
    SCOPED_TRACE(k.demand);
    supply.ClearEnergy();
    hours(1) = k.hours;
    supply.AddEnergyPerIndex(1, 3, AccDemand(k.demand, 0, 0, 0, 0, 0), hours, kAccClass);
    for (const int m : {3, 7, 12}) {
      EXPECT_TRUE(std::isnan(supply.EnergyMonth(1, 1, 3, 1, m))) << m;
      EXPECT_TRUE(std::isnan(supply.EnergyMonth(0, 0, 3, 1, m))) << m;
    }
  }
}

TEST_F(SupplyEnergyTest, OperatingPeriodsWeighMonthsByTheClimateHours) {
  AddBoiler(1.0f);
  MonthDistrub().MonthDistrub_Control.at(1) = 1;
  MonthDistrub().MonthDistrub_Factors.at(0, 0) = 0.5f;
  MonthDistrub().MonthDistrub_Factors.at(0, 1) = 1.0f;
  MonthDistrub().MonthDistrub_Factors.at(0, 2) = 0.5f;
  runTables().Kv_EffectiveHours.at(1, kAccClass) = 20.0f;
  Add(AccDemand(3, 0, 0, 0, 0, 0));
  // January 3 x 20 x 1 x 0.25 = 15; February 3 x 20 x 0.5 x 0.75 = 22.5; the year keeps 30.
  EXPECT_FLOAT_EQ(supply.EnergyMonth(1, 1, 2, 1, 1), 15.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonth(1, 1, 2, 1, 2), 22.5f);
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 1), 30.0f);
}

TEST_F(SupplyEnergyTest, SolarCellsFeedThePoolThatElectricUnitsUseUpInOrder) {
  PrimärEnergiUnits& cells = AddBoiler(1.0f);
  cells.Heater_Nr = 14;
  cells.SolCellEnergy(1, kAccClass) = 3.0f;
  for (Single power : {2.0f, 2.5f}) {
    PrimärEnergiUnits& electric = AddBoiler(1.0f, 1, power);
    electric.Fuel.nr = 3;
    electric.FuelNr = 3;
  }
  supply.IncludeSolarcell = 1;
  Add(AccDemand(4, 0, 0, 0, 0, 0));
  // The first electric unit uses 2 of 3, the second the last 1 with its 2 kW.
  EXPECT_FLOAT_EQ(supply.MaxPower_Electric_Acc(1), 0.0f);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(supply.Unit(2).MaxPower_Electric(1), 2.0f);
  EXPECT_FLOAT_EQ(supply.Unit(3).MaxPower_Electric(1), 2.0f);

  supply.Unit(3).Use = 0;
  Add(AccDemand(2, 0, 0, 0, 0, 0));
  EXPECT_FLOAT_EQ(supply.MaxPower_Electric_Acc(1), 1.0f);
}

// One zone taking all of every consumer and served by every unit is the form without zones: what
// the limited first unit leaves goes on to the second, and only the rest is uncovered.
TEST_F(SupplyEnergyTest, OneWholeZoneBooksWhatTheFormWithoutZonesBooks) {
  AddBoiler(1.0f, 1, 4.0f);
  AddBoiler(0.8f, 1, 1.5f);
  const DemandMatrix demand = AccDemand(3, 1, 2, 1, 1, 0);

  Primärenergi zoned = OneWholeZone();

  const Single remaining = Add(demand);
  const auto heatGen = std::make_unique<HeatGenTable>(runTables().KVI_HEATGEN);
  const auto detail = std::make_unique<UnitHeatDetailTable>(runTables().UnitHeatDetail);

  DemandMatrix zoneDemand = demand;
  DemandMatrix spare{};
  Single zoneRemaining = -1.0f;
  Single extra = 0.0f;
  zoned.AddEnergy(zoneDemand, spare, kAccClass, zoneRemaining, extra);

  // By day 6 kW: unit 1 takes 4, unit 2 takes 1.5 of the other 2, 0.5 kW stays uncovered; by
  // night unit 1 takes all 2 kW.
  EXPECT_FLOAT_EQ(remaining, 0.5f);
  EXPECT_FLOAT_EQ(zoneRemaining, remaining);
  EXPECT_TRUE(zoned.EnergyTable == supply.EnergyTable);
  EXPECT_TRUE(zoned.EnergyMonthTable == supply.EnergyMonthTable);
  EXPECT_TRUE(zoned.UncoveredHeatDemand == supply.UncoveredHeatDemand);
  EXPECT_TRUE(runTables().KVI_HEATGEN == *heatGen);
  EXPECT_TRUE(runTables().UnitHeatDetail == *detail);
  EXPECT_FLOAT_EQ(zoned.Energy(0, 0, 2, 2), 1.5f * 10.0f);
}

// Zone 1 takes 40 % of the radiators and all ventilation, served by unit 1; zone 2 the other 60 %
// of the radiators, served by unit 2 alone; nobody serves hot water in zone 2.
TEST_F(SupplyEnergyTest, ZonesSendEachShareToTheUnitsThatServeIt) {
  AddBoiler(1.0f);
  AddBoiler(1.0f);
  supply.UseZone = 1;
  supply.ZoneNrOf = 2;
  supply.ZoneSize(1, 1) = 0.4f;
  supply.ZoneSize(1, 2) = 1.0f;
  supply.ZoneSize(1, 3) = 0.0f;
  supply.ZoneSize(2, 1) = 0.6f;
  supply.ZoneSize(2, 3) = 1.0f;
  for (int c = 1; c <= 3; ++c) supply.ZoneCrossValue(1, c, 1) = 1;
  supply.ZoneCrossValue(2, 1, 2) = 1;

  const Single remaining = Add(AccDemand(10, 2, 1, 0, 0, 0));
  // Radiators: 4 kW to unit 1, 6 kW to unit 2; hot water 1 kW of zone 2 stays uncovered.
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 1), 40.0f);
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 1, 1), 40.0f);
  EXPECT_FLOAT_EQ(supply.Energy(1, 1, 2, 2), 60.0f);
  EXPECT_FLOAT_EQ(supply.Energy(1, 2, 2, 1), 20.0f);
  EXPECT_FLOAT_EQ(supply.Energy(1, 3, 2, 2), 0.0f);
  EXPECT_FLOAT_EQ(remaining, 1.0f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 3), 1.0f);
  EXPECT_FLOAT_EQ(runTables().KVI_HEATGEN(1, 1, kAccClass), 4.0f);
  EXPECT_FLOAT_EQ(runTables().KVI_HEATGEN(2, 1, kAccClass), 6.0f);
}

// A horizontal collector of 1 m2 whose class's sun is 3 kW (a diffuse value of 3000 W on the
// horizontal, no losses, no pump), first in two heating zones, a boiler after it; the zones take
// 40 and 60 % of the radiators and half of the hot water each, both units serve both zones. The
// zones share the 3 kW by their need: never more than the sun gave over the two together (the
// class has 10 + 14 hours), never more than a zone needs.
TEST_F(SupplyEnergyTest, ACollectorInTwoZonesSharesItsProductionByTheZonesNeed) {
  const struct {
    const char* what;
    Single optimation;
    DemandMatrix demand;
    Single collector, boiler, surplus;  // kWh of the class
  } cases[] = {
      // 10 kW of radiators by day: zone 1 needs 4, zone 2 6; the collector gives them 1.2 and 1.8,
      // 3 kW x 10 h = 30 kWh in all, the boiler the other 7 kW x 10 h.
      {"the sun below the need", 0.0f, AccDemand(10, 0, 0, 0, 0, 0), 30.0f, 70.0f, 0.0f},
      // 2 kW by day: each zone's 0.8 and 1.2 within its 1.2 and 1.8 kW of the sun.
      {"the need below the sun", 0.0f, AccDemand(2, 0, 0, 0, 0, 0), 20.0f, 0.0f, 0.0f},
      // Hot-water mode, 2 kW day and night: each zone's day mean of 1 kW within its 1.5 kW; the
      // store keeps 0.5 + 0.5 kW over 24 h. Delivered 2 kW x 24 h plus 24 kWh kept = 3 x 24.
      {"hot water through the store", 1.0f, AccDemand(0, 0, 2, 0, 0, 2), 48.0f, 0.0f, 24.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    supply = Primärenergi{};
    supply.UnitNr = 0;
    AddCollectorOfThreeKilowatts(c.optimation);
    AddBoiler(1.0f);
    SplitIntoTwoZones(0.4f, 1.0f, 0.5f);
    for (int z = 1; z <= 2; ++z)
      for (int k = 1; k <= 3; ++k)
        for (int u = 1; u <= 2; ++u) supply.ZoneCrossValue(z, k, u) = 1;
    const Single remaining = Add(c.demand);
    EXPECT_NEAR(supply.Energy(0, 0, 2, 1), c.collector, 1e-3f);
    EXPECT_NEAR(supply.Energy(0, 0, 2, 2), c.boiler, 1e-3f);
    EXPECT_NEAR(supply.SolarSurplusEnergy(0, 1), c.surplus, 1e-3f);
    EXPECT_NEAR(remaining, 0.0f, 1e-5f);
  }
}

// A unit offered zone by zone has one power in a class: the zones' powers added. Two zones take 40
// and 60 % of the radiators and half the hot water each, every unit serves both.
TEST_F(SupplyEnergyTest, AUnitsPowerInTwoZonesIsTheZonesPowersAdded) {
  constexpr Integer kMilderClass = -10;  // -5 degC
  {
    SCOPED_TRACE("a boiler of efficiency 0.8 without a power limit");
    supply = Primärenergi{};
    supply.UnitNr = 0;
    PrimärEnergiUnits& boiler = AddBoiler(0.8f);
    SplitIntoTwoZones(0.4f, 0.5f, 0.5f);
    for (int z = 1; z <= 2; ++z)
      for (int k = 1; k <= 3; ++k) supply.ZoneCrossValue(z, k, 1) = 1;
    // -10 degC: radiators 10 and hot water 2 kW by day, 5 and 2 by night. Zone 1 by day 4 + 1,
    // zone 2 6 + 1: the unit gives 12 kW (the larger zone alone 7) and buys 12 / 0.8 = 15; by night
    // 2 + 1 and 3 + 1, 7 kW for 8.75.
    Add(AccDemand(10, 0, 2, 5, 0, 2));
    // -5 degC: 6 + 2 by day, 3 + 2 by night: 8 kW for 10 by day.
    DemandMatrix milder = AccDemand(6, 0, 2, 3, 0, 2);
    DemandMatrix spare{};
    Single remaining = -1.0f;
    Single extra = 0.0f;
    supply.AddEnergy(milder, spare, kMilderClass, remaining, extra, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(boiler.DayPower(1, 1, 0, kAccClass), 12.0f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(2, 1, 0, kAccClass), 12.0f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(3, 1, 0, kAccClass), 15.0f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(4, 1, 0, kAccClass), 0.8f, 1e-6f);
    EXPECT_NEAR(boiler.DayPower(2, 2, 0, kAccClass), 7.0f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(3, 2, 0, kAccClass), 8.75f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(2, 0, 0, kAccClass), 12.0f, 1e-5f);  // the larger part
    EXPECT_NEAR(boiler.DayPower(2, 1, 0, kMilderClass), 8.0f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(3, 1, 0, kMilderClass), 10.0f, 1e-5f);
    // The year's peaks are the colder class's sums: radiators 4 + 6 by day, 12.5 bought; the hot
    // water 1 + 1; bought in all 15 by day, 8.75 by night.
    EXPECT_NEAR(boiler.PowerMax(1, 1, 1), 10.0f, 1e-5f);
    EXPECT_NEAR(boiler.PowerMax(2, 1, 1), 10.0f, 1e-5f);
    EXPECT_NEAR(boiler.PowerMax(3, 1, 1), 12.5f, 1e-5f);
    EXPECT_NEAR(boiler.PowerMax(2, 2, 3), 2.0f, 1e-5f);
    EXPECT_NEAR(boiler.MaxPower_Tot(0, 0), 15.0f, 1e-5f);
    EXPECT_NEAR(boiler.MaxPower_Tot(1, 1), 12.5f, 1e-5f);
    EXPECT_NEAR(boiler.MaxPower_Tot(2, 0), 8.75f, 1e-5f);
    // The energies stay the zones' sums: 12 x 10 + 7 x 14 = 218 kWh of heat in the colder class,
    // 8 x 10 + 5 x 14 = 150 in the milder.
    EXPECT_NEAR(supply.Energy(0, 0, 2, 1), 218.0f + 150.0f, 1e-3f);
  }
  {
    SCOPED_TRACE("a collector of 3 kW before a boiler");
    supply = Primärenergi{};
    supply.UnitNr = 0;
    PrimärEnergiUnits& collector = AddCollectorOfThreeKilowatts(0.0f);
    PrimärEnergiUnits& boiler = AddBoiler(1.0f);
    SplitIntoTwoZones(0.4f, 0.5f, 0.5f);
    for (int z = 1; z <= 2; ++z)
      for (int k = 1; k <= 3; ++k)
        for (int u = 1; u <= 2; ++u) supply.ZoneCrossValue(z, k, u) = 1;
    // 10 kW of radiators by day: the collector's 3 kW go 1.2 to zone 1 and 1.8 to zone 2, the
    // boiler gives 2.8 and 4.2; the collector's power 3 kW, the boiler's 7.
    Add(AccDemand(10, 0, 0, 0, 0, 0));
    EXPECT_NEAR(collector.DayPower(1, 1, 0, kAccClass), 10.0f, 1e-5f);
    EXPECT_NEAR(collector.DayPower(2, 1, 0, kAccClass), 3.0f, 1e-5f);
    EXPECT_NEAR(collector.PowerMax(2, 1, 1), 3.0f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(1, 1, 0, kAccClass), 7.0f, 1e-5f);
    EXPECT_NEAR(boiler.DayPower(2, 1, 0, kAccClass), 7.0f, 1e-5f);
    EXPECT_NEAR(boiler.MaxPower_Tot(0, 0), 7.0f, 1e-5f);
  }
}

// The building's electricity the solar cells are weighed against counts what an electric unit buys
// for every heating zone it serves. One electric unit of efficiency 0.5 in both zones, 40 and 60 %
// of 10 W/m² of radiators by day: it buys 4 / 0.5 + 6 / 0.5 = 20 W/m², over the day part's 10
// effective hours 200 Wh/m², with the users' 50 Wh/m² 250. The last zone's alone gave 12 x 10 + 50.
TEST_F(SupplyEnergyTest, TheCellsWeighAgainstWhatAnElectricUnitBuysForEveryZone) {
  const struct {
    const char* what;
    Integer limited;
    Single limit;
  } cases[] = {{"zone by zone", 0, 0.0f}, {"the zones together under a power limit", 1, 100.0f}};
  MyPrimEnergy() = &supply;
  RunTables& run = runTables();
  run.USERDAY_I = 1;
  run.Kv_EffectiveHours.at(1, kAccClass) = 10.0f;
  run.Lv_UserElEnergy.at(1, 1, kAccClass) = 50.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    supply = Primärenergi{};
    supply.UnitNr = 0;
    PrimärEnergiUnits& electric = AddBoiler(0.5f, c.limited, c.limit);
    electric.FuelNr = kElectricityFuel;
    electric.Fuel.nr = kElectricityFuel;
    SplitIntoTwoZones(0.4f, 1.0f, 0.5f);
    for (int z = 1; z <= 2; ++z)
      for (int k = 1; k <= 3; ++k) supply.ZoneCrossValue(z, k, 1) = 1;
    Add(AccDemand(10, 0, 0, 0, 0, 0));
    const DayPartYield y = DayPartYieldAndDemand(1.0f, 1, kAccClass, [](Integer, Integer) { return 1.0f; });
    EXPECT_NEAR(y.demand, 250.0, 1e-3);
  }
  MyPrimEnergy() = nullptr;
}

// A boiler limited to L kW first in two heating zones, a boiler after it that serves zone 2 alone;
// zone 1 takes 40 % of the radiators and all the supply air, each zone half the hot water. The
// limit is the unit's: over the zones together it gives no more than it gives without zones.
// Demand by day r 3, v 1, w 2 and by night r 1, v 1 (8 kW, 6 x 10 + 2 x 14 = 88 kWh of the class);
// zone 1 by day 1.2 + 1 + 1 and by night 0.4 + 1 (51.6 kWh), zone 2 by day 1.8 + 1 and by night
// 0.6 (36.4 kWh). Each zone is left the same part of each entry; zone 1's rest is uncovered. The
// night's 2 kW are under every limit and covered in full (28 kWh).
TEST_F(SupplyEnergyTest, APowerLimitedUnitInTwoZonesGivesNoMoreThanItsLimit) {
  const struct {
    Single limit;
    Single first, second, uncovered;  // kWh of the class
  } cases[] = {
      // 4 of the day's 6 kW: 2/3 of every entry, 40 + 28 = 68 kWh (as without zones); zone 1
      // keeps 3.2 / 3 x 10 = 10.667, zone 2's 2.8 / 3 x 10 = 9.333 go to the boiler. Zone by zone
      // the unit would give each zone its day's need: 6 kW by day.
      {4.0f, 68.0f, 28.0f / 3.0f, 32.0f / 3.0f},
      // 4.5 of 6 kW: 0.75 of each day entry, 45 + 28 = 73; left 0.25 of 32 and of 28 kWh.
      {4.5f, 73.0f, 7.0f, 8.0f},
      // Above the need together: all of it.
      {10.0f, 88.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    supply = Primärenergi{};
    supply.UnitNr = 0;
    AddBoiler(1.0f, 1, c.limit);
    AddBoiler(1.0f);
    SplitIntoTwoZones(0.4f, 1.0f, 0.5f);
    for (int k = 1; k <= 3; ++k) {
      for (int z = 1; z <= 2; ++z) supply.ZoneCrossValue(z, k, 1) = 1;
      supply.ZoneCrossValue(2, k, 2) = 1;
    }
    Add(AccDemand(3, 1, 2, 1, 1, 0));
    EXPECT_NEAR(supply.Energy(0, 0, 2, 1), c.first, 1e-3f);
    EXPECT_NEAR(supply.Energy(0, 0, 2, 2), c.second, 1e-3f);
    Single uncovered = 0.0f;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 3; ++k) uncovered += supply.UncoveredHeatEnergy(p, k);
    EXPECT_NEAR(uncovered, c.uncovered, 1e-3f);
    // The day part's power stays within the limit.
    const RunTables& run = runTables();
    EXPECT_LE(run.KVI_HEATGEN(1, 1, kAccClass) + run.KVI_HEATGEN(1, 2, kAccClass) + run.KVI_HEATGEN(1, 3, kAccClass),
              c.limit + 1e-5f);
    // Each zone's hot water by month: of unit 1's 2 kW x 10 h by day times its share (2/3, 0.75
    // or all), half in each zone, 75 % in February.
    const Single water = c.limit == 10.0f ? 7.5f : c.limit == 4.5f ? 5.625f : 5.0f;
    EXPECT_NEAR(supply.ZoneWaterMonth(2, 1, 1), water, 1e-4f);
    EXPECT_NEAR(supply.ZoneWaterMonth(2, 2, 1), water, 1e-4f);
  }
}

// A heat pump whose compressor is limited to 1 kW, first in two zones of 40 and 60 % of the
// radiators, a boiler after it; 10 kW of radiators by day and by night. The fixture's classes are
// at 0 degC outdoors, brine 0 degC; serving all three kinds together the pump runs at their lowest
// COP, the hot water's 60 degC circuit: 2.5. Over the zones together the compressor runs at its
// 1 kW for the class's 10 + 14 hours, 24 kWh, giving 60 kWh as without zones; the boiler the other
// 240 - 60. Zone by zone it ran at 1 kW in each: 48 kWh for 120.
TEST_F(SupplyEnergyTest, AHeatPumpInTwoZonesRunsItsCompressorNoHarderThanItsLimit) {
  HeatCatalogue().Fuels.reset(-1, 3);
  PrimärEnergiUnits& pump = AddBoiler(1.0f);
  test::MakeGroundSourceHeatPump(pump);
  pump.LimitedPowerTemp = 1.0f;
  AddBoiler(1.0f);
  const DemandMatrix demand = AccDemand(10, 0, 0, 10, 0, 0);
  const Primärenergi unzoned = supply;
  for (const bool zones : {false, true}) {
    SCOPED_TRACE(zones ? "two zones" : "no zones");
    supply = unzoned;
    if (zones) {
      SplitIntoTwoZones(0.4f, 0.5f, 0.5f);
      for (int z = 1; z <= 2; ++z)
        for (int k = 1; k <= 3; ++k)
          for (int u = 1; u <= 2; ++u) supply.ZoneCrossValue(z, k, u) = 1;
    }
    Add(demand);
    EXPECT_NEAR(supply.Energy(0, 0, 3, 1), 24.0f, 1e-3f);
    EXPECT_NEAR(supply.Energy(0, 1, 2, 1), 60.0f, 1e-3f);
    EXPECT_NEAR(supply.Energy(0, 1, 2, 2), 180.0f, 1e-3f);
  }
}

// A hot-water collector whose class's sun is 3 kW serves zone 1 alone, a boiler after it both
// zones; each zone has half the hot water. First 2 kW day and night: zone 1's day mean of 1 kW
// from the collector, 2 kW to its store (48 kWh of the class); zone 2's 1 kW from the boiler
// (24). Then 7 kW: zone 1's 3.5 kW, 3 from the collector (72) and 0.5 from the boiler (12); zone
// 2's 3.5 from the boiler (84). The store hands its surplus on to zone 1's hot water alone: it
// takes over the boiler's 12 kWh there, not zone 2's 108, and keeps 36. The collector then gives
// zone 1's whole need, 24 + 84 = 108 kWh, the boiler zone 2's 24 + 84.
TEST_F(SupplyEnergyTest, ACollectorsStoreHandsItsSurplusOnOnlyInTheZonesItServes) {
  AddCollectorOfThreeKilowatts(1.0f);
  AddBoiler(1.0f);
  SplitIntoTwoZones(1.0f, 1.0f, 0.5f);
  for (int z = 1; z <= 2; ++z)
    for (int k = 1; k <= 3; ++k) supply.ZoneCrossValue(z, k, 2) = 1;
  supply.ZoneCrossValue(1, 3, 1) = 1;
  Add(AccDemand(0, 0, 2, 0, 0, 2));
  Add(AccDemand(0, 0, 7, 0, 0, 7));
  EXPECT_NEAR(supply.SolarSurplusEnergy(0, 1), 48.0f, 1e-3f);
  supply.SumEnergy();
  EXPECT_NEAR(supply.Energy(0, 3, 2, 1), 108.0f, 1e-3f);
  EXPECT_NEAR(supply.Energy(0, 3, 2, 2), 108.0f, 1e-3f);
  EXPECT_NEAR(supply.Energy(0, 3, 3, 2), 108.0f, 1e-3f);
  EXPECT_NEAR(supply.SolarSurplusEnergy(0, 1), 36.0f, 1e-3f);
  // January holds a quarter: 3 of the boiler's 3 kWh of zone 1 taken over, 9 of the surplus kept.
  EXPECT_NEAR(supply.EnergyMonth(0, 3, 2, 1, 1), 27.0f, 1e-3f);
  EXPECT_NEAR(supply.EnergyMonth(0, 3, 2, 2, 1), 27.0f, 1e-3f);
  EXPECT_NEAR(supply.SolarSurplusEnergy(1, 1), 9.0f, 1e-3f);
}

// A pass that another follows offers its demand without booking it: the units' maxima still see
// it, the energy, month, uncovered and per-class tables keep what the booked pass put there. With
// and without zones (one whole zone). Booked first: by day r 3, v 1, w 4, of which the unit
// limited to 4 kW takes half, by night r 1, v 1, all of it; then unbooked 6 kW by day for the
// radiators: the limited unit takes 4/6 of it, 4 kW; the boiler of efficiency 0.8 the other 2 kW
// and buys 2 / 0.8 = 2.5 kW.
TEST_F(SupplyEnergyTest, AnUnbookedOfferMovesTheUnitsMaximaAndLeavesTheTables) {
  AddBoiler(1.0f, 1, 4.0f);
  AddBoiler(0.8f);
  Primärenergi zoned = OneWholeZone();
  zoned.Units(1) = std::make_shared<PrimärEnergiUnits>(supply.Unit(1));
  zoned.Units(2) = std::make_shared<PrimärEnergiUnits>(supply.Unit(2));
  for (Primärenergi* form : {&supply, &zoned}) {
    SCOPED_TRACE(form == &zoned ? "zones" : "no zones");
    DemandMatrix spare{};
    Single remaining = -1.0f;
    Single extra = 0.0f;
    DemandMatrix booked = AccDemand(3, 1, 4, 1, 1, 0);
    form->AddEnergy(booked, spare, kAccClass, remaining, extra, 0.0f, 0.0f, 0.0f, 1.0f, true);
    DemandMatrix offered = AccDemand(6, 0, 0, 0, 0, 0);
    form->AddEnergy(offered, spare, kAccClass, remaining, extra, 0.0f, 0.0f, 0.0f, 1.0f, false);

    EXPECT_FLOAT_EQ(remaining, 0.0f);
    const PrimärEnergiUnits& limited = form->Unit(1);
    const PrimärEnergiUnits& boiler = form->Unit(2);
    EXPECT_FLOAT_EQ(limited.PowerMax(1, 1, 1), 6.0f);  // asked 3, then 6
    EXPECT_FLOAT_EQ(limited.PowerMax(2, 1, 1), 4.0f);  // gave 1.5, then 4
    EXPECT_FLOAT_EQ(boiler.PowerMax(1, 1, 1), 2.0f);   // asked 1.5, then 2
    EXPECT_FLOAT_EQ(boiler.PowerMax(3, 1, 1), 2.5f);   // bought 1.875, then 2.5
    EXPECT_FLOAT_EQ(boiler.MaxPower_Tot(1, 1), 2.5f);
    // The day's bought total stays the booked pass's 4 / 0.8 = 5 kW, above 2.5.
    EXPECT_FLOAT_EQ(boiler.MaxPower_Tot(1, 0), 5.0f);
    // The tables hold the booked pass alone: 1.5 kW x 10 h, January a quarter of it.
    EXPECT_FLOAT_EQ(form->Energy(1, 1, 2, 1), 15.0f);
    EXPECT_FLOAT_EQ(form->Energy(0, 0, 2, 1), 68.0f);  // 4 x 10 + 2 x 14
    EXPECT_FLOAT_EQ(form->Energy(0, 0, 3, 2), 50.0f);  // 4 x 10 / 0.8
    EXPECT_FLOAT_EQ(form->Energy(1, 1, 1, 1), 30.0f);  // demand offered: 3 kW x 10 h
    EXPECT_FLOAT_EQ(form->EnergyMonth(1, 1, 2, 1, 1), 3.75f);
    const RunTables& run = runTables();
    EXPECT_FLOAT_EQ(run.KVI_HEATGEN(1, 1, kAccClass), 1.5f);
    EXPECT_FLOAT_EQ(run.KVI_HEATGEN(2, 4, kAccClass), 1.875f);
    EXPECT_FLOAT_EQ(run.UnitHeatDetail(1, 1, 1, 1, kAccClass), 1.5f);
    EXPECT_FLOAT_EQ(run.UnitHeatDetail(1, 1, 2, 1, kAccClass), 1.5f);  // what unit 1 left
    supply.ClearEnergy();
    zoned.ClearEnergy();
  }
}

// What is left uncovered still comes back as Remaining, for the run's message, but is not booked.
TEST_F(SupplyEnergyTest, AnUnbookedOfferGivesWhatIsLeftAndBooksNoUncoveredHeat) {
  AddBoiler(1.0f, 1, 4.0f);
  // Half of the day's 8 kW is left, 1.5 + 0.5 + 2; the night's 2 kW are covered.
  EXPECT_FLOAT_EQ(Add(AccDemand(3, 1, 4, 1, 1, 0)), 4.0f);
  DemandMatrix offered = AccDemand(6, 0, 0, 0, 0, 0);
  DemandMatrix spare{};
  Single remaining = -1.0f;
  Single extra = 0.0f;
  supply.AddEnergy(offered, spare, kAccClass, remaining, extra, 0.0f, 0.0f, 0.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(remaining, 2.0f);  // 6 - 4
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 1), 1.5f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatEnergy(1, 1), 15.0f);  // 1.5 kW x 10 h
  EXPECT_FLOAT_EQ(supply.UncoveredHeatPower(1), 4.0f);       // 1.5 + 0.5 + 2
}

TEST_F(SupplyEnergyTest, ClearEnergyStartsARunAfresh) {
  PrimärEnergiUnits& unit = AddBoiler(1.0f, 1, 4.0f);
  Add(AccDemand(3, 1, 2, 1, 1, 0));
  supply.UnitNr = 2;  // an empty place gets a unit
  supply.IncludeSolarcell = 1;
  supply.ClearEnergy();
  EXPECT_EQ(supply.IncludeSolarcell, 0);
  EXPECT_TRUE(supply.HasUnit(2));
  EXPECT_TRUE(supply.Sufficient);
  EXPECT_FLOAT_EQ(supply.Energy(0, 0, 2, 1), 0.0f);
  EXPECT_FLOAT_EQ(supply.EnergyMonth(1, 1, 2, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(unit.PowerMax(2, 1, 1), 0.0f);

  // With no units the uncovered demand does not pile up from run to run.
  supply.UnitNr = 0;
  Add(AccDemand(1, 0, 0, 0, 0, 0));
  supply.ClearEnergy();
  EXPECT_FLOAT_EQ(supply.UncoveredHeatDemand(1, 1), 0.0f);
}

// The zones' hot water by month is the run's own: what the end of user day one keeps is what the
// second user day's start puts back, whatever was booked between, none when none was kept; a new
// run starts from none, and a copy holds what its source holds. One boiler in two zones, each half
// the hot water: 2 kW by day for 10 h, 10 kWh a zone, 75 % of it in February: 7.5 kWh.
TEST_F(SupplyEnergyTest, TheZonesHotWaterIsKeptPutBackAndClearedWithTheRun) {
  AddBoiler(1.0f);
  SplitIntoTwoZones(0.4f, 1.0f, 0.5f);
  for (int z = 1; z <= 2; ++z)
    for (int k = 1; k <= 3; ++k) supply.ZoneCrossValue(z, k, 1) = 1;
  const auto february = [](const Primärenergi& s, int z) { return s.ZoneWaterMonth(2, z, 1); };
  const auto noneAnywhere = [](const Primärenergi& s) {
    for (int m = 0; m <= 12; ++m)
      for (int z = 1; z <= kMaxZones; ++z)
        for (int u = 0; u <= kMaxUnits; ++u)
          if (s.ZoneWaterMonth(m, z, u) != 0.0f) return false;
    return true;
  };

  supply.KeepUserDayOneSums();
  Add(AccDemand(3, 1, 2, 1, 1, 0));
  EXPECT_NEAR(february(supply, 1), 7.5f, 1e-4f);
  EXPECT_NEAR(february(supply, 2), 7.5f, 1e-4f);
  const Primärenergi copy(supply);
  EXPECT_NEAR(february(copy, 2), 7.5f, 1e-4f);
  supply.RestoreUserDayOneSums();
  EXPECT_TRUE(noneAnywhere(supply));

  Add(AccDemand(3, 1, 2, 1, 1, 0));
  supply.KeepUserDayOneSums();
  Add(AccDemand(3, 1, 2, 1, 1, 0));
  EXPECT_NEAR(february(supply, 1), 15.0f, 1e-4f);
  supply.RestoreUserDayOneSums();
  EXPECT_NEAR(february(supply, 1), 7.5f, 1e-4f);
  EXPECT_NEAR(february(supply, 2), 7.5f, 1e-4f);

  supply.ClearEnergy();
  EXPECT_TRUE(noneAnywhere(supply));
  // What the cleared run kept is gone too: putting it back gives none.
  Add(AccDemand(3, 1, 2, 1, 1, 0));
  supply.RestoreUserDayOneSums();
  EXPECT_TRUE(noneAnywhere(supply));
  Primärenergi assigned = copy;
  EXPECT_NEAR(february(assigned, 1), 7.5f, 1e-4f);
  assigned = supply;
  EXPECT_TRUE(noneAnywhere(assigned));
  Add(AccDemand(3, 1, 2, 1, 1, 0));
  Primärenergi fresh;
  fresh = supply;
  EXPECT_NEAR(february(fresh, 2), 7.5f, 1e-4f);
  fresh.ClearEnergy();
  EXPECT_TRUE(noneAnywhere(fresh));
}

// A heat pump's power limit for the COP model is its power, or its power over the typed data.
TEST_F(SupplyEnergyTest, ClearEnergyDerivesAHeatPumpsPowerLimit) {
  PrimärEnergiUnits& pump = AddBoiler(1.0f);
  pump.Heater_TypeNr = 2;
  pump.Limited = 1;
  pump.LimitedPower = 6.0f;
  pump.LimitedPowerTypeData = 3.0f;
  for (const auto& [type, want] : {std::pair{0, 6.0f}, std::pair{1, 2.0f}, std::pair{2, 0.0f}}) {
    pump.LimitedPowerType = static_cast<Integer>(type);
    supply.ClearEnergy();
    EXPECT_NEAR(pump.LimitedPowerTemp, want, 1e-5) << "type " << type;
  }
}

TEST_F(SupplyEnergyTest, CopiesAndWeightedSums) {
  AddBoiler(1.0f);
  Add(AccDemand(3, 0, 0, 0, 0, 0));
  Primärenergi other;
  other.NrOfUnits = 5;
  other.SetEnergy(supply);
  EXPECT_EQ(other.NrOfUnits, 0);
  EXPECT_FLOAT_EQ(other.Energy(1, 1, 2, 1), 30.0f);
  EXPECT_FLOAT_EQ(other.EnergyMonth(1, 1, 2, 1, 2), 22.5f);
  other.AddArea(supply, 0.5f);
  other.AddTime(supply, 2.0f);
  EXPECT_FLOAT_EQ(other.Energy(1, 1, 2, 1), 105.0f);  // 30 + 15 + 60
}

// The per-class road allocates nothing, through a heat pump, a collector and a boiler: it runs for
// every class and user day of every run.
TEST_F(SupplyEnergyTest, AddEnergyAllocatesNothing) {
  HeatCatalogue().Fuels.reset(-1, 3);
  PrimärEnergiUnits& pump = AddBoiler(1.0f, 1, 4.0f);
  test::MakeGroundSourceHeatPump(pump);
  pump.LimitedPowerTemp = 2.0f;
  pump.LimetedSourcePower = 1;
  pump.LimetedSourcePowerValue_v = 1.0f;
  pump.DayAcc(1) = 1;
  PrimärEnergiUnits& collector = AddBoiler(1.0f, 1, 1.0f);
  collector.Heater_TypeNr = 3;
  AddBoiler(0.8f);
  Primärenergi zoned = supply;
  zoned.UseZone = 1;
  DemandMatrix spare{};
  Single remaining = 0.0f;
  Single extra = 0.0f;
  // The project's input and the run's tables are made on their first use.
  DemandMatrix first = AccDemand(1, 0, 0, 0, 0, 0);
  supply.AddEnergy(first, spare, 0, remaining, extra);
  zoned.AddEnergy(first, spare, 0, remaining, extra);
  test::AllocationCount count;
  for (Integer t = kClassMin; t <= kClassMax; ++t) {
    DemandMatrix demand = AccDemand(3, 1, 2, 1, 1, 0);
    supply.AddEnergy(demand, spare, t, remaining, extra);
    zoned.AddEnergy(demand, spare, t, remaining, extra);
  }
  EXPECT_EQ(count.Count(), 0u);
}

}  // namespace
}  // namespace qn7
