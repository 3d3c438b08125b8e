/*
 * Reads a tab-separated text of hours by temperature class and month, and turns the months into
 * shares of each class's year. The text is parsed into a copy of the climate table, which replaces
 * the shared one only after the last class has been read. Failures are told in a message box and
 * return false.
 */
#include "results/monthly/hour_share_file.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr int kFirstClass = -100;
constexpr int kLastClass = 100;

}  // namespace

std::filesystem::path HourShareFilePath() { return AppDataFolder() / "QN7" / "TimdataOut.txt"; }

bool ReadTimdataOut(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    MsgBox("No File: " + file.string());
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<std::string> lines = SplitTextLines(text);
  // Read into a copy, so that a file that fails part-way changes nothing.
  MonthClassHoursTable hours = climateTables().Kv_MonthClassHours;
  std::size_t lineIndex = 0;
  try {
    for (int k = kFirstClass; k <= kLastClass; ++k, ++lineIndex) {
      if (lineIndex >= lines.size()) throw RuntimeError(62);
      std::string rest = lines[lineIndex];
      std::size_t tab = rest.find('\t');
      // A line without a tab leaves its class at the hours already in the table.
      if (tab == std::string::npos) continue;
      rest = rest.substr(tab + 1);
      int column = 0;
      while ((tab = rest.find('\t')) != std::string::npos) {
        if (column > 12) throw RuntimeError(9);
        hours.at(column, k) = CInt(Val(rest.substr(0, tab)));
        rest = rest.substr(tab + 1);
        ++column;
      }
      // The last field has no tab after it. When thirteen values are followed by a tab, the column
      // is 13 here and the empty rest is dropped.
      if (column <= 12) hours.at(column, k) = CInt(Val(rest));
    }
  } catch (const RuntimeError& e) {
    MsgBox(file.string() + ", line " + std::to_string(lineIndex + 1) + ": " + e.Description(), vbExclamation);
    return false;
  }
  ClimateTables& tables = climateTables();
  tables.Kv_MonthClassHours = hours;
  for (int k = kFirstClass; k <= kLastClass; ++k) {
    const Integer year = hours.at(0, k);
    // Index 0 holds the year's hours themselves, while 1 to 12 hold fractions: 30 of 120 hours
    // gives 0.25. A class without hours gets 0 rather than a division by zero.
    tables.Kv_MonthShare.at(0, 0, k) = year;
    for (int m = 1; m <= 12; ++m)
      tables.Kv_MonthShare.at(0, m, k) = year > 0 ? static_cast<Single>(static_cast<double>(hours.at(m, k)) / year) : 0.0F;
  }
  return true;
}

}  // namespace qn7
