#pragma once
// The energy balance per outdoor-temperature class (balanceTables().Lv_ClassBalance) brought in
// line with the closed year: for each day part and balance row 1..17 the class values, weighted
// with the class hours, add up to the row's year energy with its sign (gains positive, cooling
// and losses negative, a loss path net of the heat it brought in). Rows 0 and 18..25 and class
// 101 are not touched.
#include "runtime/types.h"

namespace qn7 {

// The real step behind BuildSignedBalanceTables (result_summing.h). First Kv_UserDayHours(0, c)
// := night + day hours. A row's table energy E is the sum over the classes with hours of value x
// hours, Y the year value (SignedYearRowEnergy). When |E - Y| > 0.0001: with |E| > 0.01 every
// class -100..100 of the row is multiplied by Y / E; otherwise there is no distribution to scale
// and the classes with hours each get Y over the period's hours, the others keep their values.
void BuildSignedBalanceTablesStep();

}  // namespace qn7
