#pragma once
// The exponential course of a room temperature through a day part: a first-order approach from a
// start temperature towards an equilibrium temperature, stopped at a limit where a heating or
// cooling system takes over. With H the higher and L the lower temperature and k the rate (1 / the
// room's time constant, in the inverse unit of the period):
//   warming (direction > 0), from L towards H:  T(t) = H − (H − L)·e^(−k·t)
//   cooling (direction <= 0), from H towards L: T(t) = L + (H − L)·e^(−k·t)
// The limit X is reached at tX = −ln((H − X)/(H − L))/k warming, −ln((X − L)/(H − L))/k cooling.
//
// Both routines take the eleven values in one order (mean switch, direction, higher, lower, limit,
// end, time, mean, period, rate, integral); outputs are references and keep their value where a
// path does not write them. An arithmetic fault of a course (a rate of 0, say) shows a warning
// titled with language text 1331 (with limit) or 1328 and is then passed to the caller as the
// RuntimeError it is (source kExpTempCourseSource); the caller's run stops there.

namespace qn7 {

// Source of the error a failed course passes on, once its warning has been shown: a caller with a
// handler of its own shows no second box for it.
inline constexpr const char* kExpTempCourseSource = "ExpTempCourse";

// The eleven values of one course, in the order the routines and the step records take them.
struct ExpCourse {
  double MeanMode = 0;   // 0: work out mean and integral (with-limit routine only)
  double Direction = 0;  // > 0 warming, otherwise cooling; 99 marks a held stretch in a record
  double Upper = 0;      // H
  double Lower = 0;      // L
  double Limit = 0;      // X
  double End = 0;        // out
  double LimitTime = 0;  // out
  double Mean = 0;       // out
  double Period = 0;     // P
  double Factor = 0;     // k
  double Integral = 0;   // out (with-limit routine only)
};

// time = P. H <= L: end = mean = L, time = −1. Warming: below H the limit sets time = tX, and when
// tX <= P the course ends at X after s = tX, else at T(P) after s = P. Cooling: above L the limit
// sets time = tX; tX > 0.001 and tX > P ends at T(P) (s = P), else at X (s = tX). A limit beyond
// the equilibrium leaves time = P, end T(P), s = P. With the switch 0 and s > 0.001: integral =
// ∫T over s and mean = (integral + end·(P − s)) / P; otherwise mean = end.
void ExpTempCourseWithLimit(double MeanMode, double Direction, double Upper, double Lower, double Limit,
                            double& End, double& LimitTime, double& Mean, double Period, double Factor,
                            double& Integral);
void ExpTempCourseWithLimit(ExpCourse& course);

// H <= L: end = L, time = 0 (mean untouched). Otherwise end = T(P); when it passes the limit it
// becomes X and the phase s = tX, else s = P; mean = ∫T over s / s (0 for s = 0); time = s. The
// mean switch and the integral are not used.
void ExpTempCourse(double MeanMode, double Direction, double Upper, double Lower, double Limit, double& End,
                   double& Time, double& Mean, double Period, double Factor, double& Integral);
void ExpTempCourse(ExpCourse& course);

}  // namespace qn7
