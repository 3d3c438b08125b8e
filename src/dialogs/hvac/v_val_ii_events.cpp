/*
 * Routes each window event, given as control name, element index and event name, to the dialog
 * method that handles it. Column controls are tried first, their trailing _1 or _2 becoming the
 * column argument, then the set-point boxes, mouse-move help and finally plain clicks. The first
 * matching block ends the call, so a name or event that nothing matches is dropped silently.
 */
#include "dialogs/hvac/v_val_ii_dialog.h"

#include <string_view>

namespace qn7 {

namespace {

// The column of a control named ..._1 or ..._2; 0 for another name.
int VValIIColumnOf(std::string_view name, std::string_view stem) {
  // The exact length keeps stems that begin alike apart: "SettingWindows_1" has 16 characters, not
  // the 9 that "Setting" needs. It is tested first, so the index into the name stays in range.
  if (name.size() != stem.size() + 2 || name.substr(0, stem.size()) != stem || name[stem.size()] != '_') return 0;
  const char c = name.back();
  return c == '1' ? 1 : c == '2' ? 2 : 0;
}

}  // namespace

// Both are kept as references and must outlive the dialog.
VValIIDialog::VValIIDialog(FormAccess& form, VValIIHost& host) : form_(form), host_(host) {}

VValIIDialog::~VValIIDialog() = default;

void VValIIDialog::OnEvent(const std::string& control, int index, const std::string& event) {
  const bool click = event == "Click";
  const bool mouseUp = event == "MouseUp";
  if (int n = VValIIColumnOf(control, "SYSTEMVAL")) {
    // The choice is made on MouseDown; a Click on these buttons ends here without effect.
    if (event == "MouseDown") SelectSystem(n, index);
    if (event == "MouseMove") ShowHelp(n, control, index);
    return;
  }
  if (int n = VValIIColumnOf(control, "CoolDemand_Day")) {
    // Click also comes when code sets the box, so it only refreshes the column. MouseUp carries
    // the user's own change: it writes the state for system types 0 to 5 and marks the dialog
    // changed.
    if (click) CoolDemand_Day_Click(n);
    if (mouseUp) CoolDemand_Day_MouseUp(n);
    if (event == "MouseMove") ShowHelp(n, control, index);
    return;
  }
  if (int n = VValIIColumnOf(control, "CoolDemand_Night")) {
    if (click) CoolDemand_Night_Click(n);
    if (mouseUp) CoolDemand_Night_MouseUp(n);
    if (event == "MouseMove") ShowHelp(n, control, index);
    return;
  }
  if (int n = VValIIColumnOf(control, "PowerLimit_On")) {
    if (click) PowerLimit_On_Click(n, index);
    if (mouseUp) PowerLimit_On_MouseUp(n, index);
    if (event == "MouseMove") ShowHelp(n, control, index);
    return;
  }
  if (int n = VValIIColumnOf(control, "PowerLimit_Value")) {
    if (event == "Change") PowerLimit_Value_Change(n, index);
    if (event == "GotFocus") PowerLimit_Value_GotFocus(n, index);
    if (event == "MouseMove") ShowHelp(n, control, index);
    return;
  }
  // Only the bare name matches; "PowerLimit_1" and "PowerLimit_2" go on to the help stems below.
  if (control == "PowerLimit") {
    if (click) PowerLimit_Click(index);
    if (mouseUp) PowerLimit_MouseUp(index);
    return;
  }
  if (control.rfind("Temp_", 0) == 0 && event == "Change") return Temp_Change(control);
  if (event == "MouseMove") {
    for (std::string_view stem : {"Setting", "SettingWindows", "SystemFrame", "TempFrame", "PowerLimit",
                                  "SetLabel_Sort"})
      if (int n = VValIIColumnOf(control, stem)) return ShowHelp(n, control, index);
    // The element index counts from 0, the user day from 1: picture 1 asks for day 2.
    if (control == "BEN_Picture") return ShowHelp(index + 1, control, index);
    if (control == "LimitInfo" || control == "text") return ShowHelp(1, control, index);
    if (control.empty()) return ShowHelp(0, control, index);
    return;
  }
  // Past this point a name is looked up for Click alone.
  if (!click) return;
  if (int n = VValIIColumnOf(control, "Setting")) return Setting_Click(n);
  if (int n = VValIIColumnOf(control, "SettingWindows")) return SettingWindows_Click(n);
  if (int n = VValIIColumnOf(control, "MaxLabel_Sort")) return ShowHelp(n, control, index);
  if (control == "PowerLimit_Sort") return ShowHelp(1, control, index);
  if (control == "SplitWorkdayAndHoloday") return SplitWorkdayAndHoloday_Click();
  if (control == "ok") return Ok_Click();
  if (control == "Cancel") return Cancel_Click();
  if (control == "ChPara") return ChPara_Click();
  if (control == "hlp") return hlp_Click(index);
  if (control == "Command_2018") return Command_2018_Click(index);
  if (control == "Sollast") return Sollast_Click();
  if (control == "Adm") return Adm_Click(index);
  if (control == "SystemFromFile") return SystemFromFile_Click(index);
  if (control == "Command1") return Command1_Click();
  if (control == "Command2") return Command2_Click();
  if (control == "Command3") return Command3_Click();
  if (control == "Filesearch") return Filesearch_Click();
  if (control == "AdmCancel") return AdmCancel_Click();
}

}  // namespace qn7
