#pragma once
// The file-system attributes of an existing file or folder, as far as the program asks for them:
// may it be overwritten (not read-only) and is it a folder.
#include <string_view>

namespace qn7 {

struct FileInformationRecord {
  bool ReadOnly = false;
  bool IsDirectory = false;
};

// Fills the record from the attributes of `path` (names matched without regard to case) and
// returns true. When they cannot be read, returns false and leaves the record as it was.
bool GetFileInformation(std::string_view path, FileInformationRecord& info);

}  // namespace qn7
