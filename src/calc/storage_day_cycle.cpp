#include "calc/storage_day_cycle.h"

#include <cmath>
#include <utility>

#include "calc/class_step_cells.h"
#include "runtime/convert.h"
#include "runtime/hot_inline.h"
#include "model/hvac/cav_step_records.h"
#include "model/hvac/exp_temp_course.h"
#include "model/run/balance_tables.h"
#include "model/run/class_curves.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr double kStorageHeld = 99.0;   // direction of a stretch at a constant temperature
constexpr double kStorageNoLimit = 9999.0;
constexpr int kStorageMaxPasses = 6;



// One cycle of one class: the courses, their records and the bookkeeping, in position order
// until the closing puts the results back into day-part order.
class StorageCycle {
 public:
  StorageCycle(RunTables& rt, const BalanceTables& bt, Integer c, const DayCycleValues& v, DayCycleEnds& ends,
               ClassCurveRow* curves)
      : bt_(bt),
        c_(c),
        u_(rt.USERDAY_I),
        v_(v),
        ends_(ends),
        rt_(rt),
        curves_(c, curves),
        cells_(rt_, u_, c_) {}

  // The opening's stretches that no course of the cycle recorded over.
  void WriteOpeningLeft() {
    if (openingLeft_[1]) RecordConstant(100, 1, 1);
    if (openingLeft_[2]) RecordConstant(101, 2, 3);
  }

  void Run() {
    if (c_ == bt_.Kv_HighestUsedClass.at(0)) Trace(192, 1);
    Opening();
    const double S = v_.S;
    if (v_.V[1] > S || v_.V[2] > S) {
      Trace(194, 2);
      Warm();
    } else {
      Trace(194, 1);
      if (!Cool()) {
        Close(false);
        return;
      }
    }
    Close(true);
  }

 private:
  // ---- bookkeeping ----
  void Trace(int position, Byte code) { cells_.Trace(position, code); }
  Single& Temp(Integer slot) { return cells_.Temp(slot); }
  Single Minimum(int dp) const { return cells_.Minimum(dp); }
  void State(Integer code) { Temp(-2) = code; }
  void PartHours(Integer position, Integer regime, double hours) { rt_.Lv_ClassPartHours(position, c_, regime) = CSng(hours); }
  void LimitHours(Integer position, double hours) { rt_.Lv_ClassLimitHours.at(v_.dayPart[position], c_) = CSng(hours); }
  QN7_HOT void Curve(int column, Integer textNumber, double value) { curves_.Set(column, textNumber, value); }

  ExpCourse Course(bool limited, double direction, double higher, double lower, double limit, double period,
                   double rate) {
    ExpCourse k;
    k.Direction = direction;
    k.Upper = higher;
    k.Lower = lower;
    k.Limit = limit;
    k.Period = period;
    k.Factor = rate;
    if (limited) {
      ExpTempCourseWithLimit(k);
    } else {
      ExpTempCourse(k);
    }
    return k;
  }
  ExpCourse WL(double direction, double higher, double lower, double limit, double period, double rate) {
    return Course(true, direction, higher, lower, limit, period, rate);
  }
  ExpCourse EC(double direction, double higher, double lower, double limit, double period, double rate) {
    return Course(false, direction, higher, lower, limit, period, rate);
  }

  void Record(Integer code, Integer position, double offset, double duration, Integer step, const ExpCourse& k) {
    StoreCavStepResult(code, c_, v_.dayPart[position], offset, duration, step, k);
    const Integer written = step < 0 ? static_cast<Integer>(-step) : step;
    if (written == 1) openingLeft_[1] = false;
    if (written == 3) openingLeft_[2] = false;
  }
  // A stretch held at temp from the time the limit was reached; end and mean stay 0.
  void RecordHeld(Integer code, Integer position, double offset, double duration, Integer step, double temp,
                  double time) {
    ExpCourse k;
    k.Direction = kStorageHeld;
    k.Upper = k.Lower = temp;
    k.LimitTime = time;
    Record(code, position, offset, duration, step, k);
  }
  // When a course reached its limit within the period, the limit time and the rest of the
  // period held at the end temperature. A course that had nowhere to go (its start already at or
  // beyond its equilibrium: time -1) counts as at the limit from the start, never as negative
  // hours.
  void HoldAfterLimit(const ExpCourse& k, int position, Integer code, Integer step) {
    if (k.LimitTime >= v_.H[position]) return;
    const double t = k.LimitTime < 0.0 ? 0.0 : k.LimitTime;
    LimitHours(position, t);
    const double rest = v_.H[position] - t;
    RecordHeld(code, position, t, rest, step, k.End, rest);
  }

  // The whole period at the balance temperature.
  void RecordConstant(Integer code, Integer position, Integer step) {
    ExpCourse k;
    k.Direction = kStorageHeld;
    k.Upper = k.Lower = k.End = k.Mean = v_.B[position];
    k.LimitTime = v_.H[position];
    Record(code, position, 0.0, v_.H[position], step, k);
  }

  // ---- the cycle ----
  void Opening() {
    // Most cycles record their own courses over the opening's two stretches; those are written
    // once the cycle is over (or has failed) where none did. A balance temperature that would
    // not fit a record raises its error here, as it always did.
    if (CavStepValueFits(v_.B[1]) && CavStepValueFits(v_.B[2])) {
      openingLeft_[1] = openingLeft_[2] = true;
    } else {
      RecordConstant(100, 1, 1);
      RecordConstant(101, 2, 3);
    }
    f1_ = v_.shareKnown ? v_.share[1] : 1.0 - std::exp(-v_.r[1] * v_.H[1]);
    f2_ = v_.shareKnown ? v_.share[2] : 1.0 - std::exp(-v_.r[2] * v_.H[2]);
    // The start temperature of a periodic cycle between the two balance temperatures.
    Ts_ = ((1.0 - f2_) * f1_ * v_.B[1] + f2_ * v_.B[2]) / (f2_ + f1_ - f2_ * f1_);
    const double floor = v_.swapped ? v_.M[1] : v_.M[2];
    if (Ts_ < floor) {
      Ts_ = floor;
      Trace(193, 1);
    }
    Te_ = Ts_ + (v_.F[1] - Ts_) * f1_;
    Publish();
  }

  // False when the class goes straight to the swap of the closing (day minimum at the set point).
  bool Cool() {
    const double S = v_.S;
    const double M1 = v_.M[1];
    const double M2 = v_.M[2];
    if (Minimum(1) == static_cast<Single>(S)) {
      Trace(195, 1);
      Trace(196, v_.swapped ? 2 : 1);
      T_[1] = M1;
      T_[2] = M2;
      Temp(0) = CSng(M1);
      Temp(-1) = CSng(M1);
      Ts_ = Te_ = M1;
      Publish();
      State(0);
      return false;
    }
    if (Te_ < M1) {
      Te_ = M1 + (v_.F[1] - M1) * f2_;
      Trace(197, 1);
    }
    if (Te_ > S) {
      Te_ = S;
      Trace(197, 1);
    }
    Ts_ = v_.F[2] > Te_ ? Te_ : Te_ + (v_.V[2] - Te_) * f2_;
    if (Ts_ < M2) {
      Ts_ = M2;
      Trace(198, 1);
    }
    Publish();

    if (Te_ >= S) {
      Trace(199, 1);
      if (Ts_ >= S) {
        Trace(200, 1);
        ends_.diagStep = 0;
        T_[1] = T_[2] = Ts_ = Te_ = S;
        State(1);
      } else {
        Trace(200, 2);
        ends_.diagStep = 1;
        CoolFromSetPoint();
      }
    } else {
      Trace(199, 2);
      if (Te_ < M1) {
        Trace(201, 1);
        ends_.diagStep = 2;
        T_[1] = T_[2] = Ts_ = Te_ = M2;
        State(3);
      } else {
        Trace(201, 2);
        CoolFromFirstEnd();
      }
    }
    Publish();
    RaiseToMinimum(203, 204);
    return true;
  }

  // The night falls from the set point with the lowest flow; the day rises back toward it.
  void CoolFromSetPoint() {
    const double S = v_.S;
    const ExpCourse night = WL(-1, S, v_.F[2], v_.M[2], v_.H[2], v_.r[2]);
    T_[2] = night.Mean;
    Record(5, 2, 0.0, v_.H[2], 3, night);
    HoldAfterLimit(night, 2, 51, 4);
    const ExpCourse day = WL(1, v_.F[1], night.End, S, v_.H[1], v_.r[1]);
    T_[1] = day.Mean;
    Record(6, 1, 0.0, v_.H[1], 1, day);
    HoldAfterLimit(day, 1, 61, 2);
    Ts_ = night.End;
    Te_ = day.End;
    State(2);
  }

  // The night falls from the first period's end; the day rises back from the night's end, or
  // from the day minimum when the night fell below it.
  void CoolFromFirstEnd() {
    const double S = v_.S;
    Curve(16, 9836, Te_);
    Curve(17, 1332, v_.F[2]);
    ExpCourse night = WL(-1, Te_, v_.F[2], v_.M[2], v_.H[2], v_.r[2]);
    T_[2] = night.Mean;
    Record(7, 2, 0.0, v_.H[2], 3, night);
    HoldAfterLimit(night, 2, 71, 4);
    double nightEnd = night.End;
    Curve(18, 9837, nightEnd);
    ExpCourse day;
    if (nightEnd < v_.M[1]) {
      day = WL(1, v_.F[1], v_.M[1], S, v_.H[1], v_.r[1]);
      T_[1] = day.Mean;
      Record(8, 1, 0.0, v_.H[1], 1, day);
      // The night once more from the day's end; its record stays the first one.
      night = WL(-1, day.End, v_.F[2], v_.M[2], v_.H[2], v_.r[2]);
      T_[2] = night.Mean;
      nightEnd = night.End;
    } else {
      day = WL(1, v_.F[1], nightEnd, S, v_.H[1], v_.r[1]);
      T_[1] = day.Mean;
      Record(8, 1, 0.0, v_.H[1], 1, day);
    }
    Curve(19, 1333, T_[1]);
    Curve(20, 1334, T_[2]);
    Ts_ = nightEnd;
    Te_ = day.End;
    State(4);
  }

  void Warm() {
    State(11);
    for (int pass = 1;; ++pass) {
      double nightEnd = WarmPass();
      const double floor =
          T_[1] > T_[2] ? Minimum(2) : Minimum(1);
      if (nightEnd < floor) {
        nightEnd = floor;
        Trace(214, 1);
      }
      if (std::fabs(nightEnd - Ts_) > 0.1 && pass < kStorageMaxPasses) {
        Trace(215, 1);
        Ts_ = nightEnd;
        Publish();
      } else {
        break;
      }
    }
    RaiseToMinimum(216, 217);
  }

  // One pass from the start temperature Ts; returns the end of the second period.
  double WarmPass() {
    FirstPeriodWarm();
    Publish();
    return v_.D[2] != 0.0 ? SecondPeriodAboveFree() : SecondPeriodFree();
  }

  void FirstPeriodWarm() {
    const double S = v_.S;
    if (Ts_ < S) {
      Trace(205, 1);
      if (v_.F[1] > v_.F[2]) {
        Trace(206, 1);
        RiseThenHold(1, {11, 1, 12, 2, 207, 6, 7});
      } else {
        Trace(206, 2);
        RiseThenHold(2, {13, -3, 14, 4, 208, 16, 17});
        // The first period floats from the cycle's start toward its free temperature with the
        // lowest flow, held between its minimum and the set point; the second period is worked
        // out again below.
        T_[1] = v_.F[1] > Ts_ ? WL(1, v_.F[1], Ts_, S, v_.H[1], v_.r[1]).Mean
                              : WL(-1, Ts_, v_.F[1], v_.M[1], v_.H[1], v_.r[1]).Mean;
      }
      return;
    }
    Trace(205, 2);
    if (v_.V[1] > Ts_) {
      Trace(209, 1);
      const ExpCourse day = WL(1, v_.V[1], Ts_, kStorageNoLimit, v_.H[1], v_.R[1]);
      Te_ = day.End;
      T_[1] = day.Mean;
      Record(15, 1, 0.0, v_.H[1], 1, day);
      // No second stretch in the first period: its record is emptied, mark kept.
      CavStepRecord& second = rt_.Lv_CavStepRecord.at(2, c_);
      const Integer mark = second.nightCoolMark;
      second = CavStepRecord{};
      second.nightCoolMark = mark;
    } else if (v_.V[2] > Ts_) {
      Trace(209, 2);
      const ExpCourse day = WL(1, v_.V[1], Ts_, S, v_.H[1], v_.R[1]);
      Te_ = day.End;
      T_[1] = day.Mean;
      Record(16, 1, 0.0, v_.H[1], 1, day);
      State(8);
    } else {
      Trace(209, 3);
      T_[1] = Te_ = v_.V[1];
      State(8);
    }
  }

  // How a rise of one position is recorded: the codes and steps of its two stretches, its trace
  // position and the state with and without a stretch at the set point.
  struct RiseCodes {
    Integer riseCode, riseStep, heldCode, heldStep;
    int trace;
    Integer heldState, riseState;
  };

  // From Ts the position rises toward its free temperature with the lowest flow until the set
  // point, then rests above it at the highest flow for the rest of the period.
  void RiseThenHold(int p, const RiseCodes& k) {
    const double S = v_.S;
    const ExpCourse rise = EC(1, v_.F[p], Ts_, S, v_.H[p], v_.r[p]);
    const double t = rise.LimitTime;
    Record(k.riseCode, p, 0.0, t, k.riseStep, rise);
    const double rest = v_.H[p] - t;
    PartHours(p, 1, t);
    // The first position keeps its limit time also without a stretch at the set point.
    if (p == 1) LimitHours(1, t);
    if (rest > 0.0) {
      Trace(k.trace, 1);
      if (p == 2) LimitHours(2, t);
      PartHours(p, 2, rest);
      const ExpCourse held = WL(1, v_.V[p], S, v_.V[p], rest, v_.R[p]);
      Te_ = held.End;
      Record(k.heldCode, p, t, rest, k.heldStep, held);
      T_[p] = (t * rise.Mean + rest * held.Mean) / v_.H[p];
      State(k.heldState);
    } else {
      Trace(k.trace, 2);
      T_[p] = rise.Mean;
      Te_ = rise.End;
      State(k.riseState);
    }
  }

  // The second period falls from Te with the highest flow until the set point, then with the
  // lowest flow toward its free temperature.
  double SecondPeriodAboveFree() {
    const double S = v_.S;
    Trace(210, 1);
    const ExpCourse fall = EC(-1, Te_, v_.V[2], S, v_.H[2], v_.R[2]);
    const double t = fall.LimitTime;
    Record(17, 2, 0.0, t, -3, fall);
    PartHours(2, 1, t);
    if (t < v_.H[2]) {
      Trace(211, 1);
      LimitHours(2, t);
      const double rest = v_.H[2] - t;
      PartHours(2, 2, rest);
      double nightEnd;
      double restMean;
      if (S > v_.F[2]) {
        Trace(212, 1);
        // The floor is the minimum of the part of day that the first period holds.
        const double floor = Minimum(v_.swapped ? 2 : 1);
        const ExpCourse after = WL(-1, S, v_.F[2], floor, rest, v_.r[2]);
        Record(18, 2, t, rest, 4, after);
        nightEnd = after.End;
        restMean = after.Mean;
      } else {
        Trace(212, 2);
        nightEnd = restMean = Ts_ = S;
        RecordHeld(31, 2, t, v_.H[2], 4, S, 14.0);
      }
      T_[2] = (t * fall.Mean + rest * restMean) / v_.H[2];
      State(9);
      return nightEnd;
    }
    Trace(211, 2);
    const ExpCourse night = WL(-1, Te_, v_.V[2], S, v_.H[2], v_.R[2]);
    T_[2] = night.Mean;
    Record(19, 2, 0.0, v_.H[2], -3, night);
    State(10);
    return night.End;
  }

  // The second period falls from Te toward its free temperature, or toward the temperature with
  // ventilation when the free one lies above the minimum, and stops at the minimum.
  double SecondPeriodFree() {
    Trace(210, 2);
    ExpCourse night;
    if (v_.M[2] > v_.F[2]) {
      Trace(213, 1);
      night = WL(-1, Te_, v_.F[2], v_.M[2], v_.H[2], v_.r[2]);
      Record(20, 2, 0.0, v_.H[2], -3, night);
    } else {
      Trace(213, 2);
      night = WL(-1, Te_, v_.V[2], v_.M[2], v_.H[2], v_.R[2]);
      Record(21, 2, 0.0, v_.H[2], 3, night);
    }
    T_[2] = night.Mean;
    HoldAfterLimit(night, 2, 221, 4);
    return night.End;
  }

  void RaiseToMinimum(int nightTrace, int dayTrace) {
    if (T_[2] < v_.M[2]) {
      T_[2] = v_.M[2];
      Trace(nightTrace, 1);
    }
    if (T_[1] < v_.M[1]) {
      T_[1] = v_.M[1];
      Trace(dayTrace, 1);
    }
  }

  // withEnds: slots 0 and -1 still to be written (not on the path of state 0).
  void Close(bool withEnds) {
    if (withEnds) {
      double end = Te_;
      if (end < v_.M[1]) {
        end = v_.M[1];
        Trace(220, 1);
      }
      double start = Ts_;
      if (start < v_.M[2]) {
        start = v_.M[2];
        Trace(221, 1);
      }
      Temp(0) = CSng(end);
      Temp(-1) = CSng(start);
    }
    double day = T_[1];
    double night = T_[2];
    if (v_.swapped) {
      Trace(222, 1);
      std::swap(day, night);
      for (Integer regime = 1; regime <= 2; ++regime) {
        Single& a = rt_.Lv_ClassPartHours(1, c_, regime);
        Single& b = rt_.Lv_ClassPartHours(2, c_, regime);
        std::swap(a, b);
      }
    }
    Temp(1) = CSng(day);
    Temp(2) = CSng(night);
    Publish();
  }

  // The caller's copy of Ts and Te follows every change, so an error leaves it current.
  void Publish() {
    ends_.Ts = Ts_;
    ends_.Te = Te_;
  }

  const BalanceTables& bt_;
  Integer c_;
  Integer u_;
  // The opening's stretches of position 1 (record 1) and position 2 (record 3) still to write.
  bool openingLeft_[3] = {};
  const DayCycleValues& v_;
  DayCycleEnds& ends_;
  RunTables& rt_;
  ClassCurveWriter curves_;
  ClassStepCells cells_;
  double f1_ = 0, f2_ = 0;
  double Ts_ = 0, Te_ = 0;
  double T_[3] = {};  // the temperatures of positions 1 and 2
};

}  // namespace

void CalcClassDayCycle(Integer c, const DayCycleValues& v, DayCycleEnds& ends, ClassCurveRow* curves) {
  CalcClassDayCycle(runTables(), balanceTables(), c, v, ends, curves);
}

void CalcClassDayCycle(RunTables& rt, const BalanceTables& bt, Integer c, const DayCycleValues& v, DayCycleEnds& ends,
                       ClassCurveRow* curves) {
  ends.diagStep = -1;
  StorageCycle cycle(rt, bt, c, v, ends, curves);
  try {
    cycle.Run();
  } catch (...) {
    cycle.WriteOpeningLeft();
    throw;
  }
  cycle.WriteOpeningLeft();
}

}  // namespace qn7
