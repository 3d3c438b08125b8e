/*
 * Writes the climate-control working set out to the dialog's controls and text memories, always
 * showing user day 1. Visibility by system type comes first, then temperatures, the system option
 * and the powers of the last run. The cooling tick is set from the highest temperature and later
 * read back to decide which boxes and options stay available, so that order matters. Sentinel
 * temperatures stand for "not used" throughout, and the comparisons with them decide the ticks and
 * the shown texts.
 */
#include "dialogs/hvac/climate_system_dialog_fill.h"

#include <string>

#include "runtime/convert.h"
#include "runtime/variant.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_val_i_load_units.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/lv_input.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr const char* kClimateTempMenu = "MNUDiagramtyp_Klimat_Temp";
constexpr const char* kEnergyMenu = "MNUHelp_ShowEnergy";
constexpr Integer kNoSystemText = 3381;
// At or above this the highest indoor temperature sets no cooling requirement; exactly this
// second value shuts the VAV and water-cooled options.
constexpr Single kNoCoolingLimit = 100.0f;
constexpr Single kNoSystemOptionsLimit = 999.0f;
constexpr Single kSetPointUnused = -900.0f;
constexpr Single kHeatingUnused = -100.0f;
constexpr double kOptionSelected = -1.0;
constexpr int kWeekType = 1;

std::string Text(Integer n) { return popt().Language().Strings(n); }

// Labels show their caption, boxes their text.
void Show(FormAccess& f, const ControlId& id, const std::string& text) {
  if (KindHasProperty(f.Kind(id), ControlProperty::Text))
    f.SetText(id, text);
  else
    f.SetCaption(id, text);
}

void ShowMenus(bool climateTempEnabled, bool energyVisible) {
  FormAccess* main = Forms().Find(kMainWindowFormName);
  // Without an open main window there are no menus to adjust, and a menu it lacks is skipped.
  if (!main) return;
  if (main->HasControl(kClimateTempMenu)) main->SetEnabled(kClimateTempMenu, climateTempEnabled);
  if (main->HasControl(kEnergyMenu)) main->SetVisible(kEnergyMenu, energyVisible);
}

void ShowAll(FormAccess& f, std::initializer_list<ControlId> ids, bool visible) {
  for (const ControlId& id : ids) f.SetVisible(id, visible);
}

// A selected option holds -1, not 1, so the test is for anything but zero.
bool Selected(FormAccess& f, int option) { return f.Value(ControlId("SYSTEMVAL", option)) != 0.0; }

void Select(FormAccess& f, int option) {
  // Options the dialog lacks are skipped here, but the chosen one is set unchecked below and must
  // exist.
  for (int i = 0; i <= 5; ++i)
    if (i != option && f.HasControl(ControlId("SYSTEMVAL", i))) f.SetValue(ControlId("SYSTEMVAL", i), 0.0);
  f.SetValue(ControlId("SYSTEMVAL", option), kOptionSelected);
}

void ShowBySystemType(FormAccess& f, ClimateControlWorkSet& w) {
  const Integer system = w.Bvt_Systemval[kWeekType];
  const ControlId workMode("WorkMode", 0);
  const ControlId help5("hlp", 5);
  // Only types 0 to 5 are handled; with another value the controls keep their present state.
  switch (system) {
    case 0:
      f.SetVisible(workMode, false);
      ShowMenus(false, false);
      if (CDbl(NumValue(f.Text(ControlId("komcool", 0)))) == 0.0) AskOkForm(Text(kNoSystemText));
      ShowAll(f, {"extrem_knapp", help5}, false);
      w.Bvt_DiffrentInAirTemp.at(0, kWeekType) = false;
      w.Bvt_DiffrentInAirTemp.at(1, kWeekType) = false;
      f.SetEnabled("coolon", true);
      break;
    case 1:
    case 2:
    case 3:
      f.SetVisible(workMode, true);
      ShowMenus(true, system != 3);
      ShowAll(f, {"extrem_knapp", help5}, false);
      f.SetEnabled("coolon", true);
      break;
    case 4:
    case 5:
      f.SetVisible(workMode, true);
      ShowMenus(false, false);
      ShowAll(f, {ControlId("tvarde", 1), ControlId("so", 2)}, false);
      ShowAll(f, {"extrem_knapp", help5}, true);
      f.SetEnabled("coolon", false);
      break;
    default:
      break;
  }
}

}  // namespace

void FillClimateSystemDialog(FormAccess& f, const std::function<void()>& windowAiring) {
  ClimateControlWorkSet& w = ClimateWork();
  ShowBySystemType(f, w);

  runTables().USERDAY_I = kWeekType;
  const int u = kWeekType;
  ProgramSettings& settings = popt();
  // The project's stored system type decides here, not the working copy. The setting is only
  // switched on, so the "no system" option stays visible once a project without a system has been
  // shown.
  if (Bv().Bv_Systemval[u] == 0) settings.ShowNoClimateSystem = 1;
  ShowAll(f, {ControlId("SYSTEMVAL", 0), ControlId("hlp", 0)}, settings.ShowNoClimateSystem == 1);

  // The comparison is strict: exactly -900 already means that no set point is used, while 21 ticks
  // the box and shows its controls.
  const bool setPoint = w.Lvt_BörTemp.at(u, 1) > kSetPointUnused;
  f.SetValue(ControlId("Setpoint_on", 0), setPoint ? 1.0 : 0.0);
  ShowAll(f, {ControlId("tvarde", 2), ControlId("so", 0)}, setPoint);

  // The memories are filled for both user days, although the controls below show user day 1 only.
  for (int week = 1; week <= 2; ++week) {
    w.MemorySet_TVarde.at(week, 0) = CStr(w.Lvt_MinTillatenTemp.at(week, 1));
    w.MemorySet_TVarde.at(week, 1) = CStr(w.Lvt_BörTemp.at(week, 1));
    w.MemorySet_TVarde.at(week, 2) = CStr(w.Lvt_MaxTillatenTemp.at(week, 1));
  }
  f.SetText(ControlId("tvarde", 0), CStr(w.Lvt_MinTillatenTemp.at(u, 1)));
  // A lowest temperature of -100 or below clears the heating tick; 20 sets it.
  f.SetValue("heaton", w.Lvt_MinTillatenTemp.at(u, 1) > kHeatingUnused ? 1.0 : 0.0);
  f.SetText(ControlId("tvarde", 2), CStr(w.Lvt_BörTemp.at(u, 1)));

  // A highest temperature of 27 gives the flag 1 and the text "27"; 100 or more gives 0 and "999",
  // whatever number is stored. User day 1 follows the same rule below and also drives the
  // controls.
  const bool cool2 = w.Lvt_MaxTillatenTemp.at(2, 1) < kNoCoolingLimit;
  w.MemorySet_CoolOn[2] = cool2 ? 1 : 0;
  w.MemorySet_TVarde.at(2, 1) = cool2 ? CStr(w.Lvt_MaxTillatenTemp.at(2, 1)) : "999";

  const bool cool1 = w.Lvt_MaxTillatenTemp.at(1, 1) < kNoCoolingLimit;
  const std::string maxText = cool1 ? CStr(w.Lvt_MaxTillatenTemp.at(1, 1)) : "999";
  w.MemorySet_CoolOn[1] = cool1 ? 1 : 0;
  w.MemorySet_TVarde.at(1, 1) = maxText;
  f.SetValue("coolon", cool1 ? 1.0 : 0.0);
  ShowAll(f, {ControlId("hlp", 7), ControlId("tvarde", 1), ControlId("so", 2), "MaxLabel", "SetLabel"}, cool1);
  f.SetText(ControlId("tvarde", 1), maxText);

  w.MemorySet_HeatOn[1] = 1;
  w.MemorySet_HeatOn[2] = 1;

  // Options 4 and 5 are left to Select, which clears them only where the dialog has them.
  for (int i = 0; i <= 3; ++i) f.SetValue(ControlId("SYSTEMVAL", i), 0.0);
  const Integer chosen = w.Bvt_Systemval[u];
  // A type outside 1..5 falls back to option 0.
  Select(f, chosen >= 1 && chosen <= 5 ? chosen : 0);

  // The options themselves are also disabled further down whenever cooling is off, but their help
  // controls are disabled only here. A limit of 150 therefore leaves the help controls as they
  // were, while 999 disables them.
  if (w.Lvt_MaxTillatenTemp.at(u, 1) == kNoSystemOptionsLimit)
    for (const ControlId& id : {ControlId("SYSTEMVAL", 2), ControlId("SYSTEMVAL", 3), ControlId("hlp", 2), ControlId("hlp", 3)})
      f.SetEnabled(id, false);

  f.SetText(ControlId("komcool", 0), CStr(w.Bvt_Komcool[u]));

  // The cooling total the result window shows, not the room's balance record, which the run
  // leaves at 0; in kW, as the unit labels say.
  const RunDesignPowers run = LastRunDesignPowers();
  Show(f, "dimcool", DesignPowerText(run.cooling));
  Show(f, "dimheat", DesignPowerText(run.heating));

  // Reads back the tick set above from user day 1's limit, so it has to come after that step.
  const bool coolOn = f.Value("coolon") == 1.0;
  if (coolOn) {
    ShowAll(f, {ControlId("tvarde", 1), ControlId("so", 2), ControlId("hlp", 7)}, true);
    EnsureCoolingLimitWithoutSystem(u);
    ShowAll(f, {"SetLabel", "MaxLabel", ControlId("tvarde", 2), ControlId("so", 0), ControlId("hlp", 10)}, true);
    f.SetEnabled(ControlId("SYSTEMVAL", 2), true);
  } else {
    ShowAll(f,
            {ControlId("Setpoint_on", 0), ControlId("Setpoint_on", 1), ControlId("tvarde", 1), ControlId("tvarde", 2),
             ControlId("so", 0), ControlId("so", 2), ControlId("hlp", 10), "SetLabel", "MaxLabel"},
            false);
    // Options 2 and 3 need cooling, so a selection there moves to option 1 before they are
    // disabled. Bvt_Systemval in the working set is not written by this step.
    if (Selected(f, 2) || Selected(f, 3)) Select(f, 1);
    f.SetEnabled(ControlId("SYSTEMVAL", 2), false);
  }
  f.SetEnabled(ControlId("SYSTEMVAL", 3), coolOn);

  // The part of that cooling the supply air's coil gives: a part never above its whole.
  Show(f, "ventcool", DesignPowerText(run.coolingByAir));

  // The callback is optional, and an empty one is skipped.
  if (windowAiring) windowAiring();
  SetMainWindowPointer(kPointerDefault);
}

}  // namespace qn7
