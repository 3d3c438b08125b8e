/*
 * Plots up to three curves of a maximum-power table against outdoor temperature, with grid,
 * markers, legend and scale labels. DrawFig and DrawChosen set the two flags and hand over to
 * Draw, which settles the grid range, has DrawLines plot each wanted curve and then has DrawExpl
 * write its legend. The steps share members: DrawLines needs the GridStartTemp and colours set by
 * Draw, while DrawExpl needs the ExplMax taken from DrawLines and moves the label positions on for
 * the next curve. Drawing also recalculates the table's points.
 */
#include "model/hvac/draw_line_of_max_power_class.h"

#include <algorithm>
#include <array>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

const Long kGridGrey = MakeColour(223, 223, 223);

}  // namespace

void DrawLIneOfMaxPower_Class::DrawFig(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, Integer PtextIn) {
  // The object keeps both flags between drawings, so each entry sets both; otherwise DrawFig after
  // DrawChosen would still enlarge the selected markers.
  PtextFlag = PtextIn != 0;
  MarkSelected = false;
  Draw(TempCurv, LocalData, {true, true, true}, LocalData.ResultSortText(LocalData.ResultSort),
       LocalData.Flowsorttext(LocalData.Flowsort));
}

void DrawLIneOfMaxPower_Class::DrawChosen(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData,
                                          const std::array<bool, 3>& shown, const std::string& resultUnit,
                                          const std::string& flowUnit) {
  PtextFlag = true;
  MarkSelected = true;
  Draw(TempCurv, LocalData, shown, resultUnit, flowUnit);
}

void DrawLIneOfMaxPower_Class::Draw(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData,
                                    const std::array<bool, 3>& shown, const std::string& resultUnit,
                                    const std::string& flowUnit) {
  // Background, axis and horizontal grid.
  TempCurv.Cls();
  // All later coordinates are in these units, with y growing upwards; the margin of 100 on the
  // left and below leaves room for the temperature labels at y = -25.
  TempCurv.Scale(-100, 1050, 1050, -100);
  TempCurv.Line(-100, 1050, 1050, -100, kColourWhite, LineForm::FilledBox);
  TempCurv.Line(0, 0, 0, 1000, kColourBlack);
  for (int k = 1; k <= 9; ++k) TempCurv.Line(0, 100 * k, 1000, 100 * k, kGridGrey);
  for (int y : {0, 500, 1000}) TempCurv.Line(0, y, 1000, y, kColourBlack);

  const Integer count = LocalData.NrOfPoint();
  // Slot(0) below needs a point. On this return the grid temperatures and ExplMax stay as the
  // previous drawing left them.
  if (count < 1) return;

  // The range of the points' outdoor temperatures.
  Single tmin = LocalData.Slot(0).OutDoorTemp;
  Single tmax = tmin;
  for (Integer i = 0; i < count; ++i) {
    const Single t = LocalData.Slot(i).OutDoorTemp;
    tmin = std::min(tmin, t);
    tmax = std::max(tmax, t);
  }
  // Makes room for the 5 degC that DrawLines adds level at both ends in this mode.
  if (LocalData.ModeNr == 1) {
    tmin -= 5.0f;
    tmax += 5.0f;
  }

  // The grid runs over whole multiples of 5 degC around the points, within −50..50.
  Integer start = -60;
  // Finds the last multiple of 5 not above tmin, and the loop after it the first not below tmax. A
  // range of -18..27 gives a grid of -20..30, so span is 50 and ampX is 20 units per degC.
  for (Integer g = -60; g <= 60; g += 5) {
    if (g > tmin) break;
    start = g;
  }
  GridStartTemp = std::max<Integer>(start, -50);
  Integer end = 60;
  for (Integer g = 60; g >= -60; g -= 5) {
    if (g < tmax) break;
    end = g;
  }
  GridEndTemp = std::min<Integer>(end, 50);
  double span = GridEndTemp - GridStartTemp;
  // Happens when all points share one temperature that is a multiple of 5: at 10 degC the grid
  // becomes 5..15 and the points land at x = 500, where a zero span would have divided by zero.
  if (span <= 0.00001) {
    GridEndTemp = static_cast<Integer>(GridEndTemp + 5);
    GridStartTemp = static_cast<Integer>(GridStartTemp - 5);
    span = 10.0;
  }
  const Single ampX = static_cast<Single>(1000.0 / span);

  // Vertical grid every 5 degC and the temperature labels every 10 degC.
  for (Integer g = GridStartTemp; g <= GridEndTemp; g += 5) {
    const double x = (g - GridStartTemp) * static_cast<double>(ampX);
    TempCurv.Line(x, 0, x, 1000, kGridGrey);
  }
  // The first grey grid line fell on x = 0, so the black axis is drawn again over it.
  TempCurv.Line(0, 0, 0, 1000, kColourBlack);
  for (Integer g = GridStartTemp; g <= GridEndTemp; g += 5) {
    if (g % 10 != 0) continue;
    TempCurv.SetCurrentX((g - GridStartTemp) * static_cast<double>(ampX));
    TempCurv.SetCurrentY(-25);
    TempCurv.SetForeColor(kColourBlack);
    if (LocalData.ModeNr > 0 && PtextFlag) TempCurv.Print(CStr(g));
  }

  // The curves and their legend.
  ExplColor.at(1) = MakeColour(0, 0, 255);
  ExplColor.at(2) = MakeColour(0, 255, 0);
  ExplColor.at(3) = MakeColour(255, 0, 0);
  ExplColor.at(4) = MakeColour(0, 255, 255);
  ExplText.at(1) = "Resultat";
  ExplUnit.at(1) = resultUnit;
  ExplText.at(2) = "Temperatur";
  ExplUnit.at(2) = "°C";
  ExplText.at(3) = "Flöde";
  ExplUnit.at(3) = flowUnit;
  ExplText.at(4) = "Flöde";
  ExplUnit.at(4) = ExplUnit.at(3);
  // All curves come before the legends, since DrawExpl reads ExplMax. A curve that is not shown
  // keeps its old ExplMax, which is not printed.
  for (Integer nr = 1; nr <= 3; ++nr)
    if (shown[static_cast<std::size_t>(nr - 1)]) ExplMax.at(nr) = DrawLines(TempCurv, LocalData, nr, tmin, tmax, ampX);
  TopTextX = 10.0f;
  MidTextX = 10.0f;
  for (Integer nr = 1; nr <= 3; ++nr)
    if (shown[static_cast<std::size_t>(nr - 1)]) DrawExpl(TempCurv, LocalData, nr);
}

Single DrawLIneOfMaxPower_Class::DrawLines(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, Integer Nr,
                                           Single /*MinValueX*/, Single /*MaxValueX*/, Single AmpX) {
  const Integer count = LocalData.NrOfPoint();
  std::array<Single, CalculateMaxPFF_Class::kMaxPoints> v{};
  std::array<double, CalculateMaxPFF_Class::kMaxPoints> x{};
  double offset = 0.0;
  // Shifts the lines of curves 1 and 3 by 5 units down and up, so that curves with the same scaled
  // values stay visible beside curve 2.
  switch (Nr) {
    case 1:
      offset = -5.0;
      break;
    case 3:
      offset = 5.0;
      break;
    case 4:
      offset = 10.0;
      break;
    default:
      break;
  }

  // The values as they stand; every point is recalculated on the way.
  Single largest = 0.0f;
  for (Integer i = 0; i < count; ++i) {
    const CalculatePointMaxPFF_Class& p = LocalData.Slot(i);
    Single value = 0.0f;
    switch (Nr) {
      case 1:
      case 4:
        value = p.Result;
        break;
      case 2:
        value = p.High_temp;
        break;
      case 3:
        value = p.Flow;
        break;
      default:
        break;
    }
    v[static_cast<std::size_t>(i)] = value;
    x[static_cast<std::size_t>(i)] = (static_cast<double>(p.OutDoorTemp) - GridStartTemp) * AmpX;
    // The value was copied above, so this curve shows the figures from before the call; the curve
    // drawn next reads what the call left in the point.
    LocalData.Calculate(i);
    if (value > largest) largest = value;
  }

  // A curve with nothing above zero is divided by 1 instead of its largest value, so a table of
  // zeros gives a flat line at the bottom.
  const double top = largest <= 0.00001f ? 1.0 : static_cast<double>(largest);
  const auto y = [&](Integer i) { return v[static_cast<std::size_t>(i)] * 1000.0 / top; };
  const auto xAt = [&](Integer i) { return x[static_cast<std::size_t>(i)]; };
  const Long colour = ExplColor.at(Nr);

  TempCurv.SetDrawWidth(2);
  for (Integer i = 0; i < count; ++i) {
    // The first pass joins point 0 to itself, so a table with a single point needs no special
    // case.
    const Integer from = i == 0 ? 0 : static_cast<Integer>(i - 1);
    TempCurv.Line(xAt(from), y(from) + offset, xAt(i), y(i) + offset, colour);
    // Runs once, when the second point exists. With points at -13 and 22 degC on the -20..30 grid,
    // x is 140 and 840, and the level ends reach 40 and 940.
    if (LocalData.ModeNr == 1 && i == 1) {
      // Winter and summer values hold on beyond their points.
      TempCurv.Line(xAt(0) - 5.0 * AmpX, y(0) + offset, xAt(0), y(0) + offset, colour);
      TempCurv.Line(xAt(1), y(1) + offset, xAt(1) + 5.0 * AmpX, y(1) + offset, colour);
    }
  }

  TempCurv.SetDrawWidth(1);
  for (Integer i = 0; i < count; ++i) {
    const double radius = MarkSelected && LocalData.Slot(i).Selected ? 20.0 : 10.0;
    TempCurv.SetFillStyle(fill_style::Solid);
    TempCurv.SetFillColor(colour);
    TempCurv.Circle(xAt(i), y(i), radius, colour);
    // Back to transparent, so that the second circle leaves the coloured disc visible.
    TempCurv.SetFillStyle(fill_style::Transparent);
    TempCurv.Circle(xAt(i), y(i), radius);
  }
  return largest;
}

Single DrawLIneOfMaxPower_Class::DrawExpl(Canvas& TempCurv, CalculateMaxPFF_Class& LocalData, Integer Nr) {
  // Each curve has its own legend row, at 400, 300 and 200 for curves 1 to 3; leaving one out does
  // not move the others.
  const double y0 = 400.0 - 100.0 * (Nr - 1);
  const Long colour = ExplColor.at(Nr);
  TempCurv.Line(600, y0, 650, y0, colour);
  TempCurv.SetCurrentX(675);
  TempCurv.SetCurrentY(y0 + 25);
  TempCurv.SetForeColor(colour);
  if (PtextFlag) TempCurv.Print(ExplText.at(Nr));

  const std::string top = PrintText(TempCurv, LocalData, Nr, 1);
  TempCurv.SetCurrentX(TopTextX);
  TempCurv.SetCurrentY(990);
  TempCurv.SetForeColor(colour);
  if (PtextFlag) TempCurv.Print(top);

  const std::string middle = PrintText(TempCurv, LocalData, Nr, 2);
  TempCurv.SetCurrentX(MidTextX);
  TempCurv.SetCurrentY(490);
  TempCurv.SetForeColor(colour);
  if (PtextFlag) TempCurv.Print(middle);

  // The labels of the curves stand side by side, printed or not.
  TopTextX = static_cast<Single>(TopTextX + TempCurv.TextWidth(top) + 10.0);
  const double middleWidth = TempCurv.TextWidth(middle);
  MidTextX = static_cast<Single>(MidTextX + middleWidth + 10.0);
  return PtextFlag ? static_cast<Single>(middleWidth) : 0.0f;
}

std::string DrawLIneOfMaxPower_Class::PrintText(Canvas& /*TempCurv*/, CalculateMaxPFF_Class& /*LocalData*/, Integer Nr,
                                                double divisor) {
  // The pattern follows the divided value, so the two labels of a curve can differ in decimals: a
  // largest value of 12 gives 12 at the top and, halved to 6, one decimal in the middle.
  const Single v = CSng(ExplMax.at(Nr) / divisor);
  const char* pattern;
  if (v > 1000.0) {
    pattern = "0";
  } else if (v < 0.1) {
    pattern = "0.000";
  } else if (v < 1.0) {
    pattern = "0.00";
  } else if (v < 10.0) {
    pattern = "0.0";
  } else {
    pattern = "0";
  }
  return Format(v, pattern) + ExplUnit.at(Nr);
}

}  // namespace qn7
