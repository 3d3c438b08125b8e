#pragma once
// The scenario window's logic without its widgets: the counts read from their fields, a variant
// panel stored into the variant table, and the type-building split table: its layout, the edit
// box's start text, the keys it takes and whether a mouse press hit a data cell.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "economy/batch/scenario_setup.h"

namespace qn7 {

std::array<double, kScenarioCountRows> ScenarioCountsOf(const std::array<std::string, kScenarioCountRows>& texts);

// A field of a panel that its Ok refused: which field (its index in the window's arrays), whether
// it is the factor or the share, and the message naming it.
struct ScenarioFieldRefusal {
  int field = 0;
  bool trim = false;
  std::string message;
};

// Ok of panel k (2..5) into row `row` of the variant table: the share (0..1; empty is 0) and the
// factor of each variant read as typed numbers (decimal comma or point). A field out of its range
// stores nothing of the panel and is returned; the names are the panel's row labels. Panel 1
// stores nothing.
std::optional<ScenarioFieldRefusal> StoreScenarioPanel(int k, int row, const std::vector<std::string>& parts,
                                                       const std::vector<std::string>& trims,
                                                       const std::string& partName = {},
                                                       const std::string& trimName = {});

// The count field refused first by its range (a whole number; climates and building types up to
// 110, facade areas up to 5), its index and the message naming it by its label.
struct ScenarioCountRefusal {
  int index = 0;
  std::string message;
};
std::optional<ScenarioCountRefusal> CheckScenarioCountFields(const std::array<std::string, kScenarioCountRows>& texts,
                                                            const std::array<std::string, kScenarioCountRows>& labels);

// Ok of the energy-generation panel for its first `columns` columns: each column's share of the
// stock (0..1; empty is 0), system, share of the power (0..1; empty is 0) and efficiency go into
// the program's split table. A field out of its range stores nothing of the panel and is
// returned by its column and panel row. `names` are the row labels of the share, the power share
// and the efficiency.
struct ScenarioEgRefusal {
  int column = 0;
  int row = 0;  // 0 share, 2 power share, 3 efficiency: the panel's rows
  std::string message;
};
std::optional<ScenarioEgRefusal> StoreScenarioEgPanel(int columns, const std::vector<std::string>& shares,
                                                      const std::vector<std::string>& systems,
                                                      const std::vector<std::string>& powerShares,
                                                      const std::vector<std::string>& efficiencies,
                                                      const std::array<std::string, 3>& names);

// A stored value as a panel field shows it (the system's decimal sign, "0" for nothing stored).
std::string ScenarioPanelText(Single value);
// A standard value ("0.25") as a panel field shows it: with the system's decimal sign, as the
// stored values are shown; Ok reads either sign.
std::string ScenarioStandardText(const char* text);

// The split table in a panel `width` × `height` twips for the climate and building-type counts:
// one header row and column; columns at least 2000 wide, rows at least 1000 high.
struct ScenarioGridLayout {
  double left = 360, top = 860, width = 0, height = 0;
  int rows = 1, columns = 1;
  double columnWidth = 0, rowHeight = 0;
};
ScenarioGridLayout ScenarioGridFor(double width, double height, double climates, double types);

// The edit box opened over a cell by key code `key`: its text and selection.
struct ScenarioCellEdit {
  std::string text;
  int selectionStart = 0;
  int selectionLength = 0;
};
ScenarioCellEdit ScenarioStartCellEdit(int key, const std::string& cellText);

// The characters the edit box takes: Backspace, the point and the digits.
bool ScenarioEditKeyTaken(int key);

// Why the edit box's text cannot go into its cell (it is no number), naming the table by
// `tableName`; none for a number or an empty text.
std::optional<std::string> ScenarioCellRefusal(const std::string& text, const std::string& tableName);

// The split table's test aid: "Col=" c " Row=" r " Data=" the cell's text.
std::string ScenarioCellDebugText(int column, int row, const std::string& data);

// True when a press at (x, y) in the table lies outside its data cells.
bool ScenarioClickOutsideCells(double x, double y, double minRowHeight, int rows, double row0Height,
                               const std::vector<double>& visibleColumnWidths, double column0Width);

}  // namespace qn7

namespace qn7 {

// The progress cells 1..n of a row in a picture `pictureWidth` wide whose cell 0 starts at x0: cell
// 1 at x0, (pictureWidth − 2 x0) / n × 0.9 wide, the next at a pitch of width / 0.9; at most 110.
struct ScenarioCell {
  double left = 0;
  double width = 0;
};
std::vector<ScenarioCell> ScenarioProgressCells(double pictureWidth, double x0, int n);

}  // namespace qn7
