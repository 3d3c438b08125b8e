#include "dialogs/common/result_names_dialog.h"

#include <string>

#include "calc/run_driver.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The same run as the input dialogs make after a change.
void RecalculateWithNames() { D____M_A_I_N(Variant(true), Variant(true), true, MyPrimEnergy(), 1, 0); }

// A names file that cannot be written is reported; the names stay in use for this session.
void SaveNamesFile() {
  try {
    customNames().SaveTextFile();
  } catch (const RuntimeError& e) {
    MsgBox(popt().Language().Strings(kNamesNotSavedText) + "\n" + e.Description(), vbOKOnly | vbExclamation);
  }
}

}  // namespace

void Benämningar_Form_Load(FormAccess& form) {
  const BenämningarClass& names = customNames();
  for (Integer i = 0; i < names.AntalBenämningar(); ++i) {
    form.SetText(ControlId("text", i), names.Benämning_Mitt_Nr(i));
    form.SetValue(ControlId("Check1", i), names.Benämning_ChangeAll(i) == 1 ? 1 : 0);
  }
  for (Integer j = 0; j < kResultNameWordPairs; ++j) {
    form.SetText(ControlId("OrgText", j), names.Benämning_Org_Nr(kFirstWordPairItem + j));
    form.SetText(ControlId("NyText", j), names.Benämning_Mitt_Nr(kFirstWordPairItem + j));
  }
}

void Benämningar_ok_Click(FormAccess& form) {
  BenämningarClass& names = customNames();
  names.UseThis = true;
  for (Integer i = 0; i < BenämningarClass::kStandardItems; ++i) {
    names.SetBenämning_Mitt_Nr(i, form.Text(ControlId("text", i)));
    // A grey check box (value 2) is not ticked.
    names.SetBenämning_ChangeAll(i, form.Value(ControlId("Check1", i)) == 1 ? 1 : 0);
  }
  for (Integer j = 0; j < kResultNameWordPairs; ++j) {
    names.SetBenämning_Org_Nr(kFirstWordPairItem + j, form.Text(ControlId("OrgText", j)));
    names.SetBenämning_Mitt_Nr(kFirstWordPairItem + j, form.Text(ControlId("NyText", j)));
  }
  SaveNamesFile();
  YearResult().Rename();
  RecalculateWithNames();
}

void Benämningar_reset_Click() {
  customNames().UseThis = false;
  SaveNamesFile();
  RecalculateWithNames();
}

}  // namespace qn7
