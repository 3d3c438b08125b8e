#pragma once
// The outdoor-temperature statistics of a user day: hours per half-degree class (class / 2 =
// degC) for the day part (10 h) and the night part (14 h). The climate brings five hour
// distributions for five levels of building inertia; the one the envelope's inertia calls for is
// picked or interpolated (the effective outdoor temperature the building feels), optionally
// scaled to an average year and shifted by the user's temperature correction. Interpolating draws
// each month's hours towards the month's mean, sharing a class's hours between the two classes
// on either side of its new place, so that every month keeps its hours and degree-hours. The
// class range, percentages and class temperatures follow (class_range.h).
#include "runtime/types.h"

namespace qn7 {

// The envelope's mean heaviness value: area-weighted over the opaque walls and roof, windows and
// doors counted as kGlassHeaviness. Smaller is heavier. Error 6 or 11 when the envelope has no
// area.
Single MeanEnvelopeHeaviness();

// Fills Kv_ClimateHours, Kv_EffectiveHours and Kv_HeavinessRow for the current user day and, when
// the climate has month statistics, the share of each effective class's hours in each month for
// the day and the night (Kv_MonthShare, day parts 1 and 2), taken from the hours it came from; then the
// class range and percentages (DeriveClassRange). A run-time error ends the procedure with
// the tables as far as they were written and one warning box per run (Ps_ErrorShown); it never
// reaches the caller.
void PrepareClassHours();

// What part of the sun the mapping carried to class c in day part dayPart (Kv_EffectiveSun) the
// current user day's hours of the class take: its hours over those the sun came with (the
// average year and the season's class factors change the hours, not the sun of an hour); 0
// where the class has no such hours.
double CarriedSunShare(int dayPart, int c);

}  // namespace qn7
