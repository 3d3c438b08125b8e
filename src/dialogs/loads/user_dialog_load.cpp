/*
 * Routes the window's events to their handlers, fills the working tables from the project when the
 * window opens, and puts shared state back when it closes. OnEvent chooses by control name and
 * event and keeps FocusFlag, which tells A_Sam_Click whether the user is on the box. Form_Load
 * saves the user day, copies the stored data and then sets the controls in an order that matters,
 * because a value set there can fire a handler that reads the tables and the scroll bar.
 * Form_Unload unlocks the main window and restores the user day. The small readers here serve the
 * grid handlers too.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_val_i_load_units.h"
#include "dialogs/hvac/window_airing_limits.h"
#include "dialogs/loads/user_dialog.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

bool UserIsGridRow(std::string_view name, const std::array<const char*, 3>& rows) {
  return std::find_if(rows.begin(), rows.end(), [&](const char* r) { return name == r; }) != rows.end();
}

}  // namespace

// One instance for the whole program, made at the first call. ShowPowerSche starts empty, so it
// must be tested before use, as OnEvent does.
UserDialogLinks& userDialogLinks() {
  static UserDialogLinks links;
  return links;
}

// Buttons that explain the same thing on different rows share a text number. A 0 makes hlp_Click
// show nothing; index 16 lands there too, but hlp_Click handles it before asking.
Integer UserHelpText(int index) {
  switch (index) {
    case 0: return 3142;
    case 1: return 3143;
    case 2: return 3144;
    case 3: return 3148;
    case 4: return 3149;
    case 5: return 3150;
    case 6: return 3151;
    case 7: case 9: case 11: case 20: return 3152;
    case 8: case 10: case 12: return 3153;
    case 13: case 14: case 15: return 3154;
    case 19: return 3156;
    case 22: return 3147;
    case 23: return 3145;
    case 24: return 3146;
    default: return 0;
  }
}

UserDialog::UserDialog(FormAccess& form, UserHost& host) : form_(form), host_(host) {}

// Defined here and not in the header, where ShemaGrupp is just declared: the unique_ptr needs the
// complete type to delete it.
UserDialog::~UserDialog() = default;

// Makes an empty group when none has been loaded, so callers can use the result without a null
// test.
ShemaGrupp& UserDialog::Group() {
  if (!ProjectShemas) ProjectShemas = std::make_unique<ShemaGrupp>();
  return *ProjectShemas;
}

// The user day is program-wide state and not a member. Changing it from the dialog changes it for
// other readers too, which is why Form_Load saves it.
Integer UserDialog::UserDay() const { return runTables().USERDAY_I; }

Integer UserDialog::ShownRoom() const { return CInt(NumValue(form_.Text("Rumstypsnr")).ToDouble()); }

Single UserDialog::Number(const ControlId& box) const { return CSng(NumValue(form_.Text(box)).ToDouble()); }

// Tests for non-zero because options are set to -1 and check boxes to 1.
bool UserDialog::Ticked(const ControlId& box) const { return form_.Value(box) != 0; }

Single UserDialog::Get_Lvt_diff_area(int index) const { return Lvt_diff_area.at(index); }

Integer UserDialog::Get_Llt_Max_rumstyper() const { return CInt(static_cast<double>(Llt_Max_rumstyper)); }

// Grid rows are tested first, since their nine names share two handlers. Most control blocks
// return at their end, so an event they do not handle stops there; names and events that match
// nothing are ignored.
void UserDialog::OnEvent(const std::string& control, int index, const std::string& event) {
  const bool click = event == "Click";
  const bool change = event == "Change";
  if (event == "MouseMove") return Schedule_MouseMove(control, index);
  if (UserIsGridRow(control, kUserValueRows) || UserIsGridRow(control, kUserEnergyRows) ||
      UserIsGridRow(control, kUserPowerRows)) {
    if (change) ValueBox_Change(control, index);
    // The power factor rows are left out, so their text stays as typed when the focus leaves.
    if (event == "LostFocus" && !UserIsGridRow(control, kUserPowerRows)) ValueBox_LostFocus(control, index);
    return;
  }
  if (control == "vbel") {
    if (click) vbel_Click(index);
    if (event == "MouseUp") vbel_MouseUp(index);
    if (event == "GotFocus") FocusFlag = 1;
    if (event == "LostFocus") FocusFlag = 0;
    return;
  }
  if (control == "A_Sam") {
    if (click) A_Sam_Click();
    if (event == "GotFocus") FocusFlag = 2;
    if (event == "LostFocus") FocusFlag = 0;
    return;
  }
  if (control == "NamnSh") {
    if (event == "GotFocus") FocusFlag = 7238;
    if (event == "LostFocus") FocusFlag = 0;
    if (change) NamnSh_Change(index);
    return;
  }
  // Takes just the lost focus; a click on New_rt falls through to the list of clicks below.
  if (control == "New_rt" && event == "LostFocus") {
    FocusFlag = 0;
    return;
  }
  if (control == "Aktyta") {
    if (change) Aktyta_Change();
    if (event == "LostFocus") Aktyta_LostFocus();
    return;
  }
  if (control == "tvarde") {
    if (change) appState().Ps_InputTouched = true;
    if (event == "LostFocus") {
      const ControlId box("tvarde", index);
      form_.SetText(box, NormalisedNumberText(CStr(Number(box)), form_.Text(box)));
    }
    return;
  }
  // Handles the remaining change events and returns, so that nothing but mouse presses and clicks
  // gets past this block.
  if (change) {
    if (control == "typnamn") appState().Ps_InputTouched = true;
    if (control == "LPersonVärmeVal") {
      Lv_PersonHeatEdit = Number("LPersonVärmeVal");
      appState().Ps_InputTouched = true;
    }
    if (control == "VScroll1") VScroll1_Change();
    return;
  }
  if (control == "coolon" && event == "MouseDown") return coolon_MouseDown();
  if (!click) return;
  if (control == "meas") {
    // Only the option that becomes chosen.
    if (form_.Value(ControlId("meas", index)) != 0) meas_Click(index);
    return;
  }
  if (control == "textvbel") appState().Ps_InputTouched = true;
  if (control == "Ene_Eff") return Ene_Eff_Click();
  if (control == "Sollast") return Sollast_Click();
  if (control == "Command1") return Command1_Click();
  if (control == "CoolDisp") return CoolDisp_Click();
  if (control == "EditCoolDisp") return EditCoolDisp_Click();
  if (control == "CoolDishVOk") return CoolDishVOk_Click();
  if (control == "CoolDishVCancel") return form_.SetVisible("CoolDishV", false);
  if (control == "hlp") return hlp_Click(index);
  if (control == "TWOZONE") return TWOZONE_Click();
  if (control == "WorkingDay_Weekend") return WorkingDay_Weekend_Click(index);
  if (control == "OK_knapp") {
    OK_knapp_Click();
    return;
  }
  if (control == "cancel_knapp") return cancel_knapp_Click();
  if (control == "Special") return form_.SetVisible("SpecialW", true);
  if (control == "skrivut") return skrivut_Click();
  if (control == "CancelSpecial") return form_.SetVisible("SpecialW", false);
  if (control == "UseAdvanceMenu") return UseAdvanceMenu_Click();
  if (control == "New_rt") return New_rt_Click(index);
  if (control == "DelSh") return DelSh_DoClick(index, false);
  if (control == "DelAllSc") return DelAllSc_Click(index);
  // With no schedule editor installed the click does nothing.
  if ((control == "tid" || control == "EditSh") && userDialogLinks().ShowPowerSche) {
    // The typed name goes into the working table before the editor opens, so the table is up to
    // date for the room shown.
    if (control == "tid") Pst_Typename.at(ShownRoom()) = form_.Text("typnamn");
    // An edit passes the stored group's L_Antal for the user day; tid, or a project without
    // schedules, passes -1.
    const Integer scheNr = control == "EditSh" && popt().HasGS() ? popt().GS().L_Antal(UserDay()) : Integer(-1);
    userDialogLinks().ShowPowerSche(static_cast<Integer>(index), Ps_LasRumstyp, scheNr);
  }
}

// Loads over whatever the last opening left in the tables. LoadDone is false during the filling
// and becomes true at the very end, so a RuntimeError in between shows the message and leaves it
// false.
void UserDialog::Form_Load() {
  // Must come before USERDAY_I is set to 1 below, or Form_Unload would restore the dialog's own
  // day.
  userDayFound_ = runTables().USERDAY_I;
  try {
    LvInput& lv = Lv();
    BvInput& bv = Bv();
    BlInput& bl = Bl();
    Lv_PersonHeatEdit = lv.Lv_PersonVärmeValue;
    form_.SetText("LPersonVärmeVal", CStr(Lv_PersonHeatEdit));

    form_.SetVisible(ControlId("vbel", 4), true);
    if (lv.Lv_PersonAntal > 1) lv.Lv_PersonAntal = 1;
    Ll_PersonNumberEdit = lv.Lv_PersonAntal;
    // The tick brings the unit text and colours through vbel_Click(4). It converts nothing, which
    // is right because the persons values loaded below already come in the matching unit.
    form_.SetValue(ControlId("vbel", 4), Ll_PersonNumberEdit);
    for (const char* c : {"LPersonVärme", "LPersonVärmes", "LPersonVärmeVal"}) form_.SetVisible(c, lv.Lv_PersonAntal == 1);

    LoadDone = false;
    runTables().USERDAY_I = 1;
    for (int u = 1; u <= 2; ++u) {
      Bl_ACcopy[u] = bl.Bl_AC[u];
      Bl_ACnightCopy[u] = bl.Bl_ACnight[u];
      Bv_KomcoolMaxCopy[u] = bv.Bv_KomcoolMax[u];
    }
    // OK hands the window-airing items of the climate-control working set on; from here they
    // are the stored ones, so a cancelled or never opened climate-control dialog cannot reach
    // the project through this dialog.
    for (int u = 1; u <= 2; ++u)
      for (int i = 1; i <= 5; ++i) {
        ClimateWork().Lvt_extrem(u, kExtremDay, i) = lv.Lv_extrem(u, kExtremDay, i);
        ClimateWork().Lvt_extrem(u, kExtremNight, i) = lv.Lv_extrem(u, kExtremNight, i);
      }
    host_.SetLeft("SpecialW", 0);
    host_.SetTop("SpecialW", 0);
    RunDone = 0;
    form_.SetText("typnamn", Ps().Ps_Typename[1]);
    host_.SetLeft("Utskrift", 0);
    host_.SetTop("Utskrift", 80);
    host_.SetLeft("simple", 0);
    host_.SetTop("simple", 0);

    if (bv.Bv_PersonVariated > 1) bv.Bv_PersonVariated = 0;
    form_.SetValue("PersonVariated", bv.Bv_PersonVariated);

    // A fresh group at each opening drops schedule edits left by a cancelled one; a project
    // without schedules starts with an empty group.
    ProjectShemas = std::make_unique<ShemaGrupp>();
    if (popt().HasGS()) popt().GS().tilldela_NyShemagrupp(*ProjectShemas);

    // Setting a box to the value it already has fires no event, so in that case the handler is
    // called by hand. It thus runs once whichever way the box stood.
    const bool twoWas = form_.Value("TWOZONE") != 0;
    form_.SetValue("TWOZONE", bl.Bl_TwoZone != 0 ? 1 : 0);
    if (twoWas == (bl.Bl_TwoZone != 0)) TWOZONE_Click();
    if (bl.Bl_TwoZone == 0) runTables().USERDAY_I = 1;

    host_.LockMainWindow(true);
    for (int i = 0; i <= 2; ++i)
      host_.SetFillColor(ControlId("Shape2", i), static_cast<std::int32_t>(popt().LineColor(2, i)));
    form_.SetValue("Sollast", SolarLoadOn() ? 1 : 0);

    // At least one room type is assumed even if the project stores 0, since the code below reads
    // room type 1.
    Llt_Max_rumstyper = std::max(lv.Ll_Max_rumstyper, Single(1));
    Llt_Max_rumstyper_High = Llt_Max_rumstyper;
    const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
    for (Integer I = 1; I <= n; ++I) {
      Lvt_diff_area[I] = lv.Lv_diff_area[I];
      Pst_Typename[I] = Ps().Ps_Typename[I];
      for (Integer j = 1; j <= 3; ++j) {
        for (int u = 1; u <= 2; ++u) LI_Different_in_YearEdit.at(u, j, I) = lv.LI_Different_in_Year.at(u, j, I);
        // Counted persons are stored under kind 5 and not 2. The dialog edits both forms in its
        // kind 2, so the source is chosen here from the stored persons setting.
        const Integer source = j == 2 && lv.Lv_PersonAntal == 1 ? 5 : j;
        for (int c = 1; c <= 2; ++c)
          for (int d = 1; d <= 2; ++d)
            for (int u = 1; u <= 2; ++u) {
              Lv_LoadEdit.at(u, j, c, d, I) = lv.Lv_Load.at(u, source, c, d, I);
              Lvt_SamEne.at(u, j, c, d, I) = lv.Lv_SamEne.at(u, j, c, d, I);
              Lvt_SamEff.at(u, j, c, d, I) = lv.Lv_SamEff.at(u, j, c, d, I);
            }
      }
      Ll_LocalCoolEdit[I] = appState().Ll_LocalCool[I];
      // No project file holds the local-cooling flags: a room type whose stored local cooling
      // is not nought has it on, so that the next OK keeps its values.
      if (Ll_LocalCoolEdit[I].LocalCoolOn != 1) {
        // Looks over both user days and the three cooling kinds. A value of 3 in summer and winter
        // alike gives on without a difference; 3 in summer and 4 in winter gives on with one.
        bool any = false, varies = false;
        for (Integer j = -2; j <= 0; ++j)
          for (int c = 1; c <= 2; ++c)
            for (int u = 1; u <= 2; ++u) {
              const Single summer = lv.Lv_Load.at(u, j, c, 1, I), winter = lv.Lv_Load.at(u, j, c, 2, I);
              any = any || summer != 0 || winter != 0;
              varies = varies || summer != winter;
            }
        if (any) Ll_LocalCoolEdit[I] = LocalCoolSetting{1, varies ? Integer(1) : Integer(0)};
      }
      // Tests the flag again after it may have been set just above, so cooling found by its values
      // is copied as well.
      if (Ll_LocalCoolEdit[I].LocalCoolOn == 1)
        for (Integer j = -2; j <= 0; ++j)
          for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 2; ++d)
              for (int u = 1; u <= 2; ++u) Lv_LoadEdit.at(u, j, c, d, I) = lv.Lv_Load.at(u, j, c, d, I);
    }

    // Put in before the scroll bar is moved, as the boxes still hold the previous opening's values
    // and must not be stored into a room type. The real value replaces it after the first room
    // type has been shown.
    form_.SetText(ControlId("bvarde", 0), kUserNothingShown);
    const bool one = n == 1;
    form_.SetVisible("simple", one);
    form_.SetVisible(ControlId("Label1", 0), !one);
    form_.SetVisible("HAndel", !one);
    form_.SetMin("VScroll1", one ? 1 : n);
    // The first room type is shown even when the scroll bar already stood on it, so that the
    // boxes never hold another room type's values when the next switch stores them.
    if (form_.Value("VScroll1") == 1) {
      VScroll1_Change();
    } else {
      form_.SetValue("VScroll1", 1);
    }
    form_.SetText(ControlId("bvarde", 0), CStr(lv.Lv_Load.at(1, 1, 1, 1, 1)));

    const bool m2 = lv.Ll_diff_area_m2 != 0;
    const int chosen = m2 ? 1 : 0;
    // The other option is cleared first so that meas_Click finds one unit chosen. If the wanted
    // option was already set no click would come, hence the direct call.
    form_.SetValue(ControlId("meas", 1 - chosen), 0);
    if (form_.Value(ControlId("meas", chosen)) != 0) {
      meas_Click(chosen);
    } else {
      form_.SetValue(ControlId("meas", chosen), -1);
    }

    Ps_AktivRumstyp = 1;
    appState().Ps_InputTouched = false;

    // The scroll bar stands on room type 1 by now, which vbel_Click needs, as it writes the flag
    // back for the bar's room. The direct calls cover ticks that did not change; running twice
    // gives the same result.
    for (int g = 0; g <= 2; ++g)
      form_.SetValue(ControlId("vbel", g), LI_Different_in_YearEdit.at(UserDay(), g + 1, 1) != 0 ? 1 : 0);
    for (int g = 0; g <= 2; ++g) vbel_Click(g);

    if (bv.Bv_Ene_Eff != 1) form_.SetValue("Ene_Eff", bv.Bv_Ene_Eff);
    // Comes before the coincidence step because it sets the frame heights to 50 or 70.
    // HideCoincidenceRows must have the last word with 30 when coincidence is off.
    Ene_Eff_Click();

    // The rows are hidden explicitly since A_Sam_Click ignores a tick set while the box lacks the
    // focus.
    if (bv.Bv_A_Sam != 1) HideCoincidenceRows();
    form_.SetValue("A_Sam", bv.Bv_A_Sam);
    Pl_UserFormOpen = 1;
    LoadDone = true;
  } catch (const RuntimeError&) {
    MsgBox(kUserLoadError, vbOKOnly);
  }
}

// Shows the current room type again each time the window becomes active, so the boxes follow
// changes made while another window was in front.
void UserDialog::Form_Activate() {
  form_.SetVisible("UseAdvanceMenu", true);
  host_.CenterInMainWindow(kUserFormWidth, kUserFormHeight);
  VScroll1_Change();
  Pl_UserFormOpen = 1;
}

// Writes nothing back: the edits stay in the working tables until the next Form_Load copies over
// them.
void UserDialog::cancel_knapp_Click() {
  host_.EnableResultsInFigures();
  host_.Unload();
}

void UserDialog::Form_Unload() {
  host_.SetBusyPointer(false);
  host_.LockMainWindow(false);
  Pl_UserFormOpen = 0;
  if (RunDone == 1) select_staple();
  // The exchange empties the saved day, so a second unload without a new load leaves USERDAY_I
  // alone.
  if (userDayFound_) runTables().USERDAY_I = *std::exchange(userDayFound_, std::nullopt);
}

// The version is set first because the menu command opens the dialog that it names.
void UserDialog::UseAdvanceMenu_Click() {
  appState().LoadsDialogVersion = 2017;
  host_.OpenLoadsDialog();
}

// Works on the dialog's copies, so cancelling still undoes it. Factors, local cooling and the
// other user day are kept. Each schedule is looked up before removal, since a room type need not
// have one for each kind and season.
void UserDialog::clearall(Integer userDay) {
  ShemaGrupp& g = Group();
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  for (Integer j = 1; j <= 3; ++j)
    for (Integer d = 1; d <= 2; ++d)
      for (Integer I = 1; I <= n; ++I) {
        if (g.ExistShema(userDay, j, d, I) != 0) g.RemoveShema(userDay, j, d, I);
        Lv_LoadEdit.at(userDay, j, 1, d, I) = 0;
        Lv_LoadEdit.at(userDay, j, 2, d, I) = 0;
      }
}

void UserDialog::hlp_Click(int index) {
  if (index == 16) return ShowInfobox(kUserPersonVariatedHelp);
  if (const Integer n = UserHelpText(index)) ShowInfobox(popt().Language().Strings(n));
}

}  // namespace qn7
