/*
 * Draws a user day's delivered heat as stacked lines per unit and kind of use, and the load ratios
 * of a leading heat pump over them. The frame is painted first because it sets the canvas scale
 * that all later lines rely on. One pass over the classes then joins each class to the one before,
 * carrying the last height of every line along. Heights come from the run's tables, while the two
 * peaks passed in fix the vertical extent and the scale of the ratios, so they must belong to the
 * same results.
 */
#include "calc/heat_production_diagram.h"

#include <algorithm>

#include "runtime/convert.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7 {
namespace {

constexpr Long kDiagramLightGrey = MakeColour(224, 224, 224);
constexpr Long kDiagramSilver = MakeColour(192, 192, 192);
constexpr Long kKindColour[4] = {0, MakeColour(255, 0, 0), MakeColour(0, 0, 255), MakeColour(0, 255, 0)};

// Also sizes the array of last heights, which is indexed from 1; units beyond this number are not
// drawn.
constexpr Integer kMaxDiagramUnits = 25;
constexpr Integer kHeatPumpTypeNr = 2;
constexpr double kDurationRight = 3760.0;
// Added to divisors so that 0 / 0 becomes 0 rather than NaN; far too small to change an ordinary
// quotient.
constexpr double kDiagramTiny = 1e-20;

// The y scale runs from P + 2 down to -2, so heights grow upwards. The white box must come first,
// and the silver lines last, as each paints over what lies beneath.
void HeatDurationFrame(Canvas& pic, double P) {
  pic.Scale(-5.0, P + 2.0, 3800.0, -2.0);
  pic.Line(0.0, P, kDurationRight, 0.0, kColourWhite, LineForm::FilledBox);
  for (int x = 0; x <= kDurationRight; x += 100) pic.Line(x, P, x, 0.0, kDiagramLightGrey);
  for (int x = 0; x <= kDurationRight; x += 1000) pic.Line(x, P, x, 0.0, kDiagramSilver);
  const Integer top = CInt(P);
  for (int y = 0; y <= top; ++y) pic.Line(0.0, y, kDurationRight, y, kDiagramLightGrey);
  for (int y = 0; y <= top; y += 5) pic.Line(0.0, y, kDurationRight, y, kDiagramSilver);
}

void HeatTemperatureFrame(Canvas& pic, double P, double L, double H) {
  pic.Scale(L - 2.0, P + 2.0, H + 2.0, -2.0);
  pic.Line(L, P, H, 0.0, kColourWhite, LineForm::FilledBox);
  // Grid lines fall on whole multiples of the step and begin beyond the limits: -20 to 20 gives
  // lines from -25 to 25 here, and from -30 to 30 for the tens.
  const int from5 = static_cast<int>(Int(L / 5.0) - 1.0) * 5;
  const int to5 = static_cast<int>(Int(H / 5.0) + 1.0) * 5;
  for (int x = from5; x <= to5; x += 5) pic.Line(x, 0.0, x, P, kDiagramLightGrey);
  const int from10 = static_cast<int>(Int(L / 10.0) - 1.0) * 10;
  const int to10 = static_cast<int>(Int(H / 10.0) + 1.0) * 10;
  for (int x = from10; x <= to10; x += 10) pic.Line(x, 0.0, x, P, kDiagramSilver);
  pic.Line(0.0, P, 0.0, 0.0, kColourBlack);
  const Integer top = CInt(P);
  for (int y = 0; y <= top; ++y) pic.Line(L, y, H, y, kDiagramLightGrey);
  for (int y = 0; y <= top; y += 5) pic.Line(L, y, H, y, kDiagramSilver);
}

}  // namespace

void DrawHeatProductionDiagram(FormAccess& Res, Canvas& DrawHP, const Primärenergi& supply, Integer mode,
                               Single HeatProdPeak, Single LoadRatioPeak) {
  // Leaves before clearing, so the earlier picture and the box's visibility stay as they were.
  if (mode == kHeatDiagramOff) return;
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const UnitHeatDetailTable& heat = rt.UnitHeatDetail;
  const Integer U = rt.USERDAY_I;
  const bool duration = mode == kHeatDiagramDuration;
  const double P = HeatProdPeak;
  const Integer n = std::min<Integer>(supply.UnitNr, kMaxDiagramUnits);
  const Integer first = bt.Kv_LowestUsedClass.at(0);
  const Integer last = bt.Kv_HighestUsedClass.at(0);

  DrawHP.Cls();
  Res.SetVisible("DrawHP", true);
  double x = 0.0;
  if (duration) {
    HeatDurationFrame(DrawHP, P);
  } else {
    x = rt.Kv_LowestTemp.at(0);
    HeatTemperatureFrame(DrawHP, P, x, rt.Kv_HighestTemp.at(0));
  }

  // The last point of every line: the stacked heat per unit and kind, the three ratio lines and
  // the combined ratio line of the heat pump.
  Single lastHeat[kMaxDiagramUnits + 1][4] = {};
  Single lastRatio[4] = {};
  Single lastCombined = 0.0f;
  // Fills in the heights at the first class, so its line begins level instead of rising from zero.
  // The sum runs on across units: kinds of 3, 2 and 1 give 3, 5 and 6, and the next unit starts
  // from 6.
  double S = 0.0;
  for (Integer u = 1; u <= n; ++u) {
    for (int j = 1; j <= 3; ++j) {
      S += heat(1, j, kUnitHeatDelivered, u, first);
      lastHeat[u][j] = static_cast<Single>(S);
    }
  }
  double x0 = duration ? 0.0 : static_cast<double>(rt.Kv_IntakeTemp(U, 1, first));
  const bool heatPumpFirst = n >= 1 && supply.HasUnit(1) && supply.Unit(1).Heater_TypeNr == kHeatPumpTypeNr;
  const double ratioScale = P / (static_cast<double>(LoadRatioPeak) + kDiagramTiny);

  for (Integer c = first; c <= last; ++c) {
    const Single hours = rt.Kv_UserDayHours.at(1, c);
    // On the duration axis each class is as wide as its hours: 12 and then 20 hours end at 12 and
    // 32.
    x = duration ? x + hours : static_cast<double>(rt.Kv_DayPartTemp.at(1, c));
    // A class without hours in day part 1 draws nothing and leaves the last heights untouched.
    if (hours > 0.0f) {
      S = 0.0;
      for (Integer u = 1; u <= n; ++u) {
        for (int j = 1; j <= 3; ++j) {
          const Single v = heat(1, j, kUnitHeatDelivered, u, c);
          // The last height counts as well, so that a kind falling to 0 still gets its line down
          // to the stack below it.
          if (v > 0.0f || lastHeat[u][j] > 0.0f) {
            S += v;
            DrawHP.Line(x0, lastHeat[u][j], x, S, kKindColour[j]);
          }
          lastHeat[u][j] = static_cast<Single>(S);
        }
        if (u != 1 || !heatPumpFirst) continue;
        double weighted = 0.0;
        double delivered = 0.0;
        for (int j = 1; j <= 3; ++j) {
          // Stretches the ratio to the diagram's height: with P 10 and a peak ratio of 4, a ratio
          // of 3 is drawn at 7.5.
          const Single r = static_cast<Single>(P * heat(1, j, kUnitHeatLoadRatio, 1, c) / (LoadRatioPeak + kDiagramTiny));
          // Both ends must be positive, so a line breaks off where the heat pump has no ratio
          // instead of dropping to zero. The first class therefore only sets the starting point.
          if (r > 0.0f && lastRatio[j] > 0.0f) DrawHP.Line(x0, lastRatio[j], x, r, kDiagramSilver);
          lastRatio[j] = r;
          weighted += static_cast<double>(heat(1, j, kUnitHeatDelivered, 1, c)) * heat(1, j, kUnitHeatLoadRatio, 1, c);
          delivered += heat(1, j, kUnitHeatDelivered, 1, c);
        }
        // The mean ratio weighted by delivered heat: heats 6 and 2 with ratios 3 and 4 give 26 / 8
        // = 3.25, drawn at 8.125 for P 10 and peak 4.
        const Single R = static_cast<Single>(weighted / (delivered + kDiagramTiny) * ratioScale);
        if (R > 0.0f && lastCombined > 0.0f) DrawHP.Line(x0, lastCombined, x, R, kColourBlack);
        lastCombined = R;
      }
    }
    x0 = x;
  }
}

}  // namespace qn7
