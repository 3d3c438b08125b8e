// An error raised in code the compiler keeps out of the hot path reaches its caller's handler.
// This file is compiled optimised (CMakeLists.txt), as the libraries are: g++ then moves a
// function's unlikely branch into a part of its own ("[clone .cold]"), which unwinds by a frame
// description of its own. The check of every linked program's search table of those descriptions
// is scripts/check-unwind-tables (the test qn7_unwind_tables).
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "runtime/runtime_error.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

std::array<int, 10> table{};

// The out-of-range branch is the function's cold part.
[[gnu::noinline]] int& Checked(int i) {
  if (i < 0 || i > 9) [[unlikely]]
    Raise(Err::SubscriptOutOfRange);
  return table[static_cast<std::size_t>(i)];
}

// A whole function marked cold, as Raise is.
[[gnu::cold, gnu::noinline]] void RaiseOverflowInColdCode() { throw RuntimeError(Err::Overflow); }

TEST(ColdCode, AnErrorRaisedInColdCodeReachesTheCallersHandler) {
  EXPECT_EQ(ErrorNumberOf([] { Checked(26) = 1; }), 9);
  EXPECT_EQ(ErrorNumberOf([] { Checked(-1) = 1; }), 9);
  EXPECT_EQ(ErrorNumberOf([] { Checked(9) = 1; }), 0);
  EXPECT_EQ(table[9], 1);
  EXPECT_EQ(ErrorNumberOf([] { RaiseOverflowInColdCode(); }), 6);
}

}  // namespace
}  // namespace qn7
