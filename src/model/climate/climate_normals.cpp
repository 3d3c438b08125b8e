// Monthly normals of Swedish stations.
//
// APPROXIMATE VALUES. The monthly mean temperatures are rounded approximations of SMHI's
// published normals for 1991-2020 (their annual means agree with the reference libraries in
// data/Climate/InfoFiles). The daily temperature ranges are typical values for the kind of
// site (coast, southern inland, northern inland, mountains). The monthly global radiation is
// an approximation of the STRANG/SMHI radiation climatology, given per region. Wind speeds are
// plausible annual means for the kind of site. None of this is a measurement of our own; the
// hourly climate years made from it are synthetic and must not be taken for measured years.
#include "model/climate/climate_normals.h"

#include <algorithm>
#include <cmath>

namespace qn7 {
namespace {

using Row = std::array<double, 12>;

// Mean daily temperature range, K, by kind of site.
constexpr Row kRangeIsland{3.5, 4.0, 5.0, 6.5, 7.5, 7.5, 7.0, 6.5, 6.0, 5.0, 4.0, 3.5};
// Twelve values from January to December, in kelvin between the day's lowest and highest
// temperature. BlendClimateNormals averages them by distance, and GenerateClimateYear then scales
// them by the day's clearness, so they are the swing of an average day and not a limit on a single
// one.
constexpr Row kRangeCoast{4.0, 4.5, 6.0, 8.0, 9.0, 9.0, 8.5, 8.0, 7.0, 5.5, 4.5, 4.0};
constexpr Row kRangeSouthInland{4.5, 5.5, 7.5, 9.5, 10.5, 10.5, 10.0, 9.5, 8.0, 6.0, 4.5, 4.0};
constexpr Row kRangeNorthCoast{6.0, 7.0, 8.5, 8.5, 8.5, 8.5, 8.0, 7.5, 6.5, 5.0, 5.0, 5.5};
constexpr Row kRangeNorthInland{7.5, 8.5, 10.0, 10.5, 10.5, 10.5, 10.0, 9.5, 8.0, 6.0, 6.0, 7.0};
constexpr Row kRangeMountain{6.0, 6.5, 7.5, 7.5, 7.5, 7.5, 7.0, 6.5, 6.0, 5.0, 5.0, 5.5};

// Monthly global radiation, kWh/m2, by region (south to north).
constexpr Row kSunFalsterbo{15, 32, 74, 125, 172, 178, 172, 138, 88, 47, 19, 11};     // 1071
// The number behind a row is its sum over the twelve months in kWh/m2: here 14 + 30 + 70 + 118 +
// 160 + 168 + 165 + 132 + 84 + 45 + 18 + 10 = 1014. Nothing is computed from that note, so a
// changed month needs a changed note.
constexpr Row kSunScania{14, 30, 70, 118, 160, 168, 165, 132, 84, 45, 18, 10};        // 1014
constexpr Row kSunScaniaEast{13, 28, 67, 114, 158, 165, 160, 128, 81, 43, 17, 9};     // 983
constexpr Row kSunGotland{11, 27, 70, 125, 178, 182, 178, 138, 84, 41, 14, 7};        // 1055
constexpr Row kSunSoutheastCoast{12, 28, 68, 120, 170, 175, 172, 135, 84, 42, 15, 8}; // 1029
constexpr Row kSunWestCoastSouth{12, 27, 66, 115, 162, 167, 162, 129, 80, 41, 15, 8}; // 984
constexpr Row kSunWestCoast{11, 25, 62, 110, 155, 160, 155, 124, 76, 38, 14, 7};      // 937
constexpr Row kSunHighlands{11, 26, 63, 108, 152, 158, 152, 120, 76, 38, 14, 7};      // 925
constexpr Row kSunMalaren{9, 24, 63, 111, 160, 168, 163, 126, 78, 39, 13, 6};         // 960
constexpr Row kSunVanern{9, 24, 62, 108, 155, 162, 158, 122, 75, 37, 12, 6};          // 930
constexpr Row kSunGavleborg{7, 21, 60, 107, 155, 163, 156, 117, 70, 33, 10, 4};       // 903
constexpr Row kSunDalarna{7, 21, 60, 106, 150, 158, 152, 113, 68, 32, 9, 4};          // 880
constexpr Row kSunMidCoast{5, 19, 58, 107, 152, 160, 155, 112, 65, 29, 8, 3};         // 873
constexpr Row kSunJamtland{5, 19, 57, 104, 145, 150, 145, 106, 62, 27, 7, 3};         // 830
constexpr Row kSunNorthCoast{4, 18, 58, 110, 157, 165, 160, 115, 63, 27, 6, 2};       // 885
constexpr Row kSunLapland{3, 16, 55, 105, 148, 155, 148, 105, 58, 23, 5, 1};          // 822
constexpr Row kSunBothnianBay{2, 15, 56, 112, 160, 168, 160, 113, 60, 23, 4, 1};      // 874
constexpr Row kSunNorrbottenInland{1, 13, 52, 105, 150, 160, 150, 103, 55, 20, 3, 0}; // 812
// A month of 0 means no radiation at all: GenerateClimateYear gives the days of such a month a
// clearness of 0 and lets the cloud noise alone steer their temperature range.
constexpr Row kSunArctic{0.5, 10, 48, 102, 145, 158, 145, 97, 50, 17, 1.5, 0};        // 774

// Builds one table row. The temperature, range and radiation rows have the same type, so swapping
// two of them compiles without a word; their order here has to stay that of the members of
// MonthlyNormals. The shared range and radiation rows are copied into the station, and a station
// given no humidity offset gets 0.
constexpr ClimateNormalsStation S(std::string_view name, double lat, double lon, double elev, Row temp,
                                  const Row& range, const Row& sun, double wind, double humidityOffset = 0.0) {
  return ClimateNormalsStation{name, lat, lon, elev, MonthlyNormals{temp, range, sun, wind, humidityOffset}};
}

// name, latitude, longitude, elevation; monthly mean temperature Jan..Dec; range; radiation; wind.
const ClimateNormalsStation kStations[] = {
    S("Falsterbo", 55.38, 12.82, 5, {2.0, 1.5, 3.2, 6.8, 11.0, 15.0, 18.0, 18.0, 15.0, 10.7, 6.8, 3.8},
      kRangeIsland, kSunFalsterbo, 6.0, 3),
    S("Malmö", 55.57, 13.07, 7, {1.3, 1.1, 3.2, 7.5, 11.8, 15.3, 18.1, 17.8, 14.4, 9.9, 6.0, 3.1},
      kRangeCoast, kSunScania, 4.8),
    S("Lund", 55.71, 13.21, 73, {1.0, 0.8, 2.9, 7.2, 11.5, 15.1, 17.9, 17.5, 14.1, 9.6, 5.7, 2.8},
      kRangeCoast, kSunScania, 4.2),
    S("Kristianstad", 56.03, 14.16, 10, {0.4, 0.3, 2.7, 7.1, 11.7, 15.3, 18.0, 17.4, 13.5, 8.8, 4.8, 1.8},
      kRangeSouthInland, kSunScaniaEast, 3.8),
    S("Karlskrona", 56.10, 15.59, 10, {0.8, 0.3, 2.4, 6.3, 10.9, 15.2, 18.2, 17.6, 13.7, 9.0, 5.0, 2.2},
      kRangeIsland, kSunSoutheastCoast, 5.0, 2),
    S("Halmstad", 56.68, 12.82, 30, {0.3, 0.2, 2.5, 6.8, 11.3, 14.9, 17.6, 17.0, 13.3, 8.7, 4.8, 1.8},
      kRangeCoast, kSunWestCoastSouth, 4.5),
    S("Kalmar", 56.68, 16.30, 15, {-0.2, -0.5, 2.0, 6.4, 11.3, 15.5, 18.4, 17.4, 13.2, 8.2, 4.2, 1.3},
      kRangeCoast, kSunSoutheastCoast, 4.5),
    S("Växjö", 56.93, 14.73, 180, {-1.7, -1.7, 1.2, 5.8, 10.7, 14.6, 17.2, 16.1, 11.8, 6.9, 3.0, -0.2},
      kRangeSouthInland, kSunHighlands, 3.2),
    S("Visby", 57.67, 18.35, 47, {0.4, -0.1, 1.5, 5.3, 10.0, 14.5, 17.7, 17.3, 13.6, 9.0, 5.3, 2.4},
      kRangeIsland, kSunGotland, 5.5, 2),
    S("Göteborg", 57.72, 11.99, 15, {0.5, 0.4, 2.7, 7.2, 11.7, 15.2, 17.8, 17.2, 13.5, 8.9, 5.2, 2.2},
      kRangeCoast, kSunWestCoast, 4.5),
    S("Borås", 57.72, 12.94, 200, {-1.5, -1.5, 1.2, 5.7, 10.5, 14.2, 16.8, 15.9, 11.9, 7.2, 3.3, 0.2},
      kRangeSouthInland, kSunHighlands, 3.3),
    S("Jönköping", 57.78, 14.08, 220, {-1.5, -1.5, 1.3, 5.9, 10.8, 14.8, 17.4, 16.3, 12.0, 7.1, 3.1, 0.0},
      kRangeSouthInland, kSunHighlands, 3.6),
    S("Linköping", 58.40, 15.53, 50, {-1.5, -1.5, 1.5, 6.3, 11.3, 15.4, 18.1, 16.8, 12.3, 7.1, 3.1, 0.1},
      kRangeSouthInland, kSunMalaren, 3.4),
    S("Skövde", 58.39, 13.85, 150, {-1.8, -1.8, 1.2, 5.9, 10.8, 14.7, 17.3, 16.2, 11.9, 7.0, 2.9, -0.4},
      kRangeSouthInland, kSunVanern, 3.6),
    S("Norrköping", 58.59, 16.24, 5, {-1.3, -1.4, 1.5, 6.3, 11.4, 15.6, 18.4, 17.1, 12.6, 7.4, 3.4, 0.4},
      kRangeCoast, kSunMalaren, 3.8),
    S("Örebro", 59.27, 15.22, 35, {-2.4, -2.3, 1.0, 6.0, 11.2, 15.3, 18.0, 16.7, 12.1, 6.9, 2.8, -0.8},
      kRangeSouthInland, kSunMalaren, 3.3),
    S("Stockholm", 59.34, 18.06, 43, {-0.8, -1.0, 1.6, 6.4, 11.3, 15.6, 18.6, 17.4, 12.9, 7.7, 3.8, 1.1},
      kRangeCoast, kSunMalaren, 3.6),
    S("Eskilstuna", 59.37, 16.50, 25, {-2.2, -2.2, 1.0, 6.0, 11.3, 15.5, 18.3, 16.9, 12.3, 7.0, 3.0, -0.2},
      kRangeSouthInland, kSunMalaren, 3.4),
    S("Karlstad", 59.39, 13.51, 50, {-2.7, -2.5, 0.9, 6.0, 11.2, 15.3, 18.0, 16.7, 12.1, 6.8, 2.4, -1.2},
      kRangeSouthInland, kSunVanern, 3.4),
    S("Västerås", 59.61, 16.55, 6, {-2.6, -2.6, 0.7, 5.8, 11.2, 15.5, 18.3, 16.9, 12.2, 6.8, 2.7, -0.5},
      kRangeSouthInland, kSunMalaren, 3.4),
    S("Uppsala", 59.85, 17.63, 24, {-2.9, -3.0, 0.3, 5.4, 10.8, 15.1, 17.9, 16.5, 11.9, 6.6, 2.6, -0.7},
      kRangeSouthInland, kSunMalaren, 3.5),
    S("Falun", 60.62, 15.63, 130, {-5.3, -4.8, -1.1, 4.4, 10.0, 14.4, 17.3, 15.7, 10.9, 5.2, 0.6, -3.1},
      kRangeNorthInland, kSunGavleborg, 3.0),
    S("Gävle", 60.67, 17.15, 15, {-3.6, -3.6, -0.4, 4.7, 10.1, 14.7, 17.7, 16.2, 11.7, 6.3, 2.1, -1.3},
      kRangeCoast, kSunGavleborg, 3.8),
    S("Mora", 61.01, 14.55, 160, {-7.8, -6.9, -2.6, 3.0, 8.8, 13.4, 16.4, 14.7, 9.9, 4.1, -1.2, -5.6},
      kRangeNorthInland, kSunDalarna, 2.8),
    S("Söderhamn", 61.26, 17.10, 15, {-4.8, -4.8, -1.4, 3.7, 9.1, 13.8, 16.9, 15.4, 10.9, 5.5, 1.0, -2.5},
      kRangeNorthCoast, kSunGavleborg, 3.8),
    S("Särna", 61.70, 13.18, 430, {-10.5, -9.5, -5.0, 0.5, 6.5, 11.4, 14.5, 12.7, 8.0, 2.2, -4.0, -8.5},
      kRangeNorthInland, kSunDalarna, 2.8),
    S("Sveg", 62.02, 14.36, 360, {-9.8, -8.8, -4.3, 1.3, 7.1, 12.0, 15.0, 13.2, 8.4, 2.5, -3.5, -7.8},
      kRangeNorthInland, kSunDalarna, 2.8),
    S("Sundsvall", 62.39, 17.31, 5, {-6.3, -6.0, -2.3, 2.9, 8.4, 13.4, 16.5, 15.0, 10.4, 4.7, -0.3, -3.9},
      kRangeNorthCoast, kSunMidCoast, 3.6),
    S("Östersund", 63.20, 14.49, 376, {-6.5, -6.2, -2.9, 2.3, 7.7, 12.4, 15.4, 14.0, 9.5, 4.0, -1.4, -4.9},
      kRangeNorthInland, kSunJamtland, 3.6),
    S("Storlien", 63.30, 12.12, 583, {-7.5, -7.3, -5.0, -1.0, 4.2, 8.6, 11.8, 10.9, 7.0, 2.0, -3.3, -6.0},
      kRangeMountain, kSunJamtland, 5.5, 3),
    S("Umeå", 63.79, 20.29, 10, {-7.0, -6.8, -2.8, 2.6, 8.3, 13.3, 16.6, 14.9, 10.1, 4.2, -0.8, -4.6},
      kRangeNorthCoast, kSunNorthCoast, 3.5),
    S("Skellefteå", 64.62, 21.07, 40, {-8.3, -8.0, -3.9, 1.8, 7.6, 13.3, 16.5, 14.6, 9.7, 3.7, -1.8, -5.8},
      kRangeNorthCoast, kSunNorthCoast, 3.5),
    S("Lycksele", 64.55, 18.72, 220, {-11.5, -10.5, -5.8, 0.2, 6.6, 12.3, 15.4, 13.0, 8.0, 1.9, -4.8, -9.2},
      kRangeNorthInland, kSunLapland, 2.6),
    S("Vilhelmina", 64.62, 16.65, 350, {-11.8, -10.8, -6.3, -0.5, 5.8, 11.4, 14.6, 12.5, 7.6, 1.5, -5.0, -9.5},
      kRangeNorthInland, kSunLapland, 2.8),
    S("Luleå", 65.54, 22.11, 17, {-9.5, -9.0, -4.5, 1.3, 7.6, 13.6, 16.9, 14.9, 9.8, 3.3, -2.5, -6.8},
      kRangeNorthCoast, kSunBothnianBay, 3.5),
    S("Arvidsjaur", 65.59, 19.28, 380, {-12.5, -11.5, -6.8, -1.0, 5.5, 11.5, 14.8, 12.5, 7.5, 1.3, -5.3, -9.8},
      kRangeNorthInland, kSunNorrbottenInland, 2.8),
    S("Hemavan", 65.81, 15.08, 470, {-10.5, -10.0, -7.0, -2.0, 3.8, 9.0, 12.3, 10.8, 6.5, 1.0, -4.8, -8.3},
      kRangeMountain, kSunLapland, 4.0),
    S("Haparanda", 65.83, 24.14, 5, {-10.5, -10.2, -5.8, 0.3, 6.3, 12.6, 16.1, 14.3, 9.3, 3.3, -2.6, -7.0},
      kRangeNorthCoast, kSunBothnianBay, 3.6),
    S("Jokkmokk", 66.61, 19.84, 260, {-14.8, -13.6, -8.3, -1.8, 5.2, 11.7, 15.0, 12.6, 7.2, 0.7, -6.8, -11.8},
      kRangeNorthInland, kSunNorrbottenInland, 2.4),
    S("Kiruna", 67.82, 20.34, 459, {-12.3, -11.6, -7.8, -2.2, 4.4, 10.4, 13.8, 11.7, 6.6, -0.1, -6.4, -10.2},
      kRangeNorthInland, kSunArctic, 3.6),
    S("Abisko", 68.36, 18.82, 388, {-9.5, -9.0, -6.0, -1.5, 4.0, 9.0, 12.5, 10.8, 6.3, 0.5, -4.8, -7.7},
      kRangeMountain, kSunArctic, 4.2, -3),
    S("Karesuando", 68.44, 22.48, 327, {-15.5, -14.5, -9.5, -3.5, 3.5, 10.0, 13.5, 10.8, 5.5, -1.5, -8.5, -13.0},
      kRangeNorthInland, kSunArctic, 2.6),
};

// Relative humidity in percent, January to December, to which a place's humidityOffset is added
// before use: with Falsterbo's +3 January becomes 90, with Abisko's -3 it becomes 84.
constexpr Row kGenericHumidity{87, 85, 79, 70, 65, 68, 72, 76, 82, 86, 89, 89};

// Great-circle distance by the haversine formula on a sphere of radius 6371 km. One degree of
// latitude gives 2 x 6371 x asin(sin(0.5 degrees)), about 111.2 km. Rounding can lift the root a
// hair above 1 for places on opposite sides of the globe, where asin would give no number; the
// minimum with 1 prevents that.
double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  const double dLat = (lat2 - lat1) * kDeg;
  const double dLon = (lon2 - lon1) * kDeg;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kDeg) * std::cos(lat2 * kDeg) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2.0 * 6371.0 * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace

// The span points into the static table, so it stays valid as long as the program runs and callers
// may keep pointers to the stations, as the shares of a blend do.
std::span<const ClimateNormalsStation> ClimateNormalsStations() { return kStations; }

const std::array<double, 12>& GenericMonthlyHumidity() { return kGenericHumidity; }

// Finds the three nearest stations in one pass over the table, then either copies a station that
// lies closer than 2 km or averages the three with the weight 1 / distance squared. The result
// also names the stations used and their shares, which the file writers print as the source of a
// year.
ClimateNormalsBlend BlendClimateNormals(double latitude, double longitude) {
  struct Near {
    double distance;
    const ClimateNormalsStation* station;
  };
  std::array<Near, 3> nearest{};
  std::size_t count = 0;
  for (const ClimateNormalsStation& s : kStations) {
    const Near n{DistanceKm(latitude, longitude, s.latitude, s.longitude), &s};
    // Keep the three nearest, ordered; the table order breaks ties so the result is stable.
    std::size_t pos = count;
    while (pos > 0 && nearest[pos - 1].distance > n.distance) --pos;
    // The place found lies behind three nearer stations, so this one cannot be among the nearest.
    // With 10, 20 and 40 km held, a station at 50 km ends here, while one at 15 km gets place 1.
    if (pos >= nearest.size()) continue;
    // Moves the farther stations one place back before the new one is written. While the list is
    // filling, the move starts at the free place after the last; once three are held it starts at
    // index 2, and the old third is overwritten. For 15 km among 10, 20 and 40 the list becomes
    // 10, 15, 20.
    for (std::size_t i = std::min(count, nearest.size() - 1); i > pos; --i) nearest[i] = nearest[i - 1];
    nearest[pos] = n;
    if (count < nearest.size()) ++count;
  }
  ClimateNormalsBlend result;
  if (count == 0) return result;
  // Besides taking a nearby station unchanged, this early return keeps the weights below finite: a
  // distance of 0 would divide by zero there. The other two entries of sources keep a null
  // station, which readers of the shares have to skip.
  if (nearest[0].distance < 2.0) {
    result.normals = nearest[0].station->normals;
    result.sources[0] = {nearest[0].station, 1.0};
    return result;
  }

  MonthlyNormals& blend = result.normals;
  // A fresh MonthlyNormals starts with a wind of 3.5 m/s, not 0. Without this reset the default
  // would be counted into the weighted sum; the arrays and the humidity offset already start at 0.
  blend.meanWind = 0.0;
  double weightSum = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    // Nearer stations dominate quickly. Distances of 10, 20 and 40 km give 0.01, 0.0025 and
    // 0.000625, together 0.013125, and so shares of about 76, 19 and 5 percent after the division
    // by the sum.
    const double w = 1.0 / (nearest[i].distance * nearest[i].distance);
    const MonthlyNormals& n = nearest[i].station->normals;
    for (int m = 0; m < 12; ++m) {
      blend.meanTemp[m] += w * n.meanTemp[m];
      blend.dailyRange[m] += w * n.dailyRange[m];
      blend.globalKWh[m] += w * n.globalKWh[m];
    }
    blend.meanWind += w * n.meanWind;
    blend.humidityOffset += w * n.humidityOffset;
    result.sources[i] = {nearest[i].station, w};
    weightSum += w;
  }
  // Until here the shares hold raw weights. Dividing them by the same sum as the normals makes
  // them add up to 1, apart from rounding, and keeps them true to the blend they describe.
  for (std::size_t i = 0; i < count; ++i) result.sources[i].weight /= weightSum;
  for (int m = 0; m < 12; ++m) {
    blend.meanTemp[m] /= weightSum;
    blend.dailyRange[m] /= weightSum;
    blend.globalKWh[m] /= weightSum;
  }
  blend.meanWind /= weightSum;
  blend.humidityOffset /= weightSum;
  return result;
}

// For callers that need the normals alone; the stations and their shares are dropped.
MonthlyNormals InterpolateClimateNormals(double latitude, double longitude) {
  return BlendClimateNormals(latitude, longitude).normals;
}

}  // namespace qn7
