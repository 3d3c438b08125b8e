#pragma once
// The energy per use of the older specific-energy sheet, for the Swedish rule sets (BBR 15 to
// BBR 24) and the Estonian rules: the last run's energies per m² of floor area in kWh/m², in four
// groups (1 property electricity, 2 business and household electricity, 3 heating, 4 cooling),
// each kept for the whole year and for the day and night parts. The specific energy use is
// heating + property electricity + cooling; business and household electricity stands beside it.
//
// Form-free and allocation-free: it fills a caller's fixed-size record, which the sheet then
// writes into its value labels.
#include <cstdint>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Primärenergi;
class PrimärEnergiUnits;
class ResultatClass;

enum class OlderEnergyRules : std::uint8_t { Swedish, Estonian };

// Items of the sheet's table (the index of its value labels); 15 and 18 of the Swedish table are
// the requirement's, 18 the Estonian unweighted property electricity.
inline constexpr int kOlderEnergyItems = 21;

struct OlderEnergyInputs {
  // The building is electrically heated (the cooling machines' electricity then counts once,
  // otherwise three times). The Estonian rules ignore it.
  bool electricHeat = false;
  // Heating from the bought energy of the heat supply's production units instead of the run's
  // heat demand.
  bool fromProductionUnits = false;
  // Per cent of the lighting and of the appliance electricity that counts as property
  // electricity, 0..100; the rest is business or household electricity.
  Single lightShare = 0;
  Single auxShare = 0;
  // Cooling produced on site, kWh/m², deducted from the bought cooling of the year.
  Single ownCooling = 0;
  // Heated floor area Atemp, m²; the production units' energy is shared over it.
  Single atemp = 0;
  // The climate system's cooling factor: the Estonian rules count cooling only at exactly 1.
  Single coolFactor = 1;
};

struct OlderEnergyFigures {
  // The group sums, (part of day 0 year / 1 day / 2 night, group 1..4); column 0 unused.
  Single EneDayPart[3][5]{};
  // The figure of each item by part of day; written[p] has bit k set for the items of column p
  // the sheet shows (the others keep what they showed).
  Single item[3][kOlderEnergyItems]{};
  std::uint32_t written[3]{};
  // The own-cooling deduction is shown (a non-zero own cooling that is counted).
  bool ownCoolingShown = false;
  // Estonian rules: cooling was not counted; the district cooling shows a plain "0".
  bool coolingLeftOut = false;
  // Estonian rules: the property electricity weighted 1.5 and the specific energy use with it,
  // in double precision (item 6 and item 13 of the year column).
  double weightedProperty = 0;
  double weightedSpecific = 0;
  // The share applied to the last term (the household lighting share), and the final values of
  // the sheet's two loop counters.
  Single unitFactor = 0;
  Integer loopI = 0;
  Integer loopJ = 0;

  bool Written(int period, int k) const { return (written[period] >> k) & 1U; }
};

// Fills `out` from the run's result record and, with fromProductionUnits, the heat supply.
// A share outside 0..100 is held to the nearer bound, so no term turns negative; own cooling
// above the bought cooling leaves a cooling sum of 0. With fromProductionUnits and no floor
// area (Atemp 0 or below) the heating figures of the year are 0.
void OlderSheetEnergy(OlderEnergyRules rules, ResultatClass& result, const Primärenergi& supply,
                      const OlderEnergyInputs& in, OlderEnergyFigures& out);

// A production unit's bought quantity in kWh by its unit of measure: "wh", "kwh", "mwh", "gwh"
// (letter case ignored, nothing else: a trailing blank is another unit), any other unit through
// the unit's kWh per unit.
double OlderSheetUnitEnergyInKWh(Single quantity, std::string_view unitText, Single kWhPerUnit);

}  // namespace qn7
