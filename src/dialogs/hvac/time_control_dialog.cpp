/*
 * Carries the day-time control settings of a heat production unit between the model and the form's
 * controls. The form edits a copy: TidstyrningCopyUnit fills it, and TidstyrninsForm_Load reads
 * the shown state from it. TidstyrninsForm_Ok then writes the unit from the shown values, taking
 * only the pattern number and the name from the copy. The links object is shared state; until its
 * functions are installed, they are empty and have to be tested before a call.
 */
#include "dialogs/hvac/time_control_dialog.h"

#include <string_view>

#include "common/app_state.h"
#include "common/window_state.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

TidstyrningLinks& tidstyrningLinks() {
  static TidstyrningLinks links;
  return links;
}

void TidstyrningCopyUnit(PrimärEnergiUnits& myEditData, const PrimärEnergiUnits& unit) {
  myEditData.CopyOf(unit);
  myEditData.DayTimeControlPatternNr = unit.DayTimeControlPatternNr;
  myEditData.DayTimeControlWorkdayHollydayDiff = unit.DayTimeControlWorkdayHollydayDiff;
  myEditData.DayTimeControlWorkday_Usage = unit.DayTimeControlWorkday_Usage;
  myEditData.DayTimeControlHollyday_Usage = unit.DayTimeControlHollyday_Usage;
}

// A pattern number above 0 ticks the day division, while only the value 1 ticks the workday and
// holiday split: pattern 3 with a split value of 0 gives true and false.
TidstyrningTexts TidstyrninsForm_Load(const PrimärEnergiUnits& myEditData) {
  TidstyrningTexts t;
  t.VardagHelg = myEditData.DayTimeControlWorkdayHollydayDiff == 1;
  t.Dygnsuppdelning = myEditData.DayTimeControlPatternNr > 0;
  t.Vardagsdrift = CStr(myEditData.DayTimeControlWorkday_Usage);
  t.Helgdrift = CStr(myEditData.DayTimeControlHollyday_Usage);
  return t;
}

void TidstyrninsForm_Ok(const TidstyrningTexts& shown, const PrimärEnergiUnits& myEditData, PrimärEnergiUnits& unit,
                        Primärenergi& supply) {
  const Single workday = CSng(NumValue(std::string_view(shown.Vardagsdrift)).ToDouble());
  const Single holiday = CSng(NumValue(std::string_view(shown.Helgdrift)).ToDouble());
  Integer pattern = 0;
  if (shown.Dygnsuppdelning) {
    pattern = myEditData.DayTimeControlPatternNr;
    // Reached only with the division ticked, so clearing the box never creates a pattern in the
    // supply.
    if (pattern < 1) pattern = supply.SetNew_DayTimeControlPattern(0, myEditData.Name);
  }
  SetIfChanged(unit.DayTimeControlPatternNr, Variant(pattern));
  SetIfChanged(unit.DayTimeControlWorkdayHollydayDiff, Variant(Integer{shown.VardagHelg ? Integer{1} : Integer{0}}));
  SetIfChanged(unit.DayTimeControlWorkday_Usage, Variant(workday));
  SetIfChanged(unit.DayTimeControlHollyday_Usage, Variant(holiday));
}

void TidstyrninsForm_DelSh_Change() {
  if (MsgBox(popt().Language().Strings(kTidstyrningRemoveText), vbYesNo) == vbYes) {
    // An empty link counts as no schedule group: nothing is removed, but the change flag below is
    // still raised.
    ShemaGrupp* group = tidstyrningLinks().ProjectShemas ? tidstyrningLinks().ProjectShemas() : nullptr;
    if (group != nullptr) group->RemoveShema(runTables().USERDAY_I, 0, 1, 1);
  }
  appState().Pl_InputChanged = true;
}

}  // namespace qn7
