#pragma once
// The internal gains of the user day spread over the outdoor-temperature classes, and the
// season and day-part totals that size the ventilation.
namespace qn7 {

// Fills balanceTables().Lv_PowerSet(USERDAY_I, kind 0..3, day part, class) from Exch(t, season) of
// YearResult() (classes below 0 degC take the winter, the others the summer figures; kind 0 the
// sum with the hot water's heat given off in the building) and Lv_PowerSetPeak. The solar kind 4
// is left as it is. A run-time error ends it with a message ("Dd_PowerSet in Global"), the
// tables kept as far as they were written.
void Dd_PowerSet();

}  // namespace qn7
