// The older sheet's load, inputs, settings, help and printing (placeholder bodies until they land).
#include "dialogs/regulation/older_energy_sheet.h"

namespace qn7 {

OlderSheetLinks& olderSheetLinks() {
  static OlderSheetLinks links;
  return links;
}

void BBRText12_Sheet::Form_Load(FormAccess&) {}
std::int32_t BBRText12_Sheet::BBRCOLOR(Integer) { return 0x00FFFFFF; }
Integer BBRText12_Sheet::ZI2006(Integer) { return 0; }
Integer BBRText12_Sheet::ZI2008(Integer) { return 0; }
void BBRText12_Sheet::ShowLightPartText(FormAccess&) {}
void BBRText12_Sheet::ShowAuxPartText(FormAccess&) {}
void BBRText12_Sheet::SetAvFlowFromChoice(FormAccess&) {}
void BBRText12_Sheet::Atemp_Change(FormAccess&) {}
void BBRText12_Sheet::InstallPower_Change(FormAccess&) {}
void BBRText12_Sheet::MyCool_Change(FormAccess&) {}
void BBRText12_Sheet::Edi_Click(FormAccess&, int) {}
void BBRText12_Sheet::BBRhelp_MouseUp(FormAccess&) {}
void BBRText12_Sheet::LightPartFVal_Change(FormAccess&) {}
void BBRText12_Sheet::AuxPartFVal_Change(FormAccess&) {}
void BBRText12_Sheet::FlowSel_MouseUp(FormAccess&, int) {}
void BBRText12_Sheet::AvFlow_Change(FormAccess&) {}
void BBRText12_Sheet::Primenergy_Click(FormAccess&) {}
void BBRText12_Sheet::BostadInfoCommand_Click(FormAccess&) {}
void BBRText12_Sheet::LokalinfoCommand_Click(FormAccess&) {}
bool BBRText12_Sheet::OK_Settings_Click(FormAccess&) { return false; }
bool BBRText12_Sheet::ok_Click(FormAccess&) { return false; }
bool BBRText12_Sheet::StoreSettings(FormAccess&) { return false; }
void BBRText12_Sheet::SetMenuEs(FormAccess&, bool) {}
void BBRText12_Sheet::Help_Click(FormAccess&, int) {}
void BBRText12_Sheet::HelpOk_Click(FormAccess&, int) {}
void BBRText12_Sheet::HelpTimer_Timer(FormAccess&) {}
void BBRText12_Sheet::CmdPrint_Click(FormAccess&) {}
void BBRText12_Sheet::Print_Click(FormAccess&) {}
void BBRText12_Sheet::ViewInfo_Click(FormAccess&) {}
void BBRText12_Sheet::ViewInfo_BBR_Click(FormAccess&) {}
void BBRText12_Sheet::ShowSetting_Click(FormAccess&) {}
void BBRText12_Sheet::Timer1_Timer(FormAccess&) {}
void BBRText12_Sheet::Fyll(FormAccess&, const char*) {}
void BBRText12_Sheet::UpdateCommands(FormAccess&) {}

}  // namespace qn7
