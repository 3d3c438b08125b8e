// The air-leakage frame's equivalents and curve: captions in l/s per m2 with the system's decimal
// comma, and the curve's scale, grid, figures and points worked out by hand.
#include "model/envelope/air_leakage_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/envelope/construction_work_set.h"
#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kGrey = 0xC0C0C0;

class AirLeakageView : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(7541, " oms/tim");
    // Roof 100 and four walls of 75: 400 m2 of envelope; slab 120 and basement walls 80 more.
    ConstructionWorkSet& work = Work();
    work.Bvtt_Roof.at(0) = 100;
    for (int d = 0; d <= 3; ++d) work.Bvtt_Wall.at(d, 0) = 75;
    work.Bvtt_Base.at(0) = 120;
    work.Bvtt_Base_Wall.at(0) = 80;
  }

  std::vector<double> HorizontalGrid() const {
    std::vector<double> ys;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* line = std::get_if<LineOp>(&op);
          line && line->pen.colour == kGrey && line->from.y == line->to.y && line->to.x > line->from.x + 1000)
        ys.push_back(picture.FromTwipsY(line->from.y));
    return ys;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* text = std::get_if<TextOp>(&op)) out.push_back(text->text);
    return out;
  }

  const PolylineOp* Curve() const {
    for (const CanvasOp& op : picture.Ops())
      if (const auto* curve = std::get_if<PolylineOp>(&op)) return curve;
    return nullptr;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  RecordingCanvas picture{4215, 1695};
};

TEST_F(AirLeakageView, CaptionsGiveTheFlowPerEnvelopeAndFloorArea) {
  struct Case {
    const char* leaking;
    const char* leakfakt;
    const char* volume;
    const char* floor;
    bool floorInEnvelope;
    const char* leakingexpl;
    const char* leakfaktexpl;
  };
  const Case cases[] = {
      // 0.5 x 1000 / 400 / 3.6 = 0.347; 0.5 x 1000 / 250 / 3.6 = 0.556;
      // 1.0 x 1000 / 400 / 3.6 = 0.694; 1.0 x 1000 / 250 / 3.6 = 1.111.
      {"0,5", "1.0", "1000", "250", false, "motsvarar (0,35 l/s,m² omslutarea) eller (0,56 l/s,m² ATemp)",
       "motsvarar (0,69 l/s,m² omslutarea) eller (1,11 l/s,m² ATemp)"},
      // Slab and basement walls: 600 m2; 0.5 x 1000 / 600 / 3.6 = 0.231, 1.0 x ... = 0.463.
      {"0,5", "1", "1000", "250", true, "motsvarar (0,23 l/s,m² omslutarea) eller (0,56 l/s,m² ATemp)",
       "motsvarar (0,46 l/s,m² omslutarea) eller (1,11 l/s,m² ATemp)"},
      // No floor area counts as 1 m2: 0.5 x 1000 / 1 / 3.6 = 138.89; text that is no number is 0.
      {"0,5", "x", "1000", "", false, "motsvarar (0,35 l/s,m² omslutarea) eller (138,89 l/s,m² ATemp)",
       "motsvarar (0,00 l/s,m² omslutarea) eller (0,00 l/s,m² ATemp)"},
  };
  for (const Case& c : cases) {
    const LeakageEquivalentTexts texts = PrintOfriVent(c.leaking, c.leakfakt, c.volume, c.floor, c.floorInEnvelope);
    EXPECT_EQ(texts.leakingexpl, c.leakingexpl) << c.leaking << " " << c.floorInEnvelope;
    EXPECT_EQ(texts.leakfaktexpl, c.leakfaktexpl) << c.leakfakt << " " << c.floorInEnvelope;
  }
}

TEST_F(AirLeakageView, TheEquivalentFlowsAreWordedInTheProgramsLanguage) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  // 0.5 x 1000 / 400 / 3.6 = 0.347; 0.5 x 1000 / 250 / 3.6 = 0.556.
  EXPECT_EQ(PrintOfriVent("0,5", "1", "1000", "250", false).leakingexpl,
            "equals (0,35 l/s,m² envelope area) or (0,56 l/s,m² ATemp)");
}

TEST_F(AirLeakageView, AnEmptyEnvelopeCountsAsOneSquareMetre) {
  ConstructionWorkSet& work = Work();
  work.Bvtt_Roof.at(0) = 0;
  for (int d = 0; d <= 3; ++d) work.Bvtt_Wall.at(d, 0) = 0;
  // 0.36 x 100 / 1 / 3.6 = 10; per floor area 0.36 x 100 / 10 / 3.6 = 1.
  EXPECT_EQ(PrintOfriVent("0.36", "0", "100", "10", false).leakingexpl,
            "motsvarar (10,00 l/s,m² omslutarea) eller (1,00 l/s,m² ATemp)");
}

TEST_F(AirLeakageView, TheCurveOfAHalfAndOneAirChangeRoundsToTwoAndAHalf) {
  DrawLeaking(picture, 0.5f, 1.0f);
  // k = 100 (1 / 0.5 - 1) / sqrt 20; q(-25) = 0.5 (1 + sqrt 45 / sqrt 20) = 0.5 x 2.5 = 1.25, the
  // largest; q(20) = 0.5 the smallest. Rounded: max 2, min 0.5; r = 1.5.
  const std::vector<double> grid = HorizontalGrid();
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_NEAR(grid[0], 2, 1e-6);
  EXPECT_NEAR(grid[1], 1.25, 1e-6);
  EXPECT_NEAR(grid[2], 0.5, 1e-6);
  // The scale runs from max + 0.075 at the top to min - 0.075 at the bottom, -30 to 30 across.
  EXPECT_NEAR(picture.FromTwipsY(0), 2.075, 1e-6);
  EXPECT_NEAR(picture.FromTwipsY(1695), 0.425, 1e-6);
  EXPECT_NEAR(picture.FromTwipsX(0), -30, 1e-6);
  EXPECT_NEAR(picture.FromTwipsX(4215), 30, 1e-6);
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"-25°C", "+25°C", "0,5000 oms/tim", "1,250 oms/tim", "2 oms/tim"}));
  // The plot area: -29 .. 29 and min - 0.06 .. max + 0.06.
  bool plotArea = false;
  for (const CanvasOp& op : picture.Ops())
    if (const auto* box = std::get_if<RectOp>(&op); box && box->brush.colour == kColourWhite) {
      plotArea = true;
      EXPECT_NEAR(picture.FromTwipsX(box->rect.left), -29, 1e-6);
      EXPECT_NEAR(picture.FromTwipsX(box->rect.right), 29, 1e-6);
      EXPECT_NEAR(picture.FromTwipsY(box->rect.top), 2.06, 1e-6);
      EXPECT_NEAR(picture.FromTwipsY(box->rect.bottom), 0.44, 1e-6);
    }
  EXPECT_TRUE(plotArea);

  const PolylineOp* curve = Curve();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->pen.colour, kColourBlack);
  ASSERT_EQ(curve->points.size(), 51u);
  auto at = [&](std::size_t i) {
    return CanvasPoint{picture.FromTwipsX(curve->points[i].x), picture.FromTwipsY(curve->points[i].y)};
  };
  EXPECT_NEAR(at(0).x, -25, 1e-6);
  EXPECT_NEAR(at(0).y, 1.25, 1e-6);
  EXPECT_NEAR(at(25).x, 0, 1e-6);
  EXPECT_NEAR(at(25).y, 1.0, 1e-6);  // q(0) = f
  EXPECT_NEAR(at(45).y, 0.5, 1e-6);  // q(20) = n
  // q(25) = 0.5 (1 + sqrt 5 / sqrt 20) = 0.75.
  EXPECT_NEAR(at(50).x, 25, 1e-6);
  EXPECT_NEAR(at(50).y, 0.75, 1e-6);
}

TEST_F(AirLeakageView, AFlatCurveIsWidenedToLieBetweenGridLines) {
  DrawLeaking(picture, 0.5f, 0.5f);
  // max 0.55 rounds up to 0.6, min 0.45 down to 0.4.
  const std::vector<double> grid = HorizontalGrid();
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_NEAR(grid[0], 0.6, 1e-6);
  EXPECT_NEAR(grid[1], 0.5, 1e-6);
  EXPECT_NEAR(grid[2], 0.4, 1e-6);
  const PolylineOp* curve = Curve();
  ASSERT_NE(curve, nullptr);
  for (const CanvasPoint& p : curve->points) EXPECT_NEAR(picture.FromTwipsY(p.y), 0.5, 1e-6);
}

TEST_F(AirLeakageView, ASmallMinimumDropsToZero) {
  DrawLeaking(picture, 0.05f, 0.08f);
  // min q(20) = 0.05, below 0.1: 0. max q(-25) = 0.05 (1 + 0.6 x 1.5) = 0.095, rounded up 0.1.
  const std::vector<double> grid = HorizontalGrid();
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_NEAR(grid[0], 0.1, 1e-6);
  EXPECT_NEAR(grid[2], 0, 1e-9);
  const std::vector<std::string> texts = Texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[2], "0 oms/tim");
  EXPECT_EQ(texts[3], "0,0500 oms/tim");
  EXPECT_EQ(texts[4], "0,1000 oms/tim");
}

TEST_F(AirLeakageView, NoLeakageLeavesThePictureEmpty) {
  DrawLeaking(picture, 0.5f, 1.0f);
  ASSERT_FALSE(picture.Ops().empty());
  DrawLeaking(picture, 0.0f, 0.0f);
  EXPECT_TRUE(picture.Ops().empty());
}

TEST_F(AirLeakageView, FiguresBeyondRangeStopTheDrawingQuietly) {
  DrawLeaking(picture, 0.5f, 1.0f);
  const std::vector<CanvasOp> before = picture.Ops();
  // The largest leakage is beyond a single-precision figure: the rounding stops the drawing
  // before the picture is cleared.
  EXPECT_NO_THROW(DrawLeaking(picture, 1e30f, 3e38f));
  EXPECT_EQ(picture.Ops(), before);
}

}  // namespace
}  // namespace qn7
