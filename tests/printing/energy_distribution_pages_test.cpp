// The energy distribution's two printed pages against a hand-worked year: the shares of the losses
// counted (the rows add up to the whole), the day and night parts of the whole day's total, the
// detailed page's east and west rows beside each other's names, the layouts with and without the
// day parts and the ventilation, and the printed page: frame, panel and charts where the page puts
// them, and its end by the one-document choice.
#include "printing/energy_distribution_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "printing/energy_distribution_print.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printing_links.h"
#include "printing/printout_fixture.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// Result part 1, Wh/m² a year, day 60 % and night 40 % of each: walls 3000 (south 900, east 700,
// west 600, north 800), windows 1000 (300, 250, 250, 200), doors 500 (200, 100, 100, 100), floor
// 1000, roof 1500 (construction 1200, roof windows 300): transmission 7000; leakage 1500,
// ventilation 1000, waste water 500. With the ventilation the losses are 10 000 (1 % = 100),
// without it 9000 (1 % = 90).
class EnergyDistributionPages : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    // Part 1 holds the energies at fixed indexes, with group totals stored beside their rows: 6
    // sums 2 to 5, 11 sums 7 to 10, 16 sums 12 to 15, 24 sums 22 and 23, and 0 sums 1, 6, 11, 16
    // and 24. Nothing here derives a total, so changing one row means changing its group total,
    // index 0 and the expected shares by hand.
    ResultatClass& r = YearResult();
    const std::pair<int, Single> parts[] = {{6, 3000}, {2, 900}, {3, 700},  {4, 600},   {5, 800}, {11, 1000},
                                            {7, 300},  {8, 250}, {9, 250},  {10, 200},  {16, 500}, {12, 200},
                                            {13, 100}, {14, 100}, {15, 100}, {1, 1000}, {24, 1500}, {22, 1200},
                                            {23, 300}, {0, 7000}};
    for (const auto& [n, e] : parts) Split(r.Transmission(1, n), e);
    Split(r.OfriVent(1), 1500);
    Split(r.Vent(1), 1000);
    // The waste water takes no part number, so part 2 sees the same 500 Wh/m² and its losses come
    // to 4500, not 4000.
    Split(r.HeatWaterWaist(), 500);
    // Only the whole-day slot is written for part 2, so a test that draws this part with day and
    // night columns would need those slots filled first.
    r.Transmission(2, 6).SetEne(0, 4000);  // the other part: only walls
    r.Transmission(2, 0).SetEne(0, 4000);
    // With 0 each SelfPrint ends its own document, so the output is found in Documents(); with 1
    // the document stays open and the page is found in FinishedPages().
    printState().AllsidesValue = 0;
  }
  // Slot 0 is the whole day, 1 the day and 2 the night. The products are rounded to single
  // precision, so day plus night can miss the whole by a hair; comparisons of the three need a
  // tolerance wider than the 1e-9 used for whole-day sums.
  static void Split(FysikalClass& part, Single energy) {
    part.SetEne(0, energy);
    part.SetEne(1, energy * 0.6f);
    part.SetEne(2, energy * 0.4f);
  }
  // The cast to a reference throws std::bad_cast if the page was given another kind of chart, so a
  // wrong chart factory fails the test at once.
  static RecordingChart& Recorded(DistributionPageForm& page, const char* chart) {
    return dynamic_cast<RecordingChart&>(page.Chart(chart));
  }
  static std::string Cell(DistributionPageForm& page, const char* name, int i) {
    return page.Form().Caption(ControlId(name, i));
  }
  // The texts drawn in a picture of the page, by where they start (twips of the picture).
  static std::vector<TextOp> PictureTexts(const PictureOp& p) {
    std::vector<TextOp> out;
    // A picture operation may carry no picture or no recorded drawing; it then yields an empty
    // list, and the caller's search for a text fails instead of following a null pointer.
    if (p.picture && p.picture->drawing)
      for (const CanvasOp& op : p.picture->drawing->ops)
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
  }
  // The pictures keep the order in which they were drawn, and the tests rely on it: index 0 is the
  // panel, and the charts follow.
  std::vector<PictureOp> Pictures(const CanvasPage& page) const {
    std::vector<PictureOp> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) out.push_back(*p);
    return out;
  }
};

TEST_F(EnergyDistributionPages, SharesAreWrittenByTheirSize) {
  // Above 0.1 a share gets one decimal, while 0.1 itself, smaller shares and the negative one get
  // two; zero is a bare 0 without a per-cent sign. 9.96 shows that rounding may carry into another
  // digit, giving 10.0%.
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},          {10, "10.0%"},    {12.4, "12.4%"},  {57.6, "57.6%"}, {9.96, "10.0%"},
               {29.8, "29.8%"},
               {5.56, "5.6%"},    {0.11, "0.1%"},   {0.1, "0.10%"},   {0.05, "0.05%"}, {-3, "-3.00%"}};
  for (const auto& c : cases) EXPECT_EQ(DistributionPageShare(c.value), c.text) << c.value;
}

TEST_F(EnergyDistributionPages, TheSummaryRowsAreSharesOfTheLossesCountedAndAddUpToTheWhole) {
  const struct {
    Integer vent;
    const char* walls;
    const char* windowsAndDoors;
    const char* floor;
    const char* leak;
    const char* drain;
    // One per cent is 3.6 degrees, and the pie is turned by half the leakage's slice from -180: 15
    // % is 54 degrees, half of it 27, hence -207.
    double pieStart;
    int series;
  } cases[] = {
      // 3000/100, 1500/100, 1000/100, 1500/100, 500/100; -180 - 3.6 * 15 / 2 = -207.
      {1, "30.0%", "15.0%", "10.0%", "15.0%", "5.0%", -207, 8},
      // 3000/90 = 33.3, 1500/90 = 16.7, 1000/90 = 11.1, 500/90 = 5.56; -180 - 1.8 * 16.67 = -210.
      {0, "33.3%", "16.7%", "11.1%", "16.7%", "5.6%", -210, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vent);
    PrintEnergyDistrub1 page;
    page.DrawAll(c.vent, 0);
    EXPECT_EQ(Cell(page, "Totvarde", 0), c.walls);
    EXPECT_EQ(Cell(page, "Totvarde", 1), c.windowsAndDoors);
    EXPECT_EQ(Cell(page, "Totvarde", 2), c.floor);
    EXPECT_EQ(Cell(page, "Totvarde", 5), c.leak);
    EXPECT_EQ(Cell(page, "Totvarde", 7), c.drain);
    // On this page index 6 is the ventilation and 7 the waste water; the detailed page has them
    // the other way round. Without ventilation the cell reads an asterisk instead of a share, and
    // the row's name and shape are hidden.
    EXPECT_EQ(Cell(page, "Totvarde", 6), c.vent == 1 ? "10.0%" : "*");
    EXPECT_EQ(page.Form().Visible(ControlId("Benamning", 6)), c.vent == 1);
    EXPECT_EQ(page.Form().Visible(ControlId("Shape", 6)), c.vent == 1);
    EXPECT_NEAR(page.PieStartAngle(), c.pieStart, 0.01);
    // The total column stands at the day column's place, the day and night columns hidden.
    EXPECT_DOUBLE_EQ(page.Form().Left(ControlId("Totvarde", 3)), 2700);
    EXPECT_DOUBLE_EQ(page.Form().Left("TotValueL"), 2700);
    EXPECT_FALSE(page.Form().Visible(ControlId("Dagvarde", 0)));
    // One bar of the components; all transmission adds nothing, so the stack ends at 100 %.
    RecordingChart& bars = Recorded(page, "Chart");
    ASSERT_EQ(bars.RowCount(), 1);
    ASSERT_EQ(bars.ColumnCount(), c.series);
    EXPECT_EQ(bars.ChartType(), chart_type::Bar2d);
    EXPECT_TRUE(bars.Stacking());
    EXPECT_EQ(bars.Scale(ChartAxis::Y).maximum, 100);
    // The axis must not scale itself, or the fixed maximum of 100 would give way to one chosen
    // from the data.
    EXPECT_FALSE(bars.Scale(ChartAxis::Y).automatic);
    double stacked = 0;
    for (int s = 1; s <= c.series; ++s) stacked += bars.Value(1, s);
    EXPECT_NEAR(stacked, 100, 1e-9);
    // Dropping the ventilation removes a column before this one, so the transmission total moves
    // from 4 to 3. It has to be zero in the stack because its components are already there: 70 %
    // more would take the bar to 170.
    EXPECT_DOUBLE_EQ(bars.Value(1, c.vent == 1 ? 4 : 3), 0) << "all transmission";
    // Colours hold red in the lowest byte and blue in the highest, so 0xFF0000 is blue. The walls
    // are the last series in both layouts, whether that is the eighth or the seventh.
    EXPECT_EQ(bars.Look(c.series).fillColour, 0xFF0000) << "the walls blue";
    EXPECT_EQ(bars.Look(1).fillColour, 0xFFFF80) << "the waste water (128, 255, 255)";
    // The pie: transmission 7000, ventilation 1000 or none, leakage, waste water, of the whole.
    const ChartGrid& pie = page.PieValues();
    double slices = 0;
    for (int k = 1; k <= 4; ++k) slices += pie.At(0, k).ToDouble();
    EXPECT_NEAR(slices, 100, 1e-9);
    // Without ventilation the transmission is 7000 / 90 = 77.8 %. The pie keeps its four slices
    // and gives the ventilation 0, whereas the bar chart drops the column.
    EXPECT_NEAR(pie.At(0, 1).ToDouble(), c.vent == 1 ? 70 : 700.0 / 9, 1e-9);
    EXPECT_DOUBLE_EQ(pie.At(0, 2).ToDouble(), c.vent == 1 ? 10 : 0);
  }
}

TEST_F(EnergyDistributionPages, DayAndNightAreSharesOfTheWholeDaysTotal) {
  PrintEnergyDistrub1 page;
  page.DrawAll(1, 1);
  // Walls 1800 by day and 1200 by night of 10 000.
  EXPECT_EQ(Cell(page, "Dagvarde", 0), "18.0%");
  EXPECT_EQ(Cell(page, "Nattvarde", 0), "12.0%");
  EXPECT_EQ(Cell(page, "Totvarde", 0), "30.0%");
  EXPECT_EQ(Cell(page, "Dagvarde", 7), "3.0%");
  EXPECT_EQ(Cell(page, "Nattvarde", 7), "2.0%");
  EXPECT_TRUE(page.Form().Visible(ControlId("Dagvarde", 6)));
  // With the day and night columns shown, the totals stand at 4860; without them they move to
  // 2700.
  EXPECT_DOUBLE_EQ(page.Form().Left(ControlId("Totvarde", 0)), 4860);
  RecordingChart& bars = Recorded(page, "Chart");
  // The rows are day, night and whole day in that order, so the total is row 3 here but row 1 when
  // the day parts are left out.
  ASSERT_EQ(bars.RowCount(), 3);
  // To the single precision the energies are kept in.
  for (int s = 1; s <= 8; ++s) EXPECT_NEAR(bars.Value(1, s) + bars.Value(2, s), bars.Value(3, s), 1e-5) << s;
  // Day and night are divided by the whole day's losses, not by their own, so their bars end at 60
  // and 40 instead of both reaching 100.
  double day = 0, night = 0;
  for (int s = 1; s <= 8; ++s) day += bars.Value(1, s), night += bars.Value(2, s);
  EXPECT_NEAR(day, 60, 1e-5);
  EXPECT_NEAR(night, 40, 1e-5);
}

TEST_F(EnergyDistributionPages, WithoutLossesNothingIsDividedAndEveryCellShowsZero) {
  // The reset discards the year filled in by SetUp and leaves total losses of zero, the divisor of
  // each share.
  ResetAllState();
  printState().AllsidesValue = 0;
  PrintEnergyDistrub1 summary;
  summary.DrawAll(1, 1);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(Cell(summary, "Totvarde", i), "0") << i;
  // With no leakage there is no half slice to turn by, so the pie starts at exactly -180, and its
  // values stay empty cells instead of zeros.
  EXPECT_DOUBLE_EQ(summary.PieStartAngle(), -180);
  EXPECT_TRUE(summary.PieValues().At(0, 1).IsEmpty());
  PrintEnergyDistrub2 detail;
  detail.DrawAll(1, 0);
  for (int i = 6; i <= 28; ++i) EXPECT_EQ(Cell(detail, "Totvarde", i), "0") << i;
}

TEST_F(EnergyDistributionPages, TheDetailedRowsStandBesideTheirNamesAndTheStackEndsAtTheWhole) {
  PrintEnergyDistrub2 page;
  page.DrawAll(1, 1);
  MapFormLayout& f = page.Form();
  // The second row of each direction group: the east name beside the share of T(3), T(8), T(13).
  const struct {
    // The indexes of share and name cross for east and west, so a row must be matched by its top.
    // Only the walls differ in value, 7.0 % against 6.0 %; the windows and the doors have equal
    // shares both ways, so there only the tops and captions would reveal a swap.
    int cell;
    int name;
    double top;
    const char* share;
    const char* caption;
  } rows[] = {{15, 16, 720, "7.0%", "öster"},  {16, 15, 1020, "6.0%", "väster"}, {19, 20, 2460, "2.5%", "öster"},
              {20, 19, 2760, "2.5%", "väster"}, {25, 26, 4200, "1.0%", "öster"},  {26, 25, 4500, "1.0%", "väster"},
              {22, 22, 6000, "12.0%", "takkonstruktion"}, {9, 9, 7080, "70.0%", "Transmission totalt"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cell);
    EXPECT_EQ(Cell(page, "Totvarde", r.cell), r.share);
    EXPECT_DOUBLE_EQ(f.Top(ControlId("Totvarde", r.cell)), r.top);
    EXPECT_DOUBLE_EQ(f.Top(ControlId("Benamning", r.name)), r.top);
    EXPECT_EQ(Cell(page, "Benamning", r.name), r.caption);
  }
  EXPECT_EQ(Cell(page, "Dagvarde", 13), "18.0%");
  EXPECT_EQ(Cell(page, "Nattvarde", 13), "12.0%");
  RecordingChart& bars = Recorded(page, "Chart");
  ASSERT_EQ(bars.ColumnCount(), 8);
  ASSERT_EQ(bars.RowCount(), 3);
  // The groups are walls 30, windows 10, doors 5, floor 10, roof 15, leakage 15, ventilation 10
  // and waste water 5. Unlike the summary, no column is spent on the transmission total.
  double whole = 0;
  for (int s = 1; s <= 8; ++s) whole += bars.Value(3, s);
  EXPECT_NEAR(whole, 100, 1e-9) << "the eight groups make the whole loss";
  EXPECT_EQ(bars.Look(3).patternColour, 0x0000C0) << "the leakage's dark red lines";
  EXPECT_EQ(bars.Look(6).fillColour, 0x0080FF) << "the doors orange";
  EXPECT_DOUBLE_EQ(f.Width("Line4"), 5700 - 540);
  EXPECT_DOUBLE_EQ(f.Width(ControlId("Shape1", 1)), 5535);
}

TEST_F(EnergyDistributionPages, WithoutVentilationTheDetailedPageLeavesItsRowAndSeriesOut) {
  PrintEnergyDistrub2 page;
  page.DrawAll(0, 0);
  MapFormLayout& f = page.Form();
  // 3000 / 90 = 33.3 and 500 / 90 = 5.56 of the losses without the ventilation.
  EXPECT_EQ(Cell(page, "Totvarde", 13), "33.3%");
  EXPECT_EQ(Cell(page, "Totvarde", 6), "5.6%");
  // Index 7 is the ventilation's row on this page; 6 is the waste water.
  for (const char* name : {"Benamning", "Totvarde", "Shape"}) EXPECT_FALSE(f.Visible(ControlId(name, 7))) << name;
  EXPECT_FALSE(f.Visible(ControlId("Shape1", 2)));
  EXPECT_DOUBLE_EQ(f.Left(ControlId("Totvarde", 13)), 2880);
  EXPECT_DOUBLE_EQ(f.Width("Line1"), 3840 - 480);
  EXPECT_DOUBLE_EQ(f.Width(ControlId("Shape1", 0)), 3675);
  RecordingChart& bars = Recorded(page, "Chart");
  ASSERT_EQ(bars.RowCount(), 1);
  double whole = 0;
  for (int s = 1; s <= 8; ++s) whole += bars.Value(1, s);
  EXPECT_NEAR(whole, 100, 1e-9);
  // The chart keeps eight columns here, with the ventilation's at zero, so the other series hold
  // their numbers and colours; the summary's chart shrinks to seven instead.
  EXPECT_DOUBLE_EQ(bars.Value(1, 2), 0) << "no ventilation in the stack";
  // With the ventilation again the row is back in the same layout.
  page.DrawAll(1, 0);
  EXPECT_TRUE(f.Visible(ControlId("Totvarde", 7)));
  EXPECT_EQ(Cell(page, "Totvarde", 7), "10.0%");
}

TEST_F(EnergyDistributionPages, TheSummaryPagePrintsItsPanelAndChartsInsideTheFrameAndEndsItsDocument) {
  popt().Language().SetStrings(kDistributionSummaryTitleText, "Energifördelning sammanfattning");
  popt().Language().SetStrings(7303, "Väggar");
  PrintEnergyDistrub1 page;
  Integer vent = 1, dayParts = 0, typeData = 1;
  page.SelfPrint(vent, dayParts, typeData);
  ASSERT_EQ(printer_->Documents().size(), 1u) << "one page ends its document";
  const CanvasPage& printed = printer_->Documents().back().pages.at(0);
  bool titled = false;
  for (const CanvasOp& op : printed.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titled |= t->text == "Energifördelning sammanfattning";
  EXPECT_TRUE(titled);
  const std::vector<PictureOp> pictures = Pictures(printed);
  ASSERT_EQ(pictures.size(), 3u);
  // Twips per unit of the printer's scale. The charts' places on the form are in twips and are
  // divided by this before the page offset in centimetres is added.
  const double perCmX = printer_->PaperWidthTwips() / printer_->ScaleWidth();
  const double perCmY = printer_->PaperHeightTwips() / printer_->ScaleHeight();
  // Panel at (1.6, 5); pie at 6120 twips + 2.8 cm, 2040 twips + 5 cm; bars at 5640 + 2.0, 120 + 5.
  const struct {
    // The units are mixed: x and y are centimetres, width and height are twips, all before the
    // print scale is applied.
    double x, y, width, height;
  } places[] = {{1.6, 5.0, 10095, 5055}, {6120 / perCmX + 2.8, 2040 / perCmY + 5.0, 2655, 2415},
                {5640 / perCmX + 2.0, 120 / perCmY + 5.0, 4335, 2535}};
  // At the prepared scale, as the frame's cells.
  const double sx = popt().prints().Scale_X1;
  const double sy = popt().prints().Scale_Y1;
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(pictures[k].at.x / test::kPrintoutTwipsPerCm, places[k].x * sx, 1e-6);
    EXPECT_NEAR(pictures[k].at.y / test::kPrintoutTwipsPerCm, places[k].y * sy, 1e-6);
    EXPECT_NEAR(pictures[k].widthTwips, places[k].width * sx, 8);
    EXPECT_NEAR(pictures[k].heightTwips, places[k].height * sy, 8);
  }
  // The panel as translated: the walls' name and share in their row (top 1020 twips).
  bool wallsNamed = false, wallsShare = false;
  for (const TextOp& t : PictureTexts(pictures[0])) {
    wallsNamed |= t.text == "Väggar" && t.at.x == 480 && t.at.y == 1020;
    // The share may begin anywhere within its column, from 2700 to 3555, since its start depends
    // on how the text is set in the cell; the name must begin exactly at 480.
    wallsShare |= t.text == "30.0%" && t.at.x > 2700 && t.at.x < 2700 + 855 && t.at.y == 1020;
  }
  EXPECT_TRUE(wallsNamed);
  EXPECT_TRUE(wallsShare) << "the total column at the day column's place";
}

TEST_F(EnergyDistributionPages, AllPagesInOneDocumentEndThePageWithANewOne) {
  printState().AllsidesValue = 1;
  PrintEnergyDistrub2 page;
  Integer vent = 1, dayParts = 1, typeData = 1;
  page.SelfPrint(vent, dayParts, typeData);
  // The page is finished but the document is still open for further pages, so no document may be
  // listed yet.
  EXPECT_TRUE(printer_->Documents().empty());
  ASSERT_EQ(printer_->FinishedPages().size(), 1u);
  const std::vector<PictureOp> pictures = Pictures(printer_->FinishedPages()[0]);
  // This page has no pie, so index 1 is the bar chart, where the summary has its pie.
  ASSERT_EQ(pictures.size(), 2u) << "the panel and the bar chart";
  const double perCmX = printer_->PaperWidthTwips() / printer_->ScaleWidth();
  EXPECT_NEAR(pictures[1].at.x / test::kPrintoutTwipsPerCm, (5760 / perCmX + 2.0) * popt().prints().Scale_X1, 1e-6);
  EXPECT_NEAR(pictures[1].at.y / test::kPrintoutTwipsPerCm, 5.0 * popt().prints().Scale_Y1, 1e-6);
  EXPECT_NEAR(pictures[1].heightTwips, 8415 * popt().prints().Scale_Y1, 8);
}

TEST_F(EnergyDistributionPages, PrintallKeepsTheResultPartOfTheLastSelfPrintAndEndsNothing) {
  PrintEnergyDistrub2 page;
  // The third value chooses the result part. SelfPrint stores it in TypeData, and printall, which
  // has no such parameter, draws the part stored last.
  Integer vent = 1, dayParts = 0, typeData = 2;
  page.SelfPrint(vent, dayParts, typeData);
  ASSERT_EQ(printer_->Documents().size(), 1u);
  page.printall(1, 0);
  EXPECT_EQ(page.TypeData, 2);
  // Part 2 loses 4000 through the walls, no air, and the waste water's 500 (which no part splits):
  // 4000 / 45 = 88.9 and 500 / 45 = 11.1.
  EXPECT_EQ(Cell(page, "Totvarde", 13), "88.9%");
  EXPECT_EQ(Cell(page, "Totvarde", 6), "11.1%");
  EXPECT_EQ(Cell(page, "Totvarde", 8), "0");
  EXPECT_EQ(printer_->Documents().size(), 1u) << "the caller ends the page";
  // The first document has already ended, so the current page holds only what printall drew.
  EXPECT_EQ(Pictures(printer_->CurrentPage()).size(), 2u);
}

TEST_F(EnergyDistributionPages, ThePrintingOfTheStartFillsTheWindowsPageLinks) {
  // The links are emptied first, so that the assertions below prove the installation filled them
  // and not some earlier test.
  energyDistributionPrintLinks() = {};
  InstallPrintingLinks();
  EnergyDistributionPrintLinks& links = energyDistributionPrintLinks();
  ASSERT_TRUE(links.PrintEnergyDistrub1);
  ASSERT_TRUE(links.PrintEnergyDistrub2);
  Integer vent = 1, dayParts = 1, typeData = 1;
  links.PrintEnergyDistrub1(vent, dayParts, typeData);
  links.PrintEnergyDistrub2(vent, dayParts, typeData);
  EXPECT_EQ(printer_->Documents().size(), 2u) << "each page its own document";
}

TEST_F(EnergyDistributionPages, ThePrintJobsSheetFramesTheDetailedPageWithTheTotalsAlone) {
  InstallPrintingLinks();
  printState().SheetSelected[kEnergyDistributionSheet] = 1;
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const CanvasDocument& job = printer_->Documents().back();
  ASSERT_EQ(job.pages.size(), 1u) << "one page, its break leaving no blank one";
  bool titled = false;
  for (const CanvasOp& op : job.pages[0].ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titled |= t->text == "Energifördelning";
  EXPECT_TRUE(titled);
  EXPECT_EQ(Pictures(job.pages[0]).size(), 2u);
  // The job draws on this shared page object, so its cells can still be read after printing to see
  // which layout was chosen.
  PrintEnergyDistrub2& page = EnergyDistributionDetailPage();
  EXPECT_EQ(Cell(page, "Totvarde", 7), "10.0%") << "ventilation counted";
  EXPECT_FALSE(page.Form().Visible(ControlId("Dagvarde", 13))) << "the total column alone";
  // The table of sheet printouts outlives the test, so it is emptied here to keep later tests from
  // finding it filled.
  sheetPrintouts() = {};
}

}  // namespace
}  // namespace qn7
