#pragma once
// Table rows of printed pages, built from text cells: a value row (a label, up to eight numbers
// in equal columns shown by a display mode, a unit) on the left or right half of the page, and
// the result rows that print one physical quantity's day, night and total values with a unit.
#include <array>
#include <optional>
#include <string>

#include "printing/print_cells.h"
#include "runtime/types.h"

namespace qn7 {

class FysikalClass;

// Display modes of a value row.
namespace value_mode {
constexpr Integer Number = 7, NumberAlso = -1, NonNegative = 0, YesNo = 1, Sign = 2, ShareClass = 3,
                  SmallClass = 4, Underlined = 5, LargeClass = 6;
}

using ValueRowFonts = LabelValueFonts;

// Top of value row `row`: 0.6 row + 6.7 cm. A frame mode of 10 or more puts the row on the right
// half and is written back less 10. printCount defaults to columnCount; above 9 is error 9.
void PrintValueRow(Integer decimals, Integer displayMode, Integer columnCount, const std::string& label,
                   const std::array<Single, 8>& values, const std::string& unit, double& frameMode,
                   double columnsLeft, double columnsRight, double row, const ValueRowFonts& fonts,
                   std::optional<Integer> printCount = std::nullopt, double cellHeight = 0.5);

// The text of one value cell in a display mode; nothing when the mode prints no cell (mode 0 and
// 5 with a negative number, an unknown mode).
std::optional<std::string> ValueCellText(Integer displayMode, Single v, Integer decimals);

// True when results print for the whole building rather than per m² of floor area.
bool printWholeBuilding();

// Result rows; the top of row `row` is 0.5 row + 6.3 cm and is written back into row. `show`
// false prints the five cells empty.
void PrintPowerRow(const FysikalClass& quantity, double& row, double cellHeight, double fontSize, bool bold,
                   bool italic, bool show);
// `name` names the row where the record's own name does not say all (empty: the record's name).
void PrintEnergyRow(const FysikalClass& quantity, double& row, double cellHeight, double fontSize, bool bold,
                    bool italic, bool show, const std::string& name = {});
// The figure of `period` (0 the year, 1 day, 2 night) as PrintEnergyRow writes it.
std::string EnergyRowFigure(const FysikalClass& quantity, Integer period);
// Maximum power and energy in a chosen unit, from the record (resultSet below 1) or from stored
// result set `resultSet`, quantity `storedItem`.
void PrintMaxPowerRow(const FysikalClass& quantity, double& row, double cellHeight, double fontSize, bool bold,
                      bool italic, bool show, double unitCode, double resultSet, double storedItem);
void PrintUnitEnergyRow(const FysikalClass& quantity, double& row, double cellHeight, double fontSize, bool bold,
                        bool italic, bool show, double unitCode, Integer resultSet, Integer storedItem,
                        const std::string& name = {});
// The energy of column `column` (0 day, 1 night, 2 the year) PrintUnitEnergyRow writes, and the
// figure it writes for an energy `v`.
double UnitEnergyRowValue(const FysikalClass& quantity, Integer resultSet, Integer storedItem, int column);
std::string UnitEnergyRowFigure(double v, double unitCode);

}  // namespace qn7
