#include "dialogs/hvac/v_val_ii_dialog.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "common/value_functions.h"
#include "dialogs/hvac/climate_dialog_commit.h"
#include "dialogs/hvac/indoor_temp_order.h"
#include "dialogs/hvac/set_point_colours.h"
#include "dialogs/hvac/v_val_ii_load_ok.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/field_ranges.h"
#include "model/input/lv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace {

constexpr int kVValIIPowerRows = 3;
constexpr int kVValIILastSystemType = 5;
constexpr std::int32_t kVValIIRowOnColour = 0xFFFFFF;
constexpr std::int32_t kVValIIColumnColour[] = {0, 0xCBC305, 0xABA3F5};
constexpr char kVValIIChangedBox[] = "ChangedValues";
constexpr char kVValIIDimensioningFormat[] = "0.00";

// While the dialog itself writes the set-point boxes (the cooling boxes fill them from their
// memories, also during the load), a changed set point is none of the user's edits.
int vvalIIOwnWrites = 0;
class VValIIOwnWrite {
 public:
  VValIIOwnWrite() { ++vvalIIOwnWrites; }
  ~VValIIOwnWrite() { --vvalIIOwnWrites; }
  VValIIOwnWrite(const VValIIOwnWrite&) = delete;
  VValIIOwnWrite& operator=(const VValIIOwnWrite&) = delete;
};

std::string VValIIName(const char* stem, int column) { return std::string(stem) + "_" + std::to_string(column); }

// A check box takes 0, 1 and 2 (grey); the -1 of a water-borne cooling system shows ticked.
double VValIIBoxState(Integer flag) { return flag == 0 || flag == 2 ? flag : 1; }

void VValIIMarkChanged(FormAccess& f) {
  f.SetVisible(kVValIIChangedBox, true);
  f.SetValue(kVValIIChangedBox, 1);
}

// The larger power of the two calculation cases of the last run: heating coil, cooling coil,
// cooling baffles.
std::string VValIIDimensioningValue(int row) {
  ResultatClass& result = YearResult();
  const FysikalClass& part = row == 0 ? result.HeatBatt() : row == 1 ? result.CoolMachEl() : result.CoolMachWaterEl();
  return Format(MaxSingle(part.Eff(1), part.Eff(2)), kVValIIDimensioningFormat);
}

// The index of a box in TVardeMemory: 0 lowest, 1 highest, 2 set point; the night 10 above.
int VValIIMemoryIndex(const SetPointBox& box) {
  const int kind = box.kind == SetPointKind::Lowest ? 0 : box.kind == SetPointKind::Highest ? 1 : 2;
  return kind + (box.dayPart == 2 ? 10 : 0);
}

std::optional<SetPointBox> VValIISetPointBoxNamed(const std::string& name) {
  for (Integer u = 1; u <= 2; ++u)
    for (Integer p = 1; p <= 2; ++p)
      for (SetPointKind kind : {SetPointKind::Lowest, SetPointKind::CoolSet, SetPointKind::Highest}) {
        const SetPointBox box{u, p, kind};
        if (SetPointBoxName(box) == name) return box;
      }
  return std::nullopt;
}

Single VValIIStoredSetPoint(const SetPointBox& box) {
  LvInput& stored = Lv();
  switch (box.kind) {
    case SetPointKind::Lowest: return stored.Lv_MinTillatenTemp.at(box.userDay, box.dayPart);
    case SetPointKind::CoolSet: return stored.Lv_BörTemp.at(box.userDay, box.dayPart);
    case SetPointKind::Highest: break;
  }
  return stored.Lv_MaxTillatenTemp.at(box.userDay, box.dayPart);
}

// The triple as the OK judges it too.
SetPointTripleShown VValIITriple(const FormAccess& f, Integer u, Integer p) { return VValIISetPointTriples(f)(u, p); }

void VValIIPaintTriple(FormAccess& f, Integer u, Integer p, const SetPointColours& c) {
  f.SetBackColor(SetPointBoxName({u, p, SetPointKind::Highest}), c.highestBack);
  f.SetBackColor(SetPointBoxName({u, p, SetPointKind::CoolSet}), c.coolSetBack);
  f.SetBackColor(SetPointBoxName({u, p, SetPointKind::Lowest}), c.lowestBack);
}

void VValIIEnableSettings(FormAccess& f, const SetPointColours& c, bool enabled) {
  if (c.settingName.empty()) return;
  f.SetEnabled(c.settingName, enabled);
  f.SetEnabled(c.settingWindowsName, enabled);
}

}  // namespace

// ---- Cooling demand

void VValIIDialog::CoolDemand_Day_Click(int column) {
  const VValIIOwnWrite own;
  const std::string day = VValIIName("CoolDemand_Day", column);
  const std::string night = VValIIName("CoolDemand_Night", column);
  const double state = form_.Value(day);
  // OK commits the cooling of the user day by this memory: it follows the box.
  CoolOnMemory.at(column) = static_cast<Integer>(state);
  if (state != 0) {
    form_.SetText(VValIIName("Temp_Highest_Day", column), CStr(HighestTempMemory(0, column, 1)));
    form_.SetText(VValIIName("Temp_CoolSet_Day", column), CStr(CoolSetMemory(0, column, 1)));
    form_.SetValue(night, VValIIBoxState(CoolDemandNightBySystem(0, column)));
  } else {
    form_.SetValue(night, 0);
  }
  CoolDemand_Night_Click(column);
  const bool shown = state == 1;
  for (const char* stem : {"CoolDemand_Night", "Temp_Highest_Day", "Temp_CoolSet_Day", "MaxLabel", "MaxLabel_Sort",
                           "SetLabel", "SetLabel_Sort"})
    form_.SetVisible(VValIIName(stem, column), shown);
  // The boxes just shown or hidden change what their triples are judged by.
  SetValueColor();
}

void VValIIDialog::CoolDemand_Day_MouseUp(int column) {
  const Integer state = static_cast<Integer>(form_.Value(VValIIName("CoolDemand_Day", column)));
  ClimateWork().Blt_AC[column] = state;
  for (int s = 0; s <= kVValIILastSystemType; ++s) CoolDemandBySystem(s, column) = state;
  CoolDemand_Day_Click(column);
  VValIIMarkChanged(form_);
}

void VValIIDialog::CoolDemand_Night_Click(int column) {
  const VValIIOwnWrite own;
  const double state = form_.Value(VValIIName("CoolDemand_Night", column));
  ClimateWork().Blt_ACnight[column] = static_cast<Integer>(state);
  const std::string highest = VValIIName("Temp_Highest_Night", column);
  const std::string coolSet = VValIIName("Temp_CoolSet_Night", column);
  form_.SetVisible(highest, state == 1);
  form_.SetVisible(coolSet, state == 1);
  if (state != 0) {
    form_.SetText(highest, CStr(HighestTempMemory(0, column, 2)));
    form_.SetText(coolSet, CStr(CoolSetMemory(0, column, 2)));
  }
  SetValueColor();
}

void VValIIDialog::CoolDemand_Night_MouseUp(int column) {
  const Integer state = static_cast<Integer>(form_.Value(VValIIName("CoolDemand_Night", column)));
  for (int s = 0; s <= kVValIILastSystemType; ++s) CoolDemandNightBySystem(s, column) = state;
  VValIIMarkChanged(form_);
}

// ---- Power limits

void VValIIDialog::PowerLimit_Click(int) {
  const bool day1 = form_.Value(ControlId("PowerLimit", 0)) == 1;
  const bool day2 = form_.Value(ControlId("PowerLimit", 1)) == 1;
  PowerLimitShown = day1 || day2 ? -1 : 0;
  host_.SetFormWidth(PowerLimitShown != 0 ? kVValIIWideWidth : kVValIINarrowWidth);
  form_.SetVisible("PowerLimit_1", day1);
  form_.SetVisible("PowerLimit_2", day2);
  PowerLimit_On_Click(1, 0);
  PowerLimit_On_Click(2, 0);
}

void VValIIDialog::PowerLimit_MouseUp(int) { VValIIMarkChanged(form_); }

// Column 1 shows the limits the dialog keeps (a typed limit survives a refresh); column 2 the
// stored ones, so a limit typed there is shown again only after OK.
void VValIIDialog::PowerLimit_On_Click(int column, int index) {
  const std::string on = VValIIName("PowerLimit_On", column);
  const std::string value = VValIIName("PowerLimit_Value", column);
  for (int k = 0; k < kVValIIPowerRows; ++k) {
    const int slot = 2 * k + 1 + column;
    const bool ticked = form_.Value(ControlId(on, k)) == 1;
    std::string shown;
    if (column == 1 && ticked && Bl_PowerLimitSaved[slot] == 1)
      shown = CStr(Bv_PowerLimitSaved[slot]);
    else if (column == 2 && ticked && StoredPowerLimitValue(slot) > -1)
      shown = CStr(StoredPowerLimitValue(slot));
    else
      shown = VValIIDimensioningValue(k);
    form_.SetText(ControlId(value, k), shown);
  }
  for (int k = 0; k < kVValIIPowerRows; ++k) {
    const bool ticked = form_.Value(ControlId(on, k)) == 1;
    form_.SetBackColor(ControlId(value, k), ticked ? kVValIIRowOnColour : kVValIIColumnColour[column]);
  }
  if (column == 1) Bl_PowerLimitSaved.at(2 * index + 2) = static_cast<Integer>(form_.Value(ControlId(on, index)));
}

void VValIIDialog::PowerLimit_On_MouseUp(int, int) { VValIIMarkChanged(form_); }

void VValIIDialog::PowerLimit_Value_Change(int column, int index) {
  if (column != 1 || form_.Value(ControlId("PowerLimit_On_1", index)) != 1) return;
  // A text that is no power in range keeps the value the box had (never a silent 0); the OK
  // refuses the box's text.
  const FieldCheck typed = CheckFieldText(RangedField::CoilPowerLimit, form_.Text(ControlId("PowerLimit_Value_1", index)));
  if (typed.ok) Bv_PowerLimitSaved.at(2 * index + 2) = CSng(typed.value);
}

void VValIIDialog::PowerLimit_Value_GotFocus(int, int) { VValIIMarkChanged(form_); }

// ---- Set points

void VValIIDialog::Temp_Change(const std::string& name) {
  const std::optional<SetPointBox> box = VValIISetPointBoxNamed(name);
  if (!box) return;
  ClimateControlWorkSet& work = ClimateWork();
  const std::string text = form_.Text(name);
  const std::optional<Single> typed = IndoorTempSingle(text);
  // Against the project's value, so that showing it (the load, in whatever order) is no edit.
  const bool edited = !typed || *typed != VValIIStoredSetPoint(*box);
  const SetPointColours colours = SetPointChanged(work, *box, VValIITriple(form_, box->userDay, box->dayPart));
  VValIIPaintTriple(form_, box->userDay, box->dayPart, colours);
  form_.SetEnabled("ok", colours.okEnabled);
  VValIIEnableSettings(form_, colours, colours.settingsEnabled);
  // OK commits the set points from this memory: it follows the boxes.
  TVardeMemory(box->userDay, VValIIMemoryIndex(*box)) = text;
  if (edited && vvalIIOwnWrites == 0) VValIIMarkChanged(form_);
}

// Judges all four triples: ok is enabled when every one is in order, a column's settings buttons
// when both of its own are.
void VValIIDialog::SetValueColor() {
  bool allInOrder = true;
  for (Integer u = 1; u <= 2; ++u) {
    bool columnInOrder = true;
    SetPointColours last;
    for (Integer p = 1; p <= 2; ++p) {
      last = qn7::SetValueColor(VValIITriple(form_, u, p), u);
      VValIIPaintTriple(form_, u, p, last);
      columnInOrder = columnInOrder && last.settingsEnabled;
    }
    VValIIEnableSettings(form_, last, columnInOrder);
    allInOrder = allInOrder && columnInOrder;
  }
  form_.SetEnabled("ok", allInOrder);
}

}  // namespace qn7
