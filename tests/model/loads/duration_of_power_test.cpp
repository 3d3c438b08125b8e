// Settings of the power-duration diagram.
#include "model/loads/duration_of_power.h"

#include <gtest/gtest.h>

#include "model/loads/loads_test_support.h"
#include "support/error_number.h"

namespace qn7::test {
namespace {

class PowerDuration : public LoadsTest {};

TEST_F(PowerDuration, NewSettingsHaveTheStandardColoursAndSize) {
  DurationOfPower_Class s;
  // Red is the low byte and blue the high one, the reverse of web notation; 0x80C0FF below is thus
  // red 255, green 192, blue 128.
  EXPECT_EQ(s.color(0), 0x00FFFF);  // yellow: red and green
  EXPECT_EQ(s.color(1), 0x00C000);
  EXPECT_EQ(s.color(2), 0x80C0FF);
  EXPECT_EQ(s.show_largest_to_left, 1);
  EXPECT_EQ(s.Width, 12195);
  EXPECT_EQ(s.Height, 8325);
  EXPECT_EQ(s.Widths, 12195);
  EXPECT_EQ(s.Heights, 8325);
  EXPECT_EQ(s.DurationOfPower, 0);
  EXPECT_EQ(s.night_time, 0);
  EXPECT_EQ(s.day_time, 0);
  EXPECT_EQ(s.export_to_excel, 0);
  EXPECT_EQ(s.print_table, 0);
  EXPECT_EQ(s.print_graph, 0);
  EXPECT_EQ(s.set_template, 0);
  EXPECT_EQ(s.fix_valuescale, 0);
  EXPECT_EQ(s.fix_timescale, 0);
  EXPECT_EQ(s.Valuescale, 0);
  EXPECT_EQ(s.Timescale, 0);
  EXPECT_EQ(s.Sort, 0);
  EXPECT_EQ(s.part_of_week, 0);
  EXPECT_EQ(s.part_of_day, 0);
  EXPECT_EQ(s.part_of_year, 0);
  EXPECT_EQ(s.type_of_power, 0);
}

TEST_F(PowerDuration, ColoursAreCheckedAndWrittenOnlyInside) {
  DurationOfPower_Class s;
  s.color(2) = 0x123456;
  EXPECT_EQ(s.color(2), 0x123456);
  // color hands out a reference, so the index has to be checked before the assignment happens. 3
  // is the first index past the end, and the neighbouring colours are read afterwards to show that
  // nothing spilled over.
  EXPECT_EQ(ErrorNumberOf([&] { s.color(3) = 1; }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.color(-1) = 1; }), 9);
  EXPECT_EQ(s.color(0), 0x00FFFF);
  EXPECT_EQ(s.color(1), 0x00C000);
}

// Every call reaches the same shared object, so changes persist between calls. The reset restores
// colours and size alike, and ending on it keeps the altered values from leaking into later tests
// in the same process.
TEST_F(PowerDuration, ProgramWideSettingsLiveUntilReset) {
  durationOfPowerSettings().color(1) = 5;
  durationOfPowerSettings().Width = 9000;
  EXPECT_EQ(durationOfPowerSettings().color(1), 5);
  resetDurationOfPowerSettings();
  EXPECT_EQ(durationOfPowerSettings().color(1), 0x00C000);
  EXPECT_EQ(durationOfPowerSettings().Width, 12195);
}

}  // namespace
}  // namespace qn7::test
