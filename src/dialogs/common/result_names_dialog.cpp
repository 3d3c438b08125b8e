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
#include "storage/change_stamp.h"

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

namespace {

// True while the window shows the names as they are stored, nothing typed or ticked.
bool ResultNamesAsShown(const FormAccess& form, const BenämningarClass& names) {
  for (Integer i = 0; i < BenämningarClass::kStandardItems; ++i)
    if (form.Text(ControlId("text", i)) != names.Benämning_Mitt_Nr(i) ||
        (form.Value(ControlId("Check1", i)) == 1 ? 1 : 0) != names.Benämning_ChangeAll(i))
      return false;
  for (Integer j = 0; j < kResultNameWordPairs; ++j)
    if (form.Text(ControlId("OrgText", j)) != names.Benämning_Org_Nr(kFirstWordPairItem + j) ||
        form.Text(ControlId("NyText", j)) != names.Benämning_Mitt_Nr(kFirstWordPairItem + j))
      return false;
  return true;
}

// True when the names hold nothing of the user's own: every item keeps its standard name, the
// language's or the Swedish word every language starts from (in English, put in use, it would
// rename "Facades" to "Fasader"), and no word pair replaces a word by another.
bool ResultNamesRenameNothing(const BenämningarClass& names) {
  for (Integer i = 0; i < BenämningarClass::kStandardItems; ++i) {
    const std::string& name = names.Benämning_Mitt_Nr(i);
    if (name != names.Benämning_Org_Nr(i) && name != BenämningarClass::DefaultName(i)) return false;
  }
  for (Integer j = 0; j < kResultNameWordPairs; ++j) {
    const std::string& from = names.Benämning_Org_Nr(kFirstWordPairItem + j);
    if (!from.empty() && names.Benämning_Mitt_Nr(kFirstWordPairItem + j) != from) return false;
  }
  return true;
}

}  // namespace

void Benämningar_ok_Click(FormAccess& form) {
  BenämningarClass& names = customNames();
  // An OK on the names as shown changes nothing: names in use stay, names that would rename
  // nothing are not put in use, and the project stays as it was.
  if (ResultNamesAsShown(form, names) && (names.UseThis || ResultNamesRenameNothing(names))) return;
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
  // The project file keeps the names: an edit of them is an edit of the project, to be saved and
  // undone as any other.
  MarkProjectChanged();
  YearResult().Rename();
  RecalculateWithNames();
}

void Benämningar_reset_Click() {
  BenämningarClass& names = customNames();
  const bool wasInUse = names.UseThis;
  names.UseThis = false;
  SaveNamesFile();
  if (wasInUse) MarkProjectChanged();
  RecalculateWithNames();
}

}  // namespace qn7
