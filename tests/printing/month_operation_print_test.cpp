#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "printing/month_operation_print.h"
#include "printing/picture_print.h"
#include "printing/printout_fixture.h"
#include "results/output/month_operation_page.h"

namespace qn7 {
namespace {

// Whole year in percent for every group, lighting (group 1) at 50 % in January.
MonthOperationPage HalfJanuaryLighting() {
  MonthOperationPage page;
  for (auto& group : page.texts) {
    group[0] = "1200";
    for (int m = 1; m <= 12; ++m) group[m] = "100";
  }
  page.texts[1][1] = "50";
  page.texts[1][0] = "1150";
  page.unit = MonthOperationUnit(true);
  page.storedKind = 1;
  return page;
}

class MonthOperationPrintTest : public test::PrintoutTest {};

TEST_F(MonthOperationPrintTest, TheFramedPageHoldsTheTableAndAChartPerGroupAtItsPlace) {
  PrintMonthOperation(HalfJanuaryLighting());
  const std::vector<CanvasPage> pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  const CanvasPage& page = pages[0];
  EXPECT_TRUE(HasText(page, "Månadsdrifttider"));  // the frame's title
  EXPECT_EQ(CountIn(page, "Drift för hela byggnaden olika kalendermånader [%]", 2, 4.5, 1, 1), 1);
  EXPECT_EQ(CountIn(page, "Drift för olika brukare vid olika kalendermånader [%]", 2, 7.5, 1, 1), 1);
  // Lighting is group 2: y1 = 2·2 + 3.5 + 1 = 8.5, y2 = 9; January is column 1 at 1.2 + 4 = 5.2.
  EXPECT_EQ(CountIn(page, "Belysning", 2, 8.5, 1, 0.5), 1);
  EXPECT_EQ(CountIn(page, "Jan", 5.2, 8.5, 1, 0.5), 1);
  EXPECT_EQ(CountIn(page, "50", 5.2, 9, 1, 0.5), 1);
  EXPECT_EQ(CountIn(page, "1150", 4, 9, 1, 0.5), 1);
  // External users, group 7: y1 = 14 + 3.5 + 1 = 18.5, its second header line at 19.
  EXPECT_EQ(CountIn(page, "elbrukare", 2, 19, 1, 0.5), 1);
  EXPECT_EQ(CountIn(page, "Dec", 1.2 * 12 + 4, 18.5, 1, 0.5), 1);
  // Seven charts at x 12 cm: the building at y 5, the users 1 cm lower than 2d + 5.
  std::vector<PictureOp> charts;
  for (const CanvasOp& op : page.ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) charts.push_back(*p);
  ASSERT_EQ(charts.size(), 7u);
  for (int d = 0; d < 7; ++d) {
    EXPECT_NEAR(charts[d].at.x / test::kPrintoutTwipsPerCm, 12, 1e-3);
    EXPECT_NEAR(charts[d].at.y / test::kPrintoutTwipsPerCm, 2 * d + 5 + (d > 0 ? 1 : 0), 1e-3);
    EXPECT_NEAR(charts[d].widthTwips / test::kPrintoutTwipsPerCm, kMonthChartWidthCm, 1e-3);
  }
  // Lighting's chart has twelve bars, the whole-year charts one box.
  auto filled = [](const PictureOp& p) {
    int n = 0;
    for (const CanvasOp& op : p.picture->drawing->ops)
      if (const auto* r = std::get_if<RectOp>(&op)) n += r->brush.style == fill_style::Solid ? 1 : 0;
    return n;
  };
  EXPECT_EQ(filled(charts[1]), 12);
  EXPECT_EQ(filled(charts[0]), 1);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(MonthOperationPrintTest, ThePreviewShowsEveryChartInASlotOfItsOwn) {
  popt().prints().preview = true;
  PreviewPage().SetScaleMode(scale_mode::Centimetres);
  PrintMonthOperation(HalfJanuaryLighting());
  EXPECT_TRUE(Pages().empty());
  EXPECT_TRUE(HasText(PreviewPage().CurrentPage(), "Månadsdrifttider"));
  for (int slot = 1; slot <= 7; ++slot) {
    EXPECT_TRUE(previewPictureSlots()[static_cast<size_t>(slot)].visible) << slot;
  }
}

}  // namespace
}  // namespace qn7
