// The regular pattern tool: N sequences of two parts from a start time on, replacing the
// schedule's points inside the pattern's span or merged with them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "dialogs/loads/schedules/clock_text.h"
#include "dialogs/loads/schedules/schedule_editor.h"
#include "model/loads/shema.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// One row of a schedule, minute of the day and level, held apart from the schedule until the whole
// result is known.
struct PatternPoint {
  Single time = 0;
  Single level = 0;
};
// As many points as a schedule holds: rows 0..100.
constexpr int kPatternCapacity = Shema::kLastRow + 1;
using PatternList = std::array<PatternPoint, kPatternCapacity>;

// Fan states by box: level and the preview's label text.
constexpr Single kPatternFanLevels[3] = {0, 0.5f, 1};
constexpr Integer kPatternFanLabelTexts[3] = {2200, 2198, 2199};

double PatternNumber(const std::string& text) { return NumValue(std::string_view(text)).ToDouble(); }

PatternPoint SchedulePoint(const Shema& s, int i) { return {s.Mat(i, 0), s.Mat(i, 1)}; }

}  // namespace

// Label10 does not run in the order of the levels: index 1 holds the full-speed text and index 2
// the half-speed text, whereas kPatternFanLevels has 0.5 at 1 and 1 at 2.
void PowerScheEditor::MNU_tools_insert_Click() {
  SchedulePatternPanel& p = PatternPanel;
  p.FanBoxes = Mode == schedule_mode::kFan;
  if (p.FanBoxes) {
    const Language& language = popt().Language();
    p.HalfSpeed = TwoFS != 0;
    p.Label10[0] = language.Strings(kScheduleHygienicText);
    p.Label10[2] = p.HalfSpeed ? language.Strings(kScheduleHalfSpeedText) : std::string();
    p.Label10[1] = language.Strings(p.HalfSpeed ? kScheduleFullSpeedTwoText : kScheduleFullSpeedText);
  }
  p.Visible = true;
}

// Gives the two parts' levels, from the number fields or from the fan boxes. The preview and
// m_ok_Click both take them from here, so what is drawn and what is inserted agree.
SchedulePatternLevels PowerScheEditor::PatternLevels() const {
  SchedulePatternLevels out;
  const SchedulePatternPanel& p = PatternPanel;
  if (Mode != schedule_mode::kFan) {
    out.P1 = CSng(PatternNumber(p.Mönster_Eff[0]));
    out.P2 = CSng(PatternNumber(p.Mönster_Eff[1]));
    out.Label1 = Format(out.P1, "0.00");
    out.Label2 = Format(out.P2, "0.00");
    return out;
  }
  // With several ticked boxes the highest wins; with none the level is 0 and the label empty.
  for (int part = 0; part < 2; ++part) {
    Single level = 0;
    std::string label;
    for (int box = 0; box < 3; ++box) {
      if (!p.Fan[part][box]) continue;
      level = kPatternFanLevels[box];
      label = popt().Language().Strings(kPatternFanLabelTexts[box]);
    }
    (part == 0 ? out.P1 : out.P2) = level;
    (part == 0 ? out.Label1 : out.Label2) = label;
  }
  return out;
}

// Stops in stages: without a positive count nothing is to be drawn, and with equal levels Drawn is
// set but Shown is not. The times are read only after both tests, so in those cases they keep
// their defaults.
SchedulePatternPreview PowerScheEditor::PatternPreview() const {
  SchedulePatternPreview v;
  const SchedulePatternPanel& p = PatternPanel;
  v.N = PatternNumber(p.påsl);
  if (v.N <= 0) return v;
  v.Drawn = true;
  v.Levels = PatternLevels();
  if (v.Levels.P1 == v.Levels.P2) return v;
  v.Shown = true;
  v.T0 = Klockslag_till_minuter(p.Kl1);
  v.L1 = PatternNumber(p.Mönster_SekvTid[0]);
  v.L2 = PatternNumber(p.Mönster_SekvTid[1]);
  const double end = v.T0 + v.N * (v.L1 + v.L2);
  // The labels go to the side with more free room. With T0 = 600, N = 2 and parts of 60 and 90
  // minutes the pattern ends at 900; 600 free minutes before it exceed the 540 after it, so they
  // go left.
  v.LabelsLeft = v.T0 > Shema::kDayMinutes - end;
  return v;
}

SchedulePatternPreview PowerScheEditor::m_ritagraf(Canvas& g) const {
  const SchedulePatternPreview v = PatternPreview();
  if (!v.Drawn || !v.Shown) return v;
  constexpr Long kGrey = 0x808080;  // RGB(128, 128, 128)
  constexpr double kDay = Shema::kDayMinutes;
  const double P1 = v.Levels.P1, P2 = v.Levels.P2;
  // R is the distance between the levels and cannot be 0 here, because equal levels returned
  // above. The margin of R / 2 leaves room for the length marks, which reach 0.4 R beyond their
  // level.
  const double hi = std::max(P1, P2), lo = std::min(P1, P2), R = hi - lo;
  const double T0 = v.T0, L1 = v.L1, L2 = v.L2, N = v.N;
  g.Cls();
  // 100 minutes of margin on either side of the day; y grows upwards.
  g.Scale(-100, hi + R / 2, 1540, lo - R / 2);
  g.SetDrawWidth(1);
  const std::string* labels[2] = {&v.Levels.Label1, &v.Levels.Label2};
  const double levels[2] = {P1, P2};
  for (int part = 0; part < 2; ++part) {
    g.Line(0, levels[part], kDay, levels[part], kGrey);
    g.SetCurrentY(levels[part] - g.TextHeight("H") / 2);
    g.SetCurrentX(v.LabelsLeft ? -50 : 1490 - g.TextWidth(*labels[part]));
    g.Print(*labels[part]);
  }
  // Each part's length marks lie on its outer side.
  const double s1 = P1 > P2 ? 1 : -1;
  const double s2 = -s1;
  g.Line(T0, P1, T0, P1 + s1 * 0.4 * R, kGrey);
  g.Line(T0 + L1, P1, T0 + L1, P1 + s1 * 0.4 * R, kGrey);
  g.Line(T0 - 50, P1 + s1 * 0.35 * R, T0 + L1 + 100, P1 + s1 * 0.35 * R, kGrey);
  g.SetCurrentX(T0 + L1 + 50);
  g.SetCurrentY(P1 + s1 * 0.35 * R);
  g.Print(PatternPanel.Mönster_SekvTid[0]);
  g.Line(T0 + L1, P2, T0 + L1, P2 + s2 * 0.4 * R, kGrey);
  g.Line(T0 + L1 + L2, P2, T0 + L1 + L2, P2 + s2 * 0.4 * R, kGrey);
  g.Line(T0 + L1 - 50, P2 + s2 * 0.35 * R, T0 + L1 + L2 + 100, P2 + s2 * 0.35 * R, kGrey);
  g.SetCurrentX(T0 + L1 + L2 + 50);
  g.SetCurrentY(P2 + s2 * 0.35 * R);
  g.Print(PatternPanel.Mönster_SekvTid[1]);

  g.SetDrawWidth(2);
  // The middle level, where the drawn pattern starts and, if all its sequences fit, ends.
  const double Q = (P1 + P2) / 2;
  // Sequences that do not advance would repeat on one spot; a day holds no more than this.
  constexpr double kMostSequences = 2 * kDay;
  // N need not be whole: 2.5 gives two sequences, as k runs over 1 and 2.
  double k = 1;
  double S = T0, M = T0 + L1;
  for (; k <= N && k <= kMostSequences; ++k) {
    S = T0 + (k - 1) * (L1 + L2);
    M = S + L1;
    // Leaves k, S and M at the first sequence that does not end before midnight, for the code
    // after the loop to draw what fits of it.
    if (!(S + L1 + L2 < kDay)) break;
    const double F = std::nearbyint(S + L1 + L2);
    g.Line(S, k == 1 ? Q : P2, S, P1);
    g.Line(S, P1, M, P1);
    g.Line(M, P1, M, P2);
    g.Line(M, P2, F, P2);
    g.Line(F, P2, F, k == N ? Q : P1);
  }
  // k is still within N only if the loop broke off. With T0 = 1200, N = 3 and parts of 60 minutes,
  // the second sequence would end at 1440: it is drawn here from 1320, and the third not at all.
  if (k <= N && k <= kMostSequences && S < kDay) {
    g.Line(S, P2, S, P1);
    if (M < kDay) {
      g.Line(S, P1, M, P1);
      g.Line(M, P1, M, P2);
      g.Line(M, P2, kDay, P2);
    } else {
      g.Line(S, P1, kDay, P1);
    }
  }
  return v;
}

// Ticking a box clears the other two of the same part. Unticking clears only the box itself, so a
// part may be left with none, which PatternLevels reads as level 0.
void PowerScheEditor::Fan_a_MouseUp(int part, int box, bool ticked) {
  if (part < 0 || part > 1 || box < 0 || box > 2) return;
  PatternPanel.Fan[part][box] = ticked;
  if (!ticked) return;
  for (int other = 0; other < 3; ++other)
    if (other != box) PatternPanel.Fan[part][other] = false;
}

// Builds the new rows in a list: points before the start, then the pattern, then the later points
// or a merge. The schedule is written only at the end, so each return of false leaves it unchanged
// and the panel open.
bool PowerScheEditor::m_ok_Click() {
  const SchedulePatternPanel& p = PatternPanel;
  double N = 0, L1 = 0, L2 = 0;
  SchedulePatternLevels levels;
  Integer T0 = 0;
  try {
    N = PatternNumber(p.påsl);
    if (N <= 0) return false;
    levels = PatternLevels();
    if (!IsTimeOfDay(p.Kl1)) return false;
    T0 = Klockslag_till_minuter(p.Kl1);
    L1 = PatternNumber(p.Mönster_SekvTid[0]);
    L2 = PatternNumber(p.Mönster_SekvTid[1]);
  } catch (const RuntimeError&) {
    return false;
  }
  Shema& s = *EditShema;
  const int n = s.Ntal;
  const int end = n + 1;  // the schedule's end row: nothing is read beyond it
  PatternList list{};
  int i = 0;
  // A point exactly at the start time is not kept here; the pattern's first point takes its place.
  while (i < 99 && i <= n && s.Mat(i, 0) < T0) {
    list[i] = SchedulePoint(s, i);
    ++i;
  }
  // The first i rows were copied one to one, so c is the first row not yet handled.
  int c = i;
  for (double k = 1; k <= N; ++k) {
    // The start is computed from k rather than summed up. Either part may be the last: the pattern
    // is cut at midnight or at 99 points, which leaves a place for the end-of-day point.
    const double S = T0 + (L1 + L2) * (k - 1);
    if (i >= 99 || S >= Shema::kDayMinutes) break;
    list[i++] = {static_cast<Single>(S), levels.P1};
    const double S2 = S + L1;
    if (i >= 99 || S2 >= Shema::kDayMinutes) break;
    list[i++] = {static_cast<Single>(S2), levels.P2};
  }
  // Neither a kept point nor a sequence: no level to close the day with.
  if (i == 0) return false;

  auto refuse = [] {
    MsgBox(popt().Language().Strings(kSchedulePatternFullText), vbOKOnly | vbExclamation);
    return false;
  };
  int last = 0;  // the position of the end-of-day point in the list that is taken
  if (!p.Mönster_integrera) {
    while (c < 99 && c <= end && s.Mat(c, 0) <= list[i - 1].time) ++c;
    // Points after the pattern's last one are kept. For points at 0, 480 and 900 and a pattern at
    // 480, 540, 600 and 660, the point at 480 is dropped and 900 follows 660. One place stays
    // reserved for the end of the day.
    while (c <= end && s.Mat(c, 0) < Shema::kDayMinutes) {
      if (i >= kPatternCapacity - 1) return refuse();
      list[i++] = SchedulePoint(s, c++);
    }
    list[i] = {static_cast<Single>(Shema::kDayMinutes), list[i - 1].level};
    last = i;
  } else {
    list[i] = {static_cast<Single>(Shema::kDayMinutes), list[i - 1].level};
    PatternList merged{};
    // Row 0 is taken from the list, so both the list and the schedule are merged from their second
    // row on.
    merged[0] = list[0];
    int j = 1, a = 1, m = 1;
    for (;;) {
      if (j >= kPatternCapacity) return refuse();
      // The earlier time goes first. At equal times the list's point is taken and the schedule's
      // skipped, so no time occurs twice from that pair. The list ends with minute 1440, which is
      // what stops the loop.
      if (m > end || list[a].time <= s.Mat(m, 0)) {
        if (m <= end && list[a].time == s.Mat(m, 0)) ++m;
        merged[j] = list[a];
        if (list[a].time == Shema::kDayMinutes) break;
        ++j;
        ++a;
      } else {
        merged[j++] = SchedulePoint(s, m++);
      }
    }
    list = merged;
    last = j;
  }
  // Ntal is the index of the last row before the end-of-day row: with the end at position 6, Ntal
  // is 5.
  s.Ntal = static_cast<Integer>(last - 1);
  for (int q = 0; q <= last; ++q) {
    s.Mat(q, 0) = list[q].time;
    s.Mat(q, 1) = list[q].level;
  }
  PatternPanel.Visible = false;
  return true;
}

}  // namespace qn7
