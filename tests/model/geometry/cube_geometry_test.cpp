// A building body on the site plan: corners and mid-points, what it registers with the shape
// editor, its bounding-box and inside tests, picks, drawing and withdrawal.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/line_class.h"
#include "platform/canvas.h"
#include "results_test_support.h"

namespace qn7::test {
namespace {

// Checks the plan geometry of a body, mostly one centred at (50, 30) and 10 by 20 m. CalcCorners
// and CalcMittPoints only fill tables, while SetPunktsAndLines enters points, sides and lines in
// the plan and sets the bounding box. The inside tests, picks and drawing use a body registered in
// that way. DrawRecs also sets HandleRadius, which widens the picks, so the pick tests set it
// themselves.
struct Pt {
  float x, y;
};

// Both helpers reuse body 1, so a later call with another angle turns the same body and references
// from earlier calls see the change.
class BodyGeometry : public ResultsTest {
 protected:
  // Body 1 of the document at (50, 30), 10 by 20 m, turned by `angle`.
  CubeClass& Body(Single angle = 0.0f) {
    doc().CubeNr = 1;
    CubeClass& b = doc().Cube(1);
    b.Xo = 50, b.Yo = 30, b.XL = 10, b.YL = 20, b.Angle = angle;
    return b;
  }
  CubeClass& Registered(Single angle = 0.0f) {
    CubeClass& b = Body(angle);
    // Needed before point numbers, sides or the bounding box are read; Body alone only sets
    // position, size and angle.
    b.SetPunktsAndLines();
    return b;
  }
  static Pt P(Integer n) { return {plan().Punkt(n).x, plan().Punkt(n).Y}; }
};

// ---- Corners and mid-points -------------------------------------------------------------------

struct ShapeCase {
  float angle;
  Pt corners[4];  // (1,1), (2,1), (2,2), (1,2)
  Pt mids[4];
};

TEST_F(BodyGeometry, CornersAndMidPointsOfATurnedBody) {
  // A positive angle turns clockwise. At 90 the corner offset (-5, 10) becomes (10, 5), which
  // gives (60, 35). At 30 it becomes (0.67, 11.16), and the result is rounded to tenths: (50.7,
  // 41.2).
  const ShapeCase cases[] = {
      {0, {{45, 40}, {55, 40}, {55, 20}, {45, 20}}, {{50, 40}, {45, 30}, {50, 20}, {55, 30}}},
      {90, {{60, 35}, {60, 25}, {40, 25}, {40, 35}}, {{60, 30}, {50, 35}, {40, 30}, {50, 25}}},
      {30, {{50.7f, 41.2f}, {59.3f, 36.2f}, {49.3f, 18.8f}, {40.7f, 23.8f}},
       {{55, 38.7f}, {45.7f, 32.5f}, {45, 21.3f}, {54.3f, 27.5f}}},
  };
  // In this index order the corners of an unturned body run clockwise from north-west, but the
  // mid-points run north, west, south, east.
  const Long pos[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  CubeClass& b = Body();
  for (const ShapeCase& c : cases) {
    CubeCoordTable cx{}, cy{}, mx{}, my{};
    // The angle is an argument; the body's own Angle stays 0 throughout the loop.
    b.CalcCorners(cx, cy, 50, 30, 10, 20, c.angle);
    b.CalcMittPoints(mx, my, 50, 30, 10, 20, c.angle);
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(cx.at(pos[k][0], pos[k][1]), c.corners[k].x) << c.angle << " corner " << k;
      EXPECT_FLOAT_EQ(cy.at(pos[k][0], pos[k][1]), c.corners[k].y) << c.angle << " corner " << k;
      EXPECT_FLOAT_EQ(mx.at(pos[k][0], pos[k][1]), c.mids[k].x) << c.angle << " mid " << k;
      EXPECT_FLOAT_EQ(my.at(pos[k][0], pos[k][1]), c.mids[k].y) << c.angle << " mid " << k;
    }
    // Radie is half the diagonal, the root of 5² + 10², and so the same at each angle.
    EXPECT_NEAR(b.Radie, 11.1803f, 1e-4);
  }
}

TEST_F(BodyGeometry, RegistersMidPointsCentreCornersAndFourSides) {
  CubeClass& b = Registered();
  // Mid-points first, then the centre, then the corners: the order gives the numbers.
  EXPECT_EQ(b.MittNr.at(1, 1), 1);
  EXPECT_EQ(b.MittNr.at(1, 2), 4);
  EXPECT_EQ(b.CenterPunkt, 5);
  EXPECT_EQ(b.Corner(1), 6);
  EXPECT_EQ(b.Corner(4), 9);
  // Corner(k) follows the ring (1,1), (2,1), (2,2), (1,2), so table entry (2,2) is Corner(3),
  // point 6 + 2 = 8.
  EXPECT_EQ(b.CornerNr.at(2, 2), 8);
  EXPECT_FLOAT_EQ(P(b.Corner(3)).x, 55.0f);
  EXPECT_FLOAT_EQ(P(b.Corner(3)).y, 20.0f);
  EXPECT_EQ(plan().Punkt(b.CenterPunkt).Owner(1), 1);
  EXPECT_EQ(b.MinX, 45.0f);
  EXPECT_EQ(b.MaxX, 55.0f);
  EXPECT_EQ(b.MinY, 20.0f);
  EXPECT_EQ(b.MaxY, 40.0f);

  EXPECT_EQ(b.LineRefNr, 4);
  for (Long k = 1; k <= 4; ++k) {
    const Fasade& side = plan().Fasade(b.LineRef(k));
    EXPECT_EQ(side.Owner, 1);
    EXPECT_EQ(side.FasadDataPointer, k);
    const LineClass& line = plan().Streck(side.Streck(1));
    EXPECT_EQ(line.P1, b.Corner(k));
    // The ring closes here: side 4 runs from corner 4 back to corner 1.
    EXPECT_EQ(line.P2, b.Corner(k == 4 ? 1 : k + 1));
    EXPECT_EQ(line.Owner(), b.LineRef(k));
  }
}

TEST_F(BodyGeometry, NeighbouringBodiesShareTheirCornerPoints) {
  CubeClass& a = Body();
  doc().CubeNr = 2;
  CubeClass& b = doc().Cube(2);
  // The centres are 10 m apart and both bodies are 10 m wide, so they touch along x = 55.
  b.Xo = 60, b.Yo = 30, b.XL = 10, b.YL = 20;
  doc().CalcMyBuilding();
  EXPECT_EQ(a.Corner(2), b.Corner(1));  // (55, 40)
  EXPECT_EQ(a.Corner(3), b.Corner(4));  // (55, 20)
  EXPECT_EQ(a.MittNr.at(1, 2), b.MittNr.at(2, 1));  // (55, 30)
  const PointClass& shared = plan().Punkt(a.Corner(2));
  EXPECT_EQ(shared.OwnerNr(), 2);
  // A shared point is stored once and lists both bodies as owners, so changing it affects both.
  EXPECT_EQ(shared.Owner(2), 2);
}

// ---- Face numbering --------------------------------------------------------------------------------

TEST_F(BodyGeometry, SidesTurnIntoTheInputDirectionsOfTheirCompassSide) {
  CubeClass& b = Registered();
  // Input directions: 0 south, 1 east, 2 west, 3 north; facade result = direction + 1.
  for (Long k = 1; k <= 4; ++k) {
    LineClass& line = plan().Streck(plan().Fasade(b.LineRef(k)).Streck(1));
    line.Set_myPrimValues();
    // The centre of the side's line is compared with the bounding box to find its compass side.
    // Side 1 is north, direction 3, so result 4; sides 2, 3 and 4 give 2, 1 and 3.
    int direction = -1;
    if (line.Ycenter == b.MinY) direction = 0;
    if (line.Xcenter == b.MaxX) direction = 1;
    if (line.Xcenter == b.MinX) direction = 2;
    if (line.Ycenter == b.MaxY) direction = 3;
    EXPECT_EQ(PlanModel::NormToQN7(static_cast<Integer>(k)), direction + 1) << "side " << k;
  }
  EXPECT_EQ(PlanModel::NormToQN7(0), 0);
  // 5 passes through unchanged, while other numbers outside 1 to 4 give 0.
  EXPECT_EQ(PlanModel::NormToQN7(5), 5);
  EXPECT_EQ(PlanModel::NormToQN7(6), 0);
  EXPECT_EQ(PlanModel::NormToQN7(-1), 0);
}

// ---- Extents and inside tests ------------------------------------------------------------------------

TEST_F(BodyGeometry, InsideTestAtEveryQuarterTurn) {
  struct Case {
    float angle;
    Pt inside;
    Pt outside;
  };
  const Case cases[] = {
      {0, {46, 38}, {56, 38}},
      {90, {58, 26}, {50, 36}},
      {180, {46, 38}, {44, 30}},
      {270, {58, 26}, {50, 24}},
  };
  for (const Case& c : cases) {
    CubeClass& b = Registered(c.angle);
    EXPECT_TRUE(b.InSideMe(50, 30)) << c.angle;
    // At 90 degrees the long side lies east-west: x 40 to 60, y 25 to 35. So (58, 26) is inside
    // and (50, 36) is not, the reverse of the unturned body.
    EXPECT_TRUE(b.InSideMe(c.inside.x, c.inside.y)) << c.angle;
    EXPECT_FALSE(b.InSideMe(c.outside.x, c.outside.y)) << c.angle;
  }
  // Turned by 30 degrees: a corner of the bounding box is outside the body.
  CubeClass& t = Registered(30);
  EXPECT_TRUE(t.InSideMe(50, 30));
  EXPECT_TRUE(t.InSideMe(52, 35));
  // This point and the next lie within the box, x 40.7 to 59.3 and y 18.8 to 41.2, so the box
  // alone cannot decide.
  EXPECT_FALSE(t.InSideMe(42, 40));
  EXPECT_FALSE(t.InSideMe(58, 20));
}

TEST_F(BodyGeometry, EdgeOfTheBoundingBoxIsNotInsideButIsPicked) {
  CubeClass& b = Registered();
  EXPECT_FALSE(b.InSideMe(45, 30));
  EXPECT_EQ(b.InFig(0, 45, 30), 1);
  EXPECT_EQ(b.InFig(0, 44.9f, 30), 0);
  b.HandleRadius = 0.5f;
  // The radius widens the pick area: 45 - 0.5 = 44.5, so 44.6 now counts although it lies outside
  // the body.
  EXPECT_EQ(b.InFig(3, 44.6f, 30), 1);
}

TEST_F(BodyGeometry, PickCodesOfTheHandles) {
  CubeClass& b = Registered();
  // Nothing has been drawn, so the radius is set by hand. The half diagonal is 11.18: (55.3, 40.3)
  // lies 11.58 from the centre, within 1 of it, while (53, 38) lies only 8.54 away.
  b.HandleRadius = 1;
  struct Case {
    Pt at;
    Integer code;
  };
  const Case cases[] = {
      {{50.2f, 30.3f}, 5},  // centre
      {{50, 39.5f}, 11},    // north mid-point (1,1)
      {{55, 30.5f}, 12},    // east (1,2)
      {{50, 20}, 13},       // south (2,2)
      {{45.5f, 30}, 14},    // west (2,1)
      {{53, 38}, -1},       // 2 m inside the north-east corner
      {{55.3f, 40.3f}, 25}, // just outside a corner: the rotation ring
      {{80, 80}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(b.InFigControl(1, c.at.x, c.at.y), c.code) << c.at.x << "," << c.at.y;
  EXPECT_EQ(b.RotateFromAct, 1);
  // The angle runs from the centre to the pointer, 80 - 30 = 50 up and 80 - 50 = 30 across. It is
  // stored even when nothing is hit.
  EXPECT_NEAR(b.RotateFrom, std::atan2(50.0, 30.0), 1e-4);  // the last call, (80, 80)
  // With mode 0 the centre gives the plain inside answer 1, not handle code 5.
  EXPECT_EQ(b.InFigControl(0, 50, 30), 1);
  EXPECT_EQ(b.InFigControl(2, 50, 30), 0);
}

// ---- Drawing, handles and withdrawal ----------------------------------------------------------------

TEST_F(BodyGeometry, DrawsTheSidesInTheirColoursAndTheHandlesWhenSelected) {
  CubeClass& b = Registered();
  RecordingCanvas canvas(4000, 2000);
  canvas.Scale(0, 62, 100, 0);
  b.DrawRecs(canvas, 0xFF00, 0);
  std::vector<Long> colours;
  for (const CanvasOp& op : canvas.Ops()) {
    if (const auto* line = std::get_if<LineOp>(&op)) colours.push_back(line->pen.colour);
  }
  // One line for each side in side order; the colour passed in, 0xFF00, is not used for them.
  EXPECT_EQ(colours, (std::vector<Long>{0xFF, 0xFF0000, 0xC0C0C0, 0xC000}));
  EXPECT_EQ(b.HandleRadius, 0.0f);
  EXPECT_EQ(canvas.DrawWidth(), 1);

  RecordingCanvas selected(4000, 2000);
  selected.Scale(0, 62, 100, 0);
  b.DrawRecs(selected, 0xFF00, 1);
  // The radius follows the canvas scale: 50 * 162 / 6000 = 1.35 plan units.
  EXPECT_FLOAT_EQ(b.HandleRadius, 50.0f * (100 + 62) / 6000);
  int circles = 0;
  for (const CanvasOp& op : selected.Ops()) circles += std::holds_alternative<EllipseOp>(op) ? 1 : 0;
  EXPECT_EQ(circles, 1 + 1 + 4 + 4);  // ring, centre, corners (unturned), mid-points
}

}  // namespace
}  // namespace qn7::test
