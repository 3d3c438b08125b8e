#pragma once
// A zip archive of deflated entries written as a spreadsheet or word processor saves one: a text
// of many megabytes packs into kilobytes, as in a file a colleague sends.
#include <zip.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qn7::test {

// False when the archive could not be written.
inline bool WriteDeflatedZip(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& members) {
  int error = 0;
  zip_t* z = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (z == nullptr) return false;
  for (const auto& [name, bytes] : members) {
    zip_source_t* source = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    if (source == nullptr || zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source != nullptr) zip_source_free(source);
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}

}  // namespace qn7::test
