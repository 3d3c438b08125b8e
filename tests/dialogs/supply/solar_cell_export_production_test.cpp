/*
 * Checks the heat production export on a two-unit supply whose energies are written straight into
 * its tables. One test reads them back through ExportProductionValue and checks the unit texts;
 * the other follows the same numbers into the worksheet and the text file. Choices left at their
 * defaults give kWh for the whole day. In the value calls unit 0 is the sum of the units and month
 * 0 is the year.
 */
#include "dialogs/supply/solar_cell_export_production.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/spreadsheet.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/heat_supply_units.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ExportProduction : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The divisor for values per square metre: the year's 1234.5 kWh becomes 1234.5 / 200 =
    // 6.1725.
    Bv().Bv_Totalyta = 200.0f;
    Primärenergi& s = *MyPrimEnergy();
    test::AddDefaultUnits(s, 2);
    s.NrOfUnits = 2;
    s.Unit(1).Name = "Fjärrvärme";
    s.Unit(2).Name = "Elpanna";
    // Produced heat (kind 1) of the radiators: 1000 and 234.5 kWh a year; January 100 and 20.
    s.SetEnergy(0, 1, 1, 1, 1000.0f);
    s.SetEnergy(0, 1, 1, 2, 234.5f);
    s.SetEnergyMonth(0, 1, 1, 1, 1, 100.0f);
    s.SetEnergyMonth(0, 1, 1, 2, 1, 20.0f);
    // The night part holds 60 of unit 1's year.
    s.SetEnergy(2, 1, 1, 1, 60.0f);
  }
  Primärenergi& supply() { return *MyPrimEnergy(); }
};

TEST_F(ExportProduction, ValuesOfTheSumOrAUnitTotalOrPerSquareMetreOfTheChosenDayPart) {
  ExportProductionChoices c;
  EXPECT_FLOAT_EQ(ExportProductionValue(supply(), c, 0, 0, 1), 1234.5f);
  EXPECT_FLOAT_EQ(ExportProductionValue(supply(), c, 2, 0, 1), 234.5f);
  EXPECT_FLOAT_EQ(ExportProductionValue(supply(), c, 0, 1, 1), 120.0f);
  c.Ps_ExportProdPerArea = 1;
  EXPECT_FLOAT_EQ(ExportProductionValue(supply(), c, 0, 0, 1), 1234.5f / 200.0f);
  // Per-area goes back to 0 first; left at 1, the 60 kWh expected below would come out as 60 / 200
  // = 0.3.
  c.Ps_ExportProdPerArea = 0;
  c.Ps_ExportProdDayPart = 2;
  EXPECT_FLOAT_EQ(ExportProductionValue(supply(), c, 1, 0, 1), 60.0f);
  // The sum stands first, so a position in the list equals the unit number that
  // ExportProductionValue takes.
  EXPECT_EQ(ExportProductionUnitList(supply()), (std::vector<std::string>{"Summa produktion", "Fjärrvärme", "Elpanna"}));
  EXPECT_EQ(ExportProductionYearUnit(0, false), "kWh/år");
  EXPECT_EQ(ExportProductionMonthUnit(0, false), "kWh");
  EXPECT_EQ(ExportProductionYearUnit(3, true), "ton CO2/m².år");
  EXPECT_EQ(ExportProductionMonthUnit(2, true), "kr/m²");
}

TEST_F(ExportProduction, TheSheetAndTheTextFile) {
  ExportProductionChoices c;
  // Markers replace the language texts, so the cells show which string number they were built
  // from.
  for (const int n : {2913, 2914}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  appState().Ps_AktuelProjectFile = "/home/anna/solceller.qn7";
  Pv().Pv_ChangeTime = 270102134500.0;  // yymmddhhmmss
  MemoryWorksheet sheet("Blad1");
  WriteExportProductionSheet(sheet, supply(), c);
  // The project heads the sheet; the table stands one row below it.
  EXPECT_EQ(sheet.Formula(1, 1).ToString(), "<2913>/home/anna/solceller.qn7");
  EXPECT_EQ(sheet.Formula(1, 2).ToString(), "<2914>2027/01/02 13:45:00");
  EXPECT_EQ(sheet.Formula(2, 2).ToString(), "Producerad värme");
  EXPECT_EQ(sheet.Formula(3, 2).ToString(), "Radiatorer");
  EXPECT_EQ(sheet.Formula(3, 5).ToString(), "Totalt");
  EXPECT_EQ(sheet.Formula(4, 3).ToString(), "kWh/år");
  EXPECT_EQ(sheet.Formula(5, 1).ToString(), "Året");
  EXPECT_NEAR(sheet.Formula(5, 2).ToDouble(), 1234.5, 1e-3);
  EXPECT_EQ(sheet.Formula(6, 2).ToString(), "kWh");
  EXPECT_EQ(sheet.Formula(7, 1).ToString(), "Januari");
  EXPECT_NEAR(sheet.Formula(7, 2).ToDouble(), 120.0, 1e-3);
  // Twelve months from row 7 end at row 18, so row 19 must be empty.
  EXPECT_TRUE(sheet.Formula(19, 1).IsEmpty());

  // The decimal comma matters for the text file, where 1234.5 becomes 1234,50; the sheet's values
  // above are compared as numbers.
  ScopedLocaleSigns comma{swedishLocaleSigns()};
  const std::string text = ExportProductionText(supply(), c);
  // rfind from position 0 can match only at the very start, so no project line may come before the
  // heading.
  EXPECT_EQ(text.rfind("Producerad värme\r\n-\tRadiatorer\tVentilation\tVarmvatten\tTotalt\r\n"
                       "-\tkWh/år\tkWh/år\tkWh/år\tkWh/år\r\nÅret\t1234,50\t",
                       0),
            0u)
      << text.substr(0, 160);
  EXPECT_NE(text.find("\r\nJanuari\t120,00\t"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

}  // namespace
}  // namespace qn7
