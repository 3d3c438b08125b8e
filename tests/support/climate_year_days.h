#pragma once
// The calendar of the generated climate year (365 days from 1 January, hour 0 the first hour) and
// the climate-normals stations by name, as the tests look them up.
#include <array>
#include <string_view>

#include "model/climate/climate_normals.h"

namespace qn7::test {

// 0-based index of the first hour of month 1..12: the days before it, from the month lengths
// 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, times 24.
inline int FirstHourOfMonth(int month) {
  static constexpr std::array<int, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kDaysBefore[static_cast<std::size_t>(month - 1)] * 24;
}

// The station of that name among the program's climate normals; null when there is none.
inline const ClimateNormalsStation* NormalsStation(std::string_view name) {
  for (const ClimateNormalsStation& s : ClimateNormalsStations())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace qn7::test
