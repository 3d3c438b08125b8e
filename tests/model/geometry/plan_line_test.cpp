// Plan lines: cached geometry, styles, interpolation, cutting, crossing, removal and copying.
#include <gtest/gtest.h>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/line_class.h"
#include "plan_test_support.h"

namespace qn7 {
namespace {

using test::PlanTest;

// Works on the fixture's plan and refers to lines and points by number. L and P go through the
// plan's create-on-read tables, so a wrong number gives a new empty object instead of an error as
// long as it is within the table.
class PlanLineTest : public PlanTest {
 protected:
  // A line of side `side` between two new (or snapped) points.
  Integer Line(Single x1, Single y1, Single x2, Single y2, Integer side = 1) {
    const Integer a = AddPoint(x1, y1);
    const Integer b = AddPoint(x2, y2);
    // Entry 0 is a scratch line that is not counted; it only serves as the object to call
    // AddNewLine on, and the first real line gets number 1.
    return plan().Streck(0).AddNewLine(side, a, b);
  }
  LineClass& L(Integer n) { return plan().Streck(n); }
  PointClass& P(Integer n) { return plan().Punkt(n); }
};

// Uses the 3-4-5 triangle, so the length is exact and the centre is halfway at (1.5, 2).
TEST_F(PlanLineTest, CachesLengthCentreAndExtremes) {
  const Integer n = Line(0, 0, 3, 4);
  const LineClass& l = L(n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(plan().StreckNr, 1);
  EXPECT_EQ(l.LineStyle(), 0);
  EXPECT_FLOAT_EQ(l.Length, 5.0f);
  EXPECT_FLOAT_EQ(l.Xcenter, 1.5f);
  EXPECT_FLOAT_EQ(l.Ycenter, 2.0f);
  EXPECT_EQ(l.Xmax, 3.0f);
  EXPECT_EQ(l.XmaxP, l.P2);
  EXPECT_EQ(l.Xmin, 0.0f);
  EXPECT_EQ(l.XminP, l.P1);
  EXPECT_EQ(l.YmaxP, l.P2);
  EXPECT_EQ(l.Owner(), 1);
  EXPECT_FALSE(l.free);
  // Both end points list the line.
  EXPECT_EQ(P(l.P1).LineOwnerNr(), 1);
  // Owner positions in a point's list count from 1.
  EXPECT_EQ(P(l.P2).LineOwner(1), n);
}

TEST_F(PlanLineTest, TiedExtremesGoToTheFirstEndPoint) {
  const LineClass& l = L(Line(2, 0, 2, 6));
  // Both ends have x = 2. The largest goes to P1 and the smallest to P2, so the two extremes still
  // name different ends; y differs, so there the upper end wins.
  EXPECT_EQ(l.XmaxP, l.P1);
  EXPECT_EQ(l.XminP, l.P2);
  EXPECT_EQ(l.YmaxP, l.P2);
}

TEST_F(PlanLineTest, AngleFactorIsLengthOverTheProjection) {
  const LineClass& sloped = L(Line(0, 0, 3, 4));
  // Sides 1 and 3 project on x (5 / 3), sides 2 and 4 on y (5 / 4). The second argument makes no
  // difference to the result here. Any other side gives an empty optional, which must be tested
  // before it is dereferenced.
  EXPECT_FLOAT_EQ(*sloped.Vinkelfak(1, 1), 5.0f / 3.0f);
  EXPECT_FLOAT_EQ(*sloped.Vinkelfak(3, 7), 5.0f / 3.0f);
  EXPECT_FLOAT_EQ(*sloped.Vinkelfak(2, 1), 5.0f / 4.0f);
  EXPECT_FLOAT_EQ(*sloped.Vinkelfak(4, 1), 5.0f / 4.0f);
  EXPECT_FALSE(sloped.Vinkelfak(5, 1).has_value());
  EXPECT_FALSE(sloped.Vinkelfak(0, 1).has_value());
  const LineClass& upright = L(Line(10, 0, 10, 8));
  EXPECT_EQ(*upright.Vinkelfak(1, 1), 1.0f) << "no projection on x";
  EXPECT_EQ(*upright.Vinkelfak(2, 1), 1.0f);
}

// Codes 0, 1 and 2 stand for sloped, vertical and horizontal. With a coordinate of 2e35 a sloped
// line gives 10 for x, 11 for y and 12 for both, while a vertical line gives 3 and a horizontal
// one 4.
TEST_F(PlanLineTest, StyleCodesByExtent) {
  EXPECT_EQ(L(Line(0, 0, 3, 4)).LineStyle(), 0);
  EXPECT_EQ(L(Line(10, 0, 10, 5)).LineStyle(), 1);
  EXPECT_EQ(L(Line(20, 1, 25, 1)).LineStyle(), 2);
  LineClass& huge = L(Line(30, 0, 31, 1));
  // The points are changed without refreshing the line's cached values, and the style still
  // follows, so LineStyle reads the points as they are now.
  P(huge.P2).x = 2e35f;
  EXPECT_EQ(huge.LineStyle(), 10);
  P(huge.P2).x = 31;
  P(huge.P2).Y = 2e35f;
  EXPECT_EQ(huge.LineStyle(), 11);
  P(huge.P2).x = 2e35f;
  EXPECT_EQ(huge.LineStyle(), 12);
  P(huge.P2).x = 30;
  EXPECT_EQ(huge.LineStyle(), 3);
  P(huge.P2).x = 2e35f;
  P(huge.P2).Y = 0;
  EXPECT_EQ(huge.LineStyle(), 4);
  EXPECT_EQ(boxes.Prompts().size(), 0u);
}

TEST_F(PlanLineTest, ALineWhoseEndsCoincideIsAPointWithWarnings) {
  const Integer a = AddPoint(1, 1);
  // Built by hand on a created entry because AddNewLine refuses two equal points. Reading entry 5
  // does not raise the line count, so the next line added still gets number 1.
  LineClass& l = plan().Streck(5);
  l.P1 = a;
  l.P2 = a;
  l.Set_myPrimValues();
  EXPECT_EQ(boxes.Prompts().back(), "This line is a point! (Light Error)");
  EXPECT_EQ(l.Length, 0.0f);
  EXPECT_EQ(l.Xmax, 1.0f);
  EXPECT_EQ(l.Ycenter, 1.0f);
  EXPECT_EQ(l.YminP, a);
  EXPECT_EQ(l.LineStyle(), -99);
  EXPECT_EQ(boxes.Prompts().back(), "It seems that Line(5) is a point (Warning)");
  // A crossing test with it reports the style and cuts nothing.
  LineClass& other = L(Line(0, 5, 10, 5));
  // The message depends on the caller: a horizontal line names the other by its number, a sloped
  // one writes TheOtherLine, and the point line itself reports Me.
  EXPECT_EQ(other.LineSherPoints(l), 0);
  EXPECT_EQ(boxes.Prompts().back(), "Unhandebly error in LineSherPoints " + std::to_string(5) + ".Linestyle=-99");
  EXPECT_EQ(l.LineSherPoints(other), 0);
  EXPECT_EQ(boxes.Prompts().back(), "Unhandebly error in LineSherPoints Me.Linestyle=-99");
  LineClass& sloped = L(Line(20, 0, 23, 4));
  EXPECT_EQ(sloped.LineSherPoints(l), 0);
  EXPECT_EQ(boxes.Prompts().back(), "Unhandebly error in LineSherPoints TheOtherLine.Linestyle=-99");
}

TEST_F(PlanLineTest, InterpolationUsesTheCachedExtremes) {
  const LineClass& rising = L(Line(0, 0, 10, 10));
  EXPECT_FLOAT_EQ(rising.Xv(5), 5.0f);
  EXPECT_EQ(rising.Xv(12), 10.0f);
  EXPECT_EQ(rising.Xv(-1), 0.0f);
  EXPECT_FLOAT_EQ(rising.Yv(2.5f), 2.5f);
  const LineClass& falling = L(Line(10, 20, 0, 30));
  // The line runs from (10, 20) to (0, 30). Above its top the result is the cached largest x,
  // although the upper end is at x = 0; inside, height 22 gives 10 - 2 = 8.
  EXPECT_EQ(falling.Xv(32), 10.0f) << "the largest x, not the x of the upper end";
  EXPECT_EQ(falling.Xv(18), 0.0f);
  EXPECT_FLOAT_EQ(falling.Xv(22), 8.0f);
  EXPECT_FLOAT_EQ(falling.Yv(8), 22.0f);
  LineClass& level = L(Line(0, 40, 10, 41));
  P(level.P2).Y = 40.005f;
  // Xv works from cached values, so they must be refreshed after an end point is moved. The rise
  // is now only 0.005 over the whole line.
  level.Set_myPrimValues();
  EXPECT_EQ(level.Xv(40.001f), 10.0f) << "nearly level: Xmax";
}

TEST_F(PlanLineTest, SplittingAtAPlaceKeepsTheNumberAndFirstEnd) {
  const Integer n = Line(0, 0, 10, 0, 3);
  const Integer p1 = L(n).P1, p2 = L(n).P2;
  // The result is 0 although the line was cut, so a caller has to look at StreckNr to see that a
  // line was added.
  EXPECT_EQ(L(n).SplitMeInTwoLineXY(4, 0), 0);
  ASSERT_EQ(plan().StreckNr, 2);
  // AddPoint snaps to an existing point, so this fetches the number of the point that the split
  // made instead of adding another.
  const Integer split = AddPoint(4, 0);
  EXPECT_EQ(L(n).P1, p1);
  EXPECT_EQ(L(n).P2, split);
  EXPECT_FLOAT_EQ(L(n).Length, 4.0f);
  EXPECT_EQ(L(2).P1, split);
  EXPECT_EQ(L(2).P2, p2);
  EXPECT_EQ(L(2).Owner(), 3);
  EXPECT_FLOAT_EQ(L(2).Length, 6.0f);
  // Point (4, 0) lists both lines, point (10, 0) only the new one.
  EXPECT_EQ(P(split).LineOwnerNr(), 2);
  EXPECT_EQ(P(split).LineOwner(1), n);
  EXPECT_EQ(P(split).LineOwner(2), 2);
  EXPECT_EQ(P(p2).LineOwnerNr(), 1);
  EXPECT_EQ(P(p2).LineOwner(1), 2);
  EXPECT_EQ(boxes.Prompts().size(), 0u);
}

TEST_F(PlanLineTest, SplittingAtAnExistingPoint) {
  const Integer n = Line(0, 0, 0, 10);
  const Integer mid = AddPoint(0, 6);
  L(n).SplitMeInTwoLineP(mid);
  EXPECT_EQ(plan().StreckNr, 2);
  EXPECT_EQ(L(n).P2, mid);
  EXPECT_EQ(P(mid).LineOwnerNr(), 2);
}

TEST_F(PlanLineTest, SplittingAtOwnEndIsWarnedAndDoesNothing) {
  const Integer n = Line(0, 0, 10, 0);
  const Integer p2 = L(n).P2;
  // The place is 0.05 beyond the end but resolves to the end point's number, so it is refused just
  // as a split at that point is. Each refusal shows one warning, which is why the count goes from
  // 1 to 2.
  L(n).SplitMeInTwoLineXY(10.05f, 0);  // snaps onto the end point
  EXPECT_EQ(plan().StreckNr, 1);
  EXPECT_EQ(L(n).P2, p2);
  EXPECT_EQ(CountPrompts("There are already Line owner 1"), 1);
  EXPECT_EQ(L(n).SplitMeInTwoLineP(L(n).P1), 0);
  EXPECT_EQ(plan().StreckNr, 1);
  EXPECT_EQ(CountPrompts("There are already Line owner 1"), 2);
}

TEST_F(PlanLineTest, TheErrorStateStopsSplitsAtAPlace) {
  const Integer n = Line(0, 0, 10, 0);
  // The answer must be queued before the call that prompts. Splitting at the line's own start
  // shows the warning, and answering it with Cancel sets Katastrof.
  boxes.QueueAnswer(vbCancel);
  L(n).SplitMeInTwoLineXY(0, 0);
  EXPECT_EQ(plan().Katastrof, 1);
  L(n).SplitMeInTwoLineXY(5, 0);
  EXPECT_EQ(plan().StreckNr, 1) << "no split while the error state is set";
  // A split at a point goes on whatever the answer.
  const Integer p = AddPoint(7, 0);
  L(n).SplitMeInTwoLineP(p);
  EXPECT_EQ(plan().StreckNr, 2);
}

TEST_F(PlanLineTest, NoLineBetweenEqualPoints) {
  const Integer a = AddPoint(2, 2);
  EXPECT_EQ(plan().Streck(0).AddNewLine(1, a, a), 0);
  EXPECT_EQ(plan().StreckNr, 0);
}

TEST_F(PlanLineTest, CrossingLinesAreCutAtTheirCrossing) {
  const Integer h = Line(0, 5, 10, 5);
  const Integer v = Line(4, 0, 4, 10);
  EXPECT_EQ(L(h).LineSherPoints(L(v)), 1);
  EXPECT_EQ(plan().StreckNr, 4);
  const Integer cross = plan().Punkt(0).ExsistPunkt(4, 5);
  ASSERT_NE(cross, 0);
  EXPECT_EQ(L(h).P2, cross);
  EXPECT_EQ(L(v).P2, cross);
  // Four owners, because each of the two lines now has two parts that end at the crossing.
  EXPECT_EQ(P(cross).LineOwnerNr(), 4);
  // Now they share an end point: nothing more to cut.
  EXPECT_EQ(L(h).LineSherPoints(L(v)), 0);
  EXPECT_EQ(plan().StreckNr, 4);
}

TEST_F(PlanLineTest, EveryPairOfStylesReachesTheCrossingRoutines) {
  // (this line, other line, expected result): the crossing at (5, 5) inside both, or none.
  struct Case {
    Single a[4];
    Single b[4];
    Integer result;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {0, 10, 10, 0}, 1},  // sloped / sloped
      {{0, 0, 10, 10}, {5, 0, 5, 10}, 1},   // sloped / vertical
      {{0, 0, 10, 10}, {0, 5, 10, 5}, 1},   // sloped / horizontal
      {{5, 0, 5, 10}, {0, 0, 10, 10}, 1},   // vertical / sloped
      {{5, 0, 5, 10}, {0, 5, 10, 5}, 1},    // vertical / horizontal
      {{0, 5, 10, 5}, {0, 0, 10, 10}, 1},   // horizontal / sloped
      {{0, 5, 10, 5}, {5, 0, 5, 10}, 1},    // horizontal / vertical
      {{0, 5, 10, 5}, {20, 0, 20, 10}, 0},  // apart
      {{0, 5, 10, 5}, {4, 5, 20, 5}, 1},    // horizontal / horizontal overlapping
      {{5, 0, 5, 10}, {5, 4, 5, 20}, 1},    // vertical / vertical overlapping
  };
  for (const Case& c : cases) {
    // Each case needs an empty plan; lines left from the case before would make the StreckNr > 2
    // check true without any cut.
    ResetGraphMenu();
    const Integer a = Line(c.a[0], c.a[1], c.a[2], c.a[3]);
    const Integer b = Line(c.b[0], c.b[1], c.b[2], c.b[3]);
    EXPECT_EQ(L(a).LineSherPoints(L(b)), c.result) << c.a[0] << "," << c.a[1] << " / " << c.b[0] << "," << c.b[1];
    // Ties the result to the effect: two lines were added, so more than two exist exactly when 1
    // is returned.
    EXPECT_EQ(plan().StreckNr > 2, c.result == 1);
  }
}

TEST_F(PlanLineTest, WritingTheOwnerTakesAFreeLineBackIntoUse) {
  const Integer n = Line(0, 0, 5, 0, 6);
  L(n).free = true;
  // Writing the owner clears free, so code that sets both must mark the line free last.
  L(n).Owner(4);
  EXPECT_EQ(L(n).Owner(), 4);
  EXPECT_FALSE(L(n).free);
}

TEST_F(PlanLineTest, InsideCubeIgnoresTheLinesOwnBody) {
  // Both bodies get the same square from (0, 0) to (10, 10), so only the ownership can explain a
  // different answer for them. The corners run north-west (1, 1), north-east (2, 1), south-east
  // (2, 2), south-west (1, 2), and the extremes are written to match.
  doc().CubeNr = 2;
  for (Integer b = 1; b <= 2; ++b) {
    CubeClass& body = doc().Cube(b);
    body.cX.at(1, 1) = 0;
    body.cY.at(1, 1) = 10;
    body.cX.at(2, 1) = 10;
    body.cY.at(2, 1) = 10;
    body.cX.at(2, 2) = 10;
    body.cY.at(2, 2) = 0;
    body.cX.at(1, 2) = 0;
    body.cY.at(1, 2) = 0;
    body.MinX = 0;
    body.MinY = 0;
    body.MaxX = 10;
    body.MaxY = 10;
  }
  // A line finds its body in two steps: its own owner is a side, and that side's owner is the
  // body.
  plan().Fasade(1).Owner = 1;
  const LineClass& l = L(Line(2, 5, 6, 5, 1));
  EXPECT_EQ(l.MyBodyNr(), 1);
  EXPECT_FALSE(l.InsideCubeNr(1));
  EXPECT_TRUE(l.InsideCubeNr(2));
  EXPECT_TRUE(l.InsideCube(doc().Cube(2)));
  const LineClass& outside = L(Line(20, 5, 26, 5, 1));
  EXPECT_FALSE(outside.InsideCubeNr(2));
}

TEST_F(PlanLineTest, SameAsComparesEndPointsInEitherOrder) {
  const Integer a = Line(0, 0, 5, 0);
  const Integer p1 = L(a).P1, p2 = L(a).P2;
  // The same points in reverse order and on another side: neither direction nor side counts in the
  // comparison.
  const Integer b = plan().AddStreck(2, p2, p1);
  EXPECT_TRUE(L(a).SameAs(L(b)));
  EXPECT_TRUE(L(a).SameAsLineNr(b));
  EXPECT_TRUE(L(a).SameAsP(p1, p2));
  // Both ends have to match; finding p1 twice is not enough.
  EXPECT_FALSE(L(a).SameAsP(p1, p1));
}

TEST_F(PlanLineTest, IndexedMembersCheckTheirRanges) {
  // The line belongs to no plan, so the range checks and zero defaults come from the object
  // itself. The first index runs from 1 to 4 and the second up to 999.
  LineClass l;
  EXPECT_RUNTIME_ERROR(l.ExposedArea(0, 1), 9);
  EXPECT_RUNTIME_ERROR(l.ExposedArea(5, 1), 9);
  EXPECT_RUNTIME_ERROR(l.ExposedArea(1, 1000), 9);
  EXPECT_EQ(l.ExposedArea(4, 999), 0.0f);
  EXPECT_EQ(l.LineRef(3), 0);
}

}  // namespace
}  // namespace qn7
