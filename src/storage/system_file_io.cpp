#include "storage/system_file_io.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/path_helpers.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/atomic_file.h"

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
  // A rename would replace a file the user made read-only and turn a link into a plain file:
  // the first is refused, the second is written through to the file it points to.
  const std::filesystem::path target = FileBehindLinks(path);
  if (ExistsButMayNotBeWritten(target)) Raise(Err::PermissionDenied);
  std::error_code ec;
  const std::filesystem::file_status old = std::filesystem::status(target, ec);
  const bool hadOld = !ec && std::filesystem::exists(old);
  const std::filesystem::path temp = TempPathBeside(target);
  const int fileNumber = FreeFile();
  try {
    // Made before it is opened, so that the open finds the new name at once instead of looking
    // through the folder for another spelling of it; a failure here leaves the open to say why.
    if (mode == OpenMode::Binary) std::ofstream(temp, std::ios::binary);
    Open(temp.string(), mode, fileNumber, mode == OpenMode::Binary ? OpenAccess::ReadWrite : OpenAccess::Default);
    // The file is new and renamed into place only whole: its bytes can wait for the Close.
    if (mode == OpenMode::Binary) HoldWritesInMemory(fileNumber);
    body(fileNumber);
    Close(fileNumber);
    // Keeping the old permissions is a courtesy; a file system without them is still usable.
    if (hadOld) std::filesystem::permissions(temp, old.permissions(), ec);
    std::filesystem::rename(temp, target);
  } catch (...) {
    system_file_detail::CloseQuietly(fileNumber);
    std::error_code ignore;
    std::filesystem::remove(temp, ignore);
    throw;
  }
}

}  // namespace qn7
