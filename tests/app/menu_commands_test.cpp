/*
 * Checks that the menu command registry finds, runs, replaces and removes commands by item name.
 */
#include "app/menu_commands.h"

#include <gtest/gtest.h>

namespace qn7 {
namespace {

TEST(MenuCommandsTest, RegisterRunReplaceAndRemove) {
  int runs = 0;
  EXPECT_FALSE(RunMenuCommand("MNUTestItem"));
  RegisterMenuCommand("MNUTestItem", [&] { ++runs; });
  ASSERT_NE(FindMenuCommand("MNUTestItem"), nullptr);
  EXPECT_TRUE(RunMenuCommand("MNUTestItem"));
  RegisterMenuCommand("MNUTestItem", [&] { runs += 10; });
  EXPECT_TRUE(RunMenuCommand("MNUTestItem"));
  // 1 from the first command and 10 from its replacement; had both stayed registered, the sum
  // would be higher.
  EXPECT_EQ(runs, 11);
  RegisterMenuCommand("MNUTestItem", nullptr);
  EXPECT_EQ(FindMenuCommand("MNUTestItem"), nullptr);
}

// Removal destroys the registered entry during its own call, which must still finish.
TEST(MenuCommandsTest, CommandMayRemoveItselfWhileRunning) {
  int runs = 0;
  RegisterMenuCommand("MNUOnce", [&] {
    ++runs;
    RegisterMenuCommand("MNUOnce", nullptr);
  });
  EXPECT_TRUE(RunMenuCommand("MNUOnce"));
  EXPECT_FALSE(RunMenuCommand("MNUOnce"));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace qn7
