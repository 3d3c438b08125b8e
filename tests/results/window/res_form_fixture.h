#pragma once
// A headless result window: every control of the Res design on a map-backed form with layout,
// and a state reset with "." as the decimal sign. Language texts the
// tests look for are set to "T" and their number.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "runtime/locale_signs.h"
#include "platform/chart_control.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/window/result_window_refresh.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "results/window/result_window_controls.h"
#include "support/state_fixture.h"

namespace qn7::test {

// Language text n reads "T" and the number.
inline std::string Tx(int n) { return "T" + std::to_string(n); }
inline void SetTexts(std::initializer_list<int> numbers) {
  for (int n : numbers) popt().Language().SetStrings(n, Tx(n));
}

class ResFormTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    resultRefreshLinks() = {};
    res::AddResultWindowControls(res);
    // The row fill's marker and description labels, which the design does not place yet.
    for (const char* label : {"Lockp", "Description"})
      if (!res.HasControl(label)) res.Add(label, "Label");
  }
  void TearDown() override {
    resultRefreshLinks() = installedLinks;
    StateTest::TearDown();
  }

  // The program's own links, put back after the test.
  ResultRefreshLinks installedLinks = resultRefreshLinks();

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormLayout res{"Res"};
};

}  // namespace qn7::test
