#include "settings/version_information.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "common/registry_helpers.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/system_values.h"
#include "settings/program_version.h"

namespace qn7 {

namespace {

// The next line of `bytes` from `pos` without its CR LF (or LF); false past the end.
bool NextLine(std::string_view bytes, std::size_t& pos, std::string_view& line) {
  if (pos >= bytes.size()) return false;
  std::size_t end = bytes.find('\n', pos);
  if (end == std::string_view::npos) end = bytes.size();
  line = bytes.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos = end + 1;
  return true;
}

std::string_view AfterFirstEquals(std::string_view line) {
  const std::size_t equals = line.find('=');
  return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

}  // namespace

Long HourRes(Date moment) { return Month(moment) * 10000 + Day(moment) * 100 + Hour(moment); }

OfferedRelease ParseUpdateInformation(std::string_view bytes) {
  std::array<std::string, 5> lines;
  std::size_t pos = 0;
  for (std::string& text : lines) {
    std::string_view line;
    if (!NextLine(bytes, pos, line)) Raise(Err::InputPastEndOfFile);
    text = Cp1252ToUtf8(line);
  }
  OfferedRelease release;
  release.Major = CInt(AfterFirstEquals(lines[1]));
  release.Minor = CInt(AfterFirstEquals(lines[2]));
  release.Revision = CInt(AfterFirstEquals(lines[3]));
  release.ReleaseDate = Trim(AfterFirstEquals(lines[4]));
  return release;
}

OfferedRelease ReadUpdateInformation(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Raise(Err::FileNotFound);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseUpdateInformation(bytes);
}

Long ReleaseNumber(Integer major, Integer minor, Integer revision) {
  const Integer minorPart = CInt(static_cast<Long>(minor) * 1000);
  const Long majorPart = CLng(static_cast<double>(major) * 1000000.0);
  return CLng(static_cast<double>(majorPart) + minorPart + revision);
}

std::string OfferedReleaseCaption(const OfferedRelease& release) {
  return "Tillgänglig version " + std::to_string(release.Major) + "." + std::to_string(release.Minor) + "." +
         std::to_string(release.Revision) + "." + " Tillverkad:" + release.ReleaseDate;
}

std::string MendSwedishLetterPairs(std::string text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPairs = {{
      {"Ã¶", "ö"}, {"Ã¤", "ä"}, {"Ã¥", "å"}, {"Ã…", "Å"}, {"Ã„", "Ä"}, {"Ã–", "Ö"},
  }};
  for (const auto& [pair, letter] : kPairs) text = Replace(text, pair, letter);
  return text;
}

VersionLog ParseVersionLog(std::string_view bytes) {
  std::size_t pos = 0;
  std::string_view firstLine;
  NextLine(bytes, pos, firstLine);
  const std::vector<std::string> pieces = Split(Cp1252ToUtf8(firstLine), "<br>");
  VersionLog log;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::vector<std::string> fields = Split(pieces[i], ";");
    if (fields.size() < 3 || log.Entries.size() >= static_cast<std::size_t>(kMaxVersionLogEntries)) {
      log.Complete = false;
      break;
    }
    log.Entries.push_back({fields[0] + " - " + fields[1], MendSwedishLetterPairs(fields[2])});
  }
  return log;
}

std::string UpdateSiteAddress() {
  std::string address = WebAddressOrEmpty(GetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue));
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

namespace {
long SecondsSetting(const char* valueName, long fallback) {
  const Long seconds = GetRegDword(HKEY_CURRENT_USER, kProgramRegKey, valueName);
  return seconds > 0 ? seconds : fallback;
}
}  // namespace

long UpdateTimeoutSeconds() { return SecondsSetting(kUpdateTimeoutValue, kDefaultUpdateTimeoutSeconds); }
long InstallerTimeoutSeconds() { return SecondsSetting(kInstallerTimeoutValue, kDefaultInstallerTimeoutSeconds); }

std::filesystem::path UpdateDownloadFolder() {
  const char* tmp = std::getenv("TMP");
  const std::filesystem::path base = tmp != nullptr && *tmp != '\0' ? std::filesystem::path(tmp) : TempFolder();
  return base / "QN7 2017";
}

}  // namespace qn7
