/*
 * Checks DrawHatchedBox by letting it draw on a RecordingCanvas and then reading back the recorded
 * operations. Each test sets a scale in user units, makes the call, and inspects the rectangles
 * and lines separately, in the order they were drawn. Rectangles are compared in twips, lines in
 * user units, where the expected slopes and end points can be worked out by hand. The tests also
 * follow the surface's drawing width, which the call changes and leaves changed, so the order of
 * calls on one canvas matters.
 */
#include "common/hatched_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "runtime/runtime_error.h"
#include "platform/canvas.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

struct UserLine {
  double x1, y1, x2, y2;
  CanvasPen pen;
};

// The hatch lines drawn, back in the surface's user units.
std::vector<UserLine> HatchLines(const RecordingCanvas& canvas) {
  std::vector<UserLine> lines;
  for (const auto& op : canvas.Ops()) {
    if (const auto* line = std::get_if<LineOp>(&op)) {
      lines.push_back({canvas.FromTwipsX(line->from.x), canvas.FromTwipsY(line->from.y), canvas.FromTwipsX(line->to.x),
                       canvas.FromTwipsY(line->to.y), line->pen});
    }
  }
  return lines;
}

// Picks out the rectangles in drawing order and leaves them in twips. Callers rely on that order:
// for one call, index 0 is the filled box and index 1 its outline.
std::vector<RectOp> Boxes(const RecordingCanvas& canvas) {
  std::vector<RectOp> boxes;
  for (const auto& op : canvas.Ops()) {
    if (const auto* box = std::get_if<RectOp>(&op)) boxes.push_back(*box);
  }
  return boxes;
}

// A legend sample: 1500 twips square, y growing upwards from 0 to 100 (k = 0.985).
class HatchedBoxLegend : public ::testing::Test {
 protected:
  HatchedBoxLegend() : canvas(1500, 1500) { canvas.Scale(0, 100, 100, 0); }
  RecordingCanvas canvas;
};

TEST_F(HatchedBoxLegend, PlainPatternDrawsTheFilledBoxAndBlackOutlineOnly) {
  canvas.SetDrawWidth(2);
  const Long fill = MakeColour(200, 10, 10);
  DrawHatchedBox(canvas, 0, 10, 50, 20, 30, 10, fill, MakeColour(0, 0, 255), 3.5F);

  // Exactly two operations in all means that pattern 0 draws no hatch line; the check on the boxes
  // below then shows that both are rectangles.
  ASSERT_EQ(canvas.Ops().size(), 2u) << Dump(canvas.Page());
  const auto boxes = Boxes(canvas);
  ASSERT_EQ(boxes.size(), 2u);
  // The arguments give y = 10 with height 50 and x = 20 with width 30, so the box spans x 20 to 50
  // and y 10 to 60. Since y grows upwards, 60 is the top edge of the rectangle and 10 the bottom.
  const CanvasRect expected{canvas.ToTwipsX(20), canvas.ToTwipsY(60), canvas.ToTwipsX(50), canvas.ToTwipsY(10)};
  EXPECT_EQ(boxes[0].rect, expected);
  EXPECT_EQ(boxes[0].brush.colour, fill);
  EXPECT_EQ(boxes[0].brush.style, fill_style::Solid);
  EXPECT_EQ(boxes[1].rect, expected);
  EXPECT_EQ(boxes[1].pen.colour, kColourBlack);
  EXPECT_EQ(boxes[1].brush.style, fill_style::Transparent);
  // Both drawn with the width the surface had; the new width is kept afterwards.
  EXPECT_EQ(boxes[0].pen.widthTwips, 30);
  EXPECT_EQ(boxes[1].pen.widthTwips, 30);
  // The width 3.5 lies halfway between 3 and 4 and goes to the even 4.
  EXPECT_EQ(canvas.DrawWidth(), 4);
}

TEST_F(HatchedBoxLegend, LineWidthIsRoundedHalfToEven) {
  // 2.5 tells the rounding rules apart: half to even gives 2, half away from zero would give 3.
  // The 1.6 below shows that other fractions go to the nearest whole number and are not cut off.
  DrawHatchedBox(canvas, 7, 0, 100, 0, 100, 30, kColourWhite, kColourBlack, 2.5F);
  EXPECT_EQ(canvas.DrawWidth(), 2);
  DrawHatchedBox(canvas, 7, 0, 100, 0, 100, 30, kColourWhite, kColourBlack, 1.6F);
  EXPECT_EQ(canvas.DrawWidth(), 2);
}

TEST_F(HatchedBoxLegend, RisingLinesStartAtTheDiagonalAndStepFromBothCorners) {
  DrawHatchedBox(canvas, hatch_pattern::Rising, 0, 100, 0, 100, 30, kColourWhite, MakeColour(0, 128, 0), 1);
  const auto lines = HatchLines(canvas);
  // t = -98.5, -68.5, -38.5, -8.5 (from the lower right corner), then 21.5, 51.5, 81.5.
  const double expectedT[] = {-98.5, -68.5, -38.5, -8.5, 21.5, 51.5, 81.5};
  // An assertion that ends the test on a mismatch, because the loop below indexes expectedT by the
  // number of lines drawn.
  ASSERT_EQ(lines.size(), std::size(expectedT)) << Dump(canvas.Page());
  const double k = 0.985;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& l = lines[i];
    const double t = expectedT[i];
    // A negative t belongs to a line that starts on the bottom edge and leaves through the right
    // edge at height -t. For t = -68.5 it runs from x = 100 - 68.5 / 0.985 = 30.457 to y = 68.5.
    // Otherwise the line starts on the left edge at height t and leaves through the top: t = 21.5
    // ends at x = 78.5 / 0.985 = 79.695.
    if (t < 0) {
      // One unit is 15 twips here, so a tolerance of 0.001 unit is 0.015 twip. End points rounded
      // to whole twips would not pass.
      EXPECT_NEAR(l.x1, 100 + t / k, 1e-3);
      EXPECT_NEAR(l.y1, 0, 1e-3);
      EXPECT_NEAR(l.x2, 100, 1e-3);
      EXPECT_NEAR(l.y2, -t, 1e-3);
    } else {
      EXPECT_NEAR(l.x1, 0, 1e-3);
      EXPECT_NEAR(l.y1, t, 1e-3);
      EXPECT_NEAR(l.x2, (100 - t) / k, 1e-3);
      EXPECT_NEAR(l.y2, 100, 1e-3);
    }
    EXPECT_NEAR((l.y2 - l.y1) / (l.x2 - l.x1), k, 1e-4);
    EXPECT_EQ(l.pen.colour, MakeColour(0, 128, 0));
  }
  // The first line is the diagonal from the lower left corner.
  EXPECT_NEAR(lines[0].x1, 0, 1e-3);
  // With a slope of 0.985 the line from the lower left corner has risen only 98.5 at the right
  // edge, just short of the upper right corner.
  EXPECT_NEAR(lines[0].y2, 98.5, 1e-3);
}

TEST_F(HatchedBoxLegend, FallingLinesStartOneSpacingBelowTheUpperRightCorner) {
  DrawHatchedBox(canvas, hatch_pattern::Falling, 0, 100, 0, 100, 30, kColourWhite, kColourBlack, 1);
  const auto lines = HatchLines(canvas);
  // There is no -98.5 as in the rising pattern: that line would start at x = 98.5 / 0.985 = 100 on
  // the top edge, which is the corner itself, and have no length.
  const double expectedT[] = {-68.5, -38.5, -8.5, 21.5, 51.5, 81.5};
  ASSERT_EQ(lines.size(), std::size(expectedT)) << Dump(canvas.Page());
  const double k = 0.985;
  // Where each line meets the right edge, or the bottom edge.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& l = lines[i];
    const double t = expectedT[i];
    EXPECT_NEAR((l.y2 - l.y1) / (l.x2 - l.x1), -k, 1e-4);
    // The start point is checked here. With t at or below zero it lies on the top edge, at x =
    // 69.543 for t = -68.5; with t above zero it lies on the left edge, at y = 78.5 for t = 21.5.
    if (t <= 0) {
      EXPECT_NEAR(l.x1, -t / k, 1e-3);
      EXPECT_NEAR(l.y1, 100, 1e-3);
    } else {
      EXPECT_NEAR(l.x1, 0, 1e-3);
      EXPECT_NEAR(l.y1, 100 - t, 1e-3);
    }
  }
  EXPECT_NEAR(lines[0].x2, 100, 1e-3);
  // From x = 69.543 on the top edge the line falls 0.985 * 30.457 = 30 before it reaches the right
  // edge, hence 70, one spacing below the corner.
  EXPECT_NEAR(lines[0].y2, 70, 1e-3);
}

TEST(HatchedBox, EveryHatchEndPointLiesOnTheBorderOfTheBox) {
  struct Case {
    const char* name;
    double surfaceW, surfaceH;         // twips
    double left, top, right, bottom;  // the surface's scale, y upwards
    Single y, height, x, width, spacing;
  };
  const Case cases[] = {
      {"square legend", 1500, 1500, 0, 98, 98, 0, 0, 100, 0, 100, 30},
      {"tall bar on a wide chart", 9000, 3000, 0, 5000, 13, 0, 1200, 2600, 3.1F, 0.9F, 400},
      {"wide flat box", 6000, 6000, 0, 100, 100, 0, 40, 5, 10, 80, 2},
      {"offset box, uneven scale", 4000, 2500, -50, 20, 150, -10, -5, 17, 30, 45, 3.3F},
      {"spacing larger than the box", 3000, 3000, 0, 10, 10, 0, 2, 3, 2, 3, 50},
  };
  for (const auto& c : cases) {
    for (Integer pattern : {hatch_pattern::Rising, hatch_pattern::Falling}) {
      SCOPED_TRACE(std::string(c.name) + (pattern == 4 ? " rising" : " falling"));
      RecordingCanvas canvas(c.surfaceW, c.surfaceH);
      canvas.Scale(c.left, c.top, c.right, c.bottom);
      DrawHatchedBox(canvas, pattern, c.y, c.height, c.x, c.width, c.spacing, kColourWhite, kColourBlack, 1);
      const auto lines = HatchLines(canvas);
      // A spacing beyond the box leaves at most the first rising line.
      if (c.spacing < c.height) {
        // Guards against a loop below that passes because it has nothing to check. Only the last
        // case, with spacing 50 on a height of 3, is exempt.
        ASSERT_GT(lines.size(), 1u);
      }
      // Each axis has its own tolerance, as their units can differ widely: the tall bar allows
      // 0.0004 in x but 0.38 in y.
      const double tolX = 1e-4 * (std::fabs(c.x) + c.width);
      const double tolY = 1e-4 * (std::fabs(c.y) + c.height);
      auto onBorder = [&](double px, double py) {
        const bool insideX = px >= c.x - tolX && px <= c.x + c.width + tolX;
        const bool insideY = py >= c.y - tolY && py <= c.y + c.height + tolY;
        const bool onVertical = std::fabs(px - c.x) <= tolX || std::fabs(px - (c.x + c.width)) <= tolX;
        const bool onHorizontal = std::fabs(py - c.y) <= tolY || std::fabs(py - (c.y + c.height)) <= tolY;
        // Being level with an edge is not enough. A point at the x of the left edge but above the
        // box meets onVertical and must still be refused, so both ranges are required too.
        return insideX && insideY && (onVertical || onHorizontal);
      };
      for (const auto& l : lines) {
        EXPECT_TRUE(onBorder(l.x1, l.y1)) << "(" << l.x1 << ", " << l.y1 << ")";
        EXPECT_TRUE(onBorder(l.x2, l.y2)) << "(" << l.x2 << ", " << l.y2 << ")";
      }
    }
  }
}

TEST(HatchedBox, HatchLinesUseTheNewDrawingWidthAndTheHatchColour) {
  RecordingCanvas canvas(3000, 3000, 15);
  canvas.Scale(0, 100, 100, 0);
  const Long hatch = MakeColour(1, 2, 3);
  DrawHatchedBox(canvas, hatch_pattern::Falling, 0, 100, 0, 100, 25, kColourWhite, hatch, 3);
  const auto lines = HatchLines(canvas);
  ASSERT_FALSE(lines.empty());
  for (const auto& l : lines) {
    EXPECT_EQ(l.pen.colour, hatch);
    // Width 3 at 15 twips each is 45.
    EXPECT_EQ(l.pen.widthTwips, 45);
  }
  // The box itself went first, with the width the surface had before.
  EXPECT_EQ(Boxes(canvas).at(0).pen.widthTwips, 15);
}

TEST(HatchedBox, SurfaceWithoutExtentRaisesDivisionByZeroBeforeDrawing) {
  RecordingCanvas noHeight(1000, 0);
  EXPECT_EQ(ErrorNumberOf([&] { DrawHatchedBox(noHeight, 0, 0, 1, 0, 1, 1, kColourWhite, kColourBlack, 1); }), 11);
  // An empty record shows that the error comes before even the filled box, so a failed call leaves
  // nothing half drawn. Pattern 0 raises it too, although it draws no hatch.
  EXPECT_TRUE(noHeight.Ops().empty());
  RecordingCanvas noWidth(0, 1000);
  EXPECT_EQ(ErrorNumberOf([&] { DrawHatchedBox(noWidth, 4, 0, 1, 0, 1, 1, kColourWhite, kColourBlack, 1); }), 11);
  EXPECT_TRUE(noWidth.Ops().empty());
}

TEST(HatchedBox, SpacingThatCannotAdvanceEndsTheHatch) {
  RecordingCanvas canvas(1500, 1500);
  canvas.Scale(0, 100, 100, 0);
  // Zero or negative: only the box.
  DrawHatchedBox(canvas, hatch_pattern::Rising, 0, 100, 0, 100, 0, kColourWhite, kColourBlack, 1);
  DrawHatchedBox(canvas, hatch_pattern::Falling, 0, 100, 0, 100, -5, kColourWhite, kColourBlack, 1);
  EXPECT_TRUE(HatchLines(canvas).empty());
  // Two calls, each with a filled box and an outline.
  EXPECT_EQ(Boxes(canvas).size(), 4u);
  // So small that adding it stops changing the line parameter: the hatch still ends.
  RecordingCanvas far(1500, 1500);
  far.Scale(0, 1e9, 1e9, 0);
  // Singles just below 1e9 lie 64 apart, so adding 0.001 gives the same number again. A loop that
  // waited for the parameter to pass the edge would never finish.
  DrawHatchedBox(far, hatch_pattern::Rising, 0, 1e9F, 0, 1e9F, 1e-3F, kColourWhite, kColourBlack, 1);
  EXPECT_FALSE(HatchLines(far).empty());
  EXPECT_LT(HatchLines(far).size(), 10u);
}

}  // namespace
}  // namespace qn7
