#pragma once
// Reading members of a zip archive (.xlsx, .docx) through the unzip tool.
#include <stdio.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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

}  // namespace qn7::test
