/*
 * Draws two bar diagrams from a loaded SolarCellProductionView, in whatever display unit the view
 * is set to. Both drawing functions call DrawSolarCellAxis before anything else, because it clears
 * the canvas, finds the tallest stack and sets the coordinate system the bars are placed in. Bars
 * are stacked by running sums per month or per temperature class. Nothing is kept between calls,
 * so a changed choice in the view takes effect at the next redraw.
 */
#include "dialogs/supply/solar_cell_diagrams.h"

#include <algorithm>
#include <array>

#include "dialogs/supply/solar_cell_production.h"
#include "model/regulation/bbr_class.h"
#include "platform/canvas.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

constexpr Long kSolarBarColour = 0xFFFF;
constexpr Long kSolarGridColour = 0xC0C0C0;

// Categories are coloured by group: 1..3 building electricity, 4..5 the compressors, 6 the fans,
// 7..9 tenant electricity and 10..12 heat.
Long SolarCategoryColour(Integer c) {
  if (c <= 3) return 0xC0FFC0;
  if (c <= 5) return 0xFF0000;
  if (c == 6) return 0xC0C0C0;
  if (c <= 9) return 0xFF00;
  return 0xFF;
}

void SolarBox(Canvas& canvas, double x1, double y1, double x2, double y2, Long colour) {
  // The fill goes first; drawn after the outline it would cover it.
  canvas.Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
  canvas.Line(x1, y1, x2, y2, kColourBlack, LineForm::Box);
}

}  // namespace

SolarCellAxis SolarCellAxisFor(Single V) {
  // P becomes the largest power of ten below V, but at least 1. For V = 340 it is 100, which gives
  // top 400 with lines at 100 and grid at 10; V = 1000 also stops at P = 100 and gets top 1000.
  // The last return is reached only for V up to 1, zero included, so the top is never 0 and the
  // scale keeps a height.
  double P = 1.0;
  while (P * 10.0 < V) P *= 10.0;
  const auto p = static_cast<Single>(P);
  if (V > 5 * P) return {10 * p, p, 0.1f * p};
  if (V > 4 * P) return {5 * p, p, 0.1f * p};
  if (V > 3 * P) return {4 * p, p, 0.1f * p};
  if (V > 2 * P) return {3 * p, p, 0.1f * p};
  if (V > P) return {2 * p, p, 0.1f * p};
  return {p, 0.1f * p, 0.01f * p};
}

SolarCellAxis DrawSolarCellAxis(Canvas& canvas, const SolarCellProductionView& view, Integer typ) {
  double L = 0.0, R = 120.0, M = 10.0;
  if (typ == 1) {
    L = view.LowestTempClass;
    R = view.HighestTempClass;
    M = (R - L) * 0.05;
  }
  Single V = 0.0f;
  for (Integer m = 1; m <= 12; ++m) V = std::max(V, view.GetTempValue(m));
  if (typ == 2) {
    for (Integer m = 1; m <= 12; ++m) {
      Single sum = 0.0f;
      for (Integer c = 1; c <= SolarCellProductionView::kCategories; ++c)
        if (view.CategoryShown.at(static_cast<std::size_t>(c))) sum += view.GetMonthValue(2, c, m);
      V = std::max(V, sum);
    }
  }
  if (typ == 1) {
    for (Integer t = view.LowestTempClass; t <= view.HighestTempClass; ++t) {
      Single sum = 0.0f;
      for (Integer u = 1; u <= view.SolarUnitCount(); ++u) sum += view.ClassValue(u, t);
      V = std::max(V, sum);
    }
  }
  canvas.Cls();
  const SolarCellAxis axis = SolarCellAxisFor(V);
  const double T = axis.top;
  // The larger value is given first, so y grows upwards; a tenth of the top is left free above and
  // below for the labels.
  canvas.Scale(L - M, 1.1 * T, R + M, -0.1 * T);
  canvas.SetDrawWidth(2);
  // Counted loops on the step, so that rounding cannot drop the top line.
  const int majors = static_cast<int>(std::lround(T / axis.major));
  for (int i = 0; i <= majors; ++i) canvas.Line(L, i * axis.major, R, i * axis.major, kColourBlack);
  if (typ == 1) canvas.Line(0, 0, 0, T, kColourBlack);
  canvas.SetDrawWidth(1);
  const int minors = static_cast<int>(std::lround(T / axis.minor));
  for (int i = 0; i <= minors; ++i) canvas.Line(L, i * axis.minor, R, i * axis.minor, kSolarGridColour);
  canvas.SetCurrentX(0);
  canvas.SetCurrentY(T);
  canvas.Print(CStr(axis.top) + view.sorttext());
  if (typ == 1) {
    // Classes are half degrees, so x = 20 is labelled 10. Labels start at the lowest class and
    // follow every 20 classes, and the short ticks below come every 2.
    for (double x = L; x <= R; x += 20) {
      canvas.Line(x, 0, x, -T / 40, kColourBlack);
      canvas.SetCurrentX(x);
      canvas.SetCurrentY(-T / 20);
      canvas.Print(CStr(static_cast<Single>(x / 2)));
    }
    for (double x = L; x <= R; x += 2) canvas.Line(x, 0, x, -T / 60, kColourBlack);
  }
  return axis;
}

void DrawSolarCellMonths(Canvas& canvas, const SolarCellProductionView& view) {
  DrawSolarCellAxis(canvas, view, 2);
  std::array<Single, 13> production{}, consumers{};
  const Integer place = view.SolarUnitCount() > 0 ? view.SolarUnitNumber(view.ShownSolarUnit) : Integer{1};
  const BBR_Class& bbr = RegulationCheck();
  int matches = 0;
  for (Integer p = 1; p <= 12; ++p) {
    for (Integer c = 1; c <= SolarCellProductionView::kCategories; ++c) {
      // The priorities of the unit whose production the bars show.
      if (!bbr.GETPRI(place, p, c, 25)) continue;
      ++matches;
      for (Integer m = 1; m <= 12; ++m) {
        // Kind 1 ignores the category, so adding it at every match would stack the same production
        // repeatedly. A category that is not shown still counts as a match.
        if (matches == 1) {
          const Single below = production[static_cast<std::size_t>(m)];
          production[static_cast<std::size_t>(m)] += view.GetMonthValue(1, c, m);
          SolarBox(canvas, 10 * m - 9, below, 10 * m - 5, production[static_cast<std::size_t>(m)], kSolarBarColour);
        }
        if (view.CategoryShown.at(static_cast<std::size_t>(c))) {
          const Single below = consumers[static_cast<std::size_t>(m)];
          consumers[static_cast<std::size_t>(m)] += view.GetMonthValue(2, c, m);
          // For month 1 the production box spans x 1..5 and this one 5..9; month 2 starts at 11.
          SolarBox(canvas, 10 * m - 5, below, 10 * m - 1, consumers[static_cast<std::size_t>(m)], SolarCategoryColour(c));
        }
      }
    }
  }
}

void DrawSolarCellClasses(Canvas& canvas, const SolarCellProductionView& view) {
  std::array<Single, 201> top{}, previous{};
  DrawSolarCellAxis(canvas, view, 1);
  // Shifts classes -100..100 to the array indexes 0..200.
  const auto at = [](Integer t) { return static_cast<std::size_t>(t + 100); };
  for (Integer u = 1; u <= view.SolarUnitCount(); ++u) {
    for (Integer t = view.LowestTempClass; t <= view.HighestTempClass; ++t) {
      top[at(t)] += view.ClassValue(u, t);
      canvas.Line(t - 0.5, previous[at(t)], t + 0.5, top[at(t)], kSolarBarColour, LineForm::FilledBox);
      // Classes run upwards, so class t - 1 already has this unit's new height and the line draws
      // the step between neighbours. Class -100 has no left neighbour in the array.
      canvas.Line(t - 0.5, t > -100 ? top[at(t - 1)] : 0.0f, t - 0.5, top[at(t)], kColourBlack);
      canvas.Line(t - 0.5, top[at(t)], t + 0.5, top[at(t)], kColourBlack);
      previous[at(t)] = top[at(t)];
    }
    // The filled boxes start on the zero line and cover it, so it is drawn again.
    canvas.Line(view.LowestTempClass, 0, view.HighestTempClass, 0, kColourBlack);
  }
}

}  // namespace qn7
