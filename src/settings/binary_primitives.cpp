#include "settings/binary_primitives.h"

#include <cstdint>
#include <limits>
#include <span>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Windows-1252 codes of å ä ö Å Ä Ö, stored as 26..31.
constexpr int kSwedishAnsi[6] = {229, 228, 246, 197, 196, 214};

int SwedishCode(int ansi) {
  for (int i = 0; i < 6; ++i)
    if (ansi == kSwedishAnsi[i]) return 26 + i;
  return ansi;
}

int SwedishAnsi(int value) { return value >= 26 && value <= 31 ? kSwedishAnsi[value - 26] : value; }

int EncodeAnsi(int a) {
  const int m = SwedishCode(a);
  if (m > 127) return (m - 127) * 128 + 7;
  if (m < 26) return 126;
  return m;
}

// Appends the Windows-1252 bytes of a stored code above 0.
void AppendDecoded(std::string& cp, int code) {
  const int low = code % 128;
  const int high = (code - low) / 128;
  if (low == 7) {
    const int a = high + 127;
    if (a > 255) Raise(Err::InvalidCall);
    cp.push_back(static_cast<char>(a));
    return;
  }
  // No writer stores a NUL in a text (its code would end the string): a damaged code's NUL is
  // dropped, so that the text reads back as it is written.
  // A control character (1..25) reads as the '~' the writer stores it as, so that a damaged
  // code's text is saved again as it was read.
  const auto stored = [](int ansi) { return ansi >= 1 && ansi < 26 ? 126 : ansi; };
  const int first = stored(SwedishAnsi(low));
  if (first != 0) cp.push_back(static_cast<char>(first));
  const int second = stored(SwedishAnsi(high));
  if (second != 0) cp.push_back(static_cast<char>(second));
}


// The codes of the Windows-1252 text `cp` and the end code 0, two bytes each.
void WriteCodes(std::string_view cp, std::uint8_t* out) noexcept {
  for (const char ch : cp) {
    const int code = EncodeAnsi(static_cast<unsigned char>(ch));
    *out++ = static_cast<std::uint8_t>(code & 0xFF);
    *out++ = static_cast<std::uint8_t>((code >> 8) & 0xFF);
  }
  out[0] = out[1] = 0;
}

// The same for a text of ASCII characters alone, the same in UTF-8 and in the code page: most
// names and values a project writes.
void WriteAsciiCodes(std::string_view ascii, std::uint8_t* out) noexcept {
  for (const char ch : ascii) {
    *out++ = ch < 26 ? std::uint8_t{126} : static_cast<std::uint8_t>(ch);
    *out++ = 0;
  }
  out[0] = out[1] = 0;
}

bool IsAscii(std::string_view text) {
  for (const char ch : text)
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

}  // namespace

std::string CodeStringBytes(std::string_view text) {
  const std::string cp = Utf8ToCp1252(text);
  std::string out(2 * (cp.size() + 1), '\0');
  WriteCodes(cp, reinterpret_cast<std::uint8_t*>(out.data()));
  return out;
}

void WriteFileString(int fileNumber, std::string_view text) {
  // The whole code string goes out in one write, so a text is never left without its end code
  // by a failure of this operation itself; into the held bytes of a file that holds its writes.
  if (IsAscii(text)) {
    PutFilledBytes(fileNumber, 2 * (text.size() + 1), [text](std::uint8_t* out) noexcept { WriteAsciiCodes(text, out); });
    return;
  }
  // Into a buffer on the stack for a text of a few words, as most are.
  char small[256];
  std::string large;
  char* cp = small;
  if (text.size() > sizeof small) {
    large.resize(text.size());
    cp = large.data();
  }
  const std::string_view converted(cp, Utf8ToCp1252Into(text, cp));
  PutFilledBytes(fileNumber, 2 * (converted.size() + 1), [converted](std::uint8_t* out) noexcept { WriteCodes(converted, out); });
}

void HeldFields::AddCodes(std::string_view text) {
  const std::size_t bytes = 2 * (text.size() + 1);
  if (bytes <= bytes_.size()) {
    if (used_ + bytes > bytes_.size()) Send();
    // The codes are written as for ASCII in one pass without a branch per character, and count
    // only when the text was ASCII.
    std::uint8_t* out = bytes_.data() + used_;
    unsigned char seen = 0;
    for (const char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      seen |= c;
      out[0] = c < 26 ? std::uint8_t{126} : c;
      out[1] = 0;
      out += 2;
    }
    if (seen < 0x80) {
      out[0] = out[1] = 0;
      used_ += bytes;
      return;
    }
  }
  // A text of other characters, or one longer than all that waits here, goes by itself.
  Send();
  WriteFileString(fileNumber_, text);
}

void HeldFields::Send() {
  if (used_ == 0) return;
  PutRawBytes(fileNumber_, std::span<const std::uint8_t>(bytes_.data(), used_));
  used_ = 0;
}

void WriteFileTextMultiline(int fileNumber, std::string_view text) {
  std::string t = Replace(std::string(text), "\n\r", "</br>");
  t = Replace(std::move(t), "\r\n", "</br>");
  t = Replace(std::move(t), "\n", "</br>");
  t = Replace(std::move(t), "\r", "</br>");
  WriteFileString(fileNumber, t);
}

std::string ReadFileString(int fileNumber) {
  std::string cp;
  Integer code = 0;
  Get(fileNumber, code);
  while (code > 0) {
    AppendDecoded(cp, code);
    Get(fileNumber, code);
  }
  return Cp1252ToUtf8(cp);
}

std::string ReadFileStringLong(int fileNumber) {
  std::string cp;
  for (;;) {
    Long wide = 0;
    Get(fileNumber, wide);
    if (wide < std::numeric_limits<Integer>::min() || wide > std::numeric_limits<Integer>::max())
      Raise(Err::Overflow);
    if (wide < 1) break;
    AppendDecoded(cp, wide);
  }
  return Cp1252ToUtf8(cp);
}

std::string ReadFileTextMultiline(int fileNumber) { return Replace(ReadFileString(fileNumber), "</br>", "\r\n"); }

}  // namespace qn7
