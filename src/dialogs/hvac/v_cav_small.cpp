/*
 * Handles small events of the constant-air-volume dialog by reading and writing its controls
 * through FormAccess; the window itself is not touched directly. Most handlers skip a control the
 * window lacks, and one without a tick box counts it as unticked. The two-speed fan handler calls
 * back into the dialog through VCavHandlers, so its steps depend on order. Schedule removal works
 * on the shared CavCopies, while the air-change boxes are filled from ClimateWork. The diagram
 * part is pure arithmetic: CavExampleFlow gives a share of full flow and DrawCavFlowExample plots
 * it.
 */
#include "dialogs/hvac/v_cav_small.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/loads/shema_grupp.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string CavSmallText(Integer n) { return popt().Language().Strings(n); }

// The controls a handler touches only when the window has them.
void CavShowIf(FormAccess& f, const ControlId& id, bool shown) {
  if (f.HasControl(id)) f.SetVisible(id, shown);
}
void CavEnableIf(FormAccess& f, const ControlId& id, bool enabled) {
  if (f.HasControl(id)) f.SetEnabled(id, enabled);
}
bool CavSmallTicked(const FormAccess& f, const ControlId& id) { return f.HasControl(id) && f.Value(id) != 0; }

// Unticks a temperature-controlled option and, when that changed it, runs its handler.
void CavUntickOption(FormAccess& f, const ControlId& id, const std::function<void()>& handler) {
  // The old tick is read before it is cleared, since the handler may run only on a real change. An
  // option that was already unticked is just locked, and an empty handler is skipped.
  if (!f.HasControl(id)) return;
  const bool was = f.Value(id) != 0;
  f.SetValue(id, 0);
  // The option's own click handler runs on the untick and would free it again: lock it after.
  if (was && handler) handler();
  f.SetEnabled(id, false);
}

constexpr double kCavExampleDayStart = 7.0, kCavExampleDayEnd = 18.0;
constexpr double kCavExampleLow = 0.3, kCavExampleNightHygienic = 0.2, kCavExampleDayHygienic = 0.5,
                 kCavExampleLowSpeed = 0.5;

// The cooling need over the day: none at 3 o'clock, the most at 15.
double CavExampleNeed(double hour) { return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (hour - 3.0) / 24.0); }

}  // namespace

CavHelp CavHelpFor(int index, Integer kind, const std::string& demandCaption) {
  CavHelp help;
  const auto text = [&](Integer n) { help.text = CavSmallText(n); };
  if (index >= 1 && index <= 8) {
    // Button 1 gives text 3287 and button 8 text 3294.
    text(3286 + index);
  } else if (index >= 12 && index <= 16) {
    // Button 12 gives text 3299 and button 16 text 3303; the numbers between the two runs, 3295 to
    // 3298, belong to buttons 9 to 11, whose text depends on the system kind.
    text(3287 + index);
  } else {
    switch (index) {
      case 0: help.text = "När denna box är icheckad används bara uteluft utan kyla"; break;
      case 9:
      case 10: text(kind == 2 ? 3295 : 3296); break;
      case 11: text(kind == 3 ? 3297 : 3298); break;
      case 17:
        if (kind != 1) text(3305);
        else help.text = CavSmallText(3304) + "\r\n" + "Denna blir avakiverad då schema är vald!";
        break;
      case 18: text(3306); break;
      case 19: text(3307); break;
      case 20:
      case 22: help.text = CavSmallText(1523) + "\n" + CavSmallText(3310); break;
      case 21: text(3309); break;
      // Here the text stays empty: the caller has to test examples before it shows a text.
      case 29: help.examples = true; break;
      case 32: help.text = CavSmallText(5565) + CavSmallText(5575) + CavSmallText(5566); break;
      case 33: help.text = CavSmallText(5565) + CavSmallText(5576) + CavSmallText(5566); break;
      case 34: text(5567); break;
      case 35:
        help.text = "Det går att ställa avancerad data för värmeåtervinningen.";
        help.title = "Verkningsgrad värmeåtervinnare";
        break;
      case 36: text(387); break;
      case 37: text(5537); break;
      case 38: text(5568); break;
      case 39:
      case 40: help.text = CavSmallText(5569) + demandCaption + CavSmallText(5570); break;
      case 2000: text(3308); break;
      default: text(302); break;
    }
  }
  return help;
}

void CavCoolingSourceClick(FormAccess& f) {
  const bool district = CavSmallTicked(f, ControlId("kylmaskin", 1));
  // The factor is overwritten on every click, so a typed value does not survive a change of source
  // and back. The text is set even when the box is about to be hidden.
  f.SetText("kylfaktor", district ? std::string("1") : CavNumberText(2.5));
  for (const ControlId id : {ControlId("kylfaktor"), ControlId("Kylfaktorlabel"), ControlId("arssort"), ControlId("hlp", 19)})
    CavShowIf(f, id, !district);
}

void CavTwoSpeedFanMouseUp(FormAccess& f, VCavFormState& s, const VCavHandlers& h) {
  if (CavSmallTicked(f, "TwoFS")) {
    CavShowIf(f, ControlId("Explain", 6), true);
    // The tick of FFnatt decides this row, so it is read before the options below are unticked and
    // their handlers run.
    CavShowIf(f, ControlId("Explain", 8), !CavSmallTicked(f, "FFnatt"));
    if (CavSmallTicked(f, ControlId("nightfan", 0))) {
      CavShowIf(f, "FFnatt", true);
      CavShowIf(f, ControlId("hlp", 21), true);
    }
    CavEnableIf(f, "FFnatt", true);
    // The two-speed fan excludes both temperature-controlled options. Their handlers run here,
    // before FanPic_Click at the end, so the diagram follows the final state.
    CavUntickOption(f, "outdtcaf", h.outdtcaf_Click);
    CavUntickOption(f, "indtcaf", h.indtcaf_Click);
  } else {
    const bool outdoor = CavSmallTicked(f, "outdtcaf"), indoor = CavSmallTicked(f, "indtcaf");
    const bool either = outdoor || indoor;
    // With both options ticked, the two DiffrentInAirTemp choices and TwoFS are locked; with one
    // or none they are free.
    const bool notBoth = !(outdoor && indoor);
    CavShowIf(f, ControlId("Explain", 6), either);
    CavShowIf(f, ControlId("Explain", 8), false);
    CavShowIf(f, ControlId("FelM", 0), either);
    s.UnitSortShown.at(4) = 1;
    CavShowIf(f, ControlId("hlp", 42), either);
    for (const ControlId id : {ControlId("DiffrentInAirTemp", 0), ControlId("DiffrentInAirTemp", 1), ControlId("TwoFS")})
      CavEnableIf(f, id, notBoth);
    // Undoes the lock that CavUntickOption left on both options when the two-speed fan was ticked.
    CavEnableIf(f, "indtcaf", true);
    CavEnableIf(f, "outdtcaf", true);
    CavShowIf(f, ControlId("hlp", 21), false);
    CavEnableIf(f, "FFnatt", false);
  }
  if (h.FanPic_Click) h.FanPic_Click();
}

std::optional<std::string> CavOutdoorTemperatureStep(const std::string& text, int index) {
  // Another index is refused before the text is read.
  if (index != 0 && index != 1) return std::nullopt;
  const double t = CDbl(NumValue(std::string_view(text)));
  // From -10, index 0 gives -10.5 and index 1 gives -9.5. The format keeps one decimal, so finer
  // decimals in the text are rounded away.
  return Format(index == 0 ? t - 0.5 : t + 0.5, "0.0");
}

void CavExplainClick(FormAccess& f, Integer kind) {
  if (kind != 1) return;
  // Copies the internal box, not the display box the user types in.
  f.SetText(ControlId("invalueHygDay", 0), f.Text(ControlId("invalueHygNight", 0)));
}

void CavRemoveFanSchedule(Integer ud) {
  VCavCopies& copies = CavCopies();
  // Without a schedule group there is nothing to remove. StoreCav hands this same group to the
  // working set, so the removal reaches it with the dialog's OK.
  if (copies.ProjectShemas) copies.ProjectShemas->RemoveShema(ud, 0, 1, 1);
}

void CavScheduleHover(FormAccess& f, const std::string& under) {
  // Both controls are written on each call, so the mark on the one just left is cleared without
  // remembering it.
  for (const char* name : {"EditSh", "DelSh"})
    if (f.HasControl(name)) f.SetBackColor(name, under == name ? kCavHoverColour : kCavPlainColour);
}

void CavShowAirChangeDetails(FormAccess& f, Integer ud) {
  // Visibility counts as data here: for system kind 5, the store saves the six boxes only while
  // Details6 is shown.
  f.SetVisible("Details6", true);
  ClimateControlWorkSet& w = ClimateWork();
  // Values 1 to 6 go to boxes 0 to 5. They come from the working set, so text typed earlier in the
  // boxes is replaced.
  for (int i = 1; i <= 6; ++i) f.SetText(ControlId("Bvt_DetailsT", i - 1), CavNumberText(w.Bvt_Details(ud, 6, i)));
}

double CavExampleFlow(int example, double hour) {
  // Hour 7 belongs to the day and hour 18 to the night.
  const bool day = hour >= kCavExampleDayStart && hour < kCavExampleDayEnd;
  // Scales the need into the span from the low flow to full flow: at hour 9 the need 0.5 gives 0.3
  // + 0.7 * 0.5 = 0.65.
  const double variable = kCavExampleLow + (1.0 - kCavExampleLow) * CavExampleNeed(hour);
  switch (example) {
    case 0: return variable;
    case 1: return day ? variable : kCavExampleNightHygienic;
    // The day floor matters near the edges of the day: at hour 7 the variable flow is 0.475 and is
    // lifted to 0.5.
    case 2: return day ? std::max(variable, kCavExampleDayHygienic) : kCavExampleNightHygienic;
    case 3: return 1.0;
    case 4: return day ? 1.0 : kCavExampleNightHygienic;
    case 5: return CavExampleNeed(hour) > 0.5 ? 1.0 : kCavExampleLowSpeed;
    default: return 0.0;
  }
}

void DrawCavFlowExample(Canvas& canvas, int example) {
  // The colours have blue in the high byte and red in the low one.
  constexpr Long kRed = 0x0000FF, kBlue = 0xFF0000, kDayGrey = 0xE0E0E0, kFlow = 0x000000;
  canvas.SetBackColor(kColourWhite);
  canvas.Cls();
  // Puts 1.2 at the top and 0 at the bottom, so flow grows upwards and the full-flow line at 1.0
  // has room above it.
  canvas.Scale(0.0, 1.2, 24.0, 0.0);
  // The filled daytime box is drawn first, or it would cover the lines and the curve.
  canvas.Line(kCavExampleDayStart, 1.2, kCavExampleDayEnd, 0.0, kDayGrey, LineForm::FilledBox);
  canvas.SetDrawWidth(1);
  canvas.Line(0.0, 1.0, 24.0, 1.0, kRed);
  if (example <= 2) canvas.Line(0.0, kCavExampleLow, 24.0, kCavExampleLow, kBlue);
  if (example == 5) canvas.Line(0.0, kCavExampleLowSpeed, 24.0, kCavExampleLowSpeed, kBlue);
  std::vector<CanvasPoint> points;
  points.reserve(120);
  for (int k = 0; k <= 96; ++k) {
    // Quarter hours hit the day limits exactly. At 7 in example 1 the point just before gives 0.2
    // and the point at 7 gives 0.475, both at the same place across.
    const double hour = k / 4.0;
    // A step shows as an upright line.
    if (k > 0) points.push_back({hour, CavExampleFlow(example, hour - 1e-9)});
    points.push_back({hour, CavExampleFlow(example, hour)});
  }
  canvas.SetDrawWidth(2);
  canvas.Polyline(points, kFlow);
  canvas.SetDrawWidth(1);
  canvas.Line(0.0, 0.0, 24.0, 1.2, kFlow, LineForm::Box);
}

}  // namespace qn7
