#pragma once
// The daily temperature cycle of a class in a building that stores heat: in each of the two
// periods of the day (day 10 h, night 14 h, possibly in swapped order) the room temperature moves
// exponentially from where it stood toward where it would settle, held between the lowest
// permitted temperature and the set point, and the end of the second period must come back to
// the start of the first. Cool (the ventilation can hold the set point in both periods): solved
// in closed form plus at most two courses per period. Warm: the courses are run in passes, at
// most six, until the start temperature repeats within 0.1 K.
#include "runtime/types.h"

namespace qn7 {

class ClassCurveRow;
struct BalanceTables;
struct RunTables;

// The working values of one class, per position 1..2 of the cycle (element 0 unused). Position 1
// is the first period: normally the day, the night when the system calculation swapped them.
struct DayCycleValues {
  double F[3] = {};  // free indoor temperature, degC
  double V[3] = {};  // indoor temperature with the ventilation running, degC
  double D[3] = {};  // F - V, 0 when below 0.1
  double B[3] = {};  // balance temperature between the minimum and the set point, degC
  double M[3] = {};  // lowest permitted temperature, degC
  double H[3] = {};  // hours of the period, 10 or 14
  double r[3] = {};  // rate of the course at the lowest flow, 1/h
  double R[3] = {};  // rate at the highest flow, 1/h
  double S = 0;      // set point of the class, degC
  // 1 - e^(-r x H) of each position, where the caller formed it already.
  double share[3] = {};
  bool shareKnown = false;
  Integer dayPart[3] = {0, 1, 2};  // day part that each position holds
  bool swapped = false;
};

// What the night-fan step after the cycle and an error message need: the cycle's start Ts and
// the end of its first period Te, degC; the diagnostic step value of the cool case (0, 1 or 2
// once its full-set-point, set-point or minimum branch has begun; -1 otherwise), kept when an
// error leaves the cycle part-way.
struct DayCycleEnds {
  double Ts = 0;
  double Te = 0;
  Integer diagStep = -1;
};

// Runs the cycle of class c for the current user day. Writes, in day-part order, the day and
// night temperatures (Lv_ClassIndoorTemp slots 1 and 2), Te and Ts raised to the first and the
// second minimum (slots 0 and -1), the state code (slot -2), Lv_ClassPartHours,
// Lv_ClassLimitHours, the step records of the day-pattern view, ClassCurveTable columns 16..20 and
// the decision trace. A run-time error (an arithmetic fault of a course) is passed on.
// With `curves`, the curve columns go to that row of the class's passes instead.
void CalcClassDayCycle(Integer c, const DayCycleValues& v, DayCycleEnds& ends, ClassCurveRow* curves = nullptr);
// The same with the current run's tables as the caller holds them.
void CalcClassDayCycle(RunTables& rt, const BalanceTables& bt, Integer c, const DayCycleValues& v, DayCycleEnds& ends,
                       ClassCurveRow* curves);

}  // namespace qn7
