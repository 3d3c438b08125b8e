// Small operations on demand-shaped matrices, the writes of the heat-generation table, the
// end-of-run sums and the solar-cell, electric-heat and power members of the heat supply.
#include <algorithm>

#include "runtime/convert.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

namespace {

constexpr Integer kSumsSolarCollectorType = 3;
constexpr Integer kSumsElectricityFuel = 3;
// The last index of the one numbering over all solar-cell consumers.
constexpr Integer kSumsLastSolcellerProd = 86;

}  // namespace

// ---- Matrices -------------------------------------------------------------------------------------

void Primärenergi::Const_Mat(DemandMatrix& A, Single v) {
  for (int j = 1; j <= 2; ++j)
    for (int c = 1; c <= 3; ++c) A(j, c) = v;
}

void Primärenergi::Add_Mat(DemandMatrix& A, const DemandMatrix& B) {
  for (int j = 1; j <= 2; ++j)
    for (int c = 1; c <= 3; ++c) A(j, c) += B(j, c);
}

void Primärenergi::PartOfB_Mat(DemandMatrix& A, const DemandMatrix& B, const DemandMatrix& C) {
  for (int j = 1; j <= 2; ++j)
    for (int c = 1; c <= 3; ++c) A(j, c) = B(j, c) * C(j, c);
}

void Primärenergi::ZonPart_Mat(DemandMatrix& A, const DemandMatrix& B, const DemandMatrix& C, Integer z) const {
  CheckSubscript(z, 1, kMaxZones);
  for (int j = 1; j <= 2; ++j)
    for (int c = 1; c <= 3; ++c) A(j, c) = B(j, c) + ZoneSize(z, c) * C(j, c);
}

void Primärenergi::ZonEnabled_Mat(DemandMatrix& A, DemandMatrix& B, const DemandMatrix& C, Integer u, Integer z) const {
  CheckSubscript(z, 1, kMaxZones);
  CheckSubscript(u, 1, kMaxUnits);
  for (int j = 1; j <= 2; ++j)
    for (int c = 1; c <= 3; ++c) {
      A(j, c) = static_cast<Single>(ZoneCrossValue(z, c, u)) * C(j, c);
      B(j, c) = C(j, c) - A(j, c);
    }
}

void Primärenergi::ZonAdd_Mat(DemandMatrix& A, const DemandMatrix& B, const DemandMatrix& C) {
  for (int j = 1; j <= 2; ++j)
    for (int c = 1; c <= 3; ++c) A(j, c) = B(j, c) + C(j, c);
}

// ---- Heat-generation table ------------------------------------------------------------------------

void Primärenergi::Equal_KVI_HEATGEN_123(Integer u, Integer T, const DemandMatrix& M) {
  HeatGenTable& t = runTables().KVI_HEATGEN;
  for (int c = 1; c <= 3; ++c) {
    t.at(u, c, T) = M(1, c);
    t.at(u, c + 6, T) = M(2, c);
  }
}

void Primärenergi::Equal_KVI_HEATGEN_456(Integer u, Integer T, const DemandMatrix& M) {
  HeatGenTable& t = runTables().KVI_HEATGEN;
  for (int c = 1; c <= 3; ++c) {
    t.at(u, c + 3, T) = M(1, c);
    t.at(u, c + 9, T) = M(2, c);
  }
}

void Primärenergi::Add_KVI_HEATGEN_123(Integer u, Integer T, const DemandMatrix& M) {
  HeatGenTable& t = runTables().KVI_HEATGEN;
  for (int c = 1; c <= 3; ++c) {
    t.at(u, c, T) += M(1, c);
    t.at(u, c + 6, T) += M(2, c);
  }
}

void Primärenergi::Add_KVI_HEATGEN_456(Integer u, Integer T, const DemandMatrix& M) {
  HeatGenTable& t = runTables().KVI_HEATGEN;
  for (int c = 1; c <= 3; ++c) {
    t.at(u, c + 3, T) += M(1, c);
    t.at(u, c + 9, T) += M(2, c);
  }
}

// ---- Solar cells, electric heat and power ------------------------------------------------------

void Primärenergi::MaxPower_Zero() {
  MaxPower_Electric.Fill(0.0f);
  MaxPower_Tot.Fill(0.0f);
  InstalledElectricPower = 0.0f;
}

namespace {

constexpr Integer kSolarCellHeater = 14;

const PrimärEnergiUnits* FirstSolarCellUnit(const Primärenergi& supply) {
  for (Integer u = 1; u <= supply.UnitNr && u <= kMaxUnits; ++u)
    if (supply.HasUnit(u) && supply.Unit(u).Heater_Nr == kSolarCellHeater) return &supply.Unit(u);
  return nullptr;
}

}  // namespace

Integer Primärenergi::Solceller_Export() const {
  const PrimärEnergiUnits* cells = FirstSolarCellUnit(*this);
  return cells != nullptr ? cells->Solceller_Export : Integer{0};
}

Integer* Primärenergi::SolcellerProdSetting(Integer i) {
  if (i < 0) Raise(Err::SubscriptOutOfRange);
  if (i == 0) {
    // The export choice is the first solar-cell unit's; without one there is none to set.
    const PrimärEnergiUnits* cells = FirstSolarCellUnit(*this);
    return cells != nullptr ? &const_cast<PrimärEnergiUnits*>(cells)->Solceller_Export : nullptr;
  }
  Integer* const consumers[] = {nullptr,
                                &Solceller_YearAcumulate, &Solceller_ProdToLight_U,
                                &Solceller_ProdToLight_B, &Solceller_ProdToAux_U,   &Solceller_ProdToAux_B,
                                &Solceller_ProdToExtra_U, &Solceller_ProdToExtra_B, &Solceller_ProdToCool_A,
                                &Solceller_ProdToCool_W,  &Solceller_ProdToFan};
  if (i <= 10) return consumers[i];
  if (i == 11 || i > kSumsLastSolcellerProd) return nullptr;
  if (i <= 36) return &Solceller_ProdToRad(i - 11);
  if (i <= 61) return &Solceller_ProdToVent(i - 36);
  return &Solceller_ProdToHotWater(i - 61);
}

Integer Primärenergi::Solceller_Prod(Integer i) const {
  if (i > kSumsLastSolcellerProd) return -1;
  const Integer* setting = const_cast<Primärenergi*>(this)->SolcellerProdSetting(i);
  return setting != nullptr ? *setting : Integer{0};
}

void Primärenergi::Solceller_Prod_(Integer i, Single value) {
  Integer* setting = SolcellerProdSetting(i);
  if (setting != nullptr) *setting = CInt(value);
}

Integer Primärenergi::Solceller_Use_HeatMax() {
  Integer n = 0;
  for (Integer u = 1; u <= UnitNr; ++u) {
    const PrimärEnergiUnits& unit = Unit(u);
    if (unit.FuelNr != kSumsElectricityFuel) continue;
    const Integer uses[4] = {0, unit.DoRad, unit.DoVent, unit.DoWater};
    for (Integer consumer = 1; consumer <= 3; ++consumer) {
      if (uses[consumer] == 0) continue;
      ++n;
      Solceller_Use_Heat.at(n, 1) = u;
      Solceller_Use_Heat.at(n, 2) = consumer;
    }
  }
  return n;
}

Integer Primärenergi::Solceller_Use_HeatGet(Integer n) const {
  const Integer u = Solceller_Use_Heat.at(n, 1);
  switch (Solceller_Use_Heat.at(n, 2)) {
    case 1:
      return Solceller_ProdToRad.at(u);
    case 2:
      return Solceller_ProdToVent.at(u);
    case 3:
      return Solceller_ProdToHotWater.at(u);
    default:
      return 0;
  }
}

Integer Primärenergi::Energy_Demand(Single /*Spare*/, Integer T, Integer UserDay, Integer DayPart, Integer Kind) const {
  if (Kind == 0) return Solceller_Export();
  if (Kind == 1) return Solceller_YearAcumulate;
  if (Kind > kSumsLastSolcellerProd) return -1;
  if (Kind < 0 || Kind > 10) return 0;

  const GainsByClass& gains = balanceTables().Lv_PowerSet;
  const int component = Kind <= 3 ? 1 : 3;
  const EnergyDemandSettings settings = energyDemandSettingsHook() ? energyDemandSettingsHook()() : EnergyDemandSettings{};
  double v;
  if (settings.twoUserDays) {
    v = UserDay == 0 ? 5.0 / 7.0 * gains.at(1, component, DayPart, T) + 2.0 / 7.0 * gains.at(2, component, DayPart, T)
                     : static_cast<double>(gains.at(UserDay, component, DayPart, T));
  } else {
    v = gains.at(1, component, DayPart, T);
  }
  // Percentages of property electricity: the user's part is the rest.
  double propertyShare = 0.0;
  if (Kind <= 3)
    propertyShare = settings.Fastighetsel_Belysning_Andel / 100.0;
  else if (Kind <= 5)
    propertyShare = settings.Fastighetsel_Maskiner_Andel / 100.0;
  else if (Kind <= 7)
    propertyShare = settings.Fastighetsel_Extra_Andel / 100.0;
  double result = v;
  if (Kind <= 7) result = Kind % 2 == 0 ? (1.0 - propertyShare) * v : propertyShare * v;
  return CInt(result);
}

std::function<EnergyDemandSettings()>& energyDemandSettingsHook() {
  static std::function<EnergyDemandSettings()> hook;
  return hook;
}

// ---- End-of-run sums ---------------------------------------------------------------------------

namespace {

// Part 0 and consumer 0 of a (part, consumer) block of kinds 1..3 formed again from parts 1, 2 and
// consumers 1..3.
template <class Cell>
void SumPartsAndConsumers(Cell&& cell) {
  for (int k = 1; k <= 3; ++k) {
    for (int p = 1; p <= 2; ++p) cell(p, 0, k) = cell(p, 1, k) + cell(p, 2, k) + cell(p, 3, k);
    for (int c = 0; c <= 3; ++c) cell(0, c, k) = cell(1, c, k) + cell(2, c, k);
  }
}

}  // namespace

void Primärenergi::SumEnergy() {
  for (Integer b = 1; b <= UnitNr; ++b) {
    const PrimärEnergiUnits& collector = Unit(b);
    if (collector.Heater_TypeNr != kSumsSolarCollectorType || collector.SolarOptimation != 1.0f ||
        !(SolarSurplusEnergy(0, b) > 0.0f))
      continue;
    // A collector for hot water alone: what it was offered for the radiators and the air is none
    // of its use.
    for (int k = 1; k <= 3; ++k)
      for (int p = 0; p <= 2; ++p)
        for (int c = 1; c <= 2; ++c) {
          EnergyTable(p, c, k, b) = 0.0f;
          for (int m = 1; m <= 12; ++m) EnergyMonthTable(p, c, k, b, m) = 0.0f;
        }
    // The store carries the sun a class could not use to the month's other classes: the month's
    // surplus takes over hot water the units after the collector delivered that month, the last
    // unit first. Their delivered heat, bought energy and offered need shrink by the same share
    // in each part of day, and what they no longer deliver the collector does: each kWh of hot
    // water is delivered once.
    // With heating zones only the hot water of the zones the collector serves is its to take.
    const bool zoned = UseZone == 1;
    const Integer zones = zoned ? std::clamp<Integer>(ZoneNrOf, 0, kMaxZones) : 0;
    Single handed = 0.0f;
    for (int m = 1; m <= 12; ++m) {
      Single& surplus = SolarSurplusEnergy(m, b);
      for (Integer g = UnitNr; surplus > 0.0f && g > b; --g) {
        const Single unitWater = EnergyMonthTable(0, 3, 2, g, m);
        Single water = zoned ? 0.0f : unitWater;
        for (Integer z = 1; z <= zones; ++z)
          if (ZoneCrossValue(z, 3, b) == 1) water += ZoneWaterMonth(m, z, g);
        water = std::min(water, unitWater);
        if (!(water > 0.0f)) continue;
        const Single taken = std::min(surplus, water);
        const Single share = taken / unitWater;
        for (Integer z = 1; z <= zones; ++z)
          if (ZoneCrossValue(z, 3, b) == 1) ZoneWaterMonth(m, z, g) *= 1.0f - taken / water;
        for (int p = 1; p <= 2; ++p) {
          for (int k = 1; k <= 3; ++k) {
            Single& month = EnergyMonthTable(p, 3, k, g, m);
            const Single less = month * share;
            month -= less;
            Single& year = EnergyTable(p, 3, k, g);
            year = std::max(0.0f, year - less);
            if (k == 2) {
              EnergyMonthTable(p, 3, 2, b, m) += less;
              EnergyTable(p, 3, 2, b) += less;
            }
          }
        }
        surplus -= taken;
        handed += taken;
        SumPartsAndConsumers([&](int p, int c, int k) -> Single& { return EnergyMonthTable(p, c, k, g, m); });
      }
      SumPartsAndConsumers([&](int p, int c, int k) -> Single& { return EnergyMonthTable(p, c, k, b, m); });
    }
    // What no later unit's hot water could take stays with the store for the next user day.
    SolarSurplusEnergy(0, b) = std::max(0.0f, SolarSurplusEnergy(0, b) - handed);
  }
  SumEnergySum();
}

void Primärenergi::SumEnergySum() {
  for (int p = 1; p <= 2; ++p)
    UncoveredHeatDemand(p, 0) = UncoveredHeatDemand(p, 1) + UncoveredHeatDemand(p, 2) + UncoveredHeatDemand(p, 3);
  for (int c = 0; c <= 3; ++c) UncoveredHeatDemand(0, c) = UncoveredHeatDemand(1, c) + UncoveredHeatDemand(2, c);
  for (int p = 1; p <= 2; ++p)
    UncoveredHeatEnergy(p, 0) = UncoveredHeatEnergy(p, 1) + UncoveredHeatEnergy(p, 2) + UncoveredHeatEnergy(p, 3);
  for (int c = 0; c <= 3; ++c) UncoveredHeatEnergy(0, c) = UncoveredHeatEnergy(1, c) + UncoveredHeatEnergy(2, c);

  for (Integer u = 1; u <= UnitNr; ++u) {
    // Solar cells give no heat; the type test keeps such a unit out of the sums.
    if (Unit(u).Heater_TypeNr == 14) continue;
    for (int k = 1; k <= 3; ++k) {
      for (int p = 1; p <= 2; ++p)
        EnergyTable(p, 0, k, u) = EnergyTable(p, 1, k, u) + EnergyTable(p, 2, k, u) + EnergyTable(p, 3, k, u);
      for (int c = 0; c <= 3; ++c) EnergyTable(0, c, k, u) = EnergyTable(1, c, k, u) + EnergyTable(2, c, k, u);
    }
  }
}

}  // namespace qn7
