#pragma once
// The grid of the window ShowHotwaterenergy: hot-water figures by season (YearData 1 winter,
// 2 summer, 0 the year), kind of day (WeekData 2 weekday, 1 holiday, 0 the week's mean) and part
// of day (DayData 1 day, 2 night, 0 the 24 hours), ten rows of 27 cells, the cells named Data_1
// to Data_27 in screen order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qn7 {

inline constexpr int kHotWaterTableRows = 10;

// n of the cell array Data_n (1..27); nullopt for an index outside 0..2.
std::optional<int> HotWaterCellNumber(int yearData, int weekData, int dayData);
// The message for the first index outside 0..2 (year, then week, then day); empty when all fit.
std::string HotWaterIndexError(int yearData, int weekData, int dayData);

// A cell's text: the value's shortest text, or past five characters the value formatted by its
// size ("0.00" below 1, "0.0" below 10, "0" below 1000, "0.0E00" from there).
std::string HotWaterCellText(double value);

struct SeasonColour {
  std::int32_t back1, back2, fore1, fore2;  // 0xBBGGRR
};
// By YearData 0..2.
const std::array<SeasonColour, 3>& SeasonColours();
// Background and text colour of a mode (1 or 2); nullopt for any other mode, which keeps them.
std::optional<std::pair<std::int32_t, std::int32_t>> SeasonLook(int yearData, int colourMode);

}  // namespace qn7
