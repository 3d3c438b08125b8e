#include "printing/balance_page.h"

#include <string>

namespace qn7 {

namespace {

constexpr double kSwatchTwips = 255;
// The headings and the 23 rows half a centimetre apart end above the frame's footer line at 28 cm.
constexpr double kHeadingY = 15.8;

void Put(Canvas& page, double x, double y, const std::string& text) {
  if (text.empty()) return;
  page.SetCurrentX(x);
  page.SetCurrentY(y);
  page.Print(text);
}

// Figures stand right-aligned in their columns, so that a wide one never runs into the next.
void PutRight(Canvas& page, double right, double y, const std::string& text) {
  if (text.empty()) return;
  Put(page, right - page.TextWidth(text), y, text);
}

}  // namespace

Picture BalanceSwatchPicture(Long colour, int fillStyle) {
  RecordingCanvas swatch(kSwatchTwips, kSwatchTwips);
  swatch.Scale(0, 0, 100, 100);
  swatch.SetClip(0, 0, 100, 100);
  swatch.Line(0, 0, 100, 100, colour, LineForm::FilledBox);
  swatch.SetDrawWidth(2);
  swatch.Line(0, 0, 100, 100, Long{0}, LineForm::Box);
  for (double x = -100; x <= 100; x += 50) {
    if (fillStyle == kSwatchDownHatch) swatch.Line(x, 0, x + 100, 100, Long{0});
    if (fillStyle == kSwatchUpHatch) swatch.Line(x, 100, x + 100, 0, Long{0});
  }
  return swatch.Snapshot();
}

void PrintBalanceTable(Canvas& page, const Picture& chart, const BalanceTable& table, BalanceSheetKind kind) {
  const bool month = kind == BalanceSheetKind::Month;
  page.PaintPicture(chart, 2, month ? 4.5 : 5);
  page.SetFontBold(true);
  // The year's table is 10 pt, the month's thirteen columns 8 pt: the frame's font fits neither.
  page.SetFontSize(month ? 8 : 10);
  // Right edges of the figure columns: the twelve months, or the year's four; the month table's
  // unit stands behind its last month.
  const auto right = [month](int column) { return month ? 5.7 + 1.02 * column : 9.8 + 2.0 * column; };
  constexpr double kMonthUnitX = 18.1;
  if (month) {
    for (int m = 1; m <= 12; ++m) PutRight(page, right(m), kHeadingY, table.Text(0, m));
    Put(page, kMonthUnitX, kHeadingY, table.Text(0, 13));
  } else {
    for (int e = 4; e <= 6; ++e) PutRight(page, right(e - 3), kHeadingY, table.Text(0, e));
  }
  for (int r = 1; r <= kLegendRows; ++r) {
    const double y = kHeadingY + r / 2.0;
    const bool sum = r == kHeatInRow || r == kHeatOutRow;
    if (!sum) {
      const SeriesDesign d = BalanceRowDesign(r);
      page.PaintPicture(BalanceSwatchPicture(d.fillColour, d.swatchFillStyle), month ? 1.5 : 3, y);
    }
    page.SetFontBold(sum);
    if (month) {
      Put(page, 2, y, table.Text(r, 0));
      for (int e = 1; e <= 12; ++e) PutRight(page, right(e), y, table.Text(r, e));
      Put(page, kMonthUnitX, y, table.Text(r, 13));
    } else {
      Put(page, 4, y, table.Text(r, 0));
      for (int e = 1; e <= 4; ++e) PutRight(page, right(e), y, table.Text(r, e));
    }
  }
}

}  // namespace qn7
