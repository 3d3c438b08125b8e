/*
 * Keeps the load grid, the coincidence factors, the floor shares and the local-cooling panel in
 * step with what the user types and ticks. Grid handlers work on the boxes and on the dialog's
 * working tables for the user day in use; the stored project is read here just for the floor area
 * and the cooling system. A box written from a handler fires its own Change, and several handlers
 * rely on that: a summer value reaches winter, and an energy factor reaches the power row, through
 * ValueBox_Change. Ticks that would overwrite differing factors ask first, and cooling values
 * reach the tables when the panel is confirmed.
 */
#include <cmath>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_val_i_load_units.h"
#include "dialogs/loads/user_dialog.h"
#include "model/input/bv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The load kind index 0..2 of a grid row, and which of its three rows it is (0 value, 1 energy
// factor, 2 power factor); -1 for another name.
int UserGridKind(const std::string& row, int& rowType) {
  // The three row arrays share one index, so the position of the match is the kind: "psvarde"
  // gives kind 1 with rowType 1. When no name matches, rowType keeps the caller's value.
  for (int g = 0; g <= 2; ++g) {
    if (row == kUserValueRows[g]) return rowType = 0, g;
    if (row == kUserEnergyRows[g]) return rowType = 1, g;
    if (row == kUserPowerRows[g]) return rowType = 2, g;
  }
  return -1;
}

std::string UserText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

// Boxes 0 and 1 are summer, 2 and 3 winter. While the kind has no seasonal difference a summer
// text is copied two boxes on, so "5" in box 0 also lands in box 2. That write fires this handler
// again, and the box < 2 test ends the chain there.
void UserDialog::ValueBox_Change(const std::string& row, int box) {
  int rowType = 0;
  const int g = UserGridKind(row, rowType);
  if (g < 0) return;
  const std::string text = form_.Text(ControlId(row, box));
  if (!Ticked(ControlId("vbel", g)) && box < 2) form_.SetText(ControlId(row, box + 2), text);
  // With one factor for both, the power row is hidden and follows the energy row box by box. The
  // row type test keeps the copy one-way: a change in a power row never writes back to the energy
  // row.
  if (rowType == 1 && Ticked("Ene_Eff")) form_.SetText(ControlId(kUserPowerRows[g], box), text);
  appState().Ps_InputTouched = true;
}

void UserDialog::ValueBox_LostFocus(const std::string& row, int box) {
  const ControlId id(row, box);
  // A text that is no number stays as typed for the OK to name: written back it would be a silent 0.
  if (!StrictNumber(form_.Text(id))) return;
  form_.SetText(id, NormalisedNumberText(CStr(Number(id)), form_.Text(id)));
}

// Compares the value and not the text, so another spelling of the number one also passes. Text
// that is not numeric counts as different from one, which makes A_Sam_Click ask before it
// overwrites it.
bool UserDialog::ReadsAsOne(const std::string& text) const {
  return IsNumeric(text) && NumValue(std::string_view(text)).ToDouble() == 1.0;
}

// Three different jobs by index: 0 to 2 are the seasonal difference of a load kind, 3 that of the
// cooling panel, and 4 switches persons between W/m² and a number. This runs for ticks set by code
// as well as by the user, so it changes looks and flags but converts no values; vbel_MouseUp does
// that.
void UserDialog::vbel_Click(int index) {
  if (index == 3) return LayOutCoolPanel();
  if (index == 4) {
    LayOutCoolPanel();
    Ll_PersonNumberEdit = CInt(form_.Value(ControlId("vbel", 4)));
    const bool count = Ll_PersonNumberEdit != 0;
    form_.SetCaption(ControlId("wa", 1),
                   count ? CaptionByLanguage(kUserPersonsUnit, "[number of persons per zone]") : std::string(kUserLoadUnit));
    for (int k = 0; k <= 3; ++k) {
      form_.SetBackColor(ControlId("pvarde", k), count ? user_colour::kPersons : user_colour::kWhite);
      host_.SetForeColor(ControlId("pvarde", k), count ? user_colour::kWhite : user_colour::kBlack);
    }
    for (const char* c : {"LPersonVärme", "LPersonVärmes", "LPersonVärmeVal"}) form_.SetVisible(c, count);
    return;
  }
  if (index < 0 || index > 2) return;
  const int g = index;
  const Integer room = CInt(form_.Value("VScroll1"));
  const bool varies = Ticked(ControlId("vbel", g));
  // The flag belongs to one user day, kind and room type. The room comes from the scroll bar, so
  // the bar must already stand on the room whose tick is being set.
  LI_Different_in_YearEdit.at(UserDay(), g + 1, room) = CInt(form_.Value(ControlId("vbel", g)));
  host_.SetSize(ControlId("Shape2", g), varies ? 325 : 158, -1);
  host_.SetLeft(ControlId("wa", g), varies ? 464 : 308);
  // Boxes 2 and 3 are the winter pair. Their factor rows need a second condition besides the
  // difference: the energy row needs A_Sam ticked, and the power row needs Ene_Eff unticked.
  for (int k = 2; k <= 3; ++k) {
    form_.SetVisible(ControlId(kUserValueRows[g], k), varies);
    form_.SetVisible(ControlId(kUserEnergyRows[g], k), varies && Ticked("A_Sam"));
    form_.SetVisible(ControlId(kUserPowerRows[g], k), varies && !Ticked("Ene_Eff"));
  }
  // Slots pair up by kind, 2g for summer and 2g + 1 for winter, so persons (g = 1) use slots 2 and
  // 3. The winter picture also needs a winter schedule to exist for the room.
  form_.SetVisible(ControlId("tid", 2 * g + 1), varies);
  form_.SetVisible(ControlId("Shedule", 2 * g + 1), varies && Group().ExistShema(UserDay(), g + 1, 2, room) != 0);
  // The winter headings are shared by the three kinds, so they stay as long as one kind still
  // differs by season.
  bool any = false;
  for (int i = 0; i <= 2; ++i) any = any || Ticked(ControlId("vbel", i));
  for (const ControlId& id : {ControlId("tex", 2), ControlId("tex", 3), ControlId("textvbel", 2), ControlId("textvbel", 6)})
    form_.SetVisible(id, any);
}

// Acts just while the box has the focus, which OnEvent marks with FocusFlag 2. A tick set by
// Form_Load therefore passes without a question and without resetting any factor.
void UserDialog::A_Sam_Click() {
  if (FocusFlag != 2) return;
  if (Ticked("A_Sam")) {
    for (int g = 0; g <= 2; ++g) {
      // Picture visibility stands in for "has a schedule". A kind needs its factor labels if
      // summer has no picture, or if winter differs and has none; with both seasons covered by
      // schedules the labels and the frame height stay as they are.
      const bool uncovered = (Ticked(ControlId("vbel", g)) && !form_.Visible(ControlId("Shedule", 2 * g + 1))) ||
                             !form_.Visible(ControlId("Shedule", 2 * g));
      if (!uncovered) continue;
      form_.SetVisible(ControlId("sam", 2 * g), true);
      form_.SetVisible(ControlId("hlp", 7 + 2 * g), true);
      host_.SetSize(ControlId("Shape2", g), -1, 50);
    }
    for (int g = 0; g <= 2; ++g)
      for (int k = 0; k <= 3; ++k)
        form_.SetVisible(ControlId(kUserEnergyRows[g], k), k < 2 || Ticked(ControlId("vbel", g)));
    return;
  }
  // Unticking throws away the factors of all room types for this user day, so the question comes
  // if one of them is not 1. The loop condition ends the search after the first room type that has
  // such a factor.
  const Integer u = UserDay();
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  bool notOne = false;
  for (Integer I = 1; I <= n && !notOne; ++I)
    for (Integer j = 1; j <= 3; ++j)
      for (int c = 1; c <= 2; ++c)
        for (int d = 1; d <= 2; ++d) notOne = notOne || Lvt_SamEne.at(u, j, c, d, I) != 1;
  // The boxes are checked as well as the tables, since a factor just typed for the shown room need
  // not have reached the tables yet.
  for (int g = 0; g <= 2; ++g)
    for (int k = 0; k <= 3; ++k) notOne = notOne || !ReadsAsOne(form_.Text(ControlId(kUserEnergyRows[g], k)));
  bool yes = true;
  if (notOne) {
    OkFormQuestion q;
    q.Info = UserText(user_text::kCoincidenceReset);
    q.Rtext = "int_1";
    yes = AskOkForm(q) == kOkAnswerYes;
  }
  if (!yes) {
    // Ticking the box again fires this handler while the focus is still here, and the branch above
    // then shows the factor rows again. The tables have not been touched at this point.
    form_.SetValue("A_Sam", 1);
    return;
  }
  for (Integer I = 1; I <= n; ++I)
    for (Integer j = 1; j <= 3; ++j)
      for (int c = 1; c <= 2; ++c)
        for (int d = 1; d <= 2; ++d) {
          Lvt_SamEne.at(u, j, c, d, I) = 1;
          Lvt_SamEff.at(u, j, c, d, I) = 1;
        }
  HideCoincidenceRows();
}

// Used both when the user unticks A_Sam and when a project without coincidence is loaded. It
// changes controls and leaves the factor tables alone, so A_Sam_Click resets those itself before
// calling it.
void UserDialog::HideCoincidenceRows() {
  for (int i : {0, 2, 4}) form_.SetVisible(ControlId("sam", i), false);
  for (int i : {7, 9, 11, 19}) form_.SetVisible(ControlId("hlp", i), false);
  for (int g = 0; g <= 2; ++g) host_.SetSize(ControlId("Shape2", g), -1, 30);
  for (int g = 0; g <= 2; ++g)
    for (int k = 0; k <= 3; ++k) {
      form_.SetText(ControlId(kUserEnergyRows[g], k), "1");
      form_.SetText(ControlId(kUserPowerRows[g], k), "1");
      form_.SetVisible(ControlId(kUserEnergyRows[g], k), false);
    }
}

// Ticked means the power factors equal the energy factors: the power rows are filled from the
// energy rows and hidden. Unticked shows them for separate entry and hides A_Sam with its help
// button.
void UserDialog::Ene_Eff_Click() {
  if (Ticked("Ene_Eff")) {
    const Integer u = UserDay();
    const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
    bool differs = false;
    for (Integer I = 1; I <= n && !differs; ++I)
      for (Integer j = 1; j <= 3; ++j)
        for (int c = 1; c <= 2; ++c)
          for (int d = 1; d <= 2; ++d) differs = differs || Lvt_SamEff.at(u, j, c, d, I) != Lvt_SamEne.at(u, j, c, d, I);
    // The tables compare numbers but the boxes compare texts, so two spellings of the same factor
    // are enough to bring up the question.
    for (int g = 0; g <= 2; ++g)
      for (int k = 0; k <= 3; ++k)
        differs = differs || form_.Text(ControlId(kUserPowerRows[g], k)) != form_.Text(ControlId(kUserEnergyRows[g], k));
    bool yes = true;
    if (differs) {
      OkFormQuestion q;
      q.Info = UserText(user_text::kPowerEqualsEnergy);
      q.Rtext = "int_1";
      yes = AskOkForm(q) == kOkAnswerYes;
    }
    if (!yes) return;
    // Tables first for all room types, then the boxes further down for the shown one. Copying the
    // boxes alone would leave the other room types with their old power factors.
    for (Integer I = 1; I <= n; ++I)
      for (Integer j = 1; j <= 3; ++j)
        for (int c = 1; c <= 2; ++c)
          for (int d = 1; d <= 2; ++d) Lvt_SamEff.at(u, j, c, d, I) = Lvt_SamEne.at(u, j, c, d, I);
    form_.SetVisible("A_Sam", true);
    form_.SetVisible(ControlId("hlp", 20), true);
    for (int i : {0, 2, 4}) form_.SetCaption(ControlId("sam", i), UserText(user_text::kEnergyRowsAlone));
    for (int i : {1, 3, 5}) form_.SetVisible(ControlId("sam", i), false);
    for (int i : {8, 10, 12}) form_.SetVisible(ControlId("hlp", i), false);
    for (int g = 0; g <= 2; ++g) host_.SetSize(ControlId("Shape2", g), -1, 50);
    for (int g = 0; g <= 2; ++g)
      for (int k = 0; k <= 3; ++k) {
        form_.SetText(ControlId(kUserPowerRows[g], k), form_.Text(ControlId(kUserEnergyRows[g], k)));
        form_.SetVisible(ControlId(kUserPowerRows[g], k), false);
      }
    return;
  }
  form_.SetVisible("A_Sam", false);
  form_.SetVisible(ControlId("hlp", 20), false);
  for (int i : {0, 2, 4}) form_.SetCaption(ControlId("sam", i), UserText(user_text::kEnergyRowsWithPower));
  for (int i : {1, 3, 5}) form_.SetVisible(ControlId("sam", i), true);
  for (int i : {8, 10, 12}) form_.SetVisible(ControlId("hlp", i), true);
  for (int g = 0; g <= 2; ++g) host_.SetSize(ControlId("Shape2", g), -1, 70);
  // Summer boxes always return, winter boxes just for kinds whose seasons differ, the same split
  // vbel_Click keeps.
  for (int g = 0; g <= 2; ++g)
    for (int k = 0; k <= 3; ++k)
      form_.SetVisible(ControlId(kUserPowerRows[g], k), k < 2 || Ticked(ControlId("vbel", g)));
}

// The table holds the share in percent whichever unit is shown. With 200 m² in all, 50 typed as m²
// is stored as 50 / 200 * 100 = 25.
void UserDialog::Aktyta_LostFocus() {
  const Integer r = ShownRoom();
  const Single area = Bv().Bv_Totalyta;
  if (Ticked(ControlId("meas", 0))) {
    Lvt_diff_area.at(r) = Number("Aktyta");
  } else if (area != 0) {
    Lvt_diff_area.at(r) = Number("Aktyta") / area * 100;
  }
}

void UserDialog::Aktyta_Change() {
  const std::int32_t personColour = Ticked(ControlId("vbel", 4)) ? user_colour::kPersons : user_colour::kWhite;
  const Integer r = ShownRoom();
  // In m² the share needs the floor area; without one the share stays as it was.
  Aktyta_LostFocus();
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  // The share was stored by the call above, so the sum already includes what was just typed. The
  // bar shows the room's part of the sum and not of 100: shares 30 and 90 with a bar 400 wide give
  // the first room 30 / 120 * 400 = 100. A sum of 0 hides the bar and avoids the division.
  Single sum = 0;
  for (Integer I = 1; I <= n; ++I) sum += Lvt_diff_area.at(I);
  form_.SetVisible("HAndel", sum > 0);
  if (sum > 0)
    host_.SetSize("HAndelvalue", static_cast<int>(std::lround(Lvt_diff_area.at(r) / sum * host_.ShareBarWidth())), -1);
  // Zero or less in the box turns the whole grid red as a sign that the room type has no share.
  // The persons value row otherwise gets its own colour back while persons are counted.
  const bool share = Number("Aktyta") > 0;
  for (int g = 0; g <= 2; ++g)
    for (int k = 0; k <= 3; ++k) {
      const std::int32_t back = !share ? user_colour::kRed : g == 1 ? personColour : user_colour::kWhite;
      form_.SetBackColor(ControlId(kUserValueRows[g], k), back);
      form_.SetBackColor(ControlId(kUserEnergyRows[g], k), share ? user_colour::kWhite : user_colour::kRed);
      form_.SetBackColor(ControlId(kUserPowerRows[g], k), share ? user_colour::kWhite : user_colour::kRed);
    }
  host_.SetForeColor("Aktyta", share ? user_colour::kWindowText : user_colour::kRed);
}

// Index 1 shows the share in m² and 0 in percent. The unit's option must already be chosen,
// because the text written at the end is read back by Aktyta_Change in the unit that is ticked.
void UserDialog::meas_Click(int index) {
  const Integer r = ShownRoom();
  const Single area = Bv().Bv_Totalyta;
  std::string text;
  if (index == 1 && area <= 0) {
    // m² need the floor area: the share stays in percent.
    ShowMessageOkAndWait(UserText(user_text::kNoAreaForM2));
    form_.SetValue(ControlId("meas", 1), 0);
    // If percent is already chosen its handler is called directly; otherwise choosing it fires the
    // click that brings control back here with index 0.
    if (form_.Value(ControlId("meas", 0)) != 0) return meas_Click(0);
    form_.SetValue(ControlId("meas", 0), -1);
    return;
  }
  if (index == 1) {
    // The area is rounded down to whole m²: 150 m² at 30.5 % is 45.75 and shows as 45.
    text = CStr(static_cast<Long>(std::floor(area * static_cast<double>(Lvt_diff_area.at(r)) / 100.0)));
    form_.SetCaption("Label3", UserText(user_text::kShareInM2));
  } else {
    text = CStr(Lvt_diff_area.at(r));
    form_.SetCaption("Label3", UserText(user_text::kShareInPercent));
  }
  // The same text means another share in the other unit.
  if (form_.Text("Aktyta") == text) {
    Aktyta_Change();
  } else {
    form_.SetText("Aktyta", text);
  }
}

// Goes from a single room type to two. The scroll bar's Min holds the number of room types, as
// Form_Load sets it, and the new type starts with loads 0 and factors 1 so that it adds nothing
// until filled in.
void UserDialog::Command1_Click() {
  Llt_Max_rumstyper = 2;
  form_.SetVisible("simple", false);
  form_.SetMin("VScroll1", 2);
  form_.SetValue("VScroll1", 1);
  form_.SetVisible(ControlId("Label1", 0), true);
  form_.SetVisible("HAndel", true);
  appState().Ps_InputTouched = true;
  Pst_Typename.at(1) = UserText(user_text::kNewRoomTypeName);
  Pst_Typename.at(2) = UserText(user_text::kNewRoomTypeName);
  const Integer u = UserDay();
  for (Integer j = 1; j <= 3; ++j)
    for (int c = 1; c <= 2; ++c)
      for (int d = 1; d <= 2; ++d) {
        Lv_LoadEdit.at(u, j, c, d, 2) = 0;
        Lvt_SamEne.at(u, j, c, d, 2) = 1;
        Lvt_SamEff.at(u, j, c, d, 2) = 1;
      }
  // Called directly because the bar may already stand on 1, in which case setting it brings no
  // change event.
  VScroll1_Change();
}

// Converts the persons values when the user clicks the box; ticks set by code do not come this
// way. With 100 W per person and 200 m², 5 W/m² becomes 5 * 200 / 100 = 10 persons, and back again
// 10 * 100 / 200 = 5.
void UserDialog::vbel_MouseUp(int index) {
  if (index != 4) return;
  const bool toCount = Ticked(ControlId("vbel", 4));
  const double P = Lv_PersonHeatEdit;
  const double total = Bv().Bv_Totalyta;
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  // A single room type covers the whole floor, so its share is not consulted.
  const double A = n == 1 ? total : total * Lvt_diff_area.at(ShownRoom()) / 100.0;
  // Without a heat per person, or an area to divide by, there is nothing to convert with: the
  // box goes back and the values stay as they are.
  if (P == 0 || (!toCount && A == 0)) {
    ShowMessageOkAndWait(UserText(user_text::kNoPersonConversion));
    // Setting the box back fires vbel_Click(4), which restores the unit text, the colours and
    // Ll_PersonNumberEdit.
    form_.SetValue(ControlId("vbel", 4), toCount ? 0 : 1);
    return;
  }
  for (int k = 0; k <= 3; ++k) {
    // Without a seasonal difference ValueBox_Change has already copied the converted summer text
    // into the winter boxes. Converting them here too would apply the factor twice.
    if (k >= 2 && !Ticked(ControlId("vbel", 1))) continue;
    const ControlId box("pvarde", k);
    const double v = NumValue(form_.Text(box)).ToDouble();
    form_.SetText(box, CStr(toCount ? v * A / P : v * P / A));
  }
  if (n == 1) return;
  const Integer u = UserDay();
  for (Integer j = 1; j <= n; ++j) {
    const double Aj = total * Lvt_diff_area.at(j) / 100.0;
    // A room type without area would divide by zero on the way back to W/m², so its value is left
    // as it is.
    if (!toCount && !(Lvt_diff_area.at(j) > 0)) continue;
    for (int c = 1; c <= 2; ++c)
      for (int d = 1; d <= 2; ++d) {
        Single& value = Lv_LoadEdit.at(u, 2, c, d, j);
        value = CSng(toCount ? value * Aj / P : value * P / Aj);
      }
  }
}

// Shared by the tick of the cooling difference and by the opening of the panel, so the winter
// columns, slot 7 and the label places agree with the tick in both cases.
void UserDialog::LayOutCoolPanel() {
  const bool varies = Ticked(ControlId("vbel", 3));
  for (int i = 0; i <= 2; ++i) host_.SetLeft(ControlId("KYvalueL3", i), varies ? 6960 : 4320);
  for (const ControlId& id : {ControlId("KYvalueL4", 0), ControlId("KYvalueL4", 1), ControlId("KYvalueL5", 2),
                              ControlId("KYvalueL5", 3), ControlId("tid", 7), ControlId("Shedule", 7)})
    form_.SetVisible(id, varies);
  for (const char* row : kUserCoolRows)
    for (int k = 2; k <= 3; ++k) form_.SetVisible(ControlId(row, k), varies);
}

void UserDialog::CoolDisp_Click() { form_.SetVisible("EditCoolDisp", Ticked("CoolDisp")); }

void UserDialog::EditCoolDisp_Click() {
  host_.SetLeft("CoolDishV", 0);
  host_.SetTop("CoolDishV", 0);
  LayOutCoolPanel();
  form_.SetVisible("CoolDishV", true);
}

// Values typed in the panel reach the working tables here and nowhere earlier, so leaving it by
// CoolDishVCancel keeps the old ones.
void UserDialog::CoolDishVOk_Click() {
  const Integer r = Ps_AktivRumstyp;
  const Integer u = UserDay();
  LocalCoolSetting& cool = Ll_LocalCoolEdit.at(r);
  cool.LocalCoolOn = CInt(form_.Value("CoolDisp"));
  if (cool.LocalCoolOn == 1) {
    cool.LocalCoolVaries = CInt(form_.Value(ControlId("vbel", 3)));
    for (int row = 0; row <= 2; ++row)
      for (int c = 1; c <= 2; ++c) {
        // The row number negated is the load kind: row 2, the hours, goes to kind -2. For night (c
        // = 2) summer is read from box 1 and winter from box 3; without a difference winter takes
        // the summer value.
        const Single summer = Number(ControlId(kUserCoolRows[row], c - 1));
        Lv_LoadEdit.at(u, -row, c, 1, r) = summer;
        Lv_LoadEdit.at(u, -row, c, 2, r) =
            cool.LocalCoolVaries == 1 ? Number(ControlId(kUserCoolRows[row], c + 1)) : summer;
      }
  } else {
    cool.LocalCoolVaries = 0;
    // Switched off, the values are zeroed along with the flag. Form_Load takes non-zero cooling
    // values as a sign that local cooling is on, so values left behind could switch it on again.
    for (Integer k = -2; k <= 0; ++k)
      for (int c = 1; c <= 2; ++c)
        for (int d = 1; d <= 2; ++d) Lv_LoadEdit.at(u, k, c, d, r) = 0;
  }
  form_.SetVisible("CoolDishV", false);
}

// Reads the tick as it stands at the press: a ticked box hides the temperature box and puts 999 in
// it, an unticked one shows it with 22 as the starting value.
void UserDialog::coolon_MouseDown() {
  const Integer u = UserDay();
  if (Ticked("coolon")) {
    form_.SetVisible(ControlId("text", 7), false);
    form_.SetVisible(ControlId("tvarde", 1), false);
    form_.SetText(ControlId("tvarde", 1), "999");
    return;
  }
  form_.SetVisible(ControlId("text", 7), true);
  form_.SetVisible(ControlId("tvarde", 1), true);
  form_.SetText(ControlId("tvarde", 1), "22");
  // Neither a cooling system nor a cooling power exists for this user day. The question serves as
  // information, its answer is not used, and the power becomes 100 in the working copy.
  if (Bv().Bv_Systemval[u] == 0 && Bv_KomcoolMaxCopy[u] == 0) {
    OkFormQuestion q;
    q.Info = UserText(user_text::kNoCoolingSystem);
    q.Rtext = UserText(user_text::kNoCoolingSystemSecond);
    AskOkForm(q);
    Bv_KomcoolMaxCopy[u] = 100;
  }
}

void UserDialog::Sollast_Click() { SwitchSolarLoad(Ticked("Sollast")); }

}  // namespace qn7
