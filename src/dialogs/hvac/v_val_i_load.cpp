#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "calc/solar_gains.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/climate_dialog_commit.h"
#include "dialogs/hvac/climate_system_dialog_fill.h"
#include "dialogs/hvac/climate_system_library.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_val_i_dialog.h"
#include "dialogs/hvac/v_val_i_load_units.h"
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
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr const char* kVValIDialogName = "V_VAL";
constexpr const char* kVValIWeekday = "Vardag";
constexpr const char* kVValIHoliday = "Helgdag";
constexpr const char* kVValIOn = "22";
constexpr const char* kVValINoCooling = "999";
constexpr const char* kVValINoHeating = "-999";
constexpr const char* kVValIWarning =
    "Parametrar för systemet är ändrade!\rOm du vill återgå till tidigare system måste du gå ur denna meny med "
    "avbryt!";
constexpr const char* kVValIWarningEnglish =
    "The system's parameters are changed!\rTo go back to the earlier system, leave this menu with Cancel!";
constexpr const char* kVValIFileQuestion = "Vill du byta till system på filen ";
constexpr const char* kVValIFileTitle = "System från fil";
constexpr const char* kVValIAutoSupplyHelp =
    " Väljs Behovstyrd temperatur kommer inblåsningstemperaturen varieras så aktuellt flöde ger rätt kylbehovet, "
    "dock lägst enligt indata.";
constexpr int kVValIWidthTwips = 11010;
constexpr int kVValIHeightTwips = 6195;

// The label of the lowest-allowed row, with and without the cooling rows beside it.
constexpr Integer kVValIHeatRowText = 3127;
constexpr Integer kVValIHeatRowAloneText = 3141;
constexpr Integer kVValIHeatLimitText = 3373;
constexpr Integer kVValIAiringUsedText = 3264;
constexpr Integer kVValIAiringText = 3253;
// The help texts of hlp(0..10).
constexpr Integer kVValIHelpTexts[11] = {3374, 3375, 3376, 3377, 3378, 3379, 3145, 3146, 0, 0, 3380};
constexpr int kVValIAutoSupplyHelpButton = 1;

constexpr std::int32_t kVValIAiringColour = 0x0080C0FF;
constexpr std::int32_t kVValIButtonFace = static_cast<std::int32_t>(0x8000000F);

// At or above this a highest allowed temperature is no cooling requirement; at or below the
// second a set point is not used; above the third a lowest allowed temperature is a heating
// requirement; exactly the fourth shuts the help of the VAV and water-cooled options.
constexpr Single kVValINoCoolingLimit = 100.0f;
constexpr Single kVValISetPointUnused = -900.0f;
constexpr Single kVValIHeatingUnused = -100.0f;
constexpr Single kVValINoVavOptions = 1000.0f;
constexpr double kVValISelected = -1.0;
constexpr int kVValIPowerBoxes = 4;
constexpr const char* kVValIPowerControls[kVValIPowerBoxes] = {"komcool", "dimcool", "dimheat", "ventcool"};
constexpr int kVValIUnitLabels = 5;

ControlId VValITv(int i) { return ControlId("tvarde", i); }

std::string VValIText(Integer n) { return popt().Language().Strings(n); }

void VValIShowAll(FormAccess& f, std::initializer_list<ControlId> ids, bool visible) {
  for (const ControlId& id : ids) f.SetVisible(id, visible);
}

ControlId VValIPowerControl(int box) {
  return box == 0 ? ControlId(kVValIPowerControls[0], 0) : ControlId(kVValIPowerControls[box]);
}

// Boxes show their text, labels their caption.
std::string VValIShownText(FormAccess& f, const ControlId& id) {
  return KindHasProperty(f.Kind(id), ControlProperty::Text) ? f.Text(id) : f.Caption(id);
}

void VValIShow(FormAccess& f, const ControlId& id, const std::string& text) {
  if (KindHasProperty(f.Kind(id), ControlProperty::Text))
    f.SetText(id, text);
  else
    f.SetCaption(id, text);
}

bool VValICoolingRequirement(const ClimateControlWorkSet& w, int u) {
  return w.Lvt_MaxTillatenTemp.at(u, 1) < kVValINoCoolingLimit && w.Lvt_MaxTillatenTemp.at(u, 2) < kVValINoCoolingLimit;
}

double VValIReadPower(const std::string& text) {
  try {
    return TextToDouble(text);
  } catch (const RuntimeError&) {
    return HUGE_VAL;
  }
}

// SystemFromFile(0) and iMemoryFiles anew from the library folder, in the same order.
void VValIRelist(VValIDialog& dialog) {
  const ControlId list("SystemFromFile", 0);
  dialog.Form().Clear(list);
  dialog.iMemoryFiles = ClimateLibraryFiles();
  for (const std::string& name : dialog.iMemoryFiles) dialog.Form().AddItem(list, name);
}

// A power box shows `kw` (its text in kW `kwText`) in the unit chosen, and keeps it exact.
void VValIShowPower(VValIDialog& dialog, int box, double kw, const std::string& kwText) {
  VValIDialog::PowerEntry& entry = dialog.iPowerEntries[static_cast<std::size_t>(box)];
  entry.value = kw;
  entry.unit = kPowerKilowatt;
  entry.baseText = kwText;
  const double area = Bv().Bv_Totalyta;
  const bool convert = dialog.iPowerUnit != kPowerKilowatt && area > 0.0 && std::isfinite(area);
  entry.shown = convert ? PowerTenthText(ConvertPower(kw, kPowerKilowatt, dialog.iPowerUnit, area)) : kwText;
  VValIShow(dialog.Form(), VValIPowerControl(box), entry.shown);
}

// The cooling power limit of the user day and the design powers of the last run. The
// ventilation's line is the part of the cooling the supply air gives, so never above its whole.
void VValIShowPowers(VValIDialog& dialog) {
  const Single limit = ClimateWork().Bvt_Komcool[runTables().USERDAY_I];
  VValIShowPower(dialog, 0, limit, CStr(limit));
  const RunDesignPowers run = LastRunDesignPowers();
  VValIShowPower(dialog, 1, run.cooling, DesignPowerText(run.cooling));
  VValIShowPower(dialog, 2, run.heating, DesignPowerText(run.heating));
  VValIShowPower(dialog, 3, run.coolingByAir, DesignPowerText(run.coolingByAir));
}

// The user days' system copies taken anew once the handlers the opening ran are done: the air
// conditioning, the system type and the hygienic flows they set are the project's again. The
// highest temperatures and the first supply-air rule the type's click set, and a cooling limit
// the cooling box set, stay as they left them.
void VValITakeUserDays(VValIDialog& dialog) {
  ClimateControlWorkSet& w = ClimateWork();
  const auto highest = w.Lvt_MaxTillatenTemp;
  const auto supplyRule = w.Bvt_DiffrentInAirTemp;
  const auto limit = w.Bvt_Komcool;
  LoadClimateDialogWork(ClimateDialogKind::VValI);
  w.Lvt_MaxTillatenTemp = highest;
  w.Bvt_DiffrentInAirTemp = supplyRule;
  w.Bvt_Komcool = limit;
  for (int d = 1; d <= 2; ++d) dialog.iIngångsvärde_Blt_UserFlowSel[d] = w.Blt_UserFlowSel[d];
}

// After a library load: the fill shows user day 1's day boxes; the night boxes, the page and the
// dialog's own memories of both user days follow the set as the opening takes them.
void VValIRefillFromWorkSet(VValIDialog& dialog) {
  FillClimateSystemDialog(dialog.Form(), [&dialog] { dialog.CollaVadring(); });
  // The fill writes kW and may have set a cooling limit after writing it.
  VValIShowPowers(dialog);
  FormAccess& f = dialog.Form();
  const ClimateControlWorkSet& w = ClimateWork();
  dialog.WeekType = 1;
  const bool cool = f.Value("coolon") == 1.0;
  for (int d = 1; d <= 2; ++d) {
    const bool dayCool = d == 1 ? cool : VValICoolingRequirement(w, d);
    dialog.iMemory_TVarde.at(d, 0) = CStr(w.Lvt_MinTillatenTemp.at(d, 1));
    dialog.iMemory_TVarde.at(d, 10) = CStr(w.Lvt_MinTillatenTemp.at(d, 2));
    dialog.iMemory_TVarde.at(d, 2) = CStr(w.Lvt_BörTemp.at(d, 1));
    dialog.iMemory_TVarde.at(d, 12) = CStr(w.Lvt_BörTemp.at(d, 2));
    dialog.iMemory_TVarde.at(d, 1) = dayCool ? CStr(w.Lvt_MaxTillatenTemp.at(d, 1)) : kVValINoCooling;
    dialog.iMemory_TVarde.at(d, 11) = dayCool ? CStr(w.Lvt_MaxTillatenTemp.at(d, 2)) : kVValINoCooling;
    dialog.iMemory_CoolOn[d] = dayCool ? 1 : 0;
    dialog.iMemory_HeatOn[d] = 1;
  }
  for (int k : {0, 1, 2}) {
    f.SetText(VValITv(k), dialog.iMemory_TVarde.at(1, k));
    f.SetText(VValITv(k + 10), dialog.iMemory_TVarde.at(1, k + 10));
    f.SetVisible(VValITv(k + 10), f.Visible(VValITv(k)));
  }
  dialog.DayTypeText[1] = f.Value("workholi") == 1.0 ? CaptionByLanguage(kVValIWeekday, "Workday") : "";
  dialog.DayTypeText[2] = CaptionByLanguage(kVValIHoliday, "Holiday");
  f.SetCaption("HelgVarL", dialog.DayTypeText[dialog.WeekType]);
}

}  // namespace

// ---- Opening and closing ------------------------------------------------------------------------

void VValIDialog::Form_Load() {
  FormAccess& f = form_;
  ClimateControlWorkSet& w = ClimateWork();
  Integer& userDay = runTables().USERDAY_I;
  userDayFound_ = userDay;

  f.SetVisible("BEN_Picture", RegulationCheck().BEN.Active());
  Activated = 0;
  userDay = 1;
  UseMenu = 0;
  // Every copy of both user days at once, `sett` with them, before any handler may read one.
  LoadClimateDialogWork(ClimateDialogKind::VValI);
  UseMenu = 1;

  VValIRelist(*this);

  WeekType = 1;
  const bool split = Bl().HVACDAY != 0;
  f.SetValue("workholi", split ? 1.0 : 0.0);

  userDay = 1;
  WeekType = 1;
  const int u = userDay;
  ProgramSettings& settings = popt();
  if (Bv().Bv_Systemval[u] == 0) settings.ShowNoClimateSystem = 1;
  VValIShowAll(f, {ControlId("SYSTEMVAL", 0), ControlId("hlp", 0)}, settings.ShowNoClimateSystem == 1);

  host_.LockMainWindow(true);

  f.SetValue("Sollast", SolarLoadOn() ? 1.0 : 0.0);

  const bool daySetPoint = w.Lvt_BörTemp.at(u, 1) > kVValISetPointUnused;
  const bool nightSetPoint = w.Lvt_BörTemp.at(u, 2) > kVValISetPointUnused;
  f.SetValue(ControlId("Setpoint_on", 0), daySetPoint && nightSetPoint ? kVValISelected : 0.0);
  f.SetVisible(ControlId("so", 0), daySetPoint && nightSetPoint);
  f.SetVisible(VValITv(2), daySetPoint);
  f.SetVisible(VValITv(12), nightSetPoint);

  for (int d = 1; d <= 2; ++d) {
    iMemory_TVarde.at(d, 0) = CStr(w.Lvt_MinTillatenTemp.at(d, 1));
    iMemory_TVarde.at(d, 10) = CStr(w.Lvt_MinTillatenTemp.at(d, 2));
    iMemory_TVarde.at(d, 2) = CStr(w.Lvt_BörTemp.at(d, 1));
    iMemory_TVarde.at(d, 12) = CStr(w.Lvt_BörTemp.at(d, 2));
    iMemory_TVarde.at(d, 1) = CStr(w.Lvt_MaxTillatenTemp.at(d, 1));
    iMemory_TVarde.at(d, 11) = CStr(w.Lvt_MaxTillatenTemp.at(d, 2));
  }

  DayTypeText[1] = split ? CaptionByLanguage(kVValIWeekday, "Workday") : "";
  DayTypeText[2] = CaptionByLanguage(kVValIHoliday, "Holiday");

  f.SetText(VValITv(0), CStr(w.Lvt_MinTillatenTemp.at(u, 1)));
  f.SetText(VValITv(10), CStr(w.Lvt_MinTillatenTemp.at(u, 2)));
  f.SetValue("heaton", w.Lvt_MinTillatenTemp.at(u, 1) > kVValIHeatingUnused ? 1.0 : 0.0);
  f.SetText(VValITv(2), CStr(w.Lvt_BörTemp.at(u, 1)));
  f.SetText(VValITv(12), CStr(w.Lvt_BörTemp.at(u, 2)));

  if (VValICoolingRequirement(w, 2)) {
    iMemory_CoolOn[2] = 1;
  } else {
    iMemory_CoolOn[2] = 0;
    iMemory_TVarde.at(2, 1) = kVValINoCooling;
    iMemory_TVarde.at(2, 11) = kVValINoCooling;
  }
  // Setting coolon runs its handler first; the texts written after it are the ones that stay.
  const bool cool = VValICoolingRequirement(w, 1);
  iMemory_CoolOn[1] = cool ? 1 : 0;
  f.SetValue("coolon", cool ? 1.0 : 0.0);
  VValIShowAll(f, {ControlId("hlp", 7), VValITv(1), VValITv(11), ControlId("so", 2), "MaxLabel", "SetLabel"}, cool);
  const std::string dayMax = cool ? CStr(w.Lvt_MaxTillatenTemp.at(1, 1)) : kVValINoCooling;
  const std::string nightMax = cool ? CStr(w.Lvt_MaxTillatenTemp.at(1, 2)) : kVValINoCooling;
  f.SetText(VValITv(1), dayMax);
  f.SetText(VValITv(11), nightMax);
  iMemory_TVarde.at(1, 1) = dayMax;
  iMemory_TVarde.at(1, 11) = nightMax;

  iMemory_HeatOn[1] = 1;
  iMemory_HeatOn[2] = 1;
  for (int i = 0; i <= 3; ++i) f.SetValue(ControlId("SYSTEMVAL", i), 0.0);
  const Integer system = Bv().Bv_Systemval[u];
  f.SetValue(ControlId("SYSTEMVAL", system >= 1 && system <= 5 ? system : 0), kVValISelected);
  // The project's value: the type's click has just put the boxes' "999" into the copy.
  if (Lv().Lv_MaxTillatenTemp.at(u, 1) == kVValINoVavOptions) {
    f.SetEnabled(ControlId("hlp", 2), false);
    f.SetEnabled(ControlId("hlp", 3), false);
  }

  VValITakeUserDays(*this);

  // The copy, not the project: switching cooling on without a system may have set it to 100.
  iPowerUnit = f.Value(ControlId("sort", 0)) != 0.0 ? kPowerPerArea : kPowerKilowatt;
  VValIShowPowers(*this);

  if (f.Value("coolon") != 1.0)
    VValIShowAll(f,
                 {ControlId("Setpoint_on", 0), ControlId("Setpoint_on", 1), ControlId("so", 0), ControlId("hlp", 10),
                  VValITv(2), VValITv(12)},
                 false);

  SetMainWindowPointer(kPointerDefault);
  UseMenu = -1;
}

void VValIDialog::Form_Activate() {
  CavCopies().Ps_VentDialogName = kVValIDialogName;
  TranslateForm(form_, "en");
  const RunDesignPowers run = LastRunDesignPowers();
  VValIShowPower(*this, 3, run.coolingByAir, DesignPowerText(run.coolingByAir));
  host_.CenterInMainWindow(kVValIWidthTwips, kVValIHeightTwips);
  CollaVadring();
  Activated = -1;
  workholi_Click();
  form_.SetCaption("FrameOfWarning_Label", CaptionByLanguage(kVValIWarning, kVValIWarningEnglish));
  form_.SetVisible(ControlId("Command_2018", 1), true);
  form_.SetVisible(ControlId("Command_2018", 2), true);
}

void VValIDialog::Form_Unload() {
  CavCopies().Ps_VentDialogName.clear();
  host_.LockMainWindow(false);
  if (userDayFound_) runTables().USERDAY_I = *std::exchange(userDayFound_, std::nullopt);
}

void VValIDialog::Cancel_Click() {
  host_.Unload();
  SetMainWindowPointer(kPointerDefault);
}

void VValIDialog::Command_2018_Click(int index) {
  // "2017", "2018" and "2018 II".
  constexpr Integer kVersions[3] = {2016, 2017, 2018};
  if (index < 0 || index > 2) return;
  appState().VentDialogVersion = kVersions[index];
  host_.Unload();
  ProcessPendingEvents();
  host_.OpenVentDialog();
}

// ---- Requirement switches, options and help -----------------------------------------------------

void VValIDialog::coolon_Click() {
  if (UseMenu == 0) return;
  ProcessPendingEvents();
  FormAccess& f = form_;
  ClimateControlWorkSet& w = ClimateWork();
  const int u = runTables().USERDAY_I;
  const double value = f.Value("coolon");
  iMemory_CoolOn[u] = static_cast<Integer>(value);
  if (value == 1.0) {
    VValIShowAll(f, {VValITv(1), VValITv(11), ControlId("so", 2)}, true);
    f.SetText(VValITv(1), kVValIOn);
    f.SetText(VValITv(11), kVValIOn);
    f.SetVisible(ControlId("hlp", 7), true);
    // The limit set reaches the box OK stores.
    if (EnsureCoolingLimitWithoutSystem(u)) VValIShowPower(*this, 0, w.Bvt_Komcool[u], CStr(w.Bvt_Komcool[u]));
    VValIShowAll(f, {"SetLabel", "MaxLabel", VValITv(2), VValITv(12), ControlId("so", 0), ControlId("hlp", 10)}, true);
    w.Blt_AC[u] = 1;
    w.Blt_ACnight[u] = 1;
  } else {
    VValIShowAll(f, {VValITv(1), VValITv(11), ControlId("so", 2)}, false);
    f.SetText(VValITv(1), kVValINoCooling);
    f.SetText(VValITv(11), kVValINoCooling);
    f.SetValue(ControlId("Setpoint_on", 1), kVValISelected);
    VValIShowAll(f, {VValITv(2), VValITv(12), ControlId("so", 0), ControlId("hlp", 10)}, false);
    w.Blt_AC[u] = 0;
    w.Blt_ACnight[u] = 0;
    VValIShowAll(f, {"SetLabel", "MaxLabel"}, false);
  }
}

void VValIDialog::heaton_GotFocus() {
  FormAccess& f = form_;
  const ControlId label("text", 6);
  if (f.Value("heaton") == 1.0) {
    f.SetVisible(label, true);
    f.SetCaption(label, VValIText(f.Value("coolon") == 1.0 ? kVValIHeatRowText : kVValIHeatRowAloneText));
    f.SetVisible(VValITv(0), true);
    f.SetText(VValITv(0), kVValIOn);
    f.SetVisible(VValITv(10), true);
    f.SetText(VValITv(10), kVValIOn);
  } else {
    f.SetVisible(label, false);
    VValIShowAll(f, {VValITv(0), VValITv(10)}, false);
    f.SetText(VValITv(0), kVValINoHeating);
    f.SetText(VValITv(10), kVValINoHeating);
  }
}

void VValIDialog::HeatLimit_Click() {
  // Clearing the box clicks it again; that click has nothing to refuse.
  if (form_.Value("HeatLimit") == 0.0) return;
  form_.SetValue("HeatLimit", 0.0);
  ShowInfobox(VValIText(kVValIHeatLimitText));
}

void VValIDialog::AuxCool_Click() {}

void VValIDialog::ChPara_Click() {}

void VValIDialog::extrem_knapp_Click() { host_.ShowWindowOpening(); }

void VValIDialog::CollaVadring() {
  const auto& opening = Bv().Fönsteröppningar.Öppningsgr;
  double sum = 0.0;
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 1; ++j) sum += std::fabs(static_cast<double>(opening.at(i, j)));
  const bool used = sum > 0.0;
  form_.SetCaption("extrem_knapp", VValIText(used ? kVValIAiringUsedText : kVValIAiringText));
  form_.SetBackColor("extrem_knapp", used ? kVValIAiringColour : kVValIButtonFace);
}

void VValIDialog::hlp_Click(int index) {
  if (index < 0 || index > 10) return;
  std::string text = VValIText(kVValIHelpTexts[index]);
  if (index == kVValIAutoSupplyHelpButton) text += std::string("\n") + kVValIAutoSupplyHelp;
  ShowInfobox(text);
}

// ---- Power units, set-point mode, temperature boxes, solar load, library -----------------------

void VValIDialog::Sort_Click(int index) {
  if (index != kPowerPerArea && index != kPowerKilowatt) return;
  FormAccess& f = form_;
  // The toolkit clicks the option left as well; only the one chosen converts.
  if (f.Value(ControlId("sort", index)) == 0.0) return;
  const double area = Bv().Bv_Totalyta;
  if (!(area > 0.0) || !std::isfinite(area)) {
    // Without a floor area there is nothing to convert with: the unit shown stays chosen.
    if (index != iPowerUnit) f.SetValue(ControlId("sort", iPowerUnit), kVValISelected);
    return;
  }
  if (index == iPowerUnit) return;
  for (int box = 0; box < kVValIPowerBoxes; ++box) {
    PowerEntry& entry = iPowerEntries[static_cast<std::size_t>(box)];
    const ControlId id = VValIPowerControl(box);
    const std::string now = VValIShownText(f, id);
    if (now != entry.shown) {  // typed since it was shown
      entry.value = VValIReadPower(now);
      entry.unit = iPowerUnit;
      entry.baseText = now;
    }
    entry.shown = entry.unit == index ? entry.baseText
                                      : PowerTenthText(ConvertPower(entry.value, entry.unit, index, area));
    VValIShow(f, id, entry.shown);
  }
  for (int i = 0; i < kVValIUnitLabels; ++i) f.SetCaption(ControlId("sorttext", i), index == kPowerPerArea ? "W/m²" : "kW");
  iPowerUnit = index;
}

void VValIDialog::Setpoint_on_Click(int index) {
  if (UseMenu == 0) return;
  FormAccess& f = form_;
  if (f.Value(ControlId("Setpoint_on", index)) == 0.0) return;
  if (index == 1) {
    VValIShowAll(f, {VValITv(2), VValITv(12), ControlId("so", 0)}, false);
  } else if (index == 0) {
    VValIShowAll(f, {ControlId("hlp", 10), VValITv(2), VValITv(12), ControlId("so", 0)}, true);
  }
}

void VValIDialog::tvarde_Change(int index) {
  if (UseMenu == 0) return;
  if (index < 0 || index > 12) return;
  FormAccess& f = form_;
  if (index == 0 || index == 10) {
    if (!f.Visible(VValITv(2))) {
      f.SetText(VValITv(2), kVValINoCooling);
      f.SetText(VValITv(12), kVValINoCooling);
    }
    if (!f.Visible(VValITv(1))) {
      f.SetText(VValITv(1), kVValINoCooling);
      f.SetText(VValITv(11), kVValINoCooling);
    }
  }
  iMemory_TVarde.at(WeekType, index) = f.Text(VValITv(index));
  appState().Ps_InputTouched = true;
}

void VValIDialog::Sollast_Click() { SwitchSolarLoad(form_.Value("Sollast") == 1.0); }

void VValIDialog::SystemFromFile_Click(int index) {
  if (index != 0) return;
  const int chosen = form_.ListIndex(ControlId("SystemFromFile", 0));
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= iMemoryFiles.size()) return;
  const std::string name = iMemoryFiles[static_cast<std::size_t>(chosen)];
  if (MsgBox(CaptionByLanguage(kVValIFileQuestion, "Do you want to change to the system of the file ") + name, vbYesNo,
             CaptionByLanguage(kVValIFileTitle, "System from file")) != vbYes)
    return;
  // Loaded with the change handlers still, as "Hämta" loads: the cooling handler would otherwise
  // rewrite the air-conditioning copies just read.
  const Integer before = UseMenu;
  UseMenu = 0;
  if (LoadClimateLibraryEntry(name, &form_)) VValIRefillFromWorkSet(*this);
  UseMenu = before;
}

void VValIDialog::Adm_Click(int index) {
  ClimateLibraryOutcome outcome = ClimateLibraryOutcome::Cancelled;
  if (index == 0) {
    outcome = SaveClimateSystemToLibrary(static_cast<Integer>(form_.Value("workholi")));
  } else if (index == 1) {
    const Integer before = UseMenu;
    UseMenu = 0;
    outcome = LoadClimateSystemFromLibrary(&form_);
    if (outcome == ClimateLibraryOutcome::Done) {
      VValIRefillFromWorkSet(*this);
      UseMenu = 1;
    } else {
      UseMenu = before;
    }
  } else {
    return;
  }
  if (outcome != ClimateLibraryOutcome::Cancelled) VValIRelist(*this);
}

double CoolingLimitKilowatt(VValIDialog& dialog) {
  const VValIDialog::PowerEntry& entry = dialog.iPowerEntries[0];
  const std::string now = dialog.Form().Text(VValIPowerControl(0));
  double value = entry.value;
  Integer unit = entry.unit;
  if (now != entry.shown) {  // typed since it was shown
    value = VValIReadPower(now);
    unit = dialog.iPowerUnit;
  }
  const double area = Bv().Bv_Totalyta;
  if (unit == kPowerKilowatt || !(area > 0.0) || !std::isfinite(area)) return value;
  return ConvertPower(value, unit, kPowerKilowatt, area);
}

}  // namespace qn7
