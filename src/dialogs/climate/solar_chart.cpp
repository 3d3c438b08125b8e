/*
 * Draws the last run's solar values against outdoor temperature and prints them as pages of
 * charts. DrawSolarChart takes one value per temperature class from the run tables, gets a round
 * axis from SolarChartAxisFor, and paints grid, curves and texts in chart coordinates on whatever
 * canvas it is given. For paper, PrintSolarPages goes through the ticked pages and PrintSolarChart
 * draws each chart on a recording canvas, whose picture is then placed on the page. The name lists
 * are indexed by the same kind, direction, unit and page numbers that the drawing and printing
 * use.
 */
#include "dialogs/climate/solar_chart.h"

#include <algorithm>
#include <cmath>

#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/print_target.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

const Long kChartLightGrey = MakeColour(224, 224, 224);
const Long kChartSilver = MakeColour(192, 192, 192);
const Long kChartRed = MakeColour(255, 0, 0);
const Long kChartBlue = MakeColour(0, 0, 255);
const Long kChartYellow = MakeColour(255, 255, 0);

// A twip is 1/1440 inch and an inch is 2.54 cm, so one centimetre is about 566.9 twips.
constexpr double kChartTwipsPerCm = 1440.0 / 2.54;

void ChartText(Canvas& c, const std::string& text, double x, double y) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text, PrintEnd::SameLine);
}

// The drawn texts in the language in use; the lists of the window keep their Swedish keys.
constexpr std::array<const char*, 6> kDirectionNamesEnglish = {"Horizontal", "South", "East", "West", "North",
                                                               "Sum of all directions"};
std::string DirectRadiationText() { return CaptionByLanguage("Direkt solinstrålning", "Direct solar radiation"); }
std::string DiffuseRadiationText() { return CaptionByLanguage("Diffus solinstrålning", "Diffuse solar radiation"); }

}  // namespace

// The position is the direction number. The English names above must keep the same order, because
// the paper title picks from either list with one index.
const std::array<const char*, 6>& SolarChartDirectionNames() {
  static const std::array<const char*, 6> names = {"Horisontellt", "Söder", "Öster", "Väster", "Norr",
                                                   "Summa alla väderstreck"};
  return names;
}

const std::array<const char*, 4>& SolarChartKindNames() {
  static const std::array<const char*, 4> names = {"Värme i huset", "Total instrålning", "Direkt instrålning",
                                                   "Diffus instrålning"};
  return names;
}

const std::array<const char*, 2>& SolarChartUnitNames() {
  static const std::array<const char*, 2> names = {"Medeleffekt på dygnbasis [W]",
                                                   "Medeleffekt på dygnbasis per A-Temp [W/m²]"};
  return names;
}

// Entry i names the page that PrintSolarPages prints for pages[i]; entries 1 to 5 show direction i
// - 1.
const std::array<const char*, 6>& SolarChartPageNames() {
  static const std::array<const char*, 6> names = {
      "Alla väderstreck direkt och diffus strålning", "Direkt och diffus strålning mot horisontalplanet",
      "Direkt och diffus strålning mot söder fasad",  "Direkt och diffus strålning mot  öster fasad",
      "Direkt och diffus strålning mot väster fasad", "Direkt och diffus strålning mot norr fasad"};
  return names;
}

// Tries 2, 5 and 1 times rising powers of ten until one reaches the value. For 340 the candidate
// 200 is too small and 500 fits, with step 500 / 5 = 100. The value must be above 0: the loop ends
// only when it lies between two candidates, and the first lower bound is 0. DrawSolarChart ensures
// this by raising small values first.
SolarChartAxis SolarChartAxisFor(Single largest) {
  constexpr double kFactors[3] = {2, 5, 1};
  double previous = 0;
  int n = -2;
  for (int i = 0;; ++i) {
    const int f = i % 3;
    // The factor 1 opens the next decade, so the exponent rises before it is used: 0.02 and 0.05
    // are followed by 1 * 10^-1 = 0.1.
    if (f == 2) ++n;
    const double m = kFactors[f] * std::pow(10.0, n);
    if (previous < largest && largest <= m) {
      // The step is one unit of the leading digit: 2 is cut into 2 parts, 5 into 5, and 1 into 10
      // parts of the decade below.
      const double step = f == 2 ? m / 10 : (f == 0 ? m / 2 : m / 5);
      return {m, step};
    }
    previous = m;
  }
}

// Classes are half degrees, so x runs in classes and only the printed figures are halved. Values
// are gathered first, since the largest of them sets the scale that everything after it is drawn
// in.
void DrawSolarChart(Canvas& graf, int kind, int direction, int unit, bool paper) {
  const RunTables& run = runTables();
  // Both ends are held inside the class limits because V has room for just those classes.
  const int lo = std::clamp<int>(run.Kv_LowestClass.at(0), kClassMin, kClassMax);
  const int hi = std::clamp<int>(run.Kv_HighestClass.at(0), kClassMin, kClassMax);
  // The slots lie in blocks of six, one slot per direction: from 0 heat by day, from 6 direct sun,
  // from 12 diffuse, from 18 heat by night. Direct sun from the west (3) is therefore slot 9.
  const auto S = [&run](int slot, int t) { return run.Kv_SolarClass(slot, t); };
  const Single floor = Bv().Bv_Totalyta;
  // Per m² of a building without floor area: nothing to spread, the values count as 0.
  const auto perArea = [&](Single v) { return unit == 1 ? (floor != 0 ? v / floor : 0.0f) : v; };
  std::array<Single, kClassCount> V{};
  const auto at = [&V](int t) -> Single& { return V[static_cast<size_t>(t - kClassMin)]; };
  const int d = direction;
  for (int t = lo; t <= hi; ++t) {
    switch (kind) {
      // The larger of day and night is kept only to size the axis; the two curves are drawn from
      // the tables further down.
      case 0: at(t) = perArea(std::max(S(d, t), S(18 + d, t))); break;
      case 1: at(t) = S(6 + d, t) + S(12 + d, t); break;
      case 2: at(t) = S(6 + d, t); break;
      default: at(t) = S(12 + d, t); break;
    }
    // Each class its own value: held at the largest value below it, a warm class showed a sun the
    // run never had (the roof's direct sun behind its protection above 15 °C drawn at its 10 °C
    // value to the end of the axis).
  }
  graf.Cls();
  if (paper) {
    const double width = graf.WidthTwips();
    graf.SetFontName("Arial");
    graf.SetFontSize(width < 3000 ? 6 : width < 6000 ? 8 : width < 10000 ? 10 : 13);
  }
  Single m0 = 0.0f;
  for (int t = lo; t <= hi; ++t) m0 = std::max(m0, at(t));
  // Keeps the axis search finite when no class has any sun. 0.1f is slightly above the double 0.1,
  // so such a chart gets the maximum 0.2 with step 0.1.
  if (m0 < 0.1f) m0 = 0.1f;
  const SolarChartAxis axis = SolarChartAxisFor(m0);
  const double M = axis.maximum, A = axis.step;
  int xlo = -100, xhi = 100;
  // Widens the range outwards to whole tens of classes, that is 5 degrees. Classes -37 to 52 give
  // -40 to 60, labelled -20 to 30 °C.
  for (int t = -100; t <= 100; t += 10) {
    if (t <= lo && lo < t + 10) xlo = t;
    if (t < hi && hi <= t + 10) xhi = t + 10;
  }
  // Before any run the climate has no classes: one 5 degree span keeps the axis drawable.
  if (xhi <= xlo) xhi = xlo + 10;
  // The top is given as 1.1 * M and the bottom as -0.1 * M, so y grows upwards. The margins hold
  // the value figures to the left, the legend above and the temperatures below.
  graf.Scale(xlo - 7, 1.1 * M, xhi + 4, -0.1 * M);
  graf.SetForeColor(kColourBlack);
  if (paper)
    graf.Line(xlo - 7, 1.1 * M, xhi + 4, -0.1 * M, kColourWhite, LineForm::FilledBox);
  else
    graf.Line(xlo, 0, xhi, M, kChartLightGrey, LineForm::FilledBox);
  for (int i = 0; i * A / 10 <= M; ++i) graf.Line(xlo, i * A / 10, xhi, i * A / 10, kColourWhite);
  // The extra half step keeps rounding from losing the top line without admitting one more: with M
  // 500 and A 100, 500 is drawn and 600 exceeds 550.
  for (int i = 0; i * A <= M + A / 2; ++i) {
    const double y = i * A;
    graf.Line(xlo, y, xhi, y, kChartSilver);
    ChartText(graf, CStr(y), xlo - 5, y + 0.1 * A);
  }
  for (int x = xlo; x <= xhi; x += 2) graf.Line(x, 0, x, M, kColourWhite);
  for (int x = xlo; x <= xhi; x += 10) {
    graf.Line(x, 0, x, M, kChartSilver);
    const std::string label = CStr(x / 2.0);
    ChartText(graf, label, x - static_cast<double>(label.size()) / 2, (paper ? -0.03 : -0.05) * M);
  }
  for (int t = lo + 1; t <= hi; ++t) {
    if (kind != 0) {
      graf.Line(t - 1, at(t - 1), t, at(t), kChartRed);
    } else {
      graf.Line(t - 1, perArea(S(d, t - 1)), t, perArea(S(d, t)), kChartRed);
      graf.Line(t - 1, perArea(S(18 + d, t - 1)), t, perArea(S(18 + d, t)), kChartBlue);
    }
    if (kind == 1) {
      // The diffuse part stands on the axis and the direct part is stacked on it, so the yellow
      // box ends at their sum. Each box spans one class and takes the height of its right-hand
      // class.
      graf.Line(t - 1, 0, t, S(12 + d, t), kChartSilver, LineForm::FilledBox);
      graf.Line(t - 1, S(12 + d, t), t, at(t), kChartYellow, LineForm::FilledBox);
    }
  }
  const double W = xhi - xlo;
  const double third = xlo + W / 3, twoThirds = xlo + 2 * W / 3;
  switch (kind) {
    case 0:
      graf.Line(third - 5, 1.04 * M, third - 1, 1.04 * M, kChartRed);
      ChartText(graf, CaptionByLanguage("Solinstrålning dagtid", "Solar radiation by day"), third, 1.06 * M);
      graf.Line(twoThirds - 5, 1.04 * M, twoThirds - 1, 1.04 * M, kChartBlue);
      ChartText(graf, CaptionByLanguage("Solinstrålning nattid", "Solar radiation by night"), twoThirds, 1.06 * M);
      break;
    case 1:
      graf.Line(third - 5, 1.02 * M, third - 1, 1.06 * M, kChartYellow, LineForm::FilledBox);
      ChartText(graf, DirectRadiationText(), third, 1.06 * M);
      graf.Line(twoThirds - 5, 1.02 * M, twoThirds - 1, 1.06 * M, kChartSilver, LineForm::FilledBox);
      ChartText(graf, DiffuseRadiationText(), twoThirds, 1.06 * M);
      break;
    default: break;
  }
  const bool english = IsEnglishLanguage();
  std::string title = std::string(english ? "Solar radiation" : "Solinstrålning") +
                      (kind == 0 && unit == 0 ? " [W]" : " [W/m²]");
  if (paper)
    title += std::string("  ") +
             (english ? kDirectionNamesEnglish : SolarChartDirectionNames())[static_cast<size_t>(direction)] +
             (english ? " facade" : " fasad");
  const std::string axisText = english ? "Outdoor temperature [°C]" : "Utetemperatur [°C]";
  if (!paper) {
    if (kind >= 2) ChartText(graf, kind == 2 ? DirectRadiationText() : DiffuseRadiationText(), twoThirds, 1.06 * M);
    ChartText(graf, axisText, xhi - 18, 0.1 * M);
    ChartText(graf, title, xlo + 1, 1.06 * M);
    return;
  }
  // On paper every text stays inside the chart's box: the title left and the legend right on one
  // line, in a smaller font where both would not fit, the axis's caption at the right edge.
  const std::string legend = kind == 2 ? DirectRadiationText() : kind == 3 ? DiffuseRadiationText() : std::string();
  // The title starts clear of the value axis's widest figure, which reaches into the chart on a
  // small one and stands on the title's line.
  double figuresEnd = xlo - 5;
  for (int i = 0; i * A <= M + A / 2; ++i) figuresEnd = std::max(figuresEnd, xlo - 5 + graf.TextWidth(CStr(i * A)));
  const double left = std::max(xlo + 1.0, figuresEnd + graf.TextWidth(" ")), right = xhi + 3.5;
  if (kind >= 2) {
    // Both texts are measured anew on each turn, since their widths follow the font. The loop
    // stops at size 4 even if they still do not fit, and the axis caption below uses the size
    // reached.
    while (graf.TextWidth(title) + graf.TextWidth(legend) + 2 > right - left && graf.FontSize() > 4)
      graf.SetFontSize(std::max(4.0, graf.FontSize() - 0.5));
    ChartText(graf, legend, right - graf.TextWidth(legend), 1.06 * M);
    ChartText(graf, title, left, 1.06 * M);
  } else {
    ChartText(graf, title, left, 1.06 * M);
  }
  ChartText(graf, axisText, std::min(xhi - 18.0, right - graf.TextWidth(axisText)), 0.1 * M);
}

namespace {

// One chart of a page, drawn at its size and placed at (x, y) centimetres.
void PrintSolarChart(int kind, int direction, double widthTwips, double heightTwips, double xCm, double yCm) {
  RecordingCanvas area(widthTwips, heightTwips);
  DrawSolarChart(area, kind, direction, 0, true);
  const Picture picture = area.Snapshot();
  ResultOutputLinks& links = resultOutputLinks();
  // The link takes centimetres as they are, while the printer wants its own units, reached by way
  // of twips.
  if (links.PrintPictureBox) {
    links.PrintPictureBox(picture, xCm, yCm, 1, 0, 0);
    return;
  }
  Printer& printer = CurrentPrinter();
  printer.PaintPicture(picture, printer.FromTwipsX(xCm * kChartTwipsPerCm), printer.FromTwipsY(yCm * kChartTwipsPerCm));
}

}  // namespace

bool PrintSolarPages(const std::array<bool, 6>& pages) {
  int remaining = static_cast<int>(std::count(pages.begin(), pages.end(), true));
  // Leaves before the printer is touched when no page is ticked.
  if (remaining < 1) return false;
  ResultOutputLinks& links = resultOutputLinks();
  if (links.PreparePrinter) links.PreparePrinter(0, 0, 0, 0);
  NumberedPrintout numbers(remaining);
  for (int i = 0; i < 6; ++i) {
    if (!pages[static_cast<size_t>(i)]) continue;
    numbers.NextPage();
    if (links.PrintBlankett) links.PrintBlankett(CaptionByLanguage("Solinstrålning", "Solar radiation"), 1, "", 0);
    if (i == 0) {
      // Two columns, direct then diffuse, and five rows; direction 5, the sum, has no row. At
      // about 7.9 by 4.4 cm each chart fits its 8.5 by 4.5 cm cell, and the last row starts at
      // 22.5 cm.
      for (int dir = 0; dir <= 4; ++dir)
        for (int j = 1; j <= 2; ++j) PrintSolarChart(1 + j, dir, 4500, 2500, 2.5 + 8.5 * (j - 1), 4.5 + 4.5 * dir);
    } else {
      // 9500 twips (16.8 cm) from x 2.5 end inside the frame; the chart's right-hand words went past it.
      for (int g = 1; g <= 2; ++g) PrintSolarChart(g + 1, i - 1, 9500, 5000, 2.5, 4.5 + 10.0 * (g - 1));
    }
    // The document is ended on the last ticked page and a new page begun otherwise. With pages 0
    // and 3 ticked, remaining is 2 after the first, then 1, so no blank page follows.
    if (remaining <= 1)
      CurrentPrinter().EndDoc();
    else
      CurrentPrinter().NewPage();
    --remaining;
  }
  return true;
}

}  // namespace qn7
