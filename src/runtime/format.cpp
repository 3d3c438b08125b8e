/*
 * Turns numbers, dates, truth values, text and variants into text according to a pattern. The
 * Format overloads lead to FormatNumberCore or FormatDateCore, depending on the value and on the
 * kind of pattern that Parsed reports. Number patterns are split into sections and tokens once,
 * kept in a small per-thread cache, and then walked by RenderNumber; date patterns are only
 * classified there and are read letter by letter at each use. Tokens are views into the cached
 * pattern text, so a cache entry must stay where it is and must not be used after another pattern
 * has taken its slot.
 */
#include "runtime/format.h"

#include <array>
#include <vector>
#include <cmath>
#include <cstdlib>

#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/decimal_digits.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"

namespace qn7 {

namespace {

// Only ASCII letters change. The bytes of multi-byte UTF-8 characters pass through untouched,
// whatever the C locale is.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool FormatNameIs(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// `pos` must not lie beyond the end of `s`, because the unsigned subtraction would wrap around.
bool StartsWithNoCase(std::string_view s, std::size_t pos, std::string_view what) {
  return s.size() - pos >= what.size() && FormatNameIs(s.substr(pos, what.size()), what);
}

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
std::size_t SeqLength(std::string_view s, std::size_t pos) {
  const unsigned char c = static_cast<unsigned char>(s[pos]);
  std::size_t len = 1;
  if ((c & 0xE0) == 0xC0) len = 2;
  else if ((c & 0xF0) == 0xE0) len = 3;
  else if ((c & 0xF8) == 0xF0) len = 4;
  // A sequence cut off by the end of the text, or with a wrong continuation byte, counts as a
  // single byte, so callers always move forward and stay inside the text.
  if (pos + len > s.size()) return 1;
  for (std::size_t i = 1; i < len; ++i)
    if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) return 1;
  return len;
}

// Skips a quoted literal or an escaped character starting at i; returns false if s[i] starts none.
bool SkipLiteral(std::string_view s, std::size_t& i) {
  if (s[i] == '"') {
    const std::size_t close = s.find('"', i + 1);
    // An unclosed quote reaches to the end of the pattern.
    i = close == std::string_view::npos ? s.size() : close + 1;
    return true;
  }
  if (s[i] == '\\') {
    // The whole UTF-8 character after the backslash is skipped, so its later bytes are not
    // examined as pattern signs.
    i = i + 1 < s.size() ? i + 1 + SeqLength(s, i + 1) : s.size();
    return true;
  }
  return false;
}

// Up to four sections separated by ";" outside quotes and escapes.
int SplitSections(std::string_view pattern, std::array<std::string_view, 4>& sections) {
  int count = 0;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (SkipLiteral(pattern, i)) continue;
    if (pattern[i] == ';') {
      // After three separators the rest stays in one piece: "a;b;c;d;e" gives "a", "b", "c" and
      // "d;e".
      if (count < 3) {
        sections[static_cast<std::size_t>(count++)] = pattern.substr(start, i - start);
        start = i + 1;
      }
    }
    ++i;
  }
  sections[static_cast<std::size_t>(count++)] = pattern.substr(start);
  return count;
}

// A pattern with no digit place but date letters is a date pattern.
bool IsDatePattern(std::string_view pattern) {
  bool dateLetter = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (SkipLiteral(pattern, i)) continue;
    const char c = Lower(pattern[i]);
    // One digit place settles the question, whatever letters came before: "0 days" is a number
    // pattern, although it holds date letters.
    if (c == '0' || c == '#') return false;
    if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's' || c == 'w' || c == 'q' || c == 'c' ||
        c == 't')
      dateLetter = true;
    ++i;
  }
  return dateLetter;
}

// ---------------------------------------------------------------- numbers

enum class Tok : unsigned char { IntDigit, FracDigit, Point, Literal, ExpMarker, ExpDigit, Comma };

// A token does not own its text. The pointer and size refer to the cached pattern or to a built-in
// one, both of which must outlive it.
struct Token {
  Tok type;
  char ch;    // '0'/'#' for digits, 'E'/'e' for the exponent marker
  char sign;  // '+' or '-' for the exponent marker
  const char* textData;
  std::size_t textSize;
  std::string_view text() const { return std::string_view(textData, textSize); }
};

Token MakeToken(Tok type, char ch = 0, char sign = 0, std::string_view text = {}) {
  return Token{type, ch, sign, text.data(), text.size()};
}

// Tokens of one section in pattern order, with the counts that rendering needs before it starts.
// For "#,##0.0#" there are four whole places with the first "0" at index 3, and two fraction
// places with the last "0" at index 0, so at least one digit is written on each side of the point.
struct NumberSpec {
  std::vector<Token> tokens;
  int nInt = 0;
  // Zero-based index among the whole places; -1 when there is no "0".
  int firstZeroInt = -1;
  int nFrac = 0;
  int lastZeroFrac = -1;
  int nExpZeros = 0;
  bool hasExp = false;
  bool percent = false;
  bool grouping = false;
  int scale = 0;  // thousands divisions
  // False for a section of plain text, which then shows no minus sign.
  bool anyNumeric = false;

  void Add(const Token& t) { tokens.push_back(t); }
  void AddLiteral(std::string_view text) {
    // Merge with a literal that ends where this one begins.
    if (!tokens.empty() && tokens.back().type == Tok::Literal &&
        tokens.back().textData + tokens.back().textSize == text.data()) {
      tokens.back().textSize += text.size();
      return;
    }
    Add(MakeToken(Tok::Literal, 0, 0, text));
  }
};

// Expects a fresh `numberSpec`, because the counts are added to and not reset here.
void ParseNumberSection(std::string_view sec, NumberSpec& numberSpec) {
  bool afterPoint = false;
  bool inExp = false;
  std::size_t i = 0;
  const std::size_t n = sec.size();
  while (i < n) {
    const char c = sec[i];
    if (c == '"') {
      const std::size_t close = sec.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? n : close;
      if (end > i + 1) numberSpec.Add(MakeToken(Tok::Literal, 0, 0, sec.substr(i + 1, end - i - 1)));
      i = close == std::string_view::npos ? n : close + 1;
    } else if (c == '\\') {
      if (i + 1 < n) {
        const std::size_t len = SeqLength(sec, i + 1);
        numberSpec.Add(MakeToken(Tok::Literal, 0, 0, sec.substr(i + 1, len)));
        i += 1 + len;
      } else {
        ++i;
      }
    } else if (c == '0' || c == '#') {
      numberSpec.anyNumeric = true;
      // The same sign is an exponent, fraction or whole place depending on what has been read
      // before it.
      if (inExp) {
        numberSpec.Add(MakeToken(Tok::ExpDigit, c));
        if (c == '0') ++numberSpec.nExpZeros;
      } else if (afterPoint) {
        // Stored before the count goes up, so it is an index and not a count.
        if (c == '0') numberSpec.lastZeroFrac = numberSpec.nFrac;
        ++numberSpec.nFrac;
        numberSpec.Add(MakeToken(Tok::FracDigit, c));
      } else {
        if (c == '0' && numberSpec.firstZeroInt < 0) numberSpec.firstZeroInt = numberSpec.nInt;
        ++numberSpec.nInt;
        numberSpec.Add(MakeToken(Tok::IntDigit, c));
      }
      ++i;
    } else if (c == '.' && !afterPoint && !inExp) {
      afterPoint = true;
      numberSpec.anyNumeric = true;
      numberSpec.Add(MakeToken(Tok::Point));
      ++i;
    } else if (c == ',' && !afterPoint && !inExp) {
      numberSpec.Add(MakeToken(Tok::Comma));
      ++i;
    } else if (c == ',') {
      ++i;  // a comma after the point does nothing
    } else if ((c == 'E' || c == 'e') && !inExp && i + 1 < n && (sec[i + 1] == '+' || sec[i + 1] == '-')) {
      inExp = true;
      numberSpec.hasExp = true;
      numberSpec.anyNumeric = true;
      numberSpec.Add(MakeToken(Tok::ExpMarker, c, sec[i + 1]));
      i += 2;
    } else {
      if (c == '%') numberSpec.percent = true;
      const std::size_t len = SeqLength(sec, i);
      numberSpec.AddLiteral(sec.substr(i, len));
      i += len;
    }
  }
  // Commas between digit places group; commas after the last whole-number place scale.
  int intSeen = 0;
  for (const Token& tok : numberSpec.tokens) {
    if (tok.type == Tok::IntDigit) {
      ++intSeen;
    } else if (tok.type == Tok::Comma) {
      if (intSeen == 0) continue;
      if (intSeen < numberSpec.nInt) {
        numberSpec.grouping = true;
      } else {
        ++numberSpec.scale;
      }
    }
  }
}

// The value's magnitude formatted with one section.
std::string RenderNumber(DecimalDigits v, const NumberSpec& numberSpec, bool showMinus) {
  const LocaleSigns& signs = currentLocaleSigns();
  v.negative = false;
  if (!v.IsZero()) {
    // Scaling moves the point and leaves the digits alone, so no precision is lost. 0.256 as a
    // percentage goes from pointPos 0 to 2 and reads 25.6; with "0,," 1234567 moves by six places
    // and rounds to 1.
    if (numberSpec.percent) v.pointPos += 2;
    v.pointPos -= 3 * numberSpec.scale;
  }
  int exponent = 0;
  if (numberSpec.hasExp) {
    if (!v.IsZero()) {
      const int significant = numberSpec.nInt + numberSpec.nFrac;
      exponent = v.pointPos - numberSpec.nInt;
      v.RoundToSignificant(significant > 0 ? significant : 1);
      // Taken again after rounding, because a carry can move the point. With "0.00E+00", 9.996
      // rounds to 10.0, so the exponent goes from 0 to 1 and the result is "1.00E+01".
      exponent = v.pointPos - numberSpec.nInt;
      v.pointPos = numberSpec.nInt;
    }
  } else {
    // Rounding comes before the digits are split, so that a carry out of the fraction reaches the
    // whole part.
    v.RoundToDecimals(numberSpec.nFrac);
  }

  // Whole-number digits, padded to the places from the first "0".
  // A Double has at most 309 whole digits; patterns hold far fewer places than that.
  constexpr int kBuf = 340;
  char intBuf[kBuf];
  int intLen = 0;
  if (!v.IsZero() && v.pointPos > 0) {
    for (int k = 0; k < v.pointPos && intLen < kBuf; ++k) intBuf[intLen++] = k < v.count ? v.digits[k] : '0';
  }
  // Every place from the first "0" to the right must hold a digit, even a "#": "0##" pads to
  // three. With "000" the value 7 has one digit, gets a pad of two and becomes "007".
  const int minInt = numberSpec.firstZeroInt >= 0 ? numberSpec.nInt - numberSpec.firstZeroInt : 0;
  if (intLen < minInt && minInt <= kBuf) {
    const int pad = minInt - intLen;
    // Copied from the right end, because the old and new ranges overlap.
    for (int k = intLen - 1; k >= 0; --k) intBuf[k + pad] = intBuf[k];
    for (int k = 0; k < pad; ++k) intBuf[k] = '0';
    intLen = minInt;
  }
  // Fraction digits, trailing zeros dropped down to the last "0" place.
  char fracBuf[kBuf];
  int fracLen = 0;
  for (int k = 0; k < numberSpec.nFrac && k < kBuf; ++k) {
    // A negative index stands for the zeros between the point and the first digit. For 0.05 with
    // two places, the indexes -1 and 0 give "05".
    const int idx = v.pointPos + k;
    fracBuf[fracLen++] = (idx >= 0 && idx < v.count) ? v.digits[idx] : '0';
  }
  const int minFrac = numberSpec.lastZeroFrac + 1;
  while (fracLen > minFrac && fracBuf[fracLen - 1] == '0') --fracLen;

  std::string out;
  out.reserve(static_cast<std::size_t>(intLen + fracLen) + 8);
  if (showMinus) out += '-';
  // Separators follow the distance from the last whole digit, not the position of the comma in the
  // pattern, so one comma groups the whole number.
  auto emitInt = [&](int idx) {
    out += intBuf[idx];
    const int fromRight = intLen - 1 - idx;
    if (numberSpec.grouping && fromRight > 0 && fromRight % 3 == 0) out += signs.thousands;
  };
  // Digits for which the pattern has no place. They are written just before the first place: with
  // "00-00", 12345 has one extra digit and gives "123-45".
  const int extra = intLen > numberSpec.nInt ? intLen - numberSpec.nInt : 0;
  bool leadEmitted = false;
  auto emitLead = [&] {
    if (leadEmitted) return;
    leadEmitted = true;
    // With no whole place at all, as in ".00", the complete whole part goes before the point: 12.5
    // gives "12.50".
    const int upto = numberSpec.nInt > 0 ? extra : intLen;
    for (int k = 0; k < upto; ++k) emitInt(k);
  };
  int intPlace = 0;
  int fracPlace = 0;
  bool expWritten = false;
  // All exponent digits are written at the first exponent place, and the later places add nothing.
  // Padding follows the number of "0" places, so 4 becomes "04" with "E+00".
  auto emitExponent = [&] {
    if (expWritten) return;
    expWritten = true;
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < numberSpec.nExpZeros)
      digits.insert(0, static_cast<std::size_t>(numberSpec.nExpZeros) - digits.size(), '0');
    // With only "#" places, a zero exponent shows no digits.
    if (exponent == 0 && numberSpec.nExpZeros == 0) digits.clear();
    out += digits;
  };
  for (const Token& tok : numberSpec.tokens) {
    switch (tok.type) {
      case Tok::IntDigit: {
        emitLead();
        // Places are matched to digits from the right. For 5 with "##0" the indexes are -2, -1 and
        // 0, so the first two places write nothing.
        const int idx = intLen - numberSpec.nInt + intPlace;
        if (idx >= 0) emitInt(idx);
        ++intPlace;
        break;
      }
      case Tok::Point:
        emitLead();
        out += signs.decimal;
        break;
      case Tok::FracDigit:
        emitLead();
        // A dropped trailing zero leaves its place blank, but the point has been written already:
        // 5 with "0.##" gives "5.".
        if (fracPlace < fracLen) out += fracBuf[fracPlace];
        ++fracPlace;
        break;
      case Tok::ExpMarker:
        emitLead();
        out += tok.ch;
        // A negative exponent shows its sign with either marker; "E+" also shows the plus.
        if (exponent < 0) out += '-';
        else if (tok.sign == '+') out += '+';
        break;
      case Tok::ExpDigit:
        emitExponent();
        break;
      case Tok::Literal:
        out += tok.text();
        break;
      case Tok::Comma:
        break;
    }
  }
  // Covers a marker with no places after it, as in "0E+".
  if (numberSpec.hasExp && !expWritten) emitExponent();
  return out;
}

// Named number formats; an empty view when the pattern is no such name.
std::string_view NamedNumberPattern(std::string_view pattern) {
  if (FormatNameIs(pattern, "Fixed")) return "0.00";
  if (FormatNameIs(pattern, "Standard")) return "#,##0.00";
  if (FormatNameIs(pattern, "Percent")) return "0.00%";
  if (FormatNameIs(pattern, "Scientific")) return "0.00E+00";
  return {};
}

bool IsNamedDatePattern(std::string_view p) {
  return FormatNameIs(p, "General Date") || FormatNameIs(p, "Long Date") || FormatNameIs(p, "Medium Date") ||
         FormatNameIs(p, "Short Date") || FormatNameIs(p, "Long Time") || FormatNameIs(p, "Medium Time") ||
         FormatNameIs(p, "Short Time");
}

struct NumberArg {
  DecimalDigits digits;
  double value;       // for dates and the named truth formats
  int generalDigits;  // 7, 15, or 0 for whole numbers
};

// What a pattern asks for, worked out once per pattern: the parse is cached per thread (the
// same few patterns come back for every cell of a table), so formatting does not allocate
// beyond its result.
enum class PatternKind { General, YesNo, TrueFalse, OnOff, Date, Number };

// An entry must not be copied or moved once parsed, since the tokens would still point into the
// old `key`.
struct ParsedPattern {
  std::string key;  // the tokens' literal texts point into this (or into a built-in pattern)
  PatternKind kind = PatternKind::General;
  int sectionCount = 0;
  std::array<NumberSpec, 4> sections;
};

// Needs `key` to be set already. Everything else is reset first, because the slots are reused for
// new patterns.
void ParsePattern(ParsedPattern& p) {
  std::string_view pattern = p.key;
  p.sectionCount = 0;
  for (NumberSpec& numberSpec : p.sections) numberSpec = NumberSpec{};
  if (pattern.empty() || FormatNameIs(pattern, "General Number")) {
    p.kind = PatternKind::General;
    return;
  }
  // Named number formats are replaced before the date test, as "Fixed" and "Standard" contain date
  // letters and would be taken for date patterns.
  const std::string_view named = NamedNumberPattern(pattern);
  if (!named.empty()) pattern = named;
  // The truth formats must also come before the date test: "Yes/No" contains y, s and n.
  if (FormatNameIs(pattern, "Yes/No")) p.kind = PatternKind::YesNo;
  else if (FormatNameIs(pattern, "True/False")) p.kind = PatternKind::TrueFalse;
  else if (FormatNameIs(pattern, "On/Off")) p.kind = PatternKind::OnOff;
  else if (IsNamedDatePattern(pattern) || IsDatePattern(pattern)) p.kind = PatternKind::Date;
  else p.kind = PatternKind::Number;
  if (p.kind != PatternKind::Number) return;
  std::array<std::string_view, 4> texts;
  p.sectionCount = SplitSections(pattern, texts);
  for (int k = 0; k < p.sectionCount; ++k) {
    // An empty section is marked by an empty token list and no numeric flag.
    ParseNumberSection(texts[static_cast<std::size_t>(k)], p.sections[static_cast<std::size_t>(k)]);
  }
}

// Looks through eight slots per thread and on a miss overwrites them in turn, whether or not a
// slot was used lately. The reference returned is good only until later misses come round to the
// same slot, so a caller must not hold it across other formatting calls.
const ParsedPattern& Parsed(std::string_view pattern) {
  constexpr std::size_t kEntries = 8;
  thread_local std::array<ParsedPattern, kEntries> cache;
  thread_local std::array<bool, kEntries> used{};
  thread_local std::size_t next = 0;
  for (std::size_t k = 0; k < kEntries; ++k)
    if (used[k] && cache[k].key == pattern) return cache[k];
  ParsedPattern& slot = cache[next];
  used[next] = true;
  next = (next + 1) % kEntries;
  // The text is copied before parsing, so that the tokens point into the slot and not into the
  // caller's string.
  slot.key.assign(pattern.data(), pattern.size());
  ParsePattern(slot);
  return slot;
}

bool SectionEmpty(const NumberSpec& numberSpec) { return numberSpec.tokens.empty(); }

std::string FormatNumberCore(const NumberArg& arg, std::string_view pattern) {
  const ParsedPattern& p = Parsed(pattern);
  switch (p.kind) {
    case PatternKind::General:
      // A general digit count of 0 marks a whole number, which is written in full and never in
      // exponent form.
      if (arg.generalDigits == 0) return std::to_string(static_cast<long long>(arg.value));
      return GeneralText(arg.value, arg.generalDigits, currentLocaleSigns().decimal);
    case PatternKind::YesNo: return arg.value != 0.0 ? "Yes" : "No";
    case PatternKind::TrueFalse: return arg.value != 0.0 ? "True" : "False";
    case PatternKind::OnOff: return arg.value != 0.0 ? "On" : "Off";
    case PatternKind::Date: {
      const std::string key = p.key;  // the cache entry may be reused by the date formatter
      return Format(Date(arg.value), key);
    }
    case PatternKind::Number: break;
  }
  // The first section serves positive values and every case whose own section is absent or empty.
  const NumberSpec* numberSpec = &p.sections[0];
  bool showMinus = false;
  if (arg.digits.IsZero()) {
    if (p.sectionCount >= 3 && !SectionEmpty(p.sections[2])) numberSpec = &p.sections[2];
  } else if (arg.digits.negative) {
    if (p.sectionCount >= 2 && !SectionEmpty(p.sections[1])) {
      // A section for negative values supplies its own signs, so no minus is added: -5 with
      // "0;(0)" gives "(5)".
      numberSpec = &p.sections[1];
    } else {
      showMinus = true;
    }
  }
  return RenderNumber(arg.digits, *numberSpec, showMinus && numberSpec->anyNumeric);
}

// ---------------------------------------------------------------- dates

std::string Two(int v) {
  std::string s = std::to_string(v);
  if (s.size() < 2) s.insert(0, 1, '0');
  return s;
}

// Counts whole days since 1 January and adds one, so 1 February gives 31 + 1 = 32.
int DayOfYear(Date d) {
  const double day = std::floor(DateOnly(d).Linear());
  const double jan1 = DateSerial(Year(d), 1, 1).Linear();
  return static_cast<int>(day - jan1) + 1;
}

std::string FormatDateCore(Date d, std::string_view pattern, int depth);

std::string GeneralDate(Date d, int depth) {
  const LocaleSigns& signs = currentLocaleSigns();
  const double lin = d.Linear();
  const double day = std::floor(lin);
  // The time is rounded to whole seconds. The remainder turns a time that rounds up to a full day,
  // such as 86399.9 seconds, into 0, so it counts as no time.
  const bool hasTime = std::llround((lin - day) * 86400.0) % 86400 != 0;
  // The epoch day itself shows as a bare time ("00:00:00" for a date never set).
  if (day == 0.0) return FormatDateCore(d, signs.longTimePattern, depth + 1);
  if (!hasTime) return FormatDateCore(d, signs.shortDatePattern, depth + 1);
  return FormatDateCore(d, signs.shortDatePattern, depth + 1) + " " + FormatDateCore(d, signs.longTimePattern, depth + 1);
}

std::string FormatDateCore(Date d, std::string_view pattern, int depth) {
  const LocaleSigns& signs = currentLocaleSigns();
  // Locale patterns are formatted by this same function and may themselves name a format or hold
  // "c". The depth limit ends such a chain with an empty text.
  if (depth > 3) return {};
  if (pattern.empty() || FormatNameIs(pattern, "General Date")) return GeneralDate(d, depth);
  if (FormatNameIs(pattern, "Long Date")) return FormatDateCore(d, signs.longDatePattern, depth + 1);
  if (FormatNameIs(pattern, "Medium Date")) return FormatDateCore(d, "dd-mmm-yy", depth + 1);
  if (FormatNameIs(pattern, "Short Date")) return FormatDateCore(d, signs.shortDatePattern, depth + 1);
  if (FormatNameIs(pattern, "Long Time")) return FormatDateCore(d, signs.longTimePattern, depth + 1);
  if (FormatNameIs(pattern, "Medium Time")) return FormatDateCore(d, "hh:nn AMPM", depth + 1);
  if (FormatNameIs(pattern, "Short Time")) return FormatDateCore(d, signs.shortTimePattern, depth + 1);

  // A 12-hour clock when the pattern has an AM/PM marker.
  bool twelve = false;
  {
    // The marker usually stands after the hour, so the whole pattern is searched before any hour
    // is written.
    std::size_t i = 0;
    while (i < pattern.size()) {
      if (SkipLiteral(pattern, i)) continue;
      if (StartsWithNoCase(pattern, i, "am/pm") || StartsWithNoCase(pattern, i, "a/p") ||
          StartsWithNoCase(pattern, i, "ampm")) {
        twelve = true;
        break;
      }
      ++i;
    }
  }

  const int year = Year(d), month = Month(d), day = Day(d);
  const int hour = Hour(d), minute = Minute(d), second = Second(d);
  std::string out;
  out.reserve(pattern.size() + 8);
  // Decides what "m" means: the month, or the minute when an hour was the last field. Separators
  // and quoted text leave it set, so "hh:mm" shows minutes and "dd/mm" the month.
  bool afterHour = false;
  std::size_t i = 0;
  const std::size_t n = pattern.size();
  // Length of the run of one letter from `i`, in either case; it does not move `i`.
  auto run = [&](char lower) {
    std::size_t k = 0;
    while (i + k < n && Lower(pattern[i + k]) == lower) ++k;
    return static_cast<int>(k);
  };
  while (i < n) {
    const char c = pattern[i];
    const char lc = Lower(c);
    if (c == '"') {
      const std::size_t close = pattern.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? n : close;
      out += pattern.substr(i + 1, end - i - 1);
      i = close == std::string_view::npos ? n : close + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < n) {
        const std::size_t len = SeqLength(pattern, i + 1);
        out += pattern.substr(i + 1, len);
        i += 1 + len;
      } else {
        ++i;
      }
      continue;
    }
    // Tested before runs are counted, as the marker is a fixed word. The first two forms follow
    // the letter case of their first letter in the pattern; "ampm" uses the locale's own words.
    if (lc == 'a' && (StartsWithNoCase(pattern, i, "am/pm") || StartsWithNoCase(pattern, i, "a/p") ||
                      StartsWithNoCase(pattern, i, "ampm"))) {
      const bool pm = hour >= 12;
      if (StartsWithNoCase(pattern, i, "am/pm")) {
        const bool lowerCase = pattern[i] == 'a';
        out += pm ? (lowerCase ? "pm" : "PM") : (lowerCase ? "am" : "AM");
        i += 5;
      } else if (StartsWithNoCase(pattern, i, "a/p")) {
        const bool lowerCase = pattern[i] == 'a';
        out += pm ? (lowerCase ? "p" : "P") : (lowerCase ? "a" : "A");
        i += 3;
      } else {
        out += pm ? signs.pm : signs.am;
        i += 4;
      }
      continue;
    }
    const int k = run(lc);
    switch (lc) {
      case 'c':
        out += GeneralDate(d, depth);
        i += 1;
        afterHour = false;
        continue;
      case 'd':
        // The run length picks the form: for the 5th, "d" gives "5" and "dd" gives "05", then come
        // the short name, the full name, the short date, and the long date for six or more.
        if (k == 1) out += std::to_string(day);
        else if (k == 2) out += Two(day);
        else if (k == 3) out += signs.dayAbbrevs[static_cast<std::size_t>(Weekday(d) - 1)];
        else if (k == 4) out += signs.dayNames[static_cast<std::size_t>(Weekday(d) - 1)];
        else if (k == 5) out += FormatDateCore(d, signs.shortDatePattern, depth + 1);
        else out += FormatDateCore(d, signs.longDatePattern, depth + 1);
        i += static_cast<std::size_t>(k);
        afterHour = false;
        continue;
      case 'w':
        if (k == 1) {
          out += std::to_string(Weekday(d));
        } else {
          const int jan1Weekday = Weekday(DateSerial(year, 1, 1));
          // Week 1 holds 1 January, and a new week begins at weekday 1. If 1 January is weekday 4,
          // day 4 gives 6 / 7 + 1 = 1 and day 5 gives 7 / 7 + 1 = 2.
          out += std::to_string((DayOfYear(d) + jan1Weekday - 2) / 7 + 1);
        }
        i += static_cast<std::size_t>(k);
        afterHour = false;
        continue;
      case 'm':
        // Three or more letters always mean the month's name, even after an hour.
        if (k <= 2 && afterHour) {
          out += k == 1 ? std::to_string(minute) : Two(minute);
        } else if (k == 1) {
          out += std::to_string(month);
        } else if (k == 2) {
          out += Two(month);
        } else if (k == 3) {
          out += signs.monthAbbrevs[static_cast<std::size_t>(month - 1)];
        } else {
          out += signs.monthNames[static_cast<std::size_t>(month - 1)];
        }
        i += static_cast<std::size_t>(k);
        afterHour = false;
        continue;
      case 'q':
        // Whole-number division: March gives 2 / 3 + 1 = 1 and April 3 / 3 + 1 = 2.
        out += std::to_string((month - 1) / 3 + 1);
        i += 1;
        afterHour = false;
        continue;
      case 'y':
        if (k == 1) out += std::to_string(DayOfYear(d));
        else if (k == 2) out += Two(year % 100);
        else out += std::to_string(year);
        i += static_cast<std::size_t>(k);
        afterHour = false;
        continue;
      case 'h': {
        int h = hour;
        if (twelve) {
          // Hour 0 and hour 12 both show as 12, and 13 shows as 1.
          h = hour % 12;
          if (h == 0) h = 12;
        }
        out += k == 1 ? std::to_string(h) : Two(h);
        // At most two letters are taken, so a third starts a new field.
        i += static_cast<std::size_t>(k > 2 ? 2 : k);
        afterHour = true;
        continue;
      }
      case 'n':
        out += k == 1 ? std::to_string(minute) : Two(minute);
        i += static_cast<std::size_t>(k > 2 ? 2 : k);
        afterHour = false;
        continue;
      case 's':
        out += k == 1 ? std::to_string(second) : Two(second);
        i += static_cast<std::size_t>(k > 2 ? 2 : k);
        afterHour = false;
        continue;
      case 't':
        // A shorter run of "t" leaves the switch and is copied as ordinary text, one letter per
        // pass.
        if (k >= 5) {
          out += FormatDateCore(d, signs.longTimePattern, depth + 1);
          i += static_cast<std::size_t>(k);
          afterHour = false;
          continue;
        }
        break;
      default:
        break;
    }
    // An unquoted "/" or ":" stands for the locale's separator; a quoted or escaped one was copied
    // unchanged above.
    if (c == '/') {
      out += signs.dateSeparator;
      ++i;
    } else if (c == ':') {
      out += signs.timeSeparator;
      ++i;
    } else {
      const std::size_t len = SeqLength(pattern, i);
      out += pattern.substr(i, len);
      i += len;
    }
  }
  return out;
}

// Uses the same cache as number formatting, so a number pattern examined here is already parsed
// when it is used.
bool IsDateOrNamedDatePattern(std::string_view pattern) { return Parsed(pattern).kind == PatternKind::Date; }

}  // namespace

std::string Format(double value, std::string_view pattern) {
  return FormatNumberCore(NumberArg{ToDecimalDigits(value, kDoubleDigits), value, kDoubleDigits}, pattern);
}

std::string Format(Single value, std::string_view pattern) {
  return FormatNumberCore(NumberArg{ToDecimalDigits(value, kSingleDigits), value, kSingleDigits}, pattern);
}

std::string Format(Long value, std::string_view pattern) {
  // The final 0 marks a whole number for the general format.
  return FormatNumberCore(NumberArg{ToDecimalDigits(static_cast<long long>(value)), static_cast<double>(value), 0}, pattern);
}

std::string Format(Integer value, std::string_view pattern) { return Format(static_cast<Long>(value), pattern); }

std::string Format(bool value, std::string_view pattern) {
  if (pattern.empty()) return value ? "True" : "False";
  // True counts as -1, so the pattern "0" gives "-1", while "Yes/No" only asks whether the value
  // is nonzero.
  return Format(value ? Long{-1} : Long{0}, pattern);
}

std::string Format(Date value, std::string_view pattern) {
  // A date with a number pattern is formatted as its serial number. FormatNumberCore sends only
  // date patterns back here, and those go on to FormatDateCore, so the two cannot call each other
  // without end.
  if (!pattern.empty() && !IsDateOrNamedDatePattern(pattern)) return Format(value.Serial(), pattern);
  return FormatDateCore(value, pattern, 0);
}

std::string Format(const std::string& text, std::string_view pattern) {
  if (pattern.empty()) return text;
  // With a date pattern the text is read as a date first and as a number only if that fails. Text
  // that is neither is returned unchanged, without the pattern.
  if (IsDateOrNamedDatePattern(pattern)) {
    Date d;
    if (TryParseDate(text, d)) return Format(d, pattern);
  }
  double v = 0.0;
  if (TryParseLocaleNumber(text, v)) return Format(v, pattern);
  return text;
}

std::string Format(const Variant& value, std::string_view pattern) {
  switch (value.Type()) {
    case VbVarType::Empty:
      // An empty variant counts as 0 under a pattern, but without one it gives an empty text and
      // not "0".
      return pattern.empty() ? std::string() : Format(Long{0}, pattern);
    case VbVarType::Integer: return Format(value.GetInteger(), pattern);
    case VbVarType::Long: return Format(value.GetLong(), pattern);
    case VbVarType::Single: return Format(value.GetSingle(), pattern);
    case VbVarType::Double: return Format(value.GetDouble(), pattern);
    case VbVarType::Date: return Format(value.GetDate(), pattern);
    case VbVarType::Boolean: return Format(value.GetBoolean(), pattern);
    case VbVarType::String: return Format(value.GetString(), pattern);
  }
  return {};
}

}  // namespace qn7
