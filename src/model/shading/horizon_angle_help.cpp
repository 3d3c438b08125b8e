/*
 * Turns typed heights and a distance into elevation angles and wraps each in the words of the
 * help; AngleHelpTexts parses the texts once and varies only the viewing height.
 */
#include "model/shading/horizon_angle_help.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

Single ElevationAngle(Single h1, Single h0, Single d) {
  if (d == 0) return 90;
  // Heights 10 and 5 at distance 5 give atan(1) = 0.7854, / 2 / 3.14 * 360 = 45.02 degrees. A top
  // below the viewing height gives a negative angle.
  return static_cast<Single>(std::atan((static_cast<double>(h1) - h0) / d) / 2 / 3.14 * 360);
}

std::string AngleHelpText(Single angle, std::string_view before, std::string_view after) {
  return std::string(before) + Format(angle, " 0.0 ") + std::string(after);
}

std::array<std::string, 3> AngleHelpTexts(std::string_view buildingHeight, std::string_view shadowHeight,
                                          std::string_view distance, std::string_view before,
                                          std::string_view after) {
  const Single hb = CSng(NumValue(buildingHeight));
  const Single hs = CSng(NumValue(shadowHeight));
  const Single d = CSng(NumValue(distance));
  return {AngleHelpText(ElevationAngle(hs, static_cast<Single>(hb / 2), d), before, after),
          AngleHelpText(ElevationAngle(hs, hb, d), before, after),
          AngleHelpText(ElevationAngle(hs, 0, d), before, after)};
}

}  // namespace qn7
