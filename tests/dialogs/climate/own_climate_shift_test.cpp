// The mean shift of an own climate: the class shift's rounding, the end classes, the limit test at
// classes 99 / -99 (a refusal leaves the target whole), and the parts it must not touch.
#include "dialogs/climate/own_climate_shift.h"

#include <gtest/gtest.h>

namespace qn7 {
namespace {

// Day 100 h at 0 degC, night 100 h at 10 degC in every column 1..5: mean 5 degC. A shift whose
// rounded class step equals the difference leaves no residual, so no correction pass runs.
ClimateHoursByClass TwoClassFile() {
  ClimateHoursByClass t;
  for (int g = 1; g <= 5; ++g) {
    t.at(1, g, 0) = 100;
    t.at(2, g, 20) = 100;
  }
  return t;
}

TEST(MeanShift, WholeClassStepsMoveEveryColumnAndLeaveOtherPartsAlone) {
  const ClimateHoursByClass file = TwoClassFile();
  ClimateHoursByClass target;
  target.at(0, 1, 3) = 55;  // day part 0
  target.at(1, 7, 3) = 66;  // column 7
  ASSERT_EQ(ShiftClimateHours(file, 5.0f, 1.0f, target), MeanShiftOutcome::Shifted);
  for (int g = 1; g <= 5; ++g) {
    EXPECT_EQ(target.at(1, g, 2), 100);   // 0 degC + 1 K
    EXPECT_EQ(target.at(2, g, 22), 100);  // 10 degC + 1 K
    EXPECT_EQ(target.at(1, g, 0), 0);
  }
  EXPECT_EQ(target.at(0, 1, 3), 55);
  EXPECT_EQ(target.at(1, 7, 3), 66);
  // -1.5 K: 3 classes down (2 * -1.5).
  ClimateHoursByClass down;
  ASSERT_EQ(ShiftClimateHours(file, 5.0f, -1.5f, down), MeanShiftOutcome::Shifted);
  EXPECT_EQ(down.at(1, 1, -3), 100);
  EXPECT_EQ(down.at(2, 1, 17), 100);
}

TEST(MeanShift, LimitsAtClassNinetyNine) {
  ClimateHoursByClass file;
  file.at(1, 1, 60) = 10;  // the warmest hour at 30 degC
  file.at(2, 1, -60) = 10;  // the coldest at -30 degC
  struct Case {
    Single d;
    MeanShiftOutcome outcome;
  };
  // +19.5: 60 + 39 = 99 passes; +20: 60 + 40 = 100 refused; -19.5: -99 passes; -20 refused.
  for (const Case& k : {Case{19.5f, MeanShiftOutcome::Shifted}, Case{20.0f, MeanShiftOutcome::TooHigh},
                        Case{-19.5f, MeanShiftOutcome::Shifted}, Case{-20.0f, MeanShiftOutcome::TooLow}}) {
    ClimateHoursByClass target;
    target.at(1, 1, 0) = 1234;
    EXPECT_EQ(ShiftClimateHours(file, 0.0f, k.d, target), k.outcome) << k.d;
    if (k.outcome != MeanShiftOutcome::Shifted) {
      EXPECT_EQ(target.at(1, 1, 0), 1234) << k.d;
    }
  }
  // An empty table counts as reaching beyond the top.
  ClimateHoursByClass target;
  EXPECT_EQ(ShiftClimateHours(ClimateHoursByClass{}, 0.0f, 0.5f, target), MeanShiftOutcome::TooHigh);
}

TEST(MeanShift, ClassStepRoundsHalvesToEven) {
  const ClimateHoursByClass file = TwoClassFile();
  // 1.25 K: 2.5 classes -> 2 (to even). The residual 1 - 1.25 then nudges the counts, but the
  // class of 0 degC + 1 K keeps most of its hours and 0 degC + 1.5 K gets none of the shift.
  ClimateHoursByClass target;
  ASSERT_EQ(ShiftClimateHours(file, 5.0f, 1.25f, target), MeanShiftOutcome::Shifted);
  EXPECT_GT(target.at(1, 1, 2), 50);
  EXPECT_LT(target.at(1, 1, 3), 50);
}

TEST(MeanShift, CopyClimatePartsTakesDayAndNightOfColumnsOneToFive) {
  ClimateHoursByClass from = TwoClassFile();
  from.at(0, 1, 0) = 9;
  from.at(1, 6, 0) = 9;
  ClimateHoursByClass to;
  CopyClimateParts(from, to);
  EXPECT_EQ(to.at(1, 5, 0), 100);
  EXPECT_EQ(to.at(2, 3, 20), 100);
  EXPECT_EQ(to.at(0, 1, 0), 0);
  EXPECT_EQ(to.at(1, 6, 0), 0);
}

}  // namespace
}  // namespace qn7
