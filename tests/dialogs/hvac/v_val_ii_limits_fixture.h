#pragma once
// V_VAL_II's controls that its cooling, power-limit, set-point and library members work on, held
// in a map-backed form whose events reach the dialog as the window's do, and a host that records
// what the dialog asks of its window.
#include <string>
#include <vector>

#include "dialogs/hvac/v_val_ii_dialog.h"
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

// As designed: the lowest temperatures "0", the other boxes "-", every check box clear, the
// cooling boxes of a column, the power-limit panels and the change box hidden.
inline void AddVValIIControls(MapFormAccess& f) {
  for (const std::string n : {"1", "2"}) {
    f.Add("CoolDemand_Day_" + n, "CheckBox");
    f.Add("CoolDemand_Night_" + n, "CheckBox").visible = false;
    for (const char* part : {"_Day_", "_Night_"}) {
      f.Add("Temp_Lowest" + std::string(part) + n, "TextBox").text = "0";
      for (const char* kind : {"Temp_Highest", "Temp_CoolSet"}) {
        MapFormAccess::Control& box = f.Add(kind + std::string(part) + n, "TextBox");
        box.text = "-";
        box.visible = false;
      }
    }
    for (const char* label : {"MaxLabel_", "MaxLabel_Sort_", "SetLabel_", "SetLabel_Sort_"})
      f.Add(label + n, "Label").visible = false;
    f.Add("Setting_" + n, "CommandButton");
    f.Add("SettingWindows_" + n, "CommandButton");
    for (int s = 0; s <= 5; ++s) f.Add("SYSTEMVAL_" + n, "OptionButton", s);
    f.Add("PowerLimit_" + n, "Frame").visible = false;
    for (int k = 0; k <= 2; ++k) {
      f.Add("PowerLimit_On_" + n, "CheckBox", k);
      f.Add("PowerLimit_Value_" + n, "TextBox", k).text = "-";
    }
  }
  f.Add("PowerLimit", "CheckBox", 0);
  f.Add("PowerLimit", "CheckBox", 1);
  f.Add("ChangedValues", "CheckBox").visible = false;
  f.Add("ok", "CommandButton");
  f.Add("Cancel", "CommandButton");
  f.Add("SplitWorkdayAndHoloday", "CheckBox");
  f.Add("FileHandeling", "PictureBox");
  f.Add("SystemFromFile", "ListBox", 0);
  f.Add("SystemFromFile", "ListBox", 1);
  f.Add("Adm", "CommandButton", 0);
  f.Add("Adm", "CommandButton", 1);
  for (const char* button : {"Command1", "Command2", "Command3", "Filesearch", "AdmCancel"})
    f.Add(button, "CommandButton");
  f.Add("FilName", "TextBox").text = "System";
  f.Add("FileNameT", "TextBox").text = "System.qns";
}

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
