#pragma once
// The angle help of the horizon dialogs: the elevation angle of an obstruction's top seen from
// a height at a distance, and the three texts the help shows, seen from half the building's
// height, from its roof and from the ground.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// Degrees above the horizontal of a point at height h1 seen from height h0 at the distance d;
// 90 for d 0. Pi is taken as 3.14, as the help always showed it.
Single ElevationAngle(Single h1, Single h0, Single d);

// "Vinkel är" + the angle formatted " 0.0 " + "grader", the two words as given (the dialog
// passes them in the user's language).
std::string AngleHelpText(Single angle, std::string_view before = "Vinkel är", std::string_view after = "grader");

// The three labels AngleText(0..2) for the typed building height, obstruction height and
// distance (each text read as typed numbers are): seen from half the building height, from
// the roof, from the ground.
std::array<std::string, 3> AngleHelpTexts(std::string_view buildingHeight, std::string_view shadowHeight,
                                          std::string_view distance, std::string_view before = "Vinkel är",
                                          std::string_view after = "grader");

}  // namespace qn7
