/*
 * Draws the body of the energy distribution page, in centimetres, from a ready-filled input, and
 * computes no shares itself. PrintEnergyDistributionPage draws the bar chart's picture and column
 * heads first, then takes one of two routes. The simple view steps seven rows down the page at
 * whole centimetres, while the detailed view looks up tops in twips from the tables here and
 * converts each through DistributionPanelCm. The text and box helpers change the canvas's cursor
 * and fill style, so the drawing order matters.
 */
#include "printing/energy_distribution_print.h"

namespace qn7 {

namespace {

// The detail panel as laid out: tops of the rows' labels by label row (the name labels of east and
// west stand at each other's rows, so the names take the value rows' tops of their own direction).
struct DistributionRowTopEntry {
  int row;
  double top;
};
constexpr DistributionRowTopEntry kDistributionRowTops[] = {
    {14, 420},  {15, 720},  {16, 1020}, {17, 1320}, {13, 1620}, {18, 2160}, {19, 2460}, {20, 2760},
    {21, 3060}, {12, 3360}, {24, 3900}, {25, 4200}, {26, 4500}, {27, 4800}, {23, 5100}, {11, 5460},
    {22, 6000}, {28, 6300}, {10, 6600}, {9, 7080},  {8, 7560},  {7, 8040}};
// The name label beside a value row: east and west swapped in the three direction groups.
int DistributionNameBeside(int valueRow) {
  // Swaps only the name: value row 15 prints at its own top, 720 twips, with its own figures but
  // with name[16].
  switch (valueRow) {
    case 15: return 16;
    case 16: return 15;
    case 19: return 20;
    case 20: return 19;
    case 25: return 26;
    case 26: return 25;
    default: return valueRow;
  }
}
// The rows in print order (by value row).
constexpr int kDistributionDetailOrder[22] = {14, 15, 16, 17, 13, 18, 19, 20, 21, 12, 24, 25, 26, 27, 23, 11, 22, 28, 10, 9, 8, 7};
constexpr double kDistributionGroupTops[4] = {180, 1920, 3660, 5760};
constexpr int kDistributionDetailBoxes[8] = {13, 12, 14, 11, 10, 9, 8, 7};
constexpr double kDistributionLineTops[5] = {1560, 3300, 5040, 6540, 5400};
constexpr double kDistributionBarTops[3] = {6960, 7440, 7920};
constexpr double kDistributionBarHeight = 75;

void DistributionPut(Canvas& page, double x, double y, const std::string& text) {
  page.SetCurrentX(x);
  page.SetCurrentY(y);
  page.Print(text);
}

// The filled box goes down first so that the outline in colour 0 stays visible over it. The box's
// fill style is left set on the page, so callers go back to transparent before drawing on.
void DistributionBox(Canvas& page, const DistributionLegendBox& box, double y1, double y2) {
  page.SetFillStyle(box.fillStyle);
  page.Line(2, y1, 2.5, y2, box.colour, LineForm::FilledBox);
  page.Line(2, y1, 2.5, y2, Long{0}, LineForm::Box);
}

// The x positions match those of the column heads. Without day parts only the total is read, and
// it prints at 10 instead of 11.
void DistributionValues(Canvas& page, const EnergyDistributionPrintInput& in, int row, double y) {
  const auto i = static_cast<std::size_t>(row);
  if (in.dayParts) {
    DistributionPut(page, 8, y, in.day[i]);
    DistributionPut(page, 9.5, y, in.night[i]);
    DistributionPut(page, 11, y, in.total[i]);
  } else {
    DistributionPut(page, 10, y, in.total[i]);
  }
}

}  // namespace

// One instance for the whole program, made on the first call and returned by reference, so what
// one caller assigns every later caller sees.
EnergyDistributionPrintLinks& energyDistributionPrintLinks() {
  static EnergyDistributionPrintLinks links;
  return links;
}

// The arithmetic stays in float and widens only at the end; doing it in double could shift
// positions slightly. A top of 420 gives -5340 / 600 + 18 = 9.1 cm.
double DistributionPanelCm(double topTwips) {
  const float t = static_cast<float>(topTwips);
  return static_cast<double>((t - 5760.0f) / 600.0f + 18.0f);
}

// An unlisted row gives 0, which converts to 8.4 cm rather than being skipped, so a row added to
// the print order needs a top here too.
double DistributionRowTop(int labelRow) {
  for (const DistributionRowTopEntry& r : kDistributionRowTops)
    if (r.row == labelRow) return r.top;
  return 0;
}

DistributionBoxSpan DistributionBoxTop(int box) {
  switch (box) {
    case 13: return {240, 1575};
    case 12: return {1920, 1635};
    case 14: return {3660, 1635};
    case 11: return {5400, 315};
    case 10: return {5820, 1035};
    case 9: return {7020, 315};
    case 8: return {7500, 315};
    case 7: return {7980, 315};
    default: return {};
  }
}

void PrintEnergyDistributionPage(Canvas& page, const EnergyDistributionPrintInput& in) {
  page.SetFillStyle(fill_style::Transparent);
  page.PaintPicture(in.chart, 12, 9);
  // The headers at 8 cm in both views.
  if (in.dayParts) {
    DistributionPut(page, 8, 8, in.headers[0]);
    DistributionPut(page, 9.5, 8, in.headers[1]);
    DistributionPut(page, 11, 8, in.headers[2]);
  } else {
    DistributionPut(page, 10, 8, in.headers[2]);
  }
  if (!in.detailed) {
    page.PaintPicture(in.chart2, 12, 13);
    for (int i = 0; i <= 6; ++i) {
      // Rows 0 to 3 print at 9 to 12 cm and rows 4 to 6 at 14 to 16, leaving a gap at 13.
      const double y = i < 4 ? i + 9 : i + 10;
      DistributionBox(page, in.boxes[static_cast<std::size_t>(i)], y, y + 0.5);
      page.SetFillStyle(fill_style::Transparent);
      DistributionPut(page, 3, y, in.name[static_cast<std::size_t>(i)]);
      DistributionValues(page, in, i, y);
    }
    return;
  }
  for (int g = 0; g < 4; ++g) DistributionPut(page, 3, DistributionPanelCm(kDistributionGroupTops[g]), in.groups[static_cast<std::size_t>(g)]);
  for (const int b : kDistributionDetailBoxes) {
    const DistributionBoxSpan s = DistributionBoxTop(b);
    // The bottom edge is converted as top plus height, since the conversion adds an offset and a
    // height alone would come out wrong. Box 13 runs from 240 to 1815 twips, 8.8 to 11.425 cm.
    DistributionBox(page, in.boxes[static_cast<std::size_t>(b)], DistributionPanelCm(s.top), DistributionPanelCm(s.top + s.height));
  }
  page.SetFillStyle(fill_style::Transparent);
  for (const double t : kDistributionLineTops) page.Line(2.5, DistributionPanelCm(t), 12, DistributionPanelCm(t));
  for (const double t : kDistributionBarTops) page.Line(2, DistributionPanelCm(t), 12, DistributionPanelCm(t + kDistributionBarHeight));
  for (const int row : kDistributionDetailOrder) {
    const double y = DistributionPanelCm(DistributionRowTop(row));
    DistributionPut(page, 3, y, in.name[static_cast<std::size_t>(DistributionNameBeside(row))]);
    DistributionValues(page, in, row, y);
  }
}

}  // namespace qn7
