// Body sides in the plan's side table, and the height levels of the drawn building.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/level_class.h"
#include "model/geometry/line_class.h"
#include "plan_test_support.h"

namespace qn7 {
namespace {

using test::PlanTest;

// Checks how sides enter the plan's side table and how body heights are collected in LevelClass.
// Add enters a side and, unless its two points are equal, a line in the plan's line table, and
// moves the plan's counters with them. The level tests either fill bodies in the document and call
// SetAll, or pass single spans to AddHeight. Messages shown on the way are read from boxes.
class BodySidesTest : public PlanTest {};

TEST_F(BodySidesTest, AddMakesTheNextSideWithOneNewLine) {
  const Integer a = AddPoint(0, 0);
  const Integer b = AddPoint(10, 0);
  plan().FasadeNr = 8;
  plan().StreckNr = 3;
  // Add is called on entry 0, yet the new side lands at FasadeNr + 1 = 9 and its line at StreckNr
  // + 1 = 4.
  const Integer n = plan().Fasade(0).Add(5, a, b);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(plan().FasadeNr, 9);
  const Fasade& side = plan().Fasade(9);
  EXPECT_EQ(side.MyNr, 9);
  EXPECT_EQ(side.Owner, 5);
  EXPECT_EQ(side.StreckNr, 1);
  EXPECT_EQ(side.Streck(1), 4);
  EXPECT_EQ(plan().StreckNr, 4);
  const LineClass& line = plan().Streck(4);
  EXPECT_EQ(line.Owner(), 9) << "the line belongs to the new side";
  EXPECT_EQ(line.P1, a);
  EXPECT_EQ(line.P2, b);
  EXPECT_FLOAT_EQ(line.Length, 10.0f);
  EXPECT_EQ(line.MyBodyNr(), 5);
}

TEST_F(BodySidesTest, AddBetweenEqualPointsMakesASideWithoutALine) {
  const Integer a = AddPoint(0, 0);
  const Integer n = plan().Fasade(0).Add(2, a, a);
  EXPECT_EQ(n, 1);
  // The side is counted all the same, but line index 0 means it has no line to follow.
  EXPECT_EQ(plan().Fasade(1).Streck(1), 0);
  EXPECT_EQ(plan().StreckNr, 0);
}

TEST_F(BodySidesTest, ASideCountsOneLineAndChecksItsLineIndexes) {
  Fasade side;
  EXPECT_EQ(side.Ref, 1);
  side.Streck(1, 11);
  side.Streck(2, 12);
  side.StreckNr = 2;
  EXPECT_EQ(side.Streck(2), 12);
  EXPECT_EQ(side.NumberOfLines(), 1) << "always 1, whatever the lines";
  EXPECT_EQ(side.P1(), 0);
  EXPECT_EQ(side.P2_Y(), 0.0f);
  EXPECT_RUNTIME_ERROR(side.Streck(0), 9);
  EXPECT_RUNTIME_ERROR(side.Streck(1000, 1), 9);
}

class BodySidesLevelsTest : public PlanTest {
 protected:
  // Bodies 1.. of the document with these ground and top levels.
  void Bodies(const std::vector<std::pair<Single, Single>>& spans) {
    doc().CubeNr = static_cast<Integer>(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
      CubeClass& body = doc().Cube(static_cast<int>(i + 1));
      // The ground level goes in first, because setting the top level stores Height as top minus
      // ground: the span 9 to 4 gives -5.
      body.GroundLevel = spans[i].first;
      body.TopLevel(spans[i].second);
    }
  }
  static std::vector<Single> Heights(const LevelClass& levels) {
    std::vector<Single> out;
    // LevelNr is a Single, so it is cast before it bounds the 1-based index.
    for (Long i = 1; i <= static_cast<Long>(levels.LevelNr); ++i) out.push_back(levels.Level(i));
    return out;
  }
};

TEST_F(BodySidesLevelsTest, SetAllSortsTheHeightsAndMarksTheStoreysEachBodySpans) {
  Bodies({{0, 10}, {0, 6}, {0, 10}, {0, 3}});
  LevelClass levels;
  levels.SetAll(doc());
  EXPECT_EQ(Heights(levels), (std::vector<Single>{0, 3, 6, 10}));
  EXPECT_EQ(levels.LevelNr, 4.0f);
  EXPECT_TRUE(levels.Aktuell);
  // Body 2 (height 6): the storeys 0-3 and 3-6.
  EXPECT_EQ(levels.Exist(2, 1), -1);
  EXPECT_EQ(levels.Exist(2, 2), -1);
  EXPECT_EQ(levels.Exist(2, 3), 0);
  // Four heights bound only three storeys, so entry 4 is 0 for this body.
  EXPECT_EQ(levels.Exist(2, 4), 0);
  EXPECT_EQ(levels.Exist(1, 3), -1);
  EXPECT_EQ(levels.Exist(4, 1), -1);
  EXPECT_EQ(levels.Exist(4, 2), 0);
  // Again for the same bodies: nothing changes.
  levels.SetAll(doc());
  EXPECT_EQ(Heights(levels), (std::vector<Single>{0, 3, 6, 10}));
  EXPECT_EQ(boxes.Prompts().size(), 0u);
}

TEST_F(BodySidesLevelsTest, AddHeightInsertsInFrontBetweenOrBehind) {
  struct Case {
    Single bottom, top;
    std::vector<Single> expected;
  };
  const Case cases[] = {
      {4, 7, {0, 4, 7, 10}},
      {12, 15, {0, 10, 12, 15}},
      {-3, 10, {-3, 0, 10}},
      {0, 10, {0, 10}},
      {-2, 12, {-2, 0, 10, 12}},
  };
  for (const Case& c : cases) {
    LevelClass levels;
    ASSERT_TRUE(levels.AddHeight(0, 10));
    // Set by hand so that the check below proves AddHeight clears it, even for 0-10, which adds no
    // height.
    levels.Aktuell = true;
    EXPECT_TRUE(levels.AddHeight(c.bottom, c.top));
    EXPECT_EQ(Heights(levels), c.expected) << c.bottom << "-" << c.top;
    EXPECT_FALSE(levels.Aktuell);
  }
}

TEST_F(BodySidesLevelsTest, ZeroAndNegativeHeights) {
  LevelClass levels;
  levels.AddHeight(0, 10);
  // Bottom and top are the same height, so 5 goes in once; the body is reported but still
  // accepted.
  EXPECT_TRUE(levels.AddHeight(5, 5));
  EXPECT_EQ(boxes.Prompts().back(), "En enhet med höjden 0");
  EXPECT_EQ(Heights(levels), (std::vector<Single>{0, 5, 10}));
  levels.Aktuell = true;
  EXPECT_FALSE(levels.AddHeight(8, 4));
  EXPECT_EQ(boxes.Prompts().back(), "Error: En enhet med negativ höjd");
  EXPECT_EQ(Heights(levels), (std::vector<Single>{0, 5, 10}));
  EXPECT_TRUE(levels.Aktuell) << "a refused body changes nothing";
}

TEST_F(BodySidesLevelsTest, ANegativeBodyStopsSetAllBeforeCreate) {
  // SetAll takes the bodies in order and stops at body 2, so the 12 of body 3 is missing from the
  // heights.
  Bodies({{0, 6}, {9, 4}, {0, 12}});
  LevelClass levels;
  // 5 is neither of the marks SetAll leaves, 0 and -1, so finding it afterwards shows that no
  // storeys were marked.
  levels.Exist(1, 1, 5);
  levels.SetAll(doc());
  EXPECT_EQ(boxes.Prompts().back(), "Error in creating level for cube 2");
  EXPECT_EQ(Heights(levels), (std::vector<Single>{0, 6})) << "the bodies before it are in";
  EXPECT_FALSE(levels.Aktuell);
  EXPECT_EQ(levels.Exist(1, 1), 5) << "Exist untouched";
}

TEST_F(BodySidesLevelsTest, StoredHeightsAreWholeMetresHalvesToEven) {
  LevelClass levels;
  // 10.5 goes down to 10 and 11.5 up to 12, the even neighbour each time; 2.4 simply goes to 2.
  levels.Level(1, 10.5f);
  levels.Level(2, 11.5f);
  levels.Level(3, 2.4f);
  EXPECT_EQ(levels.Level(1), 10.0f);
  EXPECT_EQ(levels.Level(2), 12.0f);
  EXPECT_EQ(levels.Level(3), 2.0f);
  EXPECT_RUNTIME_ERROR(levels.Level(0), 9);
  EXPECT_RUNTIME_ERROR(levels.Level(100, 1), 9);
  EXPECT_RUNTIME_ERROR(levels.Exist(1, 100), 9);
}

TEST_F(BodySidesLevelsTest, ResetKeepsStaleTablesUntilHeightsAreAddedAgain) {
  LevelClass levels;
  levels.AddHeight(0, 7);
  levels.reset();
  EXPECT_EQ(levels.LevelNr, 0.0f);
  // Only the count is cleared, so entries above LevelNr can hold old heights and do not count as
  // levels. The next AddHeight starts from count 0 and yields just 2 and 4.
  EXPECT_EQ(levels.Level(2), 7.0f);
  levels.AddHeight(2, 4);
  EXPECT_EQ(Heights(levels), (std::vector<Single>{2, 4}));
}

}  // namespace
}  // namespace qn7
