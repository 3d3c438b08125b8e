/*
 * Chooses the folder holding the start file, with wsx before programDir, and turns its six fields
 * into names and full paths. ReadStartFile relies on StartFileFolder for the choice, then reads
 * name and file alternately. When there is no such folder, or reading raises a RuntimeError, the
 * caller gets the three built-in names with empty paths instead.
 */
#include "settings/start_file.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

bool HoldsStartFile(const std::string& folder) {
  if (folder.empty()) return false;
  const fs::path p = FindFileNoCase(ToNativePath(folder), kStartFileName);
  std::error_code ec;
  // With the error_code argument a file system failure counts as "no start file" and does not
  // throw.
  return !p.empty() && fs::is_regular_file(p, ec);
}

// The folder, a separator and the field, as the start panel's paths are made: a field that is
// already a full path is still put below the folder.
std::string InFolder(const std::string& folder, const std::string& field) {
  // back() needs a folder that is not empty; StartFileFolder's answer, once tested for empty,
  // meets that.
  const char last = folder.back();
  return (last == '/' || last == '\\') ? folder + field : folder + "/" + field;
}

TypeBuildingStart BuiltIn(const std::string (&builtIn)[3]) {
  TypeBuildingStart s;
  s.File1N = builtIn[0];
  s.File2N = builtIn[1];
  s.File3N = builtIn[2];
  return s;
}

}  // namespace

std::string StartFileFolder(const std::string& programDir, const std::string& wsx) {
  if (HoldsStartFile(wsx)) return wsx;
  if (HoldsStartFile(programDir)) return programDir;
  return {};
}

TypeBuildingStart ReadStartFile(const std::string& programDir, const std::string& wsx,
                                const std::string (&builtIn)[3]) {
  const std::string folder = StartFileFolder(programDir, wsx);
  if (folder.empty()) return BuiltIn(builtIn);
  const std::string path = FindFileNoCase(ToNativePath(folder), kStartFileName).string();
  const int fn = FreeFile();
  TypeBuildingStart s;
  try {
    Open(path, OpenMode::Input, fn);
    std::string* fields[6] = {&s.File1N, &s.File1F, &s.File2N, &s.File2F, &s.File3N, &s.File3F};
    for (int i = 0; i < 6; ++i) {
      Input(fn, *fields[i]);
      // Fields 1, 3 and 5 are the files; the names at 0, 2 and 4 stay as read.
      if (i % 2 == 1) *fields[i] = InFolder(folder, *fields[i]);
    }
    Close(fn);
  } catch (const RuntimeError& e) {
    Close(fn);
    MsgBox(path + "\r" + e.Description() + "\r" + "The built-in type buildings are used.", vbOKOnly + vbExclamation);
    // Fields already read into s are dropped, so names from the file never mix with built-in ones.
    return BuiltIn(builtIn);
  }
  s.StartFile = path;
  return s;
}

}  // namespace qn7
