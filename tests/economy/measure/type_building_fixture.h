#pragma once
// A fresh program state holding one of the three type buildings (1 office, 2 dwelling, 3 school)
// and a scripted message box. The office and the school have walls 195, 108, 108, 195 m² with
// windows 40.3, 5.04, 5.04, 40.3 m², the dwelling the same walls with windows 20, 10, 10, 20 m²;
// all three 600 m² of floor, roof and slab 237 m², wall U 0.18, glass share 75 %, no roof windows,
// leakage 0.05 and 0.07.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "storage/new_project.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::test {

class TypeBuildingTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    namespace fs = std::filesystem;
    fs::create_directories(folder_.path() / "Climate");
    popt().Adress().reset(folder_.path().string());
    for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate")) {
      if (e.path().filename().string().starts_with("37405")) {
        fs::copy(e.path(), folder_.path() / "Climate" / e.path().filename(), fs::copy_options::overwrite_existing);
      }
    }
  }
  void Build(Integer type) {
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, type));
    boxes_.Clear();
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

}  // namespace qn7::test
