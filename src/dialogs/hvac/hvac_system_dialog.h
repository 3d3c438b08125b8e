#pragma once
// What the ventilation system dialog HVAC and its air-flow dialog decide without widgets: the
// loading and storing of the dialog's copy HvacSettingsSubEdit against the climate-control
// dialogs' copy HvacSettingsEdit (both user days at once), the fan types a system allows, the
// rows the air-flow dialog shows, and its automatic full flow.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// The language text that names a system choice (1 CAV .. 5 natural draught); 0 for any other
// choice, which leaves the name as it stands.
Integer HvacSystemNameText(Integer system);

// The system choice the climate-control dialogs are editing for the current user day.
Integer EditedSystemChoice();
// The current user day, 1 or 2 (1 when the run tables hold anything else).
Integer HvacUserDay();

// The two-speed option is open to every system but VAV (2); variable speed only to VAV.
inline bool TwoSpeedFanAllowed(Integer system) { return system != 2; }
inline bool VariableSpeedFanAllowed(Integer system) { return system == 2; }

// A typed clock time as stored: the leading number (point as decimal sign, blanks skipped, no
// number 0), rounded down, held within the range of a 16-bit integer.
Integer LeadingWholeNumber(std::string_view text);

// Both user days of the dialog's copy from the climate-control dialogs' copy.
void LoadHvacDialogCopy();

// What OK takes from the window for the current user day.
struct HvacDialogEntries {
  bool differentDayAndNight = false;
  Integer checkedFantype = -1;  // -1 when no option is checked: the stored type stays
  std::string hour1;
  std::string minute1;
  std::string hour2;
  std::string minute2;
};
// Writes the entries into the dialog's copy of the user day and then copies both user days of
// it into the climate-control dialogs' copy. Neither marks the project changed.
void StoreHvacDialog(const HvacDialogEntries& entries, Integer userDay);

// The air-flow dialog's period: 0 whole day, 1 day, anything else night.
inline bool AirFlowShowsNight(Integer fromButton) { return fromButton != 0 && fromButton != 1; }
// "Hela dygnet", "Dagtid" or "Nattid".
std::string AirFlowPeriodCaption(Integer fromButton);

// Which rows of the air-flow dialog are shown, for system choice S.
struct AirFlowRows {
  bool outdoorTempFlow = false;  // S = 2
  bool fullFlow = false;         // S = 1 or 2
  bool lowSpeedFlow = false;     // two-speed fan chosen
  bool hygienicFlow = false;     // S = 2, 3 or 4
  bool controlPoints = false;    // S = 2 or outdoor-temperature control checked
  bool onlyNightLowFlow = false; // night, with a two-speed fan
};
AirFlowRows AirFlowVisibleRows(Integer system, bool twoSpeed, bool outdoorTempChecked, bool night);

// The help text of the air-flow dialog's help button hlp(index), 6..9; 0 for any other index.
Integer AirFlowHelpText(Integer index, Integer system);

// The automatic full flow as the air-flow dialog shows it: the design supply-air flow of day part
// 1 at the user day's lower supply-air temperature, converted to unit sort with the project's
// floor area and volume and factorText read as the factor, cut to two significant digits.
// `climateDialog` is the open climate-control dialog whose upper indoor temperature sizes the
// flow; nullptr reads the current form.
std::string AutomaticFullFlowText(Integer sort, std::string_view factorText, FormAccess* climateDialog);

}  // namespace qn7
