#pragma once
// Air flows between the internal unit (l/s per m² of floor) and the twelve units the ventilation
// dialogs and printouts offer (sorts 0..11, labelled as AirFlowClass::Sort labels them). A is the
// floor area (m²), V the air volume (m³), R the 100 % flow of the percentage sort, in the
// internal unit. A division by a zero A, V or R gives 0; a sort outside 0..11 converts nothing.
//
// Two conversion pairs, each undoing itself: FlowToDisplayUnit and FlowTextToInternal take 2.119
// cfm per l/s, AirFlowText and ConvertAirFlowUnit 60 · 0.0353083 = 2.118498. Each dialog's stored
// flows were made with its own pair, so the two are not merged.
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

// A, V or R given as this stands for the project's floor area, its volume and 1.0.
inline constexpr Single kAirFlowDefaultQuantity = -99.0f;

std::string AirFlowUnitLabel(Integer sort);

// Internal unit to the sort.
Single FlowToDisplayUnit(Single value, Integer sort, Single A, Single V, Single R);
// A typed number (decimal comma or point; no number gives 0), taken as a Single, from the sort to
// the internal unit.
Single FlowTextToInternal(std::string_view text, Integer sort, Single A, Single V, Single R);

// The sort to the internal unit; sort 0 as every unknown sort returns the value as it is.
Single ConvertAirFlowUnit(Integer sort, Single value, Single A, Single V, Single R);
// Internal unit to the sort, as text in the system's general form (15 digits). Each of A, V and R
// that holds kAirFlowDefaultQuantity is first replaced in the caller's variable by the project's
// floor area, its volume and 1.0. Sort 0 and unknown sorts return the value's own text, so a
// typed text comes back exactly as typed.
std::string AirFlowText(Integer sort, const Variant& value, Single& A, Single& V, Single& R);

}  // namespace qn7
