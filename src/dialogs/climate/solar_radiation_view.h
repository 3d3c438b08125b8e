#pragma once
// The view "show_sun" of the solar radiation on the facades at one typed outdoor temperature:
// the figures of its 72 boxes Sol(0..71), worked out from the window model, and the two model
// values it edits in place, the building's rotation and the ground reflection factor.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

struct SolarRadiationView {
  std::array<std::string, 72> sol;
  std::string temperatureLabel;  // text(29)
};

// The area table and the shift factors (filled once at opening). A ratio whose divisor is 0
// stays an empty box.
void FillSolarRadiationAreas(SolarRadiationView& view);

struct SolarRadiationRecalc {
  bool ran = false;                     // false: an empty box, nothing changed
  std::optional<std::string> boxText;   // the temperature box's new text ("." becomes "0.")
  std::optional<std::string> error;     // the description of the error that stopped it
};
// The recalculation for the temperature box's text; the cells reached before an error keep
// their new values.
SolarRadiationRecalc RecalculateSolarRadiation(SolarRadiationView& view, std::string_view temperatureText);

// The angle and the reflection box: the typed value into the model, the project marked changed
// when the value differs. False when the text cannot be taken (the window reports it).
bool WriteSolarRotation(std::string_view text);
bool WriteSolarGroundReflection(std::string_view text);

}  // namespace qn7
