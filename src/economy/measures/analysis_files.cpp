/*
 * Writes and reads one analysis record through its FileHandler, called with 0 to write and 1 to
 * read, inside the system file helpers that supply the file number. Both directions first pin the
 * file version in the shared program settings and put the former one back on leaving. Failures
 * caught here become a message box and a false return.
 */
#include "economy/measures/analysis_files.h"

#include <filesystem>
#include <system_error>

#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "settings/program_settings.h"
#include "settings/refused_file_text.h"
#include "settings/settings_state.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace {

// The record holds the catalogue only for files older than the analysis files: a file is
// written and read alike whatever project was read last.
constexpr Long kAnalysisFileVersion = 201705;

// Holds the shared file version for one block. The destructor restores it on a return as well as
// on an exception; copying is barred because a second copy would restore it again at another time.
class FileVersionScope {
 public:
  FileVersionScope() : kept_(popt().FileVersion) { popt().FileVersion = kAnalysisFileVersion; }
  ~FileVersionScope() { popt().FileVersion = kept_; }
  FileVersionScope(const FileVersionScope&) = delete;
  FileVersionScope& operator=(const FileVersionScope&) = delete;

 private:
  Long kept_;
};

void Report(const std::string& what, const std::string& path) { MsgBox(what + "\n" + path, vbExclamation, "ERROR"); }

}  // namespace

bool SaveAnalysis(TotalAnalysClass& analys, Integer, const std::string& path) {
  const FileVersionScope version;
  try {
    WriteSystemFile(path, [&](int fileNumber) { analys.FileHandler(0, fileNumber); });
  } catch (const RuntimeError& e) {
    Report(e.Description(), path);
    return false;
  } catch (const std::filesystem::filesystem_error& e) {
    Report(e.what(), path);
    return false;
  }
  return true;
}

bool LoadAnalysis(TotalAnalysClass& analys, Integer, const std::string& path) {
  std::error_code ec;
  // The overload with an error code does not throw, so a path that cannot be examined, like a
  // directory, ends up as "file not found". The RuntimeError below is built only for its text.
  if (!std::filesystem::is_regular_file(path, ec)) {
    Report(RuntimeError(Err::FileNotFound).Description(), path);
    return false;
  }
  const FileVersionScope version;
  try {
    ReadSystemFile(path, [&](int fileNumber) { analys.FileHandler(1, fileNumber); });
  } catch (const RuntimeError& e) {
    // RefusedFileText has the first say. If it returns an empty text, the error's own description
    // is shown with the path; otherwise its text stands alone.
    const std::string refused = RefusedFileText(e, path, {});
    if (refused.empty()) Report(e.Description(), path);
    else MsgBox(refused, vbExclamation);
    return false;
  }
  return true;
}

}  // namespace qn7
