#pragma once
// A site's hourly year for the invariants' hour-by-hour sums, and the sun on a field's plane in
// each of its hours.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "model/climate/climate_class.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/plane_sun.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "model/supply/production_unit.h"
#include "support/facade_beam.h"

namespace qn7::test {

// A site's hourly test year as its file holds it: per hour of the year its month, temperature
// (degC) and the direct and diffuse radiation on the horizontal, W/m2 (fields 2, 7, 11 and 12 of a
// line; decimal commas), and where its sun stood: the place its first line names ("Latitud
// 67,856;Longitud 20,225"), else the climate's position.
struct HourlyYear {
  std::vector<int> month;
  std::vector<double> temperature, direct, diffuse;
  double latitude = MyClimate().Latitude, longitude = MyClimate().Longitude;
};
// A year as its file holds it, and whether its first line named its place (where not, the place
// is the climate's in force when the year is asked for).
struct ReadYear {
  HourlyYear year;
  bool placed = false;  // the first line named the place
};
inline ReadYear ReadHourlyYearFile(const std::string& path) {
  ReadYear read;
  HourlyYear& y = read.year;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  for (int header = 0; header < 3; ++header) {
    std::getline(in, line);
    if (header != 0) continue;
    std::replace(line.begin(), line.end(), ',', '.');
    const std::size_t lat = line.find("Latitud "), lon = line.find("Longitud ");
    if (lat == std::string::npos || lon == std::string::npos) continue;
    y.latitude = std::stod(line.substr(lat + 8));
    y.longitude = std::stod(line.substr(lon + 9));
    read.placed = true;
  }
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
  return read;
}
// Kept a test program by the file's path, size and time of writing: the invariants read the same
// few shipped years for one project after another.
inline HourlyYear ReadHourlyYear(const std::string& path) {
  struct Kept {
    std::uintmax_t size;
    std::filesystem::file_time_type written;
    ReadYear read;
  };
  static std::map<std::string, Kept> kept;
  std::error_code sized, dated;
  const std::uintmax_t size = std::filesystem::file_size(path, sized);
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, dated);
  if (sized || dated) return ReadHourlyYearFile(path).year;
  auto found = kept.find(path);
  if (found == kept.end() || found->second.size != size || found->second.written != written)
    found = kept.insert_or_assign(path, Kept{size, written, ReadHourlyYearFile(path)}).first;
  HourlyYear y = found->second.read.year;
  if (!found->second.read.placed) {
    y.latitude = MyClimate().Latitude;
    y.longitude = MyClimate().Longitude;
  }
  return y;
}

// The year the climate in force stands on: a standard site's test year, else the synthetic year
// the program made an older or a built-in site from; none for a climate of the user's own.
inline std::optional<HourlyYear> YearOfTheClimate(bool testYear) {
  HourlyYear y;
  if (testYear) {
    const SVEBY16_DataClass& sites = MyClimate().D();
    const Integer gen = projectInput().SVEBY16_Generation;
    y = ReadHourlyYear(sites.Fileplace(gen) + sites.FileName(projectInput().SVEBY16, gen));
    if (y.month.size() < 8760) return std::nullopt;
    return y;
  }
  const std::optional<SyntheticClimateYear> synthetic = OlderSiteYear(MyClimate().SiteNr);
  if (!synthetic) return std::nullopt;
  for (int i = 0; i < kClimateYearHours; ++i) {
    y.month.push_back(ClimateYearMonthOfHour(i));
    y.temperature.push_back(synthetic->temperature[static_cast<std::size_t>(i)]);
    y.direct.push_back(synthetic->direct[static_cast<std::size_t>(i)]);
    y.diffuse.push_back(synthetic->diffuse[static_cast<std::size_t>(i)]);
  }
  return y;
}

// The sun on a field's plane in hour i, W/m2: the hour's beam through the cover (the cover's
// angle loss as a single clear pane passes it) and the isotropic sky and the ground it sees.
struct FieldSun {
  double beam = 0.0, diffuse = 0.0;
};
inline FieldSun SunOnField(const HourlyYear& year, std::size_t i, const PrimärEnergiUnits& unit) {
  // W/m2: no direct beam across the sun's rays is stronger.
  constexpr double kSolarConstant = 1367.0;
  const double tilt = unit.SolarInClin * std::numbers::pi / 180.0;
  const double sky = (1.0 + std::cos(tilt)) / 2.0, ground = (1.0 - std::cos(tilt)) / 2.0;
  auto cover = [](double cosIncidence) {
    Single rel = static_cast<Single>(std::acos(std::min(1.0, cosIncidence)) / (std::numbers::pi / 2.0));
    return static_cast<double>(GlazingAngleFactor(rel, 0.0f, 1.0f));
  };
  const double Ib = year.direct[i], Id = year.diffuse[i];
  const PlaneBeamSums sun =
      BeamOnPlane(static_cast<int>(i), year.latitude, year.longitude, unit.SolarInClin, unit.SolarDirection, cover);
  FieldSun s;
  if (Ib > 0.0 && sun.up > 0.0) s.beam = std::min(Ib * sun.moments / sun.up, kSolarConstant) * sun.on / sun.moments;
  s.diffuse = Id * sky + (Ib + Id) * projectInput().Kv_MarkReflektion * ground;
  return s;
}

}  // namespace qn7::test
