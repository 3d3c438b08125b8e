/*
 * Routes the events of the heat-pump pages to the dialog's handlers by control name and event
 * name. A true result means that the control was recognised here, even when the event itself has
 * no handler; false leaves the event to the caller. For the text boxes and lists, getting the
 * focus only records the control's name in FocusName.
 */
#include "dialogs/supply/heat_supply_dialog.h"

namespace qn7 {

bool HeatSupplyDialog::OnHeatPumpEvent(const std::string& control, int index, const std::string& event) {
  if (control == "HPtext") {
    if (event == "GotFocus") FocusName = "HPtext";
    else if (event == "Change") HPtext_Change(index);
    return true;
  }
  // Under the old role PowerMenyLista matches nothing here or further down, so its events end in
  // false.
  if (control == "COPmenyLista" || control == "SysTempMenyLista" ||
      (control == "PowerMenyLista" && !IsOldRole())) {
    if (event == "GotFocus") {
      FocusName = control;
    } else if (event == "Click") {
      if (control == "COPmenyLista") COPmenyLista_Click();
      else if (control == "SysTempMenyLista") SysTempMenyLista_Click();
      else PowerMenyListaNewRole_Click();
    }
    return true;
  }
  if (control == "InputSelector_Check") {
    if (event == "Click") InputSelector_Check_Click(index);
    else if (event == "MouseUp") InputSelector_Check_MouseUp(index);
    return true;
  }
  if (control == "VPTest2") {
    if (event == "Click") VPTest2_Click();
    return true;
  }
  if (control == "VPTest2Cancel") {
    if (event == "Click") VPTest2Cancel_Click();
    return true;
  }
  if (control == "Test2") {
    if (event == "MouseDown") Test2_MouseDown();
    else if (event == "MouseMove") Test2_MouseMove();
    else if (event == "MouseUp") Test2_MouseUp();
    else if (event == "Click") Test2_Click();
    return true;
  }
  // VPTest2 above answers in either role; VPTest, StopTestX and Res are recognised only in the old
  // one.
  if (!IsOldRole()) return false;
  if (control == "VPTest" || control == "StopTestX") {
    if (event == "Click") {
      if (control == "VPTest") VPTest_Click(index);
      else StopTestX_Click(index);
    }
    return true;
  }
  if (control == "Res") {
    if (event == "Change") Res_Change(index);
    return true;
  }
  return false;
}

}  // namespace qn7
