#include "dialogs/hvac/set_point_colours.h"

#include "dialogs/hvac/indoor_temp_limits.h"
#include "model/hvac/climate_control_work_set.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace set_point_colour_rules {

std::optional<double> Judged(const std::string& text, bool visible) {
  if (!visible) return std::nullopt;
  return IndoorTempNumber(text);
}

IndoorTempTriple JudgedTriple(const SetPointTripleShown& t) {
  return {Judged(t.lowest, t.lowestVisible), Judged(t.coolSet, t.coolSetVisible), Judged(t.highest, t.highestVisible)};
}

const std::string& BoxText(const SetPointTripleShown& t, SetPointKind kind) {
  switch (kind) {
    case SetPointKind::Lowest: return t.lowest;
    case SetPointKind::CoolSet: return t.coolSet;
    case SetPointKind::Highest: break;
  }
  return t.highest;
}

bool BoxVisible(const SetPointTripleShown& t, SetPointKind kind) {
  switch (kind) {
    case SetPointKind::Lowest: return t.lowestVisible;
    case SetPointKind::CoolSet: return t.coolSetVisible;
    case SetPointKind::Highest: break;
  }
  return t.highestVisible;
}

}  // namespace set_point_colour_rules

std::string SetPointBoxName(const SetPointBox& box) {
  const char* kind = box.kind == SetPointKind::Lowest ? "Lowest" : box.kind == SetPointKind::CoolSet ? "CoolSet" : "Highest";
  return std::string("Temp_") + kind + (box.dayPart == 2 ? "_Night_" : "_Day_") + std::to_string(box.userDay);
}

Single& SetPointCopy(ClimateControlCopies& work, const SetPointBox& box) {
  switch (box.kind) {
    case SetPointKind::Lowest: return work.Lvt_MinTillatenTemp.at(box.userDay, box.dayPart);
    case SetPointKind::CoolSet: return work.Lvt_BörTemp.at(box.userDay, box.dayPart);
    case SetPointKind::Highest: break;
  }
  return work.Lvt_MaxTillatenTemp.at(box.userDay, box.dayPart);
}

SetPointColours SetValueColor(const SetPointTripleShown& triple, Integer DagTyp) {
  SetPointColours colours;
  if (DagTyp == 1 || DagTyp == 2) {
    colours.settingName = "Setting_" + std::to_string(DagTyp);
    colours.settingWindowsName = "SettingWindows_" + std::to_string(DagTyp);
  }
  const IndoorTempConflicts found = FindIndoorTempConflicts(set_point_colour_rules::JudgedTriple(triple));
  if (found.setPointAboveHighest) colours.highestBack = colours.coolSetBack = kSetPointOutOfOrderColour;
  if (found.lowestAboveHighest) colours.highestBack = colours.lowestBack = kSetPointOutOfOrderColour;
  if (found.lowestAboveSetPoint) colours.coolSetBack = colours.lowestBack = kSetPointOutOfOrderColour;
  colours.okEnabled = colours.settingsEnabled = !found.Any();
  return colours;
}

SetPointColours SetPointChanged(ClimateControlCopies& work, const SetPointBox& box, const SetPointTripleShown& triple) {
  if (const std::optional<Single> value = IndoorTempSingle(set_point_colour_rules::BoxText(triple, box.kind)))
    SetPointCopy(work, box) = *value;
  return SetValueColor(triple, box.userDay);
}

std::optional<IndoorTempFailure> FirstSetPointFailure(const SetPointTriples& triples) {
  using namespace set_point_colour_rules;
  constexpr SetPointKind kKinds[] = {SetPointKind::Lowest, SetPointKind::CoolSet, SetPointKind::Highest};
  for (Integer u = 1; u <= 2; ++u) {
    for (Integer p = 1; p <= 2; ++p) {
      const SetPointTripleShown& t = triples(u, p);
      for (const SetPointKind kind : kKinds) {
        if (!BoxVisible(t, kind) || IndoorTempSingle(BoxText(t, kind))) continue;
        return IndoorTempFailure{u, p, kIndoorTempLimitsRangeText, SetPointBoxName({u, p, kind})};
      }
      const IndoorTempConflicts found = FindIndoorTempConflicts(JudgedTriple(t));
      if (found.setPointAboveHighest)
        return IndoorTempFailure{u, p, kSetPointAboveHighestText, SetPointBoxName({u, p, SetPointKind::CoolSet})};
      if (found.lowestAboveHighest || found.lowestAboveSetPoint) {
        const Integer text = found.lowestAboveHighest ? kLowestAboveHighestText : kLowestAboveSetPointText;
        return IndoorTempFailure{u, p, text, SetPointBoxName({u, p, SetPointKind::Lowest})};
      }
    }
  }
  return std::nullopt;
}

}  // namespace qn7
