#include "economy/measures/pricing.h"

#include <algorithm>
#include <cmath>

#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/tariff_cost.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/energy_price.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/convert.h"

namespace qn7 {

using namespace analysis;

namespace {

std::string Upper(const std::string& text) {
  std::string u = text;
  for (std::size_t k = 0; k < u.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(u[k]);
    if (c < 0x80) {
      u[k] = static_cast<char>(std::toupper(c));
    } else if (c == 0xC3 && k + 1 < u.size()) {
      const unsigned char d = static_cast<unsigned char>(u[k + 1]);
      // å ä ö in UTF-8 are C3 A5, C3 A4, C3 B6; the capitals are 0x20 lower.
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) u[k + 1] = static_cast<char>(d - 0x20);
      ++k;
    }
  }
  return u;
}

// Heat priced by the production units that bought it, each by its own price or tariff on its
// own bought energy (a heat pump's electricity, a collector's sun and a unit without fuel are
// not heat bought). A year that differs from the run's (a manual measure, a package priced on the
// base case's supply) shares its energy and power among the units as the run shares them.
Single HeatSupplyPrice(TotalAnalysClass& a, Single POwer, Single Energy, Integer Unit, Integer carrier) {
  Primärenergi* supply = MyPrimEnergy();
  if (!supply) return a.PrisVärme * Energy;
  const auto taken = [&](Integer u) -> const PrimärEnergiUnits* {
    if (Unit != 0 && u != Unit) return nullptr;
    const PrimärEnergiUnits* unit = supply->UnitPtr(u).get();
    return unit && HeatCarrierBooks(carrier, unit->FuelNr) ? unit : nullptr;
  };
  double bought = 0.0, billed = 0.0;
  for (Integer u = 1; u <= supply->UnitNr; ++u) {
    if (const PrimärEnergiUnits* unit = taken(u)) {
      bought += GetEne(u, 3);
      billed += TariffBilledPower(unit->Price);
    }
  }
  // No heat bought by the units and none to price (a tariff's fees fall due all the same); heat
  // without a unit that bought it has no price of the supply's.
  const bool none = !(bought > 0.000001);
  if (none && Energy > 0.000001f) return a.PrisVärme * Energy;
  const double f = none ? 1.0 : Energy / bought;
  const double g = billed > 0.0 ? POwer / billed : 1.0;
  const bool asRun = std::fabs(f - 1.0) < 1e-6 && std::fabs(g - 1.0) < 1e-6;
  double cost = 0.0;
  for (Integer u = 1; u <= supply->UnitNr; ++u) {
    const PrimärEnergiUnits* unit = taken(u);
    if (!unit) continue;
    const PriceAdvanced& price = unit->Price;
    if (!PricedByTariff(price)) {
      cost += static_cast<double>(price.Value()) * supply->Energy(0, 0, 3, u) * f;
    } else if (asRun) {
      cost += TariffTotalCost(price);
    } else {
      cost += TariffCostOf(price, static_cast<Single>(TariffBilledPower(price) * g), static_cast<Single>(GetEne(u, 3) * f));
    }
  }
  return static_cast<Single>(cost);
}

// The months entry `Entry` bought, the heat's or those of electricity or cooling carrier
// `carrier`, for a tariff that prices each month at its season's price; none (the year spread
// evenly) without an entry or months of the carrier.
FixedTable<Single, Bounds<0, 12>> EntryMonths(TotalAnalysClass& a, bool heat, Integer carrier, Integer Entry) {
  FixedTable<Single, Bounds<0, 12>> months{};
  if (Entry < 0 || Entry >= TotalAnalysClass::kEntries || (!heat && !TotalAnalysClass::HasMonths(carrier))) return months;
  for (Integer m = 1; m <= 12; ++m) months(m) = heat ? a.VärmeMånad(m, Entry) : a.EnergiMånad(carrier, m, Entry);
  return months;
}

// What the building's own solar cells are worth to entry `i`: its electricity priced as it would
// be bought without them, month by month where the tariff prices months, less as it is bought
// (`bought`, the entry's priced electricity). The cells' months are what the building's own uses,
// electric cooling and electric units take before them.
Single SolarCellsWorth(TotalAnalysClass& a, Integer i, Single bought) {
  const Single cells = EnergiResult(a, kCarrierSolarCells, i);
  if (cells == 0.0f) return 0.0f;
  const Single energy = EnergiResult(a, kCarrierEl, i) + cells;
  if (a.PrisElVal == 1 || a.PrisElTaxeUseSystem != 1) return a.PrisEl * energy - bought;
  FixedTable<Single, Bounds<0, 12>> months{};
  if (i >= 0 && i < TotalAnalysClass::kEntries) {
    for (Integer m = 1; m <= 12; ++m)
      months(m) = a.EnergiMånad(kCarrierBuildingEl, m, i) + a.EnergiMånad(kCarrierCoolElectric, m, i) +
                  a.EnergiMånad(kCarrierElFuel3, m, i);
  }
  const Single power = a.EffektResult(kCarrierEl, i) + a.EffektResult(kCarrierSolarCells, i);
  return a.PrisElTaxeSystem().CostOf(power, energy, months) - bought;
}

}  // namespace

Single GetPrice(TotalAnalysClass& a, const std::string& EnergyType, Single POwer, Single Energy, Integer Unit, Integer,
                Integer, Integer, Single, Integer Entry, Integer Carrier) {
  const std::string kind = Upper(EnergyType);
  // The tariffs write their result members, so the caller's thread alone prices.
  if (kind == "VÄRME") {
    if (a.PrisVärmeVal == 1) return HeatSupplyPrice(a, POwer, Energy, Unit, Carrier);
    if (a.PrisVärmeTaxeUseSystem == 1) return a.PrisVärmeTaxeSystem().CostOf(POwer, Energy, EntryMonths(a, true, Carrier, Entry));
    return a.PrisVärme * Energy;
  }
  // Only heat has a supply of its own to take a price from. A seasonal tariff prices each month
  // of what the entry bought at its season's price, as it does the heat.
  if (kind == "EL") {
    if (a.PrisElVal == 1) {
      MsgBox("Cant use existing price!", vbOKOnly);
    } else if (a.PrisElTaxeUseSystem == 1) {
      return a.PrisElTaxeSystem().CostOf(POwer, Energy, EntryMonths(a, false, Carrier, Entry));
    }
    return a.PrisEl * Energy;
  }
  if (kind == "KYLA") {
    if (a.PrisKylaVal == 1) {
      MsgBox("Cant use existing price!", vbOKOnly);
    } else if (a.PrisKylaTaxeUseSystem == 1) {
      return a.PrisKylaTaxeSystem().CostOf(POwer, Energy, EntryMonths(a, false, Carrier, Entry));
    }
    return a.PrisKyla * Energy;
  }
  return 0.0f;
}

bool AnalysisPricesAllZero(const TotalAnalysClass& a) {
  const bool heat = a.PrisVärmeVal == 1 || a.PrisVärmeTaxeUseSystem == 1 || a.PrisVärme != 0.0f;
  const bool el = a.PrisElTaxeUseSystem == 1 || a.PrisEl != 0.0f;
  const bool cool = a.PrisKylaTaxeUseSystem == 1 || a.PrisKyla != 0.0f;
  return !heat && !el && !cool;
}

Single GetPriceOfSaving(TotalAnalysClass& a, const std::string& EnergyType, Single Power_Before, Single Power_After,
                        Single Energy_Before, Single Energy_After, Integer Unit, Integer H, Integer V, Integer W,
                        Single OldPrice, Integer EntryBefore, Integer EntryAfter, Integer Carrier) {
  const Single before =
      (Upper(EnergyType) == "VÄRME" && a.PrisVärmeVal == 1)
          ? OldPrice
          : GetPrice(a, EnergyType, Power_Before, Energy_Before, Unit, H, V, W, OldPrice, EntryBefore, Carrier);
  const Single after = GetPrice(a, EnergyType, Power_After, Energy_After, Unit, H, V, W, OldPrice, EntryAfter, Carrier);
  return before - after;
}

namespace {

// The carriers a run reads apart (the heat by fuel, the building's own electricity) follow a
// manual change of their whole, so that what is bought and saved of each agrees with the whole.
void ManualChangeOfParts(TotalAnalysClass& a, int carrier, Integer i, Single before, Single after) {
  if (before == after) return;
  if (carrier == kCarrierHeat) {
    // The change is shared by the heat's own fuels in proportion to what each buys; the electric
    // units' electricity is electricity bought, which a saving of heat bought leaves as it is.
    constexpr int kFuels[] = {kCarrierHeatFuel12, kCarrierOtherFuel, kCarrierFuel15};
    double bought = 0.0;
    for (int c : kFuels) bought += EnergiResult(a, c, i);
    if (bought <= 0.0) return;
    const double change = static_cast<double>(before) - after;
    for (int c : kFuels) {
      Single& part = EnergiResult(a, c, i);
      part = static_cast<Single>(std::max(0.0, part - change * part / bought));
    }
  } else if (carrier == kCarrierEl) {
    Single& building = EnergiResult(a, kCarrierBuildingEl, i);
    building = std::max(0.0f, building - (before - after));
  }
}

}  // namespace

void SetManuellÅtgärd(TotalAnalysClass& a, Integer i, Integer j) {
  TotalAnalysÅtgärdClass& measure = a.Åtgärd(j);
  if (measure.typ != 1) return;
  const Single A = Bv().Bv_Totalyta;
  struct Change {
    int carrier;
    int part;
    Integer amount;
    Integer kind;
    Single* sum;
  };
  const Change changes[] = {{1, 0, 2, 6, &a.MEA}, {2, 1, 1, 5, &a.MVA}, {3, 2, 3, 7, nullptr}};
  for (const Change& ch : changes) {
    const std::string kind = measure.Data(ch.kind);
    Single& E = EnergiResult(a, ch.carrier, i);
    const Single before = E;
    if (kind == "0" || kind == "1" || kind == "2") {
      const double x = CDbl(measure.Data(ch.amount));
      Single& manual = a.ManuellEnergi(ch.part, i, j);
      if (kind == "0") {
        manual = static_cast<Single>(1.0 - x * 0.01);
        E = manual * E;
        if (ch.sum) *ch.sum += static_cast<Single>(x * E * 0.01);
      } else {
        const double amount = kind == "1" ? x * 1000.0 : x * A;
        E = static_cast<Single>(E - amount);
        manual = static_cast<Single>(amount);
        if (ch.sum) *ch.sum += static_cast<Single>(amount);
      }
    }
    if (E < 0.0f) E = 0.0f;
    ManualChangeOfParts(a, ch.carrier, i, before, E);
  }
}

void SetEkonomiResultat(TotalAnalysClass& a, Integer i, Integer r, Single Cost, Integer m) {
  SetEnergiResultat(a, i, m);
  PriceEntry(a, i, r, Cost, m);
}

void PriceEntry(TotalAnalysClass& a, Integer i, Integer r, Single Cost, Integer m) {
  a.MVA = 0.0f;
  a.MEA = 0.0f;
  EnergiResult(a, 4, i) = 0.0f;
  // Manual measures taken into the package at an earlier step than this entry's, step by step,
  // and then the entry's own: a measure in percent takes its share of what those before it left.
  for (Integer step = 1; step < i; ++step) {
    for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
      if (a.TotalAnalysOrdning(j) == step && a.Åtgärd(j).typ == 1) SetManuellÅtgärd(a, i, j);
    }
  }
  if (m > 0) {
    TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
    const Integer g = measure.KombinationsIndex;
    if (g != 0 && CDbl(a.GruppStatus(2, g)) != 1.0) {
      for (Integer j = 1; j <= a.AntalÅtgärder; ++j) {
        if (a.Åtgärd(j).KombinationsIndex == g && a.Åtgärd(j).typ == 1) SetManuellÅtgärd(a, i, j);
      }
    } else if (measure.typ == 1) {
      SetManuellÅtgärd(a, i, m);
    }
  }
  for (Integer j = 1; j < i; ++j) {
    const Integer slot = a.ValdÅtgärd(j);
    if (slot >= 0 && slot < TotalAnalysClass::kSlots && a.HasÅtgärd(slot) && a.Åtgärd(slot).typ == 1) {
      for (int c : {1, 2, 3, 5}) {
        if (EnergiResult(a, c, i) < 0.0f) EnergiResult(a, c, i) = 0.0f;
      }
    }
  }
  EnergiResult(a, 0, i) = EnergiResult(a, 2, i) + EnergiResult(a, 1, i) + EnergiResult(a, 3, i) + EnergiResult(a, 4, i);

  auto running = [&](int c, const char* kind, Integer h) {
    DriftKostnad(a, c, i) = GetPrice(a, kind, a.EffektResult(c, i), EnergiResult(a, c, i), 0, h, h, h, 0.0f, i, c);
  };
  running(5, "El", 0);
  running(1, "El", 0);
  running(2, "Värme", 1);
  running(3, "Kyla", 0);
  DriftKostnad(a, 4, i) = 0.0f;
  DriftKostnad(a, 0, i) = DriftKostnad(a, 2, i) + DriftKostnad(a, 1, i) + DriftKostnad(a, 3, i) + DriftKostnad(a, 4, i);
  running(11, "Värme", 1);
  running(12, "El", 0);
  running(13, "El", 0);
  running(14, "El", 0);
  // The other fuels and fuel 15 are heat bought as fuels 1 and 2 are: their rows are costs.
  running(kCarrierOtherFuel, "Värme", 1);
  running(kCarrierFuel15, "Värme", 1);
  DriftKostnad(a, kCarrierSolarCells, i) = SolarCellsWorth(a, i, DriftKostnad(a, kCarrierEl, i));

  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    EnergiBesparing(a, c, i) = i >= 1 ? EnergiResult(a, c, r) - EnergiResult(a, c, i) : 0.0f;
  }
  auto saving = [&](int c, const char* kind, Integer h, Single oldPrice) {
    Besparing(a, c, i) = GetPriceOfSaving(a, kind, a.EffektResult(c, r), a.EffektResult(c, i), EnergiResult(a, c, r),
                                          EnergiResult(a, c, i), 0, h, h, h, oldPrice, r, i, c);
  };
  saving(1, "El", 0, 0.0f);
  saving(2, "Värme", 1, DriftKostnad(a, 2, r));
  saving(3, "Kyla", 0, 0.0f);
  Besparing(a, 4, i) = 0.0f;
  saving(5, "El", 0, 0.0f);
  const Single ownRunning = m > 0 ? NormDriftKostnad(a.Åtgärd(m)) : 0.0f;
  Besparing(a, 0, i) = Besparing(a, 2, i) + Besparing(a, 1, i) + Besparing(a, 3, i) + Besparing(a, 4, i) - ownRunning;
  saving(11, "Värme", 1, DriftKostnad(a, 11, r));
  saving(12, "El", 0, 0.0f);
  saving(13, "El", 0, 0.0f);
  saving(14, "El", 0, 0.0f);
  saving(kCarrierOtherFuel, "Värme", 1, DriftKostnad(a, kCarrierOtherFuel, r));
  saving(kCarrierFuel15, "Värme", 1, DriftKostnad(a, kCarrierFuel15, r));
  // More worth of the cells is the saving: the electricity they spare the building.
  Besparing(a, kCarrierSolarCells, i) =
      i >= 1 ? DriftKostnad(a, kCarrierSolarCells, i) - DriftKostnad(a, kCarrierSolarCells, r) : 0.0f;
  KostnadTot(a, i) = 0.0f;
  if (i == 0) {
    kostnad(a, 0) = 0.0f;
    Lönsamhet(a, 0) = 0.0f;
    IntRänta(a, 0) = 0.0f;
    Brukstid(a, 0) = 0.0f;
    EnergiLönsamhet(a, 0) = 0.0f;
    return;
  }
  kostnad(a, i) = Cost;
  if (Cost == 0.0f) {
    for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
      BesparingTot(a, c, i) = 0.0f;
      EnergiBesparingTot(a, c, i) = 0.0f;
      for (Integer k = 1; k <= i; ++k) {
        BesparingTot(a, c, i) += Besparing(a, c, k);
        EnergiBesparingTot(a, c, i) += EnergiBesparing(a, c, k);
      }
    }
  }
  // A free measure is judged by what it saves itself, not by the steps before it: saving, it is
  // the best there is; losing, it never repays.
  Lönsamhet(a, i) = MeasureProfitability(Cost, Besparing(a, 0, i));
  EnergiLönsamhet(a, i) = MeasureProfitability(Cost, EnergiBesparing(a, 0, i));
  IntRänta(a, i) = MeasureRate(Cost, Besparing(a, 0, i), Brukstid(a, i));
  if (Cost != 0.0f && i == 1) IntRäntaTot(a, 1) = IntRänta(a, 1);
}

}  // namespace qn7
