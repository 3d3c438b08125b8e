#pragma once
// Reading zip archives: the list of their entries and the bytes of one entry written to a file.
// The archive is read as it lies; nothing in it is run or followed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qn7 {

struct ZipEntryInfo {
  std::string name;    // as stored, "/" between folders
  std::uint64_t size = 0;
  bool directory = false;
  bool link = false;   // a symbolic link as the archive's Unix attributes mark it
};

// The entries in archive order; false when the file is no readable zip archive.
bool ListZipEntries(const std::filesystem::path& archive, std::vector<ZipEntryInfo>& entries);
// Writes the entry's bytes to `target` (replaced); false when it cannot be read whole or written.
bool ExtractZipEntry(const std::filesystem::path& archive, const std::string& name, const std::filesystem::path& target);

}  // namespace qn7
