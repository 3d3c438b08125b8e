/*
 * Option clicks write straight into the caller's two zone variables through references, so a
 * choice counts before Ok, while the ask setting is stored only by Command2_Click.
 */
#include "dialogs/regulation/bbr_ask_dialog.h"

#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

void BBRASK_Dialog::Form_Load(FormAccess& form) { form.SetValue("BBRZon", popt().GetBBRZone != 0 ? 1 : 0); }

void BBRASK_Dialog::BBR2008_Option_Click(Integer index) {
  // An index outside 0..2 leaves the zone as it was.
  if (index >= 0 && index <= 2) zone2008_ = static_cast<Integer>(index + 1);
}

void BBRASK_Dialog::BBR2006_Option_Click(Integer index) {
  if (index >= 0 && index <= 1) zone2006_ = static_cast<Integer>(index + 1);
}

void BBRASK_Dialog::Command2_Click(FormAccess& form) { popt().GetBBRZone = form.Value("BBRZon") != 0 ? 1 : 0; }

void BBRASK_Dialog::Command3_Click() {
  zone2006_ = 0;
  zone2008_ = 0;
}

}  // namespace qn7
