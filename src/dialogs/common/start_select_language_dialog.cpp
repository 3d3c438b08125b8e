/*
 * Lists the languages a folder offers, picks the entry and flag to show, and writes the window's
 * outcome into the language and settings objects. No function keeps state of its own: what passes
 * between them is the entry, which is a file name without its extension, and the folder text. The
 * answers use two separate slots: OK writes to the settings object, a closed window to the
 * language object, and in both an answer already there stays.
 */
#include "dialogs/common/start_select_language_dialog.h"

#include <filesystem>
#include <system_error>

#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "common/path_helpers.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

constexpr char kLanguageExtension[] = ".cod";

// Without the separator, "C:/Lang" would be searched as "C:/Lang*.cod", beside the folder instead
// of inside it. An empty folder stays empty, which leaves the bare pattern "*.cod".
std::string LanguageFolderWithSeparator(const std::string& folder) {
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder;
  return folder + "/";
}

}  // namespace

std::vector<std::string> LanguageFileEntries(const std::string& folder) {
  std::vector<std::string> entries;
  try {
    // The first call starts the listing and the bare Dir() continues it, so nothing inside the
    // loop may start another listing. An empty name ends it.
    for (std::string name = Dir(LanguageFolderWithSeparator(folder) + "*" + kLanguageExtension); !name.empty(); name = Dir()) {
      const std::size_t cut = LCase(name).find(kLanguageExtension);
      entries.push_back(cut == std::string::npos ? name : name.substr(0, cut));
    }
  } catch (const RuntimeError&) {
    // A folder that cannot be listed holds no language for the list.
  }
  return entries;
}

int PreselectedLanguage(const std::vector<std::string>& entries, const std::string& settingsLanguage) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == settingsLanguage) return static_cast<int>(i);
  return 0;
}

int LanguageFlag(const std::string& entry) {
  const std::string upper = UCase(entry);
  if (upper == "SVENSKA") return kFlagSwedish;
  if (upper == "DEUTSCHT") return kFlagGerman;
  return kFlagBritish;
}

void HighlightLanguage(Language& language, const std::string& entry) { language.SetInitLanguage(entry); }

std::string LanguageFolderOf(const std::string& text, std::string* fileName) {
  if (fileName != nullptr) fileName->clear();
  if (text.empty()) return text;
  // With the error code the file test does not throw: a path that is only half typed simply counts
  // as no file, and the text stays.
  std::error_code ec;
  const std::filesystem::path p = ResolvePathNoCase(ToNativePath(text));
  if (!std::filesystem::is_regular_file(p, ec)) return text;
  if (fileName != nullptr) *fileName = p.filename().string();
  // Cut from the text as typed, not from the resolved path, so the user's own spelling of the
  // folder survives. The loop below stops at one character, which keeps a root "/".
  std::string folder = GetPathPart(text);
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

void StartSelectLanguage_ok(Language& language, ProgramSettings& settings, const std::string& entry,
                            const std::string& folder) {
  language.DefinedLanguage = entry;
  if (settings.HasAdress()) settings.Adress().Language().Dir = folder;
  if (settings.AnserString.empty()) settings.AnserString = kStartSelectLanguageOk;
}

void StartSelectLanguage_Closed(Language& language, const char* code) {
  if (language.AnserString.empty()) language.AnserString = code;
}

}  // namespace qn7
