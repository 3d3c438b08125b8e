// The unit list of the heat supply dialog: the count, the selection, the order, adding and
// removing units, and the newer window's time-control options.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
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

std::string HeatSupplyUnitsText(Integer n) { return popt().Language().Strings(n); }

constexpr Integer kHeatSupplyMaxUnits = 25;

}  // namespace

void HeatSupplyDialog::RebuildUnitList(Integer count) {
  form_.Clear("SelectSystem");
  for (Integer i = 1; i <= count; ++i) {
    if (!WorkSystem->HasUnit(i)) WorkSystem->SetUnit(i, std::make_shared<PrimärEnergiUnits>());
    form_.AddItem("SelectSystem", ShownUnitName(WorkSystem->Unit(i)));
  }
}

void HeatSupplyDialog::NrOfUnits_Change() {
  Integer a = CInt(NumValue(form_.Text("NrOfUnits")));
  const bool several = a > 1;
  for (const char* name : {"enhet", "NrI", "downarrow", "PrioritetLabel", "SelectSystemLabel", "SelectSystem"})
    form_.SetVisible(name, several || DebugFlag);
  form_.SetVisible("SubUnit", several);
  form_.SetVisible("AddUnit", !several || a < kHeatSupplyMaxUnits);
  if (!several) a = 1;
  WorkSystem->NrOfUnits = a;
  RebuildUnitList(a);
  form_.SetListIndex("SelectSystem", a - 1);
  if (EditUnitNr != SelectedUnitNr) SelectSystem_Click();
}

void HeatSupplyDialog::SelectSystem_Click() {
  if (IgnoreSelectClick) {
    IgnoreSelectClick = false;
    if (IsOldRole()) check_OBSTEXT(0);
    return;
  }
  const int picked = form_.ListIndex("SelectSystem");
  if (SkipHitchCheck) {
    SkipHitchCheck = false;
  } else {
    // Edits go into the unit shown so far: SelectedUnitNr still names it.
    Check_HitchUnit();
    IgnoreSelectClick = true;
    if (picked < form_.ListCount("SelectSystem")) form_.SetListIndex("SelectSystem", picked);
    IgnoreSelectClick = false;
    const int li = form_.ListIndex("SelectSystem");
    const int count = form_.ListCount("SelectSystem");
    form_.SetVisible("MoveUp", li > 0 && count > 1);
    form_.SetVisible("MoveDown", li >= 0 && li < count - 1 && count > 1);
    if (li < 0) return;
    SelectedUnitNr = static_cast<Integer>(li + 1);
    if (!WorkSystem->HasUnit(SelectedUnitNr)) WorkSystem->SetUnit(SelectedUnitNr, std::make_shared<PrimärEnergiUnits>());
    if (EditUnitNr != SelectedUnitNr) {
      // The solar-cell panel is filled anew for the unit now shown; a click on the unit shown
      // keeps it, so typed priorities are still stored.
      SolarLoaded = false;
      SolarUseReady = false;
      DisscardEdits_Click();
    }
  }
  if (SelectedUnitNr >= 1 && WorkSystem->HasUnit(SelectedUnitNr)) {
    const PrimärEnergiUnits& unit = WorkSystem->Unit(SelectedUnitNr);
    // The unit named as the short results name it, by its number in the supply and its name; the
    // type's code number told the user nothing beside the list's "Unit:2 ..." of another number.
    form_.SetCaption("NrI", CStr(SelectedUnitNr) + " " + WithoutProposedNumber(ShownUnitName(unit)));
  }
  if (IsOldRole()) check_OBSTEXT(0);
}

void HeatSupplyDialog::MoveUp_Click() {
  const int li = form_.ListIndex("SelectSystem");
  if (li < 1) return;
  Check_HitchUnit();
  WorkSystem->SwitchUnit(static_cast<Integer>(li), static_cast<Integer>(li + 1));
  NrOfUnits_Change();
  form_.SetListIndex("SelectSystem", li - 1);
}

void HeatSupplyDialog::MoveDown_Click() {
  const int li = form_.ListIndex("SelectSystem");
  if (li < 0) return;
  Check_HitchUnit();
  WorkSystem->SwitchUnit(static_cast<Integer>(li + 1), static_cast<Integer>(li + 2));
  NrOfUnits_Change();
  // The newer window follows the moved unit; the older one stays on the place.
  const int row = IsOldRole() ? li : li + 1;
  if (row < form_.ListCount("SelectSystem")) form_.SetListIndex("SelectSystem", row);
}

void HeatSupplyDialog::AddUnit_Click() {
  if (WorkSystem->NrOfUnits >= kHeatSupplyMaxUnits) {
    MsgBox(HeatSupplyUnitsText(5501));
    return;
  }
  Check_HitchUnit();
  NewUnitNameTyped = false;
  const int before = form_.ListIndex("SelectANewUnitTypelist");
  SafeSetList("SelectANewUnitTypelist", 3);
  if (form_.ListIndex("SelectANewUnitTypelist") == before) SelectANewUnitTypelist_Click();
  form_.Clear("SelectANewUnitReorder");
  const int rows = form_.ListCount("SelectSystem");
  for (int r = 0; r < rows; ++r) form_.AddItem("SelectANewUnitReorder", form_.List("SelectSystem", r));
  if (rows > 0) form_.SetListIndex("SelectANewUnitReorder", 0);
  form_.SetValue(ControlId("SelectANewUnitPrioritet", 0), -1);
  form_.SetVisible("SelectANewUnitPic", true);
}

void HeatSupplyDialog::SelectANewUnitTypelist_Click() {
  if (NewUnitNameTyped) return;
  form_.SetText("SelectANewUnitText", HeatSupplyUnitsText(kProposedUnitWordText) + ":" + CStr(static_cast<Integer>(WorkSystem->NrOfUnits + 1)) +
                                          " " + form_.Text("SelectANewUnitTypelist"));
}

void HeatSupplyDialog::SelectANewUnitText_Change() {
  if (FocusName == "SelectANewUnitText") NewUnitNameTyped = true;
}

void HeatSupplyDialog::SelectANewUnitPicOk_Click() {
  if (WorkSystem->NrOfUnits >= kHeatSupplyMaxUnits) {
    MsgBox(HeatSupplyUnitsText(5501));
    form_.SetVisible("SelectANewUnitPic", false);
    return;
  }
  DialogReady = false;
  const Integer n = static_cast<Integer>(WorkSystem->NrOfUnits + 1);
  WorkSystem->NrOfUnits = n;
  if (IsOldRole()) WorkSystem->UnitNr = n;
  if (!WorkSystem->HasUnit(n)) WorkSystem->SetUnit(n, std::make_shared<PrimärEnergiUnits>());
  Primärenergi::UnitRef added = WorkSystem->UnitPtr(n);
  const int r = form_.ListIndex("SelectANewUnitReorder");
  const bool after = form_.Value(ControlId("SelectANewUnitPrioritet", 1)) != 0;
  const Integer pos = static_cast<Integer>(std::clamp(after ? r + 2 : r + 1, 1, static_cast<int>(n)));
  for (Integer i = n; i > pos; --i) WorkSystem->Units(i) = WorkSystem->Units(i - 1);
  WorkSystem->Units(pos) = added;

  PrimEnergyData& catalogue = HeatCatalogue();
  added->Heater_Nr = static_cast<Integer>(catalogue.Heaters.IndexStart + form_.ListIndex("SelectANewUnitTypelist"));
  added->SetStandardValues(catalogue, added->Heater_Nr);
  added->FuelNr = catalogue.Heaters.Unit(added->Heater_Nr).HeatersFuelNr();
  added->FuelCO2 = catalogue.Fuels.Unit(added->FuelNr).FuelsCO2();
  // The standard values name the unit after its heater; the name given in the panel wins.
  added->Name = form_.Text("SelectANewUnitText");

  RebuildUnitList(n);
  SetTextAndChange("NrOfUnits", CStr(n));
  // The new unit is loaded also when the unit shown before had its place.
  EditUnitNr = -99;
  SelectAndClick("SelectSystem", pos - 1);
  form_.SetVisible("SelectANewUnitPic", false);
  if (IsOldRole()) form_.SetVisible("Apply", true);
  for (const char* name : {"SubUnit", "AddUnit", "MoveUp", "MoveDown"}) form_.SetVisible(name, false);
  Apply_Click();
  DialogReady = true;
}

void HeatSupplyDialog::SelectANewUnitCancel_Click() { form_.SetVisible("SelectANewUnitPic", false); }

void HeatSupplyDialog::SubUnit_Click() {
  const Integer p = SelectedUnitNr;
  const int c = form_.ListCount("SelectSystem");
  // The last unit stays: the button is hidden then.
  if (c <= 1 || p < 1 || p > c) return;
  const std::string prompt = HeatSupplyUnitsText(5478) + CStr(p) + " " + ShownUnitName(*EditUnit) + "?";
  if (MsgBox(prompt, vbYesNo, HeatSupplyUnitsText(5451)) != vbYes) {
    if (IsOldRole()) form_.SetText("NrOfUnits", CStr(WorkSystem->UnitNr));
    return;
  }
  // The older window drops the removed unit's edits unasked; the newer one asks first.
  if (IsOldRole()) {
    EditsPending = false;
  } else {
    Check_HitchUnit();
  }
  for (Integer i = p; i < c; ++i) WorkSystem->Units(i) = WorkSystem->Units(i + 1);
  WorkSystem->Units(static_cast<Integer>(c)).reset();
  WorkSystem->UnitNr = static_cast<Integer>(c - 1);
  RebuildUnitList(WorkSystem->UnitNr);
  EditsPending = false;
  EditUnitNr = -99;
  if (IsOldRole()) {
    SetListIndexOrFirst("SelectSystem", c - 2);
    SelectSystem_Click();
  }
  SetTextAndChange("NrOfUnits", CStr(WorkSystem->UnitNr));
}

void HeatSupplyDialog::SplitOptions_Click() {
  const bool split = form_.Value("DygnsuppdelningCheck") == 1 || form_.Value("Vardag_Helg_UppdelningCheck") == 1;
  form_.SetVisible("DygnsuppdelningEgenskaperCommand", split);
}

void HeatSupplyDialog::DygnsuppdelningEgenskaperCommand_Click() {
  // The window edits a copy; nothing of it comes back into the dialog's units.
  const PrimärEnergiUnits copy(*EditUnit);
  host_.ShowTimeControl(copy);
}

}  // namespace qn7
