#pragma once
// The test window's heat-production distribution chart: the units in the colours the user gives
// them, and with one unit the consumers' bars split by part of day and of week in shades of the
// unit's colour, with the two legends that explain them.
#include <array>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class DistributionValues;

// Colours are 0x00BBGGRR. Shade `index` (1..3) of a colour: its largest component (red before
// green before blue on a tie) 32 x index lighter, or as much darker where lighter passes 255.
Long V_Color(Long colour, Integer index);

// One box of a bar, in chart units: x from -1 to 13, y from -10 to 110 with 100 the largest month.
struct DistributionBox {
  Integer pattern = 0;  // 0 plain, 4 rising hatch, 5 falling hatch
  Single bottom = 0.0f;
  Single height = 0.0f;
  Single left = 0.0f;
  Single width = 0.0f;
  Single spacing = 0.0f;
  Long fill = 0;
  Long hatch = 0;
};

// What the chart is drawn for: the list indexes of unit and consumer (0 all), the two split boxes.
struct DistributionChoice {
  Integer unit = 0;
  Integer consumer = 0;
  bool daySplit = false;
  bool weekSplit = false;
};

// The legends beside the chart as the last redraw left them; a new window starts from this state.
struct DistributionSplitLegend {
  // Fill and hatch colour of units 1..4 (the colour boxes).
  std::array<Long, 4> back{};
  std::array<Long, 4> fore{};
  std::array<bool, 4> unitVisible{true, true, true, true};
  std::array<std::string, 4> unitName{};
  // The split legend: rows 0..3 (1_1, 1_2, 2_1, 2_2), columns 0..3 (units 1..4).
  std::array<std::array<bool, 4>, 4> squareVisible{};
  std::array<std::array<Long, 4>, 4> squareColour{};
  std::array<std::string, 4> rowText{"-", "-", "-", "-"};
  std::array<bool, 4> rowVisible{};
  // The column of squares the row texts stand beside.
  int rowTextColumn = 0;
};

// The bars of month m (1..12) with one unit and all consumers, read from the all-units cells of
// the three consumers; M is the scale value, c the fill and f the hatch colour of unit 1.
void Draw_All_consumer_NoDay_NoWeek(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                    double M, Long c, Long f);
void Draw_All_consumer_NoDay_Week(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                  double M, Long c, Long f);
void Draw_All_consumer_Day_NoWeek(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                  double M, Long c, Long f);
void Draw_All_consumer_Day_Week(std::vector<DistributionBox>& out, const DistributionValues& v, Integer m,
                                double M, Long c, Long f);

// The largest monthly bar of the choice; the chart is drawn only when it is above 0.
double SplitChartMaximum(const DistributionValues& v, const DistributionChoice& choice, Integer n);

// Every box of the chart, months in order; empty when no month is above 0.
std::vector<DistributionBox> SplitChartBoxes(const DistributionValues& v, const DistributionChoice& choice,
                                             Integer n, const DistributionSplitLegend& colours);

// Updates the legends and draws the chart on `picture`; false, with the unit legend and the
// picture left as they were, when no month is above 0 (the picture is then hidden).
bool DrawSplitDistributionChart(Canvas& picture, const DistributionValues& v, const DistributionChoice& choice,
                                const std::vector<std::string>& unitNames, DistributionSplitLegend& legend);

}  // namespace qn7
