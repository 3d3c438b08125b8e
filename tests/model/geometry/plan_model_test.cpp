// The shape editor's plan: create-on-read tables, levels, lines between points, the primitives,
// side numbering, reset and the rebuild from the document's bodies.
#include <gtest/gtest.h>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/polynomclass.h"
#include "platform/canvas.h"
#include "plan_test_support.h"

namespace qn7 {
namespace {

using test::PlanTest;

class PlanModelTest : public PlanTest {};

// The Slot calls look at an entry without filling it, while Streck, Punkt and Fasade fill an empty
// one on the first read. The counters move only when something is added, so they do not tell how
// many objects exist.
TEST_F(PlanModelTest, ReadingAnEmptyEntryCreatesANumberedObjectWithoutCountingIt) {
  EXPECT_FALSE(plan().StreckSlot(5));
  EXPECT_EQ(plan().Streck(5).MyNr, 5);
  EXPECT_TRUE(plan().StreckSlot(5));
  EXPECT_EQ(plan().StreckNr, 0);
  EXPECT_EQ(plan().Punkt(-5).MyNr, -5.0f);
  EXPECT_EQ(plan().Fasade(999).MyNr, 999);
  EXPECT_EQ(plan().PunktNr, 0);
  EXPECT_EQ(plan().FasadeNr, 0);
  // Error 9 marks an index outside the table. The ranges differ: points accept -5 to 999 here,
  // while polynoms already fail at 999.
  EXPECT_RUNTIME_ERROR(plan().Punkt(1000), 9);
  EXPECT_RUNTIME_ERROR(plan().Streck(-6), 9);
  EXPECT_RUNTIME_ERROR(plan().Polynom(999), 9);
  EXPECT_NO_THROW(plan().Polynom(-1));
  // The created objects work on this plan.
  EXPECT_EQ(&plan().Streck(5).Plan(), &plan());
  auto mine = std::make_shared<LineClass>();
  plan().SetStreck(7, mine);
  EXPECT_EQ(&plan().Streck(7), mine.get());
  // Writing a null pointer empties the entry, and the next read through Streck would create a new
  // object there.
  plan().SetStreck(7, nullptr);
  EXPECT_FALSE(plan().StreckSlot(7));
}

TEST_F(PlanModelTest, HeightIntervalIsTheStepFromTheLevelBelow) {
  plan().Heigth(0) = 0;
  plan().Heigth(1) = 3;
  plan().Heigth(2) = 7.5f;
  EXPECT_EQ(plan().Heigth_interval(1), 3.0f);
  // Level 2 less level 1: 7.5 - 3 = 4.5. Level 0 has none below it, so it is an error and not 0.
  EXPECT_EQ(plan().Heigth_interval(2), 4.5f);
  EXPECT_RUNTIME_ERROR(plan().Heigth_interval(0), 9);
  EXPECT_RUNTIME_ERROR(plan().Heigth_interval(1000), 9);
}

TEST_F(PlanModelTest, AddStreckAppendsLinesAndRegistersThemWithBothPoints) {
  const Integer a = AddPoint(0, 0);
  const Integer b = AddPoint(6, 8);
  EXPECT_EQ(plan().AddStreck(4, a, b), 1);
  // The same two points may carry more than one line; duplicates are neither merged nor refused,
  // and each is listed with both points.
  EXPECT_EQ(plan().AddStreck(4, a, b), 2);
  EXPECT_EQ(plan().StreckNr, 2);
  const LineClass& l = plan().Streck(2);
  EXPECT_EQ(l.MyNr, 2);
  EXPECT_EQ(l.Owner(), 4);
  EXPECT_FLOAT_EQ(l.Length, 10.0f);
  EXPECT_EQ(plan().Punkt(a).LineOwnerNr(), 2);
  EXPECT_EQ(plan().Punkt(b).LineOwner(1), 1);
  EXPECT_EQ(plan().Punkt(b).LineOwner(2), 2);
  // Setting the counter to the last index makes the table look full. The failed call must leave
  // the counter alone, or it would count a line that does not exist.
  plan().StreckNr = 999;
  EXPECT_RUNTIME_ERROR(plan().AddStreck(4, a, b), 9);
  EXPECT_EQ(plan().StreckNr, 999);
}

TEST_F(PlanModelTest, DistanceAndDrawingPrimitivesReadThePoints) {
  const Integer p = AddPoint(0, 0);
  const Integer q = AddPoint(4, 2);
  EXPECT_FLOAT_EQ(plan().PointDistanceP(3, 4, p), 5.0f);
  EXPECT_EQ(plan().PointDistanceP(0, 0, p), 0.0f);
  RecordingCanvas drawn(3000, 2000);
  // The y axis is turned: 10 is at the top and 0 at the bottom. With 3000 x 2000 pixels for 15 x
  // 10 units, one unit is 200 pixels, so (4, 2) lands at x = 800, y = (10 - 2) x 200 = 1600, and
  // radius 0.5 becomes 100.
  drawn.Scale(0, 10, 15, 0);
  drawn.SetDrawWidth(5);
  plan().DrawLineP(drawn, p, q, MakeColour(0, 0, 255));
  drawn.SetDrawWidth(1);
  drawn.SetFillStyle(0);
  drawn.SetFillColor(MakeColour(0, 255, 0));
  plan().DrawCircleP(drawn, q, 0.5f, MakeColour(255, 0, 0));
  // The same drawing made directly with coordinates. Width, fill and colours have to be set in the
  // same order as above for the two pages to compare equal.
  RecordingCanvas expected(3000, 2000);
  expected.Scale(0, 10, 15, 0);
  expected.SetDrawWidth(5);
  expected.Line(0, 0, 4, 2, MakeColour(0, 0, 255));
  expected.SetDrawWidth(1);
  expected.SetFillStyle(0);
  expected.SetFillColor(MakeColour(0, 255, 0));
  expected.Circle(4, 2, 0.5, MakeColour(255, 0, 0));
  EXPECT_EQ(drawn.Page(), expected.Page());
  ASSERT_EQ(drawn.Ops().size(), 2u);
  const auto& circle = std::get<EllipseOp>(drawn.Ops()[1]);
  EXPECT_DOUBLE_EQ(circle.centre.x, 800);
  EXPECT_DOUBLE_EQ(circle.centre.y, 1600);
  EXPECT_DOUBLE_EQ(circle.radiusX, 100);
  EXPECT_TRUE(circle.full);
}

TEST_F(PlanModelTest, SideNumbersTurnIntoInputFacadesAndBack) {
  // The two tables are read in pairs: side 1 is facade 4, side 3 is facade 1 and side 4 is facade
  // 3. Numbers outside 1 to 5 give 0, so the way back is checked only for 0 to 5.
  const Integer norm[] = {0, 1, 2, 3, 4, 5, 6, -1};
  const Integer qn7[] = {0, 4, 2, 1, 3, 5, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(PlanModel::NormToQN7(norm[i]), qn7[i]) << norm[i];
  for (Integer s = 0; s <= 5; ++s) EXPECT_EQ(PlanModel::QN7ToNorm(PlanModel::NormToQN7(s)), s);
  EXPECT_EQ(PlanModel::QN7ToNorm(1), 3);
  EXPECT_EQ(PlanModel::QN7ToNorm(7), 0);
}

TEST_F(PlanModelTest, ResetClearsTheWorkingStateAndKeepsTheSteps) {
  AddPoint(0, 0);
  AddPoint(5, 0);
  // Relies on the two points above having got the numbers 1 and 2 in an empty plan.
  plan().AddStreck(1, 1, 2);
  plan().Fasade(0).Add(1, 1, 2);
  plan().Polynom(1).PunktNr(3);
  plan().PolynomNr = 1;
  plan().Heigth(1) = 3;
  plan().HeigthNr = 1;
  plan().Katastrof = 1;
  plan().ValdFigur = 2;
  plan().DrawX(-1) = 7;
  plan().DrawX(3) = 8;
  plan().HouseCorner(2, 2) = 9;
  // This table has separate calls for writing and reading; the check after the reset uses the
  // reading one.
  plan().PStreckXToWrite()(1, 2, 3) = 4;
  plan().StreckX(0, 1) = 5;
  plan().Udx = 0.5f;
  plan().Rev = std::make_shared<GraphResultClass>();
  plan().Results().CalcArea = 12;
  // Taken before the reset, so the later check can tell the same object from a newly created one.
  auto scratch = plan().StreckSlot(0);

  plan().reset();
  EXPECT_EQ(plan().PunktNr, 0);
  EXPECT_EQ(plan().StreckNr, 0);
  EXPECT_EQ(plan().FasadeNr, 0);
  EXPECT_FALSE(plan().PunktSlot(1));
  EXPECT_FALSE(plan().StreckSlot(1));
  EXPECT_FALSE(plan().FasadeSlot(1));
  EXPECT_EQ(plan().StreckSlot(0), scratch) << "the scratch entries stay";
  EXPECT_TRUE(plan().PunktSlot(0));
  EXPECT_TRUE(plan().FasadeSlot(0));
  EXPECT_EQ(plan().PolynomNr, 0);
  EXPECT_FALSE(plan().PolynomSlot(1));
  EXPECT_EQ(plan().Heigth(1), 0.0f);
  EXPECT_EQ(plan().HeigthNr, 0);
  EXPECT_EQ(plan().Katastrof, 0);
  EXPECT_EQ(plan().ValdFigur, 0);
  EXPECT_EQ(plan().DrawX(-1), 7.0f) << "the last mouse position stays";
  EXPECT_EQ(plan().DrawX(3), 0.0f);
  EXPECT_EQ(plan().HouseCorner(2, 2), 0.0f);
  EXPECT_EQ(plan().PStreckX()(1, 2, 3), 0.0f);
  EXPECT_EQ(plan().StreckX(0, 1), 0.0f);
  EXPECT_EQ(plan().Udx, 0.5f) << "the coordinate steps are settings, not working state";
  EXPECT_EQ(plan().Udy, 0.1f);
  // The results also outlive a reset, so code that needs them empty must clear them itself.
  ASSERT_TRUE(plan().Rev);
  EXPECT_EQ(plan().Results().CalcArea, 12.0f);
}

TEST_F(PlanModelTest, NeighbouringBodiesShareTheirCornerPointsAfterARebuild) {
  // Two 10 m squares side by side: their common corners are one point each, also when the plan
  // was reset first (as the document does before every rebuild).
  doc().CubeNr = 2;
  // The centres are 10 apart in x, so the east side of the first body falls on the west side of
  // the second.
  doc().Cube(1).Xo = 10;
  doc().Cube(1).Yo = 10;
  doc().Cube(2).Xo = 20;
  doc().Cube(2).Yo = 10;
  plan().reset();
  plan().Set_all_point_and_lines();
  const CubeClass& a = doc().Cube(1);
  const CubeClass& b = doc().Cube(2);
  EXPECT_EQ(a.CornerNr.at(2, 1), b.CornerNr.at(1, 1)) << "north-east of A is north-west of B";
  EXPECT_EQ(a.CornerNr.at(2, 2), b.CornerNr.at(1, 2));
  EXPECT_EQ(plan().FasadeNr, 8);
  // The common wall stays as two lines, one for each body's side (2 x 4 = 8); only the points are
  // merged.
  EXPECT_EQ(plan().StreckNr, 8);
  // Points: 2 x (centre, 4 corners, 4 mid-points) less the 2 shared corners and the shared
  // mid-point of the common wall.
  EXPECT_EQ(plan().PunktNr, 15);
}

TEST_F(PlanModelTest, RebuildEmptiesTheTablesFirst) {
  AddPoint(1, 1);
  AddPoint(2, 2);
  plan().AddStreck(1, 1, 2);
  plan().Fasade(0).Add(1, 1, 2);
  // No bodies are set up here, so the rebuild adds nothing and the zero counters show that the old
  // entries were removed.
  plan().Set_all_point_and_lines();
  EXPECT_EQ(plan().PunktNr, 0);
  EXPECT_EQ(plan().StreckNr, 0);
  EXPECT_EQ(plan().FasadeNr, 0);
  EXPECT_FALSE(plan().PunktSlot(1));
}

}  // namespace
}  // namespace qn7
