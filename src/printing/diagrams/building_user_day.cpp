/*
 * Draws one user day's temperature curves class by class along the duration axis and records their
 * points in the pane's curve table. A class number is twice its outdoor temperature and its share
 * of the year is its x, so a segment runs from the previous class's share to its own. The public
 * function wraps a routine that sets edge arrows, clears the table and then makes two passes over
 * the used classes. The clearing has to precede both passes, because they fill different table
 * rows. The previous run's curves belong to the first pass and so lie beneath the second pass's.
 */
#include "printing/diagrams/building_user_day.h"

#include <cmath>
#include <exception>
#include <string>

#include "common/app_state.h"
#include "common/curve_table.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/diagrams/diagram_text.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The values hold blue in the high byte and red in the low one, so 0x0000FF is red.
constexpr Long kUdBlack = 0x000000, kUdGrey = 0x808080, kUdLightGrey = 0xE0E0E0, kUdRed = 0x0000FF,
               kUdBlue = 0xFF0000, kUdGreen = 0x008000, kUdMagenta = 0xFF00FF, kUdWhite = 0xFFFFFF;

std::string UdText(Integer n) { return popt().Language().Strings(n); }

// The colour of a class's state code in the developers' state strip; 0 none.
bool StateColour(int s, Long& colour) {
  // An unlisted code returns false and leaves colour untouched, so the caller has to test the
  // result before drawing.
  switch (s) {
    case 0: colour = 0x000000; return true;
    case 1: case 9: colour = 0xE0E0E0; return true;
    case 2: colour = 0xFFFF00; return true;
    case 3: case 10: colour = 0xFF0000; return true;
    case 4: case 11: colour = 0x00FF00; return true;
    case 5: case 7: colour = 0x0000FF; return true;
    case 6: colour = 0xFF00FF; return true;
    case 8: colour = 0x00FFFF; return true;
    default: return false;
  }
}

void UdEntry(CurveTable& t, int entry, Integer name, const std::string& unit, Long fore, Long back) {
  t.CurveName.at(static_cast<std::size_t>(entry)) = UdText(name);
  t.CurveUnit.at(static_cast<std::size_t>(entry)) = unit;
  t.CurveColour.at(static_cast<std::size_t>(entry)) = fore;
  // Both colours share one array: an entry's background stands kLastCurve + 1 places after its
  // foreground.
  t.CurveColour.at(static_cast<std::size_t>(entry + CurveTable::kLastCurve + 1)) = back;
}

// The two strokes meet at (x0, y) and open by half a degree each way; a negative dx turns the open
// end to the left.
void Arrow(double x0, double y, double dx, Long colour) {
  DiagramLine(x0, y, x0 + dx, y + 0.5, colour);
  DiagramLine(x0, y, x0 + dx, y - 0.5, colour);
}

void DrawUserDay() {
  const int u = runTables().USERDAY_I;
  const int d = appState().Pv_DayPart;
  const BalanceTables& bt = balanceTables();
  const RunTables& rt = runTables();
  const AppState& app = appState();
  const int lo = bt.Kv_LowestUsedClass.at(d);
  const int hi = bt.Kv_HighestUsedClass.at(d);
  auto share = [&](int k) { return static_cast<double>(rt.Kv_FikPartOfYear.at(d, k)); };
  auto balance = [&](int k) { return static_cast<double>(bt.Lv_BalansTemp.at(u, d, k)); };
  auto shifted = [&](int k) { return static_cast<double>(bt.Lv_ClassBalanceTemp.at(u, d, k)); };
  auto room = [&](int k) { return static_cast<double>(rt.Lv_ClassIndoorTemp.at(u, d, k)); };
  // Rows -1, 0 and -2 of the indoor table hold a class's lowest temperature, highest temperature
  // and state code, beside the day-part row picked by d.
  auto lowest = [&](int k) { return static_cast<double>(rt.Lv_ClassIndoorTemp.at(u, -1, k)); };
  auto highest = [&](int k) { return static_cast<double>(rt.Lv_ClassIndoorTemp.at(u, 0, k)); };
  auto state = [&](int k) { return static_cast<int>(rt.Lv_ClassIndoorTemp.at(u, -2, k)); };
  auto keptBalance = [&](int k) { return static_cast<double>(rt.Lv_BalansTempMemory.at(u, d, k)); };
  auto keptRoom = [&](int k) { return static_cast<double>(rt.Lv_ClassIndoorTempMemory.at(u, d, k)); };
  auto keptShare = [&](int k) { return static_cast<double>(rt.Kv_FikPartOfYearMemory.at(u, d, k)); };
  auto t = [](int k) { return k / 2.0; };
  const double maxAllowed = Lv().Lv_MaxTillatenTemp.at(u, 1);
  const bool steps = app.Pl_CurvesAsBars != 0;

  // 1: edge arrows and the warmest class's room temperature.
  Arrow(0, rt.Kv_LowestTemp.at(d), -3, kUdRed);
  Arrow(0, balance(lo), -3, kUdGreen);
  Arrow(100, rt.Kv_HighestTemp.at(d), 3, kUdBlue);
  Arrow(100, balance(hi), 3, kUdGreen);
  const double T = room(hi);
  Arrow(100, T, 3, kUdBlack);
  // On paper the figure stands in the grid's row (2 degrees) wholly above the curve's end, clear
  // of the grid's lines, and ends well inside the grid's right edge (on a pane of half the page's
  // width a figure centred this close to the edge runs over the axis line).
  const double figureTop = DiagramOnPaper() ? 2 * std::ceil((T + 0.2) / 2) + 1.9 : T + 2;
  DiagramText(4, 95, figureTop, CStr(std::floor(T * 10 + 0.5) / 10));

  // 2: the curve table of the pane.
  CurveTable& ct = Curves();
  UdEntry(ct, 0, 1216, UdText(1215), kUdBlack, kUdWhite);
  UdEntry(ct, 1, 1266, "°C", kUdLightGrey, kUdBlack);
  UdEntry(ct, 2, 1267, "°C", kUdLightGrey, kUdBlack);
  UdEntry(ct, 3, 1268, "°C", kUdBlack, kUdWhite);
  UdEntry(ct, 4, 1220, "°C", kUdGrey, kUdWhite);
  UdEntry(ct, 5, 1220, "°C", kUdRed, kUdWhite);
  UdEntry(ct, 6, 1220, "°C", kUdBlue, kUdWhite);
  UdEntry(ct, 7, 1269, "°C", kUdBlack, kUdWhite);
  UdEntry(ct, 8, 1271, "°C", kUdRed, kUdWhite);
  UdEntry(ct, 9, 1270, "°C", kUdBlack, kUdWhite);
  ct.CurveCount = 9;
  Integer& ci = DiagramCurveIndex();
  // A curve that is switched off keeps kNoPoint from here instead of an earlier drawing's
  // position. The inner loop counts in the shared curve index, so it changes state outside this
  // function.
  for (int k = CurveTable::kFirstClass; k <= CurveTable::kLastClass; ++k) {
    ct.CurvePlotY(d, 0, k) = 0;
    for (ci = 1; ci <= ct.CurveCount; ++ci) ct.CurvePlotY(d, ci, k) = CurveTable::kNoPoint;
  }
  // Classes above hi keep 100, since the first pass overwrites lo to hi with the real shares.
  for (int k = std::max(hi - 1, CurveTable::kFirstClass); k <= CurveTable::kLastClass; ++k) ct.CurvePlotY(d, 0, k) = 100;
  auto reg = [&](int entry, int k, double plotY, double value) {
    ct.CurvePlotY(d, entry, k) = static_cast<Single>(plotY);
    ct.CurveValue(d, entry, k) = static_cast<Single>(value);
  };

  // 3: the first pass.
  double x = 0;
  // Class lo + 1 is held to the last class, so the lookup stays in the table when lo is already
  // the last.
  double mb = keptBalance(std::min(lo + 1, CurveTable::kLastClass));
  double mx = keptShare(std::min(lo + 1, CurveTable::kLastClass));
  double mr = keptRoom(lo);
  double Tr = room(lo);
  for (int k = lo; k <= hi; ++k) {
    const double px = x;
    x = share(k);
    reg(0, k, x, x);
    reg(9, k, t(k), t(k));
    if (app.Pl_MemBalance != 0) {
      // The kept balance and room curves are laid over this run's shares; only the kept outdoor
      // curve takes the kept shares as its x.
      DiagramCurveStroke(px, mb, x, keptBalance(k), kUdLightGrey);
      mb = keptBalance(k);
      reg(1, k, mb, mb);
    }
    if (app.Pl_MemRoomTemp != 0) {
      DiagramCurveStroke(px, mr, x, keptRoom(k), kUdLightGrey);
      mr = keptRoom(k);
      reg(2, k, mr, mr);
    }
    if (app.Pl_MemOutdoorTemp != 0) {
      const double to = keptShare(k);
      if (steps) {
        // The step rises from where class k - 1 ended: for k = 10 from 4.6, which is 4.5 + 0.1, to
        // 5.1.
        DiagramLine(mx, t(k) - 0.4, mx, t(k) + 0.1, kUdLightGrey);
        DiagramLine(mx, t(k) + 0.1, to, t(k) + 0.1, kUdLightGrey);
      } else {
        DiagramLine(mx, t(k) - 0.4, to, t(k) + 0.1, kUdLightGrey);
      }
      mx = to;
      // The kept outdoor curve stands at the class temperature: the read-out finds it there.
      reg(3, k, t(k) + 0.1, t(k));
    }
    if (app.Pl_ShowIndoorMaxMin) {
      DiagramLine(x, lowest(k), x, highest(k), kUdLightGrey);
      reg(4, k, highest(k), highest(k));
    }
    const double pTr = Tr;
    Tr = room(k);
    // The class's highest temperature decides, not the plotted one, so a segment below the limit
    // can still be red. A limit of 500 or more counts as none. The point goes to row 5 or row 6,
    // and the other row keeps kNoPoint for this class.
    const bool tooWarm = highest(k) > maxAllowed && maxAllowed < 500;
    DiagramCurveStroke(px, pTr, x, Tr, tooWarm ? kUdRed : kUdBlack);
    reg(tooWarm ? 5 : 6, k, Tr, Tr);
    Long colour = 0;
    if (popt().prints().ActivePrint == 0 && app.DebugFlags.at(0) != 0 && StateColour(state(k), colour))
      DiagramLine(px, 46, x, 46, colour);
  }

  // 4: the second pass, the hatching under each class's curves.
  x = 0;
  // Starting from class lo's own values makes the first segment level from the left axis to that
  // class's share.
  double pt = t(lo), B = balance(lo), S = shifted(lo);
  for (int k = lo; k <= hi; ++k) {
    const double px = x;
    x = share(k);
    const double pB = B, pS = S;
    B = balance(k);
    S = shifted(k);
    if (popt().Raster != 0) {
      double w = 1;
      DiagramDrawWidth(w);
      // The hatching stands at the class's right edge. With B = 17 and k = 10 it runs from 17 to 5
      // in red; a balance temperature at or below the outdoor one gives blue.
      DiagramLine(x, B, x, t(k), B > t(k) ? kUdRed : kUdBlue);
      DiagramLine(x, B, x, S, kUdMagenta);
      w = 4;
      // Set back so that the thin hatching width does not carry over to what is drawn next.
      DiagramDrawWidth(w);
    }
    DiagramCurveStroke(px, pt + 0.1, x, t(k) + 0.1, kUdGrey);
    DiagramCurveStroke(px, pS, x, S, kUdRed);
    DiagramCurveStroke(px, pB, x, B, kUdBlack);
    reg(7, k, B, B);
    reg(8, k, S, S);
    pt = t(k);
  }
}

}  // namespace

void DrawBuildingUserDayTemperatures() {
  try {
    DrawUserDay();
  } catch (const std::exception& e) {
    // The pointer is restored before the message waits for an answer.
    SetMainWindowPointer(kPointerDefault);
    MsgBox(UdText(2715) + "\n" + e.what(), vbExclamation, "Module:GLOBAL-DrawBTemperatur");
  }
}

}  // namespace qn7
