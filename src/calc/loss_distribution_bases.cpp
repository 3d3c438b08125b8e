#include "calc/loss_distribution_bases.h"

#include <algorithm>

#include "runtime/bounded_array.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// The six weights of one class and table: unweighted (a), weekday (w) and holiday (h) per day
// part 1, 2. Each is a Single, as the sums take them.
struct ClassWeights {
  Single a1, a2, w1, w2, h1, h2;
};

// d1, d2: the class's day and night weight (hours, or degree-hours against user day 1's set
// points); e1, e2 the same against user day 2's. A class on the wrong side of a set point weighs
// nothing in any sum: it takes no share of the loss either.
ClassWeights Weigh(double d1, double d2, double e1, double e2) {
  ClassWeights k;
  d1 = std::max(0.0, d1);
  d2 = std::max(0.0, d2);
  e1 = std::max(0.0, e1);
  e2 = std::max(0.0, e2);
  k.a1 = static_cast<Single>(d1);
  k.a2 = static_cast<Single>(d2);
  k.w1 = static_cast<Single>(d1 * LossBaseWeekShare(1));
  k.w2 = static_cast<Single>(d2 * LossBaseWeekShare(1));
  k.h1 = static_cast<Single>(e1 * LossBaseWeekShare(2));
  k.h2 = static_cast<Single>(e2 * LossBaseWeekShare(2));
  return k;
}

void Add(FixedArray2<Single, 0, 2, 0, 2>& base, const ClassWeights& k) {
  base(0, 0) = base(0, 0) + (k.a1 + static_cast<double>(k.a2));
  base(1, 0) = base(1, 0) + (k.w1 + static_cast<double>(k.w2));
  base(2, 0) = base(2, 0) + (k.h1 + static_cast<double>(k.h2));
  base(0, 1) += k.a1;
  base(1, 1) += k.w1;
  base(2, 1) += k.h1;
  base(0, 2) += k.a2;
  base(1, 2) += k.w2;
  base(2, 2) += k.h2;
}

}  // namespace

double LossBaseWeekShare(int baseCase) {
  if (baseCase == 1) return 5.0 / 7.0;
  if (baseCase == 2) return 2.0 / 7.0;
  return 1.0;
}

void SumLossDistributionBases() {
  BalanceTables& bt = balanceTables();
  auto& heat = bt.Lv_LossisHeatBase;
  auto& cool = bt.Lv_LossisCoolBase;
  const BvInput& bv = Bv();
  if (bv.Bv_LossisSet == 0) {
    heat.Fill(1.0f);
    cool.Fill(1.0f);
    return;
  }
  heat.Fill(0.0f);
  cool.Fill(0.0f);

  RunTables& rt = runTables();
  LvInput& lv = Lv();
  if (!rt.Bl_TwoUserDays) {
    for (int p = 1; p <= 2; ++p) {
      lv.Lv_MinTillatenTemp(2, p) = lv.Lv_MinTillatenTemp(1, p);
      lv.Lv_BörTemp(2, p) = lv.Lv_BörTemp(1, p);
    }
  }
  const Integer spreading = bv.Bv_LossisChoice1;
  if (spreading != kLossSpreadByHours && spreading != kLossSpreadByDegreeHours) return;

  const auto& tmin = lv.Lv_MinTillatenTemp;
  const auto& tset = lv.Lv_BörTemp;
  const Integer lowest = bt.Kv_LowestUsedClass.at(0), highest = bt.Kv_HighestUsedClass.at(0);
  for (int c = lowest; c <= highest; ++c) {
    const double h1 = rt.Kv_UserDayHours.at(1, c), h2 = rt.Kv_UserDayHours.at(2, c);
    if (spreading == kLossSpreadByHours) {
      const ClassWeights k = Weigh(h1, h2, h1, h2);
      Add(heat, k);
      Add(cool, k);
      continue;
    }
    const double t = static_cast<Single>(c / 2.0);
    Add(heat, Weigh((tmin(1, 1) - t) * h1, (tmin(1, 2) - t) * h2, (tmin(2, 1) - t) * h1, (tmin(2, 2) - t) * h2));
    Add(cool, Weigh((t - tset(1, 1)) * h1, (t - tset(1, 2)) * h2, (t - tset(2, 1)) * h1, (t - tset(2, 2)) * h2));
  }
}

}  // namespace qn7
