#pragma once
// The day and night indoor temperatures that one outdoor-temperature class of the current user
// day keeps with its climate-control system (Bv_Systemval 0 none, 1 CAV, 2 VAV, 3 water-borne
// cooling, 4 exhaust air, 5 natural draught). The room floats between the class's lowest
// permitted temperature and its set point; the building's heat storage (Lv_MaxStoreEffekt)
// decides whether it follows a daily cycle, stays at its daily mean (very heavy storage) or
// settles in each part of the day by itself (no storage). Then the balance terms of the class.
#include "calc/indoor_balance_temp.h"
#include "model/run/class_tables.h"
#include "runtime/types.h"

namespace qn7 {

class ClassCurveRow;
struct BalanceTables;
struct BlInput;
struct BvInput;
struct LvInput;
struct RunTables;

// The supply-air flow limits of one class as its calculations asked them, each once. A caller
// that repeats a class whose limits cannot change between the repeats (no forced night cooling:
// then they read only the input and the class's outdoor air) keeps them for all of them; another
// class starts afresh.
struct ClassFlowLimitStore {
  Integer cls = kClassMin - 1;
  Single lowest[3] = {};
  bool lowestKnown[3] = {};
  Single highest[3] = {};
  bool highestKnown[3] = {};
  // The class's balance terms besides its gains likewise: between the repeats only the gains
  // change.
  BalanceTermsKept balances;
  // The hot water and the controlled area the balances read, the same objects for every repeat.
  const HotWater_Class* hotWater = nullptr;
  const ExternalBuildingPart* side = nullptr;
  // The run's tables and the inputs the class's steps read likewise.
  struct Context {
    RunTables* rt = nullptr;
    BalanceTables* bt = nullptr;
    BvInput* bv = nullptr;
    LvInput* lv = nullptr;
    const BlInput* bl = nullptr;
  } context;
  // The rates of the room's course at the lowest and highest flow by day part, where they do not
  // take the loss factors (which change from repeat to repeat): for the floor area, storing area
  // and storage they were formed with.
  struct Rates {
    bool known = false;
    double area = 0.0, storageArea = 0.0, storage = 0.0, hours = 0.0;
    double lowest = 0.0, highest = 0.0;
    double lowestShare = 0.0;  // 1 - e^(-lowest x hours): how far the period's course gets
  } rates[3];
  bool baseShareKnown = false;
  double baseShare = 0.0;

  // Knows nothing any more but that it serves class c, as a new store would (the values whose
  // marks are cleared are never read).
  void StartClass(Integer c) {
    cls = c;
    for (int dp = 0; dp < 3; ++dp) {
      lowestKnown[dp] = highestKnown[dp] = false;
      rates[dp].known = false;
    }
    balances.Clear();
    hotWater = nullptr;
    side = nullptr;
    context = Context{};
    baseShareKnown = false;
  }
};

// Class c (-100..100, outdoor temperature c / 2) with set point S (Lv_InDoorTemp_Set(u, c, 1))
// and the class's 24-hour mean outdoor temperature tMean, degC. Writes Lv_ClassIndoorTemp(u,
// slots -2..2, c), Lv_ClassPartHours, Lv_ClassLimitHours, the step records of the day cycle,
// ClassCurveTable columns 7..10 (and 16..20 through the cycle), the decision trace, and the
// balance terms of CavBalanceTerms. A storage below 100000 that was chosen (not typed,
// Bv_HeavySelect < 3) is raised to 100000 in the input itself.
//
// A run-time error ends the class with a message box (language texts 449, 450) and returns;
// what was written up to the error stays. A failed temperature course has shown its own warning
// already: it ends the run instead (CalculationAbandoned).
// The limits are taken from and added to `limits` (emptied first when it holds another class's),
// and `curves` is the curve columns kept in that row of the class's passes.
void CalcClassSystemTemps(Single S, Integer c, Single tMean, ClassFlowLimitStore& limits,
                          ClassCurveRow* curves = nullptr);

// The rate, 1/h, at which a room that stores heat (storage Wh/(m2 K) of storing area) moves
// toward where it would settle with a supply-air flow (l/s per m2 of floor): the heat the air
// carries and the exchange of the storing surfaces (2.5 W/(m2 K)). With fansOff (the CAV or the
// VAV with its fans off at night: by night only a hygiene flow, or none) the exchange is never
// more than the envelope's loss (lossFactor W/(m2 K) of floor), the heat's only other way out, so
// that each period stores or gives back what its gains less its booked losses bring.
double StorageCourseRate(double flow, double floorArea, double storageArea, double lossFactor, double storage,
                         bool fansOff);

// The base's share of the floor (its floor share times its area over the floor area); a floor
// area of 0 is error 11.
double CavBaseShare(const BvInput& bv);
// The balance terms of class c of user day u from the day and night indoor temperatures the
// system reaches (tDay, tNight) and the class temperatures before the day cycle (pDay, pNight),
// degC: for each day part, with G = baseShare x Lv_ClassLossRecip the base's share of the class's
// loss and A = Lv_GainRise - G x (T - Kv_BaseZoneTemp(0, dp, c)): Lv_BalansTemp = P - A,
// Lv_ClassBalanceTemp = T - A, Lv_ClassBalanceAux = Lv_BalansTemp, Lv_ClassBalanceLoad =
// (Lv_BalansTemp - c / 2) x Lv_ClassLossFactor + Lv_PowerSet(u, 0). No handler: a class outside
// -100..100 is error 9.
void CavBalanceTerms(const RunTables& rt, BalanceTables& bt, Integer u, double baseShare, Integer c, Single tDay,
                     Single tNight, double pDay, double pNight);

}  // namespace qn7
