/*
 * Turns text into numbers and back, rounds and cuts numbers, and provides the string functions on
 * UTF-8 text. Two number readers stand side by side: TryParseLocaleNumber takes the whole text or
 * refuses it and follows the locale's signs, while Val reads as far as it can and knows only the
 * point. The string functions count characters from 1 but search and cut by byte, with Utf8Offset
 * and Utf8Length translating between the two. Searches that ignore case run on an upper-cased copy
 * and cut the original text at the same byte offsets, which works only while UCase keeps byte
 * lengths. Bad arguments and values out of range end in Raise.
 */
#include "runtime/convert.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "runtime/codepage.h"
#include "runtime/date.h"
#include "runtime/decimal_digits.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// An empty sign matches nowhere; otherwise a caller stepping over matches by their size would loop
// without moving. pos must not exceed s.size(), or the subtraction wraps.
bool StartsWith(std::string_view s, std::size_t pos, std::string_view what) {
  return !what.empty() && s.size() - pos >= what.size() && s.compare(pos, what.size(), what) == 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads &H / &O digits starting at pos (just after the prefix); the value is the classic
// Integer when the digits fit 16 bits, else the Long. False on overflow of 32 bits.
bool ReadRadix(std::string_view s, std::size_t& pos, int radix, bool skipBlanks, double& out, bool& any) {
  unsigned long long v = 0;
  any = false;
  while (pos < s.size()) {
    const char c = s[pos];
    if (skipBlanks && (c == ' ' || c == '\t' || c == '\n')) {
      ++pos;
      continue;
    }
    const int d = HexDigit(c);
    if (d < 0 || d >= radix) break;
    v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
    // Checked after each digit, so v stays below 2^32 before the next multiplication and cannot
    // wrap its 64 bits. `out` is left unwritten on this path.
    if (v > 0xFFFFFFFFULL) return false;
    any = true;
    ++pos;
  }
  // The narrowing casts bring in the sign: &HFFFF gives -1 and &H8000 gives -32768, but &H10000
  // gives 65536 and &HFFFFFFFF gives -1 again.
  if (v <= 0xFFFF)
    out = static_cast<Integer>(static_cast<std::uint16_t>(v));
  else
    out = static_cast<Long>(static_cast<std::uint32_t>(v));
  return true;
}

double ParseAscii(const std::string& text) {
  double v = 0.0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Either too small (gives 0) or too large (overflow).
    std::size_t e = text.find_first_of("eE");
    // from_chars reports both directions with the same error, so the exponent's sign decides:
    // 1e-400 gives 0, 1e400 raises Overflow.
    if (e != std::string::npos && e + 1 < text.size() && text[e + 1] == '-') return 0.0;
    Raise(Err::Overflow);
  }
  return v;
}

std::size_t ByteOffsetOfChar(std::string_view s, Long index0) {
  return Utf8Offset(s, static_cast<std::size_t>(index0));
}

char32_t FoldCase(char32_t c) { return UpperChar(c); }

std::string Folded(std::string_view s, CompareMethod compare) {
  if (compare == CompareMethod::Binary) return std::string(s);
  return UCase(s);
}

// byteOffset must lie on a character boundary; the characters before it are counted, which makes
// the result a 0-based index.
Long CharIndexOfByte(std::string_view s, std::size_t byteOffset) {
  return static_cast<Long>(Utf8Length(s.substr(0, byteOffset)));
}

// `general` must start with '-' exactly when `negative` is set, since the flag tells where the
// digits begin. A number that is not negative gets a blank in the place of the sign, and a lone
// "0" keeps its zero and becomes " 0".
std::string StrOf(std::string general, bool negative) {
  // Classic Str drops the zero before the point: " .5", "-.25".
  const std::size_t digitStart = negative ? 1 : 0;
  if (general.size() > digitStart + 1 && general[digitStart] == '0' && general[digitStart + 1] == '.')
    general.erase(digitStart, 1);
  if (!negative) general.insert(general.begin(), ' ');
  return general;
}

}  // namespace

// --- numbers ---

Integer CInt(double x) {
  // 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding, so 32767.4 passes while
  // 32767.5 rounds to 32768 and overflows.
  const double r = std::nearbyint(x);  // the default rounding mode: ties to even
  // Written as a negated "in range" so that a NaN, for which both comparisons are false, raises as
  // well instead of reaching the cast.
  if (!(r >= -32768.0 && r <= 32767.0)) Raise(Err::Overflow);
  return static_cast<Integer>(r);
}

Long CLng(double x) {
  const double r = std::nearbyint(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(Err::Overflow);
  return static_cast<Long>(r);
}

// True is -1, all bits set, not the 1 that a plain C++ conversion would give.
Integer CInt(bool b) { return b ? Integer{-1} : Integer{0}; }
Long CLng(bool b) { return b ? -1 : 0; }
Integer CInt(Long x) {
  if (x < -32768 || x > 32767) Raise(Err::Overflow);
  return static_cast<Integer>(x);
}


bool TryParseLocaleNumber(std::string_view s, double& out) {
  const LocaleSigns& signs = currentLocaleSigns();
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < n && isBlank(s[i])) ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
    while (i < n && isBlank(s[i])) ++i;
  }
  if (i + 1 < n && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h' || s[i + 1] == 'O' || s[i + 1] == 'o')) {
    const int radix = (s[i + 1] == 'H' || s[i + 1] == 'h') ? 16 : 8;
    i += 2;
    double v = 0;
    bool any = false;
    // A prefix without digits, such as "&H", is refused here, and so is a value beyond 32 bits.
    // Blanks between the digits are not skipped, unlike in Val.
    if (!ReadRadix(s, i, radix, false, v, any) || !any) return false;
    while (i < n && isBlank(s[i])) ++i;
    if (i != n) return false;
    // The sign applies to the value after its 16- or 32-bit reading: "-&H10" gives -16 and
    // "-&HFFFF" gives 1.
    out = negative ? -v : v;
    return true;
  }
  std::string ascii;
  ascii.reserve(n);
  bool anyDigit = false;
  while (i < n) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      ascii += c;
      anyDigit = true;
      // A thousands sign counts only after a first digit, and group lengths are not checked:
      // "1,2,3" reads as 123. When both signs are the same text, it is taken as the decimal sign.
      ++i;
    } else if (anyDigit && StartsWith(s, i, signs.thousands) && signs.thousands != signs.decimal) {
      i += signs.thousands.size();
    } else {
      break;
    }
  }
  if (StartsWith(s, i, signs.decimal)) {
    i += signs.decimal.size();
    ascii += '.';
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      ascii += s[i];
      anyDigit = true;
      ++i;
    }
  }
  // Digits on either side of the decimal sign are enough, so "5." and ".5" pass, while a lone "."
  // is refused.
  if (!anyDigit) return false;
  // The exponent letter may also be d or D, which from_chars does not know; it is rewritten as
  // "e".
  if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < n && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    bool expDigit = false;
    while (j < n && s[j] >= '0' && s[j] <= '9') {
      exp += s[j++];
      expDigit = true;
    }
    // An exponent letter without digits spoils the whole text here; Val would drop the exponent
    // and keep the number before it.
    if (!expDigit) return false;
    ascii += exp;
    i = j;
  }
  while (i < n && isBlank(s[i])) ++i;
  if (i != n) return false;
  double v = 0.0;
  auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small a number reads as 0. Too large a one counts as not numeric, so CDbl raises
    // TypeMismatch for it where Val raises Overflow.
    if (ascii.find("e-") != std::string::npos) {
      v = 0.0;
    } else {
      return false;
    }
  } else if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

bool IsNumeric(std::string_view text) {
  double v;
  return TryParseLocaleNumber(text, v);
}
bool IsNumeric(const std::string& text) { return IsNumeric(std::string_view(text)); }

double CDbl(std::string_view text) {
  double v = 0.0;
  if (!TryParseLocaleNumber(text, v)) Raise(Err::TypeMismatch);
  return v;
}
double CDbl(const std::string& text) { return CDbl(std::string_view(text)); }
Integer CInt(std::string_view text) { return CInt(CDbl(text)); }
Integer CInt(const std::string& text) { return CInt(CDbl(text)); }
Single CSng(const std::string& text) { return CSng(CDbl(text)); }

// The two words are matched in any case and with outer blanks removed; other text must be a
// number, and CDbl raises TypeMismatch when it is not.
bool CBool(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (EqualsNoCase(t, "True")) return true;
  if (EqualsNoCase(t, "False")) return false;
  return CDbl(text) != 0.0;
}
bool CBool(const std::string& text) { return CBool(std::string_view(text)); }

// Int goes down and Fix goes toward zero: -1.5 gives -2 with Int and -1 with Fix.
double Int(double x) { return std::floor(x); }
Single Int(Single x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
Single Fix(Single x) { return std::trunc(x); }

namespace {
constexpr double kCutScales[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
}  // namespace

// Cuts x to the given number of decimals without rounding up. With CutRule::Floor a negative value
// goes down, otherwise toward zero: at 2 decimals -1.057 gives -1.06 or -1.05.
Single CutDecimals(Single x, int decimals, CutRule rule) {
  if (decimals < 0 || decimals > 10) Raise(Err::InvalidCall);
  Single scale = 1.0f;  // every power of ten up to 10^10 is exact in a Single
  for (int i = 0; i < decimals; ++i) scale *= 10.0f;
  // Catches infinities and NaN as well as a product too large for a Single, so both roads below
  // work on finite values.
  if (!std::isfinite(x * scale)) Raise(Err::Overflow);
  // The run cuts every class's flows, so the text below is the slow road, taken only where this
  // one cannot decide. Where the Singles lie closer than a quarter of 10^-decimals, at most one
  // point of the grid reads back to x, and the shortest decimal of x is that point when one does
  // (x is kept), else lies between the same two grid points as x (the whole part of x scaled).
  // x times 10^6 or less is exact in a double, and a double quotient rounded to a Single is the
  // Single nearest the exact quotient, as the text reads.
  if (decimals <= 6 && std::fabs(x) * kCutScales[decimals] < 0x1p21) {
    const double scaleD = kCutScales[decimals];
    const double y = static_cast<double>(x) * scaleD;
    const double toward0 = static_cast<double>(static_cast<std::int64_t>(y));
    const double nearest = static_cast<double>(static_cast<std::int64_t>(y + (y < 0 ? -0.5 : 0.5)));
    // x already has no more decimals than asked for. 1.05 at 2 decimals scales to about
    // 104.999995, the nearest whole number is 105, and 105 / 100 as a Single is x again, so x
    // stays. Cutting at once would give 1.04.
    if (static_cast<Single>(nearest / scaleD) == x) return x + 0.0f;
    // The integer cast drops the fraction toward zero, which is already the floor for positive
    // values; only a negative value with a fraction needs one step down, -105 to -106 for -1.057.
    const double whole = rule == CutRule::Floor && toward0 > y ? toward0 - 1.0 : toward0;
    return static_cast<Single>(whole / scaleD) + 0.0f;
  }
  // Cut on the shortest decimal that reads back to x, the digits the value was typed with:
  // scaled in binary, 1.05 is 104.99999 and would lose a hundredth.
  char text[96];
  const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
  const std::string_view all(text, static_cast<std::size_t>(written.ptr - text));
  const bool negative = !all.empty() && all.front() == '-';
  const std::string_view magnitude = negative ? all.substr(1) : all;
  const std::size_t point = std::min(magnitude.find('.'), magnitude.size());
  const std::string_view fraction = point < magnitude.size() ? magnitude.substr(point + 1) : std::string_view();
  // The kept digits as one whole number of 10^-decimals, in a buffer of its own: the run cuts
  // its class tables with this and allocates nothing there.
  char digits[96];
  std::size_t count = 0;
  // The first place holds the minus or a filler; from_chars accepts no plus sign, so a positive
  // number is read from the second place on.
  digits[count++] = negative ? '-' : '0';
  digits[count++] = '0';  // room for a carry
  for (char c : magnitude.substr(0, point)) digits[count++] = c;
  // A fraction shorter than the wanted decimals is filled with zeros, so the digits always stand
  // for units of 10^-decimals.
  for (int i = 0; i < decimals; ++i) digits[count++] = static_cast<std::size_t>(i) < fraction.size() ? fraction[i] : '0';
  // Only a nonzero digit beyond the kept ones means that something was cut off; without one, Floor
  // must leave the number alone.
  const bool dropped = fraction.size() > static_cast<std::size_t>(decimals) &&
                       fraction.substr(static_cast<std::size_t>(decimals)).find_first_not_of('0') != std::string_view::npos;
  // Flooring a negative number makes its magnitude one unit larger. Trailing nines turn to zeros
  // and the digit before them goes up; the spare '0' in the second place stops the loop before it
  // can reach the minus.
  if (negative && dropped && rule == CutRule::Floor) {
    std::size_t k = count;
    while (digits[k - 1] == '9') digits[--k] = '0';
    ++digits[k - 1];
  }
  // The exponent puts the point back: -0.5 at 7 decimals is read from "-005000000e-7". Ten is the
  // only two-digit exponent, as larger counts were refused at the start.
  digits[count++] = 'e';
  digits[count++] = '-';
  if (decimals >= 10) digits[count++] = '1';
  digits[count++] = static_cast<char>('0' + decimals % 10);
  Single cut = 0.0f;
  const char* first = negative ? digits : digits + 1;
  std::from_chars(first, digits + count, cut);
  return cut + 0.0f;  // + 0 turns a cut -0.0 into 0
}

// Ties go to even on the scaled value: 0.125 at 2 digits scales to 12.5, rounds to 12 and gives
// 0.12.
double Round(double x, int digits) {
  if (digits < 0) Raise(Err::InvalidCall);
  if (digits == 0) return std::nearbyint(x);
  // Powers of ten are exact in a double up to 10^22; beyond that the scaling would itself add an
  // error, so x is returned as it is.
  if (digits > 22) return x;
  const double f = std::pow(10.0, digits);
  const double scaled = x * f;
  // A large x can overflow when scaled although x itself is fine; returning it unchanged avoids an
  // infinity.
  if (!std::isfinite(scaled)) return x;
  return std::nearbyint(scaled) / f;
}


// The CStr forms for floating values use the locale's decimal sign, while the Str forms below
// always write a point, the only decimal sign Val reads.
std::string CStr(double x) { return GeneralText(x, kDoubleDigits, currentLocaleSigns().decimal); }
std::string CStr(Single x) { return GeneralText(x, kSingleDigits, currentLocaleSigns().decimal); }
std::string CStr(Long x) { return std::to_string(x); }
std::string CStr(Integer x) { return std::to_string(x); }
std::string CStr(bool b) { return b ? "True" : "False"; }
std::string CStr(Date d) { return Format(d, ""); }

std::string Str(double x) { return StrOf(GeneralText(x, kDoubleDigits, "."), x < 0.0); }
std::string Str(Single x) { return StrOf(GeneralText(x, kSingleDigits, "."), x < 0.0f); }
std::string Str(Long x) { return x < 0 ? std::to_string(x) : " " + std::to_string(x); }
std::string Str(Integer x) { return Str(static_cast<Long>(x)); }

namespace {
// A plain decimal number ([+-]digits[.digits], at most 15 digits, as the data files hold them)
// worked out directly: the digits as a whole number, exact in a double, over an exact power of
// ten, which rounds once as the general conversion does. None for anything else.
std::optional<double> PlainDecimal(std::string_view f) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  const bool negative = !f.empty() && f[0] == '-';
  if (!f.empty() && (f[0] == '-' || f[0] == '+')) ++i;
  std::uint64_t digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < f.size(); ++i) {
    const char c = f[i];
    if (c >= '0' && c <= '9') {
      if (++count > 15) return std::nullopt;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const double v = static_cast<double>(digits) / kPowers[decimals];
  return negative ? -v : v;
}
}  // namespace

// Reads the number at the start of the text and ignores what follows, so "12abc" gives 12 and text
// without a number gives 0. Blanks are skipped even between digits: "1 2 3" gives 123.
double Val(std::string_view s) {
  // The data files' numbers, read by the hundred thousand, take the short road.
  if (const std::optional<double> plain = PlainDecimal(s)) return *plain;
  const std::size_t n = s.size();
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  auto skip = [&] {
    while (i < n && blank(s[i])) ++i;
  };
  skip();
  // Blanks may also stand after the "&" and between the digits, so "& H F F" gives 255. A "&"
  // followed by another letter gives 0. A signed "-&H10" does not come here, finds no digit and
  // gives 0.
  if (i + 1 < n && s[i] == '&') {
    std::size_t j = i + 1;
    while (j < n && blank(s[j])) ++j;
    if (j < n && (s[j] == 'H' || s[j] == 'h' || s[j] == 'O' || s[j] == 'o')) {
      const int radix = (s[j] == 'H' || s[j] == 'h') ? 16 : 8;
      i = j + 1;
      double v = 0;
      bool any = false;
      if (!ReadRadix(s, i, radix, true, v, any)) Raise(Err::Overflow);
      return v;
    }
    return 0.0;
  }
  std::string ascii;
  if (i < n && (s[i] == '-' || s[i] == '+')) {
    // Only the minus is copied, as from_chars does not accept a leading plus.
    if (s[i] == '-') ascii += '-';
    ++i;
  }
  bool anyDigit = false;
  bool seenPoint = false;
  while (i < n) {
    const char c = s[i];
    if (blank(c)) {
      ++i;
    } else if (c >= '0' && c <= '9') {
      ascii += c;
      anyDigit = true;
      // A second point ends the number: "1.2.3" reads as 1.2.
      ++i;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      ascii += c;
      ++i;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0.0;
  if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    while (j < n && blank(s[j])) ++j;
    if (j < n && (s[j] == '+' || s[j] == '-')) {
      exp += s[j];
      ++j;
    }
    bool expDigit = false;
    while (j < n) {
      if (blank(s[j])) {
        ++j;
      } else if (s[j] >= '0' && s[j] <= '9') {
        exp += s[j];
        expDigit = true;
        ++j;
      } else {
        break;
      }
    }
    // The exponent is gathered apart and joined only if it has digits, so "5e" and "5e+" both read
    // as 5.
    if (expDigit) ascii += exp;
  }
  if (ascii.size() >= 2 && ascii[0] == '-' && ascii[1] == '.') ascii.insert(1, "0");
  if (!ascii.empty() && ascii[0] == '.') ascii.insert(0, "0");
  return ParseAscii(ascii);
}

double Val(const std::string& text) { return Val(std::string_view(text)); }

// --- strings ---

Long Len(std::string_view s) { return static_cast<Long>(Utf8Length(s)); }

// A length beyond the end returns the whole text, since the offset stops at s.size(). Negative
// lengths must be refused first: as an unsigned index they would become huge and also return
// everything.
std::string Left(std::string_view s, Long length) {
  if (length < 0) Raise(Err::InvalidCall);
  return std::string(s.substr(0, ByteOffsetOfChar(s, length)));
}

std::string Right(std::string_view s, Long length) {
  if (length < 0) Raise(Err::InvalidCall);
  const Long total = Len(s);
  if (length >= total) return std::string(s);
  // Characters have differing byte lengths, so the cut is found from the front: total - length
  // characters are skipped.
  return std::string(s.substr(ByteOffsetOfChar(s, total - length)));
}

std::string Mid(std::string_view s, Long start) {
  if (start < 1) Raise(Err::InvalidCall);
  return std::string(s.substr(std::min(s.size(), ByteOffsetOfChar(s, start - 1))));
}

// The second offset is measured within `rest`, not within s. For "héllo", 2, 3 the cut starts at
// byte 1 and takes 4 bytes, "éll". A start past the end gives an empty text.
std::string Mid(std::string_view s, Long start, Long length) {
  if (start < 1 || length < 0) Raise(Err::InvalidCall);
  const std::size_t from = ByteOffsetOfChar(s, start - 1);
  if (from >= s.size()) return {};
  const std::string_view rest = s.substr(from);
  return std::string(rest.substr(0, ByteOffsetOfChar(rest, length)));
}

Long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

// Returns a 1-based character position, or 0 for no match. In "añb" the "b" is found at byte 3,
// two characters come before it, and the result is 3. An empty `find` matches at `start`, provided
// `start` lies within the text.
Long InStr(Long start, std::string_view s, std::string_view find, CompareMethod compare) {
  if (start < 1) Raise(Err::InvalidCall);
  if (s.empty() || start > Len(s)) return 0;
  if (find.empty()) return start;
  const std::size_t from = ByteOffsetOfChar(s, start - 1);
  std::size_t pos;
  if (compare == CompareMethod::Binary) {
    pos = s.find(find, from);
  } else {
    // Case folding keeps byte lengths, so offsets carry over.
    const std::string fs = Folded(s, compare);
    const std::string ff = Folded(find, compare);
    pos = fs.find(ff, from);
  }
  if (pos == std::string_view::npos) return 0;
  return CharIndexOfByte(s, pos) + 1;
}

// A start of -1 means the end of the text. For "abcabc", "bc" and start 5, the match at 5 would
// end at character 6, so the one at 2 is returned.
Long InStrRev(std::string_view s, std::string_view find, Long start, CompareMethod compare) {
  if (start == 0 || start < -1) Raise(Err::InvalidCall);
  const Long length = Len(s);
  if (start == -1) start = length;
  if (start > length) return 0;
  if (find.empty()) return start;
  // The match must end at or before character `start`.
  const std::size_t endByte = ByteOffsetOfChar(s, start);
  // Guards the unsigned subtraction below, which would wrap for a `find` longer than the text
  // before the limit.
  if (find.size() > endByte) return 0;
  std::size_t pos;
  if (compare == CompareMethod::Binary) {
    pos = s.rfind(find, endByte - find.size());
  } else {
    const std::string fs = Folded(s, compare);
    const std::string ff = Folded(find, compare);
    pos = fs.rfind(ff, endByte - ff.size());
  }
  if (pos == std::string_view::npos) return 0;
  return CharIndexOfByte(s, pos) + 1;
}

std::string LTrim(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::size_t n = s.size();
  while (n > i && s[n - 1] == ' ') --n;
  return std::string(s.substr(i, n - i));
}

// Covers ASCII and the accented letters of the code page; other characters come back unchanged.
// 0xF7 is the division sign, which sits among the letters but has no case.
char32_t UpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0xE0) return c;
  if (c <= 0xFE && c != 0xF7) return c - 0x20;
  // The capitals of these four lie outside the regular distance of 0x20. Each pair takes two bytes
  // in UTF-8, so the text keeps its length.
  switch (c) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

char32_t LowerChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE && c != 0xD7) return c + 0x20;
  switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
  }
}

namespace {
template <typename Map>
std::string MapCase(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
      out += static_cast<char>(map(c));
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    const char32_t cp = Utf8Next(s, pos);
    // Writing the decoded character would turn one byte into two or more and shift the offsets
    // that InStr, Replace and Split carry over to the original text.
    if (pos == start + 1) {  // stray byte: keep it
      out += static_cast<char>(c);
      continue;
    }
    Utf8Append(out, map(cp));
  }
  return out;
}
}  // namespace

std::string UCase(std::string_view s) { return MapCase(s, UpperChar); }
std::string LCase(std::string_view s) { return MapCase(s, LowerChar); }

// Compares decoded characters, so a stray byte E9 equals the two-byte "é". The result is -1, 0 or
// 1, and a text that is the beginning of the other sorts first.
int StrComp(std::string_view a, std::string_view b, CompareMethod compare) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x = Utf8Next(a, i);
    char32_t y = Utf8Next(b, j);
    if (compare == CompareMethod::Text) {
      x = FoldCase(x);
      y = FoldCase(y);
    }
    if (x == y) continue;
    // Order by the 8-bit code as the classic runtime did; characters outside it after all.
    const long cx = UnicodeToCp1252(x) >= 0 ? UnicodeToCp1252(x) : 0x100 + static_cast<long>(x);
    // By code, "€" (0x80) sorts before "À" (0xC0), although its code point is much larger. Adding
    // 0x100 puts characters without a code after the 256 that have one.
    const long cy = UnicodeToCp1252(y) >= 0 ? UnicodeToCp1252(y) : 0x100 + static_cast<long>(y);
    return cx < cy ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// The result starts at character `start`; what comes before is dropped: "abcabc" with "b" to "x"
// from 3 gives "caxc". A count of -1 replaces every match.
std::string Replace(std::string_view expression, std::string_view find, std::string_view replaceWith, Long start,
                    Long count, CompareMethod compare) {
  if (start < 1 || count < -1) Raise(Err::InvalidCall);
  const std::size_t from = ByteOffsetOfChar(expression, start - 1);
  if (from >= expression.size()) return {};
  const std::string_view text = expression.substr(from);
  if (find.empty() || count == 0) return std::string(text);
  std::string folded;
  std::string foldedFind;
  std::string_view hay = text;
  std::string_view needle = find;
  if (compare == CompareMethod::Text) {
    folded = UCase(text);
    foldedFind = UCase(find);
    hay = folded;
    needle = foldedFind;
  }
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  Long done = 0;
  while (count == -1 || done < count) {
    const std::size_t hit = hay.find(needle, pos);
    if (hit == std::string_view::npos) break;
    // Matches are found in `hay` but copied from `text`, so the parts between them keep their
    // case. The search goes on after the match in the source, so inserted text is not searched
    // again.
    out.append(text.substr(pos, hit - pos));
    out.append(replaceWith);
    pos = hit + needle.size();
    ++done;
  }
  out.append(text.substr(pos));
  return out;
}

// An empty expression gives no parts at all, but a delimiter at the end gives an empty last part:
// "a," splits into "a" and "".
std::vector<std::string> Split(std::string_view expression, std::string_view delimiter, Long limit,
                               CompareMethod compare) {
  std::vector<std::string> parts;
  if (limit < -1) Raise(Err::InvalidCall);
  if (expression.empty() || limit == 0) return parts;
  if (delimiter.empty() || limit == 1) {
    parts.emplace_back(expression);
    return parts;
  }
  std::string folded;
  std::string foldedDelim;
  std::string_view hay = expression;
  std::string_view needle = delimiter;
  if (compare == CompareMethod::Text) {
    folded = UCase(expression);
    foldedDelim = UCase(delimiter);
    hay = folded;
    needle = foldedDelim;
  }
  std::size_t pos = 0;
  // Stops one part short of the limit, as the rest of the text is always added after the loop:
  // "a,b,c" with limit 2 gives "a" and "b,c".
  while (limit == -1 || static_cast<Long>(parts.size()) < limit - 1) {
    const std::size_t hit = hay.find(needle, pos);
    if (hit == std::string_view::npos) break;
    parts.emplace_back(expression.substr(pos, hit - pos));
    pos = hit + needle.size();
  }
  parts.emplace_back(expression.substr(pos));
  return parts;
}

std::string String(Long count, std::string_view ch) {
  if (count < 0 || ch.empty()) Raise(Err::InvalidCall);
  // Only the first character is repeated, with all its bytes: 3 and "ab" give "aaa".
  const std::string_view one = ch.substr(0, Utf8Offset(ch, 1));
  std::string out;
  out.reserve(one.size() * static_cast<std::size_t>(count));
  for (Long i = 0; i < count; ++i) out.append(one);
  return out;
}

// The code is one of the 8-bit code page, not a code point: 128 gives "€", which takes three bytes
// in the result.
std::string Chr(Long code) {
  if (code < 0 || code > 255) Raise(Err::InvalidCall);
  std::string out;
  Utf8Append(out, Cp1252ToUnicode(static_cast<unsigned char>(code)));
  return out;
}

}  // namespace qn7
