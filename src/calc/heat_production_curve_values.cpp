/*
 * Turns the units' stored day powers into the quantity shown and paints them as curves or bars
 * over half-degree temperature classes. The drawing first scans the visible classes for the
 * largest value, has it rounded to an axis top, and only then lays out the background, grid,
 * labels and curves, since the scale depends on that top. Both the scan and the curves take their
 * values through GetV, so axis and curves stay in one unit. Results depend on the run's balance
 * tables and, per floor area, on the building input; the axes go back to the caller as a
 * HeatCurveFrame.
 */
#include "calc/heat_production_curve_values.h"

#include <cmath>
#include <string>

#include "platform/canvas.h"
#include "runtime/format.h"
#include "runtime/print_end.h"

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"

namespace qn7 {

Single GetV(Single value, const HeatCurveScale& scale) {
  if (scale.dayPartPosition < 0 || scale.dayPartPosition > 2) return 0;
  const Single area = Bv().Bv_Totalyta;
  switch (scale.sortPosition) {
    case 0: return area == 0 ? 0.0f : value / area * 1000;
    case 1: return area == 0 ? 0.0f : value / area;
    case 2: return value * 1000;
    case 3: return value;
    case 4: return value / 1000;
    case 5: return value / 1000000;
    case kHeatCurveSupplyTemp:
      // Maps power linearly onto 20 degC up to dimSupplyTemp: with a maximum of 10 kW and 55 degC,
      // 5 kW gives 37.5. The tiny addend keeps a maximum of 0 from dividing by zero, so no power
      // then reads as 20.
      return static_cast<Single>(value / (scale.maxPowerForTemp + 0.0000001) * (scale.dimSupplyTemp - 20) + 20);
    case kHeatCurveRatio: return value;
    default: return 0;
  }
}

Single FMTemp(Integer ftempI, Single tempRatio) { return ftempI * tempRatio; }

Single MaxPowerForTemp(const Primärenergi& supply, Integer kind, Integer dayPart, Integer use) {
  const BalanceTables& bt = balanceTables();
  // Starting at 0 means an empty class range, or sums that are all negative, return 0.
  Single largest = 0;
  for (Integer t = bt.Kv_LowestUsedClass.at(dayPart); t <= bt.Kv_HighestUsedClass.at(dayPart); ++t) {
    Single sum = 0;
    for (Integer i = 1; i <= supply.NrOfUnits; ++i)
      if (supply.HasUnit(i)) sum += supply.Unit(i).DayPower(kind, dayPart, use, t);
    if (sum > largest) largest = sum;
  }
  return largest;
}

}  // namespace qn7

namespace qn7 {
namespace {

constexpr Integer kHeatCurveSolarCellHeater = 14;
constexpr Long kHeatCurveColours[6] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0x00FFFF};

bool HeatCurveSolar(const PrimärEnergiUnits& u) { return u.Heater_Nr == kHeatCurveSolarCellHeater; }

// Halves go to the even neighbour in the default rounding mode, so 0.5 becomes 0 and 1.5 becomes
// 2.
Integer HeatCurveRound(double x) { return static_cast<Integer>(std::nearbyint(x)); }

Single HeatCurveBound(Single t) { return t > 50 ? 50.0f : (t < -50 ? -50.0f : t); }

}  // namespace

// Takes the first row whose limit lies above m, so the rows must stay in ascending order. Each
// limit is about 1 % over its top: 5.04 still gets top 5, while 5.06 moves on to top 10. A value
// of 0 gets 0.01, so the top is always positive, which the grid loop of the drawing needs in order
// to end.
HeatCurveAxis HeatCurveAxisFor(Single m) {
  struct Row {
    Single below, top, step;
    const char* format;
  };
  static constexpr Row kRows[] = {
      {0.0101f, 0.01f, 0.001f, "0.000"}, {0.101f, 0.1f, 0.01f, "0.00"}, {0.202f, 0.2f, 0.1f, "0.0"},
      {0.505f, 0.5f, 0.1f, "0.0"},       {1.01f, 1, 0.1f, "0.0"},       {2.02f, 2, 1, "0"},
      {5.05f, 5, 1, "0"},                {10.1f, 10, 1, "0"},           {20.2f, 20, 10, "0"},
      {50.5f, 50, 10, "0"},              {101, 100, 10, "0"},           {202, 200, 100, "0"},
      {505, 500, 100, "0"},              {1010, 1000, 100, "0"},        {2020, 2000, 1000, "0"},
      {5050, 5000, 1000, "0"},           {10100, 10000, 1000, "0"},     {20200, 20000, 10000, "0 000"},
      {50500, 50000, 10000, "0 000"},    {101000, 100000, 10000, "0 000"}, {202000, 200000, 100000, "0 000"},
      {505000, 500000, 100000, "0 000"}};
  for (const Row& r : kRows)
    if (m < r.below) return {r.top, r.step, r.format};
  return {1000000, 1000000, "0 000"};
}

HeatCurveFrame DrawHeatProductionCurves(Canvas& g, const Primärenergi& supply, const HeatCurveChoice& choice) {
  const BalanceTables& bt = balanceTables();
  const Integer kind = choice.kind;
  // The fallback to 0 only keeps the table lookups in range. GetV still sees the position as
  // chosen and returns 0 for a wrong one.
  const Integer dp = choice.scale.dayPartPosition >= 0 && choice.scale.dayPartPosition <= 2 ? choice.scale.dayPartPosition : 0;
  Single maxClass = 2 * HeatCurveBound(choice.maxOutdoorTemp);
  const Single minClass = 2 * HeatCurveBound(choice.minOutdoorTemp);
  Single span = std::fabs(maxClass - minClass);
  // Equal limits would leave no width to scale by. Two limits of 20 degC give classes 40 and 40,
  // widened here to 40 and 41.
  if (span < 0.1f) {
    maxClass += 1;
    span = std::fabs(maxClass - minClass);
  }
  const Single direction = maxClass > minClass ? 1.0f : -1.0f;
  const Integer first = HeatCurveRound(minClass), last = HeatCurveRound(maxClass);
  const Integer n = supply.NrOfUnits;
  auto unitAt = [&](Integer i) -> const PrimärEnergiUnits* { return supply.HasUnit(i) ? &supply.Unit(i) : nullptr; };
  const bool chosen = kind >= 1 && kind <= 5 && choice.use >= 0 && choice.use <= 3;
  // The class check is needed because the curve loops run one class past each limit: 50 degC is
  // class 100, and class 101 is then asked for.
  auto value = [&](const PrimärEnergiUnits& u, Integer t) {
    if (!chosen || t < -100 || t > 100) return 0.0f;
    return GetV(u.DayPower(kind, dp, choice.use, t), choice.scale);
  };

  Single top = 0;
  // Solar cell heaters are summed apart from the other units because their curve is drawn from
  // zero and not stacked; the axis must hold the larger of the two sums. Heat ratios don't add up,
  // so for kind 4 the largest single value counts.
  for (const bool solarPass : {false, true}) {
    if (solarPass && !choice.solarCell) break;
    for (Integer t = first; t <= last; ++t) {
      Single sum = 0;
      for (Integer i = 1; i <= n; ++i) {
        const PrimärEnergiUnits* u = unitAt(i);
        if (u == nullptr || HeatCurveSolar(*u) != solarPass) continue;
        if (kind == 4)
          top = value(*u, t) > top ? value(*u, t) : top;
        else
          sum += value(*u, t);
      }
      if (kind != 4 && sum > top) top = sum;
    }
  }
  const HeatCurveAxis axis = HeatCurveAxisFor(top);
  const Single yTop = axis.top;

  g.Cls();
  g.Scale(minClass - 0.1 * span, 1.1 * yTop, maxClass + 0.1 * span, -0.1 * yTop);
  g.SetDrawWidth(1);
  g.Line(minClass - 0.1 * span, 1.1 * yTop, maxClass + 0.1 * span, -0.1 * yTop, 0xFFFFFF, LineForm::FilledBox);
  // Tests the end in the direction of travel, so the vertical grid loops stop whether maxClass
  // lies above or below minClass.
  auto passed = [&](Single x) { return direction > 0 ? x > maxClass : x < maxClass; };
  for (Single x = minClass; !passed(x); x += direction) g.Line(x, 0, x, yTop, 0xE0E0E0);
  for (Single y = 0; y <= yTop; y += yTop / 20) g.Line(minClass, y, maxClass, y, 0xE0E0E0);
  g.Line(minClass, 0, maxClass, 0);
  for (Single x = minClass; !passed(x); x += direction)
    if (std::fmod(x / 20, 1.0f) == 0) {
      g.Line(x, 0, x, -yTop / 50);
      const Single temp = x / 2;
      g.Print((temp < 0 ? "" : " ") + Format(temp), PrintEnd::SameLine);
    }
  g.Line(0, 0, 0, yTop);
  const double half = g.TextHeight("0") / 2;
  // Stops half a step short of the top, so rounding in the repeated addition can't label the top
  // twice. With top 5 and step 1 this writes 1 to 4; the 5 follows below together with the unit
  // text.
  for (Single y = axis.step; y <= yTop - axis.step / 2; y += axis.step) {
    g.Line(-span / 100, y, span / 100, y);
    g.SetCurrentX(0.011 * span);
    g.SetCurrentY(y - half);
    g.Print(Format(y, axis.format), PrintEnd::SameLine);
  }
  g.Line(-span / 100, yTop, span / 100, yTop);
  g.SetCurrentX(0.011 * span);
  g.SetCurrentY(yTop - half);
  g.Print(Format(yTop, axis.format) + " " + choice.unitText, PrintEnd::SameLine);

  // Raises each unit's curve by a further 1/300 of the axis so that coinciding lines stay visible:
  // unit 3 sits 1 % of the height too high. Read-outs must not take values from the painted
  // position.
  const Single offset = yTop / 300;
  auto x = [&](Integer c) { return choice.dampedAxis ? static_cast<Single>(c) : FMTemp(c, choice.tempRatio); };
  auto ownValue = [&](Integer i, Integer t) {
    const PrimärEnergiUnits* u = unitAt(i);
    return u != nullptr && !HeatCurveSolar(*u) ? value(*u, t) : 0.0f;
  };
  for (Integer I = 1; I <= n; ++I) {
    const PrimärEnergiUnits* u = unitAt(I);
    if (u == nullptr) continue;
    const bool solar = HeatCurveSolar(*u);
    // Units from the sixth on share the last colour.
    const Long colour = kHeatCurveColours[(I < 6 ? I : 6) - 1];
    g.SetDrawWidth(2);
    const Single level = (1 - 0.1f * I) * yTop;
    if (choice.staple)
      g.Line(maxClass - 0.25 * span, (0.99 - 0.1 * I) * yTop, maxClass - 0.22 * span, (1.01 - 0.1 * I) * yTop, colour,
             LineForm::FilledBox);
    else
      g.Line(maxClass - 0.25 * span, level, maxClass - 0.22 * span, level, colour);
    g.SetCurrentX(maxClass - 0.21 * span);
    g.SetCurrentY(level - g.TextHeight("O") / 2);
    g.Print(ShownUnitName(*u) + (solar ? " ( El )" : ""), PrintEnd::SameLine);

    Single prev = 0;
    // Starts and ends one class outside the limits, so lines run through the edges of the diagram.
    // The start value 0 of prev belongs to the class before that.
    for (Integer t = HeatCurveRound(minClass - 1); t <= HeatCurveRound(maxClass + 1); ++t) {
      Single topValue = 0, base = 0;
      if (kind == 4) {
        topValue = solar ? 0.0f : value(*u, t);
      } else {
        // Except for kind 1, a unit stands on the sum of the earlier ones: with 4, 3 and 2 kW,
        // unit 3 spans 7 to 9. For kind 1 it shows its own value alone, and its bar reaches from
        // the value of the unit before. A solar cell heater adds nothing to the stack.
        if (kind != 1)
          for (Integer j = 1; j < I; ++j) topValue += ownValue(j, t);
        if (!solar) topValue += value(*u, t);
        if (kind != 1)
          for (Integer j = 1; j < I - 1; ++j) base += ownValue(j, t);
        if (I > 1) base += ownValue(I - 1, t);
      }
      // Keeps to classes inside the run's range, with one more left out at the warm end: for -30
      // to 40, classes -29 to 38 are drawn. The first line then starts at class -30, which is
      // still in the range.
      const bool inWindow = bt.Kv_LowestUsedClass.at(dp) < t && t + 1 < bt.Kv_HighestUsedClass.at(dp);
      if (inWindow && (topValue > 0 || kind != 4)) {
        if (choice.staple)
          g.Line(x(t) - 0.3, base + I * offset, x(t) + 0.3, topValue + I * offset, colour, LineForm::FilledBox);
        else
          g.Line(x(t - 1), prev + I * offset, x(t), topValue + I * offset, colour);
      }
      // Updated for undrawn classes too, so the next line starts from the true preceding height.
      prev = topValue;
    }
    // The solar cell heater's own output, drawn from the zero line without stacking or offset, in
    // addition to its line in the stack above.
    if (solar && choice.solarCell) {
      Single prevOwn = 0;
      for (Integer t = HeatCurveRound(minClass - 1); t <= HeatCurveRound(maxClass + 1); ++t) {
        const Single v = value(*u, t);
        if (bt.Kv_LowestUsedClass.at(dp) < t && t + 1 < bt.Kv_HighestUsedClass.at(dp))
          g.Line(x(t - 1), prevOwn, x(t), v, colour);
        prevOwn = v;
      }
    }
  }
  g.SetDrawWidth(1);
  return {minClass, maxClass, span, yTop, axis.step, axis.format};
}

}  // namespace qn7
