#include "dialogs/common/first_window_dialog.h"

#include <filesystem>
#include <system_error>

#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "common/registry_helpers.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

bool ListableRootFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  const std::filesystem::path p = ResolvePathNoCase(ToNativePath(folder));
  if (!std::filesystem::is_directory(p, ec)) return false;
  std::filesystem::directory_iterator it(p, ec);
  return !ec;
}

bool IsNetworkDriveText(const std::string& text) { return text.rfind("\\\\", 0) == 0 || text.rfind("//", 0) == 0; }

}  // namespace

std::optional<std::string> FirstWindowDriveOf(const std::string& text) {
  if (text.size() >= 2 && text[1] == ':') return text.substr(0, 1);
  const std::size_t colon = text.find(':');
  if (colon != std::string::npos) return text.substr(0, colon);
  if (text.find("\\\\") == std::string::npos) return std::nullopt;
  // Positions count from 1 as the rule is told: the share ends at the "\" after the one found
  // at or after position 3.
  const std::size_t k = text.find('\\', 2);
  if (k == std::string::npos) return std::nullopt;
  const std::size_t m = text.find('\\', k + 1);
  if (m == std::string::npos) return text;
  return text.substr(0, m);
}

FirstWindowDriveTyped FirstWindowDriveTypedAt(const std::string& driveText) {
  FirstWindowDriveTyped typed;
  const std::string p = driveText + ":\\";
  if (IsNetworkDriveText(p)) {
    typed.network = true;
    return typed;
  }
  if (ListableRootFolder(p)) {
    typed.folder = p;
  } else if (!driveText.empty() && driveText[0] == '/' && ListableRootFolder(driveText)) {
    typed.folder = driveText;
  }
  return typed;
}

std::optional<std::string> FirstWindowNetworkFolder(const std::string& driveText) {
  if (!ListableRootFolder(driveText)) return std::nullopt;
  return driveText;
}

bool FirstWindowSwedishInUse(const ProgramSettings& settings) {
  return LCase(settings.Language().DefinedLanguage) == "svenska";
}

bool FirstWindowFlagClick(ProgramSettings& settings, int index) {
  const bool swedish = FirstWindowSwedishInUse(settings);
  const char* next = nullptr;
  // The English frame also stands for a system language without texts of its own, which the
  // start would otherwise replace by Swedish: the English flag then makes the choice English.
  if (index == 0 && !NamesEqualNoCase(settings.Language().DefinedLanguage, "ENGLISH")) next = "ENGLISH";
  if (index == 1 && !swedish) next = "SVENSKA";
  if (next == nullptr) return false;
  settings.Language().DefinedLanguage = next;
  settings.Language().SetInitLanguage(next);
  return true;
}

void FirstWindowAcceptShownLanguage(ProgramSettings& settings) {
  if (!FirstWindowSwedishInUse(settings) && !NamesEqualNoCase(settings.Language().DefinedLanguage, "ENGLISH"))
    settings.Language().DefinedLanguage = "ENGLISH";
}

std::string FirstWindowOk(ProgramSettings& settings, const std::string& rootDir, bool makeDefault) {
  FirstWindowAcceptShownLanguage(settings);
  if (makeDefault) {
    settings.SROOTDIR = rootDir;
    // The program file's path in the folder's own way of writing paths.
    const char separator = rootDir.find('\\') != std::string::npos && rootDir.find('/') == std::string::npos ? '\\' : '/';
    settings.SROOTDIRTOT = rootDir + separator + kFirstWindowProgramFile;
    SetRegString(HKEY_LOCAL_MACHINE, kFirstWindowAppPathKey, "", settings.SROOTDIRTOT);
  }
  return kFirstWindowSelected;
}

}  // namespace qn7
