/*
 * Moves one production unit's name, solar-cell flag, power and efficiency curves and limits
 * between its fields and the dialog. Numbers travel as text through FormAccess, while curve points
 * go through the dialog's own tables, of which the first NrOfSetPointP or NrOfSetPointE entries
 * count. The limits are described once, in tables of member pointers that both directions walk, so
 * a box and its field cannot be paired differently on the way out and back. Filling the dialog
 * also calls its click procedures, which set what the panel shows; reading back calls none.
 */
#include "model/supply/unit_dialog_binding.h"

#include <string>
#include <utility>

#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// The dialog has no control of this name; the solar-cell flag then stays out of the transfer.
constexpr char kSolarCellFlagBox[] = "selel";

Single BoxSingle(const FormAccess& form, const char* box) { return CSng(NumValue(form.Text(box))); }
Integer BoxInteger(const FormAccess& form, const char* box) { return CInt(NumValue(form.Text(box)).ToDouble()); }
Integer CheckValue(const FormAccess& form, const char* box) { return CInt(form.Value(box)); }

// One limit group of the panel: a check box and the text boxes it enables, each bound to a field.
template <class U>
struct LimitGroup {
  const char* check;
  // A pointer to member, so the constexpr tables name a field without a unit; `u.*group.flag`
  // applies it to the unit at hand.
  Integer U::*flag;
  const char* box1;
  Single U::*field1;
  const char* box2;  // nullptr for a group of one box
  // Null together with box2. Applying a null member pointer is undefined, so box2 is tested before
  // this is used.
  Single U::*field2;
};

using BoundUnit = PrimärEnergiUnits;

// Box and field names differ in places: the box MinPowerTemp holds MinTempP, and MinPowerTempP
// holds MinTempPP.
constexpr LimitGroup<BoundUnit> kPowerGroups[] = {
    {"MinPowerCH", &BoundUnit::MinPowerCH, "MinPower", &BoundUnit::MinPower, nullptr, nullptr},
    {"MaxPowerCH", &BoundUnit::MaxPowerCH, "MaxPower", &BoundUnit::MaxPower, "MaxXPower", &BoundUnit::MaxXPower},
    {"MinPowerTempCH", &BoundUnit::MinPowerTempCH, "MinPowerTemp", &BoundUnit::MinTempP, "MinPowerTempP",
     &BoundUnit::MinTempPP},
    {"MaxPowerTempCH", &BoundUnit::MaxPowerTempCH, "MaxPowerTemp", &BoundUnit::MaxTempP, "MaxPowerTempP",
     &BoundUnit::MaxTempPP},
};
constexpr LimitGroup<BoundUnit> kEffiGroups[] = {
    {"MinEffiCH", &BoundUnit::MinEffiCH, "MinEffi", &BoundUnit::MinEffi, nullptr, nullptr},
    {"MaxEffiCH", &BoundUnit::MaxEffiCH, "MaxEffi", &BoundUnit::MaxEffi, nullptr, nullptr},
    {"MinEffiTempCH", &BoundUnit::MinEffiTempCH, "MinEffiTemp", &BoundUnit::MinTempE, "MinEffiTempE",
     &BoundUnit::MinTempEE},
    {"MaxEffiTempCH", &BoundUnit::MaxEffiTempCH, "MaxEffiTemp", &BoundUnit::MaxTempE, "MaxEffiTempE",
     &BoundUnit::MaxTempEE},
};

using ClickHandler = void (SystemDialog::*)();
// Paired with kPowerGroups by position: index 2 is MinPowerTempCH in both. Reordering one table
// alone would run the wrong check box's procedure.
constexpr ClickHandler kPowerClicks[] = {&SystemDialog::MinPowerCH_Click, &SystemDialog::MaxPowerCH_Click,
                                         &SystemDialog::MinPowerTempCH_Click, &SystemDialog::MaxPowerTempCH_Click};
constexpr ClickHandler kEffiClicks[] = {&SystemDialog::MinEffiCH_Click, &SystemDialog::MaxEffiCH_Click,
                                        &SystemDialog::MinEffiTempCH_Click, &SystemDialog::MaxEffiTempCH_Click};

// Both arrays share N, so a group added without its click procedure does not compile; their order
// is not checked.
template <std::size_t N>
void GroupsToForm(const BoundUnit& u, SystemDialog& dialog, const LimitGroup<BoundUnit> (&groups)[N],
                  const ClickHandler (&clicks)[N]) {
  FormAccess& form = dialog.Form();
  for (std::size_t g = 0; g < N; ++g) {
    const LimitGroup<BoundUnit>& group = groups[g];
    // The check box is set first because the click procedure that follows shows or hides the text
    // boxes by its state.
    form.SetValue(group.check, u.*group.flag);
    (dialog.*clicks[g])();
    form.SetText(group.box1, CStr(u.*group.field1));
    if (group.box2 != nullptr) form.SetText(group.box2, CStr(u.*group.field2));
  }
}

template <std::size_t N>
void GroupsFromForm(BoundUnit& u, const FormAccess& form, const LimitGroup<BoundUnit> (&groups)[N]) {
  for (const LimitGroup<BoundUnit>& group : groups) {
    u.*group.flag = CheckValue(form, group.check);
    // Read whether or not the box is ticked, so a limit switched off keeps its number.
    u.*group.field1 = BoxSingle(form, group.box1);
    if (group.box2 != nullptr) u.*group.field2 = BoxSingle(form, group.box2);
  }
}

}  // namespace

void PrimärEnergiUnits::SetDataToForm(SystemDialog& Dialog) const {
  FormAccess& form = Dialog.Form();
  form.SetText({"OptionText", 0}, ShownUnitName(*this));
  Dialog.SetPrior();
  if (form.HasControl(kSolarCellFlagBox)) form.SetValue(kSolarCellFlagBox, NoLimitSolarCell);
  form.SetText("NrOfPointP", CStr(NrOfSetPointP));
  // Points are numbered from 1, and a count of 0 copies none. Entries above the count keep what
  // the dialog's table held before.
  for (Integer i = 1; i <= NrOfSetPointP; ++i) {
    Dialog.TempP(i) = TempP.at(i);
    Dialog.POwer(i) = POwer.at(i);
  }
  // The field picks the option button: PowerType 2 sets PowerType(2) to -1, the value of a
  // selected button.
  form.SetValue({"PowerType", PowerType}, -1);
  Dialog.PowerType_Click(PowerType);
  form.SetText("PPower", CStr(SPower));
  GroupsToForm(*this, Dialog, kPowerGroups, kPowerClicks);
  form.SetText("NrOfPointE", CStr(NrOfSetPointE));
  for (Integer i = 1; i <= NrOfSetPointE; ++i) {
    Dialog.TempE(i) = TempE.at(i);
    Dialog.Effi(i) = Effi.at(i);
  }
  form.SetValue({"EffiType", EffiType}, -1);
  Dialog.EffiType_Click(EffiType);
  form.SetText("SEffi", CStr(SEffi));
  GroupsToForm(*this, Dialog, kEffiGroups, kEffiClicks);
}

void PrimärEnergiUnits::GetDataFromForm(SystemDialog& Dialog) {
  FormAccess& form = Dialog.Form();
  // Gathered in a copy: a control that is missing or a number that does not fit leaves the unit
  // as it was.
  PrimärEnergiUnits read(*this);
  read.Name = StoredUnitName(form.Text({"OptionText", 0}), *this);
  // Without the control, the copy keeps the unit's present flag.
  if (form.HasControl(kSolarCellFlagBox)) read.NoLimitSolarCell = CheckValue(form, kSolarCellFlagBox);
  read.NrOfSetPointP = BoxInteger(form, "NrOfPointP");
  // Runs to the count just read from the form, not the unit's old one. With 3 entered, points 1 to
  // 3 are replaced and later ones stay; a count beyond the tables raises an error before the unit
  // is assigned.
  for (Integer i = 1; i <= read.NrOfSetPointP; ++i) {
    read.TempP.at(i) = Dialog.TempP(i);
    read.POwer.at(i) = Dialog.POwer(i);
  }
  read.PowerType = SelectedOptionIndex(form, "PowerType", 0, 4);
  read.SPower = BoxSingle(form, "PPower");
  GroupsFromForm(read, form, kPowerGroups);
  read.NrOfSetPointE = BoxInteger(form, "NrOfPointE");
  for (Integer i = 1; i <= read.NrOfSetPointE; ++i) {
    read.TempE.at(i) = Dialog.TempE(i);
    read.Effi.at(i) = Dialog.Effi(i);
  }
  read.EffiType = SelectedOptionIndex(form, "EffiType", 0, 4);
  read.SEffi = BoxSingle(form, "SEffi");
  GroupsFromForm(read, form, kEffiGroups);
  *this = std::move(read);
}

}  // namespace qn7
