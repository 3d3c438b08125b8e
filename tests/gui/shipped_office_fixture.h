#pragma once
// Window tests on the office type building in a program folder of the test's own with the
// shipped climate files: the program started there, the project opened, the main menu's
// commands registered, message boxes scripted.
#include <QApplication>

#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "settings/main_window_services.h"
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
    mainWindowServices().DoEvents = [] { QApplication::processEvents(); };
    gui::RegisterWindowMenuCommands();
    boxes.Clear();
  }
  // What a suite puts in place before the program starts, and right after.
  virtual void BeforeStart() {}
  virtual void AfterStart() {}

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
};

}  // namespace qn7::test
