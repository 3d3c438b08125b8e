#include "calc/produced_electricity_share.h"

#include <algorithm>

#include "runtime/convert.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

namespace {

// The solar cells run on the catalogue's electricity too, but buy none.
constexpr Integer kSolarCellHeater = 14;
// The column of all demand kinds of what a unit bought.
constexpr Integer kAllKinds = 0;
// DayPower's quantity of the fuel a unit bought: with heating zones, the zones' sum.
constexpr Integer kBoughtAmount = 3;
// Below this the building uses no electricity in the class.
constexpr double kNoDemand = 1e-10;

Single DayPartShare(Single amount, Integer dayPart, Integer c, SolarGainAtClass solarGain) {
  const ClimateTables& ct = climateTables();
  if (ct.SolarDayNightShareSet) {
    // Components 2 and 3 of the split hold day part 1 and 2.
    return CSng(static_cast<double>(ct.SolarDayNightShare.at(dayPart + 1, c)) * amount);
  }
  const double day = solarGain(1, c);
  const double night = solarGain(2, c);
  double sum = day + night;
  if (sum == 0.0) sum = 1.0;
  return CSng(static_cast<double>(amount) * (dayPart == 1 ? day : night) / sum);
}

// The building's electricity over the class's hours of the day part, Wh/m2: the users' (kept as
// energy), and the chillers' and the electric heat units' powers of the class times its hours. A
// unit counts when the electricity it buys is the building's (its fuel is electricity): district
// heating and fuel boilers buy none. With heating zones a unit buys for each zone it serves.
double ElectricityDemand(Integer dayPart, Integer c) {
  const RunTables& rt = runTables();
  ResultatClass& run = YearResult();
  double power = static_cast<double>(run.CoolMachEl().Energy(dayPart, c)) + run.CoolMachWaterEl().Energy(dayPart, c);
  const Primärenergi& supply = *MyPrimEnergy();
  const Integer units = supply.UnitNr;
  for (Integer i = 1; i <= units; ++i) {
    const PrimärEnergiUnits& unit = supply.Unit(i);
    if (unit.FuelNr == kElectricityFuel && unit.Heater_Nr != kSolarCellHeater)
      power += unit.DayPower.at(kBoughtAmount, dayPart, kAllKinds, c);
  }
  return static_cast<double>(rt.Lv_UserElEnergy.at(rt.USERDAY_I, dayPart, c)) +
         power * rt.Kv_EffectiveHours.at(dayPart, c);
}

}  // namespace

double DayPartDemand(Integer dayPart, Integer outdoorClass) {
  const double demand = ElectricityDemand(dayPart, outdoorClass);
  return demand < kNoDemand ? 0.0 : demand;
}

DayPartYield DayPartYieldAndDemand(Single amount, Integer dayPart, Integer outdoorClass, SolarGainAtClass solarGain) {
  DayPartYield y;
  y.share = DayPartShare(amount, dayPart, outdoorClass, solarGain);
  y.demand = DayPartDemand(dayPart, outdoorClass);
  return y;
}

YieldByMonth SplitYieldByMonth(double yield, double demand, const double (&sunShare)[12], const double (&hourShare)[12]) {
  YieldByMonth y;
  for (int m = 0; m < 12; ++m) {
    y.produced[m] = yield * sunShare[m];
    y.used[m] = std::min(y.produced[m], demand * hourShare[m]);
    y.producedYear += y.produced[m];
    y.usedYear += y.used[m];
  }
  return y;
}

Single DistributeHeatToUnits(Single amount, Integer dayPart, Integer outdoorClass, bool useOwnPart, Single& ownUse,
                             SolarGainAtClass solarGain) {
  const DayPartYield y = DayPartYieldAndDemand(amount, dayPart, outdoorClass, solarGain);
  if (y.demand == 0.0) {
    ownUse = 0.0f;
    return 0.0f;
  }
  const Single ratio = CSng(y.share / y.demand);
  ownUse = ratio > 1.0f ? CSng(y.demand) : y.share;
  return useOwnPart ? ownUse : y.share;
}

}  // namespace qn7
