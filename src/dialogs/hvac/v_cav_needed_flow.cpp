/*
 * Computes the air flow the system needs, shows it in two units, and converts typed hygienic flows
 * to the internal unit. CavCalcSortClick picks the calculation by kind and hands two texts to
 * CavShowNeeded, which also refreshes the caption that repeats the flow. The chosen units live in
 * the dialog's copies, one slot per flow, and the typed-flow handler reads them from there. The
 * remaining functions are independent handlers that show, hide or recolour controls.
 */
#include "dialogs/hvac/v_cav_needed_flow.h"

#include <cstdint>

#include "calc/air_flow_units.h"
#include "calc/dialog_design_air_flow.h"
#include "calc/ventilation_air_flow.h"
#include "common/numeric_helpers.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_host.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr std::int32_t kCavPlainBackground = 0x00FFFFFF;

// The change handler is called last because it reads the caption of element 1 back from the form.
void CavShowNeeded(FormAccess& f, const std::string& internal, const std::string& shown) {
  f.SetCaption(ControlId("Flödes_Visning", 0), internal);
  f.SetCaption(ControlId("Flödes_Visning", 1), shown);
  CavNeededFlowChange(f, 1);
}

// Touches the internal value only; element 1 and its repeat in selflowfrcap(1) stay as they are.
void CavShowAutoFlow(FormAccess& f, Single flow) { f.SetCaption(ControlId("Flödes_Visning", 0), SignificantText(flow, 5)); }

}  // namespace

void CavCalcSortClick(FormAccess& f, VCavHost& host) {
  const Integer ud = runTables().USERDAY_I;
  const Integer kind = ClimateWork().Bvt_Systemval.at(ud);
  if (kind < 1 || kind > 5) return;
  if (kind == 5) {
    CavShowNeeded(f, "0", "0");
    return;
  }
  const RunTables& run = runTables();
  const Single area = Bv().Bv_Totalyta, volume = Bv().Bv_VOLYM;
  const Integer unit = static_cast<Integer>(f.ListIndex("CalcSort"));
  if (kind <= 3) {
    // Kinds 1 to 3 take their flow from the design calculation at the day's low supply-air
    // temperature.
    const Single flow = CalcDesignAirFlowForDialog(0, Bv().Bv_SupplyAirTemp_low.at(ud), run.Kv_HighestUsedTemp.at(0),
                                                   run.Kv_HighestClass.at(0), 1, host.DesignFlowForm());
    // Kept as text so that with unit 0 both captions show the identical string.
    const std::string internal = SignificantText(flow, 5);
    CavCopies().Bv_FlowUnitSort.at(ud, 0) = unit;
    // The percentage refers to the needed flow itself.
    CavShowNeeded(f, internal,
                  unit != 0 ? SignificantText(FlowToDisplayUnit(flow, unit, area, volume, flow), 5) : internal);
    return;
  }
  // Exhaust air: the larger hygienic flow, the night one on a tie.
  const ClimateControlWorkSet& w = ClimateWork();
  // With 0.35 by day and 0.5 by night the needed flow is 0.5.
  const Single flow = MaxValue(w.Bvt_HygienFlow.at(ud, 1), w.Bvt_HygienFlow.at(ud, 2));
  CavCopies().Bv_FlowUnitSort.at(ud, 0) = unit;
  CavShowNeeded(f, SignificantText(flow, 2),
                unit != 0 ? SignificantText(FlowToDisplayUnit(flow, unit, area, volume, 0.0f), 5)
                          : f.Text("invalueMaxFlow"));
}

Single CavAutoFlowValue(FormAccess& f, Single& t) {
  const RunTables& run = runTables();
  // Twice the temperature, rounded to a whole number: 24.5 gives 49.
  const Integer warmest = CInt(2.0 * static_cast<double>(run.Kv_HighestTemp.at(1)));
  const Single design = run.Kv_HighestUsedTemp.at(1);
  // Because t is passed on by reference, a replacement made here is also what the second call
  // calculates with.
  CavShowAutoFlow(f, CalcVentilationAirFlow(0, t, design, warmest, 1));
  // The second call sees the fan-schedule factors the first one brought up to date.
  const Single flow = CalcVentilationAirFlow(0, t, design, warmest, 1);
  CavShowAutoFlow(f, flow);
  return flow;
}

void CavNeededFlowChange(FormAccess& f, int index) {
  // Element 0 holds the internal value, which has no repeat on the form.
  if (index != 1) return;
  f.SetCaption(ControlId("selflowfrcap", 1), f.Caption(ControlId("Flödes_Visning", 1)) + " " + f.Text("CalcSort"));
}

void CavFreeCoolingClick(FormAccess& f) {
  // Any non-zero value counts as ticked here, whereas CavHygienExistClick accepts only 1.
  const bool ticked = f.Value("FreeCooling") != 0;
  for (const ControlId id : {ControlId("CTTD"), ControlId("ankl", 1), ControlId("hlp", 20), ControlId("FreeCoolingLabel")})
    f.SetVisible(id, ticked);
}

void CavFormMouseMove(FormAccess& f) {
  f.SetVisible("pic", false);
  f.SetBackColor("DelSh", kCavPlainBackground);
  f.SetBackColor("EditSh", kCavPlainBackground);
}

bool CavHygienicFlowChange(FormAccess& f, const VCavFormState& state, const std::string& box, int index) {
  // Text put into the box while another field is being edited must not overwrite the internal
  // flow. The load therefore names the box in EditingField before it fills it.
  if (state.EditingField != box) return false;
  const bool day = box == "HygDayExc";
  if (!day && box != "HygNightExc") return false;
  // Slots 3 and 4 the main panel's day and night flows, 5 and 6 the support ventilation's.
  const int slot = (day ? 3 : 4) + (index == 1 ? 2 : 0);
  // HygNightExc(1) gives slot 4 + 2 = 6. The unit comes from the copies and not from the list, so
  // the slot has to be current before the text changes.
  const Integer unit = CavCopies().Bv_FlowUnitSort.at(runTables().USERDAY_I, slot);
  const std::string typed = f.Text(ControlId(box, index));
  const ControlId internal(day ? "invalueHygDay" : "invalueHygNight", index);
  // Unit 0 is already the internal unit, so the text is passed on exactly as typed, without
  // rounding; converted flows are cut to five significant digits.
  if (unit == 0) {
    f.SetText(internal, typed);
  } else {
    f.SetText(internal,
              SignificantText(FlowTextToInternal(typed, unit, Bv().Bv_Totalyta, Bv().Bv_VOLYM, state.PercentBaseFlow), 5));
  }
  return true;
}

void CavHygienExistClick(FormAccess& f) {
  const bool ticked = f.Value("HygienExist") == 1;
  for (const ControlId id : {ControlId("STVENT"), ControlId("Explain", 14), ControlId("Explain", 15), ControlId("Explain", 16)})
    f.SetVisible(id, ticked);
}

// Both boxes hold l/(s m2) already, so they are compared as they stand.
std::string CavMaxHygienicFlowText(const FormAccess& f, Single value) {
  // Only element 0 is read, so support ventilation does not count. With 0.35 by day, 0.5 by night
  // and a value of 0.4, the result is 0.5.
  const Single day = CSng(NumValue(f.Text(ControlId("invalueHygDay", 0))));
  const Single night = CSng(NumValue(f.Text(ControlId("invalueHygNight", 0))));
  return Format(Maximum(Maximum(day, night), value), ".00");
}

}  // namespace qn7
