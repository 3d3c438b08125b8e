#include "results/figures/hot_water_table.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/types.h"

namespace qn7 {

namespace hot_water_table {

constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = Rgb(255, 255, 255);

constexpr std::array<SeasonColour, 3> kColours = {{
    {Rgb(255, 255, 192), Rgb(255, 255, 0), kBlack, kBlack},
    {Rgb(0, 255, 255), Rgb(0, 0, 255), kBlack, kWhite},
    {Rgb(255, 192, 192), Rgb(255, 0, 0), kBlack, kWhite},
}};

bool InRange(int i) { return i >= 0 && i <= 2; }

}  // namespace hot_water_table

std::optional<int> HotWaterCellNumber(int yearData, int weekData, int dayData) {
  if (!hot_water_table::InRange(yearData) || !hot_water_table::InRange(weekData) || !hot_water_table::InRange(dayData)) return std::nullopt;
  static constexpr int kGroup[3] = {2, 0, 1};   // the year last, winter first
  static constexpr int kWeek[3] = {2, 1, 0};    // weekday first, the mean last
  static constexpr int kDay[3] = {3, 1, 2};     // day, night, then the 24 hours
  return 9 * kGroup[yearData] + 3 * kWeek[weekData] + kDay[dayData];
}

std::string HotWaterIndexError(int yearData, int weekData, int dayData) {
  if (!hot_water_table::InRange(yearData)) return "Cant access index for YearData " + std::to_string(yearData);
  if (!hot_water_table::InRange(weekData)) return "Cant access index for WeekData " + std::to_string(weekData);
  if (!hot_water_table::InRange(dayData)) return "Cant access index for DayData " + std::to_string(dayData);
  return {};
}

std::string HotWaterCellText(double value) {
  // The filling hands Singles over as doubles: their text is the Single's.
  const auto single = static_cast<Single>(value);
  std::string text = static_cast<double>(single) == value ? CStr(single) : CStr(value);
  if (text.size() <= 5) return text;
  const double a = std::fabs(value);
  if (a < 1) return Format(value, "0.00");
  if (a < 10) return Format(value, "0.0");
  if (a < 1000) return Format(value, "0");
  return Format(value, "0.0E-00");  // the exponent is never negative here: no sign
}

const std::array<SeasonColour, 3>& SeasonColours() { return hot_water_table::kColours; }

std::optional<std::pair<std::int32_t, std::int32_t>> SeasonLook(int yearData, int colourMode) {
  if (!hot_water_table::InRange(yearData)) return std::nullopt;
  const SeasonColour& c = hot_water_table::kColours[static_cast<std::size_t>(yearData)];
  if (colourMode == 1) return std::pair{c.back1, c.fore1};
  if (colourMode == 2) return std::pair{c.back2, c.fore2};
  return std::nullopt;
}

}  // namespace qn7
