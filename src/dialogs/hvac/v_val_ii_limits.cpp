// QN7_UNBUILT: empty members until their owner builds this file.
#include "dialogs/hvac/v_val_ii_dialog.h"

namespace qn7 {

void VValIIDialog::CoolDemand_Day_Click(int) {}
void VValIIDialog::CoolDemand_Day_MouseUp(int) {}
void VValIIDialog::CoolDemand_Night_Click(int) {}
void VValIIDialog::CoolDemand_Night_MouseUp(int) {}
void VValIIDialog::PowerLimit_Click(int) {}
void VValIIDialog::PowerLimit_MouseUp(int) {}
void VValIIDialog::PowerLimit_On_Click(int, int) {}
void VValIIDialog::PowerLimit_On_MouseUp(int, int) {}
void VValIIDialog::PowerLimit_Value_Change(int, int) {}
void VValIIDialog::PowerLimit_Value_GotFocus(int, int) {}
void VValIIDialog::Temp_Change(const std::string&) {}
void VValIIDialog::SetValueColor() {}
void VValIIDialog::Adm_Click(int) {}
void VValIIDialog::SystemFromFile_Click(int) {}
void VValIIDialog::Command1_Click() {}
void VValIIDialog::Command2_Click() {}
void VValIIDialog::Command3_Click() {}
void VValIIDialog::Filesearch_Click() {}
void VValIIDialog::AdmCancel_Click() {}
void VValIIDialog::FileSave(int) {}
std::vector<ClimateSystemFileEntry>& ClimateSystemFilesRemembered() { static std::vector<ClimateSystemFileEntry> files; return files; }

}  // namespace qn7
