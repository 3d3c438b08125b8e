// The bar chart pages: the framed page with the chart at its own size 2 cm below the given top,
// the same on paper and in the preview.
#include "printing/pages/bar_chart_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "printing/picture_print.h"
#include "printing/printout_fixture.h"

namespace qn7 {
namespace {

constexpr double kBarTestCm = 1440.0 / 2.54;

class BarChartPages : public test::PrintoutTest {
 protected:
  static std::vector<PictureOp> PicturesOn(const CanvasPage& page) {
    std::vector<PictureOp> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) out.push_back(*p);
    return out;
  }
  static int Titles(const CanvasPage& page, const std::string& title) {
    int n = 0;
    for (const TextOp& t : TextsOn(page)) n += t.text == title ? 1 : 0;
    return n;
  }
};

TEST_F(BarChartPages, TheChartStandsAtItsOwnSizeTwoCentimetresBelowTheTopOnPaperAndInThePreview) {
  const struct {
    bool energy;
    const char* title;
  } pages[] = {{true, kEnergyBarPageTitle}, {false, kPowerBarPageTitle}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.title);
    printer_->KillDoc();
    PrintStaple page;
    if (p.energy) {
      page.Energy(4.5f);
    } else {
      page.POwer(4.5f);
    }
    EXPECT_EQ(Titles(printer_->CurrentPage(), p.title), 1);
    const std::vector<PictureOp> pictures = PicturesOn(printer_->CurrentPage());
    ASSERT_EQ(pictures.size(), 1u);
    // At 1.6 cm and 4.5 + 2 = 6.5 cm, 10035 x 9000 twips = 17.70 x 15.88 cm.
    EXPECT_NEAR(pictures[0].at.x / kBarTestCm, 1.6, 1e-6);
    EXPECT_NEAR(pictures[0].at.y / kBarTestCm, 6.5, 1e-6);
    EXPECT_NEAR(pictures[0].widthTwips, 10035, 0.5);
    EXPECT_NEAR(pictures[0].heightTwips, 9000, 0.5);
    // Another top moves the chart, not its size.
    printer_->KillDoc();
    page.Energy(3.0f);
    EXPECT_NEAR(PicturesOn(printer_->CurrentPage())[0].at.y / kBarTestCm, 5.0, 1e-6);
    EXPECT_NEAR(PicturesOn(printer_->CurrentPage())[0].heightTwips, 9000, 0.5);
  }
  // The preview: slot 1 at the paper's place and size, painted on the preview page as on paper.
  printer_->KillDoc();
  PrintStaple().POwer(4.5f);
  const PictureOp paper = PicturesOn(printer_->CurrentPage())[0];
  popt().prints().preview = true;
  PreviewPage().SetScaleMode(scale_mode::Centimetres);
  PrintStaple().POwer(4.5f);
  const PictureSlot& slot = previewPictureSlots()[1];
  EXPECT_NEAR(slot.width, 10035 / kBarTestCm, 1e-6);
  EXPECT_NEAR(slot.height, 9000 / kBarTestCm, 1e-6);
  EXPECT_DOUBLE_EQ(slot.top, 6.5);
  const std::vector<PictureOp> previewed = PicturesOn(PreviewPage().CurrentPage());
  ASSERT_EQ(previewed.size(), 1u);
  EXPECT_EQ(previewed[0], paper);
}

}  // namespace
}  // namespace qn7
