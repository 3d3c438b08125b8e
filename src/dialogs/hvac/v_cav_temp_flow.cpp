/*
 * Lets the airflow follow either the outdoor or the indoor temperature, two options that exclude
 * each other and several other flow options. Ticking one clears and locks its rivals, running
 * their own click handlers on the way; unticking unlocks them again. Each option's set button
 * opens the panel shared with the special inlet air, after SpecialMode and SpecialIndex have
 * directed its boxes to the right pair in SpecialVal. The order of the stored outdoor pair alone
 * records whether the flow is greater in winter. The curve sketch is drawn from a fixed table in
 * one of two mirrored forms.
 */
#include "dialogs/hvac/v_cav_temp_flow.h"

#include <initializer_list>

#include "calc/air_flow_units.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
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

constexpr Integer kCavMaxDayFlowText = 9546, kCavMaxNightFlowText = 9547;
constexpr Integer kCavDayFlowText = 9548, kCavNightFlowText = 9549;
constexpr Integer kCavOutdoorAxisText = 9550, kCavFlowAxisText = 9551, kCavTemperatureText = 9552;
constexpr Integer kCavTempFlowTitle = 9553;
constexpr Integer kCavTempFlowExplained[4] = {9554, 9555, 9556, 9557};
constexpr Integer kCavFullFlowInfoText = 9558;
// First slots of the two pairs in a day's SpecialVal row: outdoor uses 4 and 5, indoor 8 and 9,
// clear of slots 0 to 3 that the special inlet air occupies.
constexpr int kCavOutdoorPair = 4, kCavIndoorPair = 8;

std::string CavTempFlowText(Integer n) { return popt().Language().Strings(n); }

Integer CavKindShown() { return ClimateWork().Bvt_Systemval.at(runTables().USERDAY_I); }

bool CavTicked(const FormAccess& f, const ControlId& id) { return f.Value(id) != 0; }

// A box cleared from here runs its own handler when it was ticked, as a click on it does.
void CavClear(FormAccess& f, const ControlId& id, const std::function<void()>& handler) {
  if (!CavTicked(f, id)) return;
  // The tick is removed before the handler runs, because a click handler reads the box to learn
  // its new state. An empty handler is skipped.
  f.SetValue(id, 0);
  if (handler) handler();
}

void CavClearAndLock(FormAccess& f, const ControlId& id, const std::function<void()>& handler) {
  CavClear(f, id, handler);
  // Locking comes last, so it overrides a handler that enabled the box again.
  f.SetEnabled(id, false);
}

// Control names for one option: its check box, the button that opens its panel, and the rival
// check box.
struct CavTempFlowOption {
  const char* box;
  const char* setButton;
  const char* other;
};
constexpr CavTempFlowOption kCavOutdoorOption{"outdtcaf", "outdtcafSET", "indtcaf"};
constexpr CavTempFlowOption kCavIndoorOption{"indtcaf", "indtcafSET", "outdtcaf"};

void CavTempFlowClick(FormAccess& f, const VCavHandlers& h, const VCavTempFlowLinks& links,
                      const CavTempFlowOption& option, bool outdoor) {
  // Both options share this handler; the flag must agree with the option passed, since it selects
  // the rival's handler and the special cases by kind.
  const Integer kind = CavKindShown();
  const bool checked = CavTicked(f, option.box);
  f.SetVisible(option.setButton, checked);
  if (checked) {
    if (outdoor && kind == 3) f.SetCaption("lowflowtext", "High level flow");
    const std::function<void()>& otherClick = outdoor ? h.indtcaf_Click : h.outdtcaf_Click;
    // The rival has to go first: its click handler takes the unticked branch below, which enables
    // the boxes that the following lines lock.
    CavClearAndLock(f, option.other, otherClick);
    for (int i = 0; i <= 1; ++i)
      CavClearAndLock(f, ControlId("DiffrentInAirTemp", i), [&h, i] {
        if (h.DiffrentInAirTemp_Click) h.DiffrentInAirTemp_Click(i);
      });
    CavClearAndLock(f, "TwoFS", nullptr);
    // Water-borne cooling keeps its night-only low flow with the outdoor option.
    if (!outdoor || kind != 3) CavClearAndLock(f, "FFnatt", links.FFnatt_Click);
    f.SetVisible(ControlId("Explain", 6), true);
    f.SetVisible(ControlId("Explain", 8), false);
    f.SetVisible(ControlId("hlp", 42), true);
    if (outdoor && kind == 4) {
      f.SetCaption(ControlId("Hygtext", 0), CavTempFlowText(kCavMaxDayFlowText));
      f.SetCaption(ControlId("Hygtext", 1), CavTempFlowText(kCavMaxNightFlowText));
    }
    return;
  }
  // Both boxes are read afresh because this branch also runs while the rival is being ticked; the
  // shared explanation then stays visible.
  const bool outdoorOn = CavTicked(f, "outdtcaf"), indoorOn = CavTicked(f, "indtcaf");
  const bool either = outdoorOn || indoorOn;
  for (const ControlId id : {ControlId("Explain", 6), ControlId("FelM", 0), ControlId("hlp", 42)}) f.SetVisible(id, either);
  f.SetVisible(ControlId("Explain", 8), CavTicked(f, "TwoFS"));
  f.SetEnabled("outdtcaf", !indoorOn);
  f.SetEnabled("indtcaf", !outdoorOn);
  // The option handled here is off, so this comes out true and the four boxes are enabled even if
  // the rival is on. In that case the rival's own ticked branch locks them afterwards.
  const bool free = !(outdoorOn && indoorOn);
  for (const ControlId id : {ControlId("DiffrentInAirTemp", 0), ControlId("DiffrentInAirTemp", 1), ControlId("TwoFS"),
                             ControlId("FFnatt")})
    f.SetEnabled(id, free);
  if (outdoor && kind == 4) {
    f.SetCaption(ControlId("Hygtext", 0), CavTempFlowText(kCavDayFlowText));
    f.SetCaption(ControlId("Hygtext", 1), CavTempFlowText(kCavNightFlowText));
  }
}

std::string CavFlowWithUnit(const FormAccess& f, const ControlId& flow, const ControlId& unit) {
  return f.Text(flow) + " " + f.Text(unit);
}

// A: the flow at the warm end of the band, shown only.
std::string CavUpperFlowText(const FormAccess& f, bool outdoor) {
  // For kind 4 with the outdoor option the day flow box acts as the maximum, matching the caption
  // CavTempFlowClick gives it.
  if (outdoor && CavKindShown() == 4) return CavFlowWithUnit(f, ControlId("HygDayExc", 0), ControlId("SelSortHygDay", 0));
  // The chosen full flow is shown beside Auto_flow, when that label is there.
  if (CavTicked(f, "Auto_flow") && f.HasControl("Auto_flowShowLabel")) return f.Caption("Auto_flowShowLabel");
  return CavFlowWithUnit(f, "MaxFlowExc", "SelSortMaxFlow");
}

void CavOpenFlowPanel(FormAccess& f, VCavFormState& state, bool outdoor) {
  // Modes 1 and 2 both let CavSpecialInairValueChange store typed values; mode 3 would divert
  // them. The index is set before the pair is displayed, so an entry cannot land in the slots of
  // the panel opened before.
  state.SpecialMode = outdoor ? 1 : 2;
  state.SpecialIndex = outdoor ? kCavOutdoorPair : kCavIndoorPair;
  f.SetVisible("TempRef_Check", false);
  f.SetText(ControlId("SpecialInairValue", 3), CavUpperFlowText(f, outdoor));
  f.SetText(ControlId("SpecialInairValue", 2), CavFlowWithUnit(f, "MinFlowExc", "SelSortMinFlow"));
  // Boxes 2 and 3 hold a flow followed by its unit as plain information, so they are locked
  // against typing; CavSpecialInairSetClick enables them again.
  f.SetEnabled(ControlId("SpecialInairValue", 3), false);
  f.SetEnabled(ControlId("SpecialInairValue", 2), false);
}

void CavShowPair(FormAccess& f, Single first, Single second) {
  f.SetText(ControlId("SpecialInairValue", 0), CavNumberText(first));
  f.SetText(ControlId("SpecialInairValue", 1), CavNumberText(second));
}

// Set -1 is the axes and dashed guides common to both forms. Set 0 climbs from y = 2400 to 1200
// between the break points x = 3600 and 6600, and set 1 falls between the same points; y grows
// downwards, so 1200 is the greater flow.
std::vector<VCavCurveLine> MakeCavCurveLines() {
  return {
      {"Line8", -1, 3000, 240, 3000, 4200, 1, false, -1},    {"Line9", -1, 1680, 3000, 9360, 3000, 1, false, -1},
      {"Line13", -1, 3600, 2880, 3600, 720, 1, true, -1},    {"Line14", -1, 6600, 2880, 6600, 480, 1, true, -1},
      {"Line15", -1, 2760, 1200, 6480, 1200, 1, true, -1},   {"Line10", 0, 2760, 2400, 3600, 2400, 2, false, 0},
      {"Line11", 0, 3600, 2400, 6600, 1200, 2, false, 0},    {"Line12", 0, 6600, 1200, 8880, 1200, 2, false, 0},
      {"Line10", 1, 2760, 1200, 3600, 1200, 2, false, 1},    {"Line11", 1, 3600, 1200, 6600, 2400, 2, false, 1},
      {"Line12", 1, 6600, 2400, 8880, 2400, 2, false, 1},
  };
}

}  // namespace

void CavOutdoorFlowClick(FormAccess& f, const VCavHandlers& h, const VCavTempFlowLinks& links) {
  CavTempFlowClick(f, h, links, kCavOutdoorOption, true);
}

void CavIndoorFlowClick(FormAccess& f, const VCavHandlers& h, const VCavTempFlowLinks& links) {
  CavTempFlowClick(f, h, links, kCavIndoorOption, false);
}

void CavOutdoorFlowPanel(FormAccess& f, VCavFormState& state) {
  CavOpenFlowPanel(f, state, true);
  f.SetCaption(ControlId("SpecialInairLabel", 0), CavTempFlowText(kCavOutdoorAxisText));
  f.SetCaption(ControlId("SpecialInairLabel", 1), CavTempFlowText(kCavFlowAxisText));
  f.SetCaption("Xax", CavTempFlowText(kCavTemperatureText));
  f.SetCaption("Yax", "");
  f.SetCaption("InfoText", CavTempFlowText(kCavTempFlowTitle));
  const Integer ud = runTables().USERDAY_I;
  // Both values are copied before any box is set, so filling the first box cannot alter what goes
  // into the second.
  const Single first = state.SpecialVal.at(ud, kCavOutdoorPair), second = state.SpecialVal.at(ud, kCavOutdoorPair + 1);
  f.SetVisible("MoreFlowWinter", true);
  // The pair is stored D before C for more flow in winter; the boxes always show C, D.
  const bool mirrored = first > second;
  if (mirrored) {
    // A stored pair of 10 and -5 is shown as -5 and 10 with the winter box ticked; -5 and 10 is
    // shown unchanged and unticked. Equal values count as not mirrored.
    CavShowPair(f, second, first);
  } else {
    CavShowPair(f, first, second);
  }
  // Set after the boxes are filled: should this run CavMoreFlowWinterClick, that reads the ordered
  // pair and stores it in the order it already had.
  f.SetValue("MoreFlowWinter", mirrored ? 1 : 0);
  std::string explained;
  for (int k = 0; k < 4; ++k) explained += (k == 0 ? "" : "\r\n") + CavTempFlowText(kCavTempFlowExplained[k]);
  f.SetCaption("Label11", explained);
  f.SetVisible("SpecialInairPanel", true);
}

// The indoor band has no winter mirror: its pair shows and stays in the order typed.
void CavIndoorFlowPanel(FormAccess& f, VCavFormState& state) {
  CavOpenFlowPanel(f, state, false);
  f.SetCaption(ControlId("SpecialInairLabel", 1), "Airflow []");
  const Integer ud = runTables().USERDAY_I;
  f.SetVisible("MoreFlowWinter", false);
  // CavSpecialInairValueChange swaps slots while this box is ticked, even when it is hidden, so a
  // tick left from the outdoor panel would reverse the indoor pair.
  f.SetValue("MoreFlowWinter", 0);
  CavShowPair(f, state.SpecialVal.at(ud, kCavIndoorPair), state.SpecialVal.at(ud, kCavIndoorPair + 1));
  f.SetCaption("Xax", "");
  f.SetCaption("Yax", "");
  f.SetVisible("SpecialInairPanel", true);
}

// Rewrites the stored pair from the boxes, whose texts stay as they are. With -5 and 10 shown,
// ticking stores 10 and -5 and unticking stores -5 and 10, which is how CavOutdoorFlowPanel later
// recognises the state.
void CavMoreFlowWinterClick(FormAccess& f, VCavFormState& state) {
  const bool mirrored = CavTicked(f, "MoreFlowWinter");
  const Single c = CSng(NumValue(f.Text(ControlId("SpecialInairValue", 0))));
  const Single d = CSng(NumValue(f.Text(ControlId("SpecialInairValue", 1))));
  const Integer ud = runTables().USERDAY_I;
  state.SpecialVal.at(ud, state.SpecialIndex) = mirrored ? d : c;
  state.SpecialVal.at(ud, state.SpecialIndex + 1) = mirrored ? c : d;
}

std::string CavFullFlowInfoText(const FormAccess& f, const VCavFormState& state) {
  const Integer unit = CavCopies().Bv_FlowUnitSort.at(runTables().USERDAY_I, 1);
  // The typed flow is converted from the day's chosen unit to flow per floor area, which needs the
  // total area, the volume and the percentage base.
  const Single full =
      FlowTextToInternal(f.Text("MaxFlowExc"), unit, Bv().Bv_Totalyta, Bv().Bv_VOLYM, state.PercentBaseFlow);
  return CavTempFlowText(kCavFullFlowInfoText) + " " + Format(full, "0.00") + " l/s.m2";
}

void CavMaxFlowExcMouseDown(const FormAccess& f, const VCavFormState& state, int button) {
  // Button 2 is the right mouse button in classic Basic events; other presses do nothing here.
  if (button != 2) return;
  MsgBox(CavFullFlowInfoText(f, state), vbOKOnly);
}

const std::vector<VCavCurveLine>& CavCurveLines() {
  // Built at the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<VCavCurveLine> lines = MakeCavCurveLines();
  return lines;
}

void DrawCavCurveLines(Canvas& c, bool mirrored) {
  c.SetScaleMode(scale_mode::Twips);
  c.Cls();
  for (const VCavCurveLine& line : CavCurveLines()) {
    // Lines of set -1 pass in both forms; of the others, set 1 is drawn when mirrored and set 0
    // when not.
    if (line.set >= 0 && (line.set == 1) != mirrored) continue;
    c.SetDrawWidth(line.width);
    c.SetDrawStyle(line.dashed ? draw_style::Dash : draw_style::Solid);
    c.Line(line.x1, line.y1, line.x2, line.y2);
  }
  // Style and width persist on the canvas, so they return to a plain thin line for later drawing.
  c.SetDrawStyle(draw_style::Solid);
  c.SetDrawWidth(1);
}

}  // namespace qn7
