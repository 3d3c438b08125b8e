#include "printing/schedule_print.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSchedulePageTitleText = 886;
constexpr Integer kScheduleLimitText = 2628;
constexpr Integer kScheduleFanText = 2297;
constexpr Integer kScheduleDayAverageText = 2630;
constexpr Integer kScheduleNightAverageText = 2631;
constexpr Integer kScheduleRoomText = 2632;
constexpr Integer kScheduleTypeTexts[] = {2633, 2634, 2635};
constexpr Integer kSchedulePartTexts[] = {2636, 2637};
constexpr Integer kScheduleFanLineText = 2364;
constexpr Integer kScheduleLoadLineText = 2254;
constexpr Integer kScheduleToText = 305;
constexpr Integer kScheduleStateText = 2621;
constexpr Integer kScheduleLevelText = 2640;
constexpr Integer kScheduleOffText = 909;
constexpr Integer kScheduleHalfText = 2229;
constexpr Integer kScheduleFullText = 2228;
constexpr double kSchedulePageTop = 6;
constexpr double kSchedulePageBottom = 25;
constexpr double kScheduleLinePitch = 0.3;

std::string ScheduleText(Integer n) { return popt().Language().Strings(n); }

Integer ScheduleUserDay() { return runTables().USERDAY_I; }

// The schedule at an address of the current user day, or nothing when none is assigned (a look
// through LShema would create one).
const Shema* AssignedSchedule(int type, int part, int room) {
  ShemaGrupp& gs = popt().GS();
  const int day = ScheduleUserDay();
  if (gs.ExistShema(day, type, part, room) == 0) return nullptr;
  return gs.LShema(day, type, part, room);
}

int ScheduleRoomTypes() { return static_cast<int>(std::nearbyint(Lv().Ll_Max_rumstyper)); }

// Visits the present load schedules in printed order: room type, load type, part.
template <class F>
void ForEachLoadSchedule(F&& visit) {
  const int rooms = ScheduleRoomTypes();
  for (int r = 1; r <= rooms; ++r)
    for (int t = 1; t <= 3; ++t)
      for (int p = 1; p <= 2; ++p)
        if (const Shema* s = AssignedSchedule(t, p, r)) visit(*s, t, p, r);
}

void ScheduleCell(const std::string& text, double x, double y, double width) {
  FieldFonts f;
  f.labelSize = f.valueSize = 8;
  PrintTextField(text, "", x, y, width, 0.6, 1, 0, f);
}

void ScheduleFrame() { PrintBlankett(ScheduleText(kSchedulePageTitleText), std::nullopt, std::nullopt, false); }

// A new page with its frame when y has passed the foot of the page; `pages` counts it.
void ScheduleFoot(double& y, bool print, Integer& pages) {
  if (y <= kSchedulePageBottom) return;
  if (print) {
    SheetPageBreak();
    ScheduleFrame();
  }
  ++pages;
  y = kSchedulePageTop;
}

// Lays the blocks out from the top of the first page; with `print` they are printed. The pages
// used are returned.
Integer ScheduleLayout(bool print) {
  Integer pages = 1;
  double y = kSchedulePageTop;
  if (const Shema* fan = AssignedSchedule(0, 1, 1); fan != nullptr && fan->Ntal >= 18) {
    if (print) {
      ScheduleCell(ScheduleText(kScheduleFanText) + " : " + fan->Namn + ScheduleText(kScheduleDayAverageText) +
                       Format(fan->Avg(1), ".00") + ScheduleText(kScheduleNightAverageText) +
                       Format(fan->Avg(2), ".00"),
                   1.5, y, 17);
      PrintSchemaCurve(0, 1, 1, 1.6, 6.5, 5, 3.5);
    }
    std::string start = "00:00", state;
    for (int i = 1; i <= fan->Ntal + 1; ++i) {
      y += kScheduleLinePitch;
      const std::string end = ScheduleClockText(fan->Mat(i, 0));
      state = ScheduleStateText(fan->Mat(i - 1, 1), state);
      if (print)
        ScheduleCell(ScheduleText(kScheduleFanLineText) + start + ScheduleText(kScheduleToText) + end +
                         ScheduleText(kScheduleStateText) + state,
                     7, y, 12);
      start = end;
    }
    y = std::max(y, 9.5);
  }
  y += 0.2;
  const bool oneRoom = Lv().Ll_Max_rumstyper == 1;
  ForEachLoadSchedule([&](const Shema& s, int t, int p, int r) {
    y += kScheduleLinePitch;
    ScheduleFoot(y, print, pages);
    if (print) {
      const std::string room = oneRoom ? "" : ScheduleText(kScheduleRoomText) + Format(static_cast<Long>(r), "0");
      const std::string part =
          Lv().LI_Different_in_Year.at(ScheduleUserDay(), t, r) != 0 ? ScheduleText(kSchedulePartTexts[p - 1]) : "";
      ScheduleCell(ScheduleText(kSchedulePageTitleText) + " " + room + ScheduleText(kScheduleTypeTexts[t - 1]) + part +
                       " : " + s.Namn + ScheduleText(kScheduleDayAverageText) + Format(s.Avg(1), ".00") + " [W/m²]" +
                       ScheduleText(kScheduleNightAverageText) + Format(s.Avg(2), ".00") + " [W/m²]",
                   1.5, y, 17);
      PrintSchemaCurve(t, p, r, 1.6, y + 0.5, 5, 3.5);
    }
    const double bottom = y + 4;
    std::string start = "00:00";
    for (int i = 1; i <= s.Ntal + 1; ++i) {
      y += kScheduleLinePitch;
      ScheduleFoot(y, print, pages);
      const std::string end = ScheduleClockText(s.Mat(i, 0));
      if (print)
        ScheduleCell(ScheduleText(kScheduleLoadLineText) + " " + start + ScheduleText(kScheduleToText) + end +
                         ScheduleText(kScheduleLevelText) + Format(s.Mat(i - 1, 1), ".00") + " [W/m²]",
                     7, y, 12);
      start = end;
    }
    y = std::max(y, bottom);
  });
  return pages;
}

void ScheduleCurveBody(const Shema& s, double left, double top, double width, double height, bool fan) {
  Printer& target = PrintTarget();
  constexpr Long kBlack = 0;
  // A level axis without a top cannot scale the levels: it is drawn against a top of 1.
  const double top_ = s.MaxEVärde > 0 ? s.MaxEVärde : 1;
  auto point = [&](double t, double v) {
    return std::pair<Single, Single>{SchemaCurveX(t, left, width), SchemaCurveY(v, top, height, top_)};
  };
  auto line = [&](double t1, double v1, double t2, double v2) {
    const auto [x1, y1] = point(t1, v1);
    const auto [x2, y2] = point(t2, v2);
    target.Line(x1, y1, x2, y2, kBlack);
  };
  target.SetDrawWidth(1);
  double l = left, t = top, r = left + width, b = top + height;
  const Single bx1 = DeviceX(l), by1 = DeviceY(t), bx2 = DeviceX(r), by2 = DeviceY(b);
  target.Line(bx1, by1, bx2, by2, kBlack, LineForm::Box);
  for (double g : {480.0, 1080.0, 1440.0}) line(g, 0, g, top_);
  target.SetDrawWidth(8);
  line(0, 0, 0, top_);
  line(0, 0, 1440, 0);
  for (int h = 0; h <= 24; ++h) line(60.0 * h, 0, 60.0 * h, -top_ / 100);
  for (int h = 0; h <= 24; h += 3) line(60.0 * h, 0, 60.0 * h, -top_ / 33);
  if (fan) {
    line(0, 0, -20, 0);
    if (s.UppEVärde == 50) line(0, top_ / 2, -20, top_ / 2);
    line(0, top_, -20, top_);
  } else {
    const Single step = static_cast<Single>(top_ / 5);
    for (Single v = 0; v <= static_cast<Single>(top_); v += step) line(0, v, -20, v);
  }
  for (int i = 0; i <= s.Ntal; ++i) {
    line(s.Mat(i, 0), s.Mat(i, 1), s.Mat(i + 1, 0), s.Mat(i, 1));
    if (i < s.Ntal) line(s.Mat(i + 1, 0), s.Mat(i, 1), s.Mat(i + 1, 0), s.Mat(i + 1, 1));
  }
}

}  // namespace

std::string ScheduleClockText(double minutes) {
  const Long t = RoundHalfEvenInt(minutes);
  return Format(static_cast<Long>(t / 60), "00") + ":" + Format(static_cast<Long>(t % 60), "00");
}

std::string ScheduleStateText(double level, const std::string& before) {
  if (level == 0) return ScheduleText(kScheduleOffText);
  if (level == 0.5) return ScheduleText(kScheduleHalfText);
  if (level == 1) return ScheduleText(kScheduleFullText);
  return before;
}

Single SchemaCurveX(double minutes, double left, double width) {
  double x = left + width / 11.5 + minutes / 1440 * width / 1.15;
  return DeviceX(x);
}

Single SchemaCurveY(double level, double top, double height, double maximum) {
  double y = top + height - height / 11.5 - level / maximum * height / 1.15;
  return DeviceY(y);
}

void PrintSchemaCurve(Integer type, Integer part, Integer room, double left, double top, double width,
                      double height) {
  const Shema* s = AssignedSchedule(type, part, room);
  if (s == nullptr) return;
  ScheduleCurveBody(*s, left, top, width, height, type == 0);
}

ScheduleCounts CountSchedules() {
  ScheduleCounts c;
  if (const Shema* fan = AssignedSchedule(0, 1, 1)) {
    const Integer n = fan->Ntal;
    if (n < 18) {
      c.blocks += 1;
    } else {
      c.blocks += 1 + static_cast<Single>(n - 6) / 10;
      c.lines += static_cast<Single>(n + 2);
    }
  }
  ForEachLoadSchedule([&](const Shema& s, int, int, int) {
    const Integer n = s.Ntal;
    c.blocks += n < 7 ? 1.0f : 1 + static_cast<Single>(n - 6) / 10;
    c.lines += static_cast<Single>(n + 2);
  });
  return c;
}

Single SchemaPageCount() {
  printState().PrintProgressCount = 0;
  try {
    const ScheduleCounts c = CountSchedules();
    return c.blocks + c.lines;
  } catch (const RuntimeError&) {
    return 0;
  }
}

Integer CountSchemaLines(ScheduleCounts& counts) {
  printState().PrintProgressCount = 0;
  try {
    counts = CountSchedules();
    if (counts.OverLimit()) return 1;
    return ScheduleLayout(false);
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kSchedulePrintErrorTitle);
    return 0;
  }
}

void PrintSchemas(ScheduleCounts& counts) {
  printState().PrintProgressCount = 0;
  try {
    ScheduleFrame();
    counts = CountSchedules();
    if (counts.OverLimit()) {
      MsgBox(ScheduleText(kScheduleLimitText), vbOKOnly);
      return;
    }
    ScheduleLayout(true);
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kSchedulePrintErrorTitle);
  }
}

}  // namespace qn7
