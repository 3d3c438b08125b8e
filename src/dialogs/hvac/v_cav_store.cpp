/*
 * Stores the dialog in two stages: CavSnapshot lifts the control values out of the window, and
 * StoreCav runs a CavStorer over them against a clone of the working set. The steps in Run share
 * the snapshot, the clone and the dialog's copies, and several read what an earlier one wrote, so
 * their order is part of the logic. Questions to the user correct boxes in the snapshot before
 * those boxes are stored. A progress marker records how far the run came and selects the message
 * if an exception ends it; the clone is then dropped.
 */
#include "dialogs/hvac/v_cav_store.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "calc/air_flow_units.h"
#include "common/numeric_helpers.h"
#include "common/app_state.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_host.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Passed as the upper limit for every flow box, so in practice only the lower limit 0 restrains a
// typed flow.
constexpr Single kCavStoreFlowCeiling = 1e16f;
constexpr Integer kCavStoreNightCoolOff = 17;

std::string CavStoreText(Integer n) { return popt().Language().Strings(n); }

// One display box, its unit list and its internal box, by flow kind.
struct CavStoreFlowRow {
  // The second index into Bv_FlowUnitSort; Bvt_FlowExcData and Bvt_FlowExcSort use the same
  // numbers for these flows.
  int kind;
  ControlId display, unit, internal;
};
const CavStoreFlowRow kCavStoreFlowRows[] = {
    {1, ControlId("MaxFlowExc"), ControlId("SelSortMaxFlow"), ControlId("invalueMaxFlow")},
    {2, ControlId("MinFlowExc"), ControlId("SelSortMinFlow"), ControlId("invalueMinFlow")},
    {3, ControlId("HygDayExc", 0), ControlId("SelSortHygDay", 0), ControlId("invalueHygDay", 0)},
    {5, ControlId("HygDayExc", 1), ControlId("SelSortHygDay", 1), ControlId("invalueHygDay", 1)},
    {4, ControlId("HygNightExc", 0), ControlId("SelSortHygNight", 0), ControlId("invalueHygNight", 0)},
    {6, ControlId("HygNightExc", 1), ControlId("SelSortHygNight", 1), ControlId("invalueHygNight", 1)},
};

// Holds one run of the store. The first four members are references filled by StoreCav in this
// order; the clone behind w must outlive the object.
struct CavStorer {
  FormAccess& f;
  VCavHost& host;
  const VCavFormState& s;
  ClimateControlWorkSet& w;
  // Read once at construction, so the whole run writes to the same user day.
  Integer ud = runTables().USERDAY_I;
  VCavCopies& copies = CavCopies();
  // Set ahead of the work it names. A step that sets no marker of its own is reported under the
  // last one set before it.
  int marker = 0;

  double Number(const ControlId& id) const { return CDbl(NumValue(f.Text(id))); }
  Single Single_(const ControlId& id) const { return CSng(Number(id)); }
  Single InRange(const ControlId& id, Single lower, Single upper) const {
    return TextBoxNumberInRange(f, id, lower, upper);
  }
  Integer Tick(const ControlId& id) const { return CInt(f.Value(id)); }
  bool Ticked(const ControlId& id) const { return f.Value(id) != 0; }
  // A ticked box keeps a stored true of -1: the run tells -1 and 1 apart in places.
  void Flag(Integer& target, const ControlId& id) const {
    // Relies on target still holding the earlier value, which it does because w is a clone. A
    // stored -1 with a ticked box stays -1, a stored 0 becomes 1, and an unticked box gives 0.
    const Integer value = Tick(id);
    if (!(value == 1 && target == -1)) target = value;
  }
  Integer Unit(const ControlId& id) const { return static_cast<Integer>(f.ListIndex(id)); }
  // A control missing from the snapshot counts as hidden, so callers take the same fallback for
  // both.
  bool Shown(const ControlId& id) const { return f.HasControl(id) && f.Visible(id); }
  // Yes keeps what the user typed; the callers correct the value on any other answer.
  bool Asked(const std::string& prompt) const {
    return MsgBox(prompt, vbYesNo | vbQuestion, CavStoreText(5574)) == vbYes;
  }

  // Rewrites the internal boxes from the display boxes. FullFlow and the hygienic and minimum
  // steps read the internal ones, so this has to come before them.
  void InternalFlows() {
    for (const CavStoreFlowRow& row : kCavStoreFlowRows) {
      const std::string typed = f.Text(row.display);
      std::string internal = typed;
      // List position 0 means the typed text is already internal and is copied as it stands. For
      // other positions the unit number comes from the dialog's copy, not from the list.
      if (f.ListIndex(row.unit) != 0)
        internal = SignificantText(FlowTextToInternal(typed, copies.Bv_FlowUnitSort.at(ud, row.kind), Bv().Bv_Totalyta,
                                                      Bv().Bv_VOLYM, s.PercentBaseFlow),
                                   5);
      f.SetText(row.internal, internal);
    }
  }
  void HeatRecovery() {
    const HvacViewInput& view = HvacView();
    w.Bvt_VerkningsgradLimit.at(ud) = view.Bv_VVXLimitOn.at(ud);
    w.Bvt_VerkningsgradVariOn.at(ud) = view.Bv_VVXVari.at(ud);
    w.Bvt_VerkningsgradFull.at(ud) = view.Bv_VVXFullUse.at(ud);
    for (int i = 1; i <= 10; ++i) {
      w.Bvt_VerkningsgradVariUse.at(ud, i) = view.Bv_VVXFlags.at(ud, i);
      // The rows shift by one: rows 1 and 2 of the view become rows 0 and 1 of the working set.
      w.Bvt_VerkningsgradVariabel(ud, 0, i) = view.Bv_VVXData(ud, 1, i);
      w.Bvt_VerkningsgradVariabel(ud, 1, i) = view.Bv_VVXData(ud, 2, i);
    }
    // Has to follow the loop, which has just filled entry 1 from the view; the AdvancedVVX tick
    // decides that entry.
    w.Bvt_VerkningsgradVariUse.at(ud, 1) = Ticked("AdvancedVVX") ? 1.0f : 0.0f;
  }
  // At most one question: a No puts the lowest day temperature in the box asked about.
  void SupplyAboveIndoor() {
    const Single lowest = host.LowestDayTemperature();
    const std::string lowestText = CavNumberText(lowest);
    const int boxes[4] = {0, 1, 3, 6};
    const int markers[4] = {-99, -98, -97, -96};
    for (int k = 0; k < 4; ++k) {
      marker = markers[k];
      const ControlId box("invalue", boxes[k]);
      // A temperature equal to the lowest one passes without a question.
      if (!(Number(box) > lowest)) continue;
      if (!Asked(CavStoreText(5571) + lowestText + CavStoreText(5572) + "\r\n" + CavStoreText(5573)))
        f.SetText(box, lowestText);
      // Stops after the first box that is too high, whatever the answer. With a lowest temperature
      // of 20 and boxes of 18, 22 and 23, the question concerns 22; a No makes it 20 and 23 stays.
      break;
    }
    marker = -95;
  }
  void OutdoorLimits() {
    marker = -94;
    const ControlId upper("invalue", 4), lower("invalue", 2);
    // With an upper limit of 5 and a lower one of 10, a No raises the upper to 10. The correction
    // is made in the box, so it must happen before TemperaturesAndEfficiency reads boxes 2 and 4.
    if (Number(upper) < Number(lower) &&
        !Asked(CavStoreText(3321) + "\n" + CavStoreText(3322) + "\r\n" + CavStoreText(5573)))
      f.SetText(upper, f.Text(lower));
  }
  void SupplyTemperatureChoice(Integer kind) {
    if (kind == 1 || kind == 3) {
      w.Bvt_DiffrentInAirTempValue.at(ud) = Single_(ControlId("invalue", 7));
      for (int i = 0; i <= 1; ++i) w.Bvt_DiffrentInAirTemp.at(i, ud) = Ticked(ControlId("DiffrentInAirTemp", i));
    } else {
      // Other system kinds have no such choice, so values left from an earlier kind are cleared.
      w.Bvt_DiffrentInAirTempValue.at(ud) = 0.0f;
      for (int i = 0; i <= 1; ++i) w.Bvt_DiffrentInAirTemp.at(i, ud) = false;
    }
  }
  // Stores the full flow first because MinimumFlow and FullUnlessScheduled read it from the
  // working set. The hygienic entries written here are a starting point; HygienicAndMinimum then
  // replaces those that its branch for the system kind handles.
  void FullFlow() {
    marker = -90;
    w.Bvt_FlowExcSort.at(ud, 0) = Unit("CalcSort");
    w.Bvt_FlowExcSort.at(ud, 1) = Unit("SelSortMaxFlow");
    w.Bvt_SupplyAirFlow_Max.at(ud) = InRange("invalueMaxFlow", 0.0f, kCavStoreFlowCeiling);
    w.Bvt_FlowExcData.at(ud, 1) = f.Text("MaxFlowExc");
    w.Blt_UserFlowSel.at(ud) = Ticked("Auto_flow") ? -1 : 1;
    const std::pair<int, ControlId> boxes[4] = {{3, ControlId("HygDayExc", 0)}, {4, ControlId("HygNightExc", 0)},
                                                {5, ControlId("HygDayExc", 1)}, {6, ControlId("HygNightExc", 1)}};
    for (const auto& [kind, box] : boxes) {
      if (Shown(box)) {
        w.Bvt_FlowExcData.at(ud, kind) = CavNumberText(Number(box));
      } else {
        w.Bvt_FlowExcData.at(ud, kind) = CavNumberText(w.Bvt_SupplyAirFlow_Max.at(ud));
        w.Bvt_FlowExcSort.at(ud, kind) = w.Bvt_FlowExcSort.at(ud, 1);
      }
    }
  }
  void DayHygienic() {
    w.Bvt_HygienFlow.at(ud, 1) = InRange(ControlId("invalueHygDay", 0), 0.0f, kCavStoreFlowCeiling);
    w.Bvt_FlowExcSort.at(ud, 3) = Unit(ControlId("SelSortHygDay", 0));
    w.Bvt_FlowExcData.at(ud, 3) = f.Text(ControlId("HygDayExc", 0));
  }
  // The tests compare the flow as the box held it before the internal boxes were rewritten.
  void MinimumFlow(Single oldMin) {
    const int unit = f.ListIndex("SelSortMinFlow");
    // These corrections go into the box, and the InRange call below reads them back. With unit 0,
    // a full flow of 2 and an old minimum of 3, the box becomes 2 and 2 is stored.
    if (unit == 9 && oldMin > 100.0f) f.SetText("invalueMinFlow", "100");
    if (unit == 0 && oldMin > w.Bvt_SupplyAirFlow_Max.at(ud))
      f.SetText("invalueMinFlow", CavNumberText(w.Bvt_SupplyAirFlow_Max.at(ud)));
    if (oldMin < 0.0f) f.SetText("invalueMinFlow", "0");
    w.Bvt_MinFlow.at(ud, 0) = InRange("invalueMinFlow", 0.0f, kCavStoreFlowCeiling);
  }
  void BreakPoint() {
    marker = 8;
    const int choice = f.ListIndex(ControlId("SelSort", 8));
    // -1 is a list without a selection and is accepted like the first two entries.
    if (choice >= -1 && choice <= 1) {
      // Out-of-range values are pulled in without a message: -60 is stored as -50.
      w.Bvt_DFlowBreak.at(ud, 1) = std::clamp(Single_(ControlId("invalue", 8)), -50.0f, 100.0f);
    } else {
      // This only informs: the run goes on, and the break point keeps the value the clone already
      // had.
      MsgBox(CavStoreText(3323) + std::to_string(w.Bvt_FlowExcSort.at(ud, 5)) + ")", vbOKOnly, "Module:V_CAV-OK");
    }
  }
  void MinimumFlowText() {
    w.Bvt_FlowExcSort.at(ud, 2) = Unit("SelSortMinFlow");
    w.Bvt_FlowExcData.at(ud, 2) = f.Text("MinFlowExc");
  }
  void ResetDayHygienicText() {
    w.Bvt_FlowExcSort.at(ud, 3) = 0;
    w.Bvt_FlowExcData.at(ud, 3) = "0";
  }
  // The flow for a hygienic box that is not shown: the full flow, or 0 when the day has a fan
  // schedule in the dialog's group. No group at all counts as no schedule.
  Single FullUnlessScheduled() const {
    const bool scheduled = copies.ProjectShemas && copies.ProjectShemas->ExistShema(ud, 0, 1, 1) == 1;
    return scheduled ? 0.0f : w.Bvt_SupplyAirFlow_Max.at(ud);
  }
  // Chooses by system kind which flows apply. Kind 5 uses the second pair of hygienic boxes and
  // returns early. The other kinds settle the day and minimum flow in one of four branches and
  // then share the night part at the end.
  void HygienicAndMinimum(Integer kind, Single oldMin) {
    marker = -80;
    if (kind == 5) {
      marker = -81;
      if (Ticked("HygienExist")) {
        w.Bvt_HygExist.at(ud) = 1;
        w.Bvt_HygienFlow.at(ud, 1) = InRange(ControlId("invalueHygDay", 1), 0.0f, kCavStoreFlowCeiling);
        w.Bvt_HygienFlow.at(ud, 2) = InRange(ControlId("invalueHygNight", 1), 0.0f, kCavStoreFlowCeiling);
        w.Bvt_FlowExcSort.at(ud, 5) = Unit(ControlId("SelSortHygDay", 1));
        w.Bvt_FlowExcSort.at(ud, 6) = Unit(ControlId("SelSortHygNight", 1));
        w.Bvt_FlowExcData.at(ud, 5) = f.Text(ControlId("HygDayExc", 1));
        w.Bvt_FlowExcData.at(ud, 6) = f.Text(ControlId("HygNightExc", 1));
        w.Bvt_FlowExcData.at(ud, 2) = copies.Bv_FlowValueText.at(ud, 5);
      } else {
        // Without hygienic flow both numbers and their texts are set to zero, so nothing from an
        // earlier OK remains.
        w.Bvt_HygExist.at(ud) = 0;
        w.Bvt_HygienFlow.at(ud, 1) = w.Bvt_HygienFlow.at(ud, 2) = 0.0f;
        for (const int k : {2, 5, 6}) w.Bvt_FlowExcData.at(ud, k) = "0";
      }
      return;
    }
    if ((kind == 3 || kind == 4) && Ticked("outdtcaf")) {
      marker = -82;
      DayHygienic();
      MinimumFlow(oldMin);
      marker = 7;
      if (kind == 4) {
        // Kind 4 never keeps a two-speed fan, whatever the TwoFS box holds; kind 3 takes the tick
        // and the break point.
        w.Blt_TwoFlow.at(ud) = 0;
      } else {
        Flag(w.Blt_TwoFlow.at(ud), "TwoFS");
        BreakPoint();
        // The typed day hygienic flow keeps its text and unit: the flow stored above is that text's.
      }
      MinimumFlowText();
    } else if (kind == 1) {
      // Kind 1 stores no day hygienic flow. The minimum flow and break point are stored only when
      // the two-speed fan or outdoor control is ticked.
      w.Bvt_HygienFlow.at(ud, 1) = 0.0f;
      if (Ticked("TwoFS") || Ticked("outdtcaf")) {
        MinimumFlow(oldMin);
        marker = 7;
        Flag(w.Blt_TwoFlow.at(ud), "TwoFS");
        BreakPoint();
        MinimumFlowText();
      } else {
        w.Blt_TwoFlow.at(ud) = 0;
      }
      ResetDayHygienicText();
    } else if (Shown(ControlId("invalueHygDay", 0))) {
      DayHygienic();
    } else {
      // A hidden day box takes the text and unit of the full flow along with the flow itself.
      w.Bvt_HygienFlow.at(ud, 1) = FullUnlessScheduled();
      w.Bvt_FlowExcSort.at(ud, 3) = w.Bvt_FlowExcSort.at(ud, 1);
      w.Bvt_FlowExcData.at(ud, 3) = f.Text("MaxFlowExc");
    }
    // Reached by every kind except 5, after whichever day branch ran.
    if (Shown(ControlId("invalueHygNight", 0))) {
      w.Bvt_HygienFlow.at(ud, 2) = InRange(ControlId("invalueHygNight", 0), 0.0f, kCavStoreFlowCeiling);
      w.Bvt_FlowExcSort.at(ud, 4) = Unit(ControlId("SelSortHygNight", 0));
      w.Bvt_FlowExcData.at(ud, 4) = f.Text(ControlId("HygNightExc", 0));
    } else {
      w.Bvt_HygienFlow.at(ud, 2) = FullUnlessScheduled();
      w.Bvt_FlowExcSort.at(ud, 4) = w.Bvt_FlowExcSort.at(ud, 1);
      w.Bvt_FlowExcData.at(ud, 4) = "0";
    }
  }
  void AirChanges(Integer kind) {
    // Details6 counts only while it is shown. This path returns before the leakage boxes are read,
    // so the leakage values stay as cloned.
    if (kind == 5 && Shown("Details6")) {
      w.Bvt_Details(ud, 5, 6) = 1.0f;
      for (int j = 1; j <= 6; ++j) w.Bvt_Details(ud, 6, j) = Single_(ControlId("Bvt_DetailsT", j - 1));
      return;
    }
    // Entry (5, 6) is the switch for the six details, so both are cleared together.
    w.Bvt_Details(ud, 5, 6) = 0.0f;
    for (int j = 1; j <= 6; ++j) w.Bvt_Details(ud, 6, j) = 0.0f;
    // The two leakage values are not indexed by user day: storing one day changes them for the
    // whole working set.
    w.Bvt_Leaking = Single_("leaking");
    w.Bvt_Leaking2 = Single_("leakfakt");
    // With 0.8 against 0.5 a No raises the second value to 0.8; a Yes stores both as typed.
    if (w.Bvt_Leaking > w.Bvt_Leaking2 && !Asked(CavStoreText(388) + "\r\n" + CavStoreText(5573)))
      w.Bvt_Leaking2 = w.Bvt_Leaking;
  }
  void TemperaturesAndEfficiency() {
    const std::pair<int, Single> boxes[5] = {{1, 50.0f}, {2, 50.0f}, {3, 50.0f}, {4, 50.0f}, {5, 100.0f}};
    // The order must match the box list above, since both are walked with the same k.
    Single* targets[5] = {&w.Bvt_SupplyAirTemp_low.at(ud), &w.Bvt_UteTempMin_inblås.at(ud),
                          &w.Bvt_SupplyAirTemp_high.at(ud), &w.Bvt_UteTempMax_inblås.at(ud),
                          &w.Bvt_Verkningsgrad.at(ud)};
    for (int k = 0; k < 5; ++k) {
      // Markers 1 to 5 equal the box numbers, so CavStoreFailureText can name the box that failed.
      marker = k + 1;
      // Box 5, the efficiency, runs from 0 to 100; the four temperatures run from -50 to 50.
      const Single lower = k == 4 ? 0.0f : -50.0f;
      *targets[k] = InRange(ControlId("invalue", boxes[k].first), lower, boxes[k].second);
    }
  }
  void CoolingAndFan(Integer kind) {
    marker = 6;
    Flag(w.Bvt_CoolRegen.at(ud), "CoolReGen");
    Flag(w.Bvt_NightFan.at(ud), ControlId("nightfan", 0));
    w.Bvt_CoolFactor.at(ud) = Single_("kylfaktor");
    Flag(w.Blt_AC.at(ud), "AC");
    w.Blt_ForcedNightCool.at(ud) = Ticked("ANK") ? 1.0f : 0.0f;
    w.Bvt_ForcedNightCool_OFF.at(ud) = kCavStoreNightCoolOff;
    w.Bvt_FreeCoolTemp.at(ud) = Single_("CTTD");
    w.Pvt_BrytPunkt.at(ud) = copies.Pvts_BrytPunkt;
    Flag(w.Blt_FreeCool.at(ud), "FreeCooling");
    if (kind == 3) {
      // For kind 3 the full flow is the larger hygienic flow: 1.5 by day and 0.8 by night give
      // 1.5. It must come after HygienicAndMinimum, which needs the typed full flow until then.
      w.Bvt_SupplyAirFlow_Max.at(ud) = std::max(w.Bvt_HygienFlow.at(ud, 1), w.Bvt_HygienFlow.at(ud, 2));
      Flag(w.Bvt_MaximeraCoolingPower.at(ud), "BegrCoolMsk");
      w.Bvt_MaxCoolingPower.at(ud) = Single_("MaxCoolM");
    }
    fanDetalj_Class& fan = w.Blt_DetaljFan.at(ud);
    // The fan is marked as not set, with number and text from the input, and the SFP curve and
    // advanced values are zeroed. Details from an earlier store therefore do not survive.
    fan.IsSet = 0;
    fan.nr = Bl().Bl_DetaljFan.at(ud).nr;
    fan.text = Bl().Bl_DetaljFan.at(ud).text;
    w.Bvt_SFP_ZeroFlow.at(ud) = 0.0f;
    w.Bvt_SFP_ExponentType.at(ud) = 0;
    w.Bvt_SFP_Exponent.at(ud) = 0.0f;
    w.Bvt_Sfp_HygDay.at(ud) = 0.0f;
    w.Bvt_SFP_HygNight.at(ud) = 0.0f;
    w.Bvt_UseAdvancedSystem.at(ud) = 0;
    w.Bvt_FreqContr.at(ud) = Ticked("FreqContr") ? -1 : 0;
    w.Bvt_Fantal.at(ud) = Single_("fantal");
  }

  // The order is load-bearing: corrections to boxes come before the steps that store them, and
  // general copies come before the steps that refine single entries.
  void Run() {
    w.Bvt_InAirTempRef.at(ud) = static_cast<Integer>(s.SpecialInairRef);
    // Taken before InternalFlows overwrites this box, because MinimumFlow tests the earlier
    // number.
    const Single oldMin = Single_("invalueMinFlow");
    Flag(w.Bvt_NoFlowDaytime.at(ud), ControlId("nightfan", 1));
    if (!Shown(ControlId("Explain", 9))) {
      // While Explain(9) is hidden the day flow follows the night one. Copying before
      // InternalFlows lets the internal day box be derived from the copied text.
      f.SetListIndex(ControlId("SelSortHygDay", 0), f.ListIndex(ControlId("SelSortHygNight", 0)));
      f.SetText(ControlId("HygDayExc", 0), f.Text(ControlId("HygNightExc", 0)));
    }
    InternalFlows();
    HeatRecovery();
    for (int i = 0; i <= 2; ++i) {
      w.Bvt_SFP_SVType.at(ud, i) = copies.Bv_SFP_DayI.at(i);
      w.Bvt_SFP_SV.at(ud, i) = copies.Bv_SFP_DayV.at(i);
    }
    for (int i = 0; i <= 12; ++i) w.Bvt_SpecialInairV.at(ud, i) = s.SpecialVal.at(ud, i);
    const char* switches[4] = {"SpecialInair", "outdtcaf", "indtcaf", "STemp"};
    for (int i = 1; i <= 4; ++i) Flag(w.Bvt_SpecialInairI.at(ud, i), switches[i - 1]);
    SupplyAboveIndoor();
    // Fills all 13 entries from the dialog's copies first. Placed after FullFlow or
    // HygienicAndMinimum, this loop would wipe out what they store.
    for (int i = 0; i <= 12; ++i) {
      w.Bvt_FlowExcData.at(ud, i) = copies.Bv_FlowValueText.at(ud, i);
      w.Bvt_FlowExcSort.at(ud, i) = copies.Bv_FlowUnitSort.at(ud, i);
    }
    OutdoorLimits();
    const Integer kind = w.Bvt_Systemval.at(ud);
    SupplyTemperatureChoice(kind);
    FullFlow();
    HygienicAndMinimum(kind, oldMin);
    AirChanges(kind);
    Flag(w.Bvt_NightOnlyLowFlow.at(ud), "FFnatt");
    TemperaturesAndEfficiency();
    CoolingAndFan(kind);
    if (copies.ProjectShemas) {
      // The working set gets a group object of its own instead of sharing the dialog's. Without a
      // dialog group, GSt stays as the clone has it.
      auto group = std::make_unique<ShemaGrupp>();
      copies.ProjectShemas->tilldela_NyShemagrupp(*group);
      w.GSt = std::move(group);
    }
  }
};

}  // namespace

std::unique_ptr<MapFormAccess> CavSnapshot(const FormAccess& live) {
  // Enabled states are not taken, so the store cannot depend on them. Visibility is, because Shown
  // decides between a typed flow and its fallback.
  auto snapshot = std::make_unique<MapFormAccess>(kCavFormName);
  for (const VCavControl& c : CavControls()) {
    const ControlId id(c.name, c.index);
    if (!live.HasControl(id)) continue;
    MapFormAccess::Control& made = snapshot->Add(c.name, c.kind, c.index);
    const std::string kind = c.kind;
    made.visible = live.Visible(id);
    if (kind == "TextBox") made.text = live.Text(id);
    if (kind == "CheckBox" || kind == "OptionButton") made.value = live.Value(id);
    if (kind == "ComboBox") {
      for (int i = 0; i < live.ListCount(id); ++i) made.items.push_back(live.List(id, i));
      made.listIndex = live.ListIndex(id);
    }
  }
  return snapshot;
}

std::string CavStoreFailureText(int marker) {
  switch (marker) {
    case 1: return CavStoreText(3314);
    case 2: return CavStoreText(3325);
    case 3: return CavStoreText(3316);
    case 4: return CavStoreText(3326);
    case 5: return CavStoreText(3317);
    case 6: return CavStoreText(3318);
    case 7: return CavStoreText(3319);
    case 8: return CavStoreText(3327);
    // Markers without a text of their own, such as 0 or -82, are shown as a number after a general
    // message.
    default: return CavStoreText(3331) + std::to_string(marker);
  }
}

bool StoreCav(FormAccess& snapshot, VCavHost& host, const VCavFormState& state) {
  // Run works on this clone, but its box corrections go into the snapshot and remain there after a
  // failure.
  std::unique_ptr<ClimateControlWorkSet> copy = ClimateWork().Clone();
  CavStorer storer{snapshot, host, state, *copy};
  try {
    storer.Run();
  } catch (const std::exception&) {
    MsgBox(CavStoreFailureText(storer.marker), vbOKOnly | vbCritical, CavStoreText(3315));
    return false;
  }
  // Reached only when Run has finished. The contents move into the existing working set, and the
  // edited mark and beep follow only then.
  ClimateWork() = std::move(*copy);
  host.MarkEdited();
  Beep();
  return true;
}

}  // namespace qn7
