/*
 * Checks the routines that cut two plan lines where they cross, touch or overlap, for the pairings
 * of vertical, horizontal and sloped lines. The tests run them on a small in-memory plan that
 * implements the editor's access interfaces, so no real plan is needed. Each case adds lines,
 * passes two of them by reference to a routine, and then compares the return value and the
 * resulting segments. The routines change the plan only through the split calls on its lines,
 * which add points and lines to the shared tables. A result of 1 means something was cut and 0
 * means nothing was.
 */
#include "model/geometry/plan_line_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace qn7 {
namespace {

// A small plan in the editor's manner: numbered points and lines, a split keeps the line's number
// and first point and hands the part beyond the split point to a new line.
class FakePlan : public ShapeEditorAccess {
 public:
  // A line stores only its two point numbers and looks the coordinates up in the plan on each
  // call, so nothing cached can go stale when a split moves its second end.
  class Line : public PlanLineAccess {
   public:
    // The address of the plan is kept, so a plan must not be copied or moved: the lines in the
    // copy would still read and split the old one.
    Line(FakePlan& plan, Integer p1, Integer p2) : plan_(&plan), p1_(p1), p2_(p2) {}
    Integer P1() const override { return p1_; }
    Integer P2() const override { return p2_; }
    Single P1_X() const override { return plan_->PunktX(p1_); }
    Single P1_Y() const override { return plan_->PunktY(p1_); }
    Single P2_X() const override { return plan_->PunktX(p2_); }
    Single P2_Y() const override { return plan_->PunktY(p2_); }
    Single Xmin() const override { return std::min(P1_X(), P2_X()); }
    Single Xmax() const override { return std::max(P1_X(), P2_X()); }
    Single Ymin() const override { return std::min(P1_Y(), P2_Y()); }
    Single Ymax() const override { return std::max(P1_Y(), P2_Y()); }
    // For equal x the smallest goes to the second point and the largest to the first, so a
    // vertical line still names two different ends.
    Integer XminP() const override { return P1_X() >= P2_X() ? p2_ : p1_; }
    Integer XmaxP() const override { return P1_X() >= P2_X() ? p1_ : p2_; }
    // The point is looked up or added before the split is tried, so a refused split can still
    // leave a new point in the plan.
    Integer SplitMeInTwoLineXY(Single x, Single y) override { return SplitMeInTwoLineP(plan_->PointAt(x, y)); }
    Integer SplitMeInTwoLineP(Integer point) override {
      // A cut at an own end would leave a line of no length. This test comes before the simulated
      // failure, so such a call returns 0 without raising the error state.
      if (point == p1_ || point == p2_) return 0;
      if (plan_->failSplits) {
        plan_->katastrof = 1;
        return 0;
      }
      // The new line must take the old second point before p2_ is overwritten below. AddLine
      // appends to the deque that holds this very line, which is allowed because appending to a
      // deque leaves references to its elements valid; a vector could reallocate and leave this
      // object dangling.
      const Integer n = plan_->AddLine(point, p2_);
      p2_ = point;
      return n;
    }

   private:
    FakePlan* plan_;
    Integer p1_, p2_;
  };

  // Adds without snapping, so two calls with the same coordinates give two different point
  // numbers.
  Integer AddPoint(Single x, Single y) {
    points.push_back({x, y});
    return static_cast<Integer>(points.size() - 1);
  }
  // The point at (x, y), snapped to one within 0.001, else a new one.
  Integer PointAt(Single x, Single y) {
    // Starts at 1 because entry 0 also holds (0, 0); otherwise a point at the origin would be
    // given number 0.
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (std::abs(points[i].first - x) < 0.001f && std::abs(points[i].second - y) < 0.001f) {
        return static_cast<Integer>(i);
      }
    }
    return AddPoint(x, y);
  }
  // Returns the new line's number. Entry 0 is taken from the start, so real lines begin at 1 and a
  // split can return 0 for no new line.
  Integer AddLine(Integer p1, Integer p2) {
    lines.emplace_back(*this, p1, p2);
    return static_cast<Integer>(lines.size() - 1);
  }
  // C++ leaves the order of the two PointAt calls open, so either end may get the lower point
  // number. Tests should compare coordinates or shared numbers, not fixed point numbers.
  Integer AddLine(Single x1, Single y1, Single x2, Single y2) { return AddLine(PointAt(x1, y1), PointAt(x2, y2)); }

  // The segments of all lines, each from its smaller to its larger end, sorted.
  std::vector<std::vector<Single>> Segments() const {
    // Compares plans by geometry alone: line numbers and directions drop out, while duplicates
    // stay, so a stretch covered by two lines is listed twice.
    std::vector<std::vector<Single>> out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const Line& l = lines[i];
      std::pair<Single, Single> a{l.P1_X(), l.P1_Y()}, b{l.P2_X(), l.P2_Y()};
      if (b < a) std::swap(a, b);
      out.push_back({a.first, a.second, b.first, b.second});
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // ShapeEditorAccess
  Integer PunktNr() const override { return static_cast<Integer>(points.size() - 1); }
  Single PunktX(Integer i) const override { return points.at(i).first; }
  Single PunktY(Integer i) const override { return points.at(i).second; }
  PlanLineAccess& Streck(Integer i) override { return lines.at(i); }
  Integer Katastrof() const override { return katastrof; }

  // Declared before the lines, so the points exist when the scratch line is built from this plan.
  std::vector<std::pair<Single, Single>> points{{0.0f, 0.0f}};  // entry 0 unused
  std::deque<Line> lines{Line(*this, 0, 0)};                    // entry 0: the scratch line
  Integer katastrof = 0;
  // When set, a split at a point other than an own end raises katastrof and returns 0, as a plan
  // that cannot take another line might.
  bool failSplits = false;
};

using Segs = std::vector<std::vector<Single>>;

TEST(ValueFunctionsLines, VerticalOnVerticalSplitsTheLowerBeginningLineOnce) {
  FakePlan plan;
  const Integer a = plan.AddLine(0, 0, 0, 10), b = plan.AddLine(0, 5, 0, 15);
  EXPECT_EQ(LineSherPoints_VerticalVertical(plan, plan.Streck(a), plan.Streck(b)), 1);
  // Only A is cut, at B's lower end 5. B still runs from 5 to 15 although A's upper end 10 lies
  // inside it, so one call does not finish the overlap.
  EXPECT_EQ(plan.Segments(), (Segs{{0, 0, 0, 5}, {0, 5, 0, 10}, {0, 5, 0, 15}}));
  // End to end, or apart: nothing.
  FakePlan other;
  // The gap of 0.02 is wider than the snapping distance of 0.001, so the two ends are separate
  // points, and the lines still do not count as overlapping.
  const Integer c = other.AddLine(0, 0, 0, 10), d = other.AddLine(0, 10.02f, 0, 15);
  EXPECT_EQ(LineSherPoints_VerticalVertical(other, other.Streck(c), other.Streck(d)), 0);
  const Integer e = other.AddLine(3, 0, 3, 10);
  EXPECT_EQ(LineSherPoints_VerticalVertical(other, other.Streck(c), other.Streck(e)), 0);
}

TEST(ValueFunctionsLines, HorizontalAndVerticalAreBothSplitAtTheCrossing) {
  FakePlan plan;
  const Integer a = plan.AddLine(0, 5, 10, 5), b = plan.AddLine(3, 0, 3, 10);
  EXPECT_EQ(LineSherPoints_HorizontalVertical(plan, plan.Streck(a), plan.Streck(b)), 1);
  EXPECT_EQ(plan.Segments(), (Segs{{0, 5, 3, 5}, {3, 0, 3, 5}, {3, 5, 3, 10}, {3, 5, 10, 5}}));

  // A crossing at an end of the horizontal line splits only the vertical one.
  FakePlan touch;
  const Integer c = touch.AddLine(0, 5, 10, 5), d = touch.AddLine(10, 0, 10, 10);
  // One cut is enough for a result of 1: the crossing (10, 5) is already the end of the horizontal
  // line.
  EXPECT_EQ(LineSherPoints_HorizontalVertical(touch, touch.Streck(c), touch.Streck(d)), 1);
  EXPECT_EQ(touch.Segments(), (Segs{{0, 5, 10, 5}, {10, 0, 10, 5}, {10, 5, 10, 10}}));

  FakePlan apart;
  const Integer e = apart.AddLine(0, 5, 10, 5), f = apart.AddLine(12, 0, 12, 10);
  EXPECT_EQ(LineSherPoints_HorizontalVertical(apart, apart.Streck(e), apart.Streck(f)), 0);
}

// Overlapping horizontal lines end up cut at each other's ends, whichever way each of them runs.
TEST(ValueFunctionsLines, HorizontalOverlapIsCutAtBothEndsInEveryOrientation) {
  // The expected lists hold the common stretch twice, once for each line. With A from 0 to 10 and
  // B from 5 to 15, A is cut at 5 and B at 10, which gives 5 to 10 two times.
  struct Case {
    const char* name;
    Single a1, a2, b1, b2;  // x of the first and second end points, all at y = 0
    Segs expected;
  };
  const Case cases[] = {
      {"staggered", 0, 10, 5, 15, {{0, 0, 5, 0}, {5, 0, 10, 0}, {5, 0, 10, 0}, {10, 0, 15, 0}}},
      {"staggered, B reversed", 0, 10, 15, 5, {{0, 0, 5, 0}, {5, 0, 10, 0}, {5, 0, 10, 0}, {10, 0, 15, 0}}},
      {"staggered, A further", 5, 15, 0, 10, {{0, 0, 5, 0}, {5, 0, 10, 0}, {5, 0, 10, 0}, {10, 0, 15, 0}}},
      {"A inside B", 2, 8, 0, 10, {{0, 0, 2, 0}, {2, 0, 8, 0}, {2, 0, 8, 0}, {8, 0, 10, 0}}},
      {"A inside reversed B", 2, 8, 10, 0, {{0, 0, 2, 0}, {2, 0, 8, 0}, {2, 0, 8, 0}, {8, 0, 10, 0}}},
      {"reversed A inside B", 8, 2, 0, 10, {{0, 0, 2, 0}, {2, 0, 8, 0}, {2, 0, 8, 0}, {8, 0, 10, 0}}},
  };
  // Direction matters because a split keeps the first point. If B runs from 0 to 10 and is cut at
  // 2, the later cut at 8 falls on the new line; if it runs from 10 to 0, that cut still falls on
  // B itself.
  for (const Case& c : cases) {
    FakePlan plan;
    const Integer a = plan.AddLine(c.a1, 0, c.a2, 0), b = plan.AddLine(c.b1, 0, c.b2, 0);
    EXPECT_EQ(LineSherPoints_HorizontalHorizontal(plan, plan.Streck(a), plan.Streck(b)), 1) << c.name;
    EXPECT_EQ(plan.Segments(), c.expected) << c.name;
  }
  FakePlan apart;
  const Integer a = apart.AddLine(0, 0, 10, 0), b = apart.AddLine(12, 0, 15, 0);
  EXPECT_EQ(LineSherPoints_HorizontalHorizontal(apart, apart.Streck(a), apart.Streck(b)), 0);
  const Integer c = apart.AddLine(2, 1, 8, 1);  // another height
  EXPECT_EQ(LineSherPoints_HorizontalHorizontal(apart, apart.Streck(a), apart.Streck(c)), 0);
}

TEST(ValueFunctionsLines, HorizontalAndSlopedMeetOnTheHorizontalsHeight) {
  FakePlan plan;
  const Integer a = plan.AddLine(0, 5, 10, 5), b = plan.AddLine(0, 0, 10, 10);
  EXPECT_EQ(LineSherPoints_HorizontalSloped(plan, plan.Streck(a), plan.Streck(b)), 1);
  EXPECT_EQ(plan.Segments(), (Segs{{0, 0, 5, 5}, {0, 5, 5, 5}, {5, 5, 10, 5}, {5, 5, 10, 10}}));

  // The sloped line ends on the horizontal: only the horizontal is split.
  FakePlan end;
  // The sloped line begins at (4, 5), exactly on the horizontal, so the cut there is an own end
  // for it and an inner point for the other.
  const Integer c = end.AddLine(0, 5, 10, 5), d = end.AddLine(4, 5, 9, 10);
  EXPECT_EQ(LineSherPoints_HorizontalSloped(end, end.Streck(c), end.Streck(d)), 1);
  EXPECT_EQ(end.Segments(), (Segs{{0, 5, 4, 5}, {4, 5, 9, 10}, {4, 5, 10, 5}}));
  FakePlan above;
  // Starting 0.02 above the horizontal is enough to miss it; there is no snapping onto the line.
  const Integer h = above.AddLine(0, 5, 10, 5), i = above.AddLine(4, 5.02f, 9, 10);
  EXPECT_EQ(LineSherPoints_HorizontalSloped(above, above.Streck(h), above.Streck(i)), 0);
  // Lines that share an end point are left alone.
  FakePlan shared;
  const Integer j = shared.AddLine(0, 5, 10, 5);
  // Takes the end point by number instead of by coordinates, so both lines certainly own the same
  // point.
  const Integer k = shared.AddLine(shared.Streck(j).P2(), shared.AddPoint(0, 0));
  EXPECT_EQ(LineSherPoints_HorizontalSloped(shared, shared.Streck(j), shared.Streck(k)), 0);
  FakePlan below;
  const Integer f = below.AddLine(0, 5, 10, 5), g = below.AddLine(4, 4.96f, 8, 0);
  EXPECT_EQ(LineSherPoints_HorizontalSloped(below, below.Streck(f), below.Streck(g)), 0);
}

TEST(ValueFunctionsLines, VerticalAndSlopedSplitUnlessNearAnEnd) {
  FakePlan plan;
  const Integer a = plan.AddLine(5, 0, 5, 10), b = plan.AddLine(0, 0, 10, 10);
  EXPECT_EQ(LineSherPoints_VerticalSloped(plan, plan.Streck(a), plan.Streck(b)), 1);
  EXPECT_EQ(plan.Segments(), (Segs{{0, 0, 5, 5}, {5, 0, 5, 5}, {5, 5, 5, 10}, {5, 5, 10, 10}}));

  // The sloped line starts on the vertical: only the vertical is split, at that point.
  FakePlan touch;
  // The vertical at x = 5 lies 0.02 to the left of where the sloped line starts, so there is no
  // crossing even though the distance is tiny.
  const Integer c = touch.AddLine(5, 0, 5, 10), d = touch.AddLine(5.02f, 2, 10, 7);
  EXPECT_EQ(LineSherPoints_VerticalSloped(touch, touch.Streck(c), touch.Streck(d)), 0);  // outside B's x
  FakePlan on;
  const Integer e = on.AddLine(5, 0, 5, 10), f = on.AddLine(4.98f, 2, 10, 7);
  // At x = 5 the sloped line has risen to about 2.02, which rounds to 2.0. That place is 0.02 from
  // its own start, too near to cut it there.
  EXPECT_EQ(LineSherPoints_VerticalSloped(on, on.Streck(e), on.Streck(f)), 1);
  EXPECT_EQ(on.Streck(f).P1_X(), 4.98f);  // B not split
  EXPECT_EQ(on.Streck(e).P2_Y(), 2.0f);   // A split at y 2 (rounded to a tenth)

  FakePlan apart;
  const Integer g = apart.AddLine(5, 0, 5, 10), h = apart.AddLine(6, 0, 10, 4);
  EXPECT_EQ(LineSherPoints_VerticalSloped(apart, apart.Streck(g), apart.Streck(h)), 0);
}

TEST(ValueFunctionsLines, SlopedCrossingIsRoundedToATenth) {
  FakePlan plan;
  // The lines cross at (2.25, 2.25); the crossing is taken as (2.3, 2.3).
  const Integer a = plan.AddLine(0, 0, 10, 10), b = plan.AddLine(0, 3, 9, 0);
  // On A y = x and on B y = 3 - x / 3, which gives x = 2.25.
  EXPECT_EQ(LineSherPoints_SlopedSloped(plan, plan.Streck(a), plan.Streck(b)), 1);
  EXPECT_EQ(plan.Streck(a).P2_X(), 2.3f);
  EXPECT_EQ(plan.Streck(a).P2_Y(), 2.3f);
  // Both lines end in the same point number, not just in equal coordinates, so the cut leaves them
  // joined.
  EXPECT_EQ(plan.Streck(b).P2(), plan.Streck(a).P2());
  // Five entries: the scratch line, the two lines drawn and one new part from each of them.
  EXPECT_EQ(plan.lines.size(), 5u);

  FakePlan failing;
  failing.failSplits = true;
  const Integer c = failing.AddLine(0, 0, 10, 10), d = failing.AddLine(0, 10, 10, 0);
  // The diagonals do cross at (5, 5), but both splits are refused, so the result must be 0 and not
  // the 1 that a found crossing would suggest.
  EXPECT_EQ(LineSherPoints_SlopedSloped(failing, failing.Streck(c), failing.Streck(d)), 0);

  FakePlan parallel;
  // Equal slopes with an offset of 1 in x: the boxes overlap, but there is no crossing to compute.
  const Integer e = parallel.AddLine(0, 0, 10, 10), f = parallel.AddLine(1, 0, 11, 10);
  EXPECT_EQ(LineSherPoints_SlopedSloped(parallel, parallel.Streck(e), parallel.Streck(f)), 0);

  FakePlan outside;
  // The second line is y = 10 - x and would meet the first one's extension at (5, 5), beyond its
  // end at (4, 4). Overlapping boxes alone must not lead to a cut.
  const Integer g = outside.AddLine(0, 0, 4, 4), h = outside.AddLine(0, 10, 10, 0);  // boxes overlap
  EXPECT_EQ(LineSherPoints_SlopedSloped(outside, outside.Streck(g), outside.Streck(h)), 0);
}

TEST(ValueFunctionsLines, SlopedLinesOnOneLineAreCutAtEachOthersEnds) {
  // Ends are given as x1, y1, x2, y2. All lines lie on y = x, so the slopes are equal here too,
  // but with no offset the lines overlap and must be cut.
  struct Case {
    const char* name;
    Single a[4], b[4];
    Segs expected;
  };
  const Case cases[] = {
      {"staggered", {0, 0, 6, 6}, {4, 4, 10, 10}, {{0, 0, 4, 4}, {4, 4, 6, 6}, {4, 4, 6, 6}, {6, 6, 10, 10}}},
      {"inside", {2, 2, 8, 8}, {0, 0, 10, 10}, {{0, 0, 2, 2}, {2, 2, 8, 8}, {2, 2, 8, 8}, {8, 8, 10, 10}}},
      {"inside reversed", {2, 2, 8, 8}, {10, 10, 0, 0}, {{0, 0, 2, 2}, {2, 2, 8, 8}, {2, 2, 8, 8}, {8, 8, 10, 10}}},
  };
  for (const Case& c : cases) {
    FakePlan plan;
    const Integer a = plan.AddLine(c.a[0], c.a[1], c.a[2], c.a[3]), b = plan.AddLine(c.b[0], c.b[1], c.b[2], c.b[3]);
    EXPECT_EQ(LineSherPoints_SlopedSloped(plan, plan.Streck(a), plan.Streck(b)), 1) << c.name;
    EXPECT_EQ(plan.Segments(), c.expected) << c.name;
  }
}

TEST(ValueFunctionsLines, NothingSplitMeansZeroSoTheEditorsScanEnds) {
  // The lines meet within 0.05 of an end of each: neither is cut, and reporting a split here would
  // send the editor's scan over all pairs round for ever.
  FakePlan plan;
  // The sloped line rises by 1 per unit, so at x = 5 it is at height 10, the upper end of the
  // vertical and 0.02 from its own start.
  const Integer a = plan.AddLine(5, 0, 5, 10), b = plan.AddLine(4.98f, 9.98f, 10, 15);
  EXPECT_EQ(LineSherPoints_VerticalSloped(plan, plan.Streck(a), plan.Streck(b)), 0);
  EXPECT_EQ(plan.lines.size(), 3u);
}

}  // namespace
}  // namespace qn7
