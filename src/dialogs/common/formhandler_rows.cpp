#include "dialogs/common/formhandler_rows.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "common/path_helpers.h"
#include "common/text_lines.h"
#include "platform/atomic_file.h"
#include "runtime/runtime_error.h"

namespace qn7 {

std::optional<LanguageFileRow> LanguageFileRowOf(std::string_view line) {
  const std::size_t a = line.find('<');
  const std::size_t b = line.find('>');
  const std::size_t c = line.find("</>");
  if (a == std::string_view::npos || b == std::string_view::npos || c == std::string_view::npos) return std::nullopt;
  if (b <= a || c <= b) return std::nullopt;
  return LanguageFileRow{std::string(line.substr(a + 1, b - a - 1)), std::string(line.substr(b + 1, c - b - 1))};
}

std::vector<LanguageFileRow> WithoutSameRows(const std::vector<LanguageFileRow>& rows) {
  std::vector<LanguageFileRow> kept;
  kept.reserve(rows.size());
  for (const LanguageFileRow& row : rows) {
    bool seen = false;
    for (const LanguageFileRow& earlier : kept)
      if (earlier == row) seen = true;
    if (!seen) kept.push_back(row);
  }
  return kept;
}

bool WriteFileWithoutSameRows(const std::string& file) {
  if (!FileExists(file)) return false;
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<LanguageFileRow> rows;
  for (const std::string& line : SplitTextLines(text))
    if (std::optional<LanguageFileRow> row = LanguageFileRowOf(line)) rows.push_back(std::move(*row));
  std::string out;
  for (const LanguageFileRow& row : WithoutSameRows(rows)) out += "<" + row.key + ">" + row.value + "</>\r\n";
  if (!WriteFileAtomically(file + "1", out)) Raise(Err::PathFileAccessError);
  return true;
}

}  // namespace qn7
