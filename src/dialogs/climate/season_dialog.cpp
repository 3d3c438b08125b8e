/*
 * Keeps the month boxes, the season strips and the climate chart in step with one season model
 * shared by the whole program. A typed day count goes into the model first; the other season's
 * box, the bars, the totals and the chart are then read back from it. Season 0 has no boxes of its
 * own here, only a strip, a total and a share of the chart. Handlers that change days or the mode
 * end in RefreshSeasons, which also redraws the chart.
 */
#include "dialogs/climate/season_dialog.h"

#include <algorithm>
#include <string>

#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr int kSeasonOrder[3] = {1, 2, 0};
constexpr Long kSeasonColour[3] = {MakeColour(255, 255, 0), MakeColour(255, 0, 0), MakeColour(0, 0, 255)};
constexpr Long kSeasonStripGrey = MakeColour(160, 160, 160);
constexpr Long kSeasonGridGrey = MakeColour(192, 192, 192);
// The high bit marks a system colour rather than a plain colour value, so it has to pass through
// ResolveColour before drawing.
constexpr std::int32_t kSeasonWindowText = static_cast<std::int32_t>(0x80000008);
const char* const kSeasonTotals[3] = {"Tot_H", "Tot_S", "Tot_V"};

ControlId SeasonBox(int season, int month) { return ControlId(season == 1 ? "TPart_S" : "TPart_W", month); }

std::string SeasonDays(Single days) { return CStr(days); }

void ShowRow(FormAccess& form, const char* name, bool visible) {
  for (int m = 1; m <= 12; ++m) form.SetVisible(ControlId(name, m), visible);
}

}  // namespace

SommarDeffClass& SeasonModel() {
  static SommarDeffClass model;
  return model;
}

// The mode is restored before the boxes are filled: NoSpring_Click clears both period options and
// hides both rows, so SelectPeriod_Click must come after it to bring one row back.
void SeasonDialog::Form_Load(FormAccess& form) {
  SommarDeffClass& model = SeasonModel();
  form.SetValue("NoSpring", model.NoSprinAutum() == 1 ? 1 : 0);
  NoSpring_Click(form);
  if (model.NoSprinAutum() == 1) SelectPeriod_Click(form, model.ActiveSort);
  for (int m = 1; m <= 12; ++m) {
    form.SetText(SeasonBox(1, m), SeasonDays(model.Day(1, m)));
    form.SetText(SeasonBox(2, m), SeasonDays(model.Day(2, m)));
  }
  RefreshSeasons(form);
  RefreshSeasons(form);
}

// With the box ticked both rows stay hidden until a period is chosen, since only one of the two
// seasons is then typed in. Without the tick both rows show.
void SeasonDialog::NoSpring_Click(FormAccess& form) {
  const bool on = form.Value("NoSpring") == 1;
  for (int i = 0; i < 2; ++i) {
    form.SetVisible(ControlId("SelectPeriod", i), on);
    if (on) form.SetValue(ControlId("SelectPeriod", i), 0);
  }
  ShowRow(form, "TPart_S", !on);
  ShowRow(form, "TPart_W", !on);
  SeasonModel().NoSprinAutum(on ? 1 : 0);
  RefreshSeasons(form);
}

void SeasonDialog::SelectPeriod_Click(FormAccess& form, int index) {
  SommarDeffClass& model = SeasonModel();
  const bool summerInput = index == 0;
  ShowRow(form, "TPart_S", summerInput);
  ShowRow(form, "TPart_W", !summerInput);
  model.Set_NoSprinAutum(summerInput ? 0 : 1);
  // The row just hidden is reread from the model after the mode change, so its boxes agree with
  // the model when they are shown again.
  for (int m = 1; m <= 12; ++m) {
    const int other = summerInput ? 2 : 1;
    form.SetText(SeasonBox(other, m), SeasonDays(model.Day(other, m)));
  }
  RefreshSeasons(form);
}

// Index 0 gives summer the whole of each month and winter 0 days, for January 31 and 0; another
// index does the reverse. Just the texts are written here: the days reach the model through the
// boxes' change handlers, which must have run before the refresh reads the model.
void SeasonDialog::SettAll_Click(FormAccess& form, int index) {
  const SommarDeffClass& model = SeasonModel();
  const int whole = index == 0 ? 1 : 2, none = index == 0 ? 2 : 1;
  for (int m = 1; m <= 12; ++m) {
    form.SetText(SeasonBox(whole, m), std::to_string(model.MonthDays(m)));
    form.SetText(SeasonBox(none, m), "0");
  }
  RefreshSeasons(form);
}

void SeasonDialog::TPart_S_Change(FormAccess& form, int month, bool typing) { DayChange(form, month, 1, typing); }
void SeasonDialog::TPart_W_Change(FormAccess& form, int month, bool typing) { DayChange(form, month, 2, typing); }

void SeasonDialog::DayChange(FormAccess& form, int month, int season, bool typing) {
  SommarDeffClass& model = SeasonModel();
  const std::string text = form.Text(SeasonBox(season, month));
  model.Day(season, month, static_cast<Single>(CDbl(NumValue(std::string_view(text)))));
  // The program's own writes stop here, after the model has the value. Otherwise writing the other
  // season's box below would set off a write back to this one.
  if (!typing) return;
  const int other = season == 1 ? 2 : 1;
  form.SetText(SeasonBox(other, month), SeasonDays(model.Day(other, month)));
  RefreshSeasons(form);
}

void SeasonDialog::RefreshSeasons(FormAccess& form) {
  const SommarDeffClass& model = SeasonModel();
  double total[3] = {};
  for (int m = 1; m <= 12; ++m)
    for (int s : kSeasonOrder) {
      const double d = model.Day(s, m);
      SeasonBar& b = Bars[s][m];
      b.width = kSeasonStripWidth / 12;
      // Each bar starts where the previous month's ends, so the months must be taken in rising
      // order. The width is 7500 / 12 = 625 twips, which puts March at 1250.
      b.left = m == 1 ? 0 : Bars[s][m - 1].left + Bars[s][m - 1].width;
      // The strip's full height stands for the whole month: 15.5 of 31 days give a height of 250
      // and a top of 250, so the bar stands on the strip's lower edge.
      b.height = d * kSeasonStripHeight / model.MonthDays(m);
      b.top = kSeasonStripHeight - b.height;
      total[s] += d;
    }
  for (int s = 0; s < 3; ++s) {
    // Dividing by 3.65 gives percent of a 365-day year: 73 days show as 20.0 %.
    form.SetCaption(kSeasonTotals[s], CaptionByLanguage("Totalt ", "In all ") + Format(total[s], "0.0") +
                                          CaptionByLanguage(" dagar eller ", " days or ") +
                                          Format(total[s] / 3.65, "0.0") + " %");
    Canvas* strip = ShowSelection[s];
    // A strip that is not set is passed over after its caption is written; its bars are already
    // computed.
    if (strip == nullptr) continue;
    strip->SetBackColor(kSeasonStripGrey);
    strip->Cls();
    for (int m = 1; m <= 12; ++m) {
      const SeasonBar& b = Bars[s][m];
      strip->SetFillStyle(0);
      strip->SetFillColor(kSeasonColour[s]);
      strip->Line(b.left, b.top, b.left + b.width, b.top + b.height, ResolveColour(kSeasonWindowText), LineForm::Box);
    }
  }
  DrawDistribution(form);
}

void SeasonDialog::DrawDistribution(FormAccess& form) {
  SommarDeffClass& model = SeasonModel();
  // Runs before the test for a chart, so the model's split by season is renewed even when there is
  // nothing to draw on.
  model.CreateFrequence();
  if (Duration == nullptr) return;
  const int low = runTables().Kv_LowestClass.at(0), high = runTables().Kv_HighestClass.at(0);
  // The axis reaches at least 1000 hours, and further when the three seasons of some class add up
  // to more, so the stacked bars fit.
  double top = 1000;
  for (int i = low; i <= high; ++i) top = std::max<double>(top, model.PartOf(2, i) + model.PartOf(0, i) + model.PartOf(1, i));
  Canvas& c = *Duration;
  c.Cls();
  // The larger value is given as the top, so hours rise upwards. With top = 1000 the picture spans
  // 1100 down to -100, leaving room around the bars.
  c.Scale(low - 4, 1.1 * top, high + 4, -0.1 * top);
  c.Line(low - 4, 1.1 * top, high + 4, -0.1 * top, kColourWhite, LineForm::FilledBox);
  c.Line(-1, top, 1, 0, kSeasonGridGrey, LineForm::FilledBox);
  // Ten classes are 5 degC, so these lines run from -25 to 25 degC.
  for (int x = -50; x <= 50; x += 10) c.Line(x, top, x, 0, kColourBlack);
  for (int y = 0; y <= 100000; y += 5000) c.Line(low, y, high, y, kSeasonGridGrey);
  for (int y = 0; y <= 100000; y += 10000) c.Line(low, y, high, y, kColourBlack);
  const bool noSpring = form.Value("NoSpring") == 1;
  // The class after the last reads 0 where the table ends.
  const auto v = [&](int season, int i) { return i > 100 ? 0.0 : static_cast<double>(model.PartOf(season, i)); };
  if (form.Value(ControlId("Graph_Option", 1)) != 0) {
    c.SetDrawWidth(4);
    // Summer is drawn last and lies over the others where the curves meet.
    const int seasons[3] = {0, 2, 1};
    for (int s : seasons) {
      if (s == 0 && noSpring) continue;
      c.Line(low, 0, low, v(s, low), kSeasonColour[s]);
    }
    // Every class is a level step from i to i + 1 followed by a vertical line to the next class's
    // height, which is why the class after the last is read too.
    for (int i = low; i <= high; ++i)
      for (int s : seasons) {
        if (s == 0 && noSpring) continue;
        c.Line(i, v(s, i), i + 1, v(s, i), kSeasonColour[s]);
        c.Line(i + 1, v(s, i), i + 1, v(s, i + 1), kSeasonColour[s]);
      }
    // The canvas keeps its pen width, so without this the grid of the next redraw would be drawn 4
    // wide.
    c.SetDrawWidth(1);
    return;
  }
  // The season being typed in stands at the bottom of the stack, on the zero line.
  const bool winterFirst = noSpring && form.Value(ControlId("SelectPeriod", 1)) != 0;
  for (int i = low; i <= high; ++i) {
    // The parts are stacked: S = 300, W = 500 and H = 200 give boxes from 0 to 300, 300 to 800 and
    // 800 to 1000.
    const double S = v(1, i), W = v(2, i), H = v(0, i);
    const double first = winterFirst ? W : S, second = winterFirst ? S : W;
    c.Line(i, 0, i + 1, first, kSeasonColour[winterFirst ? 2 : 1], LineForm::FilledBox);
    c.Line(i, first, i + 1, first + second, kSeasonColour[winterFirst ? 1 : 2], LineForm::FilledBox);
    c.Line(i, first + second, i + 1, first + second + H, kSeasonColour[0], LineForm::FilledBox);
  }
}

}  // namespace qn7
