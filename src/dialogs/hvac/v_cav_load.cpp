/*
 * Fills the dialog's controls from the climate working set for one user day and writes a few
 * corrected values back into it. The loader's Run sets the order, calling one small method per
 * topic; they share the working set, the dialog's copies and the form state. Flow texts and units
 * go into the copies first, because the unit lists and typed flows are read from there. Click
 * handlers run after the values they depend on are in place, and the layout by kind follows near
 * the end.
 */
#include "dialogs/hvac/v_cav_load.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <memory>

#include "calc/air_flow_units.h"
#include "calc/dialog_design_air_flow.h"
#include "common/app_state.h"
#include "dialogs/hvac/v_cav_host.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// A stored highest permitted temperature of exactly this value means there is no limit;
// WithoutCoolingLimit then hides the machine-cooling controls.
constexpr Single kCavNoCoolingLimit = 999.0f;
// Read in step with kCavFlowListIndex: entry i of both arrays together names one list, and -1 goes
// with the lists addressed by name alone.
constexpr const char* kCavFlowLists[7] = {"SelSortHygNight", "SelSortHygNight", "CalcSort", "SelSortMaxFlow",
                                          "SelSortMinFlow", "SelSortHygDay", "SelSortHygDay"};
constexpr int kCavFlowListIndex[7] = {0, 1, -1, -1, -1, 0, 1};

// Only exceptions derived from std::exception are swallowed. Whatever follows the throwing call
// inside the same step is lost too, so independent actions each need a step of their own.
template <class F>
void CavStep(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

void CavHandler(const std::function<void()>& handler) {
  if (handler) CavStep(handler);
}

// Lives only for the one LoadCav call and holds references throughout. The user day is read once
// at construction, so it stays the same for the whole load even if a handler changes USERDAY_I.
struct CavLoader {
  FormAccess& f;
  VCavHost& host;
  const VCavHandlers& h;
  VCavFormState& s;
  Integer ud = runTables().USERDAY_I;
  ClimateControlWorkSet& w = ClimateWork();
  VCavCopies& copies = CavCopies();

  void Text(const ControlId& id, const std::string& text) {
    CavStep([&] { f.SetText(id, text); });
  }
  void Number(const ControlId& id, double value) { Text(id, CavNumberText(value)); }
  void Show(const ControlId& id, bool shown) {
    CavStep([&] { f.SetVisible(id, shown); });
  }
  // When CavCheckValue gives no value for the stored number, the box keeps the state it has.
  void Tick(const ControlId& id, double stored) {
    CavStep([&] {
      if (const auto value = CavCheckValue(stored)) f.SetValue(id, *value);
    });
  }
  void Select(const ControlId& id, int item) {
    CavStep([&] { f.SetListIndex(id, item); });
  }
  // A typed flow whose box's change handler converts it into the working set.
  void FlowEntry(const char* box, int index, const char* list, int slot) {
    // The unit and EditingField must be set before the text: CavHygienicFlowChange ignores a box
    // that is not the one being edited.
    Select(ControlId(list, index), copies.Bv_FlowUnitSort.at(ud, slot));
    s.EditingField = box;
    Text(ControlId(box, index), InLanguageSign(w.Bvt_FlowExcData.at(ud, slot)));
  }

  void SpecialSupplyAir() {
    Integer& flag = w.Bvt_SpecialInairI.at(ud, 1);
    // The repair goes into the working set, not just the form: 8000 is kept, 8001 or -8001 becomes
    // 0.
    if (std::abs(static_cast<int>(flag)) > kCavDamagedFlag) flag = 0;
    Tick("SpecialInair", flag);
    for (int i = 0; i <= 3; ++i) Number(ControlId("SpecialInairValue", i), w.Bvt_SpecialInairV.at(ud, i));
    s.SpecialInairRef = w.Bvt_InAirTempRef.at(ud);
  }
  // The choice exists only for kind 1 without machine cooling. In the other cases the stored flag
  // is cleared as well, so a hidden box cannot leave it switched on.
  void TemperatureControl() {
    if (w.Bvt_Systemval.at(ud) == 1 && w.Blt_AC.at(ud) == 0) {
      CavStep([&] { f.SetValue("STemp", w.Bvt_SpecialInairI.at(ud, 4) != 0 ? 1 : 0); });
      Show("STemp", true);
    } else {
      CavStep([&] { f.SetValue("STemp", 0); });
      w.Bvt_SpecialInairI.at(ud, 4) = 0;
      Show("STemp", false);
    }
  }
  void UnitLists() {
    // Emptied first, so that loading again does not append the twelve units a second time.
    for (int i = 0; i < 7; ++i) CavStep([&] { f.Clear(ControlId(kCavFlowLists[i], kCavFlowListIndex[i])); });
    // Label u becomes item u, which lets the rest of the dialog use the list index directly as the
    // unit number.
    for (Integer u = 0; u <= 11; ++u) {
      const std::string label = AirFlowUnitLabel(u);
      for (int i = 0; i < 7; ++i) CavStep([&] { f.AddItem(ControlId(kCavFlowLists[i], kCavFlowListIndex[i]), label); });
    }
    Select("CalcSort", 0);
  }
  void DetailedSfp() {
    Number("SFP_ZeroFlow_M", w.Bvt_SFP_ZeroFlow.at(ud));
    CavStep([&] {
      const std::vector<int> options = f.Indices("SFP_ExponentType_M");
      if (options.empty()) return;
      // The stored type is clamped to the first and last option button and written back; with
      // buttons 0 to 2, a stored 5 becomes 2.
      Integer& type = w.Bvt_SFP_ExponentType.at(ud);
      if (type < options.front()) type = static_cast<Integer>(options.front());
      if (type > options.back()) type = static_cast<Integer>(options.back());
      f.SetValue(ControlId("SFP_ExponentType_M", type), -1);
    });
    Number("SFP_Exponent_M", w.Bvt_SFP_Exponent.at(ud));
    // Element 0 is only a filler, so that the index matches the control elements 1 and 2.
    const Single atFlow[3] = {0.0f, w.Bvt_Sfp_HygDay.at(ud), w.Bvt_SFP_HygNight.at(ud)};
    for (int i = 1; i <= 2; ++i) {
      Text(ControlId("SFP_FlowData_M", i), CavSfpText(atFlow[i]));
      // A value below -990 stands for no SFP given: -999 ticks the box, while -990 itself still
      // counts as a value.
      CavStep([&] { f.SetValue(ControlId("SFP_FlowData_MCH", i), atFlow[i] >= -990.0f ? 0 : 1); });
    }
  }
  void MinimumFlow() {
    const Integer unit = copies.Bv_FlowUnitSort.at(ud, 2);
    Select("SelSortMinFlow", unit);
    if (unit != 0) {
      s.EditingField = "MinFlowExc";
      Text("MinFlowExc", InLanguageSign(w.Bvt_FlowExcData.at(ud, 2)));
    } else {
      Text("MinFlowExc", InLanguageSign(w.Bvt_FlowExcData.at(ud, 2)));
      Number("invalueMinFlow", w.Bvt_MinFlow.at(ud, 0));
      Text("invalueMinFlow", InLanguageSign(w.Bvt_FlowExcData.at(ud, 2)));
    }
  }
  void HygienicFlows() {
    // Kind 5 uses the support-ventilation boxes, element 1 with slots 5 and 6; the others use
    // element 0 with slots 3 and 4. CavHygienicFlowChange relies on the same numbering.
    const bool draught = w.Bvt_Systemval.at(ud) == 5;
    const int index = draught ? 1 : 0;
    FlowEntry("HygDayExc", index, "SelSortHygDay", draught ? 5 : 3);
    FlowEntry("HygNightExc", index, "SelSortHygNight", draught ? 6 : 4);
  }
  void DesignFlow() {
    CavStep([&] {
      // Doubling before rounding gives classes of half a degree: 25.3 becomes 50.6 and so class
      // 51.
      const Integer designClass = CInt(2.0 * static_cast<double>(runTables().Kv_HighestUsedTemp.at(0)));
      const Single flow =
          CalcDesignAirFlowForDialog(0, Bv().Bv_SupplyAirTemp_low.at(ud), 0.0f, designClass, 1, host.DesignFlowForm());
      f.SetCaption(ControlId("Flödes_Visning", 1), Format(flow, "0.00"));
    });
  }
  void Schedules() {
    CavStep([&] {
      if (!w.GSt) return;
      // The new group is filled before it replaces the old one, so a failure halfway leaves the
      // dialog's earlier copy in place.
      auto fresh = std::make_unique<ShemaGrupp>();
      w.GSt->tilldela_NyShemagrupp(*fresh);
      copies.ProjectShemas = std::move(fresh);
    });
  }
  void FlowChoice() {
    // A reference into the working set, so the assignment further down changes the stored choice.
    // Values other than -1 and 1 leave the box as it stands.
    Integer& choice = w.Blt_UserFlowSel.at(ud);
    if (choice == -1) {
      CavStep([&] { f.SetValue("Auto_flow", 1); });
      CavHandler(h.SelSortMaxFlow_Change);
    } else if (choice == 1) {
      CavStep([&] { f.SetValue("Auto_flow", 0); });
    }
    // Without a cooling requirement the automatic flow is not offered, and the stored choice
    // becomes 1 whatever it was before.
    if (!host.CoolingRequirementOn()) {
      Show("Auto_flow", false);
      CavStep([&] { f.SetValue("Auto_flow", 0); });
      choice = 1;
    }
  }
  void SupplyTemperatures() {
    const Single values[4] = {w.Bvt_SupplyAirTemp_low.at(ud), w.Bvt_UteTempMin_inblås.at(ud),
                              w.Bvt_SupplyAirTemp_high.at(ud), w.Bvt_UteTempMax_inblås.at(ud)};
    for (int i = 0; i < 4; ++i) {
      s.OldTxt.at(i) = CavNumberText(values[i]);
      Text(ControlId("invalue", i + 1), s.OldTxt.at(i));
    }
    // Only the remembered texts of invalue(2) and invalue(4) become 18; the boxes themselves keep
    // showing the stored temperatures.
    if (w.Bvt_DiffrentInAirTemp.at(0, ud)) s.OldTxt.at(1) = s.OldTxt.at(3) = "18";
  }
  void HeatRecovery() {
    Number(ControlId("invalue", 5), w.Bvt_Verkningsgrad.at(ud));
    HvacViewInput& view = HvacView();
    view.Bv_VVXLimitOn.at(ud) = w.Bvt_VerkningsgradLimit.at(ud);
    Tick("AdvancedVVX", std::round(w.Bvt_VerkningsgradVariUse.at(ud, 1)));
    for (int k = 2; k <= 4; ++k) view.Bv_VVXFlags.at(ud, k) = w.Bvt_VerkningsgradVariUse.at(ud, k);
    view.Bv_VVXVari.at(ud) = w.Bvt_VerkningsgradVariOn.at(ud);
    // The working set keeps the stored middle index 0..1.
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= 4; ++b) view.Bv_VVXData(ud, a, b) = w.Bvt_VerkningsgradVariabel(ud, a - 1, b);
  }
  void MachineCooling() {
    // Kind 2 always has machine cooling, so it is switched on in the working set and the box is
    // hidden. This comes before the tick so that the box and AC_Click see the new value.
    if (w.Bvt_Systemval.at(ud) == 2) {
      w.Blt_AC.at(ud) = -1;
      Show("AC", false);
    }
    Tick("AC", w.Blt_AC.at(ud));
    CavHandler(h.AC_Click);
  }
  void FreeCooling() {
    Tick("FreeCooling", w.Blt_FreeCool.at(ud));
    Number("CTTD", w.Bvt_FreeCoolTemp.at(ud));
    CavHandler(h.FreeCooling_Click);
  }
  // Runs after the AC and free-cooling handlers, so that its hiding prevails over what they show.
  void WithoutCoolingLimit() {
    if (w.Lvt_MaxTillatenTemp.at(ud, 1) != kCavNoCoolingLimit) return;
    for (const ControlId id : {ControlId("AC"), ControlId("hlp", 11), ControlId("maxcoolmp"), ControlId("Kylfaktorlabel"),
                               ControlId("kylfaktor"), ControlId("hlp", 18), ControlId("selflowfrcap", 0)})
      Show(id, false);
  }

  void Run() {
    s.DoNotActivate = 0;
    CavHandler(h.SizeAndCentre);
    Show("CalcHygFlow", false);
    SpecialSupplyAir();
    TemperatureControl();
    for (int i = 0; i <= 1; ++i)
      CavStep([&] { f.SetValue(ControlId("DiffrentInAirTemp", i), w.Bvt_DiffrentInAirTemp.at(i, ud) ? 1 : 0); });
    if (appState().Pl_AdvancedInput) {
      Show("SeFrame", true);
      for (int i = 0; i <= 7; ++i) Show(ControlId("ChTemp", i), true);
      for (int i = 0; i <= 13; ++i) Show(ControlId("Intemp", i), true);
      for (int i = 0; i <= 7; ++i) Show(ControlId("Uttemp", i), true);
    }
    s.DayName.at(1) = host.DaySplitOn() ? "Vardag" : "";
    s.DayName.at(2) = "Helgdag";
    // The factor 1 and the text 100 are the same share, once as a fraction and once in percent. It
    // must be set before HygienicFlows, since the conversion of typed flows uses it.
    s.PercentBaseFlow = 1.0f;
    Text("ViewTempPart", "100");
    // Needed before UnitLists and the selections after it: Select, MinimumFlow and FlowEntry take
    // their units from these copies, not from the working set.
    for (int k = 0; k <= 12; ++k) {
      copies.Bv_FlowValueText.at(ud, k) = w.Bvt_FlowExcData.at(ud, k);
      copies.Bv_FlowUnitSort.at(ud, k) = w.Bvt_FlowExcSort.at(ud, k);
    }
    Show("SFPAdvancedCom", appState().DebugFlag);
    UnitLists();
    Text("MaxFlowExc", w.Bvt_FlowExcData.at(ud, 1));
    Select("SelSortMaxFlow", copies.Bv_FlowUnitSort.at(ud, 1));
    const Integer kind = w.Bvt_Systemval.at(ud);
    const bool recovers = kind >= 1 && kind <= 3;
    Show("CoolReGen", recovers);
    Show(ControlId("hlp", 14), recovers);
    Tick("CoolReGen", w.Bvt_CoolRegen.at(ud));
    DetailedSfp();
    MinimumFlow();
    HygienicFlows();
    CavStep([&] {
      LayoutOf(f).SetLeft("SFPSpec", 0);
      LayoutOf(f).SetTop("SFPSpec", 0);
    });
    CavHandler(h.TranslateForm);
    // Set after the translation, which would otherwise replace these captions of kind 4.
    if (kind == 4) {
      CavStep([&] { f.SetCaption(ControlId("Hygtext", 0), "Luftflöde dagtid"); });
      CavStep([&] { f.SetCaption(ControlId("Hygtext", 1), "Luftflöde nattid"); });
    }
    Number("fantal", w.Bvt_Fantal.at(ud));
    CavStep([&] { f.SetValue("FreqContr", w.Bvt_FreqContr.at(ud) != 0 ? 1 : 0); });
    DesignFlow();
    CavHandler(h.CalcSort_Click);
    CavStep([&] {
      LayoutOf(f).SetTop("pic", 0);
      LayoutOf(f).SetLeft("pic", 4200);
    });
    s.SavedCoolFactor = 2.0f;
    CavStep([&] { host.SetOpenerEnabled(false); });
    Number("maxcoolmp", copies.MaxCoolShown);
    Schedules();
    copies.Pvts_BrytPunkt = w.Pvt_BrytPunkt.at(ud);
    Tick("CoolReGen", w.Bvt_CoolRegen.at(ud));
    Number(ControlId("invalue", 1), w.Bvt_SupplyAirTemp_low.at(ud));
    Number("invalueMaxFlow", w.Bvt_SupplyAirFlow_Max.at(ud));
    FlowChoice();
    SupplyTemperatures();
    HeatRecovery();
    Text("invalueMinFlow", HvacView().CavAirFlows.at(3).Disp());
    s.UnitSortShown.at(5) = w.Bvt_FlowExcSort.at(ud, 5);
    Number(ControlId("invalue", 8), w.Bvt_DFlowBreak.at(ud, 1));
    Number("kylfaktor", w.Bvt_CoolFactor.at(ud));
    MachineCooling();
    FreeCooling();
    WithoutCoolingLimit();
    Tick("FFnatt", w.Bvt_NightOnlyLowFlow.at(ud));
    LayOutCavByKind(f, ud, s.DayName.at(ud), h);
    // Comes after the layout so that neither it nor the handlers it runs can leave cooling ticked
    // or selectable.
    if (!host.CoolingRequirementOn()) {
      CavStep([&] { f.SetValue("AC", 0); });
      CavStep([&] { f.SetEnabled("AC", false); });
      CavStep([&] { f.SetValue("Auto_flow", 0); });
    }
    // Called directly because this handler takes an index, which CavHandler cannot pass. By now
    // the typed night flow and its unit are in place for it to convert.
    if (h.nightfan_Click) CavStep([&] { h.nightfan_Click(0); });
    CavHandler(h.DefaultPointer);
    // Ticked once more at the very end, so that the boxes agree with the stored flags after the
    // handlers and the layout have run.
    Tick("SpecialInair", w.Bvt_SpecialInairI.at(ud, 1));
    Tick("outdtcaf", w.Bvt_SpecialInairI.at(ud, 2));
    Tick("indtcaf", w.Bvt_SpecialInairI.at(ud, 3));
  }
};

}  // namespace

void LoadCav(FormAccess& form, VCavHost& host, const VCavHandlers& handlers, VCavFormState& state) {
  CavLoader{form, host, handlers, state}.Run();
}

}  // namespace qn7
