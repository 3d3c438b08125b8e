/*
 * Routes each window event, by exact control name and event name, to the dialog method that
 * handles it; a pair without a branch does nothing.
 */
#include "dialogs/hvac/v_val_i_dialog.h"

namespace qn7 {

// Both are kept as references, so form and host must outlive the dialog.
VValIDialog::VValIDialog(FormAccess& form, VValIHost& host) : form_(form), host_(host) {}

VValIDialog::~VValIDialog() = default;

void VValIDialog::OnEvent(const std::string& control, int index, const std::string& event) {
  const bool click = event == "Click";
  if (control == "tvarde" && event == "Change") return tvarde_Change(index);
  if (control == "SYSTEMVAL") {
    if (event == "MouseDown") return SYSTEMVAL_MouseDown(index);
    if (click) return SYSTEMVAL_Click(index);
    return;
  }
  if (control == "workholi") {
    if (click) return workholi_Click();
    if (event == "MouseUp") return workholi_MouseUp();
    return;
  }
  // A click on heaton matches no branch below, so setting its value does not write "22" or "-999"
  // into the temperature boxes.
  if (control == "heaton" && event == "GotFocus") return heaton_GotFocus();
  // Only clicks pass here; a branch for another event must stand above.
  if (!click) return;
  if (control == "coolon") return coolon_Click();
  if (control == "HeatLimit") return HeatLimit_Click();
  if (control == "AuxCool") return AuxCool_Click();
  if (control == "ChPara") return ChPara_Click();
  if (control == "extrem_knapp") return extrem_knapp_Click();
  if (control == "hlp") return hlp_Click(index);
  if (control == "sort") return Sort_Click(index);
  if (control == "Setpoint_on") return Setpoint_on_Click(index);
  if (control == "Sollast") return Sollast_Click();
  if (control == "SystemFromFile") return SystemFromFile_Click(index);
  if (control == "Adm") return Adm_Click(index);
  if (control == "Week") return Week_Click(index);
  if (control == "WorkMode") return WorkMode_Click(index);
  if (control == "OK") return Ok_Click(index);
  if (control == "Cancel") return Cancel_Click();
  if (control == "Command_2018") return Command_2018_Click(index);
  // The timer's tick must arrive as "Click" to get this far.
  if (control == "Timer1") return Timer1_Timer();
}

}  // namespace qn7
