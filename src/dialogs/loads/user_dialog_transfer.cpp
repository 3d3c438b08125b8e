/*
 * Moves loads, factors, shares and schedules between the dialog's boxes and its working copies,
 * one room type and one day type at a time. skriv reads the boxes and las fills them, with
 * VisaShema taking over where a schedule replaces typed values. VScroll1_Change ties them together
 * by storing the room type being left before showing the next, and other handlers call it to
 * refresh the screen. Since the boxes hold a single room type and day type, they must be stored
 * before either selection changes. Project inputs are not written here; that waits for OK.
 */
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "dialogs/loads/user_dialog.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/internal_use_print.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The four boxes of a row run summer day, summer night, winter day, winter night. Box 2 gives part
// of day 2 % 2 + 1 = 1 and season 2 / 2 + 1 = 2, the winter day.
constexpr int UserPartOfDay(int box) { return box % 2 + 1; }
constexpr int UserSeason(int box) { return box / 2 + 1; }

}  // namespace

void UserDialog::ColourBox(const ControlId& box, std::int32_t back) { form_.SetBackColor(box, back); }

// Reads values, energy factors, power factors and season flags of kinds 1 to 3 into the given room
// type. The target day type comes from UserDay(), so a caller that switches day type has to call
// this before the switch. Local cooling boxes are not read here.
void UserDialog::skriv(Integer room) {
  const Integer u = UserDay();
  for (int g = 0; g <= 2; ++g) {
    const Integer j = g + 1;
    for (int k = 0; k <= 3; ++k)
      Lv_LoadEdit.at(u, j, UserPartOfDay(k), UserSeason(k), room) = Number(ControlId(kUserValueRows[g], k));
    for (int k = 0; k <= 3; ++k)
      Lvt_SamEne.at(u, j, UserPartOfDay(k), UserSeason(k), room) = Number(ControlId(kUserEnergyRows[g], k));
    for (int k = 0; k <= 3; ++k)
      Lvt_SamEff.at(u, j, UserPartOfDay(k), UserSeason(k), room) = Number(ControlId(kUserPowerRows[g], k));
  }
  for (int g = 0; g <= 2; ++g) LI_Different_in_YearEdit.at(u, g + 1, room) = CInt(form_.Value(ControlId("vbel", g)));
}

// Prints from copies of the tables, so the boxes can be read in without changing the working
// copies that OK would store.
void UserDialog::skrivut_Click() {
  // What the dialog shows, stored or not: the working copies with the shown room type's boxes
  // read as OK reads them, and its name as typed.
  const Integer u = UserDay(), shown = Ps_AktivRumstyp;
  auto loads = std::make_shared<RoomTypeTable<Single, -2, 3, 2>>(Lv_LoadEdit);
  auto factors = std::make_shared<RoomTypeTable<Single, 1, 3, 2>>(Lvt_SamEne);
  for (int g = 0; g <= 2; ++g)
    for (int k = 0; k <= 3; ++k) {
      loads->at(u, g + 1, UserPartOfDay(k), UserSeason(k), shown) = Number(ControlId(kUserValueRows[g], k));
      factors->at(u, g + 1, UserPartOfDay(k), UserSeason(k), shown) = Number(ControlId(kUserEnergyRows[g], k));
    }
  InternalUseTableSource source;
  // The lambdas share ownership of the copied tables, which therefore live as long as the source
  // uses them. Shares and names are read through this instead, so the dialog must outlive the job.
  source.load = [loads](Integer d, Integer j, Integer k, Integer m, Integer I) { return loads->at(d, j, k, m, I); };
  source.factor = [factors](Integer d, Integer j, Integer k, Integer m, Integer I) { return factors->at(d, j, k, m, I); };
  source.area = [this](Integer I) { return Lvt_diff_area.at(I); };
  const std::string typedName = form_.Text("typnamn");
  source.name = [this, shown, typedName](Integer I) { return I == shown ? typedName : Pst_Typename.at(I); };
  // Hides the panel from a destructor, so it goes away on an exception from the print job too.
  struct PanelDown {
    FormAccess& form;
    ~PanelDown() { form.SetVisible("Utskrift", false); }
  } down{form_};
  form_.SetVisible("Utskrift", true);
  // Gives the form a chance to draw the panel before the print job occupies the thread.
  ProcessPendingEvents();
  PrintInternalUseJob(Get_Llt_Max_rumstyper(), source);
}

// Fills the boxes for a room type from the working copies of the current day type. It is not
// purely a display step: VisaShema, called for loads with a schedule, writes the averages back
// into those copies.
void UserDialog::las(Integer room) {
  const Integer u = UserDay();
  const std::int32_t personColour = form_.Value(ControlId("vbel", 4)) == 1 ? user_colour::kPersons : user_colour::kWhite;
  for (int g = 0; g <= 2; ++g)
    form_.SetValue(ControlId("vbel", g), std::abs(LI_Different_in_YearEdit.at(u, g + 1, room)));
  ShemaGrupp& group = Group();
  // A room type with no share of the area gets red boxes as a warning that its loads have no area
  // behind them.
  const bool share = Lvt_diff_area.at(ShownRoom()) != 0;
  const std::int32_t boxColour = share ? user_colour::kWhite : user_colour::kRed;
  for (int g = 0; g <= 2; ++g) {
    const Integer j = g + 1;
    for (Integer d = 1; d <= 2; ++d) {
      // A winter schedule is shown just where the load's season box is ticked; the summer one
      // needs no tick.
      const bool schedule = group.ExistShema(u, j, d, room) != 0 && (d == 1 || Ticked(ControlId("vbel", g)));
      if (schedule) {
        VisaShema(j, d, room);
        continue;
      }
      // Season 1 covers boxes 0 and 1, season 2 boxes 2 and 3.
      for (int k = 2 * (d - 1); k <= 2 * (d - 1) + 1; ++k) {
        const int c = UserPartOfDay(k);
        form_.SetText(ControlId(kUserValueRows[g], k), CStr(Lv_LoadEdit.at(u, j, c, d, room)));
        form_.SetText(ControlId(kUserEnergyRows[g], k), CStr(Lvt_SamEne.at(u, j, c, d, room)));
        form_.SetText(ControlId(kUserPowerRows[g], k), CStr(Lvt_SamEff.at(u, j, c, d, room)));
      }
      form_.SetVisible(ControlId("Shedule", 2 * g + d - 1), false);
      for (int k = 2 * (d - 1); k <= 2 * (d - 1) + 1; ++k) {
        ColourBox(ControlId(kUserValueRows[g], k), share && j == 2 ? personColour : boxColour);
        ColourBox(ControlId(kUserEnergyRows[g], k), boxColour);
        ColourBox(ControlId(kUserPowerRows[g], k), boxColour);
      }
    }
  }

  // Local cooling; the rows are kinds 0, -1, -2.
  const LocalCoolSetting cool = Ll_LocalCoolEdit.at(room);
  const bool coolWas = Ticked("CoolDisp");
  form_.SetValue("CoolDisp", cool.LocalCoolOn);
  // Called directly when the assignment left the tick as it was. When the tick did change, the
  // handler is left to the change itself.
  if (coolWas == (cool.LocalCoolOn != 0)) CoolDisp_Click();
  if (Ticked("CoolDisp")) {
    form_.SetValue(ControlId("vbel", 3), cool.LocalCoolVaries);
    for (int r = 0; r <= 2; ++r)
      for (int k = 0; k <= 1; ++k)
        form_.SetText(ControlId(kUserCoolRows[r], k), CStr(Lv_LoadEdit.at(u, -r, UserPartOfDay(k), 1, room)));
    for (int r = 0; r <= 2; ++r)
      for (int k = 2; k <= 3; ++k)
        form_.SetText(ControlId(kUserCoolRows[r], k),
                      cool.LocalCoolVaries == 1 ? CStr(Lv_LoadEdit.at(u, -r, UserPartOfDay(k), 2, room))
                                                : form_.Text(ControlId(kUserCoolRows[r], k - 2)));
    for (int k = 0; k <= 3; ++k)
      for (int r = 0; r <= 2; ++r) ColourBox(ControlId(kUserCoolRows[r], k), boxColour);
  } else {
    form_.SetValue(ControlId("vbel", 3), 0);
  }
  // A schedule of kind -1 replaces the typed operating hours, which are kept as kind -2. Its
  // summer panel is slot 6 and its winter panel slot 7.
  if (group.ExistShema(u, -1, 1, room) != 0) {
    VisaShema(-1, 1, room);
  } else {
    for (int k = 0; k <= 1; ++k)
      form_.SetText(ControlId("KYvalueTime", k), CStr(Lv_LoadEdit.at(u, -2, UserPartOfDay(k), 1, room)));
    form_.SetVisible(ControlId("Shedule", 6), false);
  }
  for (int r = 0; r <= 1; ++r)
    for (int k = 2; k <= 3; ++k)
      form_.SetText(ControlId(kUserCoolRows[r], k), CStr(Lv_LoadEdit.at(u, -r, UserPartOfDay(k), 2, room)));
  for (int k = 2; k <= 3; ++k)
    for (int r = 0; r <= 2; ++r) ColourBox(ControlId(kUserCoolRows[r], k), boxColour);
  if (group.ExistShema(u, -1, 2, room) != 0) {
    VisaShema(-1, 2, room);
  } else {
    for (int k = 2; k <= 3; ++k)
      form_.SetText(ControlId("KYvalueTime", k), CStr(Lv_LoadEdit.at(u, -2, UserPartOfDay(k), 2, room)));
    form_.SetVisible(ControlId("Shedule", 7), false);
  }
  host_.SetForeColor("Aktyta", share ? user_colour::kWindowText : user_colour::kRed);
}

// Shows a schedule in its panel and makes its averages the working values, at full coincidence for
// kinds 1 to 3. For cooling the averages are fractions of the period: 0.5 by day and by night
// gives 5 and 7 hours.
void UserDialog::VisaShema(Integer kind, Integer season, Integer room) {
  const Integer u = UserDay();
  // Kinds 1 to 3 take slots 0 to 5 in pairs of seasons, so kind 2 in winter is 2 * 1 + 2 - 1 = 3;
  // cooling takes 6 and 7.
  const int slot = kind == -1 ? 5 + season : 2 * (kind - 1) + season - 1;
  form_.SetVisible(ControlId("Shedule", slot), true);
  ShemaGrupp& group = Group();
  Shema* s = group.LShema(u, kind, season, room);
  // An assignment without a schedule behind it gets an empty one, so that the lines below have
  // something to read.
  if (s == nullptr) {
    group.SetLShema(u, kind, season, room, std::make_shared<Shema>());
    s = group.LShema(u, kind, season, room);
  }
  form_.SetText(ControlId("NamnSh", slot), s->Namn);
  form_.SetVisible(ControlId("NamnSh", slot), !s->Namn.empty());
  if (kind >= 1) {
    for (int c = 1; c <= 2; ++c) {
      Lv_LoadEdit.at(u, kind, c, season, room) = s->Avg(c);
      Lvt_SamEne.at(u, kind, c, season, room) = 1.0f;
      Lvt_SamEff.at(u, kind, c, season, room) = 1.0f;
    }
  } else {
    // Hours of the ten-hour day and the fourteen-hour night.
    Lv_LoadEdit.at(u, -2, 1, season, room) = 10 * s->Avg(1);
    Lv_LoadEdit.at(u, -2, 2, season, room) = 14 * s->Avg(2);
  }
  const Language& text = popt().Language();
  host_.DrawSchedule(slot, *s, text.Strings(user_text::kScheduleDayAverage) + Format(s->Avg(1), "0.00"),
                     text.Strings(user_text::kScheduleNightAverage) + Format(s->Avg(2), "0.00"));
}

// Stores the room type being left and then shows the one the scroll bar points at. When both are
// the same it works as a refresh, which is how DelSh_DoClick and OK use it.
void UserDialog::VScroll1_Change() {
  const Integer room = CInt(form_.Value("VScroll1"));
  form_.SetText("Rumstypsnr", CStr(room));
  const Single area = Bv().Bv_Totalyta;
  const bool percent = Ticked(ControlId("meas", 0));
  // Until a room type has been shown the boxes hold no loads, and storing them would overwrite the
  // working copies.
  if (form_.Text(ControlId("bvarde", 0)) != kUserNothingShown) {
    const Integer left = Ps_AktivRumstyp;
    // A lone "*" is not taken as a name; the previous one stays.
    if (form_.Text("typnamn") != "*") Pst_Typename.at(left) = form_.Text("typnamn");
    skriv(left);
    LocalCoolSetting& cool = Ll_LocalCoolEdit.at(left);
    cool.LocalCoolOn = CInt(form_.Value("CoolDisp"));
    // With cooling off, all three cooling rows of the current day type are cleared, so no hidden
    // values remain for OK to store.
    if (cool.LocalCoolOn != 1) {
      cool.LocalCoolVaries = 0;
      for (Integer k = -2; k <= 0; ++k)
        for (int c = 1; c <= 2; ++c)
          for (int d = 1; d <= 2; ++d) Lv_LoadEdit.at(UserDay(), k, c, d, left) = 0;
    }
    if (percent) {
      Lvt_diff_area.at(left) = Number("Aktyta");
    } else if (area != 0) {
      // Shares are kept in percent whatever the unit on screen: 50 m² of 200 m² is stored as 25.
      // With no total area the old share stays, which avoids a division by zero.
      Lvt_diff_area.at(left) = Number("Aktyta") / area * 100;
    }
  }
  const Language& text = popt().Language();
  if (percent) {
    form_.SetText("Aktyta", CStr(Lvt_diff_area.at(room)));
    form_.SetCaption("Label3", text.Strings(user_text::kShareInPercent));
  } else {
    form_.SetText("Aktyta", CStr(CSng(area * Lvt_diff_area.at(room) / 100.0)));
    form_.SetCaption("Label3", text.Strings(user_text::kShareInM2));
  }
  // Set after the storing above, which needs the old number to know where the boxes belong.
  Ps_AktivRumstyp = room;
  // Any nonzero flag is shown as 1, the value of a ticked box.
  for (int g = 0; g <= 2; ++g)
    form_.SetValue(ControlId("vbel", g), LI_Different_in_YearEdit.at(UserDay(), g + 1, room) != 0 ? 1 : 0);
  form_.SetText("typnamn", Pst_Typename.at(room));
  Ps_LasRumstyp = room;
  las(Ps_LasRumstyp);
}

void UserDialog::ShowUserDayColour(std::int32_t colour) {
  host_.SetFillColor("ShapeBac", colour);
  for (const ControlId& id :
       {ControlId("A_Sam"), ControlId("Ene_Eff"), ControlId("vbel", 0), ControlId("vbel", 1), ControlId("vbel", 2),
        ControlId("vbel", 4), ControlId("LPersonVärme"), ControlId("LPersonVärmes"), ControlId("PersonVariated"),
        ControlId("Label4"), ControlId("Label1", 0), ControlId("TWOZONE")})
    form_.SetBackColor(id, colour);
}

// Buttons 0 and 1 choose the day type to show; buttons 2 and 3 copy the shown room type's loads
// from one day type to the other. Other indexes do nothing.
void UserDialog::WorkingDay_Weekend_Click(int index) {
  if (index == 0 || index == 1) {
    skriv(Ps_AktivRumstyp);
    // Must stand between skriv and las: moved up, the boxes of the old day type would be stored
    // under the new one.
    runTables().USERDAY_I = static_cast<Integer>(index + 1);
    las(Ps_AktivRumstyp);
    ShownDayType = static_cast<Integer>(index);
    host_.SetBold(ControlId("WorkingDay_Weekend", index), true);
    host_.SetBold(ControlId("WorkingDay_Weekend", 1 - index), false);
    ShownUserDay = UserDay();
    ShowUserDayColour(index == 0 ? user_colour::kWorkingDay : user_colour::kWeekend);
    return;
  }
  if (index != 2 && index != 3) return;
  // Button 2 copies day type 2 to 1, button 3 copies 1 to 2.
  const Integer from = index == 2 ? 2 : 1;
  const Integer to = 3 - from;
  TillDela(Ps_AktivRumstyp, from, to);
  // The screen shows the copy when it shows the day copied into, so the next switch, which
  // stores the screen, keeps the copy.
  if (UserDay() == to) las(Ps_AktivRumstyp);
}

// Copies one room type's loads of kinds 1 to 3 between day types. The cooling kinds 0 to -2 are
// not part of the loop and stay as they are in the target.
void UserDialog::TillDela(Integer room, Integer from, Integer to) {
  ShemaGrupp& group = Group();
  for (Integer j = 1; j <= 3; ++j) {
    for (Integer d = 1; d <= 2; ++d) {
      // A schedule goes along where the day copied from has one; else the values do.
      if (group.ExistShema(from, j, d, room) != 0) {
        // The target gets a schedule object of its own before the contents are copied, so later
        // edits of one day type need not touch the other.
        if (group.ExistShema(to, j, d, room) == 0) group.SetLShema(to, j, d, room, std::make_shared<Shema>());
        Shema* target = group.LShema(to, j, d, room);
        const Shema* source = group.LShema(from, j, d, room);
        // Both day types may lead to the same object; copying it onto itself is skipped.
        if (target != nullptr && source != nullptr && target != source) target->CopyOf(*source);
        continue;
      }
      if (group.ExistShema(to, j, d, room) != 0) group.RemoveShema(to, j, d, room);
      group.ExistShema(to, j, d, room) = 0;
      for (int c = 1; c <= 2; ++c) {
        Lv_LoadEdit.at(to, j, c, d, room) = Lv_LoadEdit.at(from, j, c, d, room);
        Lvt_SamEne.at(to, j, c, d, room) = Lvt_SamEne.at(from, j, c, d, room);
        Lvt_SamEff.at(to, j, c, d, room) = Lvt_SamEff.at(from, j, c, d, room);
      }
      LI_Different_in_YearEdit.at(to, j, room) = LI_Different_in_YearEdit.at(from, j, room);
    }
  }
}

void UserDialog::TWOZONE_Click() {
  const bool two = Ticked("TWOZONE");
  for (int i = 0; i <= 3; ++i) form_.SetVisible(ControlId("WorkingDay_Weekend", i), two);
  if (two) {
    // On a user's click day type 2 starts as a copy of day type 1. While the dialog loads,
    // LoadDone is still false and the copy is left out, which preserves the day type 2 values
    // already there.
    if (LoadDone) WorkingDay_Weekend_Click(3);
    WorkingDay_Weekend_Click(0);
  } else {
    // The switch back stores the screen under day type 2, so it has to come before clearall(2);
    // the other way round skriv would put the old values back.
    if (UserDay() == 2) WorkingDay_Weekend_Click(0);
    ShownUserDay = 0;
    clearall(2);
    ShowUserDayColour(user_colour::kOneUserDay);
  }
  // Only the user's click is an edit; the change of the stored value itself is found by OK.
  if (LoadDone) appState().Ps_InputTouched = true;
}

// Button 0 adds a room type and button 1 removes the last one, within 1 to 99. A removed type's
// data stays in the working copies, above the count that the loops of OK run to.
void UserDialog::New_rt_Click(int index) {
  appState().Ps_InputTouched = true;
  auto moveScrollBar = [&](Integer count) {
    form_.SetMin("VScroll1", count);
    // Assigning the value the bar already has would bring no change, so the handler is called
    // directly in that case.
    if (CInt(form_.Value("VScroll1")) == count) {
      VScroll1_Change();
    } else {
      form_.SetValue("VScroll1", count);
    }
  };
  if (index == 1 && Llt_Max_rumstyper > 1) {
    Llt_Max_rumstyper -= 1;
    moveScrollBar(CInt(static_cast<double>(Llt_Max_rumstyper)));
  } else if (index == 0 && Llt_Max_rumstyper < 99) {
    Llt_Max_rumstyper += 1;
    const Integer count = CInt(static_cast<double>(Llt_Max_rumstyper));
    moveScrollBar(count);
    // Blank values are given just to a number not used before. Going from 3 to 2 and back to 3 is
    // not above the highest count 3, so the old loads come back.
    if (Llt_Max_rumstyper > Llt_Max_rumstyper_High) {
      Llt_Max_rumstyper_High = Llt_Max_rumstyper;
      form_.SetText("typnamn", popt().Language().Strings(user_text::kNewRoomTypeName));
      for (int g = 0; g <= 2; ++g)
        for (int k = 0; k <= 3; ++k) {
          form_.SetText(ControlId(kUserValueRows[g], k), "0");
          form_.SetText(ControlId(kUserEnergyRows[g], k), "1");
          form_.SetText(ControlId(kUserPowerRows[g], k), "1");
        }
    }
    // The starting values were written to the boxes alone; this call stores them in the working
    // copies.
    VScroll1_Change();
  }
  // OK looks at whether "simple" is visible to decide that one room type covers the building, so
  // this is more than appearance.
  const bool one = Llt_Max_rumstyper == 1;
  form_.SetVisible("simple", one);
  form_.SetVisible(ControlId("Label1", 0), !one);
  form_.SetVisible("HAndel", !one);
}

// Removes the schedule of a slot and leaves typed values in its place that stand for the same
// load. Slots 0 to 5 are kinds 1 to 3 by season, 6 and 7 the cooling hours. The screen is
// refreshed even after a no.
void UserDialog::DelSh_DoClick(int slot, bool noQuestion) {
  const Integer u = UserDay();
  const Integer room = CInt(form_.Value("VScroll1"));
  const Language& text = popt().Language();
  const bool cooling = slot == 6 || slot == 7;
  if (slot < 0 || slot > 7) return;
  const Integer kind = cooling ? Integer(-1) : static_cast<Integer>(slot / 2 + 1);
  const Integer season = static_cast<Integer>(cooling ? slot - 5 : slot % 2 + 1);
  const bool yes = noQuestion || MsgBox(text.Strings(user_text::kRemoveSchedule) + "\r" +
                                            text.Strings(user_text::kRemoveScheduleSecond),
                                        vbYesNo) == vbYes;
  ShemaGrupp& group = Group();
  Shema* s = yes && group.ExistShema(u, kind, season, room) != 0 ? group.LShema(u, kind, season, room) : nullptr;
  if (s != nullptr) {
    s->CalcAver();
    const int first = 2 * (season - 1);
    if (cooling) {
      // The operating hours of the ten-hour day and the fourteen-hour night stay as the schedule
      // gave them.
      form_.SetText(ControlId("KYvalueTime", first), CStr(CSng(10.0 * s->Avg(1))));
      form_.SetText(ControlId("KYvalueTime", first + 1), CStr(CSng(14.0 * s->Avg(2))));
      // Cooling hours go to the working copy directly as well, because skriv does not read their
      // boxes.
      Lv_LoadEdit.at(u, -2, 1, season, room) = CSng(10.0 * s->Avg(1));
      Lv_LoadEdit.at(u, -2, 2, season, room) = CSng(14.0 * s->Avg(2));
    } else {
      // With A_Sam on, the peak becomes the value and the factor brings it down to the average:
      // peak 20 and average 5 give 20 and 0.25. With it off, the result is 5 and 1.
      const bool coincidence = form_.Value("A_Sam") == 1;
      for (int c = 1; c <= 2; ++c) {
        const Single top = s->max(c);
        const Single value = coincidence ? top : s->Avg(c);
        // A peak near zero keeps the factor at 1 rather than dividing by it.
        const Single factor = coincidence && std::fabs(top) > 0.0001f ? s->Avg(c) / top : 1.0f;
        form_.SetText(ControlId(kUserValueRows[kind - 1], first + c - 1), CStr(value));
        form_.SetText(ControlId(kUserEnergyRows[kind - 1], first + c - 1), CStr(factor));
      }
    }
    // Has to come before the refresh: while the assignment exists, las would show the schedule
    // again instead of the new values.
    group.RemoveShema(u, kind, season, room);
  }
  VScroll1_Change();
}

void UserDialog::DelAllSc_Click(int index) {
  if (index == 0) {
    if (MsgBox(kUserRemoveAllQuestion, vbYesNo) != vbYes) return;
    // Destroys the old group, so no pointer or reference into it may be kept across this line. The
    // project's stored group is untouched until OK replaces it.
    ProjectShemas = std::make_unique<ShemaGrupp>();
    VScroll1_Change();
    form_.SetVisible("SpecialW", false);
    return;
  }
  if (index != 1) return;
  form_.Clear("Infolist");
  // Lists the assignments of the load kinds 1 to 3, both day types, for the room types in use;
  // Index is the number that ExistShema holds. Cooling schedules are not listed.
  const ShemaGrupp& group = Group();
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  for (Integer room = 1; room <= n; ++room)
    for (Integer season = 1; season <= 2; ++season)
      for (Integer kind = 1; kind <= 3; ++kind)
        for (Integer u = 1; u <= 2; ++u) {
          const Integer number = group.ExistShema(u, kind, season, room);
          if (number > 0)
            form_.AddItem("Infolist", "Rum=" + CStr(room) + " Årstid=" + CStr(season) + " Typ=" + CStr(kind) +
                                          " Helg/Vardag=" + CStr(u) + " Index=" + CStr(number));
        }
}

void UserDialog::NamnSh_Change(int slot) {
  // Slots above 5 are left out because the formula below covers kinds 1 to 3 alone; slot 3 gives
  // kind 2, season 2. The name goes straight into the edited schedule, and OK counts it as a
  // change.
  if (FocusFlag != 7238 || slot < 0 || slot > 5) return;
  Shema* s = Group().LShema(UserDay(), slot / 2 + 1, slot % 2 + 1, CInt(form_.Value("VScroll1")));
  if (s != nullptr) s->Namn = form_.Text(ControlId("NamnSh", slot));
}

// Lights the button under the pointer and clears its neighbour. Moving onto the schedule itself
// clears both, so neither stays lit after the pointer has left it that way.
void UserDialog::Schedule_MouseMove(const std::string& control, int slot) {
  if (slot < 0 || slot > 7) return;
  const ControlId remove("DelSh", slot), edit("EditSh", slot);
  if (control == "DelSh") {
    form_.SetBackColor(remove, user_colour::kUnderPointer);
    form_.SetBackColor(edit, user_colour::kWhite);
  } else if (control == "EditSh") {
    form_.SetBackColor(edit, user_colour::kUnderPointer);
    form_.SetBackColor(remove, user_colour::kWhite);
  } else if (control == "Shedule") {
    form_.SetBackColor(edit, user_colour::kWhite);
    form_.SetBackColor(remove, user_colour::kWhite);
  }
}

}  // namespace qn7
