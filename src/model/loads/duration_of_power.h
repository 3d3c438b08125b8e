#pragma once
// Settings of the power-duration diagram dialog: its colours, size, sorting, scales and print
// options. One instance
// lives while the program runs (durationOfPowerSettings()); it is stored in no file.
#include <array>

#include "runtime/types.h"

namespace qn7 {

class DurationOfPower_Class {
 public:
  // ---- Public fields, in this order ---------------------------------------------------------
  Integer DurationOfPower = 0;
  Integer night_time = 0;
  Integer day_time = 0;
  Integer export_to_excel = 0;
  Integer print_table = 0;
  Integer print_graph = 0;
  Integer set_template = 0;
  Integer show_largest_to_left = 1;
  Integer fix_valuescale = 0;
  Integer fix_timescale = 0;
  Single Valuescale = 0;
  Single Timescale = 0;
  Integer Sort = 0;
  Integer part_of_week = 0;
  Integer part_of_day = 0;
  Integer part_of_year = 0;
  Integer type_of_power = 0;
  Long Width = 12195;  // twips
  Long Height = 8325;
  Long Widths = 12195;
  Long Heights = 8325;

  // Colours 0..2 of the diagram, red in the low byte; error 9 outside, nothing written then.
  Long& color(int index);

 private:
  // Yellow, green, light orange.
  std::array<Long, 3> color_{0x00FFFF, 0x00C000, 0x80C0FF};
};

// The program-wide settings, created on first use.
DurationOfPower_Class& durationOfPowerSettings();
void resetDurationOfPowerSettings();

}  // namespace qn7
