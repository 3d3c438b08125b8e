/*
 * Mouse events on the bar chart end here as calls on the form, the chart control and the stored
 * bars. Pointer moves are hit-tested and fill the description box from the part found, while a
 * press only calls an installed link. Moving a bar takes two events joined by
 * `BarChoice().ChartSelBar`: the selection writes the source bar and shows the panel, and a later
 * click on a panel button reads it as the bar to copy. The timer handler is also the way that
 * click closes the panel.
 */
#include "results/window/chart_interaction.h"

#include <algorithm>
#include <string>

#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/results/result_bar_store.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/output/bar_charts.h"
#include "results/window/bar_choice.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_vars.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kChartEP[] = "ChartEP";
constexpr char kChartHolder[] = "ChartHolder";
constexpr char kDescriptionBox[] = "DescriptionBox";
constexpr char kMovePanelName[] = "Flyttaruta";
constexpr char kMoveTimerName[] = "Flyttarutatimer";
constexpr Integer kChartLeftButton = 1;
constexpr Long kChartSupplyView = 6;
constexpr int kMoveButtons = 12;
// The box shows only in a holder larger than this both ways, twips.
constexpr double kBoxHolderMin = 5000;
// The box sits this far right of and below the pointer, twips.
constexpr double kBoxOffset = 1000;
constexpr double kChartMargin = 10;
constexpr int kSwatchPatternStyle = 2;

// Arguments for one `SetPattern_PB` call. Red is the low byte of a colour, so 0x0000FF is pure red
// and 0xFF0000 pure blue.
struct Swatch {
  Integer pattern;
  Long fill;  // 0x00BBGGRR
  Long back;
};
// The swatch of series 1..7, as the bar chart draws them.
constexpr Swatch kSwatches[] = {{13, 0x000000, 0x80FF80}, {12, 0x000000, 0x80FF80}, {14, 0x000000, 0x80FF80},
                                {11, 0x000000, 0x80FF80}, {16, 0x000000, 0x80FF80}, {16, 0x0000FF, 0x8080FF},
                                {13, 0xFF0000, 0xFF8080}};

void HideDurationTypes(FormAccess& Res) { Res.SetVisible("TypeOfDuration", false); }

// Selects the hit part first, because the value and label below are read from the chart without
// naming a part. An index below 1 is no series and hides the box.
void FollowPointer(FormAccess& Res, Single X, Single Y) {
  ChartControl& chart = ChartOf(Res, kChartEP);
  const ChartPart part = chart.HitTest(X, Y);
  chart.SelectPart(part);
  if (part.index1 < 1) {
    Res.SetVisible(kDescriptionBox, false);
    return;
  }
  // In the top 1000 twips the box shows whatever the value, and the text is not converted there.
  // Lower down the value must be above zero: at Y 3000 a "0" hides the box, at Y 400 it does not.
  const bool show = Y < 1000 || CDbl(NumValue(chart.Data())) > 0;
  chart.SetColumn(part.index1);
  FormLayout& layout = LayoutOf(Res);
  Res.SetVisible(kDescriptionBox, layout.Width(kChartHolder) > kBoxHolderMin &&
                                      layout.Height(kChartHolder) > kBoxHolderMin && appState().HelpBoxSwitches[2] &&
                                      show);
  // The smaller of pointer position and last fitting position keeps the box inside the window.
  // With chart left 10, holder left 200 and X 3000 the box would start at 4210; in a window 6000
  // wide a box of 2500 stops at 3500.
  layout.SetLeft(kDescriptionBox, std::min(chart.Left() + layout.Left(kChartHolder) + X + kBoxOffset,
                                           layout.ScaleWidth() - layout.Width(kDescriptionBox)));
  layout.SetTop(kDescriptionBox, std::min(chart.Top() + layout.Top(kChartHolder) + Y + kBoxOffset,
                                          layout.ScaleHeight() - layout.Height(kDescriptionBox)));
  Res.SetCaption(ControlId("DescriptionBox_text", 0), "");
  // The bound keeps the lookup inside the table; for a higher series the picture is not repainted.
  if (part.index1 <= static_cast<int>(std::size(kSwatches))) {
    const auto& canvas = chartInteractionLinks().DescriptionBoxCanvas;
    if (Canvas* picture = canvas ? canvas(Res) : nullptr) {
      const Swatch& w = kSwatches[part.index1 - 1];
      SetPattern_PB(*picture, kSwatchPatternStyle, w.pattern, w.fill, w.back);
    }
  }
  Res.SetCaption(ControlId("DescriptionBox_text", 1), chart.ColumnLabel());
  Res.SetCaption(ControlId("DescriptionBox_text", 2), chart.Data() + " " + ResVars().BarUnitText);
  Res.SetCaption(ControlId("DescriptionBox_text", 3), "");
  Res.SetCaption(ControlId("DescriptionBox_text", 4), "");
}

}  // namespace

// One instance, built at the first call and returned by reference, so installed functions stay for
// later callers. Entries start empty, hence the test before each call.
ChartInteractionLinks& chartInteractionLinks() {
  static ChartInteractionLinks links;
  return links;
}

void ChartEP_MouseMove(FormAccess& Res, Integer, Integer, Single X, Single Y) {
  // Outside the try, so the list is hidden even when the hit test fails.
  HideDurationTypes(Res);
  // A pointer over a part without a value (an axis, a gap) is no fault: the box keeps its state.
  try {
    FollowPointer(Res, X, Y);
  } catch (const RuntimeError&) {
  }
}

void ChartEP_MouseDown(FormAccess&, Integer Button, Integer, Single, Single) {
  if (Button == kChartLeftButton || popt().Precentation_Mode_G == kChartSupplyView) return;
  if (const auto& show = chartInteractionLinks().ShowOptionRes) show();
}

// Bars count from 1 and the panel's buttons from 0: with four bars, buttons 0 to 3 show, and
// selecting bar 3 disables button 2. With one bar there is no target, and the earlier selection
// stays.
void ChartEP_PointSelected(FormAccess& Res, Integer, Integer DataPoint) {
  const Integer n = popt().StaplesPropNrOfCol;
  if (n <= 1) return;
  BarChoice().ChartSelBar = DataPoint;
  const ResultBarStore& bars = ResultBars();
  for (int i = 0; i < kMoveButtons; ++i) {
    const ControlId button("Flytta", i);
    if (i < n) {
      Res.SetCaption(button, ShownBarName(CStr(bars.GetStaplename(static_cast<Integer>(i + 1)))));
      // Needed at each opening, since the previous selection left its own button disabled.
      Res.SetEnabled(button, true);
      Res.SetVisible(button, true);
    } else {
      Res.SetCaption(button, "disable");
      Res.SetVisible(button, false);
    }
  }
  // A bar cannot be moved onto itself.
  Res.SetEnabled(ControlId("Flytta", DataPoint - 1), false);
  Res.SetVisible(kMovePanelName, true);
  Res.SetEnabled(kMoveTimerName, true);
}

// Disabling the timer makes it fire once per opening.
void Flyttarutatimer_Timer(FormAccess& Res) {
  Res.SetEnabled(kMoveTimerName, false);
  Res.SetVisible(kMovePanelName, false);
}

void Flytta_Click(FormAccess& Res, Integer Index) {
  // Stops the countdown too, so it cannot run on after the choice.
  Flyttarutatimer_Timer(Res);
  ResultBars().CopyBar(BarChoice().ChartSelBar, static_cast<Integer>(Index + 1));
  // Refresh only after the copy, so that the window is filled from the changed bars.
  SetDataTo_Screen_Click(Res);
  if (const auto& resize = resultRefreshLinks().Form_Resize) resize(Res);
}

void ChartHolder_Resize(FormAccess& Res) {
  FormLayout& layout = LayoutOf(Res);
  const double width = layout.Width(kChartHolder);
  const double height = layout.Height(kChartHolder);
  // A holder 6000 wide gives a chart of 5980; one of 15 would give -5, which is raised to 0.
  ChartOf(Res, kChartEP)
      .Move(kChartMargin, kChartMargin, std::max(width - 2 * kChartMargin, 0.0),
            std::max(height - 2 * kChartMargin, 0.0));
}

void ChartHolder_MouseMove(FormAccess& Res, Integer, Integer, Single, Single) { HideDurationTypes(Res); }

}  // namespace qn7
