// Loading a test year into the program-wide climate tables, and its temperature-duration file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

constexpr int kDaysOfMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string Num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// A test year of the first `days` days of January: day d has the temperature -10 + d degC in
// its day hours and one degree less in its night hours.
std::string HourFile(int days) {
  std::string s = "Test year\r\nSite\r\nm;d;h\r\n";
  for (int d = 1; d <= days; ++d)
    for (int h = 0; h < 24; ++h) {
      const double t = -10.0 + d - ((h >= 8 && h <= 17) ? 0.0 : 1.0);
      s += "S;1;" + std::to_string(d) + ";" + std::to_string(h) + ";;;" + Num(t) + ";80;2;;" +
           (h == 12 ? "100" : "0") + ";5\r\n";
    }
  return s;
}

// Three blocks of 201 lines (label, year, months 1..12), as the duration file holds them.
struct DurationBlocks {
  Integer v[3][201][13] = {};
};

std::string DurationText(const DurationBlocks& b) {
  std::string s;
  for (int k = 0; k < 3; ++k)
    for (int n = 0; n < 201; ++n) {
      s += Num((n - 100) / 2.0);
      for (int m = 0; m <= 12; ++m) s += "\t" + std::to_string(b.v[k][n][m]);
      s += "\r\n";
    }
  return s;
}

// Block 1: class 10 has 10 hours (5 in January, 5 in February), class 0 the rest of each month,
// so the months hold their calendar hours. Blocks 2 and 3 hold numbers of their own.
DurationBlocks SampleBlocks() {
  DurationBlocks b;
  for (int m = 1; m <= 12; ++m) b.v[0][100][m] = static_cast<Integer>(kDaysOfMonth[m] * 24);
  b.v[0][100][1] -= 5;
  b.v[0][100][2] -= 5;
  b.v[0][110][1] = 5;
  b.v[0][110][2] = 5;
  for (int n = 0; n < 201; ++n) {
    int year = 0;
    for (int m = 1; m <= 12; ++m) year += b.v[0][n][m];
    b.v[0][n][0] = static_cast<Integer>(year);
  }
  for (int n = 0; n < 201; ++n)
    for (int m = 0; m <= 12; ++m) {
      b.v[1][n][m] = static_cast<Integer>(n + m);
      b.v[2][n][m] = static_cast<Integer>(-n - 7 * m);
    }
  return b;
}

class ClimateLoading : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    resetMyClimate();
    ResetClimateFileReports();
  }
  void TearDown() override {
    ResetClimateFileReports();
    resetMyClimate();
    StateTest::TearDown();
  }
  std::string Write(const std::string& name, const std::string& body) {
    const std::filesystem::path p = folder_ / name;
    std::filesystem::create_directories(p.parent_path());
    WriteFile(p, body);
    return p.string();
  }
  // Marks every program-wide table that a load writes, to see whether a load changed it.
  static void MarkTables() {
    ClimateTables& t = climateTables();
    t.Kv_TempHours.at(1, 1, 0) = 777;
    t.Kv_TempHoursFile.at(2, 5, -3) = 778;
    t.Kv_MonthClassHours.at(1, 10) = 779;
    t.Kv_MonthClassHours2.at(0, 0) = 780;
    t.Kv_MonthClassHours3.at(12, 100) = 781;
    t.Kv_MonthShare.at(0, 1, 10) = 0.125f;
  }
  static void ExpectMarked(const char* what) {
    const ClimateTables& t = climateTables();
    EXPECT_EQ(t.Kv_TempHours.at(1, 1, 0), 777) << what;
    EXPECT_EQ(t.Kv_TempHoursFile.at(2, 5, -3), 778) << what;
    EXPECT_EQ(t.Kv_MonthClassHours.at(1, 10), 779) << what;
    EXPECT_EQ(t.Kv_MonthClassHours2.at(0, 0), 780) << what;
    EXPECT_EQ(t.Kv_MonthClassHours3.at(12, 100), 781) << what;
    EXPECT_EQ(t.Kv_MonthShare.at(0, 1, 10), 0.125f) << what;
    EXPECT_EQ(t.DurationFileReading, 0) << what;
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClimateLoading, BinHoursPerHeavinessClassHoldEveryDayAndNightHour) {
  const std::string file = Write("year.csv", HourFile(20));
  MarkTables();
  SVEBY16_ClimateClass y;
  ASSERT_TRUE(y.SetTempDuration_FromFile(file));
  const ClimateTables& t = climateTables();
  for (int k = 1; k <= 5; ++k) {
    int day = 0, night = 0;
    for (int c = -100; c <= 100; ++c) {
      day += t.Kv_TempHours.at(1, k, c);
      night += t.Kv_TempHours.at(2, k, c);
      EXPECT_EQ(t.Kv_TempHoursFile.at(1, k, c), t.Kv_TempHours.at(1, k, c));
      EXPECT_EQ(t.Kv_TempHoursFile.at(2, k, c), t.Kv_TempHours.at(2, k, c));
    }
    EXPECT_EQ(day, 20 * 10) << k;
    EXPECT_EQ(night, 20 * 14) << k;
  }
  // Heaviness class 1 counts the own temperature: -9 degC (class -18) in the day hours of day 1.
  EXPECT_EQ(t.Kv_TempHours.at(1, 1, -18), 10);
  EXPECT_EQ(t.Kv_TempHours.at(2, 1, -18), 14);  // the nights of day 2
  // Cells the load does not write keep their values; no duration file, no duration tables.
  EXPECT_EQ(t.Kv_TempHours.at(0, 0, 0), 0);
  EXPECT_EQ(t.Kv_MonthClassHours.at(1, 10), 779);
  EXPECT_TRUE(t.SolarDayNightShareSet);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(ClimateLoading, AFullCalendarYear) {
  // 8760 hours: a yearly and a daily swing of the temperature, sun in the day hours.
  std::string s = "Full year\r\nSite\r\nm;d;h\r\n";
  int dayOfYear = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDaysOfMonth[m]; ++d, ++dayOfYear)
      for (int h = 0; h < 24; ++h) {
        const double t = 6.0 - 12.0 * std::cos(2 * M_PI * dayOfYear / 365.0) - 3.0 * std::cos(2 * M_PI * h / 24.0);
        const double sun = (h >= 6 && h <= 19) ? 50.0 * (7 - std::abs(h - 12.5)) : 0.0;
        s += "S;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";;;" + Num(t) +
             ";75;3;;" + Num(sun) + ";" + Num(sun / 4) + "\r\n";
      }
  const std::string file = Write("full.csv", s);
  SVEBY16_ClimateClass y;
  ASSERT_TRUE(y.SetTempDuration_FromFile(file));
  const ClimateTables& t = climateTables();
  for (int k = 1; k <= 5; ++k) {
    int day = 0, night = 0;
    for (int c = -100; c <= 100; ++c) {
      day += t.Kv_TempHours.at(1, k, c);
      night += t.Kv_TempHours.at(2, k, c);
    }
    EXPECT_EQ(day, 3650) << k;
    EXPECT_EQ(night, 5110) << k;
  }
  Single days = 0;
  for (int c = -100; c <= 100; ++c) days += t.SolarDayNightShare.at(0, c);
  EXPECT_EQ(days, 365.0f);
  Long hours = 0;
  for (int u = -1; u <= 100; ++u) hours += y.Humidity_FreqOfClass(-100, u);
  EXPECT_EQ(hours, 8760);
  EXPECT_NEAR(MyClimate().AverageTempDygn, 6.0f, 0.01f);
  EXPECT_LT(MyClimate().MinTempNatt, -8.0f);
  EXPECT_GT(MyClimate().MaxTempDag, 19.0f);
  Single part = 0;
  for (int c = -100; c <= 100; ++c) part += y.Part(0, 3, c);
  EXPECT_FLOAT_EQ(part, 1.0f);
}

TEST_F(ClimateLoading, DurationFileRoundTripWithMonthTotalsAndMonthShares) {
  const DurationBlocks blocks = SampleBlocks();
  const std::string file = Write("year.csv", HourFile(3));
  Write("year.sta", DurationText(blocks) + "anything after the three blocks\r\n");
  SVEBY16_ClimateClass y;
  ASSERT_TRUE(y.SetTempDuration_FromFile(file));
  const ClimateTables& t = climateTables();
  for (int n = 0; n < 201; ++n)
    for (int m = 0; m <= 12; ++m) {
      ASSERT_EQ(t.Kv_MonthClassHours.at(m, n - 100), blocks.v[0][n][m]) << n << " " << m;
      ASSERT_EQ(t.Kv_MonthClassHours2.at(m, n - 100), blocks.v[1][n][m]) << n << " " << m;
      ASSERT_EQ(t.Kv_MonthClassHours3.at(m, n - 100), blocks.v[2][n][m]) << n << " " << m;
    }
  // Class 101 holds each month's total, which add up to the month's hours.
  EXPECT_EQ(t.Kv_MonthClassHours.at(0, 101), 8760);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(t.Kv_MonthClassHours.at(m, 101), kDaysOfMonth[m] * 24) << m;
  // January share of class 10: 5 / 10 x 31 / 365 x 8760 / 744 = 0.5.
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 1, 10), 0.5f);
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 2, 10), 0.5f);
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 3, 10), 0.0f);
  EXPECT_FLOAT_EQ(t.Kv_MonthShare.at(0, 7, 0), 744.0f / 8750.0f);
  EXPECT_EQ(t.DurationFileReading, 0);
}

TEST_F(ClimateLoading, ShortDurationLinesSetOnlyTheirMonths) {
  DurationBlocks blocks = SampleBlocks();
  std::string text = DurationText(blocks);
  // Class -100 (the first line): only the year and January; class -99: no TAB at all; class
  // -98: a 14th value that is ignored.
  std::size_t third = 0;
  for (int line = 0; line < 3; ++line) third = text.find("\r\n", line == 0 ? 0 : third + 2);
  text = "-50\t3\t3\r\n-49.5 no values\r\n-49" + std::string("\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t99") +
         text.substr(third);
  ClimateTables& t = climateTables();
  t.Kv_MonthClassHours.at(5, -100) = 42;
  t.Kv_MonthClassHours.at(3, -99) = 43;
  Write("y.sta", text);
  SVEBY16_ClimateClass y;
  ASSERT_TRUE(y.SetTempDuration_FromFile(Write("y.csv", HourFile(2))));
  EXPECT_EQ(t.Kv_MonthClassHours.at(0, -100), 3);
  EXPECT_EQ(t.Kv_MonthClassHours.at(1, -100), 3);
  EXPECT_EQ(t.Kv_MonthClassHours.at(5, -100), 42);
  EXPECT_EQ(t.Kv_MonthClassHours.at(3, -99), 43);
  EXPECT_EQ(t.Kv_MonthClassHours.at(1, -98), 1);
}

TEST_F(ClimateLoading, TheDurationFileNameComesFromTheExtensionOnly) {
  const std::filesystem::path dir = folder_.path();
  struct Case {
    std::string hourly;
    std::string onDisk;    // the duration file created, "" for none
    std::string expected;  // the name derived, "" for none
  };
  const std::vector<Case> cases = {
      {"a/year.csv", "a/year.sta", "a/year.sta"},
      {"b/year.CSV", "b/year.sta", "b/year.sta"},
      {"c/Year.Csv", "c/YEAR.STA", "c/YEAR.STA"},
      {"d.csv/year.csv", "d.csv/year.sta", "d.csv/year.sta"},
      {"e.csv/year.txt", "", ""},
      {"f.csv/year", "", ""},
      {"g/year.csv", "", "g/year.sta"},  // not there: the name as derived
  };
  for (const Case& c : cases) {
    if (!c.onDisk.empty()) Write(c.onDisk, "x");
    const std::string derived = SVEBY16_ClimateClass::DurationFileName((dir / c.hourly).string());
    EXPECT_EQ(derived, c.expected.empty() ? std::string() : (dir / c.expected).string()) << c.hourly;
  }
}

TEST_F(ClimateLoading, AnUpperCaseHourlyFileLoadsItsDurationFile) {
  const DurationBlocks blocks = SampleBlocks();
  Write("Site 81-10.CSV", HourFile(2));
  Write("Site 81-10.STA", DurationText(blocks));
  SVEBY16_ClimateClass y;
  ASSERT_TRUE(y.SetTempDuration_FromFile((folder_ / "Site 81-10.CSV").string()));
  EXPECT_EQ(climateTables().Kv_MonthClassHours.at(0, 101), 8760);
  EXPECT_FLOAT_EQ(climateTables().Kv_MonthShare.at(0, 1, 10), 0.5f);
}

TEST_F(ClimateLoading, AMissingTestYearIsReportedOnceAndChangesNothing) {
  MarkTables();
  const std::string missing = (folder_ / "Kiruna.csv").string();
  for (int run = 0; run < 3; ++run) {
    SVEBY16_ClimateClass y;
    EXPECT_FALSE(y.SetTempDuration_FromFile(missing)) << run;
  }
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Cant find climatefile " + missing);
  ExpectMarked("missing test year");
  EXPECT_FALSE(climateTables().SolarDayNightShareSet);

  // Another missing file is reported in its turn; after a reset the first one is reported again.
  SVEBY16_ClimateClass y;
  y.SetTempDuration_FromFile((folder_ / "Abisko.csv").string());
  EXPECT_EQ(boxes_.Prompts().size(), 2u);
  ResetClimateFileReports();
  y.SetTempDuration_FromFile(missing);
  EXPECT_EQ(boxes_.Prompts().size(), 3u);
}

TEST_F(ClimateLoading, ADamagedFileLeavesTheClimateAsItWas) {
  // A good load first, then damaged files: the tables keep the good load.
  const DurationBlocks blocks = SampleBlocks();
  Write("good.sta", DurationText(blocks));
  SVEBY16_ClimateClass good;
  ASSERT_TRUE(good.SetTempDuration_FromFile(Write("good.csv", HourFile(4))));
  MarkTables();
  // The year statistics of the good year (its day hours run -9..-6 degC), and its day/night split.
  ASSERT_EQ(MyClimate().MaxTempDag, -6.0f);
  MyClimate().MinTempNatt = 55.0f;
  climateTables().SolarDayNightShare.at(2, 0) = 0.625f;

  std::string shortDuration = DurationText(blocks);
  shortDuration.resize(shortDuration.size() / 2);
  std::string tooBig = DurationText(blocks);
  tooBig.replace(tooBig.find("\t"), 1, "\t40000\t");
  std::string tooManyFields = DurationText(blocks);
  tooManyFields.insert(tooManyFields.find("\r\n"), "\t1\t2");
  DurationBlocks emptyMonth = SampleBlocks();
  for (int n = 0; n < 201; ++n) emptyMonth.v[0][n][4] = 0;

  struct Case {
    const char* what;
    std::string hourly;
    std::string duration;  // "" for none
    int error;
  };
  const std::vector<Case> cases = {
      {"hourly line cut short", HourFile(3) + "S;1;4;0;;;1\r\n", "", 9},
      {"duration file cut short", HourFile(3), shortDuration, 62},
      {"duration value beyond 16 bits", HourFile(3), tooBig, 6},
      {"duration line with 15 values", HourFile(3), tooManyFields, 9},
      {"month without hours", HourFile(3), DurationText(emptyMonth), 11},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string name = "bad" + std::to_string(++i);
    const std::string hourly = Write(name + ".csv", c.hourly);
    if (!c.duration.empty()) Write(name + ".sta", c.duration);
    SVEBY16_ClimateClass y;
    try {
      y.SetTempDuration_FromFile(hourly);
      ADD_FAILURE() << c.what << " did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.error) << c.what;
    }
    ExpectMarked(c.what);
    // The hourly file was read whole before its duration file failed: nothing of it is taken.
    EXPECT_EQ(MyClimate().MaxTempDag, -6.0f) << c.what;
    EXPECT_EQ(MyClimate().MinTempNatt, 55.0f) << c.what;
    EXPECT_EQ(climateTables().SolarDayNightShare.at(2, 0), 0.625f) << c.what;
  }
  EXPECT_TRUE(boxes_.Prompts().empty());
}

}  // namespace
}  // namespace qn7
