/*
 * Ranks the temperature classes for the templates in the header, which then pick or blend the
 * shading factors. It takes two passes, because a class's rank is its running sum divided by a
 * total known only after the last class.
 */
#include "model/shading/class_shading_factors.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

void ClassShadingFactors::RaiseSubscript() { throw RuntimeError(Err::SubscriptOutOfRange); }

void ClassShadingFactors::Fill(Single value) {
  for (auto& r : cells)
    for (auto& d : r)
      for (Single& v : d) v = value;
}

void ComputeClassPeriodWeights(const EffectiveHoursTable& cumulativeShare, ClassPeriodWeights& out) {
  // Running sums of cumulative shares: each class adds 0..200, so 32 bits always hold them.
  Long running[kClassCount];
  Long total = 0;
  for (int k = 0; k < kClassCount; ++k) {
    total = CLng(static_cast<double>(total) + cumulativeShare.cells[1][k] + cumulativeShare.cells[2][k]);
    running[k] = total;
  }
  const Single lower = 0.2f;
  const Single upper = 0.8f;
  for (int k = 0; k < kClassCount; ++k) {
    out.weight[k] = 0;
    // Also keeps the division below from dividing by zero.
    if (total <= 0) {
      out.mix[k] = ClassPeriodMix::WholeYear;
      continue;
    }
    const Single q = static_cast<Single>(static_cast<double>(running[k]) / total);
    if (q <= lower) {
      out.mix[k] = ClassPeriodMix::Period1;
    } else if (q < upper) {
      out.mix[k] = ClassPeriodMix::Blend;
      // Maps 0.2 to 0.8 onto 0 to 1: a running sum of 70 out of 200 gives q = 0.35 and a weight of
      // 0.25.
      out.weight[k] = static_cast<Single>((static_cast<double>(q) - 0.2) / 0.6);
    } else {
      out.mix[k] = ClassPeriodMix::Period2;
    }
  }
}

}  // namespace qn7
