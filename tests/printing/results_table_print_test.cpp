#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printing_links.h"
#include "printing/printer_preparation.h"
#include "printing/printout_fixture.h"
#include "printing/results_table_print.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "support/shipped_text_numbers.h"

namespace qn7 {
namespace {

constexpr Long kTableRed = 0x0000FF, kTableGreen = 0x00FF00, kTableBlue = 0xFF0000, kTableYellow = 0x00FFFF;

// A 2000 m² building whose radiators gave 25 W/m² by day, 20 by night (25 at most) and
// 120 kWh/m² a year, and whose persons gave 4 W/m² and 30 kWh/m².
class ResultsTablePrintTest : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    Bv().Bv_Totalyta = 2000;
    FysikalClass& rad = YearResult().HeatRad();
    rad.SetNamn("Radiatorer");
    rad.SetEff(1, 25), rad.SetEff(2, 20), rad.SetEff(0, 25);
    rad.SetMaxEff(1, 25), rad.SetMaxEff(2, 20), rad.SetMaxEff(0, 25);
    rad.SetEne(1, 80000), rad.SetEne(2, 40000), rad.SetEne(0, 120000);  // Wh/m²
    FysikalClass& persons = YearResult().PersonPart();
    persons.SetNamn("Personer");
    persons.SetEff(0, 4);
    persons.SetMaxEff(0, 4);
    persons.SetEne(0, 30000);
    YearResult().SolarPart().SetNamn("Sol");
    for (const auto& [n, text] : std::vector<std::pair<Integer, std::string>>{
             {2564, "Hela byggnaden"}, {2566, "Per m²"}, {2570, "Maxeffekt"}, {2519, " (dim)"}, {2572, "Energi"},
             {3228, "Max"}, {2872, "Totalt"}})
      popt().Language().SetStrings(n, text);
  }
  void TearDown() override {
    sheetPrintouts() = {};
    PrintoutTest::TearDown();
  }
  // Result row r: top 6.3 + 0.5 r, 0.45 high; day at 8, night at 11, total at 14, unit at 17 cm.
  std::optional<double> Value(double row, double x) const {
    const double top = 6.3 + 0.5 * row;
    return NumberIn(x, x + 2.9, top, top + 0.45);
  }
  std::vector<std::string> Label(double row) const {
    const double top = 6.3 + 0.5 * row;
    return TextsIn(1.5, 7.9, top, top + 0.45);
  }
  std::vector<std::string> Unit(double row) const {
    const double top = 6.3 + 0.5 * row;
    return TextsIn(17, 19.6, top, top + 0.45);
  }
  // Where on the page (op index) a filled box of a colour or a text is drawn.
  std::vector<std::size_t> IndexesOfBand(Long colour) const {
    std::vector<std::size_t> out;
    const std::vector<CanvasOp> ops = PageOps();
    for (std::size_t i = 0; i < ops.size(); ++i)
      if (const auto* r = std::get_if<RectOp>(&ops[i]);
          r != nullptr && r->brush.style == fill_style::Solid && r->brush.colour == colour)
        out.push_back(i);
    return out;
  }
  std::size_t IndexOfText(const std::string& text) const {
    const std::vector<CanvasOp> ops = PageOps();
    for (std::size_t i = 0; i < ops.size(); ++i)
      if (const auto* t = std::get_if<TextOp>(&ops[i]); t != nullptr && t->text == text) return i;
    return ops.size();
  }
  static void ExpectBands(const std::vector<CanvasRect>& bands, const std::vector<std::pair<double, double>>& spans) {
    ASSERT_EQ(bands.size(), spans.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
      // Inside the frame's side lines (1.4 and 19.65 cm on this page), clear of them by a millimetre.
      EXPECT_NEAR(bands[i].left, 1.5, 0.02);
      EXPECT_NEAR(bands[i].right, 19.55, 0.02);
      EXPECT_NEAR(bands[i].top, spans[i].first, 1e-3);
      EXPECT_NEAR(bands[i].bottom, spans[i].second, 1e-3);
    }
  }
};

TEST_F(ResultsTablePrintTest, TheTableShowsTheWholeBuildingOrEachSquareMetre) {
  struct Case {
    Integer perBuilding;
    const char* title;
    double dayPower, nightPower, energy;  // total energy of the radiators
    const char* powerUnit;
    const char* energyUnit;
  } cases[] = {
      // 25 W/m² x 2000 m² = 50 kW; 120 kWh/m² x 2000 m² = 240 MWh.
      {1, "Hela byggnaden", 50, 40, 240, "[kW]", "[MWh]"},
      {0, "Per m²", 25, 20, 120, "[W/m²]", nullptr},
  };
  for (const Case& c : cases) {
    printer_->KillDoc();
    popt().ResPer_m2 = c.perBuilding;
    PrintResultsTable(false);
    EXPECT_TRUE(boxes_.Prompts().empty());
    EXPECT_EQ(CountOf(c.title), 1);
    EXPECT_EQ(Label(0), std::vector<std::string>{"Radiatorer"});
    EXPECT_EQ(Value(0, 8), c.dayPower);
    EXPECT_EQ(Value(0, 11), c.nightPower);
    EXPECT_EQ(Unit(0), std::vector<std::string>{c.powerUnit});
    EXPECT_EQ(Value(20.3, 14), c.energy);  // the energy block's first row
    if (c.energyUnit != nullptr) {
      EXPECT_EQ(Unit(20.3), std::vector<std::string>{c.energyUnit});
    }
    // Free heat: the sun on row 17, the persons on row 18; 4 W/m² x 2000 = 8 kW.
    EXPECT_EQ(Label(17), std::vector<std::string>{"Sol"});
    EXPECT_EQ(Label(18), std::vector<std::string>{"Personer"});
    EXPECT_EQ(Value(18, 14), c.perBuilding != 0 ? 8 : 4);
    EXPECT_EQ(PageCount(), 1u);
    EXPECT_TRUE(printer_->Documents().empty());  // the caller ends the job
  }
}

TEST_F(ResultsTablePrintTest, EachGroupLiesOnItsBandDrawnBeforeItsRows) {
  popt().ResPer_m2 = 1;
  PrintResultsTable(false);
  ExpectBands(FilledBoxes(kTableRed), {{6.2, 8.85}, {16.35, 19}});
  ExpectBands(FilledBoxes(kTableGreen), {{8.95, 12.6}, {19.1, 22.75}});
  ExpectBands(FilledBoxes(kTableBlue), {{12.7, 14.85}, {22.85, 25}});
  ExpectBands(FilledBoxes(kTableYellow), {{14.95, 15.8}, {25.1, 26}});
  // The heating band before the radiators' row, the electricity band after it.
  EXPECT_LT(IndexesOfBand(kTableRed)[0], IndexOfText("Radiatorer"));
  EXPECT_GT(IndexesOfBand(kTableGreen)[0], IndexOfText("Radiatorer"));
  // A narrower printable area ends the bands a millimetre inside the frame, whose right line
  // stands 0.05 cm inside the area: 18 - 0.05 - 0.1 = 17.85.
  printer_->KillDoc();
  popt().prints().Max_X = 18;
  PrintResultsTable(false);
  ASSERT_EQ(FilledBoxes(kTableRed).size(), 2u);
  EXPECT_NEAR(FilledBoxes(kTableRed)[0].right, 17.85, 1e-3);
}

TEST_F(ResultsTablePrintTest, ThePowerHeadingNotesAConfirmedDesignPower) {
  struct Case {
    Integer fixed;
    const char* heading;
  } cases[] = {{1, "Maxeffekt (dim)"}, {0, "Maxeffekt"}, {2, "Maxeffekt"}};
  for (const Case& c : cases) {
    printer_->KillDoc();
    Bv().EffDim.Fixed = c.fixed;
    PrintResultsTable(false);
    EXPECT_EQ(CountOf(c.heading), 1) << c.fixed;
    EXPECT_EQ(CountOf("Energi"), 1) << c.fixed;
    // The heads of the last column as the day and night heads beside them are written.
    EXPECT_EQ(CountOf("Max"), 1);
    EXPECT_EQ(CountOf("Totalt"), 1);
  }
}

TEST_F(ResultsTablePrintTest, TheResultPageShowsTheCalculationOrAStoredSetInTheChosenUnits) {
  // Stored set 3: the radiators (column 0) 30 W/m² at most by day, 150 kWh/m² in all.
  ResultBars().SetStoredDataMem(0, 3, 1, 30);
  ResultBars().SetStoredDataMem(0, 3, 6, 150000);
  struct Case {
    Integer set;
    Integer powerUnit, energyUnit;
    double dayPower, totalEnergy;
  } cases[] = {
      {0, 0, 1, 25, 120},     // W/m², kWh/m²
      {0, 3, 6, 50, 240},     // kW: 25 x 2000 / 1000; MWh: 120000 x 2000 / 1e6
      {3, 3, 6, 60, 300},     // the stored set: 30 x 2 kW, 150 x 2 MWh
  };
  for (const Case& c : cases) {
    printer_->KillDoc();
    PrintResultPage(false, c.powerUnit, c.energyUnit, c.set);
    EXPECT_TRUE(boxes_.Prompts().empty());
    EXPECT_EQ(CountOf("Resultat"), 1);
    ASSERT_TRUE(Value(0, 8).has_value()) << c.set;
    EXPECT_NEAR(*Value(0, 8), c.dayPower, 1e-6) << c.set;
    ASSERT_TRUE(Value(21.3, 14).has_value()) << c.set;
    EXPECT_NEAR(*Value(21.3, 14), c.totalEnergy, 1e-6) << c.set;
    // The persons before the sun, at rows 17.5 and 18.5.
    EXPECT_EQ(Label(17.5), std::vector<std::string>{"Personer"});
    EXPECT_EQ(Label(18.5), std::vector<std::string>{"Sol"});
  }
  ExpectBands(FilledBoxes(kTableYellow), {{14.95, 16.2}, {25.6, 26.8}});
  // A set beyond the store is told, and the page keeps what was drawn.
  printer_->KillDoc();
  PrintResultPage(false, 0, 1, 26);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "PRINTOUT RESULTS");
  EXPECT_EQ(boxes_.Records()[0].prompt.rfind("Error:", 0), 0u);
  EXPECT_EQ(CountOf("Resultat"), 1);
}

TEST_F(ResultsTablePrintTest, ThePreviewShowsThePagesAsTheyPrint) {
  popt().ResPer_m2 = 1;
  ASSERT_TRUE(PreparePrinter());
  PrintResultsTable(false);
  PrintResultPage(false, 3, 6, 0);
  printer_->EndDoc();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const CanvasPage printed = printer_->Documents().back().pages.front();
  popt().prints().preview = true;
  ASSERT_TRUE(PreparePrinter());
  PrintResultsTable(true);
  PrintResultPage(true, 3, 6, 0);
  EXPECT_EQ(PreviewPage().CurrentPage().ops, printed.ops);
  EXPECT_EQ(printer_->Documents().size(), 1u);  // nothing more reached the printer
}

TEST_F(ResultsTablePrintTest, TheResultSheetsAndTheResultWindowsButtonsPrintThePages) {
  InstallPrintingLinks();
  ASSERT_TRUE(static_cast<bool>(resultOutputLinks().PrintResultsTable));
  resultOutputLinks().PrintResultsTable(0);
  EXPECT_EQ(CountOf("Radiatorer"), 2);  // a row in each block
  printer_->KillDoc();
  popt().StaplesPropPSort = 3;  // kW
  popt().StaplesPropESort = 6;  // MWh
  for (const Integer sheet : {20, 21, 22}) SetSheetSelected(sheet, 1);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  ASSERT_EQ(printer_->Documents()[0].pages.size(), 3u);
  // The power rows in the power unit and the energy rows in the energy unit.
  EXPECT_EQ(Value(0, 8), std::nullopt);  // nothing left on the current page
  bool kw = false, mwh = false, unknown = false;
  for (const TextOp& t : RecordingPrinterTest::Texts()) {
    kw = kw || t.text == "kW";
    mwh = mwh || t.text.find("MWh") != std::string::npos;
    unknown = unknown || t.text == "???";
  }
  EXPECT_TRUE(kw);
  EXPECT_TRUE(mwh);
  EXPECT_FALSE(unknown);
}

// The electricity rows of a Luleå office with solar cells, Wh/m²: chillers 3 000 + 1 000, lighting
// 23 000, appliances 16 000, fans 8 000, extra 608 = 51 608; the cells gave 3 650 of it, so the
// total is 47 958. The printout has no cells row: the total's name says it is net of the cells'
// 3.650 kWh/m², so that the rows above less that are the total (51.608 - 3.650 = 47.958), in
// Swedish and in English as the shipped language files word it. Without cells the name is the
// total's own.
TEST_F(ResultsTablePrintTest, TheElectricityTotalSaysItIsNetOfTheCellsSoItsRowsAddUpToIt) {
  popt().ResPer_m2 = 0;
  ResultatClass& year = YearResult();
  const std::pair<ResultPart, Single> uses[] = {{ResultPart::CoolMachWaterEl, 3000}, {ResultPart::CoolMachEl, 1000},
                                               {ResultPart::LightPart, 23000},      {ResultPart::AuxPart, 16000},
                                               {ResultPart::FanPart, 8000},         {ResultPart::ExtraEl, 608}};
  for (const auto& [part, energy] : uses) year.Part(part).SetEne(0, energy);
  for (const char* file : {"svenska.cod", "english.cod"}) {
    SCOPED_TRACE(file);
    const std::string total = test::ShippedText(file, 1543);
    const std::string net = test::ShippedText(file, 9898);
    ASSERT_FALSE(total.empty());
    ASSERT_NE(net.find("%1"), std::string::npos);
    popt().Language().SetStrings(9898, net);
    year.ElTotal().SetNamn(total);
    for (const Single cells : {3650.0f, 0.0f}) {
      year.SolCellPart().SetEne(0, cells);
      year.ElTotal().SetEne(0, 51608.0f - cells);
      printer_->KillDoc();
      PrintResultsTable(false);
      // The energy block's electricity rows: 5.5 to 10.5 and the total at 11.5, from row 20.3 on.
      double rows = 0.0;
      for (const double r : {5.5, 6.5, 7.5, 8.5, 9.5, 10.5}) {
        ASSERT_TRUE(Value(20.3 + r, 14).has_value()) << r;
        rows += *Value(20.3 + r, 14);
      }
      EXPECT_NEAR(rows, 51.608, 1e-9);
      ASSERT_TRUE(Value(20.3 + 11.5, 14).has_value());
      const double shownTotal = *Value(20.3 + 11.5, 14);
      std::string name = total;
      if (cells != 0.0f) {
        std::string expected = net;
        expected.replace(expected.find("%1"), 2, total);
        expected.replace(expected.find("%2"), 2, "3.650");
        name = expected;
      }
      EXPECT_EQ(Label(20.3 + 11.5), std::vector<std::string>{name});
      // Each figure written with four significant digits (47.96): the sum within their half steps.
      EXPECT_NEAR(rows - cells / 1000.0, shownTotal, 0.006) << "the rows less the cells against the total";
      // The result page names its total alike, in its unit and rounding (kWh/m², two decimals).
      popt().ResDecimals = 2;
      printer_->KillDoc();
      PrintResultPage(false, 0, 1, 0);
      const std::vector<std::string> page = Label(21.3 + 11.5);
      ASSERT_EQ(page.size(), 1u);
      EXPECT_EQ(page[0].rfind(cells != 0.0f ? net.substr(0, net.find("%1")) + total : total, 0), 0u) << page[0];
      EXPECT_EQ(page[0].find(" 3.65") != std::string::npos, cells != 0.0f) << page[0];
    }
  }
}

}  // namespace
}  // namespace qn7
