#pragma once
// The merged heat calculation: the solar-cell part of the heat distribution of the current user
// day done again for a heat supply. It starts the day's energy tables afresh, hands each
// solar-cell unit's electricity of every class in use to the main energy balance's distribution,
// books what that distributes, and rebuilds the supply's electric power maxima.
#include <functional>

#include "runtime/types.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class Primärenergi;

class SammanslagenVärmeberäkning {
 public:
  using ClassDemand = FixedTable<Single, DayPart, ConsumerKind, TempClass>;
  using EnergyTableCopy = FixedTable<Single, PartOfDay, Consumer, Bounds<0, 4>, UnitPlace>;

  // What the main energy balance lends the calculation.
  struct BalanceLinks {
    Integer userDay = 1;
    Single floorArea = 1.0f;  // m2
    Integer lowestClass = 0;
    Integer highestClass = -1;
    // The supply's energy table as the first user day left it; read on the second.
    const EnergyTableCopy* savedEnergy = nullptr;
    // The balance's per-class demand tables of the current user day.
    const ClassDemand* demand = nullptr;
    const ClassDemand* demand2 = nullptr;
    Integer copyRepeats = 1;
    Single passRepeats = 1.0f;
    // Per class the value of the day part (1) and the night part (2).
    const FixedTable<Single, DayPart, TempClass>* dayPartValues = nullptr;
    Integer* solarCellsPresent = nullptr;
    FixedTable<Single, TempClass>* distributedSolarCell = nullptr;
    // The balance's distribution of an amount of electricity to unit `unit` in part 1 or 2 of
    // class T, limited by the need when `limit`; returns what it distributes, `out` the smaller
    // of share and need.
    std::function<Single(Single amount, Integer unit, Integer part, Integer T, bool limit, Single& out)> distribute;
    // Adds to the run's solar-cell energy of part 1 or 2.
    std::function<void(Integer part, Single energy)> addSolarCellEnergy;
  };

  // Errors of the called operations reach the caller; what was booked until then stays.
  void Calc(Primärenergi& supply, const BalanceLinks& links);

 private:
  ClassDemand DemandWork{};
  ClassDemand DemandWork2{};
};

}  // namespace qn7
