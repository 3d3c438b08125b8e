/*
 * Turns the stored monthly energies into stacked boxes and paints them on a canvas along with
 * their legend. SplitChartMaximum finds the month that sets the scale, SplitChartBoxes turns the
 * figures into percentages of it, and DrawSplitDistributionChart refreshes the legend and then
 * draws the boxes in list order. The values must already be filled for the same unit and consumer
 * as the choice passed in, because the code picks its slots by that selection. No state is kept
 * here: results go into the returned list, the canvas and the caller's legend, whose fill and
 * hatch colours must be set beforehand.
 */
#include "results/heatproduction/distribution_split_chart.h"

#include <algorithm>

#include "common/hatched_box.h"
#include "platform/canvas.h"
#include "results/heatproduction/distribution_values.h"

namespace qn7 {

namespace {

// Month m owns the stretch from m - 1 to m, and its bar covers the last 0.9 of it: March runs from
// 2.1 to 3.0, leaving a gap of 0.1.
constexpr Single kSplitBarWidth = 0.9f;
constexpr Long kSplitWhite = 0xFFFFFF;
constexpr Long kSplitBlack = 0x000000;

// Gives a consumer shown alone the same hatch it has inside a stacked bar.
Integer ConsumerPattern(Integer consumer) {
  return consumer == 1 ? 0 : consumer == 2 ? hatch_pattern::Rising : hatch_pattern::Falling;
}

// Radiators, ventilation and hot water of one part of day p and week t stacked; no total box.
void SplitConsumerBar(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m, double M, int p,
                      int t, Single left, Single width, Long fill, Long hatch) {
  // Percent of the scale value, so M must be above 0: an energy of 50 with M = 200 gives 25.
  const auto h = [&](int c) { return static_cast<Single>(v.at(c, 0, p, t, m) / M * 100.0); };
  const Single h1 = h(1);
  const Single h2 = h(2);
  out.push_back({0, 0.0f, h1, left, width, 2.0f, fill, hatch});
  out.push_back({hatch_pattern::Rising, h1, h2, left, width, 2.0f, fill, hatch});
  // Each box stands on those before it: heights 40, 25 and 10 get bottoms 0, 40 and 65.
  out.push_back({hatch_pattern::Falling, h1 + h2, h(3), left, width, 3.0f, fill, hatch});
}

Single MonthLeft(Integer m) { return static_cast<Single>(m) - kSplitBarWidth; }

// Both the maximum and the boxes ask this, so the scale is taken from the same stack that is
// drawn.
bool StacksUnits(const DistributionChoice& choice, Integer n) { return choice.unit == 0 && n > 1 && choice.consumer == 0; }

}  // namespace

Long V_Color(Long colour, Integer index) {
  const int d = 32 * index;
  int r = static_cast<int>(colour & 0xFF);
  int g = static_cast<int>((colour >> 8) & 0xFF);
  int b = static_cast<int>((colour >> 16) & 0xFF);
  int& x = r >= g && r >= b ? r : g >= r && g >= b ? g : b;
  // With index 1..3 the step is at most 96, so a component is darkened only from 160 upwards and
  // cannot go below 0. A value of 100 with index 2 becomes 164; 240 with index 1 would reach 272
  // and becomes 208 instead. x refers to r, g or b itself, so the packing below picks up the
  // change.
  x = x + d <= 255 ? x + d : x - d;
  return static_cast<Long>(r | (g << 8) | (b << 16));
}

void Draw_All_consumer_NoDay_NoWeek(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                    double M, Long c, Long f) {
  SplitConsumerBar(out, v, m, M, 0, 0, MonthLeft(m), 0.9f, c, f);
}

void Draw_All_consumer_NoDay_Week(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                  double M, Long c, Long f) {
  // Workdays take the left half and weekends the right, both measured against the scale of whole
  // months. Shade 2 must match row 1 of the split legend.
  SplitConsumerBar(out, v, m, M, 0, 1, static_cast<Single>(m) - 0.9f, 0.45f, c, f);
  SplitConsumerBar(out, v, m, M, 0, 2, static_cast<Single>(m) - 0.45f, 0.45f, V_Color(c, 2), f);
}

void Draw_All_consumer_Day_NoWeek(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                  double M, Long c, Long f) {
  SplitConsumerBar(out, v, m, M, 1, 0, static_cast<Single>(m) - 0.9f, 0.45f, c, f);
  SplitConsumerBar(out, v, m, M, 2, 0, static_cast<Single>(m) - 0.45f, 0.45f, V_Color(c, 2), f);
}

void Draw_All_consumer_Day_Week(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                double M, Long c, Long f) {
  // Four quarters of 0.225 each: workday day, workday night, weekend day, weekend night. Shades 0
  // to 3 follow the same order as the legend rows, so change both together.
  SplitConsumerBar(out, v, m, M, 1, 1, static_cast<Single>(m) - 0.9f, 0.225f, c, f);
  SplitConsumerBar(out, v, m, M, 2, 1, static_cast<Single>(m) - 0.675f, 0.225f, V_Color(c, 1), f);
  SplitConsumerBar(out, v, m, M, 1, 2, static_cast<Single>(m) - 0.45f, 0.225f, V_Color(c, 2), f);
  SplitConsumerBar(out, v, m, M, 2, 2, static_cast<Single>(m) - 0.225f, 0.225f, V_Color(c, 3), f);
}

double SplitChartMaximum(const DistributionValues& v, const DistributionChoice& choice, Integer n) {
  // All units with one consumer fill only the all-units slot: its bars stand for the selection.
  const int shown = n < 2 || choice.unit == 0 ? 0 : choice.unit;
  // Starts below 0, so that twelve months of 0 give 0 and the caller's test against 0 rejects the
  // chart.
  double M = -9999.0;
  for (int m = 1; m <= 12; ++m) {
    if (StacksUnits(choice, n)) {
      Single s = 0.0f;
      for (int u = 1; u <= n; ++u) s = static_cast<Single>(s + static_cast<Single>(v.at(0, u, 0, 0, m)));
      if (static_cast<Single>(M) < s) M = s;
    } else if (M < v.at(0, shown, 0, 0, m)) {
      M = v.at(0, shown, 0, 0, m);
    }
  }
  return M;
}

std::vector<DistributionBox> SplitChartBoxes(const DistributionValues& v, const DistributionChoice& choice,
                                             Integer n, const DistributionSplitLegend& colours) {
  std::vector<DistributionBox> out;
  const double M = SplitChartMaximum(v, choice, n);
  // Every height is divided by M, so a scale that is not positive must stop here; the empty list
  // tells the drawing routine to leave the picture alone.
  if (!(M > 0.0)) return out;
  const auto h = [&](int c, int u, int m) { return static_cast<Single>(v.at(c, u, 0, 0, m) / M * 100.0); };
  const Long c1 = colours.back[0];
  const Long f1 = colours.fore[0];
  for (Integer m = 1; m <= 12; ++m) {
    const Single left = MonthLeft(m);
    if (StacksUnits(choice, n)) {
      Single bottom = 0.0f;
      for (int b = 1; b <= n; ++b) {
        // The legend holds colours for four units; from the fifth on a unit is white with black
        // hatching.
        const Long fill = b <= 4 ? colours.back[static_cast<std::size_t>(b - 1)] : kSplitWhite;
        const Long hatch = b <= 4 ? colours.fore[static_cast<std::size_t>(b - 1)] : kSplitBlack;
        // The unit's total goes in first, and the three consumer boxes follow over the same
        // stretch.
        out.push_back({0, bottom, h(0, b, m), left, kSplitBarWidth, 2.0f, fill, hatch});
        out.push_back({0, bottom, h(1, b, m), left, kSplitBarWidth, 2.0f, fill, hatch});
        out.push_back({hatch_pattern::Rising, bottom + h(1, b, m), h(2, b, m), left, kSplitBarWidth, 2.0f, fill, hatch});
        out.push_back({hatch_pattern::Falling, bottom + h(1, b, m) + h(2, b, m), h(3, b, m), left, kSplitBarWidth, 2.0f,
                       fill, hatch});
        // The next unit stands on this unit's total, not on the sum of its consumers: totals of 30
        // and 50 put unit 2 from 30 to 80.
        bottom += h(0, b, m);
      }
    } else if (choice.consumer != 0) {
      // Consumer slot 0 holds the chosen consumer's figures, because GetValue files the selection
      // there.
      out.push_back({ConsumerPattern(choice.consumer), 0.0f, h(0, 0, m), left, kSplitBarWidth, 2.0f, c1, f1});
    } else if (n < 2) {
      // Only this branch splits the bars by day or week.
      if (!choice.daySplit && !choice.weekSplit)
        Draw_All_consumer_NoDay_NoWeek(out, v, m, M, c1, f1);
      else if (!choice.daySplit)
        Draw_All_consumer_NoDay_Week(out, v, m, M, c1, f1);
      else if (!choice.weekSplit)
        Draw_All_consumer_Day_NoWeek(out, v, m, M, c1, f1);
      else
        Draw_All_consumer_Day_Week(out, v, m, M, c1, f1);
    } else {
      const int u = choice.unit;
      // A chosen unit is drawn in the first unit's colours, whichever it is; the first legend name
      // is set to match.
      out.push_back({0, 0.0f, h(0, u, m), left, kSplitBarWidth, 2.0f, c1, f1});
      out.push_back({0, 0.0f, h(1, u, m), left, kSplitBarWidth, 2.0f, c1, f1});
      out.push_back({hatch_pattern::Rising, h(1, u, m), h(2, u, m), left, kSplitBarWidth, 2.0f, c1, f1});
      out.push_back({hatch_pattern::Falling, h(1, u, m) + h(2, u, m), h(3, u, m), left, kSplitBarWidth, 3.0f, c1, f1});
    }
  }
  return out;
}

bool DrawSplitDistributionChart(Canvas& picture, const DistributionValues& v, const DistributionChoice& choice,
                                const std::vector<std::string>& unitNames, DistributionSplitLegend& legend) {
  // 25 is the highest unit index the values accept.
  const Integer n = static_cast<Integer>(std::min<std::size_t>(unitNames.size(), 25));
  const bool D = choice.daySplit;
  const bool W = choice.weekSplit;
  for (int k = 1; k <= 4; ++k) {
    const auto col = static_cast<std::size_t>(k - 1);
    // One split needs two rows of squares, both splits need four, with one column per existing
    // unit up to four.
    legend.squareVisible[0][col] = legend.squareVisible[1][col] = (D || W) && n >= k;
    legend.squareVisible[2][col] = legend.squareVisible[3][col] = D && W && n >= k;
  }
  // Without a unit the texts keep to the first column.
  legend.rowTextColumn = std::clamp<int>(n, 1, 4) - 1;
  if (choice.consumer == 0) {
    static constexpr const char* kNone[4] = {"-", "-", "-", "-"};
    static constexpr const char* kWeek[4] = {"Vardag", "Helgdag", "-", "-"};
    static constexpr const char* kDay[4] = {"Dag", "Natt", "-", "-"};
    static constexpr const char* kBoth[4] = {"Vardag - Dag", "Vardag - Natt", "Helg - Dag", "Helg - Natt"};
    const char* const* texts = D && W ? kBoth : D ? kDay : W ? kWeek : kNone;
    const int shown = D && W ? 4 : D || W ? 2 : 0;
    for (int r = 0; r < 4; ++r) {
      legend.rowText[static_cast<std::size_t>(r)] = texts[r];
      legend.rowVisible[static_cast<std::size_t>(r)] = r < shown;
    }
    if (D || W)
      for (std::size_t k = 0; k < 4; ++k) {
        const Long c = legend.back[k];
        legend.squareColour[0][k] = c;
        // With a single split the second bar uses shade 2, with both splits shade 1, just as the
        // bars are coloured.
        legend.squareColour[1][k] = V_Color(c, D && W ? 1 : 2);
        legend.squareColour[2][k] = V_Color(c, 2);
        legend.squareColour[3][k] = V_Color(c, D && W ? 3 : 2);
      }
  }

  const std::vector<DistributionBox> boxes = SplitChartBoxes(v, choice, n, legend);
  // Leaves before the canvas is cleared; the split legend has already been updated by now.
  if (boxes.empty()) return false;
  picture.Cls();
  // The top edge is 110 and the bottom -10, so y grows upwards and bars rise from the line at 0.
  picture.Scale(-1, 110, 13, -10);
  picture.Line(0, 0, 12, 0);
  for (const DistributionBox& b : boxes)
    DrawHatchedBox(picture, b.pattern, b.bottom, b.height, b.left, b.width, b.spacing, b.fill, b.hatch, 1.0f);

  const auto name = [&](Integer u) { return u >= 1 && u <= n ? unitNames[static_cast<std::size_t>(u - 1)] : std::string(); };
  // The first name follows the chosen unit and falls back to unit 1; without units the range test
  // gives an empty name.
  legend.unitName[0] = name(choice.unit >= 1 && choice.unit <= n ? choice.unit : Integer{1});
  for (Integer k = 1; k <= 3; ++k) legend.unitName[static_cast<std::size_t>(k)] = name(static_cast<Integer>(k + 1));
  for (Integer k = 0; k <= 3; ++k) legend.unitVisible[static_cast<std::size_t>(k)] = k < n;
  return true;
}

}  // namespace qn7
