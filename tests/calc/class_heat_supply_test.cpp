// The end of a class in the energy balance: the solar cells' electricity of the class, and the
// class's heat demand handed to the heat supply with the mark of an uncovered demand.
#include "calc/class_heat_supply.h"

#include <gtest/gtest.h>

#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

constexpr Integer kCellClass = 6;
constexpr Integer kSolarCells = 14;
constexpr Integer kSolarCollector = 10;

class ClassHeatSupplyTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    supply = MyPrimEnergy();
    w.HeatSupply = supply;
    w.U = 1;
    w.FtempI = kCellClass;
    runTables().USERDAY_I = 1;
  }
  PrimärEnergiUnits& AddUnit(Integer heater) { return test::AddSupplyUnit(*supply, heater); }

  Primärenergi* supply = nullptr;
  BalanceWork w;
};

// ---- Solar cells ----

class ClassSolarCellsTest : public ClassHeatSupplyTest {
 protected:
  void SetUp() override {
    ClassHeatSupplyTest::SetUp();
    solarFactorForDirectionHook() = [](Integer g, Integer kind, Single) {
      return kind == 1 ? 100.0f + 10.0f * g : 200.0f + 20.0f * g;
    };
    Bv().Bv_Totalyta = 100.0f;
    RunTables& rt = runTables();
    rt.Kv_EffectiveHours.at(1, kCellClass) = 1000.0f;
    rt.Kv_EffectiveHours.at(2, kCellClass) = 2000.0f;
    rt.Kv_DayPartTemp.at(1, kCellClass) = 3.0f;
    rt.Kv_DayPartTemp.at(2, kCellClass) = 3.0f;
    // The climate splits the class's sun 3 : 1 between the day parts.
    climateTables().SolarDayNightShareSet = true;
    climateTables().SolarDayNightShare.at(2, kCellClass) = 0.75f;
    climateTables().SolarDayNightShare.at(3, kCellClass) = 0.25f;
  }
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    ClassHeatSupplyTest::TearDown();
  }
  PrimärEnergiUnits& AddCells(Single area) {
    PrimärEnergiUnits& unit = AddUnit(kSolarCells);
    unit.SolarArea = area;
    unit.SolarEfficiencyDiffuse = 1.0f;
    unit.SolarEfficiencyDirect = 1.0f;
    unit.SolarInClin = 30;
    EXPECT_EQ(unit.Right(), 0);
    return unit;
  }
  // The unit's production over the class's 3000 hours, Wh per m2 of the 100 m2 floor, after the
  // field's losses (0.79 of radiation times efficiency reaches the building).
  static Single Yield(const PrimärEnergiUnits& unit) {
    return unit.SolarProdFast(kCellClass) * 0.79f / 100.0f * 3000.0f;
  }
};

TEST_F(ClassSolarCellsTest, WithoutSolarCellsNothingIsBooked) {
  AddUnit(kSolarCollector).SolarArea = 10.0f;
  AddUnit(1);
  runTables().Lv_UserElEnergy.at(1, 1, kCellClass) = 50.0f;
  ClassSolarCells(w);
  EXPECT_EQ(runTables().Pl_SolarCellsInRun, 0);
  EXPECT_EQ(runTables().Lv_SolarCellClass.at(kCellClass), 0.0f);
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(YearResult().SolCellPart().Ene(k), 0.0f);
  EXPECT_EQ(supply->SolarCellEnergy.at(0), 0.0f);
}

// One unit whose class has a sunny March (3/4 of its sun, 1/4 of its hours) and a dark November
// (the rest), with a day-part use as large as the day part's yield D over the year and none at
// night. Kept, March uses only its own quarter of the use: 0.25 D of its 0.75 D, the surplus
// 0.5 D; November uses all of its 0.25 D; the year is the months' 0.5 D (a booking of the year
// alone counts D, a March credit of 0.75 D against a use of 0.25 D). Exported, each month counts
// what it produces, and the year D. The night, without use, counts nothing.
TEST_F(ClassSolarCellsTest, AMonthCountsAtMostItsOwnUseAndTheYearIsItsMonths) {
  constexpr int kMarch = 3, kNovember = 11;
  for (const Integer exportOn : {0, 1}) {
    SCOPED_TRACE(exportOn);
    ResetAllState();
    SetUp();
    PrimärEnergiUnits& cells = AddCells(2.0f);
    cells.Solceller_Export = exportOn;
    ClimateTables& ct = climateTables();
    ct.Kv_HasSolarMonths = true;
    for (int p = 1; p <= 2; ++p) {
      ct.Kv_MonthShare.at(p, kMarch, kCellClass) = 0.25f;
      ct.Kv_MonthShare.at(p, kNovember, kCellClass) = 0.75f;
      // 49151 + 16384 = 65535: 3/4 and 1/4 of the sun.
      ct.Kv_SolarMonthShare.cells[SolarMonthShareTable::Index(p, 0, kMarch, kCellClass)] = 49151;
      ct.Kv_SolarMonthShare.cells[SolarMonthShareTable::Index(p, 0, kNovember, kCellClass)] = 16384;
    }
    const Single D = Yield(cells) * 0.75f;
    ASSERT_GT(D, 0.0f);
    runTables().Lv_UserElEnergy.at(1, 1, kCellClass) = D;

    ClassSolarCells(w);

    const double march = exportOn != 0 ? 0.75 * D : 0.25 * D;
    const double november = 0.25 * D;
    const double tol = 1e-4 * D;
    EXPECT_NEAR(MonthResults(1, kMarch).SolCellPart().Ene(1), march, tol);
    EXPECT_NEAR(MonthResults(1, kNovember).SolCellPart().Ene(1), november, tol);
    EXPECT_NEAR(YearResult().SolCellPart().Ene(1), march + november, tol);
    EXPECT_NEAR(YearResult().SolCellPart().Ene(0), march + november, tol);
    EXPECT_EQ(YearResult().SolCellPart().Ene(2), 0.0f);
    EXPECT_NEAR(cells.SolCellMonthEnergy(1, kMarch), march, tol);
    EXPECT_NEAR(cells.SolCellMonthEnergy(0, kNovember), november, tol);
    EXPECT_NEAR(cells.SolCellMonthEnergy(0, 0), march + november, tol);
    // What the building uses, exported or not: 0.25 D in each month.
    EXPECT_NEAR(cells.SolCellEnergysVärme.at(1, kCellClass), 0.5 * D, tol);
  }
}

// Two solar-cell units between a collector. The day part takes 3/4 of a unit's yield and the
// building uses all of it; the night takes 1/4, of which the building uses only `nightUse`.
// Exported, the night counts its whole share; kept, only what the building uses.
TEST_F(ClassSolarCellsTest, EachUnitBooksItsDayPartsAndTheSumsAddUp) {
  for (const Integer exportOn : {0, 1}) {
    SCOPED_TRACE(exportOn);
    ResetAllState();
    SetUp();
    PrimärEnergiUnits& first = AddCells(2.0f);
    AddUnit(kSolarCollector);
    PrimärEnergiUnits& second = AddCells(5.0f);
    // The first unit's choice holds for both: the second's other one changes nothing.
    first.Solceller_Export = exportOn;
    second.Solceller_Export = 1 - exportOn;
    const Single yield[2] = {Yield(first), Yield(second)};
    ASSERT_GT(yield[0], 0.0f);
    const Single nightUse = yield[0] * 0.25f / 2.0f;
    runTables().Lv_UserElEnergy.at(1, 1, kCellClass) = 1e6f;
    runTables().Lv_UserElEnergy.at(1, 2, kCellClass) = nightUse;
    YearResult().SolCellPart().SetEne(1, 7.0);  // earlier classes' electricity stays

    ClassSolarCells(w);

    Single sumP[3] = {};
    Single sumU[3] = {};
    const PrimärEnergiUnits* units[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
      const Single day = yield[i] * 0.75f;
      const Single night = exportOn != 0 ? yield[i] * 0.25f : nightUse;
      const Single P[3] = {day + night, day, night};
      const Single U[3] = {day + nightUse, day, nightUse};
      for (int k = 0; k <= 2; ++k) {
        EXPECT_NEAR(units[i]->SolCellEnergy.at(k, kCellClass), P[k], 1e-3f * yield[i]) << i << k;
        EXPECT_NEAR(units[i]->SolCellEnergysVärme.at(k, kCellClass), U[k], 1e-3f * yield[i]) << i << k;
        EXPECT_NEAR(units[i]->SolarCellEnergy.at(k), P[k], 1e-3f * yield[i]) << i << k;
        sumP[k] += P[k];
        sumU[k] += U[k];
      }
    }
    const Single tol = 1e-3f * (yield[0] + yield[1]);
    EXPECT_EQ(runTables().Pl_SolarCellsInRun, 1);
    EXPECT_NEAR(runTables().Lv_SolarCellClass.at(kCellClass), sumP[0], tol);
    EXPECT_NEAR(YearResult().SolCellPart().Ene(0), sumP[0], tol);
    EXPECT_NEAR(YearResult().SolCellPart().Ene(1), 7.0f + sumP[1], tol);
    EXPECT_NEAR(YearResult().SolCellPart().Ene(2), sumP[2], tol);
    for (int k = 0; k <= 2; ++k) {
      EXPECT_NEAR(supply->SolarCellEnergy.at(k), sumP[k], tol) << k;
      EXPECT_NEAR(supply->SolarCellEnergysVärme.at(k), sumU[k], tol) << k;
    }
  }
}

TEST_F(ClassSolarCellsTest, AClassWithoutHoursBooksZeros) {
  PrimärEnergiUnits& cells = AddCells(2.0f);
  runTables().Kv_EffectiveHours.at(1, kCellClass) = 0.0f;
  runTables().Kv_EffectiveHours.at(2, kCellClass) = 0.0f;
  runTables().Lv_UserElEnergy.at(1, 1, kCellClass) = 10.0f;
  cells.SolCellEnergy.at(1, kCellClass) = 9.0f;  // a former run's value is overwritten
  ClassSolarCells(w);
  EXPECT_EQ(runTables().Pl_SolarCellsInRun, 1);
  EXPECT_EQ(cells.SolCellEnergy.at(1, kCellClass), 0.0f);
  EXPECT_EQ(runTables().Lv_SolarCellClass.at(kCellClass), 0.0f);
}

// ---- Heat demand to the heat supply ----

TEST_F(ClassHeatSupplyTest, TheDemandIsKeptPerUserDayDayPartAndKindBeforeTheSupplyTakesIt) {
  for (int slot = 0; slot <= 5; ++slot) {
    w.ClassHeatDemand.at(slot) = 1.0f + slot;
    w.ClassHeatEnergy.at(slot) = 10.0f + slot;
  }
  w.U = 2;
  ClassHeatToSupply(w);
  const RunTables& rt = runTables();
  // Slot 2 (kind - 1) + (day part - 1).
  for (int kind = 1; kind <= 3; ++kind)
    for (int d = 1; d <= 2; ++d) {
      const int slot = 2 * (kind - 1) + (d - 1);
      EXPECT_EQ(rt.Lv_HeatDemandTable.at(1, d, kind - 1, kCellClass), 1.0f + slot) << kind << d;
      EXPECT_EQ(rt.Lv_HeatEnergyTable.at(1, d, kind - 1, kCellClass), 10.0f + slot) << kind << d;
      EXPECT_EQ(rt.Lv_HeatDemandTable.at(0, d, kind - 1, kCellClass), 0.0f);
    }
  // Without units the whole demand, 1 + 2 + ... + 6 kW, is left uncovered.
  EXPECT_FLOAT_EQ(w.UnmetHeat, 21.0f);
  EXPECT_EQ(w.UnmetFlag, 1);
}

// An uncovered demand marks the user day only above 0.00001 kW, and a covered class later does
// not clear the mark.
TEST_F(ClassHeatSupplyTest, OnlyAnUncoveredDemandAboveTheLimitMarksTheUserDay) {
  const struct {
    Single uncovered;
    Integer flag;
  } cases[] = {{0.0f, 0}, {0.00001f, 0}, {0.000011f, 1}};
  for (const auto& c : cases) {
    w.UnmetFlag = 0;
    w.ClassHeatDemand.Fill(0.0f);
    w.ClassHeatDemand.at(3) = c.uncovered;
    ClassHeatToSupply(w);
    EXPECT_EQ(w.UnmetFlag, c.flag) << c.uncovered;
  }
  w.ClassHeatDemand.Fill(0.0f);
  w.FtempI = kCellClass + 1;
  ClassHeatToSupply(w);
  EXPECT_EQ(w.UnmetFlag, 1);
}

TEST_F(ClassHeatSupplyTest, TheSupplyWeighsAClassByTheUserDaysShareOfTheWeek) {
  EXPECT_EQ(SupplyWeekShare(), 1.0f) << "one user day";
  runTables().Bl_TwoUserDays = true;
  MultiResult().SetFact(2);
  EXPECT_NEAR(SupplyWeekShare(), 2.0f / 7.0f, 1e-6);
  MultiResult().Fact = "0,7142857";  // a text written with a decimal comma
  EXPECT_NEAR(SupplyWeekShare(), 5.0f / 7.0f, 1e-6);
}

TEST_F(ClassHeatSupplyTest, WithoutAHeatSupplyTheStepsFailAsAMissingObject) {
  w.HeatSupply = nullptr;
  EXPECT_EQ(test::ErrorNumberOf([&] { ClassHeatToSupply(w); }), 91);
  EXPECT_EQ(test::ErrorNumberOf([&] { ClassSolarCells(w); }), 91);
}

}  // namespace
}  // namespace qn7
