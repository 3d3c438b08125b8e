// The value holder per heating zone: its start values, its ranges and what CopyOf copies.
#include "regulation/primary_energy_zone.h"

#include <gtest/gtest.h>

#include "support/error_number.h"

namespace qn7 {
namespace {

TEST(PrimaryEnergyZone, StartsWithOnesInTheCopiedBlockOnly) {
  // The holder is const, so the value, count and name reads below must all work without changing
  // it.
  const PrimärenergiForZone z;
  struct Cell {
    Integer i, j, l;
    Single value;
  };
  // The block I 0..3, zone 1..5, L 1..5 holds 1; its edges and everything outside hold 0.
  for (const Cell& c : {Cell{0, 1, 1, 1.0f}, Cell{3, 5, 5, 1.0f}, Cell{2, 3, 4, 1.0f}, Cell{4, 1, 1, 0.0f},
                        Cell{5, 5, 5, 0.0f}, Cell{0, 0, 1, 0.0f}, Cell{0, 1, 0, 0.0f}})
    EXPECT_EQ(z.Value(c.i, c.j, c.l), c.value) << c.i << "," << c.j << "," << c.l;
  EXPECT_EQ(z.NrOf(), 1);
  EXPECT_EQ(z.Name(1), "Uppvärmningszon 1");
  EXPECT_EQ(z.Name(5), "Uppvärmningszon 5");
}

TEST(PrimaryEnergyZone, IndexesOutsideTheirRangesRaiseNineAndChangeNothing) {
  PrimärenergiForZone z;
  EXPECT_EQ(test::ErrorNumberOf([&] { z.Name(0); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { z.Name(6); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { z.SetName(6, "x"); }), 9);
  // The first index reaches 5, as the read of (5, 5, 5) in the test above shows, so 6 is the first
  // value past its end.
  EXPECT_EQ(test::ErrorNumberOf([&] { z.Value(6, 1, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { z.Value(1, -1, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { z.SetValue(1, 1, 6, 7.0f); }), 9);
  // This is the last valid cell beside the refused write at L 6; 1 rather than 7 shows the write
  // did not land on its neighbour.
  EXPECT_EQ(z.Value(1, 1, 5), 1.0f);
  // The zone count takes any number.
  for (Integer n : {Integer{0}, Integer{-3}, Integer{9}}) {
    z.SetNrOf(n);
    EXPECT_EQ(z.NrOf(), n);
  }
}

TEST(PrimaryEnergyZone, CopyOfTakesTheBlockNamesAndCountAndKeepsTheRest) {
  PrimärenergiForZone source;
  source.SetNrOf(4);
  source.SetName(3, "Norr");
  // Opposite corners of the block: a copy loop one step short at either end would leave the copy's
  // starting 1 there.
  source.SetValue(0, 1, 1, 0.25f);
  source.SetValue(3, 5, 5, 7.5f);
  source.SetValue(4, 2, 2, 9.0f);  // outside the block
  source.SetValue(1, 0, 1, 9.0f);  // zone 0: outside
  PrimärenergiForZone copy;
  // These values differ from both the source's cells and the starting 0, so overwriting and
  // resetting would each be noticed.
  copy.SetValue(4, 2, 2, 2.0f);
  copy.SetValue(5, 1, 1, 3.0f);
  copy.SetValue(2, 2, 0, 4.0f);  // L 0: outside
  copy.CopyOf(source);
  EXPECT_EQ(copy.NrOf(), 4);
  EXPECT_EQ(copy.Name(3), "Norr");
  EXPECT_EQ(copy.Name(4), "Uppvärmningszon 4");
  EXPECT_EQ(copy.Value(0, 1, 1), 0.25f);
  EXPECT_EQ(copy.Value(3, 5, 5), 7.5f);
  EXPECT_EQ(copy.Value(4, 2, 2), 2.0f);
  EXPECT_EQ(copy.Value(5, 1, 1), 3.0f);
  EXPECT_EQ(copy.Value(2, 2, 0), 4.0f);
  // The source holds 9 here, so 0 means the copy kept its own starting value.
  EXPECT_EQ(copy.Value(1, 0, 1), 0.0f);
  for (Integer i = 0; i <= 3; ++i)
    for (Integer j = 1; j <= 5; ++j)
      for (Integer l = 1; l <= 5; ++l) EXPECT_EQ(copy.Value(i, j, l), source.Value(i, j, l));
}

}  // namespace
}  // namespace qn7
