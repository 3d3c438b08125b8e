/*
 * Draws the charts of a measures analysis through ChartSurface, so the drawing code knows nothing
 * of the canvas behind it. The two bar charts share one routine and differ only in the carrier
 * value and title passed to it; the total diagram adds up cost and saving step by step and sets
 * lines of required rates beside that curve. Axis limits are worked out from the data before the
 * scale is set, and shapes are then painted from back to front, because later ones cover earlier
 * ones. Text is placed with measured widths and heights, which are in chart units and so count
 * only once the scale is set. The total diagram also overwrites entries of the step table shared
 * through runTables().
 */
#include "economy/simple/analysis_charts.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "calc/step_table.h"
#include "common/numeric_helpers.h"
#include "economy/investment/investment_functions.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/result_rows.h"
#include "model/economy/total_analys_class.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace col = analysis_chart_colour;

namespace {

// A rate as the chart writes it everywhere: a whole rate without decimals ("2%"), another with
// one ("7.5%"), so that one rate never stands as "1%" at one place and "1.0%" at another.
std::string RateLabel(double rate) {
  // Rounding to tenths first lets the printed figure decide the form: 1.98 becomes 20 tenths and
  // prints as "2%", where a test on the raw rate would give "2.0%". 7.5 becomes 75 tenths, leaves
  // 5 and keeps its decimal.
  const double tenths = std::round(rate * 10.0);
  return Format(rate, std::fmod(tenths, 10.0) == 0.0 ? "0" : "0.0") + "%";
}

std::string ChartText(Integer n) { return popt().Language().Strings(n); }

// A step's rate beside its point: in words for a measure that costs nothing (its marker 99999 is
// no rate) or that never repays.
std::string StepRateLabel(Single rate) {
  // The marker is tested before RateLabel is reached, which would print it as a rate of 99999%.
  if (IsNoInvestmentMarker(rate)) return ChartText(kNoInvestmentText);
  if (rate <= kNeverRepaysRate) return ChartText(kNeverRepaysText);
  return RateLabel(rate);
}

// A whole number (or two decimals) with its digits in groups of three separated by spaces.
std::string Grouped(Single value, bool twoDecimals) {
  std::string s = Format(value, twoDecimals ? "0.00" : "0");
  // Grouping skips a leading minus and stops at the first character that is not a digit, so
  // decimals stay whole. Spaces go in from the right, which keeps the remaining insert positions
  // valid: "-1234567.50" becomes "-1234 567.50" and then "-1 234 567.50".
  const std::size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
  std::size_t end = start;
  while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
  for (std::size_t p = end; p > start + 3; p -= 3) s.insert(p - 3, " ");
  return s;
}

void FilledBox(ChartSurface& c, double x1, double y1, double x2, double y2, Long colour) {
  c.LineIt(x1, y1, x2, y2, colour, "BF");
}

// White disc with a dark-red ring of the same radius.
void PointMark(ChartSurface& c, double x, double y, double radius) { c.Disc(x, y, radius, col::White, col::DarkRed); }

// Steps from 0 up to `top`, `top` itself included when reached; a step that cannot advance
// draws nothing rather than looping for ever.
template <typename F>
void ForSteps(Single top, Single step, F&& f) {
  if (!(step > 0.0f) || !std::isfinite(step) || !std::isfinite(top)) return;
  // The guard ends the loop when a positive step is too small to change v in Single precision, a
  // case the test above lets through.
  int guard = 0;
  for (Single v = 0.0f; v <= top && guard < 100000; v += step, ++guard) f(v);
}

// The UTF-8 byte offsets of the characters of a text, and its length.
std::vector<std::size_t> CharStarts(std::string_view s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so every other byte begins a character:
    // "åt" gives the offsets 0 and 2, then the closing length 3. That last entry lets a caller cut
    // up to the end without a special case, and the character count is one less than the size.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(s.size());
  return starts;
}

void DrawBeforeAfter(ChartSurface& c, TotalAnalysClass& a, bool showText, Single zoom, TotalAnalysClass::CarrierValue value,
                     Integer titleText) {
  const auto V = [&](int kind, int step) { return a.Carrier(value, kind, step); };
  // Steps run from 0 to N inclusive, so the upper bound is the last valid entry and not the number
  // of entries.
  const Integer N = std::clamp<Integer>(a.AntalImplementeringar, 0, TotalAnalysClass::kEntries - 1);
  Single A = 0, S = 0, s = 0;
  // The axis comes from kind 0 of step 0 alone, so the later bars are read against the situation
  // before any measure.
  NiceScale(V(0, 0), A, S, s);
  c.Cls();
  // The plot covers x 0..100 and y 0..A, and the rest of the frame is margin for figures, title
  // and bar labels. The larger y is given first, which makes y point upwards. A zoom of 2 halves
  // the visible range, to x from -2.5 to 51, and so draws everything twice as large.
  c.ScaleIt(-5.0 / zoom, 1.1 * A / zoom, 102.0 / zoom, -0.2 * A / zoom);
  c.SetDrawWidth(1);
  FilledBox(c, -5, -0.2 * A, 102, 1.1 * A, col::White);
  c.LineIt(0, 0, 0, A, col::Black);
  c.LineIt(100, 0, 100, A, col::Black);
  // The minor lines come first, because some fall on the same heights as the major lines and must
  // not cover them.
  ForSteps(A, s, [&](Single y) { c.LineIt(0, y, 100, y, col::LightGrey); });
  ForSteps(A, S, [&](Single y) { c.LineIt(0, y, 100, y, col::Silver); });
  ForSteps(A, S, [&](Single y) {
    c.LineIt(0, y, 100, y, col::Black);
    if (showText) {
      // The figures are in thousands, in step with the MWh and Kkr of the titles. Subtracting the
      // text width aligns them to the right against the axis, and half the text height centres
      // them on their line, since text is placed by its top left corner.
      const std::string n = Format(y / 1000.0f, "0");
      c.PrintAt(-0.4 - c.TextWidth(n), y + c.TextRise(n) / 2, n);
    }
  });
  if (showText) {
    const std::string title = ChartText(titleText);
    c.PrintAt(0, A + 2 * c.TextRise(title), title);
    // The legend of the bars' parts, right of the title: electricity at the bottom, heat on it,
    // cooling on top where a step has any.
    bool cooling = false;
    for (Integer t = 0; t <= N; ++t) cooling = cooling || V(3, t) > 0;
    const std::pair<Long, Integer> parts[3] = {{col::Green, kChartLegendElText},
                                               {col::Red, kChartLegendHeatText},
                                               {col::Blue, kChartLegendCoolText}};
    const int shown = cooling ? 3 : 2;
    const double swatch = 2.5, gap = 1.0;
    double width = 0;
    // This sum must match the advance of x in the drawing loop below, or the legend no longer ends
    // where it was planned.
    for (int k = 0; k < shown; ++k) width += swatch + gap + c.TextWidth(ChartText(parts[k].second)) + 3 * gap;
    // The legend ends at the right edge of the plot unless the title needs the room. With a legend
    // 40 wide, a title 30 wide gives x = 60, while a title 70 wide pushes the start to 73.
    double x = std::max(c.TextWidth(title) + 3 * gap, 100.0 - width);
    for (int k = 0; k < shown; ++k) {
      const std::string name = ChartText(parts[k].second);
      const double rise = c.TextRise(name);
      FilledBox(c, x, A + 1.2 * rise, x + swatch, A + 1.8 * rise, parts[k].first);
      c.PrintAt(x + swatch + gap, A + 2 * rise, name);
      x += swatch + gap + c.TextWidth(name) + 3 * gap;
    }
  }
  // Step 0 has a bar too, hence N + 1 columns. With N = 4 each is 20 wide, and a tenth on either
  // side leaves 16 for the label.
  const double W = 100.0 / (N + 1);
  StepLabelState state;
  for (Integer t = 0; t <= N; ++t) {
    c.LineIt(t * W, 0, t * W, -A / 100, col::Black);
    // The labels must be asked for in rising order of t, because state gathers the measures of the
    // steps already passed.
    const std::string label = StepLabel(a, t, state);
    const double room = 0.8 * W;
    const double w = c.TextWidth(label);
    const double h = c.TextRise(label);
    const double x0 = t * W + W / 10;
    if (showText) {
      if (w <= room) {
        c.PrintAt(x0 + (room - w) / 2, -0.025 * A, label);
      } else {
        // A label too wide for its column is broken by characters, not words. Cutting at character
        // starts keeps a letter of several bytes in one piece.
        const std::vector<std::size_t> at = CharStarts(label);
        const std::size_t count = at.size() - 1;
        const auto part = [&](std::size_t from, std::size_t n) {
          return std::string_view(label).substr(at[from], at[std::min(from + n, count)] - at[from]);
        };
        // Wrapping is used only when at least four characters fit on a line; in a narrower column
        // the bare step number is printed instead.
        if (count >= 4 && c.TextWidth(part(0, 4)) <= room) {
          std::size_t from = 0, previous = 0;
          for (int j = 1; from < count; ++j) {
            // The whole remainder is tried first, which ends the loop as soon as it fits.
            // Otherwise the line starts at four characters, or at the length of the line before
            // it, and grows while it still fits. At least one character is taken each time, so the
            // loop ends.
            std::size_t n = count - from;
            if (c.TextWidth(part(from, n)) > room) {
              n = std::min(j == 1 ? std::size_t{4} : previous, count - from);
              while (from + n < count && c.TextWidth(part(from, n + 1)) <= room) ++n;
            }
            c.PrintAt(x0, -0.025 * A - (j - 1) * h, part(from, n));
            from += n;
            previous = n;
          }
        } else {
          c.PrintAt(x0, -0.025 * A, std::to_string(t));
        }
      }
    }
    const double x1 = (t + 1) * W - W / 10;
    // The silver box of kind 0 lies behind and shows as a thin edge around the parts, which are
    // inset and stacked on each other. With parts of 30, 50 and 10, green fills 0 to 30, red 30 to
    // 80 and blue 80 to 90.
    FilledBox(c, x0, 0, x1 + 0.5, V(0, t), col::Silver);
    FilledBox(c, x0 + 0.1, 0, x1 + 0.4, V(1, t), col::Green);
    FilledBox(c, x0 + 0.1, V(1, t), x1 + 0.4, V(1, t) + V(2, t), col::Red);
    if (V(3, t) > 0) FilledBox(c, x0 + 0.1, V(1, t) + V(2, t), x1 + 0.4, V(1, t) + V(2, t) + V(3, t), col::Blue);
  }
  // The loop draws the tick at the left of each column, so the right end of the axis needs its
  // own.
  c.LineIt(100, 0, 100, -A / 100, col::Black);
}

}  // namespace

void CanvasChartSurface::Cls() { c_.Cls(); }

void CanvasChartSurface::ScaleIt(double X1, double Y1, double X2, double Y2) {
  c_.Scale(X1, Y1, X2, Y2);
  // Transparent is the resting fill style of this surface: it is set with each scale, and Disc
  // returns to it.
  c_.SetFillStyle(fill_style::Transparent);
}

void CanvasChartSurface::SetDrawWidth(Integer width) { c_.SetDrawWidth(width); }

void CanvasChartSurface::LineIt(double X1, double Y1, double X2, double Y2, Long colour, std::string_view type) {
  if (type == "BF") {
    c_.Line(X1, Y1, X2, Y2, colour, LineForm::FilledBox);
  } else {
    c_.Line(X1, Y1, X2, Y2, colour);
  }
}

void CanvasChartSurface::Disc(double x, double y, double radius, Long fill, Long ring) {
  // The fill comes from the canvas's state and only the ring colour goes with the call, so style
  // and colour must be set before the circle is drawn.
  c_.SetFillStyle(fill_style::Solid);
  c_.SetFillColor(fill);
  c_.Circle(x, y, radius, ring);
  c_.SetFillStyle(fill_style::Transparent);
}

void CanvasChartSurface::PrintAt(double x, double y, std::string_view text) {
  // Position and colour are set on every call, so a text does not depend on what was drawn before
  // it.
  c_.SetCurrentX(x);
  c_.SetCurrentY(y);
  c_.SetForeColor(col::Black);
  c_.Print(text, PrintEnd::None);
}

void CanvasChartSurface::PrintItW(double x, double y, std::string_view text) {
  // The opaque background holds for this one text. It is switched off again so that texts from
  // PrintAt let the grid show through.
  c_.SetFontTransparent(false);
  PrintAt(x, y, text);
  c_.SetFontTransparent(true);
}

double CanvasChartSurface::TextWidth(std::string_view text) const { return c_.TextWidth(text); }

// The y axis of the charts points up, where the canvas's text height comes out negative.
double CanvasChartSurface::TextRise(std::string_view text) const { return std::fabs(c_.TextHeight(text)); }

double CanvasChartSurface::FontSize() const { return c_.FontSize(); }

void NiceScale(Single v, Single& maximum, Single& majorStep, Single& minorStep) {
  // Zero has no logarithm, so values near it get a fixed axis.
  if (std::fabs(v) < 0.0001f) {
    maximum = 1.0f;
    majorStep = 0.1f;
    minorStep = 0.01f;
    return;
  }
  // P is the power of ten above |v|. For 1234 it is 10000, and 0.2 * P = 2000 is already enough,
  // with major step 1000 and minor step 100; 3500 gives 5000 and 7000 gives 10000. The comparisons
  // are strict, so 2000 itself moves on to 5000 and keeps room above it.
  const Single P = static_cast<Single>(std::pow(10.0, std::floor(std::log10(std::fabs(static_cast<double>(v))) + 1.0)));
  if (0.2f * P > v) {
    maximum = 0.2f * P;
    majorStep = maximum / 2.0f;
  } else if (0.5f * P > v) {
    maximum = 0.5f * P;
    majorStep = maximum / 5.0f;
  } else {
    maximum = P;
    majorStep = maximum / 10.0f;
  }
  minorStep = majorStep / 10.0f;
}

std::string StepLabel(TotalAnalysClass& a, Integer step, StepLabelState& state) {
  if (step == 0) return ChartText(kStepBeforeText);
  // A number outside the state's range marks nothing, and the label then repeats the measures of
  // the earlier steps. With measures 7, 2 and 4 in steps 1 to 3, the lists are 7, then 2 and 7,
  // then 2, 4 and 7, because the flags are scanned by measure number.
  const Integer m = a.ValdÅtgärd(step);
  // The step's own measure, once: a step implements its measure and no other.
  if (m >= 1 && m < static_cast<Integer>(state.done.size())) state.done[static_cast<std::size_t>(m)] = true;
  std::vector<int> listed;
  for (std::size_t j = 1; j < state.done.size(); ++j) {
    if (state.done[j]) listed.push_back(static_cast<int>(j));
  }
  if (listed.empty()) return ChartText(kStepBeforeText);
  if (listed.size() == 1) return Replace(ChartText(kStepAfterOneText), "%1", std::to_string(listed[0]));
  std::string head;
  // All but the last number are joined by commas; the last goes into %2, after the language's own
  // word for "and".
  for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
    if (i > 0) head += ", ";
    head += std::to_string(listed[i]);
  }
  return Replace(Replace(ChartText(kStepAfterManyText), "%1", head), "%2", std::to_string(listed.back()));
}

void DrawEnergyBeforeAfter(ChartSurface& surface, TotalAnalysClass& analysis, bool showText, Single zoom) {
  DrawBeforeAfter(surface, analysis, showText, zoom, TotalAnalysClass::EnergiResult, kChartEnergyTitleText);
}

void DrawCostBeforeAfter(ChartSurface& surface, TotalAnalysClass& analysis, bool showText, Single zoom) {
  DrawBeforeAfter(surface, analysis, showText, zoom, TotalAnalysClass::DriftKostnad, kChartCostTitleText);
}

Integer TotalDiagramPoints(TotalAnalysClass& a) {
  Integer points = 0;
  const Integer last = std::min<Integer>(a.AntalImplementeringar, TotalAnalysClass::kEntries - 1);
  for (Integer k = 1; k <= last; ++k) {
    // The result is the position of the last chosen step, not a count: with measures in steps 1
    // and 3 only, it is 3.
    if (a.ValdÅtgärd(k) > 0) points = k;
  }
  return points;
}

void DrawTotalDiagram(ChartSurface& c, TotalAnalysClass& a, bool showText, Single zoom, Integer points) {
  using analysis::Besparing;
  using analysis::BesparingTot;
  using analysis::kostnad;
  using analysis::KostnadTot;
  // The curve holds 255 measures; those beyond are left out.
  const Integer nP = std::clamp<Integer>(points < 0 ? TotalDiagramPoints(a) : points, 0, 255);
  const Integer chosen = std::clamp<Integer>(a.AntalÅtgärderValda, 0, TotalAnalysClass::kEntries - 1);
  // Starting from 1 and 0 keeps the origin in both ranges and gives the axes some length when all
  // totals are zero. Every step is examined because a negative saving can make an earlier total
  // the extreme one.
  Single xHigh = 1, xLow = 0, yHigh = 1, yLow = 0;
  for (Integer i = 0; i <= chosen; ++i) {
    xHigh = std::max(xHigh, KostnadTot(a, i));
    xLow = std::min(xLow, KostnadTot(a, i));
    yHigh = std::max(yHigh, BesparingTot(a, 0, i));
    yLow = std::min(yLow, BesparingTot(a, 0, i));
  }
  Single XMAX = 0, XSTEP = 0, XMINOR = 0, XSTART = 0, YMAX = 0, YSTEP = 0, YMINOR = 0, YSTART = 0;
  AxisScaleSteps(xHigh, XMAX, XSTEP, XMINOR, XSTART, xLow);
  AxisScaleSteps(yHigh, YMAX, YSTEP, YMINOR, YSTART, yLow);
  c.Cls();
  c.ScaleIt((XSTART / 10 - 0.2 * XMAX) / zoom, 1.1 * YMAX / zoom, 1.1 * XMAX / zoom, (YSTART - 0.2 * YMAX) / zoom);
  Single fontSize = static_cast<Single>(c.FontSize());
  BuildStepTable(fontSize);
  auto& rates = runTables().Ps_StepValues;
  // The overrides must follow BuildStepTable, which refills the table. Entry 11 is written and
  // drawn only when a lowest profitability is set; otherwise L stops at 10 and whatever entry 11
  // holds is ignored.
  rates.at(0) = 1.0f;
  const bool ownRequirement = a.LägstaLönsamhetInd > 0;
  if (ownRequirement) rates.at(11) = a.LägstaLönsamhetInd;
  const int L = ownRequirement ? 11 : 10;
  const double font = c.FontSize();

  FilledBox(c, -0.2 * XMAX, -0.2 * YMAX, 1.1 * XMAX, 1.1 * YMAX, col::White);
  c.SetDrawWidth(1);
  ForSteps(XMAX, XMINOR, [&](Single x) { c.LineIt(x, 0, x, YMAX, col::Silver); });
  ForSteps(YMAX, YMINOR, [&](Single y) { c.LineIt(0, y, XMAX, y, col::Silver); });
  c.SetDrawWidth(2);
  ForSteps(XMAX, XSTEP, [&](Single x) {
    c.LineIt(x, -0.01 * YMAX, x, YMAX, col::Silver);
    // Each figure centred under its tick, whatever its width and the font's size.
    const std::string figure = Grouped(x, false);
    if (showText) c.PrintAt(x - std::fabs(c.TextWidth(figure)) / 2, -0.025 * YMAX, figure);
  });
  Single SK = 0, SS = 0;
  for (Integer i = 0; i <= nP - 1; ++i) {
    if (a.Entry(TotalAnalysClass::IntRäntaTot, i) >= 0) {
      SK += kostnad(a, i);
      SS += Besparing(a, 0, i);
    }
  }
  c.LineIt(SK, 0, SK, YMAX, col::LightBlue);
  c.LineIt(0, SS, XMAX, SS, col::LightBlue);
  if (showText) c.PrintAt(0.85 * XMAX, -0.1 * YMAX, ChartText(kChartInvestmentText) + " [kr]");
  ForSteps(YMAX, YSTEP, [&](Single y) {
    c.LineIt(-0.01 * XMAX, y, XMAX, y, col::Silver);
    if (!showText) return;
    // On a short axis the steps can be smaller than 1, and whole figures would then repeat from
    // one line to the next.
    const std::string n = Grouped(y, YMAX < 10);
    if (font <= 12) c.PrintAt(-0.1 * XMAX, y + 0.02 * YMAX, n);
    else if (font <= 18) c.PrintAt(-0.16 * XMAX, y + 0.02 * YMAX, n);
    else c.PrintAt(-0.2 * XMAX, y + 0.03 * YMAX, n);
  });
  if (showText) {
    const std::string title = ChartText(kChartSavingText) + " [kr/" + LCase(ChartText(kChartYearText)) + "]";
    if (font <= 12) c.PrintAt(-0.005 * XMAX, 1.05 * YMAX, title);
    else c.PrintAt(-0.01 * XMAX, 1.1 * YMAX, title);
  }
  c.SetDrawWidth(1);
  c.LineIt(0, 0, 0, YMAX, col::Black);
  c.LineIt(XMAX, 0, XMAX, YMAX, col::Black);
  c.LineIt(0, 0, XMAX, 0, col::Black);
  c.LineIt(0, YMAX, XMAX, YMAX, col::Black);
  c.SetDrawWidth(2);
  // Without steps there is nothing to add up, so the chart ends as an empty grid with its axes.
  if (nP < 1) return;

  // One line of required rate, carried from step to step: (x0, y0) is its last corner, (x1, y1)
  // the next, and saving the sum of savings before any cutting at the edge. Once finished, it has
  // met the right edge and is not extended.
  struct Requirement {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, saving = 0;
    bool finished = false;
  };
  std::vector<Requirement> lines(static_cast<std::size_t>(L) + 1);
  for (Integer cpos = 1; cpos <= nP; ++cpos) {
    for (int k = 0; k <= L; ++k) {
      Requirement& r = lines[static_cast<std::size_t>(k)];
      r.x0 = r.x1;
      r.y0 = r.y1;
      if (r.finished) continue;
      const Single rate = rates.at(k);
      const Single f = NuValueFactor(rate, a.Entry(TotalAnalysClass::Brukstid, cpos));
      const Single S = Besparing(a, 0, cpos);
      double dX = static_cast<double>(f) * S;
      double dY = S;
      r.saving += S;
      if (cpos == nP) {
        // The last step runs on to the edge of the plot.
        const double d = r.saving - r.y0;
        // The step is first stretched to reach YMAX, and shrunk in both directions if that passes
        // the right edge. From (6000, 600) with S = 200, f = 10, YMAX = 1000 and XMAX = 8000, sy
        // is 2 and dX would be 4000; sx is then 0.5, and the line ends at (8000, 800). The value
        // 1000 replaces a division by nearly zero.
        const double sy = std::fabs(d) > 0.0001 ? (YMAX - r.y0) / d : 1000.0;
        if (r.x0 + sy * dX > 1.001 * XMAX) {
          const double sx = std::fabs(sy * dX) > 0.0001 ? (XMAX - r.x0) / (sy * dX) : 1000.0;
          dX = sx * sy * dX;
          dY = sx * sy * S;
        } else {
          dX = sy * dX;
          dY = sy * S;
        }
      }
      if (dY < 0) dY = 0;
      r.x1 = r.x0 + dX;
      r.y1 = r.y0 + dY;
      if (r.x1 > 1.001 * XMAX) {
        // The height at the right edge is interpolated from the uncut x1, so it must be computed
        // before x1 is set to XMAX.
        r.y1 = r.y0 + dY * (XMAX - r.x0) / (r.x1 - r.x0);
        r.x1 = XMAX;
        r.finished = true;
      }
      const bool own = ownRequirement && k == L;
      // The analysis's own requirement has the highest index, so within each step it is painted
      // after the silver lines and lies on top of them.
      c.SetDrawWidth(own ? 4 : 2);
      c.LineIt(r.x0, r.y0, r.x1, r.y1, own ? col::DarkRed : col::Silver);
      if (showText && cpos == nP) {
        const std::string label = own ? ChartText(kChartRequiredText) + " " + RateLabel(rate) : RateLabel(rate);
        c.PrintAt(r.x1, r.y1, label);
      }
    }
  }

  c.SetDrawWidth(2);
  // P[0] stays at the origin, and each further point adds the cost and saving of its step to the
  // point before.
  std::vector<CanvasPoint> P(static_cast<std::size_t>(nP) + 1);
  for (Integer i = 1; i <= nP; ++i) {
    const CanvasPoint& prev = P[static_cast<std::size_t>(i - 1)];
    P[static_cast<std::size_t>(i)] = {prev.x + kostnad(a, i), prev.y + Besparing(a, 0, i)};
  }
  for (Integer i = 1; i <= nP; ++i) {
    const CanvasPoint& p = P[static_cast<std::size_t>(i)];
    const CanvasPoint& q = P[static_cast<std::size_t>(i - 1)];
    if (showText) {
      const Integer m = a.ValdÅtgärd(i);
      // The measure is looked up only for a number within the slots; a step without one gets an
      // empty name.
      const std::string name = m > 0 && m < TotalAnalysClass::kSlots ? NamnCmx(a, a.Åtgärd(m)) : std::string();
      const std::string label = Format(m, "0 ") + name + " " + " (" + StepRateLabel(a.Entry(TotalAnalysClass::IntRäntaTot, i)) + ")";
      // At the middle of the measure's own segment, on an opaque box over the lines: half a
      // segment past its end point the last label would leave the chart.
      c.PrintItW(q.x + kostnad(a, i) / 2 + XMAX / 100, q.y + Besparing(a, 0, i) / 2, label);
    }
    c.LineIt(q.x, q.y, p.x, p.y, col::DarkRed);
  }
  // The marks are drawn after the curve so that their white discs cover the line ends.
  PointMark(c, 0, 0, XMAX / 200);
  // The step marks are drawn only when both accumulated totals are positive; otherwise the origin
  // keeps the only mark.
  if (BesparingTot(a, 0, nP) > 0 && KostnadTot(a, nP) > 0) {
    for (Integer i = 1; i <= nP; ++i) PointMark(c, P[static_cast<std::size_t>(i)].x, P[static_cast<std::size_t>(i)].y, XMAX / 200);
  }
}

}  // namespace qn7
