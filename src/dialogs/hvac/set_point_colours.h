#pragma once
// The set-point boxes of the newer climate-control system dialog (V_VAL_II): twelve boxes, the
// lowest allowed temperature, the cooling set point and the highest allowed temperature of each
// user day (column) and day part. Every change stores the box into the working set at once and
// judges its triple: a triple out of order is shown red and disables the OK and the column's two
// settings buttons. What a window applies is given as data; its OK looks over all four triples
// before anything is stored.
#include <optional>
#include <string>

#include "dialogs/hvac/indoor_temp_order.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct ClimateControlCopies;

inline constexpr Long kSetPointInOrderColour = 0xFFFFFF;
inline constexpr Long kSetPointOutOfOrderColour = 0x0000FF;

enum class SetPointKind { Lowest, CoolSet, Highest };

// A box by user day (column 1, 2), day part (1 day, 2 night) and requirement.
struct SetPointBox {
  Integer userDay = 1;
  Integer dayPart = 1;
  SetPointKind kind = SetPointKind::Lowest;
};
// "Temp_Lowest_Day_1", "Temp_CoolSet_Night_2", ...
std::string SetPointBoxName(const SetPointBox& box);
// The working copy a box is stored into: Lvt_MinTillatenTemp, Lvt_BörTemp or Lvt_MaxTillatenTemp
// (user day, day part).
Single& SetPointCopy(ClimateControlCopies& work, const SetPointBox& box);

// One triple as the dialog shows it: the texts and the boxes' own Visible flags. The cooling
// set point and the highest temperature are shown only with cooling demand in that day part.
struct SetPointTripleShown {
  std::string lowest;
  std::string coolSet;
  std::string highest;
  bool lowestVisible = true;
  bool coolSetVisible = false;
  bool highestVisible = false;
};

// What SetValueColor sets: the backgrounds of the triple's three boxes, the enabled state of ok
// and of the column's settings buttons (named; none for a user day other than 1 and 2).
struct SetPointColours {
  Long highestBack = kSetPointInOrderColour;
  Long coolSetBack = kSetPointInOrderColour;
  Long lowestBack = kSetPointInOrderColour;
  bool okEnabled = true;
  bool settingsEnabled = true;
  std::string settingName;         // Setting_1 or Setting_2
  std::string settingWindowsName;  // SettingWindows_1 or SettingWindows_2
};

// Judges one triple of the column of user day DagTyp, whatever else of the dialog is red: the
// highest below the set point, the highest below the lowest and the set point below the lowest,
// each only between two visible boxes, paint both boxes red and disable ok and the settings.
SetPointColours SetValueColor(const SetPointTripleShown& triple, Integer DagTyp);

// The change of a box: its number (0 for a text that holds none) goes into the working copy, and
// the triple of its column and day part, as shown after the change, is judged. A number no Single
// holds is not stored; the box is judged by it all the same, and the OK refuses it.
SetPointColours SetPointChanged(ClimateControlCopies& work, const SetPointBox& box, const SetPointTripleShown& triple);

// The four triples by (user day, day part).
using SetPointTriples = FixedArray2<SetPointTripleShown, 1, 2, 1, 2>;
// The first refusal of V_VAL_II's OK, without changing anything; user day 1 before 2, the day
// before the night: a visible box whose number no Single holds (kIndoorTempLimitsRangeText),
// else the first triple out of order, named by the conflict's text (the set point above the
// highest, then the lowest above the highest, then the lowest above the set point) and the box
// that lies above the other. None when every triple is in order.
std::optional<IndoorTempFailure> FirstSetPointFailure(const SetPointTriples& triples);

}  // namespace qn7
