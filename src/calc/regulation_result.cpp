#include "calc/regulation_result.h"

#include <iterator>

#include "calc/run_closing.h"
#include "common/numeric_helpers.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

// Named apart: the folder's files are compiled together.
namespace regulation_result {

constexpr int kPeriods = 3;

// Rows of the heat supply's combined sums: all units, the solar collectors.
constexpr int kAllUnits = 0;
constexpr int kSolarCollectors = -2;
// Uses: all, radiators, ventilation heating, hot water.
constexpr int kAllUses = 0;
constexpr int kRadiators = 1;
constexpr int kVentilation = 2;
constexpr int kHotWater = 3;
// Kinds: heat produced, fuel bought.
constexpr int kHeatProduced = 2;
constexpr int kFuelBought = 3;

struct PrimaryEnergySource {
  ResultPart part;
  int first, use, kind;
};
constexpr PrimaryEnergySource kSources[] = {
    {ResultPart::PrimEnergy_Radiator, kAllUnits, kRadiators, kFuelBought},
    {ResultPart::PrimEnergy_Ventilation, kAllUnits, kVentilation, kFuelBought},
    {ResultPart::PrimEnergy_Hotwater, kAllUnits, kHotWater, kFuelBought},
    {ResultPart::PrimEnergy_Total, kAllUnits, kAllUses, kFuelBought},
    {ResultPart::PrimEnergy_SolarCollector, kSolarCollectors, kAllUses, kHeatProduced},
};
constexpr int kSourceCount = static_cast<int>(std::size(kSources));
// The catalogue's solar collector, as the combined rows count it.
constexpr Integer kSolarCollectorHeater = 10;
// The heat supply's energy kind of the need offered to a unit.
constexpr int kNeedOffered = 1;

// A source's energy of the month's part of day (kWh): what the units it counts booked that month.
double SourceMonthEnergy(const Primärenergi& supply, const PrimaryEnergySource& s, int part, int month) {
  double sum = 0.0;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    if (!supply.HasUnit(u) || supply.Unit(u).SortNr == -1) continue;
    if (s.first == kSolarCollectors && supply.Unit(u).Heater_Nr != kSolarCollectorHeater) continue;
    sum += supply.EnergyMonthTable.at(part, s.use, s.kind, u, month);
  }
  return sum;
}

// The primary-energy records by month, in the first user day's month records (they hold the
// week's, as the heat supply's month tables do) and none in the second's, so that the months
// add up to the year. The heat no unit delivered has no months of its own: it falls into the
// months by their share of the use's need.
void StorePrimaryEnergyMonths(const Primärenergi* heatSupply, Single area) {
  double energy[13][kPeriods][kSourceCount] = {};
  if (heatSupply) {
    const Primärenergi& supply = *heatSupply;
    for (int i = 0; i < kSourceCount; ++i) {
      const PrimaryEnergySource& s = kSources[i];
      for (int p = 1; p <= 2; ++p) {
        double need[13] = {};
        double needYear = 0.0;
        if (supply.HasUnit(1))
          for (int m = 1; m <= 12; ++m) needYear += need[m] = supply.EnergyMonthTable.at(p, s.use, kNeedOffered, 1, m);
        const double uncovered = s.first == kAllUnits && s.kind == kFuelBought ? supply.UncoveredHeatEnergy.at(p, s.use) : 0.0;
        for (int m = 1; m <= 12; ++m) {
          const double share = needYear > 0.0 ? need[m] / needYear : 1.0 / 12.0;
          energy[m][p][i] = SourceMonthEnergy(supply, s, p, m) + uncovered * share;
        }
      }
    }
  }
  for (int m = 1; m <= 12; ++m)
    for (int i = 0; i < kSourceCount; ++i) {
      energy[m][0][i] = energy[m][1][i] + energy[m][2][i];
      for (int p = 0; p < kPeriods; ++p) {
        MonthResults(1, m).Part(kSources[i].part).SetEne(p, static_cast<Single>(Divide(energy[m][p][i], area)) * 1000.0f);
        MonthResults(2, m).Part(kSources[i].part).SetEne(p, 0.0);
      }
    }
}

}  // namespace regulation_result

void StoreYearRegulationFigures(const Primärenergi* heatSupply) {
  using namespace regulation_result;
  const Single area = Bv().Bv_Totalyta;
  // Every figure is worked out before any is written, so a failing division or conversion
  // leaves the year result as it was.
  Single energy[kPeriods][kSourceCount];
  for (int p = 0; p < kPeriods; ++p) {
    for (int i = 0; i < kSourceCount; ++i) {
      const PrimaryEnergySource& s = kSources[i];
      Single sum = heatSupply ? heatSupply->Combined.at(s.first, s.use, p, s.kind) : 0.0f;
      // Heat no unit delivered is bought as electricity for direct heating, as the regulation's
      // figure counts it: the bought energy of each use shows it too, rather than 0.
      if (heatSupply && s.first == kAllUnits && s.kind == kFuelBought) sum += heatSupply->UncoveredHeatEnergy.at(p, s.use);
      energy[p][i] = static_cast<Single>(Divide(sum, area)) * 1000.0f;
    }
  }

  // The BBR component carries the three figures in its period slots, not energies by period.
  const auto& link = runClosingLinks().RegulationFigures;
  double regulation[kPeriods] = {};
  if (link) {
    const RegulationCheckFigures figures = link();
    regulation[0] = CDbl(figures.SpecifikEnergi);
    regulation[1] = figures.Version;
    regulation[2] = CDbl(figures.SpecifikEnergi_Krav);
  }

  ResultatClass& year = YearResult();
  for (int p = 0; p < kPeriods; ++p) {
    for (int i = 0; i < kSourceCount; ++i) year.Part(kSources[i].part).SetEne(p, energy[p][i]);
    for (const PrimaryEnergySource& s : kSources) year.Part(s.part).SetEff(p, 0.0);
    for (const PrimaryEnergySource& s : kSources) year.Part(s.part).SetMaxEff(p, 0.0);
  }
  if (link) {
    for (int p = 0; p < kPeriods; ++p) year.BBR().SetEne(p, regulation[p]);
  }
  StorePrimaryEnergyMonths(heatSupply, area);
}

}  // namespace qn7
