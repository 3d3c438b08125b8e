#include "results/output/month_operation_page.h"

#include <string_view>

#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr const char* kMonthPageHeads[7][2] = {{"", ""},        {"Belysning", ""},  {"Person", ""},
                                               {"Maskiner", ""}, {"Solin-", "strålning"}, {"Varm-", "vatten"},
                                               {"Externa", "elbrukare"}};
constexpr const char* kMonthPageRows[13] = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                            "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};
constexpr Integer kMonthPageDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr Long kMonthBarColour = 0x008000;  // green (BGR)
constexpr Long kMonthChartFrame = 0x000000;

void MonthPageText(Canvas& page, double x, double y, std::string_view text) {
  if (text.empty()) return;
  page.SetCurrentX(x);
  page.SetCurrentY(y);
  page.Print(text, PrintEnd::SameLine);
}

double MonthPageNumber(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

void DrawMonthChart(Canvas& page, const std::array<std::string, 13>& texts, bool percent, double x0, double y0) {
  const double fullYear = percent ? 1200.0 : 365.0;
  Single sum = 0;
  for (int m = 1; m <= 12; ++m) sum += static_cast<Single>(MonthPageNumber(texts[m]));
  const double sw = kMonthChartWidthCm, sh = kMonthChartHeightCm;
  page.SetClip(x0, y0, x0 + sw, y0 + sh);
  if (static_cast<double>(sum) == fullYear) {
    page.Line(x0, y0, x0 + sw, y0 + sh, kMonthBarColour, LineForm::FilledBox);
  } else {
    for (int m = 1; m <= 12; ++m) {
      const double full = percent ? 100.0 : kMonthPageDays[m];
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

std::string MonthOperationUnit(bool percentShown) { return percentShown ? " [%]" : " [dagar i månaden]"; }

void DrawMonthOperationPage(Canvas& page, const MonthOperationPage& content) {
  const Integer scaleBefore = page.ScaleMode();
  const CanvasFont fontBefore = page.Font();
  page.SetScaleMode(scale_mode::Centimetres);
  page.SetFillStyle(1);  // transparent boxes: the frames only outline
  const bool percent = content.storedKind == 1;
  for (int d = 0; d < 7; ++d) DrawMonthChart(page, content.texts[d], percent, 12.0, 2.0 * d + 5 + (d > 0 ? 1 : 0));

  page.SetFontSize(10);
  page.SetFontBold(false);
  page.SetFontItalic(false);
  page.SetForeColor(0);
  for (int i = 1; i <= 7; ++i) {
    const double extra = i > 1 ? 1 : 0;
    const double y1 = 2.0 * i + 3.5 + extra, y2 = 2.0 * i + 4 + extra;
    if (i == 1) MonthPageText(page, 2, 4.5, "Drift för hela byggnaden olika kalendermånader" + content.unit);
    if (i == 2) MonthPageText(page, 2, 7.5, "Drift för olika brukare vid olika kalendermånader" + content.unit);
    MonthPageText(page, 2, y1, kMonthPageHeads[i - 1][0]);
    MonthPageText(page, 2, y2, kMonthPageHeads[i - 1][1]);
    for (int w = 0; w <= 12; ++w) {
      MonthPageText(page, 1.2 * w + 4, y1, kMonthPageRows[w]);
      MonthPageText(page, 1.2 * w + 4, y2, content.texts[i - 1][w]);
    }
  }
  page.SetFont(fontBefore);
  if (scaleBefore != scale_mode::User) page.SetScaleMode(scaleBefore);
}

}  // namespace qn7
