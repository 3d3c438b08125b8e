#pragma once
// The printed page of the year and month balance windows, after the page frame: the chart's picture
// at its print size and under it the value table, one line per legend row with its swatch, in
// centimetres of the page (the frame's scale).
#include "platform/canvas.h"
#include "results/balance/balance_sheet_export.h"
#include "results/balance/balance_tables.h"

namespace qn7 {

// The chart is pictured at 9000 x 6000 twips for the page.
inline constexpr double kBalancePrintChartWidth = 9000;
inline constexpr double kBalancePrintChartHeight = 6000;

// The swatch of a legend row as printed: 255 twips square, its colour, a black frame and, for a
// hatched swatch, five black diagonals clipped to the square.
Picture BalanceSwatchPicture(Long colour, int fillStyle);

// Draws the chart picture, the headings (bold) and the 23 rows (the sum rows bold and without a
// swatch) on `page`, which is in centimetres.
void PrintBalanceTable(Canvas& page, const Picture& chart, const BalanceTable& table, BalanceSheetKind kind);

}  // namespace qn7
