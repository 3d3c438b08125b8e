#include "model/climate/sveby16_climate_class.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "model/climate/climate_files_read.h"
#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "runtime/format.h"
#include "runtime/kept_reads.h"
#include "runtime/same_bytes.h"
#include "model/climate/climate_class.h"
#include "model/climate/heaviness_rows.h"
#include "model/climate/temp_statistics_file.h"
#include "model/program_libraries.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kSveby16Classes = 201;  // -100..100
constexpr int kHumRows = 102;  // -1..100
constexpr int kListDays = 100;

void RequireSveby16Index(bool inside) {
  if (!inside) Raise(Err::SubscriptOutOfRange);
}

int Ci(int outdoorClass) { return outdoorClass + 100; }
bool IsClass(int c) { return c >= -100 && c <= 100; }

constexpr Integer kHourIndex[25] = {7, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7};

Integer DaysIn(int month) {
  switch (month) {
    case 2:
      return 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return (month >= 1 && month <= 12) ? 31 : 0;
  }
}

bool IsSveby16DayHour(int hour) { return hour >= 8 && hour <= 17; }

std::filesystem::path ResolvedPath(const std::string& name) { return ResolvePathNoCase(ToNativePath(name)); }

bool IsRegularFile(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// The bytes of a file, read whole.
std::string ReadBytes(const std::filesystem::path& p) {
  NoteClimateFileRead(p);
  std::ifstream in(p, std::ios::binary);
  if (!in) throw RuntimeError(Err::PathFileAccessError, p.string());
  std::string all;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) all.append(block, static_cast<std::size_t>(in.gcount()));
  return all;
}

// Lines of a text, without their line ends (CR LF, LF or CR). Blank lines at the very end are
// dropped.
std::vector<std::string_view> SplitLines(std::string_view all) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '\r' || all[i] == '\n') {
      lines.push_back(all.substr(start, i - start));
      if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < all.size()) lines.push_back(all.substr(start));
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos) lines.pop_back();
  return lines;
}

void ReplaceAll(std::string& s, const std::string& what, std::string_view with) {
  if (what.empty()) return;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

std::set<std::string>& reportedFiles() { return CurrentLibraries().reportedClimateFiles; }

// What a refused climate year breaks, in words: "The climate year <file> cannot be used: ", then
// "line <n>" and what the line breaks, or what the whole file breaks.
constexpr Integer kYearText = 9640;
constexpr Integer kCannotBeUsedText = 9641;
constexpr Integer kLineText = 9642;
constexpr Integer kFewFieldsText = 9643;
constexpr Integer kNoTimeText = 9644;
constexpr Integer kTemperatureText = 9645;
constexpr Integer kDayOverLimitText = 9646;
constexpr Integer kDayOverLimitTail = 9647;
constexpr Integer kDailyMeanText = 9648;
constexpr Integer kTooLargeText = 9649;
constexpr Integer kHumidityText = 9650;
constexpr Integer kNoDayOrNightText = 9651;
constexpr Integer kNoHourText = 9652;
constexpr Integer kClassHoursText = 9653;
constexpr Integer kDurationFileText = 9654;
constexpr Integer kYearTemperatureText = 9656;

std::string YearText(Integer n) { return popt().Language().Strings(n); }

std::string LineWords(std::size_t line, Integer text) {
  return YearText(kLineText) + std::to_string(line) + YearText(text);
}

// Refuses the year being read; the reader adds which file it is.
[[noreturn]] void Refuse(Err number, std::string words) {
  throw ClimateYearError(static_cast<int>(number), std::move(words));
}

// The words are made only for a refusal: the checks run for every hour of the year.
template <class Words>
void RequireInYear(bool inside, Err number, const Words& words) {
  if (!inside) Refuse(number, words());
}

}  // namespace

// ---- The tables ---------------------------------------------------------------------------

struct SVEBY16_ClimateClass::Tables {
  // Hourly values (month 0..12, day 0..31, hour 0..24).
  Integer temp[13][32][25] = {};
  Integer humidity[13][32][25] = {};
  Single windSpeed[13][32][25] = {};
  Single radClean[3][13][32][24] = {};

  // Derived tables.
  Long hourCount[3] = {};
  Single averageTemp[3] = {};
  Single strl[3] = {};
  Long tempExtremes[4] = {-1000, 1000, -1000, 1000};  // day high, day low, night high, night low
  // The smoothed temperatures of the heaviness rows (rows 10..40 are heaviness classes 2..5)
  // and their extremes.
  HeavinessRowExtremes rows;
  Long frequency[3][6][kSveby16Classes] = {};
  // The hours of the smoothed temperatures of heaviness classes 2..5 by month 1..12, per day
  // part 1..2: [part - 1][class - 2][month - 1][temperature class].
  Integer smoothedMonths[2][4][12][kSveby16Classes] = {};
  Integer dayListCount[kSveby16Classes] = {};
  Integer dayList[kSveby16Classes][kListDays + 1][2] = {};
  std::string findIndex[kSveby16Classes];
  Single radiation[3][13][25][kSveby16Classes] = {};
  Integer humidityFreq[kHumRows][kSveby16Classes] = {};
  Single radSimplifiedClean[3][13][32][8] = {};
  Single radSimplified[3][13][8][kSveby16Classes] = {};

  Single& rangeHigh(int month) { return radiation[0][month][0][Ci(100)]; }
  Single& rangeLow(int month) { return radiation[0][month][0][Ci(-100)]; }

  // Every member, to the bit (a member added above is compared here too).
  bool SameAs(const Tables& o) const {
    return SameBytes(temp, o.temp) && SameBytes(humidity, o.humidity) && SameBytes(windSpeed, o.windSpeed) &&
           SameBytes(radClean, o.radClean) &&
           SameBytes(hourCount, o.hourCount) && SameBytes(averageTemp, o.averageTemp) && SameBytes(strl, o.strl) &&
           SameBytes(tempExtremes, o.tempExtremes) && rows.SameAs(o.rows) && SameBytes(frequency, o.frequency) && SameBytes(smoothedMonths, o.smoothedMonths) &&
           SameBytes(dayListCount, o.dayListCount) && SameBytes(dayList, o.dayList) &&
           std::equal(std::begin(findIndex), std::end(findIndex), std::begin(o.findIndex)) &&
           SameBytes(radiation, o.radiation) && SameBytes(humidityFreq, o.humidityFreq) &&
           SameBytes(radSimplifiedClean, o.radSimplifiedClean) && SameBytes(radSimplified, o.radSimplified);
  }
};

namespace {

using Tables = SVEBY16_ClimateClass::Tables;

// What a complete read hands to the rest of the program.
struct YearStatistics {
  Single maxDag = 0, maxNatt = 0, maxDygn = 0, minDag = 0, minNatt = 0, minDygn = 0;
  Single avgDag = 0, avgNatt = 0, avgDygn = 0;
  SolarDayNightShareTable split;
};

// A. Start of a read.
void StartOfRead(Tables& t) {
  std::fill(std::begin(t.hourCount), std::end(t.hourCount), 0);
  std::fill(std::begin(t.averageTemp), std::end(t.averageTemp), 0.0f);
  std::fill(std::begin(t.strl), std::end(t.strl), 0.0f);
  t.tempExtremes[0] = -1000;
  t.tempExtremes[1] = 1000;
  t.tempExtremes[2] = -1000;
  t.tempExtremes[3] = 1000;
  // Every read starts the smoothed temperatures afresh (the read then sets them to the year's
  // end), so that a file gives the same counts whatever was read before it.
  t.rows.Restart();
  std::fill(&t.frequency[0][0][0], &t.frequency[0][0][0] + 3 * 6 * kSveby16Classes, 0);
  std::fill(&t.smoothedMonths[0][0][0][0], &t.smoothedMonths[0][0][0][0] + 2 * 4 * 12 * kSveby16Classes, Integer{0});
  std::fill(std::begin(t.dayListCount), std::end(t.dayListCount), Integer{0});
  for (int c = -100; c <= 100; ++c) t.findIndex[Ci(c)] = std::to_string(c);
  std::fill(&t.radiation[0][0][0][0], &t.radiation[0][0][0][0] + 3 * 13 * 25 * kSveby16Classes, 0.0f);
  for (int m = 0; m <= 12; ++m) {
    t.rangeHigh(m) = -999.0f;
    t.rangeLow(m) = 999.0f;
  }
}

// B. Per-hour step, of the file's line `line`.
void HourStep(Tables& t, Single T, Single R1, Single R2, int month, int hour, std::size_t line) {
  const auto beyond = [line] { return LineWords(line, kTemperatureText); };
  const int c = CInt(static_cast<double>(2.0f * T));
  RequireInYear(IsClass(c), Err::SubscriptOutOfRange, beyond);
  const int p = IsSveby16DayHour(hour) ? 1 : 2;
  t.averageTemp[p] += T;
  t.hourCount[p] += 1;

  const Single tenths = T * 10.0f;
  Long& high = t.tempExtremes[p == 1 ? 0 : 2];
  Long& low = t.tempExtremes[p == 1 ? 1 : 3];
  if (tenths > static_cast<Single>(high)) high = CLng(static_cast<double>(tenths));
  if (tenths < static_cast<Single>(low)) low = CLng(static_cast<double>(tenths));

  t.rows.Add(T, p);
  for (int k = 1; k <= 5; ++k) {
    const Single s = k == 1 ? T : t.rows.Smoothed(10 * (k - 1));
    const double index = std::floor(static_cast<double>(2.0f * s) + 0.5);
    RequireInYear(index >= -100 && index <= 100, Err::SubscriptOutOfRange, beyond);
    t.frequency[p][k][Ci(static_cast<int>(index))] += 1;
    if (k > 1) ++t.smoothedMonths[p - 1][k - 2][month - 1][Ci(static_cast<int>(index))];
  }
  t.strl[1] += R1;
  t.strl[2] += R2;
}

// C. End-of-day step, at the file's line `line`.
void EndOfDay(Tables& t, Single daySum, int month, int day, const Single (&scratch)[25][3], std::size_t line) {
  // Every hour's tenths fit an Integer (ParseHourLine), so does twice a day's mean.
  const int q = CInt(static_cast<double>(daySum / 12.0f));
  RequireInYear(IsClass(q), Err::SubscriptOutOfRange, [line] { return LineWords(line, kDailyMeanText); });
  for (int m : {0, month}) {
    if (static_cast<Single>(q) > t.rangeHigh(m)) t.rangeHigh(m) = static_cast<Single>(q);
    if (static_cast<Single>(q) < t.rangeLow(m)) t.rangeLow(m) = static_cast<Single>(q);
  }
  t.findIndex[Ci(q)] += ";" + std::to_string(month) + "-" + std::to_string(day);
  Integer& n = t.dayListCount[Ci(q)];
  // The day list holds 100 days per daily-mean class.
  RequireInYear(n < kListDays, Err::SubscriptOutOfRange, [line, q] {
    return LineWords(line, kDayOverLimitText) + Format(q / 2.0, "0.0") + YearText(kDayOverLimitTail);
  });
  ++n;
  t.dayList[Ci(q)][n][0] = static_cast<Integer>(month);
  t.dayList[Ci(q)][n][1] = static_cast<Integer>(day);
  for (int h = 0; h <= 23; ++h)
    for (int comp = 0; comp <= 2; ++comp) {
      const Single v = scratch[h][comp];
      t.radiation[comp][0][h][Ci(q)] += v;
      t.radiation[comp][month][h][Ci(q)] += v;
      t.radiation[comp][0][24][Ci(q)] += v;
      t.radiation[comp][month][24][Ci(q)] += v;
    }
}

// D. End of file.
void EndOfFile(Tables& t, YearStatistics& stats) {
  // Means.
  if (t.hourCount[1] == 0 || t.hourCount[2] == 0) Refuse(Err::DivisionByZero, YearText(kNoDayOrNightText));
  t.averageTemp[1] /= static_cast<Single>(t.hourCount[1]);
  t.averageTemp[2] /= static_cast<Single>(t.hourCount[2]);

  // Statistics for the project climate.
  stats.maxDag = static_cast<Single>(t.tempExtremes[0]) / 10.0f;
  stats.maxNatt = static_cast<Single>(t.tempExtremes[2]) / 10.0f;
  stats.maxDygn = static_cast<Single>(std::max(t.tempExtremes[0], t.tempExtremes[2])) / 10.0f;
  stats.minDag = static_cast<Single>(t.tempExtremes[1]) / 10.0f;
  stats.minNatt = static_cast<Single>(t.tempExtremes[3]) / 10.0f;
  stats.minDygn = static_cast<Single>(std::min(t.tempExtremes[1], t.tempExtremes[3])) / 10.0f;
  stats.avgDag = t.averageTemp[1];
  stats.avgNatt = t.averageTemp[2];
  stats.avgDygn = (14.0f * t.averageTemp[2] + 10.0f * t.averageTemp[1]) / 24.0f;

  // Humidity frequencies.
  // Row 0 too: the hours without a humidity reading (-1 %) are counted afresh on every read.
  std::fill(&t.humidityFreq[0][0], &t.humidityFreq[0][0] + kHumRows * kSveby16Classes, Integer{0});
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DaysIn(m); ++d)
      for (int h = 0; h <= 23; ++h) {
        const int c = CInt(static_cast<double>(t.temp[m][d][h]) / 5.0);
        RequireInYear(IsClass(c), Err::SubscriptOutOfRange, [] { return YearText(kYearTemperatureText); });
        const int u = t.humidity[m][d][h];
        RequireInYear(u >= -1 && u <= 100, Err::SubscriptOutOfRange, [] { return YearText(kHumidityText); });
        t.humidityFreq[u + 1][Ci(c)] += 1;
        t.humidityFreq[u + 1][Ci(-100)] += 1;
      }

  // Day/night split of the daily radiation.
  SolarDayNightShareTable& s = stats.split;
  s = SolarDayNightShareTable{};
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DaysIn(m); ++d) {
      long sum = 0;
      Single all = 0.0f, day = 0.0f, night = 0.0f;
      for (int h = 0; h <= 23; ++h) {
        sum += t.temp[m][d][h];
        const Single r = t.radClean[0][m][d][h];
        all += r;
        (IsSveby16DayHour(h) ? day : night) += r;
      }
      const int k = static_cast<int>(std::floor(static_cast<double>(sum) / 120.0));
      RequireInYear(IsClass(k), Err::SubscriptOutOfRange, [] { return YearText(kYearTemperatureText); });
      s.at(0, k) += 1.0f;
      s.at(1, k) += all;
      s.at(2, k) += day;
      s.at(3, k) += night;
    }
  s.at(2, -100) = 1.0f;
  s.at(3, -100) = 0.0f;
  int last = -100;
  for (int k = -99; k <= 100; ++k) {
    if (s.at(1, k) > 0.00001f) {
      s.at(2, k) = s.at(2, k) / s.at(1, k);
      if (s.at(2, k) >= 1.0f) {
        s.at(2, k) = 1.0f;
        s.at(3, k) = 0.0f;
      } else {
        s.at(3, k) = 1.0f - s.at(2, k);
      }
      last = k;
    } else {
      s.at(2, k) = s.at(2, last);
      s.at(3, k) = s.at(3, last);
    }
  }
  int first = last;
  for (int k = -99; k <= 100; ++k)
    if (s.at(3, k) > 0.0f) {
      first = k;
      break;
    }
  for (int k = -100; k < first; ++k) {
    s.at(2, k) = s.at(2, first);
    s.at(3, k) = s.at(3, first);
  }

  // Radiation per daily-mean class: means per hour, gaps filled between classes with data.
  for (int m = 0; m <= 12; ++m) {
    int prev = -100;
    for (int c = -99; c <= 99; ++c) {
      if (!(t.radiation[0][m][24][Ci(c)] > 0.0f)) continue;
      for (int h = 0; h <= 23; ++h) {
        const Single n = t.radiation[0][m][h][Ci(c)];
        for (int comp = 1; comp <= 2; ++comp)
          t.radiation[comp][m][h][Ci(c)] = n > 0.0f ? t.radiation[comp][m][h][Ci(c)] / n : 0.0f;
      }
      if (prev > -100 && c - prev > 1) {
        const int n = c - prev - 1;
        for (int h = 0; h <= 23; ++h)
          for (int j = 1; j <= n; ++j) {
            for (int comp = 1; comp <= 2; ++comp) {
              const Single lo = t.radiation[comp][m][h][Ci(prev)];
              const Single hi = t.radiation[comp][m][h][Ci(c)];
              t.radiation[comp][m][h][Ci(prev + j)] = lo + (hi - lo) / static_cast<Single>(n) * static_cast<Single>(j);
            }
            t.radiation[0][m][h][Ci(prev + j)] =
                t.radiation[1][m][h][Ci(prev + j)] + t.radiation[2][m][h][Ci(prev + j)];
          }
      }
      prev = c;
    }
  }

  // Hour-class radiation per day.
  static constexpr int kFirst[8] = {0, 1, 5, 8, 11, 15, 18, 21};
  static constexpr int kLast[8] = {0, 4, 7, 10, 14, 17, 20, 24};
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      for (int comp = 1; comp <= 2; ++comp)
        for (int hc = 1; hc <= 7; ++hc) {
          Single sum = 0.0f;
          for (int h = kFirst[hc]; h <= kLast[hc]; ++h) sum += t.radClean[comp][m][d][h % 24];
          t.radSimplifiedClean[comp][m][d][hc] = sum / static_cast<Single>(kLast[hc] - kFirst[hc] + 1);
        }

  // Hour-class radiation per daily-mean class.
  for (int comp = 1; comp <= 2; ++comp)
    for (int m = 0; m <= 12; ++m)
      for (int hc = 1; hc <= 7; ++hc)
        std::fill(std::begin(t.radSimplified[comp][m][hc]), std::end(t.radSimplified[comp][m][hc]), 0.0f);
  Integer count[13][kSveby16Classes] = {};
  for (int c = -100; c <= 100; ++c)
    for (int i = 1; i <= t.dayListCount[Ci(c)]; ++i) {
      const int m = t.dayList[Ci(c)][i][0];
      const int d = t.dayList[Ci(c)][i][1];
      count[0][Ci(c)] += 1;
      count[m][Ci(c)] += 1;
      for (int hc = 1; hc <= 7; ++hc)
        for (int comp = 1; comp <= 2; ++comp) {
          const Single v = t.radSimplifiedClean[comp][m][d][hc];
          t.radSimplified[comp][0][hc][Ci(c)] += v;
          t.radSimplified[comp][m][hc][Ci(c)] += v;
        }
    }
  for (int m = 0; m <= 12; ++m)
    for (int c = -99; c <= 100; ++c)
      for (int hc = 1; hc <= 7; ++hc)
        for (int comp = 1; comp <= 2; ++comp) {
          Single& v = t.radSimplified[comp][m][hc][Ci(c)];
          v = count[m][Ci(c)] > 0 ? v / static_cast<Single>(count[m][Ci(c)]) : t.radSimplified[comp][m][hc][Ci(c - 1)];
        }
}

}  // namespace

// ---- Object -------------------------------------------------------------------------------

namespace {

// The tables of an object nothing was read into, shared by all such.
const std::shared_ptr<const SVEBY16_ClimateClass::Tables>& UnreadTables() {
  static const std::shared_ptr<const SVEBY16_ClimateClass::Tables> unread = std::make_shared<const SVEBY16_ClimateClass::Tables>();
  return unread;
}

}  // namespace

SVEBY16_ClimateClass::SVEBY16_ClimateClass() : t_(UnreadTables()) {}
SVEBY16_ClimateClass::~SVEBY16_ClimateClass() = default;

std::size_t SVEBY16_ClimateClass::Bytes() const {
  std::size_t bytes = sizeof(*this) + sizeof(Tables);
  for (const std::string& s : t_->findIndex)
    if (s.capacity() > std::string().capacity()) bytes += s.capacity() + 1;
  return bytes;
}

namespace {
void CheckHourCell(int m, int d, int h) { RequireSveby16Index(m >= 0 && m <= 12 && d >= 0 && d <= 31 && h >= 0 && h <= 24); }
void CheckWindCell(int m, int d, int h) { RequireSveby16Index(m >= 1 && m <= 12 && d >= 1 && d <= 31 && h >= 0 && h <= 24); }
void CheckComp(int typ) { RequireSveby16Index(typ >= 0 && typ <= 2); }
void CheckMonth(int m) { RequireSveby16Index(m >= 0 && m <= 12); }
}  // namespace

Single SVEBY16_ClimateClass::WindSpeed(int Month_, int Day_, int Hour_) const {
  CheckWindCell(Month_, Day_, Hour_);
  return t_->windSpeed[Month_][Day_][Hour_];
}

Single SVEBY16_ClimateClass::Temp(int M, int D, int H) const {
  CheckHourCell(M, D, H);
  return static_cast<Single>(t_->temp[M][D][H]);
}

Integer SVEBY16_ClimateClass::Humidity(int M, int D, int Kl) const {
  CheckHourCell(M, D, Kl);
  return t_->humidity[M][D][Kl];
}

Single SVEBY16_ClimateClass::Radiation_Clean(int typ, int Månad, int Klockslag, int Dag) const {
  CheckComp(typ);
  CheckMonth(Månad);
  RequireSveby16Index(Klockslag >= 0 && Klockslag <= 23 && Dag >= 1 && Dag <= 31);
  return t_->radClean[typ][Månad][Dag][Klockslag];
}

void SVEBY16_ClimateClass::DayHours(int M, int D, Single (&temp)[24], Single (&direct)[24], Single (&diffuse)[24]) const {
  CheckMonth(M);
  RequireSveby16Index(D >= 1 && D <= 31);
  for (int h = 0; h < 24; ++h) {
    temp[h] = static_cast<Single>(t_->temp[M][D][h]);
    direct[h] = t_->radClean[1][M][D][h];
    diffuse[h] = t_->radClean[2][M][D][h];
  }
}

Single SVEBY16_ClimateClass::Frequency(int DayPart, int Tyngd, int TempIndex) const {
  RequireSveby16Index(DayPart >= 0 && DayPart <= 2 && Tyngd >= 0 && Tyngd <= 5 && IsClass(TempIndex));
  if (DayPart == 0)
    return static_cast<Single>(t_->frequency[1][Tyngd][Ci(TempIndex)] + t_->frequency[2][Tyngd][Ci(TempIndex)]);
  return static_cast<Single>(t_->frequency[DayPart][Tyngd][Ci(TempIndex)]);
}

Single SVEBY16_ClimateClass::Part(int DayPart, int Tyngd, int TempIndex) const {
  switch (DayPart) {
    case 0:
      return Frequency(0, Tyngd, TempIndex) / 8760.0f;
    case 1:
      return Frequency(1, Tyngd, TempIndex) / 3650.0f;
    case 2:
      return Frequency(2, Tyngd, TempIndex) / 5110.0f;
    default:
      return 0.0f;
  }
}

Integer SVEBY16_ClimateClass::Humidity_FreqOfClass(int TempClass, int HT) const {
  RequireSveby16Index(IsClass(TempClass) && HT >= -1 && HT <= 100);
  return t_->humidityFreq[HT + 1][Ci(TempClass)];
}

Single SVEBY16_ClimateClass::STRL(int TY) const {
  RequireSveby16Index(TY >= 1 && TY <= 2);
  return t_->strl[TY];
}

std::string SVEBY16_ClimateClass::Radiation_FindIndex(int TempI) const {
  RequireSveby16Index(IsClass(TempI));
  return t_->findIndex[Ci(TempI)];
}

Single SVEBY16_ClimateClass::Radiation(int typ, int Månad, int Klockslag, int TempI) const {
  CheckComp(typ);
  CheckMonth(Månad);
  RequireSveby16Index(Klockslag >= 0 && Klockslag <= 24 && IsClass(TempI));
  if (typ != 0) return t_->radiation[typ][Månad][Klockslag][Ci(TempI)];
  if (Klockslag == 0 && (TempI == 100 || TempI == -100)) return t_->radiation[0][Månad][0][Ci(TempI)];
  return t_->radiation[1][Månad][Klockslag][Ci(TempI)] + t_->radiation[2][Månad][Klockslag][Ci(TempI)];
}

Single SVEBY16_ClimateClass::Rad_Simplified(int typ, int Månad, int Klockslag, int TempI) const {
  CheckComp(typ);
  CheckMonth(Månad);
  RequireSveby16Index(Klockslag >= 0 && Klockslag <= 7 && IsClass(TempI));
  return t_->radSimplified[typ][Månad][Klockslag][Ci(TempI)];
}

Single SVEBY16_ClimateClass::Rad_Simplified_HR(int typ, int Månad, int Klockslag, int TempI) const {
  return Rad_Simplified(typ, Månad, HourIndex(Klockslag), TempI);
}

Single SVEBY16_ClimateClass::Rad_Simplified_Clean(int typ, int Månad, int Klockslag, int Dag) const {
  CheckComp(typ);
  CheckMonth(Månad);
  RequireSveby16Index(Klockslag >= 0 && Klockslag <= 7 && Dag >= 1 && Dag <= 31);
  return t_->radSimplifiedClean[typ][Månad][Dag][Klockslag];
}

Single SVEBY16_ClimateClass::Rad_Simplified_Clean_HR(int typ, int Månad, int Klockslag, int Dag) const {
  return Rad_Simplified_Clean(typ, Månad, HourIndex(Klockslag), Dag);
}

Integer SVEBY16_ClimateClass::HourIndex(int Hr) const {
  RequireSveby16Index(Hr >= 0 && Hr <= 24);
  return kHourIndex[Hr];
}

// ---- Reading ------------------------------------------------------------------------------

namespace {

// The fields of one line of the hourly file.
struct HourLine {
  int month = 0, day = 0, hour = 0;
  Single T = 0, rh = 0, wind = 0, R1 = 0, R2 = 0;
  Integer tenths = 0, humidity = 0;
};

struct ParsedHourFile {
  std::vector<HourLine> hours;
  std::optional<YearPlace> place;
};

Single Number(std::string_view field) { return CSng(Val(field)); }

// The fields of one line; only the first 12 are kept, the count is of all.
struct LineFields {
  std::array<std::string_view, 12> at;
  std::size_t count = 0;
};

void SplitFields(std::string_view line, char sep, LineFields& f) {
  f.count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(sep, start);
    const std::string_view field = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (f.count < f.at.size()) f.at[f.count] = field;
    ++f.count;
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// `text` is the line's own buffer, reused from line to line.
HourLine ParseHourLine(std::string& text, const std::string& NSP, std::size_t line) {
  // A separator of one letter (the decimal comma) is replaced letter for letter.
  if (NSP.size() == 1) std::replace(text.begin(), text.end(), NSP[0], '.');
  else ReplaceAll(text, NSP, ".");
  LineFields fields;
  SplitFields(text, ';', fields);
  RequireInYear(fields.count >= 12, Err::SubscriptOutOfRange, [line] { return LineWords(line, kFewFieldsText); });
  const auto& f = fields.at;
  HourLine h;
  try {
    h.month = CInt(Val(f[1]));
    h.day = CInt(Val(f[2]));
    h.hour = CInt(Val(f[3]));
    h.T = Number(f[6]);
    h.rh = Number(f[7]);
    h.wind = Number(f[8]);
    h.R1 = Number(f[10]);
    h.R2 = Number(f[11]);
    h.tenths = CInt(static_cast<double>(h.T * 10.0f));
    h.humidity = CInt(static_cast<double>(h.rh));
  } catch (const RuntimeError& e) {
    if (e.Number() != static_cast<int>(Err::Overflow)) throw;
    Refuse(Err::Overflow, LineWords(line, kTooLargeText));
  }
  RequireInYear(h.month >= 1 && h.month <= 12 && h.day >= 1 && h.day <= 31 && h.hour >= 0 && h.hour <= 23,
                Err::SubscriptOutOfRange, [line] { return LineWords(line, kNoTimeText); });
  return h;
}

// The number after `word` and a blank in a header line ("Latitud 67,856"), with a decimal comma
// or point; none when the line has no such number.
std::optional<Single> HeadNumber(std::string_view line, std::string_view word) {
  const std::size_t at = line.find(word);
  if (at == std::string_view::npos) return std::nullopt;
  std::string text(line.substr(at + word.size(), line.find(';', at) - at - word.size()));
  std::replace(text.begin(), text.end(), ',', '.');
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos || first == 0) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + first) return std::nullopt;
  return static_cast<Single>(value);
}

// The hours of an hourly file (three header lines, then the hours), parsed, and the place its
// first header line names ("Latitud 67,856;Longitud 20,225"): where the hours were made.
ParsedHourFile ParseYear(const std::string& bytes, const std::string& NSP) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.size() < 3) Refuse(Err::InputPastEndOfFile, YearText(kNoHourText));
  ParsedHourFile parsed;
  const std::optional<Single> latitude = HeadNumber(lines[0], "Latitud");
  const std::optional<Single> longitude = HeadNumber(lines[0], "Longitud");
  if (latitude && longitude && std::fabs(*latitude) <= 90.0f && std::fabs(*longitude) <= 180.0f)
    parsed.place = YearPlace{*latitude, *longitude};
  std::vector<HourLine>& hours = parsed.hours;
  hours.reserve(lines.size() - 3);
  std::string text;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    text.assign(lines[i]);
    hours.push_back(ParseHourLine(text, NSP, i + 1));
  }
  return parsed;
}

// The parsed hours of the last few files, by their bytes (the parse reads nothing else): every
// start of the program reads the same years (the site's and the reference's), and their parse
// was a sixth of a start. Bytes that differ in any way are parsed anew; a file that fails to
// parse is never kept. Sixteen years (some 12 MB): the eleven reference stations' stay kept
// while a run without windows opens projects of many sites.
struct ParsedYearOfFile {
  std::shared_ptr<const std::vector<HourLine>> hours;
  std::optional<YearPlace> place;
};
ParsedYearOfFile ParsedYear(const std::filesystem::path& path, const std::string& NSP) {
  struct Parsed {
    std::string separator, bytes;
    ParsedYearOfFile year;
  };
  static KeptReads<Parsed, 16> kept;
  std::string bytes = ReadBytes(path);
  if (const auto found = kept.FindRecent([&](const Parsed& k) { return k.separator == NSP && k.bytes == bytes; }))
    return found->year;
  ParsedHourFile parsed = ParseYear(bytes, NSP);
  ParsedYearOfFile year{std::make_shared<const std::vector<HourLine>>(std::move(parsed.hours)), parsed.place};
  kept.Keep(std::make_shared<const Parsed>(Parsed{NSP, std::move(bytes), year}));
  return year;
}

// Steps A to D over the hours of a year's file.
void ReadYearLines(const std::vector<HourLine>& hours, Tables& t, YearStatistics& stats) {
  StartOfRead(t);
  // Parsed first: the heavy envelopes enter the year as its last days leave them.
  t.rows.StartFromYearEnd(hours, [](const HourLine& h) { return h.T; });
  Single scratch[25][3] = {};
  Single daySum = 0.0f;
  for (std::size_t i = 3; i < hours.size() + 3; ++i) {
    const std::size_t line = i + 1;
    const HourLine& h = hours[i - 3];
    const int month = h.month, day = h.day, hour = h.hour;
    scratch[hour][0] = 1.0f;
    scratch[hour][1] = h.R1;
    scratch[hour][2] = h.R2;
    t.radClean[1][month][day][hour] = h.R1;
    t.radClean[2][month][day][hour] = h.R2;
    t.radClean[0][month][day][hour] = h.R1 + h.R2;
    t.windSpeed[month][day][hour] = h.wind;
    if (hour == 0) daySum = 0.0f;
    daySum += h.T;
    t.temp[month][day][hour] = h.tenths;
    t.humidity[month][day][hour] = h.humidity > 100 ? Integer{100} : h.humidity;
    HourStep(t, h.T, h.R1, h.R2, month, hour, line);
    if (hour == 23) EndOfDay(t, daySum, month, day, scratch, line);
  }
  EndOfFile(t, stats);
}

// The tables and statistics of the last reads, by the hours read (as ParsedYear keeps them) and
// the tables the read started from: a read leaves some cells as it found them, so a kept read
// stands for a new one only when it started from the same tables, to the bit (an object nothing
// was read into starts from the one unread set). Every load of a test year reads its site's and
// its reference station's years into unread tables; the eleven stations' stay kept.
// A read that fails is never kept.
std::shared_ptr<const Tables> ReadYearLinesKept(const std::shared_ptr<const std::vector<HourLine>>& hours,
                                                const std::shared_ptr<const Tables>& before, YearStatistics& stats) {
  struct Read {
    std::shared_ptr<const std::vector<HourLine>> hours;
    std::shared_ptr<const Tables> before, after;
    YearStatistics stats;
  };
  static KeptReads<Read, 24> kept;
  if (const auto found = kept.FindRecent([&](const Read& k) {
        return k.hours == hours && (k.before == before || k.before->SameAs(*before));
      })) {
    stats = found->stats;
    return found->after;
  }
  // Made in place: the tables are megabytes, too much for a worker's stack.
  auto after = std::make_shared<Tables>(*before);
  ReadYearLines(*hours, *after, stats);
  auto read = std::make_shared<Read>();
  read->hours = hours;
  read->before = before;
  read->after = after;
  read->stats = stats;
  kept.Keep(std::move(read));
  return after;
}

}  // namespace

void SVEBY16_ClimateClass::ReadHourFile(const std::string& FullFileName, const std::string& NSP) {
  ReadHourFile(FullFileName, NSP, {});
}

void SVEBY16_ClimateClass::ReadHourFile(const std::string& FullFileName, const std::string& NSP,
                                        const std::function<void(const Tables& read)>& beforeCommit) {
  const std::filesystem::path path = ResolvedPath(FullFileName);
  if (!IsRegularFile(path)) {
    auto cleared = std::make_shared<Tables>(*t_);
    StartOfRead(*cleared);
    t_ = std::move(cleared);
    place_.reset();
    ReportClimateFileUnavailable(FullFileName, "Cant find climatefile " + FullFileName);
    return;
  }
  // The read makes new tables: a file that stops part-way leaves this object as it was.
  std::shared_ptr<const Tables> work;
  std::optional<YearPlace> place;
  YearStatistics stats;
  try {
    const ParsedYearOfFile year = ParsedYear(path, NSP);
    place = year.place;
    work = ReadYearLinesKept(year.hours, t_, stats);
    if (beforeCommit) beforeCommit(*work);
  } catch (const ClimateYearError& e) {
    throw ClimateYearError(e.Number(), YearText(kYearText) + path.filename().string() + YearText(kCannotBeUsedText) +
                                           e.Description());
  }

  // The whole file was read: hand the results over.
  t_ = std::move(work);
  place_ = place;
  HumSet = 1;
  ClimateClass& climate = MyClimate();
  climate.MaxTempDag = stats.maxDag;
  climate.MaxTempNatt = stats.maxNatt;
  climate.MaxTempDygn = stats.maxDygn;
  climate.MinTempDag = stats.minDag;
  climate.MinTempNatt = stats.minNatt;
  climate.MinTempDygn = stats.minDygn;
  climate.AverageTempDag = stats.avgDag;
  climate.AverageTempNatt = stats.avgNatt;
  climate.AverageTempDygn = stats.avgDygn;
  ClimateTables& tables = climateTables();
  tables.SolarDayNightShare = stats.split;
  tables.SolarDayNightShareSet = true;
}

std::string SVEBY16_ClimateClass::DurationFileName(const std::string& FullFileName) {
  const std::size_t sep = FullFileName.find_last_of("/\\");
  const std::size_t dot = FullFileName.rfind('.');
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return {};
  if (!NamesEqualNoCase(std::string_view(FullFileName).substr(dot), ".csv")) return {};
  return ResolvedPath(FullFileName.substr(0, dot) + ".sta").string();
}

namespace {

// Sets DurationFileReading while a duration file is read, and clears it however the read ends.
class DurationReadingFlag {
 public:
  DurationReadingFlag() { climateTables().DurationFileReading = 1; }
  ~DurationReadingFlag() { climateTables().DurationFileReading = 0; }
  DurationReadingFlag(const DurationReadingFlag&) = delete;
  DurationReadingFlag& operator=(const DurationReadingFlag&) = delete;
};

}  // namespace

bool SVEBY16_ClimateClass::SetTempDuration_FromFile(const std::string& FullFileName) {
  const bool found = IsRegularFile(ResolvedPath(FullFileName));
  if (!found) {
    ReadHourFile(FullFileName, ",");
    return false;
  }

  // The year's hours and its duration file are both read before anything is handed over, so a
  // damaged duration file refuses the year whole.
  bool zeroSolar = false;
  std::unique_ptr<TempStatistics> duration;
  ReadHourFile(FullFileName, ",", [&](const Tables& read) {
    Long daySum[6] = {}, nightSum[6] = {};
    for (int c = -100; c <= 100; ++c)
      for (int k = 1; k <= 5; ++k) {
        daySum[k] += read.frequency[1][k][Ci(c)];
        nightSum[k] += read.frequency[2][k][Ci(c)];
      }
    for (int k = 1; k <= 5; ++k)
      if (daySum[k] == 0 || nightSum[k] == 0) zeroSolar = true;
    if (zeroSolar) return;
    // Hours per class must fit the 16-bit bin tables.
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 5; ++k)
        for (int c = -100; c <= 100; ++c)
          if (read.frequency[p][k][Ci(c)] > 32767) Refuse(Err::Overflow, YearText(kClassHoursText));
    const std::string durationName = DurationFileName(FullFileName);
    if (!durationName.empty() && IsRegularFile(durationName)) {
      duration = std::make_unique<TempStatistics>(TempStatisticsOf(climateTables()));
      DurationReadingFlag reading;
      try {
        ReadTempStatisticsFile(durationName, *duration);
      } catch (const RuntimeError& e) {
        Refuse(static_cast<Err>(e.Number()), YearText(kDurationFileText) + e.Description());
      }
      // A file written before the smoothed temperatures' months were: the year's own hours give
      // them, so that a heavy envelope's classes keep the months their hours lie in.
      if (!duration->hasSmoothedMonths) {
        duration->hasSmoothedMonths = true;
        for (int p = 1; p <= 2; ++p)
          for (int k = 2; k <= 5; ++k) {
            MonthClassHoursTable& block = duration->smoothedMonths[static_cast<std::size_t>((p - 1) * 4 + k - 2)];
            block = MonthClassHoursTable{};
            for (int c = -100; c <= 100; ++c) {
              block.at(0, c) = static_cast<Integer>(read.frequency[p][k][Ci(c)]);
              for (int m = 1; m <= 12; ++m) block.at(m, c) = read.smoothedMonths[p - 1][k - 2][m - 1][Ci(c)];
            }
          }
      }
    }
  });
  if (zeroSolar) {
    ReportClimateFileUnavailable(FullFileName, "File " + FullFileName + " give zero solar!");
    return false;
  }

  // Both files were read whole: the climate tables take the new year.
  ClimateTables& tables = climateTables();
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 5; ++k)
      for (int c = -100; c <= 100; ++c) {
        const Integer hours = static_cast<Integer>(t_->frequency[p][k][Ci(c)]);
        tables.Kv_TempHours.at(p, k, c) = hours;
        tables.Kv_TempHoursFile.at(p, k, c) = hours;
      }
  // The heaviness mapping reads these rows beside the hours: they must come from the same year,
  // not from the reference station's climate file.
  for (int r = 0; r < TemperatureRows::kRows; ++r)
    for (int value = 0; value <= 3; ++value) {
      const Single row = static_cast<Single>(t_->rows.ExtremeTenths(r, value)) / 10.0f;
      tables.Kv_TempRows.at(r, value) = row;
      tables.Kv_TempRowsFile.at(r, value) = row;
    }
  if (duration) StoreTempStatistics(*duration, tables);
  else tables.Kv_HasSolarMonths = false;  // the sun's months were the previous climate's
  return true;
}

// ---- Reports of unavailable files ----------------------------------------------------------

bool ReportClimateFileUnavailable(const std::string& fileName, const std::string& message) {
  const std::string key = ToNativePath(fileName).lexically_normal().string();
  if (!reportedFiles().insert(key).second) return false;
  MsgBox(message, vbOKOnly);
  return true;
}

void ResetClimateFileReports() { reportedFiles().clear(); }

}  // namespace qn7
