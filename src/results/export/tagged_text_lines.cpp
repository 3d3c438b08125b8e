/*
 * Converts between file bytes and lines in memory, one line at a time.
 */
#include "results/export/tagged_text_lines.h"

#include <fstream>

#include "runtime/codepage.h"

namespace qn7 {

std::optional<std::vector<std::string>> ReadTaggedTextLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string raw; std::getline(in, raw);) {
    // Binary mode leaves the CR of a CR LF pair on the line, since getline removes only the LF.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    lines.push_back(Cp1252ToUtf8(raw));
  }
  return lines;
}

AtomicWriteResult WriteTaggedTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  // The last line gets its CR LF too.
  for (const std::string& line : lines) bytes += Utf8ToCp1252(line) + "\r\n";
  return WriteFileAtomically(path, bytes);
}

}  // namespace qn7
