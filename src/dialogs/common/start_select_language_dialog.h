#pragma once
// The logic of the language file choice window StartSelectLanguage: the languages of a folder's
// language files, the one preselected, the flag of a language, the folder left by a typed or
// browsed file path, and the answers the window leaves in the language and settings objects.
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Language;
class ProgramSettings;

// Answer codes; "¤" is the currency sign.
inline constexpr char kStartSelectLanguageOk[] = "\xC2\xA4OK";
inline constexpr char kStartSelectLanguageUnload[] = "\xC2\xA4Unload";
inline constexpr char kStartSelectLanguageTerminated[] = "\xC2\xA4Terminated";

// Flags, as the window's picture indexes.
inline constexpr int kFlagBritish = 0;
inline constexpr int kFlagSwedish = 1;
inline constexpr int kFlagGerman = 2;

// The language files of the folder ("*.cod", any case) in the folder listing's order, each as its
// name up to ".cod" (found without regard to case, so "ENGLISH.COD" lists as "ENGLISH").
std::vector<std::string> LanguageFileEntries(const std::string& folder);

// The entry equal to the settings' language (exact); 0 when none is.
int PreselectedLanguage(const std::vector<std::string>& entries, const std::string& settingsLanguage);

// The flag a list entry shows.
int LanguageFlag(const std::string& entry);

// A list entry highlighted: the start-up texts of that language.
void HighlightLanguage(Language& language, const std::string& entry);

// The folder text after an edit: a text naming a file is cut back to that file's folder; any
// other text stays. The file's name as the listing gives it goes to *fileName when asked for.
std::string LanguageFolderOf(const std::string& text, std::string* fileName = nullptr);

// OK: the language and the language files' folder; "¤OK" into the settings' answer slot unless
// it holds an answer already.
void StartSelectLanguage_ok(Language& language, ProgramSettings& settings, const std::string& entry,
                            const std::string& folder);

// The window went without an answer: "¤Unload" (closed) or "¤Terminated" (destroyed) into the
// language's answer slot unless it holds one already.
void StartSelectLanguage_Closed(Language& language, const char* code);

}  // namespace qn7
