// A production unit: its start values, the solar-cell use index, the power maxima and its copy.
#include "model/supply/production_unit.h"

#include <gtest/gtest.h>

#include "model/input/month_distrub_input.h"
#include "model/run/climate_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Checks a single production unit from its start values through its indexed settings and power
// maxima to its copies. Many settings can be reached both by a named field and by one running
// index, so the tests write through one and read through the other. The solar-cell month is read
// from what was booked for it, and the copy tests separate the settings a copy takes from the
// results it leaves. CopyOf fills an existing unit, so what it does not take keeps the value that
// unit already had.
class ProductionUnitTest : public test::StateTest {};

TEST_F(ProductionUnitTest, ANewUnitHoldsItsStartValues) {
  const PrimärEnergiUnits u;
  EXPECT_EQ(u.Solceller_Use(0), 1);
  EXPECT_EQ(u.Solceller_Use(2), 3);
  // The running index reaches radiators from 12, ventilation up to 61 and hot water from 62 to 86.
  // An index above that reads as -1, while a negative one fails with 9.
  EXPECT_EQ(u.Solceller_Use(12), 2);
  EXPECT_EQ(u.Solceller_Use(86), 2);
  EXPECT_EQ(u.Solceller_Use(87), -1);
  const Single cop[9] = {0, 4, 55, 5, 4, 55, 5, 35, 35};
  for (Integer i = 0; i <= 8; ++i) EXPECT_EQ(u.AdvancedCOP(i), cop[i]) << i;
  EXPECT_EQ(u.OutdoorTempMin, -999.0f);
  EXPECT_EQ(u.MaxXPower, 1e25f);
  EXPECT_EQ(u.Connect, 12);
  EXPECT_EQ(u.Heater_TypeNr, 1);
  EXPECT_EQ(u.PreTextNr, 6);
  EXPECT_EQ(u.Energy, 9960.0f);
  EXPECT_EQ(u.Sort, "kWh");
  EXPECT_EQ(u.Fuel.Name, "Värme");
  EXPECT_EQ(u.Fuel.NameShort, "Värme");
  EXPECT_EQ(u.Fuel.Price(), 1.0f);
  EXPECT_EQ(u.Price.Value(), 0.0f);
  EXPECT_EQ(u.Prior(1, 2), 1);
  EXPECT_EQ(u.Prior(2, 2), 0);
  EXPECT_EQ(u.POwer(1), 0.0f);
  EXPECT_EQ(u.POwer(4), 60.0f);
  EXPECT_EQ(u.POwer(7), 0.75f);
  EXPECT_EQ(u.DtSet(-2), 5.0f);
  EXPECT_EQ(u.StorageTankVolume(-2), 500.0f);
  EXPECT_EQ(u.StorageTankVolume(-1), -3.0f);
  EXPECT_EQ(u.SysTempHeatCircLow(3), 0.0f);
  EXPECT_EQ(u.SysTempHeatCircHigh(3), 1.0f);
  EXPECT_EQ(u.DayAcc(3), 1);
  // Month 0 stands for the whole year; February has 28 days, so leap years are not counted.
  EXPECT_EQ(u.MonthDays(0), 365);
  EXPECT_EQ(u.MonthDays(2), 28);
  EXPECT_EQ(u.MontUsage(12), 1.0f);
  EXPECT_EQ(u.LimetedSourceHeatPowerValue_Def_n(2, 1), -10.0f);
  EXPECT_EQ(u.LimetedSourceHeatPowerValue_Def_n(0, 1), 0.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { u.Solceller_Use(-1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { u.TempP.at(0); }), 9);
  // The last index is the temperature class, and 101 lies just above the highest one.
  EXPECT_EQ(test::ErrorNumberOf([&] { u.DayPower.at(1, 0, 0, 101); }), 9);
}

TEST_F(ProductionUnitTest, SolarCellUseWritesRoundHalvesToEven) {
  PrimärEnergiUnits u;
  u.Solceller_Use_(11, 0.0f);
  // Index 11 is the switch for all heaters and not place 0 of the radiators, which reads 2 and not
  // the 0 just written.
  EXPECT_EQ(u.Solceller_UseAllHeater, 0);
  EXPECT_EQ(u.Solceller_UseForRad(0), 2);
  // A half goes to the nearest even number: 2.5 becomes 2, while 3.5 becomes 4.
  u.Solceller_Use_(12, 2.5f);
  EXPECT_EQ(u.Solceller_UseForRad(1), 2);
  u.Solceller_Use_(12, 3.5f);
  EXPECT_EQ(u.Solceller_UseForRad(1), 4);
  u.Solceller_Use_(61, 7.0f);
  // Index 61 is the last ventilation place (36 + 25) and 62 the first hot-water place (61 + 1), so
  // these two writes pin the border between the groups.
  EXPECT_EQ(u.Solceller_UseForVent(25), 7);
  u.Solceller_Use_(62, 5.0f);
  EXPECT_EQ(u.Solceller_UseForHotWater(1), 5);
  u.Solceller_Use_(87, 9.0f);  // ignored
  EXPECT_EQ(u.Solceller_Use(87), -1);
  // 40000 is too large for the whole number it is rounded into and gives error 6, the overflow.
  EXPECT_EQ(test::ErrorNumberOf([&] { u.Solceller_Use_(8, 40000.0f); }), 6);
  EXPECT_EQ(u.Solceller_UseForCool_A, 1);
  u.SetDayAcc(2, 0.5f);
  // The same rounding holds here: 0.5 goes down to 0, and 1.5 below goes up to 2.
  EXPECT_EQ(u.DayAcc(2), 0);
  u.SetUseTime(0, 3, 1.5f);
  EXPECT_EQ(u.UseTime(0, 3), 2);
}

TEST_F(ProductionUnitTest, TheSourcePowerByKindReachesTwoFieldsOnly) {
  PrimärEnergiUnits u;
  u.SetLimetedSourceHeatPowerValue_Def(3, 4.0f);
  u.SetLimetedSourceHeatPowerValue_Def(4, 6.0f);
  // Kind 5 has no field behind it: the write is dropped without an error and reading it gives 0.
  u.SetLimetedSourceHeatPowerValue_Def(5, 8.0f);
  EXPECT_EQ(u.LimetedSourcePowerValue_v, 4.0f);
  EXPECT_EQ(u.LimetedSourceHeatPowerValue_Def(4), 6.0f);
  EXPECT_EQ(u.LimetedSourceHeatPowerValue_Def(5), 0.0f);
  u.COPres(2) = 3.1f;
  // ResultingCOP reads the values written through COPres, as HeatCircTemp below reads those of
  // HeatCircutTemp.
  EXPECT_EQ(u.ResultingCOP(2), 3.1f);
  u.HeatCircutTemp(1) = 35.0f;
  EXPECT_EQ(u.HeatCircTemp(1), 35.0f);
  EXPECT_EQ(u.Zone_Name(3), "");
}

TEST_F(ProductionUnitTest, PowerMaxSetTakesThePartsFirstThenTheKinds) {
  PrimärEnergiUnits u;
  u.PowerMax(1, 1, 2) = 7.0f;
  u.PowerMax(2, 2, 3) = 4.0f;
  u.PowerMax(2, 1, 1) = 3.0f;
  u.PowerMaxSet();
  // Index 0 holds the largest value over the places of that index, here the 7 stored under part 1.
  EXPECT_EQ(u.PowerMax(1, 0, 2), 7.0f);
  EXPECT_EQ(u.PowerMax(1, 1, 0), 7.0f);
  EXPECT_EQ(u.PowerMax(1, 0, 0), 7.0f);
  EXPECT_EQ(u.PowerMax(1, 2, 0), 0.0f);
  // The maximum of 4 and 3, not their sum; the two values lie in different parts and kinds, so
  // both steps are needed to find it.
  EXPECT_EQ(u.PowerMax(2, 0, 0), 4.0f);
  EXPECT_EQ(u.PowerMax(2, 1, 0), 3.0f);
  u.PowerMaxZero();
  EXPECT_EQ(u.PowerMax(1, 0, 0), 0.0f);
}

TEST_F(ProductionUnitTest, SolarCellPowerFillsTheTwelveCellsOfOneClass) {
  PrimärEnergiUnits u;
  u.SetSolarCellPower(3.5f, -100);
  for (Integer p = 0; p <= 2; ++p)
    for (Integer k = 0; k <= 3; ++k) EXPECT_EQ(u.DayPower(2, p, k, -100), 3.5f);
  // The neighbouring class and the rows 1 and 3 around row 2 must stay untouched.
  EXPECT_EQ(u.DayPower(2, 0, 0, -99), 0.0f);
  EXPECT_EQ(u.DayPower(1, 0, 0, -100), 0.0f);
  EXPECT_EQ(u.DayPower(3, 0, 0, -100), 0.0f);
}

// The month is the one the run booked, not the classes' year spread by their hours and scaled by
// the building's operating share: those gave a month other than the results' month.
TEST_F(ProductionUnitTest, TheSolarCellMonthIsTheMonthTheRunBooked) {
  PrimärEnergiUnits u;
  // This year value, the month share and the month factor below are set so that a month derived
  // from them would differ from the booked 7.
  u.SolCellEnergy(1, 0) = 10.0f;
  u.SolCellMonthCounted(1, 3) = 7.0f;
  climateTables().Kv_MonthShare.at(0, 3, 0) = 0.5f;
  // The booked month must come out the same whether or not the unit exports.
  for (const Integer exported : {0, 1}) {
    u.Solceller_Export = exported;
    MonthDistrub().MonthDistrub_Factors(0, 3) = 0.01f;
    EXPECT_EQ(u.SolCellMonthEnergy(1, 3), 7.0f);
    // Nothing was booked for month 4, so it is 0 even though the year holds energy.
    EXPECT_EQ(u.SolCellMonthEnergy(1, 4), 0.0f);
  }
  EXPECT_EQ(test::ErrorNumberOf([&] { u.SolCellMonthEnergy(3, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { u.SolCellMonthEnergy(1, 13); }), 9);
}

TEST_F(ProductionUnitTest, ACopyTakesTheSettingsAndLeavesTheResults) {
  PrimärEnergiUnits source;
  source.Name = "Bergvärme";
  source.Heater_TypeNr = 2;
  source.NrOfOptions = 2;
  // Says how many COP values are in use; place 11 is filled as well, to show that the copy stops
  // at the count.
  source.NrOfCOP = 10;
  source.COPData(10) = 3.3f;
  source.COPData(11) = 9.0f;
  source.OptionData(2) = 1.5f;
  source.Solceller_UseForRad(25) = 6;
  source.Solceller_UseAllHeater = 0;
  source.Solceller_UseForCool_W = 5;
  source.AdvancedCOP(0) = 2.0f;
  source.AdvancedCOP(8) = 40.0f;
  source.ReadM(800) = "sista";
  source.Price.SetValue(0, 0.9f);
  source.Fuel.Name = "El";
  source.DtSet(0) = 8.0f;
  source.MontUsage(1) = 0.5f;
  source.DayTimeControlPatternNr = 4;
  source.MinCOP = 2.0f;
  source.DayPower(1, 1, 1, 0) = 5.0f;
  source.TempER(3) = 1.0f;

  PrimärEnergiUnits copy;
  // Remembered to show that the copy writes the price into its own object, so a pointer taken
  // before CopyOf stays usable.
  const PriceAdvanced* ownPrice = &copy.Price;
  copy.CopyOf(source);
  EXPECT_EQ(copy.Name, "Bergvärme");
  EXPECT_EQ(copy.Heater_TypeNr, 2);
  EXPECT_EQ(copy.COPData(10), 3.3f);
  EXPECT_EQ(copy.COPData(11), 0.0f);
  EXPECT_EQ(copy.OptionData(2), 1.5f);
  EXPECT_EQ(copy.Solceller_UseForRad(25), 6);
  EXPECT_EQ(copy.Solceller_UseAllHeater, 0);
  EXPECT_EQ(copy.Solceller_UseForCool_W, 5);
  // Place 0 of this table is not copied, although place 8 is; the copy keeps its start value 0.
  EXPECT_EQ(copy.AdvancedCOP(0), 0.0f);
  EXPECT_EQ(copy.AdvancedCOP(8), 40.0f);
  EXPECT_EQ(copy.ReadM(800), "sista");
  EXPECT_EQ(copy.Price.Value(), 0.9f);
  EXPECT_EQ(&copy.Price, ownPrice);
  EXPECT_EQ(copy.Fuel.Name, "El");
  // What a copy does not take.
  EXPECT_EQ(copy.DtSet(0), 0.0f);
  // Still the start value 1 and not the source's 0.5, and MinCOP below likewise keeps its own 0.8.
  EXPECT_EQ(copy.MontUsage(1), 1.0f);
  EXPECT_EQ(copy.DayTimeControlPatternNr, 0);
  EXPECT_EQ(copy.MinCOP, 0.8f);
  EXPECT_EQ(copy.DayPower(1, 1, 1, 0), 0.0f);
  EXPECT_EQ(copy.TempER(3), 0.0f);

  // Copying from null does nothing; the values taken before remain.
  copy.CopyOf(nullptr);
  EXPECT_EQ(copy.Name, "Bergvärme");
}

// The file's lines and the parameters' texts of a copy (the copy constructor, CopyOf, and a
// copy's copy) are the source's, and a text written in any of them afterwards stays in that one.
TEST_F(ProductionUnitTest, AUnitsTextsWrittenAfterACopyStayInTheUnitWrittenTo) {
  PrimärEnergiUnits source;
  source.ReadM(1) = "rad 1";
  source.ReadM(800) = "sista";
  source.PreText(3) = "Verkningsgrad";
  source.PostText(3) = "%";
  PrimärEnergiUnits constructed(source);
  PrimärEnergiUnits assigned;
  assigned.CopyOf(source);
  // A copy of a copy, made before any of the writes below, so it must keep the first texts
  // throughout.
  PrimärEnergiUnits second(constructed);
  for (PrimärEnergiUnits* copy : {&constructed, &assigned, &second}) {
    EXPECT_EQ(copy->ReadM(1), "rad 1");
    EXPECT_EQ(copy->ReadM(800), "sista");
    EXPECT_EQ(copy->PreText(3), "Verkningsgrad");
    EXPECT_EQ(copy->PostText(3), "%");
  }
  constructed.ReadM(1) = "ändrad i kopian";
  // PreTextSort and PostText reach the same text: the kW written here is what PostText(3) gives
  // below.
  constructed.PreTextSort(3) = "kW";
  // The opposite direction: a write to the source after copying must not show in a copy.
  source.PreText(3) = "Effekt";
  // Changes the text in place instead of assigning a new one, which would reach the other units if
  // they still shared it.
  assigned.ReadM(800).clear();
  EXPECT_EQ(source.ReadM(1), "rad 1");
  EXPECT_EQ(source.ReadM(800), "sista");
  EXPECT_EQ(source.PreText(3), "Effekt");
  EXPECT_EQ(source.PostText(3), "%");
  EXPECT_EQ(constructed.ReadM(1), "ändrad i kopian");
  EXPECT_EQ(constructed.ReadM(800), "sista");
  EXPECT_EQ(constructed.PreText(3), "Verkningsgrad");
  EXPECT_EQ(constructed.PostText(3), "kW");
  EXPECT_EQ(assigned.ReadM(1), "rad 1");
  EXPECT_EQ(assigned.ReadM(800), "");
  EXPECT_EQ(assigned.PreText(3), "Verkningsgrad");
  EXPECT_EQ(second.ReadM(1), "rad 1");
  EXPECT_EQ(second.ReadM(800), "sista");
  EXPECT_EQ(second.PreText(3), "Verkningsgrad");
  EXPECT_EQ(second.PostText(3), "%");
}

TEST_F(ProductionUnitTest, ACopyWithACountBeyondItsTableFailsAndChangesNothing) {
  PrimärEnergiUnits source;
  source.Name = "Trasig";
  // More than the COP table can hold, so copying by this count would run past its end.
  source.NrOfCOP = 51;
  PrimärEnergiUnits copy;
  EXPECT_EQ(test::ErrorNumberOf([&] { copy.CopyOf(source); }), 9);
  // The failure comes before anything is written: the name and the count still have their start
  // values, not half of the source.
  EXPECT_EQ(copy.Name, "");
  EXPECT_EQ(copy.NrOfCOP, 0);
}

}  // namespace
}  // namespace qn7
