#include "model/hvac/cav_step_records.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "runtime/convert.h"
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr double kStepSingleLimit = static_cast<double>(FLT_MAX) + 10141204801825835211973625643008.0;  // + 2^103

// Whether CSng takes the value without an overflow (a NaN does not fit).
QN7_HOT inline bool FitsStepSingle(double x) { return std::fabs(x) < kStepSingleLimit; }

// The eleven course values, in the order a record holds them, are the course's own members.
static_assert(sizeof(ExpCourse) == 11 * sizeof(double) && std::is_trivially_copyable_v<ExpCourse>);

// The eleven course values are tested together: any that does not fit is the same error 6 that
// its own conversion raised, and nothing is written before it. Two at a time, each value tested
// and rounded as alone (the last pair's second is a 0 that is never stored).
QN7_HOT inline void StoreStep(double state, Integer c, Integer part, double offset, double duration, Integer step,
                              const ExpCourse& values) {
  using Two = double __attribute__((vector_size(16)));
  using TwoMasks = long long __attribute__((vector_size(16)));
  using TwoSingles = Single __attribute__((vector_size(8)));
  CavStepRecord& record = runTables().Lv_CavStepRecord.at(std::abs(static_cast<int>(step)), c);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&values);
  const Two limit = {kStepSingleLimit, kStepSingleLimit};
  const TwoMasks magnitude = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
  Two pairs[6];
#pragma GCC unroll 5
  for (int i = 0; i < 5; ++i) std::memcpy(&pairs[i], bytes + i * sizeof(Two), sizeof(Two));
  pairs[5] = Two{values.Integral, 0.0};
  TwoMasks fits = ~TwoMasks{};
#pragma GCC unroll 6
  for (int i = 0; i < 6; ++i) {
    const Two size = reinterpret_cast<Two>(reinterpret_cast<TwoMasks>(pairs[i]) & magnitude);
    fits &= size < limit;
  }
  if (!(fits[0] & fits[1])) [[unlikely]]
    Raise(Err::Overflow);
  // The codes are whole numbers, which CInt gives back as they are. The state, start and length
  // may still fail; the course values, tested above, round without failing: so a failure leaves
  // the record whole.
  const bool whole = state > 0.0 && state < 32767.0 && state == static_cast<double>(static_cast<int>(state));
  const Integer code = whole ? static_cast<Integer>(state) : state > 0.0 ? CInt(state) : Integer{-1};
  const Single start = CSng(part == 1 ? offset : offset + 10.0);
  const Single length = CSng(duration);

  record.state = code;
  record.start = start;
  record.duration = length;
#pragma GCC unroll 5
  for (int i = 0; i < 5; ++i) {
    const TwoSingles rounded = __builtin_convertvector(pairs[i], TwoSingles);
    std::memcpy(record.course + 2 * i, &rounded, sizeof(rounded));
  }
  record.course[10] = static_cast<Single>(values.Integral);
}

}  // namespace

bool CavStepValueFits(double x) { return FitsStepSingle(x); }

void StoreCavStepResult(double state, Integer c, Integer part, double offset, double duration, Integer step,
                        const ExpCourse& course) {
  StoreStep(state, c, part, offset, duration, step, course);
}

}  // namespace qn7
