/*
 * Overwrites user day 2's ventilation settings, schedules and load tables with those of user day
 * 1. The two functions are independent of each other and work directly on the shared input objects
 * and the schedule group. Settings are copied entry by entry, so a field that isn't listed keeps
 * user day 2's value. Schedules are copied by content into objects of user day 2's own, so that
 * editing one day's schedule leaves the other's alone.
 */
#include "calc/user_day_copy.h"

#include <memory>

#include "runtime/convert.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/input/user_day_entries.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// The ranged copies name their first and last index, both included: 1, 1 copies one entry and 0,
// 12 copies thirteen. A new setting per user day needs its own line here.
void CopyDay1VentToDay2() {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  CopyUserDayEntry(bv.Bv_Systemval, 1, 2);
  CopyUserDayEntry(bl.Bl_UserFlowSel, 1, 2);
  CopyUserDayEntry(bv.Bv_Verkningsgrad, 1, 2);
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_low, 1, 2);
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_high, 1, 2);
  CopyUserDayEntry(bv.Bv_UteTempMax_inblås, 1, 2);
  CopyUserDayEntry(bv.Bv_UteTempMin_inblås, 1, 2);
  CopyUserDayEntries(bv.Bv_MinFlow, 1, 2, 0, 1);
  CopyUserDayEntries(bv.Bv_DFlowBreak, 1, 2, 0, 1);
  CopyUserDayEntries(bv.Bv_HygienFlow, 1, 2, 1, 2);
  CopyUserDayEntry(bl.Bl_TwoFlow, 1, 2);
  CopyUserDayEntry(bv.Bv_NightOnlyLowFlow, 1, 2);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Max, 1, 2);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Dim, 1, 2);
  CopyUserDayEntry(bv.Bv_Max_int_Belastning, 1, 2);
  CopyUserDayEntry(bv.Bv_Fantal, 1, 2);
  CopyUserDayEntry(bv.Bv_FreqContr, 1, 2);
  CopyUserDayEntry(bv.Bv_NightFan, 1, 2);
  CopyUserDayEntry(bl.Bl_ForcedNightCool, 1, 2);
  CopyUserDayEntry(bv.Bv_ForcedNightCool_OFF, 1, 2);
  CopyUserDayEntry(bl.Bl_FreeCool, 1, 2);
  CopyUserDayEntry(bv.Bv_FreeCoolTemp, 1, 2);
  CopyUserDayEntry(bv.Bv_CoolRegen, 1, 2);
  CopyUserDayEntry(bl.Bl_AC, 1, 2);
  CopyUserDayEntry(bl.Bl_ACnight, 1, 2);
  CopyUserDayEntry(bv.Bv_CoolFactor, 1, 2);
  CopyUserDayEntry(Pv().Pv_BrytPunkt, 1, 2);
  CopyUserDayEntry(bv.Bv_VerkningsgradLimit, 1, 2);
  // Only the first heat-recovery switch and the first four value pairs.
  CopyUserDayEntries(bv.Bv_VerkningsgradVariUse, 1, 2, 1, 1);
  for (int item = 1; item <= 4; ++item)
    for (int v = 0; v <= 1; ++v) bv.Bv_VerkningsgradVariabel(2, v, item) = bv.Bv_VerkningsgradVariabel(1, v, item);
  CopyUserDayEntry(bv.Bv_AirPathFactor, 1, 2);
  CopyUserDayEntry(bv.Bv_UseAdvancedSystem, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_ExponentType, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_ZeroFlow, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_Exponent, 1, 2);
  CopyUserDayEntry(bv.Bv_Sfp_HygDay, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_HygNight, 1, 2);
  CopyUserDayEntry(bv.Bv_SFP_Aux, 1, 2);
  CopyUserDayEntry(bv.Bv_InAirProtected, 1, 2);
  CopyUserDayEntry(bv.Bv_HeatingPart_In, 1, 2);
  CopyUserDayEntry(bv.Bv_HeatingPart_Exhaust, 1, 2);
  CopyUserDayEntry(bv.Bv_HygExist, 1, 2);
  CopyUserDayEntry(bv.Bv_MaximeraCoolingPower, 1, 2);
  CopyUserDayEntry(bv.Bv_MaxCoolingPower, 1, 2);
  CopyUserDayEntries(bv.Bv_FlowExcSort, 1, 2, 0, 12);
  CopyUserDayEntries(bv.Bv_FlowExcData, 1, 2, 0, 12);
  CopyUserDayEntries(bv.Bv_SFP_Detail, 1, 2, 0, 12);
  // The window-airing periods 1..5; 0 and 6 stay.
  LvInput& lv = Lv();
  for (int k = 1; k <= 5; ++k)
    for (int v = 0; v <= 1; ++v) lv.Lv_extrem(2, v, k) = lv.Lv_extrem(1, v, k);
}

// With a room count of 0 nothing is touched.
void CopyDay1SchedulesToDay2() {
  ShemaGrupp& group = popt().GS();
  LvInput& lv = Lv();
  const Long rooms = CLng(static_cast<double>(lv.Ll_Max_rumstyper));
  for (Long r = 1; r <= rooms; ++r)
    for (int t = 1; t <= 3; ++t)
      for (int p = 1; p <= 2; ++p) {
        const int room = static_cast<int>(r);
        // Any nonzero number counts as a schedule here, whereas the removal further down acts on
        // number 1 alone.
        if (group.ExistShema(1, t, p, room) != 0) {
          const Shema* source = group.LShema(1, t, p, room);
          // A new object is made only where user day 2 has none; an existing one is kept and
          // overwritten, so its address stays the same.
          if (group.ExistShema(2, t, p, room) == 0)
            group.SetLShema(2, t, p, room, std::make_shared<Shema>());
          // Fetched after the possible creation, so that it finds the new object.
          Shema* target = group.LShema(2, t, p, room);
          // Without a source object user day 2's schedule stays as it was, or newly made and
          // unfilled.
          if (source && target) target->CopyOf(*source);
          // The load tables are left alone for this part, as the schedule takes their place.
          continue;
        }
        // The number has to be read before the next line clears it, otherwise the schedule would
        // never be removed.
        if (group.ExistShema(2, t, p, room) == 1) group.RemoveShema(2, t, p, room);
        group.ExistShema(2, t, p, room) = 0;
        for (int k = 1; k <= 2; ++k) {
          lv.Lv_Load.at(2, t, p, k, r) = lv.Lv_Load.at(1, t, p, k, r);
          lv.Lv_SamEne.at(2, t, p, k, r) = lv.Lv_SamEne.at(1, t, p, k, r);
          lv.Lv_SamEff.at(2, t, p, k, r) = lv.Lv_SamEff.at(1, t, p, k, r);
        }
        // This table has no index for the part p, so one part without a schedule is enough to copy
        // it. If both parts have schedules, user day 2 keeps its own value.
        lv.LI_Different_in_Year.at(2, t, r) = lv.LI_Different_in_Year.at(1, t, r);
      }
}

}  // namespace qn7
