#pragma once
// The energy balance against the outdoor temperature, from the run's table of component powers per
// outdoor-temperature class (half a degree, class k at k / 2 °C): one stacked bar per class of a
// chosen range, for a part of day (0 whole day, 1 day, 2 night) in one of four units (0 W/m²,
// 1 Wh/m², 2 kW, 3 kWh), and the table of every component at one chosen temperature.
#include <array>
#include <string>
#include <string_view>

#include "platform/chart_control.h"
#include "platform/spreadsheet.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kTempSeries = 22;
inline constexpr int kTempStorageSeries = 21;
inline constexpr int kTempImbalanceSeries = 22;
// The widest range the chart draws, classes -50..50 (-25..25 °C).
inline constexpr int kTempChartClassLimit = 50;

// The balance number (row of the class table) series 1..20 shows: 20, 21, 7, 6, 5, 4, 3, 2, 1,
// 8..17, 22. Series 0 gives 999 and any other number 9999: no component.
Integer GetIndexOfCurve(Integer series);

// Balance number b's value at class k in part of day p (0..2) and unit u (any unit outside 0..2
// counts as kWh): the class power, times the class's hours for the energies (the whole day has the
// day's and the night's), times the floor area / 1000 for kW and kWh. Error 9 outside the table.
Single SetDataForTemp(Integer b, Integer k, Integer p, Integer u);

// The display text of the class table's row shown by a table label Desc<n> (1..19, 22..24).
std::string_view TempTableRowText(int n);

// The six view settings of the balance windows (BalanceViewSettings), in AppState.
struct TempBalanceView {
  ChartGrid grid;
  // Storage of every class in use (-100..100), all parts of day, in the unit drawn: minus the sum
  // of balance numbers 1..17.
  std::array<std::array<Single, 201>, 3> storage{};
  Single componentSum = 0;  // balance numbers 1..17 of the last class drawn
  Integer lowClass = 0;
  Integer highClass = 0;
  Single Storage(Integer p, Integer k) const {
    return storage[static_cast<std::size_t>(p)][static_cast<std::size_t>(k + 100)];
  }
};

// The class of a temperature: 2 T rounded half to even.
Integer TemperatureClass(Single t);

// The drawing of the range `from`..`to` °C (each limited to -25..25 °C): false, and `view` as it
// was, when the range holds no class.
bool BuildTempBalanceView(Single from, Single to, Integer dayPart, Integer unit, TempBalanceView& view);

// The chart: stacked two-dimensional bars, the unit's axis title, every series designed.
void DrawTempBalanceChart(ChartControl& chart, const ChartGrid& grid, Integer unit);
// The value axis title of a unit.
std::string TempUnitTitle(Integer unit);

// The table at one temperature: column 0 the whole day, 1 the day, 2 the night; element n as the
// label DataT(n), DataT1(n), DataT2(n) shows it.
struct TempBalanceTable {
  Single temperature = 0;  // clamped to -50..50
  Integer outdoorClass = 0;
  std::string headline;
  std::array<std::array<std::string, 25>, 3> cells;
  // Indoor by day, by night, outdoor by day, by night, at the class.
  std::array<std::string, 4> temperatures;
};
TempBalanceTable BuildTempBalanceTable(Single temperature, Integer unit, const TempBalanceView& view);

// The table in A1:D23 of a sheet: the headline and "Dag", "Natt", "Dygn", then the rows in their
// order on screen with an empty row 11.
void WriteTempBalanceSheet(Worksheet& sheet, const TempBalanceTable& table);

}  // namespace qn7
