/*
 * Checks the table of step values and its inverse, which gives the entry number for a value, for a
 * coarse and a fine spacing chosen by a size. The table tests build into the shared run tables and
 * read both directions back. The last test calls the single-step function directly, near the
 * 16-bit limit.
 */
#include "calc/step_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

using StepTable = test::StateTest;

// The coarse spacing: 0, 1, 2, 5, 10, 15, 20, 30, then by 20; entry 100 = 30 + 20 * 93 = 1890.
// The fine spacing: 0..6, 8, 10, 15, 20, 25, 30, then by 10.
TEST_F(StepTable, FillsTheValuesAndTheirPositionsForBothSpacings) {
  const struct {
    Single size;
    // A value's place in this list is its expected entry number, and each value also serves as a
    // whole-number subscript.
    std::vector<Single> first;
    Single last;
  } cases[] = {
      {8.0f, {0, 1, 2, 5, 10, 15, 20, 30, 50, 70}, 1890},
      {0.0025f, {0, 1, 2, 5, 10, 15, 20, 30, 50, 70}, 1890},
      {0.0011f, {0, 1, 2, 5, 10, 15, 20, 30, 50, 70}, 1890},
      // 0.001 itself and anything below step finely; 30 + 10 * 88 = 910 at entry 100.
      {0.001f, {0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40}, 910},
      {0.0f, {0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40}, 910},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // Clears the previous size's entries, which could otherwise satisfy the checks below.
    runTables() = RunTables{};
    Single size = c.size;
    BuildStepTable(size);
    const RunTables& rt = runTables();
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_EQ(rt.Ps_StepValues.at(static_cast<Long>(i)), c.first[i]) << "entry " << i;
      // The inverse lookup: with the coarse spacing 50 is entry 8, so subscript 50 must hold 8.
      EXPECT_EQ(rt.Ps_StepIndex.at(static_cast<Long>(c.first[i])), static_cast<Single>(i)) << "value " << c.first[i];
    }
    EXPECT_EQ(rt.Ps_StepValues.at(100), c.last);
    EXPECT_EQ(rt.Ps_StepIndex.at(static_cast<Long>(c.last)), 100.0f);
    EXPECT_EQ(size, c.size);
  }
}

TEST_F(StepTable, LeavesEverythingButTheStepsAsItWas) {
  RunTables& rt = runTables();
  // No step value or entry number is negative, so a remaining -7 marks an untouched element.
  rt.Ps_StepValues.Fill(-7);
  rt.Ps_StepIndex.Fill(-7);
  Single size = 8;
  BuildStepTable(size);
  // 3, 4 and 31 are no step values; 101 lies beyond the 101 entries.
  EXPECT_EQ(rt.Ps_StepIndex.at(3), -7.0f);
  EXPECT_EQ(rt.Ps_StepIndex.at(4), -7.0f);
  EXPECT_EQ(rt.Ps_StepIndex.at(31), -7.0f);
  // Shows that the build ran: 30 is entry 7 here, but would be 12 with the fine spacing.
  EXPECT_EQ(rt.Ps_StepIndex.at(30), 7.0f);
  EXPECT_EQ(rt.Ps_StepValues.at(101), -7.0f);
  EXPECT_EQ(rt.Ps_StepValues.at(5120), -7.0f);
}

TEST(NextStep, OverflowsAtTheIntegerLimit) {
  // Coarse: 32766 + 1 + 9 + 10 leaves the range; fine: 32766 + 1 + 1 does.
  EXPECT_EQ(ErrorNumberOf([] { NextStep(32766, 8.0f); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { NextStep(32766, 0.0005f); }), 6);
  EXPECT_EQ(NextStep(32747, 8.0f), 32767);  // 32748 + 9 + 10
  EXPECT_EQ(NextStep(32755, 0.0f), 32765);  // 32756 + 1 + 3 + 5
}

}  // namespace
}  // namespace qn7
