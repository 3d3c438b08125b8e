#include "results/output/duration_readout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "common/curve_table.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace duration_readout {
namespace {

// The read-out box shows only in a diagram area larger than this, twips.
constexpr double kSmallestArea = 5000;
// The user day whose indoor temperatures the click read-out shows: the run ends on user day 1.
constexpr int kReadOutUserDay = 1;

std::string ReadOutText(int number) { return popt().Language().Strings(static_cast<Integer>(number)); }

// The pointer height as a diagram value, and the value the curves are matched against: the
// inverse of the mappings the diagrams are drawn in (screen y = 500 - 15 y for the temperature
// diagrams, 1190 - 30 y for the indoor diagram centred on 23 degC at twice the scale, 230 +
// 670 y / DiagramScale for the power diagram). Above the power diagram's axis (screen y < 0)
// lies its room-temperature strip, y = -((t - 15) / 75 + 0.3) DiagramScale: there the
// temperature is shown.
struct PointerValue {
  double shown = 0;
  double matched = 0;
};
PointerValue ValueAtHeight(Integer diagramType, double y) {
  switch (diagramType) {
    case 0:
    case -1:
      return {(500 - y) / 15, (500 - y) / 15};
    case -2:
      return {(1190 - y) / 30, (1190 - y) / 30};
    case 1: {
      const double S = appState().DiagramScale;
      if (S == 0) return {};
      const double value = (y - 230) * S / 670;
      if (y >= 0) return {value, value};
      return {15 + 75 * (-value / S - 0.3), value};
    }
    default:
      return {};
  }
}

// The outdoor temperature at which the part of day reaches `share` of its hours: the class
// reached, less the hours of that class still to come, interpolated within the half degree.
double TemperatureAtShare(int part, double share) {
  const RunTables& run = runTables();
  const BalanceTables& balance = balanceTables();
  const int lowest = std::max<int>(balance.Kv_LowestUsedClass[part], kClassMin);
  const int highest = std::min<int>(balance.Kv_HighestUsedClass[part], kClassMax);
  const double target = share * run.Kv_EffectiveHoursSum[part];
  auto hours = [&](int c) { return c >= kClassMin && c <= kClassMax ? double(run.Kv_EffectiveHours.at(part, c)) : 0.0; };
  int c = lowest - 1;
  double sum = 0;
  do {
    ++c;
    sum += hours(c);
  } while (!(sum >= target || c > highest));
  const double h = hours(c);
  // A class without hours (a part of day without any) is read as reached in full.
  const double within = h > 0 ? (h - (sum - target)) / h : 1.0;
  return (c - 1) / 2.0 + within / 2;
}

double IndoorAt(int part, double outdoor) {
  const int c = std::clamp(static_cast<int>(std::floor(2 * outdoor)), kClassMin, kClassMax);
  return runTables().Lv_ClassIndoorTemp.at(kReadOutUserDay, part, c);
}

}  // namespace
}  // namespace duration_readout

DurationReadoutLinks& durationReadoutLinks() {
  static DurationReadoutLinks links;
  return links;
}

void Varak_MouseMove(FormAccess& res, Integer index, Integer button, Integer shift, Single x, Single y) {
  AppState& app = appState();
  app.PointerPosition.x = x;
  app.PointerPosition.y = y;
  const Integer type = app.DiagramType;
  if (type == 0 || type == 1 || type == -1 || type == -2) ShowCurvID(res, index, x, y);
}

void ShowCurvID(FormAccess& res, Integer index, Single x, Single y) {
  using namespace duration_readout;
  const CurveTable& curves = Curves();
  const double xs = (x - 100.0) / 6;
  const PointerValue value = ValueAtHeight(appState().DiagramType, y);
  const int kind = index == 1 ? 1 : 2;
  const double time = (index == 1 ? 36.5 : 52.0) * xs;

  int c = CurveTable::kFirstClass;
  while (c < CurveTable::kLastClass && curves.CurvePlotY(kind, 0, c) < xs) ++c;
  double best = 999999;
  int nearest = 0;
  const int last = std::min<int>(curves.CurveCount, CurveTable::kLastCurve);
  for (int i = 1; i <= last; ++i) {
    const Single at = curves.CurvePlotY(kind, i, c);
    if (at == CurveTable::kNoPoint) continue;
    const double distance = std::abs(value.matched - at);
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  if (nearest == 0 || c == CurveTable::kLastClass) return;

  const std::string box = "DescriptionBox_text";
  res.SetCaption(ControlId(box, 0), ReadOutText(1213));
  res.SetCaption(ControlId(box, 1), curves.CurveName[static_cast<std::size_t>(nearest)]);
  res.SetCaption(ControlId(box, 2), ReadOutText(1214) + Format(time, " 0 ") + ReadOutText(1215));
  res.SetCaption(ControlId(box, 3), Format(curves.CurveValue(kind, nearest, c), "0.00") + "  " +
                                        curves.CurveUnit[static_cast<std::size_t>(nearest)]);
  res.SetCaption(ControlId(box, 4), "X=" + Format(time, "0.00") + " - Y=" + Format(value.shown, "0.00"));
  FormLayout& layout = LayoutOf(res);
  layout.SetBackStyle(ControlId(box, 4), kBackOpaque);
  layout.SetForeColor(ControlId(box, 4), curves.CurveColour[static_cast<std::size_t>(nearest)]);
  res.SetBackColor(ControlId(box, 4), curves.CurveColour[static_cast<std::size_t>(CurveTable::kLastCurve + 1 + nearest)]);

  // Level with the bottom of the pane, at the window's right edge.
  const ControlId pane("Varak", index);
  layout.SetTop("DescriptionBox", layout.Top(pane) + layout.Height(pane) - layout.Height("DescriptionBox"));
  layout.SetLeft("DescriptionBox", layout.ScaleWidth() - layout.Width("DescriptionBox"));
  const bool shown = layout.Width("ChartHolder") > kSmallestArea && layout.Height("ChartHolder") > kSmallestArea &&
                     appState().HelpBoxSwitches[3];
  res.SetVisible("DescriptionBox", shown);
  if (shown) layout.BringToFront("DescriptionBox");
}

void Varak_MouseUp(FormAccess& res, Integer index, Integer button, Integer shift, Single x, Single y) {
  using namespace duration_readout;
  AppState& app = appState();
  if (!app.Pl_GraphInfoMenu) return;
  const DiagramPaneSurfaces& panes = diagramPaneSurfaces();
  for (Integer pane = 1; pane <= 2; ++pane) {
    Canvas* canvas = panes.ResultPane ? panes.ResultPane(pane) : nullptr;
    if (canvas != nullptr) canvas->Line(app.PointerPosition.x, -200, app.PointerPosition.x, 1000);
  }
  const double share = std::clamp((x - 100.0) / 600, 0.0, 1.0);
  const double dayOutdoor = TemperatureAtShare(1, share);
  const double nightOutdoor = TemperatureAtShare(2, share);

  const DurationReadoutLinks& links = durationReadoutLinks();
  FormAccess* info = links.Inoomdiagram ? links.Inoomdiagram() : nullptr;
  if (info == nullptr) return;
  info->SetCaption(ControlId("Ftemp", 0), Format(dayOutdoor, "0.0"));
  info->SetCaption(ControlId("Ftemp", 2), Format(IndoorAt(1, dayOutdoor), "0.0"));
  info->SetCaption(ControlId("Ftemp", 1), Format(nightOutdoor, "0.0"));
  info->SetCaption(ControlId("Ftemp", 3), Format(IndoorAt(2, nightOutdoor), "0.0"));
  // Ten day hours and fourteen night hours a day: 3650 and 5110 in the year.
  info->SetCaption(ControlId("Ftemp", 4), CStr(static_cast<Long>(std::floor(share * 365)) * 10));
  info->SetCaption(ControlId("Ftemp", 5), CStr(static_cast<Long>(std::floor(share * 511)) * 10));
  if (app.DiagramType == -1)
    info->SetCaption("", ReadOutText(index == 1 ? 3234 : 3235) + Format((500 - y) / 50.0 * 3, "0.00"));
  if (links.ShowInoomdiagram) links.ShowInoomdiagram();
}

}  // namespace qn7
