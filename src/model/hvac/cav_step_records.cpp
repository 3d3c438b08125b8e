#include "model/hvac/cav_step_records.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "runtime/convert.h"
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Whether CSng takes the value without an overflow (a NaN does not fit).
QN7_HOT inline bool FitsStepSingle(double x) {
  constexpr double kLimit = static_cast<double>(FLT_MAX) + 10141204801825835211973625643008.0;  // + 2^103
  return std::fabs(x) < kLimit;
}

// The eleven course values are tested together: any that does not fit is the same error 6 that
// its own conversion raised, and nothing is written before it.
QN7_HOT inline void StoreStep(double state, Integer c, Integer part, double offset, double duration, Integer step,
                              const double (&values)[11]) {
  CavStepRecord& record = runTables().Lv_CavStepRecord.at(std::abs(static_cast<int>(step)), c);
  // Everything is converted before anything is written, so a failure leaves the record whole.
  Single course[11];
  bool fits = true;
#pragma GCC unroll 11
  for (int i = 0; i < 11; ++i) {
    fits &= FitsStepSingle(values[i]);
    course[i] = static_cast<Single>(values[i]);
  }
  if (!fits) [[unlikely]]
    Raise(Err::Overflow);
  // The codes are whole numbers, which CInt gives back as they are.
  const bool whole = state > 0.0 && state < 32767.0 && state == static_cast<double>(static_cast<int>(state));
  const Integer code = whole ? static_cast<Integer>(state) : state > 0.0 ? CInt(state) : Integer{-1};
  const Single start = CSng(part == 1 ? offset : offset + 10.0);
  const Single length = CSng(duration);

  record.state = code;
  record.start = start;
  record.duration = length;
  for (int i = 0; i < 11; ++i) record.course[i] = course[i];
}

}  // namespace

bool CavStepValueFits(double x) { return FitsStepSingle(x); }

void StoreCavStepResult(double state, Integer c, Integer part, double offset, double duration, Integer step,
                        const ExpCourse& course) {
  StoreStep(state, c, part, offset, duration, step,
            {course.MeanMode, course.Direction, course.Upper, course.Lower, course.Limit, course.End,
             course.LimitTime, course.Mean, course.Period, course.Factor, course.Integral});
}

}  // namespace qn7
