#pragma once
// The end of a class in the energy balance: its heat demand handed to the heat supply and the
// solar cells' electricity of the class (ClassHeatToSupply, ClassSolarCells in balance_steps.h).
#include "calc/balance_steps.h"

namespace qn7 {

// A class's uncovered heat above this (kW) marks the user day as not covered.
inline constexpr Single kUnmetHeatLimit = 0.00001f;

// The heat supply the balance books into; error 91 when it has none.
Primärenergi& BalanceHeatSupply(const BalanceWork& w);

// The user day's share of the week that the heat supply weighs a class by: 1 with one user day,
// else the week share the combined result keeps as text.
Single SupplyWeekShare();

}  // namespace qn7
