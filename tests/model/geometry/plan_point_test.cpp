// Plan points: find-or-create with snapping and rounding, owner lists, searches and tests.
#include <gtest/gtest.h>

#include "model/geometry/cube_class.h"
#include "plan_test_support.h"

namespace qn7 {
namespace {

using test::PlanTest;

// The tests place points through AddPoint, which asks entry 0 of the plan's point table to find or
// create one and returns its number. They then read the entry back through Punkt to check its
// coordinates, free flag and owner lists. Warnings go to the scripted message boxes, whose queued
// answers steer the calls. The plan is reset around each test, so numbering starts again at 1; the
// tests of removal, index ranges and exact comparison use a PointClass of their own outside the
// table.
class PlanPointTest : public PlanTest {};

TEST_F(PlanPointTest, FirstPointIsStoredUnroundedLaterOnesRoundToTheStep) {
  EXPECT_EQ(AddPoint(1.04f, 2.03f), 1);
  EXPECT_EQ(plan().PunktNr, 1);
  EXPECT_FLOAT_EQ(plan().Punkt(1).x, 1.04f);
  EXPECT_FLOAT_EQ(plan().Punkt(1).Y, 2.03f);
  EXPECT_FLOAT_EQ(plan().Punkt(1).MyNr, 1.0f);

  // From the second point on, coordinates go to the nearest tenth: 7.26 becomes 7.3 and -3.34
  // becomes -3.3.
  EXPECT_EQ(AddPoint(7.26f, -3.34f), 2);
  EXPECT_FLOAT_EQ(plan().Punkt(2).x, 7.3f);
  EXPECT_FLOAT_EQ(plan().Punkt(2).Y, -3.3f);
  EXPECT_FLOAT_EQ(plan().Punkt(2).MyNr, 2.0f);
  EXPECT_EQ(plan().PunktNr, 2);
}

TEST_F(PlanPointTest, SnapsToAPointCloserThanTheStepOverOnePointOne) {
  struct Case {
    Single x, y;
    Integer expected;  // 1: snapped onto point 1 at (1, 2); 2: a new point
  };
  // Both distances must be below 0.1 / 1.1 = 0.0909. The last row is 0.05 away in x but 0.095 in
  // y, so it becomes a new point.
  const Case cases[] = {
      {1.04f, 2.0f, 1},  {1.0f, 2.09f, 1},  {0.92f, 1.92f, 1},  // within 0.0909 in both
      {1.1f, 2.0f, 2},   {1.0f, 1.9f, 2},   {1.05f, 2.095f, 2},  // beyond it in one direction
  };
  for (const Case& c : cases) {
    // Without the reset, point 2 of an earlier row would still be in the table, and the result
    // could no longer be read as snapped (1) or new (2).
    ResetGraphMenu();
    AddPoint(1.0f, 2.0f);
    const Integer n = AddPoint(c.x, c.y);
    EXPECT_EQ(n, c.expected) << c.x << ", " << c.y;
    EXPECT_FLOAT_EQ(plan().Punkt(1).x, 1.0f) << "a snapped point is not moved";
    EXPECT_FLOAT_EQ(plan().Punkt(1).Y, 2.0f);
  }
  ResetGraphMenu();
  AddPoint(1.0f, 2.0f);
  EXPECT_EQ(AddPoint(1.1f, 2.0f), 2);
  EXPECT_FLOAT_EQ(plan().Punkt(2).x, 1.1f);
  EXPECT_FLOAT_EQ(plan().Punkt(2).Y, 2.0f);
}

TEST_F(PlanPointTest, AFreeEntryIsNotSnappedToButReusedWithNewCoordinates) {
  AddPoint(0, 0);
  AddPoint(5, 5);
  AddPoint(9, 9);
  plan().Punkt(2).free = true;
  // The place of the free point 2: not found by the search, but entry 2 is the first free slot.
  EXPECT_EQ(AddPoint(5.0f, 5.0f), 2);
  EXPECT_FALSE(plan().Punkt(2).free);
  // Reusing a slot does not raise the count: three entries before, three after.
  EXPECT_EQ(plan().PunktNr, 3);
  plan().Punkt(2).free = true;
  EXPECT_EQ(AddPoint(3.04f, 4.0f), 2);
  EXPECT_FLOAT_EQ(plan().Punkt(2).x, 3.0f);
  EXPECT_FLOAT_EQ(plan().Punkt(2).MyNr, 2.0f);
}

TEST_F(PlanPointTest, CubeAndLineVariantsRegisterTheOwner) {
  const Integer a = plan().Punkt(0).AddNewCubePunkt(4, 10, 10);
  // 10.05 is 0.05 from 10, inside the snapping distance, so body 6 joins point a instead of
  // getting a point of its own.
  EXPECT_EQ(plan().Punkt(0).AddNewCubePunkt(6, 10.05f, 10), a);
  EXPECT_EQ(plan().Punkt(a).OwnerNr(), 2);
  EXPECT_EQ(plan().Punkt(a).Owner(1), 4);
  EXPECT_EQ(plan().Punkt(a).Owner(2), 6);
  const Integer b = plan().Punkt(0).AddNewLinePunkt(12, 10, 10);
  EXPECT_EQ(b, a);
  EXPECT_EQ(plan().Punkt(a).LineOwnerNr(), 1);
  EXPECT_EQ(plan().Punkt(a).LineOwner(1), 12);
  const Integer c = plan().Punkt(0).AddNewCubePunkt(9, 10, 10);
  EXPECT_EQ(c, a);
  EXPECT_EQ(plan().Punkt(a).OwnerNr(), 3);
}

TEST_F(PlanPointTest, DuplicateBodyOwnerIsWarnedAndStillAdded) {
  PointClass& p = plan().Punkt(AddPoint(1, 1));
  p.AddCubeOwner(3);
  p.AddCubeOwner(3);
  EXPECT_EQ(p.OwnerNr(), 2);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "there are already Cube owner 3 regestrated for point 1");
}

TEST_F(PlanPointTest, DuplicateLineOwnerIsRefusedAndCancelSetsTheErrorState) {
  PointClass& p = plan().Punkt(AddPoint(1, 1));
  p.AddLineOwner(7);
  // The answer has to be queued before the call, because the box is shown inside AddLineOwner.
  boxes.QueueAnswer(vbRetry);
  p.AddLineOwner(7);
  EXPECT_EQ(p.LineOwnerNr(), 1);
  EXPECT_EQ(plan().Katastrof, 0);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "There are already Line owner 7 regestrated for point 1");
  EXPECT_EQ(boxes.Records()[0].title, "Warning");
  // The mask keeps the low bits that select the button set and drops the icon flags.
  EXPECT_EQ(boxes.Records()[0].buttons & 7, vbRetryCancel);

  boxes.QueueAnswer(vbCancel);
  p.AddLineOwner(7);
  EXPECT_EQ(p.LineOwnerNr(), 1);
  EXPECT_EQ(plan().Katastrof, 1);
}

// In these cases the result is true when exactly one entry was taken out, and the point becomes
// free only when that leaves neither line nor body owners.
TEST_F(PlanPointTest, RemoveLineOwnerFollowsItsCountingRules) {
  struct Case {
    std::vector<Integer> lines;
    Integer bodies;  // body owners of the point
    Integer remove;
    bool result;
    Integer count;
    bool free;
  };
  const Case cases[] = {
      {{7}, 0, 7, true, 0, true},        // the single owner: emptied, the point is free
      {{7}, 1, 7, true, 0, false},       // a body still owns it
      {{7, 7}, 0, 7, false, 0, false},   // both removed: false, free untouched
      {{3, 7, 5}, 0, 7, true, 2, false}, // packed
      {{3, 5}, 0, 7, false, 2, false},   // not an owner
  };
  for (const Case& c : cases) {
    PointClass p;
    // The list is filled through the direct setters because AddLineOwner would refuse the second 7
    // of the third case.
    for (std::size_t i = 0; i < c.lines.size(); ++i) p.LineOwnerInternt(static_cast<Long>(i + 1), c.lines[i]);
    p.LineOwnerNrInternt(static_cast<Integer>(c.lines.size()));
    for (Integer b = 1; b <= c.bodies; ++b) p.OwnerInternt(b, 40);
    p.OwnerNrInternt(c.bodies);
    EXPECT_EQ(p.RemoveLineOwner(c.remove), c.result) << c.lines.size();
    EXPECT_EQ(p.LineOwnerNr(), c.count);
    EXPECT_EQ(p.free, c.free);
  }
  PointClass packed;
  // The entries are 10, 7, 30; removing the middle one must move 30 down to index 2.
  for (Integer i = 1; i <= 3; ++i) packed.LineOwnerInternt(i, static_cast<Integer>(i == 2 ? 7 : i * 10));
  packed.LineOwnerNrInternt(3);
  packed.RemoveLineOwner(7);
  EXPECT_EQ(packed.LineOwner(1), 10);
  EXPECT_EQ(packed.LineOwner(2), 30);
}

TEST_F(PlanPointTest, OwnerIndexesOutsideTheirRangeAndAFullListAreErrors) {
  PointClass p;
  EXPECT_RUNTIME_ERROR(p.Owner(0), 9);
  EXPECT_RUNTIME_ERROR(p.LineOwner(1000), 9);
  EXPECT_RUNTIME_ERROR(p.OwnerInternt(1000, 1), 9);
  // Only the count is set. The next owner would need index 1000, past the last valid 999, and the
  // failed add must leave the count as it was.
  p.OwnerNrInternt(999);
  EXPECT_RUNTIME_ERROR(p.AddCubeOwner(1), 9);
  EXPECT_EQ(p.OwnerNr(), 999);
}

TEST_F(PlanPointTest, ExsistPunktFindsTheFirstPointWithinATenthFreeOnesIncluded) {
  AddPoint(0, 0);
  AddPoint(5, 5);
  AddPoint(5.2f, 5);
  plan().Punkt(2).free = true;
  PointClass& scratch = plan().Punkt(0);
  // Unlike AddPoint, this search does not skip free entries, so the freed point 2 is found, 0.05
  // away in both directions.
  EXPECT_EQ(scratch.ExsistPunkt(5.05f, 4.95f), 2);
  // Point 2 is 0.15 away in x and point 3 only 0.05; the next search is 0.15 off in y from both,
  // and 0 means none found.
  EXPECT_EQ(scratch.ExsistPunkt(5.15f, 5.0f), 3);
  EXPECT_EQ(scratch.ExsistPunkt(5.0f, 5.15f), 0);
}

TEST_F(PlanPointTest, TheInBetweenTestsAreAlwaysFalseAndSameAsIsExact) {
  PointClass p;
  p.x = 2;
  p.Y = 3;
  EXPECT_FALSE(p.InBetween_X(0, 10));
  EXPECT_FALSE(p.InBetween_Xvalue(0, 10));
  EXPECT_FALSE(p.InBetweenAndOn_Xvalue(0, 10));
  EXPECT_FALSE(p.InBetweenAndOn_X(0, 10));
  EXPECT_FALSE(p.InBetween_Yvalue(0, 10));
  EXPECT_FALSE(p.InBetween_Y(0, 10));
  EXPECT_FALSE(p.InBetweenAndOn_Yvalue(0, 10));
  EXPECT_FALSE(p.InBetweenAndOn_Y(0, 10));
  EXPECT_TRUE(p.SameAs(2, 3));
  // No tolerance applies here, in contrast to the searches: a difference of 0.0001 is enough.
  EXPECT_FALSE(p.SameAs(2, 3.0001f));
}

}  // namespace
}  // namespace qn7
