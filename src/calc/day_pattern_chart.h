#pragma once
// One segment of a class's 24-hour room-temperature course on the day-pattern view's chart: the
// exponential course of a CAV step record drawn in the chart's own scale (x hours 0..24, y degC),
// and, for the current calculation, the segment's row of figures in the view "ShowPattern".
#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

class Canvas;

using CavStepRecordTable = FixedArray2<CavStepRecord, 1, 8, kClassMin, kClassMax>;

// The view's row (0..3) for a segment starting at hour s of the given step, and whether a marker
// line belongs at its start (a segment beginning inside a day part).
struct PatternRow {
  int row = 0;
  bool markerWhenFilled = false;
};
PatternRow PatternRowOf(double s, Integer step);

// ref 0: the current records; the row of figures is filled (or blanked for a step that holds
// nothing, which is then not drawn) and a green marker drawn at a start inside a day part. Any
// other ref: a reference record, only its curve. Any failure (a step or class out of the table,
// a view without a numeric max or min) ends the drawing silently; what was done stays.
void DrawPatternChart(Integer ref, Integer step, Integer c, Canvas& chart, Long colour,
                      const CavStepRecordTable& records);

}  // namespace qn7
