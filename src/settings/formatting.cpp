/*
 * Turns figures, units and months into display text, and converts power and energy values into the
 * chosen unit. The number formatters take a power of ten from the value's size, round or cut the
 * scaled value there, scale it back and give it to Format or CStr. The unit functions share
 * UnitIndex, which turns a unit number into an index of the parallel tables or -1. Units left out,
 * the language and its texts come from popt() on each call. The code keeps no state of its own,
 * but one FormatNumberForPrint overload writes the rounded value back into its argument.
 */
#include "settings/formatting.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Exact at powers of ten, so that the digit positions of 100, 1000 ... come out whole.
double Log10(double x) { return std::log10(x); }

double Pow10(double e) { return std::pow(10.0, e); }

// Turns an infinite or undefined result into the overflow error, so that the caller does not
// format it as a figure.
double Finite(double x) {
  if (!std::isfinite(x)) Raise(Err::Overflow);
  return x;
}

// "0." followed by count zeros (error 5 for a negative count, as the classic String).
std::string DecimalsPattern(double count) { return "0." + String(CLng(count), "0"); }

// The decimal sign the general text form writes (between 0 and 5 in 0.5).
std::string SystemDecimalSign() { return Mid(CStr(0.5), 2, 1); }

// The index of a unit number that is a whole number in 0..last; -1 otherwise.
int UnitIndex(double u, int last) {
  // The range test comes before the cast, since casting a double that an int cannot hold is
  // undefined. A NaN passes both range tests but differs from itself, so it gives -1 as 2.5 does.
  if (u < 0 || u > last || u != std::floor(u)) return -1;
  return static_cast<int>(u);
}

// The position is the unit number: per-area units first (0 and 1), absolute ones after.
// PerAreaSuffixForPower and ToPowerUnit rely on the same order, so a new unit must be added there
// too, and in the limit 5 given to UnitIndex.
constexpr const char* kPowerUnitTexts[] = {"W/m²", "kW/m²", "W", "kW", "MW", "GW"};
constexpr const char* kPerPowerUnit[] = {"/W", "/kW", "/W", "/kW", "/MW", "/GW"};
// Each text ends with the sign that stands before the year word EnergyUnitText appends: a comma
// after an area, a slash after an absolute unit.
constexpr const char* kEnergyUnitTexts[] = {"Wh/m²,", "kWh/m²,", "MWh/m²,", "GWh/m²,",
                                            "Wh/",    "kWh/",    "MWh/",    "GWh/"};
constexpr const char* kPerEnergyUnit[] = {"/Wh", "/kWh", "/MWh", "/GWh", "/Wh", "/kWh", "/MWh", "/GWh"};
constexpr const char* kUnknownUnit = "???";
constexpr const char* kPerUnknownUnit = "/???";
constexpr const char* kPerArea = "/m²";

// Index 0 is the whole year, so a month number is the index without subtracting 1.
constexpr const char* kMonthNames[] = {"År",   "Januari", "Februari",  "Mars",    "April",    "Maj",     "Juni",
                                       "Juli", "Augusti", "September", "Oktober", "November", "December"};

}  // namespace

double PowerUnit(std::optional<double> u) { return u ? *u : static_cast<double>(popt().StaplesPropPSort); }
double EnergyUnit(std::optional<double> u) { return u ? *u : static_cast<double>(popt().StaplesPropESort); }

// ---- Significant digits and cutting ------------------------------------------------------------

Variant CutToSignificantDigits(const Variant& x, const Variant& n) {
  const double xv = CDbl(x);
  const double nv = CDbl(n);
  const Long ownLength = Len(CStr(x));
  // Seeks the smallest i with |x| < 10^i: the count of digits before the decimal sign, or minus
  // the count of zeros right after it. With x = 123.456 and n = 4, i is 3, f is 10 and
  // floor(1234.56) / 10 gives 123.4; -123.456 gives -123.5. A value below 1E-12, zero included,
  // stops at i = -12.
  for (int i = -12; i <= 25; ++i) {
    if (std::abs(xv) < Pow10(i)) {
      const double f = Pow10(nv - i);
      const double cut = Finite(std::floor(xv * f) / f);
      if (Len(CStr(cut)) > ownLength) return x;
      return Variant(cut);
    }
  }
  return Variant();
}

Variant TruncateToSignificant(const Variant& x, const Variant& n) {
  try {
    const double xv = CDbl(x);
    if (xv <= 0) return x;  // 0 stays; a negative value has no logarithm
    // The floor of the logarithm is the power of the leading digit: 0.0456 with n = 2 gives -2, so
    // f is 10^3 and floor(45.6) / 1000 gives 0.045.
    const double f = Pow10(CDbl(n) - 1 - std::floor(Log10(xv)));
    const double cut = std::floor(xv * f) / f;
    // A factor too large makes the quotient infinite or undefined; x then goes back as it came, as
    // it does for an error raised above.
    if (!std::isfinite(cut)) return x;
    return Variant(cut);
  } catch (const RuntimeError&) {
    return x;
  }
}

Single RoundAtLeadingDigit(double x, std::string_view mode) {
  if (x == 0) return 0.0f;
  const double a = std::abs(x);
  // a / s lies from 1 up to 10. For 230, s is 100: "MAX" takes floor(2.3 + 0.99) = 3 and gives
  // 300, "MIN" takes floor(2.3 + 0.01) = 2 and gives 200. 200.5 still gives 200 under "MAX", since
  // 2.005 + 0.99 stays below 3.
  const double s = Pow10(std::floor(Log10(a)));
  double r = 0;
  if (mode == "MAX") {
    r = s * std::floor(a / s + 0.99);
  } else if (mode == "MIN") {
    r = s * std::floor(a / s + 0.01);
  } else {
    return 0.0f;
  }
  return CSng(x < 0 ? -r : r);
}

Single TruncateForDisplay(Single x) { return CutDecimals(x, x < 10.0f ? 3 : 2); }

Single FractionPart(double x) {
  if (std::abs(x) > 62000) return 0.0f;
  if (x >= 0) return static_cast<Single>(x - std::floor(x));
  return static_cast<Single>(x + std::floor(-x));
}

Single RoundToStep(Single x, Single step) {
  // Steps are compared as Singles, so a step reaches its pattern only when it equals the Single
  // nearest to the decimal written here.
  if (step == 0.1f) return CSng(Format(x, "0.0"));
  if (step == 1.0f) return CSng(Format(x, "0"));
  if (step == 0.01f) return CSng(Format(x, "0.00"));
  if (step == 0.001f) return CSng(Format(x, "0.000"));
  if (step == 0.0001f) return CSng(Format(x, "0.0000"));
  if (step == 0.00001f) return CSng(Format(x, "0.00000"));
  // A Single times or by a Single stays a Single; the half is added in Double.
  if (step == 0.0f) {
    // Step 0 must be taken before the division below. 2.34 becomes 23.4, floor(23.9) is 23 and the
    // result 2.3.
    const Single tenfold = x * 10.0f;
    const double r = x > 0 ? std::floor(tenfold + 0.5) / 10 : std::trunc(tenfold - 0.5) / 10;
    return CSng(r) + 0.0f;
  }
  // With step 0.5, -2.25 is -4.5 steps; trunc(-5.0) gives -5 and so -2.5, the mirror image of
  // 2.25, which gives 2.5.
  const Single steps = x / step;
  const double r = x > 0 ? std::floor(steps + 0.5) * step : std::trunc(steps - 0.5) * step;
  // Adding 0 turns a negative zero into a plain one: x = 0 takes the second formula, where
  // trunc(-0.5) is -0, and the sign would otherwise stay on the result.
  return CSng(r) + 0.0f;
}

// ---- Texts of numbers -----------------------------------------------------------------------------

std::string FormatSignificant(double d, double v, double s, Integer n) {
  // Zero has no logarithm, so it is answered before Log10. For d < -1 the digit before the decimal
  // sign is counted too: d = -3 gives two decimals.
  if (v == 0) {
    if (d == 0 || d == -1) return "0";
    if (d < -1) return Format(0.0, DecimalsPattern(-d - 1));
    return Format(0.0, DecimalsPattern(d));
  }
  // The exponent is rounded to the nearest whole number, not down, so g lies between about 0.32
  // and 3.2: 1234 gives c = 3 and g = 1.234, while 5000 gives c = 4 and g = 0.5.
  const double c = std::nearbyint(Log10(std::abs(v)));
  const Single g = static_cast<Single>(v / Pow10(c));
  const std::string sign = SystemDecimalSign();

  if (n != kFormatSignificantMode) {
    // Keeps n - 1 decimals of g: n = 3 and v = 1234 give floor(123.4 + 0.5) / 100 * 1000 = 1230.
    // Neither d nor s plays a part here.
    const Integer exponent = static_cast<Integer>(n - 1);
    const Single p = static_cast<Single>(Pow10(exponent));
    const Single gp = g * p;
    return CStr(Finite(std::floor(gp + 0.5) / p * Pow10(c)));
  }

  // The division by 10^s goes into the power given back to g. With v = 1234567, s = 6 and d = 2
  // the scale is 1, and floor(123.4567 + 0.5) / 100 shows 1.23.
  const double scale = Pow10(c - s);
  if (d == 0) return Format(Finite(std::floor(g * scale + 0.5)), "0");
  if (d >= 1 && d <= 19) {
    const Single f = static_cast<Single>(Pow10(d));
    return Format(Finite(std::floor(g * scale * f + 0.5) / f), DecimalsPattern(d));
  }
  if (d >= 20) return "?";
  if (d < 0) {
    // Rounds g to p - 1 decimals, writes the figure with more decimals than needed and cuts the
    // text. With d = -3 and s = 0, 1234 becomes 1230, whose whole part is long enough and is shown
    // uncut, while 50 becomes "50.0".
    const double p = -d;
    const Single u = static_cast<Single>(Pow10(p - 1));
    const Single gu = g * u;
    const double w = Finite(std::floor(gu + 0.5) / u * scale);
    const std::string t = Format(w, "0.00000000000000000000000");
    const Long point = InStr(t, sign);
    const std::string integerPart = point > 0 ? Left(t, point - 1) : t;
    // Counts the characters in front that are no significant digits, a minus sign, a zero or both,
    // so that the cut allows for them. The further 1 in the cut is the decimal sign.
    int lead = 0;
    if (t.rfind("-0", 0) == 0) {
      lead = 2;
    } else if (t.rfind('-', 0) == 0 || t.rfind('0', 0) == 0) {
      lead = 1;
    }
    if (Len(integerPart) < lead + p) return Left(t, CLng(lead + 1 + p));
    return integerPart;
  }
  return {};  // a digit count between 0 and 1 selects nothing
}

std::string FormatNumberForPrint(Variant& v, Integer k, std::optional<double> r) {
  if (r) {
    const double x = CDbl(v);
    if (x == 0) return "0";
    const double p = Pow10(std::nearbyint(Log10(std::abs(x))));
    const Single mantissa = CSng(std::abs(x) / p);
    const double rounded = Finite(RoundToSignificantDigits(static_cast<double>(mantissa), *r) * p);
    // The result is stored as a Double, so an Integer or Long argument no longer takes the
    // shortcut by type below. A zero has returned earlier and leaves the variable as it was.
    v = Variant(x < 0 ? -rounded : rounded);
  }
  const VbVarType type = v.Type();
  if (type == VbVarType::Integer || type == VbVarType::Long) return CStr(v);
  const Single f = FractionPart(CDbl(v));
  // FractionPart also gives 0 above 62000, so such a figure shows its general text whatever k asks
  // for.
  if (f == 0) return CStr(v);
  if (k == 1) return Format(v, "0.0");
  const Single magnitude = std::abs(f);
  // The fraction has been narrowed to Single, so that 2.3, whose fraction in Double falls slightly
  // below 0.3, still equals 0.3f and shows one decimal.
  for (const Single tenth : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f})
    if (magnitude == tenth) return Format(v, "0.0");
  if (k == 2) return Format(v, "0.00");
  std::string text = Format(v, DecimalsPattern(k));
  const std::string& sign = currentLocaleSigns().decimal;
  const std::size_t point = text.rfind(sign);
  if (point != std::string::npos) {
    // One decimal stays even when it is zero: 2.25 with k = 4 goes from "2.2500" to "2.25", while
    // 2.00001 with k = 3 ends as "2.0".
    const std::size_t firstDecimal = point + sign.size();
    while (text.size() > firstDecimal + 1 && text.back() == '0') text.pop_back();
  }
  return text;
}

std::string FormatNumberForPrint(const Variant& v, Integer k, std::optional<double> r) {
  // The copy takes the rounding, so the caller's value stays as it is.
  Variant copy = v;
  return FormatNumberForPrint(copy, k, r);
}

std::string FormatWithDigits(const Variant& v, Integer n) {
  const Single magnitude = std::abs(CSng(v));
  // Figures this small are written as zero, which also keeps zero itself away from Log10.
  if (magnitude < 1e-10) return n <= 0 ? Format(0.0, "0") : Format(0.0, DecimalsPattern(n));
  const Single logarithm = static_cast<Single>(Log10(magnitude));
  // Truncated, this is minus the count of digits before the decimal sign: 12.34 gives -2.09, so n
  // = 3 leaves q = 1 and "12.3". 0.5 truncates to 0 and shows three decimals.
  const Single shift = -logarithm - 0.9999f;
  const int q = n + static_cast<int>(std::trunc(shift));
  if (q > 0) return Format(v, DecimalsPattern(q));
  return Format(v, "0");
}

std::string LanguageDecimalSign() {
  const std::string name = popt().HasLanguage() ? popt().Language().LanguageName : std::string();
  if (name.empty()) return currentLocaleSigns().decimal;
  const std::string sign = NumberSignsForLanguage(CurrentHostLocale(), name).decimal;
  return sign.empty() ? currentLocaleSigns().decimal : sign;
}

std::string WithLanguageDecimalSign(std::string text) {
  const std::string& inForce = currentLocaleSigns().decimal;
  const std::string sign = LanguageDecimalSign();
  // An empty sign must stop here: find matches an empty text at 0, and the new sign would land in
  // front of the figure.
  if (inForce.empty() || inForce == sign) return text;
  if (const std::size_t at = text.find(inForce); at != std::string::npos) text.replace(at, inForce.size(), sign);
  return text;
}

std::string WithDecimalSign(std::string_view text) {
  const std::string& sign = currentLocaleSigns().decimal;
  const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  // The point counts as part of a word, so both numbers around a point in "2.3.1" touch another
  // point and nothing changes. Bytes from 0x80 up belong to characters outside ASCII, which also
  // bind a number to a word.
  const auto word = [&](std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    return c == '_' || c == '.' || c >= 0x80 || std::isalnum(c) != 0;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '.' || !digit(i + 1)) {
      out += text[i];
      continue;
    }
    // The number's digits before the point, and what stands before them and after its decimals.
    std::size_t start = i;
    while (start > 0 && digit(start - 1)) --start;
    std::size_t end = i + 1;
    while (digit(end)) ++end;
    const bool alone = (start == 0 || !word(start - 1)) && (end == text.size() || !word(end));
    out += alone ? sign : std::string(".");
  }
  return out;
}

std::string PrintedNumberText(const Variant& v) {
  const std::string text = CStr(v);
  if (text.find(SystemDecimalSign()) == std::string::npos) return text;
  // A text with an exponent but no decimal sign, such as "1E+20", has already gone back unchanged.
  if (text.find_first_of("Ee") != std::string::npos) return Format(v, "0.000E+");
  const double size = std::abs(CDbl(v));
  // The pattern goes by the size before rounding: 9.9996 takes "0.000" and shows five digits, as
  // 10 with three decimals.
  const char* pattern = size < 1 ? "0.0000" : size < 10 ? "0.000" : size < 100 ? "0.00" : size < 1000 ? "0.0" : "0";
  return Format(v, pattern);
}

std::string ChoiceOrNumberText(const Variant& v) {
  const double x = CDbl(v);
  if (x == 0) return popt().Language().Strings(369);
  if (x == 1) return popt().Language().Strings(370);
  if (x == 2) return popt().Language().Strings(371);
  return Format(v, "0.00");
}

Single ParseSiPrefixedNumber(std::string_view text) {
  // Letter case decides: "M" is 1E6, "m" is 1E-3. "12k" is read as 12 and gives 12000; a text
  // ending in none of these letters, the empty one too, is read whole.
  const std::string last = Right(text, 1);
  double factor = 0;
  if (last == "T") {
    factor = 1e12;
  } else if (last == "G") {
    factor = 1e9;
  } else if (last == "M") {
    factor = 1e6;
  } else if (last == "k") {
    factor = 1e3;
  } else if (last == "m") {
    factor = 1e-3;
  } else if (last == "y") {
    factor = 1e-6;
  } else if (last == "n") {
    factor = 1e-9;
  } else if (last == "p") {
    factor = 1e-12;
  } else {
    return CSng(LeadingNumber(text));
  }
  return CSng(LeadingNumber(Left(text, Len(text) - 1)) * factor);
}

// ---- Units --------------------------------------------------------------------------------------

std::string PowerUnitText(std::optional<double> u) {
  const int i = UnitIndex(PowerUnit(u), 5);
  return i < 0 ? kUnknownUnit : kPowerUnitTexts[i];
}

std::string EnergyUnitText(std::optional<double> u) {
  const int i = UnitIndex(EnergyUnit(u), 7);
  return i < 0 ? std::string(kUnknownUnit) : kEnergyUnitTexts[i] + YearWord();
}

std::string PerPowerUnitText(const std::string& t, std::optional<double> u) {
  const int i = UnitIndex(PowerUnit(u), 5);
  return t + (i < 0 ? kPerUnknownUnit : kPerPowerUnit[i]);
}

std::string PerEnergyUnitText(const std::string& t, std::optional<double> u) {
  const int i = UnitIndex(EnergyUnit(u), 7);
  return t + (i < 0 ? kPerUnknownUnit : kPerEnergyUnit[i]);
}

std::string PerAreaSuffixForPower(const std::string& t, std::optional<double> u) {
  const int i = UnitIndex(PowerUnit(u), 5);
  if (i < 0) return t + kPerUnknownUnit;
  return i <= 1 ? t + kPerArea : t;
}

std::string PerAreaSuffixForEnergy(const std::string& t, std::optional<double> u) {
  const int i = UnitIndex(EnergyUnit(u), 7);
  if (i < 0) return t + kPerUnknownUnit;
  return i <= 3 ? t + kPerArea : t;
}

Single ToPowerUnit(double v, double u, Single floorArea) {
  // The area is widened to Double, so rounding to Single happens once, at the end. 50 W/m² over
  // 200 m² in unit 3 is 50 * 200 / 1000 = 10 kW.
  const double a = floorArea;
  switch (UnitIndex(u, 5)) {
    case 0: return CSng(v);
    case 1: return CSng(v / 1000);
    case 2: return CSng(v * a);
    case 3: return CSng(v * a / 1000);
    case 4: return CSng(v * a / 1000000);
    case 5: return CSng(v * a / 1000000000);
    default: return 0.0f;
  }
}

Single ToEnergyUnit(double v, double u, Single floorArea) {
  // v comes in Wh/m²; units 0 to 3 leave the area out. 120000 over 150 m² in unit 6 gives 18 MWh.
  const double a = floorArea;
  switch (UnitIndex(u, 7)) {
    case 0: return CSng(v);
    case 1: return CSng(v / 1000);
    case 2: return CSng(v / 1000000);
    case 3: return CSng(v / 1000000000);
    case 4: return CSng(v * a);
    case 5: return CSng(v * a / 1000);
    case 6: return CSng(v * a / 1000000);
    case 7: return CSng(v * a / 1000000000);
    default: return 0.0f;
  }
}

// ---- Months and dates -----------------------------------------------------------------------------

std::string MonthName(Integer month) {
  if (month >= 0 && month <= 12) return kMonthNames[month];
  return "Periodtyp " + CStr(month);
}

const char* MonthNameIn(Integer month, bool english) {
  static const char* const kEnglish[] = {"Year", "January", "February",  "March",   "April",    "May",     "June",
                                         "July", "August",  "September", "October", "November", "December"};
  // The index is not checked here: the caller must keep month within 0 to 12, as MonthNameShown
  // does before it calls.
  return english ? kEnglish[month] : kMonthNames[month];
}

std::string MonthNameShown(Integer month) {
  if (month < 0 || month > 12) return MonthName(month);
  // The language file names the months (texts 3821 to 3832), so that a language of the user's
  // own names them too; a file without those lines shows the built-in names.
  constexpr Integer kFirstMonthNameText = 3821;
  if (month >= 1) {
    // May is 3821 + 5 - 1 = 3825; an answer of "<3825>" is the placeholder and counts as no name.
    // Month 0 has no such number and goes straight to the built-in names.
    const Integer n = static_cast<Integer>(kFirstMonthNameText + month - 1);
    std::string text = popt().Language().Strings(n);
    if (!text.empty() && text != "<" + std::to_string(n) + ">") return text;
  }
  // CaptionByLanguage returns a reference, possibly to one of the temporary strings made for this
  // call; returning by value copies the text before they end.
  return CaptionByLanguage(MonthNameIn(month, false), MonthNameIn(month, true));
}

std::string MonthAbbreviationShown(Integer month) {
  if (month < 1 || month > 12) return {};
  const std::string full = MonthNameShown(month);
  // The first three letters, a letter of several bytes kept whole.
  std::size_t end = 0;
  // Each turn takes one lead byte and its continuation bytes (10xxxxxx): "Märts" ends after four
  // bytes as "Mär". A shorter name comes back whole.
  for (int letters = 0; letters < 3 && end < full.size(); ++letters) {
    ++end;
    while (end < full.size() && (static_cast<unsigned char>(full[end]) & 0xC0) == 0x80) ++end;
  }
  return full.substr(0, end);
}

Integer DaysInMonth(Integer month) {
  switch (month) {
    case 0: return 365;
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    // Numbers outside 0 to 12 also end here and get 31.
    default: return 31;
  }
}

// Fixed widths with the largest part first make stamps sort by time when compared as texts.
std::string NowStamp(const Date& at) { return Format(at, "YYYYMMDDHHmmss"); }

std::string NowStamp() { return NowStamp(Now()); }

}  // namespace qn7
