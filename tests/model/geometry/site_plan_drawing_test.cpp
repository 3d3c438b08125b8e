// The shape editor's site plan: where the picture goes in the window and what the picture shows
// (support lines, the overview's marker, the north arrow, the bodies), on recording canvases.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "model/geometry/cube_class.h"
#include "model/geometry/plan_test_support.h"
#include "model/geometry/site_plan_drawing.h"
#include "platform/canvas.h"

namespace qn7::test {
namespace {

constexpr Long kGridGrey = MakeColour(224, 224, 224);
constexpr Long kRed = MakeColour(255, 0, 0);

// A grid line as drawn, back in plan metres.
struct DrawnLine {
  double x1, y1, x2, y2;
  int pixels;    // pen width
  bool filled;   // drawn as a filled box of zero width
};

class SitePlanDrawing : public PlanTest {
 protected:
  // 15 twips a pixel: widths in pixels are widthTwips / 15.
  RecordingCanvas lot{6000, 4000, 15};

  std::vector<DrawnLine> Grid(const RecordingCanvas& c, Long colour = kGridGrey) const {
    std::vector<DrawnLine> out;
    const auto back = [&](CanvasPoint p) { return std::pair{c.FromTwipsX(p.x), c.FromTwipsY(p.y)}; };
    for (const CanvasOp& op : c.Ops()) {
      if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == colour) {
        const auto [x1, y1] = back(l->from);
        const auto [x2, y2] = back(l->to);
        out.push_back({x1, y1, x2, y2, static_cast<int>(std::lround(l->pen.widthTwips / 15)), false});
      } else if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.colour == colour) {
        out.push_back({c.FromTwipsX(r->rect.left), c.FromTwipsY(r->rect.bottom), c.FromTwipsX(r->rect.right),
                       c.FromTwipsY(r->rect.top), static_cast<int>(std::lround(r->pen.widthTwips / 15)), true});
      }
    }
    return out;
  }
  static int Count(const std::vector<DrawnLine>& lines, bool vertical, int pixels, bool filled = false) {
    int n = 0;
    for (const DrawnLine& l : lines)
      n += (std::abs(l.x1 - l.x2) < 1e-6) == vertical && l.pixels == pixels && l.filled == filled ? 1 : 0;
    return n;
  }
  template <class Op>
  static int CountOps(const RecordingCanvas& c) {
    int n = 0;
    for (const CanvasOp& op : c.Ops()) n += std::holds_alternative<Op>(op) ? 1 : 0;
    return n;
  }
  // The four sides of every body drawn, by their colours (red, blue, silver, green).
  static int BodySides(const RecordingCanvas& c) {
    int n = 0;
    for (const CanvasOp& op : c.Ops())
      if (const auto* l = std::get_if<LineOp>(&op))
        n += l->pen.colour == 0xFF || l->pen.colour == 0xFF0000 || l->pen.colour == 0xC0C0C0 || l->pen.colour == 0xC000;
    return n;
  }
};

TEST_F(SitePlanDrawing, LaysThePictureOutKeepingThePlansProportions) {
  struct Case {
    const char* what;
    Single width, length;         // the plan
    double windowW, windowH;      // the editor, twips
    bool fill;
    SitePlanPlace lot;
    Integer direction;
    Single scrollValue;
    Long scrollMax;
  };
  // Wa = W - 40, Ha = H - 870, R = Ha / Wa, q = (L / W) / R.
  const Case cases[] = {
      // 100 x 62 in Wa 10000, Ha 6200: q = 1, the whole width, height 10000 x 0.62, top (0)/2 + 315.
      {"defaults, q = 1", 100, 62, 10040, 7070, false, {20, 315, 10000, 6200}, 0, 0, 0},
      // q = 1 in fill-screen: scrolls east-west by (1 - 1) x 100 = 0.
      {"square in a square", 50, 50, 5040, 5870, true, {20, 315, 5000, 5000}, 1, 0, 0},
      // 50 x 100 (HBK 2) in Wa 10000, Ha 5000 (R 0.5): q = 4 > 1, height 5000, width 2500,
      // left (10000 - 2500) / 2 + 20 = 3770.
      {"tall plan", 50, 100, 10040, 5870, false, {3770, 315, 2500, 5000}, 0, 0, 0},
      // fill-screen: scrolls north-south by (1 - 1/4) x 100 = 75.
      {"tall plan filled", 50, 100, 10040, 5870, true, {20, 315, 10000, 5000}, 0, 75, 75},
      // 100 x 20 (HBK 0.2), R 0.5: q = 0.4, width 10000, height 2000, top (5000 - 2000)/2 + 315.
      {"wide plan", 100, 20, 10040, 5870, false, {20, 1815, 10000, 2000}, 0, 0, 0},
      // fill-screen: east-west by (1 - 0.4) x 100 = 60.
      {"wide plan filled", 100, 20, 10040, 5870, true, {20, 315, 10000, 5000}, 1, 60, 60},
      // 10 x 3.75 (HBK 0.375), R 0.5: q = 0.75, (1 - 0.75) x 10 = 2.5, whose even neighbour is 2.
      {"half a metre to the even number", 10, 3.75f, 10040, 5870, true, {20, 315, 10000, 5000}, 1, 2.5f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc().Lot_Width = c.width;
    doc().Lot_Length = c.length;
    plan().ScrollDirectionX = 0;
    plan().ScrollValue = 0;
    SitePlanWindow window;
    window.Width = c.windowW;
    window.Height = c.windowH;
    window.FillScreen = c.fill;
    window.NewSquarTop = 30;
    window.NewSquarHeight = 300;
    const SitePlanLayout layout = DrawSitePlan(plan(), window);
    // The ratio is a Single: a few millionths of a twip either way.
    EXPECT_NEAR(layout.Lot.Left, c.lot.Left, 1e-2);
    EXPECT_NEAR(layout.Lot.Top, c.lot.Top, 1e-2);
    EXPECT_NEAR(layout.Lot.Width, c.lot.Width, 1e-2);
    EXPECT_NEAR(layout.Lot.Height, c.lot.Height, 1e-2);
    EXPECT_FLOAT_EQ(plan().HBK, c.length / c.width);
    EXPECT_EQ(layout.PlaceOverview, c.fill);
    if (!c.fill) continue;
    EXPECT_EQ(plan().ScrollDirectionX, c.direction);
    EXPECT_NEAR(plan().ScrollValue, c.scrollValue, 1e-4);
    EXPECT_EQ(layout.ScrollMax, c.scrollMax);
  }
}

TEST_F(SitePlanDrawing, TheOverviewTakesTheButtonsHeightAsItsLongerSideCentredOnIt) {
  SitePlanWindow window;
  window.Width = 10040;
  window.Height = 5870;
  window.NewSquarTop = 30;
  window.NewSquarHeight = 300;
  window.FillScreen = true;
  doc().Lot_Width = 50;
  doc().Lot_Length = 100;  // taller than wide: height 300, width 300 / 2
  SitePlanLayout tall = DrawSitePlan(plan(), window);
  EXPECT_DOUBLE_EQ(tall.OverviewHeight, 300);
  EXPECT_DOUBLE_EQ(tall.OverviewWidth, 150);
  EXPECT_DOUBLE_EQ(tall.OverviewTop, 30);
  doc().Lot_Width = 100;
  doc().Lot_Length = 20;  // width 300, height 300 x 0.2 = 60, top 30 - (60 - 300) / 2 = 150
  SitePlanLayout wide = DrawSitePlan(plan(), window);
  EXPECT_DOUBLE_EQ(wide.OverviewWidth, 300);
  EXPECT_NEAR(wide.OverviewHeight, 60, 1e-4);
  EXPECT_NEAR(wide.OverviewTop, 150, 1e-4);
}

TEST_F(SitePlanDrawing, TheDefaultGridHasAThickWestAndSouthBorderAndThickLineAt100Metres) {
  // 100 m x 62 m, spacing 10, every tenth thick: x = 0, 10 ... 100 and y = 0 ... 60. The counter
  // starts at 10 and falls by one a line, so it reaches 0 at the eleventh line east (100 m) and
  // never north (seven lines).
  DrawAll(plan(), lot);
  EXPECT_DOUBLE_EQ(lot.ScaleLeft(), -2);    // -0.02 x 100
  EXPECT_DOUBLE_EQ(lot.ScaleTop(), 63.24);  // 1.02 x 62
  const auto grid = Grid(lot);
  EXPECT_EQ(Count(grid, true, 3), 1);        // the border x = 0
  EXPECT_EQ(Count(grid, true, 1), 10);       // x = 0 ... 90
  EXPECT_EQ(Count(grid, true, 3, true), 1);  // x = 100 as a filled box
  EXPECT_EQ(Count(grid, false, 3), 1);       // the border y = 0
  EXPECT_EQ(Count(grid, false, 1), 7);       // y = 0 ... 60
  for (const DrawnLine& l : grid) {
    if (l.filled) {
      EXPECT_NEAR(l.x1, 100, 1e-9);
    }
    if (!l.filled && l.x1 == l.x2) {
      EXPECT_NEAR(l.y1, 0, 1e-9);
      EXPECT_NEAR(l.y2, 62, 1e-9);
    }
  }
  EXPECT_EQ(lot.DrawWidth(), 1);
  EXPECT_EQ(BodySides(lot), 0);  // no bodies: the grid and the arrow only
}

TEST_F(SitePlanDrawing, TheThickLineRuleFollowsTheThickCount) {
  struct Case {
    Integer thick;
    int wideLines, filledLines, thinVertical, thinHorizontal;
  };
  const Case cases[] = {
      // 0: both borders and the first line each way thick (x = 0 a filled box, y = 0 wide).
      {0, 3, 1, 10, 6},
      // 5: borders, then every fifth line after the first: x = 50, 100 and y = 50.
      {5, 3, 2, 9, 6},
      // below 0: every line thin and no border.
      {-1, 0, 0, 11, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thick);
    doc().Lot_GridDrawThick = c.thick;
    DrawAll(plan(), lot);
    const auto grid = Grid(lot);
    EXPECT_EQ(Count(grid, true, 3) + Count(grid, false, 3), c.wideLines);
    EXPECT_EQ(Count(grid, true, 3, true), c.filledLines);
    EXPECT_EQ(Count(grid, true, 1), c.thinVertical);
    EXPECT_EQ(Count(grid, false, 1), c.thinHorizontal);
  }
}

TEST_F(SitePlanDrawing, NoSupportLinesWithoutAWholeMetreStepOrWithin16Bits) {
  // The step is the spacing rounded, ties to even: 0.4 and 0.5 give 0; 1.5 gives 2 (51 lines
  // east from 0 to 100, 32 north from 0 to 62).
  struct Case {
    Single spacing, width;
    int lines;
  };
  const Case cases[] = {{0, 100, 0}, {-10, 100, 0}, {0.4f, 100, 0}, {0.5f, 100, 0}, {1.5f, 100, 51 + 32 + 2},
                        {10, 40000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    doc().Lot_GridDraw = c.spacing;
    doc().Lot_Width = c.width;
    DrawAll(plan(), lot);
    EXPECT_EQ(static_cast<int>(Grid(lot).size()), c.lines);
    // The arrow and its letter are there whatever the grid.
    EXPECT_EQ(CountOps<TextOp>(lot), 1);
  }
}

TEST_F(SitePlanDrawing, TheNorthArrowStandsAtATenthOfThePlan) {
  // W 100, L 62: base (10, 55.8), size 10; the head runs from (9, 55.8) to its tip (10, 59.8).
  DrawAll(plan(), lot);
  std::vector<const LineOp*> black;
  for (const CanvasOp& op : lot.Ops())
    if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == kColourBlack) black.push_back(l);
  ASSERT_EQ(black.size(), 7u);
  EXPECT_NEAR(lot.FromTwipsX(black[0]->from.x), 9, 1e-6);
  EXPECT_NEAR(lot.FromTwipsY(black[0]->from.y), 55.8, 1e-6);
  EXPECT_NEAR(lot.FromTwipsX(black[0]->to.x), 10, 1e-6);
  EXPECT_NEAR(lot.FromTwipsY(black[0]->to.y), 59.8, 1e-6);
  // The bottom of the shaft: (10.5, 50.8) to (9.5, 50.8).
  EXPECT_NEAR(lot.FromTwipsX(black[6]->from.x), 10.5, 1e-6);
  EXPECT_NEAR(lot.FromTwipsY(black[6]->to.y), 50.8, 1e-6);
  EXPECT_DOUBLE_EQ(lot.FontSize(), 20);  // 2 x S
}

TEST_F(SitePlanDrawing, BodiesAreDrawnInOrderLeavingOutTheDraggedOneAndMarkingTheSelected) {
  doc().CubeNr = 2;
  doc().Cube(1);
  doc().Cube(2).Xo = 40;
  plan().Set_all_point_and_lines();
  DrawAll(plan(), lot);
  EXPECT_EQ(BodySides(lot), 8);
  EXPECT_EQ(CountOps<EllipseOp>(lot), 0);

  plan().NotFigur = 1;
  DrawAll(plan(), lot);
  EXPECT_EQ(BodySides(lot), 4);

  plan().NotFigur = 0;
  plan().ValdFigur = 2;
  DrawAll(plan(), lot);
  EXPECT_EQ(BodySides(lot), 8);
  EXPECT_EQ(CountOps<EllipseOp>(lot), 1 + 1 + 4 + 4);  // ring, centre, corners, mid-points
}

TEST_F(SitePlanDrawing, TheFillScreenViewShowsTheScrolledPartAndMarksItOnTheOverview) {
  doc().Lot_Width = 50;
  doc().Lot_Length = 100;
  plan().ScrollDirectionX = 0;
  RecordingCanvas overview(300, 600, 15);
  // v 20 of m 75: A = 100 - 75 + 20 = 45; the view from (1, 45.9) to (51, 20 - 0.9).
  SitePlanView view{true, 20, 75, &overview};
  DrawAll(plan(), lot, view);
  EXPECT_DOUBLE_EQ(lot.ScaleLeft(), 1);
  EXPECT_DOUBLE_EQ(lot.ScaleTop(), 45.9);
  EXPECT_DOUBLE_EQ(lot.ScaleWidth(), 50);
  EXPECT_NEAR(lot.ScaleHeight(), 19.1 - 45.9, 1e-9);
  // Lines north from v = 20 to A = 45 every 10 m: 20, 30, 40, and the border at 20.
  const auto grid = Grid(lot);
  EXPECT_EQ(Count(grid, false, 1) + Count(grid, false, 3), 4);
  // The overview: the whole plan, y up, with the part on view filled red.
  EXPECT_DOUBLE_EQ(overview.ScaleTop(), 100);
  const auto marker = Grid(overview, kRed);
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_TRUE(marker[0].filled);
  EXPECT_NEAR(marker[0].y1, 20, 1e-9);
  EXPECT_NEAR(marker[0].y2, 45, 1e-9);
  EXPECT_NEAR(marker[0].x2, 50, 1e-9);

  // East-west, v 10 of m 60 on 100 x 20: A = 100 - 60 + 10 = 50; (10 - 1, 20.4) to (51, 0.4).
  doc().Lot_Width = 100;
  doc().Lot_Length = 20;
  plan().ScrollDirectionX = 1;
  view = SitePlanView{true, 10, 60, &overview};
  DrawAll(plan(), lot, view);
  EXPECT_DOUBLE_EQ(lot.ScaleLeft(), 9);
  EXPECT_DOUBLE_EQ(lot.ScaleTop(), 20.4);
  EXPECT_DOUBLE_EQ(lot.ScaleWidth(), 42);
}

TEST_F(SitePlanDrawing, APlanWithoutSizeLeavesThePictureEmpty) {
  for (const Single width : {0.0f, -5.0f}) {
    SCOPED_TRACE(width);
    doc().Lot_Width = width;
    DrawAll(plan(), lot);
    EXPECT_TRUE(lot.Ops().empty());
    // The picture keeps the start proportions 4815 / 7695: in Wa 10000, Ha 5000 (R 0.5),
    // q = 0.6257 / 0.5 > 1, so the height 5000 and the width 5000 / 0.6257 = 7991.
    SitePlanWindow window;
    window.Width = 10040;
    window.Height = 5870;
    const SitePlanLayout layout = DrawSitePlan(plan(), window);
    EXPECT_NEAR(layout.Lot.Height, 5000, 1e-2);
    EXPECT_NEAR(layout.Lot.Width, 5000 * 7695.0 / 4815.0, 1e-2);
  }
}

TEST_F(SitePlanDrawing, APictureKeepsTheViewAttachedToItUntilItIsLetGo) {
  doc().Lot_Width = 50;
  doc().Lot_Length = 100;
  plan().ScrollDirectionX = 0;
  SitePlanView view{true, 20, 75, nullptr};
  AttachSitePlanView(lot, &view);
  DrawAll(plan(), lot);  // as the mouse work redraws
  EXPECT_DOUBLE_EQ(lot.ScaleTop(), 45.9);
  AttachSitePlanView(lot, nullptr);
  DrawAll(plan(), lot);
  EXPECT_DOUBLE_EQ(lot.ScaleTop(), 102);  // the whole plan: 1.02 x 100
}

}  // namespace
}  // namespace qn7::test
