// Energies per carrier. Results of the record are per m² and in Wh: × A / 1000 gives kWh; the
// multiplication comes first and the division last, as the stored figures were formed.
#include "economy/measures/energy_results.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <string>

#include "calc/case_months.h"
#include "calc/cooling_classification.h"
#include "calc/mean_u_value.h"
#include "calc/year_component_results.h"
#include "model/run/class_tables.h"
#include "economy/measures/analysis_results.h"
#include "model/economy/tariff_cost.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

Single Year(ResultPart p) { return YearResult().Part(p).Ene(0); }
Single Peak(ResultPart p) { return YearResult().Part(p).Eff(0); }

// Unit names are compared in lower case; a name not listed uses the unit's own Energy factor. So 2
// MWh gives 2000, and 3 of a unit with Energy 10 gives 30. Powers go through the same factors and
// come out in kW.
Single ToKwh(const PrimärEnergiUnits& unit, Single amount) {
  std::string sort = unit.Sort;
  std::transform(sort.begin(), sort.end(), sort.begin(), [](unsigned char c) { return std::tolower(c); });
  if (sort == "wh") return amount / 1000.0f;
  if (sort == "kwh") return amount;
  if (sort == "mwh") return amount * 1000.0f;
  if (sort == "gwh") return amount * 1000000.0f;
  return amount * unit.Energy;
}

// Null without a heat supply, for a number outside 0..25 and for an empty slot, so callers must
// test it. The supply keeps the ownership.
const PrimärEnergiUnits* Unit(Integer u) {
  Primärenergi* supply = MyPrimEnergy();
  if (!supply || u < 0 || u > 25) return nullptr;
  return supply->UnitPtr(u).get();
}

// Unit u's heat as a tariff bills it: its billed power (kW) returned and its months (kWh) added
// to entry i's, as the case's run tallied them.
Single AddUnitBilling(TotalAnalysClass& a, Integer i, Integer u) {
  // The months are added on, not reset: ClearHeatMonths must have run for entry i before the first
  // unit, or a second run would pile its months on the first's. A unit with FuelNr -1 adds nothing
  // and bills 0 kW.
  const PrimärEnergiUnits* unit = Unit(u);
  if (!unit || unit->FuelNr == -1) return 0.0f;
  const FixedTable<Single, Bounds<0, 12>>& billed = TariffMonths(unit->Price);
  for (Integer m = 1; m <= 12; ++m) a.VärmeMånad(m, i) += billed(m);
  // Heat priced by the analysis's own tariff is billed by that tariff's power rule, not the unit's.
  if (a.PrisVärmeVal != 1 && a.PrisVärmeTaxeUseSystem == 1)
    return TariffBilledPowerByRule(unit->Price, a.PrisVärmeTaxeSystem().EffektberäkningsTyp);
  return TariffBilledPower(unit->Price);
}

void ClearHeatMonths(TotalAnalysClass& a, Integer i) {
  for (Integer m = 1; m <= 12; ++m) a.VärmeMånad(m, i) = 0.0f;
}

// Calculated in double and narrowed once at the end: 50000 Wh/m² on 200 m² is 10000 kWh. The same
// step turns W/m² into kW.
Single Scaled(double value, Single area) { return static_cast<Single>(static_cast<double>(area) * value / 1000.0); }

// Month m of the parts as the run kept them, the week's user days added.
double MonthOf(std::initializer_list<ResultPart> parts, Integer m) {
  double sum = 0.0;
  for (const ResultPart p : parts) sum += CaseMonthEnergy(p, m);
  return sum;
}

}  // namespace

// Each figure is the larger of two passes, p = 1 and 2, chosen for each figure on its own. The
// building, the chillers and the bought sum are in W/m² and scaled by the caller; the heat side is
// already in kW and must not be scaled.
BilledElectricity BilledElectricityPowers(bool electricCooling, Single area) {
  BilledElectricity b;
  ResultatClass& r = YearResult();
  const Primärenergi* supply = MyPrimEnergy();
  const HourScope scope = YearScope();
  // The heat side's kW of each class in the record's measure, W/m².
  const double perArea = area > 0.0f ? 1000.0 / static_cast<double>(area) : 0.0;
  std::array<double, kClassCount> heatSide;
  for (int p = 1; p <= 2; ++p) {
    const double building = BuildingElectricityPower(r, p);
    const double chillers = ChillerElectricityOfTotal(r, p);
    b.building = std::max(b.building, building);
    b.chillers = std::max(b.chillers, chillers);
    double heatPeak = 0.0;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double kw = supply != nullptr ? static_cast<double>(supply->BoughtElectricPowerByClass.at(p, c)) : 0.0;
      // Heat-side kW become W/m² so that they can be added to the building's figures: 5 kW on 200
      // m² is 25. An area of 0 gives the factor 0 instead of a division by zero.
      heatSide[static_cast<std::size_t>(c - kClassMin)] = kw * perArea;
      heatPeak = std::max(heatPeak, kw);
    }
    b.heatSide = std::max(b.heatSide, static_cast<Single>(heatPeak));
    HourParts parts;
    if (electricCooling && chillers != 0.0) {
      parts.takesCool[0] = parts.takesCool[1] = true;
      parts.cool[0] = r.CoolMachEl().MaxEff(p);
      parts.cool[1] = r.CoolMachWaterEl().MaxEff(p);
    }
    const ScopeClasses classes = ClassesOfScope(scope, p);
    // Without classes to look through, the chillers' and the heat side's peaks are simply added,
    // as if they fell in the same hour.
    const double hour = classes.count > 0 ? LargestHour(parts, p, scope, classes, heatSide.data())
                                          : (electricCooling ? chillers : 0.0) + heatPeak * perArea;
    // The sum is formed within one pass before the larger is kept. With building 10 and 6 and hour
    // 5 and 12 the result is 18, not 10 + 12 = 22, since those two belong to different passes.
    b.bought = std::max(b.bought, building + hour);
  }
  return b;
}

CarrierMonths RunCarrierMonths(Single area, double unitScale) {
  CarrierMonths months{};
  const bool electricCooling = ElectricCooling();
  // The run's parts are per m² and get the area here; the units' electricity and the uncovered
  // heat are whole amounts and get unitScale instead, so a caller can scale them separately.
  const double perM2 = static_cast<double>(area) / 1000.0;
  Primärenergi* supply = MyPrimEnergy();
  for (Integer m = 1; m <= 12; ++m) {
    const double building =
        MonthOf({ResultPart::LightPart, ResultPart::AuxPart, ResultPart::ExtraEl, ResultPart::FanPart}, m) * perM2;
    const double coolMach = MonthOf({ResultPart::CoolMachWaterEl, ResultPart::CoolMachEl}, m) * perM2;
    double units = 0.0;
    for (Integer u = 1; supply && u <= supply->UnitNr; ++u) {
      const PrimärEnergiUnits* unit = Unit(u);
      if (unit && unit->FuelNr == 3) units += ToKwh(*unit, supply->EnergyMonth_CAL(0, 0, 3, u, m)) * unitScale;
    }
    // Heat no unit delivered, bought as direct electricity in the months it falls short.
    if (supply) units += static_cast<double>(supply->UncoveredHeatInMonth(m)) * unitScale;
    months[kCarrierBuildingEl][m] = building;
    months[kCarrierCoolMachEl][m] = coolMach;
    months[kCarrierElFuel3][m] = units;
    months[kCarrierCoolElectric][m] = electricCooling ? coolMach : 0.0;
    months[kCarrierCool][m] = electricCooling ? 0.0 : MonthOf({ResultPart::CoolTotal}, m) * perM2;
    // A month is not held at zero: building 100, chillers 20, solar cells 150 and units 10 give
    // -20.
    months[kCarrierEl][m] = building + (electricCooling ? coolMach : 0.0) -
                            MonthOf({ResultPart::SolCellPart}, m) * perM2 + units;
  }
  return months;
}

// Must agree with the fuel switch in SetEnergiResultat. Fuel 15 is booked under kCarrierFuel15
// and, through the last line, under a carrier not named here, such as the heat sum, but not under
// kCarrierOtherFuel.
bool HeatCarrierBooks(Integer carrier, Integer fuelNr) {
  if (fuelNr == -1) return false;
  if (carrier == kCarrierHeatFuel12) return fuelNr == 1 || fuelNr == 2;
  if (carrier == kCarrierFuel15) return fuelNr == 15;
  if (carrier == kCarrierOtherFuel) return fuelNr != 1 && fuelNr != 2 && fuelNr != 3 && fuelNr != 15;
  return fuelNr != 3;
}

// Cooling counts as bought when factor 1 is exactly 1, or factor 2 while HVACDAY is 1; otherwise
// factor 2 is ignored. The answer decides whether the chillers add to the bought electricity or
// the cooling is booked as a carrier of its own.
bool ElectricCooling() {
  const BvInput& bv = Bv();
  const bool bought = bv.Bv_CoolFactor[1] == 1.0f || (Bl().HVACDAY == 1 && bv.Bv_CoolFactor[2] == 1.0f);
  return !bought;
}

Single GetEne(Integer HeatingUnit, Integer Index) {
  const PrimärEnergiUnits* unit = Unit(HeatingUnit);
  if (!unit) return 0.0f;
  return ToKwh(*unit, MyPrimEnergy()->Energy(0, 0, Index, HeatingUnit));
}

// The second argument has no effect, and a unit without fuel gives 0.
Single GetEff(Integer HeatingUnit, Integer) {
  const PrimärEnergiUnits* unit = Unit(HeatingUnit);
  if (!unit || unit->FuelNr == -1) return 0.0f;
  // The unit's own peak: the supply's table sums its electric units by use (radiators, supply air,
  // hot water), not by fuel, so it is no unit's power.
  return ToKwh(*unit, unit->MaxPower_Tot.at(0, 0));
}

// Books the latest run under entry i. It reads the run's results, the supply and the input where
// they stand, so it must be called after the run and before another one replaces them. The last
// argument has no effect.
void SetEnergiResultat(TotalAnalysClass& a, Integer i, Integer /*m*/) {
  const bool electricCooling = ElectricCooling();
  const Single A = Bv().Bv_Totalyta;
  double el = static_cast<double>(Year(ResultPart::LightPart)) + Year(ResultPart::AuxPart) + Year(ResultPart::ExtraEl) +
              Year(ResultPart::FanPart);
  const BilledElectricity billed = BilledElectricityPowers(electricCooling, A);
  // Booked before the chillers and the solar cells change el: this carrier is the building's own
  // use, while the later sum is what it buys.
  analysis::EnergiResult(a, kCarrierBuildingEl, i) = Scaled(el, A);
  a.EffektResult(kCarrierBuildingEl, i) = Scaled(billed.building, A);
  const double coolEl = static_cast<double>(Year(ResultPart::CoolMachWaterEl)) + Year(ResultPart::CoolMachEl);
  const double coolElP = billed.chillers;
  if (electricCooling) el += coolEl;
  // The building's own solar cells, old or put up by a measure, lower what it buys in every case
  // alike, so a case is not credited with cells the building had before it, and a package keeps
  // those it took.
  el -= Year(ResultPart::SolCellPart);
  Single E1 = Scaled(el, A);

  // H, El, F15 and O gather energy in kWh by fuel; Hp, F15p and Op gather the billed power of the
  // same units in kW. Electric units have no such power sum: theirs comes from billed.
  Single H = 0, El = 0, F15 = 0, Hp = 0, F15p = 0, Op = 0;
  // Whole kWh, rounded at every addition; a Long holds what a building can buy.
  Long O = 0;
  // N remembers the fuel of the remaining units and X whether it is a single one: two units on 4
  // give 4, while units on 4 and 7 give N = -999 and X = -1, which a third unit does not undo.
  // Without such units X stays -1 too.
  Integer N = 0;
  Single X = -1.0f;
  ClearHeatMonths(a, i);
  if (Primärenergi* supply = MyPrimEnergy()) {
    for (Integer u = 1; u <= supply->UnitNr; ++u) {
      const PrimärEnergiUnits* unit = Unit(u);
      // A unit without fuel buys nothing, as the run counts it.
      if (!unit || unit->FuelNr == -1) continue;
      switch (unit->FuelNr) {
        case 1:
        case 2:
          H += GetEne(u, 3);
          Hp += AddUnitBilling(a, i, u);
          break;
        case 3:
          El += GetEne(u, 3);
          break;
        case 15:
          F15 += GetEne(u, 3);
          F15p += AddUnitBilling(a, i, u);
          break;
        default:
          if (N == 0) {
            N = unit->FuelNr;
            X = 0.0f;
          } else if (unit->FuelNr != N) {
            N = -999;
            X = -1.0f;
          }
          // Rounding each time can differ from rounding the sum: 10.4 twice gives 10, then 20.4
          // and so 20, where 20.8 would give 21.
          O = CLng(static_cast<double>(O) + GetEne(u, 3));
          Op += AddUnitBilling(a, i, u);
          break;
      }
    }
    // Heat no unit delivered is bought as direct electricity, as the run's costs buy it: an
    // undersized unit is no saving.
    El += supply->UncoveredHeat();
  }
  analysis::EnergiResult(a, kCarrierEl, i) = E1 + El;
  a.EffektResult(kCarrierEl, i) = Scaled(billed.bought, A);
  // Fuel 15 is bought heat as every fuel but electricity is, kept apart besides.
  analysis::EnergiResult(a, kCarrierHeat, i) = static_cast<Single>(O) + H + F15;
  a.EffektResult(kCarrierHeat, i) = Hp + Op + F15p;
  analysis::EnergiResult(a, kCarrierHeatFuel12, i) = H;
  a.EffektResult(kCarrierHeatFuel12, i) = Hp;
  analysis::EnergiResult(a, kCarrierElFuel3, i) = El;
  a.EffektResult(kCarrierElFuel3, i) = billed.heatSide;
  analysis::EnergiResult(a, kCarrierOtherFuel, i) = static_cast<Single>(O);
  a.EffektResult(kCarrierOtherFuel, i) = Op;
  // -999 means no remaining fuel or several. Both slots of this carrier hold a fuel number, so
  // they must not be summed or scaled as energy.
  const Single fuel = X == -1.0f ? -999.0f : static_cast<Single>(N);
  analysis::EnergiResult(a, kCarrierOtherFuelNr, i) = fuel;
  a.EffektResult(kCarrierOtherFuelNr, i) = fuel;
  analysis::EnergiResult(a, kCarrierMeanU, i) = CalcMeanUValue();
  // The side that does not apply is set to 0 and not skipped, since entry i may hold figures of an
  // earlier run.
  if (electricCooling) {
    analysis::EnergiResult(a, kCarrierCool, i) = 0.0f;
    a.EffektResult(kCarrierCool, i) = 0.0f;
    analysis::EnergiResult(a, kCarrierCoolElectric, i) = Scaled(coolEl, A);
    a.EffektResult(kCarrierCoolElectric, i) = Scaled(coolElP, A);
  } else {
    analysis::EnergiResult(a, kCarrierCool, i) = Scaled(Year(ResultPart::CoolTotal), A);
    a.EffektResult(kCarrierCool, i) = Scaled(Peak(ResultPart::CoolTotal), A);
    analysis::EnergiResult(a, kCarrierCoolElectric, i) = 0.0f;
    a.EffektResult(kCarrierCoolElectric, i) = 0.0f;
  }
  analysis::EnergiResult(a, kCarrierCoolMachEl, i) = Scaled(coolEl, A);
  a.EffektResult(kCarrierCoolMachEl, i) = Scaled(coolElP, A);
  analysis::EnergiResult(a, kCarrierSolarCells, i) = Scaled(Year(ResultPart::SolCellPart), A);
  a.EffektResult(kCarrierSolarCells, i) = Scaled(Peak(ResultPart::SolCellPart), A);
  analysis::EnergiResult(a, kCarrierFuel15, i) = F15;
  a.EffektResult(kCarrierFuel15, i) = F15p;
  SetCarrierMonths(a, i, RunCarrierMonths(A, 1.0));
}

// Carriers without months are skipped and keep what the entry held.
void SetCarrierMonths(TotalAnalysClass& a, Integer i, const CarrierMonths& months) {
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    if (!TotalAnalysClass::HasMonths(c)) continue;
    for (int m = 1; m <= 12; ++m) a.EnergiMånad(c, m, i) = static_cast<Single>(months[c][m]);
  }
}

namespace {

using T = TotalAnalysClass;
// Each saved family beside its value.
constexpr T::CarrierValue kSavedCarrierValues[][2] = {
    {T::EnergiResult, T::EnergiResultSpar},       {T::EnergiResultTot, T::EnergiResultTotSpar},
    {T::Besparing, T::BesparingSpar},             {T::BesparingTot, T::BesparingTotSpar},
    {T::EnergiBesparing, T::EnergiBesparingSpar}, {T::EnergiBesparingTot, T::EnergiBesparingTotSpar},
    {T::DriftKostnad, T::DriftKostnadSpar}};
constexpr T::EntryValue kSavedEntryValues[][2] = {
    {T::kostnad, T::KostnadSpar},         {T::KostnadTot, T::KostnadTotSpar},
    {T::Lönsamhet, T::LönsamhetSpar},     {T::LönsamhetTot, T::LönsamhetTotSpar},
    {T::IntRänta, T::IntRäntaSpar},       {T::IntRäntaTot, T::IntRäntaTotSpar},
    {T::Brukstid, T::BrukstidSpar},       {T::BruksTidTot, T::BruksTidTotSpar},
    {T::EnergiLönsamhet, T::EnergiLönsamhetSpar}, {T::EnergiLönsamhetTot, T::EnergiLönsamhetTotSpar}};

// from 0 copies the values into their saved copies, from 1 back.
void CopySaved(T& a, Integer i, int from) {
  // In each pair of the tables 0 is the value and 1 the saved copy, so one loop serves both
  // directions. Powers and months are not in the tables and choose their direction by from.
  const int to = 1 - from;
  for (int c = 0; c < T::kCarriers; ++c) {
    for (const auto& p : kSavedCarrierValues) a.Carrier(p[to], c, i) = a.Carrier(p[from], c, i);
  }
  for (const auto& p : kSavedEntryValues) a.Entry(p[to], i) = a.Entry(p[from], i);
  for (int c = 0; c < T::kCarriers; ++c) {
    Single& power = a.EffektResult(c, i);
    Single& saved = a.EffektResultSpar(c, i);
    if (from == 0) saved = power; else power = saved;
  }
  for (int m = 1; m <= 12; ++m) {
    Single& month = a.VärmeMånad(m, i);
    Single& saved = a.VärmeMånadSpar(m, i);
    if (from == 0) saved = month; else month = saved;
    for (int c = 0; c < T::kCarriers; ++c) {
      if (!T::HasMonths(c)) continue;
      Single& carrierMonth = a.EnergiMånad(c, m, i);
      Single& carrierSaved = a.EnergiMånadSpar(c, m, i);
      if (from == 0) carrierSaved = carrierMonth; else carrierMonth = carrierSaved;
    }
  }
}

}  // namespace

// An entry has room for one saved copy: a second save replaces the first.
void SparaResultat(TotalAnalysClass& a, Integer i) { CopySaved(a, i, 0); }

// Brings back whatever was saved last, so SparaResultat must have run for the same entry.
void ÅterställResultat(TotalAnalysClass& a, Integer i) { CopySaved(a, i, 1); }

// KeepEntry and PutEntry use the position in the tables as the index into EntryFigures; a family
// added to a table without room for it there stops the build here.
static_assert(std::size(kSavedCarrierValues) == EntryFigures::kCarrierFamilies);
static_assert(std::size(kSavedEntryValues) == EntryFigures::kEntryFamilies);

// Takes the values and not the saved copies, so a kept entry does not depend on SparaResultat.
EntryFigures KeepEntry(TotalAnalysClass& a, Integer i) {
  EntryFigures f;
  for (std::size_t p = 0; p < std::size(kSavedCarrierValues); ++p) {
    for (int c = 0; c < T::kCarriers; ++c) f.carriers[p][c] = a.Carrier(kSavedCarrierValues[p][0], c, i);
  }
  for (std::size_t p = 0; p < std::size(kSavedEntryValues); ++p) f.entries[p] = a.Entry(kSavedEntryValues[p][0], i);
  for (int c = 0; c < T::kCarriers; ++c) f.powers[c] = a.EffektResult(c, i);
  for (int m = 1; m <= 12; ++m) f.months[m] = a.VärmeMånad(m, i);
  for (int c = 0; c < T::kCarriers; ++c) {
    for (int m = 1; m <= 12 && T::HasMonths(c); ++m) f.carrierMonths[c][m] = a.EnergiMånad(c, m, i);
  }
  return f;
}

// The mirror of KeepEntry: what one takes the other must put back, at the same index. The saved
// copies of entry i are not touched.
void PutEntry(TotalAnalysClass& a, Integer i, const EntryFigures& f) {
  for (std::size_t p = 0; p < std::size(kSavedCarrierValues); ++p) {
    for (int c = 0; c < T::kCarriers; ++c) a.Carrier(kSavedCarrierValues[p][0], c, i) = f.carriers[p][c];
  }
  for (std::size_t p = 0; p < std::size(kSavedEntryValues); ++p) a.Entry(kSavedEntryValues[p][0], i) = f.entries[p];
  for (int c = 0; c < T::kCarriers; ++c) a.EffektResult(c, i) = f.powers[c];
  for (int m = 1; m <= 12; ++m) a.VärmeMånad(m, i) = f.months[m];
  for (int c = 0; c < T::kCarriers; ++c) {
    for (int m = 1; m <= 12 && T::HasMonths(c); ++m) a.EnergiMånad(c, m, i) = f.carrierMonths[c][m];
  }
}

}  // namespace qn7
