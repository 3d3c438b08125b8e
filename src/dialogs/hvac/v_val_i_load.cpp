// QN7_UNBUILT: empty members until their owner builds this file.
#include "dialogs/hvac/v_val_i_dialog.h"

namespace qn7 {

void VValIDialog::Form_Load() {}
void VValIDialog::Form_Activate() {}
void VValIDialog::Form_Unload() {}
void VValIDialog::Cancel_Click() {}
void VValIDialog::Command_2018_Click(int) {}
void VValIDialog::coolon_Click() {}
void VValIDialog::heaton_GotFocus() {}
void VValIDialog::HeatLimit_Click() {}
void VValIDialog::AuxCool_Click() {}
void VValIDialog::ChPara_Click() {}
void VValIDialog::extrem_knapp_Click() {}
void VValIDialog::CollaVadring() {}
void VValIDialog::hlp_Click(int) {}
void VValIDialog::Sort_Click(int) {}
void VValIDialog::Setpoint_on_Click(int) {}
void VValIDialog::tvarde_Change(int) {}
void VValIDialog::Sollast_Click() {}
void VValIDialog::SystemFromFile_Click(int) {}
void VValIDialog::Adm_Click(int) {}
void VValIDialog::FileSave(int) {}

}  // namespace qn7
