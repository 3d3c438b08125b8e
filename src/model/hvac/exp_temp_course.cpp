/*
 * Follows a temperature that nears its equilibrium exponentially, giving its end value, duration
 * and mean. Both routines put their arguments into a Course but treat the limit differently:
 * ExpTempCourseWithLimit counts the end temperature as held for the rest of the period,
 * ExpTempCourse averages over the moving phase alone. Faults raised in the arithmetic are caught
 * in the routine and go through Fail, which warns and throws again.
 */
#include "model/hvac/exp_temp_course.h"

#include <cmath>

#include "common/numeric_helpers.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The classic arithmetic faults (with Divide), so that a degenerate course fails as a run-time
// error instead of spreading infinities through the run.
double Log(double x) {
  // The negated test refuses NaN along with zero and negative values.
  if (!(x > 0.0)) Raise(Err::InvalidCall);
  return std::log(x);
}

double Exp(double x) {
  const double e = std::exp(x);
  if (!std::isfinite(e)) Raise(Err::Overflow);
  return e;
}

// The course of one call: H, L, k and the direction.
struct Course {
  // Both routines return early unless h > l, so h − l can serve as a divisor in TimeTo.
  double h, l, k;
  bool warming;

  double ValueAt(double t) const {
    const double e = Exp(-k * t);
    return warming ? h - (h - l) * e : l + (h - l) * e;
  }
  // Inverse of ValueAt: warming from 10 towards 20 at k 0.1 reaches 15 at ratio 0.5, so after
  // 6.93. A limit behind the start makes the ratio exceed 1 and, for positive k, the time
  // negative; one at or past the equilibrium raises the error in Log.
  double TimeTo(double x) const {
    const double ratio = warming ? (h - x) / (h - l) : (x - l) / (h - l);
    return Divide(-Log(ratio), k);
  }
  double IntegralTo(double s) const {
    const double rise = Divide((h - l) * (1.0 - Exp(-k * s)), k);
    return warming ? h * s - rise : l * s + rise;
  }
};

// The warning of a failed course; the error then goes on to the caller.
[[noreturn]] void Fail(const RuntimeError& e, Integer titleText) {
  MsgBox(e.Description(), vbExclamation, popt().Language().Strings(titleText));
  throw RuntimeError(e.Number(), e.Description(), kExpTempCourseSource);
}

constexpr Integer kWithLimitTitle = 1331;
constexpr Integer kCourseTitle = 1328;
constexpr double kShortestPhase = 0.001;

}  // namespace

void ExpTempCourseWithLimit(double MeanMode, double Direction, double Upper, double Lower, double Limit,
                            double& End, double& LimitTime, double& Mean, double Period, double Factor,
                            double& Integral) {
  try {
    // Stands when the limit lies at or beyond the equilibrium, as no crossing time is then worked
    // out.
    LimitTime = Period;
    if (Upper <= Lower) {
      End = Lower;
      Mean = Lower;
      LimitTime = -1.0;
      return;
    }
    const Course c{Upper, Lower, Factor, Direction > 0.0};
    double s = Period;
    if (c.warming) {
      if (Limit < Upper) {
        const double tx = c.TimeTo(Limit);
        // Kept even when it exceeds Period, where End stays short of the limit.
        LimitTime = tx;
        if (tx <= Period) {
          End = Limit;
          s = tx;
        } else {
          End = c.ValueAt(Period);
        }
      } else {
        End = c.ValueAt(Period);
      }
    } else {
      if (Limit > Lower) {
        const double tx = c.TimeTo(Limit);
        LimitTime = tx;
        if (tx > kShortestPhase && tx > Period) {
          End = c.ValueAt(Period);
        } else {
          End = Limit;
          s = tx;
        }
      } else {
        End = c.ValueAt(Period);
      }
    }
    if (MeanMode == 0.0 && s > kShortestPhase) {
      const double integral = c.IntegralTo(s);
      // With L 10, H 20, limit 15, k 0.1 and period 10, the integral over 6.93 is 88.63 and the
      // held part adds 46.03, giving a mean of 13.47.
      Mean = Divide(integral + End * (Period - s), Period);
      Integral = integral;
    } else {
      // Also reached when s is tiny or negative; Integral then keeps its old value.
      Mean = End;
    }
  } catch (const RuntimeError& e) {
    Fail(e, kWithLimitTitle);
  }
}

void ExpTempCourseWithLimit(ExpCourse& course) {
  ExpTempCourseWithLimit(course.MeanMode, course.Direction, course.Upper, course.Lower, course.Limit, course.End,
                         course.LimitTime, course.Mean, course.Period, course.Factor, course.Integral);
}

void ExpTempCourse(double /*MeanMode*/, double Direction, double Upper, double Lower, double Limit, double& End,
                   double& Time, double& Mean, double Period, double Factor, double& /*Integral*/) {
  try {
    if (Upper <= Lower) {
      End = Lower;
      Time = 0.0;
      return;
    }
    const Course c{Upper, Lower, Factor, Direction > 0.0};
    double end = c.ValueAt(Period);
    double s = Period;
    // TimeTo is asked only once the limit has been passed, so an unreachable limit does not get as
    // far as Log.
    if (c.warming ? end > Limit : end < Limit) {
      end = Limit;
      s = c.TimeTo(Limit);
    }
    End = end;
    // A limit equal to the start gives s = 0, where the division would be 0 / 0.
    Mean = s == 0.0 ? 0.0 : c.IntegralTo(s) / s;
    Time = s;
  } catch (const RuntimeError& e) {
    Fail(e, kCourseTitle);
  }
}

void ExpTempCourse(ExpCourse& course) {
  ExpTempCourse(course.MeanMode, course.Direction, course.Upper, course.Lower, course.Limit, course.End,
                course.LimitTime, course.Mean, course.Period, course.Factor, course.Integral);
}

}  // namespace qn7
