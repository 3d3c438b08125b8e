#include "common/file_info.h"

#include <optional>

#include "runtime/file_lookup.h"
#include "platform/system_values.h"

namespace qn7 {

bool GetFileInformation(std::string_view path, FileInformationRecord& info) {
  if (path.empty()) return false;
  try {
    const std::optional<FileAttributes> attributes = FileAttributesOf(ResolvePathNoCase(ToNativePath(path)));
    if (!attributes) return false;
    const std::uint32_t word = attributes->Word();
    info.ReadOnly = (word & FILE_ATTRIBUTE_READONLY) != 0;
    info.IsDirectory = (word & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return true;
  } catch (...) {
    // Nothing the lookup raises may reach the caller: an unreadable path is simply "no answer".
    return false;
  }
}

}  // namespace qn7
