/*
 * Fills another user day's input from user day 1, entry by entry, in the input tables the whole
 * program shares. The routine for a new project always writes to day 2, makes it the current day
 * and resets the split of the week. The other takes its target day as an argument, leaves the
 * current day alone and also carries over fan details, variable efficiencies and schedules. Each
 * has its own list of fields, so a new per-day field reaches both paths only when it is entered in
 * both.
 */
#include "storage/user_day_copy.h"

#include "runtime/convert.h"
#include "model/input/user_day_entries.h"
#include "model/project_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

void CopyUserDay1To2() {
  // The copies below name days 1 and 2 outright and do not go by this value; it matters to code
  // that runs afterwards, which finds day 2 as the current day.
  runTables().USERDAY_I = 2;
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();

  // The arguments after the table are the source day, the target day and the first and last value
  // of the second index, here both day parts.
  CopyUserDayEntries(lv.Lv_MinTillatenTemp, 1, 2, 1, 2);
  CopyUserDayEntries(lv.Lv_MaxTillatenTemp, 1, 2, 1, 2);
  CopyUserDayEntry(bl.Bl_UserFlowSel, 1, 2);
  CopyUserDayEntry(bv.Bv_Systemval, 1, 2);
  CopyUserDayEntry(bv.Bv_Verkningsgrad, 1, 2);
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_low, 1, 2);
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_high, 1, 2);
  CopyUserDayEntries(bv.Bv_MinFlow, 1, 2, 0, 1);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Max, 1, 2);
  CopyUserDayEntry(bl.Bl_TwoFlow, 1, 2);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Dim, 1, 2);
  CopyUserDayEntries(bv.Bv_DFlowBreak, 1, 2, 0, 1);
  CopyUserDayEntry(bv.Bv_Max_int_Belastning, 1, 2);
  CopyUserDayEntry(bv.Bv_UteTempMax_inblås, 1, 2);
  CopyUserDayEntry(bv.Bv_UteTempMin_inblås, 1, 2);
  CopyUserDayEntries(bv.Bv_HygienFlow, 1, 2, 1, 2);
  CopyUserDayEntry(bv.Bv_CoolRegen, 1, 2);
  CopyUserDayEntry(bv.Bv_Fantal, 1, 2);
  CopyUserDayEntry(bv.Bv_FreqContr, 1, 2);
  CopyUserDayEntry(bl.Bl_AC, 1, 2);
  CopyUserDayEntry(bl.Bl_ForcedNightCool, 1, 2);
  CopyUserDayEntry(bv.Bv_ForcedNightCool_ON, 1, 2);
  CopyUserDayEntry(bv.Bv_ForcedNightCool_OFF, 1, 2);
  CopyUserDayEntry(bv.Bv_CoolFactor, 1, 2);
  CopyUserDayEntry(bv.Bv_FreeCoolTemp, 1, 2);

  // The count is a Single: rounded as an Integer subscript would be.
  const Long rooms = CLng(lv.Ll_Max_rumstyper);
  // A count of 2.6 gives rooms = 3, so room types 1 to 3 are copied; a count of 0 copies none.
  for (Long I = 1; I <= rooms; ++I) {
    for (int j = 1; j <= 3; ++j) lv.LI_Different_in_Year.at(2, j, I) = lv.LI_Different_in_Year.at(1, j, I);
    // The load table is copied from index -1, so its entries at -1 and 0 come along with the three
    // load types; the two tables after it are copied for 1 to 3 only.
    for (int j = -1; j <= 3; ++j)
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) lv.Lv_Load.at(2, j, a, b, I) = lv.Lv_Load.at(1, j, a, b, I);
    for (int j = 1; j <= 3; ++j)
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
          lv.Lv_SamEne.at(2, j, a, b, I) = lv.Lv_SamEne.at(1, j, a, b, I);
          lv.Lv_SamEff.at(2, j, a, b, I) = lv.Lv_SamEff.at(1, j, a, b, I);
        }
  }

  CopyUserDayEntry(bv.Bv_NightFan, 1, 2);
  CopyUserDayEntry(bl.Bl_FreeCool, 1, 2);
  CopyUserDayEntry(bv.Bv_NightOnlyLowFlow, 1, 2);
  CopyUserDayEntry(bv.Bv_CoolingDimTemp, 1, 2);
  CopyUserDayEntries(lv.Lv_BörTemp, 1, 2, 1, 2);
  CopyUserDayEntries(lv.Lv_CoolSetTemp, 1, 2, 1, 2);
  CopyUserDayEntry(bl.Bl_ACnight, 1, 2);
  CopyUserDayEntries(bv.Bv_FlowExcData, 1, 2, 0, 12);
  CopyUserDayEntries(bv.Bv_FlowExcSort, 1, 2, 0, 12);
  for (int m = 0; m <= 1; ++m)
    for (int k = 1; k <= 5; ++k) lv.Lv_extrem(2, m, k) = lv.Lv_extrem(1, m, k);
  CopyUserDayEntry(bv.Bv_MaximeraCoolingPower, 1, 2);
  CopyUserDayEntry(bv.Bv_MaxCoolingPower, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_ZeroFlow, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_Exponent, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_ExponentType, 1, 2);
  CopyUserDayEntry(bv.Bv_Sfp_HygDay, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_HygNight, 1, 2);
  CopyUserDayEntry(bv.Bv_InAirProtected, 1, 2);
  CopyUserDayEntry(bv.Bv_HeatingPart_In, 1, 2);
  CopyUserDayEntry(bv.Bv_HeatingPart_Exhaust, 1, 2);
  CopyUserDayEntry(bv.Bv_DiffrentInAirTempValue, 1, 2);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) bv.Bv_Details(2, i, j) = bv.Bv_Details(1, i, j);

  // The fill has to come before the two assignments, or it would wipe them. It leaves 0 in the
  // entries other than 1 and 2, whose 5 and 2 add up to 7.
  lv.Lv_DaysPerWeek.Fill(0);
  // Reset as a whole rather than copied, so day 1's part is cleared too.
  bv.BV_PartStatus = {};
  lv.Lv_DaysPerWeek.at(1) = 5;
  lv.Lv_DaysPerWeek.at(2) = 2;
  bv.Bv_FreeSolarHeat = 99;
  bv.Bv_FreePersonalHeat = 99;
}

// Day must not be 1: the schedules of the target day are removed before those of day 1 are read,
// so the source itself would be lost. The split of the week and the free-heat values, which the
// new-project routine sets, are left as they are here.
void CopyUserDay1ToDay(Integer Day, Single& Counter) {
  const Integer D = Day;
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  CopyUserDayEntry(bl.Bl_UserFlowSel, 1, D);
  CopyUserDayEntry(bv.Bv_Systemval, 1, D);
  CopyUserDayEntry(bv.Bv_Verkningsgrad, 1, D);
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_low, 1, D);
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_high, 1, D);
  CopyUserDayEntries(bv.Bv_MinFlow, 1, D, 0, 1);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Max, 1, D);
  CopyUserDayEntry(bl.Bl_TwoFlow, 1, D);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Dim, 1, D);
  CopyUserDayEntries(bv.Bv_DFlowBreak, 1, D, 0, 1);
  CopyUserDayEntry(bv.Bv_Max_int_Belastning, 1, D);
  CopyUserDayEntry(bv.Bv_UteTempMax_inblås, 1, D);
  CopyUserDayEntry(bv.Bv_UteTempMin_inblås, 1, D);
  CopyUserDayEntries(bv.Bv_HygienFlow, 1, D, 1, 2);
  CopyUserDayEntry(bv.Bv_CoolRegen, 1, D);
  CopyUserDayEntry(bv.Bv_Fantal, 1, D);
  CopyUserDayEntry(bv.Bv_FreqContr, 1, D);
  CopyUserDayEntry(bl.Bl_AC, 1, D);
  CopyUserDayEntry(bl.Bl_ForcedNightCool, 1, D);
  CopyUserDayEntry(bv.Bv_ForcedNightCool_ON, 1, D);
  CopyUserDayEntry(bv.Bv_ForcedNightCool_OFF, 1, D);
  CopyUserDayEntry(bv.Bv_CoolFactor, 1, D);
  CopyUserDayEntry(bv.Bv_FreeCoolTemp, 1, D);

  const Long rooms = CLng(lv.Ll_Max_rumstyper);
  // The caller's variable is the loop counter itself, so an index error in the middle leaves it at
  // the room type reached. With 3 room types it stands at 4 after this loop, until the loop over 0
  // to 12 starts it afresh.
  for (Counter = 1; Counter <= static_cast<Single>(rooms); Counter += 1) {
    const Long I = static_cast<Long>(Counter);
    for (int j = 1; j <= 3; ++j) {
      lv.LI_Different_in_Year.at(D, j, I) = lv.LI_Different_in_Year.at(1, j, I);
      // Load types 1 to 3 only: the entries of Lv_Load at -1 and 0 keep what day D had.
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
          lv.Lv_Load.at(D, j, a, b, I) = lv.Lv_Load.at(1, j, a, b, I);
          lv.Lv_SamEne.at(D, j, a, b, I) = lv.Lv_SamEne.at(1, j, a, b, I);
          lv.Lv_SamEff.at(D, j, a, b, I) = lv.Lv_SamEff.at(1, j, a, b, I);
        }
    }
  }

  CopyUserDayEntry(Pv().Pv_BrytPunkt, 1, D);
  CopyUserDayEntry(bv.Bv_NightFan, 1, D);
  CopyUserDayEntry(bl.Bl_FreeCool, 1, D);
  CopyUserDayEntry(bv.Bv_NightOnlyLowFlow, 1, D);
  CopyUserDayEntry(bv.Bv_CoolingDimTemp, 1, D);
  CopyUserDayEntries(lv.Lv_BörTemp, 1, D, 1, 2);
  CopyUserDayEntries(lv.Lv_CoolSetTemp, 1, D, 1, 2);
  // Both are references into the same table, so the assignments write straight into day D's entry;
  // just these three members are carried over.
  fanDetalj_Class& fan = bl.Bl_DetaljFan.at(D);
  const fanDetalj_Class& fan1 = bl.Bl_DetaljFan.at(1);
  fan.IsSet = fan1.IsSet;
  fan.nr = fan1.nr;
  fan.text = fan1.text;
  CopyUserDayEntry(bl.Bl_ACnight, 1, D);

  // Day D gets schedules of its own, equal to day 1's.
  ShemaGrupp& gs = popt().GS();
  // Day D's old schedules go first, for every room type, load index 0 to 3 and both values of l,
  // so that none is left where day 1 has no schedule.
  for (Long I = 1; I <= rooms; ++I)
    for (int k = 0; k <= 3; ++k)
      for (int l = 1; l <= 2; ++l) gs.RemoveShema_(D, k, l, I);
  for (Long I = 1; I <= rooms; ++I)
    for (int k = 0; k <= 3; ++k)
      for (int l = 1; l <= 2; ++l) {
        // Taken over first so that a value of 0 or below stays in day D as it is in day 1, with no
        // schedule to copy.
        gs.ExistShema(D, k, l, I) = gs.ExistShema(1, k, l, I);
        if (gs.ExistShema(D, k, l, I) <= 0) continue;
        // Day 1's positive value must not stay in day D's entry; it is back at 0 before LShema is
        // asked for day D's schedule.
        gs.ExistShema(D, k, l, I) = 0;
        const Shema* source = gs.LShema(1, k, l, I);
        Shema* own = gs.LShema(D, k, l, I);
        // The contents are copied, not the pointer, so a later change to one day's schedule leaves
        // the other's alone. If either pointer is null, nothing is copied for this entry.
        if (source && own) own->CopyOf(*source);
      }

  // The last loop to use Counter; those further down have counters of their own, which is why the
  // caller finds 13 in it.
  for (Counter = 0; Counter <= 12; Counter += 1) {
    const Long i = static_cast<Long>(Counter);
    bv.Bv_FlowExcData.at(D, i) = bv.Bv_FlowExcData.at(1, i);
    bv.Bv_FlowExcSort.at(D, i) = bv.Bv_FlowExcSort.at(1, i);
  }
  for (int m = 0; m <= 1; ++m)
    for (int k = 1; k <= 5; ++k) lv.Lv_extrem(D, m, k) = lv.Lv_extrem(1, m, k);
  CopyUserDayEntry(bv.Bv_MaximeraCoolingPower, 1, D);
  CopyUserDayEntry(bv.Bv_MaxCoolingPower, 1, D);
  CopyUserDayEntry(bv.Bv_SFP_ZeroFlow, 1, D);
  CopyUserDayEntry(bv.Bv_SFP_Exponent, 1, D);
  CopyUserDayEntry(bv.Bv_SFP_ExponentType, 1, D);
  CopyUserDayEntry(bv.Bv_Sfp_HygDay, 1, D);
  CopyUserDayEntry(bv.Bv_SFP_HygNight, 1, D);
  CopyUserDayEntry(bv.Bv_InAirProtected, 1, D);
  CopyUserDayEntry(bv.Bv_HeatingPart_In, 1, D);
  CopyUserDayEntry(bv.Bv_HeatingPart_Exhaust, 1, D);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) bv.Bv_Details(D, i, j) = bv.Bv_Details(1, i, j);
  // This one has the user day as its second index.
  bv.Bv_DiffrentInAirTemp.at(0, D) = bv.Bv_DiffrentInAirTemp.at(0, 1);
  bv.Bv_DiffrentInAirTemp.at(1, D) = bv.Bv_DiffrentInAirTemp.at(1, 1);
  CopyUserDayEntry(bv.Bv_DiffrentInAirTempValue, 1, D);
  // Eight values for the day: n from 1 to 4 for each m of 0 and 1.
  for (int n = 1; n <= 4; ++n)
    for (int m = 0; m <= 1; ++m) bv.Bv_VerkningsgradVariabel(D, m, n) = bv.Bv_VerkningsgradVariabel(1, m, n);
  for (int k = 1; k <= 4; ++k) bv.Bv_VerkningsgradVariUse.at(D, k) = bv.Bv_VerkningsgradVariUse.at(1, k);
  CopyUserDayEntry(bv.Bv_VerkningsgradFull, 1, D);
  CopyUserDayEntry(bv.Bv_VerkningsgradLimit, 1, D);
  CopyUserDayEntries(bv.Bv_SpecialInairI, 1, D, 1, 4);
  CopyUserDayEntries(bv.Bv_SpecialInairV, 1, D, 0, 12);
}

}  // namespace qn7
