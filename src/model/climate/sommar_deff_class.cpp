/*
 * Divides each month among seasons 0, 1 and 2, both as percent and as days, and weights the
 * effective hours of the temperature classes by that division. Writing through Part or Day limits
 * the value, makes the opposite season give way where needed, leaves the remainder to season 0 and
 * then recomputes the other table. CreateFrequence reads the percentages, so it must run again
 * after a change before PartOf reflects it.
 */
#include "model/climate/sommar_deff_class.h"

#include "runtime/runtime_error.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

void RequireSeasonIndex(bool inside) {
  if (!inside) Raise(Err::SubscriptOutOfRange);
}

void CheckSeasonMonth(int season, int month) { RequireSeasonIndex(season >= 0 && season <= 2 && month >= 0 && month <= 12); }

// The negated test also catches NaN, which fails both comparisons and becomes 0.
Single Clamp(Single v, Single high) {
  if (v > high) return high;
  if (!(v >= 0.0f)) return 0.0f;
  return v;
}

constexpr Single kSummer[13] = {0, 0, 0, 0, 0, 0, 100, 100, 100, 0, 0, 0, 0};
constexpr Single kWinter[13] = {0, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100};

}  // namespace

SommarDeffClass::SommarDeffClass() {
  // The flag has to be set before the Part calls, whose rebalancing reads it. April gets 0 from
  // both tables, which leaves its 100 percent to season 0.
  NoSprinAutum(0);
  for (int m = 1; m <= 12; ++m) Part(1, m, kSummer[m]);
  for (int m = 1; m <= 12; ++m) Part(2, m, kWinter[m]);
  // Part sets ActiveSort to 2, so this must come last.
  ActiveSort = 1;
}

Single SommarDeffClass::PartOf(int YearPart, int TempIndex) const {
  RequireSeasonIndex(YearPart >= 0 && YearPart <= 3 && TempIndex >= kClassMin && TempIndex <= kClassMax);
  return partOfTable_[YearPart][TempIndex - kClassMin];
}

void SommarDeffClass::NoSprinAutum(Integer value) {
  if (value == 1)
    for (int m = 1; m <= 12; ++m) {
      partTable_[0][m] = 0.0f;
      dayTable_[0][m] = 0.0f;
    }
  noSprinAutum_ = value;
}

void SommarDeffClass::Set_NoSprinAutum(Integer Value) {
  // Value picks which of seasons 1 and 2 is recomputed as the complement of the other; season 0
  // and noSprinAutum_ stay as they are.
  for (int m = 1; m <= 12; ++m) {
    const Single days = static_cast<Single>(MonthDays(m));
    if (Value != 0) {
      partTable_[1][m] = 100.0f - partTable_[2][m];
      dayTable_[1][m] = days - dayTable_[2][m];
    } else {
      partTable_[2][m] = 100.0f - partTable_[1][m];
      dayTable_[2][m] = days - dayTable_[1][m];
    }
  }
}

Single SommarDeffClass::Part(int YearPart, int Months) const {
  CheckSeasonMonth(YearPart, Months);
  return partTable_[YearPart][Months];
}

Single SommarDeffClass::Day(int YearPart, int Months) const {
  CheckSeasonMonth(YearPart, Months);
  return dayTable_[YearPart][Months];
}

void SommarDeffClass::Part(int YearPart, int Months, Single Value) {
  RequireSeasonIndex(Months >= 0 && Months <= 12);
  const int m = Months;
  Value = Clamp(Value, 100.0f);
  if (YearPart == 1 || YearPart == 2) {
    const int other = 3 - YearPart;
    partTable_[YearPart][m] = Value;
    // If season 2 holds 50 and season 1 is set to 70, the sum of 120 is too high, so season 2
    // drops to 30 and season 0 gets 0. With the flag at 1 the other season is the complement even
    // when the sum is lower.
    if (static_cast<Single>(partTable_[1][m] + partTable_[2][m]) > 100.0f || noSprinAutum_ == 1)
      partTable_[other][m] = 100.0f - Value;
  }
  RebalanceFromParts(m);
  ActiveSort = 2;
  const Single days = static_cast<Single>(MonthDays(m));
  // The days follow the rebalanced percentages, so this comes last: 30 percent of April is 9 days.
  for (int s = 0; s <= 2; ++s) dayTable_[s][m] = partTable_[s][m] / 100.0f * days;
}

void SommarDeffClass::Day(int YearPart, int Months, Single Value) {
  RequireSeasonIndex(Months >= 0 && Months <= 12);
  const int m = Months;
  const Single days = static_cast<Single>(MonthDays(m));
  Value = Clamp(Value, days);
  if (YearPart == 1 || YearPart == 2) {
    const int other = 3 - YearPart;
    dayTable_[YearPart][m] = Value;
    // The same rule in days: with 15 April days in season 2, setting season 1 to 20 cuts season 2
    // to 10.
    if (static_cast<Single>(dayTable_[1][m] + dayTable_[2][m]) > days || noSprinAutum_ == 1)
      dayTable_[other][m] = days - Value;
  }
  RebalanceFromDays(m);
  ActiveSort = 1;
  for (int s = 0; s <= 2; ++s) partTable_[s][m] = dayTable_[s][m] / days * 100.0f;
}

void SommarDeffClass::RebalanceFromParts(int m) {
  partTable_[0][m] = noSprinAutum_ != 0 ? 0.0f : Clamp(100.0f - partTable_[1][m] - partTable_[2][m], 100.0f);
}

void SommarDeffClass::RebalanceFromDays(int m) {
  const Single days = static_cast<Single>(MonthDays(m));
  dayTable_[0][m] = noSprinAutum_ != 0 ? 0.0f : Clamp(days - dayTable_[1][m] - dayTable_[2][m], days);
}

Integer SommarDeffClass::MonthDays(int Months) const {
  static constexpr Integer kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (Months >= 1 && Months <= 12) ? kDays[Months] : Integer{-9999};
}

void SommarDeffClass::CreateFrequence() {
  // The loops below add to the table, so without clearing a second call would double it.
  for (int s = 0; s <= 2; ++s)
    for (Single& v : partOfTable_[s]) v = 0.0f;
  const MonthShareTable& weight = climateTables().Kv_MonthShare;
  const EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  for (int m = 1; m <= 12; ++m)
    for (int t = kClassMin; t <= kClassMax; ++t) {
      // The day's and the night's hours of a class each by the months they fall in.
      const Single w1 = weight.at(1, m, t);
      const Single w2 = weight.at(2, m, t);
      const Single h1 = hours.at(1, t);
      const Single h2 = hours.at(2, t);
      Single* cell = &partOfTable_[0][t - kClassMin];
      // The share stays in percent: weights 0.5 and 0.25, hours 4 and 8 and a share of 100 add 200
      // + 200 = 400 to the class.
      for (int s = 0; s <= 2; ++s) {
        const Single share = partTable_[s][m];
        Single& v = cell[s * kClassCount];
        v += w1 * h1 * share;
        v += w2 * h2 * share;
      }
    }
}

}  // namespace qn7
