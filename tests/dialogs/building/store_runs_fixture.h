#pragma once
// The plumbing of the building dialogs' store tests: the runs a store starts recorded by their
// operation instead of made, the point as decimal sign, and the boxes answered by script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7::test {

class StoreRunsTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations.push_back(appState().CurrentOperation);
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }

  ScopedLocaleSigns point_{defaultLocaleSigns()};
  std::vector<std::string> operations;
  ScriptedMessageBoxes boxes_;
};

}  // namespace qn7::test
