#pragma once
// Window tests on the office type building in a program folder of the test's own with the
// shipped climate files: the program started there, the project opened, the main menu's
// commands registered, message boxes scripted.
#include <QApplication>

#include <filesystem>

#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/safe_application.h"
#include "settings/main_window_services.h"
#include "settings/settings_state.h"
#include "settings/program_settings.h"
#include "model/climate/climate_class.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::test {

class ShippedOfficeWindowTest : public EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    BeforeStart();
    StartProgramInShippedFolder(folder_.path());
    AfterStart();
    ASSERT_TRUE(OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    mainWindowServices().DoEvents = [] { gui::PumpEvents(); };
    gui::RegisterWindowMenuCommands();
    boxes.Clear();
  }
  // What a suite puts in place before the program starts, and right after.
  virtual void BeforeStart() {}
  virtual void AfterStart() {}

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
};

// The same with the shipped typical year in the program folder, for the windows of its sites.
class TypicalYearOfficeWindowTest : public ShippedOfficeWindowTest {
 protected:
  // The typical year in place before the program starts, which builds the site table.
  void BeforeStart() override {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "Sveby16";
    fs::create_directories(folder_.path() / "Climate" / "Sveby16");
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
      fs::create_symlink(fs::canonical(e.path()), folder_.path() / "Climate" / "Sveby16" / e.path().filename());
  }
  // The site table finds the data sets below the program's root folder.
  void AfterStart() override {
    popt().SROOTDIR = folder_.path().string();
    resetMyClimate();
  }
};

}  // namespace qn7::test
