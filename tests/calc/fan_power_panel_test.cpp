#include "calc/fan_power_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qn7 {
namespace {
namespace fan_panel_test {

constexpr Long kGrey = 0xC0C0C0;

FanPowerPanelInputs Inputs(const char* S, const char* V1, const char* V2, Single Q0) {
  FanPowerPanelInputs in;
  in.sfpText = S;
  in.zeroFlowText = V1;
  in.exponentText = V2;
  in.flows = {Q0, 0.0f, 0.0f};
  in.flowCaption = "120 l/s";
  return in;
}

struct UserLine {
  double x1, y1, x2, y2;
};

std::vector<UserLine> Lines(const RecordingCanvas& canvas, Long colour) {
  std::vector<UserLine> out;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == colour)
      out.push_back({canvas.FromTwipsX(l->from.x), canvas.FromTwipsY(l->from.y), canvas.FromTwipsX(l->to.x),
                     canvas.FromTwipsY(l->to.y)});
  return out;
}

bool HasLine(const std::vector<UserLine>& lines, UserLine want) {
  return std::any_of(lines.begin(), lines.end(), [&](const UserLine& l) {
    return std::fabs(l.x1 - want.x1) < 1e-3 && std::fabs(l.y1 - want.y1) < 1e-3 && std::fabs(l.x2 - want.x2) < 1e-3 &&
           std::fabs(l.y2 - want.y2) < 1e-3;
  });
}

std::vector<std::string> Texts(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
  return out;
}

const PolylineOp* Curve(const RecordingCanvas& canvas) {
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* p = std::get_if<PolylineOp>(&op)) return p;
  return nullptr;
}

// The SFP at a part flow is S (V1 + (1 - V1) x^V2), shown "0.0".
TEST(FanPowerPanel, PartFlowLabelsFollowTheCurve) {
  struct Case {
    const char *S, *V1, *V2;
    std::array<const char*, 4> labels;
  } const cases[] = {
      // 2 (0.2 + 0.8 * 0.25) = 0.8; 2 (0.2 + 0.8 / 16) = 0.5; 2 (0.2 + 0.8 / 100) = 0.416; 2 * 0.2.
      {"2", "0.2", "2", {"0.8", "0.5", "0.4", "0.4"}},
      // 1.5 (0.5 + 0.5 * 0.5) = 1.125; 1.5 * 0.625 = 0.9375; 1.5 * 0.55 = 0.825; 1.5 * 0.5 = 0.75.
      {"1.5", "0.5", "1", {"1.1", "0.9", "0.8", "0.8"}},
      // A comma reads as the decimal sign: 3 * 0.5^2.5 = 0.530; 3 / 32 = 0.094; 3 * 0.00316; 0.
      {"3", "0", "2,5", {"0.5", "0.1", "0.0", "0.0"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(4800, 3000);
    const FanPowerPanelDrawing d = DrawFanPowerPanel(canvas, Inputs(c.S, c.V1, c.V2, 1.0f));
    ASSERT_TRUE(d.labelsFilled) << c.S;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.labels[i], c.labels[i]) << c.S << " " << i;
  }
}

// S 2, V1 0.2, V2 2 at Q0 1 l/(s m²): P runs from 0.4 to 2 W/m², which round to themselves;
// R = 1.6, so the picture spans 0.4 - 0.08 to 2 + 0.08 over -5..105 % flow.
TEST(FanPowerPanel, CurveAxesAndScaleOfAWorkedCase) {
  RecordingCanvas canvas(4800, 3000);
  const FanPowerPanelDrawing d = DrawFanPowerPanel(canvas, Inputs("2", "0.2", "2", 1.0f));
  EXPECT_TRUE(d.drawn);
  EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), -5.0);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 110.0);
  EXPECT_NEAR(canvas.ScaleTop(), 2.08, 1e-6);
  EXPECT_NEAR(canvas.ScaleHeight(), 0.32 - 2.08, 1e-6);

  const PolylineOp* curve = Curve(canvas);
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->points.size(), 101u);
  EXPECT_EQ(curve->pen.colour, kColourBlack);
  auto at = [&](std::size_t i) {
    return CanvasPoint{canvas.FromTwipsX(curve->points[i].x), canvas.FromTwipsY(curve->points[i].y)};
  };
  EXPECT_NEAR(at(0).x, 0.0, 1e-6);
  EXPECT_NEAR(at(0).y, 0.4, 1e-6);  // S V1 Q0
  EXPECT_NEAR(at(50).y, 0.8, 1e-6);  // 2 (0.2 + 0.8 * 0.25)
  EXPECT_NEAR(at(100).x, 100.0, 1e-6);
  EXPECT_NEAR(at(100).y, 2.0, 1e-6);

  const std::vector<UserLine> grey = Lines(canvas, kGrey);
  EXPECT_TRUE(HasLine(grey, {0, 2.0, 100, 2.0}));
  EXPECT_TRUE(HasLine(grey, {0, 1.2, 100, 1.2}));
  EXPECT_TRUE(HasLine(grey, {0, 0.4, 100, 0.4}));
  EXPECT_TRUE(HasLine(grey, {0, 2.0, 0, 0.4}));
  EXPECT_TRUE(HasLine(grey, {100, 0.4, 100, 0.4 + 0.064}));  // the last tick, 0.04 R high
  const std::vector<std::string> texts = Texts(canvas);
  for (const char* text : {"0", " 120 l/s", "0.4000", "1.200", "2 [W/m²]"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

// V1 = 1: the power is S Q0 at every flow; 1 W/m² widens to 0.9..1.1, rounded to 0.9..2.
TEST(FanPowerPanel, AFlatCurveWidensItsRangeBeforeRounding) {
  RecordingCanvas canvas(4800, 3000);
  const FanPowerPanelDrawing d = DrawFanPowerPanel(canvas, Inputs("2", "1", "2", 0.5f));
  ASSERT_TRUE(d.drawn);
  EXPECT_NEAR(canvas.ScaleTop(), 2.0 + 0.05 * 1.1, 1e-6);
  EXPECT_NEAR(canvas.ScaleTop() + canvas.ScaleHeight(), 0.9 - 0.05 * 1.1, 1e-6);
  EXPECT_EQ(d.labels, (std::array<std::string, 4>{"2.0", "2.0", "2.0", "2.0"}));
}

// S = 0 or Q0 = 0: no range, the picture is only cleared and the labels keep what they show.
TEST(FanPowerPanel, NoRangeLeavesTheCanvasClearedAndTheLabels) {
  for (const FanPowerPanelInputs& in : {Inputs("0", "0.2", "2", 1.0f), Inputs("2", "0.2", "2", 0.0f)}) {
    RecordingCanvas canvas(4800, 3000);
    DrawFanPowerPanel(canvas, Inputs("2", "0.2", "2", 1.0f));
    ASSERT_FALSE(canvas.Ops().empty());
    const FanPowerPanelDrawing d = DrawFanPowerPanel(canvas, in);
    EXPECT_FALSE(d.drawn);
    EXPECT_FALSE(d.labelsFilled);
    EXPECT_TRUE(canvas.Ops().empty());
  }
}

// The user's own day SFP 2.4 at the day hygienic flow 0.25 of the full flow 1: a vertical line at
// 25 % and the power level 2.4 * 0.25 = 0.6 W/m² from the axis to it; the night follows the
// equation and gets none.
TEST(FanPowerPanel, OwnHygienicSfpGetsItsMarker) {
  FanPowerPanelInputs in = Inputs("2", "0.2", "2", 1.0f);
  in.flows = {1.0f, 0.25f, 0.5f};
  in.hygienicSfpText = {"", "2.4", "9"};
  in.followsEquation = {1, 0, 1};
  RecordingCanvas canvas(4800, 3000);
  ASSERT_TRUE(DrawFanPowerPanel(canvas, in).labelsFilled);
  const std::vector<UserLine> grey = Lines(canvas, kGrey);
  EXPECT_TRUE(HasLine(grey, {25, 0.4, 25, 2.0}));
  EXPECT_TRUE(HasLine(grey, {0, 0.6, 25, 0.6}));
  EXPECT_FALSE(HasLine(grey, {50, 0.4, 50, 2.0}));
  // Five frame lines, eleven ticks and the day marker's two.
  EXPECT_EQ(grey.size(), 18u);
}

// 0.01^-100 = 1e200 W/m² is beyond a Single: the drawing ends before it clears anything.
TEST(FanPowerPanel, AnOverflowEndsTheDrawingSilently) {
  RecordingCanvas canvas(4800, 3000);
  DrawFanPowerPanel(canvas, Inputs("2", "0.2", "2", 1.0f));
  const CanvasPage before = canvas.Page();
  const FanPowerPanelDrawing d = DrawFanPowerPanel(canvas, Inputs("2", "0.2", "-100", 1.0f));
  EXPECT_FALSE(d.drawn);
  EXPECT_FALSE(d.labelsFilled);
  EXPECT_EQ(canvas.Page(), before) << DescribeDifference(canvas.Page(), before);
}

}  // namespace fan_panel_test
}  // namespace
}  // namespace qn7
