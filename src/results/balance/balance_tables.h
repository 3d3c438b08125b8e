#pragma once
// What the year and month balance windows show: the chart's data grid, the value table beside it
// (one label array per row, named Rad0..Rad24 as the legend grid names them) and the fixed bar
// design of every component, which the on-screen swatches and the printed ones repeat.
#include <array>
#include <string>
#include <vector>

#include "platform/chart_control.h"
#include "results/balance/balance_components.h"
#include "runtime/types.h"

namespace qn7 {

// ---- The legend grid: rows 0 (headings) .. 23 ------------------------------------------------
inline constexpr int kLegendRows = 23;
inline constexpr int kHeatInRow = 10;
inline constexpr int kHeatOutRow = 23;
inline constexpr int kTableArrays = 25;  // Rad0..Rad24; there is no Rad20

// The label array (the n of Rad<n>) of a legend row; a row outside 0..23 gives Rad1.
int LegendRowArray(int row);
// The swatch (the n of Shape<n>) of a legend row: 0 for the heading row; the sum rows and any row
// outside 0..23 give Shape1.
int LegendRowSwatch(int row);
// The component column of a legend row; 0 for the headings and the sum rows.
int LegendRowColumn(int row);

// ---- The bar design --------------------------------------------------------------------------
// Fill styles of a swatch: plain, downward and upward hatch.
inline constexpr int kSwatchPlain = 1;
inline constexpr int kSwatchDownHatch = 4;
inline constexpr int kSwatchUpHatch = 5;

struct SeriesDesign {
  int series = 0;
  int brushStyle = brush_style::Solid;
  int pattern = 0;
  Long fillColour = 0;
  Long patternColour = 0;
  int swatchFillStyle = kSwatchPlain;
};
// The design of the component of a legend row in the year and month charts (series = the
// component's column); the sum rows and row 0 give series 0.
SeriesDesign BalanceRowDesign(int row);
// The same by component column 1..21; series 0 outside.
SeriesDesign BalanceColumnDesign(int column);


// ---- The windows' content --------------------------------------------------------------------
// The label arrays of the value table as the window shows them: rad[n][e] is element e of Rad<n>.
struct BalanceTable {
  std::array<std::vector<std::string>, kTableArrays> rad;
  const std::string& Text(int row, int element) const;
};

// The year window: grid rows 1 day part, 2 night part, 3 year; element 1..3 of a table row
// likewise, element 4 the unit; Rad0 elements 4..6 the headings.
struct YearBalanceView {
  std::array<BalanceValues, 4> rows;  // 1..3
  ChartGrid grid;
  BalanceTable table;
};
YearBalanceView BuildYearBalanceView();

// The month window: grid rows and table elements 1..12 the months, element 13 the unit; Rad0
// elements 1..12 the month headings.
struct MonthBalanceView {
  std::array<BalanceValues, 13> rows;  // 1..12
  ChartGrid grid;
  BalanceTable table;
};
MonthBalanceView BuildMonthBalanceView();

// `grid` as stacked two-dimensional bars on an automatic value scale, the chart's own legend shown
// or not.
void SetUpStackedBars(ChartControl& chart, const ChartGrid& grid, bool showLegend);
// The design of every component in the order of the legend rows; columns beyond the grid left out.
void DesignBalanceSeries(ChartControl& chart, const ChartGrid& grid);

// A stacked two-dimensional bar chart of `grid`, with the design of every component; without the
// chart's own legend (the table serves as its legend).
void DrawBalanceChart(ChartControl& chart, const ChartGrid& grid);

}  // namespace qn7
