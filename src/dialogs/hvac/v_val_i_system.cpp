// QN7_UNBUILT: empty members until their owner builds this file.
#include "dialogs/hvac/v_val_i_dialog.h"

namespace qn7 {

void VValIDialog::SYSTEMVAL_MouseDown(int) {}
void VValIDialog::SYSTEMVAL_Click(int) {}
void VValIDialog::Timer1_Timer() {}
void VValIDialog::workholi_Click() {}
void VValIDialog::workholi_MouseUp() {}
void VValIDialog::Week_Click(int) {}
void VValIDialog::SetEqual() {}
void VValIDialog::WorkMode_Click(int) {}
bool VValIDialog::CheckTemperatures() { return false; }
void VValIDialog::Ok_Click(int) {}
bool VValIDialog::DaySplitOn() const { return false; }
bool VValIDialog::CoolingRequirementOn() const { return false; }
Single VValIDialog::LowestDayTemperature() const { return 0; }
FormAccess* VValIDialog::DesignFlowForm() { return nullptr; }
void VValIDialog::MarkEdited() {}
void VValIDialog::SetOpenerEnabled(bool) {}

}  // namespace qn7
