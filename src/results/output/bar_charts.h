#pragma once
// The result window's bar charts of the stored bars (energy, power) and of the heat production
// units, the look of their series, and the small figure tables that the text output prints.
// Every drawing works on the chart control it is given: the result window's ChartEP, or the
// chart of the copy window, the options window or the bar print page.
#include <array>
#include <string>

#include "runtime/types.h"
#include "platform/chart_control.h"

namespace qn7 {

class Canvas;
class FormAccess;

// Bar slots 0..12 of the figure table; more shown bars are not in it.
inline constexpr int kFigureLastBar = 12;

// The window-level tables, rebuilt by every drawing.
struct ResultChartTables {
  // Row 0 the series captions, column 0 the bar labels, the other cells the values.
  ChartGrid BarChartTable;
  // Rows filled by the last heat-production chart.
  Integer UnitRowCount = 0;
  // Captions 0..6 of the energy figures (0 "Energy"), 7..13 of the power figures (7 "Power").
  std::array<std::string, 14> FigureCaptions{};
  // 1 the unit of the energy figures, 2 of the power figures.
  std::array<std::string, 3> FigureUnitText{};
  // Element b the name of stored bar b.
  std::array<std::string, 26> FigureLabels{};
  // [bar 0..12][row 0..13]: rows 1..6 energy, 8..13 power.
  std::array<std::array<Single, 14>, kFigureLastBar + 1> FigureValues{};
};
ResultChartTables& ResultCharts();

// Int(v x 1e6) / 1e6 and Int(v x 1e7) / 1e7, Int towards minus infinity.
double round6(double v);
double round7(double v);

// A colour for the chart's colour objects: red, green and blue from the low three bytes.
Long Colorit(Long colour);

// The look of every data point of a series: edge pen width 1, solid, black; the brush style,
// pattern and colours given.
void setpattern(ChartControl& chart, Integer series, Long style, Long pattern, Long patternColour, Long fillColour);
// The same with the edge in the pattern colour, as the balance charts design their series; note the
// order of the colours.
void DesignStaple(ChartControl& chart, Integer series, Integer brushStyle, Integer pattern, Long fillColour,
                  Long patternColour);
// A legend swatch matching a series look, drawn in a picture box.
void SetPattern_PB(Canvas& picture, Integer style, Integer pattern, Long colour1, Long colour2);

// Sets the chart up as a stacked bar chart of `table`. kind non-zero takes the energy scale
// settings, 0 the power ones. Errors of the chart pass to the caller.
void DrawDiagram(ChartControl& chart, const ChartGrid& table, Integer autoScale, Integer showCooling,
                 const std::string& axisTitle, Integer kind);
// The same for the heat-production chart (three series; the power scale settings).
void DrawPrimDiagram(ChartControl& chart, const ChartGrid& table, Integer autoScale, Integer showCooling,
                     const std::string& axisTitle);

// The energy bars of the shown stored bars; unitSort is the energy unit of the detailed layout.
void DrawEnergy(ChartControl& chart, Integer autoScale, Integer unitSort);
// The power bars; unitNr is the power unit of the detailed layout.
void DrawPower(ChartControl& chart, Integer autoScale, Integer unitNr);
// The heat-production bars of the units in use. `res` is the window holding the quantity options
// `Graf`(1..4) and the part captions `PartLab`(0..2); diagramType comes in as the type to draw
// and goes out as the first quantity option that is set. sortNr is not used.
void DrawPrimEnergy(FormAccess& res, ChartControl& chart, Integer autoScale, Integer sortNr, Integer& diagramType);

// The pointer over the figures area SifferRes hides the print-choice panel ViewPrint.
void SifferRes_MouseMove(FormAccess& res);

// Points the result window refresh's chart entries (resultRefreshLinks) at the drawings above,
// on the window's chart ChartEP.
void InstallResultChartLinks();

// The energy and power figure tables of the text output.
void DrawEnergyFig();
void DrawPowerFig();

}  // namespace qn7
