#pragma once
// The opening copies and the OK of the two older climate-control system dialogs, V_VAL_I and
// V_VAL_II: both take the whole working set (ClimateWork()) of both user days when they open and
// store it back with compare-and-copy, each with the rules of its own OK. The dialogs judge their
// temperature boxes before they call the OK here; the OK stores nothing when it fails.
#include <array>
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

enum class ClimateDialogKind {
  VValI,   // "Klimathållningssystem" of the input versions before 2017
  VValII,  // the two-column dialog of the input version 2017
};

// The power-limit controls of V_VAL_II: the panel switch per user day and, per user day, the
// heating coil, the cooling coil and the cooling baffles (rows 0..2).
struct ClimatePowerLimitControls {
  std::array<Integer, 2> panelOn{};                       // PowerLimit(0..1)
  std::array<std::array<Integer, 3>, 2> rowOn{};          // PowerLimit_On_1/2(0..2)
  std::array<std::array<std::string, 3>, 2> rowValue;   // PowerLimit_Value_1/2(0..2)
};

// The dialog's eight power-limit slots (Bl_PowerLimit, Bv_PowerLimit 0..7) on the stored limits
// (Bv_PowerLimitOn, Bv_PowerLimitValue): 0 and 1 the panel switch of user day 1 and 2, 2k + 2
// row k (0 heating coil, 1 cooling coil, 2 cooling baffles) of user day 1, 2k + 3 that of user
// day 2. The switches have no value: theirs reads 0 and takes nothing. A slot outside 0..7 is
// error 9.
Integer StoredPowerLimitFlag(int slot);
Single StoredPowerLimitValue(int slot);
// Compare-and-copy: Pl_InputChanged is set when the stored value differs.
void StorePowerLimitFlag(int slot, Integer flag);
void StorePowerLimitValue(int slot, Single value);

// What the dialog's OK hands over from its controls and memories.
struct ClimateDialogOkInput {
  // The weekday/holiday box.
  Integer workholi = 0;
  // The user day shown when OK was pressed.
  Integer shownUserDay = 1;
  // The temperature texts per user day at the box indexes 0, 1, 2, 10, 11, 12 (iMemory_TVarde,
  // TVardeMemory) and whether the user day has a cooling requirement (iMemory_CoolOn,
  // CoolOnMemory).
  FixedArray2<std::string, 1, 2, 0, 12> TVarde{};
  FixedArray<Integer, 1, 2> CoolOn{};
  // V_VAL_I: control by set point ("Reglera efter börvärde") per user day, and the text of the
  // cooling power box komcool(0) per user day in kW.
  FixedArray<bool, 1, 2> setPointControl{};
  FixedArray<std::string, 1, 2> komcoolText{};
  // V_VAL_II: the change box ChangedValues is ticked, and the power-limit controls.
  bool changedValues = true;
  ClimatePowerLimitControls powerLimits{};
};

// The dialog's opening: every working copy of both user days from the project, with the
// derivations of the dialog kind's own load (the night air-conditioning copy from the day flag,
// the fan control from the air-path option, the SFP exponent rounded to an Integer, half to even).
void LoadClimateDialogWork(ClimateDialogKind kind);

// The dialog's OK: stores the working set and `input` into the project by the kind's rules, marks
// the project changed when a stored value differs, derives the leakage factor, the design and
// dimensioning flows and the fan split, takes over the schedule group, names the edit
// "Klimathållningssystem" and runs the calculation twice. V_VAL_II with its change box clear
// stores nothing and returns true. On an error while storing, its message is shown, every value
// is put back as it was and no run follows: false.
bool CommitClimateDialog(ClimateDialogKind kind, const ClimateDialogOkInput& input);

}  // namespace qn7
