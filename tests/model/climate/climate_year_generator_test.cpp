#include "model/climate/climate_year_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "model/climate/climat_info_class.h"
#include "model/climate/climate_normals.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/climate/sveby16_site_rows.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "support/climate_year_days.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::ScratchFolder;

constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> fields;
  std::stringstream s(line);
  std::string field;
  while (std::getline(s, field, sep)) fields.push_back(field);
  if (!line.empty() && line.back() == sep) fields.emplace_back();
  return fields;
}

double MonthMean(const std::vector<float>& values, int month) {
  const int h0 = test::FirstHourOfMonth(month);
  const int n = ClimateYearMonthDays(month) * 24;
  double sum = 0.0;
  for (int i = h0; i < h0 + n; ++i) sum += values[static_cast<std::size_t>(i)];
  return sum / n;
}

double DailyMean(const SyntheticClimateYear& year, int day) {
  double sum = 0.0;
  for (int h = 0; h < 24; ++h) sum += year.temperature[static_cast<std::size_t>(day * 24 + h)];
  return sum / 24.0;
}

struct Place {
  const char* label;
  double latitude;
  double longitude;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.label; }

// Stations of the table (a mild coast, the capital, beyond the polar circle, a mountain) and a
// place between stations, whose normals are blended.
const Place kPlaces[] = {{"Falsterbo", 55.38, 12.82},
                         {"Stockholm", 59.34, 18.06},
                         {"Kiruna", 67.82, 20.34},
                         {"Storlien", 63.30, 12.12},
                         {"Övertorneå", 66.383, 23.667}};

// ---- The normals ---------------------------------------------------------------------------

TEST(ClimateGeneratorNormals, AnnualMeansAgreeWithTheReferenceLibrary) {
  // The average-year library lists the stations' 1991-2020 annual means (field 7, n2); our monthly
  // normals must say the same.
  std::ifstream in(std::filesystem::path(QN7_DATA_DIR) / "Climate" / "InfoFiles" / "AverageYear_SW.QNI",
                   std::ios::binary);
  ASSERT_TRUE(in);
  std::string line;
  int compared = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '\'') continue;
    const std::vector<std::string> f = Split(Cp1252ToUtf8(line), '\t');
    ASSERT_GE(f.size(), 8u) << line;
    const ClimateNormalsStation* s = test::NormalsStation(f[0]);
    if (!s) continue;
    double mean = 0.0;
    for (int m = 0; m < 12; ++m) mean += s->normals.meanTemp[m] * kDaysInMonth[m];
    mean /= 365.0;
    EXPECT_NEAR(mean, std::stod(f[7]), 0.15) << f[0];
    ++compared;
  }
  EXPECT_GE(compared, 9);
}

// ---- The sun above the atmosphere ------------------------------------------------------------

TEST(ClimateGeneratorSun, RadiationAboveTheAtmosphereIsTheSunsHourByHour) {
  // Each clock hour: the mean over its six 10-minute instants (minutes 5, 15, .., 55) of
  // 1367 W/m2 x E0 x the sine of the sun's altitude where the sun is up, by Spencer's series for
  // the eccentricity E0 and the equation of time (B = 2 pi (n - 1) / 365 on day n = 1..365;
  // solar time = clock (UTC+1) + (4 (longitude - 15) + equation of time) / 60 hours). Each
  // day: the closed form H0 = 24/pi x 1367 x E0 x (cos phi cos d sin ws + ws sin phi sin d),
  // ws the sunset hour angle (0 in the polar night, pi under the midnight sun), which the hours'
  // instants follow to 1 %. From the south coast to beyond the polar circle, and far from the
  // time zone's meridian; Svalbard and a step from the pole, where the sun rises and sets in
  // spring and autumn alone; Okhotsk, whose noon falls at 3:30 by the clock, so that its sunlit
  // hours run over midnight.
  const Place places[] = {{"Falsterbo", 55.38, 12.82},   {"Storlien", 63.30, 12.12}, {"Haparanda", 65.84, 24.14},
                          {"Kiruna", 67.82, 20.34},      {"Treriksröset", 69.06, 20.55},
                          {"Longyearbyen", 78.22, 15.65}, {"Nordpolen", 89.99, 0.0},  {"Okhotsk", 59.36, 143.24}};
  const double pi = std::acos(-1.0);
  for (const Place& p : places) {
    const std::vector<double> g0 = ExtraterrestrialHourly(p.latitude, p.longitude);
    ASSERT_EQ(g0.size(), static_cast<std::size_t>(kClimateYearHours));
    const double phi = p.latitude * pi / 180.0;
    int darkDays = 0, sunlitNights = 0, wrongDays = 0, wrongHours = 0;
    for (int day = 0; day < 365; ++day) {
      const double d = SunDeclinationOnDay(day);
      const double b = 2.0 * pi * day / 365.0;
      const double e0 = 1.000110 + 0.034221 * std::cos(b) + 0.001280 * std::sin(b) + 0.000719 * std::cos(2.0 * b) +
                        0.000077 * std::sin(2.0 * b);
      const double equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) -
                                              0.014615 * std::cos(2.0 * b) - 0.040849 * std::sin(2.0 * b));
      double sum = 0.0;
      for (int h = 0; h < 24; ++h) {
        double expected = 0.0;
        for (int minute = 5; minute < 60; minute += 10) {
          const double solar = h + minute / 60.0 + (4.0 * (p.longitude - 15.0) + equationOfTime) / 60.0;
          const double s =
              std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos((solar - 12.0) * pi / 12.0);
          expected += s > 0.0 ? 1367.0 * e0 * s / 6.0 : 0.0;
        }
        const double g = g0[static_cast<std::size_t>(day * 24 + h)];
        if (!(std::fabs(g - expected) <= 1e-6) && ++wrongHours <= 3) {
          ADD_FAILURE() << p.label << " day " << day << " hour " << h << ": " << g << " W/m2, the sun's " << expected;
        }
        sum += g;
      }
      const double x = -std::tan(phi) * std::tan(d);
      const double ws = x >= 1.0 ? 0.0 : x <= -1.0 ? pi : std::acos(x);
      const double h0 = 24.0 / pi * 1367.0 * e0 *
                        (std::cos(phi) * std::cos(d) * std::sin(ws) + ws * std::sin(phi) * std::sin(d));
      if (std::fabs(sum - h0) > 0.01 * h0 + 10.0 && ++wrongDays <= 3) {
        ADD_FAILURE() << p.label << " day " << day << ": " << sum << " Wh/m2, by the closed form " << h0;
      }
      darkDays += ws == 0.0;
      sunlitNights += ws == pi;
    }
    EXPECT_EQ(wrongHours, 0) << p.label;
    EXPECT_EQ(wrongDays, 0) << p.label;
    if (p.latitude > 67.0) {
      EXPECT_GT(darkDays, 10) << p.label << " has a polar night";
      EXPECT_GT(sunlitNights, 30) << p.label << " has a midnight sun";
    }
  }
}

TEST(ClimateGeneratorNormals, EveryMonthsRadiationFitsUnderTheSun) {
  // A month can only receive its normal when the sky lets through less than the clearest days do.
  for (const ClimateNormalsStation& s : ClimateNormalsStations()) {
    const std::vector<double> g0 = ExtraterrestrialHourly(s.latitude, s.longitude);
    for (int m = 1; m <= 12; ++m) {
      const int h0 = test::FirstHourOfMonth(m);
      double above = 0.0;
      for (int i = h0; i < h0 + ClimateYearMonthDays(m) * 24; ++i) above += g0[static_cast<std::size_t>(i)];
      const double normal = s.normals.globalKWh[m - 1] * 1000.0;
      if (above <= 0.0) {
        EXPECT_EQ(normal, 0.0) << s.name << " month " << m << " has no sun";
      } else {
        EXPECT_LT(normal / above, 0.70) << s.name << " month " << m;
      }
    }
  }
}

TEST(ClimateGeneratorNormals, APlaceTakesItsStationOrABlendOfTheNearest) {
  const ClimateNormalsStation& kiruna = *test::NormalsStation("Kiruna");
  const ClimateNormalsBlend atStation = BlendClimateNormals(kiruna.latitude + 0.005, kiruna.longitude);
  EXPECT_EQ(atStation.sources[0].station, &kiruna);
  EXPECT_DOUBLE_EQ(atStation.sources[0].weight, 1.0);
  EXPECT_EQ(atStation.normals.meanTemp, kiruna.normals.meanTemp);

  // Midway between Stockholm and Uppsala: mostly those two, weights adding up to one, every value
  // between the extremes of the sources.
  const ClimateNormalsBlend between = BlendClimateNormals(59.595, 17.845);
  double weights = 0.0;
  for (const auto& share : between.sources) weights += share.weight;
  EXPECT_NEAR(weights, 1.0, 1e-12);
  for (int m = 0; m < 12; ++m) {
    double lo = 1e9, hi = -1e9;
    for (const auto& share : between.sources) {
      if (!share.station) continue;
      lo = std::min(lo, share.station->normals.meanTemp[m]);
      hi = std::max(hi, share.station->normals.meanTemp[m]);
    }
    EXPECT_GE(between.normals.meanTemp[m], lo - 1e-9);
    EXPECT_LE(between.normals.meanTemp[m], hi + 1e-9);
  }
  const std::string first(between.sources[0].station->name);
  const std::string second(between.sources[1].station->name);
  EXPECT_TRUE((first == "Stockholm" && second == "Uppsala") || (first == "Uppsala" && second == "Stockholm"));
}

// ---- The year ------------------------------------------------------------------------------

class ClimateGeneratorYear : public ::testing::TestWithParam<Place> {};

TEST_P(ClimateGeneratorYear, MatchesItsMonthlyNormals) {
  const Place p = GetParam();
  const MonthlyNormals normals = InterpolateClimateNormals(p.latitude, p.longitude);
  const SyntheticClimateYear year = GenerateClimateYear(normals, p.latitude, p.longitude, kSyntheticSiteSeed);
  for (const std::vector<float>* v :
       {&year.temperature, &year.humidity, &year.windSpeed, &year.windDirection, &year.direct, &year.diffuse})
    ASSERT_EQ(v->size(), static_cast<std::size_t>(kClimateYearHours));

  double yearGlobal = 0.0;
  double yearNormal = 0.0;
  std::vector<float> global(kClimateYearHours);
  for (int i = 0; i < kClimateYearHours; ++i) global[static_cast<std::size_t>(i)] = year.Global(i);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(MonthMean(year.temperature, m), normals.meanTemp[m - 1], 0.1) << p.label << " month " << m;
    const double monthGlobal = MonthMean(global, m) * ClimateYearMonthDays(m) * 24 / 1000.0;
    if (normals.globalKWh[m - 1] >= 5.0) {
      EXPECT_NEAR(monthGlobal, normals.globalKWh[m - 1], 0.02 * normals.globalKWh[m - 1]) << p.label << " month " << m;
    }
    yearGlobal += monthGlobal;
    yearNormal += normals.globalKWh[m - 1];
  }
  EXPECT_NEAR(yearGlobal, yearNormal, 0.02 * yearNormal) << p.label;

  const std::vector<double> g0 = ExtraterrestrialHourly(p.latitude, p.longitude);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    ASSERT_GE(year.direct[k], 0.0f) << i;
    ASSERT_GE(year.diffuse[k], 0.0f) << i;
    if (g0[k] == 0.0) {
      ASSERT_EQ(year.Global(i), 0.0f) << p.label << " sun below the horizon, hour " << i;
    }
    ASSERT_LE(year.Global(i), g0[k] + 0.1) << i;
    ASSERT_GE(year.humidity[k], 10.0f);
    ASSERT_LE(year.humidity[k], 100.0f);
    ASSERT_GE(year.windSpeed[k], 0.0f);
    ASSERT_GE(year.windDirection[k], 0.0f);
    ASSERT_LT(year.windDirection[k], 360.0f);
    ASSERT_LT(std::fabs(year.temperature[k]), 50.0f);
    // The hourly file holds tenths, and the year holds its values as written: each one a whole
    // number of tenths to the float's rounding (under 1e-3 tenths up to 1,000 W/m2).
    for (const float v : {year.temperature[k], year.direct[k], year.diffuse[k], year.windSpeed[k]}) {
      ASSERT_NEAR(v * 10.0, std::round(v * 10.0), 1e-3) << p.label << " hour " << i;
    }
  }
}

TEST_P(ClimateGeneratorYear, SplitsEachSunlitHourByItsClearness) {
  // Every hour with sun, its diffuse share by the Erbs, Klein and Duffie correlation of the hour's
  // clearness kt = global / above the atmosphere: 1 - 0.09 kt up to kt = 0.22, 0.9511 - 0.1604 kt
  // + 4.388 kt^2 - 16.638 kt^3 + 12.336 kt^4 up to 0.80, then 0.165. The year holds tenths: each
  // part within 0.05 W/m2, so the global within 0.1 and global x share, whose slope in the global
  // is below 1.5, within 0.15 + 0.05 of the diffuse.
  const Place p = GetParam();
  const SyntheticClimateYear year =
      GenerateClimateYear(InterpolateClimateNormals(p.latitude, p.longitude), p.latitude, p.longitude,
                          kSyntheticSiteSeed, ClimateYearFields::kTemperatureAndRadiation);
  const std::vector<double> g0 = ExtraterrestrialHourly(p.latitude, p.longitude);
  const auto erbs = [](double kt) {
    if (kt <= 0.22) return 1.0 - 0.09 * kt;
    if (kt <= 0.80)
      return 0.9511 - 0.1604 * kt + 4.388 * std::pow(kt, 2) - 16.638 * std::pow(kt, 3) + 12.336 * std::pow(kt, 4);
    return 0.165;
  };
  int sunlit = 0, wrong = 0;
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double global = year.Global(i);
    if (global <= 0.0) continue;
    ++sunlit;
    ASSERT_GT(g0[k], 0.0) << p.label << " hour " << i;
    const double expected = global * erbs(global / g0[k]);
    if (std::fabs(year.diffuse[k] - expected) > 0.25 && ++wrong <= 3) {
      ADD_FAILURE() << p.label << " hour " << i << ": diffuse " << year.diffuse[k] << " of " << global
                    << " W/m2, by its clearness " << expected;
    }
  }
  EXPECT_EQ(wrong, 0) << p.label;
  // The sun is up in about half the year's hours, here and beyond the polar circle alike.
  EXPECT_GT(sunlit, 3000) << p.label;
  EXPECT_LT(sunlit, 5200) << p.label;
}

TEST_P(ClimateGeneratorYear, StaysWithinWhatTheHourlyReaderAccepts) {
  // The reader stops at a 101st day in one class of daily mean temperature (half degrees).
  const Place p = GetParam();
  const SyntheticClimateYear year = GenerateClimateYear(InterpolateClimateNormals(p.latitude, p.longitude),
                                                        p.latitude, p.longitude, kSyntheticSiteSeed);
  std::vector<int> days(201, 0);
  for (int d = 0; d < 365; ++d) ++days[static_cast<std::size_t>(std::lround(2.0 * DailyMean(year, d)) + 100)];
  EXPECT_LE(*std::max_element(days.begin(), days.end()), 100);
}

INSTANTIATE_TEST_SUITE_P(Places, ClimateGeneratorYear, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           return "Place" + std::to_string(info.index);
                         });

TEST(ClimateGeneratorWeather, HasDailyCyclesAndDayToDayWeather) {
  const ClimateNormalsStation& s = *test::NormalsStation("Stockholm");
  const SyntheticClimateYear year = GenerateClimateYear(s.normals, s.latitude, s.longitude, kSyntheticSiteSeed);

  // July: the mean of the daily ranges is near the normal range, the warmest hours in the
  // afternoon.
  double rangeSum = 0.0;
  std::vector<double> hourMean(24, 0.0);
  const int july0 = test::FirstHourOfMonth(7) / 24;
  for (int d = july0; d < july0 + 31; ++d) {
    float lo = 99.0f, hi = -99.0f;
    for (int h = 0; h < 24; ++h) {
      const float t = year.temperature[static_cast<std::size_t>(d * 24 + h)];
      lo = std::min(lo, t);
      hi = std::max(hi, t);
      hourMean[static_cast<std::size_t>(h)] += t / 31.0;
    }
    rangeSum += hi - lo;
  }
  EXPECT_NEAR(rangeSum / 31.0, s.normals.dailyRange[6], 0.3 * s.normals.dailyRange[6]);
  const auto warmest = std::max_element(hourMean.begin(), hourMean.end()) - hourMean.begin();
  EXPECT_GE(warmest, 12);
  EXPECT_LE(warmest, 17);

  // January: daily means spread by several degrees and persist from one day to the next.
  std::vector<double> jan;
  for (int d = 0; d < 31; ++d) jan.push_back(DailyMean(year, d));
  const double mean = std::accumulate(jan.begin(), jan.end(), 0.0) / jan.size();
  double var = 0.0, cov = 0.0;
  for (std::size_t d = 0; d < jan.size(); ++d) {
    var += (jan[d] - mean) * (jan[d] - mean);
    if (d > 0) cov += (jan[d] - mean) * (jan[d - 1] - mean);
  }
  EXPECT_GT(std::sqrt(var / jan.size()), 2.0);
  EXPECT_LT(std::sqrt(var / jan.size()), 9.0);
  EXPECT_GT(cov / var, 0.4);
}

TEST(ClimateGeneratorWeather, ClearWinterDaysAreColdAndClearSummerDaysWarm) {
  const ClimateNormalsStation& s = *test::NormalsStation("Växjö");
  const SyntheticClimateYear year = GenerateClimateYear(s.normals, s.latitude, s.longitude, kSyntheticSiteSeed);
  const std::vector<double> g0 = ExtraterrestrialHourly(s.latitude, s.longitude);
  auto correlation = [&](std::initializer_list<int> months) {
    std::vector<double> k, t;
    for (const int m : months) {
      const int d0 = test::FirstHourOfMonth(m) / 24;
      for (int d = d0; d < d0 + ClimateYearMonthDays(m); ++d) {
        double g = 0.0, top = 0.0;
        for (int h = 0; h < 24; ++h) {
          g += year.Global(d * 24 + h);
          top += g0[static_cast<std::size_t>(d * 24 + h)];
        }
        k.push_back(g / top);
        t.push_back(DailyMean(year, d) - s.normals.meanTemp[static_cast<std::size_t>(m - 1)]);
      }
    }
    const double mk = std::accumulate(k.begin(), k.end(), 0.0) / k.size();
    const double mt = std::accumulate(t.begin(), t.end(), 0.0) / t.size();
    double c = 0.0, vk = 0.0, vt = 0.0;
    for (std::size_t i = 0; i < k.size(); ++i) {
      c += (k[i] - mk) * (t[i] - mt);
      vk += (k[i] - mk) * (k[i] - mk);
      vt += (t[i] - mt) * (t[i] - mt);
    }
    return c / std::sqrt(vk * vt);
  };
  EXPECT_LT(correlation({12, 1, 2}), -0.15);
  EXPECT_GT(correlation({6, 7, 8}), 0.15);
}

TEST(ClimateGeneratorWeather, AYearWithoutHumidityAndWindHasTheWholeYearsTemperatureAndSun) {
  // The sun on a plane reads the temperature and the radiation alone: made without the humidity
  // and the wind, they are the whole year's, hour by hour (the polar night included).
  for (const Place& p : kPlaces) {
    const MonthlyNormals normals = InterpolateClimateNormals(p.latitude, p.longitude);
    const SyntheticClimateYear whole = GenerateClimateYear(normals, p.latitude, p.longitude, kSyntheticSiteSeed);
    const SyntheticClimateYear part = GenerateClimateYear(normals, p.latitude, p.longitude, kSyntheticSiteSeed,
                                                          ClimateYearFields::kTemperatureAndRadiation);
    EXPECT_EQ(part.temperature, whole.temperature) << p.label;
    EXPECT_EQ(part.direct, whole.direct) << p.label;
    EXPECT_EQ(part.diffuse, whole.diffuse) << p.label;
    EXPECT_TRUE(part.humidity.empty() && part.windSpeed.empty() && part.windDirection.empty()) << p.label;
    EXPECT_EQ(whole.humidity.size(), static_cast<std::size_t>(kClimateYearHours)) << p.label;
  }
}

// The weather's normal numbers by the published algorithms, written out here: xoshiro256** with
// its state filled by splitmix64 from the seed, the top 53 bits of each output plus a half over
// 2^53 as a uniform number, and Box-Muller's sqrt(-2 ln u1) cos(2 pi u2) of two of them: the
// standard sites' seed and two other seeds the generator draws, over more numbers than a year of
// temperature and radiation takes.
TEST(ClimateGeneratorWeather, DrawsTheSeedsNormalNumbersByXoshiroAndBoxMuller) {
  for (const std::uint64_t seed : {kSyntheticSiteSeed, kSyntheticReferenceSeed, std::uint64_t{12345}}) {
    std::uint64_t x = seed;
    const auto splitMix = [&x] {
      std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      return z ^ (z >> 31);
    };
    std::uint64_t s[4] = {splitMix(), splitMix(), splitMix(), splitMix()};
    const auto rotl = [](std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); };
    const auto next = [&] {
      const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
      const std::uint64_t t = s[1] << 17;
      s[2] ^= s[0];
      s[3] ^= s[1];
      s[1] ^= s[2];
      s[0] ^= s[3];
      s[2] ^= t;
      s[3] = rotl(s[3], 45);
      return result;
    };
    const auto uniform = [&] { return (static_cast<double>(next() >> 11) + 0.5) / 9007199254740992.0; };
    const int count = 9600;
    const std::vector<double> drawn = ClimateYearWeatherNormals(seed, count);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(count));
    int wrong = 0;
    for (int n = 0; n < count; ++n) {
      const double u1 = uniform();
      const double u2 = uniform();
      const double expected = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::acos(-1.0) * u2);
      if (drawn[static_cast<std::size_t>(n)] != expected && ++wrong <= 3) {
        ADD_FAILURE() << "seed " << seed << " number " << n << ": " << drawn[static_cast<std::size_t>(n)]
                      << ", by the algorithms " << expected;
      }
    }
    EXPECT_EQ(wrong, 0) << "seed " << seed;
  }
}

TEST(ClimateGeneratorWeather, TheSameSeedGivesTheSameBytes) {
  const ClimateNormalsStation& s = *test::NormalsStation("Luleå");
  const TestYearHeader header{"Luleå", s.latitude, s.longitude, "Luleå 100 %", 42};
  const std::string a = TestYearFileText(GenerateClimateYear(s.normals, s.latitude, s.longitude, 42), header);
  const std::string b = TestYearFileText(GenerateClimateYear(s.normals, s.latitude, s.longitude, 42), header);
  const std::string c = TestYearFileText(GenerateClimateYear(s.normals, s.latitude, s.longitude, 43), header);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

// ---- The files -----------------------------------------------------------------------------

class ClimateGeneratorFiles : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    station_ = test::NormalsStation("Göteborg");
    year_ = GenerateClimateYear(station_->normals, station_->latitude, station_->longitude, kSyntheticSiteSeed);
  }

  std::filesystem::path WriteYear(const std::string& name) {
    const std::filesystem::path csv = folder_ / name;
    std::filesystem::path sta = csv;
    sta.replace_extension(".sta");
    test::WriteFile(csv, TestYearFileText(year_, {"Göteborg", station_->latitude, station_->longitude, "Göteborg 100 %",
                                                  kSyntheticSiteSeed}));
    test::WriteFile(sta, DurationFileText(year_));
    return csv;
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  const ClimateNormalsStation* station_ = nullptr;
  SyntheticClimateYear year_;
};

TEST_F(ClimateGeneratorFiles, HourlyFileHasThreeHeaderLinesAndSemicolonFieldsWithDecimalCommas) {
  const std::string text = TestYearFileText(year_, {"Göteborg", 57.72, 11.99, "Göteborg 100 %", 7});
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  const std::vector<std::string> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 3u + kClimateYearHours);
  // Windows-1252: the Swedish letters are single bytes, and the header says what the file is.
  EXPECT_NE(lines[0].find("klimat\xE5r"), std::string::npos);
  EXPECT_NE(Cp1252ToUtf8(lines[0]).find("syntetiskt"), std::string::npos);
  EXPECT_NE(Cp1252ToUtf8(lines[0]).find("Göteborg"), std::string::npos);
  EXPECT_NE(Cp1252ToUtf8(lines[2]).find("Temperatur °C"), std::string::npos);

  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(3 + i)];
    ASSERT_EQ(line.find('.'), std::string::npos) << line;
    const std::vector<std::string> f = Split(line, ';');
    ASSERT_EQ(f.size(), 12u) << line;
    ASSERT_EQ(std::stoi(f[1]), ClimateYearMonthOfHour(i)) << line;
    ASSERT_EQ(std::stoi(f[2]), ClimateYearDayOfHour(i)) << line;
    ASSERT_EQ(std::stoi(f[3]), i % 24) << line;
    std::string t = f[6];
    std::replace(t.begin(), t.end(), ',', '.');
    ASSERT_FLOAT_EQ(std::stof(t), year_.temperature[static_cast<std::size_t>(i)]) << line;
    ASSERT_NE(f[10].find(','), std::string::npos) << line;
  }
  // Calendar order: hour 0 of 1 January first, hour 23 of 31 December last, no 29 February.
  EXPECT_EQ(lines[3].substr(0, 8), "1;1;1;0;");
  EXPECT_EQ(Split(lines.back(), ';')[1], "12");
  EXPECT_EQ(Split(lines.back(), ';')[2], "31");
  EXPECT_EQ(Split(lines.back(), ';')[3], "23");
}

TEST_F(ClimateGeneratorFiles, DurationFileCountsEveryHourOnceInItsMonthAndClass) {
  const std::vector<std::string> lines = SplitLines(DurationFileText(year_));
  ASSERT_EQ(lines.size(), 603u);
  std::vector<std::vector<int>> values;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = Split(line, '\t');
    ASSERT_EQ(f.size(), 14u) << line;
    std::vector<int> v;
    for (std::size_t k = 1; k < f.size(); ++k) v.push_back(std::stoi(f[k]));
    values.push_back(v);
  }
  for (int block = 0; block < 3; ++block) {
    const int hoursPerDay = block == 0 ? 24 : (block == 1 ? 10 : 14);
    std::vector<int> monthTotal(13, 0);
    for (int c = 0; c < 201; ++c) {
      const std::vector<int>& v = values[static_cast<std::size_t>(block * 201 + c)];
      int months = 0;
      for (int m = 1; m <= 12; ++m) months += v[static_cast<std::size_t>(m)];
      EXPECT_EQ(v[0], months) << "block " << block << " class " << c - 100;
      for (int m = 0; m <= 12; ++m) monthTotal[static_cast<std::size_t>(m)] += v[static_cast<std::size_t>(m)];
    }
    EXPECT_EQ(monthTotal[0], 365 * hoursPerDay);
    for (int m = 1; m <= 12; ++m)
      EXPECT_EQ(monthTotal[static_cast<std::size_t>(m)], kDaysInMonth[m - 1] * hoursPerDay) << "block " << block;
  }
  // Day hours and night hours make up all hours, class by class and month by month.
  for (int c = 0; c < 201; ++c)
    for (int m = 0; m <= 12; ++m)
      EXPECT_EQ(values[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)],
                values[static_cast<std::size_t>(201 + c)][static_cast<std::size_t>(m)] +
                    values[static_cast<std::size_t>(402 + c)][static_cast<std::size_t>(m)]);
  // Line n is class n - 100, a half degree each: 2.0 degC is class 4.
  const ClimateClassHours counted = CountClassHours(year_, 0);
  int at2 = 0;
  for (int i = 0; i < kClimateYearHours; ++i)
    if (std::lround(year_.temperature[static_cast<std::size_t>(i)] * 10) >= 18 &&
        std::lround(year_.temperature[static_cast<std::size_t>(i)] * 10) <= 22)
      ++at2;
  EXPECT_EQ(counted[104][0], at2);
  EXPECT_EQ(values[104][0], at2);
}

TEST_F(ClimateGeneratorFiles, TheHourlyReaderReadsTheFileAsWritten) {
  const std::filesystem::path csv = WriteYear("Goteborg Sveby16.csv");
  SVEBY16_ClimateClass read;
  read.ReadHourFile(csv.string(), ",");
  ASSERT_EQ(read.HumSet, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  double direct = 0.0, diffuse = 0.0;
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const int m = ClimateYearMonthOfHour(i), d = ClimateYearDayOfHour(i), h = i % 24;
    ASSERT_FLOAT_EQ(read.Temp(m, d, h) / 10.0f, year_.temperature[k]) << i;
    ASSERT_EQ(read.Humidity(m, d, h), static_cast<Integer>(year_.humidity[k])) << i;
    ASSERT_FLOAT_EQ(read.WindSpeed(m, d, h), year_.windSpeed[k]) << i;
    ASSERT_FLOAT_EQ(read.Radiation_Clean(1, m, h, d), year_.direct[k]) << i;
    ASSERT_FLOAT_EQ(read.Radiation_Clean(2, m, h, d), year_.diffuse[k]) << i;
    direct += year_.direct[k];
    diffuse += year_.diffuse[k];
  }
  EXPECT_NEAR(read.STRL(1), direct, 1e-4 * direct);
  EXPECT_NEAR(read.STRL(2), diffuse, 1e-4 * diffuse);
  EXPECT_NEAR((read.STRL(1) + read.STRL(2)) / 1000.0,
              std::accumulate(station_->normals.globalKWh.begin(), station_->normals.globalKWh.end(), 0.0), 15.0);

  // Every hour counts once in each heaviness class; 3650 day hours and 5110 night hours.
  for (int k = 1; k <= 5; ++k) {
    double day = 0.0, night = 0.0;
    for (int c = -100; c <= 100; ++c) {
      day += read.Frequency(1, k, c);
      night += read.Frequency(2, k, c);
    }
    EXPECT_EQ(day, 3650.0) << "heaviness " << k;
    EXPECT_EQ(night, 5110.0) << "heaviness " << k;
  }
  // The reader's own classes of the raw temperature agree with the duration file's.
  const ClimateClassHours day = CountClassHours(year_, 1);
  for (int c = -100; c <= 100; ++c)
    ASSERT_EQ(read.Frequency(1, 1, c), day[static_cast<std::size_t>(c + 100)][0]) << c;
}

TEST_F(ClimateGeneratorFiles, LoadingFillsTheBinAndMonthTablesWithEveryHour) {
  const std::filesystem::path csv = WriteYear("Goteborg Sveby16.csv");
  SVEBY16_ClimateClass loaded;
  ASSERT_TRUE(loaded.SetTempDuration_FromFile(csv.string()));
  const ClimateTables& t = climateTables();
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(t.Kv_MonthClassHours.at(m, 101), kDaysInMonth[m - 1] * 24) << m;
  EXPECT_EQ(t.Kv_MonthClassHours.at(0, 101), 8760);
  const ClimateClassHours all = CountClassHours(year_, 0);
  for (int c = -100; c <= 100; ++c)
    for (int m = 0; m <= 12; ++m)
      ASSERT_EQ(t.Kv_MonthClassHours.at(m, c), all[static_cast<std::size_t>(c + 100)][static_cast<std::size_t>(m)]);
  int binned = 0;
  for (int c = -100; c <= 100; ++c) binned += t.Kv_TempHours.at(1, 1, c) + t.Kv_TempHours.at(2, 1, c);
  EXPECT_EQ(binned, 8760);
}

// A statistics file of the older kind (no months of the smoothed temperatures) beside an hourly
// year: the year's own hours give each heaviness class's months. Every smoothed class's months
// make its year, which is the class's hours as the reader binned them, and each month holds all
// its hours of the day part: 10 a day by day (8..17), 14 by night.
TEST_F(ClimateGeneratorFiles, AStatisticsFileWithoutTheSmoothedMonthsTakesThemFromTheHours) {
  const std::filesystem::path csv = WriteYear("Goteborg Sveby16.csv");
  SVEBY16_ClimateClass loaded;
  ASSERT_TRUE(loaded.SetTempDuration_FromFile(csv.string()));
  const ClimateTables& t = climateTables();
  ASSERT_TRUE(t.Kv_HasSmoothedMonths);
  for (int p = 1; p <= 2; ++p)
    for (int k = 2; k <= 5; ++k) {
      SCOPED_TRACE("day part " + std::to_string(p) + ", heaviness " + std::to_string(k));
      const MonthClassHoursTable& block = t.Kv_SmoothedMonthHours[static_cast<std::size_t>((p - 1) * 4 + k - 2)];
      int monthHours[13] = {};
      for (int c = -100; c <= 100; ++c) {
        int months = 0;
        for (int m = 1; m <= 12; ++m) {
          months += block.at(m, c);
          monthHours[m] += block.at(m, c);
        }
        ASSERT_EQ(block.at(0, c), t.Kv_TempHours.at(p, k, c)) << c;
        ASSERT_EQ(months, block.at(0, c)) << c;
      }
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(monthHours[m], kDaysInMonth[m - 1] * (p == 1 ? 10 : 14)) << m;
    }
}

// ---- The shipped data set ------------------------------------------------------------------

class ClimateGeneratorDataSet : public test::StateTest {
 protected:
  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClimateGeneratorDataSet, EverySiteFindsItsOwnTestYearAndEveryReferenceItsYear) {
  // The site table looks a site's year up by "<folded name>*.csv", skipping one "81-10" match:
  // with all the shipped names in the folder every site must land on its own file.
  const std::filesystem::path dataSet = folder_.path() / "Climate" / "Sveby16";
  std::filesystem::create_directories(dataSet);
  const std::vector<SyntheticClimateSite> files = StandardSiteClimateFiles();
  for (const SyntheticClimateSite& f : files)
    test::WriteFile(dataSet / std::filesystem::path(std::u8string(f.fileName.begin(), f.fileName.end())), "");

  SVEBY16_DataClass sites(folder_.path().string());
  ASSERT_EQ(sites.NrOfSite, kSveby16SiteCount);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  for (int i = 1; i <= sites.NrOfSite; ++i) {
    EXPECT_EQ(sites.FileName(i, 0), Sveby16TestYearFileName(sites.SiteName(i, 0))) << sites.SiteName(i, 0);
    EXPECT_TRUE(std::filesystem::exists(dataSet / std::filesystem::path(std::u8string(
                                                      sites.SVEBY_Name(i).begin(), sites.SVEBY_Name(i).end()))))
        << sites.SVEBY_Name(i);
  }
  // 310 sites (two pairs share a folded name) and 11 reference years.
  EXPECT_EQ(files.size(), static_cast<std::size_t>(kSveby16SiteCount + kSveby16ReferenceCount));
}

TEST_F(ClimateGeneratorDataSet, WritesEachFileOnceAndListsThemInTheClimateFileList) {
  const std::vector<SyntheticClimateSite> sites = {
      {211, "Stockholm", "Stockholm Sveby16.csv", 59.283, 18.04, 7},
      {212, "Stockholm-Bromma", "Stockholm-Bromma Sveby16.csv", 59.354, 17.94, 7},
      {65, "Habo", "Habo Sveby16.csv", 57.91, 14.07, 7},
      {87, "Håbo", "Habo Sveby16.csv", 59.57, 17.53, 7},
      {211, "Stockholm referensår", "Stockholm 81-10 SvebySMHI.csv", 59.283, 18.04, 19}};
  const std::filesystem::path climate = folder_.path() / "Climate";
  // A year of a site that is gone goes; a file of someone else's stays.
  std::filesystem::create_directories(climate / "Sveby16");
  test::WriteFile(climate / "Sveby16" / "Gone Sveby16.csv", "old");
  test::WriteFile(climate / "Sveby16" / "Gone Sveby16.sta", "old");
  test::WriteFile(climate / "Sveby16" / "Measured 2019.csv", "mine");
  EXPECT_EQ(WriteSyntheticClimateData(climate, "Sveby16", sites, 2), 4);
  EXPECT_FALSE(std::filesystem::exists(climate / "Sveby16" / "Gone Sveby16.csv"));
  EXPECT_FALSE(std::filesystem::exists(climate / "Sveby16" / "Gone Sveby16.sta"));
  EXPECT_EQ(ReadFile(climate / "Sveby16" / "Measured 2019.csv"), "mine");
  for (const char* name : {"Stockholm Sveby16", "Stockholm-Bromma Sveby16", "Habo Sveby16", "Stockholm 81-10 SvebySMHI"}) {
    EXPECT_TRUE(std::filesystem::exists(climate / "Sveby16" / (std::string(name) + ".csv"))) << name;
    // Three blocks of 201 classes, then the sun's months: their marker and ten more; then the
    // smoothed temperatures' months: their marker and eight more.
    EXPECT_EQ(SplitLines(ReadFile(climate / "Sveby16" / (std::string(name) + ".sta"))).size(),
              13u * 201u + 1u + 8u * 201u + 1u)
        << name;
  }
  // The first of two sites sharing a file name is the one written (Habo, not Håbo).
  EXPECT_NE(Cp1252ToUtf8(ReadFile(climate / "Sveby16" / "Habo Sveby16.csv")).find("Ort: Habo;"), std::string::npos);

  ClimatInfoClass list;
  const int fn = FreeFile();
  Open((climate / "ClimateFiles.qni").string(), OpenMode::Input, fn);
  EXPECT_TRUE(list.ReadFile(fn));
  Close(fn);
  ASSERT_EQ(list.NrOfFiles(), 4);
  EXPECT_EQ(list.IdNr(0), 211);
  EXPECT_EQ(list.FileName(0), "Sveby16\\Stockholm Sveby16.csv");
  EXPECT_EQ(list.Name(2), "Habo (syntetiskt klimatår)");
  EXPECT_EQ(list.FileName(3), "Sveby16\\Stockholm 81-10 SvebySMHI.csv");
  EXPECT_EQ(Year(list.Dates(3)), 2025);
}

#ifdef QN7_BUILD_DATA_DIR
TEST_F(ClimateGeneratorDataSet, TheBuildsDataFolderHoldsTheGeneratedSet) {
  const std::filesystem::path data = QN7_BUILD_DATA_DIR;
  const std::filesystem::path dataSet = data / "Climate" / "Sveby16";
  ASSERT_TRUE(std::filesystem::exists(dataSet / "Stockholm Sveby16.csv")) << "run the build (qn7_climate_data)";

  // What the build wrote is what the generator makes now.
  for (const SyntheticClimateSite& site : StandardSiteClimateFiles()) {
    if (site.name != "Kiruna") continue;
    const ClimateNormalsBlend blend = BlendClimateNormals(site.latitude, site.longitude);
    const std::string shipped = ReadFile(dataSet / site.fileName);
    const std::string made = TestYearFileText(GenerateClimateYear(blend.normals, site.latitude, site.longitude, site.seed),
                                              {site.name, site.latitude, site.longitude, "", site.seed});
    EXPECT_EQ(shipped.substr(shipped.find("\r\n", shipped.find("\r\n") + 2)),
              made.substr(made.find("\r\n", made.find("\r\n") + 2)));
  }

  // The site table finds every site's year, and loading one gives the radiation correction
  // against its reference station's year.
  SVEBY16_DataClass sites(data.string());
  for (int i = 1; i <= sites.NrOfSite; ++i) ASSERT_TRUE(sites.HasTestYear(i, 0)) << sites.SiteName(i, 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  ASSERT_TRUE(sites.CalcCorr(211));
  // R holds Stockholm's reference year: its normal 960 kWh/m2.
  EXPECT_NEAR((sites.SVEBYFIL().STRL(1) + sites.SVEBYFIL().STRL(2)) / 1000.0, 960.0, 20.0);
  EXPECT_NEAR(sites.RadCorrection(1), 1.0, 0.15);
  EXPECT_NEAR(sites.RadCorrection(2), 1.0, 0.15);
}
#endif

}  // namespace
}  // namespace qn7
