#pragma once
// The duplicate clean-up of a window's language file ("<key>text</>" rows): the rows a line
// holds, the rows left when repeats of an earlier row (same key and same text) go, and the
// cleaned copy written beside the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qn7 {

struct LanguageFileRow {
  std::string key;
  std::string value;
  friend bool operator==(const LanguageFileRow&, const LanguageFileRow&) = default;
};

// The row of a line: the key between its first "<" and its first ">", the text from there to its
// first "</>"; nullopt for a line without one of them or with them out of that order.
std::optional<LanguageFileRow> LanguageFileRowOf(std::string_view line);

// The rows in order with every later repeat of a row removed.
std::vector<LanguageFileRow> WithoutSameRows(const std::vector<LanguageFileRow>& rows);

// Writes the cleaned rows of `file` to `file` + "1", leaving `file` as it is; false (nothing
// written) when `file` does not exist. A write that fails is error 75 for the caller.
bool WriteFileWithoutSameRows(const std::string& file);

}  // namespace qn7
