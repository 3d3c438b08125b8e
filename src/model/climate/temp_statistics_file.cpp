#include "model/climate/temp_statistics_file.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "model/climate/climate_files_read.h"
#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "runtime/kept_reads.h"
#include "runtime/same_bytes.h"

namespace qn7 {

namespace {

constexpr int kStatisticsDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One line into class `c` of `block`.
void ParseStatisticsLine(std::string_view line, int c, MonthClassHoursTable& block) {
  std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return;
  std::string_view rest = line.substr(tab + 1);
  int m = 0;
  for (tab = rest.find('\t'); tab != std::string_view::npos; tab = rest.find('\t')) {
    block.at(m, c) = CInt(Val(rest.substr(0, tab)));  // error 9 past month 12
    rest = rest.substr(tab + 1);
    ++m;
  }
  if (m <= 12) block.at(m, c) = CInt(Val(rest));
}

// The sun's months after their marker, line by line from nextLine (error 62 past the end). A line
// with fewer than twelve sums is error 13, or 62 when the file ends with it; a sum below 0 is 13.
template <class NextLine, class AtEnd>
void ParseSolarMonths(NextLine&& nextLine, AtEnd&& atEnd, SolarMonthShareTable& into) {
  constexpr int kMonths = SolarMonthShareTable::kMonths;
  for (int p = 1; p <= 2; ++p)
    for (int s = 0; s < SolarMonthShareTable::kSurfaces; ++s)
      for (int c = kClassMin; c <= kClassMax; ++c) {
        std::string_view line = nextLine();
        double sums[kMonths] = {};
        double year = 0.0;
        std::size_t tab = line.find('\t');
        for (int m = 0; m < kMonths; ++m) {
          if (tab == std::string_view::npos) Raise(atEnd() ? Err::InputPastEndOfFile : Err::TypeMismatch);
          line = line.substr(tab + 1);
          tab = line.find('\t');
          const double v = Val(line.substr(0, tab));
          if (!(v >= 0.0) || !std::isfinite(v)) Raise(Err::TypeMismatch);
          sums[m] = v;
          year += v;
        }
        // The year is kept in single precision: a sum beyond it would make the class's year infinite.
        if (year > std::numeric_limits<float>::max()) Raise(Err::TypeMismatch);
        into.year[SolarMonthShareTable::YearIndex(p, s, c)] = static_cast<float>(year);
        for (int m = 0; m < kMonths; ++m)
          into.cells[SolarMonthShareTable::Index(p, s, m + 1, c)] =
              year > 0.0 ? static_cast<std::uint16_t>(std::lround(sums[m] / year * SolarMonthShareTable::kUnit)) : 0;
      }
}

// The smoothed temperatures' month hours after their marker: each line a label and thirteen
// counts, the year's and months 1..12.
template <class NextLine, class AtEnd>
void ParseSmoothedMonths(NextLine&& nextLine, AtEnd&& atEnd,
                         std::array<MonthClassHoursTable, kSmoothedMonthBlocks>& into) {
  for (MonthClassHoursTable& block : into) {
    block = MonthClassHoursTable{};
    for (int c = kClassMin; c <= kClassMax; ++c) {
      std::string_view line = nextLine();
      std::size_t tab = line.find('\t');
      for (int m = 0; m <= 12; ++m) {
        if (tab == std::string_view::npos) Raise(atEnd() ? Err::InputPastEndOfFile : Err::TypeMismatch);
        line = line.substr(tab + 1);
        tab = line.find('\t');
        const double v = Val(line.substr(0, tab));
        if (!(v >= 0.0) || !std::isfinite(v)) Raise(Err::TypeMismatch);
        block.at(m, c) = CInt(v);
      }
    }
  }
}

// Every member, to the bit.
bool SameStatistics(const TempStatistics& a, const TempStatistics& b) {
  for (int k = 0; k < 3; ++k)
    if (!SameBytes(a.block[k].cells, b.block[k].cells)) return false;
  return SameBytes(a.share.cells, b.share.cells) && a.hasSolarMonths == b.hasSolarMonths &&
         SameBytes(a.solarMonths.cells, b.solarMonths.cells) && SameBytes(a.solarMonths.year, b.solarMonths.year) &&
         a.hasSmoothedMonths == b.hasSmoothedMonths && SameBytes(a.smoothedMonths, b.smoothedMonths);
}

// The file's tables as the last reads left them, by the file's bytes and the tables the read
// started from (a line may leave a class as it was): every start of the program reads the same
// files over the same tables, and every test year's load its reference station's (eleven of
// them, kept among the sites' own). A read that fails is never kept.
struct KeptStatistics {
  std::string bytes;
  TempStatistics before, after;
};

KeptReads<KeptStatistics, 16>& keptStatistics() {
  static KeptReads<KeptStatistics, 16> kept;
  return kept;
}

}  // namespace

void ReadTempStatisticsFile(const std::string& path, TempStatistics& into,
                            const std::function<void(int block)>& blockDone) {
  const std::filesystem::path file = ResolvePathNoCase(ToNativePath(path));
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(file, ec)) throw RuntimeError(Err::FileNotFound, path);
  NoteClimateFileRead(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(Err::PathFileAccessError, path);
  std::ostringstream read;
  read << in.rdbuf();  // in blocks: a read a character at a time is slow for a file of this size
  std::string all = std::move(read).str();
  if (const auto found = keptStatistics().FindRecent(
          [&](const KeptStatistics& k) { return k.bytes == all && SameStatistics(k.before, into); })) {
    into = found->after;
    if (blockDone)
      for (int b = 1; b <= 3; ++b) blockDone(b);
    return;
  }
  auto kept = std::make_shared<KeptStatistics>();
  kept->before = into;

  std::size_t at = 0;
  auto nextLine = [&]() -> std::string_view {
    if (at >= all.size()) Raise(Err::InputPastEndOfFile);
    std::size_t end = all.find_first_of("\r\n", at);
    if (end == std::string::npos) end = all.size();
    const std::string_view line(all.data() + at, end - at);
    at = end + 1;  // CR LF, LF or CR ends a line
    if (end < all.size() && all[end] == '\r' && at < all.size() && all[at] == '\n') ++at;
    return line;
  };

  for (int b = 0; b < 3; ++b) {
    for (int c = kClassMin; c <= kClassMax; ++c) ParseStatisticsLine(nextLine(), c, into.block[b]);
    if (blockDone) blockDone(b + 1);
  }
  const auto atEnd = [&] { return at >= all.size(); };
  std::string_view marker = atEnd() ? std::string_view{} : nextLine();
  into.hasSolarMonths = marker == kSolarMonthsMarker;
  if (into.hasSolarMonths) {
    ParseSolarMonths(nextLine, atEnd, into.solarMonths);
    marker = atEnd() ? std::string_view{} : nextLine();
  } else {
    into.solarMonths = SolarMonthShareTable{};
  }
  into.hasSmoothedMonths = marker == kSmoothedMonthsMarker;
  if (into.hasSmoothedMonths) ParseSmoothedMonths(nextLine, atEnd, into.smoothedMonths);
  else into.smoothedMonths = {};

  MonthClassHoursTable& hours = into.block[0];
  for (int m = 0; m <= 12; ++m) {
    long sum = 0;
    for (int c = kClassMin; c <= kClassMax; ++c) sum += hours.at(m, c);
    if (sum < -32768 || sum > 32767) Raise(Err::Overflow);
    hours.at(m, 101) = static_cast<Integer>(sum);
  }
  for (int c = kClassMin; c <= kClassMax; ++c) {
    // A class without hours has no share of any month, whichever site was read before.
    if (hours.at(0, c) <= 0) {
      for (int m = 1; m <= 12; ++m) into.share.at(0, m, c) = 0.0f;
      continue;
    }
    for (int m = 1; m <= 12; ++m) {
      if (hours.at(m, 101) == 0) Raise(Err::DivisionByZero);
      const double share = static_cast<double>(hours.at(m, c)) / hours.at(0, c) * kStatisticsDays[m] / 365.0 *
                           hours.at(0, 101) / hours.at(m, 101);
      into.share.at(0, m, c) = static_cast<Single>(share);
    }
  }
  kept->bytes = std::move(all);
  kept->after = into;
  keptStatistics().Keep(std::move(kept));
}

TempStatistics TempStatisticsOf(const ClimateTables& tables) {
  TempStatistics s;
  s.block[0] = tables.Kv_MonthClassHours;
  s.block[1] = tables.Kv_MonthClassHours2;
  s.block[2] = tables.Kv_MonthClassHours3;
  s.share = tables.Kv_MonthShare;
  s.hasSolarMonths = tables.Kv_HasSolarMonths;
  s.solarMonths = tables.Kv_SolarMonthShare;
  s.hasSmoothedMonths = tables.Kv_HasSmoothedMonths;
  s.smoothedMonths = tables.Kv_SmoothedMonthHours;
  return s;
}

void StoreTempStatistics(const TempStatistics& statistics, ClimateTables& tables) {
  tables.Kv_MonthClassHours = statistics.block[0];
  tables.Kv_MonthClassHours2 = statistics.block[1];
  tables.Kv_MonthClassHours3 = statistics.block[2];
  tables.Kv_MonthShare = statistics.share;
  tables.Kv_HasSolarMonths = statistics.hasSolarMonths;
  tables.Kv_SolarMonthShare = statistics.solarMonths;
  tables.Kv_HasSmoothedMonths = statistics.hasSmoothedMonths;
  tables.Kv_SmoothedMonthHours = statistics.smoothedMonths;
}

}  // namespace qn7
