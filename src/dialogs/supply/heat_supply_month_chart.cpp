/*
 * Draws a production unit's twelve monthly operation shares as bars with a stepped outline, axes
 * and captions. Later drawing covers earlier, so the season bands come first, then the grid, the
 * bars, the outline and the axes. The dialog method passes on the edited unit and does nothing
 * without one.
 */
#include "dialogs/supply/heat_supply_month_chart.h"

#include <string>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

void MonthChartText(Canvas& picture, double x, double y, const std::string& text) {
  picture.SetCurrentX(x);
  picture.SetCurrentY(y);
  picture.Print(text, PrintEnd::SameLine);
}

}  // namespace

void DrawMonthUsageChart(Canvas& picture, const PrimärEnergiUnits& unit) {
  picture.Cls();
  // Heights grow upward: y is 120 at the top edge and -20 at the bottom, which leaves margins for
  // the texts.
  picture.Scale(-2, 120, 14, -20);
  picture.Line(0, 0, 1.5, 110, kMonthChartWinterColour, LineForm::FilledBox);
  picture.Line(10.5, 0, 12, 110, kMonthChartWinterColour, LineForm::FilledBox);
  picture.Line(4.5, 0, 7.5, 110, kMonthChartSummerColour, LineForm::FilledBox);
  for (int x = 1; x <= 12; ++x) picture.Line(x, 0, x, 110, kMonthChartGridColour);
  for (int y = 0; y <= 100; y += 10) picture.Line(0, y, 13, y, kMonthChartGridColour);
  // Month 13 counts as 0, so the outline falls to the base line after December; a share of 0.35
  // becomes height 35.
  const auto height = [&](int m) { return m > 12 ? 0.0 : 100.0 * unit.MontUsage(static_cast<Integer>(m)); };
  for (int m = 1; m <= 12; ++m) picture.Line(m - 1, 0, m, height(m), kMonthChartBarColour, LineForm::FilledBox);
  for (int m = 1; m <= 12; ++m) {
    picture.Line(m - 1, height(m), m, height(m), kColourBlack);
    // Between heights 40 and 70 this line runs 0..70; the black step drawn after it stays visible
    // over 40..70.
    picture.Line(m, 0, m, height(m + 1), kMonthChartStepColour);
    picture.Line(m, height(m), m, height(m + 1), kColourBlack);
  }
  picture.Line(0, 0, 0, 110, kColourBlack);
  picture.Line(0, 0, 13, 0, kColourBlack);
  MonthChartText(picture, 4.5, 117, CaptionByLanguage("Drift av ", "Operation of ") + ShownUnitName(unit));
  MonthChartText(picture, -1.5, 100, CaptionByLanguage("Full drift", "Full operation"));
  MonthChartText(picture, -1.5, 5, CaptionByLanguage("Avstängd", "Off"));
  std::string months;
  for (Integer m = 1; m <= 12; ++m) months += Left(MonthName(m), 3) + "      ";
  MonthChartText(picture, 0, -10, months);
}

void HeatSupplyDialog::Draw_MontUsage(Canvas& picture) {
  if (EditUnit) DrawMonthUsageChart(picture, *EditUnit);
}

}  // namespace qn7
