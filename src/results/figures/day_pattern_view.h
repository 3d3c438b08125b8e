#pragma once
// The sums and searches of the window ShowPattern, the daily indoor-temperature course of one
// outdoor-temperature class: the chart's temperature range from the classes in use, its grid,
// its background, the class that a real outdoor temperature belongs to, the reference copy of the
// step records and the classes a stepping draws.
#include <optional>
#include <string>
#include <utility>

#include "calc/day_pattern_chart.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
struct RunTables;

// Top 10 Int(M / 10 + 1) and bottom 10 Int(m / 10 - 1) from the highest and lowest indoor
// temperature of the classes in use (the whole day) for the user day.
struct PatternRange {
  Long top = 30;
  Long bottom = 15;
};
PatternRange PatternChartRange(const RunTables& run, Integer userDay);
// 1 degC, 5 from a range of 20, 10 from 40.
double PatternGridStep(double top, double bottom);
// The day band (hours 0..10) and the night band (10..24) with white grid lines.
void DrawPatternBackground(Canvas& chart, double top, double bottom);

// The class of a real outdoor temperature: first a class whose night temperature lies below and
// whose day temperature above it, then between two classes' day temperatures, then between their
// night temperatures, then the first class whose day temperature lies above it.
std::optional<Integer> ClassOfOutdoorTemp(const RunTables& run, Single outdoor);

// Steps 1..4 of every class: the values, the state and (step 1) the night-cooling mark.
void StoreCavStepReference(const CavStepRecordTable& current, CavStepRecordTable& reference);

// The classes 2 x first .. 2 x last of a stepping; nullopt when a bound is no number.
std::optional<std::pair<Integer, Integer>> SteppingClasses(const std::string& first, const std::string& last);

}  // namespace qn7
