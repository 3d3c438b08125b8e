/*
 * Draws the comparison of one to five columns as a table on a canvas and prints it, with the chart
 * below when there is one. Row tops, headings and units sit in parallel tables indexed by the row
 * number that also indexes the caller's cells, so a row must be changed in all of them together.
 * The small size functions give the table's extent from the column count, and the printing uses
 * them too, which keeps the chart clear of the table.
 */
#include "printing/comparison_print.h"

#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "settings/printer_prop.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace comparison_print_detail {

constexpr double kTwipsPerCm = 1440.0 / 2.54;
constexpr double kLeftCm = 1.6, kTopCm = 5.0;
constexpr double kColumnLeft = 2040, kColumnStep = 1800, kColumnWidth = 1500, kHeadingX = 360;
// Indexed by column count less one. The units stand 300 twips right of the last column's edge: for
// two columns 2040 + 1800 + 1500 = 5340, and the units at 5640. With five columns the gap is 345.
constexpr double kUnitColumns[5] = {3840, 5640, 7440, 9240, 11085};
constexpr double kOneHeight = 6615, kAllHeight = 8655;
constexpr double kFontPoints = 8.25;
// Rows from here on compare columns with each other and are left out when there is a single
// column.
constexpr int kFirstComparisonRow = 21;

constexpr double kRowTops[kComparisonPrintRows] = {0,    360,  600,  840,  1080, 1560, 1800, 2040, 2280,
                                                   2760, 3000, 3240, 3480, 3960, 4200, 4680, 4920, 5280,
                                                   5640, 6000, 6240, 6750, 7050, 7350, 7650, 7950, 8250};
// A 0 means that the row has no heading.
constexpr Integer kHeadings[kComparisonPrintRows] = {0,   722, 717, 786, 716, 715, 717, 786, 716, 713, 717, 786, 716, 786,
                                                     712, 709, 720, 719, 710, 721, 707, 731, 734, 733, 721, 707, 8720};
enum Unit { None, Energy, Price, Percent, Cost, Money, Years, YearWord };
constexpr Unit kUnits[kComparisonPrintRows] = {None,    Energy, Price,   Percent, Cost,  Energy,   Price, Percent, Cost,
                                               Energy,  Price,  Percent, Cost,    Percent, Cost,   Cost,  Percent, Years,
                                               Money,   Money,  Money,   None,    Cost,  Money,    Money, Money,   YearWord};
// The energy and price rows of heat, electricity and cooling.
constexpr int kEnergyRows[3] = {1, 5, 9};

std::string Text(Integer n) { return popt().Language().Strings(n); }

std::string UnitText(Unit u) {
  switch (u) {
    case Energy: return "MWh";
    case Price: return Text(-5) + "/kWh";
    case Percent: return "%";
    case Cost: return Text(-5) + "/" + Text(711);
    case Money: return Text(-5);
    case Years: return Text(718);
    case YearWord: return Text(735);
    case None: break;
  }
  return {};
}

}  // namespace comparison_print_detail

// The count is clamped before indexing: 0 reads the place for one column and 8 the place for five.
double ComparisonUnitColumn(int columns) { return comparison_print_detail::kUnitColumns[std::clamp(columns, 1, 5) - 1]; }
double ComparisonTableWidth(int columns) { return ComparisonUnitColumn(columns) + 1000; }
double ComparisonTableHeight(int columns) {
  return columns <= 1 ? comparison_print_detail::kOneHeight : comparison_print_detail::kAllHeight;
}

// One centimetre below the table: a single column gives 6615 / 566.93 + 5 + 1, about 17.67 cm,
// several columns about 21.27 cm.
double ComparisonChartTopCm(int columns) {
  using namespace comparison_print_detail;
  return ComparisonTableHeight(columns) / kTwipsPerCm + kTopCm + 1;
}

// In preview the printer is neither prepared nor ended here. For a real printout a refused
// preparation stops everything before the frame is drawn.
void PrintComparison(const ComparisonPrintInput& in) {
  using namespace comparison_print_detail;
  const int columns = std::clamp(in.columns, 1, 5);
  const bool preview = popt().prints().preview;
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
  PrintBlankett(Text(740), 1, std::string(), false);
  const double width = ComparisonTableWidth(columns), height = ComparisonTableHeight(columns);
  const double units = ComparisonUnitColumn(columns);
  RecordingCanvas table(width, height);
  // The font is set before any text is measured, since the right alignment below rests on
  // TextWidth.
  table.SetFontSize(kFontPoints);
  table.Line(0, 0, width, height, kColourWhite, LineForm::FilledBox);
  const bool compared = columns > 1;
  // Painted after the white ground and before the texts, so it shows behind them.
  if (compared) table.Line(0, 6960, width, height, kComparisonBlockBackground, LineForm::FilledBox);
  const Long bars[4] = {kComparisonHeatBar, kComparisonElectricityBar, kComparisonCoolingBar, kComparisonMaintenanceBar};
  const double barTops[4] = {360, 1560, 2760, 3960}, barBottoms[4] = {1320, 2520, 3720, 4440};
  for (int k = 0; k < 4; ++k) table.Line(0, barTops[k], 285, barBottoms[k], bars[k], LineForm::FilledBox);
  // Cut at the table's edge: one column makes the table 3840 + 1000 = 4840 twips wide, well short
  // of 11835.
  table.Line(675, 4560, std::min(11835.0, width), 4560, kColourBlack);
  const auto put = [&table](double x, double y, const std::string& text) {
    table.SetCurrentX(x);
    table.SetCurrentY(y);
    table.Print(text, PrintEnd::SameLine);
  };
  const int rows = compared ? kComparisonPrintRows : kFirstComparisonRow;
  for (int r = 0; r < rows; ++r) {
    const double y = kRowTops[r];
    if (kHeadings[r] != 0) put(kHeadingX, y, Text(kHeadings[r]));
    for (int i = 0; i < columns; ++i) {
      std::string text = in.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
      // Where the caller marks a kind of energy as typed directly for a column, its energy and
      // price cells show "-" whatever the cells hold; the percent and cost rows keep their text.
      for (int c = 0; c < 3; ++c)
        if ((r == kEnergyRows[c] || r == kEnergyRows[c] + 1) && in.typedDirectly[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)])
          text = "-";
      // Cells end at a common right edge: column 0 ends at 2040 + 1500 = 3540, so a text 600 twips
      // wide starts at 2940.
      const double right = kColumnLeft + kColumnStep * i + kColumnWidth;
      put(right - table.TextWidth(text), y, text);
    }
    if (kUnits[r] != None) put(units, y, UnitText(kUnits[r]));
  }
  // Slot 1 holds the table, slot 2 the chart below it.
  double w = 0, h = 0;
  PrintPictureBox(table.Snapshot(), kLeftCm, kTopCm, 1, w, h);
  if (!in.chart.IsEmpty()) {
    double cw = 0, ch = 0;
    PrintPictureBox(in.chart, kLeftCm, ComparisonChartTopCm(columns), 2, cw, ch);
  }
  if (!preview) CurrentPrinter().EndDoc();
}

}  // namespace qn7
