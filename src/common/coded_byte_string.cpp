#include "common/coded_byte_string.h"

#include <array>
#include <cstdint>

#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr std::size_t kMaxCharacters = 32767;

// The substitution: 0 stays 0; the codes 1..255 are permuted among themselves by an affine map
// modulo 255 (82 and 255 have no common factor, so the map is one-to-one).
constexpr std::array<Byte, 256> MakeCodeTable() {
  std::array<Byte, 256> t{};
  t[0] = 0;
  for (int b = 1; b < 256; ++b) t[b] = static_cast<Byte>(((b - 1) * 82 + 101) % 255 + 1);
  return t;
}

constexpr std::array<Byte, 256> MakeDecodeTable(const std::array<Byte, 256>& code) {
  std::array<Byte, 256> t{};
  for (int b = 0; b < 256; ++b) t[code[b]] = static_cast<Byte>(b);
  return t;
}

constexpr std::array<Byte, 256> kCode = MakeCodeTable();
constexpr std::array<Byte, 256> kDecode = MakeDecodeTable(kCode);

constexpr bool IsPermutation() {
  std::array<bool, 256> seen{};
  for (Byte c : kCode) {
    if (seen[c]) return false;
    seen[c] = true;
  }
  return true;
}
static_assert(kCode[0] == 0 && IsPermutation());

// The coded byte of the character at a 1-based position of a text in the code page.
Byte EncodeCharByte(std::string_view cp1252, std::size_t position) {
  return kCode[static_cast<unsigned char>(cp1252[position - 1])];
}

// The code-page character that a coded byte stands for.
char DecodeCharByte(Byte coded) { return static_cast<char>(kDecode[coded]); }

}  // namespace

namespace {

// The text in the code page, refused as EncodeCodedString refuses it.
std::string StorableText(std::string_view text) {
  std::string cp = Utf8ToCp1252(text);
  if (cp.size() > kMaxCharacters) Raise(Err::Overflow);
  if (cp.find('\0') != std::string::npos) Raise(Err::InvalidCall);
  return cp;
}

// Whether the text holds ASCII characters alone and no NUL.
bool IsPlainAscii(std::string_view text) {
  for (const char ch : text)
    if (ch == '\0' || static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

// The coded bytes of `cp` and the end byte 0.
void WriteCodedBytes(std::string_view cp, std::uint8_t* out) noexcept {
  for (std::size_t i = 1; i <= cp.size(); ++i) *out++ = EncodeCharByte(cp, i);
  *out = 0;
}

}  // namespace

std::string EncodeCodedString(std::string_view text) {
  const std::string cp = StorableText(text);
  std::string out(cp.size() + 1, '\0');
  WriteCodedBytes(cp, reinterpret_cast<std::uint8_t*>(out.data()));
  return out;
}

std::string DecodeCodedString(std::span<const Byte> bytes, std::size_t& pos) {
  std::string cp;
  while (pos < bytes.size()) {
    const Byte b = bytes[pos++];
    if (b == 0) break;
    cp.push_back(DecodeCharByte(b));
  }
  return Cp1252ToUtf8(cp);
}

void PutCodedString(int fileNumber, std::string_view text) {
  // A text of ASCII characters alone is its own code-page text: most tags and names.
  if (text.size() <= kMaxCharacters && IsPlainAscii(text)) {
    PutFilledBytes(fileNumber, text.size() + 1, [text](std::uint8_t* out) noexcept { WriteCodedBytes(text, out); });
    return;
  }
  const std::string cp = StorableText(text);
  PutFilledBytes(fileNumber, cp.size() + 1, [&cp](std::uint8_t* out) noexcept { WriteCodedBytes(cp, out); });
}

std::string GetCodedString(int fileNumber) {
  std::string cp;
  for (;;) {
    Byte b = 0;
    Get(fileNumber, b);
    if (Eof(fileNumber) || b == 0) break;
    cp.push_back(DecodeCharByte(b));
  }
  return Cp1252ToUtf8(cp);
}

}  // namespace qn7
