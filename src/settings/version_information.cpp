/*
 * Turns the update site's answers into records and display texts, and settles which address is
 * asked and where downloads go. The parsers cut single-byte text into lines or pieces and convert
 * it to UTF-8 before storing it. ParseUpdateInformation raises when one of its first five lines is
 * missing, while the log parsers stop at or skip what does not fit and keep the rest. Addresses
 * start from the site in the registry; when that is empty, UpdateReleaseAddress is empty too and
 * DownloadUpdateFile returns false without a request.
 */
#include "settings/version_information.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "common/registry_helpers.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/http.h"
#include "platform/private_folder.h"
#include "platform/system_values.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/program_version.h"

namespace qn7 {

namespace {

// The next line of `bytes` from `pos` without its CR LF (or LF); false past the end.
bool NextLine(std::string_view bytes, std::size_t& pos, std::string_view& line) {
  // Text ending in a newline gives no extra empty line: after "a\n" pos is 2, the size. After a
  // last line without a newline pos is one past the size, hence >=.
  if (pos >= bytes.size()) return false;
  std::size_t end = bytes.find('\n', pos);
  if (end == std::string_view::npos) end = bytes.size();
  line = bytes.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos = end + 1;
  return true;
}

// A line without "=" comes back whole, so "x=11" and a bare "11" give the same number.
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

  std::string_view line;
  if (!NextLine(bytes, pos, line)) return release;  // line 6, not read
  std::vector<ReleaseOffer> slots;
  while (NextLine(bytes, pos, line)) {
    ReleaseOffer slot;
    const std::string text = Cp1252ToUtf8(line);
    // The test guarantees at least two parts, so parts[1] exists; further parts are ignored.
    if (text.find(';') != std::string::npos) {
      const std::vector<std::string> parts = Split(text, ";");
      slot.Text = parts[0];
      slot.FileName = parts[1];
    }
    slots.push_back(std::move(slot));
    // Only the slots that may be offered are kept; one more line tells that the last is offered.
    if (slots.size() > static_cast<std::size_t>(kMaxOfferedReleases)) break;
  }
  // The file's last line is never offered.
  if (!slots.empty()) slots.pop_back();
  if (slots.size() > static_cast<std::size_t>(kMaxOfferedReleases)) slots.resize(kMaxOfferedReleases);
  release.Offers = std::move(slots);
  return release;
}

OfferedRelease ReadUpdateInformation(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Raise(Err::FileNotFound);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseUpdateInformation(bytes);
}

Long ReleaseNumber(Integer major, Integer minor, Integer revision) {
  // The product is formed in Long, and CInt then applies the 16-bit limit: minor 32 gives 32000
  // and passes, 33 gives 33000 and raises.
  const Integer minorPart = CInt(static_cast<Long>(minor) * 1000);
  // Computed in double so that CLng detects the overflow: 2017 gives 2017000000, which fits, while
  // 2148 exceeds 2147483647. Version 2017.11.2 becomes 2017011002.
  const Long majorPart = CLng(static_cast<double>(major) * 1000000.0);
  return CLng(static_cast<double>(majorPart) + minorPart + revision);
}

std::string OfferedReleaseCaption(const OfferedRelease& release) {
  return "Tillgänglig version " + std::to_string(release.Major) + "." + std::to_string(release.Minor) + "." +
         std::to_string(release.Revision) + "." + " Tillverkad:" + release.ReleaseDate;
}

std::string MendSwedishLetterPairs(std::string text) {
  // "ö" in UTF-8 is the bytes C3 B6, which read as Windows-1252 show as "Ã¶". The second bytes of
  // Å, Ä and Ö are 85, 84 and 96, which show as an ellipsis, a low quotation mark and an en dash,
  // so those signs in the table must stay exactly as they are.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPairs = {{
      {"Ã¶", "ö"}, {"Ã¤", "ä"}, {"Ã¥", "å"}, {"Ã…", "Å"}, {"Ã„", "Ä"}, {"Ã–", "Ö"},
  }};
  for (const auto& [pair, letter] : kPairs) text = Replace(text, pair, letter);
  return text;
}

VersionLog ParseVersionLog(std::string_view bytes) {
  std::size_t pos = 0;
  std::string_view firstLine;
  // An empty answer leaves firstLine empty, which gives a log with no entries that still counts as
  // Complete.
  NextLine(bytes, pos, firstLine);
  const std::vector<std::string> pieces = Split(Cp1252ToUtf8(firstLine), "<br>");
  VersionLog log;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::vector<std::string> fields = Split(pieces[i], ";");
    // A closing "<br>" leaves an empty last piece, which also ends the loop with Complete false.
    // Fields after the third are not read.
    if (fields.size() < 3 || log.Entries.size() >= static_cast<std::size_t>(kMaxVersionLogEntries)) {
      log.Complete = false;
      break;
    }
    log.Entries.push_back({fields[0] + " - " + fields[1], MendSwedishLetterPairs(fields[2])});
  }
  return log;
}

namespace {

char32_t LowerCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // The Latin-1 capitals lie 0x20 below their small letters; D7 is the multiplication sign, which
  // would otherwise turn into the division sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

bool AllowedInUpdateLog(char32_t c) {
  // The separators "|", "@" and "#" must stay in this list, as ParseUpdateLog splits the cleaned
  // text at them.
  static constexpr std::string_view kAllowed = "asdfghjklqwertyuiopzxcvbnm,.1234567890 |()[]{}<>+=-_*#@";
  const char32_t lower = LowerCase(c);
  if (lower == U'å' || lower == U'ä' || lower == U'ö') return true;
  // The limit of 0x80 comes before the cast to char, which could otherwise cut a character down to
  // an allowed one: U+0161 would become 0x61, "a".
  return lower < 0x80 && kAllowed.find(static_cast<char>(lower)) != std::string_view::npos;
}

// The value of a field: between its first and second "#", or to the end.
bool FieldValue(const std::string& field, std::string& value) {
  const std::size_t first = field.find('#');
  if (first == std::string::npos) return false;
  const std::size_t second = field.find('#', first + 1);
  // In "v#1.2#" the signs stand at 1 and 5, so the value starts at 2 and has 5 - 1 - 1 = 3
  // characters.
  value = field.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return true;
}

}  // namespace

std::string CleanUpdateLogText(std::string_view bytes) {
  std::size_t pos = 0;
  std::string_view firstLine;
  NextLine(bytes, pos, firstLine);
  // The pairs are mended before the filter runs; afterwards "Ã¶" would already be the digits
  // "195182".
  const std::string text = MendSwedishLetterPairs(Cp1252ToUtf8(firstLine));
  std::string cleaned;
  cleaned.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // Utf8Next moves `at` past the character, which is why the loop has no step of its own.
    const char32_t c = Utf8Next(text, at);
    if (AllowedInUpdateLog(c)) {
      Utf8Append(cleaned, c);
      continue;
    }
    const int code = UnicodeToCp1252(c);
    // A character without a Windows-1252 code is written as "?", 63, and so becomes "063"; "é" is
    // 233 and needs no padding.
    std::string digits = std::to_string(code < 0 ? static_cast<int>('?') : code);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    cleaned += digits;
  }
  return cleaned;
}

UpdateLog ParseUpdateLog(std::string_view bytes) {
  const std::string text = CleanUpdateLogText(bytes);
  UpdateLog log;
  // Counts the bars of skipped and dropped records too, so Bars can exceed the number of Records.
  log.Bars = static_cast<int>(std::count(text.begin(), text.end(), '|'));
  const std::vector<std::string> records = Split(text, "|");
  // Splitting at n bars gives n + 1 pieces, so every index below Bars is valid and the piece after
  // the last bar is left out.
  for (int i = 0; i < log.Bars && log.Records.size() < static_cast<std::size_t>(kMaxUpdateLogRecords); ++i) {
    const std::vector<std::string> fields = Split(records[static_cast<std::size_t>(i)], "@");
    if (fields.size() < 3) continue;
    UpdateLogRecord record;
    if (!FieldValue(fields[0], record.Version) || !FieldValue(fields[1], record.Date) ||
        !FieldValue(fields[2], record.Action))
      continue;
    log.Records.push_back(std::move(record));
  }
  return log;
}

std::string UpdateLogListLine(const UpdateLogRecord& record) {
  // Utf8Offset turns the character limit into a byte position, so the cut does not fall inside a
  // letter such as "å".
  const std::string action = record.Action.substr(0, Utf8Offset(record.Action, kUpdateLogListActionLength));
  return record.Version + " Datum:" + record.Date + " " + action;
}

std::string UpdateLogDetails(const UpdateLogRecord& record) {
  return "Version " + record.Version + "\r\n" + "Datum " + record.Date + "\r\n" + "Åtgärd: " + "\r\n" + record.Action;
}

std::string UpdateLogCountText(const UpdateLog& log) { return std::to_string(log.Bars - 2) + " st uppdateringar"; }

std::string UpdateSiteAddress() {
  std::string address = WebAddressOrEmpty(GetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue));
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

namespace {
long SecondsSetting(const char* valueName, long fallback) {
  const Long seconds = GetRegDword(HKEY_CURRENT_USER, kProgramRegKey, valueName);
  // A setting of zero or below counts as not set.
  return seconds > 0 ? seconds : fallback;
}
}  // namespace

long UpdateTimeoutSeconds() { return SecondsSetting(kUpdateTimeoutValue, kDefaultUpdateTimeoutSeconds); }
long InstallerTimeoutSeconds() { return SecondsSetting(kInstallerTimeoutValue, kDefaultInstallerTimeoutSeconds); }

std::string UpdateSigningKey() {
  std::ifstream in(std::filesystem::path(popt().SROOTDIR) / kUpdateKeyFileName, std::ios::binary);
  // A key file that cannot be opened yields no characters, so the result is empty and nothing is
  // raised.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool RemoveUpdateFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  // The answer comes from looking afterwards, not from remove: a file that was never there counts
  // as removed, and a link left behind counts as present.
  return !std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

bool DownloadUpdateFile(const std::string& address, const std::filesystem::path& file, long timeoutSeconds) {
  if (address.empty()) return false;
  // Only an HttpError becomes false; any other exception reaches the caller.
  try {
    DownloadToFile(HttpRequest{address, {}, timeoutSeconds}, file);
  } catch (const HttpError&) {
    return false;
  }
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

std::filesystem::path PrepareUpdateCopy(const std::filesystem::path& folder, const char* name) {
  if (!MakePrivateFolder(folder)) Raise(Err::PathFileAccessError);
  const std::filesystem::path copy = folder / name;
  // With the old copy gone, a file found at this path later cannot be a leftover of an earlier
  // download.
  if (!RemoveUpdateFile(copy)) Raise(Err::PathFileAccessError);
  return copy;
}

std::filesystem::path UpdateTempBase() {
  const char* tmp = std::getenv("TMP");
  // A TMP that is set but empty is treated as not set.
  return tmp != nullptr && *tmp != '\0' ? std::filesystem::path(tmp) : TempFolder();
}

std::filesystem::path UpdateDownloadFolder() { return UpdateTempBase() / "QN7 2017"; }

std::string UpdateReleaseAddress(const std::string& file) {
  const std::string site = UpdateSiteAddress();
  // Without this test a missing site would give "/Program/2017/" and the file name, which
  // DownloadUpdateFile's check for an empty address would let through.
  return site.empty() ? std::string() : site + "/Program/2017/" + file;
}

}  // namespace qn7
