#pragma once
// The set-up of a scenario: twelve counts (climates, type buildings, the variant rows and the
// scenario calculations), the estimate of how many calculations they need and how long that takes,
// the variant panels through which each variant of a row gets its share of the building stock and
// its change factor, the energy-generation panel's layout and the building-stock table. Rows of the
// variant table live in the program's application values (`PrimTrimData`), not in any file.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kScenarioCountRows = 12;
// The count rows with variant buttons, and the facade-area row the run applies.
inline constexpr int kScenarioFirstVariantRow = 2;
inline constexpr int kScenarioLastVariantRow = 10;
inline constexpr int kScenarioFacadeRow = 5;
inline constexpr int kScenarioPrimaryHeatingRow = 10;
inline constexpr int kScenarioMaxVariants = 5;
// Progress cells exist for this many climates and type buildings.
inline constexpr int kScenarioMaxCells = 110;
// The energy-generation panel has this many columns.
inline constexpr int kScenarioEgColumns = 21;
// A list line is kept per calculation; beyond this a scenario is refused before it starts.
inline constexpr double kScenarioMaxCalculations = 100000.0;

// Labels and initial texts of the count rows.
extern const std::array<const char*, kScenarioCountRows> kScenarioCountLabels;
extern const std::array<const char*, kScenarioCountRows> kScenarioCountInitial;

// A count as the window reads it: the leading number of the text, a point as the decimal sign; a
// text that does not begin with a number reads 0 ("2,5" reads 2).
double ScenarioCount(std::string_view text);

// A duration in days, hours, minutes and seconds ("1 dagar och 01 timmar", "2minuter 05sekunder ").
std::string TimSTr(Single seconds);
// A whole number with its digits grouped by three (at most four groups).
std::string LargeStr(double x);

// The two estimate texts: per type building and for the whole scenario, at 0.14 s a calculation,
// the product formed in single precision as typed counts give it.
struct ScenarioEstimate {
  std::string perBuilding;
  std::string whole;
};
ScenarioEstimate ScenarioEstimateTexts(const std::array<double, kScenarioCountRows>& counts);

// Whether the variant button of row `row` (2..10) shows: its count above 1.
bool ScenarioVariantButtonVisible(double count);

// Which variant panel a variant button opens for count `n`: panel (0..5, nothing for a count outside
// 0..5), whether its fields are refilled from the table (2..5), and whether the "You have to wait for
// the software" message follows (any count that is not a whole number from 0 to 5).
struct ScenarioPanelOpening {
  std::optional<int> panel;
  bool fill = false;
  bool waitMessage = false;
};
ScenarioPanelOpening ScenarioPanelFor(double n);

// The field index of variant j (1..k) on panel k.
constexpr int ScenarioPanelField(int k, int j) { return k * (k - 1) / 2 + j - 1; }

// The standard values of panel k (2..5): share and factor texts per variant; empty for panel 1.
std::vector<std::array<const char*, 2>> ScenarioStandardValues(int k);

// The program's variant table (the current context's application values): row 0..12, variant
// 1..5, [0] the share, [1] the factor.
using ScenarioVariantTable = std::array<std::array<std::array<Single, 2>, kScenarioMaxVariants + 1>, 13>;
ScenarioVariantTable& PrimTrimData();

// The energy-generation panel laid out for `n` columns (count 10) in a window `innerWidth` wide,
// twips: the panel's left and width, the fields' width and each shown column's left edge.
struct ScenarioEgLayout {
  double panelLeft = 0;
  double panelWidth = 0;
  double fieldWidth = 0;
  std::vector<double> columnLeft;
};
inline constexpr double kScenarioEgDesignWidth = 10335;
inline constexpr double kScenarioEgFirstColumn = 2760;
ScenarioEgLayout ScenarioEgPanelLayout(double n, double innerWidth);

// The building-stock table: row 0 names the climates ("1Climate "), row k of column j holds j × k;
// column 0 names the building types ("1Buildingtype"). Rows 0..types, columns 0..climates.
std::vector<std::vector<std::string>> ScenarioStockTable(double climates, double types);

}  // namespace qn7
