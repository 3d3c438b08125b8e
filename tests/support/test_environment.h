#pragma once
// Every test program runs with a home, configuration, data and documents folder of its own.
#include <gtest/gtest.h>

#include "support/isolated_user_folders.h"

namespace qn7::test {

class IsolatedUserFoldersEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { folders_.Create(); }
  void TearDown() override { folders_.Remove(); }

 private:
  IsolatedUserFolders folders_;
};

inline void InstallIsolatedUserFolders() {
  ::testing::AddGlobalTestEnvironment(new IsolatedUserFoldersEnvironment);
}

}  // namespace qn7::test
