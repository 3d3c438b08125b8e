/*
 * Turns a day part's temperature curve into one level, or cuts it off at a lower limit, by
 * overwriting the last run's class tables, and draws the resulting curves. The edits work on
 * shared run state in place, so a second edit builds on the first. Class limits, limit
 * temperatures, hours per class and cumulative shares describe the same curve and have to change
 * together. The diagram reads the limits and shares back through UcCurveOf, so an automatic range
 * has to be worked out after the edits it should cover.
 */
#include "calc/user_climate_curves.h"

#include <cmath>

#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr Long kUcFineGrid = MakeColour(224, 224, 224);
constexpr Long kUcGrid = MakeColour(192, 192, 192);
constexpr Long kUcBlack = MakeColour(0, 0, 0);
constexpr Long kUcWhite = MakeColour(255, 255, 255);
constexpr Long kUcCurve = MakeColour(255, 0, 0);

// The curve's class range and share table.
struct UcCurve {
  Integer low = 0, high = 0;
  // Points into the shared run tables and owns nothing; the class limits beside it are copies, so
  // a UcCurve is fetched anew for each use.
  const EffectiveHoursTable* share = nullptr;
};

// The fictive curve is spread over two tables: its class limits lie in the balance tables, its
// shares in the run tables.
UcCurve UcCurveOf(Integer dayPart, Integer kind) {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  if (kind == kUserClimateFictive)
    return {bt.Kv_LowestUsedClass.at(dayPart), bt.Kv_HighestUsedClass.at(dayPart), &rt.Kv_FikPartOfYear};
  return {rt.Kv_LowestClass.at(dayPart), rt.Kv_HighestClass.at(dayPart), &rt.Kv_ClimatePartOfYear};
}

// The columns of the run's climate hours that hold a kind's distribution: the outdoor
// temperature's column 1, the fictive temperature's columns 2..5.
int UcFirstColumn(Integer kind) { return kind == kUserClimateFictive ? 2 : 1; }
int UcLastColumn(Integer kind) { return kind == kUserClimateFictive ? 5 : 1; }

// Fictive level row value v (1, 2) of the day part: element (dayPart - 1) + 2 (v - 1).
void UcSetLevelRows(Integer dayPart, int value, Single temperature) {
  // Value 2 of the night lands in column 1 + 2 = 3, value 2 of the day in column 2. Every row gets
  // the same temperature.
  TemperatureRows& rows = climateTables().Kv_TempRows;
  for (int r = 0; r < TemperatureRows::kRows; ++r) rows.at(r, (dayPart - 1) + 2 * (value - 1)) = temperature;
}

template <typename Apply>
void UcForSelected(const UserClimateSelection& sel, Apply apply) {
  for (Integer p = 1; p <= 2; ++p)
    for (Integer k = 1; k <= 2; ++k)
      if (sel.Has(p, k)) apply(p, k);
}

}  // namespace

// 365 days of 10 hours by day and 14 by night.
Integer UserClimateDayPartHours(Integer dayPart) { return dayPart == 1 ? 3650 : 5110; }

// 12.3 gives 24.6 and so class 25; 0.25 gives 0.5 and so class 0, while 0.75 gives 1.5 and so
// class 2.
Integer UserClimateClass(Single temperature) {
  return static_cast<Integer>(std::nearbyint(2.0 * static_cast<double>(temperature)));
}

// Both ends are allowed, since 50 gives class 100, the last one. The functions that change the
// tables don't test this themselves. NaN fails both comparisons and is refused.
bool UserClimateLevelAllowed(double temperature) {
  return temperature >= kUserClimateLowestLevel && temperature <= kUserClimateHighestLevel;
}

// Period 1 with diagram 0 selects (1,1) and (1,2). A choice outside 0..2 matches nothing, so no
// curve is selected.
bool UserClimateSelection::Has(Integer dayPart, Integer kind) const {
  const bool part = dayPart == 1 ? (period == 0 || period == 1) : (period == 0 || period == 2);
  const bool curve = kind == kUserClimateFictive ? (diagram == 0 || diagram == 1) : (diagram == 0 || diagram == 2);
  return part && curve;
}

// Lowest and highest limit coincide at the level. A level of 5 by day puts all 3650 hours in class
// 10 of each column of the kind and 0 in the others.
void UserClimateFixedLevel(Integer dayPart, Integer kind, Single temperature) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const Integer level = UserClimateClass(temperature);
  const Integer hours = UserClimateDayPartHours(dayPart);
  EffectiveHoursTable& share = kind == kUserClimateFictive ? rt.Kv_FikPartOfYear : rt.Kv_ClimatePartOfYear;
  if (kind == kUserClimateFictive) {
    rt.Kv_LowestUsedTemp.at(dayPart) = temperature;
    rt.Kv_HighestUsedTemp.at(dayPart) = temperature;
    bt.Kv_LowestUsedClass.at(dayPart) = level;
    bt.Kv_HighestUsedClass.at(dayPart) = level;
  } else {
    rt.Kv_LowestTemp.at(dayPart) = temperature;
    rt.Kv_HighestTemp.at(dayPart) = temperature;
    rt.Kv_LowestClass.at(dayPart) = level;
    rt.Kv_HighestClass.at(dayPart) = level;
  }
  for (int g = UcFirstColumn(kind); g <= UcLastColumn(kind); ++g)
    for (int c = kClassMin; c <= kClassMax; ++c) rt.Kv_ClimateHours.at(dayPart, g, c) = c == level ? hours : 0;
  // The share is cumulative from the cold end, so it jumps from 0 to 100 at the level: for class
  // 10, class 9 holds 0 and class 10 already 100.
  for (int c = kClassMin; c <= kClassMax; ++c) share.at(dayPart, c) = c < level ? 0.0f : 100.0f;
  if (kind == kUserClimateFictive) {
    UcSetLevelRows(dayPart, 1, temperature);
    UcSetLevelRows(dayPart, 2, temperature);
  }
}

void UserClimateLowerLimit(Integer dayPart, Integer kind, Single temperature) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const Integer level = UserClimateClass(temperature);
  EffectiveHoursTable& share = kind == kUserClimateFictive ? rt.Kv_FikPartOfYear : rt.Kv_ClimatePartOfYear;
  // References into the tables, so that raising the highest class and its temperature below
  // changes the stored limits of the right kind.
  Integer& high = kind == kUserClimateFictive ? bt.Kv_HighestUsedClass.at(dayPart) : rt.Kv_HighestClass.at(dayPart);
  Single& highTemp = kind == kUserClimateFictive ? rt.Kv_HighestUsedTemp.at(dayPart) : rt.Kv_HighestTemp.at(dayPart);
  if (kind == kUserClimateFictive) {
    rt.Kv_LowestUsedTemp.at(dayPart) = temperature;
    bt.Kv_LowestUsedClass.at(dayPart) = level;
  } else {
    rt.Kv_LowestTemp.at(dayPart) = temperature;
    rt.Kv_LowestClass.at(dayPart) = level;
  }
  // A limit above the warmest class leaves every hour in the limit's class: the range is that
  // class alone, not a highest class below the lowest.
  if (high < level) {
    high = level;
    highTemp = temperature;
  }
  // The hours are added to those the limit's class already has, which keeps each column's total.
  // With 5, 8 and 12 hours in classes -22, -21 and -20, a limit of -10 leaves 25 hours in class
  // -20.
  for (int g = UcFirstColumn(kind); g <= UcLastColumn(kind); ++g) {
    for (int c = kClassMin; c < level; ++c) {
      rt.Kv_ClimateHours.at(dayPart, g, level) += rt.Kv_ClimateHours.at(dayPart, g, c);
      rt.Kv_ClimateHours.at(dayPart, g, c) = 0;
    }
  }
  // The limit's cumulative share already counts the moved hours.
  for (int c = kClassMin; c < level; ++c) share.at(dayPart, c) = 0.0f;
  // With no warmer class left, the limit's class holds all hours. This also covers a limit above
  // the old warmest class.
  if (high == level) share.at(dayPart, level) = 100.0f;
  // Only value 2 takes the limit; value 1 stays, unlike with a fixed level, which sets both.
  if (kind == kUserClimateFictive) UcSetLevelRows(dayPart, 2, temperature);
}

void UserClimateApplyFixedLevel(const UserClimateSelection& sel, Single temperature) {
  UcForSelected(sel, [temperature](Integer p, Integer k) { UserClimateFixedLevel(p, k, temperature); });
}

void UserClimateApplyLowerLimit(const UserClimateSelection& sel, Single temperature) {
  UcForSelected(sel, [temperature](Integer p, Integer k) { UserClimateLowerLimit(p, k, temperature); });
}

UserClimateRange UserClimateDiagramRange(const UserClimateSelection& sel, bool automatic, std::string_view maxText,
                                         std::string_view minText) {
  UserClimateRange r;
  if (!automatic) {
    r.top = 2.0 * TextToDouble(maxText);
    r.bottom = 2.0 * TextToDouble(minText);
    return r;
  }
  // Starts from the reversed extremes so that the first selected curve replaces them. If none is
  // selected, the clamping below turns both into 0.
  r.top = -100;
  r.bottom = 100;
  UcForSelected(sel, [&r](Integer p, Integer k) {
    const UcCurve curve = UcCurveOf(p, k);
    if (curve.high > r.top) r.top = curve.high;
    if (curve.low < r.bottom) r.bottom = curve.low;
  });
  // The axes lie at class 0: a range on one side of it (a single level) would leave the curves
  // outside the picture.
  if (r.top < 0) r.top = 0;
  // A single level of 10 gives low = high = 20, and the range becomes 0..20.
  if (r.bottom > 0) r.bottom = 0;
  return r;
}

void DrawUserClimateCurves(Canvas& canvas, const UserClimateSelection& sel, const UserClimateRange& range) {
  const double top = range.top, bottom = range.bottom;
  canvas.Cls();
  // Both ends of the scale would coincide, leaving no height to map onto the canvas.
  if (1.1 * top == 1.15 * bottom) return;
  canvas.Scale(-5, 1.1 * top, 107, 1.15 * bottom);
  canvas.Line(-5, 1.1 * top, 107, 1.15 * bottom, kUcWhite, LineForm::FilledBox);
  // The fine lines, one per degree, come first so that the darker lines every 5 degrees cover
  // them. Both loops start at 0, which keeps the grid on whole degrees whatever the range.
  for (const auto& [step, colour] : {std::pair{2, kUcFineGrid}, std::pair{10, kUcGrid}}) {
    for (double y = 0; y <= top; y += step) canvas.Line(0, y, 100, y, colour);
    for (double y = 0; y >= bottom; y -= step) canvas.Line(0, y, 100, y, colour);
  }
  for (int x = 0; x <= 100; x += 10) canvas.Line(x, bottom, x, top, kUcGrid);
  canvas.Line(0, bottom, 0, top, kUcBlack);
  canvas.Line(0, 0, 100, 0, kUcBlack);
  for (double y = 0; y <= top; y += 10) canvas.Line(99, y, 101, y, kUcBlack);
  for (double y = -10; y >= bottom; y -= 10) canvas.Line(99, y, 101, y, kUcBlack);
  for (int x = 0; x <= 100; x += 10) canvas.Line(x, 0.98 * bottom, x, 1.02 * bottom, kUcBlack);
  canvas.SetForeColor(kUcBlack);
  // Print takes no position, so the point set before it places the text; white keeps that point
  // unseen on the background.
  auto label = [&canvas](double x, double y, double value) {
    canvas.PSet(x, y, kUcWhite);
    canvas.Print(Format(value, "0"));
  };
  for (double y = 0; y <= top; y += 20) label(102, y + (top - bottom) / 40, y / 2);
  for (double y = -20; y >= bottom; y -= 20) label(102, y + (top - bottom) / 40, y / 2);
  for (int x = 0; x <= 100; x += 10) label(x - 2, 1.02 * bottom, x);
  UcForSelected(sel, [&canvas](Integer p, Integer k) {
    const UcCurve curve = UcCurveOf(p, k);
    // A single class has no segment to join, so the loop below would draw nothing; the level is
    // drawn across the full width instead.
    if (curve.low == curve.high) {
      canvas.Line(0, curve.low, 100, curve.low, kUcCurve);
      return;
    }
    // Stops one class short of the highest because each segment also reads class c + 1.
    for (Integer c = curve.low; c < curve.high; ++c)
      canvas.Line(curve.share->at(p, c), c, curve.share->at(p, c + 1), c + 1, kUcCurve);
  });
}

Integer UserClimateLevelCount(std::string_view text) {
  const double n = std::nearbyint(Val(text));
  // Tested after rounding, so 1.5 passes as 2 and 999.5 becomes 1000 and gives 0. The negated form
  // refuses NaN too, and the cast only sees values that fit.
  if (!(n >= 2 && n <= 999)) return 0;
  return static_cast<Integer>(n);
}

}  // namespace qn7
