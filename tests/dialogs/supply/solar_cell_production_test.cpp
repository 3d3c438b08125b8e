/*
 * Checks the solar cell production view, from finding the units to the written sheet and the
 * printed page. Load collects the solar cell units, GetMonthValue works out a cell from the table,
 * column and month in the unit set by SortChoice, and WriteSheet lays out two tables side by side
 * whose width depends on the electric heating found. Printing is tested apart, because it goes
 * through the shared resultOutputLinks, which must be empty before and after.
 */
#include "dialogs/supply/solar_cell_production.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"
#include "results/output/result_output_links.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/heat_supply_units.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SolarCellProduction : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 100.0f;
    test::AddDefaultUnits(supply(), 5);
    // No unit starts as electric, so the electric heat columns stay away until a test sets
    // kElectricityFuel itself.
    for (int u = 1; u <= 5; ++u) supply().Unit(u).FuelNr = 2;
  }
  Primärenergi& supply() { return *MyPrimEnergy(); }
  // The fans' year 2000 Wh/m2: 200 kWh on 100 m2.
  static void FanYear() { MonthResults(1, 0).FanPart().SetEne(0, 2000.0); }
};

TEST_F(SolarCellProduction, TheSolarCellUnitsAreFoundInListOrder) {
  SolarCellProductionView view(supply());
  EXPECT_EQ(view.Load(), 0);
  supply().Unit(2).Heater_Nr = 14;
  supply().Unit(5).Heater_Nr = 14;
  // Load searches afresh at each call: the same view that found none now finds units 2 and 5.
  // SolarUnitNumber turns a position in that result, counted from 1, into the unit's number in the
  // supply.
  ASSERT_EQ(view.Load(), 2);
  EXPECT_EQ(view.SolarUnitNumber(1), 2);
  EXPECT_EQ(view.SolarUnitNumber(2), 5);
  EXPECT_EQ(view.GetMonthValue(1, 1, 6), view.GetMonthValue(1, 9, 6));
  EXPECT_EQ(view.GetMonthValue(2, 13, 6), 0.0f);
}

TEST_F(SolarCellProduction, ValuesInTheChosenUnitAndElectricHeatSummedOverTheUnits) {
  SolarCellProductionView view(supply());
  FanYear();
  struct Case {
    Integer sort;
    Single fans;
    const char* text;
  };
  // One stored value, 2000 Wh/m² on 100 m², is read in each unit: 2000 × 100 / 1000 = 200 kWh, or
  // 0.2 MWh. Without a sort the value is 0 and the text empty.
  for (const Case& k : {Case{SolarCellProductionView::kKWh, 200.0f, " kWh"}, Case{SolarCellProductionView::kMWh, 0.2f, " MWh"},
                        Case{SolarCellProductionView::kWhPerSquareMetre, 2000.0f, " Wh/m²"},
                        Case{SolarCellProductionView::kNoSort, 0.0f, ""}}) {
    view.SortChoice = k.sort;
    EXPECT_FLOAT_EQ(view.GetMonthValue(2, 6, 0), k.fans) << k.text;
    EXPECT_EQ(view.sorttext(), k.text);
  }
  // Two electric units heating radiators: 1000 + 500 kWh, not the last unit's 500.
  for (int u : {1, 3}) supply().Unit(u).FuelNr = kElectricityFuel;
  supply().SetEnergy(0, 1, 1, 1, 1000.0f);
  supply().SetEnergy(0, 1, 1, 3, 500.0f);
  supply().SetEnergy(0, 1, 1, 2, 7000.0f);  // district heating: no electricity
  view.SortChoice = SolarCellProductionView::kKWh;
  EXPECT_FLOAT_EQ(view.GetMonthValue(2, 10, 0), 1500.0f);
  // A unit that does not serve radiators leaves them.
  supply().Unit(3).DoRad = 0;
  // Unit 3 still has its 500 kWh stored; the cleared DoRad alone keeps them out of the sum.
  EXPECT_FLOAT_EQ(view.GetMonthValue(2, 10, 0), 1000.0f);
}

TEST_F(SolarCellProduction, TheSheetsHeadersNameTheUnitOfTheirCells) {
  supply().Unit(2).Heater_Nr = 14;
  FanYear();
  SolarCellProductionView view(supply());
  view.Load();
  // The choice governs the first table only; the second is in kWh/m2 whatever is chosen, as the
  // two header checks show.
  view.SortChoice = SolarCellProductionView::kMWh;
  for (const int n : {2913, 2914}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
  appState().Ps_AktuelProjectFile = "/home/anna/solceller.qn7";
  Pv().Pv_ChangeTime = 270102134500.0;  // yymmddhhmmss
  MemoryWorksheet sheet("Blad1");
  view.WriteSheet(sheet);
  // The project heads the sheet in the row above the tables.
  EXPECT_EQ(sheet.Formula(1, 1).ToString(), "<2913>/home/anna/solceller.qn7");
  EXPECT_EQ(sheet.Formula(1, 2).ToString(), "<2914>2027/01/02 13:45:00");
  // One solar-cell unit, no electric heat: table 1 in columns 2..12, table 2 from 15.
  EXPECT_EQ(sheet.Formula(2, 2).ToString(), "MWh");
  EXPECT_EQ(sheet.Formula(2, 3).ToString(), "Solceller");
  EXPECT_EQ(sheet.Formula(3, 2).ToString(), "År");
  // The year takes row 3 and the months rows 4 to 15.
  EXPECT_EQ(sheet.Formula(15, 2).ToString(), "December");
  EXPECT_EQ(sheet.Formula(2, 9).ToString(), "Fläktel");
  EXPECT_NEAR(sheet.Formula(3, 9).ToDouble(), 0.2, 1e-6);  // MWh under "MWh"
  EXPECT_EQ(sheet.Formula(2, 12).ToString(), "Brukarextrael");
  EXPECT_TRUE(sheet.Formula(2, 13).IsEmpty());
  EXPECT_TRUE(sheet.Formula(2, 14).IsEmpty());
  EXPECT_EQ(sheet.Formula(2, 15).ToString(), "kWh/m2");
  // With two empty columns between the tables, a column of the first is found 13 further right in
  // the second: the fans go from 9 to 22.
  EXPECT_NEAR(sheet.Formula(3, 22).ToDouble(), 2.0, 1e-6);  // the fans: 2000 Wh/m2 = 2 kWh/m2
  EXPECT_TRUE(sheet.Formula(2, 26).IsEmpty());

  // An electric unit at place 4 heating radiators and hot water: two more columns each.
  PrimärEnergiUnits& boiler = supply().Unit(4);
  boiler.FuelNr = kElectricityFuel;
  // With ventilation off, the unit adds columns for radiators and hot water only.
  boiler.DoVent = 0;
  supply().SetEnergy(0, 3, 1, 4, 300.0f);  // 300 kWh of hot water: 3 kWh/m2
  // A fresh sheet, so that cells from the first writing cannot pass for results of the second.
  MemoryWorksheet again("Blad1");
  // Load is not called again: WriteSheet picks up the new electric unit by itself.
  view.WriteSheet(again);
  EXPECT_EQ(again.Formula(2, 13).ToString(), "Radiatorvärme");
  EXPECT_EQ(again.Formula(2, 14).ToString(), "Värme varmvatten");
  EXPECT_NEAR(again.Formula(3, 14).ToDouble(), 0.3, 1e-6);  // MWh
  EXPECT_TRUE(again.Formula(2, 15).IsEmpty());
  EXPECT_EQ(again.Formula(2, 17).ToString(), "kWh/m2");
  // Two more columns in the first table move the second from 15 to 17, so the distance is now 15
  // and hot water goes from column 14 to 29.
  EXPECT_NEAR(again.Formula(3, 29).ToDouble(), 3.0, 1e-6);
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class SolarCellProductionPrint : public test::StateTest {
 protected:
  // Another test may have installed the printing services; this one starts without them.
  void SetUp() override {
    StateTest::SetUp();
    resultOutputLinks() = {};
  }
  void TearDown() override {
    // The test's lambdas hold references to its local variables, which are gone by now; a later
    // print through them would write to dead memory.
    resultOutputLinks() = {};
    StateTest::TearDown();
  }
};

TEST_F(SolarCellProductionPrint, TheDiagramOnAFramedPageTitledSolcell) {
  RecordingCanvas diagram(12015, 6735);
  diagram.Line(0, 0, 1000, 1000, 0xFF);
  // Without the printing services nothing is printed.
  EXPECT_FALSE(PrintSolarCellPage(diagram.Snapshot()));
  std::string title;
  Long frame = 0;
  ResultOutputLinks& links = resultOutputLinks();
  links.PreparePrinter = [&](Integer, Long frameColor, Integer, Long) { frame = frameColor; };
  links.PrintBlankett = [&](const std::string& t, Integer, const std::string&, Integer) { title = t; };
  ASSERT_TRUE(PrintSolarCellPage(diagram.Snapshot()));
  EXPECT_EQ(title, "Solcell");
  EXPECT_EQ(frame, 0xE0E0E0);
  // The cast to a reference throws if the current printer is not the recording one, which fails
  // the test at once.
  const auto& documents = dynamic_cast<RecordingPrinter&>(CurrentPrinter()).Documents();
  // A count of one also shows that the refused print above left no document behind.
  ASSERT_EQ(documents.size(), 1u);
  int pictures = 0;
  for (const CanvasOp& op : documents[0].pages.at(0).ops) pictures += std::holds_alternative<PictureOp>(op) ? 1 : 0;
  // The diagram reaches the page as a single picture.
  EXPECT_EQ(pictures, 1);
}

}  // namespace
}  // namespace qn7
