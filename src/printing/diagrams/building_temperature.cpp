#include "printing/diagrams/building_temperature.h"

#include <algorithm>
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
#include "printing/diagrams/natural_vent_axes.h"
#include "model/input/bv_input.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Long kTempBlack = 0, kTempWhite = 0xFFFFFF;
constexpr Long kTempRed = 0x0000FF, kTempLightGrey = 0xE0E0E0, kAirChangeGreen = 0x00FF00;
// The options that choose the curves, and the colour index of each.
constexpr int kWarmHalf = 0, kMean = 1, kMinimum = 3, kMaximum = 5, kSorted = 7, kOutdoor = 9;
constexpr int kMeanColour = 0, kMinColour = 1, kMaxColour = 2, kSortedColour = 3, kOutdoorColour = 4;

std::string TempText(Integer n) { return popt().Language().Strings(n); }
bool On(int option) { return popt().DiagOption_m2(option) != 0; }
Long Colour(int ci) { return popt().LineColor(3, ci); }

void Entry(CurveTable& t, int entry, Integer name, const std::string& unit, Long fore, Long back) {
  t.CurveName.at(static_cast<std::size_t>(entry)) = TempText(name);
  t.CurveUnit.at(static_cast<std::size_t>(entry)) = unit;
  t.CurveColour.at(static_cast<std::size_t>(entry)) = fore;
  t.CurveColour.at(static_cast<std::size_t>(entry + CurveTable::kLastCurve + 1)) = back;
}

// The natural-ventilation twin writes no curve table and no legend, draws the room temperature
// whatever the options say and, as sloped segments, the outdoor temperature and the air changes.
void DrawTemperatures(bool natural) {
  const int u = runTables().USERDAY_I;
  const int d = appState().Pv_DayPart;
  const BalanceTables& bt = balanceTables();
  const RunTables& rt = runTables();
  const int lo = bt.Kv_LowestUsedClass.at(d);
  const int hi = bt.Kv_HighestUsedClass.at(d);
  auto inside = [](int c) { return std::clamp(c, CurveTable::kFirstClass, CurveTable::kLastClass); };
  auto room = [&](int c) { return static_cast<double>(rt.Lv_ClassIndoorTemp.at(u, d, inside(c))); };
  auto lowest = [&](int c) { return static_cast<double>(rt.Lv_ClassIndoorTemp.at(u, -1, inside(c))); };
  auto highest = [&](int c) { return static_cast<double>(rt.Lv_ClassIndoorTemp.at(u, 0, inside(c))); };
  auto sorted = [&](int c) { return static_cast<double>(rt.Lv_LowIndoorTemp.at(u, -d, inside(c))); };
  auto outdoor = [&](int c) { return static_cast<double>(rt.Kv_DayPartTemp.at(d, inside(c))); };
  auto kept = [&](int c) { return static_cast<double>(rt.Lv_ClassIndoorTempMemory.at(u, d, inside(c))); };
  const bool onScreen = popt().prints().ActivePrint == 0;

  // 1, 2: end marks and the warmest class's room temperature.
  const double top = rt.Kv_HighestTemp.at(d);
  DiagramLine(100, top, 103, top + 0.5, kTempWhite);
  DiagramLine(100, top, 103, top - 0.5, kTempWhite);
  DiagramLine(100, room(hi), 103, room(hi) + 0.5, kTempBlack);
  DiagramLine(100, room(hi), 103, room(hi) - 0.5, kTempBlack);
  // Ending well inside the grid's right edge: on a pane of half the page's width a figure centred
  // this close to the edge runs over the axis line. Its top just over a whole degree, 2 to 3
  // degrees above the curve, so that the figure stands between two of the grid's degree lines
  // whatever the warmest class's temperature.
  DiagramText(4, 95, std::floor(room(hi) + 2.5) + 0.05, CStr(std::floor(10 * room(hi) + 0.5) / 10));

  // 3: the curve table of the pane (the twin leaves it alone).
  CurveTable& t = Curves();
  if (!natural) {
    Entry(t, 0, 1216, TempText(1215), kTempBlack, kTempWhite);
    Entry(t, 1, 1267, "°C", kTempWhite, kTempBlack);
    Entry(t, 2, 2714, "°C", Colour(kOutdoorColour), kTempWhite);
    Entry(t, 3, 2712, "°C", Colour(kMinColour), kTempWhite);
    Entry(t, 4, 2713, "°C", Colour(kMaxColour), kTempWhite);
    Entry(t, 5, 2710, "°C", Colour(kSortedColour), kTempWhite);
    Entry(t, 6, 2711, "°C", Colour(kMeanColour), kTempWhite);
    t.CurveCount = 6;
    ClearDiagramCurves(t, d, hi);
  }
  auto reg = [&](int entry, int c, double plotY, double value) {
    if (natural) return;
    t.CurvePlotY(d, entry, c) = static_cast<Single>(plotY);
    t.CurveValue(d, entry, c) = static_cast<Single>(value);
  };

  // The twin's air changes on the strip under the temperatures: 0 at -30, the full scale at 0.
  const double volume = Bv().Bv_VOLYM;
  auto airChange = [&](int c) {
    return NaturalAirChanges(rt.Lv_ClassLeakConductance.at(inside(c)), volume) / AirChangeScale() * 30 - 30;
  };
  const bool steps = appState().Pl_CurvesAsBars != 0;
  bool firstColdOutdoorSkipped = false;

  // 4: start values.
  double px = 0;
  double pKept = kept(lo + 1);
  double pRoom = 0, curRoom = highest(static_cast<int>(std::floor(2 * rt.Kv_LowestTemp.at(d))));
  double pOutdoor = 0;

  for (int c = lo; c <= hi; ++c) {
    const double share = rt.Kv_FikPartOfYear.at(d, c);
    const double x = On(kWarmHalf) ? std::max(2 * share - 100, 0.0) : share;
    reg(0, c, x, x);
    if (onScreen && appState().Pl_MemRoomTemp != 0) {
      DiagramCurveStroke(px, pKept, x, kept(c), kTempWhite);
      reg(1, c, kept(c), kept(c));
      pKept = kept(c);
    }
    pRoom = curRoom;
    curRoom = room(c);
    if (natural && !steps) {
      if (pOutdoor > 10)
        DiagramLine(px, pOutdoor, x, outdoor(c), kTempRed);
      else if (firstColdOutdoorSkipped)
        DiagramLine(px, pOutdoor, x, outdoor(c), kTempLightGrey);
      else
        firstColdOutdoorSkipped = true;
      DiagramLine(px, pRoom, x, curRoom, Colour(kMeanColour));
      if (appState().Pl_AdvancedInput && volume != 0) DiagramLine(px, airChange(c - 1), x, airChange(c), kAirChangeGreen);
    } else {
      if (On(kOutdoor) && outdoor(c) > 10) {
        DiagramCurveStroke(px, pOutdoor, x, outdoor(c), Colour(kOutdoorColour));
        reg(2, c, outdoor(c), outdoor(c));
      }
      if (On(kMinimum)) {
        DiagramCurveStroke(px, lowest(c - 1), x, lowest(c), Colour(kMinColour));
        reg(3, c, lowest(c), lowest(c));
      }
      if (On(kMaximum)) {
        DiagramCurveStroke(px, highest(c - 1), x, highest(c), Colour(kMaxColour));
        reg(4, c, highest(c), highest(c));
      }
      if (On(kSorted)) {
        DiagramCurveStroke(px, sorted(c - 1) - 0.1, x, sorted(c) - 0.1, Colour(kSortedColour));
        reg(5, c, sorted(c) - 0.1, sorted(c));
      }
      if (On(kMean) || natural) {
        DiagramCurveStroke(px, pRoom, x, curRoom, Colour(kMeanColour));
        reg(6, c, curRoom, curRoom);
      }
    }
    pOutdoor = outdoor(c);
    px = x;
  }

  // 7, 8: the legend of the curves shown, then black text again.
  if (!natural) {
    // On paper the legend stands between the title and the grid's top (45 °C), off the grid.
    double rowY = DiagramOnPaper() ? 50 : 43;
    auto row = [&](int option, Integer text, int ci, double mark) {
      if (!On(option)) return;
      DiagramForeColor(Colour(ci));
      DiagramText(1, 50, rowY, TempText(text));
      DiagramLine(105, mark, 100, mark, Colour(ci));
      rowY -= 1;
    };
    row(kSorted, 2710, kSortedColour, sorted(hi) - 0.1);
    row(kMean, 2711, kMeanColour, pRoom);
    row(kMinimum, 2712, kMinColour, lowest(hi));
    row(kMaximum, 2713, kMaxColour, highest(hi) - 0.1);
    row(kOutdoor, 2714, kOutdoorColour, outdoor(hi));
  }
  DiagramForeColor(kTempBlack);
}

}  // namespace

void DrawIndoorTemperatures() {
  try {
    DrawTemperatures(false);
  } catch (const std::exception& e) {
    SetMainWindowPointer(kPointerDefault);
    MsgBox(TempText(2715) + "\n" + e.what(), vbExclamation, "Module:GLOBAL-DrawBTemperatur");
  }
}

}  // namespace qn7

namespace qn7 {

void DrawNaturalVentTemperatures() {
  try {
    DrawTemperatures(true);
  } catch (const std::exception& e) {
    SetMainWindowPointer(kPointerDefault);
    MsgBox(TempText(2715) + "\n" + e.what(), vbExclamation, "Module:GLOBAL-DrawBTemperatur");
  }
}

}  // namespace qn7
