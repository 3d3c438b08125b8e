/*
 * Draws one calculation pass into two pictures side by side and answers the mouse over them
 * afterwards. The pass draws the axes, primes the calculation, takes the curves' starting points
 * from it, and then for each class evaluates, draws a temperature segment, adds the class's hours
 * and draws a duration step. OperativTempDrawState carries the last point, the last step and the
 * hour sum from class to class, so the order matters. Legends and label picking read the same
 * places from the settings. The read-outs turn a pointer position back into a class and print that
 * class's stored values.
 */
#include "calc/operativ_temp_diagrams.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "calc/operativ_temp_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

constexpr Integer kOperativOutdoorAxisText = 9303;
constexpr Integer kOperativTemperatureAxisText = 361;
constexpr Integer kOperativHoursAxisText = 9304;

// The read-out searches stop below class 100, which stands for "none".
constexpr Integer kOperativReadoutFirstClass = -99;
constexpr Integer kOperativReadoutLastClass = 99;
constexpr Integer kOperativReadoutNoClass = 100;

// Guards each use of a curve number as an index: 0 means no curve, and a number outside the list
// is treated the same way, so that line is simply left out.
bool OperativDrawnCurve(Integer n) { return n >= 1 && n <= kLastOperativTempCurve; }

// Rounded as the classic integer conversion rounds, halves to the even neighbour; a step far
// outside the picture is clipped anyway, so it is held within 32 bits.
Long OperativStepRound(double v) { return static_cast<Long>(std::nearbyint(std::clamp(v, -1e9, 1e9))); }

void OperativText(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text, PrintEnd::SameLine);
}

std::string OperativLanguageText(Integer n) { return popt().Language().Strings(n); }

constexpr Integer kOperativHoursWordText = 9321;
constexpr Integer kOperativAboveWordText = 9322;

// Text n of the language, or the built-in Swedish text while no file holds it.
std::string OperativTextOr(Integer n, std::string_view swedish) {
  // Two results count as missing: an empty text, and the number itself in angle brackets, such as
  // "<9321>" for text 9321.
  const std::string text = popt().Language().Strings(n);
  return text.empty() || text == "<" + std::to_string(n) + ">" ? std::string(swedish) : text;
}

// A number as a picture's Print writes it: a blank in front of a value that is not negative.
std::string OperativPrintedNumber(Long n) { return Str(n); }

// Row i - 1 of the places belongs to label i. A line without a curve prints no label, but label 4,
// the part of day, is printed in black regardless.
void OperativLegend(Canvas& canvas, const OperativTempDrawState& draw, const Single (&at)[4][2]) {
  for (int i = 1; i <= 3; ++i) {
    const Integer n = draw.LineCurve.at(i);
    canvas.SetForeColor(draw.LineColour.at(i));
    if (OperativDrawnCurve(n)) OperativText(canvas, at[i - 1][0], at[i - 1][1], OperativTempCurveLegendText(n));
  }
  canvas.SetForeColor(kColourBlack);
  OperativText(canvas, at[3][0], at[3][1], draw.DayPartText);
}

// The three value read-outs beside the vertical line at x, for the class found.
void OperativValueReadouts(Canvas& canvas, const OperativTempDrawState& draw, const OperativTempCalcState& calc,
                           Integer c, double x, double y) {
  const double offsets[3] = {80, 40, -40};
  for (int i = 1; i <= 3; ++i) {
    const Integer n = draw.LineCurve.at(i);
    if (!OperativDrawnCurve(n)) continue;
    canvas.SetForeColor(draw.LineColour.at(i));
    // The class number indexes the series directly, also when it is 100 for "none", so the series
    // needs a slot for that class.
    OperativText(canvas, x + 10, y + offsets[i - 1], Format(calc.CurveSeries.at(c, n), "0.00"));
  }
  canvas.SetForeColor(kColourBlack);
}

// Label 1..4's x and y fields in that diagram; none for another label.
std::pair<Single*, Single*> OperativLabelFields(OperativTemp_Class& s, OperativTempDiagram diagram, Integer label) {
  const bool view = diagram == OperativTempDiagram::Temperature;
  switch (label) {
    case 1: return view ? std::pair{&s.Ex1X, &s.Ex1Y} : std::pair{&s.Ex1Xh, &s.Ex1Yh};
    case 2: return view ? std::pair{&s.Ex2X, &s.Ex2Y} : std::pair{&s.Ex2Xh, &s.Ex2Yh};
    case 3: return view ? std::pair{&s.Ex3X, &s.Ex3Y} : std::pair{&s.Ex3Xh, &s.Ex3Yh};
    case 4: return view ? std::pair{&s.Ex4X, &s.Ex4Y} : std::pair{&s.Ex4Xh, &s.Ex4Yh};
    default: return {nullptr, nullptr};
  }
}

// Label i's place in that diagram: x, then y.
void OperativLabelPlaces(const OperativTemp_Class& s, OperativTempDiagram diagram, Single (&at)[4][2]) {
  if (diagram == OperativTempDiagram::Temperature) {
    const Single v[4][2] = {{s.Ex1X, s.Ex1Y}, {s.Ex2X, s.Ex2Y}, {s.Ex3X, s.Ex3Y}, {s.Ex4X, s.Ex4Y}};
    // The rows lie one after the other in memory, so a single copy of eight numbers fills all four
    // x, y pairs.
    std::copy(&v[0][0], &v[0][0] + 8, &at[0][0]);
  } else {
    const Single v[4][2] = {{s.Ex1Xh, s.Ex1Yh}, {s.Ex2Xh, s.Ex2Yh}, {s.Ex3Xh, s.Ex3Yh}, {s.Ex4Xh, s.Ex4Yh}};
    std::copy(&v[0][0], &v[0][0] + 8, &at[0][0]);
  }
}

}  // namespace

std::string OperativTempCurveListText(Integer n) {
  if (n < 0 || n > kLastOperativTempCurve) return {};
  return OperativTextOr(kOperativTempCurveListTextNumbers[static_cast<std::size_t>(n)],
                        kOperativTempCurveListTexts[static_cast<std::size_t>(n)]);
}

std::string OperativTempCurveLegendText(Integer n) {
  if (n < 1 || n > kLastOperativTempCurve) return {};
  return OperativTextOr(kOperativTempCurveLegendTextNumbers[static_cast<std::size_t>(n)],
                        kOperativTempCurveLegendTexts[static_cast<std::size_t>(n)]);
}

// A degree is 25 units wide here and 50 units high in scaly: -20 gives 0 and 40 gives 1500 across,
// 15 gives 0 and 35 gives 1000 upwards. DrawTempReadout holds the inverse of this formula, so the
// two must change together.
double scalx(double t) { return 25.0 * t + 500.0; }
double scaly(double t) { return 50.0 * t - 750.0; }

// Day and night add up to the whole year, 3650 + 5110 = 8760. A value other than 0 and 1 is taken
// as night.
double OperativDurationHours(Integer d) { return d == 0 ? 8760.0 : d == 1 ? 3650.0 : 5110.0; }
double OperativDurationEdge(Integer d) { return d == 0 ? 9000.0 : d == 1 ? 4000.0 : 5500.0; }

void DrawTempAxes(Canvas& canvas, bool printMode) {
  canvas.Cls();
  // The scale runs from left and top to right and bottom, with the top the larger y. The margins
  // around 0..1500 and 0..1000 hold the axis numbers and titles.
  canvas.Scale(-100, 1100, 1600, -100);
  canvas.SetForeColor(kColourBlack);
  if (printMode)
    canvas.Line(-100, 1100, 1600, -100, kOperativPrintBackground, LineForm::FilledBox);
  else
    canvas.Line(0, 1000, 1500, 0, kOperativPlotBackground, LineForm::FilledBox);
  canvas.SetDrawWidth(1);
  // Later drawing covers earlier, so the order is background, thin grid, thick grid, axes and then
  // texts. Thin lines stand 50 units apart, which is 2 degrees across and 1 degree upwards.
  for (int y = 0; y <= 1000; y += 50) canvas.Line(0, y, 1500, y, kOperativGridColour);
  for (int x = 0; x <= 1500; x += 50) canvas.Line(x, 1000, x, 0, kOperativGridColour);
  canvas.SetDrawWidth(3);
  // Thick lines fall on the numbered values: 250 units are 10 degrees across and 5 degrees
  // upwards, the steps of the number loops below.
  for (int x = 0; x <= 1500; x += 250) canvas.Line(x, 1000, x, 0, kOperativGridColour);
  for (int y = 0; y <= 1000; y += 250) canvas.Line(0, y, 1500, y, kOperativGridColour);
  canvas.Line(0, 1000, 0, 0, kColourBlack);
  canvas.Line(0, 0, 1500, 0, kColourBlack);
  for (Long t = -20; t <= 40; t += 10) OperativText(canvas, scalx(t), -30, OperativPrintedNumber(t));
  // The axis title keeps its place unless it would run off the picture; then it ends at its edge.
  const std::string outdoorTitle = OperativLanguageText(kOperativOutdoorAxisText);
  // The width has to be measured after the scale is set, since it is subtracted in picture units.
  // A title 400 wide starts at 1200 instead of 1250.
  OperativText(canvas, std::min(1250.0, 1600.0 - canvas.TextWidth(outdoorTitle)), -60, outdoorTitle);
  for (Long u = 15; u <= 35; u += 5) OperativText(canvas, -100, scaly(u), OperativPrintedNumber(u));
  OperativText(canvas, 50, 1050, OperativLanguageText(kOperativTemperatureAxisText));
}

void DrawDurationAxes(Canvas& canvas, Integer d, bool printMode) {
  // The picture's x is plain hours, so the plot is as wide as the hours of the part of day, and
  // the edge leaves a margin to the right of it.
  const double H = OperativDurationHours(d);
  const double E = OperativDurationEdge(d);
  canvas.Cls();
  canvas.Scale(-500, 1100, E, -100);
  canvas.SetForeColor(kColourBlack);
  if (printMode)
    canvas.Line(-500, 1100, E, -100, kOperativPrintBackground, LineForm::FilledBox);
  else
    canvas.Line(0, 1000, H, 0, kOperativPlotBackground, LineForm::FilledBox);
  canvas.SetDrawWidth(1);
  for (int y = 0; y <= 1000; y += 50) canvas.Line(0, y, H, y, kOperativGridColour);
  // The plot need not end on a grid line: with 3650 hours the last thin line is at 3500 and the
  // last thick one at 3000.
  for (int h = 0; h <= H; h += 500) canvas.Line(h, 1000, h, 0, kOperativGridColour);
  canvas.SetDrawWidth(3);
  for (int h = 0; h <= H; h += 1000) canvas.Line(h, 1000, h, 0, kOperativGridColour);
  for (int y = 0; y <= 1000; y += 250) canvas.Line(0, y, H, y, kOperativGridColour);
  canvas.Line(0, 1000, 0, 0, kColourBlack);
  canvas.Line(0, 0, H, 0, kColourBlack);
  for (Long h = 0; h <= H; h += 1000) OperativText(canvas, h, -30, OperativPrintedNumber(h));
  // The title starts 2000 hours before the plot's end, for instance at 3110 for the night's 5110
  // hours.
  OperativText(canvas, H - 2000, -60, OperativLanguageText(kOperativHoursAxisText));
  for (Long u = 15; u <= 35; u += 5) OperativText(canvas, -400, scaly(u), OperativPrintedNumber(u));
  OperativText(canvas, 50, 1050, OperativLanguageText(kOperativTemperatureAxisText));
}

// Needs the curve values of the priming evaluation, so it runs after StartOperativTempPass. Slot 1
// holds the shared x and slot 1 + i the y of line i; a line without a curve keeps what its slot
// held.
void StartCurves(OperativTempDrawState& draw, const OperativTempCalcState& calc) {
  draw.PrevPoint.at(1) = scalx(calc.CurveValue.at(kOutdoorCurve));
  for (int i = 1; i <= 3; ++i) {
    const Integer n = draw.LineCurve.at(i);
    if (OperativDrawnCurve(n)) draw.PrevPoint.at(1 + i) = scaly(calc.CurveValue.at(n));
  }
  // The duration diagram starts from the same heights, rounded. Slot 1 is copied along with the
  // others, but no step reads it.
  for (int j = 1; j <= 4; ++j) draw.PrevStepY.at(j) = OperativStepRound(draw.PrevPoint.at(j));
  draw.PrevStepX = 0;
  draw.AccumulatedHours = 0;
}

void DrawTempCurves(Canvas& canvas, OperativTempDrawState& draw, const OperativTempCalcState& calc, double outdoor) {
  canvas.SetDrawWidth(1);
  const double x = scalx(outdoor);
  for (int i = 1; i <= 3; ++i) {
    const Integer n = draw.LineCurve.at(i);
    if (!OperativDrawnCurve(n)) continue;
    const double y = scaly(calc.CurveValue.at(n));
    canvas.Line(x, y, draw.PrevPoint.at(1), draw.PrevPoint.at(1 + i), draw.LineColour.at(i));
    draw.PrevPoint.at(1 + i) = y;
  }
  // Moved on only after the loop, because all three lines start their segments from the same
  // previous x.
  draw.PrevPoint.at(1) = x;
}

// Expects the hours of the class to be added already. With the last step ending at 1000, a sum of
// 1250.4 and a value of 21.3 degrees, a line goes up or down at 1000 to y 315 and then across to
// 1250. A class without hours gives just the upright part.
void DrawDurationClass(Canvas& canvas, OperativTempDrawState& draw, const OperativTempCalcState& calc) {
  // The running sum is rounded, not each class's hours, so rounding errors do not pile up along
  // the axis.
  const Long xNew = OperativStepRound(draw.AccumulatedHours);
  for (int i = 1; i <= 3; ++i) {
    const Integer n = draw.LineCurve.at(i);
    if (!OperativDrawnCurve(n)) continue;
    const Long y = OperativStepRound(scaly(calc.CurveValue.at(n)));
    const Long colour = draw.LineColour.at(i);
    canvas.Line(draw.PrevStepX, draw.PrevStepY.at(1 + i), draw.PrevStepX, y, colour);
    canvas.Line(draw.PrevStepX, y, xNew, y, colour);
    draw.PrevStepY.at(1 + i) = y;
  }
  draw.PrevStepX = xNew;
}

void PrintViewLegend(Canvas& canvas, const OperativTempDrawState& draw, const OperativTemp_Class& settings) {
  Single at[4][2];
  OperativLabelPlaces(settings, OperativTempDiagram::Temperature, at);
  OperativLegend(canvas, draw, at);
}

void PrintDurationLegend(Canvas& canvas, const OperativTempDrawState& draw, const OperativTemp_Class& settings) {
  Single at[4][2];
  OperativLabelPlaces(settings, OperativTempDiagram::Duration, at);
  OperativLegend(canvas, draw, at);
}

void DrawPositionView(Canvas& canvas, OperativTempPositionView which, const OperativTemp_Class& settings) {
  canvas.Cls();
  canvas.Scale(0, 1000, 1100, 0);
  // The room takes x 0..1000; the strip from 1000 to 1100 is the facade, with the window from 200
  // to 800 painted over it.
  canvas.Line(0, 1000, 1100, 0, kOperativPlotBackground, LineForm::FilledBox);
  canvas.SetDrawWidth(1);
  for (int y = 0; y <= 1000; y += 100) canvas.Line(0, y, 1100, y, kOperativGridColour);
  for (int x = 0; x <= 1100; x += 100) canvas.Line(x, 1000, x, 0, kOperativGridColour);
  canvas.Line(1000, 1000, 1100, 0, kColourBlack, LineForm::FilledBox);
  canvas.Line(1000, 200, 1100, 800, kOperativWindowColour, LineForm::FilledBox);
  if (which == OperativTempPositionView::Plan) {
    // The position is counted from the top edge, opposite to the picture's y: a Y of 300 gives a
    // thin bar from 699 to 701. Z is drawn in the same way in the side view.
    canvas.Line(0, 999 - settings.Y, 1000, 1001 - settings.Y, kColourBlack, LineForm::FilledBox);
    canvas.Line(settings.x - 1, 0, settings.x, 1000, kColourBlack, LineForm::FilledBox);
  } else {
    canvas.Line(0, 999 - settings.Z, 1000, 1001 - settings.Z, kColourBlack, LineForm::FilledBox);
  }
}

void OperativTempDrawnPass(OperativTempCalcState& calc, OperativTempDrawState& draw, const OperativTemp_Class& settings,
                           Canvas& temperature, Canvas& duration, double x, double y, double reflectance) {
  const Integer d = draw.DayPart;
  DrawTempAxes(temperature, draw.PrintMode);
  // Clears the slots of lines without a curve, which StartCurves does not write but does round
  // into the step heights.
  draw.PrevPoint.Fill(0.0);
  StartOperativTempPass(calc, d, reflectance);
  StartCurves(draw, calc);
  // The axes leave the line width at 3, so each picture is set back to 1 after its axes are drawn.
  temperature.SetDrawWidth(1);
  DrawDurationAxes(duration, d, draw.PrintMode);
  duration.SetDrawWidth(1);
  draw.AccumulatedHours = 0;
  draw.PrevStepX = 0;
  const BalanceTables& balance = balanceTables();
  const RunTables& run = runTables();
  const Integer highest = balance.Kv_HighestUsedClass.at(0);
  // The class limits come from slot 0 whatever the part of day, so a class may have no hours in
  // the part drawn; it still gets its temperature segment. If the lowest class lies above the
  // highest, only axes and legends appear.
  for (Integer c = balance.Kv_LowestUsedClass.at(0); c <= highest; ++c) {
    calcangle(calc, d, c, x, y, reflectance);
    DrawTempCurves(temperature, draw, calc, calc.CurveValue.at(kOutdoorCurve));
    // Added between the two drawings because the duration step ends at the sum including this
    // class.
    draw.AccumulatedHours += run.Kv_EffectiveHours.at(d, c);
    DrawDurationClass(duration, draw, calc);
  }
  PrintViewLegend(temperature, draw, settings);
  PrintDurationLegend(duration, draw, settings);
}

// Compares squared distances to the point where each text starts, not to its middle. There is no
// greatest distance, so some label is picked however far away the pointer is, and labels of lines
// without a curve take part too.
Integer PickOperativTempLabel(const OperativTemp_Class& settings, OperativTempDiagram diagram, double x, double y) {
  Single at[4][2];
  OperativLabelPlaces(settings, diagram, at);
  Integer picked = 1;
  double nearest = 0;
  for (Integer i = 1; i <= 4; ++i) {
    const double dx = x - at[i - 1][0];
    const double dy = y - at[i - 1][1];
    const double d2 = dx * dx + dy * dy;
    // The first label sets the measure, and the strict comparison keeps the lower number on a tie:
    // at (500, 575) the default labels 1 and 2 are both 625 away and 1 is picked.
    if (i == 1 || d2 < nearest) {
      picked = i;
      nearest = d2;
    }
  }
  return picked;
}

void MoveOperativTempLabel(OperativTemp_Class& settings, OperativTempDiagram diagram, Integer label, double x,
                           double y) {
  const auto [fieldX, fieldY] = OperativLabelFields(settings, diagram, label);
  if (fieldX == nullptr) return;
  *fieldX = static_cast<Single>(x);
  *fieldY = static_cast<Single>(y);
}

// Takes the first hit in class order, not the nearest temperature, so it relies on outdoor
// temperatures rising with the class. Equality is not enough: among 4, 5 and 6 degrees, a pointer
// at 5 finds the class with 6.
Integer OperativTempReadoutClass(const OperativTempCalcState& calc, double outdoor) {
  for (Integer c = kOperativReadoutFirstClass; c <= kOperativReadoutLastClass; ++c)
    if (calc.CurveSeries.at(c, kOutdoorCurve) > outdoor) return c;
  return kOperativReadoutNoClass;
}

// With classes of 100, 150 and 200 hours, 250 hours still belongs to the second and 251 to the
// third. Zero or negative hours are reached at once and give class -99.
Integer OperativTempDurationReadoutClass(Integer d, double hours) {
  const RunTables& run = runTables();
  Single sum = 0;
  for (Integer c = kOperativReadoutFirstClass; c <= kOperativReadoutLastClass; ++c) {
    sum += run.Kv_EffectiveHours.at(d, c);
    if (sum >= hours) return c;
  }
  return kOperativReadoutNoClass;
}

void DrawTempReadout(Canvas& canvas, OperativTempDrawState& draw, const OperativTempCalcState& calc, double x,
                     double y) {
  canvas.Line(x, 0, x, 1000, kColourBlack);
  canvas.Line(0, y, 1500, y, kColourBlack);
  // The inverse of scalx: x 625 gives 5 degrees. It is kept in the state as well as used for the
  // search.
  draw.CursorOutdoorTemp = x / 25.0 - 20.0;
  const Integer c = OperativTempReadoutClass(calc, draw.CursorOutdoorTemp);
  canvas.SetForeColor(kColourBlack);
  OperativText(canvas, x + 10, 40, Format(draw.CursorOutdoorTemp, "0.00"));
  OperativValueReadouts(canvas, draw, calc, c, x, y);
}

void DrawDurationReadout(Canvas& canvas, const OperativTempDrawState& draw, const OperativTempCalcState& calc,
                         double x, double y) {
  canvas.SetDrawWidth(1);
  canvas.Line(x, 0, x, 1000, kColourBlack);
  // Drawn to the widest diagram's edge, 9000; in the day and night diagrams that reaches beyond
  // the picture's right edge.
  canvas.Line(0, y, 9000, y, kColourBlack);
  const Integer d = draw.DayPart;
  // The duration diagram's x already is hours, so the pointer's x goes into the search
  // unconverted.
  const Integer c = OperativTempDurationReadoutClass(d, x);
  // The hours text stays inside the diagram however far right the pointer goes.
  const double limit = d == 0 ? 8000.0 : d == 1 ? 3000.0 : 5000.0;
  canvas.SetForeColor(kColourBlack);
  // Shows the hours up to the pointer and those left: in the day diagram at 1000, the built-in
  // texts give "1000timmar(2650 över)".
  OperativText(canvas, std::min(x + 10, limit), 40,
               Format(x, "0") + OperativTextOr(kOperativHoursWordText, "timmar(") +
                   Format(OperativDurationHours(d) - x, "0") + OperativTextOr(kOperativAboveWordText, " över)"));
  OperativValueReadouts(canvas, draw, calc, c, x, y);
}

}  // namespace qn7
