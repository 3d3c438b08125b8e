// The horizon dialogs' angle help: the elevation angle with pi taken as 3.14 and the three
// labels seen from half the building height, from the roof and from the ground.
#include "model/shading/horizon_angle_help.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

TEST(HorizonAngleHelp, ElevationAngleTakesPiAs314) {
  struct Case {
    Single h1, h0, d;
    double degrees;
  };
  // atan(x) / 2 / 3.14 * 360 = atan(x) * 57.324841:
  const Case cases[] = {
      {1, 0, 1, 45.0228},      // atan 1 = 0.785398; with pi 3.14159 it would be 45.0000
      {40, 20, 40, 26.5785},   // atan 0.5 = 0.463648 (26.5651 with the true pi)
      {10, 30, 50, -21.8125},  // atan -0.4 = -0.380506: the obstruction below the eye
      {40, 40, 40, 0.0},
      {40, 20, 0, 90.0},       // distance 0: straight up, whatever the heights
      {0, 20, 0, 90.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ElevationAngle(c.h1, c.h0, c.d), c.degrees, 0.0005) << c.h1 << " " << c.h0 << " " << c.d;
  }
}

TEST(HorizonAngleHelp, TheThreeLabelsOfTheDefaultsAndOfDistanceZero) {
  ScopedLocaleSigns point(defaultLocaleSigns());
  // The defaults 40, 40, 40: from 20 m atan(20/40) -> 26.58; from the roof 0; from the ground
  // atan(40/40) -> 45.02.
  EXPECT_EQ(AngleHelpTexts("40", "40", "40"),
            (std::array<std::string, 3>{"Vinkel är 26.6 grader", "Vinkel är 0.0 grader", "Vinkel är 45.0 grader"}));
  // Building 12 m, tree 18 m at 8,5 m (a comma is a decimal point): from 6 m atan(12/8.5) =
  // 0.954499 -> 54.717; from 12 m atan(6/8.5) = 0.614663 -> 35.235; from 0 atan(18/8.5) =
  // 1.129617 -> 64.755.
  EXPECT_EQ(AngleHelpTexts("12", "18", "8,5"),
            (std::array<std::string, 3>{"Vinkel är 54.7 grader", "Vinkel är 35.2 grader", "Vinkel är 64.8 grader"}));
  // Distance 0 shows 90.0 in all three; an empty box reads as 0.
  for (const char* distance : {"0", ""}) {
    EXPECT_EQ(AngleHelpTexts("40", "40", distance),
              (std::array<std::string, 3>{"Vinkel är 90.0 grader", "Vinkel är 90.0 grader", "Vinkel är 90.0 grader"}));
  }
  // The words come in the user's language.
  EXPECT_EQ(AngleHelpText(45.023f, "Angle is", "degrees"), "Angle is 45.0 degrees");
  // The angle is written with the system's decimal sign.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  EXPECT_EQ(AngleHelpText(26.578f), "Vinkel är 26,6 grader");
}

}  // namespace
}  // namespace qn7
