#pragma once
// Statistics of a climate's hours per outdoor-temperature class (class c stands for c / 2 degC):
// the hour sums and shares of the climate-file view, the temperatures exceeded during a share of
// the hours, and degree hours and degree days for heating or cooling. Day part 1 holds the day
// hours, day part 2 the night hours; column 1 is the distribution of the hourly temperatures.
#include <array>
#include <optional>
#include <string>

#include "model/run/class_tables.h"
#include "runtime/types.h"

namespace qn7 {

struct ClimateHoursByClass;

// Hours of column 1 summed over day and night, per class.
struct ClassHourSums {
  std::array<Long, kClassCount> ClassHours{};
  Long TotalHours = 0;
  // Hour-weighted mean of the class temperatures, degC; 0 without hours.
  Single MeanTemp = 0.0f;
  Long Hours04Pct = 0;
  Long Hours1Pct = 0;
  Long Hours2Pct = 0;
  Long At(int outdoorClass) const { return ClassHours[static_cast<std::size_t>(outdoorClass - kClassMin)]; }
};
ClassHourSums ComputeClassHourSums(const ClimateHoursByClass& hours);

// Temperatures exceeded during 0.4 %, 1 % and 2 % of the hours (warm side) and during 99.6 % and
// 99 % (cold side); a class's hours are spread evenly over its half degree. Empty when the walk
// never reaches the threshold.
struct ExceededTemperatures {
  std::optional<double> cold04;  // exceeded during 99.6 % of the hours
  std::optional<double> cold1;   // 99 %
  std::optional<double> warm04;  // 0.4 %
  std::optional<double> warm1;
  std::optional<double> warm2;
};
ExceededTemperatures ComputeExceededTemperatures(const ClassHourSums& sums);

// The heating/cooling choices of the degree values; None adds nothing.
enum class DegreeKind { None = -1, Heating = 0, Cooling = 1, Both = 2 };

// Degree hours of the day and the night part scaled to a year of 3650 day and 5110 night hours.
// Heating counts the classes at or below `limit` and below `base`; cooling those at or above
// `limit` and above `base`. Empty when a part has no hours at all.
struct DayNightDegreeHours {
  Single day = 0.0f;
  Single night = 0.0f;
};
std::optional<DayNightDegreeHours> ClimateFileDegreeHours(const ClimateHoursByClass& hours, Single base,
                                                         Single limit, DegreeKind kind);

// The period text of a climate's Years: 6190 gives "61 - 90", 30 gives "30"; -1 gives
// `shortDescription`; anything else `noPeriod`.
std::string ClimateYearsText(Single years, const std::string& shortDescription, const std::string& noPeriod);

// Test-year degree values over the band lowLimit..highLimit (degC, both inclusive, each held to
// the class range), scaled to 3650 day and 5110 night hours by the band's own hours. Empty when
// the band holds no day hours or no night hours.
std::optional<DayNightDegreeHours> TestYearDegreeHours(const ClimateHoursByClass& hours, double base,
                                                      double highLimit, double lowLimit, DegreeKind kind);

}  // namespace qn7
