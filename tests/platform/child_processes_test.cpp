// Work spread over forked processes, each handing its lines back through its own pipe.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/child_processes.h"

namespace qn7 {
namespace {

TEST(ChildProcesses, EachChildsLinesComeBackInItsOrder) {
  ChildProcesses children;
  // Child k writes the numbers k, k + 3, ... below 20, and a long line, in parts larger than a
  // pipe's buffer, after the first.
  ASSERT_TRUE(children.Start(3, [](unsigned k, const ChildProcesses::Write& write) {
    for (unsigned n = k; n < 20; n += 3) {
      write(std::to_string(n));
      if (n == k) write(std::string(200000, static_cast<char>('a' + k)));
    }
  }));
  std::string line;
  for (unsigned n = 0; n < 20; ++n) {
    ASSERT_TRUE(children.NextLine(n % 3, line)) << n;
    EXPECT_EQ(line, std::to_string(n));
    if (n < 3) {
      ASSERT_TRUE(children.NextLine(n, line));
      EXPECT_EQ(line, std::string(200000, static_cast<char>('a' + n)));
    }
  }
  // Past its last line a child has no more.
  for (unsigned k = 0; k < 3; ++k) EXPECT_FALSE(children.NextLine(k, line)) << k;
  EXPECT_FALSE(children.NextLine(3, line));
}

TEST(ChildProcesses, AChildThatFailsEndsItsLinesThere) {
  ChildProcesses children;
  ASSERT_TRUE(children.Start(2, [](unsigned k, const ChildProcesses::Write& write) {
    write("first " + std::to_string(k));
    if (k == 1) throw std::runtime_error("gone");
    write("second " + std::to_string(k));
  }));
  std::string line;
  ASSERT_TRUE(children.NextLine(1, line));
  EXPECT_EQ(line, "first 1");
  EXPECT_FALSE(children.NextLine(1, line));
  ASSERT_TRUE(children.NextLine(0, line));
  EXPECT_EQ(line, "first 0");
  ASSERT_TRUE(children.NextLine(0, line));
  EXPECT_EQ(line, "second 0");
  EXPECT_FALSE(children.NextLine(0, line));
}

}  // namespace
}  // namespace qn7
