/*
 * Turns a load group's month texts into a small bar chart and supplies the unit for the headings.
 * DrawMonthOperationChart sets centimetres and a transparent fill, then hands over to
 * DrawMonthChart, which parses the texts, sums them and draws inside a clip.
 */
#include "results/output/month_operation_page.h"

#include <string_view>

#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Entry 0 is the year and 1 to 12 are the months, matching the index of the texts; February has 28
// days.
constexpr Integer kMonthPageDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr Long kMonthBarColour = 0x008000;  // green (BGR)
constexpr Long kMonthChartFrame = 0x000000;

double MonthPageNumber(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

void DrawMonthChart(Canvas& page, const std::array<std::string, 13>& texts, bool percent, double x0, double y0) {
  const double fullYear = percent ? 1200.0 : 365.0;
  Single sum = 0;
  for (int m = 1; m <= 12; ++m) sum += static_cast<Single>(MonthPageNumber(texts[m]));
  const double sw = kMonthChartWidthCm, sh = kMonthChartHeightCm;
  // A month typed above its full value would give a bar taller than the chart; the clip cuts it at
  // the top.
  page.SetClip(x0, y0, x0 + sw, y0 + sh);
  if (static_cast<double>(sum) == fullYear) {
    page.Line(x0, y0, x0 + sw, y0 + sh, kMonthBarColour, LineForm::FilledBox);
  } else {
    for (int m = 1; m <= 12; ++m) {
      const double full = percent ? 100.0 : kMonthPageDays[m];
      // With days, 15 in April gives 15 * 0.8 / 30 = 0.4 cm, half the chart's height.
      const double height = MonthPageNumber(texts[m]) * sh / full;
      if (height == 0) continue;
      const double left = x0 + (m - 1) * sw / 12;
      page.Line(left, y0 + sh - height, left + sw / 12, y0 + sh, kMonthBarColour, LineForm::FilledBox);
    }
  }
  page.ClearClip();
  page.Line(x0, y0, x0 + sw, y0 + sh, kMonthChartFrame, LineForm::Box);
}

}  // namespace

std::string MonthOperationUnit(bool percentShown) {
  return percentShown ? " [%]" : CaptionByLanguage(" [dagar i månaden]", " [days of the month]");
}

void DrawMonthOperationChart(Canvas& chart, const std::array<std::string, 13>& texts, Integer storedKind) {
  const Integer scaleBefore = chart.ScaleMode();
  chart.SetScaleMode(scale_mode::Centimetres);
  chart.SetFillStyle(1);  // transparent boxes: the frame only outlines
  DrawMonthChart(chart, texts, storedKind == 1, 0, 0);
  if (scaleBefore != scale_mode::User) chart.SetScaleMode(scaleBefore);
}

}  // namespace qn7
