#pragma once
// Start-up window captions as a test records them, without the data-file finder's own progress:
// its "File (nr ..." text and the empty caption (or skipped note) that ends it.
#include <string>
#include <vector>

namespace qn7::test {

inline std::vector<std::string> WithoutFinderProgress(const std::vector<std::string>& captions) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (captions[i].starts_with("File (nr ")) {
      if (i + 1 < captions.size() && (captions[i + 1].empty() || captions[i + 1].starts_with("File (nr "))) ++i;
      continue;
    }
    kept.push_back(captions[i]);
  }
  return kept;
}

}  // namespace qn7::test
