/*
 * Checks how the older sheet turns a run's Wh/m² and the bought energy into yearly, daily and
 * nightly kWh/m², under Swedish and Estonian rules. Each fixture test fills the result, the supply
 * and the inputs, calls Run or RunEstonian, and reads the figures from `out`: single items by
 * period and number, group sums by period and group. Inputs and figures live on between runs
 * within a test, so a later run sees all settings not changed since. Written() tells an item the
 * latest run left alone from one that it set to 0. The unit conversion is also tested by itself,
 * without the fixture.
 */
#include "regulation/older_sheet_energy.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/results/resultat_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "support/allocation_counter.h"
#include "support/heat_supply_units.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// First index of both item and EneDayPart, and the slot number in SetEne, so a figure is written
// and read under the same period.
constexpr int kOlderYear = 0, kOlderDay = 1, kOlderNight = 2;
// Second index of EneDayPart. The property group carries the same sum as item 6, and the year's
// cooling group the same as item 17.
constexpr int kOlderPropertyGroup = 1, kOlderUserGroup = 2, kOlderHeatingGroup = 3, kOlderCoolingGroup = 4;

// Wh/m² of a result part for the year, the day and the night.
void SetOlderWh(FysikalClass& part, Single year, Single day = 0, Single night = 0) {
  part.SetEne(0, year);
  part.SetEne(1, day);
  part.SetEne(2, night);
}

class OlderSheetEnergySums : public test::StateTest {
 protected:
  // The members are passed as they stand, so a test has to set its inputs before the call and read
  // `out` before the next one.
  void Run(OlderEnergyRules rules = OlderEnergyRules::Swedish) { OlderSheetEnergy(rules, result, supply, in, out); }
  void RunEstonian() { Run(OlderEnergyRules::Estonian); }
  // A production unit measuring its bought energy in `unitText`.
  PrimärEnergiUnits& AddUnit(const char* unitText, Single kWhPerUnit = 0) {
    // Leaves UnitNr at the new unit, which is what the line below and Bought rely on.
    test::AddDefaultUnits(supply, 1);
    PrimärEnergiUnits& unit = supply.Unit(supply.UnitNr);
    unit.Sort = unitText;
    // Matters only when the unit text is not one of Wh, kWh, MWh and GWh.
    unit.Energy = kWhPerUnit;
    return unit;
  }
  // Books on the unit added last, so it belongs after its AddUnit. Consumer 1 is the radiators, 2
  // the supply air and 3 the hot water.
  void Bought(Integer consumer, Single quantity) { supply.SetEnergy(0, consumer, 3, supply.UnitNr, quantity); }

  ResultatClass result;
  Primärenergi supply;
  OlderEnergyInputs in;
  OlderEnergyFigures out;
};

TEST_F(OlderSheetEnergySums, CoolingMachineElectricityCountsThreeTimesUnlessElectricallyHeated) {
  SetOlderWh(result.CoolMachEl(), 1000, 400, 600);
  SetOlderWh(result.CoolMachWaterEl(), 2000, 800, 1200);
  struct Case {
    bool electric;
    Single air[3], water[3], sum[3];
  };
  const Case cases[] = {
      // 1000 / 1000 x 3 = 3; 400 / 1000 x 3 = 1.2; 600 / 1000 x 3 = 1.8; water twice as much.
      {false, {3.0f, 1.2f, 1.8f}, {6.0f, 2.4f, 3.6f}, {9.0f, 3.6f, 5.4f}},
      {true, {1.0f, 0.4f, 0.6f}, {2.0f, 0.8f, 1.2f}, {3.0f, 1.2f, 1.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.electric ? "electric" : "not electric");
    in.electricHeat = c.electric;
    Run();
    for (int p : {kOlderYear, kOlderDay, kOlderNight}) {
      EXPECT_FLOAT_EQ(out.item[p][1], c.air[p]) << p;
      EXPECT_FLOAT_EQ(out.item[p][0], c.water[p]) << p;
      EXPECT_FLOAT_EQ(out.item[p][6], c.sum[p]) << p;
      EXPECT_FLOAT_EQ(out.EneDayPart[p][kOlderPropertyGroup], c.sum[p]) << p;
    }
  }
  // The Estonian rules count the machines once, heated electrically or not.
  in.electricHeat = false;
  // With factor 1 the same parts give 1000 / 1000 = 1 for air and 800 / 1000 = 0.8 for water by
  // day, although electricHeat is false.
  RunEstonian();
  EXPECT_FLOAT_EQ(out.item[kOlderYear][1], 1.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderDay][0], 0.8f);
}

TEST_F(OlderSheetEnergySums, SharesSplitLightingAndAppliancesBetweenTheGroups) {
  SetOlderWh(result.LightPart(), 10000, 4000, 6000);
  SetOlderWh(result.AuxPart(), 5000, 2000, 3000);
  // Shares are percentages here, and each is used twice: 30 % goes to the property and the
  // remaining 70 % to the household.
  in.lightShare = 30;
  in.auxShare = 40;
  Run();
  struct Column {
    int p;
    Single light, aux, userAux, userLight;
  };
  // Lighting 10 kWh/m² x 30 % = 3 property and 7 household; appliances 5 x 40 % = 2 and 3.
  const Column columns[] = {{kOlderYear, 3.0f, 2.0f, 3.0f, 7.0f}, {kOlderDay, 1.2f, 0.8f, 1.2f, 2.8f}, {kOlderNight, 1.8f, 1.2f, 1.8f, 4.2f}};
  // Each period is split by itself with the same share, for example lighting by day: 4 x 0.3 = 1.2
  // and 4 x 0.7 = 2.8.
  for (const Column& c : columns) {
    SCOPED_TRACE(c.p);
    EXPECT_FLOAT_EQ(out.item[c.p][2], c.light);
    EXPECT_FLOAT_EQ(out.item[c.p][3], c.aux);
    EXPECT_FLOAT_EQ(out.item[c.p][7], c.userAux);
    EXPECT_FLOAT_EQ(out.item[c.p][8], c.userLight);
    EXPECT_FLOAT_EQ(out.item[c.p][6], c.light + c.aux);
    EXPECT_FLOAT_EQ(out.item[c.p][9], c.userAux + c.userLight);
    // The specific energy use leaves the business and household electricity out.
    EXPECT_FLOAT_EQ(out.item[c.p][13], c.light + c.aux);
  }
  EXPECT_FLOAT_EQ(out.unitFactor, 0.7f);  // the last share applied: household lighting
}

// A typed share of 120 % used to make the household term negative.
TEST_F(OlderSheetEnergySums, ShareOutsideTheRangeTurnsNoTermNegative) {
  SetOlderWh(result.LightPart(), 10000, 4000, 6000);
  SetOlderWh(result.AuxPart(), 10000, 4000, 6000);
  struct Case {
    Single share, property, household;
  };
  // Shares are limited to 0 to 100 before the split, so 120 gives 10 x 1 = 10 and 10 x 0 = 0. The
  // rows at 100.5 and -0.5 lie just outside the limits, those at 100 and 0 exactly on them.
  const Case cases[] = {{120, 10, 0}, {100.5f, 10, 0}, {100, 10, 0}, {0, 0, 10}, {-0.5f, 0, 10}, {-20, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    in.lightShare = c.share;
    in.auxShare = c.share;
    Run();
    EXPECT_FLOAT_EQ(out.item[kOlderYear][2], c.property);
    EXPECT_FLOAT_EQ(out.item[kOlderYear][3], c.property);
    EXPECT_FLOAT_EQ(out.item[kOlderYear][8], c.household);
    EXPECT_FLOAT_EQ(out.item[kOlderYear][7], c.household);
    // The group sums are checked for day and night too, since a negative term there would not show
    // in the year's items.
    for (int p : {kOlderYear, kOlderDay, kOlderNight}) {
      EXPECT_GE(out.EneDayPart[p][kOlderPropertyGroup], 0.0f);
      EXPECT_GE(out.EneDayPart[p][kOlderUserGroup], 0.0f);
    }
  }
}

TEST_F(OlderSheetEnergySums, OwnCoolingLowersTheYearButNeverBelowZero) {
  SetOlderWh(result.CoolMachDi(), 2000, 800, 1200);
  SetOlderWh(result.CoolMachWaterDi(), 1000, 400, 600);  // district cooling 3 kWh/m², day 1.2, night 1.8
  struct Case {
    Single own, sum;
    bool shown;
  };
  // Own cooling of 5 used to leave -2.00.
  const Case cases[] = {{0, 3, false}, {2, 1, true}, {3, 0, true}, {5, 0, true}};
  // The sum is 3 less the own cooling, stopped at 0. The row with 3 meets the limit exactly, and
  // the row with 5 would pass it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    in.ownCooling = c.own;
    Run();
    // Item 16 keeps the bought cooling before the deduction; item 17 is what remains after it.
    EXPECT_FLOAT_EQ(out.item[kOlderYear][16], 3.0f);
    EXPECT_FLOAT_EQ(out.item[kOlderYear][17], c.sum);
    EXPECT_FLOAT_EQ(out.EneDayPart[kOlderYear][kOlderCoolingGroup], c.sum);
    // Shows the own cooling as entered, 5 included, even though only 3 of it could be deducted.
    EXPECT_FLOAT_EQ(out.item[kOlderYear][20], c.own);
    EXPECT_EQ(out.ownCoolingShown, c.shown);
    // The specific energy use takes the reduced sum, so the limit at 0 carries through to it.
    EXPECT_FLOAT_EQ(out.item[kOlderYear][13], c.sum);
    // Day and night keep the bought cooling.
    EXPECT_FLOAT_EQ(out.item[kOlderDay][13], 1.2f);
    EXPECT_FLOAT_EQ(out.item[kOlderNight][13], 1.8f);
  }
  // The cooling items stand in the year column only.
  EXPECT_FALSE(out.Written(kOlderDay, 16));
  EXPECT_FALSE(out.Written(kOlderNight, 17));
}

TEST_F(OlderSheetEnergySums, SolarCellsLowerTheYearOnly) {
  SetOlderWh(result.FanPart(), 2000, 1000, 1000);
  SetOlderWh(result.SolCellPart(), 5000, 2500, 2500);
  Run();
  EXPECT_FLOAT_EQ(out.item[kOlderYear][19], 5.0f);
  // Unlike own cooling, solar production is not stopped at 0, and the negative sum goes on into
  // item 13.
  EXPECT_FLOAT_EQ(out.item[kOlderYear][6], -3.0f);  // 2 - 5: more produced than used
  // The fans' 1 alone: the 2.5 that the cells produce by day is not deducted here.
  EXPECT_FLOAT_EQ(out.item[kOlderDay][6], 1.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderNight][6], 1.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderYear][13], -3.0f);
  EXPECT_FALSE(out.Written(kOlderDay, 19));
}

TEST_F(OlderSheetEnergySums, HeatingFromTheRunsHeatParts) {
  SetOlderWh(result.HeatRad(), 30000, 10000, 20000);
  SetOlderWh(result.HeatBatt(), 6000, 2000, 4000);
  SetOlderWh(result.HotWater(), 24000, 12000, 12000);
  // No lighting is set, so the share moves no energy. It is there to leave a recognisable 0.7 in
  // unitFactor, which a share applied by the heating terms would overwrite.
  in.lightShare = 30;
  Run();
  EXPECT_FLOAT_EQ(out.item[kOlderYear][10], 30.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderDay][11], 2.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderNight][12], 12.0f);
  // 30 + 6 + 24 for the year; in the same way the day is 10 + 2 + 12 = 24 and the night 20 + 4 +
  // 12 = 36.
  EXPECT_FLOAT_EQ(out.item[kOlderYear][14], 60.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderDay][14], 24.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderNight][14], 36.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderYear][13], 60.0f);
  EXPECT_FLOAT_EQ(out.unitFactor, 0.7f);  // the heating terms apply no share
}

TEST_F(OlderSheetEnergySums, ProductionUnitsConvertTheirUnitsAndShareOverAtemp) {
  // Filled with a large value, so that mixing the run's heat parts into the bought energy would
  // show at once.
  SetOlderWh(result.HeatRad(), 99999, 99999, 99999);  // not used on this path
  AddUnit("kWh");
  Bought(1, 10000);
  Bought(3, 2000);
  AddUnit("MWh");
  Bought(1, 5);  // 5000 kWh
  Bought(3, 1);  // 1000 kWh
  AddUnit("GWH");
  Bought(2, 0.002f);  // 2000 kWh
  AddUnit("wh");
  Bought(2, 500000);  // 500 kWh
  AddUnit("kWh ", 2);  // a trailing blank is another unit: 2 kWh each
  Bought(3, 100);      // 200 kWh
  AddUnit("m3", 9.5f);
  Bought(1, 100);  // 950 kWh
  // Switches the heating from the run's parts to the units. Their quantities are totals, so this
  // path also needs atemp.
  in.fromProductionUnits = true;
  in.atemp = 100;
  Run();
  // Radiators 15950 kWh, supply air 2500, hot water 3200, over 100 m².
  EXPECT_NEAR(out.item[kOlderYear][10], 159.5f, 1e-4);
  // A wider tolerance than for the radiators, as 0.002 GWh has no exact Single value and the error
  // grows with the conversion to kWh.
  EXPECT_NEAR(out.item[kOlderYear][11], 25.0f, 1e-3);
  EXPECT_NEAR(out.item[kOlderYear][12], 32.0f, 1e-4);
  EXPECT_NEAR(out.item[kOlderYear][14], 216.5f, 1e-3);
  // The day takes 10 and the night 14 of the 24 hours.
  EXPECT_NEAR(out.EneDayPart[kOlderDay][kOlderHeatingGroup], 90.2083f, 1e-3);
  // 216.5 x 10 / 24 = 90.2083 and 216.5 x 14 / 24 = 126.2917, which together make up the year
  // again.
  EXPECT_NEAR(out.EneDayPart[kOlderNight][kOlderHeatingGroup], 126.2917f, 1e-3);
  EXPECT_NEAR(out.item[kOlderDay][13], 90.2083f, 1e-3);
  // The day and night heating labels keep what they showed.
  for (int k : {10, 11, 12, 14}) {
    EXPECT_FALSE(out.Written(kOlderDay, k)) << k;
    EXPECT_FALSE(out.Written(kOlderNight, k)) << k;
  }
  // The loop counter is left one past the last of the six units, as after a Visual Basic For loop.
  EXPECT_EQ(out.loopI, 7);
}

// Left open: the production units' energy over no floor area. The figures are 0.
TEST_F(OlderSheetEnergySums, ProductionUnitsWithoutFloorAreaGiveZero) {
  AddUnit("kWh");
  Bought(1, 1000);
  Bought(3, 500);
  in.fromProductionUnits = true;
  // A negative area is treated like none: 1500 kWh over -5 m² would otherwise turn into -300
  // kWh/m².
  for (Single area : {0.0f, -5.0f}) {
    SCOPED_TRACE(area);
    in.atemp = area;
    Run();
    // Compared exactly, because the figures are set to 0 and not merely close to it.
    for (int k : {10, 11, 12, 14, 13}) EXPECT_EQ(out.item[kOlderYear][k], 0.0f) << k;
    EXPECT_EQ(out.EneDayPart[kOlderDay][kOlderHeatingGroup], 0.0f);
  }
  // No unit at all: nothing bought.
  supply.UnitNr = 0;
  // The area is valid again, so the 0 below comes from the missing units. The counter stays at its
  // start value, 1.
  in.atemp = 100;
  Run();
  EXPECT_EQ(out.item[kOlderYear][14], 0.0f);
  EXPECT_EQ(out.loopI, 1);
}

TEST(OlderSheetUnitEnergy, ConvertsByUnitOfMeasure) {
  struct Case {
    const char* unit;
    Single quantity, perUnit;
    double kWh;
  };
  // The four energy units are recognised in upper or lower case, so mWh also counts as megawatt
  // hours: 2 gives 2000. They ignore perUnit, which is why it is 7 there. Blanks are not trimmed,
  // so "kWh " falls to the general rule, quantity times perUnit: 5 x 2 = 10.
  const Case cases[] = {
      {"Wh", 1500, 7, 1.5},      {"wh", 1500, 7, 1.5},         {"kwh", 5, 7, 5},        {"KWH", 5, 7, 5},
      {"mWh", 2, 7, 2000},       {"GWh", 3, 7, 3000000},       {"kWh ", 5, 2, 10},      {" kWh", 5, 2, 10},
      {"", 5, 3, 15},            {"m3", 10, 9.5f, 95},         {"kw", 5, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(OlderSheetUnitEnergyInKWh(c.quantity, c.unit, c.perUnit), c.kWh) << '"' << c.unit << '"';
}

TEST_F(OlderSheetEnergySums, EstonianRulesCountCoolingOnlyAtFactorOne) {
  SetOlderWh(result.CoolTotal(), 5000, 2000, 3000);
  SetOlderWh(result.CoolMachDi(), 9000, 9000, 9000);  // the Swedish rules' district cooling, not used
  in.ownCooling = 2;
  // The factor must be exactly 1 for cooling to count: 1.0001 leaves it out just as 3 and 0 do.
  for (Single factor : {3.0f, 1.0001f, 0.0f}) {
    SCOPED_TRACE(factor);
    in.coolFactor = factor;
    RunEstonian();
    EXPECT_TRUE(out.coolingLeftOut);
    EXPECT_TRUE(out.Written(kOlderYear, 16));
    // Own cooling is hidden although 2 was entered, since there is no counted cooling to deduct it
    // from.
    EXPECT_FALSE(out.ownCoolingShown);
    for (int p : {kOlderYear, kOlderDay, kOlderNight}) EXPECT_EQ(out.EneDayPart[p][kOlderCoolingGroup], 0.0f) << p;
    EXPECT_EQ(out.item[kOlderYear][17], 0.0f);
    EXPECT_FLOAT_EQ(out.item[kOlderYear][20], 2.0f);  // still written, though hidden
  }
  struct Case {
    Single own, sum;
  };
  // 5 - 2 = 3; own cooling of 7 used to leave -2.
  for (const Case& c : {Case{2, 3}, Case{7, 0}, Case{0, 5}}) {
    SCOPED_TRACE(c.own);
    in.coolFactor = 1.0f;
    in.ownCooling = c.own;
    RunEstonian();
    EXPECT_FALSE(out.coolingLeftOut);
    EXPECT_FLOAT_EQ(out.item[kOlderYear][16], 5.0f);
    EXPECT_FLOAT_EQ(out.item[kOlderYear][17], c.sum);
    EXPECT_EQ(out.ownCoolingShown, c.own != 0);
    // The deduction touches the year alone, so the day keeps its 2 even when own cooling of 7
    // empties the year.
    EXPECT_FLOAT_EQ(out.EneDayPart[kOlderDay][kOlderCoolingGroup], 2.0f);
  }
}

TEST_F(OlderSheetEnergySums, EstonianRulesWeighPropertyElectricityByOneAndAHalf) {
  SetOlderWh(result.FanPart(), 20000, 8000, 12000);
  SetOlderWh(result.HeatRad(), 50000, 20000, 30000);
  // Keeps cooling out of the sums, leaving just fans and radiators to weigh.
  in.coolFactor = 3;
  RunEstonian();
  EXPECT_FLOAT_EQ(out.item[kOlderYear][18], 20.0f);
  EXPECT_DOUBLE_EQ(out.weightedProperty, 30.0);
  EXPECT_DOUBLE_EQ(out.weightedSpecific, 80.0);  // 20 x 1.5 + 50
  // The group sum stays unweighted at 20. The factor 1.5 appears only in the two weighted figures,
  // and heating enters those at factor 1.
  EXPECT_FLOAT_EQ(out.EneDayPart[kOlderYear][kOlderPropertyGroup], 20.0f);
  // Day and night stay unweighted: 8 + 20 and 12 + 30.
  EXPECT_FLOAT_EQ(out.item[kOlderDay][13], 28.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderNight][13], 42.0f);
  EXPECT_FLOAT_EQ(out.item[kOlderDay][6], 8.0f);
  // The Swedish rules write no item 18.
  Run();
  // The Estonian run before did write item 18, so each run must start by forgetting what was
  // written.
  EXPECT_FALSE(out.Written(kOlderYear, 18));
  // 20 + 50, without the 1.5.
  EXPECT_FLOAT_EQ(out.item[kOlderYear][13], 70.0f);
}

TEST_F(OlderSheetEnergySums, EstonianRulesCountTheWholeLighting) {
  SetOlderWh(result.LightPart(), 10000, 4000, 6000);
  in.lightShare = 30;
  in.coolFactor = 1;
  for (bool electric : {false, true}) {
    in.electricHeat = electric;
    RunEstonian();
    EXPECT_FLOAT_EQ(out.item[kOlderYear][2], 10.0f);
    // Still split by the share, 10 x 0.7. Adding it to the whole lighting would count the same
    // electricity twice, so the weighted figure is 10 x 1.5 = 15.
    EXPECT_FLOAT_EQ(out.item[kOlderYear][8], 7.0f);  // shown only
    EXPECT_DOUBLE_EQ(out.weightedSpecific, 15.0);
  }
}

TEST_F(OlderSheetEnergySums, AllocatesNothing) {
  SetOlderWh(result.LightPart(), 10000, 4000, 6000);
  // One unit with a known name and one converted by its own factor, so that both ways through the
  // conversion are counted.
  AddUnit("MWh");
  Bought(1, 5);
  AddUnit("m3", 9.5f);
  Bought(3, 100);
  in.atemp = 100;
  Run();  // any part read the first time is made now
  for (bool units : {false, true}) {
    in.fromProductionUnits = units;
    // Made anew for each heat source and after the setup, so that it covers just the two runs
    // below.
    test::AllocationCount count;
    Run();
    RunEstonian();
    EXPECT_EQ(count.Count(), 0U) << units;
  }
}

}  // namespace
}  // namespace qn7
