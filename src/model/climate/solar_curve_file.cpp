/*
 * Lays out the climate tables as one string of bytes and then writes that string to disk in a
 * single atomic step. The layout has no names or lengths, only values in a fixed order with two
 * markers around the solar coefficients, so the order of the loops is the file format.
 */
#include "model/climate/solar_curve_file.h"

#include <bit>
#include <cstdint>
#include <system_error>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "model/run/climate_tables.h"
#include "platform/atomic_file.h"

namespace qn7 {

namespace {

constexpr Integer kFirstMarker = 1111;
constexpr Integer kSecondMarker = 2222;

// Shifts put the low byte first whatever the byte order of the machine: -2 becomes FE FF.
void AppendInteger(std::string& out, Integer value) {
  const auto bits = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<char>(bits & 0xFF));
  out.push_back(static_cast<char>(bits >> 8));
}

void AppendSingle(std::string& out, Single value) {
  // Copies the bit pattern without conversion; 1.0 is stored as 00 00 80 3F.
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// A temperature in tenths of a degree, rounded half to even (0.25 -> 2, 0.75 -> 8).
Integer Tenths(Single value) { return CInt(static_cast<double>(static_cast<Single>(value * 10.0f))); }

// Any cause not listed here ends up as 75.
int ErrorNumberOf(const std::error_code& ec) {
  if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system) return 70;
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return 76;
  if (ec == std::errc::no_space_on_device) return 61;
  return 75;
}

}  // namespace

std::string SolarCurveFileBytes() {
  const ClimateTables& t = climateTables();
  std::string out;
  // Only spares reallocations; the length comes from the loops.
  out.reserve(4720);
  AppendSingle(out, t.Kv_ClimateHeader[0]);
  AppendSingle(out, t.Kv_ClimateHeader[1]);
  for (int c = kClassMin; c <= kClassMax; ++c) {
    for (int part = 1; part <= 2; ++part)
      for (int column = 1; column <= 5; ++column) AppendInteger(out, t.Kv_TempHours.at(part, column, c));
  }
  for (int row = 0; row < TemperatureRows::kRows; ++row) {
    // The file holds the middle two columns in the opposite order to the table.
    for (int value : {0, 2, 1, 3}) AppendInteger(out, Tenths(t.Kv_TempRows.at(row, value)));
  }
  AppendInteger(out, kFirstMarker);
  // Only the chosen set is written: 2 cases, 5 directions and 9 indices make 90 values, or 360
  // bytes.
  const int set = t.Kv_SolarCoefSet;
  for (int solarCase = 1; solarCase <= 2; ++solarCase)
    for (int direction = 0; direction <= 4; ++direction)
      for (int index = -4; index <= 4; ++index) AppendSingle(out, t.Kv_SolarCoef.at(set, solarCase, direction, index));
  AppendInteger(out, kSecondMarker);
  return out;
}

void SaveSolarCurveFile(const std::string& path) {
  if (path.empty()) Raise(Err::BadFileNameOrNumber);
  // All values first: a value that cannot be stored leaves the file as it was.
  const std::string bytes = SolarCurveFileBytes();
  const std::filesystem::path target = ResolvePathNoCase(ToNativePath(path));
  // Refused before anything is written, since the write would replace a file that the program
  // still has open.
  if (IsPathOpen(target.string())) Raise(Err::PermissionDenied);
  const AtomicWriteResult result = WriteFileAtomically(target, bytes);
  if (!result) throw RuntimeError(ErrorNumberOf(result.error), result.message, "SaveSolarCurveFile");
}

}  // namespace qn7
