#include "model/climate/sveby16_climate_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/hvac/moisture_handling.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

std::string Sveby16Num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// One hour line of a test-year file; fields 0, 4, 5 and 9 hold text the reader skips.
std::string Line(int m, int d, int h, double T, double rh = 80, double wind = 3, double r1 = 0, double r2 = 0) {
  return "Stn;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";x;x;" + Sveby16Num(T) + ";" +
         Sveby16Num(rh) + ";" + Sveby16Num(wind) + ";x;" + Sveby16Num(r1) + ";" + Sveby16Num(r2) + "\r\n";
}

const std::string kHeader = "Test year\r\nSite;Lat;Long\r\nname;m;d;h;a;b;T;RH;W;c;R1;R2\r\n";

using HourValue = std::function<double(int hour)>;

// The 24 lines of one day.
std::string Day(int m, int d, const HourValue& temp, const HourValue& r1 = nullptr, const HourValue& r2 = nullptr) {
  std::string s;
  for (int h = 0; h < 24; ++h) s += Line(m, d, h, temp(h), 80, 3, r1 ? r1(h) : 0, r2 ? r2(h) : 0);
  return s;
}

bool IsDay(int h) { return h >= 8 && h <= 17; }

HourValue Const(double v) {
  return [v](int) { return v; };
}

class ClimateYearTest : public test::StateTest {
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
    WriteFile(p, body);
    return p.string();
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// ---- Reading the hourly file ------------------------------------------------------------

using ClimateYearReading = ClimateYearTest;

TEST_F(ClimateYearReading, StoresTheFieldsOfALineWithDecimalCommas) {
  std::string body = kHeader + "Stn;1;1;0;a;b;-3,5;85;4,2;c;120;30\r\n";
  for (int h = 1; h < 24; ++h) body += Line(1, 1, h, 1.0);
  SVEBY16_ClimateClass y;
  y.ReadHourFile(Write("comma.csv", body), ",");
  EXPECT_EQ(y.Temp(1, 1, 0), -35.0f);
  EXPECT_FLOAT_EQ(y.Temp(1, 1, 0) / 10.0f, -3.5f);
  EXPECT_EQ(y.Humidity(1, 1, 0), 85);
  EXPECT_FLOAT_EQ(y.WindSpeed(1, 1, 0), 4.2f);
  EXPECT_EQ(y.Radiation_Clean(1, 1, 0, 1), 120.0f);
  EXPECT_EQ(y.Radiation_Clean(2, 1, 0, 1), 30.0f);
  EXPECT_EQ(y.Radiation_Clean(0, 1, 0, 1), 150.0f);
  EXPECT_EQ(y.HumSet, 1);

  // Without a separator to replace the comma ends the number.
  SVEBY16_ClimateClass raw;
  raw.ReadHourFile(Write("comma.csv", body), "");
  EXPECT_EQ(raw.Temp(1, 1, 0), -30.0f);
}

// The first header line names where the hours were made, with a decimal comma or point; a head
// that names no place, or half of one, gives none, and so does a year not yet read.
TEST_F(ClimateYearReading, TakesThePlaceItsHeadNames) {
  struct Case {
    const char* head;
    bool named;
    Single latitude, longitude;
  };
  const Case cases[] = {
      {"QN7 year;Ort: Kiruna;Latitud 67,856;Longitud 20,225", true, 67.856f, 20.225f},
      {"Year;Latitud 55.713;Longitud 13.207", true, 55.713f, 13.207f},
      {"Year;Ort: Kiruna", false, 0, 0},
      {"Year;Latitud 67,856", false, 0, 0},
      {"Year;Latitud;Longitud", false, 0, 0},
      {"Year;Latitud 1e999;Longitud 20", false, 0, 0},
      {"Year;Latitud 95;Longitud 20", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    SVEBY16_ClimateClass y;
    EXPECT_FALSE(y.Place().has_value());
    y.ReadHourFile(Write("head.csv", std::string(c.head) + "\r\nSite\r\nname\r\n" + Day(1, 1, Const(1.0))), ",");
    ASSERT_EQ(y.Place().has_value(), c.named);
    if (!c.named) continue;
    EXPECT_EQ(y.Place()->latitude, c.latitude);
    EXPECT_EQ(y.Place()->longitude, c.longitude);
  }
}

TEST_F(ClimateYearReading, ReadsEveryFormOfNumberAsValReadsIt) {
  // The first component's radiation of hour h of 1 January, as written and as Val reads it.
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"0012,50", 12.5f},        {"+7,25", 7.25f},   {"0,1", 0.1f},     {"1,", 1.0f},
      {" 3 4", 34.0f},           {"2,5e1", 25.0f},   {"5x", 5.0f},      {"", 0.0f},
      {"123456789012345", 123456789012345.0f},       {"1234567890123456", 1234567890123456.0f},
      {"0,000000000000001", 1e-15f},                 {"-", 0.0f},
  };
  std::string body = kHeader;
  int h = 0;
  for (const auto& c : cases)
    body += "Stn;1;1;" + std::to_string(h++) + ";x;x;1;80;3;x;" + c.text + ";0\r\n";
  for (; h < 24; ++h) body += Line(1, 1, h, 1.0);
  SVEBY16_ClimateClass y;
  y.ReadHourFile(Write("numbers.csv", body), ",");
  h = 0;
  for (const auto& c : cases) EXPECT_EQ(y.Radiation_Clean(1, 1, h++, 1), c.value) << c.text;
}

TEST_F(ClimateYearReading, RoundsHalvesToEvenAndLimitsTheHumidity) {
  std::string body = kHeader + Line(1, 1, 0, 0.25, 104) + Line(1, 1, 1, 0.75, 100.5) + Line(1, 1, 2, -0.25, 99.5);
  for (int h = 3; h < 24; ++h) body += Line(1, 1, h, 1.0);
  SVEBY16_ClimateClass y;
  y.ReadHourFile(Write("round.csv", body), ",");
  EXPECT_EQ(y.Temp(1, 1, 0), 2.0f);
  EXPECT_EQ(y.Temp(1, 1, 1), 8.0f);
  EXPECT_EQ(y.Temp(1, 1, 2), -2.0f);
  EXPECT_EQ(y.Humidity(1, 1, 0), 100);
  EXPECT_EQ(y.Humidity(1, 1, 1), 100);
  EXPECT_EQ(y.Humidity(1, 1, 2), 100);  // 99.5 rounds to the even 100
  EXPECT_EQ(y.Temp(1, 1, 24), 0.0f);
}

TEST_F(ClimateYearReading, FixedMembersAndIndexBounds) {
  SVEBY16_ClimateClass y;
  const int expected[25] = {7, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7};
  for (int h = 0; h <= 24; ++h) EXPECT_EQ(y.HourIndex(h), expected[h]) << h;
  EXPECT_EQ(y.Part(3, 1, 0), 0.0f);
  EXPECT_EQ(y.HumSet, 0);

  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const std::vector<Case> outside = {
      {"Frequency day part 3", [&] { y.Frequency(3, 1, 0); }},
      {"Humidity_FreqOfClass class 101", [&] { y.Humidity_FreqOfClass(101, 50); }},
      {"Humidity_FreqOfClass 101 %", [&] { y.Humidity_FreqOfClass(10, 101); }},
      {"WindSpeed month 0", [&] { y.WindSpeed(0, 1, 0); }},
      {"Radiation_Clean hour 24", [&] { y.Radiation_Clean(1, 1, 24, 1); }},
      {"Radiation class 101", [&] { y.Radiation(1, 0, 0, 101); }},
      {"Rad_Simplified hour class 8", [&] { y.Rad_Simplified(1, 0, 8, 0); }},
      {"HourIndex 25", [&] { y.HourIndex(25); }},
      {"STRL 0", [&] { y.STRL(0); }},
  };
  for (const Case& c : outside) {
    try {
      c.call();
      ADD_FAILURE() << c.what << " did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9) << c.what;
    }
  }
}

// A year read before is not taken from memory once its file has changed, even to the same size
// within the same clock tick; the same bytes under another name read alike.
TEST_F(ClimateYearReading, AFileRewrittenInPlaceIsReadAnew) {
  const std::string file = Write("year.csv", kHeader + Day(1, 1, Const(5.0)));
  SVEBY16_ClimateClass y;
  y.ReadHourFile(file, ",");
  EXPECT_FLOAT_EQ(y.Temp(1, 1, 12) / 10.0f, 5.0f);
  Write("year.csv", kHeader + Day(1, 1, Const(6.0)));
  y.ReadHourFile(file, ",");
  EXPECT_FLOAT_EQ(y.Temp(1, 1, 12) / 10.0f, 6.0f);
  SVEBY16_ClimateClass other;
  other.ReadHourFile(Write("copy.csv", kHeader + Day(1, 1, Const(6.0))), ",");
  EXPECT_FLOAT_EQ(other.Temp(1, 1, 12) / 10.0f, 6.0f);
  EXPECT_EQ(other.STRL(1), y.STRL(1));
}

// A read leaves the hours its file does not hold as they were: the same file read over a year
// that held another day still shows that day, read into a new year shows none, in any order.
TEST_F(ClimateYearReading, TheSameFileReadOverAnotherYearKeepsThatYearsOtherDays) {
  const std::string january = Write("january.csv", kHeader + Day(1, 1, Const(5.0), Const(100)));
  const std::string february = Write("february.csv", kHeader + Day(2, 1, Const(7.0)));
  SVEBY16_ClimateClass fresh;
  fresh.ReadHourFile(february, ",");
  SVEBY16_ClimateClass over;
  over.ReadHourFile(january, ",");
  over.ReadHourFile(february, ",");
  SVEBY16_ClimateClass freshAgain;
  freshAgain.ReadHourFile(february, ",");
  for (const SVEBY16_ClimateClass* y : {&fresh, &over, &freshAgain}) EXPECT_FLOAT_EQ(y->Temp(2, 1, 12) / 10.0f, 7.0f);
  EXPECT_EQ(fresh.Temp(1, 1, 12) / 10.0f, 0.0f);
  EXPECT_EQ(freshAgain.Temp(1, 1, 12) / 10.0f, 0.0f);
  EXPECT_FLOAT_EQ(over.Temp(1, 1, 12) / 10.0f, 5.0f);
  // The hour classes of January 1 are worked out anew from its kept hours: 100 in each hour.
  EXPECT_FLOAT_EQ(over.Rad_Simplified_Clean(1, 1, 4, 1), 100.0f);
  EXPECT_EQ(fresh.Rad_Simplified_Clean(1, 1, 4, 1), 0.0f);
  EXPECT_EQ(freshAgain.Rad_Simplified_Clean(1, 1, 4, 1), 0.0f);
  // Only February's day counts: one day of class 14 (7 degC), none of class 10.
  for (const SVEBY16_ClimateClass* y : {&fresh, &over, &freshAgain}) {
    EXPECT_EQ(y->Radiation_FindIndex(14), "14;2-1");
    EXPECT_EQ(y->Radiation_FindIndex(10), "10");
  }
}

TEST_F(ClimateYearReading, ABadLineStopsTheReadAndLeavesTheYearAsItWas) {
  const std::string good = Write("good.csv", kHeader + Day(1, 1, Const(5.0), Const(100)));
  SVEBY16_ClimateClass y;
  y.ReadHourFile(good, ",");
  ASSERT_EQ(y.HumSet, 1);
  const Single strl = y.STRL(1);
  const Single maxDag = MyClimate().MaxTempDag;
  climateTables().SolarDayNightShare.at(1, 10) = 12345.0f;

  struct Case {
    const char* what;
    std::string line;
    int error;
  };
  const std::vector<Case> cases = {
      {"fewer than twelve fields", "Stn;1;2;0;a;b;1;80;3;c;0\r\n", 9},
      {"empty line", "\r\n", 9},
      {"month 13", Line(13, 1, 0, 1.0), 9},
      {"day 0", Line(1, 0, 0, 1.0), 9},
      {"hour 24", Line(1, 2, 24, 1.0), 9},
      {"temperature beyond 50 degC", Line(1, 2, 0, 60.0), 9},
      {"hour too large for 16 bits", Line(1, 2, 40000, 1.0), 6},
  };
  for (const Case& c : cases) {
    // The bad line sits inside a day of otherwise good lines.
    const std::string bad = Write("bad.csv", kHeader + Day(1, 3, Const(-20.0)) + c.line + Day(1, 4, Const(-20.0)));
    try {
      y.ReadHourFile(bad, ",");
      ADD_FAILURE() << c.what << " did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.error) << c.what;
    }
    EXPECT_EQ(y.STRL(1), strl) << c.what;
    EXPECT_EQ(y.Temp(1, 3, 0) / 10.0f, 0.0f) << c.what;  // the lines before the bad one are not kept
    EXPECT_EQ(y.Temp(1, 1, 0) / 10.0f, 5.0f) << c.what;
    EXPECT_EQ(MyClimate().MaxTempDag, maxDag) << c.what;
    EXPECT_EQ(climateTables().SolarDayNightShare.at(1, 10), 12345.0f) << c.what;
  }
}

TEST_F(ClimateYearReading, AFileWithoutNightHoursFailsWithDivisionByZero) {
  std::string body = kHeader;
  for (int h = 8; h <= 17; ++h) body += Line(1, 1, h, 1.0);
  SVEBY16_ClimateClass y;
  try {
    y.ReadHourFile(Write("day.csv", body), ",");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 11);
  }
  EXPECT_EQ(y.HumSet, 0);
}

TEST_F(ClimateYearReading, AMissingFileIsReportedOnceAndClearsTheDerivedTables) {
  const std::string good = Write("good.csv", kHeader + Day(1, 1, Const(5.0), Const(100)));
  SVEBY16_ClimateClass y;
  y.ReadHourFile(good, ",");
  ASSERT_GT(y.STRL(1), 0.0f);

  const std::string missing = (folder_ / "none.csv").string();
  y.ReadHourFile(missing, ",");
  y.ReadHourFile(missing, ",");
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Cant find climatefile " + missing);
  EXPECT_EQ(y.STRL(1), 0.0f);
  EXPECT_EQ(y.Frequency(0, 1, 10), 0.0f);
  EXPECT_EQ(y.Radiation_FindIndex(10), "10");
  EXPECT_EQ(y.Temp(1, 1, 0) / 10.0f, 5.0f);  // hourly values are not cleared
}

TEST_F(ClimateYearReading, FileNamesAreMatchedWithoutRegardToCase) {
  Write("Upper.CSV", kHeader + Day(1, 1, Const(2.0)));
  SVEBY16_ClimateClass y;
  y.ReadHourFile((folder_ / "upper.csv").string(), ",");
  EXPECT_EQ(y.Temp(1, 1, 5) / 10.0f, 2.0f);
  EXPECT_TRUE(boxes_.Prompts().empty());
}

// ---- Frequencies and radiation tables -------------------------------------------------------

using ClimateFrequencies = ClimateYearTest;

TEST_F(ClimateFrequencies, HeavinessClassesCountEveryHourAndStartFromTheYearsEndOnEveryRead) {
  std::string body = kHeader;
  for (int d = 1; d <= 10; ++d) body += Day(1, d, Const(5.0));
  const std::string file = Write("five.csv", body);
  SVEBY16_ClimateClass y;
  y.ReadHourFile(file, ",");
  // The own temperature: 2 x 5.0 + 0.5 rounded down is class 10.
  EXPECT_EQ(y.Frequency(1, 1, 10), 100.0f);
  EXPECT_EQ(y.Frequency(2, 1, 10), 140.0f);
  EXPECT_EQ(y.Frequency(0, 1, 10), 240.0f);
  EXPECT_FLOAT_EQ(y.Part(1, 1, 10), 100.0f / 3650.0f);
  for (int k = 1; k <= 5; ++k) {
    Single day = 0, night = 0;
    for (int c = -100; c <= 100; ++c) {
      day += y.Frequency(1, k, c);
      night += y.Frequency(2, k, c);
    }
    EXPECT_EQ(day, 100.0f) << k;
    EXPECT_EQ(night, 140.0f) << k;
    EXPECT_EQ(y.Frequency(0, 0, 10), 0.0f);
  }
  // The smoothed temperatures enter the year (here 240 hours) as its end leaves them, 5 degC:
  // even the heaviest class has every hour at 5 degC (started at 0 degC it had none there).
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(y.Frequency(0, k, 10), 240.0f) << k;

  std::vector<Single> first;
  for (int k = 1; k <= 5; ++k)
    for (int c = -100; c <= 100; ++c) first.push_back(y.Frequency(0, k, c));
  y.ReadHourFile(file, ",");
  std::size_t i = 0;
  for (int k = 1; k <= 5; ++k)
    for (int c = -100; c <= 100; ++c) EXPECT_EQ(y.Frequency(0, k, c), first[i++]) << k << " " << c;
}

TEST_F(ClimateFrequencies, DailyMeanClassesAndTheirDayLists) {
  // 24 x 4.25 / 12 = 8.5 gives class 8; 24 x 4.3 / 12 = 8.6 gives class 9.
  const std::string file = Write("mean.csv", kHeader + Day(1, 1, Const(4.25)) + Day(1, 2, Const(4.3)) +
                                                 Day(2, 5, Const(4.25)));
  SVEBY16_ClimateClass y;
  y.ReadHourFile(file, ",");
  EXPECT_EQ(y.Radiation_FindIndex(8), "8;1-1;2-5");
  EXPECT_EQ(y.Radiation_FindIndex(9), "9;1-2");
  EXPECT_EQ(y.Radiation_FindIndex(-20), "-20");
  EXPECT_EQ(y.Radiation(0, 0, 0, 100), 9.0f);
  EXPECT_EQ(y.Radiation(0, 0, 0, -100), 8.0f);
  EXPECT_EQ(y.Radiation(0, 2, 0, 100), 8.0f);
  EXPECT_EQ(y.Radiation(0, 3, 0, 100), -999.0f);  // a month without days
  EXPECT_EQ(y.Radiation(0, 3, 0, -100), 999.0f);
  // The split uses the stored tenths rounded down: 1032 / 120 = 8.6 gives class 8.
  EXPECT_EQ(climateTables().SolarDayNightShare.at(0, 8), 3.0f);
  EXPECT_EQ(climateTables().SolarDayNightShare.at(0, 9), 0.0f);
}

TEST_F(ClimateFrequencies, AClassWithMoreThanAHundredDaysStopsTheRead) {
  std::string body = kHeader;
  for (int m = 1; m <= 4; ++m)
    for (int d = 1; d <= 26; ++d) body += Day(m, d, Const(3.0));
  SVEBY16_ClimateClass y;
  try {
    y.ReadHourFile(Write("same.csv", body), ",");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
}

TEST_F(ClimateFrequencies, RadiationPerDailyMeanClassIsAveragedAndFilledBetweenClasses) {
  // Class 4 (2.0 degC): two days with 100 and 300 at noon; class 7 (3.5 degC): 400 at noon and
  // 200 at 13 h. Component 2 is a tenth of component 1.
  auto noon = [](double v) { return [v](int h) { return h == 12 ? v : 0.0; }; };
  auto tenth = [](double v) { return [v](int h) { return h == 12 ? v / 10 : 0.0; }; };
  auto c7 = [](int h) { return h == 12 ? 400.0 : h == 13 ? 200.0 : 0.0; };
  const std::string file = Write("rad.csv", kHeader + Day(1, 1, Const(2.0), noon(100), tenth(100)) +
                                                Day(1, 2, Const(2.0), noon(300), tenth(300)) +
                                                Day(1, 3, Const(3.5), c7));
  SVEBY16_ClimateClass y;
  y.ReadHourFile(file, ",");
  EXPECT_EQ(y.Radiation(1, 0, 12, 4), 200.0f);
  EXPECT_EQ(y.Radiation(2, 0, 12, 4), 20.0f);
  EXPECT_EQ(y.Radiation(0, 0, 12, 4), 220.0f);
  EXPECT_EQ(y.Radiation(1, 1, 12, 7), 400.0f);
  // Filled: value(4) + (value(7) - value(4)) / 2 x j, so class 6 equals class 7.
  EXPECT_EQ(y.Radiation(1, 0, 12, 5), 300.0f);
  EXPECT_EQ(y.Radiation(1, 0, 12, 6), 400.0f);
  EXPECT_EQ(y.Radiation(1, 0, 13, 5), 100.0f);
  EXPECT_EQ(y.Radiation(1, 0, 12, 3), 0.0f);  // below the first class with data
  EXPECT_EQ(y.Radiation(1, 0, 24, 4), 400.0f);  // hour 24: the sum over the class's days
  EXPECT_DOUBLE_EQ(y.STRL(1), 1000.0);
  EXPECT_DOUBLE_EQ(y.STRL(2), 40.0);
}

TEST_F(ClimateFrequencies, HourClassRadiationPerDayAndPerDailyMeanClass) {
  // Hour class 4 is 11..14 h (mean of four hours), class 7 is 21..23 and 0 h.
  auto r = [](int h) { return h == 11 ? 40.0 : h == 14 ? 80.0 : h == 0 ? 8.0 : 0.0; };
  auto r2 = [](int h) { return h == 11 ? 400.0 : 0.0; };
  const std::string file =
      Write("hc.csv", kHeader + Day(1, 1, Const(2.0), r) + Day(1, 2, Const(2.0), r2) + Day(1, 3, Const(3.0), r));
  SVEBY16_ClimateClass y;
  y.ReadHourFile(file, ",");
  EXPECT_EQ(y.Rad_Simplified_Clean(1, 1, 4, 1), 30.0f);
  EXPECT_EQ(y.Rad_Simplified_Clean(1, 1, 7, 1), 2.0f);
  EXPECT_EQ(y.Rad_Simplified_Clean_HR(1, 1, 12, 1), 30.0f);
  EXPECT_EQ(y.Rad_Simplified_Clean(1, 1, 4, 2), 100.0f);
  // Class 4 holds days 1 and 2: (30 + 100) / 2; class 5 has no day and copies class 4;
  // class 6 holds day 3.
  EXPECT_EQ(y.Rad_Simplified(1, 0, 4, 4), 65.0f);
  EXPECT_EQ(y.Rad_Simplified(1, 1, 4, 4), 65.0f);
  EXPECT_EQ(y.Rad_Simplified(1, 0, 4, 5), 65.0f);
  EXPECT_EQ(y.Rad_Simplified_HR(1, 0, 13, 6), 30.0f);
  EXPECT_EQ(y.Rad_Simplified(1, 2, 4, 4), 0.0f);
}

TEST_F(ClimateFrequencies, TemperatureAndHumidityFrequenciesCountTheCalendarYear) {
  std::string body = kHeader;
  for (int h = 0; h < 24; ++h) body += Line(1, 1, h, IsDay(h) ? 5.0 : -2.5, h < 12 ? 60 : 70);
  SVEBY16_ClimateClass y;
  y.ReadHourFile(Write("freq.csv", body), ",");
  // Every calendar hour counts, read or not (unread hours hold 0 degC and 0 %).
  Long year = 0;
  for (int u = -1; u <= 100; ++u) year += y.Humidity_FreqOfClass(-100, u);
  EXPECT_EQ(year, 8760);
  EXPECT_EQ(y.Humidity_FreqOfClass(-100, 60), 12);
  EXPECT_EQ(y.Humidity_FreqOfClass(-100, 70), 12);
  EXPECT_EQ(y.Humidity_FreqOfClass(10, 60), 4);  // 8..11 h at 5.0 degC
  EXPECT_EQ(y.Humidity_FreqOfClass(10, 70), 6);  // 12..17 h
  EXPECT_EQ(y.Humidity_FreqOfClass(0, 0), 8760 - 24);
}

TEST_F(ClimateFrequencies, HoursWithoutHumidityCountOnceHoweverOftenTheYearIsRead) {
  // One day at 5.0 degC without a humidity reading (-1 %), the rest of the year at 0 degC, 0 %.
  std::string body = kHeader;
  for (int h = 0; h < 24; ++h) body += Line(1, 1, h, 5.0, -1);
  const std::string file = Write("no_humidity.csv", body);
  SVEBY16_ClimateClass y;
  for (int read = 1; read <= 3; ++read) {
    SCOPED_TRACE(read);
    y.ReadHourFile(file, ",");
    EXPECT_EQ(y.Humidity_FreqOfClass(-100, -1), 24);
    EXPECT_EQ(y.Humidity_FreqOfClass(10, -1), 24);
    EXPECT_EQ(y.Humidity_FreqOfClass(0, 0), 8760 - 24);
  }
}

TEST_F(ClimateFrequencies, TheMoistureDiagramGetsEveryHourOfTheYear) {
  // One day of 5.0 degC by day and -2.5 degC by night (a half-degree class), at 60 % before noon
  // and 70 % after; the other calendar hours hold 0 degC and 0 %.
  std::string body = kHeader;
  for (int h = 0; h < 24; ++h) body += Line(1, 1, h, IsDay(h) ? 5.0 : -2.5, h < 12 ? 60 : 70);
  SVEBY16_ClimateClass y;
  y.ReadHourFile(Write("moist.csv", body), ",");
  EXPECT_EQ(y.Humidity_FreqOfClass(-5, 60), 8);  // 0..7 h
  EXPECT_EQ(y.Humidity_FreqOfClass(-5, 70), 6);  // 18..23 h
  EXPECT_EQ(y.Humidity_FreqOfClass(10, 60), 4);  // 8..11 h
  EXPECT_EQ(y.Humidity_FreqOfClass(-100, 60), 12);
  MoistureHours hours;
  hours.FillFromClimate(y);
  Long sum = 0;
  for (int i = kMoistureTempLow; i <= kMoistureTempHigh; ++i)
    for (int j = 0; j <= kMoistureXHigh; ++j) sum += hours.at(i, j);
  EXPECT_EQ(sum, 8760);
  // -2.5 degC at 60 %: x = 1.875 g/kg, at 70 %: p = 0.7 x 5.0736 = 3.5515 hPa,
  // x = 622 x 3.5515 / 1009.45 = 2.188 g/kg; both in the row of -3..-2 degrees.
  EXPECT_EQ(hours.at(-3, 1), 8);
  EXPECT_EQ(hours.at(-3, 2), 6);
}

TEST_F(ClimateFrequencies, YearStatisticsGoToTheProjectClimate) {
  // Day hours 8..17: 5.0 and one 7.5; night hours: -2.0 and one -6.0; a second day whose day
  // minimum (-8.0) is below every night hour.
  std::string body = kHeader;
  for (int h = 0; h < 24; ++h) body += Line(1, 1, h, h == 12 ? 7.5 : h == 3 ? -6.0 : IsDay(h) ? 5.0 : -2.0);
  for (int h = 0; h < 24; ++h) body += Line(1, 2, h, h == 9 ? -8.0 : IsDay(h) ? 4.0 : 0.0);
  SVEBY16_ClimateClass y;
  y.ReadHourFile(Write("stats.csv", body), ",");
  const ClimateClass& c = MyClimate();
  EXPECT_FLOAT_EQ(c.MaxTempDag, 7.5f);
  EXPECT_FLOAT_EQ(c.MaxTempNatt, 0.0f);
  EXPECT_FLOAT_EQ(c.MaxTempDygn, 7.5f);
  EXPECT_FLOAT_EQ(c.MinTempDag, -8.0f);
  EXPECT_FLOAT_EQ(c.MinTempNatt, -6.0f);
  EXPECT_FLOAT_EQ(c.MinTempDygn, -8.0f);
  const float dayMean = (9 * 5.0f + 7.5f + 9 * 4.0f - 8.0f) / 20.0f;
  const float nightMean = (13 * -2.0f - 6.0f + 14 * 0.0f) / 28.0f;
  EXPECT_FLOAT_EQ(c.AverageTempDag, dayMean);
  EXPECT_FLOAT_EQ(c.AverageTempNatt, nightMean);
  EXPECT_FLOAT_EQ(c.AverageTempDygn, (14 * nightMean + 10 * dayMean) / 24);
}

TEST_F(ClimateFrequencies, DayNightSplitOfTheDailyRadiation) {
  auto dayOnly = [](int h) { return h == 12 ? 100.0 : 0.0; };
  auto both = [](int h) { return h == 12 || h == 20 ? 100.0 : 0.0; };
  auto mostlyDay = [](int h) { return h == 12 ? 300.0 : h == 22 ? 100.0 : 0.0; };
  // Split classes: 2.0 degC -> 4, 5.0 -> 10, 7.0 -> 14, 9.0 -> 18.
  const std::string file = Write("split.csv", kHeader + Day(1, 1, Const(2.0), dayOnly) + Day(1, 2, Const(5.0), both) +
                                                  Day(1, 3, Const(7.0), dayOnly) + Day(1, 4, Const(9.0), mostlyDay));
  SVEBY16_ClimateClass y;
  y.ReadHourFile(file, ",");
  const ClimateTables& t = climateTables();
  ASSERT_TRUE(t.SolarDayNightShareSet);
  const SolarDayNightShareTable& s = t.SolarDayNightShare;
  EXPECT_EQ(s.at(0, 4), 1.0f);
  EXPECT_EQ(s.at(1, 4), 100.0f);
  EXPECT_EQ(s.at(0, 0), 365.0f - 4.0f);  // the unread days (0 degC, no radiation)
  // The lowest class with night radiation is 10: every class below takes its shares.
  EXPECT_EQ(s.at(2, 4), 0.5f);
  EXPECT_EQ(s.at(2, -100), 0.5f);
  EXPECT_EQ(s.at(2, 10), 0.5f);
  // A class with radiation only in the day hours; classes without radiation copy the class
  // below them.
  EXPECT_EQ(s.at(2, 14), 1.0f);
  EXPECT_EQ(s.at(3, 14), 0.0f);
  EXPECT_EQ(s.at(2, 16), 1.0f);
  EXPECT_EQ(s.at(2, 18), 0.75f);
  EXPECT_EQ(s.at(3, 100), 0.25f);
  for (int k = -100; k <= 100; ++k) EXPECT_FLOAT_EQ(s.at(2, k) + s.at(3, k), 1.0f) << k;
}

}  // namespace
}  // namespace qn7
