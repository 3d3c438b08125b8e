/*
 * Carries out OK on the user loads dialog: the boxes are read into working copies, the copies are
 * brought into a consistent form, doubtful values are asked about, and then the project is written
 * and calculated. OK_knapp_Click drives it all; a no in CheckLighting or CheckShares ends it
 * before the writing, and StoreAll runs just where Ps_InputTouched was set. The load tables are
 * indexed by day type, load kind, part of day (1 day, 2 night), season (1 summer, 2 winter) and
 * room type.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/internal_loads.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/window_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/window_airing_limits.h"
#include "dialogs/loads/user_dialog.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

std::string UserOkText(Integer n) { return popt().Language().Strings(n); }

// The answer of one question of OK's checks.
Integer UserAsk(const std::string& info, bool noMoreChecksOffered) {
  OkFormQuestion q;
  q.Info = info;
  q.Rtext = UserOkText(user_text::kOkQuestionSecond);
  q.Tangent1 = 1;
  // False puts the share text on the no_check answer, because in CheckShares that answer means
  // rescaling; true leaves the caption that OkFormQuestion starts with.
  if (!noMoreChecksOffered) q.no_checkCaption = UserOkText(user_text::kShareNoCheck);
  return AskOkForm(q);
}

// Compares field by field without tolerance. The name counts too, so a schedule that was only
// renamed still makes OK see a change.
bool UserSameSchedule(const Shema& a, const Shema& b) {
  if (a.Ntal != b.Ntal || a.Namn != b.Namn || a.OneStep != b.OneStep || a.TwoStep != b.TwoStep ||
      a.VagHygDag != b.VagHygDag || a.VagHygNatt != b.VagHygNatt || a.VagHel != b.VagHel || a.VagHalv != b.VagHalv ||
      a.Vag != b.Vag || a.MinEVärde != b.MinEVärde || a.MaxEVärde != b.MaxEVärde || a.MaxEVärdeAuto != b.MaxEVärdeAuto)
    return false;
  // Rows 0 to Ntal + 1 are compared, so Ntal 3 covers rows 0 to 4, and kLastRow caps the index.
  // One bound serves both schedules because unequal Ntal has already returned.
  for (int i = 0; i <= a.Ntal + 1 && i <= Shema::kLastRow; ++i)
    if (a.Mat(i, 0) != b.Mat(i, 0) || a.Mat(i, 1) != b.Mat(i, 1)) return false;
  return true;
}

// Whether OK's schedules differ from the project's: an assignment, a schedule of a list or of the
// archive.
bool UserSchedulesDiffer(ShemaGrupp& edited, ShemaGrupp& stored) {
  // Unequal counts must return first: the loop below reads the same list numbers in both groups.
  if (edited.G_Antal != stored.G_Antal) return true;
  for (int n = 1; n <= edited.G_Antal && n <= ShemaGrupp::kLastNumber; ++n)
    if (!UserSameSchedule(edited.GShema(n), stored.GShema(n))) return true;
  for (int day = 1; day <= 2; ++day)
    for (int type = ShemaGrupp::kFirstType; type <= ShemaGrupp::kLastType; ++type)
      for (int part = 1; part <= 2; ++part)
        for (int room = 0; room <= ShemaGrupp::kLastRoom; ++room) {
          // Assignments are compared as yes or no. A different list number alone is no difference;
          // the contents behind it decide.
          const bool a = edited.ExistShema(day, type, part, room) != 0;
          const bool b = stored.ExistShema(day, type, part, room) != 0;
          if (a != b) return true;
          if (!a) continue;
          const Shema* x = edited.LShema(day, type, part, room);
          const Shema* y = stored.LShema(day, type, part, room);
          // One missing schedule is a difference and two missing ones are not; the null tests come
          // first so that neither pointer is dereferenced when null.
          if ((x == nullptr) != (y == nullptr) || (x != nullptr && !UserSameSchedule(*x, *y))) return true;
        }
  return false;
}

}  // namespace

// Goes through the room types with a share above zero, for the day type on screen alone, and can
// ask up to three questions for each. False means the user wants to go back to the dialog. True
// with checksEnded set means the user wants no further checks, and OK then skips CheckShares as
// well.
bool UserDialog::CheckLighting(bool& checksEnded) {
  checksEnded = false;
  if (!Ticked(ControlId("vbel", 0))) return true;
  const Integer u = UserDay();
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  for (Integer m = 1; m <= n; ++m) {
    if (!(Lvt_diff_area.at(m) > 0)) continue;
    const Single dayS = Lv_LoadEdit.at(u, 1, 1, 1, m), dayW = Lv_LoadEdit.at(u, 1, 1, 2, m);
    const Single nightS = Lv_LoadEdit.at(u, 1, 2, 1, m), nightW = Lv_LoadEdit.at(u, 1, 2, 2, m);
    const std::string room = CStr(m);
    std::vector<std::string> questions;
    if (dayS > dayW) questions.push_back(UserOkText(user_text::kLightingSummerDay) + room + "!   ");
    if (nightS > nightW) questions.push_back(UserOkText(user_text::kLightingSummerNight) + room + "!");
    // Summer 5 against winter 18 differs by 13 and is asked about; a difference of exactly 10 is
    // not.
    if (std::fabs(static_cast<Single>(dayS - dayW)) > 10 || std::fabs(static_cast<Single>(nightS - nightW)) > 10)
      questions.push_back(UserOkText(user_text::kLightingDifference) + room + "!");
    for (const std::string& q : questions) {
      const Integer answer = UserAsk(q, true);
      if (answer == kOkAnswerYes) continue;
      if (answer == kOkAnswerNoMoreChecks) {
        checksEnded = true;
        return true;
      }
      return false;
    }
  }
  return true;
}

// Lets a sum of up to 100 percent pass unasked. Above that, yes keeps the shares as typed, the
// no_check answer scales them down to 100 here, and any other answer returns false and stops OK.
bool UserDialog::CheckShares() {
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  Single sum = 0;
  for (Integer I = 1; I <= n; ++I) sum += Lvt_diff_area.at(I);
  if (!(sum > 100)) return true;
  const std::string info = UserOkText(user_text::kShareSum) + CStr(sum) + UserOkText(user_text::kShareSumArea) +
                           CStr(Bv().Bv_Totalyta) + "m²)";
  const Integer answer = UserAsk(info, false);
  if (answer == kOkAnswerYes) return true;
  if (answer != kOkAnswerNoMoreChecks) return false;
  Single rest = 0;
  for (Integer I = 2; I <= n; ++I) rest += Lvt_diff_area.at(I);
  if (n <= 1 || rest == 0) {
    // With no share beside room type 1 there is nothing to scale: room type 1 is the building.
    Lvt_diff_area.at(1) = 100;
  } else if (Lvt_diff_area.at(1) == 100) {
    // Room type 1 at 100 is taken as not yet reduced for the others, so it gets what they leave:
    // 100, 30, 20 becomes 50, 30, 20.
    Lvt_diff_area.at(1) = 100 - rest;
  } else {
    // Room type 1 keeps its share and the others carry the whole excess. With 60, 50, 30 the sum
    // is 140 and rest is 80, so the factor is 1 - 40 / 80 = 0.5 and the shares become 60, 25, 15.
    const Single factor = 1 - (sum - 100) / rest;
    for (Integer I = 2; I <= n; ++I) Lvt_diff_area.at(I) *= factor;
    Single scaled = 0;
    for (Integer I = 1; I <= n; ++I) scaled += Lvt_diff_area.at(I);
    // The last room type absorbs the rounding of the Single products, so the sum comes back to
    // 100.
    Lvt_diff_area.at(n) = Lvt_diff_area.at(n) - scaled + 100;
  }
  return true;
}

// Writes the working copies to the project's inputs, value by value through SetIfChanged. Room
// types above the current count are not written.
void UserDialog::StoreAll() {
  LvInput& lv = Lv();
  BvInput& bv = Bv();
  PsInput& ps = Ps();
  SetIfChanged(bv.Bv_Ene_Eff, Variant(CInt(form_.Value("Ene_Eff"))));
  SetIfChanged(bv.Bv_A_Sam, Variant(CInt(form_.Value("A_Sam"))));
  const Integer m2 = Ticked(ControlId("meas", 1)) ? Integer(-1) : Integer(0);
  SetIfChanged(lv.Ll_diff_area_m2, Variant(m2));
  SetIfChanged(lv.Ll_Max_rumstyper, Variant(Llt_Max_rumstyper));
  SetIfChanged(lv.Lv_PersonAntal, Variant(Ll_PersonNumberEdit));
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  for (Integer m = 1; m <= n; ++m) {
    SetIfChanged(lv.Lv_diff_area[m], Variant(Lvt_diff_area[m]));
    SetIfChanged(ps.Ps_Typename[m], Variant(Pst_Typename[m]));
    for (int c = 1; c <= 2; ++c)
      for (int d = 1; d <= 2; ++d)
        for (int u = 1; u <= 2; ++u) {
          for (Integer j = 1; j <= 3; ++j) {
            SetIfChanged(lv.Lv_Load.at(u, j, c, d, m), Variant(Lv_LoadEdit.at(u, j, c, d, m)));
            SetIfChanged(lv.Lv_SamEne.at(u, j, c, d, m), Variant(Lvt_SamEne.at(u, j, c, d, m)));
            SetIfChanged(lv.Lv_SamEff.at(u, j, c, d, m), Variant(Lvt_SamEff.at(u, j, c, d, m)));
            // Where persons are given as a number, the kind 2 values are also stored as kind 5.
            // Lv_PersonAntal must therefore be stored before this loop reads it; the test on j
            // makes it happen once per combination.
            if (j == 1 && lv.Lv_PersonAntal == 1)
              SetIfChanged(lv.Lv_Load.at(u, 5, c, d, m), Variant(Lv_LoadEdit.at(u, 2, c, d, m)));
          }
          // Kinds 0, -1 and -2 are the local cooling rows, which have no coincidence factors to
          // store.
          for (Integer j = 0; j >= -2; --j)
            SetIfChanged(lv.Lv_Load.at(u, j, c, d, m), Variant(Lv_LoadEdit.at(u, j, c, d, m)));
        }
    for (Integer j = 1; j <= 3; ++j)
      for (int u = 1; u <= 2; ++u)
        SetIfChanged(lv.LI_Different_in_Year.at(u, j, m), Variant(LI_Different_in_YearEdit.at(u, j, m)));
    LocalCoolSetting& cool = appState().Ll_LocalCool[m];
    SetIfChanged(cool.LocalCoolOn, Variant(Ll_LocalCoolEdit[m].LocalCoolOn));
    SetIfChanged(cool.LocalCoolVaries, Variant(Ll_LocalCoolEdit[m].LocalCoolVaries));
  }
  if (m2 == 0) {
    const Integer u = UserDay();
    for (int i = 1; i <= 5; ++i) {
      SetIfChanged(lv.Lv_extrem(u, kExtremDay, i), Variant(ClimateWork().Lvt_extrem(u, kExtremDay, i)));
      SetIfChanged(lv.Lv_extrem(u, kExtremNight, i), Variant(ClimateWork().Lvt_extrem(u, kExtremNight, i)));
    }
  }
}

// Returns false when a check was answered no, and true once everything is stored and calculated.
// The order matters: boxes first, then seasons, then schedule averages, then checks, so the checks
// judge the values that will be stored.
bool UserDialog::OK_knapp_Click() {
  AppState& app = appState();
  skriv(Ps_AktivRumstyp);
  VScroll1_Change();
  // New_rt_Click shows "simple" while there is a single room type, which then has to be the whole
  // building.
  if (form_.Visible("simple")) {
    Llt_Max_rumstyper = 1;
    Lvt_diff_area[1] = 100;
  }
  const Integer n = CInt(static_cast<double>(Llt_Max_rumstyper));
  const LvInput& lv = Lv();
  ShemaGrupp& group = Group();

  // A load that does not vary over the year keeps one season: its summer schedule, or its
  // summer values in the winter too.
  for (Integer I = 1; I <= n; ++I)
    for (Integer j = 1; j <= 3; ++j)
      for (int u = 1; u <= 2; ++u) {
        if (LI_Different_in_YearEdit.at(u, j, I) != 0) continue;
        // Dropping a variation that the project still has is an edit in itself. The flag is set
        // here, before it is read below, so that the checks and StoreAll run.
        if (lv.LI_Different_in_Year.at(u, j, I) != 0) app.Ps_InputTouched = true;
        if (group.ExistShema(u, j, 2, I) != 0) group.RemoveShema(u, j, 2, I);
        if (group.ExistShema(u, j, 1, I) != 0) {
          for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 2; ++d) {
              // Zeroed values with factors of 1 are a clean start; the next loop fills the summer
              // ones from the schedule and so has to come after this one.
              Lv_LoadEdit.at(u, j, c, d, I) = 0;
              Lvt_SamEne.at(u, j, c, d, I) = 1;
              Lvt_SamEff.at(u, j, c, d, I) = 1;
            }
        } else {
          for (int c = 1; c <= 2; ++c) {
            Lv_LoadEdit.at(u, j, c, 2, I) = Lv_LoadEdit.at(u, j, c, 1, I);
            Lvt_SamEne.at(u, j, c, 2, I) = Lvt_SamEne.at(u, j, c, 1, I);
            Lvt_SamEff.at(u, j, c, 2, I) = Lvt_SamEff.at(u, j, c, 1, I);
          }
        }
      }
  // A load with a schedule is its schedule's day and night averages at full coincidence.
  for (Integer I = 1; I <= n; ++I)
    for (Integer j = 1; j <= 3; ++j)
      for (int d = 1; d <= 2; ++d)
        for (int u = 1; u <= 2; ++u) {
          if (group.ExistShema(u, j, d, I) == 0) continue;
          Shema* s = group.LShema(u, j, d, I);
          if (s == nullptr) continue;
          // The averages are recalculated before Avg is read, so they follow the schedule's
          // present rows.
          s->CalcAver();
          for (int c = 1; c <= 2; ++c) {
            Lv_LoadEdit.at(u, j, c, d, I) = s->Avg(c);
            Lvt_SamEne.at(u, j, c, d, I) = 1;
            Lvt_SamEff.at(u, j, c, d, I) = 1;
          }
        }
  Lvt_diff_area[0] = 100;

  // The checks come before anything is stored: a no leaves the project as it was.
  const bool edited = app.Ps_InputTouched;
  if (edited) {
    bool checksEnded = false;
    if (!CheckLighting(checksEnded)) return false;
    if (!checksEnded && !CheckShares()) return false;
    // A single room type ends at 100 even if the user said yes to another sum.
    if (Llt_Max_rumstyper == 1) Lvt_diff_area[1] = 100;
  }

  app.Ps_StoreResultPending = 1;
  BlInput& bl = Bl();
  BvInput& bv = Bv();
  SetIfChanged(Lv().Lv_PersonVärmeValue, Variant(Lv_PersonHeatEdit));
  for (int u = 1; u <= 2; ++u) {
    SetIfChanged(bl.Bl_AC[u], Variant(Bl_ACcopy[u]));
    SetIfChanged(bv.Bv_KomcoolMax[u], Variant(Bv_KomcoolMaxCopy[u]));
  }
  host_.EnableResultsInFigures();
  SetIfChanged(bv.Bv_PersonVariated, Variant(CInt(form_.Value("PersonVariated"))));
  SetIfChanged(bl.Bl_TwoZone, Variant(CInt(form_.Value("TWOZONE"))));
  for (int i = 0; i <= 2; ++i) popt().SetLineColor(2, i, host_.FillColor(ControlId("Shape2", i)));
  // The comparison has to come before SetGS replaces the stored group. Without a stored group the
  // schedules count as changed and GS() is not called.
  if (!popt().HasGS() || UserSchedulesDiffer(group, popt().GS())) app.Pl_InputChanged = true;
  auto stored = MakePart<ShemaGrupp>();
  group.tilldela_NyShemagrupp(*stored);
  // Ownership of the new group moves to the settings; the dialog goes on holding its own.
  popt().SetGS(std::move(stored));

  if (edited) {
    StoreAll();
    CalcInternalLoads();
  }
  host_.SetBusyPointer(true);
  host_.Unload();
  // Tested after all the storing, so that a change found on the way is still counted.
  if (app.Pl_InputChanged) {
    MarkProjectChanged();
    app.CurrentOperation = kUserOperation;
  }
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  host_.SetBusyPointer(false);
  host_.LoadHidden();
  RunDone = 1;
  host_.Unload();
  return true;
}

}  // namespace qn7
