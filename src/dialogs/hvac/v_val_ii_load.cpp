// QN7_UNBUILT: empty members until their owner builds this file.
#include "dialogs/hvac/v_val_ii_dialog.h"

namespace qn7 {

void VValIIDialog::Form_Load() {}
void VValIIDialog::Form_Activate() {}
void VValIIDialog::Ok_Click() {}
void VValIIDialog::Cancel_Click() {}
void VValIIDialog::Form_Unload() {}
void VValIIDialog::ChPara_Click() {}
void VValIIDialog::SelectSystem(int, int) {}
void VValIIDialog::Setting_Click(int) {}
void VValIIDialog::OpenSystemDetails(int) {}
void VValIIDialog::SettingWindows_Click(int) {}
void VValIIDialog::SplitWorkdayAndHoloday_Click() {}
void VValIIDialog::ShowHolyday(bool) {}
void VValIIDialog::hlp_Click(int) {}
void VValIIDialog::ShowHelp(int, const std::string&, int) {}
void VValIIDialog::Command_2018_Click(int) {}
void VValIIDialog::Sollast_Click() {}
bool VValIIDialog::DaySplitOn() const { return false; }
bool VValIIDialog::CoolingRequirementOn() const { return false; }
Single VValIIDialog::LowestDayTemperature() const { return 0; }
FormAccess* VValIIDialog::DesignFlowForm() { return nullptr; }
void VValIIDialog::MarkEdited() {}
void VValIIDialog::SetOpenerEnabled(bool) {}

}  // namespace qn7
