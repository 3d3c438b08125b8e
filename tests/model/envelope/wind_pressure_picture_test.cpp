// The wind pressure window's pictures on a recording canvas: the roof slopes with their greyed
// sky and eaves, the wind arrow with its white outline, and the walls placed at the eaves. The
// angles turn into radians by 3.14 / 180; the figures below are worked with that factor.
#include "model/envelope/wind_pressure_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/canvas.h"

namespace qn7 {
namespace {

constexpr Long kPictureGrey = 0xC0C0C0;

struct WindPictureSegment {
  double x1, y1, x2, y2;
  Long colour;
  double widthTwips;
};

struct Filled {
  double x1, y1, x2, y2;  // left, bottom, right, top in picture units
  Long colour;
};

// 15 twips a unit for the 100-unit pictures.
struct Pictures {
  RecordingCanvas roof0{1500, 1500}, roof1{1500, 1500}, arrow{1650, 1650}, house{3000, 600};
};

std::vector<WindPictureSegment> Lines(const RecordingCanvas& c) {
  std::vector<WindPictureSegment> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* l = std::get_if<LineOp>(&op))
      out.push_back({c.FromTwipsX(l->from.x), c.FromTwipsY(l->from.y), c.FromTwipsX(l->to.x), c.FromTwipsY(l->to.y),
                     l->pen.colour, l->pen.widthTwips});
  return out;
}

std::vector<Filled> FilledBoxes(const RecordingCanvas& c) {
  std::vector<Filled> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* b = std::get_if<RectOp>(&op); b && b->brush.style == fill_style::Solid)
      out.push_back({c.FromTwipsX(b->rect.left), c.FromTwipsY(b->rect.bottom), c.FromTwipsX(b->rect.right),
                     c.FromTwipsY(b->rect.top), b->brush.colour});
  return out;
}

void ExpectLine(const WindPictureSegment& s, double x1, double y1, double x2, double y2, double tolerance, const char* what) {
  EXPECT_NEAR(s.x1, x1, tolerance) << what;
  EXPECT_NEAR(s.y1, y1, tolerance) << what;
  EXPECT_NEAR(s.x2, x2, tolerance) << what;
  EXPECT_NEAR(s.y2, y2, tolerance) << what;
}

TEST(WindRoofSlope, EavesAndSlopeLineByPitch) {
  struct Case {
    float pitch;
    double eaves1;  // slope 1
    double eaves2;  // slope 2
    double h0;      // where the slope meets the outer edge
  };
  const Case cases[] = {
      // tan(45 · 3.14/180) = 0.999204: h0 = 0.0796 stays above the bottom; both eaves at the edges.
      {45, 0, 100, 0.0796},
      // tan(60 · 3.14/180) = 1.729929: h0 = −72.9929; 100 + 10000/(−172.9929) = 42.1942 and
      // 10000/172.9929 = 57.8058.
      {60, 42.1942, 57.8058, -72.9929},
      // Flat: along the top edge.
      {0, 0, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    Pictures p;
    Single eaves1 = -1, eaves2 = -1;
    DrawRoofSlope(p.roof0, c.pitch, 1, eaves1);
    DrawRoofSlope(p.roof1, c.pitch, -1, eaves2);
    EXPECT_NEAR(eaves1, c.eaves1, 1e-3);
    EXPECT_NEAR(eaves2, c.eaves2, 1e-3);

    const std::vector<WindPictureSegment> line1 = Lines(p.roof0), line2 = Lines(p.roof1);
    ASSERT_EQ(line1.size(), 1u);
    ASSERT_EQ(line2.size(), 1u);
    // Slope 1 from the outer left edge up to the ridge at the right, slope 2 the mirror.
    ExpectLine(line1[0], 0, c.h0, 100, 100, 1e-3, "slope 1");
    ExpectLine(line2[0], 0, 100, 100, c.h0, 1e-3, "slope 2");
    EXPECT_EQ(line1[0].colour, ResolveColour(p.roof0.ForeColor()));

    // 101 grey strips from the slope up to the top edge.
    const std::vector<Filled> sky1 = FilledBoxes(p.roof0), sky2 = FilledBoxes(p.roof1);
    ASSERT_EQ(sky1.size(), 101u);
    ASSERT_EQ(sky2.size(), 101u);
    for (const Filled& f : sky1) EXPECT_EQ(f.colour, kPictureGrey);
    // Strip 0 starts at the outer edge's height, strip 50 halfway up, strip 100 at the ridge.
    EXPECT_NEAR(sky1[0].x1, 0, 1e-9);
    EXPECT_NEAR(std::min(sky1[0].y1, sky1[0].y2), c.h0, 1e-3);
    EXPECT_NEAR(std::max(sky1[0].y1, sky1[0].y2), 100, 1e-9);
    EXPECT_NEAR(std::min(sky1[50].y1, sky1[50].y2), c.h0 + (100 - c.h0) / 2, 1e-3);
    EXPECT_NEAR(std::min(sky2[0].y1, sky2[0].y2), 100, 1e-9);
    EXPECT_NEAR(std::min(sky2[100].y1, sky2[100].y2), c.h0, 1e-3);
    EXPECT_NEAR(sky2[100].x2, 101, 1e-9);
  }
}

TEST(WindRoofSlope, FlatRoofHasNoGreyAndANegativePitchNothing) {
  Pictures p;
  Single eaves = -1;
  DrawRoofSlope(p.roof0, 0, 1, eaves);
  for (const Filled& f : FilledBoxes(p.roof0)) EXPECT_NEAR(f.y1, f.y2, 1e-9);

  // A negative pitch leaves the picture cleared and the eaves at 0 for either slope.
  p.roof0.Line(10, 10, 20, 20);
  DrawRoofSlope(p.roof0, -10, 1, eaves);
  EXPECT_TRUE(p.roof0.Ops().empty());
  EXPECT_EQ(eaves, 0);
  eaves = -1;
  DrawRoofSlope(p.roof1, -10, -1, eaves);
  EXPECT_TRUE(p.roof1.Ops().empty());
  EXPECT_EQ(eaves, 0);
}

TEST(WindArrow, ShaftAndBarbsWithWhiteOutline) {
  struct Case {
    float alpha;
    double sx, sy, tx, ty, b1x, b1y, b2x, b2y;
  };
  const Case cases[] = {
      // a = 20 · 3.14/180 = 0.348889: S = (0, 100 − 34.1854), T = (93.9753, 100); the barbs 85
      // along 25 and 15 degrees from S.
      {20, 0, 65.8146, 93.9753, 100, 77.0441, 101.7201, 82.1066, 87.8033},
      // a = −0.523333: S = (0, 100), T = (86.6158, 100 − 49.9770).
      {-30, 0, 100, 86.6158, 50.0230, 77.0441, 64.0945, 69.6430, 51.2676},
      // Straight to the right at 0.
      {0, 0, 100, 100, 100, 84.6769, 107.4045, 84.6769, 92.5955},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    Pictures p;
    DrawWindArrow(p.arrow, c.alpha);
    const std::vector<WindPictureSegment> lines = Lines(p.arrow);
    ASSERT_EQ(lines.size(), 6u);
    for (int pass = 0; pass < 2; ++pass) {
      // White and 6 pixels (90 twips) first, then the picture's colour 2 pixels wide.
      const Long colour = pass == 0 ? kColourWhite : ResolveColour(p.arrow.ForeColor());
      const double width = pass == 0 ? 90 : 30;
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[3 * pass + k].colour, colour);
        EXPECT_DOUBLE_EQ(lines[3 * pass + k].widthTwips, width);
      }
      ExpectLine(lines[3 * pass], c.sx, c.sy, c.tx, c.ty, 1e-3, "shaft");
      ExpectLine(lines[3 * pass + 1], c.tx, c.ty, c.b1x, c.b1y, 1e-3, "barb 1");
      ExpectLine(lines[3 * pass + 2], c.tx, c.ty, c.b2x, c.b2y, 1e-3, "barb 2");
    }
  }
}

TEST(WindHouse, WallsStandAtTheEaves) {
  Pictures p;
  Single xL = 0, xR = 0;
  DrawRoofSlope(p.roof0, 60, 1, xL);
  DrawRoofSlope(p.roof1, 60, -1, xR);
  DrawWindHouse(p.house, p.roof0, p.roof1, xL, xR);

  // Grey outside the walls at 42.194 and 100 + 57.806 = 157.806, black ground 0.01 high.
  const std::vector<Filled> boxes = FilledBoxes(p.house);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].colour, kPictureGrey);
  EXPECT_NEAR(boxes[0].x1, 0, 1e-9);
  EXPECT_NEAR(boxes[0].x2, 42.194, 1e-3);
  EXPECT_EQ(boxes[1].colour, kPictureGrey);
  EXPECT_NEAR(boxes[1].x1, 157.806, 1e-3);
  EXPECT_NEAR(boxes[1].x2, 200, 1e-9);
  EXPECT_EQ(boxes[2].colour, kColourBlack);
  EXPECT_NEAR(std::max(boxes[2].y1, boxes[2].y2), 0.01, 1e-9);
  EXPECT_NEAR(std::min(boxes[2].y1, boxes[2].y2), 0, 1e-9);

  const std::vector<WindPictureSegment> lines = Lines(p.house);
  ASSERT_EQ(lines.size(), 4u);
  ExpectLine(lines[0], 42.194, 1, 42.194, 0, 1e-3, "wall under slope 1");
  ExpectLine(lines[1], 157.806, 1, 157.806, 0, 1e-3, "wall under slope 2");
  ExpectLine(lines[2], 0, 1, 0, 0, 1e-9, "left frame");
  ExpectLine(lines[3], 199.5, 1, 199.5, 0, 1e-9, "right frame");

  // The roof pictures get their outer frame edges after the slope.
  const std::vector<WindPictureSegment> roof0 = Lines(p.roof0), roof1 = Lines(p.roof1);
  ASSERT_EQ(roof0.size(), 2u);
  ASSERT_EQ(roof1.size(), 2u);
  ExpectLine(roof0[1], 0, 100, 0, 0, 1e-9, "frame of slope 1");
  ExpectLine(roof1[1], 99.5, 100, 99.5, 0, 1e-9, "frame of slope 2");

  // At 45 degrees the eaves lie at the outer edges: walls at 0 and 200.
  DrawRoofSlope(p.roof0, 45, 1, xL);
  DrawRoofSlope(p.roof1, 45, -1, xR);
  DrawWindHouse(p.house, p.roof0, p.roof1, xL, xR);
  const std::vector<WindPictureSegment> walls = Lines(p.house);
  EXPECT_NEAR(walls[0].x1, 0, 1e-9);
  EXPECT_NEAR(walls[1].x1, 200, 1e-9);
}

}  // namespace
}  // namespace qn7
