#pragma once
// The scenario window's logic without its widgets: the counts read from their fields, a variant
// panel stored into the variant table, and the type-building split table: its layout, the edit
// box's start text, the keys it takes and whether a mouse press hit a data cell.
#include <array>
#include <string>
#include <vector>

#include "economy/batch/scenario_setup.h"

namespace qn7 {

std::array<double, kScenarioCountRows> ScenarioCountsOf(const std::array<std::string, kScenarioCountRows>& texts);

// Ok of panel k (2..5) into row `row` of the variant table: the share and factor fields of each
// variant read as typed numbers (decimal comma or point; empty is 0). Panel 1 stores nothing.
void StoreScenarioPanel(int k, int row, const std::vector<std::string>& parts, const std::vector<std::string>& trims);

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
