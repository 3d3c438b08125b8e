#pragma once
// Whole files as byte strings.
#include <filesystem>
#include <fstream>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace qn7::test {

// The file's bytes; empty when it cannot be read.
// In blocks: the tests compile unoptimised, where a character iterator costs a call per byte, and
// some tests read a project file after every edit.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block), in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Replaces the file's content with the bytes.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same, making the folders on the way first.
inline void WriteFileMakingFolders(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  WriteFile(path, bytes);
}

// Every file below `folder`, by its path relative to it, with its bytes: two listings are equal
// when no file was made, removed or changed in between.
inline std::map<std::string, std::string> FolderListing(const std::filesystem::path& folder) {
  std::map<std::string, std::string> listing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) listing[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path());
  return listing;
}

}  // namespace qn7::test
