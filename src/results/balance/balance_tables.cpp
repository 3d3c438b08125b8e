/*
 * Turns the balance values of the year or the months into two parallel forms: a numeric grid for a
 * stacked bar chart and a table of formatted texts for display and export. One legend table links
 * the two, giving for a legend row its text array, its swatch and its component column. A view
 * builder sizes both forms, fills them period by period and then adds headings and units. The
 * chart functions take the finished grid and style its series through the same legend table, so
 * bars and rows stay matched.
 */
#include "results/balance/balance_tables.h"

#include "calc/balance_rows.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "results/output/bar_charts.h"
#include "runtime/format.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

// Here array indexes BalanceTable::rad and column is the component column; column 0 marks a row
// without a component, which is the heading row or one of the two sums.
struct LegendRow {
  int array;
  int swatch;
  int column;
};
// The gains run backwards, so row 1 is column 9 and row 9 is column 1; the losses then follow from
// column 10 in row 11 to column 21 in row 22. Rows 10 and 23 are the sums of heat in and heat out.
// Row 0 leads to the headings in array 0.
constexpr LegendRow kLegend[kLegendRows + 1] = {
    {0, 0, 0},   {1, 1, 9},   {2, 2, 8},   {3, 3, 7},   {4, 4, 6},   {5, 5, 5},   {6, 6, 4},   {7, 7, 3},
    {23, 23, 2}, {24, 24, 1}, {18, 1, 0},  {8, 8, 10},  {9, 9, 11},  {10, 10, 12}, {11, 11, 13}, {12, 12, 14},
    {13, 13, 15}, {14, 14, 16}, {15, 15, 17}, {16, 16, 18}, {17, 17, 19}, {22, 22, 20}, {21, 21, 21}, {19, 1, 0},
};

bool InLegend(int row) { return row >= 0 && row <= kLegendRows; }

// By component column.
constexpr SeriesDesign kDesign[kBalanceComponents + 1] = {
    {},
    {1, brush_style::Solid, 4, 16776960, 0, kSwatchPlain},
    {2, brush_style::Solid, 4, 255, 0, kSwatchPlain},
    {3, brush_style::Solid, 4, 65280, 0, kSwatchPlain},
    {4, brush_style::Pattern, 14, 65280, 0, kSwatchUpHatch},
    {5, brush_style::Pattern, 13, 65280, 0, kSwatchDownHatch},
    {6, brush_style::Solid, 11, 4210816, 0, kSwatchPlain},
    {7, brush_style::Solid, 11, 65535, 0, kSwatchPlain},
    {8, brush_style::Pattern, 14, 255, 0, kSwatchUpHatch},
    {9, brush_style::Pattern, 13, 255, 0, kSwatchDownHatch},
    {10, brush_style::Pattern, 13, 16711680, 0, kSwatchDownHatch},
    {11, brush_style::Pattern, 14, 16711680, 0, kSwatchUpHatch},
    // Free cooling: a plain bar, while its swatch is hatched like the cooling coil's.
    {12, brush_style::Solid, 13, 16711680, 0, kSwatchDownHatch},
    {13, brush_style::Pattern, 13, 12632256, 0, kSwatchDownHatch},
    {14, brush_style::Pattern, 14, 12632256, 0, kSwatchUpHatch},
    {15, brush_style::Solid, 11, 12632256, 0, kSwatchPlain},
    {16, brush_style::Solid, 11, 8421504, 0, kSwatchPlain},
    {17, brush_style::Solid, 11, 16576, 0, kSwatchPlain},
    {18, brush_style::Pattern, 13, 16777215, 0, kSwatchDownHatch},
    {19, brush_style::Pattern, 14, 16777215, 0, kSwatchUpHatch},
    {20, brush_style::Solid, 11, 16776960, 0, kSwatchPlain},
    {21, brush_style::Pattern, 14, 0, 0, kSwatchPlain},
};

constexpr const char* kUnit = "kWh/m²";
constexpr const char* kValueFormat = "0.00";

// Every table row's label array with `elements` elements, the texts written in.
BalanceTable EmptyTable(std::size_t elements) {
  BalanceTable t;
  // No legend row points to array 20, so it stays empty. Other loops that write into the arrays
  // must skip it too, as indexing an element there would be out of bounds.
  for (int n = 0; n < kTableArrays; ++n)
    if (n != 20) t.rad[static_cast<std::size_t>(n)].assign(elements, std::string());
  for (int row = 1; row <= kLegendRows; ++row) {
    const int column = LegendRowColumn(row);
    t.rad[static_cast<std::size_t>(LegendRowArray(row))][0] =
        ShownBalanceText(column != 0 ? BalanceComponentText(column) : (row == kHeatInRow ? kHeatInText : kHeatOutText));
  }
  return t;
}

// The index r is both the grid row and the table element, so the two forms must keep the same
// period order. The grid takes the unrounded components, the table the formatted texts. The two
// sums go to the table alone; as chart series they would be stacked on top of their own parts.
void WriteValues(BalanceTable& t, ChartGrid& grid, int r, const BalanceValues& v) {
  for (int c = 1; c <= kBalanceComponents; ++c) grid.At(r, c) = Variant(v.column[static_cast<std::size_t>(c)]);
  for (int row = 1; row <= kLegendRows; ++row) {
    const int column = LegendRowColumn(row);
    const Single value = column != 0 ? v.column[static_cast<std::size_t>(column)]
                                     : (row == kHeatInRow ? v.heatIn : v.heatOut);
    t.rad[static_cast<std::size_t>(LegendRowArray(row))][static_cast<std::size_t>(r)] = Format(value, kValueFormat);
  }
}

// Fills only the heading row; the builders write the period names into column 0 themselves.
void LabelGrid(ChartGrid& grid) {
  grid.At(0, 0) = Variant(std::string("+"));
  for (int c = 1; c <= kBalanceComponents; ++c) grid.At(0, c) = Variant(ShownBalanceText(BalanceComponentText(c)));
}

}  // namespace

// A row outside the legend falls back to array 1, the same texts as row 1, but to column 0 and
// therefore to no component.
int LegendRowArray(int row) { return InLegend(row) ? kLegend[row].array : 1; }
int LegendRowSwatch(int row) { return InLegend(row) ? kLegend[row].swatch : 1; }
int LegendRowColumn(int row) { return InLegend(row) ? kLegend[row].column : 0; }

SeriesDesign BalanceColumnDesign(int column) {
  return column >= 1 && column <= kBalanceComponents ? kDesign[column] : SeriesDesign{};
}

SeriesDesign BalanceRowDesign(int row) { return BalanceColumnDesign(LegendRowColumn(row)); }

// An element past the end gives an empty text, which matters because the arrays differ in length:
// in the year table Text(0, 6) is a heading while Text(1, 6) does not exist. The static string
// keeps the returned reference valid in that case.
const std::string& BalanceTable::Text(int row, int element) const {
  static const std::string none;
  const std::vector<std::string>& labels = rad[static_cast<std::size_t>(LegendRowArray(row))];
  return element >= 0 && static_cast<std::size_t>(element) < labels.size() ? labels[static_cast<std::size_t>(element)]
                                                                            : none;
}

// The five elements of a row are the name, day, night, year and unit.
YearBalanceView BuildYearBalanceView() {
  YearBalanceView view;
  view.grid.Resize(4, kBalanceComponents + 1);
  view.table = EmptyTable(5);
  // Row 3 is the year, period 0.
  constexpr Integer kPeriodOfRow[4] = {0, 1, 2, 0};
  for (int r = 1; r <= 3; ++r) {
    view.rows[static_cast<std::size_t>(r)] = YearBalance(kPeriodOfRow[r]);
    WriteValues(view.table, view.grid, r, view.rows[static_cast<std::size_t>(r)]);
  }
  LabelGrid(view.grid);
  const std::string dayPart = ShownBalanceText("Dag"), nightPart = ShownBalanceText("Natt"),
                    wholeYear = ShownBalanceText("Totalt");
  view.grid.At(1, 0) = Variant(dayPart);
  view.grid.At(2, 0) = Variant(nightPart);
  view.grid.At(3, 0) = Variant(wholeYear);
  // Starts at 1 so that the heading array gets no unit.
  for (int n = 1; n < kTableArrays; ++n)
    if (n != 20) view.table.rad[static_cast<std::size_t>(n)][4] = kUnit;
  // The headings sit at elements 4 to 6, not above their values at 1 to 3; WriteBalanceSheet reads
  // them at these positions, so both must change together.
  view.table.rad[0] = {"", "", "", "", dayPart, nightPart, wholeYear};
  return view;
}

MonthBalanceView BuildMonthBalanceView() {
  MonthBalanceView view;
  view.grid.Resize(13, kBalanceComponents + 1);
  // The name, twelve months and the unit at element 13. Here a month's heading has the same
  // element number as its values, unlike in the year table.
  view.table = EmptyTable(14);
  for (int m = 1; m <= 12; ++m) {
    view.rows[static_cast<std::size_t>(m)] = MonthBalance(static_cast<Integer>(m));
    WriteValues(view.table, view.grid, m, view.rows[static_cast<std::size_t>(m)]);
  }
  LabelGrid(view.grid);
  for (int m = 1; m <= 12; ++m) {
    view.grid.At(m, 0) = Variant(MonthAbbreviationShown(static_cast<Integer>(m)));
    view.table.rad[0][static_cast<std::size_t>(m)] = MonthAbbreviationShown(static_cast<Integer>(m));
  }
  for (int n = 1; n < kTableArrays; ++n)
    if (n != 20) view.table.rad[static_cast<std::size_t>(n)][13] = kUnit;
  return view;
}

void SetUpStackedBars(ChartControl& chart, const ChartGrid& grid, bool showLegend) {
  chart.SetChartType(chart_type::Bar2d);
  chart.SetChartData(grid);
  chart.SetShowLegend(showLegend);
  chart.SetStacking(true);
  // The current scale is read first so that only its automatic flag changes.
  ValueScale scale = chart.Scale(ChartAxis::Y);
  scale.automatic = true;
  chart.SetScale(ChartAxis::Y, scale);
}

void DrawBalanceChart(ChartControl& chart, const ChartGrid& grid) {
  SetUpStackedBars(chart, grid, false);
  DesignBalanceSeries(chart, grid);
}

void DesignBalanceSeries(ChartControl& chart, const ChartGrid& grid) {
  for (int row = 1; row <= kLegendRows; ++row) {
    const SeriesDesign d = BalanceRowDesign(row);
    // Series 0 belongs to the sum rows, which have no bar. Cols() counts the label column as well,
    // so a grid of 22 columns holds series 1 to 21, and a narrower one skips the series it lacks.
    if (d.series == 0 || d.series >= grid.Cols()) continue;
    DesignStaple(chart, static_cast<Integer>(d.series), static_cast<Integer>(d.brushStyle),
                 static_cast<Integer>(d.pattern), d.fillColour, d.patternColour);
  }
}

}  // namespace qn7
