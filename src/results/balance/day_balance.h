#pragma once
// The energy balance day by day: each day of the climate year at the class of its daytime outdoor
// temperature, the run's component powers of that class as one stacked bar (17 components, the
// storage that closes the day and a zero imbalance), in W/m² (unit 0) or kW (unit 1); and the table
// of each component's mean over the classes of the year beside the hours of a chosen day's class.
#include <array>
#include <string>

#include "platform/chart_control.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kDaySeries = 19;
inline constexpr int kDays = 365;

// The class of day d's daytime temperature; error 9 when the climate has no daily temperatures or
// the class lies outside the run's tables.
Integer DayClass(Integer day);

// Days 1..365 in rows, the series in columns 1..19. False, and `grid` and `componentSum` as they
// were, when a day has no class (error 9 is caught: the chart keeps its content).
bool BuildDayBalanceGrid(Integer dayPart, Integer unit, ChartGrid& grid, Single& componentSum);

// Stacked bars with the chart's legend; the unit's axis title; series 1..19 designed.
void DrawDayBalanceChart(ChartControl& chart, const ChartGrid& grid, Integer unit);

// The table: column 0 the whole day, 1 the day part, 2 the night part, element r as DataT(r),
// DataT1(r), DataT2(r) show it. Means over the classes with hours of that part of day; "-" where
// there is none, and in the hours row for a day without a class.
struct DayBalanceTable {
  std::string headline;
  std::array<std::array<std::string, 22>, 3> cells;
};
DayBalanceTable BuildDayBalanceTable(const std::string& dayText, Integer unit, Single componentSum);

}  // namespace qn7
