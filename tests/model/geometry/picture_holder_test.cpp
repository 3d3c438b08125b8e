// The picture holder: its own tables, emptying the picture and the turned points.
#include <gtest/gtest.h>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/graphic.h"
#include "model/geometry/line_class.h"
#include "plan_test_support.h"

namespace qn7 {
namespace {

using test::PlanTest;

class PictureHolderTest : public PlanTest {
 protected:
  static std::shared_ptr<PointClass> Pt(Single x, Single y) {
    auto p = std::make_shared<PointClass>();
    p->x = x;
    p->Y = y;
    return p;
  }
};

TEST_F(PictureHolderTest, StartsWithScratchEntriesAndChecksItsIndexes) {
  Graphic g;
  EXPECT_TRUE(g.Line(0));
  EXPECT_TRUE(g.Point(0));
  EXPECT_TRUE(g.Fasade(0));
  // Unlike the other tables, the turned points start without an entry 0; reset creates it.
  EXPECT_FALSE(g.PointT(0));
  EXPECT_FALSE(g.Line(1)) << "reading does not create";
  // The point table reaches down to -5, so this entry is merely empty, while -6 is out of range.
  EXPECT_FALSE(g.Point(-5));
  EXPECT_RUNTIME_ERROR(g.Point(-6), 9);
  EXPECT_RUNTIME_ERROR(g.Line(1000, nullptr), 9);
  auto side = std::make_shared<Fasade>();
  g.Fasade(999, side);
  EXPECT_EQ(g.Fasade(999), side);
}

TEST_F(PictureHolderTest, ResetEmptiesTheUsedEntriesAndKeepsTheScratchObjects) {
  Graphic g;
  for (Long i = 1; i <= 3; ++i) {
    g.Point(i, Pt(1, 1));
    g.PointT(i, Pt(1, 1));
    g.Line(i, std::make_shared<LineClass>());
    g.Fasade(i, std::make_shared<Fasade>());
  }
  g.Point(4, Pt(9, 9));  // beyond the count: not the picture's
  g.PointNr = 3;
  g.PointTNr = 3;
  g.LineNr = 3;
  // Three sides are stored but only two counted. Reset clears entries 1 up to each count, so side
  // 3 has to survive, as does point 4.
  g.FasadeNr = 2;
  // Emptying the scratch line shows that reset refills a missing entry 0, while the scratch point,
  // still present, must remain the same object.
  g.Line(0, nullptr);
  const auto scratchPoint = g.Point(0);
  g.reset();
  EXPECT_EQ(g.PointNr, 0);
  EXPECT_EQ(g.PointTNr, 0);
  EXPECT_EQ(g.LineNr, 0);
  EXPECT_EQ(g.FasadeNr, 0);
  for (Long i = 1; i <= 3; ++i) {
    EXPECT_FALSE(g.Point(i));
    EXPECT_FALSE(g.PointT(i));
    EXPECT_FALSE(g.Line(i));
  }
  EXPECT_FALSE(g.Fasade(2));
  EXPECT_TRUE(g.Fasade(3)) << "beyond the side count";
  EXPECT_TRUE(g.Point(4));
  EXPECT_TRUE(g.PointT(0));
  EXPECT_TRUE(g.Line(0));
  EXPECT_EQ(g.Point(0), scratchPoint);
}

TEST_F(PictureHolderTest, RotatePicCentresTheEditorAndLeavesTurnedPointsWhereThePointsAre) {
  doc().CubeNr = 2;
  doc().Cube(1).Xo = 10;
  doc().Cube(1).Yo = 20;
  doc().Cube(2).Xo = 30;
  doc().Cube(2).Yo = 40;
  Graphic g;
  g.Point(1, Pt(1, 2));
  g.Point(2, Pt(-3, 4.5f));
  // Turned point 1 is missing and turned point 2 lies elsewhere, so RotatePic has to create the
  // one and overwrite the other.
  g.PointT(2, Pt(100, 100));
  g.PointNr = 2;
  g.RotatePic(3, 45);
  // Midway between the two bodies: (10 + 30) / 2 = 20 and (20 + 40) / 2 = 30. The result goes to
  // the plan, not to the holder the call was made on.
  EXPECT_EQ(plan().GraphCenterX, 20.0f);
  EXPECT_EQ(plan().GraphCenterY, 30.0f);
  EXPECT_EQ(g.GraphCenterX, 0.0f) << "the holder's own centre is not changed";
  for (Long i = 1; i <= 2; ++i) {
    ASSERT_TRUE(g.PointT(i));
    EXPECT_EQ(g.PointT(i)->x, g.Point(i)->x);
    EXPECT_EQ(g.PointT(i)->Y, g.Point(i)->Y);
  }
  // Moving the point first shows that Turn copies it anew. A real quarter turn would not leave x
  // at 7; the angle has no effect.
  g.Point(1)->x = 7;
  g.Turn(1, 90);
  EXPECT_EQ(g.PointT(1)->x, 7.0f);
}

TEST_F(PictureHolderTest, RotatePicWithoutPointsOnlySetsTheCentre) {
  doc().CubeNr = 1;
  doc().Cube(1).Xo = 4;
  doc().Cube(1).Yo = 6;
  Graphic g;
  g.RotatePic(0, 0);
  EXPECT_EQ(plan().GraphCenterX, 4.0f);
  EXPECT_EQ(plan().GraphCenterY, 6.0f);
  EXPECT_FALSE(g.PointT(1));
}

TEST_F(PictureHolderTest, TurnNeedsBothEntries) {
  Graphic g;
  g.Point(1, Pt(1, 1));
  // Turned point 1 was never set, and Turn does not create it as RotatePic does. Error 91 is the
  // runtime's "object variable not set".
  EXPECT_RUNTIME_ERROR(g.Turn(1, 0), 91);
}

}  // namespace
}  // namespace qn7
