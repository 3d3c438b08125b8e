// How an ordinary unit or a solar collector takes its share of the remaining demand of one
// outdoor-temperature class. Runs for every unit, class and user day: no allocation.
#include "model/supply/production_unit.h"

namespace qn7 {

void PrimärEnergiUnits::Distrub(Integer PowerLimited, Single PowerAvailable, Single EnergyDivisor,
                                const PriorTable& prior, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                DemandMatrix& FuelAmount) const {
  const bool givesNoFuel = Heater_TypeNr == 3;
  const bool served[4] = {false, DoRad != 0, DoVent != 0, DoWater != 0};
  auto burn = [&](int p, int k) {
    FuelAmount(p, k) = givesNoFuel ? 0.0f : HeatGiven(p, k) / EnergyDivisor;
  };
  // A use whose box is off gets nothing of the unit, whatever its priorities and work mode say:
  // its demand stays for the next unit.
  auto coverInFull = [&](int p, int k) {
    if (!served[k]) {
      HeatGiven(p, k) = 0.0f;
      return;
    }
    HeatGiven(p, k) = NeedLeft(p, k);
    NeedLeft(p, k) = 0.0f;
  };
  auto giveNothing = [&](int p, int k) {
    HeatGiven(p, k) = 0.0f;
    FuelAmount(p, k) = 0.0f;
  };
  auto markedAtAnyLevel = [&](int k) { return prior(1, k) + prior(2, k) + prior(3, k); };
  const bool allFirst = prior(1, 1) == 1 && prior(1, 2) == 1 && prior(1, 3) == 1;
  const bool anyFirst = prior(1, 1) + prior(1, 2) + prior(1, 3) > 0;

  // The limit is a power in every hour: each part of day is measured against it alone, and what
  // one part does not need is no power for the other.
  for (int p = 1; p <= 2; ++p) {
    Single partNeed = 0.0f;
    for (int k = 1; k <= 3; ++k)
      if (served[k]) partNeed += NeedLeft(p, k);

    if (PowerAvailable > partNeed || PowerLimited == 0) {
      // Ample power: the work mode says which kinds go together.
      switch (Connect) {
        case 1:
          for (int k = 1; k <= 3; ++k) {
            if (markedAtAnyLevel(k) >= 1)
              coverInFull(p, k);
            else
              HeatGiven(p, k) = 0.0f;
          }
          break;
        case 12:
          // A kind of the pair is covered with the other even when it is marked nowhere itself.
          if (markedAtAnyLevel(1) + markedAtAnyLevel(2) >= 1) {
            coverInFull(p, 1);
            coverInFull(p, 2);
          } else {
            HeatGiven(p, 1) = 0.0f;
            HeatGiven(p, 2) = 0.0f;
          }
          if (markedAtAnyLevel(3) >= 1)
            coverInFull(p, 3);
          else
            HeatGiven(p, 3) = 0.0f;
          break;
        case 123:
          if (markedAtAnyLevel(1) + markedAtAnyLevel(2) + markedAtAnyLevel(3) >= 1) {
            for (int k = 1; k <= 3; ++k) coverInFull(p, k);
          } else {
            for (int k = 1; k <= 3; ++k) HeatGiven(p, k) = 0.0f;
          }
          break;
        default:  // switched off
          break;
      }
      for (int k = 1; k <= 3; ++k) burn(p, k);
      continue;
    }

    if (partNeed > PowerAvailable && partNeed > 0.0f && allFirst) {
      // Every kind of the part gets the same share, whatever the later levels say.
      const Single share = PowerAvailable / partNeed;
      for (int k = 1; k <= 3; ++k) {
        if (!served[k]) {
          giveNothing(p, k);
          continue;
        }
        HeatGiven(p, k) = NeedLeft(p, k) * share;
        NeedLeft(p, k) = NeedLeft(p, k) - HeatGiven(p, k);
        burn(p, k);
      }
      continue;
    }

    if (!anyFirst) {
      // Power-limited and nothing marked at the first level.
      for (int k = 1; k <= 3; ++k) giveNothing(p, k);
      continue;
    }

    // Level by level, from the full power.
    Single powerLeft = PowerAvailable;
    bool open[4] = {false, true, true, true};
    for (int level = 1; level <= 3; ++level) {
      Integer sel[4] = {0, 0, 0, 0};
      for (int k = 1; k <= 3; ++k) sel[k] = open[k] && served[k] ? prior(level, k) : Integer{0};
      const Single demand = static_cast<Single>(sel[2]) * NeedLeft(p, 2) + static_cast<Single>(sel[1]) * NeedLeft(p, 1) +
                            static_cast<Single>(sel[3]) * NeedLeft(p, 3);
      if (demand <= 0.0f) continue;
      const Single share = demand > powerLeft ? powerLeft / demand : 1.0f;
      for (int k = 1; k <= 3; ++k) {
        if (!open[k]) continue;
        if (sel[k] == 0) {
          giveNothing(p, k);
        } else if (sel[k] == 1) {
          HeatGiven(p, k) = NeedLeft(p, k) * share;
          powerLeft = powerLeft - HeatGiven(p, k);
          NeedLeft(p, k) = NeedLeft(p, k) - HeatGiven(p, k);
          burn(p, k);
          // Served once: a remainder is not offered again at a later level.
          open[k] = false;
        }
      }
    }
    // A kind no level served delivers nothing and buys nothing, also where no level had demand.
    for (int k = 1; k <= 3; ++k)
      if (open[k]) giveNothing(p, k);
  }
}

}  // namespace qn7
