#pragma once
// What the comparison window does with one typed or fetched entry, apart from its controls: the
// follow-up copies each box starts, the yearly cost typed directly in place of energy and price
// (with the energy kept for the "back" button), and an alternative's energies taken from the
// current calculation.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "economy/multi_calkyl.h"

namespace qn7 {

// The input boxes of one alternative, in the window's rows.
enum class ComparisonBox {
  energivh, EnergyCostH, PriceChangeH, kostnadh,
  energivE, EnergyCostE, PriceChangeE, kostnadE,
  energivC, EnergyCostC, PriceChangeC, kostnadC,
  PriceChangeF, kostnadt, InterestRate, Period, InvestCost,
};
inline constexpr int kComparisonBoxCount = 17;

struct ComparisonBoxInfo {
  ComparisonBox box;
  const char* name;
  // Read with the program's own number reading (an empty box 0) rather than the system's.
  bool numValue;
};
const std::array<ComparisonBoxInfo, kComparisonBoxCount>& ComparisonBoxes();

// The heat, electricity and cooling energy an alternative had before its yearly cost was typed.
struct BackEnergyRecord {
  Single heat = 0, electricity = 0, cooling = 0;
};
using BackEnergyTable = std::array<BackEnergyRecord, MultiCalkyl::kEntries>;

// The value stored in alternative i as Enter stores it, with the box's follow-up: a price copies
// the alternative's prices to the others (the heat price only with equal prices on), a real price
// change its four changes, and a yearly cost marks the carrier as typed directly, keeping its
// energy in `back` unless it was typed directly already. Calc and the window's refresh are the
// caller's.
void StoreEnteredValue(MultiCalkyl& calk, ComparisonBox box, int i, Single value, BackEnergyTable& back);
// The same value stored with no follow-up, as the apply button stores a box that was not pending.
void StorePlainValue(MultiCalkyl& calk, ComparisonBox box, int i, Single value);
// The energy kept for the carrier's "back" button (0 heat, 1 electricity, 2 cooling) put back.
void RestoreEnergy(MultiCalkyl& calk, int carrier, int i, const BackEnergyTable& back);

// What an alternative's values are fetched from.
struct ComparisonFetchUnit {
  Single energy = 0;   // bought energy of the unit's priced kind, in the unit's own unit
  std::string unit;    // the unit's energy unit text
  Single price = 0;    // price per unit of `unit`
  Single cost = 0;     // kr a year: energy at price, or what the unit's tariff billed
};
struct ComparisonFetchSources {
  // Day plus night energy of the latest calculation, Wh per m² and year.
  double totalHeat = 0, electricity = 0, coolingDistrict = 0, coolingWaterDistrict = 0;
  Single floorArea = 0;  // m²
  std::vector<ComparisonFetchUnit> units;  // the heat supply's production units, 1 upward
  // The price of heat the result views' costs take (kr/kWh) when it is the heating units' own
  // rather than the prices window's: fetched heat is priced as the rest of the program prices it.
  std::optional<Single> unitsHeatPrice;
};
// The settings the fetch reads and, in some cases, writes.
struct ComparisonFetchSettings {
  Integer CostSame = 0;
  Single EnergyCostHeat = 0;
};
// A result-record energy (Wh per m²) as MWh over the floor area, rounded down to whole kWh.
Single ResultEnergyAsMWh(double whPerSquareMetre, Single floorArea);

struct ComparisonFetchOutcome {
  bool heatUnitsInMWh = false;  // the heat row's energy unit becomes "MWh"
};
// Alternative i filled from the sources by the comparison's fetch option. Heat in kWh is priced
// at the units' price where the sources carry one (every alternative with equal prices on).
ComparisonFetchOutcome FetchAlternative(MultiCalkyl& calk, int i, const ComparisonFetchSources& sources,
                                        ComparisonFetchSettings& settings);
// The sources as the program holds them now: the latest result record, the floor area, the
// heat supply's production units and the price of heat in use.
ComparisonFetchSources CurrentFetchSources();

// The text of help button `index` (0..16), the units appended where the row has one; empty where
// the button has no text of its own.
struct ComparisonHelpUnits {
  std::string energy, price, cost;
};
std::string ComparisonHelpText(int index, const ComparisonHelpUnits& units);

}  // namespace qn7
