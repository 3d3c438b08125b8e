#pragma once
// Numbers, dates and units as text: rounding to significant digits or decimals, cutting numbers
// for display, printed figures with only the decimals they need, the chosen power and energy
// units (with the conversion of a value per m² of floor area into them), month names and a few
// date and text chores.
//
// Which digits a text shows is part of the behaviour: where a rounding happens on a Single (the
// mantissa of FormatSignificant, the quotient of RoundToStep) and where on a Double is kept as
// the program always had it. log10 here is exact at powers of ten.
#include <optional>
#include <string>
#include <string_view>

#include "common/numeric_helpers.h"
#include "runtime/types.h"

namespace qn7 {

class Date;
class Variant;

// ---- Significant digits and cutting ------------------------------------------------------------

// x cut (toward minus infinity) to n significant digits; x itself when the cut value's general
// text is longer than x's own (a cut that only adds binary noise); empty for |x| >= 1e25.
Variant CutToSignificantDigits(const Variant& x, const Variant& n);

// x cut to n significant digits; x itself for 0, a negative x or anything that fails.
Variant TruncateToSignificant(const Variant& x, const Variant& n);

// |x| rounded at its leading digit: "MAX" up to the next multiple of that digit's power of ten
// unless the excess is below a hundredth of it, "MIN" down unless within a hundredth below the
// next multiple; the sign of x is kept. Any other mode (letter case counts) gives 0.
Single RoundAtLeadingDigit(double x, std::string_view mode);

// Below 10 three decimals kept, from 10 up two (both cut toward minus infinity), in Single
// arithmetic (CutDecimals), so that 0.32 stays 0.32. A Double has no overload: widened first,
// 0.32 would fall to 0.319.
Single TruncateForDisplay(Single x);
Single TruncateForDisplay(double x) = delete;
// The fraction with the sign of x (-2.3 gives -0.3); 0 when |x| exceeds 62000.
Single FractionPart(double x);

// x rounded to a step: the steps 0.1, 1, 0.01 ... 0.00001 through the pattern formatting and
// back (the formatting's own tie rule), 0 to one decimal, any other step to its nearest multiple
// with halves away from zero.
Single RoundToStep(Single x, Single step);

// ---- Texts of numbers -----------------------------------------------------------------------------

// The mode FormatSignificant formats for; any other mode gives the short general form.
inline constexpr Integer kFormatSignificantMode = 40;

// v as text: d > 0 d decimals, d < 0 |d| significant digits, d = 0 a whole number; the value
// shown is v / 10^s. The rounding happens on a Single mantissa of v; in mode 40 with d < 0 the
// text is then cut by character count (0.0123456 with three digits shows 0.012).
std::string FormatSignificant(double d, double v, double s, Integer n);

// A figure for a printed table with k decimals asked for, showing only the decimals it needs.
// With r the value is first rounded to r significant digits (in the caller's variable).
std::string FormatNumberForPrint(Variant& v, Integer k, std::optional<double> r = std::nullopt);
std::string FormatNumberForPrint(const Variant& v, Integer k, std::optional<double> r = std::nullopt);

// v with as many decimals as n significant digits need (for most values from 0.1 up).
std::string FormatWithDigits(const Variant& v, Integer n);

// A figure of a printed diagram: its general text when that has no decimal sign, otherwise
// "0.000E+" for a text with an exponent, else by magnitude "0.0000" below 1, "0.000" below 10,
// "0.00" below 100, "0.0" below 1000 and "0" from 1000 on, with the system's decimal sign.
std::string PrintedNumberText(const Variant& v);

// The numbers of a text written with "." (a design value, a classic Str, a sentence of the
// program's own) with the decimal sign in force: "0.34" and "Tyngdfaktor  .02" in Swedish are
// "0,34" and "Tyngdfaktor  ,02". A point that is no decimal sign ("kap. 9", "qn7.ini", "2.3.1")
// stays.
std::string WithDecimalSign(std::string_view text);

// The decimal sign of the program's language ("," in Swedish, "." in English), whatever the host's
// signs; a language without a sign of its own has the host's, and before any language is read the
// sign in force stands. What the charts label their axes with.
std::string LanguageDecimalSign();
// A figure's text (as CStr writes it, with the sign in force) with the language's decimal sign.
std::string WithLanguageDecimalSign(std::string text);

// Language text 369, 370 or 371 for 0, 1 or 2; any other value as "0.00".
std::string ChoiceOrNumberText(const Variant& v);

// A number with an SI prefix as its last character (T G M k m y n p; "y" is micro), read by
// leading-number reading.
Single ParseSiPrefixedNumber(std::string_view text);

// ---- Units --------------------------------------------------------------------------------------
// Power units 0..5: W/m², kW/m², W, kW, MW, GW. Energy units 0..7: Wh/m², kWh/m², MWh/m², GWh/m²
// per year, then Wh, kWh, MWh, GWh per year. A missing unit number means the current setting
// (StaplesPropPSort, StaplesPropESort); an unknown one gives "???" and the value 0.

std::string PowerUnitText(std::optional<double> u = std::nullopt);
std::string EnergyUnitText(std::optional<double> u = std::nullopt);
std::string PerPowerUnitText(const std::string& t, std::optional<double> u = std::nullopt);
std::string PerEnergyUnitText(const std::string& t, std::optional<double> u = std::nullopt);
std::string PerAreaSuffixForPower(const std::string& t, std::optional<double> u = std::nullopt);
std::string PerAreaSuffixForEnergy(const std::string& t, std::optional<double> u = std::nullopt);

// The unit given, or the settings' unit (StaplesPropPSort, StaplesPropESort) when none is.
double PowerUnit(std::optional<double> u);
double EnergyUnit(std::optional<double> u);

// A specific value (per m² of floor area) in the unit; the absolute units multiply by the floor
// area given. model/geometry/floor_area_units.h takes the building's own floor area.
Single ToPowerUnit(double v, double u, Single floorArea);
Single ToEnergyUnit(double v, double u, Single floorArea);

// ---- Months and dates -----------------------------------------------------------------------------

// "År" for 0, the Swedish month names for 1 to 12, else "Periodtyp " and the number.
std::string MonthName(Integer month);
// MonthName in the language shown, for the lists and headings of the windows.
std::string MonthNameShown(Integer month);
// The first three letters of MonthNameShown for the months 1 to 12; empty for any other number.
std::string MonthAbbreviationShown(Integer month);
// The name of month 0 (the year) to 12 in Swedish or English.
const char* MonthNameIn(Integer month, bool english);
// 365 for 0 (the year); no leap years.
Integer DaysInMonth(Integer month);
// "YYYYMMDDHHmmss" of now, or of the moment given.
std::string NowStamp();
std::string NowStamp(const Date& at);

}  // namespace qn7
