#pragma once
// The printed page of the comparison of calculations: the page frame, and at 1.6 cm, 5 cm the
// table of the shown alternatives as the comparison window shows them, with the unit column right
// after the last alternative; the comparison block (differences against the reference and the
// payback time) only with two or more alternatives; 1 cm below the table the comparison chart's
// picture at its size. The printer is prepared first (a cancelled printer dialog prints nothing);
// the pictures go through the picture printing, preview slots 1 and 2. The document ends.
#include <array>
#include <string>

#include "platform/canvas.h"
#include "platform/chart_control.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kComparisonPrintRows = 27;

struct ComparisonPrintInput {
  int columns = 1;  // alternatives shown, 1..5
  // Row by row (name, heat 4, electricity 4, cooling 4, maintenance 2, sum, rate, period, present
  // value, investment, total, then the comparison block of 6) the texts the window shows.
  std::array<std::array<std::string, 5>, kComparisonPrintRows> cells{};
  // The carrier's yearly cost was typed directly (heat, electricity, cooling by alternative): its
  // energy and price print "-".
  std::array<std::array<bool, 5>, 3> typedDirectly{};
  // The comparison chart drawn for the page, and the figures it was drawn from; none when the
  // window shows no chart.
  Picture chart;
  ChartGrid chartData;
};

// The chart as the page holds it, twips.
inline constexpr double kComparisonChartWidth = 9975;
inline constexpr double kComparisonChartHeight = 3975;

// Where the chart's upper-left corner lands, centimetres: 1.6 and 1 cm below the table (which
// starts at 5 cm).
double ComparisonChartTopCm(int columns);

// Twips inside the table: the left edge of the unit column and the table's size.
double ComparisonUnitColumn(int columns);
double ComparisonTableWidth(int columns);
double ComparisonTableHeight(int columns);

// The colours of the carriers' bars and of the comparison block (0x00BBGGRR).
inline constexpr Long kComparisonHeatBar = 255 + 256 * 128 + 65536 * 128;
inline constexpr Long kComparisonElectricityBar = 128 + 256 * 255 + 65536 * 128;
inline constexpr Long kComparisonCoolingBar = 0 + 256 * 255 + 65536 * 255;
inline constexpr Long kComparisonMaintenanceBar = 192 + 256 * 192 + 65536 * 192;
inline constexpr Long kComparisonBlockBackground = 255 + 256 * 255 + 65536 * 192;

void PrintComparison(const ComparisonPrintInput& in);

}  // namespace qn7
