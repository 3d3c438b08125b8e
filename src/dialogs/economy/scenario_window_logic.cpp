/*
 * Checks the texts typed in the scenario window, stores them in the program's shared tables, and
 * works out the measures of its grid and progress cells. The two Store functions go in two passes:
 * each text is checked and converted into a local list, and only then is the shared table written,
 * so a refusal leaves the table as it was. A refusal carries the position of the field along with
 * the message, so that the caller can find the field. The layout and cell functions work from
 * their arguments alone.
 */
#include "dialogs/economy/scenario_window_logic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/app_state.h"
#include "economy/batch/batch_ranges.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

std::array<double, kScenarioCountRows> ScenarioCountsOf(const std::array<std::string, kScenarioCountRows>& texts) {
  std::array<double, kScenarioCountRows> counts{};
  for (std::size_t i = 0; i < texts.size(); ++i) counts[i] = ScenarioCount(texts[i]);
  return counts;
}

namespace scenario_window_detail {

// An empty label gives an empty name, not a lone number; "Share" and 2 give "Share 2".
std::string ScenarioFieldName(const std::string& label, int variant) {
  return label.empty() ? std::string() : label + " " + std::to_string(variant);
}

// An empty share is none of the stock.
FieldCheck ScenarioShareCheck(BatchField field, const std::string& text, const std::string& name) {
  // Blanks and tabs count as empty, and the check then sees "0". Other text goes to the check
  // untouched, with its blanks.
  bool blank = true;
  for (const char c : text)
    if (c != ' ' && c != '\t') blank = false;
  return CheckBatchText(field, blank ? std::string_view("0") : std::string_view(text), name);
}

}  // namespace scenario_window_detail

std::optional<ScenarioFieldRefusal> StoreScenarioPanel(int k, int row, const std::vector<std::string>& parts,
                                                       const std::vector<std::string>& trims,
                                                       const std::string& partName, const std::string& trimName) {
  using namespace scenario_window_detail;
  // An impossible variant count or row stores nothing, yet returns the same empty value as
  // success, since there is no field to blame.
  if (k < 2 || k > kScenarioMaxVariants || row < 0 || row > 12) return std::nullopt;
  // One slot more than the variants, because `j` counts from 1 as in the table; slot 0 is not
  // used.
  std::array<std::array<Single, 2>, kScenarioMaxVariants + 1> typed{};
  for (int j = 1; j <= k; ++j) {
    // The field's place depends on the number of variants as well as on the variant, so parts and
    // trims are read at this index and not at `j`.
    const auto f = static_cast<std::size_t>(ScenarioPanelField(k, j));
    if (f >= parts.size() || f >= trims.size()) return std::nullopt;
    const FieldCheck share = ScenarioShareCheck(BatchField::ScenarioStockShare, parts[f], ScenarioFieldName(partName, j));
    // The flag tells which of the two lists the index belongs to: false for the shares, true for
    // the factors.
    if (!share.ok) return ScenarioFieldRefusal{static_cast<int>(f), false, share.message};
    const FieldCheck factor = CheckBatchText(BatchField::ScenarioFactor, trims[f], ScenarioFieldName(trimName, j));
    if (!factor.ok) return ScenarioFieldRefusal{static_cast<int>(f), true, factor.message};
    typed[static_cast<std::size_t>(j)] = {static_cast<Single>(share.value), static_cast<Single>(factor.value)};
  }
  ScenarioVariantTable& table = PrimTrimData();
  // Reached only when all `k` pairs have passed. Columns above `k` keep what they held.
  for (int j = 1; j <= k; ++j) table[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)] = typed[static_cast<std::size_t>(j)];
  return std::nullopt;
}

std::optional<ScenarioCountRefusal> CheckScenarioCountFields(const std::array<std::string, kScenarioCountRows>& texts,
                                                            const std::array<std::string, kScenarioCountRows>& labels) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Rows 0 and 1 share the range for sites, the facade row has its own, and the other rows use
    // the general one. The first row refused ends the check.
    const BatchField field = i <= 1                    ? BatchField::ScenarioSiteCount
                             : i == static_cast<std::size_t>(kScenarioFacadeRow) ? BatchField::ScenarioFacadeCount
                                                       : BatchField::ScenarioCount;
    const FieldCheck c = CheckBatchCount(field, texts[i], labels[i]);
    if (!c.ok) return ScenarioCountRefusal{static_cast<int>(i), c.message};
  }
  return std::nullopt;
}

std::optional<ScenarioEgRefusal> StoreScenarioEgPanel(int columns, const std::vector<std::string>& shares,
                                                      const std::vector<std::string>& systems,
                                                      const std::vector<std::string>& powerShares,
                                                      const std::vector<std::string>& efficiencies,
                                                      const std::array<std::string, 3>& names) {
  using namespace scenario_window_detail;
  auto& table = appState().PrimTrimEGData;
  // Limits the loops to the table's size; a negative count becomes 0 and stores nothing.
  const int n = std::clamp(columns, 0, static_cast<int>(table.size()));
  std::vector<AppState::ScenarioEgPart> typed(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // A list shorter than the column count ends the call before anything is stored, and without a
    // refusal.
    if (u >= shares.size() || u >= systems.size() || u >= powerShares.size() || u >= efficiencies.size())
      return std::nullopt;
    const FieldCheck share = ScenarioShareCheck(BatchField::ScenarioStockShare, shares[u], ScenarioFieldName(names[0], i + 1));
    // The second value is the field's place within the column: 0 share, 2 power share, 3
    // efficiency. The system is stored as given, without a check, so 1 is never reported.
    if (!share.ok) return ScenarioEgRefusal{i, 0, share.message};
    const FieldCheck power =
        ScenarioShareCheck(BatchField::ScenarioPowerShare, powerShares[u], ScenarioFieldName(names[1], i + 1));
    if (!power.ok) return ScenarioEgRefusal{i, 2, power.message};
    const FieldCheck efficiency =
        CheckBatchText(BatchField::ScenarioEfficiency, efficiencies[u], ScenarioFieldName(names[2], i + 1));
    if (!efficiency.ok) return ScenarioEgRefusal{i, 3, efficiency.message};
    typed[u] = {true, static_cast<Single>(share.value), systems[u], static_cast<Single>(power.value),
                static_cast<Single>(efficiency.value)};
  }
  for (int i = 0; i < n; ++i) table[static_cast<std::size_t>(i)] = typed[static_cast<std::size_t>(i)];
  return std::nullopt;
}

std::string ScenarioPanelText(Single value) { return CStr(value); }

// Standard values are written with a point in the code; with a decimal comma in the locale "0.95"
// is shown as "0,95".
std::string ScenarioStandardText(const char* text) {
  std::string shown;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '.')
      shown += currentLocaleSigns().decimal;
    else
      shown += *c;
  }
  return shown;
}

// Each count gets one extra row or column. A width of 12720 and 5 types give 12000 / 6 columns *
// 0.99 = 1980, raised to the minimum of 2000; a height of 9220 and 3 climates give 8000 / 4 rows *
// 0.99 = 1980, which stands. The minimums can make the grid larger than its area.
ScenarioGridLayout ScenarioGridFor(double width, double height, double climates, double types) {
  ScenarioGridLayout g;
  g.width = width - 720;
  g.height = height - 1220;
  // Rounded down and limited to 0..110 before the conversion, because converting a double too
  // large for an int is undefined. 3.7 becomes 3, and 500 becomes 110.
  const auto whole = [](double c) { return static_cast<int>(std::clamp(std::floor(c), 0.0, 110.0)); };
  g.columns = whole(types) + 1;
  g.rows = whole(climates) + 1;
  g.columnWidth = std::max(2000.0, 0.99 * g.width / g.columns);
  g.rowHeight = std::max(1000.0, 0.99 * g.height / g.rows);
  return g;
}

// The order of the tests matters: backspace (8) is also an accepted edit key, but falls under the
// first test and opens the cell with its present text. "7" replaces the text with "7", while a key
// such as "x" starts from "0".
ScenarioCellEdit ScenarioStartCellEdit(int key, const std::string& cellText) {
  if (key >= 0 && key <= 32) return {cellText, 0, 1000};
  if (ScenarioEditKeyTaken(key)) return {std::string(1, static_cast<char>(key)), 1, 0};
  return {"0", 0, 0};
}

// Backspace, the point and the digits pass; a comma or a minus sign does not.
bool ScenarioEditKeyTaken(int key) { return key == 8 || key == '.' || (key >= '0' && key <= '9'); }

std::optional<std::string> ScenarioCellRefusal(const std::string& text, const std::string& tableName) {
  const FieldCheck check = CheckBatchText(BatchField::ScenarioCellValue, text, tableName);
  if (check.ok) return std::nullopt;
  return check.message;
}

std::string ScenarioCellDebugText(int column, int row, const std::string& data) {
  return "Col=" + std::to_string(column) + " Row=" + std::to_string(row) + " Data=" + data;
}

// The comparisons are strict, so a click exactly on an edge still counts as inside: with 10 rows
// of 300, y = 3000 is inside and 3001 outside.
bool ScenarioClickOutsideCells(double x, double y, double minRowHeight, int rows, double row0Height,
                               const std::vector<double>& visibleColumnWidths, double column0Width) {
  const double sum = std::accumulate(visibleColumnWidths.begin(), visibleColumnWidths.end(), 0.0);
  return y > minRowHeight * rows || y < row0Height || x > sum || x < column0Width;
}

}  // namespace qn7

namespace qn7 {

// Each cell fills 90 % of its step, the rest is the gap. Width 1000, x0 = 50 and n = 10 give a
// step of 90 and cells 81 wide, at 50, 140, 230 and so on. The step is worked out from the full
// `n`, so when the number of cells is capped they cover only the left part of the picture. An `n`
// below 1 returns before the division.
std::vector<ScenarioCell> ScenarioProgressCells(double pictureWidth, double x0, int n) {
  std::vector<ScenarioCell> cells;
  if (n < 1) return cells;
  const int shown = std::min(n, kScenarioMaxCells);
  cells.push_back({x0, (pictureWidth - 2 * x0) / n * 0.9});
  for (int i = 2; i <= shown; ++i) cells.push_back({cells.back().left + cells.back().width / 0.9, cells.back().width});
  return cells;
}

}  // namespace qn7
