#include "calc/envelope_flows.h"

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr int kLoss = 1;
constexpr int kGain = 2;

// A conductance times a difference (or any product) over the floor area, stored as a Single.
Single PerFloor(double product, double floorArea) { return CSng(Divide(product, floorArea)); }

// One day part of the component table. The table runs first index fastest, so part j of
// component k lies at (j - 1) + 4k (two parts of two day parts) from the day part's first element; addressed directly, as the
// table's own index arithmetic is a loop per access.
class DayPartFlows {
 public:
  DayPartFlows(EnvelopeComponentFlows& table, int d) : p_(&table(kLoss, d, 0)) {}
  Single& operator()(int j, int k) { return p_[(j - 1) + kStride * k]; }
  // Added in the order given, in 64 bits.
  template <class... K>
  Single Sum(int j, K... ks) {
    double s = 0.0;
    ((s += (*this)(j, ks)), ...);
    return CSng(s);
  }

 private:
  using T = EnvelopeComponentFlows;
  static constexpr int kStride = (T::UBound(1) - T::LBound(1) + 1) * (T::UBound(2) - T::LBound(2) + 1);
  Single* p_;
};

}  // namespace

void EnvelopeFlowsPerComponent(EnvelopeComponentFlows& ComponentFlows, LeakageFlowTable& LeakageFlows,
                               Integer DayPart, Integer ClassIndex, Single DiffAir, Single DiffOpaque,
                               Single LeakUA) {
  const int d = DayPart;
  const int c = ClassIndex;
  // The room-temperature table has slots -2..2 and would take 0 or -1 without complaint.
  if (d < 1 || d > 2) Raise(Err::SubscriptOutOfRange);
  const RunTables& run = runTables();
  const Single room = run.Lv_ClassIndoorTemp.at(run.USERDAY_I, d, c);
  const double baseSide = run.Kv_BaseZoneTemp(0, d, c);
  const BvInput& bv = Bv();
  const UmClass& um = Um();
  const double S = bv.Bv_Totalyta;
  DayPartFlows f(ComponentFlows, d);

  const double diffBase = static_cast<double>(room) - baseSide;
  const double baseUA = um.Net_Direction_UA(5);
  if (diffBase > 0.0) {
    f(kLoss, 1) = PerFloor(diffBase * baseUA, S);
    f(kGain, 1) = 0.0f;
  } else {
    f(kLoss, 1) = 0.0f;
    f(kGain, 1) = PerFloor(diffBase * -baseUA, S);
  }

  // Roof (direction 0) to component 22, walls (directions 1..4) to 2..5.
  constexpr int kOpaque[5] = {22, 2, 3, 4, 5};
  for (int direction = 0; direction <= 4; ++direction) {
    const int k = kOpaque[direction];
    f(kLoss, k) = PerFloor(static_cast<double>(um.Net_Direction_UA(static_cast<Integer>(direction))) * DiffOpaque, S);
    f(kGain, k) = 0.0f;
  }
  if (DiffOpaque < 0.0f) {
    for (const int k : kOpaque) {
      f(kGain, k) = -f(kLoss, k);
      f(kLoss, k) = 0.0f;
    }
  }

  const double dA = DiffAir;
  if (DiffAir > 0.0f) {
    LeakageFlows(kLoss, d) = PerFloor(dA * LeakUA, S);
    LeakageFlows(kGain, d) = 0.0f;
    for (int i = 0; i <= 3; ++i) {
      f(kLoss, 7 + i) = PerFloor(static_cast<double>(bv.Bv_Window(i, 2)) * bv.Bv_Window(i, 0) * dA, S);
      f(kGain, 7 + i) = 0.0f;
      f(kLoss, 12 + i) = PerFloor(static_cast<double>(bv.Bv_PortUVal[i]) * bv.Bv_PortArea[i] * dA, S);
      f(kGain, 12 + i) = 0.0f;
      for (int j = kLoss; j <= kGain; ++j) f(j, 17 + i) = f.Sum(j, 2 + i, 7 + i, 12 + i);
    }
    f(kLoss, 23) = PerFloor(static_cast<double>(bv.Bv_Roof[6]) * bv.Bv_Roof[3] * dA, S);
    f(kGain, 23) = 0.0f;
  } else {
    LeakageFlows(kLoss, d) = 0.0f;
    LeakageFlows(kGain, d) = PerFloor(-static_cast<double>(LeakUA) * dA, S);
    for (int i = 0; i <= 3; ++i) {
      f(kLoss, 7 + i) = 0.0f;
      f(kGain, 7 + i) = PerFloor(-static_cast<double>(bv.Bv_Window(i, 0)) * bv.Bv_Window(i, 2) * dA, S);
      f(kLoss, 12 + i) = 0.0f;
      f(kGain, 12 + i) = PerFloor(-static_cast<double>(bv.Bv_PortArea[i]) * bv.Bv_PortUVal[i] * dA, S);
      for (int j = kLoss; j <= kGain; ++j) f(j, 17 + i) = f.Sum(j, 2 + i, 7 + i, 12 + i);
    }
    f(kLoss, 23) = 0.0f;
    f(kGain, 23) = PerFloor(-static_cast<double>(bv.Bv_Roof[3]) * bv.Bv_Roof[6] * dA, S);
  }

  for (int j = kLoss; j <= kGain; ++j) {
    f(j, 6) = f.Sum(j, 2, 3, 4, 5);
    f(j, 11) = f.Sum(j, 7, 8, 9, 10);
    f(j, 16) = f.Sum(j, 12, 13, 14, 15);
    f(j, 21) = f.Sum(j, 17, 18, 19, 20);
    f(j, 24) = f.Sum(j, 22, 23);
    f(j, 0) = f.Sum(j, 24, 21, 1);
  }
}

}  // namespace qn7
