// Clearing the per-user-day heat of the units touches only the user days and classes written
// since: a class both user days wrote is cleared whole, a class one of them wrote only that
// user day's entries, the others keep what they hold.
#include <gtest/gtest.h>

#include <memory>

#include "model/run/run_tables.h"

namespace qn7 {
namespace {

TEST(HeatGenPowerTableClear, ClearsExactlyTheUserDaysAndClassesWrittenSince) {
  struct Case {
    Long classIndex;
    bool day1, day2;
  };
  const Case cases[] = {{kClassMin, true, true}, {0, true, false}, {kClassMax, false, true}, {50, false, false}, {51, true, true}};
  auto table = std::make_unique<HeatGenPowerTable>();
  table->Fill(1.0f);
  for (const Case& c : cases) {
    if (c.day1) table->MarkWritten(1, c.classIndex);
    if (c.day2) table->MarkWritten(2, c.classIndex);
  }

  table->Clear();

  const auto cleared = [&](Long day, Long classIndex) {
    for (const Case& c : cases)
      if (c.classIndex == classIndex) return day == 1 ? c.day1 : c.day2;
    return false;
  };
  int zeros = 0;
  for (Long d = 1; d <= 2; ++d)
    for (Long u = 1; u <= 26; ++u)
      for (Long q = -2; q <= 6; ++q)
        for (Long p = 1; p <= 2; ++p)
          for (Long t = kClassMin; t <= kClassMax; ++t) {
            const Single v = table->at(d, u, q, p, t);
            EXPECT_EQ(v, cleared(d, t) ? 0.0f : 1.0f) << d << " " << u << " " << q << " " << p << " " << t;
            if (v == 0.0f) ++zeros;
          }
  // Six user-day classes of 26 units x 9 quantities x 2 day parts.
  EXPECT_EQ(zeros, 6 * 26 * 9 * 2);

  // Written again after the clearing, only the new marks count.
  table->Fill(1.0f);
  table->MarkWritten(2, 0);
  table->Clear();
  EXPECT_EQ(table->at(2, 26, 6, 2, 0), 0.0f);
  EXPECT_EQ(table->at(1, 26, 6, 2, 0), 1.0f);
  EXPECT_EQ(table->at(2, 1, -2, 1, kClassMin), 1.0f);
}

}  // namespace
}  // namespace qn7
