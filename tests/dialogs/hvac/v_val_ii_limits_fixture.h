#pragma once
// V_VAL_II on its controls as designed (AddVValIIControls), held in a map-backed form whose events
// reach the dialog as the window's do, and a host that records the widths the dialog asks for.
#include <string>
#include <vector>

#include "dialogs/hvac/v_val_ii_dialog.h"
#include "dialogs/hvac/v_val_ii_load_form_fixture.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7::test {

class VValIIHostRecorder final : public VValIIHost {
 public:
  void Unload() override {}
  void ShowVCav(const SystemSettingsOpening&, const std::string&) override {}
  void ShowWindowOpening() override {}
  void OpenVentDialog() override {}
  void SetFormWidth(int twips) override { widths.push_back(twips); }
  void SetFormHeight(int) override {}
  void SetButtonBarTop(int) override {}
  void SetEnabled(bool) override {}
  void LockMainWindow(bool) override {}
  std::vector<int> widths;
};

class VValIIFormTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ClimateSystemFilesRemembered().clear();
    AddVValIIControls(form_);
    form_.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      dialog_.OnEvent(name, index, event);
    });
  }
  void TearDown() override {
    ClimateSystemFilesRemembered().clear();
    StateTest::TearDown();
  }

  // The user's click on a check box: the new state with its Click, then the release.
  void UserClicks(const std::string& box, int index, double state) {
    form_.SetValue(ControlId(box, index), state);
    dialog_.OnEvent(box, index, "MouseUp");
  }
  void UserClicks(const std::string& box, double state) { UserClicks(box, kNoIndex, state); }
  bool Changed() const { return form_.Visible("ChangedValues") && form_.Value("ChangedValues") == 1; }

  MapFormAccess form_{kVValIIFormName};
  VValIIHostRecorder host_;
  VValIIDialog dialog_{form_, host_};
};

}  // namespace qn7::test
