#include "dialogs/hvac/return_air_dialog.h"

#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/ret_air_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr std::array<const char*, 4> kRetAirFlowUnits = {"%", "l/s.m²", "m³/h", "l/s"};
constexpr std::array<const char*, 4> kRetAirUnitLabels = {"ExtFlow_LabelS", "ReFlow_LabelS", "InletFlow_LabelS",
                                                          "SupFlow_LabelS"};
constexpr std::array<const char*, kRetAirStreams> kRetAirArrowPos = {"ExtArrowPos", "ExtRestArrowPos", "ReArrowPos",
                                                                     "InletArrowPos", "SupArrowPos"};
constexpr std::array<const char*, kRetAirStreams> kRetAirArrowNeg = {"ExtArrowNeg", "ExtRestArrowNeg", "ReArrowNeg",
                                                                     "InletArrowNeg", "SupArrowNeg"};
// The question before the project's heat recovery is changed: text, old value, text, new value, text.
constexpr Integer kRetAirChangeText[3] = {9657, 9658, 9659};
constexpr char kRetAirOperation[] = "Återluft";
// Flows up to this count as none.
constexpr Single kRetAirNoFlow = 0.01f;

// The calculation shows its intermediate temperatures in this dialog while it runs for it.
class RetAirShownIn {
 public:
  explicit RetAirShownIn(FormAccess& form) : previous_(ReturnAirCalc().Dialog) { ReturnAirCalc().Dialog = &form; }
  ~RetAirShownIn() { ReturnAirCalc().Dialog = previous_; }
  RetAirShownIn(const RetAirShownIn&) = delete;
  RetAirShownIn& operator=(const RetAirShownIn&) = delete;

 private:
  FormAccess* previous_;
};

}  // namespace

Integer ReturnAirLineWidth(Single flow, Single lowest) {
  if (flow < kRetAirNoFlow) return 0;
  double width = static_cast<double>(flow) * 20.0 / static_cast<double>(lowest);
  if (width > 40.0) width = 40.0;
  if (width < 5.0) width = 5.0;
  return CInt(width);
}

std::string ReturnAirResultText(const Variant& efficiency, bool total) {
  const std::string value = CStr(efficiency);
  if (total)
    return CaptionByLanguage("Detta motsvarar en total effektivitet på " + value + "% på en värmeväxlare.",
                             "This corresponds to a total efficiency of " + value + "% of one heat exchanger.");
  return CaptionByLanguage("Detta motsvarar en effektivitet på " + value + "% på en värmeväxlare.",
                           "This corresponds to an efficiency of " + value + "% of one heat exchanger.");
}

std::function<std::optional<ClimateDialogDay>()>& returnAirOlderDialogDay() {
  static std::function<std::optional<ClimateDialogDay>()> link;
  return link;
}

bool ReturnAirHandOver(const Variant& efficiency, const ReturnAirReceivers& receivers) {
  const std::string& opener = CavCopies().Ps_VentDialogName;
  if (opener == "V_CAV") {
    if (receivers.cavEfficiencyBox) receivers.cavEfficiencyBox(CStr(efficiency));
    return true;
  }
  const Single value = CSng(efficiency);
  if (opener == "V_VAL") {
    const std::optional<ClimateDialogDay> day =
        receivers.olderDialogDay ? receivers.olderDialogDay() : std::optional<ClimateDialogDay>{};
    if (!day) return true;
    auto& copy = ClimateWork().Bvt_Verkningsgrad;
    // An edit of the open climate window's working set, which its OK stores.
    appState().Pl_InputChanged = true;
    // A day shown with the split off stands for both days; any other pairing names no day.
    if (day->WeekType == 1) {
      copy[1] = value;
      if (day->workholi == 0) copy[2] = value;
    } else if (day->WeekType == 2 && day->workholi == 1) {
      copy[2] = value;
    }
    return true;
  }
  auto& stored = Bv().Bv_Verkningsgrad;
  if (stored[1] == value && stored[2] == value) return true;
  // Written straight into the project, no other window between: the user sees what changes
  // and may keep what was there.
  const Language& texts = popt().Language();
  std::string before = CStr(stored[1]);
  if (stored[2] != stored[1]) before += "/" + CStr(stored[2]);
  const std::string question = texts.Strings(kRetAirChangeText[0]) + before + texts.Strings(kRetAirChangeText[1]) +
                               CStr(efficiency) + texts.Strings(kRetAirChangeText[2]);
  if (MsgBox(question, vbYesNo + vbQuestion) != vbYes) return false;
  stored[1] = value;
  stored[2] = value;
  MarkProjectChanged();
  BusyPointer busy;
  appState().CurrentOperation = kRetAirOperation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  DrawResultDiagrams();
  return true;
}

Single ReturnAirDialog::Number(const char* box) const { return CSng(NumValue(form_.Text(box))); }

Variant ReturnAirDialog::Efficiency() {
  RetAirShownIn shown(form_);
  return ReturnAirCalc().CalcEff();
}

void ReturnAirDialog::Form_Load() {
  RetAir_Class& calc = ReturnAirCalc();
  form_.Clear("FlowSort_Combo");
  for (const char* unit : kRetAirFlowUnits) form_.AddItem("FlowSort_Combo", unit);
  form_.SetListIndex("FlowSort_Combo", calc.Flowsort);
  // Each box's change event stores what the box then shows and refreshes.
  form_.SetText("ExtFlow_Text", CStr(calc.ExtFlow));
  form_.SetText("ExtTemp_Text", CStr(calc.ExtTemp));
  form_.SetText("ReFlow_Text", CStr(calc.ReFlow));
  form_.SetText("InletFlow_Text", CStr(calc.InletFlow));
  form_.SetText("InletTemp_Text", CStr(calc.InletTemp));
  form_.SetText("SupFlow_Text", CStr(calc.SupFlow));
  form_.SetText("SupTemp_Text", CStr(calc.SupTemp));
  Recalculate();
}

void ReturnAirDialog::OnEvent(const std::string& control, const std::string& event) {
  RetAir_Class& calc = ReturnAirCalc();
  if (event == "Change") {
    if (control == "ExtFlow_Text") {
      ExtFlow_Text_Change();
    } else if (control == "ReFlow_Text") {
      ReFlow_Text_Change();
    } else if (control == "SupFlow_Text") {
      calc.SupFlow = Number("SupFlow_Text");
      Recalculate();
    } else if (control == "ExtTemp_Text") {
      calc.ExtTemp = Number("ExtTemp_Text");
      Recalculate();
    } else if (control == "InletTemp_Text") {
      calc.InletTemp = Number("InletTemp_Text");
      Recalculate();
    } else if (control == "InletFlow_Text") {
      calc.InletFlow = Number("InletFlow_Text");
    } else if (control == "SupTemp_Text") {
      calc.SupTemp = Number("SupTemp_Text");
    } else if (control == "Effency2") {
      Exchanger_Change(2);
    } else if (control == "Effency3") {
      Exchanger_Change(3);
    }
  } else if (event == "Click") {
    if (control == "BeforeVXX_use") {
      Exchanger_Change(2);
    } else if (control == "AfterVXX_use") {
      Exchanger_Change(3);
    } else if (control == "FlowSort_Combo") {
      FlowSort_Combo_Click();
    }
  }
}

void ReturnAirDialog::ExtFlow_Text_Change() {
  if (Number("ReFlow_Text") > Number("ExtFlow_Text")) form_.SetText("ReFlow_Text", form_.Text("ExtFlow_Text"));
  ReturnAirCalc().ExtFlow = Number("ExtFlow_Text");
  Recalculate();
}

void ReturnAirDialog::ReFlow_Text_Change() {
  if (Number("ReFlow_Text") > Number("ExtFlow_Text")) form_.SetText("ExtFlow_Text", form_.Text("ReFlow_Text"));
  ReturnAirCalc().ReFlow = Number("ReFlow_Text");
  Recalculate();
}

void ReturnAirDialog::Exchanger_Change(int exchanger) {
  const bool room = exchanger == 2;
  const char* use = room ? "BeforeVXX_use" : "AfterVXX_use";
  const bool ticked = form_.Value(use) == 1.0;
  if (ticked) (room ? ReturnAirCalc().Efficency2 : ReturnAirCalc().Efficency3) = Number(room ? "Effency2" : "Effency3");
  form_.SetVisible(room ? "VVX_2" : "VVX_3", ticked);
  form_.SetVisible(room ? "TempAfterVXX_2" : "TempAfterVXX_3", ticked);
  form_.SetVisible(room ? "TempBeforeVXX_2" : "TempBeforeVXX_3", ticked);
  Recalculate();
}

void ReturnAirDialog::FlowSort_Combo_Click() {
  const int item = form_.ListIndex("FlowSort_Combo");
  ReturnAirCalc().Flowsort = static_cast<Integer>(item);
  form_.SetCaption("ResLabel", ReturnAirResultText(Efficiency(), false));
  const std::string unit = item >= 0 ? form_.List("FlowSort_Combo", item) : std::string();
  for (const char* label : kRetAirUnitLabels) form_.SetCaption(label, unit);
}

void ReturnAirDialog::Recalculate() {
  RetAir_Class& calc = ReturnAirCalc();
  if (form_.Value("BeforeVXX_use") != 1.0) calc.Efficency2 = 0.0f;
  if (form_.Value("AfterVXX_use") != 1.0) calc.Efficency3 = 0.0f;
  // More return than supply air leaves through the inlet: a negative inlet flow.
  const double inlet = CDbl(NumValue(form_.Text("SupFlow_Text"))) - CDbl(NumValue(form_.Text("ReFlow_Text")));
  form_.SetText("InletFlow_Text", CStr(inlet));
  form_.SetText("SupTemp_Text", Format(calc.TempAfterRecuric(calc.InletTemp, calc.ExtTemp), "0.0"));
  form_.SetCaption("ResLabel", ReturnAirResultText(Efficiency(), true));

  // Supply and extract air that do not balance pass through the building's leaks.
  const Single leak = calc.SupFlow - calc.ExtFlow;
  const bool leaking = std::fabs(leak) > 0.1f;
  if (leaking) form_.SetCaption("OverAirLineText", Format(std::fabs(leak), "0.00"));
  form_.SetVisible("OverAirLine", leaking);
  form_.SetVisible("OverAirLineText", leaking);
  form_.SetVisible("OverAirLineLabel", leaking);
  form_.SetVisible("OverAirLinePos", leaking && leak > 0.0f);
  form_.SetVisible("OverAirLineNeg", leaking && leak < 0.0f);

  // The return flow is left out of the scale.
  Single lowest = 9999.0f;
  for (const Single flow : {calc.ExtFlow, calc.SupFlow, calc.InletFlow, calc.ExtFlowLeft}) {
    const Single size = std::fabs(flow);
    if (size > kRetAirNoFlow && size < lowest) lowest = size;
  }
  const std::array<Single, kRetAirStreams> flows = {calc.ExtFlow, calc.ExtFlowLeft, calc.ReFlow, calc.InletFlow,
                                                    calc.SupFlow};
  for (int s = 0; s < kRetAirStreams; ++s) {
    const bool some = std::fabs(flows[s]) > kRetAirNoFlow;
    form_.SetVisible(kRetAirArrowPos[s], some && flows[s] > 0.0f);
    form_.SetVisible(kRetAirArrowNeg[s], some && flows[s] < 0.0f);
    SetLine(static_cast<ReturnAirStream>(s), std::fabs(flows[s]), lowest);
  }
}

void ReturnAirDialog::SetLine(ReturnAirStream stream, Single flow, Single lowest) {
  const Integer width = ReturnAirLineWidth(flow, lowest);
  lineWidths_[stream] = width;
  form_.SetVisible(kRetAirLineNames[stream], width > 0);
}

bool ReturnAirDialog::Ok_Click(const ReturnAirReceivers& receivers) {
  return ReturnAirHandOver(Efficiency(), receivers);
}

}  // namespace qn7
