// Copies the results of the current calculation into a measure's status record: building and
// user electricity from the year's result set, bought electricity and other energy for heating
// and hot water with their costs from each of the heat supply's production units.
#include <array>

#include "economy/simple/total_analyse_simple.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

// Uses of Combined: radiator heat, ventilation heat, hot-water heat; kinds: bought amount, its cost.
constexpr Integer kRadiator = 1, kVentilation = 2, kHotWater = 3;
constexpr Integer kBought = 3, kBoughtCost = 4;
constexpr Integer kElectricityFuel = 3;

struct CapturedDayPart {
  Single building = 0.0f, user = 0.0f;
  Single heatEl = 0.0f, heatElCost = 0.0f, waterEl = 0.0f, waterElCost = 0.0f;
  Single heatOther = 0.0f, heatOtherCost = 0.0f, waterOther = 0.0f, waterOtherCost = 0.0f;
};

CapturedDayPart Capture(Integer d) {
  CapturedDayPart p;
  ResultatClass& r = YearResult();
  p.building = r.CoolMachWaterEl().Ene(d) + r.CoolMachEl().Ene(d) + r.FanPart().Ene(d);
  p.user = r.LightPart().Ene(d) + r.AuxPart().Ene(d) + r.ExtraEl().Ene(d);
  Primärenergi* supply = MyPrimEnergy();
  if (!supply) return p;
  for (Integer u = 1; u <= supply->UnitNr; ++u) {
    const PrimärEnergiUnits* unit = supply->UnitPtr(u).get();
    // Heater types 10 and 14 buy nothing of their own for the building.
    if (!unit || unit->Heater_TypeNr == 10 || unit->Heater_TypeNr == 14) continue;
    // The unit's own energies: the combined table's rows are heater types, not units, and a unit
    // that counts for nothing (SortNr -1) is left out of it.
    const auto C = [&](Integer use, Integer kind) {
      return unit->SortNr == -1 ? 0.0f : supply->Energy(d, use, kind, u);
    };
    const Single heat = C(kRadiator, kBought) + C(kVentilation, kBought);
    const Single heatCost = C(kRadiator, kBoughtCost) + C(kVentilation, kBoughtCost);
    if (unit->FuelNr == kElectricityFuel) {
      p.heatEl += heat;
      p.heatElCost += heatCost;
      p.waterEl += C(kHotWater, kBought);
      p.waterElCost += C(kHotWater, kBoughtCost);
    } else {
      const Single E = HeatCatalogue().Fuels.Unit(unit->FuelNr).FuelsEnergy();
      p.heatOther += E * heat;
      p.heatOtherCost += heatCost;
      p.waterOther += E * C(kHotWater, kBought);
      p.waterOtherCost += C(kHotWater, kBoughtCost);
    }
  }
  return p;
}

void Store(Total_Status_1_Class& item, Integer d, Single energy, Single cost) {
  Total_Status_3_Class& leaf = d == 1 ? item.ActValue.Day : item.ActValue.Night;
  leaf.Energy_m2 = energy;
  leaf.EnergyCost_m2 = cost;
}

}  // namespace

void TotalAnalyse_Simple_Class::GetResult(TotalAnalyse_Simple_Measure_Class* reference,
                                          TotalAnalyse_Simple_Measure_Class* target) {
  if (!target) return;
  // Every source is read before the record changes: a failing read leaves it as it was.
  const std::array<CapturedDayPart, 2> parts = {Capture(1), Capture(2)};
  if (reference) {
    reference->Rent = 0.0f;
    reference->Nuvalue = 0.0f;
  }
  Total_Status_0_Class& c = target->CalcData;
  for (Integer d = 1; d <= 2; ++d) {
    const CapturedDayPart& p = parts[static_cast<std::size_t>(d - 1)];
    Total_Status_3_Class& building = d == 1 ? c.BuildingElectic.ActValue.Day : c.BuildingElectic.ActValue.Night;
    Total_Status_3_Class& user = d == 1 ? c.UserElectic.ActValue.Day : c.UserElectic.ActValue.Night;
    building.Energy_m2 = p.building;
    user.Energy_m2 = p.user;
    Store(c.HeatingElectic, d, p.heatEl, p.heatElCost);
    Store(c.HotwaterElectic, d, p.waterEl, p.waterElCost);
    Store(c.HeatingEnergy, d, p.heatOther, p.heatOtherCost);
    Store(c.HotWaterEnergy, d, p.waterOther, p.waterOtherCost);
  }
  c.Sum();
  c.SumEnergyTotals();
  if (reference) c.CalcDiff(reference->CalcData);
}

}  // namespace qn7
