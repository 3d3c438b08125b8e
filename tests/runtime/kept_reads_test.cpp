#include <gtest/gtest.h>

#include <memory>

#include "runtime/kept_reads.h"

namespace qn7 {
namespace {

using Kept = KeptReads<int, 4>;

bool Holds(Kept& kept, int value) {
  return kept.Find([value](int k) { return k == value; }) != nullptr;
}

// A stock at random: the reference stations' years, each read again every few loads, must
// outlive any number of sites' years read once, which go oldest first. Three stations and a site
// in four places: dropped by age alone, a station would go at the second site.
TEST(KeptReads, EntriesFoundAgainOutliveEntriesReadOnce) {
  Kept kept;
  const int stations[] = {100, 200, 300};
  for (const int s : stations) kept.Keep(std::make_shared<const int>(s));
  for (const int s : stations) ASSERT_NE(kept.FindRecent([s](int k) { return k == s; }), nullptr);
  for (int site = 1; site <= 40; ++site) {
    kept.Keep(std::make_shared<const int>(site));
    const int station = stations[site % 3];
    ASSERT_NE(kept.FindRecent([station](int k) { return k == station; }), nullptr) << "site " << site;
  }
  for (const int s : stations) EXPECT_TRUE(Holds(kept, s)) << s;
  EXPECT_TRUE(Holds(kept, 40));
  EXPECT_FALSE(Holds(kept, 39));
}

// Of entries found as often, the one found longest ago goes first; the bound holds.
TEST(KeptReads, AmongEquallyFoundTheLeastRecentlyFoundIsDropped) {
  Kept kept;
  for (int k = 1; k <= 4; ++k) kept.Keep(std::make_shared<const int>(k));
  for (const int k : {3, 1, 4, 2}) ASSERT_NE(kept.FindRecent([k](int v) { return v == k; }), nullptr);
  // Every entry found once: 3 was found first of them.
  kept.Keep(std::make_shared<const int>(5));
  EXPECT_FALSE(Holds(kept, 3));
  for (const int k : {1, 2, 4, 5}) EXPECT_TRUE(Holds(kept, k)) << k;
  // 5, never found, goes before any found once.
  kept.Keep(std::make_shared<const int>(6));
  EXPECT_FALSE(Holds(kept, 5));
  for (const int k : {1, 2, 4, 6}) EXPECT_TRUE(Holds(kept, k)) << k;
}

}  // namespace
}  // namespace qn7
