#pragma once
// The monthly operating periods as the period dialog stores them into MonthDistrub(): rows 0..8
// are the groups it edits (0 the whole building, 1 lighting, 2 persons, 3 machines, 4 solar
// radiation, 5 hot water, 6 external users, 7 indoor temperature, 8 air flow); groups 9 and 10
// are never touched. Control switch 1 is "periods in use", 2 the kind of the typed values
// (1 percent, 2 days, 0 never edited), 3 + r the copy choice of row r (0 own values, k the
// values of row k - 1). The typed values of kind 1 live in MonthDistrub_FactorsInd(0, ...), of
// kind 2 in (1, ...).
#include <array>
#include <optional>
#include <string>

#include "model/input/field_ranges.h"
#include "model/input/month_distrub_input.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kMonthPeriodPercent = 1;
inline constexpr Integer kMonthPeriodDays = 2;
inline constexpr Integer kMonthPeriodRows = 9;
// The message of a period whose stop day lies before its start day.
inline constexpr Integer kMonthPeriodStopBeforeStartText = 9890;

// 31, 28, 31, ... for months 1..12 (February always 28), 365 for month 0, 0 for any other.
Integer MonthPeriodDays(Integer month);

// What the dialog's grid holds when a closing button is pressed: the values of months 1..12 of
// each row (index 0 unused) as numbers, and each row's copy choice.
struct MonthPeriodGrid {
  std::array<std::array<Single, 13>, kMonthPeriodRows> values{};
  std::array<Integer, kMonthPeriodRows> copyChoice{};
  // kMonthPeriodPercent or kMonthPeriodDays.
  Integer kind = kMonthPeriodPercent;
};

// The range of a typed value of month 1..12 (0 the year): a percent 0..100, or days 0..the
// month's (the year's) days.
FieldRange MonthPeriodRange(Integer kind, Integer month);
// The store's gate: the message naming the first month whose value lies outside its range;
// empty when the grid may be stored.
std::string MonthPeriodsRefusal(const MonthPeriodGrid& grid);

// "Använd dessa månadsdrifttider": switches the periods on and stores the grid's values of its
// kind with the shares, days and (percent kind) the ratios to the whole building's operation.
// The values of the other kind stay as they were.
void StoreMonthPeriods(MonthDistrubInput& d, const MonthPeriodGrid& grid);
// "Använd EJ månadsdrifttider": switches the periods off, resets the typed percentages to 100
// and the year sums to a whole year, and restores the default copy choices of rows 0..6; rows 7
// and 8 keep the choices given.
void ClearMonthPeriods(MonthDistrubInput& d, const std::array<Integer, kMonthPeriodRows>& copyChoice);

// The dialog's working copy of the typed values: kind 1..2 at index 0..1, group 0..10, months
// 1..12 (index 0 unused), and the kind they are shown in.
struct MonthPeriodWork {
  std::array<std::array<std::array<Single, 13>, 11>, 2> values{};
  Integer kind = kMonthPeriodPercent;
};
// The dialog's opening: the typed values of both kinds. A project never edited (kind neither 1
// nor 2) opens at 100 % in every month with the default copy choices, written into the switches
// at once; the switches saved before this call put them back on Cancel.
MonthPeriodWork OpenMonthPeriods(MonthDistrubInput& d);

// Switches 0..10 as they stood when the dialog opened; Cancel puts them back.
using MonthPeriodFlags = std::array<Integer, 11>;
MonthPeriodFlags SaveMonthPeriodFlags(const MonthDistrubInput& d);
void RestoreMonthPeriodFlags(MonthDistrubInput& d, const MonthPeriodFlags& saved);

// A date period as the panel's four boxes give it, each cut to its whole part and limited to the
// calendar: months 1..12, a stop month before the start month taken as the start month, days
// 1..the days of their month.
struct MonthPeriodDates {
  Integer startDay = 1;
  Integer startMonth = 1;
  Integer stopDay = 1;
  Integer stopMonth = 1;
};
// Empty when the stop day lies before the start day in one month, which names no period.
std::optional<MonthPeriodDates> ReadMonthPeriodDates(double startDay, double startMonth, double stopDay,
                                                     double stopMonth);

// The day counts of months 1..12 of one row (index 0 unused) after the period. PeriodMode 1 is a
// break: the days from the start day to the stop day, both included, are taken out of operation
// and the other months keep their values. PeriodMode 2 is the only operating time of the year:
// the same days are in operation, every other day is not. Any other mode changes nothing.
void WriteMonthPeriod(Integer PeriodMode, const MonthPeriodDates& dates, std::array<Single, 13>& monthDays);

}  // namespace qn7
