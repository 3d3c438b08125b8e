/*
 * Draws the power curves of one pane, class by class from the coldest used outdoor class to the
 * warmest, and records the plotted points in the shared curve table. DrawPower takes the user day,
 * pane, scale and axis start from the program's state, so these must be set before the call. It
 * draws the end marks, names the curves, clears the pane's old points and then runs through the
 * classes, joining each point to the one before. DrawBuildingPower wraps this and turns an
 * exception into a message.
 */
#include "printing/diagrams/building_power.h"

#include <cmath>
#include <exception>
#include <string>

#include "common/app_state.h"
#include "common/curve_table.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/diagrams/diagram_text.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Long kPowerBlack = 0, kRed = 0xFF, kBlue = 0xFF0000, kSilver = 0xC0C0C0, kKeptGrey = 0xE0E0E0,
               kPowerWhite = 0xFFFFFF;

std::string PowerText(Integer n) { return popt().Language().Strings(n); }

// The two strokes spread by S / 200, so the head keeps its look when the scale changes: S = 200
// gives 1 unit up and down.
void Arrowhead(double x0, double y0, double dx, double S, Long colour) {
  DiagramLine(x0, y0, x0 + dx, y0 + S / 200, colour);
  DiagramLine(x0, y0, x0 + dx, y0 - S / 200, colour);
}

// CurveColour holds two halves: line colours first, background colours from kLastCurve + 1 on. An
// entry above kLastCurve would put its line colour into the background half.
void SetEntry(CurveTable& t, int entry, Integer name, const std::string& unit, Long fore, Long back) {
  t.CurveName.at(static_cast<std::size_t>(entry)) = PowerText(name);
  t.CurveUnit.at(static_cast<std::size_t>(entry)) = unit;
  t.CurveColour.at(static_cast<std::size_t>(entry)) = fore;
  t.CurveColour.at(static_cast<std::size_t>(entry + CurveTable::kLastCurve + 1)) = back;
}

// plotY is where the curve lies in the diagram and value is the figure it stands for. They differ
// for stacked curves and for the room temperature.
void Register(CurveTable& t, int pane, int entry, int c, double plotY, double value) {
  t.CurvePlotY(pane, entry, c) = static_cast<Single>(plotY);
  t.CurveValue(pane, entry, c) = static_cast<Single>(value);
}

void DrawPower() {
  const int u = runTables().USERDAY_I;
  const int d = appState().Pv_DayPart;
  const BalanceTables& bt = balanceTables();
  const RunTables& rt = runTables();
  const int lo = bt.Kv_LowestUsedClass.at(d);
  const int hi = bt.Kv_HighestUsedClass.at(d);
  const double S = appState().DiagramScale;
  const double a = appState().Pv_PowerAxisStart;
  const AppState& app = appState();
  const ProgramSettings& ps = popt();

  // Stretches the part of the duration axis from a to 100 over the full width. With a = 20, a
  // share of 60 lands at 100 * 40 / 80 = 50; shares below a collapse onto the left edge.
  auto xOf = [&](int c) {
    const double share = rt.Kv_FikPartOfYear.at(d, c);
    return share < a ? 0.0 : 100 * (share - a) / (100 - a);
  };
  auto base = [&](int c) { return static_cast<double>(bt.Lv_PowerSet.at(u, 0, d, c)); };
  auto balance = [&](int c) { return static_cast<double>(bt.Lv_ClassBalanceLoad.at(u, d, c)); };
  // The absolute value puts heating and cooling on the same side of the axis: a balance of 5
  // against a base of 3 gives 2, and so does 3 against 5.
  auto power = [&](int c) { return std::abs(balance(c) - base(c)); };
  auto part = [&](int kind, int c) { return static_cast<double>(bt.Lv_PowerSet.at(u, kind, 1, c)); };
  auto room = [&](int c) { return static_cast<double>(rt.Lv_ClassIndoorTemp.at(u, d, c)); };
  // Places a temperature above the axis, where y is negative: with S = 60, 15 °C lies at -18 and
  // 20 °C at -22.
  auto strip = [S](double t) { return -((t - 15) / 75 + 0.3) * S; };
  // Floating-point division by zero would not throw but spread infinite or undefined coordinates,
  // so both cases are stopped here, before anything is drawn.
  if (S == 0 || (a == 100 && hi >= lo)) Raise(Err::DivisionByZero);

  // 1, 2: end marks and the warmest class's room temperature.
  Arrowhead(0, balance(lo) - base(lo), -3, S, kPowerBlack);
  Arrowhead(100, base(hi) - balance(hi), 3, S, kPowerBlack);
  Arrowhead(100, strip(room(hi)), 3, S, kSilver);
  // Ending well inside the grid's right edge: on a pane of half the page's width a figure centred
  // this close to the edge runs over the axis line.
  DiagramText(4, 95, -((room(hi) - 10) / 75 + 0.3) * S, CStr(std::floor(10 * room(hi) + 0.5) / 10));

  // 3: the curve table of the pane.
  CurveTable& t = Curves();
  SetEntry(t, 0, 1216, PowerText(1215), kPowerBlack, kPowerWhite);
  SetEntry(t, 1, 1266, "°C", kKeptGrey, kPowerBlack);
  SetEntry(t, 2, 1267, "°C", kKeptGrey, kPowerBlack);
  SetEntry(t, 3, 1268, "°C", kPowerBlack, kPowerWhite);
  SetEntry(t, 4, 989, "kWh/m2", kPowerBlack, kPowerWhite);
  SetEntry(t, 5, 879, "kWh/m2", ps.LineColor(2, 0), kPowerWhite);
  SetEntry(t, 6, 6480, "kWh/m2", ps.LineColor(2, 1), kPowerWhite);
  SetEntry(t, 7, 881, "kWh/m2", ps.LineColor(2, 2), kPowerWhite);
  SetEntry(t, 8, 1220, "°C", kBlue, kPowerWhite);
  // This is the index of the last entry, not the number of entries: 0 to 8 makes nine, with entry
  // 0 holding the x positions.
  t.CurveCount = 8;
  // Has to run before the loop, which records this pane's new points.
  ClearDiagramCurves(t, d, hi);

  // 4: start values; the power curve starts at the coldest class's power.
  double px = 0;
  double pH1 = part(1, lo), pH2 = pH1 + part(2, lo), pH3 = pH2 + part(3, lo);
  double pRoom = strip(room(lo));
  double pMemRoom = 0, pMemBalance = 0, pMemBase = 0;
  double pPower = power(lo);
  const bool helpLines = ps.Partdesk(1) != 0;

  for (int c = lo; c <= hi; ++c) {
    const double x = xOf(c);
    Register(t, d, 0, c, x, x);
    const double P = power(c);
    if (helpLines) {
      // The three kinds are stacked: parts of 2, 3 and 1 are drawn at 2, 5 and 6, while the table
      // keeps 2, 3 and 1 as the values to read out.
      const double h1 = part(1, c), h2 = h1 + part(2, c), h3 = h2 + part(3, c);
      DiagramLine(px, pH1, x, h1, ps.LineColor(2, 0));
      DiagramLine(px, pH2, x, h2, ps.LineColor(2, 1));
      DiagramLine(px, pH3, x, h3, ps.LineColor(2, 2));
      Register(t, d, 5, c, h1, part(1, c));
      Register(t, d, 6, c, h2, part(2, c));
      Register(t, d, 7, c, h3, part(3, c));
      pH1 = h1, pH2 = h2, pH3 = h3;
    }
    if (app.Pl_MemRoomTemp != 0) {
      const double y = strip(rt.Lv_ClassIndoorTempMemory.at(u, d, c));
      DiagramCurveStroke(px, pMemRoom, x, y, kKeptGrey);
      pMemRoom = y;
    }
    if (app.Pl_MemBalance != 0) {
      const double y = rt.Lv_ClassBalanceLoadMemory.at(u, d, c);
      DiagramCurveStroke(px, pMemBalance, x, y, kKeptGrey);
      Register(t, d, 1, c, y, y);
      pMemBalance = y;
    }
    if (app.Pl_MemOutdoorTemp != 0) {
      const double y = rt.Lv_PowerSetMemory.at(u, d, c);
      DiagramCurveStroke(px, pMemBase, x, y, kKeptGrey);
      Register(t, d, 3, c, y, y);
      pMemBase = y;
    }
    if (ps.Raster != 0) {
      // Classes are half degrees, so c = -5 means -2.5 °C; dividing by 2.0 keeps the half. The
      // vertical line is red below the balance temperature and blue above it, and is left out
      // where the two are equal.
      const double classTemp = c / 2.0, balanceTemp = bt.Lv_BalansTemp.at(u, d, c);
      if (classTemp != balanceTemp) {
        double w = 1;
        DiagramDrawWidth(w);
        DiagramLine(x, P, x, 0, classTemp < balanceTemp ? kRed : kBlue);
        // The raster line is thin; the width goes back to 4 for the curves that follow.
        w = 4;
        DiagramDrawWidth(w);
      }
    }
    DiagramCurveStroke(px, pPower, x, P, kPowerBlack);
    Register(t, d, 4, c, P, P);
    pPower = P;
    const double y = strip(room(c));
    DiagramCurveStroke(px, pRoom, x, y, kPowerBlack);
    Register(t, d, 8, c, y, room(c));
    pRoom = y;
    // Must stay last in the step, because every curve above starts its segment at the previous x.
    px = x;
  }
}

}  // namespace

// Whatever was drawn or recorded before the exception stays in place; the pointer is reset before
// the message appears.
void DrawBuildingPower() {
  try {
    DrawPower();
  } catch (const std::exception& e) {
    SetMainWindowPointer(kPointerDefault);
    MsgBox(PowerText(587) + "\n" + e.what(), vbExclamation, "Module:GLOBAL-DrawBuilding");
  }
}

}  // namespace qn7
