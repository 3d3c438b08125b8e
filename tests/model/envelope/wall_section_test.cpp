// The graphic wall calculator's wall: the U-value of a single layer and its text, the part and
// layer counts with the 256 limit, the band heights, the press and pointer tests over the
// default wall, and the section drawn on a recording canvas (boxes by colour and hatch, the
// number band's leader lines and numbers, nothing for a wall without thickness).
#include "model/envelope/wall_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/envelope/u_value_class.h"
#include "platform/canvas.h"
#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

constexpr Long kWsYellow = 65535;
constexpr Long kWsRed = 0x0000FF;
constexpr Long kWsWhite = 0xFFFFFF;

// The calculator's wall as a fresh opening shows it: the four default layers of 100 mm, then four
// empty layers.
UValue_Class WsOpenedWall() {
  UValue_Class wall;
  wall.NrOfLayer(0) = 8;
  return wall;
}

TEST(WallLayerU, OneLayerAloneWithoutSurfaceResistances) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  struct Case {
    Single mm;
    Single lambda;
    double u;
    const char* text;
  };
  const Case cases[] = {
      {100, 1.0f, 10.0, "Skiktets U-värde är 10,000 W/m²,°C"},        // R 0.1 m / 1.0 = 0.1, U 10
      {200, 0.04f, 0.2, "Skiktets U-värde är 0,200 W/m²,°C"},         // R 0.2 / 0.04 = 5
      {48, 0.036f, 0.75, "Skiktets U-värde är 0,750 W/m²,°C"},        // R 0.048 / 0.036 = 1.3333
      {12.5f, 0.25f, 20.0, "Skiktets U-värde är 20,000 W/m²,°C"},     // R 0.0125 / 0.25 = 0.05
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(WallLayerUValue(c.mm, c.lambda), c.u, 1e-6 * c.u) << c.mm;
    EXPECT_EQ(WallLayerResultText(c.mm, c.lambda), c.text);
  }
  // No thickness: 1000 / 1e-25, shown in full rather than failing.
  EXPECT_NEAR(WallLayerUValue(0, 1.0f), 1e28, 1e22);
  EXPECT_EQ(WallLayerResultText(0, 1.0f), "Skiktets U-värde är 10000000000000000000000000000,000 W/m²,°C");
  ScopedLocaleSigns english(defaultLocaleSigns());
  EXPECT_EQ(WallLayerResultText(100, 1.0f), "Skiktets U-värde är 10.000 W/m²,°C");
}

TEST(WallCounts, PartsAreNamedAndCountsAbove256Refused) {
  UValue_Class wall;
  wall.LayerThickness(1, 0) = 55;  // a layer of part 1 from an earlier use stays
  ASSERT_TRUE(SetWallPartCount(wall, 3));
  EXPECT_EQ(wall.NrOfPart, 3);
  EXPECT_EQ(wall.PartName(0), "FasadDel 1");
  EXPECT_EQ(wall.PartName(1), "FasadDel 2");
  EXPECT_EQ(wall.PartName(2), "FasadDel 3");
  EXPECT_EQ(wall.LayerThickness(1, 0), 55);
  wall.PartName(2) = "Egen";
  ASSERT_TRUE(SetWallPartCount(wall, 2));  // fewer parts rename none
  EXPECT_EQ(wall.PartName(2), "Egen");
  for (double fewer : {1.0, 0.0, -4.0}) {
    wall.NrOfPart = 2;
    ASSERT_TRUE(SetWallPartCount(wall, fewer));
    EXPECT_EQ(wall.NrOfPart, 1) << fewer;
  }
  ASSERT_TRUE(SetWallPartCount(wall, 256));
  EXPECT_EQ(wall.NrOfPart, 256);
  EXPECT_EQ(wall.PartName(255), "FasadDel 256");
  for (double beyond : {257.0, 40000.0}) {
    EXPECT_FALSE(SetWallPartCount(wall, beyond)) << beyond;
    EXPECT_EQ(wall.NrOfPart, 256);
  }

  ASSERT_TRUE(SetWallLayerCount(wall, 0, 8));
  EXPECT_EQ(wall.NrOfLayer(0), 8);
  ASSERT_TRUE(SetWallLayerCount(wall, 2, 256));
  EXPECT_EQ(wall.NrOfLayer(2), 256);
  ASSERT_TRUE(SetWallLayerCount(wall, 0, 0));
  EXPECT_EQ(wall.NrOfLayer(0), 0);
  for (double beyond : {257.0, -1.0, 99999.0}) {
    EXPECT_FALSE(SetWallLayerCount(wall, 2, beyond)) << beyond;
    EXPECT_EQ(wall.NrOfLayer(2), 256);
  }
}

TEST(WallBandHeights, KeepTheirSizeOnScreenUpTo100) {
  const WallBands same = WallSectionBands(400, 400);
  EXPECT_NEAR(same.h15, 15, 1e-6);
  EXPECT_NEAR(same.h10, 10, 1e-6);
  EXPECT_NEAR(same.h7, 7, 1e-6);
  const WallBands taller = WallSectionBands(400, 800);  // 15 * 400 / 800
  EXPECT_NEAR(taller.h15, 7.5, 1e-6);
  EXPECT_NEAR(taller.h10, 5, 1e-6);
  EXPECT_NEAR(taller.h7, 3.5, 1e-6);
  const WallBands flat = WallSectionBands(400, 50);  // 15 * 8 = 120 and 10 * 8 = 80
  EXPECT_EQ(flat.h15, 100);
  EXPECT_NEAR(flat.h10, 80, 1e-4);
  EXPECT_NEAR(flat.h7, 56, 1e-4);
}

TEST(WallPress, FindsTheLayerOnTheWallAndOnTheNumberBand) {
  const UValue_Class wall = WsOpenedWall();
  const WallSectionLayout layout(wall, 0);
  ASSERT_EQ(layout.Count(), 8);
  EXPECT_EQ(layout.Total(), 400);
  EXPECT_EQ(layout.Step(), 50);  // eight boxes over 400 mm, the empty layers included
  EXPECT_EQ(layout.Width(5), 0);
  struct Case {
    double x, y;
    int layer;
  };
  const Case cases[] = {
      {50, 50, 0},   {100, 50, 0},                 // a boundary opens the layer on its left
      {100.01, 50, 1}, {399, 20, 3}, {400, 99, 3},  // y 20 is still the wall
      {0, 60, 0},    {-5, 60, -1}, {450, 60, -1},  // the margins hold no layer
      {150, 15, -1}, {150, 19.99, -1}, {150, 10.01, -1},  // between the wall and the band
      {20, 10, 0},   {60, 5, 1},   {50, 0, 0},    {260, 3, 5}, {399, 8, 7},  // boxes of 50 each
      {401, 5, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(layout.LayerAt(c.x, c.y), c.layer) << c.x << ", " << c.y;

  // Left edges at 0, 100, 200, 300 and (four times) 400; the pointer changes within 10 of them.
  for (double near : {0.0, 9.9, 95.0, 105.0, 291.0, 409.0, -9.0}) EXPECT_TRUE(layout.NearBoundary(near)) << near;
  for (double away : {10.0, 50.0, 150.0, 390.0, 410.0, -10.0}) EXPECT_FALSE(layout.NearBoundary(away)) << away;
}

TEST(WallPress, NothingToHitWithoutLayers) {
  UValue_Class wall;
  wall.NrOfLayer(0) = 0;
  const WallSectionLayout layout(wall, 0);
  EXPECT_FALSE(layout.Drawable());
  EXPECT_EQ(layout.LayerAt(0, 50), -1);
  EXPECT_EQ(layout.LayerAt(0, 5), -1);
  EXPECT_FALSE(layout.NearBoundary(0));
}

// A box as drawn, in picture units.
struct WsDrawnBox {
  double left, right, top, bottom;
  Long pen;
  Long brush;
  Integer style;
};

// The canvas of the tests: 6000 by 3000 twips over x -40 .. 440 and y 100 .. 0, so
// 12.5 twips a millimetre across and 30 twips a unit down.
// The band heights divide by H + 1e-6: a millionth of a twip off.
constexpr double kWsTwipsNear = 1e-3;
constexpr double WsTwipsX(double x) { return (x + 40) * 12.5; }
constexpr double WsTwipsY(double y) { return (100 - y) * 30; }

std::vector<WsDrawnBox> WsBoxes(const RecordingCanvas& c) {
  std::vector<WsDrawnBox> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* r = std::get_if<RectOp>(&op))
      out.push_back({r->rect.left, r->rect.right, r->rect.top, r->rect.bottom, r->pen.colour, r->brush.colour, r->brush.style});
  return out;
}

std::vector<LineOp> WsLines(const RecordingCanvas& c) {
  std::vector<LineOp> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
  return out;
}

std::vector<TextOp> WsTexts(const RecordingCanvas& c) {
  std::vector<TextOp> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
  return out;
}

TEST(WallDrawing, LayersSideBySideByColourAndHatch) {
  UValue_Class wall = WsOpenedWall();
  wall.LayerPattern(0, 2) = 6;
  wall.LayerFrontColor(0, 2) = kWsRed;
  wall.LayerBaseColor(0, 2) = kWsWhite;
  wall.LayerThickness(0, 1) = 50;  // layers from 0, 100, 150 and 250; T 400 as before
  wall.LayerThickness(0, 3) = 150;
  RecordingCanvas c(6000, 3000);
  DrawWallSection(c, wall, 0, WallSectionBands(400, 400));
  const std::vector<WsDrawnBox> boxes = WsBoxes(c);
  ASSERT_EQ(boxes.size(), 16u);  // each layer a background and a hatched, bordered box
  struct Expect {
    double from, to;
    Long base, front;
    Integer hatch;
  };
  const Expect layers[] = {{0, 100, kWsYellow, 0, fill_style::VerticalLine},
                           {100, 150, kWsYellow, 0, fill_style::VerticalLine},
                           {150, 250, kWsWhite, kWsRed, fill_style::Cross},
                           {250, 400, kWsYellow, 0, fill_style::VerticalLine}};
  for (int i = 0; i < 4; ++i) {
    const Expect& e = layers[i];
    const WsDrawnBox& back = boxes[static_cast<std::size_t>(2 * i)];
    const WsDrawnBox& front = boxes[static_cast<std::size_t>(2 * i + 1)];
    for (const WsDrawnBox* b : {&back, &front}) {
      EXPECT_DOUBLE_EQ(b->left, WsTwipsX(e.from)) << i;
      EXPECT_DOUBLE_EQ(b->right, WsTwipsX(e.to)) << i;
      EXPECT_DOUBLE_EQ(b->top, 0) << i;
      EXPECT_NEAR(b->bottom, WsTwipsY(15), kWsTwipsNear) << i;  // 85 * 30 = 2550
    }
    EXPECT_EQ(back.style, fill_style::Solid) << i;
    EXPECT_EQ(back.brush, e.base) << i;
    EXPECT_EQ(front.style, e.hatch) << i;
    EXPECT_EQ(front.brush, e.front) << i;
    EXPECT_EQ(front.pen, kColourBlack) << i;
  }
  // The empty layers are boxes of no width at the wall's right edge.
  for (int i = 4; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(boxes[static_cast<std::size_t>(2 * i + 1)].left, WsTwipsX(400)) << i;
    EXPECT_DOUBLE_EQ(boxes[static_cast<std::size_t>(2 * i + 1)].right, WsTwipsX(400)) << i;
  }
}

TEST(WallDrawing, NumberBandJoinsEqualBoxesToTheBoundaries) {
  UValue_Class wall = WsOpenedWall();
  wall.LayerThickness(0, 1) = 50;
  wall.LayerThickness(0, 3) = 150;  // boundaries 0, 100, 150, 250, 400 (x4); boxes every 50
  RecordingCanvas c(6000, 3000);
  DrawWallSection(c, wall, 0, WallSectionBands(400, 400));
  const std::vector<LineOp> lines = WsLines(c);
  ASSERT_EQ(lines.size(), 32u);  // four a layer
  const auto expect = [&](std::size_t k, double x1, double y1, double x2, double y2) {
    EXPECT_DOUBLE_EQ(lines[k].from.x, WsTwipsX(x1)) << k;
    EXPECT_NEAR(lines[k].from.y, WsTwipsY(y1), kWsTwipsNear) << k;
    EXPECT_DOUBLE_EQ(lines[k].to.x, WsTwipsX(x2)) << k;
    EXPECT_NEAR(lines[k].to.y, WsTwipsY(y2), kWsTwipsNear) << k;
    EXPECT_EQ(lines[k].pen.colour, kColourBlack) << k;
  };
  // Layer 2 (150 .. 250) has box 100 .. 150.
  expect(8, 100, 0, 100, 10);
  expect(9, 100, 10, 150, 15);
  expect(10, 150, 0, 150, 10);
  expect(11, 150, 10, 250, 15);
  // Layer 6, empty: box 300 .. 350 leads to the right edge 400 on both sides.
  expect(24, 300, 0, 300, 10);
  expect(25, 300, 10, 400, 15);
  expect(27, 350, 10, 400, 15);

  const std::vector<TextOp> numbers = WsTexts(c);
  ASSERT_EQ(numbers.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const TextOp& t = numbers[static_cast<std::size_t>(i)];
    EXPECT_EQ(t.text, std::to_string(i + 1));
    EXPECT_NEAR(t.at.y, WsTwipsY(7), kWsTwipsNear) << i;  // top at 7: 93 * 30 = 2790
    // Centred in its box: the middle of box i is 50 i + 25.
    EXPECT_NEAR(t.at.x + c.TextWidthTwips(t.text) / 2, WsTwipsX(50 * i + 25), 1e-6) << i;
  }
}

TEST(WallDrawing, ATallerWindowKeepsTheBandSmall) {
  const UValue_Class wall = WsOpenedWall();
  RecordingCanvas c(6000, 3000);
  DrawWallSection(c, wall, 0, WallSectionBands(400, 800));  // h15 7.5, h10 5, h7 3.5
  const std::vector<WsDrawnBox> boxes = WsBoxes(c);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NEAR(boxes[0].bottom, WsTwipsY(7.5), kWsTwipsNear);
  const std::vector<LineOp> lines = WsLines(c);
  ASSERT_FALSE(lines.empty());
  EXPECT_NEAR(lines[0].to.y, WsTwipsY(5), kWsTwipsNear);
  EXPECT_NEAR(WsTexts(c)[0].at.y, WsTwipsY(3.5), kWsTwipsNear);
}

TEST(WallDrawing, AWallWithoutLayersOrThicknessLeavesThePictureCleared) {
  RecordingCanvas c(6000, 3000);
  UValue_Class none;
  none.NrOfLayer(0) = 0;
  DrawWallSection(c, none, 0, WallBands{});
  EXPECT_TRUE(c.Ops().empty());
  UValue_Class thin;
  for (int j = 0; j < 4; ++j) thin.LayerThickness(0, j) = 0;
  DrawWallSection(c, WsOpenedWall(), 0, WallBands{});
  ASSERT_FALSE(c.Ops().empty());
  DrawWallSection(c, thin, 0, WallBands{});  // the earlier drawing goes too
  EXPECT_TRUE(c.Ops().empty());
}

TEST(WallDrawing, APatternOutsideTheListDrawsNoHatch) {
  UValue_Class wall;
  wall.NrOfLayer(0) = 1;
  wall.LayerPattern(0, 0) = 12;
  RecordingCanvas c(6000, 3000);
  DrawWallSection(c, wall, 0, WallBands{});
  const std::vector<WsDrawnBox> boxes = WsBoxes(c);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].style, fill_style::Transparent);
}

TEST(WallDrawing, ALayerSampleFillsThePicture) {
  RecordingCanvas c(900, 600);
  DrawWallLayerSample(c, kWsWhite, kWsRed, fill_style::DiagonalCross);
  const std::vector<WsDrawnBox> boxes = WsBoxes(c);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].style, fill_style::Solid);
  EXPECT_EQ(boxes[0].brush, kWsWhite);
  EXPECT_EQ(boxes[1].style, fill_style::DiagonalCross);
  EXPECT_EQ(boxes[1].brush, kWsRed);
  for (const WsDrawnBox& b : boxes) {
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_DOUBLE_EQ(b.right, 900);
    EXPECT_DOUBLE_EQ(b.top, 0);
    EXPECT_DOUBLE_EQ(b.bottom, 600);
  }
}

TEST(WallNames, PatternListAndLayerLines) {
  const auto& names = WallPatternNames();
  EXPECT_EQ(names[0], "Enfärgat");
  EXPECT_EQ(names[1], "Transparant");
  EXPECT_EQ(names[3], "Vertikala linjer");
  EXPECT_EQ(names[7], "Diagonalt kors");
  const UValue_Class wall;
  EXPECT_EQ(WallLayerLine(wall, 0, 2), "Skikt 3 Skickt 2");
  EXPECT_EQ(WallPartName(11), "FasadDel 12");
}

}  // namespace
}  // namespace qn7
