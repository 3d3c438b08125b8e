#include <gtest/gtest.h>

#include "app/model_settings_parts.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qn7::test::InstallIsolatedUserFolders();
  qn7::InstallModelSettingsParts();
  return RUN_ALL_TESTS();
}
