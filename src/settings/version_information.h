#pragma once
// What the maker's download site tells the start form: the update information file (the release
// on offer) and the version log (one line of "<br>"-separated entries), and the version numbers
// the check compares.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kVersionCheckEdition = 2017;
// Entries the log panel can hold (its table has elements 1..999).
inline constexpr int kMaxVersionLogEntries = 999;

// month × 10000 + day × 100 + hour (14 March 09:45 is 31409); year, minutes and seconds ignored.
Long HourRes(Date moment);

// Releases the update window offers for download.
inline constexpr int kMaxOfferedReleases = 20;

// An offer line: "release text;installer file name".
struct ReleaseOffer {
  std::string Text;
  std::string FileName;  // empty for a line without ";"
};

// Lines 2 to 5 of the update information file, and the offer lines from line 7 on.
struct OfferedRelease {
  Integer Major = 0;
  Integer Minor = 0;
  Integer Revision = 0;
  std::string ReleaseDate;  // blanks trimmed, shown as it stands
  // The offered slots, slot 1 first: every line from line 7 on takes a slot, but the file's last
  // line is never offered, and at most kMaxOfferedReleases are.
  std::vector<ReleaseOffer> Offers;
};

// Reads the file (Windows-1252, lines ending in CR LF or LF). A missing line of lines 1 to 5
// raises 62, a number that is none 13, one beyond the 16-bit range 6; a file that cannot be
// opened 53.
OfferedRelease ReadUpdateInformation(const std::filesystem::path& file);
// The same from the file's content.
OfferedRelease ParseUpdateInformation(std::string_view bytes);

// major × 1 000 000 + minor × 1000 + revision in 32 bits, with minor × 1000 formed in 16 bits as
// the site's numbering always was: minor 33 and up raise 6, as does a sum beyond 32 bits.
Long ReleaseNumber(Integer major, Integer minor, Integer revision);

// "Tillgänglig version 2017.11.2. Tillverkad:<date>".
std::string OfferedReleaseCaption(const OfferedRelease& release);

struct VersionLogEntry {
  std::string ListText;     // field 0 " - " field 1
  std::string Description;  // field 2, its UTF-8 letter pairs mended
};

struct VersionLog {
  std::vector<VersionLogEntry> Entries;
  // False when a piece with fewer than three fields, or a piece beyond the table, stopped the
  // reading; the entries before it stand.
  bool Complete = true;
};

// Splits the first line of the site's answer (single-byte text) at every "<br>"; the piece before
// the first one is not an entry.
VersionLog ParseVersionLog(std::string_view bytes);

// ---- The update log of the update window ---------------------------------------------------

// Records the log list holds (its tables have elements 0..200).
inline constexpr int kMaxUpdateLogRecords = 201;
// Characters of an action that its list line shows.
inline constexpr int kUpdateLogListActionLength = 250;

struct UpdateLogRecord {
  std::string Version;
  std::string Date;
  std::string Action;
};

struct UpdateLog {
  std::vector<UpdateLogRecord> Records;
  // The number of "|" in the cleaned text, which the count line is made from.
  int Bars = 0;
};

// The log text of the site's answer (its first line, one byte a character) with the UTF-8 pairs
// of the Swedish letters mended and every character outside letters, digits, the blank and
// ",.|()[]{}<>+=-_*#@" replaced by its Windows-1252 code in at least three digits (":" is "058").
std::string CleanUpdateLogText(std::string_view bytes);
// Records at "|" (the text after the last one is no record), fields at "@", each field's value between
// its first and second "#". A record with fewer than three fields or a field without "#" is
// skipped; records past kMaxUpdateLogRecords are dropped.
UpdateLog ParseUpdateLog(std::string_view bytes);
// "2017.11.1 Datum:2020-11-17 Ny rutin": the action cut at kUpdateLogListActionLength characters.
std::string UpdateLogListLine(const UpdateLogRecord& record);
// The record's details: version, date and the whole action on lines of their own.
std::string UpdateLogDetails(const UpdateLogRecord& record);
// "<bars - 2> st uppdateringar".
std::string UpdateLogCountText(const UpdateLog& log);

// ---- Where the check asks and downloads (settings of the registry store) ----------------------

inline constexpr char kUpdateSiteValue[] = "UpdateSite";  // base address: scheme and host
inline constexpr char kUpdateTimeoutValue[] = "UpdateTimeout";  // seconds per check or log request
inline constexpr char kInstallerTimeoutValue[] = "UpdateDownloadTimeout";  // seconds for the installer
inline constexpr long kDefaultUpdateTimeoutSeconds = 10;
inline constexpr long kDefaultInstallerTimeoutSeconds = 600;
// The maker's Ed25519 public key (PEM) in the program folder; an installer must carry its
// signature before it is started.
inline constexpr char kUpdateKeyFileName[] = "QN7update.pem";

// The site's base address without a closing "/"; empty (no request at all) when none is set or it
// is no http or https address.
std::string UpdateSiteAddress();
// The address of a file of this release's folder on the site ("/Program/2017/" + file); empty when
// no site is set.
std::string UpdateReleaseAddress(const std::string& file);
inline constexpr char kUpdateInfoFileName[] = "Infofile.txt";
inline constexpr char kUpdateNoContactText[] = "Kan inte få kontakt med internet!";
long UpdateTimeoutSeconds();
long InstallerTimeoutSeconds();
// TMP; the system's temporary folder where TMP is not set.
std::filesystem::path UpdateTempBase();
// UpdateTempBase() followed by "QN7 2017".
std::filesystem::path UpdateDownloadFolder();

// The maker's public key as the program folder holds it; empty when there is none.
std::string UpdateSigningKey();
// Removes the file; false when it is there and stays there.
bool RemoveUpdateFile(const std::filesystem::path& file);
// Downloads the address into the file through the platform's web requests: true when the whole
// answer arrived and lies in the file. No address, no answer or a failure status is false.
bool DownloadUpdateFile(const std::string& address, const std::filesystem::path& file, long timeoutSeconds);
// The folder made ready (only the user's own, see MakePrivateFolder) for a fresh copy of `name`
// and an old copy removed: the copy's path. Raises 75 when either fails.
std::filesystem::path PrepareUpdateCopy(const std::filesystem::path& folder, const char* name);

// The Swedish letters that UTF-8 text shows when read as single bytes ("Ã¥") put back ("å").
std::string MendSwedishLetterPairs(std::string text);

}  // namespace qn7
