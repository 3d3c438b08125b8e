// The month statistics file and the sun's months that may follow its three blocks: read from a
// file made here by hand, and from the generator's own file, whose sums are checked against the
// hours of the year they came from.
#include "model/climate/temp_statistics_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "support/climate_year_days.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// The three blocks of an empty year: no class has hours.
std::string EmptyBlocks() {
  std::string text;
  for (int line = 0; line < 3 * 201; ++line) text += "0.0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
  return text;
}

// `lines` lines of the sun's months, all without sun but the line of day part 1, the south
// facade (surface 1) and class 10, which holds 100 Wh/m2 in January, 300 in February and 600 in
// December.
std::string SolarLines(int lines) {
  std::string text = std::string(kSolarMonthsMarker) + "\r\n";
  for (int line = 0; line < lines; ++line) {
    const int part = line / (5 * 201) + 1;
    const int surface = line / 201 % 5;
    const int c = line % 201 - 100;
    if (part == 1 && surface == 1 && c == 10) {
      text += "5.0\t100\t300\t0\t0\t0\t0\t0\t0\t0\t0\t0\t600\r\n";
      continue;
    }
    text += "0.0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
  }
  return text;
}

TEST(TempStatisticsFile, TheSunsMonthsAfterTheBlocksBecomeEachClasssShares) {
  ScratchFolder folder;
  struct Case {
    const char* name;
    std::string text;
    bool solar;
  };
  const Case cases[] = {
      {"whole", EmptyBlocks() + SolarLines(10 * 201), true},
      // An older file ends after block 3, or goes on with lines of its own.
      {"older", EmptyBlocks(), false},
      {"other lines", EmptyBlocks() + "anything\r\n" + SolarLines(10 * 201).substr(std::string(kSolarMonthsMarker).size() + 2), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::filesystem::path path = folder / (std::string(k.name) + ".sta");
    test::WriteFile(path, k.text);
    TempStatistics s;
    ReadTempStatisticsFile(path.string(), s);
    EXPECT_EQ(s.hasSolarMonths, k.solar);
    const SolarMonthShareTable& t = s.solarMonths;
    // 100 + 300 + 600 = 1000 Wh/m2: shares 0.1, 0.3 and 0.6, to 1/65535.
    EXPECT_NEAR(t.Share(1, 1, 1, 10), k.solar ? 0.1 : 0.0, 1e-4);
    EXPECT_NEAR(t.Share(1, 1, 2, 10), k.solar ? 0.3 : 0.0, 1e-4);
    EXPECT_NEAR(t.Share(1, 1, 12, 10), k.solar ? 0.6 : 0.0, 1e-4);
    EXPECT_EQ(t.Share(1, 1, 6, 10), 0.0f);
    // The class's year is its months' sum, the others have none.
    EXPECT_EQ(t.Year(1, 1, 10), k.solar ? 1000.0f : 0.0f);
    EXPECT_EQ(t.Year(1, 1, 11), 0.0f);
    EXPECT_EQ(t.Year(2, 1, 10), 0.0f);
    // A class without sun, and the same class of the night or another surface, have no shares.
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(t.Share(1, 1, m, 11), 0.0f);
      EXPECT_EQ(t.Share(2, 1, m, 10), 0.0f);
      EXPECT_EQ(t.Share(1, 2, m, 10), 0.0f);
    }
  }
}

// The three blocks of an empty year but for one line, of class c in block b (0..2).
std::string BlocksWith(int b, int c, const std::string& line) {
  std::string text;
  for (int block = 0; block < 3; ++block)
    for (int k = -100; k <= 100; ++k)
      text += (block == b && k == c ? line : std::string("0.0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0")) + "\r\n";
  return text;
}

// The file is read over the tables as they stand: a line without a TAB keeps what its class had,
// whatever the same file was read over before. A file rewritten in place is read anew.
TEST(TempStatisticsFile, EachReadGoesOverTheTablesItIsGiven) {
  ScratchFolder folder;
  const std::string path = (folder / "kept.sta").string();
  test::WriteFile(path, BlocksWith(1, -100, "no counts"));
  const Integer before[] = {7, 9, 0, 7};
  for (const Integer had : before) {
    TempStatistics s;
    s.block[1].at(3, -100) = had;
    s.block[1].at(3, -99) = 4;
    ReadTempStatisticsFile(path, s);
    EXPECT_EQ(s.block[1].at(3, -100), had);
    EXPECT_EQ(s.block[1].at(3, -99), 0);  // a line with its counts
  }
  // Class 10 of block 2 now holds 5 hours in January; the months it does not give stay.
  test::WriteFile(path, BlocksWith(1, 10, "5.0\t0\t5"));
  TempStatistics s;
  s.block[1].at(2, 10) = 3;
  ReadTempStatisticsFile(path, s);
  EXPECT_EQ(s.block[1].at(1, 10), 5);
  EXPECT_EQ(s.block[1].at(2, 10), 3);
  EXPECT_EQ(s.block[1].at(3, -100), 0);
}

// The month shares of block 1: a class with hours takes its months' share of the year, one
// without hours has none, whatever the tables held from the site read before.
TEST(TempStatisticsFile, AClassWithoutHoursHasNoMonthSharesWhateverWasReadBefore) {
  ScratchFolder folder;
  const std::string path = (folder / "shares.sta").string();
  // Class 10: 12 hours in the year, one in each month.
  test::WriteFile(path, BlocksWith(0, 10, "5.0\t12\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1"));
  for (const Single before : {0.0f, 0.7f}) {
    TempStatistics s;
    for (int m = 1; m <= 12; ++m) s.share.at(0, m, -3) = before;
    ReadTempStatisticsFile(path, s);
    // 1/12 of the class's hours in January, which holds 1 of the year's 12: 1/12 * 31/365 * 12/1.
    EXPECT_NEAR(s.share.at(0, 1, 10), 31.0 / 365.0, 1e-6);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(s.share.at(0, m, -3), 0.0f) << before << " " << m;
  }
}

// Side runs read statistics on their own threads: each read gives its own file's counts over its
// own tables (the line gives months 0 and 1, month 5 keeps what the thread put there).
TEST(TempStatisticsFile, ReadsOnSeveralThreadsEachGetTheirFilesCounts) {
  ScratchFolder folder;
  const std::string files[2] = {(folder / "a.sta").string(), (folder / "b.sta").string()};
  test::WriteFile(files[0], BlocksWith(2, 20, "10.0\t0\t11"));
  test::WriteFile(files[1], BlocksWith(2, 20, "10.0\t0\t22"));
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        const int f = (t + i) % 2;
        TempStatistics s;
        s.block[2].at(5, 20) = static_cast<Integer>(t);
        ReadTempStatisticsFile(files[f], s);
        if (s.block[2].at(1, 20) != (f == 0 ? 11 : 22) || s.block[2].at(5, 20) != t) ++wrong;
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

// A file that goes on past block 3 must hold the sun's months whole: cut, or with a short or a
// negative line, it is refused as a damaged statistics file is.
TEST(TempStatisticsFile, ADamagedSunsPartRefusesTheFile) {
  ScratchFolder folder;
  std::string shortLine = SolarLines(10 * 201);
  shortLine.replace(shortLine.find("0.0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"), 29, "0.0\t0\t0\r\n");
  std::string negative = SolarLines(10 * 201);
  negative.replace(negative.find("\t600\r\n"), 4, "\t-600");
  // Each month within the single precision of the year's sum, their sum beyond it.
  std::string beyondFloat = SolarLines(10 * 201);
  beyondFloat.replace(beyondFloat.find("\t100\t300\t"), 9, "\t3e38\t3e38\t");
  const std::string whole = EmptyBlocks() + SolarLines(10 * 201);
  const struct {
    const char* name;
    std::string text;
    int error;
  } cases[] = {{"cut", EmptyBlocks() + SolarLines(10 * 201 - 1), 62},
               {"cut inside a line", whole.substr(0, whole.size() - 20), 62},
               {"short line", EmptyBlocks() + shortLine, 13},
               {"negative", EmptyBlocks() + negative, 13},
               {"year beyond single precision", EmptyBlocks() + beyondFloat, 13}};
  for (const auto& k : cases) {
    const std::filesystem::path path = folder / (std::string(k.name) + ".sta");
    test::WriteFile(path, k.text);
    TempStatistics s;
    EXPECT_EQ(ErrorNumberOf([&] { ReadTempStatisticsFile(path.string(), s); }), k.error) << k.name;
  }
}

// The generator's sums of the horizontal surface are the hours' direct plus diffuse radiation:
// over all classes and months of a day part, the year's radiation of that part's hours.
TEST(TempStatisticsFile, TheGeneratorsSunsMonthsSumTheHoursRadiation) {
  const ClimateNormalsStation* station = test::NormalsStation("Göteborg");
  ASSERT_NE(station, nullptr);
  const SyntheticClimateYear year =
      GenerateClimateYear(station->normals, station->latitude, station->longitude, kSyntheticSiteSeed);
  const std::string text = DurationFileText(year, station->latitude, station->longitude);
  const std::string blocks = DurationFileText(year);
  ASSERT_EQ(text.substr(0, blocks.size()), blocks);  // the three blocks as they were

  double hours[3] = {};
  for (int i = 0; i < kClimateYearHours; ++i) {
    const int part = i % 24 >= 8 && i % 24 <= 17 ? 1 : 2;
    hours[part] += year.direct[static_cast<std::size_t>(i)] + year.diffuse[static_cast<std::size_t>(i)];
  }
  std::vector<std::string> lines;
  for (std::size_t at = blocks.size(); at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 1u + 10u * 201u);
  ASSERT_EQ(lines[0], kSolarMonthsMarker);
  lines.erase(lines.begin());
  for (int part = 1; part <= 2; ++part) {
    double sum = 0.0;
    for (int c = 0; c < 201; ++c) {
      const std::string& line = lines[static_cast<std::size_t>((part - 1) * 5 * 201 + c)];
      std::size_t at = line.find('\t');
      int fields = 0;
      while (at != std::string::npos) {
        sum += std::stod(line.substr(at + 1));
        at = line.find('\t', at + 1);
        ++fields;
      }
      ASSERT_EQ(fields, 12) << line;
    }
    // Each of the 201 x 12 sums is rounded to a whole Wh/m2.
    EXPECT_NEAR(sum, hours[part], 0.5 * 201 * 12) << part;
    EXPECT_GT(hours[part], 1000.0);
  }
}

// `lines` lines of the smoothed temperatures' months, all without hours but the line of day part
// 2, heaviness level 3 (block 5) and class -10, which holds 40 hours: 30 in January, 10 in
// December.
std::string SmoothedLines(int lines) {
  std::string text = std::string(kSmoothedMonthsMarker) + "\r\n";
  for (int line = 0; line < lines; ++line) {
    const int block = line / 201;
    const int c = line % 201 - 100;
    text += block == 5 && c == -10 ? "-5.0\t40\t30\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t10\r\n"
                                   : "0.0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
  }
  return text;
}

// The smoothed temperatures' months come last: straight after the blocks or after the sun's
// months. Anything else after the blocks (or after the sun's months) is passed over; cut, or with
// a short or a negative line, the part refuses the file.
TEST(TempStatisticsFile, TheSmoothedMonthsAfterTheBlocksOrTheSunAreReadWhole) {
  ScratchFolder folder;
  std::string shortLine = SmoothedLines(8 * 201);
  shortLine.replace(shortLine.find("0.0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"), 31, "0.0\t0\t0\r\n");
  std::string negative = SmoothedLines(8 * 201);
  negative.replace(negative.find("\t10\r\n"), 3, "\t-10");
  const struct {
    const char* name;
    std::string text;
    bool solar, smoothed;
    int error;
  } cases[] = {{"after the blocks", EmptyBlocks() + SmoothedLines(8 * 201), false, true, 0},
               {"after the sun", EmptyBlocks() + SolarLines(10 * 201) + SmoothedLines(8 * 201), true, true, 0},
               {"the sun alone", EmptyBlocks() + SolarLines(10 * 201), true, false, 0},
               {"after other lines", EmptyBlocks() + "anything\r\n" + SmoothedLines(8 * 201), false, false, 0},
               {"cut", EmptyBlocks() + SmoothedLines(8 * 201 - 1), false, false, 62},
               {"short line", EmptyBlocks() + shortLine, false, false, 13},
               {"negative", EmptyBlocks() + SolarLines(10 * 201) + negative, false, false, 13}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::filesystem::path path = folder / (std::string(k.name) + ".sta");
    test::WriteFile(path, k.text);
    TempStatistics s;
    ASSERT_EQ(ErrorNumberOf([&] { ReadTempStatisticsFile(path.string(), s); }), k.error);
    if (k.error != 0) continue;
    EXPECT_EQ(s.hasSolarMonths, k.solar);
    EXPECT_EQ(s.hasSmoothedMonths, k.smoothed);
    const MonthClassHoursTable& t = s.smoothedMonths[5];
    EXPECT_EQ(t.at(0, -10), k.smoothed ? 40 : 0);
    EXPECT_EQ(t.at(1, -10), k.smoothed ? 30 : 0);
    EXPECT_EQ(t.at(12, -10), k.smoothed ? 10 : 0);
    EXPECT_EQ(t.at(6, -10), 0);
    EXPECT_EQ(t.at(1, -9), 0);
    EXPECT_EQ(s.smoothedMonths[1].at(1, -10), 0);  // the same class of the day's level 3
  }
}

// The generator's smoothed months hold every hour of the day part once, in its calendar month:
// per block each month has its days times 10 (day part 1) or 14 hours, each class's months add
// up to its year, and the year of each class is the classic climate file's count of the level
// (the smoothed temperature of the same decay, from the year's own end), summed here by hand.
TEST(TempStatisticsFile, TheGeneratorsSmoothedMonthsCountEachHourInItsMonth) {
  const ClimateNormalsStation* station = test::NormalsStation("Göteborg");
  ASSERT_NE(station, nullptr);
  const SyntheticClimateYear year =
      GenerateClimateYear(station->normals, station->latitude, station->longitude, kSyntheticSiteSeed);
  const std::string text = SmoothedMonthsText(year);
  std::vector<std::vector<int>> rows;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    if (rows.empty() && line == kSmoothedMonthsMarker) {
      rows.emplace_back();
      continue;
    }
    std::vector<int> v;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', tab + 1))
      v.push_back(std::stoi(line.substr(tab + 1)));
    ASSERT_EQ(v.size(), 13u) << line;
    rows.push_back(v);
  }
  ASSERT_EQ(rows.size(), 1u + 8u * 201u);
  const float decay[6] = {0.0f, 0.0f, -0.069f, -0.024f, -0.0083f, -0.0029f};
  for (int part = 1; part <= 2; ++part)
    for (int level = 2; level <= 5; ++level) {
      SCOPED_TRACE(std::to_string(part) + " " + std::to_string(level));
      const int block = (part - 1) * 4 + level - 2;
      // By hand: S <- (S - T) exp(r) + T over a year from 0 degC, then the counted year.
      const double f = std::exp(static_cast<double>(decay[level]));
      float s = 0.0f;
      std::vector<int> byHand(201, 0);
      for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kClimateYearHours; ++i) {
          const float T = year.temperature[static_cast<std::size_t>(i)];
          s = static_cast<float>((s - T) * f + T);
          const int h = i % 24;
          if (pass == 1 && (h >= 8 && h <= 17 ? 1 : 2) == part) {
            const int c = std::clamp(static_cast<int>(std::floor(2.0 * s + 0.5)), -100, 100);
            ++byHand[static_cast<std::size_t>(c + 100)];
          }
        }
      int monthHours[13] = {};
      int moved = 0;
      for (int c = 0; c < 201; ++c) {
        const std::vector<int>& v = rows[static_cast<std::size_t>(1 + block * 201 + c)];
        int months = 0;
        for (int m = 1; m <= 12; ++m) {
          months += v[static_cast<std::size_t>(m)];
          monthHours[m] += v[static_cast<std::size_t>(m)];
        }
        EXPECT_EQ(months, v[0]) << c - 100;
        moved += std::abs(v[0] - byHand[static_cast<std::size_t>(c)]);
      }
      // Single-precision steps may tip an hour on a class boundary now and then.
      EXPECT_LE(moved, 10);
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(monthHours[m], ClimateYearMonthDays(m) * (part == 1 ? 10 : 14)) << m;
    }
}

}  // namespace
}  // namespace qn7
