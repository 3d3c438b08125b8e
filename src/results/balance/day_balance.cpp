/*
 * Turns the run's component powers per outdoor-temperature class into a stacked chart with one bar
 * per day, and into a table of mean powers. DayClass maps a day to its class, and both the grid
 * and the hours row of the table depend on it. The grid is built first and the chart drawn from
 * it; the component sum it hands back is an input to the table. The run tables are shared program
 * state and are only read here.
 */
#include "results/balance/day_balance.h"

#include <string_view>

#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "results/balance/balance_components.h"
#include "results/balance/balance_tables.h"
#include "results/output/bar_charts.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

struct DayLook {
  Integer style, pattern;
  Long fill, patternColour;
};
constexpr DayLook kLooks[kDaySeries + 1] = {
    {},
    {1, 13, 192, 0},      {1, 14, 33023, 0},    {1, 11, 65535, 0},    {1, 11, 4210816, 0},  {2, 13, 65280, 0},
    {2, 14, 65280, 0},    {1, 4, 65280, 0},     {1, 13, 16776960, 0}, {1, 14, 16744576, 0}, {1, 13, 16711680, 0},
    {2, 13, 12632256, 0}, {2, 14, 12632256, 0}, {2, 12, 12632256, 0}, {2, 4, 12632256, 0},  {1, 11, 12632256, 0},
    {2, 13, 16777215, 0}, {2, 14, 16777215, 0}, {2, 14, 0, 0},
    // The imbalance: magenta on magenta, its edge too.
    {2, 14, 16711935, 16711935},
};

// The stored powers are per square metre, so 20 W/m² over a floor area of 150 m² becomes 3 kW. A
// unit other than 1 returns the power unchanged.
Single InUnit(Single power, Integer unit) { return unit == 1 ? static_cast<Single>(power * Bv().Bv_Totalyta / 1000.0F) : power; }

}  // namespace

Integer DayClass(Integer day) {
  const Single t = MyClimate().OutdoorTempDay(1, day, runTables().Kv_HeavinessRow);
  // Classes are half a degree wide: -3.2 °C gives -6.4 and class -6. The limits below admit just
  // what rounds half to even into -100..101, so -100.5 passes and 101.5, which would become 102,
  // does not.
  const double twice = static_cast<Single>(2.0F * t);
  // The class table ends at 101; a day without a temperature (-999) has no class.
  if (twice < -100.5 || twice >= 101.5) Raise(Err::SubscriptOutOfRange);
  return CInt(twice);
}

bool BuildDayBalanceGrid(Integer dayPart, Integer unit, ChartGrid& grid, Single& componentSum) {
  // Filled apart from the caller's grid and moved into it only when no day has failed, which keeps
  // `grid` and `componentSum` untouched on failure.
  ChartGrid built(kDays + 1, kDaySeries + 1);
  Single sum = 0;
  try {
    const auto& table = balanceTables().Lv_ClassBalance;
    const std::string dayWord = ShownBalanceText("Dag");
    // Day 0 needs a class like the others, though the headings later overwrite its row. The sum
    // restarts with each day and leaves the loop holding that of day 365.
    for (Integer d = 0; d <= kDays; ++d) {
      const Integer k = DayClass(d);
      built.At(d, 0) = Variant(dayWord + " " + CStr(d));
      sum = 0;
      for (int c = 1; c <= 17; ++c) {
        const Single v = InUnit(table.at(dayPart, c, k), unit);
        built.At(d, c) = Variant(v);
        sum += v;
      }
      // Components adding up to 12 get a storage of -12, so the bar's parts cancel out.
      built.At(d, 18) = Variant(static_cast<Single>(-sum));
      built.At(d, 19) = Variant(Single{0});
    }
  } catch (const RuntimeError&) {
    return false;
  }
  built.At(0, 0) = Variant(std::string("+"));
  for (int c = 1; c <= 17; ++c) built.At(0, c) = Variant(ShownBalanceText(BalanceNumberText(c)));
  built.At(0, 18) = Variant(ShownBalanceText(kStorageText));
  built.At(0, 19) = Variant(ShownBalanceText(kImbalanceText));
  grid = std::move(built);
  componentSum = sum;
  return true;
}

void DrawDayBalanceChart(ChartControl& chart, const ChartGrid& grid, Integer unit) {
  chart.SetAxisTitle(ChartAxis::Y, unit == 1 ? "Effekt [kW]" : "Effekt [W/m²]");
  SetUpStackedBars(chart, grid, true);
  for (Integer s = 1; s <= kDaySeries; ++s) {
    const DayLook& l = kLooks[s];
    DesignStaple(chart, s, l.style, l.pattern, l.fill, l.patternColour);
    // 365 bars leave no room for edges: drawn, they would hide the fills.
    SeriesLook look = chart.Look(s);
    // The look is read back after DesignStaple, so changing the edge alone keeps the rest of the
    // design.
    look.edgeStyle = pen_style::Null;
    chart.SetLook(s, look);
  }
}

DayBalanceTable BuildDayBalanceTable(const std::string& dayText, Integer unit, Single componentSum) {
  DayBalanceTable t;
  t.headline = "Effekter för dagnr = " + dayText + (unit == 1 ? " i kW" : " i W/m²");
  t.cells[1][0] = ShownBalanceText("Dag");
  t.cells[2][0] = ShownBalanceText("Natt");
  t.cells[0][0] = ShownBalanceText("Totalt");
  const auto& hours = runTables().Kv_EffectiveHours;
  const auto& table = balanceTables().Lv_ClassBalance;
  // The whole day's hours are formed here: the run's own table is left as it is.
  auto hoursOf = [&hours](Integer p, Integer c) {
    return p == 0 ? static_cast<Single>(hours.at(2, c) + hours.at(1, c)) : hours.at(p, c);
  };
  for (Integer p = 0; p <= 2; ++p) {
    auto& column = t.cells[static_cast<std::size_t>(p)];
    // A plain mean in which each class with hours counts once: 10 over 300 hours and 20 over 2
    // hours give 15. Element 18 averages the class table's own row 18, not the negated sum that
    // the grid charts.
    for (int f = 1; f <= 18; ++f) {
      Single sum = 0;
      int count = 0;
      for (Integer c = -100; c <= 100; ++c) {
        if (hoursOf(p, c) <= 0.0F) continue;
        sum += InUnit(table.at(p, f, c), unit);
        ++count;
      }
      column[static_cast<std::size_t>(f)] = count > 0 ? Format(static_cast<Single>(sum / static_cast<Single>(count)), "0.00") : "-";
    }
    column[19] = Format(componentSum, "0.00");
  }
  Integer k = 0;
  bool hasClass = false;
  try {
    const double day = NumValue(std::string_view(dayText)).ToDouble();
    // Tested before CInt, so only a plausible day number reaches the class lookup. DayClass may
    // also return 101, which has no hours row here and shows "-".
    if (day >= 0 && day <= 370) {
      k = DayClass(CInt(day));
      hasClass = k >= -100 && k <= 100;
    }
  } catch (const RuntimeError&) {
    hasClass = false;
  }
  for (Integer p = 0; p <= 2; ++p)
    t.cells[static_cast<std::size_t>(p)][21] = hasClass ? Format(hoursOf(p, k), "0.00") : "-";
  return t;
}

}  // namespace qn7
