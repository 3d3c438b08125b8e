/*
 * Places the result window's areas, in twips, from the window's size and the display mode.
 * Form_Resize runs the steps in a fixed order because later ones read what earlier ones set: the
 * climate label needs the figures' width, and the scroll bar needs the label's top and the price
 * note's visibility. The shared ResultWindowState holds MyTopF, which VScroll_Change uses between
 * passes, and the flag that stops a nested pass. Widths and heights that a subtraction could make
 * negative are clamped to zero or not set.
 */
#include "results/window/result_window_layout.h"

#include <algorithm>
#include <string>

#include "common/app_state.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "model/climate/climate_class.h"
#include "model/run/run_tables.h"
#include "results/window/headings.h"
#include "results/window/presentation_modes.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_state.h"
#include "results/window/result_window_vars.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7::res {

namespace {

// Outside any window: where the duration diagrams wait while another view is shown.
constexpr Single kParkedLeft = 222000;
constexpr Single kMargin = 45;
// The figures area has this height in any window; what does not fit is reached by moving the area,
// not by resizing it.
constexpr Single kFiguresHeight = 20000;
constexpr Single kDurationPanelHeight = 2700;
constexpr double kDurationDayChoiceWidth = 3300;
// The figures area ends this far below the climate label.
constexpr Single kFiguresTail = 700;

// Clears the re-entry guard however the pass ends.
struct ResizeGuard {
  // Without the reset in the destructor, one pass ended by an exception would leave InResize set,
  // and later passes would stop right after the cover.
  ResultWindowState& state;
  ~ResizeGuard() { state.InResize = false; }
};

// During the first calculation the cover takes the window's own bounds. Afterwards it takes only
// the strip of the figures area above EnergiInSiff, so its height is that control's top.
void PlaceCover(FormAccess& res) {
  if (appState().Ps_FirstCalculation == 1) {
    LayoutOf(res).SetLeft("HIDECALC", LayoutOf(res).Left(""));
    LayoutOf(res).SetTop("HIDECALC", LayoutOf(res).Top(""));
    LayoutOf(res).SetWidth("HIDECALC", LayoutOf(res).Width(""));
    LayoutOf(res).SetHeight("HIDECALC", LayoutOf(res).Height(""));
    return;
  }
  LayoutOf(res).SetTop("HIDECALC", LayoutOf(res).Top("ViewResInSiff"));
  LayoutOf(res).SetLeft("HIDECALC", LayoutOf(res).Left("ViewResInSiff"));
  LayoutOf(res).SetWidth("HIDECALC", LayoutOf(res).Width("EnergiInSiff"));
  LayoutOf(res).SetHeight("HIDECALC", std::max(0.0, LayoutOf(res).Top("EnergiInSiff")));
}

void PlaceFigures(FormAccess& res, Single width, Single top) {
  LayoutOf(res).SetLeft("ViewResInSiff", kMargin);
  LayoutOf(res).SetTop("ViewResInSiff", top);
  LayoutOf(res).SetHeight("ViewResInSiff", kFiguresHeight);
  res.SetVisible("ViewResInSiff", true);
  LayoutOf(res).SetWidth("ViewResInSiff", width);
}

void PlaceChart(FormAccess& res, Single left, Single width, Single top, Single innerHeight) {
  LayoutOf(res).SetTop("ChartHolder", top);
  LayoutOf(res).SetLeft("ChartHolder", left);
  LayoutOf(res).SetWidth("ChartHolder", std::max<Single>(0, width));
  LayoutOf(res).SetHeight("ChartHolder", std::max<Single>(0, innerHeight - top));
}

void PlaceDurationChoices(FormAccess& res) {
  const bool twoDays = runTables().Bl_TwoUserDays;
  // Each choice is as wide as the view button; with two user days the holiday column stands
  // beside the weekday one and both are wide enough for the day's name the captions carry.
  const double view = LayoutOf(res).Width("ViewDurationSelect");
  // With a view button 2500 wide, two user days give two columns of 3300 in a panel of 6600; one
  // user day gives a single column and a panel of 2500.
  const double button = twoDays ? std::max(view, kDurationDayChoiceWidth) : view;
  LayoutOf(res).SetLeft("TypeOfDuration", LayoutOf(res).Left("ViewDurationSelect"));
  LayoutOf(res).SetTop("TypeOfDuration", LayoutOf(res).Top("ViewDurationSelect"));
  LayoutOf(res).SetWidth("TypeOfDuration", twoDays ? 2 * button : button);
  LayoutOf(res).SetHeight("TypeOfDuration", kDurationPanelHeight);
  for (int i = 0; i <= 4; ++i) {
    LayoutOf(res).SetLeft(ControlId("TypeOfDurSelV", i), 0);
    LayoutOf(res).SetWidth(ControlId("TypeOfDurSelV", i), button);
    if (twoDays) {
      LayoutOf(res).SetLeft(ControlId("TypeOfDurSelH", i), button);
      LayoutOf(res).SetWidth(ControlId("TypeOfDurSelH", i), button);
    }
    // Set on each pass, so the holiday column disappears again when the project goes back to one
    // user day.
    res.SetVisible(ControlId("TypeOfDurSelH", i), twoDays);
  }
}

// The climate label under the regulation frame; returns its top (0 while the figures are hidden).
Single PlaceClimateLabel(FormAccess& res) {
  if (!res.Visible("ViewResInSiff")) return 0;
  // The height of BBR_Frame is added without asking whether the frame is visible, so the label
  // keeps its place either way.
  const Long top = CLng(LayoutOf(res).Top("EnergiInSiff") + LayoutOf(res).Height("EnergiInSiff") + LayoutOf(res).Height("BBR_Frame") + 10);
  const Single t = static_cast<Single>(std::max<Long>(0, top));
  LayoutOf(res).SetTop("SiteShowLabel", t);
  // The figures may be 0 wide; a negative width would fail the whole pass.
  LayoutOf(res).SetWidth("SiteShowLabel", std::max(0.0, LayoutOf(res).Width("ViewResInSiff") - 4));
  LayoutOf(res).SetLeft("SiteShowLabel", 2);
  res.SetCaption("SiteShowLabel", CaptionByLanguage("Klimatfil", "Climate file") + "\r" + ShownClimateName(MyClimate().Name));
  // Energy costs say under the figures which price of heat they take.
  const bool costs = popt().UseEnergyCost != 0;
  // PlaceScrollBar reads this visibility to decide whether to add the note's height, so the label
  // must be placed before the scroll bar.
  res.SetVisible("HeatPriceNote", costs);
  if (costs) {
    LayoutOf(res).SetTop("HeatPriceNote", t + LayoutOf(res).Height("SiteShowLabel"));
    LayoutOf(res).SetWidth("HeatPriceNote", LayoutOf(res).Width("SiteShowLabel"));
    LayoutOf(res).SetLeft("HeatPriceNote", 2);
    res.SetCaption("HeatPriceNote", CostViewHeatPriceNote());
  }
  return t;
}

void PlaceScrollBar(FormAccess& res, Single labelTop, Single innerHeight, Single topF) {
  const Single note = res.Visible("HeatPriceNote") ? static_cast<Single>(LayoutOf(res).Height("HeatPriceNote")) : 0;
  const Single bottom = labelTop + kFiguresTail + note;
  // Compares the room under the buttons with the bottom of the contents. With labelTop 9000 and no
  // note, bottom is 9700; an inner height of 8000 and topF 500 leave 7500, so the bar is shown
  // with a maximum of 2200, exactly the part that does not fit.
  if (innerHeight - topF >= bottom) {
    LayoutOf(res).SetLeft("EnergiInSiff", kMargin);
    res.SetVisible("VScroll", false);
    return;
  }
  LayoutOf(res).SetLeft("EnergiInSiff", 0);
  res.SetVisible("VScroll", true);
  const double top = LayoutOf(res).Height("ViewEnergyStapleSelect") + 100;
  LayoutOf(res).SetTop("VScroll", top);
  // Clear of the totals column, which ends at 45 + 4600 + 780 = 5425 twips: at 5550 the bar hid
  // the last digits of every total.
  LayoutOf(res).SetLeft("VScroll", res.Visible("EnergySupplyInSiff") ? LayoutOf(res).Left("EnergySupplyInSiff") - LayoutOf(res).Width("VScroll") : 5590);
  if (LayoutOf(res).Height("") - top > 0) LayoutOf(res).SetHeight("VScroll", LayoutOf(res).Height("") - top);
  // PlaceFigures has just put the figures back at their unscrolled top, so the bar must return to
  // zero too. It does so before the new maximum is set, since the old value could lie beyond it.
  res.SetValue("VScroll", 0);
  res.SetMax("VScroll", CInt(static_cast<double>(bottom - innerHeight + topF)));
  res.SetMin("VScroll", 0);
}

}  // namespace

// A window without the switch counts as not showing the row; HasControl must come first so that no
// value is asked of an absent control.
bool ShowButtonOn(const FormAccess& res) { return res.HasControl("ShowButton") && res.Value("ShowButton") != 0; }

void SetObjectText(FormAccess& res, const ControlId& control, Single Left, Single Width, Single Top, bool Bold) {
  LayoutOf(res).SetLeft(control, Left);
  LayoutOf(res).SetWidth(control, std::max<Single>(0, Width));
  LayoutOf(res).SetTop(control, Top);
  LayoutOf(res).SetFontBold(control, Bold);
  res.SetFontSize(control, res.FontSize(""));
}

void setsizeforvarak(FormAccess& res, Single Top, Single Left, Integer Mode) {
  const double w = LayoutOf(res).Width("");
  const double ht = LayoutOf(res).Height("");
  const ControlId one("Varak", 1);
  const ControlId two("Varak", 2);
  if (Mode == 0) {
    // The width is shared 10 to 14. A window 12135 wide has 12000 to share: from Left 0 the first
    // diagram is 5000 wide and the second starts at 5045 and is 7000 wide.
    const double usable = std::max(0.0, w - 135);
    const double height = ht > Top + 45 ? ht - Top - 45 : 0;
    LayoutOf(res).SetTop(one, Top);
    LayoutOf(res).SetTop(two, Top);
    LayoutOf(res).SetLeft(one, Left);
    LayoutOf(res).SetWidth(one, usable * 10 / 24);
    LayoutOf(res).SetLeft(two, Left + usable * 10 / 24 + 45);
    LayoutOf(res).SetWidth(two, usable * 14 / 24);
    LayoutOf(res).SetHeight(one, height);
    LayoutOf(res).SetHeight(two, height);
    return;
  }
  const double width = std::max(0.0, w - Left - 90);
  // The heights are shared 10 to 14 as well. With a window height of 5445 and Top 600, 4800 is
  // shared: the first gets 2000, the second starts at 2645 with 2800 and ends at 5445, the
  // window's height.
  const double usable = ht > Top + 45 ? ht - Top - 45 : 0;
  LayoutOf(res).SetLeft(one, Left);
  LayoutOf(res).SetLeft(two, Left);
  LayoutOf(res).SetWidth(one, width);
  LayoutOf(res).SetWidth(two, width);
  LayoutOf(res).SetTop(one, Top);
  LayoutOf(res).SetHeight(one, usable * 10 / 24);
  LayoutOf(res).SetTop(two, Top + usable * 10 / 24 + 45);
  LayoutOf(res).SetHeight(two, usable * 14 / 24);
}

// The figures scroll under the view buttons, from where the layout put their top.
void VScroll_Change(FormAccess& res) {
  // With MyTopF 500 and the bar at 2200 the area's top becomes -1700.
  LayoutOf(res).SetTop("ViewResInSiff", ResWindow().MyTopF - res.Value("VScroll"));
}

void Form_Resize(FormAccess& res) {
  ResultWindowState& state = ResWindow();
  // Done ahead of the re-entry test, so the cover follows the window even in a nested call that
  // does nothing else.
  PlaceCover(res);
  if (state.InResize) return;
  state.InResize = true;
  ResizeGuard guard{state};

  LayoutOf(res).SetLeft("Flyttaruta", 0);
  LayoutOf(res).SetTop("Flyttaruta", 0);
  // Both diagrams are parked at the start of the pass; only the branch for Precentation_Mode_G 3
  // below brings them back.
  LayoutOf(res).SetLeft(ControlId("Varak", 1), kParkedLeft);
  LayoutOf(res).SetLeft(ControlId("Varak", 2), kParkedLeft);
  res.SetVisible("ViewEnergyFr", false);
  res.SetVisible("ViewPowerFr", false);

  const ProgramSettings& settings = popt();
  // Zero means that no display mode is chosen yet, as after Form_Load. A mode already chosen is
  // kept through later resizes.
  if (ResVars().myPrecentation_Mode_D == 0)
    ResVars().myPrecentation_Mode_D =
        DisplayModeFor(settings.Precentation_Mode_G, settings.Precentation_Mode_D, settings.Precentation_Mode_PE, 0);

  // In window state 2 the window's bounds are left alone; otherwise it is made to fill the main
  // window's client area. Setting the bounds can raise another Resize, which InResize stops.
  if (res.WindowState() != 2) {
    const AppState& app = appState();
    LayoutOf(res).SetLeft("", 0);
    LayoutOf(res).SetTop("", 0);
    LayoutOf(res).SetWidth("", std::max<Long>(0, app.MainClientWidth));
    LayoutOf(res).SetHeight("", std::max<Long>(0, app.MainClientHeight));
  }

  const double width = LayoutOf(res).Width("");
  // Four buttons, each with 45 to its left, use up 180. A width of 12180 gives buttons of 3000 at
  // 45, 3090, 6135 and 9180, the last ending at the window's width.
  state.MyWitdhF = static_cast<Single>(width > 180 ? (width - 180) / 4 : 180);
  // The areas start below the button row, with 45 above and 45 below the buttons, or at 0 when the
  // row is off.
  state.MyTopF = ShowButtonOn(res) ? static_cast<Single>(LayoutOf(res).Height("ViewEnergyStapleSelect") + 90) : 0;
  const Single buttonWidth = state.MyWitdhF;
  const Single topF = state.MyTopF;
  const char* const buttons[] = {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect"};
  for (int k = 0; k < 4; ++k) SetObjectText(res, buttons[k], kMargin + k * (buttonWidth + kMargin), buttonWidth, kMargin, false);

  // The areas share the inner size.
  const auto s = static_cast<Single>(LayoutOf(res).ScaleWidth());
  const auto h = static_cast<Single>(LayoutOf(res).ScaleHeight());
  // The left edge left free beside the figures, handed to the duration diagrams below; it stays 0
  // where the figures take all or none of the width.
  Single f = 0;
  const Integer mode = ResVars().myPrecentation_Mode_D;
  if (mode >= 1 && mode <= 4) {
    PlaceFigures(res, 5730, topF);
    LayoutOf(res).SetTop("EnergySupplyInSiff", topF);
    LayoutOf(res).SetWidth("EnergySupplyInSiff", 5730);
    f = 5820;
    // The chart takes what the figures leave: an inner width of 15000 gives left 5820 and width
    // 9180. At 5000 the chart lies at the right edge with width 0.
    PlaceChart(res, std::min<Single>(s, 5820), s - 5730 - 90, topF, h);
  } else if (mode == 5) {
    PlaceFigures(res, std::max<Single>(0, s), topF);
    LayoutOf(res).SetTop("EnergySupplyInSiff", topF);
    LayoutOf(res).SetWidth("EnergySupplyInSiff", LayoutOf(res).Width("ViewResInSiff"));
    LayoutOf(res).SetHeight("EnergySupplyInSiff", std::max(0.0, LayoutOf(res).Height("ViewResInSiff")));
  } else if (mode == 6) {
    PlaceFigures(res, 12250, topF);
    LayoutOf(res).SetTop("EnergySupplyInSiff", topF);
    LayoutOf(res).SetWidth("EnergySupplyInSiff", 12250);
    LayoutOf(res).SetHeight("EnergySupplyInSiff", std::max(0.0, LayoutOf(res).Height("ViewResInSiff")));
    f = 12340;
    PlaceChart(res, std::min<Single>(s, 12340), s - 12250 - 90, topF, h);
  } else {
    // The figures are narrowed to nothing here but not hidden, so code that tests their visibility
    // can still find them visible.
    LayoutOf(res).SetWidth("ViewResInSiff", 0);
    LayoutOf(res).SetWidth("EnergySupplyInSiff", 0);
    PlaceChart(res, 0, s, topF, h);
  }

  if (settings.Precentation_Mode_G == 3) {
    // Stacked beside the figures when those are visible, otherwise side by side.
    setsizeforvarak(res, topF, f, res.Visible("ViewResInSiff") ? 1 : 0);
    // The day must be set before the drawing link is called, and it stays 1 in the shared run
    // tables afterwards.
    runTables().USERDAY_I = 1;
    if (const auto& draw = resultRefreshLinks().DrawResultDiagrams) draw();
  }

  PlaceDurationChoices(res);
  const Single labelTop = PlaceClimateLabel(res);
  PlaceScrollBar(res, labelTop, h, topF);
}

}  // namespace qn7::res
