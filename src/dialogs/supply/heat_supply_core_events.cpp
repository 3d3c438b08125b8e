/*
 * Routes the dialog's control events to their handlers by control name and event, and tells the
 * caller whether a branch matched. Focus events run no handler: they only record in FocusName
 * which control is in use. Handlers such as HeaterType_Click and DetailDataText_Change return at
 * once unless it names their control, so the focus event must come before the click or change.
 */
#include <string>

#include "dialogs/supply/heat_supply_dialog.h"
#include "platform/form_access.h"

namespace qn7 {

bool HeatSupplyDialog::OnCoreEvent(const std::string& control, int index, const std::string& event) {
  const bool click = event == "Click";
  const bool change = event == "Change";
  const bool gotFocus = event == "GotFocus";
  const bool lostFocus = event == "LostFocus";
  const bool newer = !IsOldRole();

  if (control == "ok" && click) {
    ok_Click(index);
  } else if ((control == "cancel" || control == "Cancel") && click) {
    // ShowStoredState shows "Cancel" in the older window and "cancel" in the newer; the comparison
    // is case-sensitive, so both spellings are needed.
    Cancel_Click();
  } else if (control == "Apply" && click) {
    Apply_Click();
  } else if (control == "Timer1" && event == "Timer") {
    Timer1_Timer();
  } else if (control == "Timer_ReDrawDiag" && event == "Timer" && !newer) {
    Timer_ReDrawDiag_Timer();
  } else if (control == "Command2" && click && newer) {
    Command2_Click();
  } else if (control == "NrOfUnits" && change) {
    NrOfUnits_Change();
  } else if (control == "SelectSystem" && click) {
    SelectSystem_Click();
  } else if (control == "SelectSystem" && gotFocus) {
    FocusName = "SelectSystem";
  } else if (control == "MoveUp" && click) {
    MoveUp_Click();
  } else if (control == "MoveDown" && click) {
    MoveDown_Click();
  } else if (control == "AddUnit" && click) {
    AddUnit_Click();
  } else if (control == "SubUnit" && click) {
    SubUnit_Click();
  } else if (control == "SelectANewUnitTypelist" && click) {
    SelectANewUnitTypelist_Click();
  } else if (control == "SelectANewUnitText" && gotFocus) {
    FocusName = "SelectANewUnitText";
  } else if (control == "SelectANewUnitText" && change) {
    SelectANewUnitText_Change();
  } else if (control == "SelectANewUnitPicOk" && click) {
    SelectANewUnitPicOk_Click();
  } else if (control == "SelectANewUnitCancel" && click) {
    SelectANewUnitCancel_Click();
  } else if ((control == "DygnsuppdelningCheck" || control == "Vardag_Helg_UppdelningCheck") && click && newer) {
    SplitOptions_Click();
  } else if (control == "DygnsuppdelningEgenskaperCommand" && click && newer) {
    DygnsuppdelningEgenskaperCommand_Click();
  } else if (control == "SaveEdits" && click) {
    SaveEdits_Click();
  } else if (control == "DisscardEdits" && click) {
    DisscardEdits_Click();
  } else if (control == "Update" && click) {
    Update_Click();
  } else if (control == "SetStd" && click) {
    SetStd_Click();
  } else if (control == "HeaterType" && (gotFocus || (lostFocus && newer))) {
    // HeaterType_Click overwrites this with "done", so a further choice counts only after another
    // focus event.
    FocusName = "HeaterType";
  } else if (control == "HeaterType" && click) {
    HeaterType_Click();
  } else if (control == "HeaterName" && gotFocus) {
    FocusName = "HeaterName";
  } else if (control == "HeaterName" && lostFocus && newer) {
    // With the name cleared, a text set by code still renames the SelectSystem row but leaves the
    // unit's Name and the edit marks alone.
    FocusName.clear();
  } else if (control == "HeaterName" && change) {
    HeaterName_Change();
  } else if (control == "DetailDataText" && gotFocus) {
    FocusName = "DetailDataText";
  } else if (control == "DetailDataText" && change) {
    DetailDataText_Change(index);
  } else {
    return false;
  }
  // True means routed, not successful: SaveEdits gives true even when StoreEdits refuses an
  // out-of-range box.
  return true;
}

}  // namespace qn7
