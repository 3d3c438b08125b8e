// A group's chart of the page "Månadsdrifttider": the bars scaled by the stored kind, a whole
// year as one box.
#include "results/output/month_operation_page.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace qn7 {
namespace {

constexpr double kPageTwipsPerCm = 1440.0 / 2.54;

// The filled boxes of a chart, centimetres from its corner.
std::vector<CanvasRect> Bars(const RecordingCanvas& c) {
  std::vector<CanvasRect> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* r = std::get_if<RectOp>(&op))
      if (r->brush.style == fill_style::Solid)
        out.push_back({r->rect.left / kPageTwipsPerCm, r->rect.top / kPageTwipsPerCm, r->rect.right / kPageTwipsPerCm,
                       r->rect.bottom / kPageTwipsPerCm});
  return out;
}

std::vector<CanvasRect> ChartOf(const std::array<std::string, 13>& texts, Integer kind) {
  RecordingCanvas c(kMonthChartWidthCm * kPageTwipsPerCm, kMonthChartHeightCm * kPageTwipsPerCm);
  DrawMonthOperationChart(c, texts, kind);
  EXPECT_EQ(c.ScaleMode(), scale_mode::Twips);  // put back
  return Bars(c);
}

TEST(MonthOperationChart, AWholeYearIsOneBoxAndAnyOtherYearTwelveBarsOnTheBottomEdge) {
  std::array<std::string, 13> percent;
  for (auto& t : percent) t = "100";
  const std::vector<CanvasRect> whole = ChartOf(percent, 1);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_NEAR(whole[0].Width(), kMonthChartWidthCm, 1e-3);
  EXPECT_NEAR(whole[0].Height(), kMonthChartHeightCm, 1e-3);
  // January at 50 %: half the height (0.4 cm), standing on the bottom; February whole.
  percent[1] = "50";
  const std::vector<CanvasRect> bars = ChartOf(percent, 1);
  ASSERT_EQ(bars.size(), 12u);
  EXPECT_NEAR(bars[0].left, 0, 1e-3);
  EXPECT_NEAR(bars[0].Width(), kMonthChartWidthCm / 12, 1e-3);
  EXPECT_NEAR(bars[0].Height(), 0.4, 1e-3);
  EXPECT_NEAR(bars[0].bottom, kMonthChartHeightCm, 1e-3);
  EXPECT_NEAR(bars[1].left, 0.25, 1e-3);
  EXPECT_NEAR(bars[1].Height(), 0.8, 1e-3);
  // In days (stored kind 2) a February of 14 days is half a bar; 1200 is no whole year of days.
  std::array<std::string, 13> days = {"351", "31", "14", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
  const std::vector<CanvasRect> dayBars = ChartOf(days, 2);
  ASSERT_EQ(dayBars.size(), 12u);
  EXPECT_NEAR(dayBars[1].Height(), 0.4, 1e-3);  // 14 / 28 x 0.8
  EXPECT_NEAR(dayBars[0].Height(), 0.8, 1e-3);  // 31 / 31
  EXPECT_EQ(ChartOf(percent, 2).size(), 12u);   // 1150 % read as days: bars, taller than the chart
}

TEST(MonthOperationChart, TheHeadingUnitFollowsTheKindShown) {
  EXPECT_EQ(MonthOperationUnit(true), " [%]");
  EXPECT_EQ(MonthOperationUnit(false), " [dagar i månaden]");
}

}  // namespace
}  // namespace qn7
