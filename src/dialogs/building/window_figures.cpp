/*
 * Computes window key figures from typed texts and writes a library window's U-value and solar
 * factor to the ticked facades. WinList_StoreValues parses both texts with WindowListValue, asks
 * WinListWriteTarget for the destination, and then calls the dialog's writer, fills the pending
 * set, or fills the project and runs it. Facades are indexed 0 to 3 in the same order throughout.
 */
#include "dialogs/building/window_figures.h"

#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "printing/result_diagrams.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr char kWinListOperation[] = "Fönsterlista";
// Guards the ratios against a floor area of 0.
constexpr double kFloorAreaGuard = 0.00001;

double FigureNumber(std::string_view text) { return NumValue(text).ToDouble(); }

// Single values of the window rows: 1 solar factor, 2 U-value.
constexpr int kWinListSolarRow = 1;
constexpr int kWinListURow = 2;

}  // namespace

WindowKeyFigureTexts WindowKeyFigures(const std::array<std::string, 4>& windowAreaTexts,
                                      const std::array<Single, 4>& wallAreas, const std::string& floorAreaText) {
  WindowKeyFigureTexts t;
  std::array<double, 4> window{};
  double w = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    window[k] = FigureNumber(windowAreaTexts[k]);
    w += window[k];
  }
  t.TotWinArea = CStr(w);
  // The sum is made in Single, where the order of the additions can affect the last digits shown.
  const auto f = static_cast<Single>(wallAreas[1] + wallAreas[0] + wallAreas[2] + wallAreas[3]);
  t.TotWallArea = CStr(f);
  // The share is worked out from the two totals as displayed, so it agrees with the boxes beside
  // it. It is cut, not rounded, to one decimal: 1 of 6 gives floor(166.67) / 10 = 16.6.
  const double shownW = FigureNumber(t.TotWinArea);
  const double shownF = FigureNumber(t.TotWallArea);
  t.TotWinPart = shownF > 0 ? CStr(std::floor(1000 * shownW / shownF) / 10) : std::string("-1");
  // These shares use the floor area and the unrounded window areas. The guard vanishes in the
  // rounding: 15 of 100 shows as 15.0.
  for (std::size_t k = 0; k < 4; ++k)
    t.Text1[k] = Format(100 * window[k] / (FigureNumber(floorAreaText) + kFloorAreaGuard), "0.0");
  t.Text1[4] = Format(100 * w / (FigureNumber(floorAreaText) + kFloorAreaGuard), "0.0");
  return t;
}

Single WindowListValue(std::string text) {
  // The second character of 1.1 as text is the decimal sign in use, which NumValue is then given.
  const std::string s = CStr(1.1).substr(1, 1);
  const char other = s == "." ? ',' : '.';
  // Two passes cover both ends of a range: with a comma in use, "1.2-1.4" becomes "1,2-1,4" and
  // gives 1.3.
  for (int i = 0; i < 2; ++i) {
    const std::size_t at = text.find(other);
    if (at == std::string::npos) break;
    text.replace(at, 1, s);
  }
  // The search starts at the second character so that the minus in "-0.5" is not taken for a
  // range; the size test covers empty and one-character texts.
  const std::size_t dash = text.size() > 1 ? text.find('-', 1) : std::string::npos;
  if (dash != std::string::npos) {
    const double a = NumValue(std::string_view(text).substr(0, dash)).ToDouble();
    const double b = NumValue(std::string_view(text).substr(dash + 1)).ToDouble();
    return static_cast<Single>((a + b) / 2);
  }
  return CSng(NumValue(std::string_view(text)));
}

WinListTarget WinListWriteTarget() {
  const Integer open = appState().Ps_EditDialogs;
  // The order gives the window dialog precedence: with both bits set, nothing goes to the pending
  // set.
  if ((open & 1) != 0) return WinListTarget::WindowDialog;
  if ((open & 2) != 0) return WinListTarget::PendingSet;
  return WinListTarget::Project;
}

bool WinList_StoreValues(const WinListChoice& choice, const WinListWindowDialogWriter& intoWindowDialog) {
  // Leaving here also skips the pending flag and select_staple, so a missing choice has no effect
  // at all.
  if (!choice.rowSelected) return false;
  AppState& app = appState();
  app.Ps_StoreResultPending = 1;
  const Single u = WindowListValue(choice.uText);
  const Single g = WindowListValue(choice.gText);
  const std::array<bool, 4>& on = choice.ticked;
  // All four ticked, or none, counts as not mixed.
  const bool mixed = !(on[0] == on[1] && on[1] == on[2] && on[2] == on[3]);
  switch (WinListWriteTarget()) {
    case WinListTarget::WindowDialog:
      if (intoWindowDialog) intoWindowDialog(u, g, mixed, on);
      break;
    case WinListTarget::PendingSet: {
      ConstructionWorkSet& w = Work();
      if (mixed) {
        w.Bltt_Window[kWinListSolarRow] = 4;
        w.Bltt_Window[kWinListURow] = 4;
      }
      for (int f = 0; f < 4; ++f) {
        // Facades without a tick keep their stored values.
        if (!on[static_cast<std::size_t>(f)]) continue;
        w.Bvtt_Window(f, kWinListURow) = u;
        w.Bvtt_Window(f, kWinListSolarRow) = g;
      }
      app.Ps_InputTouched = true;
      break;
    }
    case WinListTarget::Project: {
      if (mixed) {
        Bl().Bl_Window[kWinListSolarRow] = 4;
        Bl().Bl_Window[kWinListURow] = 4;
      }
      for (int f = 0; f < 4; ++f) {
        if (!on[static_cast<std::size_t>(f)]) continue;
        Bv().Bv_Window(f, kWinListURow) = u;
        Bv().Bv_Window(f, kWinListSolarRow) = g;
      }
      // The new values, the changed mark and the operation name are all in place before the run;
      // the diagrams follow it.
      MarkProjectChanged();
      app.CurrentOperation = kWinListOperation;
      D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
      DrawResultDiagrams();
      break;
    }
  }
  select_staple();
  return true;
}

}  // namespace qn7
