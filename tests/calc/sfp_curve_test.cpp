#include "calc/sfp_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace qn7 {
namespace {

constexpr Long kSfpTestRed = 0x0000FF;
constexpr Long kSfpTestGrid = 0xE0E0E0;

// A line in the picture's own scale.
struct SfpTestLine {
  double x1, y1, x2, y2;
  Long colour;
};

std::vector<SfpTestLine> SfpTestLines(const RecordingCanvas& canvas, Long colour) {
  std::vector<SfpTestLine> out;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == colour)
      out.push_back({canvas.FromTwipsX(l->from.x), canvas.FromTwipsY(l->from.y), canvas.FromTwipsX(l->to.x),
                     canvas.FromTwipsY(l->to.y), l->pen.colour});
  return out;
}

std::vector<std::string> SfpTestTexts(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
  return out;
}

bool SfpTestHas(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// S_d 2 at the design flow 1 l/s m², a break at 0.2 l/s m² and 1 kW/(m³/s).
SfpCurveInputs SfpTestInputs(Integer kind, Single tried) {
  SfpCurveInputs in;
  in.kind = kind;
  in.systemType = 1;
  in.designSfp = 2.0f;
  in.designFlow = 1.0f;
  in.breakFlow = 0.2f;
  in.breakSfp = 1.0f;
  in.triedFlow = tried;
  return in;
}

TEST(SfpCurve, NiceAxisRoundsUpToTenthsOfThePowerOfTenAbove) {
  struct Case {
    Single v, maximum, major;
  } const cases[] = {
      {1.0f, 2.0f, 1.0f},     // P = 10: 2 is the first tenth-multiple reaching 1
      {0.95f, 1.0f, 1.0f},    // P = 1: 0.9 < 0.95, so P itself with step P
      {0.35f, 0.4f, 0.1f},    // P = 1
      {2.5f, 3.0f, 1.0f},     // P = 10
      {25.0f, 30.0f, 10.0f},  // P = 100
      {5.122f, 6.0f, 1.0f},   // kind 4's low-flow peak of the drawing test below
  };
  for (const Case& c : cases) {
    const SfpAxis a = SfpNiceAxis(c.v);
    EXPECT_NEAR(a.maximum, c.maximum, 1e-6) << c.v;
    EXPECT_NEAR(a.major, c.major, 1e-6) << c.v;
    EXPECT_NEAR(a.minor, c.major / 10, 1e-7) << c.v;
  }
}

TEST(SfpCurve, OlderDialogTriedSfpOfEachKind) {
  struct Case {
    Integer kind, system, speed;
    Single breakFlow, breakSfp, tried, expected;
    const char* why;
  } const cases[] = {
      {0, 2, 1, 0.2f, 1.0f, 0.25f, 0.25f, "VAV speed: 2 * 0.25^1.5"},
      {0, 2, 0, 0.2f, 1.0f, 0.25f, 0.5f, "VAV vanes: 2 * 0.25"},
      {0, 1, 1, 0.2f, 1.0f, 0.25f, 2.0f, "CAV: S_d"},
      {1, 1, 0, 0.2f, 1.0f, 0.1f, 1.0f, "below the break: S_b"},
      {1, 1, 0, 0.2f, 1.0f, 0.6f, 1.5f, "1 + 1 * 0.4 / 0.8"},
      {1, 1, 0, 0.2f, 1.0f, 1.4f, 2.5f, "continued: 1 + 1 * 1.2 / 0.8"},
      {2, 1, 0, 0.2f, 1.0f, 0.6f, 1.3535534f, "x0 20 %: 1 + 1 * (40/80)^1.5"},
      {2, 1, 0, 0.005f, 1.0f, 0.505f, 1.3535534f, "break 0.5 % taken at 1 %: (49.5/99)^1.5"},
      {2, 1, 0, 0.2f, 1.0f, 0.2f, 1.0f, "at the break: S_b"},
      {3, 1, 0, 0.2f, 1.0f, 0.6f, 1.5f, "1 + 1 * 40/80"},
      // 10 % of the design flow: x = 0.15 / 0.06 = 2.5, 4^2.5 = 32 % of S_d = 0.64
      {4, 1, 0, 0.0f, 20.0f, 0.1f, 0.70324555f, "2 * 0.1^1.5 + 0.64"},
      {4, 1, 0, 0.0f, 0.5f, 0.1f, 0.5f, "held at the highest SFP"},
      {5, 1, 0, 0.0f, 20.0f, 0.1f, 0.84f, "2 * 0.1 + 0.64"},
      {4, 1, 0, 0.0f, 20.0f, 0.25f, 0.25f, "a quarter: base alone, 2 * 0.125"},
      {1, 1, 0, 0.2f, 1.0f, 0.0f, 2.0f, "no tried flow: S_d"},
      {6, 1, 0, 0.2f, 1.0f, 0.5f, 2.0f, "no kind of its own: S_d"},
      {-1, 1, 0, 0.2f, 1.0f, 0.5f, 2.0f, "none selected: S_d"},
  };
  for (const Case& c : cases) {
    SfpCurveInputs in = SfpTestInputs(c.kind, c.tried);
    in.systemType = c.system;
    in.speedControl = c.speed;
    in.breakFlow = c.breakFlow;
    in.breakSfp = c.breakSfp;
    EXPECT_NEAR(SfpPercentTriedSfp(in), c.expected, 2e-6) << c.why;
    // The marker crosses the drawn curve: S_t = S_d * y(X_t) / 100 (y_b divides by S_d + 1e-6).
    if (c.kind >= 0 && c.kind <= 5 && c.tried > 0.0f) {
      EXPECT_NEAR(SfpPercentCurve(in, 100.0f * c.tried) * 2.0f / 100.0f, c.expected, 1e-5) << c.why;
    }
  }
}

TEST(SfpCurve, NewerPictureHasRoundedAxesTheCurveAndTheMarker) {
  RecordingCanvas canvas(5400, 3900);
  const SfpDrawing d = DrawSfpCurve(canvas, SfpTestInputs(1, 0.5f), SfpDrawing{});
  ASSERT_TRUE(d.shown);
  // Straight line through (0.2, 1) and (1, 2): 1 + 1 * 0.3 / 0.8.
  EXPECT_NEAR(d.triedSfp, 1.375f, 1e-6);
  EXPECT_EQ(d.desc0, "SFP varierar linjärt");
  EXPECT_EQ(d.desc1, "");
  // v = 1: flow axis to 2 by 1; the highest SFP 2: SFP axis to 2 by 1. Scale -0.1..1.1 of each.
  EXPECT_NEAR(canvas.ScaleLeft(), -0.2, 1e-6);
  EXPECT_NEAR(canvas.ScaleTop(), 2.2, 1e-6);
  const std::vector<std::string> texts = SfpTestTexts(canvas);
  for (const char* label : {"0.0", "1.0", "2.0", "[kW/(m³/s)]", "[l/s.m2)]"})
    EXPECT_TRUE(SfpTestHas(texts, label)) << label;
  EXPECT_FALSE(SfpTestHas(texts, "3.0"));
  EXPECT_EQ(texts.size(), 8u);  // three labels on each axis and the two units
  // "1.0" once centred on the flow 1, and once one and a half widths left of the SFP axis.
  const double w = canvas.TextWidthTwips("1.0");
  int onFlowAxis = 0, onSfpAxis = 0;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* t = std::get_if<TextOp>(&op); t && t->text == "1.0") {
      if (std::abs(t->at.x - (canvas.ToTwipsX(1.0) - w / 2)) < 1e-6) ++onFlowAxis;
      if (std::abs(t->at.x - (canvas.ToTwipsX(0.0) - 1.5 * w)) < 1e-6) ++onSfpAxis;
    }
  EXPECT_EQ(onFlowAxis, 1);
  EXPECT_EQ(onSfpAxis, 1);
  const std::vector<SfpTestLine> curve = SfpTestLines(canvas, kColourBlack);
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_NEAR(curve[0].x1, 0.0, 1e-6);
  EXPECT_NEAR(curve[0].y1, 1.0, 1e-6);
  EXPECT_NEAR(curve[0].x2, 0.2, 1e-6);
  EXPECT_NEAR(curve[1].x2, 1.0, 1e-6);
  EXPECT_NEAR(curve[1].y2, 2.0, 1e-6);
  const std::vector<SfpTestLine> marker = SfpTestLines(canvas, kSfpTestRed);
  ASSERT_EQ(marker.size(), 2u);
  EXPECT_NEAR(marker[0].y1, 1.375, 1e-6);
  EXPECT_NEAR(marker[0].x2, 2.0, 1e-6);
  EXPECT_NEAR(marker[1].x1, 0.5, 1e-6);
  EXPECT_NEAR(marker[1].y2, 2.0, 1e-6);
  // Major grid lines at the labelled flows and SFPs: three each.
  EXPECT_EQ(SfpTestLines(canvas, kSfpTestGrid).size(), 6u);
}

TEST(SfpCurve, NewerPictureFollowsTheTriedFlowAndTheLowFlowAddition) {
  {
    // A tried flow of 2.5 widens the flow axis to 3; the line still ends at the design flow.
    RecordingCanvas canvas(5400, 3900);
    DrawSfpCurve(canvas, SfpTestInputs(1, 2.5f), SfpDrawing{});
    EXPECT_TRUE(SfpTestHas(SfpTestTexts(canvas), "3.0"));
    const std::vector<SfpTestLine> curve = SfpTestLines(canvas, kColourBlack);
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_NEAR(curve[1].x2, 1.0, 1e-6);
  }
  {
    // Kind 4 with the highest SFP 20 and no tried flow: at q = 0.01 the SFP is
    // 2 * 0.01^1.5 + 2 * 4^4 / 100 = 5.122, so the SFP axis goes to 6; 99 sampled segments; no
    // marker.
    RecordingCanvas canvas(5400, 3900);
    SfpCurveInputs in = SfpTestInputs(4, 0.0f);
    in.breakSfp = 20.0f;
    const SfpDrawing d = DrawSfpCurve(canvas, in, SfpDrawing{});
    EXPECT_EQ(d.triedSfp, 2.0f);  // no tried flow: S_d
    EXPECT_TRUE(SfpTestHas(SfpTestTexts(canvas), "6.0"));
    EXPECT_FALSE(SfpTestHas(SfpTestTexts(canvas), "7.0"));
    const std::vector<SfpTestLine> curve = SfpTestLines(canvas, kColourBlack);
    ASSERT_GE(curve.size(), 98u);
    EXPECT_NEAR(curve.front().x1, 0.01, 1e-6);  // sampled from v/100, not from 0
    EXPECT_NEAR(curve.front().y1, 5.122, 1e-4);
    EXPECT_TRUE(SfpTestLines(canvas, kSfpTestRed).empty());
    EXPECT_EQ(d.desc1, "då flödet är större än 25% av dimensionerande flöde");
  }
}

TEST(SfpCurve, NewerPictureHidesWithoutKindDesignSfpOrFlowAndKeepsTheLastSfp) {
  SfpDrawing before;
  before.triedSfp = 1.25f;
  before.desc0 = "kept";
  for (const auto& [kind, sfp, flow] : {std::tuple{-1, 2.0f, 1.0f}, {1, 0.0f, 1.0f}, {1, 2.0f, 0.0f}}) {
    RecordingCanvas canvas(5400, 3900);
    SfpCurveInputs in = SfpTestInputs(kind, 0.5f);
    in.designSfp = sfp;
    in.designFlow = flow;
    const SfpDrawing d = DrawSfpCurve(canvas, in, before);
    EXPECT_FALSE(d.shown);
    EXPECT_EQ(d.triedSfp, 1.25f);
    EXPECT_EQ(d.desc0, "kept");
    EXPECT_TRUE(canvas.Ops().empty());
  }
}

TEST(SfpCurve, DescriptionOfEachKind) {
  struct Case {
    Integer kind, system, speed;
    const char *d0, *d1;
  } const cases[] = {
      {0, 2, 1, "(X) SFP varierar med flödet upphöjt till 1,5", "( ) SFP varierar med flödet upphöjt till 1"},
      {0, 2, 0, "( ) SFP varierar med flödet upphöjt till 1,5", "(X) SFP varierar med flödet upphöjt till 1"},
      {0, 1, 1, "SFP är konstant", ""},
      {2, 1, 0, "SFP varierar med flödet upphöjt till 1,5", ""},
      {3, 1, 0, "SFP varierar med flödet upphöjt till 1", ""},
      {5, 1, 0, "SFP varierar med flödet upphöjt till 1 ", "då flödet är större än 25% av dimensionerande flöde"},
      {6, 1, 0, "SFP är konstant", ""},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(5400, 3900);
    SfpCurveInputs in = SfpTestInputs(c.kind, 0.5f);
    in.systemType = c.system;
    in.speedControl = c.speed;
    const SfpDrawing d = DrawSfpCurve(canvas, in, SfpDrawing{});
    EXPECT_EQ(d.desc0, c.d0) << c.kind;
    EXPECT_EQ(d.desc1, c.d1) << c.kind;
  }
}

TEST(SfpCurve, OlderPictureInPercentWithTheMarkerOnTheCurve) {
  RecordingCanvas canvas(5400, 3900);
  const SfpDrawing d = DrawSfpPercentCurve(canvas, SfpTestInputs(1, 0.5f), SfpDrawing{});
  ASSERT_TRUE(d.shown);
  EXPECT_NEAR(d.triedSfp, 1.375f, 1e-6);
  EXPECT_NEAR(canvas.ScaleLeft(), -10.0, 1e-9);
  EXPECT_NEAR(canvas.ScaleTop(), 110.0, 1e-9);
  EXPECT_TRUE(SfpTestHas(SfpTestTexts(canvas), "2 [kW/(m³/s)]"));
  // 11 vertical and 11 horizontal grid lines.
  EXPECT_EQ(SfpTestLines(canvas, kSfpTestGrid).size(), 22u);
  // y_b = 100 * 1 / 2.000001 ≈ 50 up to x_b = 20 %, then the line to (100, 100).
  const std::vector<SfpTestLine> curve = SfpTestLines(canvas, kColourBlack);
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_NEAR(curve[0].y1, 50.0, 1e-4);
  EXPECT_NEAR(curve[0].x2, 20.0, 1e-4);
  EXPECT_NEAR(curve[1].x2, 100.0, 1e-9);
  EXPECT_NEAR(curve[1].y2, 100.0, 1e-9);
  // The marker at X_t = 50 %, Y_t = 100 * 1.375 / 2 = 68.75 %, where the line is 50 + 50 * 30/80.
  const std::vector<SfpTestLine> marker = SfpTestLines(canvas, kSfpTestRed);
  ASSERT_EQ(marker.size(), 2u);
  EXPECT_NEAR(marker[0].x1, 50.0, 1e-4);
  EXPECT_NEAR(marker[1].y1, 68.75, 1e-4);
}

TEST(SfpCurve, OlderPictureHidesAtNoDesignSfpAndDrawsNoCurveForKindsItLacks) {
  {
    RecordingCanvas canvas(5400, 3900);
    SfpCurveInputs in = SfpTestInputs(2, 0.5f);
    in.designSfp = 0.0f;
    const SfpDrawing d = DrawSfpPercentCurve(canvas, in, SfpDrawing{});
    EXPECT_FALSE(d.shown);
    EXPECT_EQ(d.triedSfp, 0.0f);
    EXPECT_TRUE(canvas.Ops().empty());
  }
  {
    // The 1e-20 the dialog adds to an empty maximum flow is no design flow either.
    RecordingCanvas canvas(5400, 3900);
    SfpCurveInputs in = SfpTestInputs(2, 0.5f);
    in.designFlow = 1e-20f;
    EXPECT_FALSE(DrawSfpPercentCurve(canvas, in, SfpDrawing{}).shown);
  }
  {
    RecordingCanvas canvas(5400, 3900);
    SfpDrawing before;
    before.desc0 = "kept";
    const SfpDrawing d = DrawSfpPercentCurve(canvas, SfpTestInputs(6, 0.5f), before);
    EXPECT_TRUE(d.shown);
    EXPECT_TRUE(SfpTestLines(canvas, kColourBlack).empty());
    EXPECT_EQ(d.desc0, "kept");
    EXPECT_EQ(d.triedSfp, 2.0f);
  }
}

TEST(SfpCurve, AdviceIsEightLinesPartedByCarriageReturns) {
  const std::string text = SfpAdviceText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 7);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.rfind("Boverkets allmänt råd\rVentilationssystems", 0), 0u);
  EXPECT_NE(text.find("\rFrånluft: 0,6\r"), std::string::npos);
}

}  // namespace
}  // namespace qn7
