#pragma once
// The help texts of the measure editor's input panels: the building's old value beside the value
// the measure would give, so the user sees what a typed number means before the analysis runs.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/economy/total_analys_atgard_class.h"
#include "runtime/types.h"

namespace qn7 {

// The help text of the panel of measure type `type` (1..17) at subtype `subtype` (1-based), from
// the measure's values and the current project; nothing when the label keeps what it shows.
std::optional<std::string> OldNewValueText(TotalAnalysÅtgärdClass& m, Integer type, Integer subtype);

// The door panel's four U-values, south, east, west and north: each direction's door share
// times the measure's share of the building at the new U-value, the rest at the old.
std::array<std::string, 4> DoorUValueTexts(const std::array<std::string, 4>& doorShares, std::string_view buildingShare,
                                           std::string_view newUValue);

// The first box of the wall, roof or slab panel (type 2, 4, 5) at `subtype` as the part is now, in
// the unit the subtype asks for: a factor 1, the part's U-value, 0 % or 0 mm; empty where no value
// leaves the part as it is (a layer added) or the part has no one U-value to start from (walls of
// different U-values).
std::string EnvelopeStartValue(Integer type, Integer subtype);

// "Sätt in aktuella data": the building's current values for the panel of `type` at `subtype`,
// as (value box 1..16, text); check box 1 and 2 of the losses panel as boxes 101 and 102. A box
// stating a change gets the value of its unit that changes nothing (a factor 1, 0 %, nothing
// removed). Empty where the panel takes nothing from the building.
struct PanelFill {
  int box = 0;
  std::string text;
};
std::vector<PanelFill> CurrentBuildingValues(Integer type, Integer subtype);
inline constexpr int kFillCheck1 = 101;
inline constexpr int kFillCheck2 = 102;

}  // namespace qn7
