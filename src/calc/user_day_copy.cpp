#include "calc/user_day_copy.h"

#include <memory>

#include "common/runtime/convert.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

template <class A>
void CopyDay(A& table) {
  table[2] = table[1];
}
template <class A>
void CopyDay(A& table, int from, int to) {
  for (int k = from; k <= to; ++k) table.at(2, k) = table.at(1, k);
}

}  // namespace

void CopyDay1VentToDay2() {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  CopyDay(bv.Bv_Systemval);
  CopyDay(bl.Bl_UserFlowSel);
  CopyDay(bv.Bv_Verkningsgrad);
  CopyDay(bv.Bv_SupplyAirTemp_low);
  CopyDay(bv.Bv_SupplyAirTemp_high);
  CopyDay(bv.Bv_UteTempMax_inblås);
  CopyDay(bv.Bv_UteTempMin_inblås);
  CopyDay(bv.Bv_MinFlow, 0, 1);
  CopyDay(bv.Bv_DFlowBreak, 0, 1);
  CopyDay(bv.Bv_HygienFlow, 1, 2);
  CopyDay(bl.Bl_TwoFlow);
  CopyDay(bv.Bv_NightOnlyLowFlow);
  CopyDay(bv.Bv_SupplyAirFlow_Max);
  CopyDay(bv.Bv_SupplyAirFlow_Dim);
  CopyDay(bv.Bv_Max_int_Belastning);
  CopyDay(bv.Bv_Fantal);
  CopyDay(bv.Bv_FreqContr);
  CopyDay(bv.Bv_NightFan);
  CopyDay(bl.Bl_ForcedNightCool);
  CopyDay(bv.Bv_ForcedNightCool_OFF);
  CopyDay(bl.Bl_FreeCool);
  CopyDay(bv.Bv_FreeCoolTemp);
  CopyDay(bv.Bv_CoolRegen);
  CopyDay(bl.Bl_AC);
  CopyDay(bl.Bl_ACnight);
  CopyDay(bv.Bv_CoolFactor);
  CopyDay(Pv().Pv_BrytPunkt);
  CopyDay(bv.Bv_VerkningsgradLimit);
  // Only the first heat-recovery switch and the first four value pairs.
  CopyDay(bv.Bv_VerkningsgradVariUse, 1, 1);
  for (int item = 1; item <= 4; ++item)
    for (int v = 0; v <= 1; ++v) bv.Bv_VerkningsgradVariabel(2, v, item) = bv.Bv_VerkningsgradVariabel(1, v, item);
  CopyDay(bv.Bv_AirPathFactor);
  CopyDay(bv.Bv_UseAdvancedSystem);
  CopyDay(bv.Bv_SFP_ExponentType);
  CopyDay(bv.Bv_SFP_ZeroFlow);
  CopyDay(bv.Bv_SFP_Exponent);
  CopyDay(bv.Bv_Sfp_HygDay);
  CopyDay(bv.Bv_SFP_HygNight);
  CopyDay(bv.Bv_SFP_Aux);
  CopyDay(bv.Bv_InAirProtected);
  CopyDay(bv.Bv_HeatingPart_In);
  CopyDay(bv.Bv_HeatingPart_Exhaust);
  CopyDay(bv.Bv_HygExist);
  CopyDay(bv.Bv_MaximeraCoolingPower);
  CopyDay(bv.Bv_MaxCoolingPower);
  CopyDay(bv.Bv_FlowExcSort, 0, 12);
  CopyDay(bv.Bv_FlowExcData, 0, 12);
  CopyDay(bv.Bv_SFP_Detail, 0, 12);
  // The window-airing periods 1..5; 0 and 6 stay.
  LvInput& lv = Lv();
  for (int k = 1; k <= 5; ++k)
    for (int v = 0; v <= 1; ++v) lv.Lv_extrem(2, v, k) = lv.Lv_extrem(1, v, k);
}

void CopyDay1SchedulesToDay2() {
  ShemaGrupp& group = popt().GS();
  LvInput& lv = Lv();
  const Long rooms = CLng(static_cast<double>(lv.Ll_Max_rumstyper));
  for (Long r = 1; r <= rooms; ++r)
    for (int t = 1; t <= 3; ++t)
      for (int p = 1; p <= 2; ++p) {
        const int room = static_cast<int>(r);
        if (group.ExistShema(1, t, p, room) != 0) {
          const Shema* source = group.LShema(1, t, p, room);
          if (group.ExistShema(2, t, p, room) == 0)
            group.SetLShema(2, t, p, room, std::make_shared<Shema>());
          Shema* target = group.LShema(2, t, p, room);
          if (source && target) target->CopyOf(*source);
          continue;
        }
        if (group.ExistShema(2, t, p, room) == 1) group.RemoveShema(2, t, p, room);
        group.ExistShema(2, t, p, room) = 0;
        for (int k = 1; k <= 2; ++k) {
          lv.Lv_Load.at(2, t, p, k, r) = lv.Lv_Load.at(1, t, p, k, r);
          lv.Lv_SamEne.at(2, t, p, k, r) = lv.Lv_SamEne.at(1, t, p, k, r);
          lv.Lv_SamEff.at(2, t, p, k, r) = lv.Lv_SamEff.at(1, t, p, k, r);
        }
        lv.LI_Different_in_Year.at(2, t, r) = lv.LI_Different_in_Year.at(1, t, r);
      }
}

}  // namespace qn7
