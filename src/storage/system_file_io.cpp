#include "storage/system_file_io.h"

#include <filesystem>
#include <system_error>

#include "common/path_helpers.h"
#include "common/runtime/file_io.h"
#include "common/runtime/runtime_error.h"

namespace qn7 {

namespace system_file_detail {

int OpenForReading(const std::string& path) {
  const int fileNumber = FreeFile();
  Open(path, OpenMode::Binary, fileNumber, OpenAccess::Read);
  return fileNumber;
}

void CloseQuietly(int fileNumber) {
  try {
    Close(fileNumber);
  } catch (const RuntimeError&) {
  }
}

}  // namespace system_file_detail

void WriteSystemFile(const std::string& path, const std::function<void(int fileNumber)>& body, OpenMode mode) {
  const std::filesystem::path target(path);
  const std::filesystem::path temp = TempPathBeside(target);
  const int fileNumber = FreeFile();
  try {
    Open(temp.string(), mode, fileNumber, mode == OpenMode::Binary ? OpenAccess::ReadWrite : OpenAccess::Default);
    body(fileNumber);
    Close(fileNumber);
    std::filesystem::rename(temp, target);
  } catch (...) {
    system_file_detail::CloseQuietly(fileNumber);
    std::error_code ignore;
    std::filesystem::remove(temp, ignore);
    throw;
  }
}

}  // namespace qn7
