#pragma once
// Moving values between the stored climate-control variables, which the calculation reads, and
// the working set (ClimateWork()), which the climate-control system dialogs edit: the load that
// fills the working set, the per-system records of the newer dialog (KlimateControl) and the
// rules of the apply that stores the working set. Deriving the design flow and stamping the
// project belong to higher floors and come in as services; the apply with its runs and its
// put-back on failure is ApplyClimateControlSystem (dialogs/hvac).
#include <array>
#include <functional>
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct ClimateControlCopies;

// System choices of a user day (Bv_Systemval).
namespace system_choice {
inline constexpr Integer kNone = 0;
inline constexpr Integer kCav = 1;
inline constexpr Integer kVav = 2;
inline constexpr Integer kWaterCooled = 3;
inline constexpr Integer kExhaustAir = 4;
inline constexpr Integer kNaturalDraught = 5;
}  // namespace system_choice
// An indoor-temperature limit or set point that stands for none.
inline constexpr Single kNoIndoorTempLimit = 999.0f;

// What the dialog holds for one system of one user day. Suffix 0 is the day part "Dag", 1 "Natt".
struct OneSystem {
  Integer SYSTEMVAL = 0;
  Single MIN_TEMP_0 = 0.0f, MIN_TEMP_1 = 0.0f;
  Single Max_TEMP_0 = 0.0f, Max_TEMP_1 = 0.0f;
  Single SET_TEMP_0 = 0.0f, SET_TEMP_1 = 0.0f;
  Integer coolon = 0;
  Integer workholi = 0;
};

// The dialog's records per user day 1..2 and system choice 0..5, and the user day it shows.
// Choice 0 (no system) has a record too, which never has controlled cooling.
struct ClimateSystemRecords {
  FixedArray2<OneSystem, 1, 2, 0, 5> SystemSet{};
  Integer DISP_WD = 1;

  // The record of a choice; a day or choice outside the ranges is error 9.
  OneSystem& Record(Integer day, Integer choice) { return SystemSet.at(day, choice); }
  const OneSystem& Record(Integer day, Integer choice) const { return SystemSet.at(day, choice); }
};

// The load: every working copy of both user days takes its stored value, the working settings
// (HvacSettingsEdit 1..2) take the project's, and the working schedule group becomes a full copy
// of the project's. The dialog's own memories (cooling power field, per-day check-box memories)
// keep what they hold.
void LoadClimateWork();

// Makes all twelve records anew from the stored values: each record of a user day carries the
// current choice and the stored temperatures (read back from their texts), the working
// temperatures and Bvt_Systemval take the stored ones too, workholi is HVACDAY, and coolon is 1
// for a choice 1..3 with a highest indoor temperature other than 999 (0 otherwise, and always
// 0 in the record of choice 0).
void FillSystemRecords(ClimateSystemRecords& records);

// The six temperature texts a record shows (MIN, MAX, SET; day then night) and the cooling
// defaults of the display: with controlled cooling a maximum of "999" shows "26" and a set
// point of "999" shows "23"; without, all four cooling boxes show "999".
struct ShownTemperatures {
  std::array<std::string, 2> min, max, set;
};
ShownTemperatures ShowRecord(const OneSystem& record);
// The shown texts back into the record of `choice` (each read as a number; text without one
// gives 0), with the dialog's two check boxes.
void FetchRecord(OneSystem& record, Integer choice, const ShownTemperatures& shown, Integer workholi, Integer coolon);
// What choosing a system does to the controlled-cooling box: 4 and 5 uncheck and disable it,
// 1..3 check and enable it, 0 leaves it.
struct CoolOnState {
  bool change = false;
  bool enabled = true;
  Integer value = 0;
};
CoolOnState CoolOnForChoice(Integer choice);

// What opening the system-parameter dialog (V_CAV) from KlimateControl needs, for the user day
// shown: the record of its working choice gives the working temperatures (the maximum and set
// point 999 without controlled cooling, which also turns the working machine cooling off);
// USERDAY_I becomes that day; the working choice sets its switches (2 two flows, 3 machine
// cooling, 4 and 5 no forced night cooling). Choice 0 opens nothing and has a message; a choice
// outside 0..5 opens nothing.
struct SystemSettingsOpening {
  bool open = false;
  Integer captionText = 0;         // language text of V_CAV's caption
  bool hideExplain0 = false;       // no controlled cooling: frame Explain(0) hidden
  int explain2 = -1;               // frame Explain(2): -1 left, 0 hidden, 1 shown
  bool showHideSchema = false;     // picture box HideSchema shown
  std::string messageText, messageTitle;
};
SystemSettingsOpening PrepareSystemSettings(const ClimateSystemRecords& records, bool coolonChecked);

// Leakage factor: 0 when |leaking| <= 0.01, else (leaking2 / leaking - 1) / sqrt(20) x 100, so
// that leaking x (1 + factor x sqrt(20) / 100) is leaking2.
Single LeakageFactor(Single leaking, Single leaking2);

// The dimensioning flow of user day ud by Bl_UserFlowSel: -1 the calculated flow, 0 the
// calculated flow limited to the maximum, 1 the maximum. Any other selection shows message
// 1194 and leaves the flow.
void ApplyDimensioningFlowRule(Integer ud);

// Without advanced fan settings, the hygienic SFP values of user day ud's working set from the
// stored fan figure by the stored system: 4 and 5 give 0 by day and the fan figure at night,
// 0..3 half the fan figure in both.
void SetHygienicSfpDefaults(ClimateControlCopies& work, Integer ud);

// The supply-air temperature rules, the air conditioning by day and night and the fan details
// of user day ud stored from the working set by compare-and-copy.
void StoreSupplyRulesAndAirConditioning(const ClimateControlCopies& work, Integer ud);
// The system's own values of user day ud stored from the working set by compare-and-copy
// (Pl_InputChanged where one differs): the cooling options and limits, the flow selection and
// the system choice, the heat recovery, the supply-air temperatures, the flows, the fans.
void StoreSystemCopies(const ClimateControlCopies& work, Integer ud);

// What the apply needs from the floors above: the design flow of user day USERDAY_I at one
// design point (class c, day part 1; supplyTemp may be corrected to 16 in the caller's
// variable), and the project's change stamp, which also clears Pl_InputChanged.
struct ClimateApplyServices {
  std::function<Single(Single& supplyTemp, Single refTemp, Integer c)> DesignFlow;
  std::function<void()> MarkChanged;
};

// The apply without its runs: the working settings and the weekday/holiday split `workholi`
// first, then one pass per user day that copies the working set into the stored variables
// (setting Pl_InputChanged where a value changes), applies the records' temperatures and
// cooling, and, when something changed, stamps the project and derives the dimensioning flow,
// the flow selection of systems 3..5, the schedule group and the flow texts. The record of a
// pass is that of the user day's working choice. Errors propagate and leave the pass half done:
// the caller puts the stored values back.
void ApplyClimateWork(const ClimateSystemRecords& records, Integer workholi, const ClimateApplyServices& services);

}  // namespace qn7
