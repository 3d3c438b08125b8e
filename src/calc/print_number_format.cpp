/*
 * Picks the number format for a value from its size and the wanted decimals. Both public functions
 * share FormatDecimals and differ only in the limits they pass: 5 with one decimal stays 5.0 in
 * print but becomes 5 in the export.
 */
#include "calc/print_number_format.h"

#include <string_view>

#include "runtime/format.h"

namespace qn7 {
namespace {

// Above these sizes a value loses one more decimal, per wanted decimals 1, 2 and 3.
struct DecimalLimits {
  double one[1];
  double two[2];
  double three[3];
};

constexpr DecimalLimits kPrintLimits{{1000}, {1000, 100}, {1000, 100, 10}};
constexpr DecimalLimits kExportLimits{{1}, {100, 10}, {1000, 100, 10}};

constexpr std::string_view kPatterns[] = {"0", "0.0", "0.00", "0.000"};

// Limits must descend, as the first one exceeded decides: 250 with limits 1000, 100, 10 passes the
// second and gets one decimal. A value equal to a limit keeps the extra decimal.
template <std::size_t N>
std::string_view PatternBelow(const double (&limits)[N], double v) {
  for (std::size_t k = 0; k < N; ++k)
    if (v > limits[k]) return kPatterns[k];
  return kPatterns[N];
}

std::string FormatDecimals(const Variant& Value, const Variant& Decimals,
                           const DecimalLimits& limits) {
  const double v = Value.ToDouble();  // a text that is no number fails here, as it always did
  // Tested first, or zero would fall under the 0.001 bound and print in scientific form.
  if (v == 0) return "0";
  if (v < 0.001 || v > 99999) return Format(Value, "0,00E+00");
  const double d = Decimals.ToDouble();
  if (d == 0) return Format(Value, kPatterns[0]);
  if (d == 1) return Format(Value, PatternBelow(limits.one, v));
  if (d == 2) return Format(Value, PatternBelow(limits.two, v));
  if (d == 3) return Format(Value, PatternBelow(limits.three, v));
  return CStr(Value);
}

}  // namespace

std::string FormatDecimalsForPrint(const Variant& Value, const Variant& Decimals) {
  return FormatDecimals(Value, Decimals, kPrintLimits);
}

std::string FormatDecimalsForExport(const Variant& Value, const Variant& Decimals) {
  return FormatDecimals(Value, Decimals, kExportLimits);
}

}  // namespace qn7
