#pragma once
// Monthly climate normals of Swedish weather stations: the inputs from which the shipped
// hourly climate years are synthesized (climate_year_generator.h). The values are rounded,
// approximate public normals (see climate_normals.cpp), not measurements of our own.
#include <array>
#include <span>
#include <string_view>

namespace qn7 {

struct MonthlyNormals {
  std::array<double, 12> meanTemp{};    // monthly mean air temperature, degC
  std::array<double, 12> dailyRange{};  // mean daily temperature range (max - min), K
  std::array<double, 12> globalKWh{};   // global radiation on a horizontal surface, kWh/m2 per month
  double meanWind = 3.5;                // annual mean wind speed, m/s
  double humidityOffset = 0.0;          // added to the generic monthly relative humidity, %
};

struct ClimateNormalsStation {
  std::string_view name;  // UTF-8
  double latitude;        // degrees north
  double longitude;       // degrees east
  double elevation;       // m above sea level
  MonthlyNormals normals;
};

// The built-in stations, south to north in no particular order of use.
std::span<const ClimateNormalsStation> ClimateNormalsStations();

// Normals for a place: the station itself when one lies within 2 km, otherwise the
// inverse-square-distance blend of the three nearest stations (distances in km on the sphere).
struct ClimateNormalsBlend {
  MonthlyNormals normals;
  struct Share {
    const ClimateNormalsStation* station = nullptr;
    double weight = 0.0;  // 0..1, the shares add up to 1
  };
  std::array<Share, 3> sources{};  // unused entries have no station
};
ClimateNormalsBlend BlendClimateNormals(double latitude, double longitude);
MonthlyNormals InterpolateClimateNormals(double latitude, double longitude);

// Generic monthly mean relative humidity of Swedish lowland stations, %.
const std::array<double, 12>& GenericMonthlyHumidity();

}  // namespace qn7
