// Values the settings take from the system: where the program lies, the user's language and
// country, and the signs the user's numbers are written with.
#include <filesystem>
#include <string>
#include <system_error>

#include "common/program_end.h"
#include "common/registry_helpers.h"
#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/locale_signs.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/curt.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"
#include "settings/settings_startup.h"

namespace qn7 {

std::string LStringsText(const ProgramSettings& settings, int n) {
  if (!settings.HasLanguage()) return {};
  return settings.Language().LStrings(static_cast<Integer>(n));
}

namespace {

constexpr const char* kProgramCurrency = "kr";

std::string CurrentWorkingFolder() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

bool IsExistingFile(const std::string& path) {
  if (path.empty()) return false;
  return std::filesystem::is_regular_file(StatusNoCase(ToNativePath(path)));
}

// Where the program file's name begins in a path (after its separator), compared in upper
// case; npos when the path does not hold it.
std::size_t ProgramFileNamePos(const std::string& path) {
  const std::string upper = UCase(path);
  const std::string name = kProgramFileName;
  for (const char* sep : {"\\", "/"}) {
    const std::size_t p = upper.find(sep + name);
    if (p != std::string::npos) return p;
  }
  return std::string::npos;
}

// A network location ("\\server\share" as stored on Windows, "//server/share" here): its
// registration is left to the user.
bool IsNetworkPath(const std::string& path) {
  return (!path.empty() && path[0] == '\\') || path.rfind("//", 0) == 0;
}

}  // namespace

void ProgramSettings::GetSystemValues() {
  SROOTDIRTOT = GetRegString(HKEY_LOCAL_MACHINE, kAppPathKey, "");
  if (SROOTDIRTOT.empty()) SROOTDIRTOT = CurrentWorkingFolder();

  if (IsExistingFile(SROOTDIRTOT)) {
    const std::size_t p = ProgramFileNamePos(SROOTDIRTOT);
    SROOTDIR = p != std::string::npos ? SROOTDIRTOT.substr(0, p) : SROOTDIRTOT;
  } else {
    SROOTDIR = CurrentWorkingFolder();
    SROOTDIRTOT = SROOTDIR + "/" + kProgramFileName;
    for (;;) {
      if (!IsNetworkPath(SROOTDIR)) {
        SetRegString(HKEY_LOCAL_MACHINE, kAppPathKey, "", SROOTDIRTOT);
        break;
      }
      const std::optional<std::string> typed = ShowCurt(SROOTDIRTOT);
      if (!typed) break;
      SROOTDIRTOT = *typed;
      const std::size_t p = ProgramFileNamePos(SROOTDIRTOT);
      if (p == std::string::npos) break;
      SROOTDIR = SROOTDIRTOT.substr(0, p);
    }
  }

  const HostLocale locale = CurrentHostLocale();
  // The program prices in kronor in every language: its tariffs and prices are Swedish, so an
  // English machine's "$" would name a currency no figure is in.
  SCURRENCY = kProgramCurrency;
  SLANGUAGE = HostLanguageName();
  if (const std::size_t p = SLANGUAGE.find(" ("); p != std::string::npos) SLANGUAGE.erase(p);
  CheckName(SLANGUAGE);
  ICOUNTRY = locale.countryCode;
  CheckName(ICOUNTRY);
  SMONTHOUSANDSEP = locale.monThousand;
  SMONDECIMALSEP = locale.monDecimal;
  // Kept for completeness; nothing in the program reads them.
  SNATIVELANGNAME = locale.languageName;
  SABBREVLANGNAME = UCase(locale.languageCode);
  SABBREVCTRYNAME = locale.territory;
  IDEFAULTCOUNTRY = locale.countryCode;

  STHOUSAND = GetRegString(HKEY_CURRENT_USER, kInternationalKey, "sThousand");
  SDECIMAL = GetRegString(HKEY_CURRENT_USER, kInternationalKey, "sDecimal");
  SDECIMALINV = SDECIMAL == "," ? "." : SDECIMAL == "." ? "," : "";
}

void ProgramSettings::CheckName(std::string& name) {
  const std::size_t p = name.find('(');
  if (p != std::string::npos && p > 0) name.erase(p);
  if (name.empty()) name = "English";
}

void ProgramSettings::CheckNumSign() {
  if (STHOUSAND != SDECIMAL) return;
  if (MsgBox(LStringsText(*this, 27), vbYesNo, LStringsText(*this, 28)) == vbNo)
    EndProgram("decimal and thousands signs are equal");
  if (SDECIMAL != " ") {
    STHOUSAND = " ";
    SetRegString(HKEY_CURRENT_USER, kInternationalKey, "sThousand", STHOUSAND);
  } else {
    SDECIMAL = ",";
    SDECIMALINV = ".";
    SetRegString(HKEY_CURRENT_USER, kInternationalKey, "sDecimal", SDECIMAL);
  }
}

void ProgramSettings::ApplyNumberSigns() {
  const HostLocale host = CurrentHostLocale();
  const HostLocale used = NumberSignsForLanguage(host, DefinedLanguage());
  if (used.decimal == host.decimal && used.thousand == host.thousand) {
    // The locale's own signs, as the system values read them (CheckNumSign may have mended them).
    STHOUSAND = GetRegString(HKEY_CURRENT_USER, kInternationalKey, "sThousand");
    SDECIMAL = GetRegString(HKEY_CURRENT_USER, kInternationalKey, "sDecimal");
    SMONTHOUSANDSEP = host.monThousand;
    SMONDECIMALSEP = host.monDecimal;
  } else {
    STHOUSAND = used.thousand;
    SDECIMAL = used.decimal;
    SMONTHOUSANDSEP = used.monThousand;
    SMONDECIMALSEP = used.monDecimal;
  }
  SDECIMALINV = SDECIMAL == "," ? "." : SDECIMAL == "." ? "," : "";

  LocaleSigns signs = currentLocaleSigns();
  // An unreadable sign leaves the conversions as they were rather than without a decimal sign.
  if (!SDECIMAL.empty()) signs.decimal = SDECIMAL;
  signs.thousands = STHOUSAND;
  if (!SMONDECIMALSEP.empty()) signs.monDecimal = SMONDECIMALSEP;
  signs.monThousands = SMONTHOUSANDSEP;
  setLocaleSigns(signs);
}

}  // namespace qn7
