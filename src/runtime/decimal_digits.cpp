/*
 * Turns numbers into decimal digits with a point position, rounds those digits, and lays them out
 * as general text. std::to_chars does the binary to decimal step; Normalize then strips outer
 * zeros, so that later steps can rely on the first digit being nonzero and on count 0 meaning
 * zero.
 */
#include "runtime/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qn7 {

namespace {

// Dropping a leading zero moves the point, dropping a trailing one does not: "005" with pointPos 1
// becomes "5" with pointPos -1, still 0.05.
void Normalize(DecimalDigits& d) {
  int lead = 0;
  while (lead < d.count && d.digits[lead] == '0') ++lead;
  if (lead > 0) {
    for (int i = lead; i < d.count; ++i) d.digits[i - lead] = d.digits[i];
    d.count -= lead;
    d.pointPos -= lead;
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.pointPos = 0;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit that follows.
void KeepDigits(DecimalDigits& d, int keep) {
  if (keep >= d.count) return;
  // A negative keep means the first digit lies at least two places below the last kept one, so the
  // value is under half a unit and becomes zero. With keep 0 the first digit still decides: 0.6 to
  // no decimals gives 1.
  if (keep < 0) {
    d.count = 0;
    d.pointPos = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // All nines: 0.999 -> 1.0, one more whole digit.
      d.digits[0] = '1';
      d.count = 1;
      ++d.pointPos;
    }
  }
  Normalize(d);
}

}  // namespace

void DecimalDigits::RoundToDecimals(int decimals) { KeepDigits(*this, pointPos + decimals); }

void DecimalDigits::RoundToSignificant(int significant) { KeepDigits(*this, significant); }

DecimalDigits ToDecimalDigits(double value, int significant) {
  DecimalDigits d;
  if (!std::isfinite(value) || value == 0.0) return d;
  d.negative = value < 0.0;
  char buf[64];
  // Scientific form has one digit before the point, so significant - 1 decimals give the wanted
  // count.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
  const char* p = buf;
  const char* end = res.ptr;
  int n = 0;
  while (p < end && *p != 'e') {
    if (*p >= '0' && *p <= '9' && n < static_cast<int>(sizeof d.digits)) d.digits[n++] = *p;
    ++p;
  }
  int exp10 = 0;
  if (p < end && *p == 'e') {
    ++p;
    const bool neg = *p == '-';
    // std::from_chars accepts no plus sign, so the sign is read by hand.
    if (*p == '-' || *p == '+') ++p;
    std::from_chars(p, end, exp10);
    if (neg) exp10 = -exp10;
  }
  d.count = n;
  // The stored form starts with 0.d1, one place left of the scientific one: 1.2345e+03 has
  // pointPos 4.
  d.pointPos = exp10 + 1;
  Normalize(d);
  return d;
}

DecimalDigits ToDecimalDigits(long long value) {
  DecimalDigits d;
  if (value == 0) return d;
  d.negative = value < 0;
  // Negating as unsigned also works for the smallest long long, whose magnitude does not fit the
  // signed type.
  unsigned long long mag = d.negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, mag);
  const int n = static_cast<int>(res.ptr - buf);
  for (int i = 0; i < n; ++i) d.digits[i] = buf[i];
  d.count = n;
  d.pointPos = n;
  Normalize(d);
  return d;
}

std::string GeneralText(double value, int significant, std::string_view decimalSign) {
  const DecimalDigits d = ToDecimalDigits(value, significant);
  if (d.IsZero()) return "0";
  std::string out;
  if (d.negative) out += '-';
  // The exponent is taken after rounding, so 9999999.6 at 7 digits has e = 7 and prints as 1E+07,
  // while 0.0001 (e = -4) stays in plain form.
  const int e = d.pointPos - 1;
  if (e < -4 || e >= significant) {
    out += d.digits[0];
    if (d.count > 1) {
      out += decimalSign;
      out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    out += 'E';
    out += e < 0 ? '-' : '+';
    const int ae = std::abs(e);
    if (ae < 10) out += '0';
    out += std::to_string(ae);
    return out;
  }
  if (d.pointPos <= 0) {
    out += '0';
    out += decimalSign;
    out.append(static_cast<std::size_t>(-d.pointPos), '0');
    out.append(d.digits, static_cast<std::size_t>(d.count));
  } else if (d.pointPos >= d.count) {
    out.append(d.digits, static_cast<std::size_t>(d.count));
    // Normalize removed the trailing zeros of whole numbers; 1200 is held as "12" with pointPos 4
    // and gets two back.
    out.append(static_cast<std::size_t>(d.pointPos - d.count), '0');
  } else {
    out.append(d.digits, static_cast<std::size_t>(d.pointPos));
    out += decimalSign;
    out.append(d.digits + d.pointPos, static_cast<std::size_t>(d.count - d.pointPos));
  }
  return out;
}

double SingleAsDecimal(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char text[32];
  // The argument must stay a float here: the shortest digits are chosen for its type, and a
  // widened value would bring out its binary tail.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = 0.0;
  std::from_chars(text, written.ptr, result);
  return result;
}

}  // namespace qn7
