#pragma once
// The 24-hour cycle that the warm-night and warm-day indoor temperatures of the constant-air-
// volume system share: a day side (10 h) and a night side (14 h), each an exponential course of
// the indoor temperature towards an equilibrium, limited by the set temperature above and the
// lower limits below. The two methods of CAV_system set the cycle up (limits, equilibria, start
// temperatures) and then run its branches; every course is recorded as a step of the class, every
// decision marks the class's trace and the action taken is written as the class's action code.
//
// Course means are kept in the Building: a course of the day side leaves its mean in
// AverageTempDay, one of the night side in AverageTempNight, so that the means always describe
// the cycle just computed (never the one of an earlier class).
#include "runtime/types.h"
#include "model/hvac/exp_temp_course.h"

namespace qn7 {

class Building;

class CavWarmCycle {
 public:
  static constexpr double kLenDay = 10.0;
  static constexpr double kLenNight = 14.0;

  CavWarmCycle(Building& b, Integer c, Integer userDay, Integer partA, Integer partB, bool warmDayRules);

  // The cycle's values; the caller fills them before running a branch.
  double Tmin = 0, TminN = 0, Set1 = 0;
  double MinD = 0, MinN = 0, MaxD = 0, MaxN = 0, StD = 0, StN = 0;
  double Tday = 0, Tnight = 0;

  // Static records 100 and 101 of the two sides.
  void RecordStatic();
  // Sufficient cooling, from the adjustment of the start values to the last action (actions 1 to
  // 5); aN is the night's share of approach with the minimum flow.
  void Sufficient(double aN);
  // Insufficient cooling: action 11, then up to six passes until the night end settles.
  void Insufficient();
  // Lower limits on the means and on the class's highest and lowest temperatures.
  void Closing();
  // Forced night cooling at night with the maximum flow, when it runs.
  void ForcedNightCooling(bool runs);
  // Means closer than 0.005 K made equal.
  void EqualMeans();
  // Labels 6..9 and value rows 7..10 of the class.
  void EndLabels();

  void Trace(Integer row, Byte value);
  void Diag(Integer label, Integer textNumber, double value);
  void ActionCode(Integer code);

 private:
  double FactorMinDay() const;
  double FactorMaxDay() const;
  double FactorMinNight() const;
  double FactorMaxNight() const;

  ExpCourse WithLimit(double direction, double upper, double lower, double limit, double period, double factor);
  ExpCourse Free(double direction, double upper, double lower, double limit, double period, double factor);
  void Record(Integer state, Integer part, double offset, double duration, Integer step, const ExpCourse& k);
  void RecordHeld(Integer state, Integer part, double offset, double duration, Integer step, double temp,
                  double heldTime);
  void SetPartHours(Integer dayPart, Integer stage, double hours);
  void SetLimitTime(Integer dayPart, double hours);
  void DayMean(double mean);
  void NightMean(double mean);

  void Action2();
  void Action4();
  void Action5();
  void DaySide();
  double NightSide();

  Building& b_;
  Integer c_;
  Integer u_;
  Integer partA_;  // day-part code of the day-side courses
  Integer partB_;  // day-part code of the night-side courses
  bool warmDayRules_;
};

}  // namespace qn7
