#include "model/climate/temp_statistics_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"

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

}  // namespace

void ReadTempStatisticsFile(const std::string& path, TempStatistics& into,
                            const std::function<void(int block)>& blockDone) {
  const std::filesystem::path file = ResolvePathNoCase(ToNativePath(path));
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(file, ec)) throw RuntimeError(Err::FileNotFound, path);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(Err::PathFileAccessError, path);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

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

  MonthClassHoursTable& hours = into.block[0];
  for (int m = 0; m <= 12; ++m) {
    long sum = 0;
    for (int c = kClassMin; c <= kClassMax; ++c) sum += hours.at(m, c);
    if (sum < -32768 || sum > 32767) Raise(Err::Overflow);
    hours.at(m, 101) = static_cast<Integer>(sum);
  }
  for (int c = kClassMin; c <= kClassMax; ++c) {
    if (hours.at(0, c) <= 0) continue;  // such classes keep their shares
    for (int m = 1; m <= 12; ++m) {
      if (hours.at(m, 101) == 0) Raise(Err::DivisionByZero);
      const double share = static_cast<double>(hours.at(m, c)) / hours.at(0, c) * kStatisticsDays[m] / 365.0 *
                           hours.at(0, 101) / hours.at(m, 101);
      into.share.at(0, m, c) = static_cast<Single>(share);
    }
  }
}

TempStatistics TempStatisticsOf(const ClimateTables& tables) {
  TempStatistics s;
  s.block[0] = tables.Kv_MonthClassHours;
  s.block[1] = tables.Kv_MonthClassHours2;
  s.block[2] = tables.Kv_MonthClassHours3;
  s.share = tables.Kv_MonthShare;
  return s;
}

void StoreTempStatistics(const TempStatistics& statistics, ClimateTables& tables) {
  tables.Kv_MonthClassHours = statistics.block[0];
  tables.Kv_MonthClassHours2 = statistics.block[1];
  tables.Kv_MonthClassHours3 = statistics.block[2];
  tables.Kv_MonthShare = statistics.share;
}

}  // namespace qn7
