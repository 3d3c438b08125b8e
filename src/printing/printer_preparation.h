#pragma once
// Makes the print surface ready before a printout draws its first page: centimetres with the
// page origin moved by the offsets, the print font (searched in the printer's list), the
// printable area and the factors between the designed page (19.7 x 28.35 cm) and the printer.
// The preview page is prepared the same way, so it shows what prints; it is cleared first.
#include "runtime/types.h"

namespace qn7 {

inline constexpr double kDesignedPageWidthCm = 19.7;
inline constexpr double kDesignedPageHeightCm = 28.35;
inline constexpr double kPrintAreaLeftCm = 1.4;
inline constexpr Integer kPrinterDrawWidth = 4;
inline constexpr Integer kPrintFontMissingText = 2731;  // follows the font name
inline constexpr Integer kPreparePrinterErrorTitle = 2730;

// The four values its callers pass are not read. Returns false when the user cancelled the
// printer dialog (nothing is prepared, the printer's open document is abandoned and the job's
// documents are dropped until the next preparation) or a failure
// stopped the preparation (reported in a warning box).
bool PreparePrinter(Integer a = 0, Long frameColor = 0, Integer b = 0, Long backColor = 0);

}  // namespace qn7
