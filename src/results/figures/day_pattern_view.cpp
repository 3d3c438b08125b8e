/*
 * Works out the vertical range and background of a 24-unit-wide temperature chart, finds the class
 * an outdoor temperature belongs to, and turns entered numbers into class numbers. The range feeds
 * the grid step, which the background drawing asks for itself. Another function copies step
 * records into a reference table, and the functions keep no state of their own between calls.
 */
#include "results/figures/day_pattern_view.h"

#include <algorithm>
#include <cmath>

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Red sits in the lowest byte, so (192, 255, 255) gives 0xFFFFC0.
constexpr Long Colour(int r, int g, int b) { return r | (g << 8) | (b << 16); }
// The indoor-temperature slots of the class table: lowest -1, highest 0.
constexpr Integer kLowestSlot = -1;
constexpr Integer kHighestSlot = 0;

}  // namespace

PatternRange PatternChartRange(const RunTables& run, Integer userDay) {
  double highest = -999;
  double lowest = 999;
  const BalanceTables& b = balanceTables();
  for (Integer c = b.Kv_LowestUsedClass.at(0); c <= b.Kv_HighestUsedClass.at(0); ++c) {
    highest = std::max<double>(highest, run.Lv_ClassIndoorTemp.at(userDay, kHighestSlot, c));
    lowest = std::min<double>(lowest, run.Lv_ClassIndoorTemp.at(userDay, kLowestSlot, c));
  }
  PatternRange r;
  // Both limits land on tens with room to spare: a highest of 23.4 gives 30 and a lowest of 18.2
  // gives 0. With no used class the start values remain and top ends up below bottom.
  r.top = static_cast<Long>(10 * std::floor(highest / 10 + 1));
  r.bottom = static_cast<Long>(10 * std::floor(lowest / 10 - 1));
  return r;
}

double PatternGridStep(double top, double bottom) {
  const double span = top - bottom;
  if (span >= 40) return 10;
  if (span >= 20) return 5;
  return 1;
}

void DrawPatternBackground(Canvas& chart, double top, double bottom) {
  // The scale comes first because the later coordinates are in its units; the filled boxes precede
  // the grid, which they would otherwise cover.
  chart.Scale(0, top, 24, bottom);
  chart.Cls();
  chart.Line(0, bottom, 10, top, Colour(192, 255, 255), LineForm::FilledBox);
  chart.Line(10, bottom, 24, top, Colour(192, 192, 192), LineForm::FilledBox);
  const double g = PatternGridStep(top, bottom);
  const Long white = Colour(255, 255, 255);
  // A grid step of zero or a reversed range would never end.
  if (g > 0 && top >= bottom)
    for (double y = bottom; y <= top + 1e-9; y += g) chart.Line(0, y, 24, y, white);
  for (int x = 1; x <= 23; ++x) chart.Line(x, bottom, x, top, white);
}

// Four passes run from strictest to loosest, and the lowest matching class wins. With night 1 and
// day 5 in class 3, a q of 3 gives 3 in the first pass. A q of 5.5 that no class encloses gives 3
// in the second, if class 4 has day 10. All comparisons are strict, so a q equal to a bound falls
// through to a later pass.
std::optional<Integer> ClassOfOutdoorTemp(const RunTables& run, Single q) {
  const auto day = [&run](Integer c) { return run.Kv_DayPartTemp.at(1, c); };
  const auto night = [&run](Integer c) { return run.Kv_DayPartTemp.at(2, c); };
  for (Integer c = kClassMin; c <= kClassMax; ++c)
    if (night(c) < q && q < day(c)) return c;
  for (Integer c = kClassMin; c < kClassMax; ++c)
    if (day(c) < q && q < day(c + 1)) return c;
  for (Integer c = kClassMin; c < kClassMax; ++c)
    if (night(c) < q && q < night(c + 1)) return c;
  for (Integer c = kClassMin; c <= kClassMax; ++c)
    if (q < day(c)) return c;
  return std::nullopt;
}

void StoreCavStepReference(const CavStepRecordTable& current, CavStepRecordTable& reference) {
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    // Only record 1 passes on its mark; records 2 to 4 of the reference keep theirs.
    reference.at(1, c).nightCoolMark = current.at(1, c).nightCoolMark;
    for (Integer k = 1; k <= 4; ++k) {
      const CavStepRecord& from = current.at(k, c);
      CavStepRecord& to = reference.at(k, c);
      std::copy(std::begin(from.course), std::end(from.course), std::begin(to.course));
      to.start = from.start;
      to.duration = from.duration;
      to.state = from.state;
    }
  }
}

std::optional<std::pair<Integer, Integer>> SteppingClasses(const std::string& first, const std::string& last) {
  const std::optional<double> a = StrictNumber(first);
  const std::optional<double> b = StrictNumber(last);
  if (!a || !b) return std::nullopt;
  // Class numbers are twice the entered value: -3.5 gives -7. Halves round away from zero, so 1.25
  // gives 3.
  return std::pair<Integer, Integer>{static_cast<Integer>(std::lround(2 * *a)), static_cast<Integer>(std::lround(2 * *b))};
}

}  // namespace qn7
