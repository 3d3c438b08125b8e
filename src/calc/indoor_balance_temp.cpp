#include "calc/indoor_balance_temp.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "calc/supply_air_flow_limits.h"
#include "runtime/convert.h"
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "model/envelope/external_building_part.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Exactly the same value: a kept term stands only for the bits it was formed from.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

const BalanceTermsKept::Leak* BalanceTermsKept::FindLeak(Integer dp, Integer c, double tLeakRef) const {
  for (int i = 0; i < leakCount_; ++i) {
    const Leak& leak = leaks_[i];
    if (leak.dp == dp && leak.c == c && SameBits(leak.tLeakRef, tLeakRef)) return &leak;
  }
  return nullptr;
}

void BalanceTermsKept::KeepLeak(const Leak& leak) {
  if (leakCount_ < kSlots) leaks_[leakCount_++] = leak;
}

QN7_HOT inline const BalanceTermsKept::Terms* BalanceTermsKept::FindTerms(Integer dp, Integer c, double flow,
                                                                          double tSupply, double tLeakRef,
                                                                          double tAir) {
  int i = nextTerms_;
  for (int n = 0; n < termsCount_; ++n) {
    const Terms& t = terms_[i];
    i = i + 1 == termsCount_ ? 0 : i + 1;
    if (t.dp == dp && t.c == c && SameBits(t.flow, flow) && SameBits(t.tSupply, tSupply) &&
        SameBits(t.tLeakRef, tLeakRef) && SameBits(t.tAir, tAir)) {
      nextTerms_ = i;
      return &t;
    }
  }
  return nullptr;
}

void BalanceTermsKept::KeepTerms(const Terms& terms) {
  if (termsCount_ < kSlots) terms_[termsCount_++] = terms;
  nextTerms_ = 0;
}

namespace {

constexpr double kAirHeat = 1215.6;  // J/(m3 K)
constexpr Single kNoSystem = -999.0f;

double FloorArea(const BvInput& bv) {
  const double area = bv.Bv_Totalyta;
  if (area == 0.0) Raise(Err::DivisionByZero);
  return area;
}

// What the balance reads of the current context, fetched once by each procedure (or by its
// caller): the per-class procedures solve the balance several times for one class.
using BalanceInputs = IndoorBalanceInputs;

void RequireDayPart(Integer dp) {
  if (dp < 1 || dp > 2) Raise(Err::SubscriptOutOfRange);
}

double ClassTemp(Integer c) { return static_cast<double>(c) / 2.0; }

// The leakage conductance of the balance, after the checks the balance makes before it.
double BalanceLeak(const BalanceInputs& in, Integer dp, Integer c, double tLeakRef) {
  RequireDayPart(dp);
  FloorArea(in.bv);
  if (in.kept != nullptr) {
    if (const BalanceTermsKept::Leak* leak = in.kept->FindLeak(dp, c, tLeakRef)) return leak->gLeak;
  }
  const double gLeak = LeakageHeatConductance(in.bv, in.u, dp, tLeakRef, ClassTemp(c));
  if (in.kept != nullptr) in.kept->KeepLeak({dp, c, tLeakRef, gLeak});
  return gLeak;
}

// The balance's terms formed anew (and kept, with a keeper) at the given leakage conductance,
// taken at tLeakRef.
Single BalanceWithLeak(const BalanceInputs& in, Integer dp, Integer c, double flow, double tSupply, double gLeak,
                       double tLeakRef, double tAir) {
  const RunTables& rt = in.rt;
  const Integer u = in.u;
  const double area = in.bv.Bv_Totalyta;
  const double tOut = ClassTemp(c);
  const HotWater_Class& hw = in.hw;
  const double gVent = flow * kAirHeat / 1000.0 * area;
  const double gWater = hw.HeatBalance / area / 100.0;
  const double outdoorUA = static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8);
  const double baseUA = rt.Lv_EnvelopeUA.at(5);
  const double sideUA = rt.Lv_EnvelopeUA.at(7);
  const double k = gVent + gLeak + outdoorUA + baseUA + sideUA + gWater;
  if (std::fabs(k) < 0.0001) {
    // A kept degenerate balance answers 1 without its gains.
    if (in.kept != nullptr) in.kept->KeepTerms({dp, c, flow, tSupply, tLeakRef, tAir, k, 0.0, nullptr});
    return 1.0f;
  }
  // The gains are the numerator's last term, so the sum before them stands for every pass.
  const double beforeGains = gVent * tSupply + gLeak * tAir + tOut * outdoorUA + sideUA * in.side.Temp(dp - 1) +
                             baseUA * rt.Kv_BaseZoneTemp(0, dp, c) + gWater * hw.HotWatertemp;
  // Its cell, which a kept balance reads in every later pass.
  const Single* gains = &in.bt.Lv_PowerSet.cells[GainsByClass::Index(u, 0, dp, c)];
  if (in.kept != nullptr) in.kept->KeepTerms({dp, c, flow, tSupply, tLeakRef, tAir, k, beforeGains, gains});
  const double n = beforeGains + area * *gains;
  return CSng(n / k);
}

// The leakage of the balances that take it at one temperature, formed when one of them first
// needs it.
struct SharedLeak {
  double tRef;
  double g = 0.0;
  bool known = false;
};

// Apart, so that a kept balance's answer saves no registers for it.
[[gnu::noinline]] Single FormedBalance(const BalanceInputs& in, Integer dp, Integer c, double flow, double tSupply,
                                       SharedLeak& leak, double tAir) {
  if (!leak.known) {
    leak.g = BalanceLeak(in, dp, c, leak.tRef);
    leak.known = true;
  }
  return BalanceWithLeak(in, dp, c, flow, tSupply, leak.g, leak.tRef, tAir);
}

QN7_HOT inline Single BalanceAt(const BalanceInputs& in, Integer dp, Integer c, double flow, double tSupply,
                                SharedLeak& leak, double tAir) {
  RequireDayPart(dp);
  const double area = FloorArea(in.bv);
  if (in.kept != nullptr) {
    if (const BalanceTermsKept::Terms* kept = in.kept->FindTerms(dp, c, flow, tSupply, leak.tRef, tAir)) {
      if (std::fabs(kept->k) < 0.0001) return 1.0f;
      return CSng((kept->n + area * *kept->gains) / kept->k);
    }
  }
  return FormedBalance(in, dp, c, flow, tSupply, leak, tAir);
}

QN7_HOT inline Single Balance(const BalanceInputs& in, Integer dp, Integer c, double flow, double tSupply,
                              double tLeakRef, double tAir) {
  SharedLeak leak{tLeakRef};
  return BalanceAt(in, dp, c, flow, tSupply, leak, tAir);
}

// Without a climate system the bare balance: no flow, supply air 16 degC.
Single FreeWithoutSystem(const BalanceInputs& in, Integer dp, Integer c, double tAir) {
  return Balance(in, dp, c, 0.0, 16.0, in.rt.Lv_InDoorTemp_Set.at(in.u, c, dp), tAir);
}

// The free temperature of a climate system at the class's lowest flow, before its bound.
// The water-borne cooling's balance with the ventilation is one of the two it solves: it goes to
// ventilatedFound when asked.
QN7_HOT inline Single FreeAtLowestFlowUnbounded(const BalanceInputs& in, Integer dp, Integer c, double tAir,
                                                double lowest, const Single* ventilated = nullptr,
                                                Single* ventilatedFound = nullptr) {
  const RunTables& rt = in.rt;
  const Integer u = in.u;
  const BvInput& bv = in.bv;
  const double set = rt.Lv_InDoorTemp_Set.at(u, c, dp);
  const double supply = rt.Lv_SupplyAirTemp.at(u, dp, c);
  Single t;
  switch (bv.Bv_Systemval.at(u)) {
    case 3: {
      // Both balances take the leakage at the set point.
      SharedLeak leak{set};
      t = BalanceAt(in, dp, c, lowest, supply, leak, tAir);
      if (bv.Bv_NightFan.at(u) != 0 || dp != 2) {
        // The same balance as with the ventilation: its flow, supply air and leakage.
        const Single cooled = ventilated != nullptr
                                  ? *ventilated
                                  : BalanceAt(in, dp, c, rt.Bv_CoolSysFlow, CoolingSupplyAirTemp(rt, u, dp, c), leak, tAir);
        if (ventilatedFound != nullptr) *ventilatedFound = cooled;
        if (cooled >= t) t = cooled;
      } else if (ventilatedFound != nullptr) {
        // The night without its fans is ventilated at its lowest flow.
        *ventilatedFound = t;
      }
      break;
    }
    case 4:
    case 5:
      t = Balance(in, dp, c, lowest, supply, rt.Lv_ClassIndoorTemp.at(u, dp, c), tAir);
      break;
    default:
      // The leakage is taken at the day set point in both day parts.
      t = Balance(in, dp, c, lowest, supply, rt.Lv_InDoorTemp_Set.at(u, c, 1), tAir);
      break;
  }
  return t;
}

Single FreeNotBelow(Single t, double tLow) { return t < tLow ? CSng(tLow) : t; }

// The same, not below tLow.
QN7_HOT inline Single FreeAtLowestFlow(const BalanceInputs& in, Integer dp, Integer c, double tLow, double tAir,
                                       double lowest, const Single* ventilated = nullptr) {
  return FreeNotBelow(FreeAtLowestFlowUnbounded(in, dp, c, tAir, lowest, ventilated), tLow);
}

}  // namespace

Single CoolingSupplyAirTemp(const RunTables& rt, Integer u, Integer dp, Integer c) {
  const Single unit = rt.Lv_SupplyAirTemp.at(u, dp, c);
  return rt.Bv_CoolSysSupplyTemp < unit ? rt.Bv_CoolSysSupplyTemp : unit;
}

IndoorBalanceInputs IndoorBalanceInputs::OfCurrent() {
  const RunTables& rt = runTables();
  return {rt, Bv(), rt.USERDAY_I, hotWater(), ControlledArea(), balanceTables()};
}

Single GetIndoorTempWithVentilation(Integer dp, Integer c, double tAir) {
  RequireDayPart(dp);
  return GetIndoorTempWithVentilation(BalanceInputs::OfCurrent(), dp, c, tAir);
}

namespace {

// The limits as each balance asks them anew.
class AskedFlowLimits final : public ClassFlowLimits {
 public:
  explicit AskedFlowLimits(Integer c) : t_(static_cast<Single>(ClassTemp(c))) {}
  Single Lowest(Integer dp) override { return GetMinSupplyAirFlow(dp, t_); }
  Single Highest(Integer dp) override { return GetMaxSupplyAirFlow(dp, t_, true); }

 private:
  Single t_;
};

}  // namespace

Single GetIndoorTempWithVentilation(const IndoorBalanceInputs& in, Integer dp, Integer c, double tAir) {
  AskedFlowLimits limits(c);
  return GetIndoorTempWithVentilation(in, dp, c, tAir, limits);
}

Single GetIndoorTempWithVentilation(const IndoorBalanceInputs& in, Integer dp, Integer c, double tAir,
                                    ClassFlowLimits& limits) {
  RequireDayPart(dp);
  // The flow the user day runs at its highest: none by day when the day has no flow.
  const auto highest = [&] { return dp == 1 && in.bv.Bv_NoFlowDaytime.at(in.u) == 1 ? 0.0 : limits.Highest(dp); };
  const RunTables& rt = in.rt;
  const Integer u = in.u;
  const BvInput& bv = in.bv;
  const double set = rt.Lv_InDoorTemp_Set.at(u, c, dp);
  switch (bv.Bv_Systemval.at(u)) {
    case 0:
      return kNoSystem;
    case 1: {
      const double flow = highest();
      double supply = rt.Lv_SupplyAirTemp.at(u, dp, c);
      if (bv.Bv_PowerLimitOn.at(u, 0) == 1 && tAir < supply && bv.Bv_PowerLimitOn.at(u, 1) == 1) {
        // The heat recovery lifts the intake air first; the coil adds the rest up to its limit.
        const double recovered = (rt.Lv_ClassStartTemp(u, c, dp) - tAir) * bv.Bv_Verkningsgrad.at(u) / 100.0;
        double coilRise = (supply - tAir) - recovered;
        if (coilRise < 0.0) coilRise = 0.0;
        const double limit = bv.Bv_PowerLimitValue.at(u, 1);
        if (coilRise * flow * kAirHeat / 1000.0 > limit) supply = tAir + recovered + limit / flow / kAirHeat * 1000.0;
      }
      return Balance(in, dp, c, flow, supply, set, tAir);
    }
    case 3:
      if (bv.Bv_NightFan.at(u) != 0 || dp != 2) {
        return Balance(in, dp, c, rt.Bv_CoolSysFlow, CoolingSupplyAirTemp(rt, u, dp, c), set, tAir);
      }
      return Balance(in, 2, c, limits.Lowest(2),
                     rt.Lv_SupplyAirTemp.at(u, 2, c), rt.Lv_InDoorTemp_Set.at(u, c, 2), tAir);
    case 4:
    case 5:
      return Balance(in, dp, c, highest(), rt.Lv_SupplyAirTemp.at(u, dp, c),
                     rt.Lv_ClassIndoorTemp.at(u, dp, c), tAir);
    default:
      return Balance(in, dp, c, highest(), rt.Lv_SupplyAirTemp.at(u, dp, c), set, tAir);
  }
}

Single GetIndoorTempWithVentilationMin(Integer dp, Integer c, double tAir) {
  const Single t = GetIndoorTempWithVentilation(dp, c, tAir);
  const RunTables& rt = runTables();
  const Single lowest = rt.Lv_InDoorTemp_Min.at(rt.USERDAY_I, c, dp);
  return t < lowest ? lowest : t;
}

Single GetIndoorTempAtStoredFlow(Integer dp, Integer c, double tAir, double flow) {
  RequireDayPart(dp);
  const BalanceInputs in = BalanceInputs::OfCurrent();
  const RunTables& rt = in.rt;
  const Integer u = in.u;
  const BvInput& bv = in.bv;
  if (dp == 1 && bv.Bv_NoFlowDaytime.at(u) == 1) flow = 0.0;
  const double set = rt.Lv_InDoorTemp_Set.at(u, c, dp);
  const double supply = rt.Lv_SupplyAirTemp.at(u, dp, c);
  switch (bv.Bv_Systemval.at(u)) {
    case 0:
      return kNoSystem;
    case 3:
      return Balance(in, dp, c, flow, bv.Bv_NightFan.at(u) != 0 || dp != 2 ? CoolingSupplyAirTemp(rt, u, dp, c) : supply, set,
                     tAir);
    case 4:
    case 5:
      return Balance(in, dp, c, flow, supply, rt.Lv_ClassIndoorTemp.at(u, dp, c), tAir);
    default:
      return Balance(in, dp, c, flow, supply, set, tAir);
  }
}

Single GetFreeIndoorTemp(Integer dp, Integer c, double tLow, double tAir) {
  RequireDayPart(dp);
  return GetFreeIndoorTemp(BalanceInputs::OfCurrent(), dp, c, tLow, tAir);
}

Single FreeIndoorTemp::Bounded(double tLow) const { return bounded ? FreeNotBelow(t, tLow) : t; }

FreeIndoorTemp GetFreeIndoorTempUnbounded(Integer dp, Integer c, double tAir) {
  RequireDayPart(dp);
  const BalanceInputs in = BalanceInputs::OfCurrent();
  if (in.bv.Bv_Systemval.at(in.u) == 0) return {FreeWithoutSystem(in, dp, c, tAir), false, 0.0f, false, 0.0f};
  const Single lowest = GetMinSupplyAirFlow(dp, static_cast<Single>(ClassTemp(c)));
  FreeIndoorTemp free{0.0f, true, lowest, false, 0.0f};
  free.t = FreeAtLowestFlowUnbounded(in, dp, c, tAir, lowest, nullptr, &free.ventilated);
  free.ventilatedKnown = in.bv.Bv_Systemval.at(in.u) == 3;
  return free;
}

Single GetFreeIndoorTemp(const IndoorBalanceInputs& in, Integer dp, Integer c, double tLow, double tAir) {
  RequireDayPart(dp);
  if (in.bv.Bv_Systemval.at(in.u) == 0) return FreeWithoutSystem(in, dp, c, tAir);
  return FreeAtLowestFlow(in, dp, c, tLow, tAir, GetMinSupplyAirFlow(dp, static_cast<Single>(ClassTemp(c))));
}

Single GetFreeIndoorTemp(const IndoorBalanceInputs& in, Integer dp, Integer c, double tLow, double tAir,
                         Single lowestFlow) {
  RequireDayPart(dp);
  if (in.bv.Bv_Systemval.at(in.u) == 0) return FreeWithoutSystem(in, dp, c, tAir);
  return FreeAtLowestFlow(in, dp, c, tLow, tAir, lowestFlow);
}

Single GetFreeIndoorTemp(const IndoorBalanceInputs& in, Integer dp, Integer c, double tLow, double tAir,
                         Single lowestFlow, Single ventilated) {
  RequireDayPart(dp);
  if (in.bv.Bv_Systemval.at(in.u) == 0) return FreeWithoutSystem(in, dp, c, tAir);
  return FreeAtLowestFlow(in, dp, c, tLow, tAir, lowestFlow, &ventilated);
}

Single GetAirFlowForIndoorTemp(Integer dp, Integer c, double tTarget, double /*ignored*/, double tSupply,
                               double tAir) {
  RequireDayPart(dp);
  const BalanceInputs in = BalanceInputs::OfCurrent();
  const RunTables& rt = in.rt;
  const Integer u = in.u;
  const double area = FloorArea(in.bv);
  const double tOut = ClassTemp(c);
  const double gLeak = LeakageHeatConductance(in.bv, u, dp, tTarget, tOut);
  const double outdoorUA = static_cast<double>(rt.Lv_EnvelopeUA.at(8)) + rt.Lv_EnvelopeUA.at(6);
  const double baseUA = rt.Lv_BaseUA;
  const double sideUA = rt.Lv_EnvelopeUA.at(7);
  const double baseSide = rt.Kv_BaseZoneTemp(0, dp, c);
  const double sideTemp = in.side.Temp(dp - 1);
  const double gains = area * in.bt.Lv_PowerSet.at(u, 0, dp, c);
  const double k0 = gLeak + outdoorUA + baseUA + sideUA;
  const double free =
      std::fabs(k0) < 0.0001 ? 1.0 : (gLeak * tAir + tOut * outdoorUA + baseUA * baseSide + sideTemp * sideUA + gains) / k0;
  if (std::fabs(tSupply - free) < 0.0001) return 0.0f;
  const double surplus = gains - baseUA * (tTarget - baseSide) - outdoorUA * (tTarget - tOut) -
                         gLeak * (tTarget - tAir) - sideUA * (tTarget - sideTemp);
  // A supply at the wanted temperature can never hold it: the largest conductance stands in.
  const double g = std::fabs(tTarget - tSupply) < 0.0001 ? 1000.0 : surplus / (tTarget - tSupply);
  const double flow = g / kAirHeat * 1000.0 / area;
  return flow < 0.0 ? 0.0f : CSng(flow);
}

}  // namespace qn7
