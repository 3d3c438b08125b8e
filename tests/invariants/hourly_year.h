#pragma once
// A site's hourly year for the invariants' hour-by-hour sums.
#include <fstream>
#include <string>
#include <vector>

namespace qn7::test {

// A site's hourly test year as its file holds it: per hour of the year its month, temperature
// (degC) and the direct and diffuse radiation on the horizontal, W/m2 (fields 2, 7, 11 and 12 of a
// line; decimal commas).
struct HourlyYear {
  std::vector<int> month;
  std::vector<double> temperature, direct, diffuse;
};
inline HourlyYear ReadHourlyYear(const std::string& path) {
  HourlyYear y;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  for (int header = 0; header < 3; ++header) std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> field;
    std::string f;
    for (const char ch : line) {
      if (ch == ';') {
        field.push_back(f);
        f.clear();
      } else if (ch != '\r') {
        f += ch == ',' ? '.' : ch;
      }
    }
    field.push_back(f);
    if (field.size() < 12) continue;
    y.month.push_back(std::stoi(field[1]));
    y.temperature.push_back(std::stod(field[6]));
    y.direct.push_back(std::stod(field[10]));
    y.diffuse.push_back(std::stod(field[11]));
  }
  return y;
}

}  // namespace qn7::test
