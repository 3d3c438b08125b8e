#include "printing/balance_page.h"

#include <string>

namespace qn7 {

namespace {

constexpr double kSwatchTwips = 255;
constexpr double kHeadingY = 16.5;

void Put(Canvas& page, double x, double y, const std::string& text) {
  if (text.empty()) return;
  page.SetCurrentX(x);
  page.SetCurrentY(y);
  page.Print(text);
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
  // The year's table too is 10 pt: the frame's font would not fit its columns.
  page.SetFontSize(10);
  if (month) {
    for (int m = 1; m <= 12; ++m) Put(page, 5 + 1.01 * m, kHeadingY, table.Text(0, m));
  } else {
    for (int e = 4; e <= 6; ++e) Put(page, 10 + 2 * (e - 4), kHeadingY, table.Text(0, e));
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
      for (int e = 1; e <= 12; ++e) Put(page, 5 + 1.01 * e, y, table.Text(r, e));
      Put(page, 18, y, table.Text(r, 13));
    } else {
      Put(page, 4, y, table.Text(r, 0));
      for (int e = 1; e <= 4; ++e) Put(page, 10 + 2 * (e - 1), y, table.Text(r, e));
    }
  }
}

}  // namespace qn7
