/*
 * Gives the running program's version numbers, turns them into the texts of the about box and the
 * start form, and filters the product's web address from the registry. The numbers come from build
 * macros unless an override is set. Both line builders take them as a ProgramVersionInfo instead
 * of fetching them, so they work on whatever numbers the caller hands in. The build date travels
 * along as ready text in Comments.
 */
#include "settings/program_version.h"

#include <array>
#include <cctype>

#include "common/registry_helpers.h"
#include "settings/form_translation.h"

// The build passes these to this file alone, so that a new build day recompiles nothing else.
#ifndef QN7_RELEASE_MINOR
#define QN7_RELEASE_MINOR 1
#endif
#ifndef QN7_RELEASE_REVISION
#define QN7_RELEASE_REVISION 0
#endif
#ifndef QN7_BUILD_YEAR
#define QN7_BUILD_YEAR 2017
#define QN7_BUILD_MONTH 1
#define QN7_BUILD_DAY 1
#endif

namespace qn7 {

namespace {

// Held inside a function so that it exists from its first use, whatever order the program's static
// objects are set up in.
std::optional<ProgramVersionInfo>& VersionOverride() {
  static std::optional<ProgramVersionInfo> version;
  return version;
}

}  // namespace

ProgramVersionInfo RunningProgramVersion() {
  if (VersionOverride()) return *VersionOverride();
  // A number outside 0..32767 stops the build here with a readable message.
  static_assert(QN7_RELEASE_MINOR >= 0 && QN7_RELEASE_MINOR <= 32767, "the minor number is a 16-bit Integer");
  static_assert(QN7_RELEASE_REVISION >= 0 && QN7_RELEASE_REVISION <= 32767, "the revision is a 16-bit Integer");
  return ProgramVersionInfo{kProgramEdition, QN7_RELEASE_MINOR, QN7_RELEASE_REVISION,
                            BuildDateComment(QN7_BUILD_YEAR, QN7_BUILD_MONTH, QN7_BUILD_DAY)};
}

void SetProgramVersionOverride(const std::optional<ProgramVersionInfo>& version) { VersionOverride() = version; }

std::string BuildDateComment(int year, int month, int day) {
  static constexpr std::array<const char*, 12> kMonths = {"jan", "feb", "mar", "apr", "maj", "jun",
                                                          "jul", "aug", "sep", "okt", "nov", "dec"};
  // Keeps month - 1 inside the twelve entries: 12 reads index 11, while 0 or 13 gives an empty
  // text.
  if (month < 1 || month > 12) return {};
  return std::to_string(year) + " " + kMonths[month - 1] + " " + std::to_string(day);
}

AboutVersionLines AboutBoxVersionLines(const ProgramVersionInfo& version) {
  const std::string revision = std::to_string(version.Revision);
  // Test (minor 0) and internal (minor 999) releases show a fixed label, not the edition.
  if (version.Minor == 0) return {"2016 Beta:" + revision, version.Comments};
  if (version.Minor == 999) return {"2016 Alfa:" + revision, version.Comments};
  // Major 2017, minor 1 and revision 0 give "2017:1:0".
  return {std::to_string(version.Major) + ":" + std::to_string(version.Minor) + ":" + revision,
          "Datum: " + version.Comments};
}

StartVersionLines StartFormVersionLines(const ProgramVersionInfo& version, const std::string& updateText,
                                        const std::string& createdWord) {
  const std::string revision = std::to_string(version.Revision);
  if (version.Minor == 999)
    return {"Version 2016Alfa:" + revision, "Intern förversion, skapad " + version.Comments};
  if (version.Minor == 0) return {"Version 2016Beta:" + revision, "Testutgåva, skapad " + version.Comments};
  return {"Version " + std::to_string(version.Major) + ":" + std::to_string(version.Minor) + ":" + revision,
          updateText.empty() ? createdWord + " " + version.Comments : updateText};
}

std::string WebAddressOrEmpty(const std::string& address) {
  std::string scheme;
  // Without a colon, find gives npos and the whole text becomes the scheme; the "://" test below
  // then turns it down.
  for (char c : address.substr(0, address.find(':'))) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool web = (scheme == "http" || scheme == "https") && address.find("://") == scheme.size();
  return web && address.size() > scheme.size() + 3 ? address : std::string();
}

std::string ProductWebAddress() {
  return WebAddressOrEmpty(GetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage"));
}

std::string ProductLinkCaption(const std::string& address) {
  const std::string site = CaptionByLanguage("QN7:s hemsida", "The QN7 website");
  return address.empty() ? site : site + " " + address;
}

}  // namespace qn7
