/*
 * Draws day schedules on a recording canvas and compares the recorded primitives, in order, with
 * lists worked out by hand. An expected list is built in minutes and levels: Axes supplies the
 * bands and axes that come first, and the tests append grid lines, area boxes and curve lines.
 * ExpectDrawn converts these to twips and checks them one by one, so a changed drawing order fails
 * as surely as a wrong coordinate. Most tests go through DrawShema, which clears the canvas
 * itself; the last one calls draw_axlar and draw_kurva directly.
 */
#include "model/loads/schedule_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "model/loads/shema.h"
#include "platform/canvas.h"
#include "platform/message_box.h"

namespace qn7 {
namespace {

// A primitive as the diagram means it: in the schedule's own units (minutes, level), with its
// colour and pen width in pixels.
struct Prim {
  char kind;  // 'L' line, 'R' filled box
  double x1, y1, x2, y2;
  Long colour;
  int width;
};

std::string Show(const Prim& p) {
  std::ostringstream s;
  // The stream stays in hex once switched, so std::dec has to come back before the width is
  // printed.
  s << p.kind << " (" << p.x1 << "," << p.y1 << ")-(" << p.x2 << "," << p.y2 << ") colour " << std::hex << p.colour
    << std::dec << " width " << p.width;
  return s.str();
}

// The canvas is 1440 twips wide (a twip a minute) and 1000 high; top is the level at its top.
constexpr double kWidth = 1440;
constexpr double kHeight = 1000;

// Twips grow downwards and levels upwards: level 0 lands on the bottom at 1000, the top level at
// 0. With top 5, level 0.5 gives (5 − 0.5) × 1000 / 5 = 900. The top must not be zero.
double TwipsY(double y, double top) { return (top - y) * kHeight / top; }

void ExpectDrawn(const RecordingCanvas& c, double top, const std::vector<Prim>& expected) {
  const auto& ops = c.Ops();
  // A differing count returns here, because the loop below uses the position in ops as an index
  // into expected.
  ASSERT_EQ(ops.size(), expected.size()) << Dump(c.Page());
  constexpr double eps = 1e-6;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const Prim& e = expected[i];
    SCOPED_TRACE("primitive " + std::to_string(i) + ": expected " + Show(e) + ", drawn " + Dump(ops[i]));
    const double ax = e.x1, bx = e.x2;
    const double ay = TwipsY(e.y1, top), by = TwipsY(e.y2, top);
    if (e.kind == 'L') {
      const auto* line = std::get_if<LineOp>(&ops[i]);
      ASSERT_NE(line, nullptr);
      EXPECT_NEAR(line->from.x, ax, eps);
      EXPECT_NEAR(line->from.y, ay, eps);
      EXPECT_NEAR(line->to.x, bx, eps);
      EXPECT_NEAR(line->to.y, by, eps);
      EXPECT_EQ(line->pen.colour, e.colour);
      // The canvas has 15 twips to a pixel, so a 2-pixel curve is recorded as 30.
      EXPECT_DOUBLE_EQ(line->pen.widthTwips, e.width * 15.0);
    } else {
      const auto* rect = std::get_if<RectOp>(&ops[i]);
      ASSERT_NE(rect, nullptr);
      // The flipped y axis turns the higher level into the smaller twip value, so the corners are
      // sorted before they are compared with the edges.
      EXPECT_NEAR(rect->rect.left, std::min(ax, bx), eps);
      EXPECT_NEAR(rect->rect.right, std::max(ax, bx), eps);
      EXPECT_NEAR(rect->rect.top, std::min(ay, by), eps);
      EXPECT_NEAR(rect->rect.bottom, std::max(ay, by), eps);
      EXPECT_EQ(rect->brush.colour, e.colour);
      EXPECT_EQ(rect->brush.style, fill_style::Solid);
      EXPECT_DOUBLE_EQ(rect->pen.widthTwips, e.width * 15.0);
    }
  }
}

using namespace schedule_diagram;

// Bands and axes under a top h of the bands.
std::vector<Prim> Axes(double h) {
  return {{'R', 0, 0, 480, h, kNightBand, 1},
          {'R', 480, 0, 1080, h, kDayBand, 1},
          {'R', 1080, 0, 1440, h, kNightBand, 1},
          {'L', 0, 0, 1440, 0, kAxis, 1},
          {'L', 0, 0, 0, h, kAxis, 1}};
}

void Append(std::vector<Prim>& to, const std::vector<Prim>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Ntal counts the switch points, here rows 1 and 2; row 0 holds the level from midnight and row
// Ntal + 1 closes the day at 1440. A level holds until the next row's time, so this day is 1 from
// 480 to 1080 and 0 outside.
Shema OfficeDay() {
  Shema s;
  s.Ntal = 2;
  const float rows[4][2] = {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}};
  for (int i = 0; i < 4; ++i) {
    s.Mat(i, 0) = rows[i][0];
    s.Mat(i, 1) = rows[i][1];
  }
  // With the automatic top on, drawing sets MaxEVärde from the levels: 1 for this day, 0 once a
  // test has cleared them.
  s.MaxEVärdeAuto = 1;
  return s;
}

class ScheduleDiagramTest : public ::testing::Test {
 protected:
  RecordingCanvas canvas_{kWidth, kHeight, 15};
  ScriptedMessageBoxes boxes_;
};

TEST_F(ScheduleDiagramTest, DrawsBandsGridAreaAndStepCurveInOrder) {
  Shema s = OfficeDay();
  canvas_.Line(0, 0, 10, 10);  // cleared first
  s.DrawShema(3, canvas_, 0);
  EXPECT_FLOAT_EQ(s.MaxEVärde, 1);
  EXPECT_FLOAT_EQ(s.ScaleVärde, 1);

  std::vector<Prim> expected = Axes(0.999);
  for (int k = 1; k <= 9; ++k) expected.push_back({'L', 0, k * 0.1, 1440, k * 0.1, kGrid, 1});
  // A stretch at level 0 still gives its box, with no height, so the number of boxes follows the
  // rows and not the levels.
  Append(expected, {{'R', 0, 0, 480, 0, kArea, 1}, {'R', 480, 0, 1080, 1, kArea, 1}, {'R', 1080, 0, 1440, 0, kArea, 1}});
  Append(expected, {{'L', 0, 0, 480, 0, kCurve, 2},
                    {'L', 480, 0, 480, 1, kCurve, 2},
                    {'L', 480, 1, 1080, 1, kCurve, 2},
                    {'L', 1080, 1, 1080, 0, kCurve, 2},
                    {'L', 1080, 0, 1440, 0, kCurve, 2}});
  ExpectDrawn(canvas_, 1, expected);
  // Drawing refreshed the averages.
  EXPECT_FLOAT_EQ(s.Avg(1), 1);
  EXPECT_FLOAT_EQ(s.Avg(2), 0);
  EXPECT_FLOAT_EQ(s.max(0), 1);
}

TEST_F(ScheduleDiagramTest, ModeOnePaintsTheHighlightFirstUnderEverythingElse) {
  Shema s = OfficeDay();
  s.DrawShema(0, canvas_, 1);
  const auto& ops = canvas_.Ops();
  // 5 bands and axes, 1 highlight, 9 grid lines, 3 area boxes and 5 curve lines make 23. That puts
  // the highlight at index 5, the first grid line at 6 and the first area box at 15.
  ASSERT_EQ(ops.size(), 23u);
  const auto* highlight = std::get_if<RectOp>(&ops[5]);
  ASSERT_NE(highlight, nullptr);
  EXPECT_EQ(highlight->brush.colour, kHighlight);
  EXPECT_DOUBLE_EQ(highlight->pen.widthTwips, 30);
  EXPECT_NEAR(highlight->rect.top, 0, 1e-9);
  EXPECT_NEAR(highlight->rect.bottom, kHeight, 1e-9);
  EXPECT_NEAR(highlight->rect.right, kWidth, 1e-9);
  // Grid, area and curve follow it.
  EXPECT_EQ(std::get<LineOp>(ops[6]).pen.colour, kGrid);
  EXPECT_EQ(std::get<RectOp>(ops[15]).brush.colour, kArea);
}

TEST_F(ScheduleDiagramTest, TheGridFollowsTheLeadingDigitOfTheTop) {
  struct Case {
    float top, scale;
    std::vector<double> levels;
  };
  // Scale 5 splits its top into steps of 0.5, scale 2 into steps of 0.25; −1 falls back to tenths
  // of the top, 0.3 for top 3, and 0 gives no grid. No line is drawn at the top itself.
  const std::vector<Case> cases = {
      {5, 5, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5}},
      {2, 2, {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75}},
      {3, -1, {0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4, 2.7}},
      {3, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    Shema s;  // a constant level 1, drawn with a fixed top
    s.MaxEVärde = c.top;
    s.ScaleVärde = c.scale;
    s.DrawShema(0, canvas_, 0);
    std::vector<Prim> expected = Axes(0.999 * c.top);
    for (double y : c.levels) expected.push_back({'L', 0, y, 1440, y, kGrid, 1});
    Append(expected, {{'R', 0, 0, 1440, 1, kArea, 1}, {'L', 0, 1, 1440, 1, kCurve, 2}});
    ExpectDrawn(canvas_, c.top, expected);
  }
}

TEST_F(ScheduleDiagramTest, AllLevelsZeroDrawTheAxesOnATokenHeightAndAFlatCurve) {
  Shema s = OfficeDay();
  for (int i = 0; i < 4; ++i) s.Mat(i, 1) = 0;
  s.DrawShema(0, canvas_, 0);
  EXPECT_FLOAT_EQ(s.MaxEVärde, 0);
  // A top of 0 would divide by zero in the scaling, so the diagram uses 0.001 instead; the bands
  // reach 0.999 of that.
  std::vector<Prim> expected = Axes(0.000999);
  Append(expected, {{'R', 0, 0, 480, 0, kArea, 1}, {'R', 480, 0, 1080, 0, kArea, 1}, {'R', 1080, 0, 1440, 0, kArea, 1}});
  Append(expected, {{'L', 0, 0, 480, 0, kCurve, 2},
                    {'L', 480, 0, 480, 0, kCurve, 2},
                    {'L', 480, 0, 1080, 0, kCurve, 2},
                    {'L', 1080, 0, 1080, 0, kCurve, 2},
                    {'L', 1080, 0, 1440, 0, kCurve, 2}});
  ExpectDrawn(canvas_, 0.001, expected);
}

TEST_F(ScheduleDiagramTest, AFanScheduleRefreshesItsFlowAveragesWhenDrawn) {
  Shema s = OfficeDay();
  s.Vag = true;
  s.VagHel = 4;
  s.VagHygNatt = 0.5f;
  // A marker value: drawing must refresh the two averages and leave this entry alone.
  s.max(1) = 77;
  s.DrawShema(0, canvas_, 0);
  EXPECT_FLOAT_EQ(s.Avg(1), 4);
  EXPECT_FLOAT_EQ(s.Avg(2), 0.5f);
  EXPECT_FLOAT_EQ(s.max(1), 77);
}

TEST_F(ScheduleDiagramTest, AFailureWhileDrawingTheCurveBeepsAndKeepsWhatWasDrawn) {
  Shema s = OfficeDay();
  // Calling draw_axlar directly skips what DrawShema prepares, so the top and the scale are set by
  // hand.
  s.MaxEVärde = 1;
  s.ScaleVärde = 1;
  s.draw_axlar(0, canvas_);
  s.Ntal = 100;  // its end row lies beyond the table
  EXPECT_NO_THROW(s.draw_kurva(0, canvas_));
  EXPECT_EQ(boxes_.Beeps().size(), 1u);
  // The axes and the grid account for 5 + 9 primitives; more than that shows that part of the
  // curve was drawn before the failure.
  EXPECT_GT(canvas_.Ops().size(), 5u + 9u);
}

}  // namespace
}  // namespace qn7
