#include <string>
#include <utility>

#include "calc/solar_gains.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/climate_dialog_commit.h"
#include "dialogs/hvac/indoor_temp_limits.h"
#include "dialogs/hvac/indoor_temp_order.h"
#include "dialogs/hvac/set_point_colours.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_val_ii_dialog.h"
#include "dialogs/hvac/v_val_ii_load_ok.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kVValIIDetailsTip[] = " Ändra detaljer i ";
constexpr char kVValIIDemandControlTip[] =
    " Väljs Behovstyrd temperatur kommer inblåsningstemperaturen varieras så aktuellt flöde ger rätt kylbehovet, "
    "dock lägst enligt indata.";

// Language texts of the dialog.
constexpr Integer kVValIIHelpText = 0;
constexpr Integer kVValIISystemTips[] = {3374, 3375, 3376, 3377, 3378};
constexpr Integer kVValIIWindowAiringTip = 3379;
constexpr Integer kVValIILowestTip = 3145;
constexpr Integer kVValIIHighestTip = 3146;
constexpr Integer kVValIISetPointTip = 3380;
constexpr Integer kVValIINoSystemText = 3383;
constexpr Integer kVValIINoSystemTitle = 3384;
constexpr Integer kVValIISystemChoiceText = 587;
constexpr Integer kVValIICavCaption = 3385;
constexpr Integer kVValIIVavCaption = 3386;
constexpr Integer kVValIIWaterCooledCaption = 2460;
constexpr Integer kVValIIExhaustAirCaption = 2436;
constexpr Integer kVValIINaturalDraughtCaption = 3991;

// Where the form's button bar sits and how high the form is, with and without the holiday
// column, twips.
constexpr int kVValIIBarTopWithHoliday = 6000;
constexpr int kVValIIHeightWithHoliday = 7455;
constexpr int kVValIIBarTopWithoutHoliday = 3000;
constexpr int kVValIIHeightWithoutHoliday = 4860;

// Stored cooling set points within these bounds mean cooling in use; 999 and -999 mean none.
constexpr Single kVValIICoolingFloor = -899.0f;
constexpr Single kVValIICoolingCeiling = 899.0f;

// The input versions behind the three version buttons.
constexpr Integer kVValIIVersions[] = {2016, 2017, 2018};

std::string VValIILoadName(const char* stem, int column) { return std::string(stem) + "_" + std::to_string(column); }

// A check box shows a stored flag: any non-zero flag, the -1 of a water-borne cooling system
// among them, shows ticked, since a check box holds only 0, 1 and 2.
void VValIISetCheck(FormAccess& form, const ControlId& box, Integer flag) { form.SetValue(box, flag != 0 ? 1 : 0); }
Integer VValIILoadBoxState(Integer flag) { return flag != 0 ? 1 : 0; }

bool VValIITicked(const FormAccess& form, const ControlId& box) { return form.Value(box) == 1; }

std::string VValIIText(Integer n) { return popt().Language().Strings(n); }

// A box's number as its working copy takes it; a number no Single holds leaves the copy as it was.
void VValIITakeBox(const FormAccess& form, const std::string& box, Single& copy) {
  if (const std::optional<Single> v = IndoorTempSingle(form.Text(box))) copy = *v;
}

// The stored highest temperatures and cooling set points of a user day in its column's boxes.
void VValIIShowStoredCooling(FormAccess& form, Integer u) {
  const LvInput& lv = Lv();
  for (Integer p = 1; p <= 2; ++p) {
    form.SetText(SetPointBoxName({u, p, SetPointKind::CoolSet}), CStr(lv.Lv_BörTemp.at(u, p)));
    form.SetText(SetPointBoxName({u, p, SetPointKind::Highest}), CStr(lv.Lv_MaxTillatenTemp.at(u, p)));
  }
}

}  // namespace

// ---- What the OK reads ---------------------------------------------------------------------

SetPointTriples VValIISetPointTriples(const FormAccess& form) {
  SetPointTriples triples;
  for (Integer u = 1; u <= 2; ++u) {
    for (Integer p = 1; p <= 2; ++p) {
      const std::string lowest = SetPointBoxName({u, p, SetPointKind::Lowest});
      const std::string coolSet = SetPointBoxName({u, p, SetPointKind::CoolSet});
      const std::string highest = SetPointBoxName({u, p, SetPointKind::Highest});
      triples(u, p) = {form.Text(lowest),    form.Text(coolSet),    form.Text(highest),
                       form.Visible(lowest), form.Visible(coolSet), form.Visible(highest)};
    }
  }
  return triples;
}

ClimateDialogOkInput VValIIOkInput(VValIIDialog& dialog) {
  const FormAccess& form = dialog.Form();
  ClimateDialogOkInput input;
  input.TVarde = dialog.TVardeMemory;
  input.CoolOn = dialog.CoolOnMemory;
  input.workholi = CInt(form.Value("SplitWorkdayAndHoloday"));
  input.shownUserDay = runTables().USERDAY_I;
  input.changedValues = VValIITicked(form, "ChangedValues");
  for (int u = 1; u <= 2; ++u) {
    input.powerLimits.panelOn[u - 1] = CInt(form.Value(ControlId("PowerLimit", u - 1)));
    const std::string on = VValIILoadName("PowerLimit_On", u);
    const std::string value = VValIILoadName("PowerLimit_Value", u);
    for (int k = 0; k < 3; ++k) {
      input.powerLimits.rowOn[u - 1][k] = CInt(form.Value(ControlId(on, k)));
      input.powerLimits.rowValue[u - 1][k] = form.Text(ControlId(value, k));
    }
  }
  return input;
}

// ---- Load, activation, OK, cancel and closing -----------------------------------------------

void VValIIDialog::Form_Load() {
  PowerLimitShown = 0;
  userDayFound_ = runTables().USERDAY_I;
  runTables().USERDAY_I = 1;
  LoadClimateDialogWork(ClimateDialogKind::VValII);
  const ClimateControlWorkSet& w = ClimateWork();
  const LvInput& lv = Lv();

  VValIISetCheck(form_, "SplitWorkdayAndHoloday", Bl().HVACDAY);
  if (Bv().Bv_Systemval.at(1) == 0) popt().ShowNoClimateSystem = 1;
  const bool showNone = popt().ShowNoClimateSystem == 1;
  form_.SetVisible(ControlId("SYSTEMVAL_1", 0), showNone);
  form_.SetVisible(ControlId("SYSTEMVAL_2", 0), showNone);

  for (Integer u = 1; u <= 2; ++u) {
    for (Integer p = 1; p <= 2; ++p) {
      TVardeMemory(u, TvardeLowest(p)) = CStr(lv.Lv_MinTillatenTemp.at(u, p));
      TVardeMemory(u, TvardeSetPoint(p)) = CStr(lv.Lv_BörTemp.at(u, p));
      TVardeMemory(u, TvardeHighest(p)) = CStr(lv.Lv_MaxTillatenTemp.at(u, p));
    }
  }
  // The per-system memories start from the flags of both user days; the set-point memories of
  // every system from those of system 0.
  for (int s = 0; s <= 10; ++s) {
    for (int d = 1; d <= 2; ++d) {
      CoolDemandBySystem(s, d) = VValIILoadBoxState(w.Blt_AC.at(d));
      CoolDemandNightBySystem(s, d) = VValIILoadBoxState(w.Blt_AC.at(d));
      for (int p = 1; p <= 2; ++p) {
        CoolSetMemory(s, d, p) = CoolSetMemory(0, d, p);
        HighestTempMemory(s, d, p) = HighestTempMemory(0, d, p);
      }
    }
  }

  const bool ben = RegulationCheck().BenVersion > 0.0f;
  form_.SetVisible(ControlId("BEN_Picture", 0), ben);
  form_.SetVisible(ControlId("BEN_Picture", 1), ben);

  VValIISetCheck(form_, "SplitWorkdayAndHoloday", Bl().HVACDAY);
  ShowHolyday(VValIITicked(form_, "SplitWorkdayAndHoloday"));

  FixedArray<bool, 1, 2> cooled{};
  for (Integer u = 1; u <= 2; ++u) {
    const std::string day = VValIILoadName("CoolDemand_Day", u);
    const std::string night = VValIILoadName("CoolDemand_Night", u);
    cooled.at(u) = lv.Lv_BörTemp.at(u, 1) >= kVValIICoolingFloor && lv.Lv_BörTemp.at(u, 2) <= kVValIICoolingCeiling;
    if (cooled.at(u)) {
      // The memories not set below are what the night box and the holiday column show when
      // ticked: a 0 left there would be a set point below the lowest temperature.
      for (int p = 1; p <= 2; ++p) {
        CoolSetMemory(0, u, p) = lv.Lv_MinTillatenTemp.at(u, p) + 1.0f;
        HighestTempMemory(0, u, p) = lv.Lv_MinTillatenTemp.at(u, p) + 1.0f;
      }
      if (u == 1) {
        CoolSetMemory(0, 1, 1) = lv.Lv_MinTillatenTemp.at(1, 1) + 1.0f;
        HighestTempMemory(0, 1, 1) = lv.Lv_MinTillatenTemp.at(1, 2) + 1.0f;
      }
      VValIIShowStoredCooling(form_, u);
      form_.SetValue(day, 1);
      form_.SetValue(night, 1);
    } else {
      form_.SetValue(day, 0);
      OnEvent(day, kNoIndex, "Click");
      form_.SetValue(night, 0);
      OnEvent(night, kNoIndex, "Click");
      for (int p = 1; p <= 2; ++p) {
        CoolSetMemory(0, u, p) = lv.Lv_MinTillatenTemp.at(u, p) + 1.0f;
        HighestTempMemory(0, u, p) = lv.Lv_MinTillatenTemp.at(u, p) + 1.0f;
      }
    }
  }

  for (int n = 1; n <= 2; ++n) {
    const Integer system = Bv().Bv_Systemval.at(n);
    form_.SetValue(ControlId(VValIILoadName("SYSTEMVAL", n), system), -1);
    SelectSystem(n, system);
  }

  // The cooling boxes' click handling above filled the set-point boxes from the memories; the
  // dialog opens with the stored set points all the same.
  for (Integer u = 1; u <= 2; ++u)
    if (cooled.at(u)) VValIIShowStoredCooling(form_, u);
  for (Integer u = 1; u <= 2; ++u)
    for (Integer p = 1; p <= 2; ++p)
      form_.SetText(SetPointBoxName({u, p, SetPointKind::Lowest}), CStr(lv.Lv_MinTillatenTemp.at(u, p)));

  for (int slot = 0; slot <= 7; ++slot) {
    Bl_PowerLimitSaved.at(slot) = StoredPowerLimitFlag(slot);
    Bv_PowerLimitSaved.at(slot) = StoredPowerLimitValue(slot);
  }
  for (int u = 1; u <= 2; ++u) {
    VValIISetCheck(form_, ControlId("PowerLimit", u - 1), StoredPowerLimitFlag(u - 1));
    const std::string on = VValIILoadName("PowerLimit_On", u);
    for (int k = 0; k < 3; ++k) VValIISetCheck(form_, ControlId(on, k), StoredPowerLimitFlag(2 * k + 1 + u));
    OnEvent("PowerLimit", 0, "Click");
  }

  // What the load put into the controls is no edit of the user's.
  form_.SetValue("ChangedValues", 0);
  form_.SetVisible("ChangedValues", false);
}

void VValIIDialog::Form_Activate() {
  TranslateForm(form_, "en");
  TranslateToolTips(form_);
  const ClimateControlWorkSet& w = ClimateWork();
  for (int n = 1; n <= 2; ++n) {
    const std::string option = VValIILoadName("SYSTEMVAL", n);
    form_.SetToolTipText(VValIILoadName("Setting", n),
                         kVValIIDetailsTip + form_.Caption(ControlId(option, w.Bvt_Systemval.at(n))));
  }
  for (int i = 0; i < 5; ++i) {
    std::string tip = VValIIText(kVValIISystemTips[i]);
    if (i == 1) tip += std::string("\n") + kVValIIDemandControlTip;
    form_.SetToolTipText(ControlId("SYSTEMVAL_1", i), tip);
    form_.SetToolTipText(ControlId("SYSTEMVAL_2", i), form_.ToolTipText(ControlId("SYSTEMVAL_1", i)));
  }
  for (int n = 1; n <= 2; ++n) {
    form_.SetToolTipText(VValIILoadName("SettingWindows", n), VValIIText(kVValIIWindowAiringTip));
    form_.SetToolTipText(VValIILoadName("MaxLabel", n), VValIIText(kVValIIHighestTip));
    form_.SetToolTipText(VValIILoadName("SetLabel", n), VValIIText(kVValIISetPointTip));
  }
  form_.SetToolTipText(ControlId("text", 6), VValIIText(kVValIILowestTip));
  form_.SetToolTipText(ControlId("text", 0), VValIIText(kVValIILowestTip));
  form_.SetToolTipText("SystemFrame_1", "");
  host_.SetFormWidth(PowerLimitShown != 0 ? kVValIIWideWidth : kVValIINarrowWidth);
}

void VValIIDialog::Ok_Click() {
  if (!VValIITicked(form_, "ChangedValues")) {
    Beep();
    Cancel_Click();
    return;
  }
  // Both user days are judged before anything is stored, so that a refusal stores nothing.
  if (const std::optional<IndoorTempFailure> failure = FirstSetPointFailure(VValIISetPointTriples(form_))) {
    MsgBox(VValIIText(failure->text), vbOKOnly | vbExclamation);
    return;
  }
  if (!CommitClimateDialog(ClimateDialogKind::VValII, VValIIOkInput(*this))) {
    SetMainWindowPointer(kPointerDefault);
    return;
  }
  runTables().USERDAY_I = 1;
  Cancel_Click();
}

void VValIIDialog::Cancel_Click() {
  host_.Unload();
  SetMainWindowPointer(kPointerDefault);
}

void VValIIDialog::Form_Unload() {
  CavCopies().Ps_VentDialogName = "";
  host_.LockMainWindow(false);
  if (userDayFound_) runTables().USERDAY_I = *std::exchange(userDayFound_, std::nullopt);
}

void VValIIDialog::ChPara_Click() {}

// ---- System choice, details and the holiday column ------------------------------------------

void VValIIDialog::SelectSystem(int column, int system) {
  ClimateControlWorkSet& w = ClimateWork();
  const std::string option = VValIILoadName("SYSTEMVAL", column);
  form_.SetToolTipText(VValIILoadName("Setting", column), kVValIIDetailsTip + form_.Caption(ControlId(option, system)));
  if (system == system_choice::kNaturalDraught && w.Bvt_Systemval.at(column) != system)
    NaturalDraughtWithoutSupportVentilation(w, column);
  w.Bvt_Systemval.at(column) = system;
  if (system == system_choice::kVav) {
    // A VAV system cools both user days by night. Twice: the night boxes' click handling may
    // change the flags between the passes.
    for (int pass = 0; pass < 2; ++pass) {
      if (w.Blt_AC.at(1) == 0) w.Blt_ACnight.at(1) = 1;
      VValIISetCheck(form_, "CoolDemand_Night_1", w.Blt_ACnight.at(1));
      w.Blt_AC.at(1) = 1;
      form_.SetValue("CoolDemand_Night_1", 1);
      if (w.Blt_AC.at(2) == 0) w.Blt_ACnight.at(2) = 1;
      VValIISetCheck(form_, "CoolDemand_Night_2", w.Blt_ACnight.at(2));
      w.Blt_AC.at(2) = 1;
      form_.SetValue("CoolDemand_Night_2", 1);
    }
    // The day box's click handling below shows the night box from these memories.
    for (int s = 0; s <= 5; ++s) {
      CoolDemandNightBySystem(s, 1) = 1;
      CoolDemandNightBySystem(s, 2) = 1;
    }
  }
  const std::string day = VValIILoadName("CoolDemand_Day", column);
  if (system == system_choice::kExhaustAir || system == system_choice::kNaturalDraught) {
    form_.SetValue(day, 0);
    form_.SetEnabled(day, false);
  } else {
    form_.SetEnabled(day, true);
    if (system == system_choice::kVav || system == system_choice::kWaterCooled) form_.SetValue(day, 1);
  }
  OnEvent(day, kNoIndex, "Click");
  MarkEdited();
}

void VValIIDialog::Setting_Click(int column) {
  CoolOnColumn = column;
  OpenSystemDetails(column);
}

void VValIIDialog::OpenSystemDetails(int column) {
  ClimateControlWorkSet& w = ClimateWork();
  const Integer n = column;
  runTables().USERDAY_I = n;
  for (Integer p = 1; p <= 2; ++p) {
    VValIITakeBox(form_, SetPointBoxName({n, p, SetPointKind::Lowest}), w.Lvt_MinTillatenTemp.at(n, p));
    // Exactly 1: the -1 of a water-borne cooling system has no set point of its own here.
    if ((p == 1 ? w.Blt_AC.at(n) : w.Blt_ACnight.at(n)) == 1) {
      VValIITakeBox(form_, SetPointBoxName({n, p, SetPointKind::CoolSet}), w.Lvt_BörTemp.at(n, p));
      VValIITakeBox(form_, SetPointBoxName({n, p, SetPointKind::Highest}), w.Lvt_MaxTillatenTemp.at(n, p));
    } else {
      w.Lvt_BörTemp.at(n, p) = kNoIndoorTempLimit;
      w.Lvt_MaxTillatenTemp.at(n, p) = kNoIndoorTempLimit;
    }
  }
  // V_CAV's load puts the pointer back.
  SetMainWindowPointer(kPointerHourglass);
  SystemSettingsOpening opening;
  if (!VValIITicked(form_, VValIILoadName("CoolDemand_Day", CoolOnColumn))) {
    w.Blt_AC.at(n) = 0;
    opening.hideExplain0 = true;
  }
  const Integer system = w.Bvt_Systemval.at(n);
  switch (system) {
    case system_choice::kNone:
      MsgBox(VValIIText(kVValIINoSystemText) + "\n" + VValIIText(kVValIISystemChoiceText) + CStr(system), vbOKOnly,
             VValIIText(kVValIINoSystemTitle));
      SetMainWindowPointer(kPointerDefault);
      return;
    case system_choice::kCav:
      opening.captionText = kVValIICavCaption;
      break;
    case system_choice::kVav:
      w.Blt_TwoFlow.at(n) = -1;
      opening.explain2 = 1;
      opening.captionText = kVValIIVavCaption;
      break;
    case system_choice::kWaterCooled:
      w.Blt_AC.at(n) = -1;
      opening.explain2 = 0;
      opening.captionText = kVValIIWaterCooledCaption;
      opening.showHideSchema = true;
      break;
    case system_choice::kExhaustAir:
    case system_choice::kNaturalDraught:
      w.Blt_ForcedNightCool.at(n) = 0.0f;
      opening.explain2 = 0;
      opening.captionText = system == system_choice::kExhaustAir ? kVValIIExhaustAirCaption
                                                                  : kVValIINaturalDraughtCaption;
      break;
    default:
      break;
  }
  opening.open = true;
  host_.ShowVCav(opening, "V_VAL_II_" + std::to_string(n));
}

void VValIIDialog::SettingWindows_Click(int) {
  host_.ShowWindowOpening();
  // The window-opening dialog stores into the project at its own OK, which this dialog does not
  // see; only this dialog's OK marks the project changed and recalculates.
  MarkEdited();
}

void VValIIDialog::SplitWorkdayAndHoloday_Click() {
  ShowHolyday(VValIITicked(form_, "SplitWorkdayAndHoloday"));
  form_.SetVisible("PowerLimit_2", VValIITicked(form_, ControlId("PowerLimit", 1)));
  MarkEdited();
}

void VValIIDialog::ShowHolyday(bool show) {
  for (const ControlId& id : {ControlId("DayType", 0), ControlId("DayType", 1), ControlId("SystemFrame_2"),
                              ControlId("PowerLimit_2"), ControlId("TempFrame_2"), ControlId("ShapeRed")})
    form_.SetVisible(id, show);
  host_.SetFormWidth(PowerLimitShown != 0 ? kVValIIWideWidth : kVValIINarrowWidth);
  host_.SetButtonBarTop(show ? kVValIIBarTopWithHoliday : kVValIIBarTopWithoutHoliday);
  host_.SetFormHeight(show ? kVValIIHeightWithHoliday : kVValIIHeightWithoutHoliday);
}

// ---- Help, input version, solar load --------------------------------------------------------

void VValIIDialog::hlp_Click(int) { ShowInfobox(VValIIText(kVValIIHelpText)); }

void VValIIDialog::ShowHelp(int dagTyp, const std::string&, int index) {
  Help_DagTyp = static_cast<Integer>(dagTyp);
  Help_Button = 0;
  Help_Index = static_cast<Integer>(index);
}

void VValIIDialog::Command_2018_Click(int index) {
  if (index < 0 || index > 2) return;
  appState().VentDialogVersion = kVValIIVersions[index];
  host_.Unload();
  ProcessPendingEvents();
  host_.OpenVentDialog();
}

void VValIIDialog::Sollast_Click() {
  const bool on = VValIITicked(form_, "Sollast");
  Bl().SOLBELASTNING = on ? kTrue16 : kFalse16;
  if (on) {
    BusyPointer busy;
    CalcSolarGains();
    return;
  }
  constexpr int kSolarGain = 4;
  const Integer u = runTables().USERDAY_I;
  GainsByClass& gains = balanceTables().Lv_PowerSet;
  for (int dp = 1; dp <= 2; ++dp)
    for (int c = kClassMin; c <= kClassMax; ++c) gains.at(u, kSolarGain, dp, c) = 0.0f;
}

// ---- What V_CAV asks of its opener ----------------------------------------------------------

bool VValIIDialog::DaySplitOn() const { return VValIITicked(form_, "SplitWorkdayAndHoloday"); }

bool VValIIDialog::CoolingRequirementOn() const {
  return form_.Value(VValIILoadName("CoolDemand_Day", CoolOnColumn)) != 0;
}

Single VValIIDialog::LowestDayTemperature() const {
  Single lowest = ClimateWork().Lvt_MinTillatenTemp.at(CoolOnColumn, 1);
  VValIITakeBox(form_, SetPointBoxName({static_cast<Integer>(CoolOnColumn), 1, SetPointKind::Lowest}), lowest);
  return lowest;
}

FormAccess* VValIIDialog::DesignFlowForm() {
  // V_CAV reads the highest day temperature as the box tvarde(1) of its opener; without cooling
  // by day there is none (999). One dialog of this kind is open at a time.
  static MapFormAccess designFlow(kVValIIFormName);
  if (!designFlow.HasControl(ControlId("tvarde", 1))) designFlow.Add("tvarde", "TextBox", 1);
  const bool cooling = CoolingRequirementOn();
  designFlow.At(ControlId("tvarde", 1)).text =
      cooling ? form_.Text(VValIILoadName("Temp_Highest_Day", CoolOnColumn)) : CStr(kNoIndoorTempLimit);
  return &designFlow;
}

void VValIIDialog::MarkEdited() {
  form_.SetVisible("ChangedValues", true);
  form_.SetValue("ChangedValues", 1);
}

void VValIIDialog::SetOpenerEnabled(bool enabled) { host_.SetEnabled(enabled); }

}  // namespace qn7
