// The hot-water table's grid: the cell of each season, kind of day and part of day, the index
// messages, the cell texts by length and size, and the season colours of the two modes.
#include "results/figures/hot_water_table.h"

#include <gtest/gtest.h>

#include <string>

namespace qn7 {
namespace {

std::string Pointed(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

TEST(HotWaterTable, CellsInScreenOrder) {
  struct Case {
    int y, w, d, n;
  };
  // n = 9 G + 3 W + D: winter/summer/year G 0/1/2, weekday/holiday/mean W 0/1/2, day/night/24 h D 1/2/3.
  const Case cases[] = {{1, 2, 1, 1}, {1, 2, 2, 2}, {1, 2, 0, 3}, {1, 1, 1, 4}, {1, 0, 0, 9},
                        {2, 2, 1, 10}, {2, 0, 2, 17}, {0, 2, 1, 19}, {0, 1, 0, 24}, {0, 0, 0, 27}};
  for (const Case& c : cases) {
    EXPECT_EQ(HotWaterCellNumber(c.y, c.w, c.d), c.n) << c.y << c.w << c.d;
    EXPECT_EQ(HotWaterIndexError(c.y, c.w, c.d), "");
  }
  EXPECT_EQ(HotWaterCellNumber(0, 3, 0), std::nullopt);
  EXPECT_EQ(HotWaterIndexError(0, 3, 0), "Cant access index for WeekData 3");
  // The year index is tested first, then the week, then the day.
  EXPECT_EQ(HotWaterIndexError(-1, 3, 5), "Cant access index for YearData -1");
  EXPECT_EQ(HotWaterIndexError(2, 1, 5), "Cant access index for DayData 5");
}

TEST(HotWaterTable, CellTextsByLengthAndSize) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {{0.5, "0.5"},        {12.34, "12.34"},       {12.345, "12"},   {0.12345, "0.12"},
                        {-0.123456, "-0.12"}, {1234567, "1.2E06"},   {5.4321, "5.4"},  {100000, "1.0E05"},
                        {12345, "12345"},    {static_cast<double>(12.34f), "12.34"}, {0.1, "0.1"}};
  for (const Case& c : cases) EXPECT_EQ(Pointed(HotWaterCellText(c.v)), c.text) << c.v;
}

TEST(HotWaterTable, SeasonColoursOfTheModes) {
  // 0xBBGGRR: winter cyan (0, 255, 255) with black, blue (0, 0, 255) with white.
  EXPECT_EQ(SeasonLook(1, 1), (std::pair<std::int32_t, std::int32_t>{0xFFFF00, 0x000000}));
  EXPECT_EQ(SeasonLook(1, 2), (std::pair<std::int32_t, std::int32_t>{0xFF0000, 0xFFFFFF}));
  // The year light yellow (255, 255, 192) and yellow, black text in both.
  EXPECT_EQ(SeasonLook(0, 1), (std::pair<std::int32_t, std::int32_t>{0xC0FFFF, 0x000000}));
  EXPECT_EQ(SeasonLook(0, 2), (std::pair<std::int32_t, std::int32_t>{0x00FFFF, 0x000000}));
  // Summer light red (255, 192, 192), red with white.
  EXPECT_EQ(SeasonLook(2, 1), (std::pair<std::int32_t, std::int32_t>{0xC0C0FF, 0x000000}));
  EXPECT_EQ(SeasonLook(2, 2), (std::pair<std::int32_t, std::int32_t>{0x0000FF, 0xFFFFFF}));
  EXPECT_EQ(SeasonLook(1, 0), std::nullopt);
  EXPECT_EQ(SeasonLook(1, 3), std::nullopt);
}

}  // namespace
}  // namespace qn7
