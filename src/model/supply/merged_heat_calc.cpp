/*
 * Redoes the solar-cell share of a day's heat distribution on a supply. The day's energy table
 * comes first, cleared or restored from the saved copy; then, class by class, each solar-cell
 * unit's output is scaled per floor area, offered to the day and night parts through the lent
 * callbacks, and booked in the unit. The supply's electric maxima come last, so they follow the
 * finished bookings.
 */
#include "model/supply/merged_heat_calc.h"

#include "runtime/convert.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

namespace {

constexpr Integer kMergedSolarCellHeater = 14;

}  // namespace

void SammanslagenVärmeberäkning::Calc(Primärenergi& supply, const BalanceLinks& links) {
  if (links.userDay == 1) {
    supply.ClearEnergy();
  } else {
    if (links.savedEnergy == nullptr) Raise(Err::ObjectNotSet);
    // Restores only the places the supply has in use, capped at the table size; later places and
    // index 4 of the saved table's third dimension are not touched.
    const Integer last = supply.UnitNr < kMaxUnits ? supply.UnitNr : kMaxUnits;
    for (Integer u = 1; u <= last; ++u)
      for (int p = 0; p <= 2; ++p)
        for (int c = 0; c <= 3; ++c)
          for (int k = 0; k <= 3; ++k) supply.EnergyTable.at(p, c, k, u) = links.savedEnergy->at(p, c, k, u);
  }

  // Rounded once for all classes; with zero or fewer passes the work tables are still set but
  // nothing is distributed.
  const Long passes = CLng(static_cast<double>(links.passRepeats));
  for (Integer T = links.lowestClass; T <= links.highestClass; ++T) {
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 3; ++c) {
        // The checked access stops a class outside the table before the unchecked writes below can
        // use it.
        DemandWork.at(p, c, T) = 0.0f;
        DemandWork2.at(p, c, T) = 0.0f;
      }
    for (Integer n = 0; n < links.copyRepeats; ++n)
      for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 3; ++c) {
          if (links.demand != nullptr) DemandWork(p, c, T) = links.demand->at(p, c, T);
          if (links.demand2 != nullptr) DemandWork2(p, c, T) = links.demand2->at(p, c, T);
        }

    for (Long n = 0; n < passes; ++n) {
      for (Integer u = 1; u <= supply.UnitNr; ++u) {
        PrimärEnergiUnits& unit = supply.Unit(u);
        if (unit.Heater_Nr != kMergedSolarCellHeater) continue;
        // Set even when the class yields nothing; it is not cleared here, so a reset is up to the
        // caller.
        if (links.solarCellsPresent != nullptr) *links.solarCellsPresent = 1;
        const Single production = unit.SolarProdFast(T);
        const Single hours = links.dayPartValues != nullptr
                                 ? links.dayPartValues->at(1, T) + links.dayPartValues->at(2, T)
                                 : 0.0f;
        // After the field's losses, as the class balance books it.
        const Single amount = static_cast<Single>(hours * production * kSolarCellSystemShare / links.floorArea);
        // A zero NoLimitSolarCell means the need does limit the amount. For example, 10 hours at
        // 500 W on 100 m2 offer 10 x 500 x 0.79 / 100 = 39.5 to each part.
        const bool limit = unit.NoLimitSolarCell == 0;
        Single out1 = 0.0f;
        Single out2 = 0.0f;
        const Single day = links.distribute ? links.distribute(amount, u, 1, T, limit, out1) : 0.0f;
        const Single night = links.distribute ? links.distribute(amount, u, 2, T, limit, out2) : 0.0f;
        if (links.addSolarCellEnergy) {
          links.addSolarCellEnergy(1, day);
          links.addSolarCellEnergy(2, night);
        }
        // This sum grows with each unit and pass, while the unit's own SolCellEnergy entries below
        // are overwritten and hold the last pass.
        if (links.distributedSolarCell != nullptr) links.distributedSolarCell->at(T) += day + night;
        unit.SolCellEnergy.at(1, T) = day;
        unit.SolCellEnergy.at(2, T) = night;
        unit.SolCellEnergy.at(0, T) = day + night;
      }
    }
  }
  supply.Set_MaxElectricalPower();
}

}  // namespace qn7
