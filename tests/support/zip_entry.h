#pragma once
// Reading members of a zip archive (.xlsx, .docx) through the unzip tool.
#include <stdio.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace qn7::test {

inline bool UnzipToolAvailable() { return std::system("unzip -v >/dev/null 2>&1") == 0; }

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// True when unzip finds the archive whole (every member's checksum right).
inline bool ZipArchiveIsValid(const std::filesystem::path& archive) {
  return std::system(("unzip -tq " + ShellQuoted(archive.string()) + " >/dev/null 2>&1").c_str()) == 0;
}

// The member's bytes; nothing when the archive or the member cannot be read.
inline std::optional<std::string> ZipMember(const std::filesystem::path& archive, const std::string& member) {
  const std::string command = "unzip -p " + ShellQuoted(archive.string()) + " " + ShellQuoted(member) + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
  if (::pclose(pipe) != 0) return std::nullopt;
  return bytes;
}

// The members' bytes, in the order asked, as ZipMember reads each: taken out at one run of unzip
// into a folder of their own where the archive holds them all whole, else one at a time. Each run
// of the tool costs a shell and an unzip started, more than the reading.
inline std::vector<std::optional<std::string>> ReadZipMembers(const std::filesystem::path& archive,
                                                          const std::vector<std::string>& members) {
  namespace fs = std::filesystem;
  std::vector<std::optional<std::string>> found;
  std::string folder = (fs::temp_directory_path() / "qn7-zip-XXXXXX").string();
  if (::mkdtemp(folder.data()) != nullptr) {
    std::string command = "unzip -qq " + ShellQuoted(archive.string());
    for (const std::string& member : members) command += " " + ShellQuoted(member);
    command += " -d " + ShellQuoted(folder) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) {
      for (const std::string& member : members) {
        std::ifstream in(fs::path(folder) / member, std::ios::binary);
        if (!in) break;
        found.emplace_back(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
      }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (found.size() == members.size()) return found;
  }
  found.clear();
  for (const std::string& member : members) found.push_back(ZipMember(archive, member));
  return found;
}

}  // namespace qn7::test
