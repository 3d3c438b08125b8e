#pragma once
// A number as decimal digits, the common ground of the general text form (CStr/Str) and of
// pattern formatting: the classic runtime formatted a Double from its 15 significant digits
// and a Single from its 7, never from the exact binary value.
#include <string>
#include <string_view>

namespace qn7 {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

struct DecimalDigits {
  // Value = 0.d1 d2 ... dn * 10^pointPos; no leading or trailing zero digits; count 0 is zero.
  char digits[40];
  int count = 0;
  int pointPos = 0;
  bool negative = false;

  bool IsZero() const { return count == 0; }
  // Rounds half away from zero so that at most `decimals` digits follow the point (may be < 0).
  void RoundToDecimals(int decimals);
  // Rounds half away from zero to `significant` digits.
  void RoundToSignificant(int significant);
};

// The value rounded (correctly, from its binary value) to the given number of significant
// digits. Not finite values give zero digits.
DecimalDigits ToDecimalDigits(double value, int significant);
DecimalDigits ToDecimalDigits(long long value);

// The shortest general form with `significant` digits ("%G" layout with a two-digit exponent).
std::string GeneralText(double value, int significant, std::string_view decimalSign);

// The decimal a Single stands for, as a Double: its shortest digits that read back to it, so
// 0.8f gives 0.8 and not 0.800000011920929. A file that holds a Double writes what was typed.
double SingleAsDecimal(float value);

}  // namespace qn7
