/*
 * Turns the row numbers of the result tables into energies. Result-set rows go through PartOfRow
 * to a part of the set passed in, while heat-supply figures come from the shared MyPrimEnergy
 * object by use, kind and unit. PerFloorArea then scales an energy by the current project's floor
 * area.
 */
#include "results/result_rows.h"

#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

namespace {

ResultPart PartOfRow(Integer row) {
  switch (row) {
    case 0: return ResultPart::HeatRad;
    case 1: return ResultPart::HeatBatt;
    case 2: return ResultPart::HotWater;
    case 3: return ResultPart::TotalHeat;
    case 4: return ResultPart::HeatHX;
    case 5: return ResultPart::CoolMachWaterEl;
    case 6: return ResultPart::CoolMachEl;
    case 7: return ResultPart::LightPart;
    case 8: return ResultPart::AuxPart;
    case 9: return ResultPart::FanPart;
    case 10: return ResultPart::ExtraEl;
    case 11: return ResultPart::ElTotal;
    case 12: return ResultPart::CoolMachWater;
    case 13: return ResultPart::CoolBatt;
    case 14: return ResultPart::CoolTotal;
    case 15: return ResultPart::CoolHX;
    case kPersonRow: return ResultPart::PersonPart;
    case kSolarRow: return ResultPart::SolarPart;
    // Supply rows 16..23 end here too, as they have no part in a result set; read them through
    // SupplyEnergy.
    default: Raise(Err::SubscriptOutOfRange);
  }
}

}  // namespace

Single RowEnergy(ResultatClass& set, Integer row, Integer period) { return set.Part(PartOfRow(row)).Ene(period); }

Single PerFloorArea(Single energy) {
  const Single area = Bv().Bv_Totalyta;
  if (area == 0.0f) return 0.0f;
  // For example, 5000 kWh over 200 m² gives 25 * 1000 = 25000 Wh per m².
  return energy / area * 1000.0f;
}

Single SupplyEnergy(Integer Day, Integer use, Integer kind, Integer unit, Integer Month) {
  const Primärenergi& supply = *MyPrimEnergy();
  // Month is not range-checked here: any value but 0 is passed on as a month.
  return Month == 0 ? supply.Energy(Day, use, kind, unit) : supply.EnergyMonth_CAL(Day, use, kind, unit, Month);
}

Single SupplyEnergyAllUnits(Integer Day, Integer use, Integer kind, Integer Month) {
  Single sum = 0.0f;
  // Units are numbered from 1, so UnitNr itself is included.
  for (Integer unit = 1; unit <= MyPrimEnergy()->UnitNr; ++unit) sum += SupplyEnergy(Day, use, kind, unit, Month);
  return sum;
}

}  // namespace qn7
