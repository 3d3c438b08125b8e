#pragma once
// The classic conversions and string functions.
//
// Texts are UTF-8 std::string. Positions and lengths of Len, Left, Right, Mid, InStr, InStrRev,
// Replace and Space/String count characters (code points), not bytes, so a Swedish letter
// counts as one character as it did in the 8-bit code page; Chr works on Windows-1252
// codes. A byte that is not valid UTF-8 counts as one character (its 1252 meaning).
//
// Conversions between numbers and text come in two kinds: the locale kind (CStr, CDbl of a
// text, IsNumeric, CInt of a text ...) uses the decimal and thousands signs of
// currentLocaleSigns(); Str and Val always use ".".
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

class Date;

enum class CompareMethod : int { Binary = 0, Text = 1 };

// --- numbers ---

// Nearest whole number, ties to even; error 6 outside -32768..32767 / the Long range.
Integer CInt(double x);
Long CLng(double x);
Integer CInt(bool b);  // True is -1
Long CLng(bool b);
Integer CInt(Long x);
// Error 6 beyond the Single range. In line: the per-class loops convert every product.
QN7_HOT inline Single CSng(double x) {
  // Beyond FLT_MAX by less than half a unit still rounds to FLT_MAX; any farther, an infinity and
  // a NaN round to a Single whose exponent bits are all set, which one test of the result finds.
  const Single s = static_cast<Single>(x);
  if ((std::bit_cast<std::uint32_t>(s) & 0x7f800000u) == 0x7f800000u) [[unlikely]]
    Raise(Err::Overflow);
  return s;
}

// Locale text conversions: error 13 when the text is no number.
Integer CInt(std::string_view text);
Integer CInt(const std::string& text);
Single CSng(const std::string& text);
double CDbl(std::string_view text);
double CDbl(const std::string& text);

// "True"/"False" in any letter case, or a locale number; error 13 otherwise.
bool CBool(std::string_view text);
bool CBool(const std::string& text);

// Reads a whole text as a number with the locale signs (blanks around it, a sign, thousands
// signs in the whole part, the decimal sign, an exponent, &H/&O prefixes). False if it is none.
bool TryParseLocaleNumber(std::string_view text, double& out);
bool IsNumeric(std::string_view text);
bool IsNumeric(const std::string& text);

// Int: the largest whole number not above x. Fix: toward zero. The result keeps the type.
double Int(double x);
Single Int(Single x);
double Fix(double x);
Single Fix(Single x);

// x cut to `decimals` decimals (0..10), Int(x * 1000) / 1000 done on the shortest decimal that
// reads back to the Single: a typed 1.05 or 0.251 keeps its digits (in binary 1.05 * 100 is
// 104.99999), a value with more digits loses them (1.056 gives 1.05), and the result is the
// Single nearest the cut decimal. Floor goes towards minus infinity as Int, Truncate towards
// zero as Fix. Error 6 when x * 10^decimals leaves the Single range, 5 for a count outside 0..10.
enum class CutRule { Floor, Truncate };
Single CutDecimals(Single x, int decimals, CutRule rule = CutRule::Floor);
// A Double would be cut after the widening that turns 0.32 into 0.3199999928: cut the Single.
Single CutDecimals(double x, int decimals, CutRule rule = CutRule::Floor) = delete;

// Banker's rounding of the binary value scaled by 10^digits (Round(2.5) = 2, Round(0.125, 2)
// = 0.12). Error 5 for negative digits.
double Round(double x, int digits = 0);

// General text form: 7 significant digits for a Single, 15 for a Double, no trailing zeros,
// "E+nn"/"E-nn" when the exponent is below -4 or at least the digit count, the locale
// decimal sign, no thousands signs.
std::string CStr(double x);
std::string CStr(Single x);
std::string CStr(Long x);
std::string CStr(Integer x);
std::string CStr(bool b);  // "True" / "False"
std::string CStr(Date d);  // short date and long time, as the general date format

// Like CStr but with "." always, a leading blank for a value that is not negative and no zero
// before the decimal point (Str(0.5) = " .5").
std::string Str(double x);
std::string Str(Single x);
std::string Str(Long x);
std::string Str(Integer x);

// Reads the leading number of a text: blanks, tabs and line feeds are skipped anywhere, "." is
// the decimal sign, E or D an exponent, &H/&O prefixes give hexadecimal/octal (16-bit when the
// digits fit 16 bits, as classic); reading stops at the first character that cannot continue
// the number; nothing readable gives 0. Error 6 when the number is too large for a Double.
double Val(std::string_view text);
double Val(const std::string& text);

// --- strings ---

Long Len(std::string_view s);
// Error 5 for a negative length or a start below 1.
std::string Left(std::string_view s, Long length);
std::string Right(std::string_view s, Long length);
std::string Mid(std::string_view s, Long start);
std::string Mid(std::string_view s, Long start, Long length);

// 1-based position of the first find at or after start, 0 when none; an empty find gives start
// (0 when start is beyond the end). Error 5 for start below 1.
Long InStr(std::string_view s, std::string_view find);
Long InStr(Long start, std::string_view s, std::string_view find, CompareMethod compare = CompareMethod::Binary);
// Searches backwards from start (-1: from the end).
Long InStrRev(std::string_view s, std::string_view find, Long start = -1,
              CompareMethod compare = CompareMethod::Binary);

// Only blanks (character 32) are trimmed, as classic.
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);

// Upper/lower case of the letters of the 8-bit code page (a-z, å ä ö é ü ..., š œ ž ÿ).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
char32_t UpperChar(char32_t c);
char32_t LowerChar(char32_t c);

// -1, 0 or 1. Binary compares the 1252 codes; Text compares them after upper-casing.
int StrComp(std::string_view a, std::string_view b, CompareMethod compare = CompareMethod::Binary);

// As classic: the result starts at start (the part before it is dropped); count -1 replaces all.
std::string Replace(std::string_view expression, std::string_view find, std::string_view replaceWith,
                    Long start = 1, Long count = -1, CompareMethod compare = CompareMethod::Binary);

// 0-based parts; an empty expression gives no parts; an empty delimiter gives the whole text.
std::vector<std::string> Split(std::string_view expression, std::string_view delimiter = " ", Long limit = -1,
                               CompareMethod compare = CompareMethod::Binary);

// count copies of the first character of ch (error 5 when ch is empty).
std::string String(Long count, std::string_view ch);

// The character of a 1252 code as UTF-8; error 5 outside 0..255.
std::string Chr(Long code);

}  // namespace qn7
