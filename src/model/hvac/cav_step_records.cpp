#include "model/hvac/cav_step_records.h"

#include <cstdlib>

#include "runtime/convert.h"
#include "model/run/run_tables.h"

namespace qn7 {

void StoreCavStepResult(double state, Integer c, Integer part, double offset, double duration, Integer step,
                        double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                        double a9, double a10, double a11) {
  CavStepRecord& record = runTables().Lv_CavStepRecord.at(std::abs(static_cast<int>(step)), c);
  // Everything is converted before anything is written, so a failure leaves the record whole.
  const double values[11] = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11};
  Single course[11];
  for (int i = 0; i < 11; ++i) course[i] = CSng(values[i]);
  const Integer code = state > 0.0 ? CInt(state) : Integer{-1};
  const Single start = CSng(part == 1 ? offset : offset + 10.0);
  const Single length = CSng(duration);

  record.state = code;
  record.start = start;
  record.duration = length;
  for (int i = 0; i < 11; ++i) record.course[i] = course[i];
}

void StoreCavStepResult(double state, Integer c, Integer part, double offset, double duration, Integer step,
                        const ExpCourse& course) {
  StoreCavStepResult(state, c, part, offset, duration, step, course.MeanMode, course.Direction, course.Upper,
                     course.Lower, course.Limit, course.End, course.LimitTime, course.Mean, course.Period,
                     course.Factor, course.Integral);
}

}  // namespace qn7
