#include "dialogs/economy/scenario_window_logic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

void StoreScenarioPanel(int k, int row, const std::vector<std::string>& parts, const std::vector<std::string>& trims) {
  if (k < 2 || k > kScenarioMaxVariants || row < 0 || row > 12) return;
  ScenarioVariantTable& table = PrimTrimData();
  for (int j = 1; j <= k; ++j) {
    const auto f = static_cast<std::size_t>(ScenarioPanelField(k, j));
    if (f >= parts.size() || f >= trims.size()) return;
    auto& cell = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)];
    cell[0] = CSng(NumValue(std::string_view(parts[f])));
    cell[1] = CSng(NumValue(std::string_view(trims[f])));
  }
}

std::string ScenarioPanelText(Single value) { return CStr(value); }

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

ScenarioGridLayout ScenarioGridFor(double width, double height, double climates, double types) {
  ScenarioGridLayout g;
  g.width = width - 720;
  g.height = height - 1220;
  const auto whole = [](double c) { return static_cast<int>(std::clamp(std::floor(c), 0.0, 110.0)); };
  g.columns = whole(types) + 1;
  g.rows = whole(climates) + 1;
  g.columnWidth = std::max(2000.0, 0.99 * g.width / g.columns);
  g.rowHeight = std::max(1000.0, 0.99 * g.height / g.rows);
  return g;
}

ScenarioCellEdit ScenarioStartCellEdit(int key, const std::string& cellText) {
  if (key >= 0 && key <= 32) return {cellText, 0, 1000};
  if (ScenarioEditKeyTaken(key)) return {std::string(1, static_cast<char>(key)), 1, 0};
  return {"0", 0, 0};
}

bool ScenarioEditKeyTaken(int key) { return key == 8 || key == '.' || (key >= '0' && key <= '9'); }

bool ScenarioClickOutsideCells(double x, double y, double minRowHeight, int rows, double row0Height,
                               const std::vector<double>& visibleColumnWidths, double column0Width) {
  const double sum = std::accumulate(visibleColumnWidths.begin(), visibleColumnWidths.end(), 0.0);
  return y > minRowHeight * rows || y < row0Height || x > sum || x < column0Width;
}

}  // namespace qn7

namespace qn7 {

std::vector<ScenarioCell> ScenarioProgressCells(double pictureWidth, double x0, int n) {
  std::vector<ScenarioCell> cells;
  if (n < 1) return cells;
  const int shown = std::min(n, kScenarioMaxCells);
  cells.push_back({x0, (pictureWidth - 2 * x0) / n * 0.9});
  for (int i = 2; i <= shown; ++i) cells.push_back({cells.back().left + cells.back().width / 0.9, cells.back().width});
  return cells;
}

}  // namespace qn7
