// The year and month windows' content as data: the legend grid's row map, the series design the
// bars and swatches share, the chart grids and value tables, the workbook the export opens (read
// back from the file) and the printed page's positions.
#include "results/balance/balance_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "printing/balance_page.h"
#include "results/balance/balance_sheet_export.h"
#include "results/output/bar_charts.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/openpyxl_cells.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

class BalanceWindowContent : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    YearResult();
  }
};

TEST_F(BalanceWindowContent, TheLegendRowsNameTheirLabelsSwatchesAndComponents) {
  const struct {
    int row, array, swatch, column;
  } cases[] = {
      {0, 0, 0, 0},    {1, 1, 1, 9},    {7, 7, 7, 3},    {8, 23, 23, 2},   {9, 24, 24, 1},
      {10, 18, 1, 0},  // the gains sum: no swatch of its own
      {11, 8, 8, 10},  {20, 17, 17, 19}, {21, 22, 22, 20}, {22, 21, 21, 21},
      {23, 19, 1, 0},  // the losses sum
      {24, 1, 1, 0},   {-1, 1, 1, 0},   // outside the grid: the first row's labels and swatch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(LegendRowArray(c.row), c.array);
    EXPECT_EQ(LegendRowSwatch(c.row), c.swatch);
    EXPECT_EQ(LegendRowColumn(c.row), c.column);
  }
}

TEST_F(BalanceWindowContent, TheSeriesDesignSplitsColoursByteWiseAndEdgesInThePatternColour) {
  // Colorit keeps the low three bytes: 16576 = (192, 64, 0).
  EXPECT_EQ(Colorit(16576), 16576);
  EXPECT_EQ(Colorit(16777215), 16777215);
  EXPECT_EQ(Colorit(0x7F00FF00), 0x00FF00) << "a fourth byte has no effect";

  RecordingChart chart;
  ChartGrid grid(2, 20);
  chart.SetChartData(grid);
  DesignStaple(chart, 19, 2, 14, 16711935, 16711935);
  const SeriesLook look = chart.Look(19);
  EXPECT_EQ(look.brushStyle, brush_style::Pattern);
  EXPECT_EQ(look.brushPattern, 14);
  EXPECT_EQ(look.fillColour, 16711935);
  EXPECT_EQ(look.edgeColour, 16711935) << "the bar's edge takes the pattern colour";

  // Free cooling: a plain bar with a hatched swatch; storage black on black.
  const SeriesDesign free = BalanceRowDesign(13);
  EXPECT_EQ(free.series, 12);
  EXPECT_EQ(free.brushStyle, brush_style::Solid);
  EXPECT_EQ(free.swatchFillStyle, kSwatchDownHatch);
  const SeriesDesign storage = BalanceRowDesign(22);
  EXPECT_EQ(storage.series, 21);
  EXPECT_EQ(storage.fillColour, 0);
  EXPECT_EQ(BalanceRowDesign(10).series, 0);
}

TEST_F(BalanceWindowContent, TheYearViewHasThreeBarsTheTableAndEveryBarDesigned) {
  hotWater().HeatBalance = 25;
  ResultatClass& r = YearResult();
  for (Integer p : {0, 1, 2}) {
    r.HeatRad().SetEne(p, 4000);
    r.Transmission(1, 6).SetEne(p, 4000);
  }
  const YearBalanceView view = BuildYearBalanceView();
  ASSERT_EQ(view.grid.Rows(), 4);
  ASSERT_EQ(view.grid.Cols(), 22);
  EXPECT_EQ(view.grid.At(0, 0).ToString(), "+");
  EXPECT_EQ(view.grid.At(1, 0).ToString(), "Dag");
  EXPECT_EQ(view.grid.At(3, 0).ToString(), "Totalt");
  EXPECT_EQ(view.grid.At(0, 9).ToString(), "Radiatorvärme");
  EXPECT_NEAR(view.grid.At(2, 9).ToDouble(), 4.0, 1e-6);
  // Rad1: text, day, night, year, unit.
  const std::vector<std::string> rad1 = {"Radiatorvärme", "4.00", "4.00", "4.00", "kWh/m²"};
  EXPECT_EQ(view.table.rad[1], rad1);
  EXPECT_EQ(view.table.Text(kHeatInRow, 0), "Värme till byggnaden");
  EXPECT_EQ(view.table.Text(kHeatOutRow, 0), "Värme från byggnaden");
  EXPECT_EQ(view.table.Text(22, 3), "0.00") << "the year column shows no storage";
  EXPECT_EQ(view.table.Text(0, 4), "Dag");

  RecordingChart chart;
  DrawBalanceChart(chart, view.grid);
  EXPECT_EQ(chart.ChartType(), chart_type::Bar2d);
  EXPECT_TRUE(chart.Stacking());
  EXPECT_FALSE(chart.ShowLegend());
  EXPECT_EQ(chart.RowCount(), 3);
  EXPECT_EQ(chart.ColumnCount(), 21);
  EXPECT_EQ(chart.Look(9).fillColour, 255);
  EXPECT_EQ(chart.Look(9).brushPattern, 13);
  EXPECT_EQ(chart.Look(17).fillColour, 16576);
  EXPECT_NEAR(chart.Value(1, 13), -4.0, 1e-6) << "walls, f = 1: no hot water";
}

TEST_F(BalanceWindowContent, TheMonthViewHasTwelveMonthsAndTheYearWindowsComponentChartSixteen) {
  hotWater().HeatBalance = 100;
  MonthResults(1, 3).HeatRad().SetEne(0, 800);
  MonthResults(1, 3).Transmission(1, 6).SetEne(0, 500);
  MonthResults(1, 3).CoolCh().SetEne(0, 70);
  const MonthBalanceView view = BuildMonthBalanceView();
  ASSERT_EQ(view.grid.Rows(), 13);
  ASSERT_EQ(view.grid.Cols(), 22);
  EXPECT_EQ(view.grid.At(1, 0).ToString(), "Jan");
  EXPECT_EQ(view.grid.At(12, 0).ToString(), "Dec");
  EXPECT_EQ(view.table.Text(1, 3), "0.80");
  EXPECT_EQ(view.table.Text(18, 3), "0.00") << "ground slab";
  EXPECT_EQ(view.table.Text(0, 5), "Maj");
  EXPECT_EQ(view.table.Text(5, 13), "kWh/m²");
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(view.grid.At(m, 21).ToDouble(), 0.0) << "no monthly storage";

}

// In the English program the windows' rows, headings and months are the language file's texts;
// the names the rows are known by stay Swedish, and a text the file lacks shows as it stands.
TEST_F(BalanceWindowContent, TheTablesSpeakTheLanguageTheirTextsAreLoadedIn) {
  Language& texts = popt().Language();
  for (const auto& [n, text] : std::vector<std::pair<Integer, const char*>>{
           {5433, "Radiator heat"}, {4039, "Ground slab"}, {9820, "Heat from the building"}, {481, "Day"},
           {2872, "Total"}, {9821, "Imbalance"}, {3821, "January"}, {3825, "May"}, {3830, "October"}})
    texts.SetStrings(n, text);
  const YearBalanceView year = BuildYearBalanceView();
  EXPECT_EQ(year.table.Text(1, 0), "Radiator heat");
  EXPECT_EQ(year.table.Text(18, 0), "Transmission Ground slab");
  EXPECT_EQ(year.table.Text(kHeatOutRow, 0), "Heat from the building");
  EXPECT_EQ(year.table.Text(0, 4), "Day");
  EXPECT_EQ(year.table.Text(0, 6), "Total");
  EXPECT_EQ(year.grid.At(0, 9).ToString(), "Radiator heat");
  EXPECT_EQ(year.grid.At(3, 0).ToString(), "Total");
  // No line for the storage row's text: its Swedish name.
  EXPECT_EQ(year.table.Text(22, 0), "Lagring");
  EXPECT_EQ(BalanceComponentText(9), "Radiatorvärme") << "the name itself stays";
  // Months take the first three letters of their names: "May", "Oct"; a name without a line its
  // Swedish short form.
  const MonthBalanceView month = BuildMonthBalanceView();
  EXPECT_EQ(month.table.Text(0, 1), "Jan");
  EXPECT_EQ(month.table.Text(0, 5), "May");
  EXPECT_EQ(month.table.Text(0, 10), "Oct");
  EXPECT_EQ(month.grid.At(10, 0).ToString(), "Oct");
  EXPECT_EQ(month.table.Text(0, 12), "Dec");
  EXPECT_EQ(ShownBalanceText(kImbalanceText), "Imbalance");
  EXPECT_EQ(ShownBalanceText("Något annat"), "Något annat");
}

// ---- The export: the file a user gets, read back ---------------------------------------------

class BalanceExport : public BalanceWindowContent {
 protected:
  void SetUp() override {
    BalanceWindowContent::SetUp();
    settingsStartupState().Ps_TempFolder = folder.path().string();
  }
  test::ScratchFolder folder;
  RecordingShell shell;
  ScopedShellService scopedShell{shell};
};

TEST_F(BalanceExport, TheYearTableFillsB4ToE27BelowItsHeadsAsTheWindowShowsIt) {
  YearResult().HeatRad().SetEne(0, 4000);
  const YearBalanceView view = BuildYearBalanceView();
  MemoryWorksheet sheet("Blad1");
  WriteBalanceSheet(sheet, view.table, BalanceSheetKind::Year);
  Long lastRow = 0, lastColumn = 0, firstTableColumn = 99;
  for (const auto& [at, cell] : sheet.Cells()) {
    lastRow = std::max(lastRow, at.first);
    lastColumn = std::max(lastColumn, at.second);
    if (at.first > 3) firstTableColumn = std::min(firstTableColumn, at.second);
  }
  EXPECT_EQ(lastRow, 27);
  EXPECT_EQ(lastColumn, 5);
  EXPECT_EQ(firstTableColumn, 2) << "column A holds the heads alone";
  EXPECT_EQ(sheet.Formula(4, 2).ToString(), "") << "B4 stays empty";
  EXPECT_EQ(sheet.Formula(4, 3).ToString(), "Dag");
  EXPECT_EQ(sheet.Formula(4, 5).ToString(), "Totalt");
  EXPECT_EQ(sheet.Formula(5, 2).ToString(), "Radiatorvärme");
  EXPECT_EQ(sheet.Formula(5, 5).ToDouble(), 4.0) << "a shown figure becomes a number";
  EXPECT_EQ(sheet.Formula(14, 2).ToString(), "Värme till byggnaden");
  EXPECT_EQ(sheet.Formula(27, 2).ToString(), "Värme från byggnaden");
}

TEST_F(BalanceExport, TheMonthTableOpensAsAWorkbookWithTheUnitInColumnO) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  MonthResults(1, 1).HeatRad().SetEne(0, 1234);
  appState().Ps_AktuelProjectFile = "/hus/kontor.qn7";  // the project line in A1
  const MonthBalanceView view = BuildMonthBalanceView();
  const std::filesystem::path file = ExportBalanceSheet(view.table, BalanceSheetKind::Month);
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].target, file);
  EXPECT_EQ(appState().Ps_ExcelApplication, file.string());
  ASSERT_TRUE(test::ZipArchiveIsValid(file));
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  ASSERT_TRUE(sheet && strings);
  EXPECT_NE(sheet->find("<dimension ref=\"A1:O27\"/>"), std::string::npos) << *sheet;
  EXPECT_NE(strings->find(">Jan<"), std::string::npos);
  EXPECT_NE(strings->find(">/hus/kontor.qn7<"), std::string::npos);
  EXPECT_NE(strings->find(">kWh/m²<"), std::string::npos);
  EXPECT_NE(strings->find(">Avloppsförluster<"), std::string::npos);
  EXPECT_NE(sheet->find("<c r=\"C5\"><v>1.23</v>"), std::string::npos) << "January's radiators, as shown";
  // A second export leaves the first workbook alone.
  const std::filesystem::path second = ExportBalanceSheet(view.table, BalanceSheetKind::Month);
  EXPECT_NE(second, file);
  EXPECT_TRUE(std::filesystem::exists(file));
}

// The year's and the month's workbooks, read back, head their sheet as the program's other
// workbooks do: the project (here one without a file), its edit stamp (a never-edited project is a
// new project, no digits of the marker 999999999999) and the unit of the table's figures.
TEST_F(BalanceExport, BothWorkbooksHeadTheirSheetWithProjectStampAndUnitInBothLanguages) {
  appState().Ps_AktuelProjectFile.clear();
  Pv().Pv_ChangeTime = 999999999999.0;
  const struct {
    const char* language;
    BalanceSheetKind kind;
    const char* project;
    const char* changed;
    const char* unit;
  } cases[] = {
      {"svenska", BalanceSheetKind::Year, "Projekt: (projektet har ingen fil)", "Ändrad: Nytt projekt", "Energier [kWh/m²]"},
      {"svenska", BalanceSheetKind::Month, "Projekt: (projektet har ingen fil)", "Ändrad: Nytt projekt", "Energier [kWh/m²]"},
      {"english", BalanceSheetKind::Year, "Project: (the project has no file)", "Changed: New project", "Energies [kWh/m²]"},
      {"english", BalanceSheetKind::Month, "Project: (the project has no file)", "Changed: New project", "Energies [kWh/m²]"},
  };
  std::vector<std::filesystem::path> books;
  std::vector<std::string> sheets;
  for (const auto& c : cases) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(c.language), 2);
    books.push_back(c.kind == BalanceSheetKind::Year ? ExportBalanceSheet(BuildYearBalanceView().table, c.kind)
                                                     : ExportBalanceSheet(BuildMonthBalanceView().table, c.kind));
    sheets.push_back(std::string(c.language) == "english" ? "Sheet1" : "Blad1");
  }
  const std::vector<test::OpenpyxlBook> read = test::ReadAllWithOpenpyxl(books);
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(books[i].filename().string());
    ASSERT_TRUE(read[i].read) << read[i].why;
    const auto text = [&](const char* ref) {
      const test::OpenpyxlCell* c = read[i].At(sheets[i], ref);
      return c == nullptr ? std::string("(none)") : c->text;
    };
    EXPECT_EQ(text("A1"), cases[i].project);
    EXPECT_EQ(text("A2"), cases[i].changed);
    EXPECT_EQ(text("A3"), cases[i].unit);
  }
}

// ---- The printed page ------------------------------------------------------------------------

constexpr double kTwipsPerCm = 1440 / 2.54;

struct PrintedText {
  double xCm, yCm;
  std::string text;
  bool bold;
  double widthCm;
};

std::vector<PrintedText> TextsOf(const CanvasPage& page) {
  RecordingCanvas measure(1000, 1000);
  std::vector<PrintedText> texts;
  for (const CanvasOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) {
      measure.SetFont(t->font);
      texts.push_back({t->at.x / kTwipsPerCm, t->at.y / kTwipsPerCm, t->text, t->font.bold,
                       measure.TextWidthTwips(t->text) / kTwipsPerCm});
    }
  return texts;
}

const PrintedText* Find(const std::vector<PrintedText>& texts, const std::string& text) {
  for (const PrintedText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// The frame's footer line stands at 28 cm: the 23 rows half a centimetre apart end above it, and
// no text of a row runs into the next (the month's thirteen columns of figures such as -10.44
// beside labels such as "Transmission Bottenplatta").
TEST_F(BalanceWindowContent, ThePrintedPagesEndAboveTheFooterWithRowsThatDoNotRunTogether) {
  MonthResults(1, 1).HeatRad().SetEne(0, 1110);
  MonthResults(1, 12).HeatRad().SetEne(0, 2220);
  MonthResults(1, 3).HeatRad().SetEne(0, -10440);  // a wide figure: -10.44
  const MonthBalanceView month = BuildMonthBalanceView();
  const YearBalanceView year = BuildYearBalanceView();
  RecordingCanvas chart(9000, 6000);
  chart.Line(0, 0, 9000, 6000);
  const Picture picture = chart.Snapshot();

  for (const BalanceSheetKind kind : {BalanceSheetKind::Year, BalanceSheetKind::Month}) {
    const bool isMonth = kind == BalanceSheetKind::Month;
    SCOPED_TRACE(isMonth ? "month" : "year");
    RecordingPrinter printer;
    printer.SetScaleMode(scale_mode::Centimetres);
    PrintBalanceTable(printer, picture, isMonth ? month.table : year.table, kind);
    printer.EndDoc();
    ASSERT_EQ(printer.Documents().size(), 1u);
    const CanvasPage& page = printer.Documents()[0].pages.at(0);
    const std::vector<PrintedText> texts = TextsOf(page);

    const PrintedText* first = Find(texts, "Radiatorvärme");
    const PrintedText* heatIn = Find(texts, "Värme till byggnaden");
    const PrintedText* last = Find(texts, "Värme från byggnaden");
    ASSERT_TRUE(first && heatIn && last);
    // Rows 1, 10 and 23, half a centimetre apart: 22 × 0.5 = 11 cm from the first to the last.
    EXPECT_NEAR(heatIn->yCm - first->yCm, 4.5, 1e-6);
    EXPECT_NEAR(last->yCm - first->yCm, 11.0, 1e-6);
    // A 10 pt line is about 0.42 cm high, an 8 pt one 0.34: the last row ends before 28 cm.
    EXPECT_LT(last->yCm + 0.42, 28.0);
    EXPECT_FALSE(first->bold);
    EXPECT_TRUE(heatIn->bold);
    EXPECT_TRUE(last->bold);
    EXPECT_NEAR(first->xCm, isMonth ? 2.0 : 4.0, 1e-6);
    // Within a row the texts follow one another with room between them, and all of them end
    // inside the frame, whose right edge stands near 19.8 cm on an A4 page.
    for (const PrintedText& a : texts) {
      EXPECT_LT(a.xCm + a.widthCm, 19.5) << a.text;
      for (const PrintedText& b : texts) {
        if (&a == &b || std::abs(a.yCm - b.yCm) > 1e-6 || a.xCm > b.xCm) continue;
        EXPECT_LT(a.xCm + a.widthCm, b.xCm) << '"' << a.text << "\" runs into \"" << b.text << '"';
      }
    }
    if (isMonth) {
      const PrintedText* jan = Find(texts, "Jan");
      const PrintedText* dec = Find(texts, "Dec");
      const PrintedText* janValue = Find(texts, "1.11");
      const PrintedText* decValue = Find(texts, "2.22");
      const PrintedText* marchFloor = Find(texts, "-10.44");
      ASSERT_TRUE(jan && dec && janValue && decValue && marchFloor);
      EXPECT_TRUE(jan->bold);
      EXPECT_LT(jan->yCm, first->yCm);
      // A month's figures stand under its heading, right-aligned with it.
      EXPECT_NEAR(janValue->xCm + janValue->widthCm, jan->xCm + jan->widthCm, 1e-6);
      EXPECT_NEAR(decValue->xCm + decValue->widthCm, dec->xCm + dec->widthCm, 1e-6);
      EXPECT_GT(dec->xCm, jan->xCm + 10);
    } else {
      ASSERT_TRUE(Find(texts, "Totalt"));
    }

    // The chart at its print size, then 21 swatches (no swatch for the two sums).
    std::vector<const PictureOp*> pictures;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
    ASSERT_EQ(pictures.size(), 22u);
    EXPECT_NEAR(pictures[0]->at.x / kTwipsPerCm, 2.0, 1e-6);
    EXPECT_NEAR(pictures[0]->at.y / kTwipsPerCm, isMonth ? 4.5 : 5.0, 1e-6);
    EXPECT_NEAR(pictures[0]->widthTwips, 9000, 1e-6);
    EXPECT_NEAR(pictures[1]->at.x / kTwipsPerCm, isMonth ? 1.5 : 3.0, 1e-6);
    EXPECT_NEAR(pictures[1]->at.y / kTwipsPerCm, first->yCm, 1e-6);
    EXPECT_NEAR(pictures.back()->at.y / kTwipsPerCm, last->yCm - 0.5, 1e-6) << "row 22, storage";
  }
}

TEST_F(BalanceWindowContent, APrintedSwatchIsItsColourInAFrameWithFiveDiagonalsWhenHatched) {
  const struct {
    int fillStyle;
    std::size_t diagonals;
  } cases[] = {{kSwatchPlain, 0}, {kSwatchDownHatch, 5}, {kSwatchUpHatch, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fillStyle);
    const Picture swatch = BalanceSwatchPicture(255, c.fillStyle);
    ASSERT_TRUE(swatch.drawing);
    std::size_t filled = 0, frames = 0, lines = 0;
    for (const CanvasOp& op : swatch.drawing->ops) {
      if (const auto* r = std::get_if<RectOp>(&op)) {
        if (r->brush.style == 0 && r->brush.colour == 255) ++filled;
        else ++frames;
      }
      if (const auto* l = std::get_if<LineOp>(&op)) {
        EXPECT_EQ(l->pen.colour, 0);
        ++lines;
      }
    }
    EXPECT_EQ(filled + frames, 2u);
    EXPECT_EQ(lines, c.diagonals);
  }
}

}  // namespace
}  // namespace qn7
