// The page "Månadsdrifttider" on a recording canvas: the texts at their places, the heading's
// unit, and the charts' bars scaled by the stored kind.
#include "results/output/month_operation_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace qn7 {
namespace {

constexpr double kTwipsPerCm = 1440.0 / 2.54;

// Whole year in percent for every group, lighting (group 1) at 50 % in January.
MonthOperationPage HalfJanuaryLighting() {
  MonthOperationPage page;
  for (auto& group : page.texts) {
    group[0] = "100";
    for (int m = 1; m <= 12; ++m) group[m] = "100";
  }
  page.texts[1][1] = "50";
  page.texts[1][0] = "96";
  page.unit = MonthOperationUnit(true);
  page.storedKind = 1;
  return page;
}

std::vector<TextOp> Texts(const RecordingCanvas& c) {
  std::vector<TextOp> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
  return out;
}

// The filled boxes of the charts, centimetres from the page's corner.
std::vector<CanvasRect> Bars(const RecordingCanvas& c) {
  std::vector<CanvasRect> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* r = std::get_if<RectOp>(&op))
      if (r->brush.style == fill_style::Solid)
        out.push_back({r->rect.left / kTwipsPerCm, r->rect.top / kTwipsPerCm, r->rect.right / kTwipsPerCm,
                       r->rect.bottom / kTwipsPerCm});
  return out;
}

TEST(MonthOperationPage, TextsStandInTheirCellsWithTheUnitAfterBothHeadings) {
  RecordingCanvas c(12000, 16000);
  DrawMonthOperationPage(c, HalfJanuaryLighting());
  const auto texts = Texts(c);
  auto at = [&](const std::string& text, double xCm, double yCm) {
    for (const TextOp& t : texts)
      if (t.text == text && std::abs(t.at.x - xCm * kTwipsPerCm) < 1 && std::abs(t.at.y - yCm * kTwipsPerCm) < 1)
        return true;
    return false;
  };
  EXPECT_TRUE(at("Drift för hela byggnaden olika kalendermånader [%]", 2, 4.5));
  EXPECT_TRUE(at("Drift för olika brukare vid olika kalendermånader [%]", 2, 7.5));
  // Lighting is group 2: y1 = 2 x 2 + 3.5 + 1 = 8.5, y2 = 9; January is column 1 at 1.2 + 4 = 5.2.
  EXPECT_TRUE(at("Belysning", 2, 8.5));
  EXPECT_TRUE(at("Jan", 5.2, 8.5));
  EXPECT_TRUE(at("50", 5.2, 9));
  EXPECT_TRUE(at("96", 4, 9));
  // External users, group 7: y1 = 14 + 3.5 + 1 = 18.5, its second header line at 19.
  EXPECT_TRUE(at("elbrukare", 2, 19));
  EXPECT_TRUE(at("Dec", 1.2 * 12 + 4, 18.5));
  EXPECT_EQ(texts.front().font.size, 10);
  EXPECT_EQ(MonthOperationUnit(false), " [dagar i månaden]");
  EXPECT_EQ(c.ScaleMode(), scale_mode::Twips);
}

TEST(MonthOperationPage, AWholeYearIsOneBoxAndAnyOtherYearTwelveBarsOnTheBottomEdge) {
  RecordingCanvas c(12000, 16000);
  DrawMonthOperationPage(c, HalfJanuaryLighting());
  const auto bars = Bars(c);
  // Six whole-year groups of one box each and lighting's twelve bars.
  ASSERT_EQ(bars.size(), 6u + 12u);
  // Group 0 at x 12 cm, y 5 cm, the whole chart.
  EXPECT_NEAR(bars[0].left, 12, 1e-3);
  EXPECT_NEAR(bars[0].top, 5, 1e-3);
  EXPECT_NEAR(bars[0].Width(), kMonthChartWidthCm, 1e-3);
  EXPECT_NEAR(bars[0].Height(), kMonthChartHeightCm, 1e-3);
  // Lighting (d = 1) at y 2 + 5 + 1 = 8 cm: January half the height (0.4 cm), standing on 8.8.
  const CanvasRect jan = bars[1], feb = bars[2];
  EXPECT_NEAR(jan.left, 12, 1e-3);
  EXPECT_NEAR(jan.Width(), kMonthChartWidthCm / 12, 1e-3);
  EXPECT_NEAR(jan.Height(), 0.4, 1e-3);
  EXPECT_NEAR(jan.bottom, 8.8, 1e-3);
  EXPECT_NEAR(feb.left, 12.25, 1e-3);
  EXPECT_NEAR(feb.Height(), 0.8, 1e-3);

  // In days (stored kind 2) a February of 14 days is half a bar; 1200 is no whole year of days.
  MonthOperationPage days = HalfJanuaryLighting();
  days.storedKind = 2;
  days.texts[0] = {"351", "31", "14", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
  RecordingCanvas d(12000, 16000);
  DrawMonthOperationPage(d, days);
  const auto dayBars = Bars(d);
  ASSERT_GE(dayBars.size(), 12u);
  EXPECT_NEAR(dayBars[1].Height(), 0.4, 1e-3);   // 14 / 28 x 0.8
  EXPECT_NEAR(dayBars[0].Height(), 0.8, 1e-3);   // 31 / 31
}

}  // namespace
}  // namespace qn7
