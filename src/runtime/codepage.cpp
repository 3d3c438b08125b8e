/*
 * Converts between single bytes of the 8-bit code page, code points and UTF-8. Two byte-level
 * mappings and one decoder, Utf8Next, carry the work: counting, offset finding and conversion to
 * bytes step through text with it, so they agree on where a character starts and ends. ASCII bytes
 * are mostly handled before the decoder is called. The functions share no state but the constant
 * table.
 */
#include "runtime/codepage.h"

namespace qn7 {

namespace {

// 0x80..0x9F; the undefined codes keep their own number as a C1 control.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

// Codes 0x80..0x9F go through the table too, so 0x81 gives 0x81 while 0x80, which the table lacks,
// gives -1.
int UnicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

// Needs pos < s.size(). Bytes C3 A9 give 3 from the lead byte, then (3 << 6) | 0x29 = 0xE9, and
// pos moves by 2.
char32_t Utf8Next(std::string_view s, std::size_t& pos) {
  const unsigned char c = static_cast<unsigned char>(s[pos]);
  if (c < 0x80) {
    ++pos;
    return c;
  }
  int extra = 0;
  char32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++pos;
    return Cp1252ToUnicode(c);
  }
  // pos + extra is the index of the last byte needed, so a sequence cut off by the end of the text
  // is caught before the loop reads past it.
  if (pos + extra >= s.size()) {
    ++pos;
    return Cp1252ToUnicode(c);
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char cc = static_cast<unsigned char>(s[pos + i]);
    if ((cc & 0xC0) != 0x80) {
      ++pos;
      return Cp1252ToUnicode(c);
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms and surrogates are malformed too.
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  // kMin is indexed by the number of continuation bytes: C0 80 decodes to 0, below kMin[1] = 0x80,
  // so only C0 is consumed.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return Cp1252ToUnicode(c);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void Utf8Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (static_cast<unsigned char>(s[pos]) < 0x80) {
      ++pos;
    } else {
      Utf8Next(s, pos);
    }
    ++n;
  }
  return n;
}

// The offset is on a character boundary as Utf8Next sees it, so callers can cut there without
// splitting a sequence.
std::size_t Utf8Offset(std::string_view s, std::size_t index) {
  std::size_t pos = 0;
  while (index > 0 && pos < s.size()) {
    if (static_cast<unsigned char>(s[pos]) < 0x80) {
      ++pos;
    } else {
      Utf8Next(s, pos);
    }
    --index;
  }
  return pos;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Only a first guess: one byte can become three in UTF-8, and the string then grows by itself.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) Utf8Append(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::size_t Utf8ToCp1252Into(std::string_view utf8, char* out) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[pos]);
    if (c < 0x80) {
      out[n++] = static_cast<char>(c);
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    const char32_t cp = Utf8Next(utf8, pos);
    // A well-formed non-ASCII sequence has at least two bytes, so an advance of one can only mean
    // a malformed byte.
    if (pos == start + 1) {  // a stray 8-bit byte: it was read as its 1252 character, keep it
      out[n++] = static_cast<char>(c);
      continue;
    }
    const int code = UnicodeToCp1252(cp);
    out[n++] = code < 0 ? '?' : static_cast<char>(code);
  }
  return n;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  // The ASCII characters at the start are the same in both: most texts are nothing else.
  std::size_t pos = 0;
  while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) ++pos;
  if (pos == utf8.size()) return std::string(utf8);
  // Sized for the worst case, then cut to the count written: the 4 bytes of "€5" become 2.
  std::string out(utf8.size(), '\0');
  out.resize(Utf8ToCp1252Into(utf8, out.data()));
  return out;
}

}  // namespace qn7
