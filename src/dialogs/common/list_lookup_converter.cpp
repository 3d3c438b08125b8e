#include "dialogs/common/list_lookup_converter.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/system_values.h"

namespace qn7 {

namespace {

namespace fs = std::filesystem;

// The county endings in the files' code page.
constexpr std::string_view kConverterCountySuffix = "s l\xE4n";
constexpr std::string_view kConverterLanSuffix = " l\xE4n";
constexpr std::string_view kConverterNotFound = ",999";

std::vector<std::string> ConverterSplit(std::string_view text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    fields.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

std::string ConverterTrim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string ConverterRemoveAll(std::string text, std::string_view what) {
  if (what.empty()) return text;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

// Trimmed, every occurrence of its first character removed (the quotes of a quoted field).
std::string ConverterKey(std::string_view field) {
  const std::string trimmed = ConverterTrim(field);
  if (trimmed.empty()) return trimmed;
  return ConverterRemoveAll(trimmed, std::string_view(trimmed.data(), 1));
}

// The second tab field of the first table line that holds one of the keys and has two fields.
std::optional<std::string> ConverterLookUp(const std::vector<std::string>& table, std::string_view key,
                                           std::string_view otherKey) {
  for (const std::string& line : table) {
    if (line.find(key) == std::string::npos && line.find(otherKey) == std::string::npos) continue;
    const std::vector<std::string> fields = ConverterSplit(line, '\t');
    if (fields.size() >= 2) return fields[1];
  }
  return std::nullopt;
}

// The file's lines without their line ends; nothing when it cannot be read.
std::optional<std::vector<std::string>> ConverterReadLines(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes.substr(start, end - start));
    start = next;
  }
  return lines;
}

}  // namespace

std::optional<std::string> ConvertListLine(std::string_view line, const std::vector<std::string>& table) {
  const std::vector<std::string> fields = ConverterSplit(line, ',');
  if (fields.size() < 3) return std::nullopt;
  const std::string key1 = ConverterKey(fields[1]);
  std::optional<std::string> value = ConverterLookUp(table, key1, key1);
  // A line without a fifth field has no county to fall back on.
  if (!value && fields.size() >= 5) {
    const std::string key2 = ConverterKey(fields[4]);
    const std::string county = key2.find(kConverterCountySuffix) != std::string::npos
                                   ? ConverterRemoveAll(key2, kConverterCountySuffix)
                                   : ConverterRemoveAll(key2, kConverterLanSuffix);
    value = ConverterLookUp(table, county, key2);
  }
  std::string out(line);
  if (!value) return out.append(kConverterNotFound);
  for (char& c : *value)
    if (c == ',') c = '.';
  return out.append(",").append(*value);
}

ListConversion ConvertListFiles(const fs::path& list, const fs::path& table, const fs::path& output) {
  ListConversion result;
  const std::optional<std::vector<std::string>> listLines = ConverterReadLines(list);
  if (!listLines) {
    result.outcome = ListConversion::Outcome::ListMissing;
    result.file = list;
    return result;
  }
  const std::optional<std::vector<std::string>> tableLines = ConverterReadLines(table);
  if (!tableLines) {
    result.outcome = ListConversion::Outcome::TableMissing;
    result.file = table;
    return result;
  }
  std::string bytes;
  for (const std::string& line : *listLines) {
    if (std::optional<std::string> done = ConvertListLine(line, *tableLines)) {
      bytes.append(*done).append("\r\n");
      ++result.linesWritten;
    }
  }
  if (const AtomicWriteResult written = WriteFileAtomically(output, bytes); !written) {
    result.outcome = ListConversion::Outcome::WriteFailed;
    result.file = output;
    result.why = written.message;
    result.linesWritten = 0;
  }
  return result;
}

ListConverterFiles FixedListConverterFiles() {
  return {WindowsFixedPath("C:\\new 2.txt"), WindowsFixedPath("C:\\new 1.txt"), WindowsFixedPath("C:\\new 3.txt")};
}

}  // namespace qn7
