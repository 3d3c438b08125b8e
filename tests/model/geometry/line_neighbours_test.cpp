// Plan lines' neighbours within their body, and the classification of a line that coincides with
// a line of another body.
#include <gtest/gtest.h>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/line_class.h"
#include "results_test_support.h"

namespace qn7::test {
namespace {

class LineNeighbours : public ResultsTest {
 protected:
  // Bodies by their south-west and north-east corners, registered on the plan in this order.
  void Build(std::initializer_list<std::array<float, 4>> boxes) {
    QN7ArchFile& d = doc();
    d.CubeNr = static_cast<Integer>(boxes.size());
    int n = 0;
    for (const auto& box : boxes) {
      CubeClass& b = d.Cube(++n);
      b.XL = box[2] - box[0];
      b.YL = box[3] - box[1];
      b.Xo = box[0] + b.XL / 2;
      b.Yo = box[1] + b.YL / 2;
    }
    d.CalcMyBuilding();
  }
  static Integer PointAt(float x, float y) { return plan().Punkt(0).ExsistPunkt(x, y); }
  // The line of `body` from (x1, y1) to (x2, y2), either way round; 0 when there is none.
  static Integer LineBetween(Integer body, float x1, float y1, float x2, float y2) {
    const Integer a = PointAt(x1, y1), b = PointAt(x2, y2);
    for (Integer n = 1; n <= plan().StreckNr; ++n) {
      const LineClass& l = plan().Streck(n);
      if (l.MyBodyNr() == body && l.SameAsP(a, b)) return n;
    }
    return 0;
  }
  static LineClass& L(Integer n) { return plan().Streck(n); }
  // Cuts line n at the existing point (x, y).
  static void Cut(Integer n, float x, float y) { L(n).SplitMeInTwoLineP(PointAt(x, y)); }
};

TEST_F(LineNeighbours, EndPointsAndConnections) {
  Build({{0, 0, 10, 5}});
  const Integer east = LineBetween(1, 10, 5, 10, 0);
  ASSERT_GT(east, 0);
  const LineClass& line = L(east);
  EXPECT_EQ(line.HaveAPoint(line.P1), line.P2);
  EXPECT_EQ(line.HaveAPoint(line.P2), line.P1);
  EXPECT_EQ(line.HaveAPoint(PointAt(0, 0)), 0);
  EXPECT_TRUE(line.ConnectionLineP(PointAt(0, 0), line.P2));
  EXPECT_FALSE(line.ConnectionLineP(PointAt(0, 0), PointAt(0, 5)));
  EXPECT_TRUE(line.ConnectionLine(LineBetween(1, 0, 5, 10, 5)));
  EXPECT_FALSE(line.ConnectionLine(LineBetween(1, 0, 0, 0, 5)));
}

TEST_F(LineNeighbours, ConnectLineGivesTheHighestNumberedNeighbourInTheBody) {
  Build({{0, 0, 10, 5}, {10, 0, 20, 5}});
  const Integer east = LineBetween(1, 10, 5, 10, 0);
  const Integer north = LineBetween(1, 0, 5, 10, 5);
  const Integer south = LineBetween(1, 10, 0, 0, 0);
  ASSERT_LT(north, south);
  // Lines of body 2 share the end points but belong to another body.
  EXPECT_EQ(L(east).ConnectLine(), south);
  EXPECT_EQ(L(east).ConnectLine(0), south);
  EXPECT_EQ(L(east).ConnectLine(south), north);

  // A line alone in its body.
  const Integer side = plan().Fasade(0).Add(7, PointAt(0, 0), PointAt(20, 5));
  EXPECT_EQ(L(plan().Fasade(side).Streck(1)).ConnectLine(), -1);
}

TEST_F(LineNeighbours, WallBetweenTwoTouchingBodiesIsHidden) {
  Build({{0, 0, 10, 5}, {10, 0, 20, 5}});
  const Integer a = LineBetween(1, 10, 0, 10, 5);
  const Integer b = LineBetween(2, 10, 0, 10, 5);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ASSERT_TRUE(L(a).SameAs(L(b)));

  std::shared_ptr<LineClass> m1, m2, o1, o2;
  L(a).SetAllConnections(L(b), m1, m2, o1, o2);
  // Sorted by end point: slot 1 at the line's first end point for both bodies.
  EXPECT_EQ(m1->HaveAPoint(L(a).P1) != 0, true);
  EXPECT_EQ(o1->HaveAPoint(L(a).P1) != 0, true);
  EXPECT_EQ(m2->HaveAPoint(L(a).P2) != 0, true);
  EXPECT_EQ(o2->HaveAPoint(L(a).P2) != 0, true);
  EXPECT_EQ(m1->MyBodyNr(), 1);
  EXPECT_EQ(o1->MyBodyNr(), 2);

  EXPECT_EQ(L(a).TypeOfSameLines(L(b)), 1);
  EXPECT_EQ(L(b).TypeOfSameLines(L(a)), 1);
}

TEST_F(LineNeighbours, OverlappingBodiesKeepTheirCommonWall) {
  Build({{0, 0, 10, 10}, {5, 0, 15, 10}});
  Cut(LineBetween(1, 10, 0, 0, 0), 5, 0);
  Cut(LineBetween(2, 15, 0, 5, 0), 10, 0);
  const Integer a = LineBetween(1, 10, 0, 5, 0);
  const Integer b = LineBetween(2, 10, 0, 5, 0);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  // Body 2's west wall runs inside body 1.
  EXPECT_EQ(L(a).TypeOfSameLines(L(b)), 0);
}

TEST_F(LineNeighbours, OutlinesRunningTogetherGiveTwo) {
  // Body 1 stands in the west half of body 2: they share the west wall and parts of the north
  // and south walls.
  Build({{0, 0, 10, 10}, {0, 0, 20, 10}});
  Cut(LineBetween(2, 0, 10, 20, 10), 10, 10);
  Cut(LineBetween(2, 20, 0, 0, 0), 10, 0);
  const Integer west1 = LineBetween(1, 0, 0, 0, 10);
  const Integer west2 = LineBetween(2, 0, 0, 0, 10);
  ASSERT_GT(west1, 0);
  ASSERT_GT(west2, 0);
  EXPECT_EQ(L(west1).TypeOfSameLines(L(west2)), 2);

  const Integer south1 = LineBetween(1, 10, 0, 0, 0);
  const Integer south2 = LineBetween(2, 10, 0, 0, 0);
  ASSERT_GT(south2, 0);
  EXPECT_EQ(L(south1).TypeOfSameLines(L(south2)), 2);
}

TEST_F(LineNeighbours, WalkRecordsWhereTheOutlinesPart) {
  Build({{0, 0, 10, 10}, {0, 0, 20, 10}});
  Cut(LineBetween(2, 0, 10, 20, 10), 10, 10);
  Cut(LineBetween(2, 20, 0, 0, 0), 10, 0);
  LineClass& mine = L(LineBetween(1, 10, 0, 0, 0));
  LineClass& theirs = L(LineBetween(2, 10, 0, 0, 0));

  LineClass::ConnectionArray m1{}, m2{}, o1{}, o2{};
  mine.SetAllConnections(theirs, m1[1], m2[1], o1[1], o2[1]);
  // At the east end the bodies part at once; at the west end they run on up the west wall and
  // along the north wall to (10, 10).
  EXPECT_EQ(mine.SetAllConnectionsOnaLine(m1, m2, o1, o2, mine.P1), 1);
  EXPECT_EQ(mine.SetAllConnectionsOnaLine(m2, m1, o2, o1, mine.P2), 3);
  EXPECT_EQ(o2[3]->MyBodyNr(), 2);
  EXPECT_TRUE(o2[3]->SameAsP(PointAt(10, 10), PointAt(20, 10)));
  EXPECT_TRUE(m2[3]->SameAsP(PointAt(10, 10), PointAt(10, 0)));
}

}  // namespace
}  // namespace qn7::test
