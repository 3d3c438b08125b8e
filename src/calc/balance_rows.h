#pragma once
// The energy balance of a result set as seventeen fixed rows: 1..7 heat supplied (radiators,
// heating coil, sun, persons, fans, appliances, lighting), 8..10 cooling (coil, chillers, free
// cooling) and 11..17 heat losses (transmission through walls, windows, doors, roof and ground
// slab, ventilation, air leakage). Rows 8..17 carry the sign -1. The closing of the balances, the
// balance table per outdoor-temperature class and the energy-balance charts share this numbering.
//
// Heat-loss rows have two sub-parts: 1 the heat lost, 2 the heat gained through the same path.
// The balances of the year, its day parts and the months count both: the heat a path brought in
// was received as much as the heat it took out was lost.
#include "runtime/types.h"

namespace qn7 {

class FysikalClass;
class ResultatClass;

inline constexpr int kBalanceRows = 17;
inline constexpr int kFirstLossRow = 11;
inline constexpr int kLossRows = 7;

// The record of a row (1..17) in `set`, sub-part `subPart` (1 or 2) for the heat-loss rows; the
// single components ignore the sub-part. A row outside 1..17 gives the ground slab's
// transmission.
FysikalClass& BalanceRowRecord(ResultatClass& set, Integer row, Integer subPart = 1);
// Heat-loss row i (0..6) in the order walls, windows, doors, roof, ground slab, ventilation,
// air leakage: rows 11..17.
inline FysikalClass& LossRowRecord(ResultatClass& set, int i, Integer subPart) {
  return BalanceRowRecord(set, static_cast<Integer>(kFirstLossRow + i), subPart);
}

// The row's record in the year result, itself: a change to it changes the year result.
FysikalClass& GetBalanceComponent(Integer row);
// -1 for rows 8..17, +1 for any other number.
Integer BalanceRowSign(Integer row);
// Ene(period) of the row in the year result with its sign, a heat-loss row net of the heat gained
// through its path (sub-part 1 less sub-part 2): what the class table holds for the row.
Single SignedYearRowEnergy(Integer row, Integer period);

// Ene(period) of the gain rows of the year result, summed in Single.
Single BalanceGainsTotal(Integer period);
// 0 minus Ene(period) of the cooling rows, plus sub-part 2 less sub-part 1 of each heat-loss row
// of the year result: losses come out negative.
Single BalanceLossesTotal(Integer period);

// The user days whose month sets make the week: 1, and 2 when the run has two user days (the run
// has weighted each by its share of the week, so together they are the week).
Integer LastWeekUserDay();

// The same over the week's month, month 0..12 (the sets made when missing): both user days' sets
// of the month, whichever user day was calculated last. The monthly losses add sub-part 2 less
// sub-part 1 of each heat-loss row.
Single BalanceGainsForMonth(Integer period, Integer month);
Single BalanceLossesForMonth(Integer period, Integer month);

}  // namespace qn7
