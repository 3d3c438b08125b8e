/*
 * Keeps the supply-temperature boxes, the sketch of their curve and the figures derived from them
 * in step while one user day's settings are edited. For the sketch, the form is first read into
 * plain inputs, the elements to show are chosen from those alone, and the choice is then applied
 * to the labels and the canvas. An edit goes from the focus handler to the change handler, which
 * recomputes just for the box recorded in FocusedValueIndex. The text "-999" in invalue(3) marks a
 * constant supply temperature and steers the switch, the recomputation and the sketch. The special
 * panel's SpecialMode and SpecialIndex must be set before typing in its boxes.
 */
#include "dialogs/hvac/v_cav_supply_temp.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <string_view>

#include "calc/dialog_design_air_flow.h"
#include "common/numeric_helpers.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_host.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Colours carry red in the lowest byte, so 0x0000FF is red and not blue; kCavPicBackColour follows
// the same order.
constexpr Long kSupplyRed = 0x0000FF;
constexpr Long kSupplyBlack = 0x000000;
// CavSupplyTempControlClick and SupplyRecompute compare this as text, so the box must hold exactly
// these characters; the diagram compares the number instead.
constexpr const char kSupplyUnconditioned[] = "-999";
constexpr const char kSupplyNoBreakPoint[] = " -99";
// Volumetric heat capacity of air, J/(m3 K).
constexpr double kSupplyAirHeat = 1215.6;

// Texts of the rows: the two outdoor limits, the supply temperature; the constant-supply
// sentences; the failure title and its texts by box.
constexpr Integer kSupplyUpperLimitText = 542, kSupplyLowerLimitText = 477, kSupplyTempText = 2591;
constexpr Integer kSupplyConstantText1 = 3271, kSupplyConstantText2 = 3272, kSupplyConstantText3 = 3273;
constexpr Integer kSupplyFailureTitle = 3315;
// The special inlet-air panel's captions and its explanation, four sentences.
constexpr Integer kSupplyPanelAxisText = 9521, kSupplyPanelTitleText = 9522, kSupplyPanelOutdoorText = 9523,
                  kSupplyPanelIntakeText = 9524, kSupplyPanelExplainText = 9525;

// A straight stroke in twips, with y growing downwards: a smaller y is a higher temperature in the
// sketch.
struct SupplySegment {
  Long colour;
  int width;
  int x1, y1, x2, y2;
};
// The position in the table is the index in CavSupplyAirPicture::Lin, so entries cannot be
// reordered alone. 0 and 1 are the high and low left runs, 2 the right run, 3 and 4 the slopes
// down and up to it, 5 and 6 the vertical break-point markers, 7 the flat run; 8 to 11 form the
// second, black curve of demand control.
constexpr SupplySegment kSupplyLin[12] = {
    {kSupplyRed, 3, 525, 405, 1725, 405},    {kSupplyRed, 3, 525, 1080, 1725, 1080},
    {kSupplyRed, 3, 3360, 750, 4680, 750},   {kSupplyRed, 3, 1755, 420, 3330, 720},
    {kSupplyRed, 3, 1695, 1065, 3285, 765},  {kSupplyBlack, 1, 1725, 345, 1725, 2145},
    {kSupplyBlack, 1, 3345, 360, 3345, 2160}, {kSupplyRed, 3, 570, 765, 3330, 765},
    {kSupplyBlack, 3, 480, 480, 1680, 480},  {kSupplyBlack, 3, 1680, 480, 3360, 840},
    {kSupplyBlack, 3, 3360, 840, 4680, 840}, {kSupplyBlack, 3, 600, 840, 3360, 840}};
// Used when both outdoor limits coincide: the marker stands midway at x = 2520, and the curve
// jumps there vertically (4 from above, 5 from below) where Lin would slope.
constexpr SupplySegment kSupplyLm[6] = {
    {kSupplyRed, 3, 1770, 405, 2490, 405},   {kSupplyRed, 3, 1785, 1080, 2505, 1080},
    {kSupplyBlack, 1, 2520, 330, 2520, 2130}, {kSupplyRed, 3, 2490, 765, 3330, 765},
    {kSupplyRed, 3, 2505, 405, 2505, 735},   {kSupplyRed, 3, 2520, 750, 2520, 1050}};
// Four strokes chained into a bend that steepens to the right; the last one ends at (5070, -30),
// outside the 4890-wide box, so the curve appears to leave it.
constexpr SupplySegment kSupplyVv[4] = {{kSupplyRed, 3, 3375, 735, 4110, 600},
                                        {kSupplyRed, 3, 4125, 600, 4530, 480},
                                        {kSupplyRed, 3, 4575, 480, 4815, 330},
                                        {kSupplyRed, 3, 4950, 210, 5070, -30}};

std::string SupplyText(Integer n) { return popt().Language().Strings(n); }
// Text that cannot be converted raises an exception; CavInvalueChange depends on this to recognise
// an unfinished entry.
double SupplyNumber(std::string_view text) { return CDbl(NumValue(text)); }
double SupplyBox(const FormAccess& f, int index) { return SupplyNumber(f.Text(ControlId("invalue", index))); }

// One step of a handler that the window runs as a cascade: a control a kind lacks is skipped.
template <class F>
void SupplyStep(F&& step) {
  // Just this step is dropped on an exception and the caller goes on with the next, so one missing
  // control does not leave the rest of a cascade undone. Calls made outside SupplyStep still end
  // the handler.
  try {
    step();
  } catch (const std::exception&) {
  }
}

void SupplyShow(FormAccess& f, const ControlId& id, bool shown) {
  SupplyStep([&] { f.SetVisible(id, shown); });
}

void SupplyDraw(Canvas& canvas, const SupplySegment& s) {
  canvas.SetDrawWidth(s.width);
  canvas.Line(s.x1, s.y1, s.x2, s.y2, s.colour);
}

// Chooses the curve from supply temperatures 1 and 3 and outdoor limits 2 and 4. With 18 and 22 °C
// between limits -5 and 15, the curve starts high (Lin 0, captioned 22), slopes down between two
// markers (Lin 3) and ends on the right run (Lin 2, captioned 18).
void SupplyStandardPicture(const CavSupplyAirInputs& in, CavSupplyAirPicture& p) {
  const double s1 = SupplyNumber(in.text[1]), b2 = SupplyNumber(in.text[2]), s3 = SupplyNumber(in.text[3]),
               b4 = SupplyNumber(in.text[4]);
  const auto caption = [&](int i) { return in.text[i] + " [°C]"; };
  // Captions are set even for labels that stay hidden in the case chosen below; visibility is
  // decided separately.
  p.T_gCaption[0] = in.coolingOrControl ? caption(2) : caption(1);
  p.T_gCaption[1] = p.T_gCaption[2] = caption(4);
  if (s3 == -999.0) {
    // A constant supply temperature, rising beyond the break point.
    p.Lin[6] = p.Lin[7] = p.T_g[1] = p.T_n[3] = true;
    p.Vv.fill(true);
    // Without cooling or control the bend begins where the outdoor air reaches the supply
    // temperature itself, so the marker shows invalue(1) and not the upper limit.
    if (!in.coolingOrControl) p.T_gCaption[1] = caption(1);
    p.T_nCaption[3] = caption(1);
    return;
  }
  // Equal temperatures give one flat line with no break points. This test has to follow the -999
  // one and precede the slopes, which assume a difference.
  if (s3 == s1) {
    p.Lin[2] = p.Lin[7] = p.T_n[3] = true;
    p.T_nCaption[3] = caption(1);
    return;
  }
  // Equal limits leave no width for a slope, so the Lm strokes draw a step at one marker.
  const bool single = b4 == b2;
  if (single) {
    p.T_g[2] = p.Lm[2] = true;
  } else {
    p.T_g[0] = p.Lin[5] = p.T_g[1] = p.Lin[6] = true;
  }
  p.Lin[2] = p.T_n[2] = true;
  p.T_nCaption[2] = caption(1);
  // The curve begins above the right run when invalue(3) is the warmer one, otherwise below it;
  // equality was dealt with above.
  if (s3 > s1) {
    p.Lin[0] = p.T_n[0] = true;
    p.T_nCaption[0] = caption(3);
    if (single) {
      p.Lm[0] = p.Lm[4] = p.Lm[3] = true;
    } else {
      p.Lin[3] = true;
    }
  } else {
    p.Lin[1] = p.T_n[1] = true;
    p.T_nCaption[1] = caption(3);
    if (single) {
      p.Lm[1] = p.Lm[5] = p.Lm[3] = true;
    } else {
      p.Lin[4] = true;
    }
  }
}

// Here invalue(0) is the highest and invalue(6) the lowest supply temperature. With 20 and 18 the
// curve falls from a high run to a low one; with 20 and 20 it is flat and captioned once, because
// the margin of 0.01 is not reached.
void SupplyDemandPicture(const CavSupplyAirInputs& in, CavSupplyAirPicture& p) {
  // The highest temperature really above the lowest.
  const bool varies = SupplyNumber(in.text[0]) >= SupplyNumber(in.text[6]) + 0.01;
  p.T_nCaption[0] = in.text[0];
  p.T_n[0] = varies;
  p.T_n[2] = true;
  p.T_nCaption[2] = varies ? in.text[6] : in.text[0];
  p.Lin[0] = p.Lin[3] = varies;
  p.Lin[7] = !varies;
  p.Lin[2] = true;
  // A non-zero invalue(7) adds the black curve, which takes the same shape as the red one: falling
  // when the temperature varies, flat otherwise.
  if (SupplyNumber(in.text[7]) != 0.0) {
    p.Lin[8] = p.Lin[9] = varies;
    p.Lin[11] = !varies;
    p.Lin[10] = true;
  }
}

}  // namespace

// ---- The pop-up diagram ----------------------------------------------------------------------

std::optional<CavSupplyAirPicture> CavSupplyAirPictureFor(Integer kind, const CavSupplyAirInputs& inputs) {
  if (kind > 3) return std::nullopt;
  // Every element starts hidden: each case shows all it uses.
  CavSupplyAirPicture picture;
  if (inputs.demandControlled) {
    SupplyDemandPicture(inputs, picture);
  } else {
    SupplyStandardPicture(inputs, picture);
  }
  return picture;
}

CavSupplyAirInputs CavSupplyAirInputsOf(const FormAccess& form, Integer ud) {
  CavSupplyAirInputs in;
  for (int i = 0; i <= 7; ++i) in.text[i] = form.Text(ControlId("invalue", i));
  // The frame's visibility serves as the record of demand control; CavDiffrentInAirTempClick
  // switches it.
  in.demandControlled = form.Visible("DiffrentInAirTempFr");
  in.coolingOrControl = ClimateWork().Blt_AC.at(ud) != 0 || form.Value("STemp") == 1;
  return in;
}

void ApplyCavSupplyAirLabels(FormAccess& form, const CavSupplyAirPicture& picture) {
  for (int i = 0; i < 3; ++i) {
    const ControlId id("T_g", i);
    // Labels the form lacks are passed over, and the caption goes on before the label is shown, so
    // it does not appear with the previous text.
    if (!form.HasControl(id)) continue;
    if (picture.T_gCaption[i]) form.SetCaption(id, *picture.T_gCaption[i]);
    form.SetVisible(id, picture.T_g[i]);
  }
  for (int i = 0; i < 4; ++i) {
    const ControlId id("T_n", i);
    if (!form.HasControl(id)) continue;
    if (picture.T_nCaption[i]) form.SetCaption(id, *picture.T_nCaption[i]);
    form.SetVisible(id, picture.T_n[i]);
  }
}

void DrawCavSupplyAirSegments(Canvas& canvas, const CavSupplyAirPicture& picture) {
  canvas.SetBackColor(kCavPicBackColour);
  canvas.Cls();
  for (int i = 0; i < 12; ++i)
    if (picture.Lin[i]) SupplyDraw(canvas, kSupplyLin[i]);
  for (int i = 0; i < 6; ++i)
    if (picture.Lm[i]) SupplyDraw(canvas, kSupplyLm[i]);
  for (int i = 0; i < 4; ++i)
    if (picture.Vv[i]) SupplyDraw(canvas, kSupplyVv[i]);
  // The width is shared canvas state, so it goes back to 1 for whatever draws next.
  canvas.SetDrawWidth(1);
}

// ---- The demand-controlled supply temperature --------------------------------------------------

void CavDiffrentInAirTempMouseDown(const FormAccess& form, VCavFormState& state, int index) {
  // Acts only while the box is still unticked, that is, when the coming click will tick it. It has
  // to run before CavDiffrentInAirTempClick, which overwrites both limits with " -99"; a later
  // untick restores them from slots 1 and 3 of OldTxt.
  if (index != 0 || form.Value(ControlId("DiffrentInAirTemp", 0)) != 0) return;
  state.OldTxt.at(1) = form.Text(ControlId("invalue", 2));
  state.OldTxt.at(3) = form.Text(ControlId("invalue", 4));
}

// Ticking parks both outdoor limits at the same placeholder and shows the frame; unticking puts
// back the texts kept by the mouse-down handler.
void CavDiffrentInAirTempClick(FormAccess& form, VCavFormState& state, int index) {
  if (index != 0) return;
  if (form.Value(ControlId("DiffrentInAirTemp", 0)) != 0) {
    state.OldTxt.at(0) = form.Text(ControlId("invalue", 1));
    state.OldTxt.at(2) = form.Text(ControlId("invalue", 3));
    form.SetText(ControlId("invalue", 2), kSupplyNoBreakPoint);
    form.SetText(ControlId("invalue", 4), kSupplyNoBreakPoint);
    form.SetVisible("DiffrentInAirTempFr", true);
  } else {
    form.SetText(ControlId("invalue", 2), state.OldTxt.at(1));
    form.SetText(ControlId("invalue", 4), state.OldTxt.at(3));
    form.SetVisible("DiffrentInAirTempFr", false);
  }
}

// ---- Constant or controlled supply temperature, cooling options ---------------------------------

void CavSupplyTempControlClick(FormAccess& f, Integer kind, Single& savedUpperOutTemp) {
  // Some kinds have no STemp control, so its presence is tested before its value is read.
  const bool controlled = f.Value("AC") != 0 || (f.HasControl("STemp") && f.Value("STemp") == 1);
  const ControlId rowControls[] = {ControlId("airtemptext", 1), ControlId("airtemptext", 5),
                                   ControlId("airtemptext", 6), ControlId("airtemptext", 7),
                                   ControlId("invalue", 2),     ControlId("invalue", 3),
                                   ControlId("invalue", 4),     ControlId("hlp", 2),
                                   ControlId("hlp", 3),         ControlId("hlp", 4)};
  if (controlled) {
    SupplyShow(f, "NoVp", false);
    SupplyStep([&] { f.SetCaption(ControlId("airtemptext", 0), SupplyText(kSupplyUpperLimitText)); });
    SupplyStep([&] { f.SetCaption(ControlId("airtemptext", 1), SupplyText(kSupplyLowerLimitText)); });
    for (int i : {2, 3}) SupplyStep([&] { f.SetCaption(ControlId("airtemptext", i), SupplyText(kSupplyTempText)); });
    for (const ControlId& id : rowControls) SupplyShow(f, id, true);
    // Just the switch from constant to controlled finds the marker here; on a repeated call the
    // temperatures already typed stay as they are.
    if (f.Text(ControlId("invalue", 3)) == kSupplyUnconditioned) {
      // Written as a negated range test so that a value that is not a number also fails it. A kept
      // limit of 18 comes back as 18, while one of 5000 becomes 25.
      if (!(savedUpperOutTemp >= -100.0f && savedUpperOutTemp <= 100.0f)) savedUpperOutTemp = 25.0f;
      f.SetText(ControlId("invalue", 4), CavNumberText(savedUpperOutTemp));
      // Starting with the same temperature in both rows makes the controlled curve flat until the
      // user changes one of them.
      f.SetText(ControlId("invalue", 3), f.Text(ControlId("invalue", 1)));
    }
    SupplyShow(f, "kylfaktor", true);
    SupplyShow(f, "Kylfaktorlabel", true);
    if (kind == 3) {
      SupplyShow(f, "FreeCoolingLabel", true);
      SupplyShow(f, "CTTD", true);
    }
    // The leading number as the classic Val reads it: "1,0" is 1 as well.
    const bool districtCooling = Val(f.Text("kylfaktor")) == 1.0;
    // Option 1 is district cooling and option 0 the cooling machine. A factor of 1 selects the
    // first and hides the factor with its label and companions, undoing the showing a few lines
    // above, so this block has to come after it; a factor of 3 selects the machine and leaves them
    // shown.
    SupplyStep([&] { f.SetValue(ControlId("kylmaskin", districtCooling ? 1 : 0), 1); });
    for (const ControlId id : {ControlId("kylfaktor"), ControlId("Kylfaktorlabel"), ControlId("arssort"),
                               ControlId("hlp", 19)})
      SupplyShow(f, id, !districtCooling);
    if (kind == 1 || kind == 2) {
      SupplyShow(f, ControlId("selflowfrcap", 0), true);
      SupplyShow(f, ControlId("selflowfrcap", 1), true);
    }
    return;
  }
  SupplyShow(f, "NoVp", true);
  // Taken once before the row is hidden: the supply temperature is built into both sentences,
  // which SupplyRecompute must rebuild in the same form when invalue(1) is edited.
  const std::string supply = f.Text(ControlId("invalue", 1));
  SupplyStep([&] {
    f.SetCaption(ControlId("airtemptext", 3),
                 SupplyText(kSupplyConstantText1) + supply + SupplyText(kSupplyConstantText2));
  });
  SupplyStep([&] { f.SetCaption(ControlId("airtemptext", 0), SupplyText(kSupplyConstantText3) + supply + "°C"); });
  for (const ControlId& id : rowControls) SupplyShow(f, id, false);
  // A limit beyond what a Single holds is kept as out of range: switching on brings 25 back.
  const double upper = SupplyBox(f, 4);
  // The limit is kept in the caller's variable before the marker is written. A double such as
  // 1e300 would not fit a Single, so the cast is made only within FLT_MAX.
  savedUpperOutTemp = std::fabs(upper) <= FLT_MAX ? static_cast<Single>(upper) : FLT_MAX;
  f.SetText(ControlId("invalue", 3), kSupplyUnconditioned);
  for (const ControlId id : {ControlId("kylfaktor"), ControlId("Kylfaktorlabel"), ControlId("FreeCoolingLabel"),
                             ControlId("CTTD"), ControlId("arssort"), ControlId("hlp", 19),
                             ControlId("selflowfrcap", 0)})
    SupplyShow(f, id, false);
}

// ---- Editing the boxes invalue(0..8) ------------------------------------------------------------

void CavInvalueGotFocus(FormAccess& form, VCavFormState& state, int index) {
  if (index == 7) SupplyStep([&] { form.SetValue("Auto_flow", 0); });
  state.FocusedValueIndex = static_cast<Integer>(index);
}

// Keeps the lower outdoor limit (2) at or below the upper one (4) by moving the box that was not
// edited. With an upper limit of 5, typing 10 as the lower limit raises the upper one to 10.
void CavInvalueLostFocus(FormAccess& form, VCavFormState& state, int index) {
  if (index == 2 || index == 4) {
    const double lower = SupplyBox(form, 2), upper = SupplyBox(form, 4);
    if (lower > upper) {
      if (index == 2) {
        form.SetText(ControlId("invalue", 4), CavNumberText(lower));
      } else {
        form.SetText(ControlId("invalue", 2), CavNumberText(upper));
      }
    }
  }
  // Reset last: while the index still names the box being left, a change of the other limit does
  // not pass the focus test in CavInvalueChange. Zero stands both for no focus and for box 0.
  state.FocusedValueIndex = 0;
}

Single CavNeededCoolingPower(Single highestOutdoor, Single highestIndoor, Single supplyTemp, Single efficiency,
                             bool coolRecovery, Single flowLitresPerSecond) {
  // For 27 °C outdoors, 25 indoors, supply at 15, 50 % recovery and 1.5 l/s, the recovered part is
  // 1 K, the drop 1.3 x (12 - 1) = 14.3 K and the result 1215.6 x 14.3 x 1.5 / 1000, about 26 W.
  double recovered = coolRecovery ? efficiency * (highestOutdoor - highestIndoor) / 100.0 : 0.0;
  // Outdoor air cooler than the indoor air would give a negative recovery and so add to the load;
  // it counts as none.
  if (recovered < 0.0) recovered = 0.0;
  double drop = 1.3 * ((highestOutdoor - supplyTemp) - recovered);
  // When the outdoor air is already colder than the supply air there is nothing to cool, and the
  // power is zero instead of negative.
  if (drop < 0.0) drop = 0.0;
  return static_cast<Single>(kSupplyAirHeat * drop * flowLitresPerSecond / 1000.0);
}

namespace {

// Zero means the box has no sentence of its own, and the message then consists of the error text
// alone.
Integer SupplyFailureText(int index) {
  switch (index) {
    case 1: return 3314;
    case 3: return 3316;
    case 5: return 3317;
    case 6: return 3318;
    case 7: return 3319;
    default: return 0;
  }
}

// Brings the flow labels, the cooling power, the captions and the drawings up to date after an
// edit. Exceptions are left to CavInvalueChange, which reports them; the steps after the failing
// one are then not carried out.
void SupplyRecompute(FormAccess& f, VCavHost* host, const VCavHandlers& h, int index) {
  const Integer ud = runTables().USERDAY_I;
  const ClimateControlWorkSet& w = ClimateWork();
  const Integer kind = w.Bvt_Systemval.at(ud);
  const bool autoFlow = f.Value("Auto_flow") != 0;
  if (f.Text(ControlId("invalue", 3)) != kSupplyUnconditioned) {
    const Single supply = CSng(SupplyBox(f, 1));
    // Doubling turns the temperature into a whole number of half degrees: 27.5 becomes 55.
    const Integer designClass = CInt(2.0 * static_cast<double>(runTables().Kv_HighestUsedTemp.at(0)));
    FormAccess* opener = host != nullptr ? host->DesignFlowForm() : nullptr;
    const Single first = CalcDesignAirFlowForDialog(0, supply, 0.0f, designClass, 1, opener);
    f.SetCaption(ControlId("Flödes_Visning", 1), CavNumberText(CutDecimals(first, 2)));
    const Single flow = CalcDesignAirFlowForDialog(0, supply, 0.0f, designClass, 1, opener);
    f.SetCaption(ControlId("Flödes_Visning", 0), SignificantText(flow, 5));
    // The flow enters the power only when it is chosen automatically; otherwise zero is passed and
    // maxcoolmp shows 0.
    const Single power =
        CavNeededCoolingPower(runTables().Kv_HighestTemp.at(1), w.Lvt_MaxTillatenTemp.at(ud, 1), supply,
                              CSng(SupplyBox(f, 5)), f.Value("CoolReGen") != 0, autoFlow ? flow : 0.0f);
    f.SetText("maxcoolmp", Format(power, "0"));
  } else {
    // With a constant supply temperature no flow is calculated: the labels show 1, and for kinds
    // other than 3 an automatic flow is set to 1 too.
    if (kind != 3 && autoFlow) f.SetText("invalueMaxFlow", "1");
    f.SetCaption(ControlId("Flödes_Visning", 0), "1");
    f.SetCaption(ControlId("Flödes_Visning", 1), "1");
  }
  // In constant mode the sentences contain the supply temperature, so an edit of invalue(1) would
  // leave them outdated.
  if (index == 1 && f.Value("AC") == 0 && !(f.HasControl("STemp") && f.Value("STemp") != 0)) {
    const std::string supply = f.Text(ControlId("invalue", 1));
    f.SetCaption(ControlId("airtemptext", 3),
                 SupplyText(kSupplyConstantText1) + supply + SupplyText(kSupplyConstantText2));
    f.SetCaption(ControlId("airtemptext", 0), SupplyText(kSupplyConstantText3) + supply + "°C");
  }
  // Boxes 1 to 4 are those that shape the standard sketch. Either handler may be empty and is then
  // skipped.
  if (index >= 1 && index <= 4 && h.rita_inair) h.rita_inair();
  if (h.FanPic_Click) h.FanPic_Click();
}

}  // namespace

void CavInvalueChange(FormAccess& form, VCavHost* host, VCavFormState& state, const VCavHandlers& handlers,
                      int index) {
  // The partner box for each index, or -1 for none. Pairs are entered in both directions, so an
  // edit of either one reaches the other.
  constexpr int kMirror[9] = {3, 6, -1, 0, -1, -1, 1, -1, -1};
  if (index < 0 || index > 8) return;
  // Copying only a differing text ends the exchange: if setting the partner runs this handler
  // again, it finds both boxes equal and sets nothing.
  if (kMirror[index] >= 0) {
    const std::string text = form.Text(ControlId("invalue", index));
    const ControlId other("invalue", kMirror[index]);
    if (form.Text(other) != text) form.SetText(other, text);
  }
  try {
    SupplyBox(form, index);
  } catch (const std::exception&) {
    return;
  }
  // Boxes filled by the program, partners included, stop here; otherwise loading a form or
  // mirroring one edit would repeat the whole calculation for each box.
  if (state.FocusedValueIndex != index) return;
  try {
    SupplyRecompute(form, host, handlers, index);
  } catch (const std::exception& e) {
    const Integer n = SupplyFailureText(index);
    const std::string text = n != 0 ? SupplyText(n) + "\n" + e.what() : std::string(e.what());
    MsgBox(text, vbOKOnly, SupplyText(kSupplyFailureTitle));
  }
}

// ---- The special inlet-air panel -----------------------------------------------------------------

void CavSpecialInairClick(FormAccess& form) {
  form.SetVisible("SpecialInairSet", form.Value("SpecialInair") != 0);
}

void CavSpecialInairSetClick(FormAccess& f, VCavFormState& s) {
  const Integer ud = runTables().USERDAY_I;
  // The panel is shared with the temperature-controlled flows, which hide this box and lock value
  // boxes 2 and 3, so its own state is set up afresh on opening.
  SupplyStep([&] { f.SetValue("TempRef_Check", s.SpecialInairRef != 0 ? 1 : 0); });
  SupplyShow(f, "TempRef_Check", true);
  s.SpecialMode = 0;
  f.SetVisible("SpecialInairPanel", true);
  s.SpecialIndex = 0;
  // The boxes are filled, not typed in: their change handler stores nothing.
  const std::string editing = s.EditingField;
  // CavSpecialInairValueChange stores only while this field names its boxes. Clearing it during
  // the filling keeps rounded display texts out of SpecialVal; the former value is put back
  // afterwards.
  if (editing == "SpecialInairValue") s.EditingField.clear();
  for (int i = 0; i <= 3; ++i)
    f.SetText(ControlId("SpecialInairValue", i), CavNumberText(s.SpecialVal.at(ud, s.SpecialIndex + i)));
  s.EditingField = editing;
  const std::string axis = SupplyText(kSupplyPanelAxisText);
  SupplyStep([&] { f.SetCaption("Xax", axis); });
  SupplyStep([&] { f.SetCaption("Yax", axis); });
  SupplyStep([&] { f.SetCaption("InfoText", SupplyText(kSupplyPanelTitleText)); });
  SupplyStep([&] { f.SetCaption(ControlId("SpecialInairLabel", 0), SupplyText(kSupplyPanelOutdoorText)); });
  SupplyStep([&] { f.SetCaption(ControlId("SpecialInairLabel", 1), SupplyText(kSupplyPanelIntakeText)); });
  std::string explanation;
  // The four sentences have consecutive text numbers, 9525 to 9528, and are joined with line
  // breaks between them, none at the end.
  for (int k = 0; k < 4; ++k) explanation += (k == 0 ? "" : "\r\n") + SupplyText(kSupplyPanelExplainText + k);
  SupplyStep([&] { f.SetCaption("Label11", explanation); });
  f.SetEnabled(ControlId("SpecialInairValue", 2), true);
  f.SetEnabled(ControlId("SpecialInairValue", 3), true);
}

void CavSpecialInairValueGotFocus(VCavFormState& state) { state.EditingField = "SpecialInairValue"; }

void CavSpecialInairValueLostFocus(VCavFormState& state) { state.EditingField.clear(); }

void CavSpecialInairValueChange(FormAccess& form, VCavFormState& state, int index) {
  // Typing is recognised by the name the focus handlers set and clear, so texts put in by the
  // program while no box is being edited are not stored.
  if (state.EditingField != "SpecialInairValue" || index < 0 || index > 3) return;
  const std::string text = form.Text(ControlId("SpecialInairValue", index));
  if (state.SpecialMode == 3) {
    if (index == 3) form.SetText(ControlId("invalue", 5), text);
    return;
  }
  int slot = index;
  // The swap mirrors the stored pair while the boxes keep their meaning. With SpecialIndex 4 and
  // the box ticked, an entry in box 0 goes to slot 5 and one in box 1 to slot 4; boxes 2 and 3 are
  // unaffected.
  if (form.HasControl("MoreFlowWinter") && form.Value("MoreFlowWinter") != 0 && index <= 1) slot = 1 - index;
  state.SpecialVal.at(runTables().USERDAY_I, state.SpecialIndex + slot) = CSng(SupplyNumber(text));
}

void CavSpecialInairOKClick(FormAccess& form) { form.SetVisible("SpecialInairPanel", false); }

void CavTempRefCheckClick(const FormAccess& form, VCavFormState& state) {
  state.SpecialInairRef = form.Value("TempRef_Check") != 0 ? 1 : 0;
}

}  // namespace qn7
