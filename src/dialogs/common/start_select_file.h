#pragma once
// The logic of the missing-data-file window StartSelectFile: which file of a folder stands in best
// for the missing one, what the folder field's text points the file list at, the language flag,
// and the two resets of the program's traces.
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// The match score of candidate B against the missing name A: 0 when the first letters differ,
// else the position of the first letter that differs (letter case not counted), at most the
// shorter length + 1. "Klimat" against "klimat" scores 7, against "Klimax" 6.
Integer ANTALBOKSTÄVER(const std::string& A, const std::string& B);

// The entry to preselect: the first of the best scores, or an entry equal to the missing name
// (letter case counted) wherever it stands. A name with a wildcard takes the first entry of its
// pattern (letter case not counted) and no other. -1 for an empty list or none.
int BestMatchIndex(const std::vector<std::string>& entries, const std::string& missingName);

// What the folder field's text does to the file list.
struct FolderRuleStep {
  enum class Kind {
    PointAt,  // point the file list at `folder`
    PutBack,  // no such folder: the field takes the file list's folder back
  };
  Kind kind = Kind::PutBack;
  std::string folder;
};
// A text holding the missing name (a whole path typed or pasted) points at its part before the
// name; any other text at the folder it names when that folder can be listed.
FolderRuleStep FolderRule(const std::string& dirPathText, const std::string& missingName);

// The folder of a file chosen in the open-file dialog: the path up to the file's name as the
// folder lists it (letter case not counted), less the separator. `listedName` receives that name;
// both stay empty for a path without a folder.
std::string FolderOfChosenFile(const std::string& path, std::string& listedName);

// The flag of the user-interface language: 0 British, 1 Swedish, 2 German, -1 none. A language
// without a flag is recorded in "Language_Error.Err" in the program's temporary folder.
int LanguageFlagIndex(const std::string& definedLanguage);

// "Reset": the program's registrations of versions 1 to 5 and the user's settings file removed.
// "Reset all": the maker's whole registry key and the settings file removed. Failures say
// nothing.
void ResetProgramTraces();
void ResetAllProgramTraces();

}  // namespace qn7
