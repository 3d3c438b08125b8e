#pragma once
// How the year's heat losses of the last run divide over the building's parts: transmission
// through walls, windows, doors, floor and roof, air leakage, ventilation and waste water, for the
// whole day or the day and night parts, as shares in per cent of the total loss or as Wh/m² a
// year. The figures of the table, the bar chart and the pie of the energy distribution window.
#include <array>
#include <string>

#include "platform/chart_control.h"
#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

struct EnergyDistributionOptions {
  bool absolute = false;     // Wh/m² a year in place of shares
  bool dayParts = false;     // day, night and total columns in place of the total alone
  bool detailed = false;     // every direction of the walls, windows and doors
  bool ventilation = true;   // the ventilation counts in the simple view's pie and the detailed shares
  Integer typeData = 0;      // sub-part of the loss paths: 0 both, 1 the heat lost, 2 the heat gained
};

inline constexpr int kDistributionLabels = 31;

struct EnergyDistributionFigures {
  // Simple view only: one row of the pie's groups, and its start angle in degrees.
  bool pieDrawn = false;
  ChartGrid pie;
  double pieStartAngle = 0;
  // Rows 1.. the table's columns, columns 1.. the components (row 0 left to the chart set-up).
  ChartGrid bars;
  // The value labels of the table's columns: [0] total, [1] day, [2] night; 31 each.
  std::array<std::array<std::string, kDistributionLabels>, 3> labels;
};

// The text of one figure: "12.0%", "0.05%", "0", or with absolute values "05 *".
std::string ResV(const Variant& value, bool absolute);

// `headers`: the captions of the day, night and total columns.
EnergyDistributionFigures BuildEnergyDistribution(const EnergyDistributionOptions& options,
                                                  const std::array<std::string, 3>& headers);

// The bar chart of the figures: the series labels (`labels`[c], c = 1.. the component columns, as
// the window's captions give them) written into row 0 of `bars`, one bar per table column, the
// components stacked in their fixed looks; shares on a fixed 0..100 axis, absolute values on an
// automatic one from 0.
void SetUpDistributionChart(ChartControl& chart, ChartGrid& bars, const std::array<std::string, 9>& labels,
                            const EnergyDistributionOptions& options);

// The table as the window shows it, for the text copy: by label row the name, day, night and total
// captions; the detailed table's group headings and its column headings.
struct DistributionTableTexts {
  std::array<std::string, kDistributionLabels> name, day, night, total;
  std::array<std::string, 4> groups;
  std::array<std::string, 3> headings;  // day, night, total
};

// The table as tab-separated lines ending in CR LF, in the layout of the view; the unit field is
// "[%]" for shares and "[Wh/m²]" for energies. The waste water is not copied.
std::string DistributionTableText(const DistributionTableTexts& t, const EnergyDistributionOptions& options);

}  // namespace qn7
