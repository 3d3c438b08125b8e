/*
 * Applies typed and fetched values to one alternative of a MultiCalkyl. Typed values go through
 * Slot, which maps a box to its field, and then start the copies that box calls for. Fetched
 * values arrive as a ComparisonFetchSources, which CurrentFetchSources gathers from the program's
 * state and FetchAlternative turns into energies and prices without reading that state itself.
 * Heat can be stored in three forms: energy with a price, a cost typed directly behind a mark in
 * the energy field, or a yearly cost held as energy at price 1.
 */
#include "economy/comparison_entries.h"

#include <cmath>

#include "model/economy/tariff_cost.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/energy_price.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/production_unit.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

using B = ComparisonBox;

// Returns a reference, so one mapping serves each store. InvestCost leaves the switch and is
// handled by the last line, which gives every path a return value.
Single& Slot(MultiCalkyl& c, B box, int i) {
  switch (box) {
    case B::energivh: return c.energivh(i);
    case B::EnergyCostH: return c.EnergyCostH(i);
    case B::PriceChangeH: return c.EnergiprisökningH(i);
    case B::kostnadh: return c.kostnadh(i);
    case B::energivE: return c.energivE(i);
    case B::EnergyCostE: return c.EnergyCostE(i);
    case B::PriceChangeE: return c.EnergiprisökningE(i);
    case B::kostnadE: return c.kostnadE(i);
    case B::energivC: return c.energivC(i);
    case B::EnergyCostC: return c.EnergyCostC(i);
    case B::PriceChangeC: return c.EnergiprisökningC(i);
    case B::kostnadC: return c.kostnadC(i);
    case B::PriceChangeF: return c.EnergiprisökningF(i);
    case B::kostnadt: return c.kostnadt(i);
    case B::InterestRate: return c.Kalkylränta(i);
    case B::Period: return c.Kalkylperiod(i);
    case B::InvestCost: break;
  }
  return c.InvestCost(i);
}

// The yearly cost box of a carrier typed directly: its energy kept for "back", then the mark.
void TypeCostDirectly(Single& energy, Single& kept) {
  // Typing a cost twice must not save the mark as if it were energy. With energy 40, the first
  // entry keeps 40 and sets the mark; the second finds the mark and leaves 40 in place.
  if (energy != kCostTypedDirectly) kept = energy;
  energy = kCostTypedDirectly;
}

}  // namespace

const std::array<ComparisonBoxInfo, kComparisonBoxCount>& ComparisonBoxes() {
  // The rows stand in the order of the enum, so a box's enum value is also its index here.
  static const std::array<ComparisonBoxInfo, kComparisonBoxCount> boxes = {{
      {B::energivh, "energivh", true},
      {B::EnergyCostH, "EnergyCostH", true},
      {B::PriceChangeH, "EnergiprisökningH", true},
      {B::kostnadh, "kostnadh", false},
      {B::energivE, "energivE", true},
      {B::EnergyCostE, "EnergyCostE", true},
      {B::PriceChangeE, "EnergiprisökningE", false},
      {B::kostnadE, "kostnadE", false},
      {B::energivC, "energivC", true},
      {B::EnergyCostC, "EnergyCostC", true},
      {B::PriceChangeC, "EnergiprisökningC", false},
      {B::kostnadC, "kostnadC", false},
      {B::PriceChangeF, "EnergiprisökningF", false},
      {B::kostnadt, "kostnadt", false},
      {B::InterestRate, "Kalkylränta", false},
      {B::Period, "Kalkylperiod", false},
      {B::InvestCost, "InvestCost", false},
  }};
  return boxes;
}

void StorePlainValue(MultiCalkyl& calk, ComparisonBox box, int i, Single value) { Slot(calk, box, i) = value; }

void StoreEnteredValue(MultiCalkyl& calk, ComparisonBox box, int i, Single value, BackEnergyTable& back) {
  // The bounds-checked lookup runs for every box, so an i outside the table throws before anything
  // in calk has changed.
  BackEnergyRecord& kept = back.at(static_cast<std::size_t>(i));
  switch (box) {
    case B::kostnadh: TypeCostDirectly(calk.energivh(i), kept.heat); break;
    case B::kostnadE: TypeCostDirectly(calk.energivE(i), kept.electricity); break;
    case B::kostnadC: TypeCostDirectly(calk.energivC(i), kept.cooling); break;
    default: break;
  }
  // The store has to come before the second switch, since the copies made there start from
  // alternative i's new value.
  Slot(calk, box, i) = value;
  switch (box) {
    case B::EnergyCostH:
      if (calk.EqualEnergyprice != 0) calk.SetSameEnergyCost(i);
      break;
    case B::EnergyCostE:
    case B::EnergyCostC: calk.SetSameEnergyCost(i); break;
    case B::PriceChangeH:
    case B::PriceChangeE:
    case B::PriceChangeC:
    case B::PriceChangeF: calk.SetSameEqualRealPriceAlternation(i); break;
    default: break;
  }
}

// The kept energy isn't cleared, so restoring twice gives the same value, and a carrier whose cost
// was never typed gets the table's initial 0. A carrier outside 0..2 changes nothing.
void RestoreEnergy(MultiCalkyl& calk, int carrier, int i, const BackEnergyTable& back) {
  const BackEnergyRecord& kept = back.at(static_cast<std::size_t>(i));
  if (carrier == 0) calk.energivh(i) = kept.heat;
  if (carrier == 1) calk.energivE(i) = kept.electricity;
  if (carrier == 2) calk.energivC(i) = kept.cooling;
}

Single ResultEnergyAsMWh(double whPerSquareMetre, Single floorArea) {
  // For example 12345.67 Wh per m² over 100 m² is 1234567 Wh, floored to 1234 kWh and returned as
  // 1.234 MWh. The product is taken in double, so the floor works on more digits than a Single
  // holds.
  const double wh = whPerSquareMetre * static_cast<double>(floorArea);
  return static_cast<Single>(std::floor(wh / 1000.0) / 1000.0);
}

namespace {

// With equal prices every alternative carries the fetched one: Calc would give them A's.
void SetFetchedHeatPrice(MultiCalkyl& calk, int i, Single price) {
  calk.EnergyCostH(i) = price;
  if (calk.EqualEnergyprice == 1)
    for (int k = 0; k < MultiCalkyl::kAlternatives; ++k) calk.EnergyCostH(k) = price;
}

// A unit's price per unit of its energy as kr/kWh, for the energy units; none for a fuel's own.
std::optional<Single> PricePerKWh(const std::string& sort, Single price) {
  if (sort == "wh") return price * 1000.0f;
  if (sort == "kwh") return price;
  if (sort == "mwh") return price / 1000.0f;
  if (sort == "gwh") return price / 1000000.0f;
  return std::nullopt;
}

}  // namespace

// Runs in two stages: a starting heat price, then the energies, where the fetch option may replace
// that price. A FetchOption other than 0 or 1 still fills electricity and cooling but leaves the
// heat energy alone. Writes to `settings` and to EqualEnergyprice outlast the call and affect the
// next fetch.
ComparisonFetchOutcome FetchAlternative(MultiCalkyl& calk, int i, const ComparisonFetchSources& sources,
                                        ComparisonFetchSettings& settings) {
  ComparisonFetchOutcome outcome;
  calk.EnergyCostHPrim(i) = 0.0f;
  if (calk.EqualEnergyprice == 1) {
    // With equal prices on, the price is read from entry 4, and entry 4 itself reads from entry 0,
    // so no entry copies itself.
    calk.EnergyCostH(i) = calk.EnergyCostH(i == 4 ? 0 : 4);
  } else if (settings.CostSame == 1) {
    calk.EnergyCostH(i) = sources.unitsHeatPrice.value_or(settings.EnergyCostHeat);
  }
  const Single electricity = ResultEnergyAsMWh(sources.electricity, sources.floorArea);
  calk.energivE(i) = electricity;
  calk.energivC(i) = ResultEnergyAsMWh(sources.coolingDistrict + sources.coolingWaterDistrict, sources.floorArea);
  if (calk.FetchOption == 0) {
    calk.energivh(i) = ResultEnergyAsMWh(sources.totalHeat, sources.floorArea);
    outcome.heatUnitsInMWh = true;
    // The heat the building uses at the price the prices window states, not at a typed 1 kr/kWh.
    if (sources.unitsHeatPrice) SetFetchedHeatPrice(calk, i, *sources.unitsHeatPrice);
  } else if (calk.FetchOption == 1) {
    // Several units can have different prices and energy units, so their energies can't be added.
    // The summed cost is stored as energy at price 1 instead: costs of 1200.4 and 800.3 give 2001
    // at 1. The outcome's MWh flag stays false, because the row then holds money.
    if (sources.units.size() > 1) {
      double sum = 0;
      // Each unit at what it costs, a tariff's fees with its energy.
      for (const ComparisonFetchUnit& u : sources.units) sum += u.cost;
      calk.energivh(i) = static_cast<Single>(std::round(sum));
      calk.EnergyCostH(i) = 1.0f;
      calk.EnergyCostHPrim(i) = -1.0f;
      // Both switches go off because either one would let the start of a later fetch overwrite the
      // price of 1.
      calk.EqualEnergyprice = 0;
      settings.CostSame = 0;
    } else {
      outcome.heatUnitsInMWh = true;
      // A heat supply without a production unit bought no heat.
      const ComparisonFetchUnit unit = sources.units.empty() ? ComparisonFetchUnit{0, "MWh", 0} : sources.units[0];
      const std::string sort = LCase(unit.unit);
      const Single e = unit.energy;
      // Energy units are brought to MWh: 2500 kWh becomes 2.5 and 3 GWh becomes 3000.
      if (sort == "wh") {
        calk.energivh(i) = e / 1000000.0f;
      } else if (sort == "kwh") {
        calk.energivh(i) = e / 1000.0f;
      } else if (sort == "mwh") {
        calk.energivh(i) = e;
      } else if (sort == "gwh") {
        calk.energivh(i) = e * 1000.0f;
      } else {
        // A unit text outside the four, such as a fuel's own, keeps its amount unconverted, and
        // its price goes to EnergyCostHPrim. PricePerKWh is then empty, so the last branch below
        // runs.
        calk.energivh(i) = e;
        calk.EnergyCostHPrim(i) = unit.price;
        calk.EqualEnergyprice = 0;
        settings.CostSame = 0;
      }
      // Bought heat at the unit's own price, as the costs take it; the typed price is left alone.
      const std::optional<Single> perKWh = PricePerKWh(sort, unit.price);
      if (sources.unitsHeatPrice && perKWh && !sources.units.empty())
        SetFetchedHeatPrice(calk, i, *perKWh);
      else
        settings.EnergyCostHeat = calk.EnergyCostH(i);
      calk.energivE(i) = electricity;
    }
  }
  return outcome;
}

ComparisonFetchSources CurrentFetchSources() {
  // Call it after a run, as the result record and the tariff bills it reads come from there.
  // Without a heat supply the unit list stays empty, which FetchAlternative treats as no heat
  // bought.
  ComparisonFetchSources s;
  ResultatClass& r = YearResult();
  const auto dayAndNight = [](FysikalClass& part) {
    return static_cast<double>(part.Ene(1)) + static_cast<double>(part.Ene(2));
  };
  s.totalHeat = dayAndNight(r.TotalHeat());
  s.electricity = dayAndNight(r.ElTotal());
  s.coolingDistrict = dayAndNight(r.CoolMachDi());
  s.coolingWaterDistrict = dayAndNight(r.CoolMachWaterDi());
  s.floorArea = Bv().Bv_Totalyta;
  // The price stays unset when the heat price in use is flagged `own`; FetchAlternative then falls
  // back on its settings.
  if (const HeatPriceInUse heat = CostViewHeatPrice(); !heat.own) s.unitsHeatPrice = heat.price;
  if (const Primärenergi* supply = MyPrimEnergy()) {
    for (Integer u = 1; u <= supply->UnitNr; ++u) {
      // Unit numbers may have gaps, so the position in `units` need not match the unit number.
      if (!supply->HasUnit(u)) continue;
      const PrimärEnergiUnits& unit = supply->Unit(u);
      const Single bought = supply->Energy(0, 0, 3, u);
      // A unit on a tariff costs what its tariff billed the run: that over what it bought is its
      // price, not the plain value the tariff replaces.
      const bool tariff = PricedByTariff(unit.Price);
      const Single cost = tariff ? TariffTotalCost(unit.Price) : CSng(static_cast<double>(unit.Price.Value()) * bought);
      // A tariff bill of 12000 for 10 units of energy gives a price of 1200. With nothing bought
      // the division would fail, so the plain value is used, while the cost still carries what the
      // tariff billed.
      const Single price =
          tariff && bought > 0.0f ? CSng(static_cast<double>(cost) / bought) : unit.Price.Value();
      s.units.push_back({bought, unit.Sort, price, cost});
    }
  }
  return s;
}

std::string ComparisonHelpText(int index, const ComparisonHelpUnits& units) {
  const auto text = [](Integer n) { return popt().Language().Strings(n); };
  switch (index) {
    case 0: return text(7115);
    // Button 1 explains the apply strip beside it instead of repeating whatever the panel last held.
    case 1: return text(9492);
    case 3: return text(749);
    case 4: return text(7117) + units.energy;
    case 5: return text(7118);
    case 6: return text(7119) + units.price;
    case 7:
    case 8: return text(7120) + units.cost + text(7121);
    default: break;
  }
  // Eight consecutive texts: index 9 gives 3648, index 12 gives 3651 and index 16 gives 3655.
  // Index 2 and anything outside 0..16 end in the empty string.
  if (index >= 9 && index <= 16) return text(3648 + (index - 9));
  return {};
}

}  // namespace qn7
