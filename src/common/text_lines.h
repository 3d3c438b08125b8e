#pragma once
// The lines of a text file read whole: each ends at a CR (a LF right after it belongs to the line
// end) or at a bare LF; a last line without an end counts, an empty one does not.
#include <string>
#include <vector>

namespace qn7 {

inline std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace qn7
