// The classic climate files (".clm") the generator writes for the reference stations: read back
// by the climate object and the table-part layout, checked against the hourly year they come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/variant.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/binary_primitives.h"
#include "support/file_bytes.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The table part as the climate loader reads it, field by field from the open file.
struct TablePart {
  float header[2] = {};
  Integer hours[3][6][201] = {};  // [part][level][class + 100]
  float rows[41][4] = {};
  Integer check1 = 0, check2 = 0, marker1 = 0, marker2 = 0, closing = -1;
  float coef[4][3][5][9] = {};  // [set][case][direction][index + 4]
};

void ReadSet(int fn, TablePart& t, int set) {
  for (int c = 1; c <= 2; ++c)
    for (int d = 0; d <= 4; ++d)
      for (int k = 0; k < 9; ++k) Get(fn, t.coef[set][c][d][k]);
}

TablePart ReadTablePart(int fn) {
  TablePart t;
  Get(fn, t.header[0]);
  Get(fn, t.header[1]);
  for (int c = -100; c <= 100; ++c)
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 5; ++k) Get(fn, t.hours[p][k][c + 100]);
  for (auto& row : t.rows) {
    Integer v[4];
    for (Integer& x : v) Get(fn, x);
    row[0] = v[0] / 10.0f;
    row[2] = v[1] / 10.0f;
    row[1] = v[2] / 10.0f;
    row[3] = v[3] / 10.0f;
  }
  Get(fn, t.check1);
  ReadSet(fn, t, 2);
  Get(fn, t.check2);
  Get(fn, t.marker1);
  ReadSet(fn, t, 1);
  Get(fn, t.marker2);
  ReadSet(fn, t, 3);
  Get(fn, t.closing);
  return t;
}

// A radiation curve evaluated as the solar routines evaluate it: the stored value times 0.086
// is the mean intensity in W/m2.
double Curve(const float (&k)[9], double T) {
  double v = 0.0;
  if (T < k[0])
    v = k[1];
  else if (T > k[2])
    v = k[3];
  else
    v = k[4] + k[5] * T + k[6] * T * T + k[7] * T * T * T + k[8] * T * T * T * T;
  return 0.086 * v;
}

int ClassOf(float T) { return static_cast<int>(std::floor(static_cast<double>(2.0f * T) + 0.5)); }

SyntheticClimateSite ReferenceSite(const std::string& hourlyFile) {
  for (const SyntheticClimateSite& s : StandardSiteClimateFiles())
    if (s.fileName == hourlyFile) return s;
  ADD_FAILURE() << hourlyFile;
  return {};
}

SyntheticClimateYear YearOf(const SyntheticClimateSite& s) {
  return GenerateClimateYear(BlendClimateNormals(s.latitude, s.longitude).normals, s.latitude, s.longitude, s.seed);
}

std::filesystem::path U8(const std::string& name) { return std::filesystem::path(std::u8string(name.begin(), name.end())); }

class ClimateGeneratorClm : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    site_ = ReferenceSite("Malmö 81-10 SvebySMHI.csv");
    year_ = YearOf(site_);
    climate_ = folder_.path() / "Climate";
    ASSERT_EQ(WriteSyntheticClimateData(climate_, "Sveby16", {site_}), 1);
    clm_ = climate_ / "Sveby16" / "57401 Malmo.clm";
    ASSERT_TRUE(std::filesystem::exists(clm_));
    Open(clm_.string(), OpenMode::Binary, 1);
    MyClimate().LoadFromFile(Variant(Long{57401}));
    table_ = ReadTablePart(1);
    atEnd_ = Seek(1) == Lof(1) + 1;
    Close(1);
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  SyntheticClimateSite site_;
  SyntheticClimateYear year_;
  std::filesystem::path climate_, clm_;
  TablePart table_;
  bool atEnd_ = false;
};

TEST_F(ClimateGeneratorClm, HeaderNamesTheStationAndCarriesItsPositionAndMeanTemperature) {
  const ClimateClass& c = MyClimate();
  EXPECT_EQ(c.Name, "Malmö");
  EXPECT_EQ(c.mvarSiteName, "Malmö");
  EXPECT_NE(c.Description.find("syntetiskt"), std::string::npos);
  EXPECT_FLOAT_EQ(c.Latitude, static_cast<float>(site_.latitude));
  EXPECT_FLOAT_EQ(c.Longitude, static_cast<float>(site_.longitude));
  double mean = 0.0;
  for (const float t : year_.temperature) mean += t;
  EXPECT_NEAR(c.AverageTemperature, mean / kClimateYearHours, 1e-4);
  EXPECT_FLOAT_EQ(c.Station, 57401.0f);
  EXPECT_FLOAT_EQ(c.Fuktkompensering, 0.3f);
  // The texts are the program's own code strings.
  const std::string bytes = test::ReadFile(clm_);
  EXPECT_EQ(bytes.substr(0, CodeStringBytes("Malmö").size()), CodeStringBytes("Malmö"));
  // Markers where the reader looks for them, and nothing after the closing value.
  EXPECT_EQ(table_.check1, 1111);
  EXPECT_EQ(table_.check2, 2222);
  EXPECT_EQ(table_.marker1, 20061);
  EXPECT_EQ(table_.marker2, 20062);
  EXPECT_EQ(table_.closing, 0);
  EXPECT_TRUE(atEnd_);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(ClimateGeneratorClm, BinsHoldEveryHourOnceAndEqualWhatATestYearLoadCounts) {
  for (int k = 1; k <= 5; ++k) {
    int day = 0, night = 0;
    for (int c = 0; c < 201; ++c) {
      day += table_.hours[1][k][c];
      night += table_.hours[2][k][c];
    }
    EXPECT_EQ(day, 365 * 10) << k;
    EXPECT_EQ(night, 365 * 14) << k;
  }
  // Level 1: the hours' own half-degree classes.
  std::array<std::array<int, 201>, 3> own{};
  for (int i = 0; i < kClimateYearHours; ++i)
    ++own[(i % 24 >= 8 && i % 24 <= 17) ? 1 : 2][static_cast<std::size_t>(ClassOf(year_.temperature[static_cast<std::size_t>(i)]) + 100)];
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < 201; ++c) ASSERT_EQ(table_.hours[p][1][c], own[p][c]) << p << " " << c;
  // All levels: the same counts as a load of the hourly file.
  SVEBY16_ClimateClass loaded;
  ASSERT_TRUE(loaded.SetTempDuration_FromFile((climate_ / "Sveby16" / U8(site_.fileName)).string()));
  const ClimateTables& t = climateTables();
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 5; ++k)
      for (int c = -100; c <= 100; ++c) ASSERT_EQ(table_.hours[p][k][c + 100], t.Kv_TempHours.at(p, k, c)) << p << k << c;
}

TEST_F(ClimateGeneratorClm, TemperatureRowsBoundEachHeavinessLevelsClasses) {
  // Row 0: the year's own extremes by day part.
  float hi[3] = {-99, -99, -99}, lo[3] = {99, 99, 99};
  for (int i = 0; i < kClimateYearHours; ++i) {
    const int p = (i % 24 >= 8 && i % 24 <= 17) ? 1 : 2;
    hi[p] = std::max(hi[p], year_.temperature[static_cast<std::size_t>(i)]);
    lo[p] = std::min(lo[p], year_.temperature[static_cast<std::size_t>(i)]);
  }
  EXPECT_NEAR(table_.rows[0][0], hi[1], 1e-4);
  EXPECT_NEAR(table_.rows[0][1], hi[2], 1e-4);
  EXPECT_NEAR(table_.rows[0][2], lo[1], 1e-4);
  EXPECT_NEAR(table_.rows[0][3], lo[2], 1e-4);
  // Rows 0, 10, .., 40 span the classes of levels 1..5; heavier rows lie within lighter ones
  // (the smoothing starts at 0 degC, inside Malmö's winter range).
  for (int k = 1; k <= 5; ++k)
    for (int p = 1; p <= 2; ++p) {
      int top = -101, bottom = 101;
      for (int c = -100; c <= 100; ++c)
        if (table_.hours[p][k][c + 100] > 0) {
          top = std::max(top, c);
          bottom = std::min(bottom, c);
        }
      const auto& row = table_.rows[(k - 1) * 10];
      EXPECT_LE(std::abs(top - 2.0 * row[p - 1]), 1.01) << k << p;
      EXPECT_LE(std::abs(bottom - 2.0 * row[p + 1]), 1.01) << k << p;
    }
  // Over the whole day a slower temperature never leaves the range of a faster one (within a
  // day part it may: the night's cold reaches the day hours late).
  for (int r = 1; r <= 40; ++r) {
    EXPECT_LE(std::max(table_.rows[r][0], table_.rows[r][1]),
              std::max(table_.rows[r - 1][0], table_.rows[r - 1][1]) + 0.05f) << r;
    EXPECT_GE(std::min(table_.rows[r][2], table_.rows[r][3]),
              std::min(table_.rows[r - 1][2], table_.rows[r - 1][3]) - 0.05f) << r;
  }
  EXPECT_LT(table_.rows[40][0] - table_.rows[40][2], table_.rows[0][0] - table_.rows[0][2]);
}

TEST_F(ClimateGeneratorClm, RadiationCurvesGiveBackTheHourlyYearsRadiation) {
  // Hours per class of the year, as the bin method weights the curves.
  std::array<double, 201> n{};
  for (int c = 0; c < 201; ++c) n[static_cast<std::size_t>(c)] = table_.hours[1][1][c] + table_.hours[2][1][c];
  auto yearByCurve = [&](int set, int solarCase, int d) {
    double s = 0.0;
    for (int c = -100; c <= 100; ++c) s += n[static_cast<std::size_t>(c + 100)] * Curve(table_.coef[set][solarCase][d], c / 2.0);
    return s;
  };
  double direct = 0.0, diffuse = 0.0;
  std::array<double, 12> globalMonth{}, curveMonth{};
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    direct += year_.direct[k];
    diffuse += year_.diffuse[k];
    const int m = ClimateYearMonthOfHour(i) - 1;
    globalMonth[static_cast<std::size_t>(m)] += year_.Global(i);
    curveMonth[static_cast<std::size_t>(m)] +=
        Curve(table_.coef[1][1][0], ClassOf(year_.temperature[k]) / 2.0) +
        Curve(table_.coef[1][2][0], ClassOf(year_.temperature[k]) / 2.0);
  }
  // Horizontal, no glass: the year's direct and diffuse radiation.
  EXPECT_NEAR(yearByCurve(1, 1, 0), direct, 0.002 * direct);
  EXPECT_NEAR(yearByCurve(1, 2, 0), diffuse, 0.002 * diffuse);
  // Vertical surfaces see half the sky's diffuse radiation.
  for (int d = 1; d <= 4; ++d) EXPECT_NEAR(yearByCurve(1, 2, d), 0.5 * diffuse, 0.002 * diffuse) << d;
  // The sun: more on the south than on the north; east and west alike.
  EXPECT_GT(yearByCurve(1, 1, 1), 3.0 * yearByCurve(1, 1, 4));
  EXPECT_NEAR(yearByCurve(1, 1, 2), yearByCurve(1, 1, 3), 0.15 * yearByCurve(1, 1, 2));
  // Glass lets less through than the open surface, coated glass less than ordinary glass.
  for (int solarCase = 1; solarCase <= 2; ++solarCase)
    for (int d = 0; d <= 4; ++d) {
      EXPECT_LT(yearByCurve(2, solarCase, d), yearByCurve(1, solarCase, d)) << solarCase << d;
      EXPECT_LT(yearByCurve(3, solarCase, d), yearByCurve(2, solarCase, d)) << solarCase << d;
    }
  // No curve goes negative over the year's classes.
  for (int set = 1; set <= 3; ++set)
    for (int solarCase = 1; solarCase <= 2; ++solarCase)
      for (int d = 0; d <= 4; ++d)
        for (int c = -60; c <= 80; ++c) ASSERT_GE(Curve(table_.coef[set][solarCase][d], c / 2.0), 0.0) << set << solarCase << d << c;
  // Months: a temperature curve cannot tell March from November, but it follows the seasons.
  const double summer = curveMonth[5] + curveMonth[6];
  const double winter = curveMonth[11] + curveMonth[0];
  EXPECT_GT(summer, 4.0 * winter);
  EXPECT_NEAR(summer, globalMonth[5] + globalMonth[6], 0.35 * (globalMonth[5] + globalMonth[6]));
}

// The shipped set: every reference station's classic file is found by the station number the
// site table gives, loads, and the site's test year then loads beside it.
class ClimateGeneratorClmDataSet : public test::StateTest {};

TEST_F(ClimateGeneratorClmDataSet, EveryReferenceStationsFileIsFoundByItsNumberAndLoads) {
  ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  const std::filesystem::path climate = folder.path() / "Climate";
  WriteSyntheticClimateData(climate, "Sveby16", StandardSiteClimateFiles(),
                            static_cast<int>(std::max(2u, std::thread::hardware_concurrency())));
  SVEBY16_DataClass sites(folder.path().string());
  int references = 0;
  for (int i = 1; i <= sites.NrOfSite; ++i) {
    if (sites.RefFlag(i) != 1) continue;
    ++references;
    const std::string pattern = (climate / "Sveby16").string() + "/" + std::to_string(sites.QN7_NR(i)) + "*.CLM";
    const std::string found = Dir(pattern);
    ASSERT_EQ(found, sites.QN7_Name(i)) << sites.SiteName(i, 0);
    Open((climate / "Sveby16" / U8(found)).string(), OpenMode::Binary, 1);
    MyClimate().LoadFromFile(Variant(Long{sites.QN7_NR(i)}));
    const TablePart t = ReadTablePart(1);
    Close(1);
    EXPECT_EQ(MyClimate().Name, sites.SiteName(i, 0));
    EXPECT_NEAR(MyClimate().Latitude, sites.Latitude(i), 1e-3);
    EXPECT_EQ(t.check1, 1111);
    EXPECT_EQ(t.check2, 2222);
    EXPECT_EQ(t.marker2, 20062);
    int hours = 0;
    for (int p = 1; p <= 2; ++p)
      for (int c = 0; c < 201; ++c) hours += t.hours[p][3][c];
    EXPECT_EQ(hours, kClimateYearHours) << found;
    sites.Generation = 0;
    EXPECT_TRUE(sites.CalcCorr(i)) << found;
    EXPECT_GT(sites.RadCorrection(1), 0.5f) << found;
  }
  EXPECT_EQ(references, 11);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
