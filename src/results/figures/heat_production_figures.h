#pragma once
// The figures of the window ResultCoEnergy: per production unit of a heat supply, in priority
// order, the heat it produced beside the demand passed to it, the fuel it bought and that fuel's
// cost over the year, per m² of floor and by use (radiators, ventilation, hot water, all), with a
// sum row per block, whether production covered the demand, and the bar chart of the same
// figures as building totals. The window's labels are reached by form access: DescriptLab1..3(r),
// ValueR1/ValueV1/ValueT1/ValueSum1(r) (and 2, 3), their sums ValueR1s..., the sum headings
// DescriptLab1Sum(0), DescriptLab2Sum(0), DescriptLab3Sum(1), Underprod(0..2), Graf(1..3) and
// PrimEnergyMessage.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ChartControl;
class ChartGrid;
class FormAccess;
class Primärenergi;

namespace result_co_energy {

inline constexpr int kUnitRows = 9;

// Number texts: the decimals follow the size of the value (see the source for the steps).
std::string Fstr(double v);
std::string FstrX(double v);
std::string FstrKr(double v);
// Cell texts; "- - -" for nothing produced or bought.
std::string AFstr(Single produced, Single demand);
std::string BFstr(const Primärenergi& supply, Integer unit, Single fuel);
std::string CFstr(const Primärenergi& supply, Integer unit, Single fuel);
std::string DFstr(Single produced, Single demandOfFirstUnit);

// Whether every unit that buys fuel buys it in one sort; `sortUnit` the first such unit, 0 when
// none. Units of the catalogue's sort row -1 (`neutralSort`) take no part.
struct CommonSort {
  bool oneSort = false;
  Integer sortUnit = 0;
};
CommonSort FindCommonSort(const Primärenergi& supply, const std::string& neutralSort);

// Fills the three blocks, the sums and the message. A floor area of zero shows every per-m²
// figure as nothing. Rows stand for units 1..9; the sums hold every unit.
void SetPrimenergySiff(FormAccess& window, const Primärenergi& supply, Single floorArea,
                       const std::string& neutralSort);

// The chart's table for choice 1 (produced heat, kWh), 2 (fuel bought, in its units) or 3 (cost,
// kr): a label row and one row per unit of use 1, the values cut to seven decimals. False for
// any other choice, which draws nothing.
bool PrimEnergyChartTable(const Primärenergi& supply, Long choice, ChartGrid& table, std::string& axisTitle);
// Draws the chosen chart through the result window's heat-production bar routine.
void DrawPrimEnergy(ChartControl& chart, const Primärenergi& supply, Long choice);

}  // namespace result_co_energy
}  // namespace qn7
