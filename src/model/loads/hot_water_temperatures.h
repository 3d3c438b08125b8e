#pragma once
// The hot water's temperature against the cold water's: the water is heated from the one to the
// other, so a hot water colder than the cold water would give a heat need below nothing.
#include <string>
#include <string_view>
#include <vector>

#include "model/input/field_ranges.h"

namespace qn7 {

// The hot-water box's text as its field's range takes it, and at least every cold-water
// temperature given that is a number (a cold box that is no number is that box's own refusal).
// A colder hot water is refused with a message that names the box (`hotName`, else the field's
// name), says it is colder than the cold water and gives the range from the warmest cold water.
FieldCheck CheckHotWaterTemperature(std::string_view hotText, const std::vector<std::string>& coldTexts,
                                    const std::string& hotName = {});

}  // namespace qn7
