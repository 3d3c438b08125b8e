#include "model/hvac/aggregate_all_class.h"

#include <gtest/gtest.h>

#include <memory>

#include "hvac_test_support.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

TEST(AggregatesTest, ANewTableHoldsUnitOneOfYearAndWeekPartOne) {
  Aggregate_All_Class all;
  EXPECT_EQ(all.NrOfAggregat, 1);
  ASSERT_TRUE(all.HasAggregat(1, 1, 0));
  auto first = all.Aggregat(1, 1, 0);
  EXPECT_EQ(first->Name, "Aggregat 1");
  EXPECT_EQ(first->nr, 1);
  EXPECT_EQ(first->Year, 1);
  EXPECT_EQ(first->Week, 1);
  EXPECT_EQ(all.Aggregat(1, 1, 0), first);  // the same unit, not a new one
  EXPECT_FALSE(all.HasAggregat(0, 0, 0));
}

TEST(AggregatesTest, ReadingAnEmptyPlaceCreatesANumberedUnit) {
  Aggregate_All_Class all;
  EXPECT_FALSE(all.HasAggregat(0, 2, 255));
  auto last = all.Aggregat(0, 2, 255);
  EXPECT_EQ(last->Name, "Aggregat 256");
  EXPECT_EQ(last->nr, 256);
  EXPECT_EQ(last->Year, 0);
  EXPECT_EQ(last->Week, 0);
  EXPECT_TRUE(all.HasAggregat(0, 2, 255));
  EXPECT_EQ(all.NrOfAggregat, 1);
}

TEST(AggregatesTest, PlacesOutsideTheTableAreError9) {
  Aggregate_All_Class all;
  EXPECT_EQ(ErrorNumberOf([&] { all.Aggregat(3, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { all.Aggregat(0, -1, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { all.Aggregat(0, 0, 256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { all.Aggregat(0, 0, -1); }), 9);
}

TEST(AggregatesTest, OneUnitCopiesEveryField) {
  Aggregate_One_Class source;
  source.Name = "Frånluft";
  source.Year = 2;
  source.Week = 1;
  source.nr = 7;
  source.Enabled = -1;
  source.AggregatTyp = 3;
  Aggregate_One_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.Name, "Frånluft");
  EXPECT_EQ(copy.Year, 2);
  EXPECT_EQ(copy.Week, 1);
  EXPECT_EQ(copy.nr, 7);
  EXPECT_EQ(copy.Enabled, -1);
  EXPECT_EQ(copy.AggregatTyp, 3);
}

// The table's CopyOf once copied nothing; it copies the count and every unit whole.
TEST(AggregatesTest, TheTableCopiesTheCountAndEveryUnitOfItsOwn) {
  Aggregate_All_Class source;
  source.NrOfAggregat = 3;
  auto first = source.Aggregat(1, 1, 0);
  first->Enabled = 1;
  first->AggregatTyp = 2;
  auto other = source.Aggregat(0, 0, 1);
  other->Name = "Gemensam";
  other->nr = 9;
  other->Year = 2;
  other->Week = 2;
  auto last = source.Aggregat(2, 2, 200);

  Aggregate_All_Class copy;
  copy.Aggregat(0, 1, 3);  // a unit the source lacks
  copy.CopyOf(source);

  EXPECT_EQ(copy.NrOfAggregat, 3);
  auto copiedFirst = copy.Aggregat(1, 1, 0);
  EXPECT_NE(copiedFirst, first);
  EXPECT_EQ(copiedFirst->Name, "Aggregat 1");
  EXPECT_EQ(copiedFirst->Enabled, 1);
  EXPECT_EQ(copiedFirst->AggregatTyp, 2);
  EXPECT_EQ(copiedFirst->Year, 1);
  auto copiedOther = copy.Aggregat(0, 0, 1);
  EXPECT_NE(copiedOther, other);
  EXPECT_EQ(copiedOther->Name, "Gemensam");
  EXPECT_EQ(copiedOther->nr, 9);
  EXPECT_EQ(copiedOther->Year, 2);
  EXPECT_EQ(copiedOther->Week, 2);
  ASSERT_TRUE(copy.HasAggregat(2, 2, 200));
  EXPECT_NE(copy.Aggregat(2, 2, 200), last);
  EXPECT_EQ(copy.Aggregat(2, 2, 200)->Name, "Aggregat 201");
  EXPECT_FALSE(copy.HasAggregat(0, 1, 3));
  EXPECT_FALSE(copy.HasAggregat(0, 0, 0));

  // The copy is independent of the source.
  copiedFirst->Name = "Ändrad";
  EXPECT_EQ(first->Name, "Aggregat 1");

  copy.CopyOf(copy);
  EXPECT_EQ(copy.Aggregat(0, 0, 1), copiedOther);
}

}  // namespace
}  // namespace qn7
