// A test year whose warmest nights lie above those of its reference station: the heaviness
// mapping must read the temperature rows of the year it maps, so that a light envelope keeps
// the year's own hours and the heat follows from the year's own degree-hours.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/class_hours.h"
#include "calc/steady_climate_fixture.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/sveby16_data_class.h"
#include "model/climate/sveby16_site_rows.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

using test::SteadyCase;
using test::SteadyClimateCases;

constexpr float kTestYearIndoor = 20.0f;
constexpr float kColdNight = -10.0f;
// The test year's warm nights, and the warmest night of its reference station's own year.
constexpr float kWarmNight = 25.0f;
constexpr float kStationWarmNight = 24.7f;

// No sun, no wind. Days 8..17 between 2 and 12.5 degC (eight temperatures, so that no daily
// mean has more than 100 days); nights warm on odd days and cold on even ones.
SyntheticClimateYear NightsYear(float warmNight) {
  SyntheticClimateYear year;
  for (auto* v : {&year.temperature, &year.humidity, &year.windSpeed, &year.windDirection, &year.direct, &year.diffuse})
    v->assign(kClimateYearHours, 0.0f);
  year.humidity.assign(kClimateYearHours, 50.0f);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const int day = i / 24, hour = i % 24;
    const bool dayHour = hour >= 8 && hour <= 17;
    year.temperature[static_cast<std::size_t>(i)] =
        dayHour ? 2.0f + 1.5f * static_cast<float>(day % 8) : (day % 2 == 1 ? warmNight : kColdNight);
  }
  return year;
}

class TestYearHeaviness : public SteadyClimateCases {
 protected:
  // The office stripped to envelope and leakage, on a test year of the site Lund whose reference
  // station (Malmö) has its own year with slightly cooler warm nights.
  void PrepareOnTestYear() {
    Prepare(SteadyCase{"TestYear", 0.0f, kTestYearIndoor, 0.5f, 0, 0.0f, 0.0f, 1.0f});
    namespace fs = std::filesystem;
    const fs::path folder = folder_.path() / "Climate" / "Sveby16";
    fs::create_directories(folder);
    const SyntheticClimateYear station = NightsYear(kStationWarmNight);
    const SyntheticClimateYear year = NightsYear(kWarmNight);
    auto write = [&](const std::string& name, const std::string& bytes) {
      std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    write("57401 Malmo.clm", ClassicClimateFileBytes(station, {"Malmo", "Station", 55.6, 13.0, 57401}));
    write("Malmö 81-10 SvebySMHI.csv", TestYearFileText(station, {"Malmö", 55.6, 13.0, "test", 1}));
    const std::string testYear = Sveby16TestYearFileName("Lund");
    write(testYear, TestYearFileText(year, {"Lund", 55.7, 13.2, "test", 2}));
    write(testYear.substr(0, testYear.size() - 4) + ".sta", DurationFileText(year));

    // The site table finds the test years in the program folder's data set when it is made.
    popt().SROOTDIR = folder_.path().string();
    resetMyClimate();
    boxes_.Clear();
    SVEBY16_DataClass& sites = MyClimate().D();
    int lund = 0;
    for (int i = 1; i <= sites.NrOfSite; ++i)
      if (sites.SiteName(i, 0) == "Lund") lund = i;
    ASSERT_GT(lund, 0);
    ASSERT_EQ(sites.QN7_NR(lund), 57401);
    ProjectInput& in = projectInput();
    in.SVEBY16 = static_cast<Integer>(lund);
    in.SVEBY16_Generation = 0;
    in.SVEBY16_SiteName = "Lund";
    LoadClimateFile(37405);
    // The data set holds Lund's test year alone: the site table lists the others as missing.
    for (const std::string& prompt : boxes_.Prompts()) ASSERT_EQ(prompt.rfind("Site ", 0), 0u) << prompt;
    boxes_.Clear();
    ASSERT_EQ(MyClimate().Name, "Lund(Sveby 2016 typiskt år)");

    // Every wall and the roof as heavy as makes the envelope's mean 0.198: the lightest column,
    // whose row is row 0 itself (any mean above 0.1928 rounds to it).
    SetMeanHeaviness(0.198);
    const Single x = MeanEnvelopeHeaviness();
    ASSERT_GT(x, 0.1929f);
    ASSERT_LE(x, 0.2f);
    boxes_.Clear();
  }

  // Degree-hours of the test year below the room temperature, K h.
  static double DegreeHours() {
    const SyntheticClimateYear year = NightsYear(kWarmNight);
    double sum = 0.0;
    for (const float t : year.temperature) sum += std::max(0.0, static_cast<double>(kTestYearIndoor) - t);
    return sum;
  }
};

// The year's own rows: its warm nights at 25.0 degC are the warmest of row 0, not the station's
// 24.7.
TEST_F(TestYearHeaviness, TheTestYearBringsItsOwnTemperatureRows) {
  ASSERT_NO_FATAL_FAILURE(PrepareOnTestYear());
  const ClimateTables& t = climateTables();
  // Row 0: highest day 12.5, highest night 25.0, lowest day 2.0, lowest night -10.0.
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(0, 0), 12.5f);
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(0, 1), 25.0f);
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(0, 2), 2.0f);
  EXPECT_FLOAT_EQ(t.Kv_TempRows.at(0, 3), -10.0f);
  // The heavier rows feel a narrower range that lies inside row 0's.
  for (int r = 1; r < TemperatureRows::kRows; ++r) {
    EXPECT_LE(t.Kv_TempRows.at(r, 1), t.Kv_TempRows.at(r - 1, 1)) << r;
    EXPECT_GE(t.Kv_TempRows.at(r, 3), t.Kv_TempRows.at(r - 1, 3)) << r;
  }
  for (int r = 0; r < TemperatureRows::kRows; ++r)
    for (int v = 0; v <= 3; ++v) EXPECT_EQ(t.Kv_TempRowsFile.at(r, v), t.Kv_TempRows.at(r, v)) << r << v;
}

// A year read as a test year gives the rows that the same year written as a station's climate
// file gives.
TEST_F(TestYearHeaviness, ATestYearsRowsAreThoseOfItsOwnClimateFile) {
  ASSERT_NO_FATAL_FAILURE(PrepareOnTestYear());
  const TemperatureRows fromTestYear = climateTables().Kv_TempRows;
  UseSteadyClimate(0.0f);  // leaves the test year
  namespace fs = std::filesystem;
  {
    std::ofstream out(folder_.path() / "Climate" / (std::to_string(kStation + 1) + " Nights.clm"), std::ios::binary);
    out << ClassicClimateFileBytes(NightsYear(kWarmNight), {"Nights", "Nights", 55.7, 13.2, kStation + 1});
  }
  LoadClimateFile(kStation + 1);
  ASSERT_EQ(MyClimate().SiteNr, kStation + 1);
  for (int r = 0; r < TemperatureRows::kRows; ++r)
    for (int v = 0; v <= 3; ++v)
      EXPECT_FLOAT_EQ(climateTables().Kv_TempRows.at(r, v), fromTestYear.at(r, v)) << r << " " << v;
}

// The light envelope keeps the hours of column 1 as they stand, and the heat is the envelope's
// and the leakage's conductance times the year's degree-hours: 3650 day hours between 2 and
// 12.5 degC, 2562 night hours at -10 degC (the 183 even days of the year, 14 hours each) and
// the warm nights of the 182 odd days, which need no heat.
TEST_F(TestYearHeaviness, ALightEnvelopeKeepsTheYearsHoursAndItsHeat) {
  ASSERT_NO_FATAL_FAILURE(PrepareOnTestYear());
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  // Only the notice that the envelope is lighter than column 2.
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u) << (boxes_.Prompts().empty() ? std::string() : boxes_.Prompts().back());

  const RunTables& rt = runTables();
  ASSERT_EQ(rt.Kv_HeavinessRow, 0);
  for (int p = 1; p <= 2; ++p)
    for (int c = kClassMin; c <= kClassMax; ++c)
      EXPECT_EQ(rt.Kv_EffectiveHours.at(p, c), static_cast<Single>(rt.Kv_ClimateHours.at(p, 1, c))) << p << " " << c;
  EXPECT_EQ(rt.Kv_EffectiveHours.at(2, 50), 182.0f * 14.0f);   // the warm nights, 25 degC
  EXPECT_EQ(rt.Kv_EffectiveHours.at(2, -20), 183.0f * 14.0f);  // the cold nights, -10 degC

  const BvInput& bv = Bv();
  const double envelope = static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8);
  const double leakage = static_cast<double>(bv.Bv_Leaking) * bv.Bv_VOLYM / 3600.0 * 1215.6;
  const double degreeHours = DegreeHours();
  // Day hours: 365 days of 10 hours, 20 - (2 + 1.5 (d mod 8)); nights: 183 x 14 x 30.
  double expectedDegreeHours = 183.0 * 14.0 * 30.0;
  for (int d = 0; d < 365; ++d) expectedDegreeHours += 10.0 * (18.0 - 1.5 * (d % 8));
  ASSERT_DOUBLE_EQ(degreeHours, expectedDegreeHours);
  const double heat = (envelope + leakage) / bv.Bv_Totalyta * degreeHours;
  EXPECT_NEAR(YearResult().BuildingHeat().Ene(0), heat, 1e-3 * heat);
  EXPECT_NEAR(YearResult().HeatRad().Ene(0), heat, 1e-3 * heat);
}

}  // namespace
}  // namespace qn7
