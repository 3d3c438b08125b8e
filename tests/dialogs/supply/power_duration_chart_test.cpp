// The power-duration diagram on a recording canvas: the rounded or fixed axes, the step line's
// extent, the stacked bands and the no-values case.
#include "dialogs/supply/power_duration_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class PowerDurationChart : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Two classes: 10 W/m2 for 5000 h, 37.3 W/m2 for 3760 h more; 8760 h in all.
    c.CurvePoints = 2;
    c.points[1] = {5000, 10, 0};
    c.points[2] = {8760, 37.3f, -10};
    c.maxPower = 37.3f;
    in.unitText = "W/m²";
  }
  DurationChartResult Draw() {
    canvas = std::make_unique<RecordingCanvas>(11655, 4335);
    return DrawDurationChart(*canvas, s, c, in);
  }
  int Lines(Long colour) const {
    return static_cast<int>(std::count_if(canvas->Ops().begin(), canvas->Ops().end(), [&](const CanvasOp& op) {
      const auto* line = std::get_if<LineOp>(&op);
      return line != nullptr && line->pen.colour == colour;
    }));
  }
  int Boxes(Long colour) const {
    return static_cast<int>(std::count_if(canvas->Ops().begin(), canvas->Ops().end(), [&](const CanvasOp& op) {
      const auto* box = std::get_if<RectOp>(&op);
      return box != nullptr && box->pen.colour == colour;
    }));
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const CanvasOp& op : canvas->Ops())
      if (const auto* text = std::get_if<TextOp>(&op)) t.push_back(text->text);
    return t;
  }
  bool HasText(const std::string& text) const {
    const auto t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }

  PowerDurationSeries s;
  PowerDurationCurve c;
  DurationChartInput in;
  std::unique_ptr<RecordingCanvas> canvas;
};

TEST_F(PowerDurationChart, LargestAtTheLeftRoundsTheTimeAxis) {
  popt().Language().SetStrings(kDurationDesignNoteText, "#note");
  const DurationChartResult r = Draw();
  ASSERT_FALSE(r.noValues);
  // 8760 h rounds to 10000 with labels every 2000 and grid every 1000; 37.3 to 50 by 10 and 5.
  EXPECT_FLOAT_EQ(r.timeSpan, 10000.0f);
  EXPECT_FLOAT_EQ(r.valueSpan, 50.0f);
  EXPECT_EQ(r.timescaleText, "10000");
  EXPECT_EQ(r.valuescaleText, "50");
  EXPECT_FALSE(r.timescaleEnabled);
  EXPECT_EQ(Lines(0xE0E0E0), 11 + 11);  // 0..10000 by 1000, 0..50 by 5
  EXPECT_EQ(Lines(0xC0C0C0), 6 + 6);    // 0..10000 by 2000, 0..50 by 10
  for (const char* label : {"0", "2000", "10000", "40", "50"}) EXPECT_TRUE(HasText(label)) << label;
  EXPECT_TRUE(HasText("Max power = 37.30 W/m²"));
  EXPECT_TRUE(HasText("Power [W/m²]"));
  // Each class at its larger day part and user day: the chart says it is a design curve.
  EXPECT_TRUE(HasText("#note"));
  // Two axes, two lines per step, and the closing line down at 8760 - 5000 = 3760 h.
  EXPECT_EQ(Lines(0), 2 + 4 + 1);
}

TEST_F(PowerDurationChart, LargestAtTheRightKeepsTheHoursAsTheSpan) {
  in.showEndPart = false;
  const DurationChartResult r = Draw();
  // Span 8760: label step 10^4 is not below it (no time labels), grid 5000 gives 0 and 5000.
  EXPECT_FLOAT_EQ(r.timeSpan, 8760.0f);
  EXPECT_EQ(Lines(0xE0E0E0), 2 + 11);
  EXPECT_EQ(Lines(0xC0C0C0), 6);
  // Both steps, no closing line: the total is not below the span.
  EXPECT_EQ(Lines(0), 2 + 4);
}

TEST_F(PowerDurationChart, AFixedTimeSpanCutsTheStepsAndANonPositiveOneGoesAutomatic) {
  in.showEndPart = false;
  in.fixTimescale = true;
  in.timescaleText = "1000";
  DurationChartResult r = Draw();
  EXPECT_FLOAT_EQ(r.timeSpan, 1000.0f);
  EXPECT_TRUE(r.timescaleEnabled);
  EXPECT_EQ(r.timescaleText, "1000");
  EXPECT_EQ(Lines(0xC0C0C0), 3 + 6);   // 0, 500, 1000
  EXPECT_EQ(Lines(0xE0E0E0), 11 + 11);  // every 100 h
  EXPECT_EQ(Lines(0), 2 + 2);           // the second step starts at 5000 h
  for (const char* text : {"0", "x", "-5"}) {
    in.timescaleText = text;
    r = Draw();
    EXPECT_FLOAT_EQ(r.timeSpan, 8760.0f) << text;
    EXPECT_TRUE(r.timescaleEnabled) << text;
  }
}

// Fixed scales shorter than the curve: 1000 h and 20 W/m2 against 10 W/m2 for 5000 h and 37.3
// W/m2 after it. The curve is cut at the plot's edge, never drawn past it. The plot spans
// -0.1..1.1 of each scale over the canvas' 11655 x 4335 twips, so its edges stand at
// x = 0.1/1.2 and 1.1/1.2 of the width and y = 0.1/1.2 and 1.1/1.2 of the height (y downwards).
TEST_F(PowerDurationChart, FixedScalesShorterThanTheCurveCutItAtThePlotsEdge) {
  for (const bool atTheRight : {false, true}) {
    SCOPED_TRACE(atTheRight);
    in.showEndPart = atTheRight;
    in.fixTimescale = true;
    in.timescaleText = "1000";
    in.fixValuescale = true;
    in.valuescaleText = "20";
    Draw();
    const double left = 11655 * 0.1 / 1.2, right = 11655 * 1.1 / 1.2;
    const double top = 4335 * 0.1 / 1.2, bottom = 4335 * 1.1 / 1.2;
    int curve = 0;
    for (const CanvasOp& op : canvas->Ops()) {
      const auto* line = std::get_if<LineOp>(&op);
      if (line == nullptr || line->pen.colour != 0) continue;
      ++curve;
      for (const CanvasPoint& p : {line->from, line->to}) {
        EXPECT_GE(p.x, left - 1);
        EXPECT_LE(p.x, right + 1);
        EXPECT_GE(p.y, top - 1);
        EXPECT_LE(p.y, bottom + 1);
      }
    }
    // From the left the 10 W/m2 step stands in the plot; from the right the 37.3 W/m2 step lies
    // above the plot's top and only the axes are drawn.
    EXPECT_EQ(curve > 2, !atTheRight) << curve;
  }
}

TEST_F(PowerDurationChart, SpecifiedKindsStackTheBandsAndNoPointDrawsNothing) {
  in.typeOfPower = 1;
  in.colours = {0x00FFFF, 0x00C000, 0x80C0FF};
  Draw();
  // Three filled bands per point, then three outlines per point wider than 0.1 % of the span.
  EXPECT_EQ(Boxes(0x00FFFF), 2);
  EXPECT_EQ(Boxes(0x00C000), 2);
  EXPECT_EQ(Boxes(0x80C0FF), 2);
  EXPECT_EQ(Boxes(0), 6);
  EXPECT_EQ(Lines(0), 2);  // the axes only: no step line
  c.CurvePoints = 0;
  const DurationChartResult r = Draw();
  EXPECT_TRUE(r.noValues);
  EXPECT_TRUE(canvas->Ops().empty());
}

}  // namespace
}  // namespace qn7
