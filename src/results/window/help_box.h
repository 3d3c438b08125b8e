#pragma once
// The help box Full_text_box of the energy table: the figure under the pointer in three
// decimals with its unit and, for a stored bar, per m² of floor on a second line.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// Column 0 total, 1 day, 2 night; Index the row; Facit (the label's caption) is not used.
void ShowFulltext(FormAccess& Res, Integer Column, Integer Index, const std::string& Facit);
// The latest run's figure of a row for a period (0 total, 1 day, 2 night) with BarUnitText; the
// box takes the row's colour (white and the empty text for a row without a component).
std::string ActText(FormAccess& Res, Integer Period, Integer Row);

}  // namespace qn7
