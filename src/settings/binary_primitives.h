#pragma once
// The text form of the program's binary files: the code string. Numbers need nothing of their
// own (Put/Get of runtime/file_io.h write them little-endian, back to back); every text
// is stored as one 16-bit code per character, then a 0 code, with no length field.
//
// A character is taken as its Windows-1252 code a (characters the code page lacks become "?"):
//   å ä ö Å Ä Ö              -> 26 27 28 29 30 31
//   any other a of 128..255  -> (a - 127) * 128 + 7
//   a below 26 (controls)    -> 126, the code of "~"
//   any other a (26..127)    -> a
// A code c > 0 reads back as: low = c mod 128, high = c div 128; low 7 is the one character
// high + 127; any other low is the character of low, then, unless high is 0, the character of
// high (26..31 meaning the six Swedish letters in both places).
//
// All operations work at the current position of a file already open for Binary and move it by
// exactly the bytes they read or write. A failure raises its RuntimeError without a message: the
// file operation around it fails as a whole and reports it once, so nothing goes on reading at a
// misaligned position or writing after a text that lacks its end code.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/file_io.h"
#include "runtime/types.h"

namespace qn7 {

// Writes the text as a code string of 16-bit codes. Texts of any length are written whole.
void WriteFileString(int fileNumber, std::string_view text);
// Writes a text that may hold line breaks: each break (LF CR, CR LF, a lone LF or CR) is stored
// as the five characters "</br>".
void WriteFileTextMultiline(int fileNumber, std::string_view text);

// Reads a code string of 16-bit codes up to and including its end code (0, or any negative code).
std::string ReadFileString(int fileNumber);
// The older form with 32-bit codes; a code outside the 16-bit range is a read failure.
std::string ReadFileStringLong(int fileNumber);
// ReadFileString with every "</br>" turned into CR LF.
std::string ReadFileTextMultiline(int fileNumber);
// The bytes WriteFileString writes for a text, end code included.
std::string CodeStringBytes(std::string_view text);

// Values of a few bytes each and texts that wait here and go to the file a stretch at a time, the
// same bytes in the same order as a write each: a record of thousands of them at a stretch's cost.
// Whatever writes to the file by another road first sends what waits; the owner sends the rest.
class HeldFields {
 public:
  explicit HeldFields(int fileNumber) : fileNumber_(fileNumber) {}
  HeldFields(const HeldFields&) = delete;
  HeldFields& operator=(const HeldFields&) = delete;
  template <BinaryValue T>
  void Add(T value) {
    constexpr std::size_t width = file_detail::WidthOf<T>();
    if (used_ + width > bytes_.size()) Send();
    file_detail::Encode(value, bytes_.data() + used_);
    used_ += width;
  }
  // The values one after the other, as a whole-array Put writes them.
  template <BinaryValue T>
  void AddAll(std::span<const T> values) {
    constexpr std::size_t width = file_detail::WidthOf<T>();
    const std::size_t bytes = values.size() * width;
    if (used_ + bytes > bytes_.size()) Send();
    if (bytes > bytes_.size()) {
      Put(fileNumber_, values);
      return;
    }
    std::uint8_t* out = bytes_.data() + used_;
    for (const T& v : values) {
      file_detail::Encode(v, out);
      out += width;
    }
    used_ += bytes;
  }
  // The text as WriteFileString writes it. An empty text, most of a record's, is its end code
  // alone.
  void AddText(std::string_view text) {
    if (text.empty() && used_ + 2 <= bytes_.size()) {
      bytes_[used_] = bytes_[used_ + 1] = 0;
      used_ += 2;
      return;
    }
    AddCodes(text);
  }
  void Send();

 private:
  void AddCodes(std::string_view text);
  int fileNumber_;
  // Unset beyond what waits: only that is ever sent.
  std::array<std::uint8_t, 4096> bytes_;
  std::size_t used_ = 0;
};

}  // namespace qn7
