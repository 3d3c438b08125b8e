// The wall of panes: the area-weighted mean U-value, the limits of 200 panes and 13 hatched
// layers refused, the layer bands with their patterns and colours, the drawing, the segment the
// mouse finds first and its mark.
#include "model/envelope/pane_wall.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

struct Pane {
  Single area, u;
};

TEST(PaneWall, TheResultIsTheAreaWeightedMeanOfThePanes) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  struct Case {
    std::vector<Pane> panes;
    double mean;
    const char* shown;
  };
  const Case cases[] = {
      // (10 x 0.2 + 5 x 1.1) / 15 = (2 + 5.5) / 15 = 0.5
      {{{10, 0.2f}, {5, 1.1f}}, 0.5, "0,50"},
      // (10 x 0.2 + 5 x 0.5) / 15 = 4.5 / 15 = 0.3
      {{{10, 0.2f}, {5, 0.5f}}, 0.3, "0,30"},
      // A pane without area counts for nothing: 3 x 0.4 / 3.
      {{{0, 5}, {3, 0.4f}}, 0.4, "0,40"},
      // No area at all: 0 / 1e-16.
      {{{0, 0.7f}}, 0, "0,00"},
  };
  for (const Case& c : cases) {
    PaneWall wall;
    wall.PaneCount = static_cast<Integer>(c.panes.size());
    for (Integer i = 1; i <= wall.PaneCount; ++i) {
      wall.PaneArea(i) = c.panes[static_cast<std::size_t>(i - 1)].area;
      wall.PaneUValue(i) = c.panes[static_cast<std::size_t>(i - 1)].u;
    }
    EXPECT_NEAR(wall.Calc(), c.mean, 1e-6);
    EXPECT_EQ(wall.ResultText(), c.shown);
  }
  // Panes beyond the count are not part of the wall.
  PaneWall wall;
  wall.PaneArea(1) = 10;
  wall.PaneUValue(1) = 0.2f;
  wall.PaneArea(2) = 5;
  wall.PaneUValue(2) = 1.1f;
  EXPECT_EQ(wall.ResultText(), "0,20");
}

TEST(PaneWall, TheLimitsAreRefusedAndChangeNothing) {
  PaneWall wall;
  EXPECT_EQ(wall.PaneCount, 1);
  for (int i = 2; i <= 200; ++i) ASSERT_TRUE(wall.AddPane()) << i;
  EXPECT_EQ(wall.PaneCount, 200);
  EXPECT_FALSE(wall.AddPane());
  EXPECT_EQ(wall.PaneCount, 200);
  EXPECT_EQ(test::ErrorNumberOf([&] { wall.PaneArea(201); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { wall.PaneName(0); }), 9);

  // Thirteen layers have patterns: layer 7 starts again at "none", layer 13 is the diagonal cross.
  ASSERT_TRUE(wall.LayerSetUp(13));
  EXPECT_EQ(wall.Cell(6, 1).Style, 7);
  EXPECT_EQ(wall.Cell(7, 1).Style, 1);
  EXPECT_EQ(wall.Cell(13, 1).Style, 7);
  ASSERT_TRUE(wall.LayerSetUp(3));
  EXPECT_FALSE(wall.LayerSetUp(14));
  EXPECT_FALSE(wall.LayerSetUp(100));
  EXPECT_EQ(wall.Layers(), 3);
  EXPECT_FLOAT_EQ(wall.Cell(3, 1).Xmax, 100.0f);
}

TEST(PaneWall, ThreeLayersAreThreeBandsTheMiddleOneInThreeSegments) {
  PaneWall wall;
  ASSERT_TRUE(wall.LayerSetUp(3));
  EXPECT_EQ(wall.SegmentCount(1), 1);
  EXPECT_EQ(wall.SegmentCount(2), 3);
  EXPECT_EQ(wall.SegmentCount(3), 1);
  struct Cell {
    Integer layer, segment;
    Single xmin, xmax, ymin, ymax;
    Integer style;
    Long colour;
  };
  const Single third = 100.0f / 3, twoThirds = 200.0f / 3;
  const Cell cells[] = {
      {1, 1, 0, third, 0, 100, fill_style::HorizontalLine, kColourBlack},
      {2, 1, third, twoThirds, 0, third, fill_style::VerticalLine, kColourBlack},
      {2, 2, third, twoThirds, third, twoThirds, fill_style::VerticalLine, MakeColour(0, 0, 255)},
      {2, 3, third, twoThirds, twoThirds, 100, fill_style::VerticalLine, MakeColour(255, 0, 0)},
      {3, 1, twoThirds, 100, 0, 100, fill_style::UpwardDiagonal, kColourBlack},
  };
  for (const Cell& c : cells) {
    const MSkikt& m = wall.Cell(c.layer, c.segment);
    SCOPED_TRACE(testing::Message() << c.layer << "," << c.segment);
    EXPECT_NEAR(m.Xmin, c.xmin, 1e-4);
    EXPECT_NEAR(m.Xmax, c.xmax, 1e-4);
    EXPECT_NEAR(m.Ymin, c.ymin, 1e-4);
    EXPECT_NEAR(m.Ymax, c.ymax, 1e-4);
    EXPECT_EQ(m.Style, c.style);
    EXPECT_EQ(m.color, c.colour);
  }
  // One layer: one black band with horizontal lines over the whole width.
  PaneWall one;
  ASSERT_TRUE(one.LayerSetUp(1));
  EXPECT_FLOAT_EQ(one.Cell(1, 1).Xmin, 0.0f);
  EXPECT_FLOAT_EQ(one.Cell(1, 1).Xmax, 100.0f);
  EXPECT_EQ(one.Cell(1, 1).Style, fill_style::HorizontalLine);
  // The segment colours beyond the table are black.
  EXPECT_EQ(PaneWall::GB(8), MakeColour(128, 64, 64));
  EXPECT_EQ(PaneWall::GB(9), MakeColour(192, 192, 192));
  EXPECT_EQ(PaneWall::GB(10), kColourBlack);
  EXPECT_EQ(PaneWall::GB(5), kColourBlack);
}

std::vector<RectOp> Boxes(const RecordingCanvas& canvas) {
  std::vector<RectOp> boxes;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* r = std::get_if<RectOp>(&op)) boxes.push_back(*r);
  return boxes;
}

TEST(PaneWall, TheDrawingHasAMarginOfTenUnitsAndTheMouseMarksTheFirstSegmentFound) {
  // 3255 twips for 120 units across (27.125 a unit), 3375 for 100 down (33.75 a unit).
  RecordingCanvas canvas(3255, 3375);
  PaneWall wall;
  wall.Draw(canvas);
  EXPECT_TRUE(Boxes(canvas).empty());  // "0" layers: nothing drawn
  ASSERT_TRUE(wall.LayerSetUp(3));
  wall.Draw(canvas);
  const std::vector<RectOp> boxes = Boxes(canvas);
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_NEAR(boxes[0].rect.left, 271.25, 1e-3);             // x 0: (0 + 10) x 27.125
  EXPECT_NEAR(boxes[4].rect.right, 110 * 27.125, 1e-3);      // x 100
  EXPECT_NEAR(boxes[2].rect.top, 100.0 / 3 * 33.75, 1e-3);   // y 33.3
  EXPECT_EQ(boxes[2].brush.style, fill_style::VerticalLine);
  EXPECT_EQ(boxes[2].brush.colour, MakeColour(0, 0, 255));
  EXPECT_EQ(boxes[0].pen.colour, kColourBlack);

  // The border of layers 1 and 2 belongs to layer 1, that of segments 1 and 2 to segment 1.
  const Single third = 100.0f / 3;
  EXPECT_EQ(wall.CellAt(third, 10), (PaneWall::CellRef{1, 1}));
  EXPECT_EQ(wall.CellAt(50, third), (PaneWall::CellRef{2, 1}));
  EXPECT_EQ(wall.CellAt(50, 50), (PaneWall::CellRef{2, 2}));
  EXPECT_EQ(wall.CellAt(-5, 50), std::nullopt);  // the margin

  // The mark: a circle in the segment's pattern and colour at its centre (50, 50), radius half
  // the narrower side, 33.3 / 2 = 16.67 units = 452.1 twips.
  wall.Mark(canvas, PaneWall::CellRef{2, 2});
  ASSERT_FALSE(canvas.Ops().empty());
  const auto* circle = std::get_if<EllipseOp>(&canvas.Ops().back());
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->centre.x, 60 * 27.125, 1e-3);
  EXPECT_NEAR(circle->centre.y, 50 * 33.75, 1e-3);
  EXPECT_NEAR(circle->radiusX, 100.0 / 6 * 27.125, 1e-2);
  EXPECT_EQ(circle->brush.colour, MakeColour(0, 0, 255));
  EXPECT_EQ(circle->brush.style, fill_style::VerticalLine);
  EXPECT_EQ(Boxes(canvas).size(), 5u);  // drawn afresh under the mark

  // The swatch shows the segment's pattern and colour.
  RecordingCanvas swatch(615, 1815);
  DrawPaneSwatch(swatch, wall.Cell(2, 3));
  ASSERT_EQ(Boxes(swatch).size(), 1u);
  EXPECT_EQ(Boxes(swatch)[0].brush.colour, MakeColour(255, 0, 0));
  EXPECT_EQ(Boxes(swatch)[0].brush.style, fill_style::VerticalLine);
}

}  // namespace
}  // namespace qn7
