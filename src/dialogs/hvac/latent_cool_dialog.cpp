#include "dialogs/hvac/latent_cool_dialog.h"

#include "dialogs/hvac/typed_number.h"
#include "model/climate/climate_class.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Single kLatentStandard = 0.3f;
constexpr Single kLatentHumid = 0.7f;
constexpr char kLatentOptions[] = "OptionD";
constexpr char kLatentOwnValue[] = "OptionDvalue";

bool LatentOptionSet(FormAccess& form, int index) { return form.Value(ControlId(kLatentOptions, index)) != 0; }

}  // namespace

LatentCoolChoice LatentCoolChoiceFor(Single factor) {
  if (factor == kLatentStandard) return {0, {}};
  if (factor != kLatentHumid) return {2, CStr(factor)};
  return {1, {}};
}

void LatentCool_Form_Load(FormAccess& form) {
  const LatentCoolChoice choice = LatentCoolChoiceFor(MyClimate().Fuktkompensering);
  if (choice.option == 2) form.SetText(kLatentOwnValue, choice.ownValue);
  form.SetValue(ControlId(kLatentOptions, choice.option), -1);
}

bool LatentCool_ok_Click(FormAccess& form) {
  Single& factor = MyClimate().Fuktkompensering;
  if (LatentOptionSet(form, 0)) {
    factor = kLatentStandard;
  } else if (LatentOptionSet(form, 1)) {
    factor = kLatentHumid;
  } else if (LatentOptionSet(form, 2)) {
    const std::string text = form.Text(kLatentOwnValue);
    if (!Trim(text).empty() && !HoldsTypedNumber(text)) {
      MsgBox(popt().Language().Strings(kTypedNoNumberText), vbOKOnly | vbExclamation);
      return false;
    }
    factor = CSng(CDbl(NumValue(text)));
  }
  return true;
}

}  // namespace qn7
