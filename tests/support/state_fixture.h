#pragma once
// Tests that touch program-wide state derive from this fixture: every test starts from a reset.
#include <gtest/gtest.h>

#include "app/program.h"

namespace qn7::test {

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }
};

}  // namespace qn7::test
