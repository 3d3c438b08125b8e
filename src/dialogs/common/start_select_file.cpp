#include "dialogs/common/start_select_file.h"

#include <filesystem>
#include <system_error>

#include "common/path_helpers.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/installed_versions.h"
#include "settings/settings_startup.h"
#include "common/registry_helpers.h"

namespace qn7 {

namespace {

bool IsListableFolder(const std::string& text) {
  std::error_code ec;
  return !text.empty() && std::filesystem::is_directory(std::filesystem::path(text), ec);
}

void DeleteSettingsFile() {
  // The settings file lives in the user's configuration folder; the copy shipped beside the
  // program is the program's own and stays.
  std::error_code ec;
  const std::filesystem::path ini = FindFileNoCase(UserSettingsFolder(), "qn7.ini");
  if (!ini.empty() && std::filesystem::is_regular_file(ini, ec)) std::filesystem::remove(ini, ec);
}

}  // namespace

Integer ANTALBOKSTÄVER(const std::string& A, const std::string& B) {
  const Long L = std::min(Len(A), Len(B));
  const std::string a = UCase(A + "aaaa");
  const std::string b = UCase(B + "bbbb");
  if (Mid(a, 1, 1) != Mid(b, 1, 1)) return 0;
  Long n = 1;
  do {
    ++n;
  } while (n < L + 2 && Mid(a, n, 1) == Mid(b, n, 1));
  return static_cast<Integer>(std::min<Long>(n, 32767));
}

int BestMatchIndex(const std::vector<std::string>& entries, const std::string& missingName) {
  if (entries.empty()) return -1;
  // A name sought by pattern ("37409*.clm", a site's climate) is the file of one thing: an entry
  // of the pattern is that file, and another is not, however many of its first letters agree
  // (the file of the next site). None is then chosen for the user.
  if (missingName.find_first_of("*?") != std::string::npos) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (MatchesPatternNoCase(entries[i], missingName)) return static_cast<int>(i);
    return -1;
  }
  int best = 0;
  Integer bestScore = ANTALBOKSTÄVER(missingName, entries[0]);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Integer score = ANTALBOKSTÄVER(missingName, entries[i]);
    if (score > bestScore) {
      best = static_cast<int>(i);
      bestScore = score;
    }
    if (entries[i] == missingName) return static_cast<int>(i);
  }
  return best;
}

FolderRuleStep FolderRule(const std::string& dirPathText, const std::string& missingName) {
  FolderRuleStep step;
  const Long at = missingName.empty() ? 0 : InStr(dirPathText, missingName);
  if (at == 0) {
    if (!IsListableFolder(dirPathText)) return step;
    std::string folder = dirPathText;
    step.kind = FolderRuleStep::Kind::PointAt;
    step.folder = FolderOrCurrent(folder);
    return step;
  }
  std::string folder = Left(dirPathText, at - 1);
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  if (!IsListableFolder(folder)) return step;
  step.kind = FolderRuleStep::Kind::PointAt;
  step.folder = folder;
  return step;
}

std::string FolderOfChosenFile(const std::string& path, std::string& listedName) {
  listedName.clear();
  if (path.find_first_of("/\\") == std::string::npos) return {};
  try {
    listedName = Dir(path);
  } catch (const RuntimeError&) {
    listedName.clear();
  }
  if (listedName.empty()) listedName = GetFileNamePart(path);
  const Long at = InStrRev(path, listedName, -1, CompareMethod::Text);
  if (at <= 1) return {};
  std::string folder = Left(path, at - 1);
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

int LanguageFlagIndex(const std::string& definedLanguage) {
  const std::string name = UCase(definedLanguage);
  if (name == "SVENSKA" || name == "SWEDISH") return 1;
  if (name == "ENGLISH") return 0;
  if (name == "DEUSCH") return 2;
  std::string folder = settingsStartupState().Ps_TempFolder;
  if (folder.empty()) folder = GetTempFolder();
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  try {
    const int fn = FreeFile();
    Open(folder + "Language_Error.Err", OpenMode::Append, fn);
    Print(fn, {"Date" + Format(Now(), "Short Date") + " No knowledge of you language:" + name});
    Close(fn);
  } catch (const RuntimeError&) {
    // The record is a courtesy to the maker; the window goes on without it.
  }
  return -1;
}

void ResetProgramTraces() {
  QN7_Enviroment environment;
  for (Integer index = 1; index <= 5; ++index) environment.ProgramVersionDelete(index, 3);
  DeleteSettingsFile();
}

void ResetAllProgramTraces() {
  QN7_Enviroment environment;
  environment.Tellvara_Delete();
  DeleteSettingsFile();
}

}  // namespace qn7
