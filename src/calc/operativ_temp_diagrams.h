#pragma once
// The operative-temperature window's drawings: the temperature diagram (the chosen curves against
// the outdoor temperature of each class), the duration diagram (the same curves as steps as wide
// as the hours of the classes, from the coldest up), their legends and cross-hair read-outs, and
// the plan and side views of the observer's place. Every coordinate is in the picture's own
// scale, which each drawing sets itself.
#include <string>

#include "calc/operativ_temp_calc.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class OperativTemp_Class;

// Colours, 0x00BBGGRR.
inline constexpr Long kOperativPlotBackground = 0xE0E0E0;
inline constexpr Long kOperativGridColour = 0xC0C0C0;
inline constexpr Long kOperativPrintBackground = 0xFFFFFF;
inline constexpr Long kOperativWindowColour = 0xFFFF00;  // cyan

// An outdoor temperature on the temperature diagram's x (0..1500 is -20..+40 degC), a temperature
// on both diagrams' y (0..1000 is 15..35 degC).
double scalx(double t);
double scaly(double t);

// The hours of part of day d (0 the whole day, 1 day, 2 night) and the duration diagram's right
// scale edge.
double OperativDurationHours(Integer d);
double OperativDurationEdge(Integer d);

// What the drawing of one pass and the mouse keep; the window owns it.
struct OperativTempDrawState {
  Integer DayPart = 1;  // 1 daytime, 2 night-time
  bool PrintMode = false;  // white backgrounds over the whole scale, for the printout
  FixedArray<Long, 1, 3> LineColour{};
  // The curve of line i: the list index of the i-th curve list; none outside 1..12.
  FixedArray<Integer, 1, 3> LineCurve{};
  std::string DayPartText;  // legend label 4, the part-of-day list's text
  Integer SelectedLabel = 0;  // 1..4 the label the mouse picked, 0 none
  double CursorOutdoorTemp = 0;
  // x, then the y of lines 1..3, of the last point drawn in the temperature diagram.
  FixedArray<double, 1, 4> PrevPoint{};
  // The duration diagram's last step: its right end and the y of lines 1..3 (slot 1 unused).
  Long PrevStepX = 0;
  FixedArray<Long, 1, 4> PrevStepY{};
  double AccumulatedHours = 0;
};

// The curve list's and the legend's text of curve n (0..12) in the loaded language; the Swedish
// text while the language file lacks it.
std::string OperativTempCurveListText(Integer n);
std::string OperativTempCurveLegendText(Integer n);

enum class OperativTempDiagram { Temperature, Duration };
enum class OperativTempPositionView { Plan, Side };

// Clears the picture and draws the empty temperature diagram; the line width stays 3.
void DrawTempAxes(Canvas& canvas, bool printMode);
// Clears the picture and draws the empty duration diagram of part of day d.
void DrawDurationAxes(Canvas& canvas, Integer d, bool printMode);
// The curves' starting points from the evaluation just made (the pass's priming).
void StartCurves(OperativTempDrawState& draw, const OperativTempCalcState& calc);
// One segment per line from the previous point to the class just evaluated, at outdoor x.
void DrawTempCurves(Canvas& canvas, OperativTempDrawState& draw, const OperativTempCalcState& calc, double outdoor);
// One step per line, ending at the hours accumulated so far.
void DrawDurationClass(Canvas& canvas, OperativTempDrawState& draw, const OperativTempCalcState& calc);
// The four legend labels at their places in that diagram.
void PrintViewLegend(Canvas& canvas, const OperativTempDrawState& draw, const OperativTemp_Class& settings);
void PrintDurationLegend(Canvas& canvas, const OperativTempDrawState& draw, const OperativTemp_Class& settings);
// The room with its facade and window and the observer's place (x and Y in plan, Z in the side).
void DrawPositionView(Canvas& canvas, OperativTempPositionView which, const OperativTemp_Class& settings);

// The window's pass with all its drawing: every class in use from the coldest up for part of day
// draw.DayPart with the observer at (x, y), both diagrams and their legends.
void OperativTempDrawnPass(OperativTempCalcState& calc, OperativTempDrawState& draw, const OperativTemp_Class& settings,
                           Canvas& temperature, Canvas& duration, double x, double y, double reflectance);

// The label 1..4 of that diagram nearest to (x, y); the lower number on a tie.
Integer PickOperativTempLabel(const OperativTemp_Class& settings, OperativTempDiagram diagram, double x, double y);
// Puts label 1..4 of that diagram at (x, y); any other label moves nothing.
void MoveOperativTempLabel(OperativTemp_Class& settings, OperativTempDiagram diagram, Integer label, double x,
                           double y);

// The class a read-out shows: in the temperature diagram the first from -99 up whose outdoor
// temperature of the last pass exceeds `outdoor`, in the duration diagram the first whose hours
// summed from -99 reach `hours`; 100 when none up to 99 does.
Integer OperativTempReadoutClass(const OperativTempCalcState& calc, double outdoor);
Integer OperativTempDurationReadoutClass(Integer d, double hours);

// The cross-hair and read-outs at the pointer (x, y) over the freshly drawn diagram.
void DrawTempReadout(Canvas& canvas, OperativTempDrawState& draw, const OperativTempCalcState& calc, double x,
                     double y);
void DrawDurationReadout(Canvas& canvas, const OperativTempDrawState& draw, const OperativTempCalcState& calc,
                         double x, double y);

}  // namespace qn7
