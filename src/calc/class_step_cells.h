#pragma once
// The cells of one class of the current user day that the steps of its indoor temperatures (the
// system's choice of them and the storage's daily cycle) write and read many times a pass,
// reached once: the decision trace's row (bytes, whose every store would otherwise make the
// compiler check each index of the class again), the indoor temperatures' slots -2..2 and the
// lowest and highest permitted temperatures by day part.
#include <cstddef>

#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

class ClassStepCells {
 public:
  // Error 9 for a user day or class outside its range, as the cells' own accessors give it.
  ClassStepCells(RunTables& rt, Integer u, Integer c)
      : trace_(&rt.CalcTrace.at(c, 1)),
        temps_(&rt.Lv_ClassIndoorTemp.at(u, -2, c)),
        minimum_(&rt.Lv_InDoorTemp_Min.at(u, c, 0)),
        maximum_(&rt.Lv_InDoorTemp_Max.at(u, c, 0)) {}

  QN7_HOT void Trace(int position, Byte code) {
    CheckSubscript(position, 1, kTracePositions);
    trace_[(position - 1) * kTraceStride] = code;
  }
  QN7_HOT Single& Temp(Integer slot) {
    CheckSubscript(slot, -2, 2);
    return temps_[(slot + 2) * kClassCount];
  }
  // Day part 1 or 2.
  QN7_HOT Single Minimum(int dayPart) const { return minimum_[dayPart]; }
  QN7_HOT Single Maximum(int dayPart) const { return maximum_[dayPart]; }

 private:
  using TraceTable = decltype(RunTables::CalcTrace);
  static constexpr int kTracePositions = static_cast<int>(TraceTable::kCount2);
  static constexpr std::ptrdiff_t kTraceStride = static_cast<std::ptrdiff_t>(TraceTable::kCount1);
  Byte* trace_;
  Single* temps_;
  // From slot 0 of the class's slots.
  const Single* minimum_;
  const Single* maximum_;
};

}  // namespace qn7
