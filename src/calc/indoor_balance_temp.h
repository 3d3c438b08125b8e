#pragma once
// The indoor temperature of one outdoor-temperature class and day part of the current user day
// from a one-node steady heat balance: envelope, air leakage, ventilation, the hot-water system
// and the internal gains cancel out. The balance itself takes a supply-air flow and temperature;
// the callers below choose them by the user day's system choice (Bv_Systemval), and the air-flow
// routine solves the same balance for the flow that holds a wanted temperature.
//
// Temperatures in degC, flows in l/(s m2) of floor (Bv_Totalyta); a flow q is the conductance
// q × 1215.6 / 1000 × A. The ground-contact part exchanges heat with the temperature beyond it,
// Kv_BaseZoneTemp(0, dp, c). A day part outside 1..2 or a class outside -100..100 is error 9; a
// floor area of 0 is error 11. Nothing is reported here: errors go to the caller.
#include "runtime/types.h"

namespace qn7 {

struct RunTables;
struct BvInput;
class HotWater_Class;
class ExternalBuildingPart;
struct BalanceTables;

// What a class's balances take besides its gains, kept for a caller that solves the same
// balances of one class pass after pass while only the gains (Lv_PowerSet) change: the leakage
// conductance by day part, class and leakage temperature, and by day part, class, flow, supply air,
// leakage and air temperature the conductance sum, the sum of the numerator's terms before the
// gains, which are added last, and the gains' cell. A keeper serves one class of one user day
// while the envelope, the input, the hot water and the temperatures beyond the base stay as they
// are, so that the leakage temperature stands for the leakage conductance taken at it.
class BalanceTermsKept {
 public:
  struct Leak {
    Integer dp = 0, c = 0;
    double tLeakRef = 0.0;
    double gLeak = 0.0;
  };
  struct Terms {
    Integer dp = 0, c = 0;
    double flow = 0.0, tSupply = 0.0, tLeakRef = 0.0, tAir = 0.0;
    double k = 0.0, n = 0.0;
    const Single* gains = nullptr;
  };
  const Leak* FindLeak(Integer dp, Integer c, double tLeakRef) const;
  void KeepLeak(const Leak& leak);
  // The passes ask their balances in one order: the search starts after the last one found.
  const Terms* FindTerms(Integer dp, Integer c, double flow, double tSupply, double tLeakRef, double tAir);
  void KeepTerms(const Terms& terms);
  // Keeps nothing any more, as a new keeper.
  void Clear() { leakCount_ = termsCount_ = nextTerms_ = 0; }

 private:
  static constexpr int kSlots = 4;
  Leak leaks_[kSlots];
  int leakCount_ = 0;
  Terms terms_[kSlots];
  int termsCount_ = 0;
  int nextTerms_ = 0;
};

// What the balance reads of the current context: fetched once by a caller that solves several
// balances of one class, and handed to each; with `kept`, the terms its earlier passes formed.
struct IndoorBalanceInputs {
  const RunTables& rt;
  const BvInput& bv;
  Integer u;
  const HotWater_Class& hw;
  const ExternalBuildingPart& side;
  const BalanceTables& bt;
  BalanceTermsKept* kept = nullptr;
  static IndoorBalanceInputs OfCurrent();
};

// The class's supply-air flow limits as a caller that solves several balances of one class asks
// them once: Lowest(dp) is GetMinSupplyAirFlow(dp, c / 2), Highest(dp) GetMaxSupplyAirFlow(dp,
// c / 2, true).
class ClassFlowLimits {
 public:
  virtual Single Lowest(Integer dp) = 0;
  virtual Single Highest(Integer dp) = 0;

 protected:
  ~ClassFlowLimits() = default;
};

// The air the water-borne room cooling's ventilation brings to the class: the cooling's supply
// air, but never warmer than the air the unit gives the class, which is what the air path books.
Single CoolingSupplyAirTemp(const RunTables& rt, Integer u, Integer dp, Integer c);

// With the ventilation at its highest flow (none in day part 1 when Bv_NoFlowDaytime is 1); a
// CAV heating coil held to its power limit lowers the supply-air temperature. -999 without a
// climate system.
Single GetIndoorTempWithVentilation(Integer dp, Integer c, double tAir);
Single GetIndoorTempWithVentilation(const IndoorBalanceInputs& in, Integer dp, Integer c, double tAir);
Single GetIndoorTempWithVentilation(const IndoorBalanceInputs& in, Integer dp, Integer c, double tAir,
                                    ClassFlowLimits& limits);
// The same, not below the class's lowest permitted temperature.
Single GetIndoorTempWithVentilationMin(Integer dp, Integer c, double tAir);
// At the given flow; -999 without a climate system. A conductance sum below 0.0001 W/K gives 1.
Single GetIndoorTempAtStoredFlow(Integer dp, Integer c, double tAir, double flow);
// At the lowest flow, not below tLow; without a climate system the bare balance (no flow,
// supply air 16 degC), not held to tLow.
Single GetFreeIndoorTemp(Integer dp, Integer c, double tLow, double tAir);
Single GetFreeIndoorTemp(const IndoorBalanceInputs& in, Integer dp, Integer c, double tLow, double tAir);
// The same at the class's lowest flow as the caller has it (GetMinSupplyAirFlow(dp, c / 2), which
// a caller solving several balances of the class asks once); without a climate system unread.
Single GetFreeIndoorTemp(const IndoorBalanceInputs& in, Integer dp, Integer c, double tLow, double tAir,
                         Single lowestFlow);
// The same for a caller that has the day part's balance with the ventilation already
// (GetIndoorTempWithVentilation(in, dp, c, tAir) as it answered): the water-borne cooling's cooled
// balance is that balance, so it is not solved again.
Single GetFreeIndoorTemp(const IndoorBalanceInputs& in, Integer dp, Integer c, double tLow, double tAir,
                         Single lowestFlow, Single ventilated);
// The free temperature before the lower bound that GetFreeIndoorTemp puts on it, for a caller
// that bounds one answer in several ways: Bounded(tLow) is GetFreeIndoorTemp(dp, c, tLow, tAir).
// Without a climate system the bare balance takes no bound and asks no flow; with one, `lowest`
// is the class's lowest flow it was solved at, GetMinSupplyAirFlow(dp, c / 2). The water-borne
// cooling solves its balance with the ventilation on the way, GetIndoorTempWithVentilation(dp,
// c, tAir): `ventilated` when ventilatedKnown.
struct FreeIndoorTemp {
  Single t = 0.0f;
  bool bounded = false;
  Single lowest = 0.0f;
  bool ventilatedKnown = false;
  Single ventilated = 0.0f;
  Single Bounded(double tLow) const;
};
FreeIndoorTemp GetFreeIndoorTempUnbounded(Integer dp, Integer c, double tAir);
// The supply-air flow (>= 0) at tSupply that holds tTarget; 0 when tSupply equals the free
// temperature (no ventilation, no hot water). The fourth argument is not read.
Single GetAirFlowForIndoorTemp(Integer dp, Integer c, double tTarget, double ignored, double tSupply, double tAir);

}  // namespace qn7
