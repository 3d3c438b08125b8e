#pragma once
// A run with two user days calculates the weekday (user day 1) and then the holiday (user day 2)
// into the same year result and class balance. Their ventilation, air-leakage and transmission
// energies and the class balance must describe an average week, so user day 1's figures are kept
// aside, weighted by its days per week, and user day 2's are weighed against them when it is
// done. Both days' weights are Lv_DaysPerWeek(1) and (2) over a seven-day week, the weights of
// every other figure of the run.
#include "runtime/types.h"

namespace qn7 {

// After user day 1: keeps the year's ventilation Vent(1), air leakage OfriVent(1) and
// transmission parts 1..24 of sub-part 1 (periods 0..2) in row 0 of VentTransmissionSnapshot, and
// rows 1..19 of the class balance in ClassBalanceSnapshot, each times Lv_DaysPerWeek(1).
void TakeVentTransmissionSnapshot();
// After user day 2: each of those figures x of YearResult and of the class balance becomes
// (Lv_DaysPerWeek(2) * x + kept) / 7. The month sets are not touched: the run's week shares
// combine the user days' months.
void CombineVentTransmissionSnapshot();

}  // namespace qn7
