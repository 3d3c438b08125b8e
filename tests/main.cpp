#include <gtest/gtest.h>

#include "app/program.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qn7::test::InstallIsolatedUserFolders();
  qn7::StartMainProgram();
  const int result = RUN_ALL_TESTS();
  qn7::EndMainProgram();
  return result;
}
