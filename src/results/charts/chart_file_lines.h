#pragma once
// The lines of a key-line file (a chart definition with its legend styles) gathered in memory
// and written in one piece: Windows-1252 (a character the code page lacks becomes "?"), each
// line ended by CR LF, through a temporary file, so a failed write leaves the old file whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "runtime/types.h"

namespace qn7 {

class ChartFileLines {
 public:
  // A line of the key and its fields, each field preceded by the separator.
  template <typename... Fields>
  void Key(std::string_view key, std::string_view Splitsign, const Fields&... fields) {
    std::string line(key);
    ((line += Splitsign, line += FieldText(fields)), ...);
    lines_.push_back(std::move(line));
  }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string Bytes() const;
  AtomicWriteResult WriteTo(const std::filesystem::path& file) const;

  // Whole numbers in plain decimal; a Single in its shortest form of at most seven digits with
  // the point.
  static std::string FieldText(std::string_view text) { return std::string(text); }
  static std::string FieldText(const std::string& text) { return text; }
  static std::string FieldText(const char* text) { return text; }
  static std::string FieldText(Integer v) { return std::to_string(v); }
  static std::string FieldText(Long v) { return std::to_string(v); }
  static std::string FieldText(std::int64_t v) { return std::to_string(v); }
  static std::string FieldText(Single v);

 private:
  std::vector<std::string> lines_;
};

}  // namespace qn7
