// The events of the unit's power, priority, fuel and tariff controls and of the menu "Arkiv".
#include <array>
#include <initializer_list>
#include <string>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// The controls answered here besides the ones that take the focus name.
constexpr std::array<const char*, 20> kDataOtherControls = {
    "LimetedPowerInputType", "LimetedSourcePower", "ExaustAirEnergyMax", "AirFlowPart_text", "ExhaustTempText",
    "PictureCal", "CalcHeatFromSource", "Prior1", "Prior2", "Prior3", "WorkMode", "CO2Seek", "fetch",
    "ShowAll", "StdFuels", "SelectThis", "Cancelby", "SetStd", "TaxeOption", "TaxaEdit"};

template <class Names>
bool DataOneOf(const std::string& name, const Names& names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}
// A braced list cannot deduce Names, hence this overload. The explicit template argument selects
// the template; a plain call would come back here without end.
bool DataOneOf(const std::string& name, std::initializer_list<const char*> names) {
  return DataOneOf<std::initializer_list<const char*>>(name, names);
}

// Doubles as the membership test: 0 means the control is no priority control.
Integer DataPriorLevel(const std::string& control) {
  if (control == "Prior1") return 1;
  if (control == "Prior2") return 2;
  if (control == "Prior3") return 3;
  return 0;
}

}  // namespace

// ---- Events -----------------------------------------------------------------------------------

bool HeatSupplyDialog::OnUnitDataEvent(const std::string& control, int index, const std::string& event) {
  // True means the event belongs here, even if nothing was done with it; false lets the caller try
  // elsewhere. The order matters: the menu and the focus bookkeeping come first, then foreign
  // controls are turned away, and the code after that may rely on a unit and a system being
  // present.
  FormAccess& f = Form();
  const bool oldRole = IsOldRole();
  const bool gotFocus = event == "GotFocus";
  const bool click = event == "Click";
  const bool change = event == "Change";
  const bool mouseUp = event == "MouseUp";

  // Files: the menu works on the working copy.
  if (click && DataOneOf(control, {"MNUFile_LoadUnit", "MNUFile_LoadUnits", "MNUFile_SaveUnit", "MNUFile_SaveUnits"})) {
    // Without a working copy the click is still claimed, but no file routine runs.
    if (!WorkSystem || !EditUnit) return true;
    if (control == "MNUFile_LoadUnit")
      MNUFile_LoadUnit_Click();
    else if (control == "MNUFile_LoadUnits")
      MNUFile_LoadUnits_Click();
    else if (control == "MNUFile_SaveUnit")
      MNUFile_SaveUnit_Click();
    else
      MNUFile_SaveUnits_Click();
    return true;
  }

  // The older window's power choice; the newer one's power menu belongs to the heat-pump part.
  const bool powerChoice = oldRole && control == "PowerMenyLista";
  const bool powerBox = DataOneOf(
      control, {"LimetedPower", "LimetedPowerInputTypeData", "LimetedSourcePowerValue_v", "LimetedSourcePowerValue_s"});
  const bool fuelFocusBox = DataOneOf(
      control, {"FuelMenyLista", "PropertySimple_FuelNameShort", "PropertySimple_FuelSort", "PropertySimple_FuelEnergy",
                "PropertySimple_FuelPrice", "PropertySimple_FuelCO2", "UseOwnFuelName"});
  // Done before the check for a unit, so the focus is recorded even while none is being edited.
  // The Change branches further down compare against this name.
  if (gotFocus && (powerChoice || powerBox || fuelFocusBox)) {
    FocusName = control;
    return true;
  }
  if (control == "PropertySimple_FuelName") {
    // Armed only by a key or a mouse press, so text written after the focus came is no edit.
    if (gotFocus)
      FocusName = "PropertySimple_Use";
    else if (event == "KeyPress" || event == "MouseDown")
      FocusName = control;
    else if (change && EditUnit && FocusName == control) {
      // Reached after a key or mouse press in this box. The focus alone leaves another name in
      // FocusName, so the comparison fails until then.
      SetEdit(control);
      EditUnit->Fuel.Name = f.Text(control);
    }
    return true;
  }

  const bool mine = powerChoice || powerBox || fuelFocusBox || DataOneOf(control, kDataOtherControls);
  if (!mine) return false;
  // Comes after the ownership test: a foreign control must get false, whereas one of ours is taken
  // and ignored while there is nothing to edit.
  if (!EditUnit || !WorkSystem) return true;
  PrimärEnergiUnits& u = *EditUnit;

  if (powerChoice) {
    if (click) PowerMenyLista_Click();
    return true;
  }
  if (powerBox) {
    if (change) StoreTypedPower(control);
    return true;
  }
  if (control == "LimetedPowerInputType") {
    // The index is stored as the type itself, so other indexes are dropped. DescribePower runs
    // after the store and can thus read the new type.
    if (mouseUp && (index == 0 || index == 1)) {
      u.LimitedPowerType = static_cast<Integer>(index);
      DescribePower();
    }
    return true;
  }
  if (control == "LimetedSourcePower" || control == "ExaustAirEnergyMax") {
    // One routine serves both switches; the argument is true for LimetedSourcePower and false for
    // ExaustAirEnergyMax.
    if (mouseUp) SourcePowerSwitch_MouseUp(control == "LimetedSourcePower");
    return true;
  }
  if (control == "AirFlowPart_text" || control == "ExhaustTempText") {
    // Unlike the fuel boxes below, these two store on Change without asking FocusName.
    if (change) {
      const Single value = CSng(NumValue(f.Text(control)));
      if (control == "AirFlowPart_text")
        u.LimetedSourcePower_AirFlowPart = value;
      else
        u.LimetedSourcePower_ExhaustTemp = value;
    }
    return true;
  }
  if (control == "PictureCal") {
    if (click && oldRole) PictureCal_Click();
    return true;
  }
  if (control == "CalcHeatFromSource") {
    if (click && Host().CanShowMaxPowerFromFluid()) Host().ShowCalculateMaxPowerFromFluid();
    return true;
  }

  if (const Integer level = DataPriorLevel(control); level != 0) {
    // The priority arrays count from 1, the WorkMode array below from 0; an index outside is
    // claimed but ignored.
    if (index < 1 || index > 3) return true;
    if (click) PriorSet();
    // Click and MouseUp arrive as separate events. SetEdit is tied to MouseUp, so a Click event by
    // itself does not mark an edit; WorkMode follows the same rule.
    if (mouseUp) {
      Prior_MouseUp(level);
      SetEdit(control, index);
    }
    return true;
  }
  if (control == "WorkMode") {
    if (index < 0 || index > 3) return true;
    if (click) WorkMode_Click(static_cast<Integer>(index));
    if (mouseUp) SetEdit(control, index);
    return true;
  }

  // FocusName must name the box, so a Change in a box that does not hold the recorded focus leaves
  // the unit alone.
  if (change && FocusName == control) {
    if (control == "PropertySimple_FuelNameShort") {
      SetEdit(control);
      u.Fuel.NameShort = f.Text(control);
    } else if (control == "PropertySimple_FuelEnergy") {
      SetEdit(control);
      u.Energy = CSng(NumValue(f.Text(control)));
    } else if (control == "PropertySimple_FuelPrice") {
      SetEdit(control);
      u.Price.SetValue(0, CSng(NumValue(f.Text(control))));
    }
  }
  // Runs after the new short name is stored above, and also when the focus test kept it from being
  // stored.
  if (control == "PropertySimple_FuelNameShort" && change) PropertySimple_FuelSort_Change();
  if (control == "PropertySimple_FuelSort") {
    if (change) PropertySimple_FuelSort_Change();
    if (click) PropertySimple_FuelSort_Click();
  }
  if (control == "FuelMenyLista" && click) FuelMenyLista_Click();
  if (control == "UseOwnFuelName" && click) {
    // The flag is copied on each click, but it counts as an edit only once the controls are filled
    // and the box has the focus.
    if (ControlsFilled == 1 && FocusName == control) SetEdit(control);
    u.UseOwnFuel = CInt(f.Value(control));
  }
  // What remains are buttons and lists that answer to Click alone.
  if (!click) return true;
  if (control == "fetch")
    fetch_Click();
  else if (control == "ShowAll")
    ShowAll_Click();
  else if (control == "StdFuels")
    StdFuels_Click();
  else if (control == "SelectThis")
    SelectThis_Click();
  else if (control == "Cancelby")
    Cancelby_Click();
  else if (control == "SetStd")
    SetStd_Click();
  else if (control == "TaxeOption")
    TaxeOption_Click(static_cast<Integer>(index));
  else if (control == "TaxaEdit")
    TaxaEdit_Click();
  return true;
}

}  // namespace qn7
