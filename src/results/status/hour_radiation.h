#pragma once
// The hourly solar radiation curves of the project's hourly climate year: for days of one class
// of daily mean temperature, the radiation over the 24 hours of the day (each day, or the class
// means of a month), and the year's cumulative frequency of the classes with the class marked.
#include <array>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

class SVEBY16_ClimateClass;

inline constexpr double kHourRadiationTop = 1100;

// The curve colours by date number 0..25; later dates take their colours again from the start.
Long HourRadiationColour(int date);

// The dates of a class's date list ("-12;1-5;1-12;2-3"), as month and day.
struct HourRadiationDate {
  int month = 0;
  int day = 0;
};
std::vector<HourRadiationDate> HourRadiationDates(const std::string& dateList);

// What one drawing shows: the class c, the period's class range lo..hi (for the frequency
// curve) and the two switches.
struct HourRadiationChoice {
  int month = 0;
  int klass = 0;
  int lo = 0;
  int hi = 0;
  bool simplified = false;
  bool means = false;
};
// Draws the main diagram on `picture` (its scale set here); returns the last date drawn (0, 0
// when no single-day curves were drawn). `cumulative` receives the frequency curve's heights by
// class (lo - 1 .. hi).
HourRadiationDate DrawHourRadiation(Canvas& picture, const SVEBY16_ClimateClass& year, const HourRadiationChoice& choice,
                                    std::array<Single, 202>& cumulative);
// The second, empty day frame.
void DrawToWere(Canvas& picture);

}  // namespace qn7
