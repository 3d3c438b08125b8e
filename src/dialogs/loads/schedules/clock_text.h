#pragma once
// The schedule editors' clock texts: minutes after midnight to "hh:mm" and back. Typed times
// take a decimal comma or point, like every number the editors read.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// Whole hours (rounded down) as "00", ":", then the minutes rounded to a whole number (a half to
// the even neighbour) modulo 60, keeping their sign, as "00". 1440 gives "24:00" and 89.5 gives
// "01:30": the hours come from the unrounded minutes.
std::string Klockslag(double Minuts);

// "h:m" is h * 60 + m, ":m" minutes and a text without a colon hours, rounded to whole minutes (a
// half to the even neighbour). No range check ("25:00" is 1500). A result outside the 16-bit range
// beeps and gives 0; a text holding no number reads 0.
Integer Klockslag_till_minuter(std::string_view text);

// The add panel's unrounded reading of the same text, for its after-midnight follow-up.
double ClockTextMinutes(std::string_view text);

// Whether a typed text is a time of day the editors may store: hours, ":minutes" or both, each
// a number as a box reads it, within 00:00 to 24:00. Klockslag_till_minuter reads "abc", an
// empty box and a time beyond 16 bits as midnight; a schedule must refuse those, not run from 00:00.
bool IsTimeOfDay(std::string_view text);

}  // namespace qn7
