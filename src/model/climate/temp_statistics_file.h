#pragma once
// The month statistics of a climate (".sta" beside a climate file or an hourly test year): three
// blocks of 201 lines, one per outdoor-temperature class -100..100 in rising order. A line is a
// label, a TAB, and up to 13 TAB-separated hour counts for the months 0..12 (0 the year).
#include <array>
#include <functional>
#include <string>

#include "model/run/climate_tables.h"

namespace qn7 {

inline constexpr const char* kSolarMonthsMarker = "QN7 solar months";
inline constexpr const char* kSmoothedMonthsMarker = "QN7 smoothed months";

// (The reader keeps its last reads and compares every member: one added here joins that compare.)
struct TempStatistics {
  // Blocks 1..3 of the file (Kv_MonthClassHours, Kv_MonthClassHours2, Kv_MonthClassHours3).
  MonthClassHoursTable block[3];
  // Part 0 filled from block 1 (Kv_MonthShare).
  MonthShareTable share;
  // The sun's months (Kv_SolarMonthShare), when the file goes on past block 3 with them.
  bool hasSolarMonths = false;
  SolarMonthShareTable solarMonths;
  // The smoothed temperatures' month hours (Kv_SmoothedMonthHours), when the file ends with them.
  bool hasSmoothedMonths = false;
  std::array<MonthClassHoursTable, kSmoothedMonthBlocks> smoothedMonths{};
};

// Reads the file over `into`, which holds the tables as they stand: a line without a TAB leaves
// its class, a line with fewer values the months it does not give. Numbers are read with a
// decimal point and rounded to Integers. Then block 1's month totals (class 101) and, for every
// class with hours in the year, its month shares normalised by month length:
//   share(m, c) = H(m, c) / H(0, c) x days(m) / 365 x H(0, 101) / H(m, 101).
// After block 3 a line kSolarMonthsMarker may start the sun's months: ten blocks, day part 1 then
// 2, each of surfaces 0..4, per class a label and twelve TAB-separated radiation sums of the
// class's hours in months 1..12 (any unit); each class's sums become its month shares, and
// their total the class's year (SolarMonthShareTable::Year). Without
// the marker the rest of the file is passed over (as in the older files); with it the blocks
// must be whole (62 past the end, also for a last line cut short; 13 for a line of fewer than
// twelve sums or a negative one). Next (after block 3 or after the sun's months) a line
// kSmoothedMonthsMarker may start the smoothed temperatures' month hours: eight blocks, day part
// 1 then 2, each of heaviness levels 2..5, per class a label and the hours of the year and of
// months 1..12; whole as the sun's blocks are (62; 13 for a line of fewer than thirteen counts or
// a negative one).
// `blockDone` (when set) is called with 1, 2, 3 after each block. Errors: a missing or unreadable
// file 53/75, a file of fewer lines 62, more than 13 TAB-ended values on a line 9, a total beyond
// an Integer 6, a month without hours that a class uses 11. On an error `into` may be half
// filled: read into a copy.
void ReadTempStatisticsFile(const std::string& path, TempStatistics& into,
                            const std::function<void(int block)>& blockDone = {});

// The tables' statistics as they stand, and back.
TempStatistics TempStatisticsOf(const ClimateTables& tables);
void StoreTempStatistics(const TempStatistics& statistics, ClimateTables& tables);

}  // namespace qn7
