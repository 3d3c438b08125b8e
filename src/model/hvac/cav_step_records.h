#pragma once
// Recording the steps of the constant-air-volume day cycle: every stretch of a class's day is kept
// with its exponential course in Lv_CavStepRecord(step 1..8, class) of the run tables, so that the
// day-pattern view can list and redraw the stretches afterwards.
#include "runtime/types.h"
#include "model/hvac/exp_temp_course.h"

namespace qn7 {

// Writes the record of |step| (1..8) and class c: the state code (−1 unless above 0), the start in
// hours of the 24-hour day (offset for day part 1, offset + 10 for any other part), the duration
// and the eleven values of the course. The forced-night-cooling mark of the record is kept. A
// step or class outside its range is error 9 and writes nothing; a value beyond a Single is
// error 6.
void StoreCavStepResult(double state, Integer c, Integer part, double offset, double duration, Integer step,
                        const ExpCourse& course);

// Whether a course value goes into a record without the overflow (error 6) it raises otherwise;
// a NaN does not.
bool CavStepValueFits(double x);

}  // namespace qn7
