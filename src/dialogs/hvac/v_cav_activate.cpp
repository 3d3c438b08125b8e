/*
 * Refreshes the constant-air-volume dialog from the climate-control working set for the user day
 * in USERDAY_I. ActivateCav builds a short-lived CavActivation whose Run goes through the panels
 * in a fixed order, as later steps read texts, ticks and the percentage base left by earlier ones.
 * Most control accesses and handler calls run as separate guarded steps, so one that throws does
 * not stop those after it. The system kind, read once at the start, decides which controls are
 * offered and whether the fan schedule is kept. CavWindowAiringText composes the note shown for
 * two of the kinds.
 */
#include "dialogs/hvac/v_cav_activate.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "calc/air_flow_units.h"
#include "common/numeric_helpers.h"
#include "dialogs/hvac/v_cav_needed_flow.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCavNightOperationText = 3276;
// The window-airing note's pieces in order; the closing piece is 9361, as 5562 holds another text.
constexpr Integer kCavAiringText[8] = {5557, 5558, 5559, 5560, 5561, 9361, 5563, 5564};
// The fan schedule of a user day: type 0, part 1, room 1.
constexpr int kCavFanType = 0, kCavFanPart = 1, kCavFanRoom = 1;

// Runs one step and drops a standard exception from it, so that the activation goes on. What
// stands after the throwing statement in the same step is skipped, so statements that depend on
// each other share a step and independent ones get their own.
template <class F>
void CavActivateStep(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Handlers are optional: an empty one is passed over, since calling an empty std::function throws.
void CavActivateRun(const std::function<void()>& handler) {
  if (handler) CavActivateStep(handler);
}

std::string CavAiringPiece(int k) { return popt().Language().Strings(kCavAiringText[k]); }

// The state of one activation. The first three members come from the caller, the rest from their
// initialisers in the order of declaration, so ud and w must stay above kind, which is read
// through both. The kind is not read again during the run.
struct CavActivation {
  FormAccess& f;
  VCavFormState& s;
  const VCavHandlers& h;
  Integer ud = runTables().USERDAY_I;
  ClimateControlWorkSet& w = ClimateWork();
  VCavCopies& copies = CavCopies();
  Integer kind = w.Bvt_Systemval.at(ud);

  void Show(const ControlId& id, bool shown) {
    CavActivateStep([&] { f.SetVisible(id, shown); });
  }
  void Text(const ControlId& id, const std::string& text) {
    CavActivateStep([&] { f.SetText(id, text); });
  }
  void Number(const ControlId& id, double value) { Text(id, CavNumberText(value)); }
  // When CavCheckValue yields no value for the stored number, the box keeps the state it had.
  void Tick(const ControlId& id, double stored) {
    CavActivateStep([&] {
      if (const auto value = CavCheckValue(stored)) f.SetValue(id, *value);
    });
  }
  // A typed flow shown in l/(s m2): converted from its unit, or the text itself in that unit.
  void InternalFlow(const ControlId& source, const ControlId& target, Integer unit) {
    // The percentage base is one of the inputs of the conversion, so PercentBase has to run before
    // this is called. A failure to read or convert leaves the target box unchanged.
    CavActivateStep([&] {
      const std::string typed = f.Text(source);
      if (unit != 0) {
        const Single q = FlowTextToInternal(typed, unit, Bv().Bv_Totalyta, Bv().Bv_VOLYM, s.PercentBaseFlow);
        f.SetText(target, SignificantText(q, 5));
      } else {
        f.SetText(target, typed);
      }
    });
  }
  // Existence is asked before the schedule is fetched, and a missing group counts as no schedule.
  // Callers must test the result for null.
  Shema* FanSchedule() {
    if (!copies.ProjectShemas) return nullptr;
    if (copies.ProjectShemas->ExistShema(ud, kCavFanType, kCavFanPart, kCavFanRoom) < 1) return nullptr;
    return copies.ProjectShemas->LShema(ud, kCavFanType, kCavFanPart, kCavFanRoom);
  }

  // The first index of the variable efficiency data moves up by one on the way: rows 0 and 1 of
  // the working set become rows 1 and 2 of the view. The first of the ten use flags also sets the
  // AdvancedVVX tick, rounded to a whole number.
  void HeatRecoveryCopies() {
    HvacViewInput& view = HvacView();
    view.Bv_VVXLimitOn.at(ud) = w.Bvt_VerkningsgradLimit.at(ud);
    view.Bv_VVXVari.at(ud) = w.Bvt_VerkningsgradVariOn.at(ud);
    view.Bv_VVXFullUse.at(ud) = w.Bvt_VerkningsgradFull.at(ud);
    Tick("AdvancedVVX", std::round(w.Bvt_VerkningsgradVariUse.at(ud, 1)));
    for (int i = 1; i <= 10; ++i) {
      view.Bv_VVXFlags.at(ud, i) = w.Bvt_VerkningsgradVariUse.at(ud, i);
      view.Bv_VVXData(ud, 1, i) = w.Bvt_VerkningsgradVariabel(ud, 0, i);
      view.Bv_VVXData(ud, 2, i) = w.Bvt_VerkningsgradVariabel(ud, 1, i);
    }
  }
  // Offered for kinds 1 and 3 only. For other kinds the controls are hidden and neither the tick
  // nor its handler is touched. A stored value other than 0 becomes a tick of 1, so a stored -1
  // shows as ticked too.
  void DemandControlledTemperature() {
    const bool offered = kind == 1 || kind == 3;
    for (const ControlId id : {ControlId("hlp", 40), ControlId("hlp", 0), ControlId("DiffrentInAirTemp", 0),
                               ControlId("DiffrentInAirTemp", 1)})
      Show(id, offered);
    if (!offered) return;
    CavActivateStep([&] { f.SetValue(ControlId("DiffrentInAirTemp", 0), w.Bvt_DiffrentInAirTemp.at(0, ud) ? 1 : 0); });
    if (h.DiffrentInAirTemp_Click) CavActivateStep([&] { h.DiffrentInAirTemp_Click(0); });
  }
  // Kinds 1 to 3 get the lowest protected temperature, kinds 4 and 5 the window-airing note in
  // both warning labels. With an empty note both labels stay as they are.
  void ByKind() {
    if (kind >= 1 && kind <= 3) {
      Number("LowLimit", w.Bvt_InAirProtected.at(ud));
    } else if (kind == 4 || kind == 5) {
      const std::string note = CavWindowAiringText();
      if (note.empty()) return;
      CavActivateStep([&] { f.SetCaption(ControlId("Warning", 0), note); });
      Show(ControlId("Warning", 1), true);
      CavActivateStep([&] { f.SetCaption(ControlId("Warning", 1), note); });
    }
  }
  // Kind 2 loses its fan schedule here, which is why this runs before FanScheduleStep: that step
  // then finds none and shows the state without a schedule. Kinds other than 2 and 3 leave
  // HideSchema alone.
  void VavSchedule() {
    if (kind == 2) {
      Show("HideSchema", true);
      CavActivateStep([&] {
        if (FanSchedule() != nullptr) copies.ProjectShemas->RemoveShema(ud, kCavFanType, kCavFanPart, kCavFanRoom);
      });
    } else if (kind == 3) {
      Show("HideSchema", false);
    }
  }
  // Brings the night-fan controls in line with whether the user day has a fan schedule. Without
  // one, night operation can be chosen for kinds 1 to 3 and the schedule buttons are hidden. With
  // one, the buttons show and the night-fan box is ticked and locked, except for kind 3, where it
  // stays open under another caption.
  void FanScheduleStep() {
    Shema* schedule = nullptr;
    // A throw while looking up the schedule leaves the pointer null, so the dialog falls back to
    // the state without a schedule.
    CavActivateStep([&] { schedule = FanSchedule(); });
    const std::string nightOperation = popt().Language().Strings(kCavNightOperationText);
    if (schedule == nullptr) {
      CavActivateStep([&] { f.SetCaption(ControlId("nightfan", 0), nightOperation); });
      CavActivateStep([&] { f.SetEnabled(ControlId("nightfan", 0), kind >= 1 && kind <= 3); });
      Show(ControlId("hlp", 17), true);
      for (const char* name : {"EditSh", "DelSh", "Shedule"}) Show(name, false);
      if (kind < 4) Show("FanPic", true);
      Show("nightfanhide", false);
      return;
    }
    if (kind == 3) {
      CavActivateStep([&] { f.SetCaption(ControlId("nightfan", 0), "Nattdrift av vattenkyla"); });
      CavActivateStep([&] { f.SetEnabled(ControlId("nightfan", 0), true); });
    } else {
      CavActivateStep([&] { f.SetCaption(ControlId("nightfan", 0), nightOperation); });
      CavActivateStep([&] { f.SetEnabled(ControlId("nightfan", 0), false); });
      CavActivateStep([&] { f.SetValue(ControlId("nightfan", 0), 1); });
    }
    Show(ControlId("hlp", 17), true);
    CavActivateStep([&] { f.SetValue("FFnatt", 0); });
    Show(ControlId("Explain", 10), true);
    for (const char* name : {"EditSh", "DelSh", "Shedule"}) Show(name, true);
    // The averages are calculated and shown in one step: if the calculation throws, neither flow
    // box gets a figure.
    CavActivateStep([&] {
      schedule->CalcAverFan();
      f.SetText(ControlId("mflow", 0), CavNumberText(schedule->Avg(1)));
      f.SetText(ControlId("mflow", 1), CavNumberText(schedule->Avg(2)));
    });
    Show("FanPic", false);
    Show("nightfanhide", true);
    CavActivateRun(h.DrawSchedule);
    CavActivateStep([&] {
      const bool named = !schedule->Namn.empty();
      f.SetVisible("NamnSh", named);
      if (named) f.SetText("NamnSh", schedule->Namn);
    });
  }
  // The larger of the day and night flows, never below 0: flows of 0.35 and 0.5 give 0.5, while
  // two negative ones give 0.
  Single LargerHygienicFlow() const { return std::max({0.0f, w.Bvt_HygienFlow.at(ud, 1), w.Bvt_HygienFlow.at(ud, 2)}); }
  // Sets the flow that percentages refer to. Kinds 3 to 5 take the larger hygienic flow, but kind
  // 5 without support ventilation takes 0. Kinds 1 and 2 derive it from the maximum flow typed in
  // the dialog, so that text must be in place first. For other kinds the earlier base stays.
  void PercentBase() {
    if (kind == 3 || kind == 4 || kind == 5) {
      Show("CalcSort", false);
      Show(ControlId("selflowfrcap", 1), false);
      // A stored true of -1 is support ventilation as much as 1 is.
      s.PercentBaseFlow = kind == 5 && w.Bvt_HygExist.at(ud) == 0 ? 0.0f : LargerHygienicFlow();
    } else if (kind == 1 || kind == 2) {
      CavActivateStep([&] {
        const Single full = CSng(NumValue(std::string_view(f.Text("invalueMaxFlow"))));
        s.PercentBaseFlow = CSng(NumValue(CavMaxHygienicFlowText(f, full)));
      });
    }
  }

  void Run() {
    // The skip request is used up here: the next activation runs in full unless the flag is set
    // again.
    if (s.DoNotActivate != 0) {
      s.DoNotActivate = 0;
      return;
    }
    // Settled before the nightfan box 1 is ticked further down, so for kinds other than 1 that
    // tick is taken from the cleared value.
    if (kind == 1) {
      Show(ControlId("nightfan", 1), true);
    } else {
      Show(ControlId("nightfan", 1), false);
      // Only the day shown, in its working copy: Cancel must be able to drop it.
      w.Bvt_NoFlowDaytime.at(ud) = 0;
    }
    CavActivateStep([&] {
      LayoutOf(f).SetLeft("SpecialInairPanel", 0);
      LayoutOf(f).SetTop("SpecialInairPanel", 0);
    });
    Show("extrem_knapp", kind < 4);
    copies.Ps_VentDialogName = kCavFormName;
    HeatRecoveryCopies();
    for (int i = 0; i <= 2; ++i) {
      copies.Bv_SFP_DayI.at(i) = w.Bvt_SFP_SVType.at(ud, i);
      copies.Bv_SFP_DayV.at(i) = w.Bvt_SFP_SV.at(ud, i);
    }
    Text(ControlId("invalue", 7), "0");
    Tick(ControlId("nightfan", 1), w.Bvt_NoFlowDaytime.at(ud));
    for (int i = 1; i <= 4; ++i) s.SpecialFlag.at(ud, i) = w.Bvt_SpecialInairI.at(ud, i);
    for (int i = 0; i <= 12; ++i) s.SpecialVal.at(ud, i) = w.Bvt_SpecialInairV.at(ud, i);
    // Six values move from indices 1 to 6 into boxes 0 to 5. They show only when the flag in the
    // details is exactly 1 and the kind is 5.
    if (w.Bvt_Details(ud, 5, 6) == 1.0f && kind == 5) {
      Show("Details6", true);
      for (int i = 1; i <= 6; ++i) Number(ControlId("Bvt_DetailsT", i - 1), w.Bvt_Details(ud, 6, i));
    }
    if (kind == 4 || kind == 5) Show("SpecialInair", false);
    Number(ControlId("invalue", 7), w.Bvt_DiffrentInAirTempValue.at(ud));
    DemandControlledTemperature();
    ByKind();
    VavSchedule();
    Tick("HygienExist", w.Bvt_HygExist.at(ud));
    CavActivateRun(h.HygienExist_Click);
    // Both boxes of each pair get the stored flow. The InternalFlow calls near the end then
    // replace box 0 by what the typed day and night flows amount to.
    for (int i = 0; i <= 1; ++i) {
      Number(ControlId("invalueHygDay", i), w.Bvt_HygienFlow.at(ud, 1));
      Number(ControlId("invalueHygNight", i), w.Bvt_HygienFlow.at(ud, 2));
    }
    Text(ControlId("HygDayExc", 0), InLanguageSign(w.Bvt_FlowExcData.at(ud, 3)));
    Text(ControlId("HygDayExc", 1), InLanguageSign(w.Bvt_FlowExcData.at(ud, 5)));
    Text(ControlId("HygNightExc", 0), InLanguageSign(w.Bvt_FlowExcData.at(ud, 4)));
    Text(ControlId("HygNightExc", 1), InLanguageSign(w.Bvt_FlowExcData.at(ud, 6)));
    Number("leaking", w.Bvt_Leaking);
    Number("leakfakt", w.Bvt_Leaking2);
    CavActivateRun(h.DrawLeaking);
    // Copied before the SFPAdvanced tick, which reads element 0 of this copy and not the working
    // set.
    for (int i = 0; i <= 12; ++i) s.SFPDetailVal.at(i) = w.Bvt_SFP_Detail.at(ud, i);
    Tick("SFPAdvanced", std::trunc(s.SFPDetailVal.at(0)));
    Show(ControlId("mflow", 0), true);
    Show(ControlId("mflow", 1), true);
    CavActivateStep([&] {
      LayoutOf(f).SetTop("pic", 1320);
      LayoutOf(f).SetLeft("pic", 5040);
    });
    CavActivateRun(h.RedrawFanPicLater);
    FanScheduleStep();
    Show("FanPic", true);
    // Has to come before the InternalFlow calls below, which convert with the base it sets.
    PercentBase();
    CavActivateRun(h.SelSortMaxFlow_Change);
    CavActivateRun(h.FanPic_Click);
    CavActivateStep([&] {
      FormLayout& place = LayoutOf(f);
      place.SetTop("AdvancedPic", 480);
      place.SetLeft("AdvancedPic", 100);
      // The panel starts 100 from the left and 480 from the top, so these sizes leave a margin of
      // 100 on the right and at the bottom. A scale width of 12000 gives a width of 11800.
      place.SetWidth("AdvancedPic", place.ScaleWidth() - 200);
      place.SetHeight("AdvancedPic", place.ScaleHeight() - 580);
    });
    // Reads the box as it stands after DemandControlledTemperature and the handlers above;
    // unticked, the temperature box is left alone.
    CavActivateStep([&] {
      if (f.Value(ControlId("DiffrentInAirTemp", 0)) != 0)
        f.SetText(ControlId("invalue", 0), CavNumberText(w.Bvt_SupplyAirTemp_high.at(ud)));
    });
    InternalFlow("MinFlowExc", "invalueMinFlow", copies.Bv_FlowUnitSort.at(ud, 2));
    if (w.Bvt_SpecialInairI.at(ud, 4) == 1) CavActivateRun(h.STemp_Click);
    InternalFlow(ControlId("HygDayExc", 0), ControlId("invalueHygDay", 0), copies.Bv_FlowUnitSort.at(ud, 3));
    InternalFlow(ControlId("HygNightExc", 0), ControlId("invalueHygNight", 0), copies.Bv_FlowUnitSort.at(ud, 4));
    CavActivateRun(h.FanPic_Click);
    CavActivateRun(h.outdtcaf_Click);
    CavActivateRun(h.indtcaf_Click);
    if (h.TwoFS_MouseUp) CavActivateStep([&] { h.TwoFS_MouseUp(0, 0, 0.0, 0.0); });
    if (h.nightfan_Click) CavActivateStep([&] { h.nightfan_Click(0); });
  }
};

}  // namespace

// The degrees are stored as fractions and shown in per cent, so 0.25 reads as 25. The text has a
// heading line, a line for the high temperature and one for the low. Both lines use pieces 3, 4
// and 5 between and after their day and night figures, so a change to one of those pieces alters
// both.
std::string CavWindowAiringText() {
  const FönsteröppningarRecord& airing = Bv().Fönsteröppningar;
  // Degrees 1..4: above the high temperature by day and night, below the low one by day and night.
  const Single degree[4] = {airing.Öppningsgr.at(0, 0), airing.Öppningsgr.at(0, 1), airing.Öppningsgr.at(1, 0),
                            airing.Öppningsgr.at(1, 1)};
  // Absolute values are summed so that degrees of opposite sign cannot cancel out and hide the
  // note.
  Single sum = 0.0f;
  for (Single d : degree) sum += std::fabs(d);
  // Written as a negated comparison so that a sum that is not a number also gives the empty note.
  if (!(sum > 0.0f)) return {};
  const auto percent = [&](int k) { return CStr(degree[k] * 100.0f); };
  return CavAiringPiece(0) + "\r" + CavAiringPiece(1) + CStr(airing.TempHigh) + CavAiringPiece(2) + percent(0) +
         CavAiringPiece(3) + CavAiringPiece(4) + percent(1) + CavAiringPiece(5) + "\r" + CavAiringPiece(6) +
         CStr(airing.TempLow) + CavAiringPiece(7) + percent(2) + CavAiringPiece(3) + CavAiringPiece(4) + percent(3) +
         CavAiringPiece(5);
}

void ActivateCav(FormAccess& form, VCavFormState& state, const VCavHandlers& handlers) {
  CavActivation{form, state, handlers}.Run();
}

}  // namespace qn7
