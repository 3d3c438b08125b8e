#pragma once
// The printed page of the energy distribution window ("print graph"), after the page frame: the
// bar chart's picture at (12, 9) cm and, in the simple view, the pie's at (12, 13) with the seven
// rows of the simple table; in the detailed view the detail panel's rows, group headings, legend
// boxes and separators placed where they stand in the panel (a panel top t twips prints at
// (t - 5760) / 600 + 18 cm). Waste water is never printed.
#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "results/charts/energy_distribution.h"

namespace qn7 {

// A legend box of the window: its colour and fill style.
struct DistributionLegendBox {
  Long colour = kColourWhite;
  Integer fillStyle = fill_style::Solid;
};

inline constexpr int kDistributionLegendBoxes = 17;

struct EnergyDistributionPrintInput {
  bool detailed = false;
  bool dayParts = false;
  Picture chart;   // the bar chart
  Picture chart2;  // the pie, simple view only
  std::array<std::string, 3> headers;  // the day, night and total column captions
  std::array<std::string, kDistributionLabels> name, day, night, total;
  std::array<std::string, 4> groups;  // the detail panel's group headings
  std::array<DistributionLegendBox, kDistributionLegendBoxes> boxes;
};

// The page centimetre of a detail-panel top in twips (single precision, as the page was laid out).
double DistributionPanelCm(double topTwips);

// The panel tops, twips: of a row's labels (by label row; 0 where the row has none in the panel),
// of the legend boxes (Top and Height by box), of the group headings, the lines and the bars.
double DistributionRowTop(int labelRow);
struct DistributionBoxSpan {
  double top = 0;
  double height = 0;
};
DistributionBoxSpan DistributionBoxTop(int box);

// Draws everything of the page after its frame on `page`, which is in centimetres.
void PrintEnergyDistributionPage(Canvas& page, const EnergyDistributionPrintInput& in);

// The program's energy distribution print pages (the simple and the detailed one), each given the
// window's ventilation and day-part switches and its result part; empty until those pages exist,
// and the window's print button stays disabled while they are.
struct EnergyDistributionPrintLinks {
  std::function<void(Integer& vent, Integer& dayParts, Integer& typeData)> PrintEnergyDistrub1;
  std::function<void(Integer& vent, Integer& dayParts, Integer& typeData)> PrintEnergyDistrub2;
};
EnergyDistributionPrintLinks& energyDistributionPrintLinks();

}  // namespace qn7
