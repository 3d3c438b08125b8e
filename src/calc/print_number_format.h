#pragma once
// Numbers of printed result rows and of the short summary sheet, with as many decimals as the
// size of the value deserves.
#include <string>

#include "runtime/variant.h"

namespace qn7 {

// Zero prints "0"; values below 0.001 (every negative one) or above 99999 print in scientific
// form; otherwise Decimals (0..3) caps the decimals, fewer the larger the value. Any other
// Decimals gives the value's plain text. A text that is no number raises error 13.
std::string FormatDecimalsForPrint(const Variant& Value, const Variant& Decimals);
// The same with the lower size limits of the summary sheet.
std::string FormatDecimalsForExport(const Variant& Value, const Variant& Decimals);

}  // namespace qn7
