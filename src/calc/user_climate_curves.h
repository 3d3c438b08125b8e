#pragma once
// User climate curves: a fixed level for the whole year, or a lower limit below which no hours
// remain, applied to the last run's distribution of the outdoor temperature (kind 2) or of the
// fictive outdoor temperature (kind 1) of a day part (1 day, 2 night), and the diagram of those
// curves (class against the cumulative share of the day part's hours). The levels change the
// run's class tables, which the next run builds again from the climate, and the fictive level
// rows Kv_TempRows, which the next run keeps and derives the fictive distribution from.
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

constexpr int kUserClimateFictive = 1;
constexpr int kUserClimateOutdoor = 2;
// Levels beyond these lie outside the class tables (class = 2 x degC, -100..100).
constexpr double kUserClimateLowestLevel = -50.0;
constexpr double kUserClimateHighestLevel = 50.0;

// The hours of a day part in a year: 3650 by day, 5110 by night.
Integer UserClimateDayPartHours(Integer dayPart);
// The class of a temperature: 2 x T rounded to the nearest whole number, halves to the even one.
Integer UserClimateClass(Single temperature);
bool UserClimateLevelAllowed(double temperature);

// The window's choices: period 0 day and night, 1 day, 2 night; diagram 0 both kinds,
// 1 fictive, 2 outdoor.
struct UserClimateSelection {
  Integer period = 0;
  Integer diagram = 0;
  bool Has(Integer dayPart, Integer kind) const;
};

// The level `temperature` (within the allowed range) for the whole year of one curve.
void UserClimateFixedLevel(Integer dayPart, Integer kind, Single temperature);
// The lower limit `temperature`: the hours of every colder class move into the limit's class.
void UserClimateLowerLimit(Integer dayPart, Integer kind, Single temperature);
// One of the two on every selected curve, in the order (1,1), (1,2), (2,1), (2,2).
void UserClimateApplyFixedLevel(const UserClimateSelection& sel, Single temperature);
void UserClimateApplyLowerLimit(const UserClimateSelection& sel, Single temperature);

// The diagram's vertical range in class units: manual from the two typed temperatures (decimal
// point), automatic from the selected curves' class ranges and class 0, where the axes lie.
struct UserClimateRange {
  double top = 0;
  double bottom = 0;
};
UserClimateRange UserClimateDiagramRange(const UserClimateSelection& sel, bool automatic, std::string_view maxText,
                                         std::string_view minText);
// Clears `canvas` and draws the grid, axes, labels and the selected curves in `range`. A range
// without height draws nothing but the cleared surface.
void DrawUserClimateCurves(Canvas& canvas, const UserClimateSelection& sel, const UserClimateRange& range);

// The number of entries of the level list for the text of the level count, 0 when the count is
// outside 2..999 (decimal point only; no number reads 0).
Integer UserClimateLevelCount(std::string_view text);

}  // namespace qn7
