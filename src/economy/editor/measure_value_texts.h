#pragma once
// The help texts of the measure editor's input panels: the building's old value beside the value
// the measure would give, so the user sees what a typed number means before the analysis runs.
#include <array>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace qn7
