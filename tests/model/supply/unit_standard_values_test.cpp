/*
 * Loads a small heating catalogue from text and checks what SetStandardValues copies from it into
 * a unit, then repeats a coarser check on the shipped catalogues. The path under test starts at a
 * heater row, which names a fuel, a COP set and a set of system temperatures, and each of these
 * leads on to further rows. The fixture writes the catalogue to a scratch file and reads it back
 * through the program's own file routines, so parsing is covered too. Several tests put marker
 * values in a unit before the call, to show which fields a given set leaves alone. Message boxes
 * are scripted, so an unexpected prompt shows up as a test failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Heaters: 1 a heat pump whose COP set 3.5 rounds to 4, 2 one whose 4.5 rounds to 4 too, with
// system temperatures 2; 3 a boiler with COP 2.5 (no data) and system temperatures 0.5 (fixed
// values); 4 a solar collector with system temperatures 1; 5 a heater on a fuel the catalogue
// lacks; 6 a heat pump whose COP set lacks UMinDt.
constexpr const char* kCatalogue =
    "Test catalogue\r\n"
    "SORT-, -1, 0, DEFAULT=-1\r\n"
    "SORT*, -1, kWh\r\n"
    "SORT*, 0, liter\r\n"
    "FUEL-, 1, 3, DEFAULT=1\r\n"
    "FUEL*, 1, Oil, oil, 1, 0, 0, 10, 1.5, 0.28\r\n"
    "FUEL*, 3, El, el, 2, -1, 0, 1, 2, 0.05\r\n"
    "HEATER-, 1, 6\r\n"
    "HEATER*, 1, Pump A, 3, 2, 3.5, 3, 0, 1, 1, 6, 1, 1, 1, 0\r\n"
    "HEATER*, 2, Pump B, 3, 2, 4.5, 2, 0, 1, 0, 6, 1, 0, 1, 0\r\n"
    "HEATER*, 3, Boiler, 1, 1, 2.5, 0.5, 0, 0.9, 0, 0, 1, 1, 1, 0\r\n"
    "HEATER*, 4, Collector, 3, 3, 5, 1, 0, 1, 0, 0, 0, 0, 1, 0\r\n"
    "HEATER*, 5, Lost, 9, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1\r\n"
    "HEATER*, 6, Pump C, 3, 2, 6, 0, 0, 1, 0, 0, 1, 1, 1, 0\r\n"
    "COPS-, 3, 6\r\n"
    "COPS*, 0, 4, 0, 13, Set 4, 4, 1\r\n"
    "COPS*, 4, 4, 0, 13, BrineLowLimit, BrineHighLimit, HeatCircLowLimit, HeatCircHighLimit, BrineLow, BrineHigh,"
    " HeatCircLow, HeatCircHigh, COPBrineHighHeatCircHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircLow,"
    " COPBrineLowHeatCircLow, UMinDt, NoLoEff\r\n"
    "COPS*, 2, 4, 0, 13, -10, 20, 25, 65, 0, 10, 35, 55, 3.9, 3, 5.6, 4.5, 4, 1.5\r\n"
    "COPS*, 0, 5, 0, 7, Sun, 5, 1\r\n"
    "COPS*, 4, 5, 0, 7, SolarCirkPumpCap, SolarCirkPumpEff, SolarEfficiencyDiffuse, SolarEfficiencyDirect,"
    " SolarMediaTemp, SolarUValue, SolarMediaMass, SolarOptimation\r\n"
    "COPS*, 2, 5, 0, 7, 0.04, 0.5, 0.6, 0.75, 45, 3.5, 20, 1\r\n"
    "COPS*, 0, 6, 0, 12, No dt, 6, 1\r\n"
    "COPS*, 4, 6, 0, 12, BrineLowLimit, BrineHighLimit, HeatCircLowLimit, HeatCircHighLimit, BrineLow, BrineHigh,"
    " HeatCircLow, HeatCircHigh, COPBrineHighHeatCircHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircLow,"
    " COPBrineLowHeatCircLow, NoLoEff\r\n"
    "COPS*, 2, 6, 0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2.5\r\n"
    "SYSTEMP-, 1, 3\r\n"
    "SYSTEMP*, 0, 1, 0, 11, Limits, 1, 1\r\n"
    "SYSTEMP*, 0, 2, 0, 11, No brine, 2, 1\r\n"
    "SYSTEMP*, 0, 3, 0, 11, Brine, 3, 1\r\n"
    "SYSTEMP*, 4, 1, 0, 11, OutdoorTempMax, OutdoorTempHigh, OutdoorTempLow, OutdoorTempMin, SysTempBrineLow,"
    " SysTempBrineHigh, SysTempHeatCircLow_1, SysTempHeatCircLow_2, SysTempHeatCircLow_3, SysTempHeatCircHigh_1,"
    " SysTempHeatCircHigh_2, SysTempHeatCircHigh_3\r\n"
    "SYSTEMP*, 4, 2, 0, 11, OutdoorTempMax, OutdoorTempHigh, OutdoorTempLow, OutdoorTempMin, SysTempBrineLow,"
    " SysTempBrineHigh, SysTempHeatCircLow_1, SysTempHeatCircLow_2, SysTempHeatCircLow_3, SysTempHeatCircHigh_1,"
    " SysTempHeatCircHigh_2, SysTempHeatCircHigh_3\r\n"
    "SYSTEMP*, 4, 3, 0, 11, OutdoorTempMax, OutdoorTempHigh, OutdoorTempLow, OutdoorTempMin, SysTempBrineLow,"
    " SysTempBrineHigh, SysTempHeatCircLow_1, SysTempHeatCircLow_2, SysTempHeatCircLow_3, SysTempHeatCircHigh_1,"
    " SysTempHeatCircHigh_2, SysTempHeatCircHigh_3\r\n"
    "SYSTEMP*, 2, 1, 0, 11, 31, 21, -21, -31, -1, 1, 51, 52, 53, 24, 25, 26\r\n"
    "SYSTEMP*, 2, 2, 0, 11, 32, 22, -22, -32, -2, 2, 54, 55, 56, 27, 28, 29\r\n"
    "SYSTEMP*, 2, 3, 0, 11, 33, 23, -23, -33, -3, 3, 57, 58, 59, 30, 31, 32\r\n";

// In the COPS and SYSTEMP blocks the number after the star gives the kind of row: 0 a title, 4 the
// parameter names, 2 the values. Names and values pair up by position: in COP set 4 the thirteenth
// name is UMinDt and the thirteenth value is 4. Whoever adds a name must add a value at the same
// place and raise the last index, which is 13 for the fourteen parameters counted from 0.
class UnitStandardValuesTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const auto path = scratch_ / "catalogue.QN7HPData";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Open reads the file. Binary mode keeps the \r\n line ends exactly as they are written in the
    // string.
    std::ofstream(path, std::ios::binary) << kCatalogue;
    Integer fn = static_cast<Integer>(FreeFile());
    Open(path.string(), OpenMode::Input, fn);
    catalogue_.ReadData(fn);
    // A fatal failure in SetUp keeps the test body from running, so no test works on a half-read
    // catalogue.
    ASSERT_EQ(boxes_.Prompts(), std::vector<std::string>{});
  }

  // Declared before the other members and therefore destroyed after them.
  test::ScratchFolder scratch_;
  ScriptedMessageBoxes boxes_;
  PrimEnergyData catalogue_;
  PrimärEnergiUnits unit_;
};

TEST_F(UnitStandardValuesTest, AHeatPumpTakesItsCopCornersSystemTemperaturesFuelAndLimit) {
  // The other tests leave Heater_Nr alone and still get different rows, so it is the second
  // argument of the call that picks the heater.
  unit_.Heater_Nr = 1;
  ASSERT_EQ(unit_.SetStandardValues(catalogue_, 1), 0);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
  EXPECT_EQ(unit_.TypeNr, 2);
  EXPECT_EQ(unit_.Heater_TypeNr, 2);
  // 3.5 would become 4 under ordinary rounding as well. The cases that tell the two rules apart
  // are 4.5 and 2.5 in the next test.
  EXPECT_EQ(unit_.COPMenyNr, 4) << "3.5 rounds to the even 4";
  EXPECT_EQ(unit_.BrineLowLimit, -10.0f);
  EXPECT_EQ(unit_.BrineHighLimit, 20.0f);
  EXPECT_EQ(unit_.HeatCircLowLimit, 25.0f);
  EXPECT_EQ(unit_.HeatCircHighLimit, 65.0f);
  EXPECT_EQ(unit_.BrineLow, 0.0f);
  EXPECT_EQ(unit_.BrineHigh, 10.0f);
  EXPECT_EQ(unit_.HeatCircLow, 35.0f);
  EXPECT_EQ(unit_.HeatCircHigh, 55.0f);
  // Compared exactly, without a tolerance: the catalogue text 3.9 must give the same Single as the
  // literal 3.9f.
  EXPECT_EQ(unit_.COPBrineHighHeatCircHigh, 3.9f);
  EXPECT_EQ(unit_.COPBrineLowHeatCircHigh, 3.0f);
  EXPECT_EQ(unit_.COPBrineHighHeatCircLow, 5.6f);
  EXPECT_EQ(unit_.COPBrineLowHeatCircLow, 4.5f);
  EXPECT_EQ(unit_.UMinDt, 4.0f);
  EXPECT_EQ(unit_.NoLoEff, 2) << "1.5 rounds to the even 2";

  EXPECT_EQ(unit_.SysTempMenyNr, 3);
  EXPECT_EQ(unit_.OutdoorTempMax, 33.0f);
  EXPECT_EQ(unit_.OutdoorTempHigh, 23.0f);
  EXPECT_EQ(unit_.OutdoorTempLow, -23.0f);
  EXPECT_EQ(unit_.OutdoorTempMin, -33.0f);
  EXPECT_EQ(unit_.SysTempBrineLow, -3.0f);
  EXPECT_EQ(unit_.SysTempBrineHigh, 3.0f);
  for (Integer k = 1; k <= 3; ++k) {
    // Counted from 1, with the low temperatures ahead of the high ones in the row: k = 1 gives 57
    // and 30, k = 3 gives 59 and 32.
    EXPECT_EQ(unit_.SysTempHeatCircLow.at(k), 56.0f + k) << k;
    EXPECT_EQ(unit_.SysTempHeatCircHigh.at(k), 29.0f + k) << k;
  }

  EXPECT_EQ(unit_.Name, "Pump A");
  // The fuel row carries two different numbers, 3 as its own and 2 further on. They differ here so
  // that a mix-up between FuelNr and FuelsMenyNr would show.
  EXPECT_EQ(unit_.FuelNr, 3);
  EXPECT_EQ(unit_.FuelsMenyNr, 2);
  EXPECT_EQ(unit_.Fuel.nr, 3);
  EXPECT_EQ(unit_.Fuel.Name, "El");
  EXPECT_EQ(unit_.Fuel.NameShort, "el");
  EXPECT_EQ(unit_.Fuel.Co2, 0.05f);
  EXPECT_EQ(unit_.FuelCO2, 0.05f) << "the results count CO2 by the unit's own factor";
  // The fuel row holds -1 here, which leads to the SORT row that says kWh. A negative number is a
  // valid key, not a sign that something is missing.
  EXPECT_EQ(unit_.SortNr, -1);
  EXPECT_EQ(unit_.Sort, "kWh");
  EXPECT_EQ(unit_.Energy, 1.0f);
  EXPECT_EQ(unit_.Price.Value(0), 2.0f);
  EXPECT_EQ(unit_.Efficiency, 1.0f);
  EXPECT_EQ(unit_.Limited, 1);
  EXPECT_EQ(unit_.LimitedPower, 6.0f);
  EXPECT_EQ(unit_.LimitedPowerType, 1);
  EXPECT_EQ(unit_.LimitedPowerTypeData, 3.0f);
  EXPECT_EQ(unit_.NoLimitSolarCell, 0);
  EXPECT_EQ(unit_.DoEl, 0);
  EXPECT_EQ(unit_.DoWater, 1);

  // Again with the same row: nothing moves.
  ASSERT_EQ(unit_.SetStandardValues(catalogue_, 1), 0);
  // One value from each source is enough here: the COP set, the last system temperature and the
  // fuel.
  EXPECT_EQ(unit_.COPBrineLowHeatCircLow, 4.5f);
  EXPECT_EQ(unit_.SysTempHeatCircLow.at(3), 59.0f);
  EXPECT_EQ(unit_.Fuel.Name, "El");
  // The prompts add up over the test, so this covers both calls.
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
}

TEST_F(UnitStandardValuesTest, SetNumbersRoundHalfToEvenAndChooseWhatIsRead) {
  // 4.5 is set 4 as well; set 2 leaves the brine temperatures alone, even where its row has them.
  unit_.SysTempBrineLow = 77.0f;
  // Pump B differs from Pump A in its COP number, its system temperatures and two flags, and
  // shares its fuel.
  ASSERT_EQ(unit_.SetStandardValues(catalogue_, 2), 0);
  EXPECT_EQ(unit_.COPMenyNr, 4);
  EXPECT_EQ(unit_.SysTempMenyNr, 2);
  EXPECT_EQ(unit_.SysTempBrineLow, 77.0f);
  // Shows that the row of set 2 was read at all, so the brine value kept above is a choice and not
  // a skipped row.
  EXPECT_EQ(unit_.OutdoorTempLow, -22.0f);
  EXPECT_EQ(unit_.SysTempHeatCircLow.at(1), 54.0f);
  EXPECT_EQ(unit_.DoVent, 0);
  // The row still holds a power of 6 after the flag, so the flag is not derived from the power.
  EXPECT_EQ(unit_.Limited, 0) << "0 read as limit flag";

  // COP 2.5 is set 2 (no data) and system temperatures 0.5 are set 0: the fixed temperatures.
  PrimärEnergiUnits boiler;
  // Two markers that the fixed temperatures must not overwrite; they are checked below as -7 and
  // 8.
  boiler.OutdoorTempMin = -7.0f;
  boiler.SysTempBrineHigh = 8.0f;
  ASSERT_EQ(boiler.SetStandardValues(catalogue_, 3), 0);
  // The catalogue has no COP set 2, yet the call returns 0 and shows no message: a heater without
  // COP data is a normal case.
  EXPECT_EQ(boiler.COPMenyNr, 2);
  // Without a parameter row behind them, the limits and the COP corners end up as 1.
  EXPECT_EQ(boiler.BrineLowLimit, 1.0f);
  EXPECT_EQ(boiler.COPBrineLowHeatCircLow, 1.0f);
  EXPECT_EQ(boiler.SysTempMenyNr, 0);
  // The arrays count from 0 and the unit's temperatures from 1, hence k - 1 below. The third
  // circuit has 60 both as low and as high.
  const Single low[] = {50.0f, 50.0f, 60.0f};
  const Single high[] = {20.0f, 20.0f, 60.0f};
  for (Integer k = 1; k <= 3; ++k) {
    EXPECT_EQ(boiler.SysTempHeatCircLow.at(k), low[k - 1]);
    EXPECT_EQ(boiler.SysTempHeatCircHigh.at(k), high[k - 1]);
  }
  EXPECT_EQ(boiler.OutdoorTempLow, -20.0f);
  EXPECT_EQ(boiler.OutdoorTempHigh, 20.0f);
  EXPECT_EQ(boiler.OutdoorTempMin, -7.0f);
  EXPECT_EQ(boiler.SysTempBrineHigh, 8.0f);
  EXPECT_EQ(boiler.Efficiency, 0.9f);
  EXPECT_EQ(boiler.Sort, "liter");
  // Fuel 1 is counted in liter with 10 as its energy, while the pumps' fuel has 1, so this proves
  // that the amount comes from the fuel row.
  EXPECT_EQ(boiler.Energy, 10.0f);
  EXPECT_EQ(boiler.Price.Value(0), 1.5f);
  EXPECT_EQ(boiler.Heater_TypeNr, 1);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
}

TEST_F(UnitStandardValuesTest, ASolarCollectorTakesItsParametersAndFixedGeometry) {
  // Markers in heat pump and temperature fields, to be found unchanged after the call.
  unit_.BrineLow = 3.0f;
  unit_.COPBrineHighHeatCircHigh = 2.0f;
  unit_.OutdoorTempLow = 5.0f;
  unit_.SysTempHeatCircLow.at(1) = 44.0f;
  ASSERT_EQ(unit_.SetStandardValues(catalogue_, 4), 0);
  EXPECT_EQ(unit_.Heater_TypeNr, 3);
  EXPECT_EQ(unit_.SolarCirkPumpCap, 0.04f);
  EXPECT_EQ(unit_.SolarCirkPumpEff, 0.5f);
  EXPECT_EQ(unit_.SolarEfficiencyDiffuse, 0.6f);
  EXPECT_EQ(unit_.SolarEfficiencyDirect, 0.75f);
  EXPECT_EQ(unit_.SolarMediaTemp, 45.0f);
  EXPECT_EQ(unit_.SolarUValue, 3.5f);
  EXPECT_EQ(unit_.SolarMediaMass, 20.0f);
  EXPECT_EQ(unit_.SolarOptimation, 1.0f);
  // Area, direction, inclination and modes have no parameter in set 5; they are constants of the
  // call.
  EXPECT_EQ(unit_.SolarArea, 10.0f);
  EXPECT_EQ(unit_.SolarDirection, 10);
  EXPECT_EQ(unit_.SolarInClin, 45);
  EXPECT_EQ(unit_.SolarModes, 0);
  // The heat pump's corners are not reset for a collector.
  EXPECT_EQ(unit_.BrineLow, 3.0f);
  EXPECT_EQ(unit_.COPBrineHighHeatCircHigh, 2.0f);
  // System temperatures 1: only the outdoor limits; the collector's -20 gives way to them.
  EXPECT_EQ(unit_.OutdoorTempMax, 31.0f);
  EXPECT_EQ(unit_.OutdoorTempMin, -31.0f);
  // The row of set 1 has -21 here and 51 for the first circuit, so the markers 5 and 44 prove that
  // set 1 takes no more than the outermost limits.
  EXPECT_EQ(unit_.OutdoorTempLow, 5.0f);
  EXPECT_EQ(unit_.SysTempHeatCircLow.at(1), 44.0f);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
}

TEST_F(UnitStandardValuesTest, AMissingParameterIsShownOnceAndABadRowEndsTheCall) {
  // Set 6 has no UMinDt, so this marker must survive the call.
  unit_.UMinDt = 9.0f;
  // A missing parameter is reported to the user but does not fail the call.
  ASSERT_EQ(unit_.SetStandardValues(catalogue_, 6), 0);
  // Fatal on purpose: the next line reads the first prompt.
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  // rfind with position 0 matches at the start alone, so this tests the beginning of the prompt
  // and leaves its ending free. The text closes with the set's title, No dt.
  EXPECT_EQ(boxes_.Prompts()[0].rfind("Can't find Parameter UMinDt in PrimEnergyDataUnitBlockUnit:No dt", 0), 0u);
  EXPECT_EQ(unit_.UMinDt, 9.0f);
  // 2.5 rounds to the even 2. It stands where set 4 has UMinDt, so the value is found by name and
  // not by a fixed index.
  EXPECT_EQ(unit_.NoLoEff, 2);
  EXPECT_EQ(unit_.COPBrineLowHeatCircLow, 12.0f);

  // A fuel the catalogue lacks: error 9, with what came before it set.
  PrimärEnergiUnits lost;
  // This 9 is the error number and not the fuel number 9 of the row: the unknown heater below
  // gives the same result.
  EXPECT_EQ(lost.SetStandardValues(catalogue_, 5), 9);
  // The flags are copied before the fuel is looked up and the name after it, so a failed call
  // leaves the unit partly filled.
  EXPECT_EQ(lost.DoEl, 1);
  EXPECT_EQ(lost.DoWater, 0);
  EXPECT_EQ(lost.Name, "");
  EXPECT_EQ(lost.FuelNr, 0);
  // A heater the catalogue lacks changes nothing.
  PrimärEnergiUnits none;
  // The heaters end at 6. Here the lookup of the row itself fails, before a field is touched.
  EXPECT_EQ(none.SetStandardValues(catalogue_, 7), 9);
  EXPECT_EQ(none.TypeNr, 1);
  EXPECT_EQ(none.DoEl, 0);
}

// Every heater of the catalogues we ship gets its standard values, without a message.
class ShippedStandardValuesTest : public test::StateTest {
 protected:
  ScriptedMessageBoxes boxes;
};

TEST_F(ShippedStandardValuesTest, EveryHeaterOfBothLanguagesLoads) {
  for (const char* language : {"Svenska", "English"}) {
    SCOPED_TRACE(language);
    // Must be in place before ReadData and stay for the whole round, since it governs how numbers
    // in the file are read.
    ScopedLocaleSigns signs(swedishLocaleSigns());
    PrimEnergyData catalogue;
    // For the first language this gives HeatPlants/Data [Svenska].QN7HPData under the data folder.
    const auto path = std::filesystem::path(QN7_DATA_DIR) / "HeatPlants" / (std::string("Data [") + language + "].QN7HPData");
    Integer fn = static_cast<Integer>(FreeFile());
    Open(path.string(), OpenMode::Input, fn);
    catalogue.ReadData(fn);
    // Both ends are included, and the index may be negative: -1 is the row for no heat source.
    for (int h = catalogue.Heaters.IndexStart; h <= catalogue.Heaters.IndexStop; ++h) {
      PrimärEnergiUnits unit;
      EXPECT_EQ(unit.SetStandardValues(catalogue, static_cast<Integer>(h)), 0) << h;
      // Compared with the catalogue rather than a literal, because the names differ between the
      // languages.
      EXPECT_EQ(unit.Name, catalogue.Heaters.Unit(static_cast<Integer>(h)).Name);
      EXPECT_EQ(unit.Energy, 1.0f) << h;
      // No heat source burns no fuel: its amount unit is the one bought energy leaves out.
      EXPECT_EQ(unit.Sort, h == -1 ? "-" : "kWh") << h;
      EXPECT_EQ(unit.SortNr, h == -1 ? -1 : 0) << h;
      if (unit.Heater_TypeNr == 2) {
        // A heat pump does best with warm brine and a cool heating circuit and worst the other way
        // round, so swapped columns in a shipped file would be caught here.
        EXPECT_GT(unit.COPBrineHighHeatCircLow, unit.COPBrineLowHeatCircHigh) << h;
        EXPECT_LT(unit.OutdoorTempLow, unit.OutdoorTempHigh) << h;
        EXPECT_LE(unit.BrineLowLimit, unit.SysTempBrineLow) << h;
      }
    }
    // Checked inside the language loop, so the trace tells which catalogue caused a message.
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{});

    // The standard heater of a new project: district heating.
    PrimärEnergiUnits standard;
    // Taken from the catalogue's own default, so a changed default in a data file shows up here.
    ASSERT_EQ(standard.SetStandardValues(catalogue, catalogue.Heaters.StandardNr), 0);
    EXPECT_EQ(standard.FuelNr, 2);
    EXPECT_EQ(standard.Heater_TypeNr, 1);
    EXPECT_EQ(standard.Efficiency, 1.0f);
    EXPECT_GT(standard.Price.Value(0), 0.0f);
    EXPECT_GT(standard.FuelCO2, 0.0f);
    EXPECT_EQ(standard.Limited, 0);
  }
}

}  // namespace
}  // namespace qn7
